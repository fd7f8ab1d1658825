#pragma once
// The pedometer controls of the main window's member panel: "LC Data View"
// opens the stored pedometer data of the shown member, "LC Data Delete" unbinds
// the member from its pedometer (pedometer/lifecorder_binding.h).

// Connects the two picture buttons, their titles and the hidden buttons.
void Connect_LifeCorder_Member_Panel_Events();

// Opens the data view when the panel shows a member bound to a pedometer whose
// info row is stored; nothing otherwise.
void cmdLifeCorderDataView_Click();
