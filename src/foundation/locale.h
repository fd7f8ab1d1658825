#pragma once
// The locale's short-date format, date separator and decimal symbol, and the
// current member's unit system.
#include <QString>

extern QString strShortDateFormat;   // short-date format in runtime tokens ("mm/dd/yyyy")
extern QString strTimeFormatFixed;   // "hh:mm:ss"
extern QString strDateSeparator;     // "-" when the locale gives none
extern bool tfDecimalComma;          // the locale's decimal symbol is a comma
extern bool tfCurrentIsKgLb;         // the current member is kept in pounds and feet-inches

void Get_International_Date_Format();
void Get_International_Date_Format_Sep_Mark();
void Checking_International_Decimal_Point_String();

// Age range the model accepts (5 to 89 for most models, 7 to 89 for the others
// and for a member kept in pounds).
void Get_Machine_Age_Range(int& minimum, int& maximum);
// Height range of the model in cm, or in inches for a member kept in pounds (for
// models without an inch range the values stay as passed).
void Get_Machine_Height_Range(float& minimum, float& maximum);
