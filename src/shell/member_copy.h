#pragma once
// The member shown in the entry panel and its saved copy, the hidden grid
// GridTemporaryMemberData (label in column 0, value in column 1, one row per
// field: 0 index, 1 ID, 2 name, 3 sex code, 4 address, 5 and 6 e-mail name and
// domain, 7 birthday, 8 telephone, 9 activity, 10 height, 11 memo, 12 weight,
// 13 target body fat, 14 wrestler mode). The copy is what a member update
// compares the panel with.
#include <cstdint>

namespace platform {
class FlexGrid;
class Recordset;
}

// The entry panel and rows 0 to 14 of the copy from the member the record set stands on.
void Display_Member_Info_From_Selected_Grid_Index(platform::Recordset& rsMember, platform::FlexGrid* grid);
// Rows 0 to 11 of the copy from the record (always the main window's copy grid).
void DisPlay_TempGrid_Member_Info(platform::FlexGrid* grid, platform::Recordset& rsMember);
// Copies every field flagged in Member_Modify_Info_For_Update into the copy and
// the list row; with the import flag the imported fields come from
// Interface_Member_Info.
void Change_Display_Member_Info_Grid(platform::FlexGrid* tempGrid, platform::FlexGrid* listGrid, int32_t lngRow,
                                     int16_t intAge, bool tfFromImport);
