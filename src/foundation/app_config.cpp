#include "foundation/app_config.h"

#include "foundation/folders.h"
#include "platform/profile.h"

QString App_Config_Value(const QString& key, const QString& defaultValue) {
    return platform::profileGetString(INSTALL_ROOT + "Torvanel.conf", "Torvanel", key, defaultValue, "CP1252")
        .trimmed();
}
