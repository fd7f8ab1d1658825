#pragma once
// The pedometer's blocks and the records they fill: the info block (248 bytes,
// block 0) and the day blocks (744 bytes, blocks 3d + 7) of the maker's
// pedometer, their decoders, and the in-memory info record and day records that
// the link, the read-and-save window, the storing and the upload share. The
// vendor's pedometer fills the same records from its CSV dump.
//
// The block decoders go on after a field that cannot be decoded (the error is
// logged) and then return -30000 instead of 0.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>
#include <vector>

// What a decoder returns after an error.
inline constexpr int32_t kLifeCorderDecodeError = -30000;
// The text of a field whose bytes are all 0xFF ("no data").
QString LifeCorder_No_Data_Text();

// The info record of the connected pedometer.
struct LifeCorder_Data_Info {
    QString fix_vantu;    // the device's mark (5 characters); "VUVI" after a CSV import
    QString device_cord;  // device code (3 characters)
    uint8_t version = 0;  // 1 = first format
    uint8_t error_cord = 0;
    QString cpu_no;       // the device's CPU number: its identity
    QString id;           // member ID held by the device; empty when its number is 0
    QDate date;
    QTime time;
    int32_t gender = 0;   // 1 male, 0 female
    int32_t age = 0;
    int32_t height = 0;   // tenths of cm (whole cm after a CSV import)
    int32_t weight = 0;   // tenths of kg (whole kg after a CSV import)
    int32_t target_aee = 0;
    int32_t bmr_vantu = 0;
    int32_t memory_days = 0;  // record period in days
    int32_t page_now = 0;     // days recorded
    QString ver2_id;          // second-format member ID; empty when its number is 0
    int32_t measurement_flag = 0;
    int32_t weight_lb = 0;
};

// One recorded day.
struct LifeCorder_Record_Data {
    QString fix_vantu;
    QString device_cord;
    uint8_t version = 0;
    uint8_t error_cord = 0;
    QString cpu_no;
    QString id;
    QDate date;
    QTime time;
    int32_t gender = 0;
    int32_t age = 0;
    int32_t height = 0;
    int32_t weight = 0;
    int32_t target_aee = 0;
    int32_t bmr_vantu = 0;
    int32_t memory_days = 0;
    uint8_t weekday = 0;
    int32_t dee = 0;         // the day's total energy, kcal
    int32_t aee = 0;         // the day's activity energy, kcal
    int32_t step_count = 0;
    std::array<int32_t, 10> intensity{};  // intensity0 ... intensity9
    int32_t micro_excursion = 0;
    std::array<QTime, 10> event{};        // event1 ... event10; 23:59:59 is no event
    int32_t micro_act = 0;
    QString ver2_id;
    int32_t measurement_flag = 0;
    int32_t weight_lb = 0;
    // The day's level per two minutes from 00:00 (entry k: minutes 2k and 2k + 1),
    // each a code 0 to 15.
    std::array<uint8_t, 720> activity_level{};
};

// The info record of the connected pedometer or of the last CSV dump.
extern LifeCorder_Data_Info structLifeCorderFix;
// The day records, entries 0 to intLifeCorderDayCount: a device read fills 1 to
// N (entry 0 stays blank), a CSV import 0 to N - 1.
extern std::vector<LifeCorder_Record_Data> arrayLifeCorderRecordData;
extern int16_t intLifeCorderDayCount;
// The raw day blocks of a device read; entry d - 1 holds day d.
extern std::vector<QByteArray> arrayLifeCorderDayBlock;
// The handle of the open pedometer.
extern int32_t lngLifeCorderHandle;

// Byte decoders; `lPos`/`lIndex` count from 0.
// High nibble x 10 + low nibble of one byte, without a range check (0xFF gives 165).
int32_t FlashManage_BCD_2_Long(const QByteArray& bdata, int32_t lPos);
// Three BCD bytes as a six-digit number (02 46 80 gives 24680); 0 after an error.
int32_t FlashManage_BCD3_2_Long(const QByteArray& bdata, int32_t lPos);
// hh mm as a time of day; 23:59:59 when that is no valid time.
QTime FlashManage_BCD_2_Time_HHMM(const QByteArray& bdata, int32_t lPos);
// yyyy mm dd (four year nibbles, then month and day); today when no valid date.
QDate FlashManage_BCD_2_Date_YYYYMMDD(const QByteArray& bdata, int32_t lPos);
// 16 bits, low byte first; 0 after an error.
int32_t DataConvert_File_Short_Long(const QByteArray& bdata, int32_t lIndex);
// `lLength` bytes as text in the system code page, untrimmed; "no data" when
// every byte is 0xFF or the length is 0.
QString DataConvert_File_String_N_String(const QByteArray& bdata, int32_t lIndex, int32_t lLength);

// The info block into structLifeCorderFix: 0, or -30000 after an error.
int32_t Convert_Flash_Manage_ByteArray(const QByteArray& byteTempLifeCorderData);
// One day block into `structLifeCorderRecordData`; the version of
// structLifeCorderFix decides the second-format fields and the sex inversion.
int32_t FlashData_ConvertByteArray2Struct(const QByteArray& arrayByteLifeCorderRecordData,
                                          LifeCorder_Record_Data& structLifeCorderRecordData);

// Blanks structLifeCorderFix (date today, time now).
void LifeCorder_Data_Info_Structure_Init();
// Blanks entries 0 to intLifeCorderDayCount of arrayLifeCorderRecordData (the
// array is sized to them; events at the current time of day).
void LifeCorder_Record_Data_Structure_Init();

// The time 23:59:59 as the display time format keeps it: "no event".
QTime LifeCorder_No_Event_Time();
