#pragma once
// The main window.

// Creates the main window once and shows it.
void Show_frmTorvanel();
