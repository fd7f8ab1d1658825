#pragma once
// frmPyranoCommentView ("PYRANO COMMENT"): a maintenance window that lists the
// rows of the comment table omre414_comment of the comment database in a grid
// and shows the full text of the row chosen, with a test that cuts the text to
// a given length. The main window's hidden button cmdPyranoCommentDBOpen
// ("PYRANO COMMENT CONFIRM") opens it modally.
#include <QString>

class QDialog;

// Loads the window and shows it modally over the main window.
void Show_frmPyranoCommentView();
// The window while it is loaded, else nullptr.
QDialog* Pyrano_Comment_View_Window();

// The texts of the length test for `text` (trimmed first) cut at the number in
// `countText` (its whole-number value, 0 when it has none): "String Length :"
// with the length, two line breaks, "Cut String    :" with the cut text.
QString Pyrano_Comment_Length_Test_Text(const QString& text, const QString& countText);
