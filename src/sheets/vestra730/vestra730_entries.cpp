#include "sheets/vestra730/vestra730_entries.h"

void Get_Member_Result_Print_VESTRA730(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_VESTRA730", Sheet_Page::First, intPrintFlag);
}

QString VESTRA730_Font_Name(const QString& country) {
    if (country == QLatin1String("KOREA")) return QString::fromUtf8("굴림");
    if (country == QLatin1String("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (country == QLatin1String("CHINA")) return QStringLiteral("Simsun");
    return QStringLiteral("arial");
}
