/*
 * Writes a member's latest measurement into the connected pedometer, so that the device carries
 * the member's ID and body values. Update_Receive_Lifecorder_Data asks the user,
 * Lifecorder_Write_Member_Info merges the measurement into structLifeCorderFix and reopens the
 * device, and Real_Upload_Lifecorder_Member_Info encodes the record as a block, writes it and
 * polls until the device is done. The record must already hold the values read from this
 * pedometer, because whatever the measurement does not supply, such as the CPU number and version,
 * is sent back as it stands. Connect_Pedometer_Port gives other code access through PedometerPort.
 */
#include "pedometer/lifecorder_upload.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/link_state.h"
#include "devicelink/store/after_save.h"
#include "foundation/logs.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/pedometer_port.h"
#include "pedometer/lifecorder_binding.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "platform/vuvi_usb.h"

#include <optional>

namespace {

constexpr int kBlockBytes = 248;
constexpr int16_t kMemberBlock = 4;
constexpr int32_t kStatusRunning = 10;
// Status polls of a write before it counts as failed: a minute.
constexpr int kMaximumPolls = 600;
constexpr int32_t kTargetAee = 330;

// A byte field that cannot take its value.
struct Encode_Error {
    QString field;
    int32_t value;
};

// Throws instead of cutting the value, since 256 would otherwise be stored as 0.
// Write_Convert_Flash_Manage_ByteArray catches the error, so one field out of range rejects the
// whole block.
void putByte(QByteArray& block, int offset, int32_t value, const char* field) {
    if (value < 0 || value > 255) throw Encode_Error{field, value};
    block[offset] = static_cast<char>(value);
}

// Puts the tens digit in the high nibble and the units in the low one: 47 gives 0x47. Higher
// digits are lost, so 123 gives 0x23, and callers split a year in two first.
uint8_t bcd(int value) { return static_cast<uint8_t>((value / 10 % 10) << 4 | value % 10); }

// A measurement column as a number: "." or the locale's decimal symbol.
std::optional<double> number(const QString& text) {
    // The point is tried first, so text that can be read both ways is taken with "." as its
    // decimal sign.
    if (const std::optional<double> v = platform::vbCDbl(text, QLatin1Char('.'))) return v;
    return platform::vbCDbl(text);
}

// The value rounded to a whole number, halves to even; no value (and the error
// logged) when the text is no number.
std::optional<int32_t> rounded(const QString& text, double factor, const char* column) {
    const std::optional<double> v = number(text);
    std::optional<int32_t> whole;
    // A factor of 1 keeps the full double, any other is multiplied in single precision. For
    // instance "62.25" with factor 10 gives 622.5, which rounds to the even 622.
    if (v) whole = platform::vbCLng(factor == 1 ? *v : static_cast<double>(static_cast<float>(*v) * static_cast<float>(factor)));
    if (!whole)
        RunTimeErr_LogSave("Lifecorder_Write_Member_Info",
                           Error_Text(13, QString("Type mismatch (%1 \"%2\")").arg(column, text)));
    return whole;
}

// The measurement's values into the member part of the record.
void fillRecord(LifeCorder_Data_Info& r, const QString& memberID, const platform::Recordset& rs) {
    const auto column = [&rs](const char* name) { return rs.Fields(name).toText().trimmed(); };
    // The mask has ten places, matching the ten-byte ID field at offset 16 of the block.
    r.id = Get_ID_Format(memberID, "0000000000");
    // Date and time here only update the record in memory; the block is stamped with the moment it
    // is encoded.
    const QDate measured = rs.Fields("received_date").toDate();
    if (measured.isValid()) {
        r.date = measured;
        r.time = rs.Fields("received_time").toTime();
    } else {
        r.date = QDate::currentDate();
        r.time = QTime::currentTime();
    }
    // A column that is no number leaves the field as the device had it, and that old value is then
    // written back. Height and weight are scaled to tenths: 172.5 cm becomes 1725.
    if (const auto v = rounded(column("age"), 1, "age")) r.age = *v;
    if (const auto v = rounded(column("height"), 10, "height")) r.height = *v;
    if (const auto v = rounded(column("weight"), 10, "weight")) r.weight = *v;
    r.target_aee = kTargetAee;
    if (const auto v = rounded(column("bmr"), 1, "bmr")) r.bmr_vantu = *v;
    // An empty sex keeps the device's value.
    const QString sex = column("sex");
    // Only text whose value is 1 counts as male; any other non-empty text gives 0.
    if (!sex.isEmpty()) r.gender = platform::vbVal(sex) == 1 ? 1 : 0;
    // The first format has no room for this ID, as its block ends before offset 44. The second
    // takes 30 places, the width of its field.
    r.ver2_id = r.version == 1 ? QString() : Get_ID_Format(memberID, QString(30, '0'));
}

// The offer's question: %1 ID, %2 height, %3 weight, %4 BMR.
const Country_Texts kOfferQuestion = {
    "Lifecorder is Connect \r\n\r\nMember ID     : %1\r\nMember Height : %2cm\r\nMember Weight : %3kg\r\n"
    "B.M.R.           : %4kcal\r\n\r\nDo you want to upload member information to currently connected Lifecorder?",
    "Lifecorder is Connect \r\n\r\nMember ID     : %1\r\nMember Height : %2cm\r\nMember Weight : %3kg\r\n"
    "B.M.R.           : %4kcal\r\n\r\nDo you want to upload member information to currently connected Lifecorder?",
    QString::fromUtf8("Lifecorder가 연결되어 있습니다. \r\n\r\n회원 ID     : %1\r\n회원 키 : %2cm\r\n회원 체중 : %3kg\r\n"
                      "기초대사량           : %4kcal\r\n\r\n현재 연결된 Lifecorder에 회원 정보를 업로드 하시겠습니까?"),
    QString::fromUtf8("已连接Lifecorder \r\n\r\n会员编号     : %1\r\n会员身高 : %2cm\r\n会员体重 : %3kg\r\n"
                      "基础代谢           : %4kcal\r\n\r\n要将会员信息上传到当前连接的Lifecorder吗？"),
    QString::fromUtf8("ライフコーダが接続されています。 \r\n\r\n会員 ID番号     : %1\r\n会員の身長 : %2cm\r\n"
                      "会員の体重 : %3kg\r\n基礎代謝           : %4kcal\r\n\r\n"
                      "現在接続されているライフコーダに会員情報をアップロードしますか？"),
};
const Country_Texts kUploaded = {
    "Member information of currently connected Lifecorder is uploaded normally.",
    "Member information of currently connected Lifecorder is uploaded normally.",
    QString::fromUtf8("현재 연결된 Lifecorder의 회원 정보가 정상적으로 업로드 되었습니다."),
    QString::fromUtf8("当前连接的Lifecorder的会员信息已正常上传。"),
    QString::fromUtf8("現在接続されているライフコーダの会員情報が正常にアップロードされました。"),
};

QString offerTitle() {
    const QString country = strMultiCountry;
    if (country == "KOREA") return QString::fromUtf8("Lifecorder 회원 등록");
    if (country == "JAPAN") return QString::fromUtf8("ライフコーダ会員登録");
    if (country == "CHINA") return QString();  // the program's file name
    return "Lifecorder Member Registration";
}

}  // namespace

void DataConvert_File_String_N_Byte(QByteArray& block, const QString& text, int offset, int length) {
    // `length` counts encoded bytes, not characters. Longer text is cut and shorter text filled
    // with blanks, so "ABC" in a field of 5 is followed by two spaces. The block must already
    // reach offset + length.
    const QByteArray bytes =
        platform::encodeCodePage(text, platform::codePageForCountry(strMultiCountry)).left(length).leftJustified(length, ' ');
    for (int i = 0; i < length; ++i) block[offset + i] = bytes[i];
}

void DataConvert_File_Short_Byte(QByteArray& block, int32_t value, int offset) {
    // Low byte first, as DataConvert_File_Short_Long reads it: 1725 (0x06BD) becomes BD 06. Only
    // the low 16 bits are kept, and unlike putByte there is no range check.
    block[offset] = static_cast<char>(value & 0xFF);
    block[offset + 1] = static_cast<char>(value >> 8 & 0xFF);
}

void FlashManage_Date_YYYYMMDD_2_BCD(QByteArray& block, const QDate& date, int offset) {
    // Four bytes, with the century and the year within it apart: 9 March 2024 becomes 20 24 03 09
    // in hex.
    block[offset] = static_cast<char>(bcd(date.year() / 100));
    block[offset + 1] = static_cast<char>(bcd(date.year() % 100));
    block[offset + 2] = static_cast<char>(bcd(date.month()));
    block[offset + 3] = static_cast<char>(bcd(date.day()));
}

void FlashManage_Time_HHMM_2_BCD(QByteArray& block, const QTime& time, int offset) {
    // Two bytes without the seconds: 14:05:59 becomes 14 05 in hex.
    block[offset] = static_cast<char>(bcd(time.hour()));
    block[offset + 1] = static_cast<char>(bcd(time.minute()));
}

int32_t Write_Convert_Flash_Manage_ByteArray(const LifeCorder_Data_Info& r, QByteArray& block, const QDateTime& now) {
    Fill_LogSave("FUNCTIOM", "Write_Convert_Flash_Manage_ByteArray", 4);
    // Starting from zeros fixes the content of every byte not set below, among them all those from
    // 44 on in the first format.
    block = QByteArray(kBlockBytes, '\0');
    try {
        DataConvert_File_String_N_Byte(block, r.fix_vantu, 0, 5);
        DataConvert_File_String_N_Byte(block, r.device_cord, 5, 3);
        putByte(block, 8, r.version, "version");
        // The error code goes out as 0 whatever the record holds.
        putByte(block, 9, 0, "error_cord");
        DataConvert_File_String_N_Byte(block, r.cpu_no, 10, 6);
        DataConvert_File_String_N_Byte(block, r.id, 16, 10);
        FlashManage_Date_YYYYMMDD_2_BCD(block, now.date(), 26);
        FlashManage_Time_HHMM_2_BCD(block, now.time(), 30);
        // A first-format device keeps the sex inverted (its reader inverts it back).
        const bool firstFormat = r.version == 1;
        // For the first format a gender of 1 is written as 0 and any other value as 1; the second
        // format takes the value unchanged.
        putByte(block, 32, firstFormat ? (r.gender == 1 ? 0 : 1) : r.gender, "gender");
        putByte(block, 33, r.age, "age");
        DataConvert_File_Short_Byte(block, r.height, 34);
        DataConvert_File_Short_Byte(block, r.weight, 36);
        DataConvert_File_Short_Byte(block, r.target_aee, 38);
        DataConvert_File_Short_Byte(block, r.bmr_vantu, 40);
        putByte(block, 42, r.memory_days, "memory_days");
        putByte(block, 43, r.page_now, "page_now");
        // The fields from offset 44 on exist only in the second format.
        if (firstFormat) return 0;
        DataConvert_File_String_N_Byte(block, r.ver2_id, 44, 30);
        putByte(block, 74, r.measurement_flag, "measurement_flag");
        DataConvert_File_Short_Byte(block, r.weight_lb, 75);
        return 0;
    } catch (const Encode_Error& e) {
        RunTimeErr_LogSave("Write_Convert_Flash_Manage_ByteArray",
                           Error_Text(6, QString("Overflow (%1 = %2)").arg(e.field).arg(e.value)));
        // The block may be half filled at this point, so a caller must check the result before
        // using it.
        return kLifeCorderDecodeError;
    }
}

bool Real_Upload_Lifecorder_Member_Info(int32_t handle, const LifeCorder_Data_Info& record) {
    const char* const name = "Real_Upload_Lifecorder_Member_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    // A handle of 0 means no pedometer was opened.
    if (handle == 0) return false;
    QByteArray block;
    // Encoding comes before the first call to the device, so a record that does not fit leaves the
    // pedometer untouched.
    if (Write_Convert_Flash_Manage_ByteArray(record, block) != 0) return false;
    Vuvi_Start(handle);
    if (Vuvi_BWrite(handle, 0, -1, kMemberBlock, reinterpret_cast<const uint8_t*>(block.constData()), kBlockBytes) == 0)
        return false;
    // Starting as "running" makes the loop poll at least once. It ends on the first other status,
    // or after 600 waits of 100 ms.
    int32_t status = kStatusRunning;
    for (int poll = 0; poll < kMaximumPolls && status == kStatusRunning; ++poll) {
        LifeCorder_Sleep(100);
        status = Vuvi_GetStatus(handle, nullptr, nullptr);
    }
    // Status 0 is success. If the status is still "running" here the polls ran out, and any other
    // value is the device's own failure code; the log tells the two apart.
    if (status == 0) return true;
    RunTimeErr_LogSave(name, Error_Text(0, status == kStatusRunning ? QString("The member write did not complete")
                                                                    : QString("The member write ended with status %1").arg(status)));
    return false;
}

bool Lifecorder_Write_Member_Info(const QString& strMemberID, platform::Recordset& rsMeasure) {
    const char* const name = "Lifecorder_Write_Member_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    // A current row is needed; without one the function leaves before it changes the shared record
    // or the open handle.
    if (!rsMeasure.IsOpen() || rsMeasure.IsEOF() || rsMeasure.IsBOF()) return false;
    try {
        // An error while reading a column is logged and ends the fill there. Fields not yet
        // reached keep their earlier values, and the write still goes ahead.
        fillRecord(structLifeCorderFix, strMemberID, rsMeasure);
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
    }
    // Handles from the earlier read are closed before a fresh one is opened, and
    // lngLifeCorderHandle is replaced so that later code does not use the old one.
    Vuvi_CloseAll();
    lngLifeCorderHandle = Vuvi_Open();
    const bool written = Real_Upload_Lifecorder_Member_Info(lngLifeCorderHandle, structLifeCorderFix);
    // A completed write is ended with Vuvi_Finish; after a failure the transfer is stopped first
    // and the handle closed after it.
    if (written) {
        Vuvi_Finish(lngLifeCorderHandle);
    } else {
        Vuvi_Stop(lngLifeCorderHandle);
        Vuvi_Close(lngLifeCorderHandle);
    }
    return written;
}

bool Ask_UpLoad_Last_Measure_Data(const QString& strMemberID) {
    Fill_LogSave("FUNCTIOM", "Ask_UpLoad_Last_Measure_Data", 4);
    // When the member has no measurement the recordset has no current row, and the write below
    // returns false without touching the device.
    platform::Recordset rs = Get_Measure_Last_Data(strMemberID.trimmed());
    const bool written = Lifecorder_Write_Member_Info(strMemberID.trimmed(), rs);
    if (rs.IsOpen()) rs.Close();
    return written;
}

void Update_Receive_Lifecorder_Data(platform::Recordset& rsMeasure) {
    Fill_LogSave("FUNCTIOM", "Update_Receive_Lifecorder_Data", 4);
    if (byteLifeCorderLinkState != 9) return;
    const QString memberID = strReceivedMemberID.trimmed();
    // A pedometer that holds another member's ID is left alone.
    const QString held = LifeCorder_Program_Member_ID(structLifeCorderFix.id);
    const bool sameMember = !held.isEmpty() && held.trimmed() == memberID;
    // An ID with the value 0 counts as no member, so a device holding "0000000000" still gets the
    // offer. One holding member 12 is skipped when the measurement belongs to member 34.
    if (!held.isEmpty() && platform::vbVal(held) != 0 && !sameMember) return;
    const Received_Measure_Values_Structure& v = Received_Measure_Values;
    // The question shows the values just received, while the write below takes its values from the
    // member's last stored measurement. All four places are filled in one call, so a "%" sign in
    // the ID is not taken for another place.
    const QString question = Text_For_Country(kOfferQuestion)
                                 .arg(memberID, platform::vbFormat(v.sngReceivedHeight, "#00.0"),
                                      platform::vbFormat(v.sngReceivedWeight, "#00.0"), QString::number(v.bmr));
    if (platform::MsgBox(question, platform::vbYesNo | platform::vbInformation, offerTitle()) != platform::vbYes) return;
    // The caller's recordset is reused for the query: once the user agrees, its former rows are
    // gone and it comes back closed.
    if (rsMeasure.IsOpen()) rsMeasure.Close();
    rsMeasure = Get_Measure_Last_Data(memberID);
    const bool written = Lifecorder_Write_Member_Info(memberID, rsMeasure);
    if (rsMeasure.IsOpen()) rsMeasure.Close();
    // A failed write is logged only; the pedometer stays as it was.
    if (!written) return;
    // For the same member the ID on the device is unchanged, so a message is enough. Otherwise the
    // link is set back to be read again, but only if its state is still 9 after the dialog and the
    // write.
    if (sameMember) {
        platform::MsgBox(Text_For_Country(kUploaded));
    } else if (byteLifeCorderLinkState == 9) {
        // The pedometer is read again and now found by the new ID.
        byteLifeCorderLinkState = 0;
        intLifeCorderRetryCount = 0;
    }
}

// Has to run before other code calls through these PedometerPort entries. Device_Member_ID reads
// the shared record at each call, so it follows later readings and uploads.
void Connect_Pedometer_Port() {
    PedometerPort.Simple_LifeCorder_Connect = Simple_LifeCorder_Connect;
    PedometerPort.Device_Member_ID = [] { return structLifeCorderFix.id; };
    PedometerPort.Lifecorder_Write_Member_Info = Lifecorder_Write_Member_Info;
}
