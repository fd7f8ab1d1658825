#pragma once
// The duplicate-member dialog `frmDuplicateMember`: the members that share the
// searched name (or whose telephone contains the typed number), one of which
// the user picks. Always shown modally.

// True while the dialog is open (set on activation, cleared at unload).
extern bool tfDuplicateMemberWindowOpen;

// Loads the dialog and shows it modally over the main window.
void Show_frmDuplicateMember();
