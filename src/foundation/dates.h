#pragma once
// Masked date entry and the reading of a date text in the formats the program
// writes dates in.
#include <QDate>
#include <QString>
#include <QTime>

namespace platform {
class MaskEdBox;
}

// The input mask of a date format: every letter A to Z (either case) becomes "#",
// every other character stays ("yyyy/mm/dd" gives "####/##/##").
QString New_Date_Format_Replace(const QString& strFormat);

// Sets the box's display format to strDateFormat, its mask to that format's mask
// and its text to the date in that format; when the text does not fit (a month
// name in a digit mask), "YYYY-MM-DD", "####-##-##" and the date in that form.
void MaskEdit_Control_Setting_for_Date(platform::MaskEdBox& box, const QDate& date);

// A date text read in the display format strDateFormat, else in the short-date
// format strShortDateFormat, else as year-month-day; any of "/", "-", "." stands
// for the separator. Invalid when none fits.
QDate Read_Date_Text(const QString& text);

// The PC's local date and time to the second. The local time of a second is
// worked out once (the runtime looks the time zone up again on every reading),
// so that the steps of one measurement that ask for it share it.
struct Local_Second {
    QDate date;
    QTime time;
};
Local_Second Local_Now();
