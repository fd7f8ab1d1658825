#pragma once
// The result-paper options window frmResultPaperOption ("Result Paper Setting"),
// opened by the main window's "Result Paper Setting(&A)" and by the result page.
class QDialog;

// Loads the window and shows it modally over the main window; returns when it
// has closed.
void Show_frmResultPaperOption();

// The window while it is loaded, else nullptr.
QDialog* Result_Paper_Option_Window();
