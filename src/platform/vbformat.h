#pragma once
// Formatting with the rules of the Windows runtime's Format function, as the
// rest of the program relies on them.
#include <QDateTime>
#include <QString>

namespace platform {

// Date and time formats with case-blind tokens: yyyy, yy, mmmm, mmm, mm, m, dd, d,
// hh, h, nn, n, ss, s; "m"/"mm" right after an hour token means minutes. Every
// other character is copied as it stands ("/" is literal).
QString vbFormatDateTime(const QDateTime& when, const QString& format);
QString vbFormatDate(const QDate& date, const QString& format);
QString vbFormatTime(const QTime& time, const QString& format);

}  // namespace platform
