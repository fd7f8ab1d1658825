#include "foundation/language_ini.h"

#include "foundation/folders.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/codepage.h"
#include "platform/profile.h"

QString Language_Ini_Path() { return strAppPath + "Language.ini"; }

QString GetString_ofINI(const QString& section, const QString& key, const QString& def) {
    Fill_LogSave("FUNCTIOM", "GetString_ofINI:" + section + ":" + key, 4);
    QString value = platform::profileGetString(Language_Ini_Path(), section, key, def,
                                               platform::codePageForCountry(strMultiCountry), 1024);
    value = value.trimmed();
    value.remove(QChar(0));
    return value;
}

void SetString_ofINI(const QString& section, const QString& key, const QString& value) {
    Fill_LogSave("FUNCTIOM", "SetString_ofINI", 4);
    platform::profileWriteString(Language_Ini_Path(), section, key, value,
                                 platform::codePageForCountry(strMultiCountry));
}
