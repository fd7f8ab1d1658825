#pragma once
// frmInterfaceManager ("Interface Manager"): the settings of the exchange with
// the outside program. The handlers work on copies; Apply takes them into the
// interface settings globals (in memory; shut-down writes table interface_set).
#include <QString>

class QDialog;

// Loads the window filled from the globals (not shown); it deletes itself when it closes.
QDialog* Load_frmInterfaceManager();
// The menu's way: loaded and shown modally.
void Show_frmInterfaceManager();

// The composed-name sample of the window's current choices (the user text, when
// a part uses it, is stored in strUserDefineChar at once).
QString Make_TEXT_File_Name_Manual_Sample();

// The folder picker's target: 1 the read folder box, 2 the write folder box, 0 none.
extern int intFolderSelectMode;
