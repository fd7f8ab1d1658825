/*
 * Pads an all-digit ID with zeros to the format's length; the format's own characters are not
 * looked at: "42" with six characters gives "000042".
 */
#include "foundation/member_id.h"

#include "foundation/logs.h"

QString Get_ID_Format(const QString& strID, const QString& strFormat) {
    Fill_LogSave("FUNCTIOM", "Get_ID_Format", 4);
    if (strID.isEmpty()) return QString();
    for (QChar c : strID)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return strID;
    if (strID.size() >= strFormat.size()) return strID;
    return strID.rightJustified(strFormat.size(), QLatin1Char('0'));
}
