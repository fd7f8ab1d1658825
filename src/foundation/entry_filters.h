#pragma once
// Character filters of the entry boxes, called from their change handlers. A
// refused text shows a message in the country's language, then goes back into
// the box without its last character, with the caret at the end and the focus on
// the box.
#include <QString>

class QLineEdit;

// False (refused) when the text is not empty, letters in IDs are off
// (tfCharIDState) and the text is not numeric; else True.
bool Checking_Numeric_Data_Type(const QString& strText, QLineEdit& box);

// True (refused) when the text holds a double quote, or else an apostrophe.
bool Searching_Not_Permission_Character_In_TextBox(const QString& strText, QLineEdit& box);

// True (refused) when letters in IDs are off and the text holds ".".
bool Searching_Not_Permission_Character_In_TextBox_DecimalPoint(const QString& strText, QLineEdit& box);
