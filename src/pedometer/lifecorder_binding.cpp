#include "pedometer/lifecorder_binding.h"

#include "database/database_files.h"
#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "platform/msgbox.h"
#include "shell/pending_windows.h"

namespace {

const char* const kSelectingTitle = "Selecting Lifecorder member";
const char* const kMemberTitle = "Torvanel Member For Lifecorder";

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

// Status text of the upload; countries other than these four leave the box's text.
QString autoUploadText(const QString& id) {
    const QString country = strMultiCountry;
    if (country == "KOREA") return QString::fromUtf8("회원 ID %1 정보 \r\nLifecorder에 자동 업로드").arg(id);
    if (country == "JAPAN") return QString::fromUtf8("会員 ID %1 情報 \r\nライフコーダに自動アップロード").arg(id);
    if (country == "CHINA") return QString::fromUtf8("会员编号 %1 信息 \r\n自动上传到Lifecorder").arg(id);
    if (country == "ENGLISH") return QString("Member ID %1 Info \r\nAuto Upload to Lifecorder").arg(id);
    return {};
}

// The digits of an all-digit ID without leading zeros ("0000000123" gives "123");
// any other ID unchanged.
QString numberText(const QString& id) {
    for (const QChar c : id)
        if (!c.isDigit()) return id;
    int start = 0;
    while (start < id.size() - 1 && id[start] == '0') ++start;
    return id.mid(start);
}

bool askYesNo(const Country_Texts& question) {
    return platform::MsgBox(Text_For_Country(question), platform::vbYesNo | platform::vbInformation,
                            kSelectingTitle) == platform::vbYes;
}

bool noMemberChosen() {
    return Torvanel_Member_Info_For_LifeCorder.id_number.isEmpty() && Torvanel_Member_Info_For_LifeCorder.name.isEmpty();
}

// The member search window chooses (and, for this kind, uploads to the device).
bool chooseInSearchWindow() {
    Show_frmSelectLifeCorderMember();
    if (noMemberChosen()) {
        byteLifeCorderLinkState = 9;
        return false;
    }
    if (!tfLifeCorderMemberUploaded) byteLifeCorderLinkState = 9;
    return true;
}

}  // namespace

bool Identify_LifeCorder_Member_By_Device_ID() {
    Fill_LogSave("FUNCTIOM", "Identify_LifeCorder_Member_By_Device_ID", 4);
    Torvanel_Member_Info_For_LifeCorder_Init();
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
    // The device keeps ten digits; the program's IDs have the configured length.
    // A numeric ID is formatted as the number it is, so its surplus leading zeros go.
    const QString id = Get_ID_Format(numberText(deviceID), QString(intUsedIDNumberLength, '0'));
    if (!Search_Torvanel_Member_Info_LifeCorder_ID(id)) {
        platform::MsgBox(Text_For_Country(kNotRegistered).arg(id), platform::vbInformation);
        byteLifeCorderLinkState = 9;
        return true;
    }
    Torvanel_Member_Info_For_LifeCorder = {id, Get_member_Name(id)};
    if (Get_MeasureData_Result_Exist_State__For_IDNumber(id)) {
        tfLifeCorderMemberUploaded = true;
        Show_LifeCorder_State_Box(autoUploadText(id));
        pending::Ask_UpLoad_Last_Measure_Data(id);
        LifeCorder_Delay(2000);
        Hide_LifeCorder_State_Box();
    } else {
        platform::MsgBox(Text_For_Country(kNoMeasurement).arg(id), platform::vbInformation, kMemberTitle);
        tfLifeCorderMemberUploaded = false;
    }
    if (byteLifeCorderLinkState != 9 && !tfLifeCorderMemberUploaded) byteLifeCorderLinkState = 9;
    return true;
}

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

bool Update_Torvanel_Member_Info(const QString& strMemberID, const QString& strCpuNo) {
    Fill_LogSave("FUNCTIOM", "Update_Torvanel_Member_Info", 4);
    return CreateTable_Execute(Today_Measure_DataBase_Path(),
                               "UPDATE member_info SET lifecorder_cpuno = ?, lifecorder_data_exist_state = ? "
                               "WHERE id_num = ?",
                               {strCpuNo.trimmed(), true, strMemberID.trimmed()});
}
