#pragma once
// The member search of the pedometer windows: a six-column grid of members
// (INDEX, ID_NUM, NAME, SEX, CPU_NO, MEMBER_INDEX) filled from member_info by a
// part of the member ID or of the name.
#include <QString>

namespace platform {
class FlexGrid;
}

// Header ([INI_LIFECORDER_SELECT_MEMBER] strSelectLifeCorderGridMemberInfo), seven
// rows with one fixed row, the column widths (INDEX and MEMBER_INDEX hidden),
// the list style and the selection colour; the grid as wide as its columns.
void Grid_Control_Setting_For_LifeCorder_Member(platform::FlexGrid* grid);
// Every cell cleared, the header set again, then the set-up above.
void Grid_For_LifeCorder_Initial_Setting(platform::FlexGrid* grid);

// The members whose ID (option 0) or name (option 1) contains the trimmed text,
// through the unit filter, ordered by that column, into rows 1, 2 ... (rows
// added as needed); the number of members found. `maleText` and `femaleText` are
// the sex words of the SEX column.
int Search_LifeCorder_Member_Into_Grid(platform::FlexGrid* grid, const QString& searchText, int option,
                                       const QString& maleText, const QString& femaleText);
