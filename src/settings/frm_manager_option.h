#pragma once
// The administrator settings windows over the settings of manager_option: the
// full window frmManagerOption ("Torvanel Software Option for System Manager",
// opened by the administrator login) and the compact frmIDSetting of the
// member-ID length (the main window's "EXPERT SKILL" menu, no login). They show
// the settings' state and pass every choice on.
#include "settings/manager_option.h"

class QDialog;

// Loads the window of `entry` and shows it modally over the main window; returns
// when it has closed.
void Show_frmManagerOption(Manager_Option_Entry entry = Manager_Option_Entry::ManagerOption);
void Show_frmIDSetting();

// The settings window while it is loaded, else nullptr.
QDialog* Manager_Option_Window();
