#pragma once
// The member entry panel of the main window: the keyboard and focus behaviour
// of its fields, the ID padding, the feet-and-inches entry, the telephone
// search, the unit switch of TRELLIMAR 520 members, and the validation that
// Insert and Update run before they write.
#include <cstdint>

namespace platform {
class MaskEdBox;
}

// The target body fat chosen in comTargetPbf: 99 for "Off", else 3 to 30.
extern int16_t intTargetPbf;
// The wrestler mode chosen in comWrestlerMode: 0 Off, 5 College, 7 High School.
extern int16_t intWrestlerMode;

// Attaches the panel's handlers to the controls (the window's load runs it once).
void Connect_Member_Entry_Events();

// True when the panel's member may be written. On the first failing rule it
// shows that rule's message, focuses the field with its text selected and
// returns false.
bool Checked_Insert_Update_Possible_State();

// Selects the whole text of the box and focuses it; errors are ignored.
void SetFocus_MaskEditBox(platform::MaskEdBox* box);

// What Enter does in txtMemberInfo(index) (also run by the ID and name lists).
void txtMemberInfo_Enter(int index);
// Leaving the ID box (index 0) pads a numeric ID with zeros to the ID length.
void txtMemberInfo_LostFocus(int index);
// Leaving the two TRELLIMAR 520 lists stores their choice in intTargetPbf and
// intWrestlerMode (only when the list has entries).
void comTargetPbf_LostFocus();
void comWrestlerMode_LostFocus();

// The picture beside the telephone box: the members whose telephone contains
// the typed number, in the duplicate-member dialog.
void img_telSearch_Click();

// After the unit dialog changed the unit: the grids, the panel and the lists
// again for the new unit, each step on its own.
void fuSetUnitChange();
