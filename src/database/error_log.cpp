#include "database/error_log.h"

#include "database/database_files.h"

bool Error_Log_Insert_Row(const QString& errDate, const QString& errFunction, const QString& errMsg) {
    if (!objErrorLogDB.IsOpen()) return false;
    try {
        objErrorLogDB.Execute("INSERT INTO runtime_err (err_date, err_function, err_msg) VALUES (?, ?, ?)",
                              {errDate, errFunction, errMsg}, platform::dbFailOnError);
        return true;
    } catch (const platform::DbError&) {
        return false;
    }
}
