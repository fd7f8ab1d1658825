#pragma once
// Cutting measured values to a fixed number of decimals (never rounding), the
// pound, inch and feet-inch forms of members kept in imperial units, the current
// member's unit, the fatness text, the TRELLIMAR 520 mode text and the height
// range of the model.
#include <QString>

#include <cstdint>

// Cuts the value's default text (7 significant digits, the locale's decimal
// symbol) after 1, 2 or 3 decimals; any other count keeps the integer part. A text
// without a decimal symbol gives the value as a 16-bit integer. A failure (a whole
// value outside 16 bits, an unreadable text) is logged and gives 0. A value whose
// text has an exponent is cut on its digits written out, so a tiny value gives 0.
float Set_Decimal_Point_Cut_Off(float sngValue, int16_t intDigits);

// The current member's unit (tfCurrentIsKgLb), set whenever the main window makes a
// member current (a row of its member lists, the member a measurement comes for):
// `strIsKgLb` is that member's member_info IsKgLb, "1" for a member kept in pounds
// and feet-inches; any other code, or none, kilograms and centimetres. TRELLIMAR
// 520 keeps the program's unit of its unit setting (its member lists refuse a
// member of the other unit), so the flag is left as it is.
void Set_Current_Member_Unit(const QString& strIsKgLb);

// For a member in pounds on QALM 410, QALM 810 or SUVO 582 DORE (the model as
// stored): kg x 2.2046, and cm / 2.54 + 0.05 (a height rounded half up to a
// tenth), each cut to `intDigits`; any other case gives the value unchanged.
float Get_lb(float sngKg, int16_t intDigits);
float Get_inch(float sngCm, int16_t intDigits);
// True for a member in pounds on every other model: the analyser sends that
// member's masses in pounds and lengths in inches, and the record keeps them so.
bool Record_Holds_Pounds();

// Feet-inch codes, for a member in pounds with the country "ENGLISH" or the model
// "TRELLIMAR 520", on the models of each procedure's list; otherwise, and when the
// text cannot be read, the text comes back unchanged.
// "5055" (5 ft 5.5 in) gives the height in tenths of an inch, "655".
QString Get_FeetInch_To_Inch(const QString& strCode);
// 65.5 inches gives "505.5": the feet, then the inches "00.0" (the analysers' form).
QString Get_Inch_To_FeetInch(const QString& strInch);
// 65.5 inches gives "5 ft 5.5 in" (the form of grids and sheets).
QString Get_Inch_To_FeetInch_Text(const QString& strInch);

// (weight - standard) / standard x 100 cut to one decimal, "+" in front when not
// negative; "0" when it cannot be formed (a standard of 0).
QString Get_Fatness_Percent_Text(float sngWeight, float sngStandardWeight);

// TRELLIMAR 520 only: "X4" "F (Whole Body)", "X5" "M (Upper Body)", "X6"
// "S (Lower Body)"; anything else "".
QString Get_TL520_Mode_Text(const QString& strModeCode);

// The model's height range in cm, or in inches for a member in pounds (where the
// model has none the values stay as the caller set them).
void Get_Machine_Height_Range(float& sngMinimum, float& sngMaximum);
