/*
 * Keeps the date format, date separator and decimal-comma flag, filled from Qt's default locale.
 * Read_Regional_Value derives the single values, and the functions after it store them or a
 * fallback. Country_Date_Format_Apply reads the locale first and then lets the country's row
 * overwrite the result, so that order must stay.
 */
#include "foundation/locale.h"

#include "foundation/logs.h"

#include <QLocale>

QString strShortDateFormat = "mm/dd/yyyy";
QString strTimeFormatFixed = "hh:mm:ss";
QString strDateSeparator = "-";
bool tfCurrentIsKgLb = false;

namespace {
// Qt's short-date pattern ("M/d/yy", "dd.MM.yyyy") in runtime tokens: months are
// lower-case, quoted literals lose their quotes.
QString runtimeDatePattern(const QString& qt) {
    QString out;
    for (QChar c : qt) {
        // "dd.MM.yyyy" becomes "dd.mm.yyyy"; Date_Picker_Format later turns the months back into
        // capitals.
        if (c == 'M') out += 'm';
        else if (c != '\'') out += c;
    }
    return out;
}
}  // namespace

bool Read_Regional_Value(const QString& name, QString& value) {
    const QLocale locale;
    if (locale.language() == QLocale::C) return false;
    const QString pattern = runtimeDatePattern(locale.dateFormat(QLocale::ShortFormat));
    if (name == QLatin1String("sShortDate")) {
        value = pattern;
    } else if (name == QLatin1String("sDate")) {
        value.clear();
        // The first character that is no letter is the separator: "M/d/yy" gives "/".
        for (QChar c : pattern) {
            if (!c.isLetter()) {
                value = c;
                break;
            }
        }
    } else if (name == QLatin1String("sDecimal")) {
        value = locale.decimalPoint();
    } else {
        return false;
    }
    // An empty result counts as missing, so a pattern without a separator makes the caller take
    // its fallback.
    return !value.isEmpty();
}

QString Get_WIN_INI_Section_Value(const QString& section, const QString& key) {
    Fill_LogSave("FUNCTIOM", "Get_WIN_INI_Section_Value", 4);
    return QString();
}

void Get_International_Date_Format() {
    Fill_LogSave("FUNCTIOM", "Get_International_Date_Format", 4);
    QString value;
    strShortDateFormat = Read_Regional_Value("sShortDate", value) ? value : QString("mm/dd/yyyy");
}

void Get_International_Date_Format_Sep_Mark() {
    Fill_LogSave("FUNCTIOM", "Get_International_Date_Format_Sep_Mark", 4);
    QString value;
    strDateSeparator = Read_Regional_Value("sDate", value) ? value : QString("-");
}

void Country_Date_Format_Apply(const QString& country) {
    Fill_LogSave("FUNCTIOM", "Country_Date_Format_Apply", 4);
    struct Country_Date {
        const char* country;
        const char* format;
    };
    static constexpr Country_Date kDates[] = {
        {"KOREA", "yyyy-mm-dd"}, {"JAPAN", "yyyy/mm/dd"}, {"CHINA", "yyyy/mm/dd"}, {"GERMAN", "dd.mm.yyyy"}};
    Get_International_Date_Format();
    Get_International_Date_Format_Sep_Mark();
    for (const Country_Date& d : kDates) {
        // The match is exact: the name must come in capitals and without outer blanks.
        if (country != QLatin1String(d.country)) continue;
        strShortDateFormat = d.format;
        // Taken from the new format so that the two agree: "dd.mm.yyyy" sets ".".
        for (QChar c : strShortDateFormat)
            if (!c.isLetter()) {
                strDateSeparator = c;
                break;
            }
    }
}

QString Date_Picker_Format() {
    QString out;
    int years = 0;
    for (QChar c : strShortDateFormat) {
        if (c.toLower() == 'y') {
            // A run of y gives one four-digit year, whatever its length: "m/d/yy" becomes
            // "M/d/yyyy". Any other character resets the count.
            if (years++ == 0) out += "yyyy";
        } else {
            years = 0;
            out += c.toLower() == 'm' ? QChar('M') : c.toLower() == 'd' ? QChar('d') : c;
        }
    }
    // Month names (mmm) are not for a picker: their digits instead.
    out.replace("MMMM", "MM").replace("MMM", "MM");
    // A format lacking day, month or year, an empty one included, is replaced whole.
    return out.contains('y') && out.contains('M') && out.contains('d') ? out : QString("yyyy-MM-dd");
}

void Checking_International_Decimal_Point_String() {
    Fill_LogSave("FUNCTIOM", "Checking_International_Decimal_Point_String", 4);
    QString value;
    // The result is not tested: in the C locale `value` stays empty, and the last branch below
    // decides.
    Read_Regional_Value("sDecimal", value);
    if (value == QLatin1String(",")) tfDecimalComma = true;
    else if (value == QLatin1String(".")) tfDecimalComma = false;
    else tfDecimalComma = Get_WIN_INI_Section_Value("intl", "sDecimal") == QLatin1String(",");
}
