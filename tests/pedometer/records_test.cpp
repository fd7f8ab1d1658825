// The pedometer's block decoders: the byte cases of the info and day blocks, the
// fallbacks of the BCD dates and times, and a round trip through the simulated
// pedometer's own encoding.
#include "database/settings.h"
#include "pedometer/lifecorder_records.h"
#include "platform/vuvi_simulator.h"
#include "support/install_fixture.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Feeds hand-made and simulated blocks to the decoders and compares the fields they fill. The info
// decoder writes into the global structLifeCorderFix, and the day decoder takes the format version
// from there, so a test sets or decodes the info before it decodes a day. Most tests patch a few
// bytes of an otherwise plain block, so that a wrong offset or byte order shows in one field. The
// fixture keeps copies of that global record and of the display time format, and puts them back
// after each test, because the tests overwrite both.
class Records : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        savedTimeFormat = strTimeFormat;
        savedFix = structLifeCorderFix;
    }
    void TearDown() override {
        strTimeFormat = savedTimeFormat;
        structLifeCorderFix = savedFix;
        InstallFixture::TearDown();
    }

    // A second-format info block of plain values, with bytes replaced at `at`.
    static QByteArray infoBlock(int at = -1, const QByteArray& bytes = {}) {
        platform::Simulated_Pedometer_Info info;
        info.id = "0000000123";
        info.ver2Id = "123";
        info.date = QDate(2013, 4, 19);
        info.time = QTime(9, 5);
        info.age = 40;
        info.height = 1705;
        info.weight = 650;
        // The second argument comes back as page_now, which is why the untouched block is expected
        // to read 7 there.
        QByteArray b = platform::Simulated_Info_Block(info, 7);
        // The replaced stretch is as long as the new bytes, so the block keeps its size and every
        // later offset stays put. With the default of -1 nothing is replaced.
        if (at >= 0) b.replace(at, bytes.size(), bytes);
        return b;
    }
    // A day block of 744 zero bytes with only the mark filled in, so that a test sets just the
    // bytes it checks.
    static QByteArray dayBlock(int at = -1, const QByteArray& bytes = {}) {
        QByteArray b(744, '\0');
        b.replace(0, 5, "VANTU");
        if (at >= 0) b.replace(at, bytes.size(), bytes);
        return b;
    }

    QString savedTimeFormat;
    LifeCorder_Data_Info savedFix;
};

// Each case spoils or sets one field, and the decoder must still return 0: a bad field falls back
// to a substitute value and does not make the block an error.
TEST_F(Records, InfoBlockFieldCases) {
    const QDate today = QDate::currentDate();
    struct Case {
        const char* what;
        int at;
        QByteArray bytes;
        std::function<void()> check;
    };
    // The second value is the offset in the info block: CPU number at 10, member ID at 16, BCD
    // date at 26, BCD time at 30, height at 34 and weight at 36.
    const Case cases[] = {
        {"ten '0' make no member ID", 16, "0000000000", [] { EXPECT_EQ(structLifeCorderFix.id, ""); }},
        {"ten 0xFF make no member ID", 16, QByteArray(10, '\xFF'), [] { EXPECT_EQ(structLifeCorderFix.id, ""); }},
        {"a CPU number of 0xFF is 'no data'", 10, QByteArray(6, '\xFF'),
         [] { EXPECT_EQ(structLifeCorderFix.cpu_no, LifeCorder_No_Data_Text()); }},
        {"date FF FF FF FF reads as today", 26, QByteArray(4, '\xFF'),
         [&] { EXPECT_EQ(structLifeCorderFix.date, today); }},
        {"30 February reads as today", 26, QByteArray("\x20\x13\x02\x30", 4),
         [&] { EXPECT_EQ(structLifeCorderFix.date, today); }},
        {"time FF FF reads as 23:59:59", 30, QByteArray(2, '\xFF'),
         [] { EXPECT_EQ(structLifeCorderFix.time, QTime(23, 59, 59)); }},
        {"16-bit values low byte first", 34, QByteArray("\xA9\x06\x8A\x02", 4), [] {
             // 0x06A9 is 6 * 256 + 169 = 1705 and 0x028A is 2 * 256 + 138 = 650. The bytes are
             // spelled out here so that the order is checked apart from the simulator's own
             // encoding.
             EXPECT_EQ(structLifeCorderFix.height, 1705);
             EXPECT_EQ(structLifeCorderFix.weight, 650);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The decoder fills a global, so it is cleared first; otherwise a value left by the case
        // before could satisfy the check.
        structLifeCorderFix = LifeCorder_Data_Info{};
        EXPECT_EQ(Convert_Flash_Manage_ByteArray(infoBlock(c.at, c.bytes)), 0);
        c.check();
    }
    // Untouched, the block reads back as written.
    structLifeCorderFix = LifeCorder_Data_Info{};
    ASSERT_EQ(Convert_Flash_Manage_ByteArray(infoBlock()), 0);
    EXPECT_EQ(structLifeCorderFix.fix_vantu, "VANTU");
    EXPECT_EQ(structLifeCorderFix.id, "0000000123");
    EXPECT_EQ(structLifeCorderFix.date, QDate(2013, 4, 19));
    EXPECT_EQ(structLifeCorderFix.time, QTime(9, 5));
    EXPECT_EQ(structLifeCorderFix.gender, 1);
    EXPECT_EQ(structLifeCorderFix.page_now, 7);
    // The second-format ID is 30 characters wide, so "123" comes back behind 27 zeros.
    EXPECT_EQ(structLifeCorderFix.ver2_id, QString(27, '0') + "123");
}

TEST_F(Records, FirstFormatInvertsTheSexAndReadsNoSecondFormatFields) {
    struct Case {
        char genderByte;
        int gender;
    };
    // In the first format byte 32 reads inverted: 0 gives gender 1, and any of the other values
    // tried, 1 or 5, gives 0.
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{5, 0}}) {
        QByteArray b = infoBlock(8, QByteArray(1, '\x01'));
        b[32] = c.genderByte;
        // Fills bytes 44 to 73, where the second format keeps its member ID. The decoder must
        // leave ver2_id empty although there is text to read.
        b.replace(44, 30, QByteArray(30, '7'));
        structLifeCorderFix = LifeCorder_Data_Info{};
        ASSERT_EQ(Convert_Flash_Manage_ByteArray(b), 0);
        EXPECT_EQ(structLifeCorderFix.gender, c.gender) << int(c.genderByte);
        EXPECT_EQ(structLifeCorderFix.ver2_id, "");
    }
    // A day block follows the connected device's format, not its own version byte.
    LifeCorder_Record_Data day;
    // The day block claims format 2 in byte 8, but structLifeCorderFix still holds version 1 from
    // the last pass of the loop. Byte 32 is therefore read inverted, and 0 gives gender 1.
    QByteArray b = dayBlock(8, QByteArray(1, '\x02'));
    b[32] = 0;
    ASSERT_EQ(FlashData_ConvertByteArray2Struct(b, day), 0);
    EXPECT_EQ(day.gender, 1);
    EXPECT_EQ(day.ver2_id, "");
}

TEST_F(Records, DayBlockFieldCases) {
    structLifeCorderFix = LifeCorder_Data_Info{};
    // No info block is decoded in this test, so the version that the day decoder looks up is set
    // by hand.
    structLifeCorderFix.version = 2;
    // Three BCD bytes with the highest digits first: 02 46 80 reads as 024680, which is 24680
    // steps.
    QByteArray b = dayBlock(48, QByteArray("\x02\x46\x80", 3));
    // One byte holds two activity slots, the high half first: 0x3A gives 3 for slot 0 and 10 for
    // slot 1.
    b[248] = '\x3A';
    // The second half of the day starts at byte 496 with slot 360, so byte 496 + 179 holds slots
    // 360 + 2 * 179 = 718 and 719.
    b[496 + 179] = '\x5F';
    b.replace(73, 4, QByteArray("\x07\x30\xFF\xFF", 4));  // events 1 and 2
    // This write must come before the ID below, which overwrites byte 94 with the character '0'.
    b.replace(93, 2, QByteArray("\x22\x11", 2));          // micro_act, then the second-format ID over byte 94
    b.replace(94, 30, QByteArray(27, '0') + "123");
    LifeCorder_Record_Data day;
    ASSERT_EQ(FlashData_ConvertByteArray2Struct(b, day), 0);
    EXPECT_EQ(day.step_count, 24680);
    EXPECT_EQ(day.activity_level[0], 3);
    EXPECT_EQ(day.activity_level[1], 10);
    EXPECT_EQ(day.activity_level[718], 5);
    EXPECT_EQ(day.activity_level[719], 15);
    EXPECT_EQ(day.event[0], QTime(7, 30));
    EXPECT_EQ(day.event[1], QTime(23, 59, 59));
    // The low byte is the 0x22 at 93 and the high byte is the ID's first '0', 0x30, at 94: 0x3022,
    // or 12322.
    EXPECT_EQ(day.micro_act, 0x22 | '0' << 8);
    EXPECT_EQ(day.ver2_id, QString(27, '0') + "123");
}

TEST_F(Records, DecodersFallBackAndABlockTooShortReportsAnError) {
    // BCD digits are not checked for range: 0xFF gives 15 * 10 + 15 = 165.
    EXPECT_EQ(FlashManage_BCD_2_Long(QByteArray(1, '\xFF'), 0), 165);
    EXPECT_EQ(FlashManage_BCD3_2_Long(QByteArray("\x02\x46", 2), 0), 0);  // past the end
    EXPECT_EQ(DataConvert_File_Short_Long(QByteArray(1, '\x01'), 0), 0);
    EXPECT_EQ(DataConvert_File_String_N_String("abc", 0, 0), LifeCorder_No_Data_Text());
    // QDate has no year 0, so the date is invalid although its month and day are fine.
    EXPECT_EQ(FlashManage_BCD_2_Date_YYYYMMDD(QByteArray("\x00\x00\x01\x01", 4), 0), QDate::currentDate());
    // "No event" is 23:59:59 as the display time format keeps it.
    strTimeFormat = "hh:mm";
    // Hour 24 is no valid time, so the value becomes "no event". A format without seconds cuts
    // that to 23:59:00, so code that looks for "no event" must allow for the display format.
    EXPECT_EQ(FlashManage_BCD_2_Time_HHMM(QByteArray("\x24\x00", 2), 0), QTime(23, 59));
    strTimeFormat = "hh:mm:ss AM/PM";
    EXPECT_EQ(FlashManage_BCD_2_Time_HHMM(QByteArray("\x24\x00", 2), 0), QTime(23, 59, 59));

    structLifeCorderFix = LifeCorder_Data_Info{};
    // The cut at 40 bytes lies behind height and weight. The error does not undo what was already
    // read, so a caller has to go by the return value and not by the filled fields.
    EXPECT_EQ(Convert_Flash_Manage_ByteArray(infoBlock().left(40)), kLifeCorderDecodeError);
    EXPECT_EQ(structLifeCorderFix.fix_vantu, "VANTU");  // the fields before the end are read
    EXPECT_EQ(structLifeCorderFix.height, 1705);
    LifeCorder_Record_Data day;
    // 500 bytes end just after the start of the second activity half at 496.
    EXPECT_EQ(FlashData_ConvertByteArray2Struct(dayBlock().left(500), day), kLifeCorderDecodeError);
}

// What the simulated pedometer writes is what the program reads.
TEST_F(Records, SimulatedBlocksReadBackFieldForField) {
    platform::Simulated_Pedometer_Info info;
    info.deviceCode = "EX2";
    info.cpuNo = "C00042";
    info.id = "77";
    info.date = QDate(2013, 4, 19);
    info.time = QTime(14, 58);
    info.gender = 0;
    info.age = 61;
    info.height = 1582;
    info.weight = 713;
    info.bmr = 1234;
    info.ver2Id = "77";
    info.measurementFlag = 3;
    info.weightLb = 157;
    platform::Simulated_Pedometer_Day d = platform::Simulated_Sample_Day(2, 3, QDate(2013, 4, 18));
    // Zero is the day's own value: r.age must stay 0 and not be filled from the info block's 61.
    d.age = 0;
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        info.version = version;
        structLifeCorderFix = LifeCorder_Data_Info{};
        // This must precede the day block in each pass, since it sets the version by which that
        // block is decoded.
        ASSERT_EQ(Convert_Flash_Manage_ByteArray(platform::Simulated_Info_Block(info, 3)), 0);
        const LifeCorder_Data_Info& f = structLifeCorderFix;
        EXPECT_EQ(f.device_cord, "EX2");
        EXPECT_EQ(f.version, version);
        EXPECT_EQ(f.cpu_no, "C00042");
        EXPECT_EQ(f.id, "0000000077");
        EXPECT_EQ(f.time, QTime(14, 58));
        // Both versions must give 0, so the simulator has to write the first format's sex byte
        // inverted.
        EXPECT_EQ(f.gender, 0);
        EXPECT_EQ(f.age, 61);
        EXPECT_EQ(f.bmr_vantu, 1234);
        EXPECT_EQ(f.memory_days, 3);
        // The weight in pounds, like the measurement flag below, is read in the second format only
        // and stays 0 in the first.
        EXPECT_EQ(f.weight_lb, version == 1 ? 0 : 157);
        LifeCorder_Record_Data r;
        ASSERT_EQ(FlashData_ConvertByteArray2Struct(platform::Simulated_Day_Block(info, d), r), 0);
        EXPECT_EQ(r.date, QDate(2013, 4, 17));
        EXPECT_EQ(r.gender, 0);
        EXPECT_EQ(r.age, 0);
        EXPECT_EQ(r.height, 1582);
        EXPECT_EQ(r.weekday, d.weekday);
        EXPECT_EQ(r.dee, d.dee);
        EXPECT_EQ(r.aee, d.aee);
        EXPECT_EQ(r.step_count, d.steps);
        EXPECT_EQ(r.intensity[9], d.intensity[9]);
        EXPECT_EQ(r.micro_excursion, d.microExcursion);
        // An event the simulator does not have is an invalid QTime, which comes back from the
        // block as 23:59:59.
        EXPECT_EQ(r.event[0], d.events[0].isValid() ? d.events[0] : QTime(23, 59, 59));
        EXPECT_EQ(r.event[9], QTime(23, 59, 59));
        EXPECT_EQ(r.measurement_flag, version == 1 ? 0 : 3);
        // ASSERT ends the test at the first wrong slot, where EXPECT could report up to 720 of
        // them.
        for (int k = 0; k < 720; ++k) ASSERT_EQ(r.activity_level[k], d.activity[k]) << k;
    }
}

TEST_F(Records, BlankingSetsTodayNowAndSizesTheDays) {
    structLifeCorderFix.cpu_no = "X";
    LifeCorder_Data_Info_Structure_Init();
    EXPECT_EQ(structLifeCorderFix.cpu_no, "");
    EXPECT_EQ(structLifeCorderFix.date, QDate::currentDate());
    const int16_t savedCount = intLifeCorderDayCount;
    intLifeCorderDayCount = 4;
    LifeCorder_Record_Data_Structure_Init();
    // A count of 4 gives five entries, because days read from the device sit at 1 to 4 while a CSV
    // import starts at 0.
    ASSERT_EQ(arrayLifeCorderRecordData.size(), 5u);
    EXPECT_EQ(arrayLifeCorderRecordData[4].date, QDate::currentDate());
    EXPECT_EQ(arrayLifeCorderRecordData[4].event[9], arrayLifeCorderRecordData[4].time);
    intLifeCorderDayCount = savedCount;
    // Sizes the array for the restored count again, so that count and array agree for whatever
    // runs next.
    LifeCorder_Record_Data_Structure_Init();
}

}  // namespace
