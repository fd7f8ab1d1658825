#pragma once
// The main window's texts in the user's language: its caption, the labels of
// the entry panel, the picture-button titles, panel titles, menus, the verify
// panel, and two texts other code shows later. Every text's built-in default is
// the element's design caption, so the window runs in English without Language.ini.
#include <QString>

// Shown while a blood-pressure reading is awaited; empty without Language.ini.
extern QString strBloodDataStandByText;

void SetLanguage_Torvanel_Form();
