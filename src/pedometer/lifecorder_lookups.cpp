#include "pedometer/lifecorder_lookups.h"

#include "database/database_files.h"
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
        const double index = rs.IsEOF() ? 0 : rs.Fields("lcindex").toDouble();
        rs.Close();
        return index;
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        return 0;
    }
}
