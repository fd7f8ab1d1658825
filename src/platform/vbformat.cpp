#include "platform/vbformat.h"

namespace platform {

namespace {
const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

QString twoDigits(int v) { return QString::number(v).rightJustified(2, '0'); }
}  // namespace

QString vbFormatDateTime(const QDateTime& when, const QString& format) {
    const QDate d = when.date();
    const QTime t = when.time();
    QString out;
    bool afterHour = false;
    const QString f = format.toLower();
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        switch (c.unicode()) {
        case 'y':
            out += run >= 3 ? QString::number(d.year()).rightJustified(4, '0') : twoDigits(d.year() % 100);
            afterHour = false;
            break;
        case 'm':
            if (afterHour && run <= 2) {
                out += run == 2 ? twoDigits(t.minute()) : QString::number(t.minute());
            } else if (run >= 4) {
                out += kMonthLong[d.month() - 1];
            } else if (run == 3) {
                out += kMonthShort[d.month() - 1];
            } else {
                out += run == 2 ? twoDigits(d.month()) : QString::number(d.month());
            }
            afterHour = false;
            break;
        case 'd':
            out += run >= 2 ? twoDigits(d.day()) : QString::number(d.day());
            afterHour = false;
            break;
        case 'h':
            out += run >= 2 ? twoDigits(t.hour()) : QString::number(t.hour());
            afterHour = true;
            break;
        case 'n':
            out += run >= 2 ? twoDigits(t.minute()) : QString::number(t.minute());
            afterHour = false;
            break;
        case 's':
            out += run >= 2 ? twoDigits(t.second()) : QString::number(t.second());
            afterHour = false;
            break;
        default:
            // Separators keep an hour token's hold on a following "mm".
            out += format.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

QString vbFormatDate(const QDate& date, const QString& format) {
    return vbFormatDateTime(QDateTime(date, QTime(0, 0)), format);
}

QString vbFormatTime(const QTime& time, const QString& format) {
    return vbFormatDateTime(QDateTime(QDate(1899, 12, 30), time), format);
}

}  // namespace platform
