/*
 * Turns the bytes that a blood-pressure monitor sends on Com2 into a parsed reading and stores it
 * in the row of a body composition measurement. The receive event hands the bytes to a frame
 * reader whose state outlives a single read, and each new text is then parsed and joined.
 * byteBloodDataWaitState picks the route: at 1 the reading goes straight to the newest measurement
 * of its day, at any other value the user is asked first. Both routes share the same lookup,
 * update and grid functions. Showing the wait box lets window events in, so shared state has to be
 * settled before that point.
 */
#include "devicelink/blood/blood_link.h"

#include "database/database_files.h"
#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/store/after_save.h"
#include "devicelink/store/measure_grid_display.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/units.h"
#include "platform/dao.h"
#include "platform/delay.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <optional>

QString strLastBloodMessage;
bool tfBloodFrameStarted = false;
QString strBloodFrameText;

namespace {

using platform::DbError;

const QString kCrLf = "\r\n";

// NUL characters are taken out of the looked-up text so that none reaches the label that shows it.
QString bloodIni(const char* key, const QString& def) {
    return GetString_ofINI("ELK_BLOODP_MACHINE", key, def).remove(QChar(0));
}

// A field of the reading as a 16-bit signed number; blanks around it are
// allowed, anything else is not a number.
std::optional<int16_t> readingNumber(const QString& field) {
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    // The range is tested before the narrowing cast: 40000 parses as an int but would wrap in 16
    // bits, so it counts as unreadable. " 85" gives 85, while "8a" and an empty field give no
    // value.
    if (!ok || value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(value);
}

// For values on their way to the database or the grid, where an unreadable or empty field becomes
// 0. parseReading uses readingNumber instead, because it must tell a bad field from a real 0.
int16_t number(const QString& field) { return readingNumber(field).value_or(0); }

// The wait box of the main window shows `text`, for `ms` when given.
void showWaitBox(const QString& text, int ms) {
    if (Measure_View.lblELKBloodReceivedState) Measure_View.lblELKBloodReceivedState->setText(text);
    if (Measure_View.picELKBloodDataReceivedState) Measure_View.picELKBloodDataReceivedState->setVisible(true);
    // Lets the box paint before the wait or the export that follows holds the thread. Other
    // pending events run here too, a further read of the port among them, so callers change their
    // shared state before they call.
    QCoreApplication::processEvents();
    // With ms at 0 the box stays up and nothing here hides it. runPendingExport relies on this:
    // the completion message of joinToWaitingMeasurement reuses the same box and hides it after
    // its own delay.
    if (ms <= 0) return;
    Delay(ms);
    if (Measure_View.picELKBloodDataReceivedState) Measure_View.picELKBloodDataReceivedState->setVisible(false);
}

// A measurement counts as shown when the grid has a row 1 with text in column 2. The blood grid is
// filled only then, so blood values do not appear beside an empty measurement row.
bool measurementShown() {
    platform::FlexGrid* first = Measure_View.GridMeasureFirstInfo;
    return first && first->Rows() > 1 && !first->TextMatrix(1, 2).trimmed().isEmpty();
}

// The export that waited for this reading, when the interface is in use.
void runPendingExport() {
    // The values are copied because the global is cleared before showWaitBox lets events in; the
    // queue call at the end works from the copy.
    const Blood_Export_Pending_Record pending = Blood_Export_Pending;
    if (!tfOCSConnectionUsed || !Interface_Export_Switched_On()) return;
    // A member index of 0 or an empty ID means that no export is waiting.
    if (pending.memberIndex == 0 || pending.memberId.isEmpty()) return;
    Blood_Export_Pending = {};  // exported once
    showWaitBox(GetString_ofINI("INI_INTERFACE_MANAGER_INFO", "strInterfaceFileCreate", "Make Interface File")
                    .remove(QChar(0)),
                0);
    if (Measure_Export_Queue)
        Measure_Export_Queue(pending.memberIndex, pending.memberId, pending.measureDate, pending.measureTime);
}

// ---- texts of the question and of the day without a measurement -------------

struct Question_Texts {
    const char* title;
    // The order is tied to the values array in Question_Blood_Data_Save: entries 0 to 3 are
    // printed above the ruled line, entries 4 to 8 below it.
    const char* labels[9];  // measurement date, time, name, ID; reading date, time, sys, dias, pulse
    const char* closing[2];
};

// Any country other than KOREA and JAPAN gets the English texts. The tables are static, so the
// returned reference stays valid after the call.
const Question_Texts& questionTexts() {
    static const Question_Texts korea{
        "혈압측정 데이타 저장 ",
        {" 체성분 측정날짜 : ", " 체성분 측정시간 : ", " 회  원  이  름  : ", " 회  원  아이디  : ",
         "    혈압 측정날짜   : ", "    혈압 측정시간   : ", "    최  고  혈  압 : ", "    최  저  혈  압 : ",
         "    심    박    수  : "},
        {" 'YES' 이면 측정된 날짜/시간의 체성분 데이타에 혈압 데이타를 저장합니다.  ",
         " 'NO' 이면 측정된 혈압 데이타값 저장하지 않습니다.   "}};
    static const Question_Texts japan{
        "ELK 血圧データ",
        {" 体成分測定日   : ", " 体成分測定時間 : ", " お名前         : ", " ID 番号        : ",
         "    血圧測定日     : ", "    血圧測定時間   : ", "    最高血圧       : ", "    最低血圧       : ",
         "    心拍数         : "},
        {"  'はい' の場合、体成分データの測定された日/時間に血圧データを保存します。  ",
         "  'いいえ' の場合、測定された血圧データを保存しません。 "}};
    static const Question_Texts english{
        "ELK Blood Data",
        {" Measure Date   : ", " Measure Time   : ", " Member Name    : ", " Member ID      : ",
         "    Blood Date       : ", "    Blood Time       : ", "    Systolic         : ", "    Diastolic        : ",
         "    Pulse            : "},
        {" 'YES' stores the blood data with the body composition data of that date and time.  ",
         " 'NO' does not store the blood data.   "}};
    if (strMultiCountry == "KOREA") return korea;
    if (strMultiCountry == "JAPAN") return japan;
    return english;
}

struct No_Measure_Texts {
    const char* title;
    const char* labels[4];  // date/time, sys, dias, pulse
    const char* closing[2];
};

const No_Measure_Texts& noMeasureTexts() {
    static const No_Measure_Texts korea{"혈압 측정 데이타",
                                        {" 측정 날짜/시간 : ", " 최  고  혈  압 : ", " 최  저  혈  압 : ",
                                         " 심    박    수  : "},
                                        {"금일 측정된 데이타가 없습니다.",
                                         "체성분 측정을 먼저 하시고, 혈압을 다시 측정하여 주십시오."}};
    static const No_Measure_Texts japan{"血圧測定",
                                        {" 測定日/時間 :", " 最高血圧 : ", " 最低血圧 :  ", " 心拍数   : "},
                                        {" 本日測定された体成分データがありません。",
                                         " 体成分測定を先にした後、血圧を再度測定してください。"}};
    static const No_Measure_Texts english{"Blood Data",
                                          {" Date/Time : ", " Systolic  : ", " Diastolic : ", " Pulse     : "},
                                          {"No body composition data was measured on this day.",
                                           "Measure the body composition first, then measure the blood pressure again."}};
    if (strMultiCountry == "KOREA") return korea;
    if (strMultiCountry == "JAPAN") return japan;
    return english;
}

// The tables hold plain char literals, so the Korean and Japanese texts have to be decoded as
// UTF-8 before they are joined to other strings.
QString u8(const char* text) { return QString::fromUtf8(text); }

QString readingDate(const ELK_Blood_DATA_Record& r) {
    return platform::vbFormatDate(QDate::fromString(r.blood_date, "yyyy-MM-dd"), strShortDateFormat);
}

// Five @ placeholders in a VB format pad the value on the left, so "80" and "120" line up at their
// last digit in the message boxes.
QString fiveWide(const QString& value) { return platform::vbFormat(value, "@@@@@"); }

void noMeasurementOfTheDay(const ELK_Blood_DATA_Record& r) {
    const No_Measure_Texts& t = noMeasureTexts();
    const QString text = u8(t.labels[0]) + readingDate(r) + "  /  " + r.blood_time + kCrLf + kCrLf +
                         u8(t.labels[1]) + fiveWide(r.sys) + kCrLf + u8(t.labels[2]) + fiveWide(r.dias) + kCrLf +
                         u8(t.labels[3]) + fiveWide(r.pulse) + kCrLf + kCrLf + u8(t.closing[0]) + kCrLf +
                         u8(t.closing[1]);
    platform::MsgBox(text, platform::vbOKOnly | platform::vbExclamation, u8(t.title));
}

// ---- parsing --------------------------------------------------------------

std::optional<ELK_Blood_DATA_Record> parseReading(const QString& text) {
    // The fields sit at fixed positions. "240315@0930120080070" is date 240315, mark @, hour 09,
    // minutes 30, systolic 120, diastolic 080 and pulse 070, which is exactly 20 characters;
    // anything after them is cut off.
    if (text.size() < kBloodReadingLength) return std::nullopt;
    const QString t = text.left(kBloodReadingLength);
    // The text has a two-digit year, so the first two digits of the computer's current year are
    // put in front: "240315" becomes "20240315" in any year that starts with 20.
    const QString century = QString::number(QDate::currentDate().year()).left(2);
    const QString ymd = century + t.mid(0, 6);
    const QDate date = QDate::fromString(ymd, "yyyyMMdd");
    if (!date.isValid()) return std::nullopt;
    const auto hour = readingNumber(t.mid(7, 2));
    const auto minutes = readingNumber(t.mid(9, 2));
    const auto sys = readingNumber(t.mid(11, 3));
    const auto dias = readingNumber(t.mid(14, 3));
    const auto pulse = readingNumber(t.mid(17, 3));
    // One unreadable field rejects the whole reading, so a caller gets either a complete record or
    // none.
    if (!hour || !minutes || !sys || !dias || !pulse) return std::nullopt;
    // "@" marks the hour as sent; any other mark an afternoon hour.
    int h = *hour;
    if (t.at(6) != QLatin1Char('@')) h = std::min(h + 12, 24);
    ELK_Blood_DATA_Record r;
    r.blood_date = date.toString("yyyy-MM-dd");
    // The hour is padded again because it may have been changed as a number, while the minutes are
    // copied as text. The reading has no seconds, so they are set to 00: hour 9 and "30" give
    // "09:30:00".
    r.blood_time = QString("%1:%2:00").arg(h, 2, 10, QLatin1Char('0')).arg(t.mid(9, 2));
    r.sys = t.mid(11, 3);
    r.dias = t.mid(14, 3);
    r.pulse = t.mid(17, 3);
    // A third of the pulse pressure is added to the diastolic value: 120 over 80 gives 80 + 40 / 3
    // = 93.33 before the decimals are cut off. The division is done in float, so the fraction is
    // not lost earlier.
    const float mean = static_cast<float>(*dias) + static_cast<float>(*sys - *dias) / 3.0F;
    r.mean = QString::number(static_cast<int>(Set_Decimal_Point_Cut_Off(mean, 0)));
    // In 32 bits: a high pulse under a high pressure passes 32767 (200 x 170).
    r.prp = QString::number(static_cast<int32_t>(*sys) * static_cast<int32_t>(*pulse));
    return r;
}

// ---- the two ways a reading is joined -------------------------------------

void joinToWaitingMeasurement(const ELK_Blood_DATA_Record& reading) {
    // An unreadable reading arrives with an empty date. Leaving here keeps the wait state at 1, so
    // the next reading can still be joined.
    if (reading.blood_date.isEmpty()) return;
    // An index of 0 is not tested on this route; the number of rows the update changes decides
    // whether the reading was stored.
    const int32_t index = Get_Last_Measure_Data_Index(reading);
    // A reading that changes no row leaves the measurement waiting.
    if (!Update_Blood_Data_TO_BCA_DATA(index, reading)) return;
    // The wait ends before anything lets window events in, so that a reading
    // read meanwhile is not joined, nor the export queued, a second time.
    byteBloodDataWaitState = 0;
    if (measurementShown()) Blood_Grid_Display(reading);
    runPendingExport();
    showWaitBox(bloodIni("strBloodDataUpdateComplete", "Blood Data Update Complete"), kBloodUpdateShownMs);
}

void joinToMeasurementOfTheDay(const ELK_Blood_DATA_Record& reading) {
    // While the measurements are exported, a reading goes only with the one that waits for it.
    if (Interface_Export_Switched_On() || reading.blood_date.isEmpty()) return;
    const int32_t index = Get_Last_Measure_Data_Index(reading);
    if (index == 0) {
        noMeasurementOfTheDay(reading);
        return;
    }
    // The order matters: the update runs only after a Yes, and the grid and the message follow
    // only when a row was really changed.
    if (!Question_Blood_Data_Save(index, reading) || !Update_Blood_Data_TO_BCA_DATA(index, reading)) return;
    if (measurementShown()) Blood_Grid_Display(reading);
    showWaitBox(bloodIni("strBloodDataUpdateComplete", "Blood Data Update Complete"), kBloodQuestionShownMs);
}

}  // namespace

// Run this when the port's input starts afresh: half a frame from before is not continued, and the
// next text is handled even if it equals the last one.
void Blood_Link_Initialize() {
    tfBloodFrameStarted = false;
    strBloodFrameText.clear();
    strLastBloodMessage.clear();
}

void Com2_OnComm() {
    // Other events of the port are ignored; only received data leads to a read.
    if (Com2().commEvent() == platform::comEvReceive) Com2_All_Data_Received_Check();
}

void Com2_All_Data_Received_Check() {
    Blood_Frame_Receive_Read(Com2().input());
}

QStringList Blood_Frame_Receive_Read(const QByteArray& bytes) {
    QByteArray frameChars;  // what of this read belonged to a frame
    QStringList texts;
    for (const char byte : bytes) {
        // An STX starts a new frame even inside an open one, and the text collected so far is
        // thrown away. This way a frame that lost its ETX does not run into the next.
        if (byte == STX) {
            tfBloodFrameStarted = true;
            strBloodFrameText.clear();
            frameChars += byte;
            continue;
        }
        // Bytes between frames are skipped and do not reach the serial view or the log either.
        if (!tfBloodFrameStarted) continue;
        frameChars += byte;
        // The stored text has neither STX nor ETX. A frame cut in two by the reads is completed
        // here in the later read, because its state and text are kept in globals.
        if (byte == ETX) {
            tfBloodFrameStarted = false;
            texts << strBloodFrameText;
            strBloodFrameText.clear();
        } else if (strBloodFrameText.size() < kBloodFrameTextLimit) {
            // Latin-1 makes one character of each byte, so the size limit counts bytes. With 1024
            // characters collected, the next byte that is not an ETX drops the frame, and the
            // reader waits for another STX.
            strBloodFrameText += QChar::fromLatin1(byte);
        } else {
            // No ETX within any sensible length: the frame is dropped.
            tfBloodFrameStarted = false;
            strBloodFrameText.clear();
        }
    }
    // This line includes the STX and ETX characters and holds only the frame bytes of this read,
    // so a split frame shows up as two lines.
    const QString line = QString::fromLatin1(frameChars);
    if (!tfReceiveViewStop && Link_View.stateViewAddLine)
        Link_View.stateViewAddLine(line + "     " + QString::number(line.size()));
    Fill_LogSave("SERIAL_GET", "Com2 " + line, kTraceSerial);
    // Each complete frame in turn; a later frame of the same read is kept, not
    // dropped. The texts are taken before any is handled, because handling one
    // waits and lets the next read in.
    for (const QString& text : texts) {
        if (text == strLastBloodMessage) continue;
        // Set before the text is handled, because a read let in meanwhile compares with it. It is
        // also set while blood measuring is off, so the same text sent again after switching on is
        // still skipped as a repeat.
        strLastBloodMessage = text;
        if (tfBloodDataReceived) Analysis_External_Blood_Data(text);
    }
    // Contains every frame completed in this read, including repeats and texts that were not
    // analysed.
    return texts;
}

ELK_Blood_DATA_Record Division_Received_Data(const QString& strReceivedText) {
    Fill_LogSave("FUNCTIOM", "Division_Received_Data", kTraceFunction);
    if (const auto r = parseReading(strReceivedText)) return *r;
    Fill_LogSave("BLOOD_DATA", "Blood reading not readable, ignored: " + strReceivedText, kTraceBasic);
    RunTimeErr_LogSave("Division_Received_Data", Error_Text(13, "Type mismatch"));
    return {};
}

void Analysis_External_Blood_Data(const QString& strReceivedText) {
    Fill_LogSave("FUNCTIOM", "Analysis_External_Blood_Data", kTraceFunction);
    // A short text leaves quietly here, without the error row that Division_Received_Data writes
    // for one it cannot parse.
    if (strReceivedText.size() < kBloodReadingLength) return;
    ELK_Blood_DATA_Init();
    const ELK_Blood_DATA_Record reading = Division_Received_Data(strReceivedText);
    if (byteBloodDataWaitState == 1) joinToWaitingMeasurement(reading);
    else joinToMeasurementOfTheDay(reading);
}

int32_t Get_Last_Measure_Data_Index(const ELK_Blood_DATA_Record& reading) {
    Fill_LogSave("FUNCTIOM", "Get_Last_Measure_Data_Index", kTraceFunction);
    const QDate day = QDate::fromString(reading.blood_date, "yyyy-MM-dd");
    if (!day.isValid()) return 0;
    int32_t index = 0;
    Recorded_Step("Get_Last_Measure_Data_Index", [&] {
        // Newest means the highest simple_index of the day, not the latest time. The GROUP BY
        // matters for a day without measurements: MAX alone would still return one row holding
        // Null, while the grouped query returns no row and the index stays 0.
        Sql_Query q{"SELECT MAX(simple_index) AS LAST_MEASURE_DATA FROM member_data", "received_date = ?",
                    "GROUP BY received_date", {day}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        if (rs.IsOpen() && !rs.IsEOF()) index = static_cast<int32_t>(rs.Fields("LAST_MEASURE_DATA").toLong());
    });
    return index;
}

bool Question_Blood_Data_Save(int32_t lngSimpleIndex, const ELK_Blood_DATA_Record& reading) {
    Fill_LogSave("FUNCTIOM", "Question_Blood_Data_Save", kTraceFunction);
    QString name, id, date, time;
    bool found = false;
    Recorded_Step("Question_Blood_Data_Save", [&] {
        // The inner join needs both rows: a measurement whose member row is gone gives no record,
        // and the function then answers false without asking.
        Sql_Query q{"SELECT (member_info.pname) AS MEMBERNAME, (member_info.id_num) AS MEMBERID, "
                    "(member_data.received_date) AS MEASUREDATE, (member_data.received_time) AS MEASURETIME "
                    "FROM member_info INNER JOIN member_data ON member_info.pindex = member_data.pinfo_index",
                    "member_data.simple_index = ?", QString(), {lngSimpleIndex}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        if (!rs.IsOpen() || rs.IsEOF()) return;
        found = true;
        name = rs.Fields("MEMBERNAME").toText().trimmed();
        id = rs.Fields("MEMBERID").toText().trimmed();
        date = platform::vbFormatDate(rs.Fields("MEASUREDATE").toDate(), strShortDateFormat);
        time = platform::vbFormatTime(rs.Fields("MEASURETIME").toTime(), "hh:mm:ss");
    });
    if (!found) return false;
    const Question_Texts& t = questionTexts();
    // Same order as the labels in Question_Texts; a change in one needs the same change in the
    // other.
    const QString values[9] = {date, time, name, id, readingDate(reading), reading.blood_time,
                               fiveWide(reading.sys), fiveWide(reading.dias), fiveWide(reading.pulse)};
    QString text;
    for (int k = 0; k < 4; ++k) text += u8(t.labels[k]) + values[k] + kCrLf;
    text += kCrLf + "    " + QString(47, '#') + kCrLf;
    for (int k = 4; k < 9; ++k) text += u8(t.labels[k]) + values[k] + kCrLf;
    text += "    " + QString(48, '#') + kCrLf + kCrLf + u8(t.closing[0]) + kCrLf + kCrLf + u8(t.closing[1]) + kCrLf;
    // Only Yes counts as consent; any other result of the box leaves the measurement as it is.
    return platform::MsgBox(text, platform::vbYesNo | platform::vbInformation, u8(t.title)) == platform::vbYes;
}

bool Update_Blood_Data_TO_BCA_DATA(int32_t lngSimpleIndex, const ELK_Blood_DATA_Record& reading) {
    Fill_LogSave("FUNCTIOM", "Update_Blood_Data_TO_BCA_DATA", kTraceFunction);
    // The placeholders are filled by position, so each piece of SQL and its parameter must be
    // added in the same step, with simple_index last for the WHERE clause. With both display
    // options on, the order is sys, dias, mean, prp, pulse, simple_index.
    QStringList sets = {"sys = ?", "dias = ?"};
    platform::DbParams params = {int(number(reading.sys)), int(number(reading.dias))};
    if (tfBloodMeanDisplay) {
        sets << "mean = ?";
        params.push_back(int(number(reading.mean)));
    }
    if (tfBloodPRPDisplay) {
        sets << "prp = ?";
        // Read as a full int, not through number(): 200 x 170 = 34000 lies above the 16-bit range
        // and would be stored as 0.
        params.push_back(reading.prp.toInt());
    }
    sets << "pulse = ?";
    params.push_back(int(number(reading.pulse)));
    params.push_back(lngSimpleIndex);
    const QString sql = "UPDATE member_data SET " + sets.join(", ") + " WHERE simple_index = ?";
    int changed = 0;
    try {
        objTodayMeasureDB.Execute(sql, params);
        // Read directly after Execute, before another statement on this database can replace the
        // count.
        changed = objTodayMeasureDB.RecordsAffected();
    } catch (const DbError& e) {
        RunTimeErr_LogSave("Update_Blood_Data_TO_BCA_DATA", Error_Text(e.number, e.description));
        return false;
    }
    Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), kTraceBasic);
    if (changed == 0) Fill_LogSave("FUNCTIOM", "Update_Blood_Data_TO_BCA_DATA: no measurement of that day", kTraceBasic);
    return changed > 0;
}

void Blood_Grid_Display(const ELK_Blood_DATA_Record& reading) {
    platform::FlexGrid* grid = Measure_View.GridMeasureBloodInfo;
    if (!grid) return;
    // Row 1 must exist before it is written; a grid that already has more rows keeps them.
    if (grid->Rows() < 2) grid->setRows(2);
    grid->setTextMatrix(1, 0, QString::number(number(reading.sys)));
    grid->setTextMatrix(1, 2, QString::number(number(reading.dias)));
    grid->setTextMatrix(1, 3, QString::number(number(reading.pulse)));
    // Columns 1 and 4 are written only when their display option is on; otherwise their old
    // content stays. The layout is sys, mean, dias, pulse, prp.
    if (tfBloodMeanDisplay) grid->setTextMatrix(1, 1, platform::vbFormat(int(number(reading.mean)), "#####"));
    if (tfBloodPRPDisplay) grid->setTextMatrix(1, 4, platform::vbFormat(reading.prp.toInt(), "#####"));
}

QString Blood_Disregard_Log_Path(const QDate& day) {
    const QString stamp = day.toString("yyyyMMdd");
    return Install_Folder("FillLog") + stamp + "/Cancel Blood Data -" + stamp + ".TXT";
}

void Make_Log_Blood_Data_Disregard(const QString& strMemberID, const QDate& dtMeasureDate,
                                   const QTime& dtMeasureTime) {
    Fill_LogSave("FUNCTIOM", "Make_Log_Blood_Data_Disregard", kTraceFunction);
    // The file belongs to the day the reading was given up, which can differ from the measurement
    // date written inside the block.
    const QString path = Blood_Disregard_Log_Path(QDate::currentDate());
    const QString hashes(69, '#');
    QString block = hashes + kCrLf + " Disregard Blood Data Time      ===>   " +
                    platform::vbFormatTime(QTime::currentTime(), strTimeFormat) + kCrLf + hashes + kCrLf +
                    " Member ID     ===>   " + strMemberID + kCrLf + " Measure Date  ===>   " +
                    platform::vbFormatDate(dtMeasureDate, strDateFormat) + kCrLf + " Measure Time  ===>   " +
                    platform::vbFormatTime(dtMeasureTime, strTimeFormat) + kCrLf + hashes + kCrLf + kCrLf;
    block += kCrLf + kCrLf;  // a CR LF, and the line end of the printed line
    QFile file(path);
    // Opening for append creates the file but not its folder, so the folder is made first. The
    // tests stop at the first failure, and each failure ends in the same error row.
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::Append) ||
        file.write(block.toUtf8()) < 0) {
        RunTimeErr_LogSave("Make_Log_Blood_Data_Disregard   ", Error_Text(75, "Path/File access error"));
    }
}
