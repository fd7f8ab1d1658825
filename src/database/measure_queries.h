#pragma once
// Queries on the member and measurement tables that the rest of the program
// shares: the unit filter every such query passes through, the record sets of a
// member's measurements, the generic query runner, the newest measurement of an
// ID, the existence tests for measurements and pedometer days, the children's
// age and height lookups, and the body-type text of the DELKAR DORE II family.
//
// A query is kept in its parts (Sql_Query), so that the unit filter adds its
// condition with a bound value instead of editing finished text. Every value
// that comes from a person is bound to a "?"; table and column names come only
// from the program's own constants. Member and measurement queries run on
// objTodayMeasureDB, the two pedometer tests on objLifeCorderDB; each query is
// written to the trace with kind "QUERY_BASIC" before its rows are read.
//
// The record set functions return a closed record set (IsOpen() false) when the
// query found no row or failed; otherwise the set stands on its last row and
// belongs to the caller.
#include "platform/dao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

struct Sql_Query {
    QString select;             // "SELECT ... FROM table"
    QString where;              // the condition without "WHERE"; empty for none
    QString tail;               // "ORDER BY ...", "LIMIT ..."; may be empty
    platform::DbParams params;  // values of the "?" in select, where and tail, in that order

    // The statement: select, " WHERE " + where when there is one, tail.
    QString Text() const;
};

// With the model TRELLIMAR 520, a query that names member_info or member_data
// (without regard to case) gets the condition "IsKgLb = unit code of
// tfCurrentIsKgLb" (1 pounds, 0 kilograms), joined by AND to the whole of its
// own condition, or as its only condition. The column is that of member_info
// when the query reads from member_info, else that of member_data. Any other
// model or query comes back unchanged.
Sql_Query Apply_ISKGLB_Filter(const Sql_Query& query);

// Passes the query through the filter (the caller's query becomes the filtered
// one), traces it and opens it on objTodayMeasureDB, standing on its first row.
// Raises DbError when it fails.
platform::Recordset Open_Filtered_Recordset(Sql_Query& query);
// The same as a forward-only record set that reads its rows as it moves on (for
// long lists), and the number of rows the query gives.
platform::Recordset Open_Filtered_Forward_Recordset(Sql_Query& query);
int Filtered_Row_Count(Sql_Query query);

// Runs one step of `procedure`: a run-time error (DbError) is recorded under the
// procedure's name and false returned, so that the caller goes on with its next step.
// In the header, so that a step run once a cell costs no call through a function object.
void Record_Step_Error(const QString& procedure, const platform::DbError& e);
template <class Step>
bool Recorded_Step(const QString& procedure, Step&& step) {
    try {
        step();
        return true;
    } catch (const platform::DbError& e) {
        Record_Step_Error(procedure, e);
        return false;
    }
}

// The member's measurements ordered by received_date, then received_time; with
// intUpToFlag set only those up to the given moment (an earlier day, or the
// same day no later than the time, to the second). The date text is read as
// Read_Date_Text reads it, the time as "hh:mm:ss" (also "hh:mm", with AM/PM).
platform::Recordset GetMember_Record_Set(int32_t lngMemberIndex, const QString& strDate, const QString& strTime,
                                         int16_t intUpToFlag);
// The newest `intRows` rows of GetMember_Record_Set's, in its order and on its
// last row (closed when there is none): the sheet window draws the last row, and
// the sections that show earlier measurements (the previous control-target
// column, the body-composition change, the history dots, the growth chart) walk
// back from it. The rows are found in the member index, so the cost does not
// grow with the member's history. The last row is read whole; of the earlier
// ones only simple_index and the `earlierFields` the table has, until another
// of their fields is asked for: that row is then read whole (3167 when it is no
// longer stored), so every field reads as in GetMember_Record_Set's rows.
platform::Recordset GetMember_Recent_Record_Set(int32_t lngMemberIndex, const QString& strDate,
                                                const QString& strTime, int16_t intUpToFlag, int intRows,
                                                const QStringList& earlierFields = {});
// How many measurements the sheet window reads for a sheet that shows earlier
// ones: more than any section walks back (the history dots take 24, the growth
// chart 6 of a child's rows). A sheet of the drawn measurement alone reads it alone.
inline constexpr int kSheetHistoryRows = 50;
// The caller's query through the filter (the caller's variable receives the
// filtered query), on its last row.
platform::Recordset Get_Recordset(Sql_Query& query);
// The measurements of the trimmed ID, ordered by received_date and received_time.
platform::Recordset Get_Measure_Last_Data(const QString& strMemberID);

// True when a matching row exists; false when none does or the query failed.
// Measurements of the member index; with the kids flag set only those with both
// growth-chart positions (the first) or a kids height (the second) above 0.
bool Get_MeasureData_Result_Exist_State(double dblMemberIndex, int16_t intKidsFlag);
bool Get_MeasureData_Result_Exist_State_DK2_RUNO(double dblMemberIndex, int16_t intKidsFlag);
// Measurements of the trimmed ID.
bool Get_MeasureData_Result_Exist_State__For_IDNumber(const QString& strMemberID);
// Pedometer days of the trimmed ID; the second also by trimmed pedometer number
// and day.
bool Get_LifeCorder_Data_Exist_Check(const QString& strMemberID);
bool Check_Period_Date_Lifecorder_Data_Exist(const QString& strMemberID, const QString& strCPUNo,
                                             const QString& strDate);

// The children's lookups on the member of the trimmed ID; 0 when there is no
// such member or no value. The age in completed years; the stored height; the
// age of the SUVO RUNO family (calendar-year difference + 1 for "KOREA" and
// "ETC COUNTRY", else completed years).
int16_t Get_Korean_Age_For_Runo(const QString& strMemberID, const QDate& today = QDate::currentDate());
float Get_Member_Height(const QString& strMemberID);
int16_t Get_Member_Age_For_SUVO_RUNO(const QString& strMemberID, const QDate& today = QDate::currentDate());

// The calendar years between the two dates as a positive number, each date first
// written in strDateFormat and read back as the runtime does.
int Calendar_Year_Difference(const QDate& birthday, const QDate& today);

// The body-type text ([INI_QALM810_BODY_TYPE_COMMENT] of Language.ini) of the
// member_data row the record set stands on, from its fat_xy code; empty when
// bujong_judge is 3, the code is empty, or on an error.
QString Get_Body_Type_Judge_DK2(const platform::Recordset& rsMeasure);
