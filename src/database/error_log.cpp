#include "database/error_log.h"

bool Error_Log_Insert_Row(const QString&, const QString&, const QString&) { return false; }
