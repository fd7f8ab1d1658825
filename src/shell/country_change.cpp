#include "shell/country_change.h"

#include "database/grid_setup.h"
#include "foundation/fonts.h"
#include "foundation/link_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/main_window.h"
#include "foundation/settings_values.h"
#include "foundation/window_helpers.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/torvanel_captions.h"
#include "shell/torvanel_grids.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QStatusBar>

#include <algorithm>
#include <vector>

using platform::FlexGrid;

namespace {

// The cells under a grid's header, to be written back once its set-up has laid
// the header and columns again.
struct Grid_Cells {
    FlexGrid* grid = nullptr;
    std::vector<std::vector<QString>> rows;
};

Grid_Cells cellsOf(FlexGrid* grid) {
    Grid_Cells kept{grid, {}};
    if (!grid) return kept;
    for (int r = 1; r < grid->Rows(); ++r) {
        std::vector<QString> row;
        for (int c = 0; c < grid->Cols(); ++c) row.push_back(grid->TextMatrix(r, c));
        kept.rows.push_back(std::move(row));
    }
    return kept;
}

void writeBack(const Grid_Cells& kept) {
    if (!kept.grid) return;
    const int rows = std::min(static_cast<int>(kept.rows.size()), kept.grid->Rows() - 1);
    for (int r = 0; r < rows; ++r) {
        const std::vector<QString>& row = kept.rows[static_cast<size_t>(r)];
        const int cols = std::min(static_cast<int>(row.size()), kept.grid->Cols());
        for (int c = 0; c < cols; ++c)
            if (!row[static_cast<size_t>(c)].isEmpty()) kept.grid->setTextMatrix(r + 1, c, row[static_cast<size_t>(c)]);
    }
}

// The received measurement's date and sex in the new country's form and words.
void receivedMeasureInNewWords(const QString (&oldGender)[2]) {
    const FrmTorvanel_Controls& f = frmTorvanel;
    FlexGrid* first = f.GridMeasureFirstInfo;
    if (!first || first->Rows() < 2 || first->TextMatrix(1, 2).trimmed().isEmpty()) return;
    if (dtReceivedDate.isValid() && !first->TextMatrix(1, 0).isEmpty())
        first->setTextMatrix(1, 0, platform::vbFormatDate(dtReceivedDate, strShortDateFormat));
    for (int i = 0; i < 2; ++i)
        if (first->TextMatrix(1, 3) == oldGender[i]) first->setTextMatrix(1, 3, f.optGender[i]->text());
}

// The grids laid again: the received measurement keeps its values (its date
// and sex in the new form and words); the member list of view I is read again
// (sex and dates in the new words and form) with the member of the entry panel
// as its current row, not shown again (what the panel holds stays); so is the
// member's measurement list when it is shown.
void layGridsAgain(const QString (&oldGender)[2]) {
    FrmTorvanel_Controls& f = frmTorvanel;
    std::vector<Grid_Cells> results;
    for (FlexGrid* grid : {f.GridMeasureFirstInfo, f.GridMeasureSecondInfo, f.GridMeasureThirdInfo,
                           f.GridMeasureBloodInfo})
        results.push_back(cellsOf(grid));
    const QString member = f.txtMemberIndex ? f.txtMemberIndex->text().trimmed() : QString();

    All_Grid_Setting();
    for (const Grid_Cells& kept : results) writeBack(kept);
    receivedMeasureInNewWords(oldGender);
    if (!tfCheckMemberInfoFile) All_Grid_Display();
    FlexGrid* list = f.GridMemberInfo;
    if (member.isEmpty() || !list) return;
    const int row = Grid_Find_Row(list, 0, member, Qt::CaseSensitive);
    if (row > 0) {
        {
            const QSignalBlocker quiet(list);
            GridAssignRowTop_Setup(list, row);
            list->setRow(row);
            list->setCol(1);
        }
        Selected_Grid_Color_Setup(list);
    }
    if (intMemberListView == 1 && f.picVerifyMeasureData && !f.picVerifyMeasureData->isHidden())
        RowCol_Change_Display_Grid_Member_Measure_Info_SQL(f.GridVerifyMeasureInfo, member);
}

}  // namespace

void Main_Window_Country_Change() {
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.form) return;
    Fill_LogSave("FUNCTIOM", "Main_Window_Country_Change", 4);
    const int activity = f.cobMemberInfo->currentIndex();
    const QString oldGender[2] = {f.optGender[0]->text(), f.optGender[1]->text()};

    Change_Font_Name_Each_Country(f.form, false);
    SetLanguage_Torvanel_Form();
    {
        const QSignalBlocker quiet(f.cobMemberInfo);
        f.cobMemberInfo->clear();
        for (const QString& item : strCaloryItem) f.cobMemberInfo->addItem(item);
        f.cobMemberInfo->setCurrentIndex(activity);
    }
    Country_Control_Setting();
    // The pound-height boxes and the weight box of the model with its own unit.
    if (strSelectMachine.trimmed().toUpper() == QLatin1String("TRELLIMAR 520")) fuWeight_DesplaySetting();
    Machine_State_Box_Display();

    layGridsAgain(oldGender);
    // A passing line of the status bar was in the old language.
    f.stsBar->clearMessage();
    Main_Window_State_Bar_Display();
    f.stsBarPanel[2]->setText(platform::vbFormatDate(QDate::currentDate(), strShortDateFormat));
    frmTorvanel_Form_Resize();
}
