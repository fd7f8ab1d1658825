/*
 * Turns lookups on members, measurements and pedometer days into parameterised statements, runs
 * them and hands back record sets, yes/no answers, ages, heights or a body-type text. A lookup on
 * objTodayMeasureDB builds a Sql_Query, which passes through Apply_ISKGLB_Filter before it is
 * opened; the pedometer tests go straight to objLifeCorderDB. The filter reads strSelectMachine
 * and tfCurrentIsKgLb at the moment of each query, so the same call can find other rows after the
 * unit changes. The named lookups work inside Recorded_Step: a DbError thrown by a helper ends the
 * step, is logged, and leaves the result at its starting value. The openers and Filtered_Row_Count
 * have no such step and let the error through to their caller.
 */
#include "database/measure_queries.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/ages.h"
#include "foundation/dates.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/vbformat.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

using platform::DbError;
using platform::DbParam;
using platform::DbValue;
using platform::Recordset;

namespace {

// The word boundaries keep longer names such as member_info_old from matching, since an underscore
// counts as part of a word.
bool namesMemberInfo(const QString& text) {
    static const QRegularExpression re("\\bmember_info\\b", QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

bool namesMemberData(const QString& text) {
    static const QRegularExpression re("\\bmember_data\\b", QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

// The "?" of a statement part, outside quoted texts and bracketed names.
size_t placeholders(const QString& text) {
    // Counts the values a part needs, so that the filter knows where its own belongs: "a = '?' AND
    // [b?] = ?" gives 1. A doubled quote inside a text closes and reopens it at once, which leaves
    // the count right.
    size_t n = 0;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '[') {
            // A bracketed name ends with a different character than it starts with, so the closing
            // one is what is remembered.
            quote = ']';
        } else if (c == '?') {
            ++n;
        }
    }
    return n;
}

// A set that found rows stands on its last one; one that found none is closed.
Recordset lastRowOrNone(Recordset rs) {
    // Closing an empty set lets callers test IsOpen() alone instead of also checking for rows.
    if (rs.RecordCount() == 0) {
        rs.Close();
        return {};
    }
    rs.MoveLast();
    return rs;
}

// Takes the query by value: the new tail and the unit condition stay out of the caller's copy. Any
// tail is replaced, so one with a "?" must not be passed, as its value would be left over.
bool hasRow(Sql_Query query) {
    query.tail = "LIMIT 1";
    return !Open_Filtered_Recordset(query).IsEOF();
}

// Runs an existence test under the procedure's name.
bool existsRecorded(const char* procedure, const Sql_Query& query) {
    Fill_LogSave("FUNCTIOM", procedure, 4);
    bool found = false;
    // On a DbError found is still false, so a failed query and a missing row give the same answer;
    // only the log tells them apart.
    Recorded_Step(procedure, [&] { found = hasRow(query); });
    return found;
}

// The pedometer tests: on objLifeCorderDB, never filtered.
bool pedometerRowExists(const char* procedure, const QString& where, const platform::DbParams& params) {
    Fill_LogSave("FUNCTIOM", procedure, 4);
    bool found = false;
    Recorded_Step(procedure, [&] {
        // The condition is spliced in as it stands: callers pass constant text and put each value
        // in params, in the order of the "?".
        const QString sql = "SELECT 1 FROM life_corder_record_data WHERE " + where + " LIMIT 1";
        if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        found = !objLifeCorderDB.OpenRecordset(sql, params).IsEOF();
    });
    return found;
}

// Throws the runtime's error 13 for text that is no date, so it has to be called inside a
// Recorded_Step or by code that catches DbError.
QDate readDate(const QString& text) {
    const QDate d = Read_Date_Text(text.trimmed());
    if (!d.isValid()) throw DbError(13, "Type mismatch");
    return d;
}

QTime readTime(const QString& text) {
    const QString t = text.trimmed();
    // A format must fit the whole text, so the order does no harm: "1:05 PM" fails the 24-hour
    // forms and is read as 13:05 by "h:mm AP".
    for (const char* format : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP", "h:mm:ssAP", "h:mmAP"}) {
        const QTime time = QTime::fromString(t, format);
        if (time.isValid()) return time;
    }
    throw DbError(13, "Type mismatch");
}

// The member_info row of the trimmed ID that the children's lookups read.
Recordset childRow(const QString& id) {
    // Opened through the filter like the other member queries: with TRELLIMAR 520 a member stored
    // in the other unit is not found, and the lookups then answer 0.
    Sql_Query q{"SELECT id_num, pname, sungbyul, birthday, age, height FROM member_info", "id_num = ?", {},
                {id.trimmed()}};
    return Open_Filtered_Recordset(q);
}

// The completed years of a stored birthday (0 when there is none).
int16_t completedYears(const DbValue& birthday, const QDate& today) {
    if (birthday.IsNull()) return 0;
    // Korean_Age_Calculation takes the birthday as text, so the date is first written in
    // strDateFormat.
    return Korean_Age_Calculation(platform::vbFormatDate(birthday.toDate(), strDateFormat), today);
}

// Body-type chart: one letter per column 0 to 9, one line per row 0 to 10.
struct Body_Type_Text {
    // Links a chart letter to its key in Language.ini and to the text handed over with that key as
    // the default.
    char letter;
    const char* key;
    const char* text;
};
constexpr Body_Type_Text kBodyTypeTexts[] = {
    {'L', "strLowfat", "Low fat"},
    {'T', "strThin", "Thin"},
    {'M', "strLowMuscular", "Low Muscular"},
    {'F', "strThinFat", "Thin Fat"},
    {'U', "strLowfatMuscular", "Low fat Muscular"},
    {'S', "strStandard", "Standard"},
    {'O', "strOverFat", "Over-fat %"},
    {'B', "strBorderLine", "Border line"},
    {'W', "strOverWeightMuscular", "Over Weight Muscular"},
    {'V', "strOverWeight", "Over Weight"},
    {'1', "strObeseI", "Obese I"},
    {'2', "strObeseII", "Obese II"},
    {'3', "strObeseIII", "Obese III"},
    {'A', "strAthletic", "Athletic"},
};
// Each row needs ten letters, one for each column, and each letter an entry in kBodyTypeTexts; a
// letter without one would give an empty text.
constexpr const char* kBodyTypeChart[11] = {
    "LLTTMMFFFF", "LLTTMMFFFF", "LLTTMMFFFF",                              // rows 0 to 2
    "UUSSOOBBFF", "UUSSOOBBFF", "UUSSOOBBFF", "UUSSOOBBFF", "UUSSOOBBFF",  // rows 3 to 7
    "WWVVBB1122", "WWVVBB1122",                                            // rows 8 and 9
    "AABB111223",                                                          // row 10
};

// A chart coordinate: a digit's value, any other character 0.
int chartDigit(QChar c) { return (c >= '0' && c <= '9') ? c.unicode() - '0' : 0; }

QString bodyTypeText(int row, int col) {
    if (row < 0 || row > 10 || col < 0 || col > 9) return {};
    const char letter = kBodyTypeChart[row][col];
    for (const Body_Type_Text& t : kBodyTypeTexts)
        if (t.letter == letter) return GetString_ofINI("INI_QALM810_BODY_TYPE_COMMENT", t.key, t.text);
    return {};
}

}  // namespace

// The parts are joined in the order in which params lists their values; changing one order without
// the other would bind values to the wrong "?".
QString Sql_Query::Text() const {
    QString sql = select;
    if (!where.trimmed().isEmpty()) sql += " WHERE " + where;
    if (!tail.trimmed().isEmpty()) sql += " " + tail;
    return sql;
}

Sql_Query Apply_ISKGLB_Filter(const Sql_Query& query) {
    if (strSelectMachine.trimmed().toUpper() != QLatin1String("TRELLIMAR 520")) return query;
    const QString text = query.Text();
    // Looks at the whole statement, so a table named only in a subquery of the condition counts
    // too.
    if (!namesMemberInfo(text) && !namesMemberData(text)) return query;
    // The table prefix avoids an ambiguous column in a join. If the select part names both tables,
    // member_info wins; if it names neither, the column stays bare.
    QString column = "IsKgLb";
    if (namesMemberInfo(query.select)) column = "member_info.IsKgLb";
    else if (namesMemberData(query.select)) column = "member_data.IsKgLb";
    // The unit condition goes at the end of the where part, so its value comes after those of
    // select and where and before those of the tail. With "pinfo_index = ?" and "LIMIT ?", the
    // values {7, 49} become {7, 1, 49} for pounds.
    const size_t at = placeholders(query.select) + placeholders(query.where);
    if (at > query.params.size()) return query;  // the parts do not fit together: left as it is
    Sql_Query out = query;
    const QString unit = column + " = ?";
    // The brackets keep an OR in the caller's condition from taking rows past the unit test,
    // because AND binds more tightly.
    out.where = query.where.trimmed().isEmpty() ? unit : "(" + query.where + ") AND " + unit;
    out.params.insert(out.params.begin() + static_cast<std::ptrdiff_t>(at), DbParam(tfCurrentIsKgLb ? 1 : 0));
    return out;
}

Recordset Open_Filtered_Recordset(Sql_Query& query) {
    query = Apply_ISKGLB_Filter(query);
    const QString sql = query.Text();
    // Traced before it is opened, so a statement that fails is in the trace as well.
    if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, query.params), 1);
    return objTodayMeasureDB.OpenRecordset(sql, query.params);
}

Recordset Open_Filtered_Forward_Recordset(Sql_Query& query) {
    query = Apply_ISKGLB_Filter(query);
    const QString sql = query.Text();
    if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, query.params), 1);
    return objTodayMeasureDB.OpenForwardRecordset(sql, query.params);
}

int Filtered_Row_Count(Sql_Query query) {
    // An order alone does not change the count: the rows are counted unsorted.
    const QString tail = query.tail.trimmed();
    // A LIMIT changes the count, and a "?" in the tail has a value in params that would be left
    // without a place, so such tails are kept.
    if (tail.startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive) &&
        !tail.contains(QLatin1String("LIMIT"), Qt::CaseInsensitive) && !tail.contains('?'))
        query.tail.clear();
    // Filtered before it is wrapped, so that the condition and its value land in the inner
    // statement.
    query = Apply_ISKGLB_Filter(query);
    const QString sql = "SELECT COUNT(*) FROM (" + query.Text() + ")";
    return objTodayMeasureDB.OpenRecordset(sql, query.params).Fields(0).toInt();
}

void Record_Step_Error(const QString& procedure, const DbError& e) {
    RunTimeErr_LogSave(procedure, Error_Text(e.number, e.description));
}

namespace {
// The measurements of the member, up to the moment when the flag is set.
Sql_Query memberMeasures(const QString& select, int32_t lngMemberIndex, const QString& strDate,
                         const QString& strTime, int16_t intUpToFlag, const QString& order) {
    // With the flag at 0 the date and time texts are not read at all, so they may be empty or
    // unreadable.
    Sql_Query q{select, "pinfo_index = ?", order, {lngMemberIndex}};
    if (intUpToFlag != 0) {
        const QDate day = readDate(strDate);
        const QTime time = readTime(strTime);
        // The day as a range of the member index: the search starts at the moment
        // rather than at the member's newest measurement.
        q.where += " AND received_date <= ? AND (received_date < ? OR received_time <= ?)";
        // Bound in the order of the three new "?", after the member index. For day 5 at 10:00, day
        // 4 at 18:00 passes as an earlier day, day 5 at 9:30 passes by its time, and day 5 at
        // 11:00 fails. A caller whose tail has a "?" must add that value afterwards.
        q.params.insert(q.params.end(), {day, day, time});
    }
    return q;
}
}  // namespace

Recordset GetMember_Record_Set(int32_t lngMemberIndex, const QString& strDate, const QString& strTime,
                               int16_t intUpToFlag) {
    Fill_LogSave("FUNCTIOM", "GetMember_Record_Set", 4);
    Recordset rs;
    Recorded_Step("GetMember_Record_Set", [&] {
        Sql_Query q = memberMeasures("SELECT * FROM member_data", lngMemberIndex, strDate, strTime, intUpToFlag,
                                     "ORDER BY received_date, received_time");
        rs = lastRowOrNone(Open_Filtered_Recordset(q));
    });
    return rs;
}

Recordset GetMember_Recent_Record_Set(int32_t lngMemberIndex, const QString& strDate, const QString& strTime,
                                      int16_t intUpToFlag, int intRows, const QStringList& earlierFields) {
    Fill_LogSave("FUNCTIOM", "GetMember_Recent_Record_Set", 4);
    Recordset rs;
    Recorded_Step("GetMember_Recent_Record_Set", [&] {
        // Newest first in the member index, so no sort: the newest row whole,
        // then the earlier ones in part, turned round into the stored order.
        const QString newestFirst = "ORDER BY received_date DESC, received_time DESC, simple_index DESC";
        Sql_Query last = memberMeasures("SELECT * FROM member_data", lngMemberIndex, strDate, strTime, intUpToFlag,
                                        newestFirst + " LIMIT 1");
        Recordset newest = Open_Filtered_Recordset(last);
        // Leaves only the step: rs is still closed, which is the answer for a member without
        // measurements.
        if (newest.IsEOF()) return;
        const int fields = newest.FieldCount();
        QStringList names;
        std::vector<DbValue> newestRow;
        newestRow.reserve(static_cast<size_t>(fields));
        for (int k = 0; k < fields; ++k) {
            names << newest.FieldName(k);
            newestRow.push_back(newest.Fields(k));
        }
        // simple_index comes first in every partial row, because it is the key by which the whole
        // row is fetched later.
        std::vector<int> partFields{newest.FieldIndex("simple_index")};
        if (partFields[0] < 0) throw DbError(platform::dbErrItemNotFound, "Item not found in this collection.");
        QStringList select{names[partFields[0]]};
        for (const QString& name : earlierFields) {
            const int k = newest.FieldIndex(name);
            // Skips names the table lacks and fields already taken, simple_index among them, so
            // each column is selected once.
            if (k < 0 || std::find(partFields.begin(), partFields.end(), k) != partFields.end()) continue;
            partFields.push_back(k);
            // Uses the name the record set reports, not the caller's text, so only real column
            // names are spliced into the statement.
            select << names[k];
        }
        std::vector<std::vector<DbValue>> rows;
        std::vector<qint64> keys;
        if (intRows > 1) {
            Sql_Query q = memberMeasures("SELECT " + select.join(", ") + " FROM member_data", lngMemberIndex,
                                         strDate, strTime, intUpToFlag, newestFirst + " LIMIT ? OFFSET 1");
            // The tail's value must come last. For 50 rows it is 49, and OFFSET 1 passes over the
            // newest row, which has already been read.
            q.params.push_back(intRows - 1);
            for (Recordset earlier = Open_Filtered_Recordset(q); !earlier.IsEOF(); earlier.MoveNext()) {
                std::vector<DbValue> row;
                row.reserve(partFields.size());
                for (size_t i = 0; i < partFields.size(); ++i) row.push_back(earlier.Fields(static_cast<int>(i)));
                keys.push_back(earlier.Fields(0).toLong());
                rows.push_back(std::move(row));
            }
            // Rows and keys are turned round together, since a key belongs to the row at the same
            // position.
            std::reverse(rows.begin(), rows.end());
            std::reverse(keys.begin(), keys.end());
        }
        // Sized before the newest row is added: the earlier rows are marked as partial, and the
        // newest, pushed last, as whole. It therefore needs no entry in keys.
        std::vector<bool> inPart(rows.size(), true);
        rows.push_back(std::move(newestRow));
        inPart.push_back(false);
        // Runs after this function has returned, when a field outside the partial ones is asked
        // for, so it owns its copies of the keys and names.
        const auto wholeRow = [keys = std::move(keys), names](int position) {
            Sql_Query q{"SELECT * FROM member_data", "simple_index = ?", {}, {keys.at(static_cast<size_t>(position))}};
            const Recordset whole = Open_Filtered_Recordset(q);
            if (whole.IsEOF()) throw DbError(platform::dbErrRecordDeleted, "Record is deleted.");
            std::vector<DbValue> values;
            values.reserve(static_cast<size_t>(names.size()));
            // Read by name, so the values line up with the set's columns whatever order this later
            // query returns them in.
            for (const QString& name : names) values.push_back(whole.Fields(name));
            return values;
        };
        // partFields tells for each value of a partial row which column of names it belongs to.
        rs = Recordset::Of_Rows(names, std::move(rows), std::move(inPart), partFields, wholeRow);
        rs.MoveLast();
    });
    return rs;
}

Recordset Get_Recordset(Sql_Query& query) {
    Fill_LogSave("FUNCTIOM", "Get_Recordset", 4);
    Recordset rs;
    Recorded_Step("Get_Recordset", [&] { rs = lastRowOrNone(Open_Filtered_Recordset(query)); });
    return rs;
}

Recordset Get_Measure_Last_Data(const QString& strMemberID) {
    Fill_LogSave("FUNCTIOM", "Get_Measure_Last_Data", 4);
    Recordset rs;
    Recorded_Step("Get_Measure_Last_Data", [&] {
        Sql_Query q{"SELECT * FROM member_data", "id_number = ?", "ORDER BY received_date, received_time",
                    {strMemberID.trimmed()}};
        rs = lastRowOrNone(Open_Filtered_Recordset(q));
    });
    return rs;
}

bool Get_MeasureData_Result_Exist_State(double dblMemberIndex, int16_t intKidsFlag) {
    // The index arrives as a double and is rounded to the nearest whole number, so that it is
    // bound as an integer.
    Sql_Query q{"SELECT 1 FROM member_data", "pinfo_index = ?", {}, {static_cast<long long>(std::llrint(dblMemberIndex))}};
    // A Null position fails the comparison in SQL, so rows without growth-chart values do not
    // count.
    if (intKidsFlag != 0) q.where += " AND height_xposition_for_runo > 0 AND height_yposition_for_runo > 0";
    return existsRecorded("Get_MeasureData_Result_Exist_State", q);
}

bool Get_MeasureData_Result_Exist_State_DK2_RUNO(double dblMemberIndex, int16_t intKidsFlag) {
    Sql_Query q{"SELECT 1 FROM member_data", "pinfo_index = ?", {}, {static_cast<long long>(std::llrint(dblMemberIndex))}};
    if (intKidsFlag != 0) q.where += " AND height_for_runo > 0";
    return existsRecorded("Get_MeasureData_Result_Exist_State_DK2_RUNO", q);
}

bool Get_MeasureData_Result_Exist_State__For_IDNumber(const QString& strMemberID) {
    return existsRecorded("Get_MeasureData_Result_Exist_State__For_IDNumber",
                          {"SELECT 1 FROM member_data", "id_number = ?", {}, {strMemberID.trimmed()}});
}

bool Get_LifeCorder_Data_Exist_Check(const QString& strMemberID) {
    return pedometerRowExists("Get_LifeCorder_Data_Exist_Check", "lc_data_torvanel_id = ?", {strMemberID.trimmed()});
}

bool Check_Period_Date_Lifecorder_Data_Exist(const QString& strMemberID, const QString& strCPUNo,
                                             const QString& strDate) {
    const char* const name = "Check_Period_Date_Lifecorder_Data_Exist";
    QDate day;
    // The date is read in a step of its own: an unreadable one is logged and answers false before
    // any query is run.
    if (!Recorded_Step(name, [&] { day = readDate(strDate); })) return false;
    return pedometerRowExists(name, "lc_data_torvanel_id = ? AND lc_data_cpu_no = ? AND lc_data_date = ?",
                              {strMemberID.trimmed(), strCPUNo.trimmed(), day});
}

int16_t Get_Korean_Age_For_Runo(const QString& strMemberID, const QDate& today) {
    Fill_LogSave("FUNCTIOM", "Get_Korean_Age_For_Runo", 4);
    int16_t age = 0;
    Recorded_Step("Get_Korean_Age_For_Runo", [&] {
        const Recordset rs = childRow(strMemberID);
        if (!rs.IsEOF()) age = completedYears(rs.Fields("birthday"), today);
    });
    return age;
}

float Get_Member_Height(const QString& strMemberID) {
    Fill_LogSave("FUNCTIOM", "Get_Member_Height", 4);
    float height = 0;
    Recorded_Step("Get_Member_Height", [&] {
        const Recordset rs = childRow(strMemberID);
        if (!rs.IsEOF()) height = rs.Fields("height").toSingle();
    });
    return height;
}

int16_t Get_Member_Age_For_SUVO_RUNO(const QString& strMemberID, const QDate& today) {
    Fill_LogSave("FUNCTIOM", "Get_Member_Age_For_SUVO_RUNO", 4);
    int16_t age = 0;
    Recorded_Step("Get_Member_Age_For_SUVO_RUNO", [&] {
        const Recordset rs = childRow(strMemberID);
        if (rs.IsEOF()) return;
        const DbValue birthday = rs.Fields("birthday");
        if (birthday.IsNull()) return;
        static const QStringList kCompletedYears = {"JAPAN", "ENGLISH", "GERMAN", "CHINA"};
        // For someone born in December 2010, January 2012 gives 2012 - 2010 + 1 = 3 by calendar
        // years, but 1 in completed years. The country must match an entry exactly, including
        // case; any other value takes the calendar rule.
        age = kCompletedYears.contains(strMultiCountry)
                  ? completedYears(birthday, today)
                  : static_cast<int16_t>(Calendar_Year_Difference(birthday.toDate(), today) + 1);
    });
    return age;
}

int Calendar_Year_Difference(const QDate& birthday, const QDate& today) {
    // Where strDateFormat drops part of the date, such as the century, the year compared is the
    // one read back from the text. A text that cannot be read back leaves the date as it was.
    const auto roundTrip = [](const QDate& d) {
        const QDate back = Read_Date_Text(platform::vbFormatDate(d, strDateFormat));
        return back.isValid() ? back : d;
    };
    return std::abs(roundTrip(today).year() - roundTrip(birthday).year());
}

QString Get_Body_Type_Judge_DK2(const Recordset& rsMeasure) {
    Fill_LogSave("FUNCTIOM", "Get_Body_Type_Judge_DK2", 4);
    QString text;
    // Errors are logged under this shorter name, without the _DK2 of the function.
    Recorded_Step("Get_Body_Type_Judge", [&] {
        const DbValue judge = rsMeasure.Fields("bujong_judge");
        if (!judge.IsNull()) {
            // The value is made a whole number before it is compared; one that does not fit raises
            // error 6, and the text stays empty. A Null judgement skips the test and goes on to
            // the code.
            const auto whole = platform::vbCInt(judge.toDouble());
            if (!whole) throw DbError(6, "Overflow");
            if (*whole == 3) return;
        }
        const QString code = rsMeasure.Fields("fat_xy").toText().trimmed();
        if (code.isEmpty()) return;
        // The first character gives the row and the last the column. ':' follows '9' in the
        // character table and so stands for 10; ';' is held to that last row too. "57" is row 5,
        // column 7, letter B, "Border line"; ":4" is row 10, column 4, "Obese I". A single
        // character serves as both.
        const int row = (code.front() == ':' || code.front() == ';') ? 10 : chartDigit(code.front());
        text = bodyTypeText(row, chartDigit(code.back()));
    });
    return text;
}
