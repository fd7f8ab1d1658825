/*
 * Saves the reading held in structLifeCorderFix and arrayLifeCorderRecordData, which must both be
 * filled before a call. Each row is first built as an ordered list of column and value pairs,
 * which one of two helpers turns into an INSERT or UPDATE with its parameters in the same order.
 * Store_LifeCorder_Reading is the way in for a whole save: info row, index lookup and days run
 * inside one transaction, and the member binding follows only after the commit. The index links
 * the day rows to their info row, so the days cannot be written first.
 */
#include "pedometer/lifecorder_store.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/logs.h"
#include "pedometer/lifecorder_binding.h"
#include "pedometer/lifecorder_lookups.h"
#include "platform/dao.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

using platform::DbParam;

namespace {

using Column_Values = std::vector<std::pair<QString, DbParam>>;

// A time of day to the second.
QTime toSecond(const QTime& t) { return t.isValid() ? QTime(t.hour(), t.minute(), t.second()) : QTime(0, 0, 0); }

// The twenty columns of an info row, in table order.
Column_Values infoColumns(const QString& memberID) {
    // The row carries two IDs that may differ: lc_torvanel_id is the member the reading is saved
    // for, lc_id the one the device reported.
    const LifeCorder_Data_Info& f = structLifeCorderFix;
    return {
        {"lc_torvanel_id", memberID.trimmed()},
        {"lc_fix_vantu", f.fix_vantu.trimmed()},
        {"lc_device_cord", f.device_cord.trimmed()},
        {"lc_version", static_cast<int>(f.version)},
        {"lc_error_cord", static_cast<int>(f.error_cord)},
        {"lc_cpu_no", f.cpu_no.trimmed()},
        {"lc_id", f.id.trimmed()},
        {"lc_date", f.date},
        {"lc_time", toSecond(f.time)},
        {"lc_gender", f.gender},
        {"lc_age", f.age},
        {"lc_height", f.height},
        {"lc_weight", f.weight},
        {"lc_target_aee", f.target_aee},
        {"lc_bmr_vantu", f.bmr_vantu},
        {"lc_memory_days", f.memory_days},
        {"lc_page_now", f.page_now},
        {"lc_ver2_id", f.ver2_id.trimmed()},
        {"lc_measurement_flag", f.measurement_flag},
        {"lc_weight_lb", f.weight_lb},
    };
}

// Every column of a day row but its counter.
Column_Values dayColumns(const QString& memberID, double infoIndex, const LifeCorder_Record_Data& d, bool rewrite) {
    // lc_data_fix_vantu is written empty whatever d.fix_vantu holds. The index arrives as a double
    // and is cut to a whole number for linfo_index.
    Column_Values c = {
        {"linfo_index", static_cast<qint64>(infoIndex)},
        {"lc_data_torvanel_id", memberID.trimmed()},
        {"lc_data_fix_vantu", QString("")},
        {"lc_data_device_cord", d.device_cord.trimmed()},
        {"lc_data_version", static_cast<int>(d.version)},
        {"lc_data_error_cord", static_cast<int>(d.error_cord)},
        {"lc_data_cpu_no", d.cpu_no.trimmed()},
        {"lc_data_id", d.id.trimmed()},
        {"lc_data_date", d.date},
        {"lc_data_time", toSecond(d.time)},
        {"lc_data_gender", d.gender},
        {"lc_data_age", d.age},
        {"lc_data_height", d.height},
        {"lc_data_weight", d.weight},
        {"lc_data_target_aee", d.target_aee},
        {"lc_data_bmr_vantu", d.bmr_vantu},
        {"lc_data_memory_days", d.memory_days},
        {"lc_data_weekday", static_cast<int>(d.weekday)},
        {"lc_data_dee", d.dee},
        {"lc_data_aee", d.aee},
        {"lc_data_step_count", d.step_count},
    };
    // The numbered columns start differently: k = 0 gives lc_data_intensity0 here but
    // lc_data_event1 below.
    for (int k = 0; k < 10; ++k) c.push_back({"lc_data_intensity" + QString::number(k), d.intensity[k]});
    c.push_back({"lc_data_micro_excursion", d.micro_excursion});
    for (int k = 0; k < 10; ++k) c.push_back({"lc_data_event" + QString::number(k + 1), toSecond(d.event[k])});
    c.push_back({"lc_data_micro_act", d.micro_act});
    // A new row takes the second-format ID as held, a rewritten one trimmed.
    c.push_back({"lc_ver2_id", rewrite ? d.ver2_id.trimmed() : d.ver2_id});
    c.push_back({"lc_measurement_flag", d.measurement_flag});
    c.push_back({"lc_weight_lb", d.weight_lb});
    // The 720 two-minute levels are split into two texts of 360, entries 0 to 359 and 360 to 719.
    c.push_back({"lc_data_12hour_am", LifeCorder_Activity_Text(d, 0)});
    c.push_back({"lc_data_12hour_pm", LifeCorder_Activity_Text(d, 360)});
    // This is the day of the save, not of the recording, so rewriting a stored day moves it to
    // today.
    c.push_back({"lc_data_received_date", QDate::currentDate()});
    return c;
}

// Names, marks and parameters grow in the same pass, so the nth "?" takes the nth value: columns a
// and b give "(a, b) VALUES (?, ?)". Table and column names go into the SQL as text and must come
// from the code, never from data.
void insertStatement(const QString& table, const Column_Values& columns, QString& sql, platform::DbParams& params) {
    QStringList names, marks;
    params.clear();
    for (const auto& [name, value] : columns) {
        names << name;
        marks << "?";
        params.push_back(value);
    }
    sql = "INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")";
}

void updateStatement(const QString& table, const Column_Values& columns, const QString& where,
                     const platform::DbParams& whereParams, QString& sql, platform::DbParams& params) {
    QStringList sets;
    params.clear();
    for (const auto& [name, value] : columns) {
        sets << name + " = ?";
        params.push_back(value);
    }
    // The SET marks come before the WHERE marks in the statement, so the key values have to follow
    // the column values, in the order of the marks in `where`.
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    sql = "UPDATE " + table + " SET " + sets.join(", ") + " WHERE " + where;
}

// Steps 1 to 3 of the save, each only after the one before succeeded.
bool storeInfoAndDays(const QString& id, const QString& cpu) {
    const bool stored = Search_Used_ID_And_CpuNo_In_LifeCorder(id, cpu) ? Update_LifeCorder_MemberInfo(id)
                                                                        : Insert_Into_LifeCorder_MemberInfo(id);
    if (!stored) return false;
    // Looked up after the write, because a newly inserted row has no index before it. An index of
    // 0 means no row was found, and the days would have nothing to hang on.
    const double index = Get_LifeCorder_Member_Index(id, cpu);
    if (index == 0) return false;
    return Insert_Into_LifeCorder_Record_Data(id, index);
}

}  // namespace

bool Insert_Into_LifeCorder_MemberInfo(const QString& strTorvanelID) {
    Fill_LogSave("FUNCTIOM", "Insert_Into_LifeCorder_MemberInfo", 4);
    QString sql;
    platform::DbParams params;
    insertStatement("life_corder_Info", infoColumns(strTorvanelID), sql, params);
    return CreateTable_Execute(LifeCorder_DataBase_Path(), sql, params);
}

bool Update_LifeCorder_MemberInfo(const QString& strTorvanelID) {
    Fill_LogSave("FUNCTIOM", "Update_LifeCorder_MemberInfo", 4);
    QString sql;
    platform::DbParams params;
    // The key is trimmed just as infoColumns trims the stored values; otherwise an ID with blanks
    // around it would miss its own row.
    updateStatement("life_corder_Info", infoColumns(strTorvanelID), "lc_torvanel_id = ? AND lc_cpu_no = ?",
                    {strTorvanelID.trimmed(), structLifeCorderFix.cpu_no.trimmed()}, sql, params);
    return CreateTable_Execute(LifeCorder_DataBase_Path(), sql, params);
}

QString LifeCorder_Activity_Text(const LifeCorder_Record_Data& day, int first) {
    QStringList levels;
    // `first` must lie between 0 and 360: the last entry read is first + 359, and the array ends
    // at 719.
    for (int k = first; k < first + 360; ++k) levels << QString::number(day.activity_level[static_cast<size_t>(k)]);
    return levels.join('|');
}

bool Insert_Into_LifeCorder_Record_Data(const QString& strTorvanelID, double dblInfoIndex) {
    const char* const name = "Insert_Into_LifeCorder_Record_Data";
    Fill_LogSave("FUNCTIOM", name, 4);
    const bool maker = strLifeCorderSelect == "VANTU";
    const LifeCorder_Data_Info& info = structLifeCorderFix;
    const int first = maker ? 1 : 0;
    // With memory_days 40 and page_now 12 the maker's loop runs over entries 1 to 40, leaving
    // unused pages to the age and height test. A CSV import with page_now 0 gives last = -1, so
    // nothing is written and the result is true.
    const int last = maker ? std::max(info.memory_days, info.page_now) : info.page_now - 1;
    const QString id = strTorvanelID.trimmed();
    bool result = true;
    for (int entry = first; entry <= last; ++entry) {
        if (entry >= static_cast<int>(arrayLifeCorderRecordData.size())) {
            // An entry beyond the array is logged and spoils the result, but the loop goes on.
            RunTimeErr_LogSave(name, Error_Text(9, "Subscript out of range"));
            result = false;
            continue;
        }
        const LifeCorder_Record_Data& day = arrayLifeCorderRecordData[static_cast<size_t>(entry)];
        // A page of the maker's pedometer without age or height holds no day.
        if (maker && (day.age == 0 || day.height == 0)) continue;
        const QString cpu = day.cpu_no.trimmed();
        bool stored = false;
        try {
            // When the lookup throws, `stored` stays false and the day is tried as an insert. The
            // result is false by then, so Store_LifeCorder_Reading rolls that row back with the
            // rest.
            stored = Except_State_LifeCorderData(id, cpu, day.date.toString(Qt::ISODate));
        } catch (const platform::DbError& e) {
            RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
            result = false;
        }
        QString sql;
        platform::DbParams params;
        const Column_Values columns = dayColumns(id, dblInfoIndex, day, stored);
        if (stored)
            updateStatement("life_corder_record_data", columns,
                            "lc_data_torvanel_id = ? AND lc_data_cpu_no = ? AND lc_data_date = ?", {id, cpu, day.date},
                            sql, params);
        else insertStatement("life_corder_record_data", columns, sql, params);
        // Unlike the errors above, a failed statement ends the loop at once.
        if (!CreateTable_Execute(LifeCorder_DataBase_Path(), sql, params)) return false;
    }
    return result;
}

bool Store_LifeCorder_Reading(const QString& strTorvanelID) {
    const char* const name = "Store_LifeCorder_Reading";
    Fill_LogSave("FUNCTIOM", name, 4);
    const QString id = strTorvanelID.trimmed();
    const QString cpu = structLifeCorderFix.cpu_no.trimmed();
    const QString path = LifeCorder_DataBase_Path();
    // The writers open the file through the connection pool, so their statements
    // and the lookups on objLifeCorderDB run on this transaction's connection.
    platform::Database db;
    try {
        Database_File_Attribute_Reset(path);
        db = Open_Database_File(path);
        db.BeginTrans();
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        return false;
    }
    bool stored = storeInfoAndDays(id, cpu);
    try {
        if (stored) db.CommitTrans();
        else db.Rollback();
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        // A commit that threw may leave the transaction open, so it is rolled back here. A failure
        // of that rollback is dropped, as the commit error is already in the log.
        if (stored) {
            try {
                db.Rollback();
            } catch (const platform::DbError&) {
            }
        }
        stored = false;
    }
    // The binding runs outside the transaction: if it fails the result is false, yet the rows stay
    // stored. Saving the same reading again then finds them and updates them.
    return stored && Update_Torvanel_Member_Info(id, cpu);
}
