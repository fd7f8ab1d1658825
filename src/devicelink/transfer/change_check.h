#pragma once
// Whether the member in the main window's entry panel differs from the copy
// kept in GridTemporaryMemberData when it was last loaded or saved.

// Sets the flag of Member_Modify_Info_For_Update for each field that differs
// (it never clears one) and returns true when any does. A field that cannot be
// compared counts as changed.
bool Checked_Change_Memeber_Info();
