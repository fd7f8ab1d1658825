/*
 * Reads a member's stored measurements from member_data, newest first, and turns them into digit
 * text for the analyser. The two boolean senders differ in filter, frame letter, row limit and row
 * writer; both run through sendRows, which builds the frame and hands it to
 * Send_Before_Measure_Data for the port and the monitor. The EZA variant sends nothing itself and
 * returns its text to the caller. Numbers are first formatted with a decimal sign, which is then
 * taken out of the joined text in one pass.
 */
#include "devicelink/transfer/before_measure.h"

#include "database/measure_queries.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/vbformat.h"

#include <cmath>

namespace {

using platform::vbFormat;
using platform::vbFormatDate;
using platform::vbFormatTime;

// Removes every occurrence of the sign, so tfDecimalComma has to agree with the sign vbFormat
// writes. With the point in use, a weight of 72.5 is formatted as "072.5" and leaves as "0725".
QString removeDecimalSigns(QString text) { return text.remove(tfDecimalComma ? QChar(',') : QChar('.')); }

// "000.0": a single rounded to one decimal, three integer digits at least; Null "".
QString tenths(const platform::DbValue& v) { return v.IsNull() ? QString() : vbFormat(v.toSingle(), "000.0"); }
QString whole(const platform::DbValue& v) { return v.IsNull() ? QString() : vbFormat(v.toSingle(), "000"); }
QString date(const platform::DbValue& v, const char* format) {
    return v.IsNull() ? QString() : vbFormatDate(v.toDate(), format);
}
QString time(const platform::DbValue& v) { return v.IsNull() ? QString() : vbFormatTime(v.toTime(), "hhnnss"); }

using Row_Writer = QString (*)(const platform::Recordset&);

// With no Null field and numbers from 0 to 999.9, a row is 34 characters once the signs are gone:
// height 4, weight 4, date 8, time 6, the same weight again 4, fat 4, muscle 4. A Null field adds
// nothing rather than zeros, so the fields after it move left.
QString eRow(const platform::Recordset& rs) {
    const QString weight = tenths(rs.Fields("weight"));
    return tenths(rs.Fields("height")) + weight + date(rs.Fields("received_date"), "yyyymmdd") +
           time(rs.Fields("received_time")) + weight + tenths(rs.Fields("mbf_quantity")) +
           tenths(rs.Fields("muscle_quantity"));
}

QString oRow(const platform::Recordset& rs) {
    return date(rs.Fields("received_date"), "yyyymmdd") + time(rs.Fields("received_time")) +
           whole(rs.Fields("height_for_runo")) + whole(rs.Fields("weight_for_runo"));
}

// The newest `limit` rows of the query as one frame "letter + n + rows".
bool sendRows(const char* procedure, Sql_Query q, const char* letter, int limit, Row_Writer row) {
    Fill_LogSave("FUNCTIOM", QString(procedure) + "(strMemberID As String, strMemberName As String) As Boolean", 4);
    bool result = true;
    // An empty result leaves the step early with `result` still true. A step that reports failure
    // sets it to false, while a failed send arrives through `result` itself.
    Recorded_Step(procedure, [&] {
        platform::Recordset rs = Open_Filtered_Recordset(q);
        if (rs.IsEOF()) return;
        // The count must equal the number of rows that follow it. Seven matching rows with limit 4
        // give "E4" and four rows; two give "E2" and two. The limits in use, 4 and 5, keep it to
        // one digit.
        const int count = std::min(rs.RecordCount(), limit);
        QString rows;
        for (int i = 0; i < count; ++i, rs.MoveNext()) rows += row(rs);
        const QString frame =
            QChar(STX) + QString(letter) + QString::number(count) + removeDecimalSigns(rows) + QChar(ETX);
        result = Send_Before_Measure_Data(frame);
    }) || (result = false);
    return result;
}

}  // namespace

bool Send_Member_Before_Measure_Data(const QString& strMemberID, const QString& strMemberName) {
    return sendRows("Send_Member_Before_Measure_Data",
                    {"SELECT * FROM member_data", "id_number = ? AND mname = ?",
                     "ORDER BY received_date DESC, received_time DESC", {strMemberID.trimmed(), strMemberName.trimmed()}},
                    "E", 4, eRow);
}

bool Send_Member_Before_Measure_Data_For_DK2_RUNO(const QString& strMemberID, const QString& strMemberName) {
    return sendRows("Send_Member_Before_Measure_Data_For_DK2_RUNO",
                    {"SELECT * FROM member_data",
                     "id_number = ? AND mname = ? AND height_for_runo > 0 AND weight_for_runo > 0 AND runo_kids_state <> 0",
                     "ORDER BY received_date DESC, received_time DESC", {strMemberID.trimmed(), strMemberName.trimmed()}},
                    "O", 5, oRow);
}

QString Send_Member_Before_Measure_Data_EZA(const QString& strMemberID, const QString&) {
    Fill_LogSave("FUNCTIOM", "Send_Member_Before_Measure_Data_EZA(strMemberID As String, strMemberName As String) As String", 4);
    QString tail;
    const bool ok = Recorded_Step("Send_Member_Before_Measure_Data_EZA", [&] {
        // Filters by ID alone; the name parameter is not used.
        Sql_Query q{"SELECT * FROM member_data", "id_number = ?", "ORDER BY received_date DESC, received_time DESC LIMIT 1",
                    {strMemberID.trimmed()}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        if (rs.IsEOF()) {
            // As long as a row whose fat_xy has two characters: 6 date digits, three numbers of 4
            // digits and 2 make 20.
            tail = QString(20, '0');
        } else {
            tail = date(rs.Fields("received_date"), "yymmdd") + tenths(rs.Fields("weight")) +
                   tenths(rs.Fields("mbf_quantity")) + tenths(rs.Fields("muscle_quantity")) +
                   rs.Fields("fat_xy").toText().trimmed();
        }
        tail = removeDecimalSigns(tail + "0224" + "024");
    });
    return ok ? tail : QString();
}

bool Send_Before_Measure_Data(const QString& strFrameText) {
    Fill_LogSave("FUNCTIOM", "Send_Before_Measure_Data(strFrameText As String) As Boolean", 4);
    // Cuts off the first and last characters, the STX and ETX added by sendRows, so a caller must
    // pass a text that has both or it loses data.
    QByteArray bytes = Frame_Of_Text(strFrameText.mid(1, strFrameText.size() - 2));
    if (tfCom1PortOpen && Com1().portOpen()) {
        if (!Com1().output(bytes)) {
            RunTimeErr_LogSave_To_File("Send_Before_Measure_Data", Error_Text(8020, Com1().lastErrorText()));
            return false;
        }
        Fill_LogSave_ByteArray("SERIAL_PUT", bytes, 2);
    }
    // A closed port is no error: the monitor still gets the text, STX and ETX included. A failed
    // write has returned before this point.
    if (Link_View.stateViewAddLine) Link_View.stateViewAddLine(strFrameText);
    return true;
}
