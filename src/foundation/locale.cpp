#include "foundation/locale.h"

#include "database/settings.h"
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

namespace {
bool modelIsOneOf(std::initializer_list<const char*> models) {
    const QString model = strSelectMachine.trimmed().toUpper();
    for (const char* m : models)
        if (model == QLatin1String(m)) return true;
    return false;
}
}  // namespace

void Get_Machine_Age_Range(int& minimum, int& maximum) {
    const bool fromFive = modelIsOneOf({"PLUSOMRE 414", "VESTRA 730 DORE", "SUVO 582 DORE", "QALM 610", "QALM 810",
                                        "QALM 410", "TRELLIMAR 520", "NUVA", "NUVEK", "EZA 461", "EZA 868",
                                        "TRELLIMAR 527", "BREV 240", "SUVO RUNO", "RUNO 627"});
    minimum = fromFive && !tfCurrentIsKgLb ? 5 : 7;
    maximum = 89;
}

void Get_Machine_Height_Range(float& minimum, float& maximum) {
    if (tfCurrentIsKgLb) {
        if (modelIsOneOf({"QALM 810"})) minimum = 31.5f, maximum = 78.7f;
        else if (modelIsOneOf({"QALM 410", "EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240"}))
            minimum = 39.4f, maximum = 78.7f;
        else if (modelIsOneOf({"DELKAR DORE II"})) minimum = 43.3f, maximum = 78.7f;
        return;
    }
    maximum = 200;
    if (modelIsOneOf({"QALM 810", "SUVO RUNO", "RUNO 627", "QALM 610"})) minimum = 80;
    else if (modelIsOneOf({"PLUSOMRE 414", "SUVO 582 DORE", "VESTRA 730 DORE", "QALM 410", "NUVA", "NUVEK",
                           "TRELLIMAR 520", "TRELLIMAR 527", "EZA 461", "EZA 868", "BREV 240"}))
        minimum = 100;
    else minimum = 110;
}
