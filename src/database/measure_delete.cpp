/*
 * Deletes the stored measurements behind a range of grid rows, after one question for the whole
 * range. The range is fixed first and then scanned for a row with a key, so that no question
 * appears when there is nothing to delete. Rows are then deleted one at a time, and one that fails
 * does not stop the rows after it.
 */
#include "database/measure_delete.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kKeyColumn = 29;

// The texts go by position: English, German, Korean, Chinese, Japanese. The other two sets keep
// the same order.
const Country_Texts kDeleteAll = {
    "Do you want to delete all measured information?", QString::fromUtf8("Möchten Sie alle gemessenen Daten löschen?"),
    QString::fromUtf8("모든 측정 정보를 삭제하시겠습니까?"), QString::fromUtf8("是否删除所有测量信息？"),
    QString::fromUtf8("すべての測定情報を削除しますか？")};
const Country_Texts kDeleteSelected = {
    "Do you want to delete selected measured information?",
    QString::fromUtf8("Möchten Sie ausgewählte Messdaten löschen?"),
    QString::fromUtf8("선택한 측정 정보를 삭제하시겠습니까?"), QString::fromUtf8("是否删除所选的测量信息？"),
    QString::fromUtf8("選択した測定情報を削除しますか？")};
const Country_Texts kNotRestored = {
    "The corresponding information is not restored after deletion. ",
    QString::fromUtf8("Die entsprechenden Informationen werden nach dem Löschen nicht wiederhergestellt."),
    QString::fromUtf8("삭제 후에는 해당 정보가 복원되지 않습니다. "), QString::fromUtf8("删除后相应信息无法恢复。"),
    QString::fromUtf8("削除後、該当する情報は復元されません。")};

// Returns 0 for a blank, zero or negative key cell, which callers take as a row without a
// measurement.
qint64 Row_Key(platform::FlexGrid* grid, int row) {
    const double key = platform::vbVal(grid->TextMatrix(row, kKeyColumn).trimmed());
    return key > 0 ? static_cast<qint64>(std::nearbyint(key)) : 0;
}

}  // namespace

void Measure_Info_Delete(uint8_t byteDeleteState, platform::FlexGrid* ctrlDeleteGrid) {
    Fill_LogSave("FUNCTIOM", "Measure_Info_Delete", 4);
    platform::FlexGrid* grid = ctrlDeleteGrid;
    if (!grid || grid->Cols() <= kKeyColumn) return;
    const bool all = byteDeleteState == 1;
    if (all) {
        grid->setRow(1);
        grid->setCol(1);
        grid->setRowSel(grid->Rows() - 1);
    }
    // A selection dragged upwards has Row above RowSel: Row 7 and RowSel 3 give rows 3 to 7. The
    // lower bound of 1 keeps the heading row out, and a grid with only that row gives last = 0 and
    // an empty range.
    const int first = std::max(1, std::min(grid->Row(), grid->RowSel()));
    const int last = std::min(grid->Rows() - 1, std::max(grid->Row(), grid->RowSel()));
    int keyed = -1;
    for (int r = first; r <= last && keyed < 0; ++r)
        if (Row_Key(grid, r) > 0) keyed = r;
    if (keyed >= 0) {
        const QString question =
            Text_For_Country(all ? kDeleteAll : kDeleteSelected) + "\r\n\r\n" + Text_For_Country(kNotRestored);
        if (platform::MsgBox(question, platform::vbYesNo | platform::vbCritical | platform::vbDefaultButton2) ==
            platform::vbYes) {
            // Progress counts grid rows, not deletions: for rows 3 to 7 the limit is 8 and the
            // values run up to 7.
            Global_ProgressBar_Appear(last + 1);
            const QString path = Today_Measure_DataBase_Path();
            for (int r = keyed; r <= last; ++r) {
                const qint64 key = Row_Key(grid, r);
                if (key > 0 && CreateTable_Execute(path, "DELETE FROM member_data WHERE simple_index = ?", {key}))
                    OneRow_GridCell_Clear(grid, r, 0);
                Global_ProgressBar_Value(r);
                QCoreApplication::processEvents();
            }
            Global_Progressbar_Disappear();
        }
    }
    if (all) {
        grid->setRow(1);
        grid->setCol(1);
    }
}
