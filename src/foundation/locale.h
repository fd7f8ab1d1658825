#pragma once
// The locale's short-date format, date separator and decimal symbol, and the
// current member's unit system. The user's locale stands for the Windows
// regional settings; a locale without regional settings (the C locale) gives the
// fallbacks.
#include "platform/decimal_comma.h"  // tfDecimalComma, the locale's decimal symbol is a comma

#include <QString>

extern QString strShortDateFormat;   // short-date format in runtime tokens ("mm/dd/yyyy")
extern QString strTimeFormatFixed;   // "hh:mm:ss"
extern QString strDateSeparator;     // "-" when the locale gives none
extern bool tfCurrentIsKgLb;         // the current member is kept in pounds and feet-inches

void Get_International_Date_Format();
void Get_International_Date_Format_Sep_Mark();
void Checking_International_Decimal_Point_String();

// The trimmed value of a key of the Windows initialisation file; there is none on
// this system, so always "".
QString Get_WIN_INI_Section_Value(const QString& section, const QString& key);

// The regional value that stands for the Windows value `name` ("sShortDate",
// "sDate", "sDecimal") in the current default locale (QLocale()); false when the
// locale has none.
bool Read_Regional_Value(const QString& name, QString& value);

// The short-date format and separator of the country the settings name: KOREA,
// JAPAN, CHINA and GERMAN write dates as a clinic's system there does
// ("yyyy-mm-dd", "yyyy/mm/dd", "yyyy/mm/dd", "dd.mm.yyyy"); the other countries
// keep what the locale gave. Run once the settings are loaded and when the
// administrator settings change the country.
void Country_Date_Format_Apply(const QString& country);

// The display format of a date picker for strShortDateFormat, in Qt's tokens
// ("dd.MM.yyyy"); four-digit years, digits only.
QString Date_Picker_Format();
