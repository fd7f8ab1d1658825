#include "foundation/locale.h"

#include "foundation/logs.h"

#include <QLocale>

QString strShortDateFormat = "mm/dd/yyyy";
QString strTimeFormatFixed = "hh:mm:ss";
QString strDateSeparator = "-";
bool tfDecimalComma = false;
bool tfCurrentIsKgLb = false;

namespace {
// Qt's short-date pattern ("M/d/yy", "dd.MM.yyyy") in runtime tokens.
QString runtimeDatePattern(const QString& qt) {
    QString out;
    for (QChar c : qt) {
        if (c == 'M') out += 'm';
        else out += c;
    }
    return out;
}
}  // namespace

void Get_International_Date_Format() {
    Fill_LogSave("FUNCTIOM", "Get_International_Date_Format", 4);
    const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    strShortDateFormat = pattern.isEmpty() ? QString("mm/dd/yyyy") : runtimeDatePattern(pattern);
}

void Get_International_Date_Format_Sep_Mark() {
    Fill_LogSave("FUNCTIOM", "Get_International_Date_Format_Sep_Mark", 4);
    const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : pattern) {
        if (!c.isLetter()) {
            strDateSeparator = c;
            return;
        }
    }
    strDateSeparator = "-";
}

void Checking_International_Decimal_Point_String() {
    Fill_LogSave("FUNCTIOM", "Checking_International_Decimal_Point_String", 4);
    tfDecimalComma = QLocale::system().decimalPoint() == QStringLiteral(",");
}
