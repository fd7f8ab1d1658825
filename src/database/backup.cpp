#include "database/backup.h"

#include "foundation/logs.h"

void fuDatabaseAutoBackup() { Fill_LogSave("FUNCTIOM", "fuDatabaseAutoBackup", 4); }
