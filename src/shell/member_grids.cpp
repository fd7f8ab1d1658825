/*
 * Fills the main window's member list from the database and keeps the measurement list, the result
 * grids and the entry panel in step with its current row. A row change first checks the unit, then
 * drops results belonging to another member, clears the measurement list, and either shows the
 * row's member or, on a row without an ID, prepares the panel for a new one. Header clicks sort
 * through one shared comparison, which reads its column from intGridSortColumn. Controls are
 * reached through frmTorvanel and tested for null before use, so a window lacking one still works.
 * The event connections must be made once, after the controls exist.
 */
#include "shell/member_grids.h"

#include "database/grid_setup.h"
#include "database/measure_grid_rows.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/progress.h"
#include "platform/captions.h"
#include "platform/control_events.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "shell/frm_torvanel.h"
#include "shell/member_search.h"
#include "shell/torvanel_commands.h"
#include "shell/torvanel_grids.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

// Sort_Grid_By_Column sets this before it sorts, because the comparison is handed two row numbers
// and no column.
int16_t intGridSortColumn = 0;
int32_t lngMeasureRowCount = 0;

namespace {

using platform::DbError;
using platform::FlexGrid;
using platform::Recordset;

bool isTL520() { return strSelectMachine.trimmed().toUpper() == QLatin1String("TRELLIMAR 520"); }

// The grid does not repaint while a procedure works on it.
class Updates_Off {
public:
    // The earlier state is remembered and put back, instead of simply switching repainting on, so
    // a guard nested inside another on the same grid leaves repainting off until the outer one
    // ends.
    explicit Updates_Off(FlexGrid* grid) : grid_(grid), was_(grid->updatesEnabled()) { grid->setUpdatesEnabled(false); }
    ~Updates_Off() { grid_->setUpdatesEnabled(was_); }
    // A copy would restore the state a second time, possibly while the original guard is still
    // meant to hold repainting off.
    Updates_Off(const Updates_Off&) = delete;
    Updates_Off& operator=(const Updates_Off&) = delete;

private:
    FlexGrid* grid_;
    // The state found at construction, which the destructor restores.
    bool was_;
};

// ---------------------------------------------------------------------------
// The member list.

// Fills GridMemberInfo from the query; a failure is shown and recorded, and the fill skipped.
// The member_info columns the member list shows (a list of every member reads
// no more than it writes).
const char* const kMemberListSelect =
    "SELECT pindex, id_num, member_num, pname, sungbyul, citizen_no, address, email, birthday, tel_num, calory, "
    "height, hiragana, japen_date, measure_date, measure_time, pmemo, fill_finish_state, weight, IsKgLb "
    "FROM member_info";

void fillMemberList(Sql_Query query) {
    FlexGrid* grid = frmTorvanel.GridMemberInfo;
    if (!grid) return;
    Recordset rs;
    try {
        // The rows are read as they are written into the grid, not held twice.
        const int count = Filtered_Row_Count(query);
        rs = Open_Filtered_Forward_Recordset(query);
        if (!rs.IsEOF()) {
            // One step more than the rows, so the bar reaches its end after the last row is
            // written: 50 members give a range of 51, and 51 is set once the fill returns. An
            // empty result shows no bar.
            Global_ProgressBar_Appear(count + 1);
            MemberInfo_Record_Display_To_Grid(rs, grid, count);
            Global_ProgressBar_Value(count + 1);
            Global_Progressbar_Disappear();
        }
    } catch (const DbError& e) {
        platform::MsgBox("Error Code : " + QString::number(e.number) + "\r\n\r\nError Description :" + e.description,
                         platform::vbCritical);
        RunTimeErr_LogSave("All_Grid_Display", Error_Text(e.number, e.description));
    }
    // Reached after a normal fill and after a caught DbError alike.
    rs.Close();
}

// Clears every cell, keeping the header line, before the grid's set-up. A set-up
// that starts the grid over from its header row may drop the rows first: the
// header text can change the column count, which costs a move of every row.
void clearForSetUp(FlexGrid* grid, bool setUpResetsRows) {
    if (setUpResetsRows) grid->setRows(1);
    Entire_GridCell_Clear(grid, grid->FormatString());
}

// Clears the member list back to its header and sets it up, then optionally reads the members
// again. The guard sits in its own block so that it ends before the fill starts; the fill
// therefore runs with the repaint state the grid had before.
void resetMemberList(bool fill) {
    FlexGrid* grid = frmTorvanel.GridMemberInfo;
    if (!grid) return;
    {
        const Updates_Off off(grid);
        clearForSetUp(grid, true);
        GridMemberInfo_Setting(grid, 1);
    }
    if (fill) All_GridMemberInfo_Display();
}

// TRELLIMAR 520: a member kept in the other unit system than the program's
// cannot be selected; the message is shown and the entry panel cleared.
bool memberUnitsMatch(FlexGrid* grid) {
    if (!isTL520()) return true;
    // Column 23 holds the member's unit flag as text. An empty cell, as on an unused row, counts
    // as a match. Otherwise the value 1 is compared with tfCurrentIsKgLb: "1" passes while that
    // flag is true, and "0" then brings up the message.
    const QString unit = grid->TextMatrix(grid->Row(), 23).trimmed();
    if (unit.isEmpty() || (platform::vbVal(unit) == 1) == tfCurrentIsKgLb) return true;
    platform::MsgBox(GetString_ofINI("INI_TORVANELFRM", "strUnitsDoNotMatch", "Units do not match!!"),
                     platform::vbCritical | platform::vbOKOnly,
                     GetString_ofINI("INI_TORVANELFRM", "strInformationTitle", "Information"));
    Initial_Member_Info_Data();
    return false;
}

// The unit is checked again here because a double click on the row that is already current need
// not raise a row change first.
void GridMemberInfo_DblClick() {
    if (frmTorvanel.GridMemberInfo && memberUnitsMatch(frmTorvanel.GridMemberInfo)) cmdReportView_Click();
}

// ---------------------------------------------------------------------------
// Sorting.

platform::SortKind sortKind(FlexGrid* grid, int col) {
    const FrmTorvanel_Controls& f = frmTorvanel;
    // Only these date columns need comparing as moments; as text their order would depend on the
    // user's date format. GridMemberInfo has no such column here, so it sorts as text throughout.
    if (grid == f.GridVerifyMeasureInfo && (col == 0 || col == 1)) return platform::SortKind::DateTime;
    if (grid == f.GridVerifyMemberInfo && col == 15) return platform::SortKind::DateTime;
    return platform::SortKind::Text;
}

// An empty cell goes last; the measurement list by date and time compares the
// moments of its columns 0 and 1 together.
int compareRows(FlexGrid* grid, int row1, int row2) {
    const int col = intGridSortColumn;
    const QString a = grid->TextMatrix(row1, col);
    const QString b = grid->TextMatrix(row2, col);
    // A blank on either side also takes the text path in a date column, so an empty string is not
    // handed to the date comparison.
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty() || sortKind(grid, col) == platform::SortKind::Text)
        return platform::compareSortCells(a, b, platform::SortKind::Text);
    if (grid == frmTorvanel.GridVerifyMeasureInfo) {
        // Date and time are joined whichever of the two columns was clicked, so a click on the
        // time column does not sort by time of day alone: 17:00 on 1 May still counts as earlier
        // than 09:00 on 2 May.
        const auto moment = [grid](int row) { return grid->TextMatrix(row, 0) + " " + grid->TextMatrix(row, 1); };
        return platform::compareSortCells(moment(row1), moment(row2), platform::SortKind::DateTime,
                                          strShortDateFormat + " " + strTimeFormat);
    }
    return platform::compareSortCells(a, b, platform::SortKind::DateTime, strShortDateFormat);
}

void connectHeaderSort(FlexGrid* grid) {
    QObject::connect(grid, &FlexGrid::MouseUp, grid, [grid](Qt::MouseButton button) {
        // Row 0 is the header, so clicks on data rows do not sort. The last row is read at the
        // time of the click because fills change the row count.
        if (button == Qt::LeftButton && grid->MouseRow() == 0 && grid->MouseCol() >= 0)
            Sort_Grid_By_Column(grid, grid->Rows() - 1, static_cast<int16_t>(grid->MouseCol()));
    });
}

bool isEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace

// Each handler is connected with its control as context, so Qt drops the connection when that
// control is destroyed. A second call on the same window would make the handlers run twice per
// event.
void Connect_Member_Grid_Events() {
    FrmTorvanel_Controls& f = frmTorvanel;
    if (f.GridMemberInfo) {
        QObject::connect(f.GridMemberInfo, &FlexGrid::RowColChange, f.GridMemberInfo, GridMemberInfo_RowColChange);
        QObject::connect(f.GridMemberInfo, &FlexGrid::DblClick, f.GridMemberInfo, GridMemberInfo_DblClick);
    }
    for (FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo, f.GridVerifyMeasureInfo}) {
        if (!grid) continue;
        connectHeaderSort(grid);
        QObject::connect(grid, &FlexGrid::EnterCell, grid, [grid] { Selected_Grid_Color_Setup(grid); });
        platform::On_Got_Focus(grid, List_Box_Hidden);
    }
    // Enter is reported as handled without any action, and other keys are passed over.
    for (FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo})
        if (grid) platform::On_Key_Press(grid, [](QKeyEvent& key) { return isEnterKey(key); });
    for (FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo, f.GridVerifyMeasureInfo, f.GridMeasureFirstInfo,
                           f.GridMeasureSecondInfo, f.GridMeasureThirdInfo, f.GridMeasureBloodInfo})
        if (grid) QObject::connect(grid, &FlexGrid::MouseMove, grid, Initial_Image_List);
    // The result grids belong to the measurement picked before, so a click in the measurement list
    // empties them.
    if (f.GridVerifyMeasureInfo)
        QObject::connect(f.GridVerifyMeasureInfo, &FlexGrid::Click, f.GridVerifyMeasureInfo, All_Clear_Measure_Info_Grid);
    if (f.mnuViewAllMemberList)
        QObject::connect(f.mnuViewAllMemberList, &QAction::triggered, f.mnuViewAllMemberList, mnuViewAllMemberList_Click);
    if (f.mnuClearAllMemberList)
        QObject::connect(f.mnuClearAllMemberList, &QAction::triggered, f.mnuClearAllMemberList,
                         mnuClearAllMemberList_Click);
}

void All_Grid_Display() {
    Fill_LogSave("FUNCTIOM", "All_Grid_Display", 4);
    fillMemberList({kMemberListSelect, {}, "ORDER BY pindex LIMIT 50", {}});
}

void All_GridMemberInfo_Display() {
    Fill_LogSave("FUNCTIOM", "All_GridMemberInfo_Display", 4);
    // Option 1 is the name search and anything else sorts by ID. No row is removed here;
    // resetMemberList does that before it calls this.
    fillMemberList({kMemberListSelect, {}, byteSearchMemberOption == 1 ? "ORDER BY pname" : "ORDER BY id_num", {}});
}

void mnuViewAllMemberList_Click() {
    Fill_LogSave("FUNCTIOM", "mnuViewAllMemberList_Click", 4);
    resetMemberList(true);
}

void mnuClearAllMemberList_Click() {
    Fill_LogSave("FUNCTIOM", "mnuClearAllMemberList_Click", 4);
    resetMemberList(false);
}

void GridMemberInfo_RowColChange() {
    Fill_LogSave("FUNCTIOM", "GridMemberInfo_RowColChange", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    FlexGrid* grid = f.GridMemberInfo;
    if (!grid) return;
    // Marks the member list as the current source; txtSearchContent_Search reads this value to
    // choose the grid it searches, where 2 means the verify list.
    byteMemberListSource = 1;
    intMemberListView = 1;
    // Leaves before the grids are touched, since memberUnitsMatch has already shown the message
    // and cleared the panel.
    if (!memberUnitsMatch(grid)) return;
    Current_Member_Unit_Of_Index(grid->TextMatrix(grid->Row(), 0));
    const QString id = grid->TextMatrix(grid->Row(), 1).trimmed();
    // Row 1, column 2 of the first result grid is compared with the new ID. Moving between columns
    // of the same member therefore keeps the results, while another member's ID clears the four
    // grids.
    if (f.GridMeasureFirstInfo && f.GridMeasureFirstInfo->TextMatrix(1, 2).trimmed() != id)
        All_Clear_Measure_Info_Grid();
    // Must come before the fill below, which writes over rows but never removes any. It also
    // leaves the list empty when the new row has no ID or the list's panel is hidden.
    Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
    if (!id.isEmpty()) {
        RowColChange_Display_Member_Info(grid, 1);
        Current_Member_Name_Gender_Machine_Display_SQL(byteMemberListSource, grid);
        return;
    }
    // A row without an ID means a new entry: the panel is emptied, Insert is allowed, Update is
    // blocked as there is no member to update, and the labels naming today's member go blank.
    Initial_Member_Info_Data();
    if (f.cmdInsertMember) f.cmdInsertMember->setEnabled(true);
    if (f.cmdUpdateMember) f.cmdUpdateMember->setEnabled(false);
    for (QLabel* label : {f.lblDisplayTodayMemberName, f.lblDisplayTodayMemberID, f.lblDisplayTodayMachine})
        if (label) platform::SetCaption(label, QString());
}

void RowColChange_Display_Member_Info(FlexGrid* grid, int16_t intMode) {
    Fill_LogSave("FUNCTIOM", "RowColChange_Display_Member_Info", 4);
    const FrmTorvanel_Controls& f = frmTorvanel;
    if (!grid) return;
    // The member list of view I fills the measurement list only while its panel is shown.
    if (intMode == 1 && (!f.picVerifyMeasureData || f.picVerifyMeasureData->isHidden())) return;
    // Column 0 holds the member index that the measurements are looked up by, not the ID shown to
    // the user. A blank index leaves the measurement list as it is.
    const QString key = grid->TextMatrix(grid->Row(), 0).trimmed();
    if (!key.isEmpty()) RowCol_Change_Display_Grid_Member_Measure_Info_SQL(f.GridVerifyMeasureInfo, key);
}

int16_t RowCol_Change_Display_Grid_Member_Measure_Info_SQL(FlexGrid* grid, const QString& strMemberIndex) {
    const char* const name = "RowCol_Change_Display_Grid_Member_Measure_Info_SQL";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!grid) return 0;
    Recordset rs;
    // The query runs inside Recorded_Step, whose result tells whether it opened; a failed step and
    // a member without measurements both end in a return of 0 with the grid untouched.
    const bool opened = Recorded_Step(name, [&] {
        // The index text becomes a whole number before it is bound to the query, so " 42 " looks
        // up 42.
        const qint64 index = static_cast<qint64>(std::nearbyint(platform::vbVal(strMemberIndex.trimmed())));
        Sql_Query q{Measure_Grid_Select(), "pinfo_index = ?",
                    "ORDER BY pinfo_index, mname, measure_date, measure_time, received_date, received_time, id_number",
                    {index}};
        rs = Open_Filtered_Recordset(q);
    });
    if (!opened || rs.IsEOF()) return 0;
    const int count = rs.RecordCount();
    {
        const Updates_Off off(grid);
        // Room for every row at once: one more row of 385 twips for each the grid lacks.
        const int rows = grid->Rows();
        // Rows are added but never taken away. With 2 rows in the grid and 5 measurements it grows
        // to 6, and rows 2 to 5 get the height; row 0 stays the header.
        if (rows < count + 1) {
            grid->setRows(count + 1);
            for (int r = rows; r <= count; ++r) grid->setRowHeight(r, 385);
        }
        // Built once per fill and handed to each row in turn.
        Measure_Row_Context context = Measure_Row_Context_For(Measure_Grid_Kind::Measurement_List, name);
        for (int row = 1; !rs.IsEOF(); ++row) {
            Write_Measure_Grid_Row(grid, row, rs, context);
            rs.MoveNext();
        }
    }
    rs.Close();
    lngMeasureRowCount = count;
    // The return type holds at most 32767, so the count is capped here while lngMeasureRowCount
    // keeps the full number: 40000 rows return 32767.
    return static_cast<int16_t>(std::min(count, 32767));
}

void All_Clear_Measure_Info_Grid() {
    Fill_LogSave("FUNCTIOM", "All_Clear_Measure_Info_Grid", 4);
    const FrmTorvanel_Controls& f = frmTorvanel;
    Clear_Measure_Info_Grid(f.GridMeasureFirstInfo, 1);
    Clear_Measure_Info_Grid(f.GridMeasureSecondInfo, 2);
    Clear_Measure_Info_Grid(f.GridMeasureThirdInfo, 3);
    Clear_Measure_Info_Grid(f.GridMeasureBloodInfo, 4);
}

void Clear_Measure_Info_Grid(FlexGrid* grid, uint8_t byteKind) {
    Fill_LogSave("FUNCTIOM", "Clear_Measure_Info_Grid", 4);
    if (!grid) return;
    const Updates_Off off(grid);
    // Kinds 5 and 6 are the lists, whose rows are dropped first; the result and blood grids keep
    // their rows and just lose the cell contents. The matching set-up below has to follow, and an
    // unknown kind gets the clearing alone.
    clearForSetUp(grid, byteKind == 5 || byteKind == 6);
    switch (byteKind) {
    case 1: GridMeasureFirstInfo_Setting(grid); break;
    case 2: GridMeasureSecondInfo_Setting(grid); break;
    case 3: GridMeasureThirdInfo_Setting(grid); break;
    case 4: GridMeasureBloodInfo_Setting(grid); break;
    case 5: GridMemberInfo_Setting(grid, 2); break;
    case 6: GridMeasureInfo_Setting(grid); break;
    default: break;
    }
}

void Sort_Grid_By_Column(FlexGrid* grid, int32_t lngLastRow, int16_t intColumn) {
    Fill_LogSave("FUNCTIOM", "Sort_Grid_By_Column", 4);
    if (!grid) return;
    const Updates_Off off(grid);
    // Has to be set before Sort runs, because compareRows reads the column from here.
    intGridSortColumn = intColumn;
    grid->setCol(intColumn);
    // The selection runs from row 1 to lngLastRow within the one column, which keeps the header
    // row out of it.
    grid->setRow(1);
    grid->setColSel(intColumn);
    grid->setRowSel(lngLastRow);
    grid->Sort([grid](int row1, int row2) { return compareRows(grid, row1, row2); });
    // Making row 1 current showed the member that was there before the sort; the
    // panel follows the member now in the current row, so that an update writes
    // the row it shows.
    if (grid == frmTorvanel.GridMemberInfo) GridMemberInfo_RowColChange();
}
