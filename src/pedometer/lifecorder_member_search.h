#pragma once
// The member search of the pedometer windows: a six-column grid of members
// (INDEX, ID_NUM, NAME, SEX, CPU_NO, MEMBER_INDEX) filled from member_info by a
// part of the member ID or of the name.
#include <QString>

namespace platform {
class FlexGrid;
}

// The shape of the grid in one window: its first rows, the six column widths
// (twips; INDEX and MEMBER_INDEX hidden) and its height.
struct LifeCorder_Member_Grid_Layout {
    int rows;
    int widths[6];
    int height;
};
// The read-and-save window's and the member search window's grids.
inline constexpr LifeCorder_Member_Grid_Layout kReadAndSaveMemberGrid = {7, {0, 3150, 3150, 1200, 1725, 0}, 2410};
inline constexpr LifeCorder_Member_Grid_Layout kSelectMemberGrid = {6, {0, 3150, 3150, 1275, 1800, 0}, 2020};

// Header ([INI_LIFECORDER_SELECT_MEMBER] strSelectLifeCorderGridMemberInfo), the
// layout's rows with one fixed row, rows of 383 twips, the column widths, the
// list style and the selection colour; the grid as wide as its columns.
void Grid_Control_Setting_For_LifeCorder_Member(platform::FlexGrid* grid,
                                                const LifeCorder_Member_Grid_Layout& layout = kReadAndSaveMemberGrid);
// Every cell cleared, the header set again, then the set-up above.
void Grid_For_LifeCorder_Initial_Setting(platform::FlexGrid* grid,
                                         const LifeCorder_Member_Grid_Layout& layout = kReadAndSaveMemberGrid);

// The members whose ID (option 0) or name (option 1) contains the trimmed text,
// through the unit filter, ordered by that column, into rows 1, 2 ... (rows
// added as needed); the number of members found. `maleText` and `femaleText` are
// the sex words of the SEX column.
int Search_LifeCorder_Member_Into_Grid(platform::FlexGrid* grid, const QString& searchText, int option,
                                       const QString& maleText, const QString& femaleText);
