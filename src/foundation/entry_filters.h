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

// The boxes of the member entry (main window and new-member dialog) and what
// each may hold: an ID in digits, or with letters on (tfCharIDState) the letters
// A to Z, digits, "-", "_" and "."; a height or weight in digits with one decimal
// symbol; feet in digits.
enum class Entry_Field { Member_ID_Digits, Member_ID_Letters, Height, Height_Feet, Height_Inch, Weight };
// The ID field of the setting in force.
Entry_Field Member_ID_Field();
// After the box's text changed: every character the field cannot hold is taken
// out (the caret stays after what was typed), and one message names the refusal
// (the filters' own message above for a quote, a point or a non-digit) and says
// what to type, in the country's language. True when something was refused.
bool Member_Entry_Filter(QLineEdit& box, Entry_Field field);
