#pragma once
// The About window frmTorvanelAbout ("About Torvanel Program") of the main
// window's "Program About": the version line with the TRELLIMAR 520 measuring
// mode, the build identification and the support mail link.
#include <QString>

class QDialog;

// The measuring mode the TRELLIMAR 520 reported, as the version line shows it
// after the version text and two blanks; empty for every other model.
QString TorvanelAbout_Mode_Text();
// PROGRAM_VERSION_TEXT, two blanks and the mode text.
QString TorvanelAbout_Version_Line();

// Loads the window and shows it modally over the main window.
void Show_frmTorvanelAbout();
// The window while it is loaded, else nullptr.
QDialog* Torvanel_About_Window();
