#pragma once
// The main window's member list and measurement grids: filling the member list,
// what selecting a member does, the measurement list's rows by model and for
// children, clearing the result grids, and the events the member lists and the
// measurement list share (header-click sort, selection colour, keys).
#include <QString>

#include <cstdint>

namespace platform {
class FlexGrid;
class Recordset;
}

// The column of the last header click; the sort's comparison reads it.
extern int16_t intGridSortColumn;
// Rows written by the last fill of the measurement list.
extern int32_t lngMeasureRowCount;

// Attaches the grid events (the window's load runs it once).
void Connect_Member_Grid_Events();

// The first 50 members by index; every member by ID or by name (search option).
void All_Grid_Display();
void All_GridMemberInfo_Display();
// "View All Member List" and "Clear All Member List" of the pop-up menu.
void mnuViewAllMemberList_Click();
void mnuClearAllMemberList_Click();

// The member list's row change: the member of the current row is shown.
void GridMemberInfo_RowColChange();
// The measurement list for the grid's current row (mode 1 the member list, only
// while the list's panel is shown; mode 2 the verify member list).
void RowColChange_Display_Member_Info(platform::FlexGrid* grid, int16_t intMode);
// Fills the grid with the measurements of the member index; the row count (also
// kept in lngMeasureRowCount), 0 when there are none.
int16_t RowCol_Change_Display_Grid_Member_Measure_Info_SQL(platform::FlexGrid* grid, const QString& strMemberIndex);

// The four result grids cleared and set up again.
void All_Clear_Measure_Info_Grid();
// One grid cleared and set up again by kind: 1 to 3 the result grids, 4 the
// blood grid, 5 the verify member list, 6 the measurement list.
void Clear_Measure_Info_Grid(platform::FlexGrid* grid, uint8_t byteKind);
// Sorts rows 1 to the last row by one column.
void Sort_Grid_By_Column(platform::FlexGrid* grid, int32_t lngLastRow, int16_t intColumn);
