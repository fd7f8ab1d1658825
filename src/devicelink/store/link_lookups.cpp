/*
 * Answers questions about a member and checks for an already stored measurement, reading the open
 * measurement database. Lookups by member ID end in Received_Member_Column, which keeps the last
 * member's row in keptMember and reads again when the ID or the file's change stamp differs. A
 * column outside that row, and the lookup by pindex, run their own query through firstValue. A
 * DbError from a query is logged under the public lookup's name and turned into the not-found
 * answer, so a caller that must tell the two apart passes the failure flag.
 */
#include "devicelink/store/link_lookups.h"

#include "database/database_files.h"
#include "database/member_tables.h"
#include "database/settings.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/vbformat.h"

#include <optional>
#include <vector>

using platform::DbError;
using platform::DbParams;
using platform::DbValue;
using platform::Recordset;

namespace {

// Both ends are inclusive, as BETWEEN in the duplicate check needs.
struct Time_Range {
    QTime first, last;
};

// The second, minute or hour of `time` whose times show alike in the display
// time format; none when the format does not tell times apart that way.
std::optional<Time_Range> timesShownAlike(const QTime& time) {
    // With a format that stops at the minute, 14:35:20 gives 14:35:00 to 14:35:59; with one that
    // stops at the hour, 14:00:00 to 14:59:59.
    switch (platform::vbTimeFormatGrain(strTimeFormat)) {
    case platform::Time_Format_Grain::Second: return Time_Range{time, time};
    case platform::Time_Format_Grain::Minute:
        return Time_Range{QTime(time.hour(), time.minute(), 0), QTime(time.hour(), time.minute(), 59)};
    case platform::Time_Format_Grain::Hour: return Time_Range{QTime(time.hour(), 0, 0), QTime(time.hour(), 59, 59)};
    case platform::Time_Format_Grain::Unknown: break;
    }
    // Without a range the caller compares the member's whole day instead of a narrowed set.
    return std::nullopt;
}

// The first row's `column` of the query, or a Null value when there is no row.
// A database error is logged under `name`, sets `failed` (when given) and also
// gives Null.
DbValue firstValue(const QString& name, const QString& sql, const DbParams& params, const QString& column,
                   bool* failed) {
    try {
        Recordset rs = objTodayMeasureDB.OpenRecordset(sql, params);
        if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        DbValue value = rs.IsEOF() ? DbValue() : rs.Fields(column);
        rs.Close();
        return value;
    } catch (const DbError& e) {
        // The Null returned here looks the same as a missing row or a Null column; `failed` is
        // what tells them apart.
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        if (failed) *failed = true;
        return DbValue();
    }
}

// The columns the lookups of a received measurement read, of the last member
// ID read, with the file's change stamp then.
const QStringList kKeptMemberColumns = {"pindex", "pname", "calory", "height", "birthday", "IsKgLb"};
// A one-entry cache: `values` counts only while `read` is true and both `id` and `stamp` still
// match, and it follows the order of kKeptMemberColumns.
struct Kept_Member {
    QString id;
    platform::Db_Change_Stamp stamp;
    bool read = false;
    std::vector<DbValue> values;  // Null when there is no such member
};
// One member is held at a time, so lookups that alternate between two IDs query the database again
// at each switch.
Kept_Member keptMember;

DbValue memberColumn(const QString& name, const QString& column, const QString& id, bool* failed) {
    return Received_Member_Column(name, column, id, failed);
}

// `name` is the public lookup's name, so trace and error rows show which one was called.
QString memberName(const QString& name, const QString& id, bool* failed = nullptr) {
    Fill_LogSave("FUNCTIOM", name, 4);
    return memberColumn(name, "pname", id, failed).toText().trimmed();
}

double memberIndex(const QString& name, const QString& id, bool* failed = nullptr) {
    Fill_LogSave("FUNCTIOM", name, 4);
    const DbValue v = memberColumn(name, "pindex", id, failed);
    // Null and blank text are caught before the conversion and share the answer 0 with a missing
    // member.
    if (v.IsNull() || v.toText().trimmed().isEmpty()) return 0;
    return v.toDouble();
}

}  // namespace

DbValue Received_Member_Column(const QString& procedure, const QString& column, const QString& id, bool* failed) {
    // The trimmed key is both bound and compared, so " 12" and "12" use the same kept row.
    const QString key = id.trimmed();
    const qsizetype at = kKeptMemberColumns.indexOf(column);
    // A column name cannot be bound as a parameter and goes into the statement as text, so
    // `column` must be a plain column name of member_info.
    if (at < 0)
        return firstValue(procedure, "SELECT " + column + " FROM member_info WHERE id_num = ?", {key}, column, failed);
    Kept_Member& kept = keptMember;
    try {
        if (!kept.read || kept.id != key || kept.stamp != objTodayMeasureDB.Change_Stamp()) {
            // Cleared before the query: if the read throws part way, the half-filled entry is not
            // taken for a valid one by the next lookup.
            kept.read = false;
            const QString sql = "SELECT " + kKeptMemberColumns.join(", ") + " FROM member_info WHERE id_num = ?";
            Recordset rs = objTodayMeasureDB.OpenRecordset(sql, {key});
            if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, {key}), 1);
            // Filled with Nulls first, so an ID without a row is remembered too and repeated
            // lookups of it need no query.
            kept.values.assign(static_cast<size_t>(kKeptMemberColumns.size()), DbValue());
            if (!rs.IsEOF())
                for (int k = 0; k < kKeptMemberColumns.size(); ++k) kept.values[static_cast<size_t>(k)] = rs.Fields(k);
            kept.id = key;
            kept.stamp = objTodayMeasureDB.Change_Stamp();
            kept.read = true;
        }
        // `at` is the column's place in kKeptMemberColumns, and the SELECT used that same order:
        // "height" is index 3 in both.
        return kept.values[static_cast<size_t>(at)];
    } catch (const DbError& e) {
        RunTimeErr_LogSave(procedure, Error_Text(e.number, e.description));
        if (failed) *failed = true;
        return DbValue();
    }
}

QString Get_member_Name_SQL(const QString& strIDNumber, bool* tfLookupFailed) {
    return memberName("Get_member_Name_SQL", strIDNumber, tfLookupFailed);
}
// Same lookup as the _SQL form under its own log name, but without a flag: a database error looks
// like an unnamed member.
QString Get_member_Name(const QString& strIDNumber) { return memberName("Get_member_Name", strIDNumber); }
double Get_Member_Index_SQL(const QString& strIDNumber, bool* tfLookupFailed) {
    return memberIndex("Get_Member_Index_SQL", strIDNumber, tfLookupFailed);
}
double Get_Member_Index(const QString& strIDNumber) { return memberIndex("Get_Member_Index", strIDNumber); }

int16_t Get_Activity_For_Calory_SQL(const QString& strIDNumber, bool* tfLookupFailed) {
    const QString name = "Get_Activity_For_Calory_SQL";
    Fill_LogSave("FUNCTIOM", name, 4);
    const DbValue v = memberColumn(name, "calory", strIDNumber, tfLookupFailed);
    // A database error also arrives here as Null and gives 2, with the flag set by the lookup.
    if (v.IsNull()) return 2;
    const auto level = platform::vbCDbl(v.toText().trimmed());
    const auto whole = level ? platform::vbCInt(*level) : std::nullopt;
    // A stored text that converts to no 16-bit whole number is logged and answered with 2; the
    // failure flag stays as it was, since the database itself could be read.
    if (!whole) {
        RunTimeErr_LogSave(name, Error_Text(13, "Type mismatch"));
        return 2;
    }
    return *whole;
}

QString Get_Member_LifeCorder_Info(double dblMemberIndex) {
    const QString name = "Get_Member_LifeCorder_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    // Searched by pindex, so the kept row, which is found by ID, cannot serve it.
    return firstValue(name, "SELECT lifecorder_cpuno FROM member_info WHERE pindex = ?", {dblMemberIndex},
                      "lifecorder_cpuno", nullptr)
        .toText()
        .trimmed();
}

bool Checked_Received_Data_Exist_State(const QString& strTempReceiveDateSegment, const QString& strReceiveTIMESQL,
                                       const QString& strIDNumber) {
    const QString name = "Checked_Received_Data_Exist_State";
    Fill_LogSave("FUNCTIOM",
                 "Checked_Received_Data_Exist_State(strTempReceiveDateSegment As String, strReceiveTIMESQL As String, "
                 "strIDNumber As String) As Boolean",
                 4);
    QDate date = platform::vbDateFromText(strTempReceiveDateSegment.trimmed(), strShortDateFormat);
    // The display format is tried first; the ISO form is the fallback for a text that does not fit
    // it.
    if (!date.isValid()) date = QDate::fromString(strTempReceiveDateSegment.trimmed(), "yyyy-MM-dd");
    const QTime time = QTime::fromString(strReceiveTIMESQL.trimmed(), "H:m:s");
    if (!date.isValid() || !time.isValid()) {
        RunTimeErr_LogSave(name, Error_Text(13, "Type mismatch"));
        return false;
    }
    // The rows of that member and day whose times may show as the same text in
    // the display format; their times are compared as the format shows them.
    const QString id = strIDNumber.trimmed();
    // The base query takes the member's whole day; the range below narrows it when the display
    // format allows.
    QString sql = "SELECT received_time FROM member_data WHERE id_number = ? AND received_date = ?";
    DbParams params = {id, date};
    if (const std::optional<Time_Range> range = timesShownAlike(time)) {
        // Times kept in the form "HH:mm:ss" of that second, minute or hour, and
        // every time kept in any other form.
        sql += " AND received_time BETWEEN ? AND ? UNION ALL " + sql + " AND " + kReceivedTimeOtherForm;
        // The second SELECT repeats the base text, because the right side was built before being
        // appended, so ID and date are bound again after the two times.
        params = {id, date, range->first, range->last, id, date};
    }
    try {
        Recordset rs = objTodayMeasureDB.OpenRecordset(sql, params);
        if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        // The query only narrows the rows; the formatted text decides. With a format that stops at
        // the minute, a stored 14:35:48 matches a received 14:35:20.
        const QString wanted = platform::vbFormatTime(time, strTimeFormat);
        for (; !rs.IsEOF(); rs.MoveNext())
            if (platform::vbFormatTime(rs.Fields(0).toTime(), strTimeFormat) == wanted) return true;
    } catch (const DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
    }
    // Reached when no row matches and also after a logged query error.
    return false;
}
