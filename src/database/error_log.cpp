#include "database/error_log.h"

#include "database/database_files.h"

qint64 Error_Log_Insert_Row(const QString& errDate, const QString& errFunction, const QString& errMsg) {
    if (!objErrorLogDB.IsOpen()) return 0;
    qint64 index = 0;
    try {
        objErrorLogDB.Execute("INSERT INTO runtime_err (err_date, err_function, err_msg) VALUES (?, ?, ?)",
                              {errDate, errFunction, errMsg}, platform::dbFailOnError);
        index = objErrorLogDB.LastAutoNumber();
    } catch (const platform::DbError&) {
        return 0;
    }
    // The oldest rows go; their pages take the rows that follow, so the file
    // stops growing too. A failure here leaves them for the next time.
    if (index % kErrorLogTrimEvery == 0) {
        try {
            objErrorLogDB.Execute("DELETE FROM runtime_err WHERE err_index <= ?", {index - kErrorLogRowsKept});
        } catch (const platform::DbError&) {
        }
    }
    return index;
}

bool Error_Log_Count_Row(qint64 index, qint64 count) {
    if (!objErrorLogDB.IsOpen()) return false;
    try {
        objErrorLogDB.Execute("UPDATE runtime_err SET err_count = ? WHERE err_index = ?", {count, index});
        return objErrorLogDB.RecordsAffected() == 1;
    } catch (const platform::DbError&) {
        return false;
    }
}
