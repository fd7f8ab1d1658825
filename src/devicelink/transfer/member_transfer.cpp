/*
 * Sends the chosen member to the analyser over Com1 and follows its answers. cmdSendMember_Click
 * checks the choice, resets the shared flags, stops the poll and hands over to the send window.
 * The model's sender writes the record, and reply codes pass through
 * Member_Transfer_Reply_Code_Rules, which may send an earlier measurement or the name picture
 * before it marks the transfer complete. These stages are spread over separate replies, so the
 * flags and byteNameImageSendStep carry the progress between them. At the end
 * Member_Transfer_Report_End writes the status line, which Member_Transfer_Late_Reply may still
 * correct.
 */
#include "devicelink/transfer/member_transfer.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/blood/blood_link.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/store/after_save.h"
#include "devicelink/transfer/before_measure.h"
#include "devicelink/transfer/change_check.h"
#include "devicelink/transfer/frm_send_member_info.h"
#include "devicelink/transfer/member_record.h"
#include "devicelink/transfer/name_image.h"
#include "foundation/ages.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "foundation/sounds.h"
#include "foundation/window_helpers.h"
#include "platform/codepage.h"
#include "platform/delay.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include <utility>

// Cleared when a send starts and after a refusal, set once the reply rules take the transfer as
// accepted.
bool tfMemberTransComplete = false;
// Settled once per send, before the record goes; decides whether an accept is followed by the
// earlier measurement.
bool tfBeforeMeasureDataExist = false;
// While true, the next accept is read as the answer to the earlier measurement, not to the record.
bool tfBeforeMeasureDataSent = false;
// Reset for each send and kept after the window closes, since outcomeLine chooses its text by it.
Member_Transfer_Answer Member_Transfer_Last_Answer = Member_Transfer_Answer::None;
// Pause in milliseconds that settleBloodWait leaves after queuing the export.
int intSendMemberExportWaitMs = 2000;

namespace {

using G = Link_Model_Group;

// How long after the window closed an answer still tells how the send ended.
constexpr int kLateAnswerMs = 30000;
// Empty means that no late answer is awaited.
QString gEndedId;  // the member whose send ended without an answer
QDeadlineTimer gLateAnswerDeadline;

QString model() { return strSelectMachine.trimmed().toUpper(); }
QString country() { return strMultiCountry.trimmed().toUpper(); }

QByteArray ansi(const QString& text) {
    return platform::encodeCodePage(text, platform::codePageForCountry(strMultiCountry));
}

bool portOpen() { return tfCom1PortOpen && Com1().portOpen(); }

// Logs only bytes the port took. With the port closed nothing is sent and the caller is not told.
void put(const QByteArray& bytes) {
    if (!portOpen() || !Com1().output(bytes)) return;
    Fill_LogSave_ByteArray("SERIAL_PUT", bytes, 2);
}

// The record of the grid's member; empty when the model has none or when no
// member row was found (the name picture on file would be another member's).
QString recordFor(platform::FlexGrid* grid, int32_t row) {
    bool found = false;
    const QString record = Get_Member_Info_For_Trans(grid, row, &found);
    // An empty record with found true passes on without this log entry: the model has no record or
    // the name picture failed.
    if (!found) {
        RunTimeErr_LogSave_To_File("Get_Member_Info_For_Trans",
                                   "No member_info row for ID " + (grid ? grid->TextMatrix(row, 1).trimmed() : QString()));
        return {};
    }
    return record;
}

void monitorLine(const QString& text) {
    if (frmTorvanel.fraStateView && frmTorvanel.fraStateView->isVisible() && Link_View.stateViewAddLine)
        Link_View.stateViewAddLine(text);
}

// Holds the calling thread, so it handles no events during the pause.
void blockingSleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

// The state texts of the reply rules; nullptr for "ETC COUNTRY" leaves the label as it is.
struct State_Text {
    const char* english;
    const char* german;
    const char* japanese;  // nullptr: not shown in JAPAN
    const char* etc;
};
constexpr State_Text M1{"Member Info Trans ==> Complete", "Übertragung der Messinformationen  ==> beendet",
                        "メンバー情報送信 => 完了", "メンバー情報送信 => 完了"};
// dpAccepted shows this text outside JAPAN and CHINA only, so the null Japanese text is not
// reached from there.
constexpr State_Text M2{"Member Before Measure Info Trans ==> Sending",
                        "Kunde vor der Übertragung der Messinformationen  ==> wird gesendet", nullptr, nullptr};
constexpr State_Text M3{"Member Before Measure Info Trans ==> Complete",
                        "Kunde vor der Übertragung der Messinformationen  ==> beendet", "メンバー以前情報送信 => 完了",
                        nullptr};
constexpr State_Text M4{"Member Info Trans Try Again", "Kundeninfo Übertragung bitte nochmal versuchen",
                        "もう一度伝送してください。", nullptr};

// KOREA and CHINA show the English text; a country that is not named here takes etc.
void showState(const State_Text& t) {
    if (!Link_View.sendMemberStateLabel) return;
    const QString c = country();
    const char* text = t.english;
    if (c == "GERMAN") text = t.german;
    else if (c == "JAPAN") text = t.japanese;
    else if (!Is_One_Of(c, {"ENGLISH", "KOREA", "CHINA"})) text = t.etc;
    if (text) Link_View.sendMemberStateLabel(QString::fromUtf8(text));
}

// The transfer is accepted whole.
void complete(const State_Text& text) {
    tfMemberTransComplete = true;
    Each_Other_Sound_Play("ReceiveData.wav");
    showState(text);
    byteLinkTransferState = 0;
    tfBeforeMeasureDataSent = false;
}

// SUVO RUNO in JAPAN swaps only the Japanese text; the other three stay those of M1.
void complete() {
    if (model() == "SUVO RUNO" && country() == "JAPAN") {
        complete(State_Text{M1.english, M1.german, "メンバー以前情報送信 => 完了", M1.etc});
    } else {
        complete(M1);
    }
}

// The earlier measurement of the member chosen now; its result is kept.
bool sendEarlier(bool (*sender)(const QString&, const QString&)) {
    const Transfer_Member m = Chosen_Transfer_Member();
    tfBeforeMeasureDataSent = sender(m.id.trimmed(), m.name.trimmed());
    return tfBeforeMeasureDataSent;
}

// Matches the whole code, one letter followed by the control character; a longer code does not
// count.
bool isCode(const QString& code, std::initializer_list<char> letters, char control) {
    for (char letter : letters)
        if (code == QString(QChar(letter)) + QChar(control)) return true;
    return false;
}

// What a reply code says of the member: accepted, refused, or nothing.
Member_Transfer_Answer answerOf(const QString& code) {
    if (isCode(code, {'B', 'N', 'O', 'E'}, ACK) || code == "FI00") return Member_Transfer_Answer::Accepted;
    if (isCode(code, {'B'}, NAK)) return Member_Transfer_Answer::Refused;
    return Member_Transfer_Answer::None;
}

// Advances by one stage per accept. Outside JAPAN and CHINA a member with an earlier measurement
// needs two accepts: the first sends the measurement, the second completes. Without a measurement
// the first accept completes. In JAPAN and CHINA the name picture is the last stage, sent after
// the measurement, if one is due, has been accepted.
void dpAccepted() {
    if (!Is_One_Of(country(), {"JAPAN", "CHINA"})) {
        if (tfBeforeMeasureDataSent) {
            // After an earlier measurement "ETC COUNTRY" keeps its label.
            complete(State_Text{M1.english, M1.german, M1.japanese, nullptr});
        } else if (tfBeforeMeasureDataExist) {
            blockingSleep(200);
            if (sendEarlier(Send_Member_Before_Measure_Data)) showState(M2);
        } else {
            complete();
        }
    } else if (tfBeforeMeasureDataSent || !tfBeforeMeasureDataExist) {
        // DP_AND_DKPLUSII_MemberSend sets step 1. An accept that comes here at another step is
        // ignored, so the picture is not sent twice for one record.
        if (byteNameImageSendStep != 1) return;
        Send_Member_Name_BMP_File_Send_To_Machine();
        byteNameImageSendStep = 2;
        Send_Member_Name_Image_File_Trans_Machine_State_OK();
        byteNameImageSendStep = 3;
        complete();
    } else if (sendEarlier(Send_Member_Before_Measure_Data_For_DK2_RUNO)) {
        showState(M3);
    }
}

// Sends the record again at once. The choice is read afresh, so the labels and the record follow
// the member chosen at this moment, and an empty ID ends the attempt.
void dpRefused() {
    tfMemberTransComplete = false;
    showState(M4);
    const Transfer_Member m = Chosen_Transfer_Member();
    if (m.id.trimmed().isEmpty()) return;
    if (frmSendMemberInfo.lblDisplaySendMemberID) {
        frmSendMemberInfo.lblDisplaySendMemberID->setText(m.id.trimmed());
        frmSendMemberInfo.lblDisplaySendMemberName->setText(m.name.trimmed());
    }
    // The link state is set to 1 for the resend; the sender itself resets the picture step.
    byteLinkTransferState = 1;
    DP_AND_DKPLUSII_MemberSend(m.grid, m.row);
}

// The QALM record already carries the name picture, so an accept leads to the earlier measurement
// or to completion, with no picture stage between.
void qalmAccepted() {
    if (tfBeforeMeasureDataSent) {
        complete();
    } else if (tfBeforeMeasureDataExist) {
        if (model() == "QALM 810") blockingSleep(1000);
        // A failed send only leaves a monitor line; the transfer is not marked complete.
        if (sendEarlier(Send_Member_Before_Measure_Data)) {
            showState(M3);
            monitorLine("COMPLETE BEFORE DATA ==> TRUE");
        } else {
            monitorLine("COMPLETE BEFORE DATA ==> FALSE");
        }
    } else {
        complete();
    }
}

}  // namespace

// With source 2 everything comes from the selected row of the verify grid. Otherwise ID, name and
// index come from the text boxes, and only the row and age from the member grid. Missing controls
// leave their fields empty, and callers take an empty ID as no choice.
Transfer_Member Chosen_Transfer_Member() {
    Transfer_Member m;
    const FrmTorvanel_Controls& f = frmTorvanel;
    if (byteMemberListSource == 2) {
        m.grid = f.GridVerifyMemberInfo;
        if (!m.grid) return m;
        m.row = m.grid->Row();
        m.index = m.grid->TextMatrix(m.row, 0);
        m.id = m.grid->TextMatrix(m.row, 1);
        m.name = m.grid->TextMatrix(m.row, 3);
        m.age = m.grid->TextMatrix(m.row, 5);
    } else {
        m.grid = f.GridMemberInfo;
        if (m.grid) {
            m.row = m.grid->Row();
            m.age = m.grid->TextMatrix(m.row, 5);
        }
        if (f.txtMemberInfo[0]) m.id = f.txtMemberInfo[0]->text();
        if (f.txtMemberInfo[1]) m.name = f.txtMemberInfo[1]->text();
        if (f.txtMemberIndex) m.index = f.txtMemberIndex->text();
    }
    return m;
}

void DP_AND_DKPLUSII_MemberSend(platform::FlexGrid* grid, int32_t row) {
    Fill_LogSave("FUNCTIOM", "DP_AND_DKPLUSII_MemberSend", 4);
    const QString record = recordFor(grid, row);
    // The checksum is taken from the record text and appended as a raw byte after the encoding,
    // since a value above 127 run through the code page could come out changed.
    if (!record.isEmpty()) put(ansi(record) + static_cast<char>(Data_CheckSum_Function(record)));
    // Arms the picture stage: in JAPAN and CHINA dpAccepted sends the picture only at step 1.
    byteNameImageSendStep = 1;
}

void OBRU_MIRDA_TENBRIA_Member_Trans(platform::FlexGrid* grid, int32_t row) {
    Fill_LogSave("FUNCTIOM", "OBRU_MIRDA_TENBRIA_Member_Trans", 4);
    const QString record = recordFor(grid, row);
    if (!record.isEmpty()) put(ansi(record) + static_cast<char>(Data_CheckSum_Function(record)));
}

void ls_memberInformationSend(platform::FlexGrid* grid, int32_t row) {
    Fill_LogSave("FUNCTIOM", "ls_memberInformationSend", 4);
    const QString record = recordFor(grid, row);
    if (record.isEmpty()) return;
    // The order matters: recordFor draws the name picture, then MakeNewFile runs, and only then is
    // the raster file read.
    MakeNewFile();
    QFile raster(Name_Raster_Path());
    if (!raster.open(QIODevice::ReadOnly)) return;
    // Drops the leading STX; gf_SendCmndBn gets the command without it.
    const QByteArray command = ansi(record).mid(1) + raster.readAll();
    if (portOpen()) gf_SendCmndBn(Com1(), command, static_cast<int32_t>(command.size()));
}

void QALM_SERIES_Member_Trans(platform::FlexGrid* grid, int32_t row) {
    Fill_LogSave("FUNCTIOM", "QALM_SERIES_Member_Trans", 4);
    const QString record = recordFor(grid, row);
    if (record.isEmpty()) return;
    QFile bitmap(Name_Bitmap_Path());
    const QByteArray raster = bitmap.open(QIODevice::ReadOnly) ? Name_Raster_Of_Bitmap(bitmap.readAll()) : QByteArray();
    // Covers both a bitmap that cannot be opened and one that yields no raster; in either case
    // nothing is sent.
    if (raster.isEmpty()) {
        RunTimeErr_LogSave_To_File("QALM_SERIES_Member_Trans", Error_Text(53, "File not found"));
        return;
    }
    QByteArray bytes = ansi(record) + raster + ETX;
    // Sums every byte of the frame, STX and ETX included, and sends the low eight bits: a sum of
    // 0x1234 goes out as 0x34. The cast keeps bytes above 127 from counting as negative where char
    // is signed.
    uint32_t sum = 0;
    for (char b : bytes) sum += static_cast<uint8_t>(b);
    put(bytes + static_cast<char>(sum & 0xFF));
}

// An answer noted for the status line need not move the transfer: N with ACK counts as accepted
// there but does nothing for group QALM.
void Member_Transfer_Reply_Code_Rules(Link_Model_Group group, const QString& field) {
    Fill_LogSave("FUNCTIOM", "Member_Transfer_Reply_Code_Rules", 4);
    const QString code = field.toUpper();
    // Noted for the status line after the send, whatever the group does with it.
    if (const Member_Transfer_Answer answer = answerOf(code); answer != Member_Transfer_Answer::None)
        Member_Transfer_Last_Answer = answer;
    switch (group) {
    case G::DP:
        if (isCode(code, {'B', 'N', 'O', 'E'}, ACK)) dpAccepted();
        else if (isCode(code, {'B'}, NAK)) dpRefused();
        break;
    case G::NUVA:
    case G::SUVO_RUNO:
    case G::RUNO_627:
        // One accept completes the transfer; no earlier measurement is sent from here.
        if (isCode(code, {'B', 'E'}, ACK)) complete();
        break;
    case G::QALM:
        if (isCode(code, {'B'}, ACK)) qalmAccepted();
        break;
    case G::PLUSOMRE_414:
        // The send command never arranges an earlier measurement for this model,
        // so the window's timer ends its transfer.
        if (isCode(code, {'B'}, ACK) && tfBeforeMeasureDataSent) complete();
        break;
    case G::TRELLIMAR_520:
        if (code == "FI00") {
            tfMemberTransComplete = true;
            Each_Other_Sound_Play("ReceiveData.wav");
            // The flags change whether or not the window is open; only the label depends on it.
            if (tfSendMemberInfoWindowOpen) showState(State_Text{M1.english, M1.german, M1.japanese, M1.english});
            byteLinkTransferState = 0;
            tfBeforeMeasureDataSent = false;
        }
        break;
    // A QMT reply changes no transfer flag, and outcomeLine words an unanswered send of that
    // family as sent but unconfirmed.
    case G::QMT:
    case G::None: break;
    }
}

namespace {

// The texts stand in the order English, German, Korean, Chinese, Japanese, which differs from the
// order in State_Text.
const Country_Texts kMemberModified = {
    "Member information is modified. Transmit it after saving.",
    "Kundeninformation ist überarbeitet. Übermittlung nach dem Speichern.",
    "회원정보가 수정되었습니다. 저장 후 전송하여 주시기 바랍니다.", "会员信息已修改。请保存后再发送。",
    "会員情報が修正されました。保存してから送信してください。"};
const Country_Texts kSelectMember = {"Select a member and transmit it.", "Wählen Sie einen Kunden und übermitteln ihn.",
                                     "회원을 선택하시고 전송하여 주시기 바랍니다.", "选择会员,请发送。",
                                     "会員を選択して送信してください。"};

// A country outside the four with their own wording gets the English text.
QString ageRangeMessage(int16_t minimum, int16_t maximum, int age) {
    const QString m = model(), lo = QString::number(minimum), hi = QString::number(maximum), a = QString::number(age);
    const QString c = country();
    if (c == "KOREA")
        return QString::fromUtf8("현재 선택된 장비는 ==> ") + m + "\r\n\r\n" +
               QString::fromUtf8("체지방 측정기에 멤버 전송 가능한 연령 ==> ") + lo + " ~ " + hi +
               QString::fromUtf8(" 입니다.") + "\r\n\r\n" + QString::fromUtf8("현재 입력하신 생년월일을 환산한 연령 ==> ") + a;
    if (c == "CHINA")
        return QString::fromUtf8("选择的设备是 ==> ") + m + "\r\n\r\n" + lo + " ~ " + hi +
               QString::fromUtf8("岁，可以在人体成份分析仪输入传输的年龄。") + "\r\n\r\n" +
               QString::fromUtf8("使用输入的出生日期计算的年龄 ==> ") + a;
    if (c == "JAPAN")
        return QString::fromUtf8("会員の年齢 ") + a + QString::fromUtf8(" 歳は送信できません。") + "\r\n\r\n" +
               QString::fromUtf8("送信できる年齢 ==> ") + lo + " ~ " + hi;
    const bool german = c == "GERMAN";
    return QString::fromUtf8(german ? "aktuelles Körperanalyse-Modell  ==> " : "Current BCA Model  ==> ") + m +
           "\r\n\r\n" + QString::fromUtf8(german ? "Alterseingabe ==> " : "Age For Trans Member ==> ") + lo + " ~ " + hi +
           "\r\n\r\n" + QString::fromUtf8(german ? "aktuelles Kundenalter  ==> " : "Current Member Age  ==> ") + a;
}

// A pending blood-pressure wait is settled before the member goes; false when
// the user keeps waiting.
bool settleBloodWait() {
    // Only state 1 with Com2 open counts as a wait; otherwise the send goes on and nothing is
    // touched.
    if (byteBloodDataWaitState != 1 || !Com2().portOpen()) return true;
    auto hideWaitMarks = [] {
        FrmTorvanel_Controls& f = frmTorvanel;
        byteBloodDataWaitState = 0;
        if (f.imgBloodConnectionIcon) f.imgBloodConnectionIcon->hide();
        if (f.lblBloodDataDisplayComment) f.lblBloodDataDisplayComment->hide();
    };
    if (!(tfOCSConnectionUsed && tfCheckMemberInfoFile)) {
        // Without both flags the member is sent and the wait stays open.
        if (!(tfUseCardState && tfBloodDataReceived)) return true;
        const QString c = country();
        QString question;
        if (c == "KOREA")
            question = QString::fromUtf8("혈압 데이타 수신 대기 상태 입니다.") + "\r\n\r\n" +
                       QString::fromUtf8("YES  : 멤버 전송 / NO : 혈압 데이타 대기 상태 유지 ");
        else if (c == "CHINA")
            question = QString::fromUtf8("正在接收血压仪数据 ") + "\r\n\r\n" +
                       QString::fromUtf8("YES：会员传输/ NO：血压仪数据等待传输 ");
        else if (c == "JAPAN")
            question = QString::fromUtf8("血圧データの受信待ちです。") + "\r\n\r\n" +
                       QString::fromUtf8("YES : 会員送信 / NO : 血圧データの受信待ちを続ける");
        if (question.isEmpty() || platform::MsgBox(question, platform::vbYesNo | platform::vbInformation) != platform::vbYes)
            return false;
        hideWaitMarks();
        return true;
    }
    // The waiting measurement is exported now, without its blood values.
    FrmTorvanel_Controls& f = frmTorvanel;
    if (f.lblELKBloodReceivedState)
        f.lblELKBloodReceivedState->setText(
            GetString_ofINI("INI_INTERFACE_MANAGER_INFO", "strInterfaceFileCreate", "Make Interface File"));
    if (f.picELKBloodDataReceivedState) f.picELKBloodDataReceivedState->show();
    // Takes the record and empties the shared one in one step, so the same measurement cannot be
    // picked up from it again while events run below.
    const Blood_Export_Pending_Record pending = std::exchange(Blood_Export_Pending, Blood_Export_Pending_Record{});
    // The wait ends first: a reading that arrives during the export is not attached and exported again.
    hideWaitMarks();
    // Pending events, repaints among them, are handled here; whatever they trigger already finds
    // the wait state at 0.
    QCoreApplication::processEvents();
    // Only a recorded target: before its wait has passed, the measurement's own export follows the save.
    if (pending.memberIndex > 0 && !pending.memberId.trimmed().isEmpty() && Measure_Export_Queue)
        Measure_Export_Queue(pending.memberIndex, pending.memberId, pending.measureDate, pending.measureTime);
    Delay(intSendMemberExportWaitMs);
    if (frmTorvanel.picELKBloodDataReceivedState) frmTorvanel.picELKBloodDataReceivedState->hide();
    // Uses the local copy, since the shared record was emptied above.
    Make_Log_Blood_Data_Disregard(pending.memberId, pending.measureDate, pending.measureTime);
    return true;
}

// Whether the member has an earlier measurement that follows the record.
bool earlierMeasurementDue(double memberIndex) {
    const QString m = model();
    if (m == "DELKAR DORE II") return Get_MeasureData_Result_Exist_State(memberIndex, 1);
    if (country() != "JAPAN") {
        if (Is_One_Of(m, {"PYRANO DORE", "DELKAR DORE", "QALM 810", "QALM 610"}))
            return Get_MeasureData_Result_Exist_State(memberIndex, 0);
        return false;
    }
    if (!Is_One_Of(m, {"PYRANO DORE", "QALM 810"})) return false;
    const bool exists = Get_MeasureData_Result_Exist_State(memberIndex, 0);
    monitorLine(exists ? "BEFORE DATA EXIST STATE" : "BEFORE DATA NOT EXIST STATE");
    return exists;
}

}  // namespace

// Until the link state is set to 1 a failed check simply returns. After that point an early exit
// has to put back both the link state and the poll, as the ID length check does.
void cmdSendMember_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSendMember_Click", 4);
    tfMemberTransComplete = tfBeforeMeasureDataExist = tfBeforeMeasureDataSent = false;
    const Transfer_Member m = Chosen_Transfer_Member();
    if (m.id.trimmed().isEmpty()) return;
    bool numeric = false;
    // Text that is no whole number, or lies outside the 16-bit range, leaves numeric false; such
    // an age, like 0, ends the click without a message.
    const int age = m.age.trimmed().toShort(&numeric);
    if (!numeric || age == 0) return;
    int16_t minimum = 0, maximum = 0;
    Get_Machine_Age_Range(minimum, maximum);
    // Both limits are allowed: with a range of 10 to 80, ages 10 and 80 pass and 81 is refused.
    if (age < minimum || age > maximum) {
        const int icon = country() == "JAPAN" ? 0 : platform::vbCritical;
        platform::MsgBox(ageRangeMessage(minimum, maximum, age), icon);
        return;
    }
    // Source 2 takes the member from the grid, so the check for edited member data is left out.
    if (byteMemberListSource != 2 && Checked_Change_Memeber_Info()) {
        platform::MsgBox(Text_For_Country(kMemberModified), platform::vbInformation);
        return;
    }
    // The choice is read again after the change check; an ID that is empty by now gets a message,
    // unlike the silent return above.
    if (Chosen_Transfer_Member().id.trimmed().isEmpty()) {
        platform::MsgBox(Text_For_Country(kSelectMember), platform::vbInformation);
        return;
    }
    if (byteMemberListSource != 2) {
        if (!settleBloodWait()) return;
        // m holds its own copies of the texts, so the index and ID used below do not depend on
        // what is cleared here.
        if (MainWindowPort.All_Clear_Measure_Info_Grid) MainWindowPort.All_Clear_Measure_Info_Grid();
    }
    byteLinkTransferState = 1;
    // The answer and gEndedId are reset before the record goes; otherwise the previous member's
    // answer could be reported for this one, or a late reply still be credited to the former.
    Member_Transfer_Last_Answer = Member_Transfer_Answer::None;
    gEndedId.clear();
    // An index text that is not a number becomes 0.
    tfBeforeMeasureDataExist = earlierMeasurementDue(m.index.trimmed().toDouble());
    // Remembered because the early exit below restarts the poll only if it was running. On the
    // normal path this function leaves it stopped.
    const bool pollWasRunning = trmDataCommandRealTime().isActive();
    Real_Time_Poll_Stop();
    // The ID must have the configured length before the record formats it with a mask of 20 zeros
    // for this model: with a setting of 10, an ID of 8 characters is refused.
    if (country() == "KOREA" && model() == "DELKAR DORE II" && m.id.trimmed().size() != intUsedIDNumberLength) {
        platform::MsgBox(QString::fromUtf8("전송할 아이디의 자릿수와 설정된 아이디의 자릿수가 틀릴 경우") + "\r\n" +
                             QString::fromUtf8("맴버 전송을 할 수 없니다.") + "\r\n" +
                             QString::fromUtf8("  전송할 아이디 자릿수 -> ") + QString::number(m.id.trimmed().size()) +
                             "\r\n" + QString::fromUtf8("  설정된 아이디 자릿수 -> ") +
                             QString::number(intUsedIDNumberLength),
                         platform::vbCritical);
        byteLinkTransferState = 0;
        if (pollWasRunning) Real_Time_Poll_Start();
        return;
    }
    Show_frmSendMemberInfo(tfCheckMemberInfoFile);
}

namespace {

// The line that tells how a send ended: the command's caption as the country's
// main window shows it, then what the analyser did.
const Country_Texts kAccepted = {"the analyser accepted member %1.", "das Gerät hat den Kunden %1 angenommen.",
                                 "측정기가 회원 %1 을(를) 받았습니다.", "测定仪已接收会员 %1。",
                                 "本体が会員 %1 を受け取りました。"};
const Country_Texts kRefused = {"the analyser refused member %1. Send it again.",
                                "das Gerät hat den Kunden %1 abgelehnt. Senden Sie ihn erneut.",
                                "측정기가 회원 %1 을(를) 거부했습니다. 다시 전송하십시오.",
                                "测定仪拒绝了会员 %1。请再传输。",
                                "本体が会員 %1 を拒否しました。もう一度送信してください。"};
const Country_Texts kNoAnswer = {
    "no answer from the analyser for member %1. Check that it is on and waiting, and send it again.",
    "keine Antwort des Geräts auf den Kunden %1. Prüfen Sie, ob es bereit ist, und senden Sie erneut.",
    "회원 %1 에 대한 측정기의 응답이 없습니다. 측정기를 확인하고 다시 전송하십시오.",
    "测定仪对会员 %1 没有应答。请检查测定仪后再传输。",
    "会員 %1 について本体から応答がありません。本体を確認してもう一度送信してください。"};
const Country_Texts kSentUnconfirmed = {
    "member %1 sent. This analyser does not confirm a member: check it on its display.",
    "Kunde %1 gesendet. Dieses Gerät bestätigt keinen Kunden: prüfen Sie ihn auf seiner Anzeige.",
    "회원 %1 을(를) 전송했습니다. 이 측정기는 회원 수신을 알리지 않으므로 측정기 화면에서 확인하십시오.",
    "已发送会员 %1。此测定仪不确认会员，请在其屏幕上确认。",
    "会員 %1 を送信しました。この本体は受信を知らせないため、本体の画面で確認してください。"};

// A received answer decides first; only when there is none does the family choose between the
// unconfirmed text and the one for no answer.
QString outcomeLine(const QString& id) {
    const bool unanswered = Member_Transfer_Family_Of(model()) == Member_Transfer_Family::Qmt;
    const Country_Texts& text = Member_Transfer_Last_Answer == Member_Transfer_Answer::Accepted ? kAccepted
                                : Member_Transfer_Last_Answer == Member_Transfer_Answer::Refused ? kRefused
                                : unanswered                                                   ? kSentUnconfirmed
                                                                                                 : kNoAnswer;
    QString command = GetString_ofINI("INI_BUTTON_TORVANELFRM", "strSendMemberCommand", "SEND MEMBER");
    // The & marks the shortcut key in a button caption and would appear as a character in the
    // status line.
    command.remove('&');
    return command.trimmed() + ": " + Text_For_Country(text).arg(id);
}

}  // namespace

// Only reads the answer; unlike Member_Transfer_Report_End it does not start the wait for a late
// one.
QString Member_Transfer_Outcome_Text(const QString& id) { return outcomeLine(id); }

void Member_Transfer_Report_End(const QString& id) {
    Status_Bar_Line(outcomeLine(id));
    // Qmt models do not wait, since their text already says that the member is not confirmed.
    const bool waitsForLateAnswer = Member_Transfer_Last_Answer == Member_Transfer_Answer::None &&
                                    Member_Transfer_Family_Of(model()) != Member_Transfer_Family::Qmt;
    gEndedId = waitsForLateAnswer ? id : QString();
    gLateAnswerDeadline = QDeadlineTimer(waitsForLateAnswer ? kLateAnswerMs : 0);
}

// Corrects the line written at the end of the send: an accept 12 seconds later turns the text for
// no answer into the accepted one, while a reply after 31 seconds only clears the wait.
void Member_Transfer_Late_Reply(const QString& field) {
    if (gEndedId.isEmpty()) return;
    if (gLateAnswerDeadline.hasExpired()) {
        gEndedId.clear();
        return;
    }
    const Member_Transfer_Answer answer = answerOf(field.toUpper());
    // A code that says nothing of the member leaves the wait running for the next one.
    if (answer == Member_Transfer_Answer::None) return;
    // Has to be stored first, because outcomeLine reads it. Emptying gEndedId in the next line
    // lets only the first answer rewrite the status line.
    Member_Transfer_Last_Answer = answer;
    Status_Bar_Line(outcomeLine(std::exchange(gEndedId, QString())));
}
