/*
 * Answers whether a member ID and pedometer number are bound, and whether a day is stored for
 * them, with parameterised queries that fetch at most one row from objLifeCorderDB. The two
 * lookups on the info table log a database error and give 0 or false, so their callers cannot tell
 * an error from a missing row. The day lookup lets the error through instead.
 */
#include "pedometer/lifecorder_lookups.h"

#include "database/database_files.h"
#include "foundation/dates.h"
#include "foundation/logs.h"
#include "platform/dao.h"

double Get_LifeCorder_Member_Index(const QString& strTorvanelID, const QString& strCpuNo) {
    const char* const name = "Get_LifeCorder_Member_Index";
    Fill_LogSave("FUNCTIOM", name, 4);
    try {
        const QString sql = "SELECT lcindex FROM life_corder_Info WHERE lc_torvanel_id = ? AND lc_cpu_no = ? LIMIT 1";
        const platform::DbParams params = {strTorvanelID.trimmed(), strCpuNo.trimmed()};
        platform::Recordset rs = objLifeCorderDB.OpenRecordset(sql, params);
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        // The index is returned as a double, and 0 stands for "no row".
        const double index = rs.IsEOF() ? 0 : rs.Fields("lcindex").toDouble();
        rs.Close();
        return index;
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        return 0;
    }
}

bool Exist_Check_LifeCorder_Data(const QString& strTorvanelID, const QString& strCpuNo) {
    const char* const name = "Exist_Check_LifeCorder_Data";
    Fill_LogSave("FUNCTIOM", name, 4);
    try {
        const QString sql = "SELECT lcindex FROM life_corder_Info WHERE lc_torvanel_id = ? AND lc_cpu_no = ? LIMIT 1";
        const platform::DbParams params = {strTorvanelID.trimmed(), strCpuNo.trimmed()};
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        return !objLifeCorderDB.OpenRecordset(sql, params).IsEOF();
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        return false;
    }
}

bool Except_State_LifeCorderData(const QString& strTorvanelID, const QString& strCpuNo, const QString& strDate) {
    Fill_LogSave("FUNCTIOM", "Except_State_LifeCorderData", 4);
    // ISO text such as "2024-03-05" is tried first, and the program's own date reader gets what is
    // left. Text that neither can read raises the same exception type as a failing query, so one
    // handler in the caller covers both.
    QDate day = QDate::fromString(strDate.trimmed(), Qt::ISODate);
    if (!day.isValid()) day = Read_Date_Text(strDate.trimmed());
    if (!day.isValid()) throw platform::DbError(13, "Type mismatch");
    const QString sql = "SELECT simple_index FROM life_corder_record_data "
                        "WHERE lc_data_torvanel_id = ? AND lc_data_cpu_no = ? AND lc_data_date = ? LIMIT 1";
    const platform::DbParams params = {strTorvanelID.trimmed(), strCpuNo.trimmed(), day};
    Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
    return !objLifeCorderDB.OpenRecordset(sql, params).IsEOF();
}
