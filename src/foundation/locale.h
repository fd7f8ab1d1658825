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
