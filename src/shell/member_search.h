#pragma once
// The member search of the main window: the search option, the search box with
// its type-ahead list, the search itself in the current view's member list (and
// in view I in the database), the ID and name suggestion lists of the entry
// panel, and hiding every suggestion list.
#include "foundation/window_flags.h"

#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class FlexGrid;
class Recordset;
}

// -1 for the search option whose pop-up item is checked, 0 for the other.
extern std::array<int16_t, 2> intSearchOptionChecked;
// True while the duplicate-member dialog runs for the telephone search.
extern bool tfTelSearchMode;

// Attaches the search box's and the lists' handlers (the window's load runs it once).
void Connect_Member_Search_Events();

// Pop-up items "Member ID" (0) and "Member NAME" (1).
void mnuPopupSearchOption_Click(int16_t index);
// Stores the option, sets the input mode and refills lstSearchContent.
void Search_Option_State_lstSearchContent_Setting(int16_t intOption);
// Selects the whole search text and focuses the box (not before the window is ready).
void txtSearchContent_SetFocus();
// Enter in the search box: the search.
void txtSearchContent_Search();
// Hides lstMemberIDNumber, lstMemberName and lstSearchContent.
void List_Box_Hidden();

// Shared with the duplicate-member dialog:
// The first row from the header row on whose trimmed ID cell (column 1) equals
// the trimmed ID, ignoring case, with the main window's progress bar; -1 when none does.
int Search_Grid_Row_By_ID(platform::FlexGrid* grid, const QString& strID);
// The member lists are looked up through their index, not walked: the main
// window's progress bar ends hidden, as it did after a walk of the list.
void Hide_Scan_Progress();
// Brings the row into view and makes it current with column 1 first shown and current.
void Select_Grid_Row_By_ID(platform::FlexGrid* grid, int row);
// Writes the member the record set stands on into the first free row of the
// grid (one more row of 375 twips when it has none), selects that row at column
// 1 and shows the row above it at the top.
void Add_Member_To_Grid(platform::FlexGrid* grid, const platform::Recordset& rsMember);
