#pragma once
// The verify member list written from a list of member indexes, and the
// deletion of measurements chosen in a measurement grid (the main window's
// measurement list or the history grid of the measurement list window; both
// keep the member_data key simple_index in column 29). The member rows
// themselves are written by Verify_Display_Grid_Member_Info
// (database/member_queries.h).
#include <cstdint>

namespace platform {
class FlexGrid;
class Recordset;
}
struct Verify_Fill_Progress;

// One grid row per record of the index set (one column pinfo_index), from row
// lngTempDisplayRowCount on, which advances by one per record: the member with
// that index (looked up through the unit filter) is written there; the row
// stays empty when no member has the index or the index is empty. After a
// failed lookup no further member is written, but every index still takes its
// row. Progress as Verify_Display_Grid_Member_Info.
void Verify_Display_Grid_Member_Info_Search_Date(platform::FlexGrid* grid, int32_t& lngTempDisplayRowCount,
                                                 platform::Recordset& recTempMemberinfo,
                                                 Verify_Fill_Progress* progress = nullptr);

// byteDeleteState 1: every data row of the grid, any other value: the selected
// rows (from the smaller to the larger of Row and RowSel). When a chosen row
// holds a key above 0 the user is asked (Yes/No); on Yes every chosen row from
// the first with a key on has its member_data row deleted by that key in
// Today_Measure.mdb, and a row whose delete succeeded is emptied. The members
// stay; nothing is reloaded. With state 1 the grid's current cell goes back to
// row 1, column 1 whatever the answer.
void Measure_Info_Delete(uint8_t byteDeleteState, platform::FlexGrid* ctrlDeleteGrid);
