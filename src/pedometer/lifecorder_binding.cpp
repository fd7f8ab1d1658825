/*
 * Settles which member a reading from a connected pedometer belongs to, and keeps the tie between
 * a member and a device in the databases. The member is found either from the ID stored in the
 * device or from its CPU number, and ends up in the shared record
 * `Torvanel_Member_Info_For_LifeCorder`. A stop is signalled by link state 9, not by the return
 * value, so both have to be looked at after a search. The tie itself is a CPU number and a flag on
 * the member's row; the rest of the code sets them, clears them and deletes the stored pedometer
 * rows when the user disconnects a device.
 */
#include "pedometer/lifecorder_binding.h"

#include "database/database_files.h"
#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/measure_records.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "pedometer/frm_select_lifecorder_member.h"
#include "pedometer/frm_used_member_lifecorder_cpuno.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "pedometer/lifecorder_upload.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"

#include <QLineEdit>

// Lowered just before the window for several holders opens and read as soon as that call returns.
// True there ends the CPU number search without a member but leaves the link state alone.
bool tfLifeCorderNewMemberRequest = false;

namespace {

const char* const kSelectingTitle = "Selecting Lifecorder member";
const char* const kMemberTitle = "Torvanel Member For Lifecorder";

// Asked when the device holds no height or no weight. This table and those below give their texts
// in one order: English twice, Korean, Chinese, Japanese; a new text has to keep that order.
const Country_Texts kNoBodyValues = {
    "Connected Lifecorder is a new one without registered user information.\r\n\r\n"
    "Do you want to connect with currently registered Torvanel member?\r\n\r\n"
    "'Yes' Existing information is used continuously.\r\n\r\n"
    "'No' Lifecorder information download after measuring body fat",
    "Connected Lifecorder is a new one without registered user information.\r\n\r\n"
    "Do you want to connect with currently registered Torvanel member?\r\n\r\n"
    "'Yes' Existing information is used continuously.\r\n\r\n"
    "'No' Lifecorder information download after measuring body fat",
    QString::fromUtf8("연결된 Lifecorder는 사용자 정보가 등록되지 않은 새 Lifecorder입니다.\r\n\r\n"
                      "현재 등록된 Torvanel 회원과 연결하시겠습니까?\r\n\r\n"
                      "'예' 등록된 Torvanel 회원 선택 \r\n\r\n"
                      "'아니오' 체성분 측정 후 Lifecorder 정보 다운로드"),
    QString::fromUtf8("连接的Lifecorder是没有登记用户信息的新设备。\r\n\r\n"
                      "要与当前登记的Torvanel会员连接吗？\r\n\r\n"
                      "'是' 继续使用现有信息。\r\n\r\n"
                      "'否' 测量体脂肪后下载Lifecorder信息"),
    QString::fromUtf8("接続されたライフコーダは利用者情報が登録されていない新しいものです。\r\n\r\n"
                      "現在登録されているTorvanel会員と連結しますか？\r\n\r\n"
                      "'はい' 既存の情報をそのまま使います。\r\n\r\n"
                      "'いいえ' 体組成測定の後でライフコーダ情報をダウンロードします"),
};

// Asked when the device has body values but a blank ID.
const Country_Texts kNoMemberID = {
    "User information is not registered in connected Lifecorder.\r\n\r\n"
    "Do you want to connect with currently registered Torvanel member?\r\n\r\n"
    "'Yes' Existing information is used continuously.\r\n\r\n"
    "'No' Lifecorder information download is stopped.",
    "User information is not registered in connected Lifecorder.\r\n\r\n"
    "Do you want to connect with currently registered Torvanel member?\r\n\r\n"
    "'Yes' Existing information is used continuously.\r\n\r\n"
    "'No' Lifecorder information download is stopped.",
    QString::fromUtf8("연결된 Lifecorder에 사용자 정보가 등록되어 있지 않습니다.\r\n\r\n"
                      "현재 등록된 Torvanel 회원과 연결하시겠습니까?\r\n\r\n"
                      "'예' 등록된 Torvanel 회원 선택 \r\n\r\n"
                      "'아니오' Lifecorder 정보 다운로드를 중지합니다."),
    QString::fromUtf8("连接的Lifecorder中没有登记用户信息。\r\n\r\n"
                      "要与当前登记的Torvanel会员连接吗？\r\n\r\n"
                      "'是' 继续使用现有信息。\r\n\r\n"
                      "'否' 停止下载Lifecorder信息。"),
    QString::fromUtf8("接続されたライフコーダに利用者情報が登録されていません。\r\n\r\n"
                      "現在登録されているTorvanel会員と連結しますか？\r\n\r\n"
                      "'はい' 既存の情報をそのまま使います。\r\n\r\n"
                      "'いいえ' ライフコーダ情報のダウンロードを中止します。"),
};

// %1 is the ID already brought to the program's length, so it can differ from the digits the
// device holds.
const Country_Texts kNotRegistered = {
    "ID number saved in currently connected Lifecorder is %1.\r\n\r\n"
    "This member is not registered in Torvanel.\r\n\r\n"
    "Do body composition measurement after member registration.",
    "ID number saved in currently connected Lifecorder is %1.\r\n\r\n"
    "This member is not registered in Torvanel.\r\n\r\n"
    "Do body composition measurement after member registration.",
    QString::fromUtf8("현재 연결된 Lifecorder에 저장된 ID 번호는 %1 입니다.\r\n\r\n"
                      "이 회원은 Torvanel에 등록되어 있지 않습니다.\r\n\r\n"
                      "회원 등록 후 체성분을 측정하십시오."),
    QString::fromUtf8("当前连接的Lifecorder中保存的编号是 %1。\r\n\r\n"
                      "该会员没有在Torvanel中登记。\r\n\r\n"
                      "请登记会员后进行体成分测量。"),
    QString::fromUtf8("現在接続されているライフコーダに保存されたID番号は %1 です。\r\n\r\n"
                      "この会員はTorvanelに登録されていません。\r\n\r\n"
                      "会員登録の後で体組成を測定してください。"),
};

const Country_Texts kNoMeasurement = {
    "Measured body composition information does not exist. Do body composition measurement first.\r\n\r\n"
    "Member ID number of connected Lifecorder ==> %1\r\n\r\n"
    "Lifecorder information download is stopped.",
    "Measured body composition information does not exist. Do body composition measurement first.\r\n\r\n"
    "Member ID number of connected Lifecorder ==> %1\r\n\r\n"
    "Lifecorder information download is stopped.",
    QString::fromUtf8("측정된 체성분 정보가 없습니다. 먼저 체성분을 측정하십시오.\r\n\r\n"
                      "연결된 Lifecorder의 회원 ID 번호 ==> %1\r\n\r\n"
                      "Lifecorder 정보 다운로드를 중지합니다."),
    QString::fromUtf8("没有测量的体成分信息。请先进行体成分测量。\r\n\r\n"
                      "连接的Lifecorder的会员编号 ==> %1\r\n\r\n"
                      "停止下载Lifecorder信息。"),
    QString::fromUtf8("測定された体組成情報がありません。先に体組成を測定してください。\r\n\r\n"
                      "接続されたライフコーダの会員ID番号 ==> %1\r\n\r\n"
                      "ライフコーダ情報のダウンロードを中止します。"),
};

// %1 is the ID, %2 the name and %3 the CPU number. All three go in through one arg() call, so a
// percent sign and digit inside a name is not taken for a placeholder.
const Country_Texts kOneHolder = {
    "Member information using connected Lifecorder is searched.\r\n\r\n"
    "Member ID          : %1\r\nMember Name        : %2\r\nLifecorder CPU No. : %3\r\n\r\n"
    "Confirm member information. \r\n\r\n"
    "Yes' Existing information is used continuously. / 'No' It is converted to member change screen.\r\n\r\n"
    "Cancel' Lifecorder information download is stopped.",
    "Member information using connected Lifecorder is searched.\r\n\r\n"
    "Member ID          : %1\r\nMember Name        : %2\r\nLifecorder CPU No. : %3\r\n\r\n"
    "Confirm member information. \r\n\r\n"
    "Yes' Existing information is used continuously. / 'No' It is converted to member change screen.\r\n\r\n"
    "Cancel' Lifecorder information download is stopped.",
    QString::fromUtf8("연결된 Lifecorder를 사용하는 회원 정보가 검색되었습니다.\r\n\r\n"
                      "회원 ID          : %1\r\n회원 이름        : %2\r\nLifecorder CPU No. : %3\r\n\r\n"
                      "회원 정보를 확인하십시오. \r\n\r\n"
                      "'예' 기존 정보를 계속 사용합니다. / '아니오' 회원 변경 화면으로 전환합니다.\r\n\r\n"
                      "'취소' Lifecorder 정보 다운로드를 중지합니다."),
    QString::fromUtf8("检索到使用所连接Lifecorder的会员信息。\r\n\r\n"
                      "会员编号          : %1\r\n会员姓名        : %2\r\nLifecorder CPU No. : %3\r\n\r\n"
                      "请确认会员信息。 \r\n\r\n"
                      "'是' 继续使用现有信息。 / '否' 转到会员变更画面。\r\n\r\n"
                      "'取消' 停止下载Lifecorder信息。"),
    QString::fromUtf8("接続されたライフコーダを使う会員情報が検索されました。\r\n\r\n"
                      "会員 ID番号          : %1\r\n会員の名前        : %2\r\nLifecorder CPU No. : %3\r\n\r\n"
                      "会員情報を確認してください。 \r\n\r\n"
                      "'はい' 既存の情報をそのまま使います。 / 'いいえ' 会員変更画面に切り替えます。\r\n\r\n"
                      "'キャンセル' ライフコーダ情報のダウンロードを中止します。"),
};

// %1 comes from the selected grid row and %2 from the CPU number box of the main window.
const Country_Texts kDeleteQuestion = {
    "Torvanel Member ID  : %1\r\n\r\nTorvanel CPU No. : %2\r\n\r\n"
    "Do you want to delete Lifecorder information of selected member?",
    "Torvanel Member ID  : %1\r\n\r\nTorvanel CPU No. : %2\r\n\r\n"
    "Do you want to delete Lifecorder information of selected member?",
    QString::fromUtf8("Torvanel 회원 ID  : %1\r\n\r\nTorvanel CPU No. : %2\r\n\r\n"
                      "선택한 회원의 Lifecorder 정보를 삭제하시겠습니까?"),
    QString::fromUtf8("Torvanel 会员编号  : %1\r\n\r\nTorvanel CPU No. : %2\r\n\r\n要删除所选会员的Lifecorder信息吗？"),
    QString::fromUtf8("Torvanel 会員 ID番号  : %1\r\n\r\nTorvanel CPU No. : %2\r\n\r\n"
                      "選択した会員のライフコーダ情報を削除しますか？"),
};
const Country_Texts kDeleted = {
    "MEMBER ID : %1\r\n\r\nLC CPU No. : %2\r\n\r\nLifeCorder Data Delete Complete!",
    "MEMBER ID : %1\r\n\r\nLC CPU No. : %2\r\n\r\nLifeCorder Data Delete Complete!",
    QString::fromUtf8("회원 ID : %1\r\n\r\nLC CPU No. : %2\r\n\r\nLifeCorder 데이터 삭제 완료!"),
    QString::fromUtf8("会员编号 : %1\r\n\r\nLC CPU No. : %2\r\n\r\nLifeCorder数据删除完成！"),
    QString::fromUtf8("会員 ID番号 : %1\r\n\r\nLC CPU No. : %2\r\n\r\nライフコーダデータの削除が完了しました！"),
};

// Status text of the upload; countries other than these four leave the box's text.
QString autoUploadText(const QString& id) {
    const QString country = strMultiCountry;
    if (country == "KOREA") return QString::fromUtf8("회원 ID %1 정보 \r\nLifecorder에 자동 업로드").arg(id);
    if (country == "JAPAN") return QString::fromUtf8("会員 ID %1 情報 \r\nライフコーダに自動アップロード").arg(id);
    if (country == "CHINA") return QString::fromUtf8("会员编号 %1 信息 \r\n自动上传到Lifecorder").arg(id);
    if (country == "ENGLISH") return QString("Member ID %1 Info \r\nAuto Upload to Lifecorder").arg(id);
    return {};
}

// Only an explicit Yes counts; every other result of the box is taken as a refusal.
bool askYesNo(const Country_Texts& question) {
    return platform::MsgBox(Text_For_Country(question), platform::vbYesNo | platform::vbInformation,
                            kSelectingTitle) == platform::vbYes;
}

// The record counts as empty only when both fields are empty; an ID without a name, or a name
// without an ID, is still a choice.
bool noMemberChosen() {
    return Torvanel_Member_Info_For_LifeCorder.id_number.isEmpty() && Torvanel_Member_Info_For_LifeCorder.name.isEmpty();
}

// The member search window chooses (and, for this kind, uploads to the device).
bool chooseInSearchWindow() {
    // The result comes back through the shared record, which
    // `Identify_LifeCorder_Member_By_Device_ID` empties beforehand; without that, an earlier
    // member would pass for a choice made here.
    Show_frmSelectLifeCorderMember();
    if (noMemberChosen()) {
        byteLifeCorderLinkState = 9;
        return false;
    }
    // A member was chosen but the device did not get the data: the answer is still true, and state
    // 9 alone keeps the days from being read.
    if (!tfLifeCorderMemberUploaded) byteLifeCorderLinkState = 9;
    return true;
}

}  // namespace

// Checks run from the device outwards: body values, ID, registration, measurement. True does not
// mean that the reading may go on: an unregistered ID and a member without a measurement also
// return true, with link state 9. False comes only from a refused question or a search window left
// without a choice.
bool Identify_LifeCorder_Member_By_Device_ID() {
    Fill_LogSave("FUNCTIOM", "Identify_LifeCorder_Member_By_Device_ID", 4);
    Torvanel_Member_Info_For_LifeCorder_Init();
    // One missing value is enough: height 170 with weight 0 asks the question. This comes before
    // the ID check, so a device that has an ID but no body values also goes to the member search.
    if (structLifeCorderFix.height == 0 || structLifeCorderFix.weight == 0) {
        if (askYesNo(kNoBodyValues)) return chooseInSearchWindow();
        byteLifeCorderLinkState = 9;
        return false;
    }
    const QString deviceID = structLifeCorderFix.id.trimmed();
    if (deviceID.isEmpty()) {
        if (askYesNo(kNoMemberID)) return chooseInSearchWindow();
        byteLifeCorderLinkState = 9;
        return false;
    }
    // From here on only the converted ID is used, for the lookup, the messages, the record and the
    // upload, since the raw device ID may have a different number of zeros.
    const QString id = LifeCorder_Program_Member_ID(deviceID);
    if (!Search_Torvanel_Member_Info_LifeCorder_ID(id)) {
        platform::MsgBox(Text_For_Country(kNotRegistered).arg(id), platform::vbInformation);
        byteLifeCorderLinkState = 9;
        return true;
    }
    // Filled before the measurement check, so the record names the member even when the upload
    // fails or there is nothing to upload.
    Torvanel_Member_Info_For_LifeCorder = {id, Get_member_Name(id)};
    if (Get_MeasureData_Result_Exist_State__For_IDNumber(id)) {
        tfLifeCorderMemberUploaded = true;
        Show_LifeCorder_State_Box(autoUploadText(id));
        // A write the device did not complete leaves the member not uploaded: the days are not read.
        tfLifeCorderMemberUploaded = Ask_UpLoad_Last_Measure_Data(id);
        // Keeps the status box on screen for a while after the upload has returned; it is hidden
        // only afterwards.
        LifeCorder_Delay(2000);
        Hide_LifeCorder_State_Box();
    } else {
        platform::MsgBox(Text_For_Country(kNoMeasurement).arg(id), platform::vbInformation, kMemberTitle);
        tfLifeCorderMemberUploaded = false;
    }
    // Common end of a failed upload and a missing measurement. After a successful upload the link
    // state is not touched here.
    if (byteLifeCorderLinkState != 9 && !tfLifeCorderMemberUploaded) byteLifeCorderLinkState = 9;
    return true;
}

// Turns the ID held by the device into the form used in the member table. With a configured length
// of 6, "0000001234" is cut to "1234" and then formatted with the mask "000000".
QString LifeCorder_Program_Member_ID(const QString& strDeviceID) {
    // The device keeps ten digits; the program's IDs have the configured length.
    // A numeric ID is formatted as the number it is, so its surplus leading zeros go.
    QString id = strDeviceID.trimmed();
    // Starts as false for an empty ID, so the zero stripping is skipped for it. One character that
    // is no digit also turns it off: "00AB12" keeps its zeros.
    bool digits = !id.isEmpty();
    for (const QChar c : id) digits = digits && c.isDigit();
    if (digits) {
        // The scan stops before the last character, so an ID of zeros only becomes "0" and not an
        // empty text.
        int start = 0;
        while (start < id.size() - 1 && id[start] == '0') ++start;
        id = id.mid(start);
    }
    // The mask has one '0' for each place of the configured ID length.
    return Get_ID_Format(id, QString(intUsedIDNumberLength, '0'));
}

// Has three outcomes. True: a member is in the shared record. False with the link state unchanged:
// no member is settled, because nobody holds the number, the query failed, the user answered No or
// a new member was requested. False with state 9: the user gave up.
bool Search_Torvanel_Member_Info_LifeCorder_CpuNo(const QString& strCpuNo) {
    const char* const name = "Search_Torvanel_Member_Info_LifeCorder_CpuNo";
    Fill_LogSave("FUNCTIOM", name, 4);
    const QString cpu = strCpuNo.trimmed();
    int holders = 0;
    QString id, memberName;
    const bool queried = Recorded_Step(name, [&] {
        // The flag is part of the condition because a member counts as a holder only while tied to
        // the device; `Update_Torvanel_Member_Info` raises it and
        // `Update_LifeCorder_Torvanel_Member_Info_Initial` lowers it.
        Sql_Query q{"SELECT id_num, pname FROM member_info", "lifecorder_cpuno = ? AND lifecorder_data_exist_state <> 0",
                    {}, {cpu}};
        // One holder or more than one is all that matters.
        for (platform::Recordset rs = Open_Filtered_Recordset(q); !rs.IsEOF() && holders < 2; rs.MoveNext()) {
            // Leaves before the second row is read, so id and memberName stay those of the first
            // holder.
            if (++holders == 2) break;
            id = rs.Fields("id_num").toText().trimmed();
            memberName = rs.Fields("pname").toText().trimmed();
        }
    });
    // A failed query is treated like a number nobody holds, and the link state stays as it was.
    if (!queried || holders == 0) return false;
    if (holders == 1) {
        if (id.isEmpty()) return false;
        const QString title =
            strMultiCountry == "JAPAN" ? QString::fromUtf8("ライフコーダ会員") : QString(kMemberTitle);
        // Yes takes the holder found, No returns without a member so that another can be picked,
        // and Cancel stops the download.
        const int answer = platform::MsgBox(Text_For_Country(kOneHolder).arg(id, memberName, cpu),
                                            platform::vbYesNoCancel | platform::vbInformation, title);
        if (answer == platform::vbYes) {
            Torvanel_Member_Info_For_LifeCorder = {id, memberName};
            return true;
        }
        // Only Cancel sets state 9; No has to leave it alone, or the member change could not
        // follow.
        if (answer == platform::vbCancel) byteLifeCorderLinkState = 9;
        return false;
    }
    // Lowered first so that a request left from an earlier call is not read as the answer of this
    // one.
    tfLifeCorderNewMemberRequest = false;
    Show_frmUsedMemberLifeCorderCpuNo();
    // Tested before the empty record: a request for a new member may come with no member chosen,
    // and would otherwise be taken for giving up and set state 9.
    if (tfLifeCorderNewMemberRequest) return false;
    if (noMemberChosen()) {
        byteLifeCorderLinkState = 9;
        return false;
    }
    return true;
}

// Compares the whole ID, so it expects the form that `LifeCorder_Program_Member_ID` returns. The
// "not found" answer also covers a failed query.
bool Search_Torvanel_Member_Info_LifeCorder_ID(const QString& strMemberID) {
    const char* const name = "Search_Torvanel_Member_Info_LifeCorder_ID";
    Fill_LogSave("FUNCTIOM", name, 4);
    bool found = false;
    Recorded_Step(name, [&] {
        Sql_Query q{"SELECT pindex FROM member_info", "id_num = ?", {}, {strMemberID.trimmed()}};
        found = !Open_Filtered_Recordset(q).IsEOF();
    });
    return found;
}

// True when a single info row carries both the member ID and the CPU number; the same values on
// two different rows do not count. It reads through the shared pedometer database object, while
// the updates and deletes below go by database path.
bool Search_Used_ID_And_CpuNo_In_LifeCorder(const QString& strMemberID, const QString& strCpuNo) {
    const char* const name = "Search_Used_ID_And_CpuNo_In_LifeCorder";
    Fill_LogSave("FUNCTIOM", name, 4);
    bool found = false;
    Recorded_Step(name, [&] {
        const QString sql = "SELECT lcindex FROM life_corder_Info WHERE lc_torvanel_id = ? AND lc_cpu_no = ?";
        const platform::DbParams params = {strMemberID.trimmed(), strCpuNo.trimmed()};
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        found = !objLifeCorderDB.OpenRecordset(sql, params).IsEOF();
    });
    return found;
}

// Ties the device to the member: stores the CPU number and raises the flag the CPU number search
// filters on. Other members with the same number are not changed, which is how a device can come
// to have several holders.
bool Update_Torvanel_Member_Info(const QString& strMemberID, const QString& strCpuNo) {
    Fill_LogSave("FUNCTIOM", "Update_Torvanel_Member_Info", 4);
    return CreateTable_Execute(Today_Measure_DataBase_Path(),
                               "UPDATE member_info SET lifecorder_cpuno = ?, lifecorder_data_exist_state = ? "
                               "WHERE id_num = ?",
                               {strCpuNo.trimmed(), true, strMemberID.trimmed()});
}

// The reverse of `Update_Torvanel_Member_Info`: empties the number and lowers the flag. The stored
// pedometer rows stay until `Delete_LifeCorder_Data` removes them.
bool Update_LifeCorder_Torvanel_Member_Info_Initial(const QString& strMemberID) {
    Fill_LogSave("FUNCTIOM", "Update_LifeCorder_Torvanel_Member_Info_Initial", 4);
    return CreateTable_Execute(Today_Measure_DataBase_Path(),
                               "UPDATE member_info SET lifecorder_cpuno = ?, lifecorder_data_exist_state = ? "
                               "WHERE id_num = ?",
                               {QString(""), false, strMemberID.trimmed()});
}

// Each call clears one table: the day rows with tfRecordData true, the info rows with false. The
// CPU number is not used, so rows the member has from other devices go as well.
bool Delete_LifeCorder_Data(const QString& strMemberID, const QString&, bool tfRecordData) {
    Fill_LogSave("FUNCTIOM", "Delete_LifeCorder_Data", 4);
    const QString sql = tfRecordData ? "DELETE FROM life_corder_record_data WHERE lc_data_torvanel_id = ?"
                                     : "DELETE FROM life_corder_Info WHERE lc_torvanel_id = ?";
    return CreateTable_Execute(LifeCorder_DataBase_Path(), sql, {strMemberID.trimmed()});
}

// Unties the selected member from the pedometer and deletes the member's stored readings, after a
// confirmation. The tie goes first, and nothing is deleted if that update fails.
void cmdLifeCorderDisConnect_Click() {
    Fill_LogSave("FUNCTIOM", "cmdLifeCorderDisConnect_Click", 4);
    const FrmTorvanel_Controls& f = frmTorvanel;
    // Either control can be null, and both are read below.
    if (!f.txtMemberInfo[8] || !f.GridMemberInfo) return;
    const QString cpu = f.txtMemberInfo[8]->text().trimmed();
    // An empty box means no device is tied to the member shown, so there is nothing to undo.
    if (cpu.isEmpty()) return;
    // Column 1 of the current grid row supplies the ID, while the CPU number comes from the text
    // box; both must belong to the same member, as the update and the deletes go by this ID.
    const QString id = f.GridMemberInfo->TextMatrix(f.GridMemberInfo->Row(), 1).trimmed();
    // The second button, No, is the default, so pressing Enter does not delete anything.
    const int answer =
        platform::MsgBox(Text_For_Country(kDeleteQuestion).arg(id, cpu),
                         platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2, "Delete LifeCorder Data");
    if (answer != platform::vbYes) return;
    if (!Update_LifeCorder_Torvanel_Member_Info_Initial(id)) return;
    if (frmTorvanel.txtMemberInfo[8]) frmTorvanel.txtMemberInfo[8]->clear();
    // The day rows first: they refer to the info rows.
    if (!Delete_LifeCorder_Data(id, cpu, true)) return;
    Delete_LifeCorder_Data(id, cpu, false);
    platform::MsgBox(Text_For_Country(kDeleted).arg(id, cpu), platform::vbInformation);
}
