/*
 * Turns the display date format into an entry mask, fills masked boxes with a date, reads typed
 * dates back and gives the local time of the current second. The formats come from the shared
 * settings at each call, so nothing here holds on to an old one.
 */
#include "foundation/dates.h"

#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/maskedit.h"
#include "platform/vbformat.h"

#include <QDateTime>

#include <limits>

QString New_Date_Format_Replace(const QString& strFormat) {
    Fill_LogSave("FUNCTIOM", "New_Date_Format_Replace", 4);
    QString mask = strFormat;
    for (QChar& c : mask) {
        const char16_t u = c.toUpper().unicode();
        if (u >= u'A' && u <= u'Z' && c.unicode() < 128) c = QLatin1Char('#');
    }
    return mask;
}

void MaskEdit_Control_Setting_for_Date(platform::MaskEdBox& box, const QDate& date) {
    Fill_LogSave("FUNCTIOM", "MaskEdit_Control_Setting_for_Date", 4);
    box.SetFormat(strDateFormat);
    box.SetMask(New_Date_Format_Replace(strDateFormat));
    if (box.SetText(platform::vbFormatDate(date, strDateFormat))) return;
    RunTimeErr_LogSave("MaskEdit_Control_Setting_for_Date", Error_Text(380, "Invalid property value"));
    box.SetFormat("YYYY-MM-DD");
    box.SetMask("####-##-##");
    box.SetText(platform::vbFormatDate(date, "YYYY-MM-DD"));
}

QDate Read_Date_Text(const QString& text) {
    // The order decides for a text that fits several formats, as "03/04/2024" fits day first and
    // month first alike.
    for (const QString& format : {strDateFormat, strShortDateFormat, QString("yyyy-mm-dd")}) {
        const QDate date = platform::vbDateFromText(text, format);
        if (date.isValid()) return date;
    }
    return {};
}

Local_Second Local_Now() {
    // No clock reading equals this start value, so the first call always fills `kept`.
    static qint64 second = std::numeric_limits<qint64>::min();
    static Local_Second kept;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
        kept = {local.date(), local.time()};
        second = now;
    }
    return kept;
}
