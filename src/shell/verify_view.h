#pragma once
// The verify view (view II of the main window): the search panel that slides
// in, the searches by a range of member IDs, by a period of measurement dates
// and for all members into the verify member list, the member's measurements
// when a member is selected, the result sheet on a double click, the deletion
// of measurements from the measurement list's pop-up menu, and the refresh
// after every saved measurement.
//
// A search keeps the window responsive while it fills: the first screen of
// members shows at once, the rest follow in parts. A search asked for while one
// is filling the list is ignored.
#include <QString>

#include <cstdint>

// Attaches the handlers (the window's load runs it once).
void Connect_Verify_View_Events();

// "Verify Screen Visible", the "Verify Show" label and picture: the panel slides
// in with the ID range (the date period when IDs may hold letters), the other
// controls of the view disabled.
void mnuPopUpVerify_Click();
// The fields of the search option 0 ID range, 1 date period, 2 all members
// (nothing before the window is ready).
void optSearchOption_Click(int index);
// Empty ID boxes of the ID length, the last 30 days as the period.
void Verify_Option_Initial();
// Leaving the start (false) or the end (true) ID box pads a numeric ID with
// zeros; leaving the end box moves on to VERIFY.
void txtVerifyIDNumber_LostFocus(bool endBox);
// VERIFY: checks the range (a message and the field focused when it is
// wrong), hides the panel and fills the verify member list.
void cmdVerifyData_Click();
// Runs the search of the option into the verify member list; the number of
// members (or member indexes) found, 0 when none or when the query failed.
int32_t Display_Verify_Search_Data(int16_t intSearchOption, const QString& strStart, const QString& strEnd);
// SCREEN HIDE: the panel slides out, the view's controls enabled again.
void cmdVerifyHide_Click();
// The verify member list's row change: the member's measurements.
void GridVerifyMemberInfo_RowColChange();
// The measurement list's double click: the result sheet of that measurement.
void GridVerifyMeasureInfo_DblClick();
// After a saved measurement: the measurement list of the member selected in
// the member list of view I, on its newest row (only while the list is shown).
void fuLastMeasureDataVerifyView();
