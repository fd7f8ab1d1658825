/*
 * Decodes the byte blocks of a pedometer into structures: the info block into structLifeCorderFix,
 * a day block into a LifeCorder_Record_Data. Every field is decoded as a separate step, so one
 * that lies beyond the end of the block is logged and marks the result while the others are still
 * filled. Decode the info block first, because its version decides how the day blocks are read.
 * The FlashManage and DataConvert functions offer the same basic decoders singly, with a logged
 * error and a substitute value on failure. The two Init functions put the shared structures back
 * to blank values before a new read.
 */
#include "pedometer/lifecorder_records.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/logs.h"
#include "platform/codepage.h"
#include "platform/vbformat.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

LifeCorder_Data_Info structLifeCorderFix;
std::vector<LifeCorder_Record_Data> arrayLifeCorderRecordData(1);
int16_t intLifeCorderDayCount = 0;
std::vector<QByteArray> arrayLifeCorderDayBlock;
int32_t lngLifeCorderHandle = 0;

namespace {

// A field that cannot be decoded.
struct Decode_Error {
    int number;
    QString description;
};

// The block decoders take their bytes through here, so a short block ends in a Decode_Error and
// not in a read past its end. The cast keeps 0xFF at 255 where char is signed.
uint8_t byteAt(const QByteArray& b, int32_t pos) {
    if (pos < 0 || pos >= b.size()) throw Decode_Error{9, "Subscript out of range"};
    return static_cast<uint8_t>(b[pos]);
}

int32_t bcdDigits(const QByteArray& b, int32_t pos) {
    const uint8_t v = byteAt(b, pos);
    // 0x47 gives 4 * 10 + 7 = 47. Half-bytes above 9 are not refused: 0xFF gives 165, which the
    // time and date decoders then reject as out of range.
    return (v >> 4) * 10 + (v & 0x0F);
}

// Low byte first: 0x34 0x12 gives 0x1234 = 4660.
int32_t word(const QByteArray& b, int32_t pos) { return byteAt(b, pos) | byteAt(b, pos + 1) << 8; }

int32_t bcd3(const QByteArray& b, int32_t pos) {
    // Highest digits first, unlike word(): 0x01 0x23 0x45 gives 12345.
    return bcdDigits(b, pos) * 10000 + bcdDigits(b, pos + 1) * 100 + bcdDigits(b, pos + 2);
}

// hh mm; "no event" when they make no time of day.
QTime bcdTime(const QByteArray& b, int32_t pos) {
    // Two 0xFF bytes give 165:165, which is no valid time and so becomes the "no event" value.
    const QTime t(bcdDigits(b, pos), bcdDigits(b, pos + 1), 0);
    return t.isValid() ? t : LifeCorder_No_Event_Time();
}

// yyyy mm dd; today when they make no date (the runtime's dates run from the
// year 100 to 9999).
QDate bcdDate(const QByteArray& b, int32_t pos) {
    const uint8_t y1 = byteAt(b, pos), y2 = byteAt(b, pos + 1);
    // 0x20 0x24 gives 2000 + 0 + 20 + 4 = 2024. Two 0xFF bytes give 16665, which the range check
    // below turns into today.
    const int year = (y1 >> 4) * 1000 + (y1 & 0x0F) * 100 + (y2 >> 4) * 10 + (y2 & 0x0F);
    const QDate d(year, bcdDigits(b, pos + 2), bcdDigits(b, pos + 3));
    return year >= 100 && year <= 9999 && d.isValid() ? d : QDate::currentDate();
}

QString text(const QByteArray& b, int32_t pos, int32_t length) {
    if (length <= 0) return LifeCorder_No_Data_Text();
    QByteArray bytes;
    bool allFF = true;
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t v = byteAt(b, pos + i);
        allFF = allFF && v == 0xFF;
        bytes.append(static_cast<char>(v));
    }
    // A field counts as empty when every byte is 0xFF; a single other byte makes the whole field,
    // its 0xFF bytes included, go through the code page.
    if (allFF) return LifeCorder_No_Data_Text();
    return platform::decodeCodePage(bytes, platform::codePageForCountry(strMultiCountry));
}

// A member ID whose leading number is 0 is no ID.
QString memberID(const QString& id) { return platform::vbVal(id) == 0 ? QString() : id; }

// Zero becomes 1 and any other value becomes 0, so applying it twice to 2 gives 1, not 2.
int32_t invertedGender(int32_t gender) { return gender == 0 ? 1 : 0; }

// One field of a block: a failure is logged under the decoder's name and marks
// the block's result, and decoding goes on with the next field.
class Block_Decoder {
public:
    Block_Decoder(const char* procedure, const QByteArray& bytes) : m_procedure(procedure), m_bytes(bytes) {}

    // A field that fails before its assignment keeps the value it had, so a structure that was not
    // reset can still show data of an earlier block. Exceptions other than Decode_Error pass
    // through to the caller.
    void operator()(const std::function<void(const QByteArray&)>& field) {
        try {
            field(m_bytes);
        } catch (const Decode_Error& e) {
            RunTimeErr_LogSave(m_procedure, Error_Text(e.number, e.description));
            // Later fields that succeed do not reset this, so one failure is enough to mark the
            // whole block.
            m_result = kLifeCorderDecodeError;
        }
    }
    int32_t result() const { return m_result; }

private:
    const char* m_procedure;
    // Held by reference: the block must outlive the decoder.
    const QByteArray& m_bytes;
    int32_t m_result = 0;
};

void logDecodeError(const char* procedure, const Decode_Error& e) {
    RunTimeErr_LogSave(procedure, Error_Text(e.number, e.description));
}

// Offsets 0 to 29 that the two blocks share (the error-code byte and the time
// only in the info block).
template <class Record>
void decodeCommon(Block_Decoder& field, Record& r) {
    field([&](const QByteArray& b) { r.fix_vantu = text(b, 0, 5); });
    field([&](const QByteArray& b) { r.device_cord = text(b, 5, 3); });
    field([&](const QByteArray& b) { r.version = byteAt(b, 8); });
    field([&](const QByteArray& b) { r.cpu_no = text(b, 10, 6); });
    // An ID of ten 0xFF bytes comes back from text() as the no-data text, which has no leading
    // number, and memberID() turns it into an empty string.
    field([&](const QByteArray& b) { r.id = memberID(text(b, 16, 10)); });
    field([&](const QByteArray& b) { r.date = bcdDate(b, 26); });
}

// Offsets 32 to 42, the body values the two blocks share.
template <class Record>
void decodeBody(Block_Decoder& field, Record& r) {
    field([&](const QByteArray& b) { r.gender = byteAt(b, 32); });
    field([&](const QByteArray& b) { r.age = byteAt(b, 33); });
    field([&](const QByteArray& b) { r.height = word(b, 34); });
    field([&](const QByteArray& b) { r.weight = word(b, 36); });
    field([&](const QByteArray& b) { r.target_aee = word(b, 38); });
    field([&](const QByteArray& b) { r.bmr_vantu = word(b, 40); });
    field([&](const QByteArray& b) { r.memory_days = byteAt(b, 42); });
}

// The second-format fields from `at`: the ID (30 digits), the flag, the pound weight.
template <class Record>
void decodeSecondFormat(Block_Decoder& field, Record& r, int32_t at) {
    // With `at` = 44 the ID takes bytes 44 to 73, the flag byte 74 and the weight bytes 75 and 76;
    // with `at` = 94 all of them lie 50 bytes further on.
    field([&](const QByteArray& b) { r.ver2_id = memberID(text(b, at, 30)); });
    field([&](const QByteArray& b) { r.measurement_flag = byteAt(b, at + 30); });
    field([&](const QByteArray& b) { r.weight_lb = word(b, at + 31); });
}

// The text "23:59:59" written in the display time format and read back: a
// format without seconds keeps 23:59.
QTime readBackTime(const QString& shown) {
    static const QRegularExpression re(R"((\d{1,2})\D+(\d{1,2})(?:\D+(\d{1,2}))?\s*([AaPp])?)");
    const QRegularExpressionMatch m = re.match(shown);
    if (!m.hasMatch()) return QTime(23, 59, 59);
    int hour = m.captured(1).toInt();
    const QString marker = m.captured(4).toUpper();
    // "11:59 PM" becomes 23:59:00: 12 is added to the hour, and the missing seconds read as 0.
    if (marker == "P" && hour < 12) hour += 12;
    if (marker == "A" && hour == 12) hour = 0;
    const QTime t(hour, m.captured(2).toInt(), m.captured(3).toInt());
    return t.isValid() ? t : QTime(23, 59, 59);
}

}  // namespace

QString LifeCorder_No_Data_Text() { return QString::fromUtf8("データなし"); }

// The value depends on strTimeFormat at the moment of the call, so compare a stored time with it
// only under the same format.
QTime LifeCorder_No_Event_Time() {
    return readBackTime(platform::vbFormatTime(QTime(23, 59, 59), strTimeFormat));
}

// On a position outside the block the result is 0, which is also a valid reading; the log entry is
// what tells them apart.
int32_t FlashManage_BCD_2_Long(const QByteArray& bdata, int32_t lPos) {
    Fill_LogSave("FUNCTIOM", "FlashManage_BCD_2_Long", 4);
    try {
        return bcdDigits(bdata, lPos);
    } catch (const Decode_Error& e) {
        logDecodeError("FlashManage_BCD_2_Long", e);
        return 0;
    }
}

int32_t FlashManage_BCD3_2_Long(const QByteArray& bdata, int32_t lPos) {
    Fill_LogSave("FUNCTIOM", "FlashManage_BCD3_2_Long", 4);
    try {
        return bcd3(bdata, lPos);
    } catch (const Decode_Error& e) {
        logDecodeError("FlashManage_BCD3_2_Long", e);
        return 0;
    }
}

QTime FlashManage_BCD_2_Time_HHMM(const QByteArray& bdata, int32_t lPos) {
    Fill_LogSave("FUNCTIOM", "FlashManage_BCD_2_Time_HHMM", 4);
    try {
        return bcdTime(bdata, lPos);
    } catch (const Decode_Error& e) {
        logDecodeError("FlashManage_BCD_2_Time_HHMM", e);
        return LifeCorder_No_Event_Time();
    }
}

QDate FlashManage_BCD_2_Date_YYYYMMDD(const QByteArray& bdata, int32_t lPos) {
    Fill_LogSave("FUNCTIOM", "FlashManage_BCD_2_Date_YYYYMMDD", 4);
    try {
        return bcdDate(bdata, lPos);
    } catch (const Decode_Error& e) {
        logDecodeError("FlashManage_BCD_2_Date_YYYYMMDD", e);
        return QDate::currentDate();
    }
}

int32_t DataConvert_File_Short_Long(const QByteArray& bdata, int32_t lIndex) {
    Fill_LogSave("FUNCTIOM", "DataConvert_File_Short_Long", 4);
    try {
        return word(bdata, lIndex);
    } catch (const Decode_Error& e) {
        logDecodeError("DataConvert_File_Short_Long", e);
        return 0;
    }
}

// A field that runs past the block gives an empty string, whereas one filled with 0xFF, or a
// length of 0 or less, gives the no-data text.
QString DataConvert_File_String_N_String(const QByteArray& bdata, int32_t lIndex, int32_t lLength) {
    Fill_LogSave("FUNCTIOM", "DataConvert_File_String_N_String", 4);
    try {
        return text(bdata, lIndex, lLength);
    } catch (const Decode_Error& e) {
        logDecodeError("DataConvert_File_String_N_String", e);
        return {};
    }
}

// Fills structLifeCorderFix in place and returns 0, or kLifeCorderDecodeError when at least one
// field failed. The version must be decoded before the branch at the end that chooses the format.
int32_t Convert_Flash_Manage_ByteArray(const QByteArray& byteTempLifeCorderData) {
    Fill_LogSave("FUNCTIOM", "Convert_Flash_Manage_ByteArray", 4);
    LifeCorder_Data_Info& r = structLifeCorderFix;
    Block_Decoder field("Convert_Flash_Manage_ByteArray", byteTempLifeCorderData);
    decodeCommon(field, r);
    field([&](const QByteArray& b) { r.error_cord = byteAt(b, 9); });
    field([&](const QByteArray& b) { r.time = bcdTime(b, 30); });
    decodeBody(field, r);
    field([&](const QByteArray& b) { r.page_now = byteAt(b, 43); });
    // Version 1 stores the gender the other way round, so it is flipped to give both formats one
    // meaning. That version has no second-format fields, and they keep whatever the structure held
    // before.
    if (r.version == 1) r.gender = invertedGender(r.gender);
    else decodeSecondFormat(field, r, 44);
    return field.result();
}

// Needs structLifeCorderFix from the same pedometer already decoded, since its version picks the
// format here. Returns 0, or kLifeCorderDecodeError when at least one field failed; the remaining
// fields are filled either way.
int32_t FlashData_ConvertByteArray2Struct(const QByteArray& arrayByteLifeCorderRecordData,
                                          LifeCorder_Record_Data& structLifeCorderRecordData) {
    Fill_LogSave("FUNCTIOM", "FlashData_ConvertByteArray2Struct", 4);
    LifeCorder_Record_Data& r = structLifeCorderRecordData;
    Block_Decoder field("FlashData_ConvertByteArray2Struct", arrayByteLifeCorderRecordData);
    decodeCommon(field, r);
    decodeBody(field, r);
    field([&](const QByteArray& b) { r.weekday = byteAt(b, 43); });
    field([&](const QByteArray& b) { r.dee = word(b, 44); });
    field([&](const QByteArray& b) { r.aee = word(b, 46); });
    field([&](const QByteArray& b) { r.step_count = bcd3(b, 48); });
    // The ten words start at bytes 51, 53 and so on up to 69.
    for (int k = 0; k < 10; ++k) field([&](const QByteArray& b) { r.intensity[k] = word(b, 51 + 2 * k); });
    field([&](const QByteArray& b) { r.micro_excursion = word(b, 71); });
    for (int k = 0; k < 10; ++k) field([&](const QByteArray& b) { r.event[k] = bcdTime(b, 73 + 2 * k); });
    // Bytes 93 and 94; byte 94 is also the first byte of the second-format ID.
    field([&](const QByteArray& b) { r.micro_act = word(b, 93); });
    // The connected device's format decides, not the day block's own version byte.
    if (structLifeCorderFix.version != 1) decodeSecondFormat(field, r, 94);
    else r.gender = invertedGender(r.gender);
    // Each byte holds two levels, the high half first, so 2 x 180 bytes fill 720 entries. For i =
    // 1, byte 249 = 0x3A sets entries 2 and 3 to 3 and 10, and byte 497 sets entries 362 and 363.
    // The last byte read is 675, so a complete block has at least 676 bytes.
    for (int i = 0; i < 180; ++i) {
        field([&](const QByteArray& b) {
            // Both bytes are read before anything is stored, so if either is out of range all four
            // entries stay unchanged.
            const uint8_t am = byteAt(b, 248 + i), pm = byteAt(b, 496 + i);
            r.activity_level[2 * i] = am >> 4;
            r.activity_level[2 * i + 1] = am & 0x0F;
            r.activity_level[360 + 2 * i] = pm >> 4;
            r.activity_level[361 + 2 * i] = pm & 0x0F;
        });
    }
    return field.result();
}

// Run this before decoding an info block, so that fields the block lacks or that fail do not keep
// the previous pedometer's values. Date and time start at the present moment, not at a null value.
void LifeCorder_Data_Info_Structure_Init() {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Data_Info_Structure_Init", 4);
    structLifeCorderFix = LifeCorder_Data_Info{};
    structLifeCorderFix.date = QDate::currentDate();
    structLifeCorderFix.time = QTime::currentTime();
}

// intLifeCorderDayCount must be set first, because it fixes the size. Earlier day records are
// discarded.
void LifeCorder_Record_Data_Structure_Init() {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Record_Data_Structure_Init", 4);
    try {
        LifeCorder_Record_Data blank;
        blank.date = QDate::currentDate();
        blank.time = QTime::currentTime();
        blank.event.fill(blank.time);
        // One element more than the day count: 5 days give 6 elements, so index 5 is valid. A
        // negative count is taken as 0 and still leaves one element.
        arrayLifeCorderRecordData.assign(static_cast<size_t>(std::max<int>(intLifeCorderDayCount, 0)) + 1, blank);
    } catch (const std::exception& e) {
        RunTimeErr_LogSave("LifeCorder_Record_Data_Structure_Init", Error_Text(7, QString::fromUtf8(e.what())));
        // A failed allocation ends here: the link goes to its run-time error state and the
        // exception does not reach the caller.
        byteLifeCorderLinkState = 16;
    }
}
