#pragma once
// The member search of the main window: the search option, the search box with
// its type-ahead list, the search itself in the current view's member list (and
// in view I in the database), the ID and name suggestion lists of the entry
// panel, and hiding every suggestion list.
#include <array>
#include <cstdint>

// -1 for the search option whose pop-up item is checked, 0 for the other.
extern std::array<int16_t, 2> intSearchOptionChecked;
// True while the duplicate-member dialog runs for the telephone search.
extern bool tfTelSearchMode;
// True while the measurement list window is open (set and cleared by it).
extern bool tfMeasureResultWindowOpen;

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
