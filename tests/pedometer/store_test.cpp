// Storing a pedometer reading: the info row and its lookups, the day rows added
// or rewritten, the days a reading skips, the one transaction a reading is stored
// in, and the binding of the pedometer to the member.
#include "pedometer/pedometer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "pedometer/lifecorder_binding.h"
#include "pedometer/lifecorder_lookups.h"
#include "pedometer/lifecorder_records.h"
#include "pedometer/lifecorder_store.h"
#include "platform/msgbox.h"

#include <gtest/gtest.h>

namespace {

// Checks what storing a reading leaves in the pedometer database and in the member's row. readInto
// takes the place of a real reading: it decodes the info block and then each day into the global
// records, and Store_LifeCorder_Reading works from those. A test can therefore change the records
// between reading and storing. The results are then read back with queries of the test's own or
// through the lookup functions.
class Store : public PedometerTest {
protected:
    // The records as a complete read of `image` leaves them.
    void readInto(const platform::Simulated_Pedometer_Image& image) {
        device.Plug(image);
        structLifeCorderFix = LifeCorder_Data_Info{};
        // Has to come before the days: it supplies both the counts used below and the version by
        // which day blocks are decoded.
        ASSERT_EQ(Convert_Flash_Manage_ByteArray(device.Info_Block()), 0);
        // The larger of the two counts is used, so an image with four recorded days and memoryDays
        // 6 is read as six, the last two blank.
        intLifeCorderDayCount = static_cast<int16_t>(std::max(structLifeCorderFix.memory_days, structLifeCorderFix.page_now));
        // Sizes the array from the count just set. Without it the entries 1 to N written below
        // might not exist.
        LifeCorder_Record_Data_Structure_Init();
        for (int d = 1; d <= intLifeCorderDayCount; ++d) {
            QByteArray block(744, '\0');
            const int32_t h = device.Open();
            // A day fills three pages, and day 1 begins at page 10, hence 3 * d + 7.
            ASSERT_NE(device.BRead(h, 0, 0, static_cast<int16_t>(3 * d + 7), reinterpret_cast<uint8_t*>(block.data()), 744), 0);
            ASSERT_EQ(FlashData_ConvertByteArray2Struct(block, arrayLifeCorderRecordData[static_cast<size_t>(d)]), 0);
        }
    }
    // Gives the bound CPU number, followed by "+" when the member is marked as having pedometer
    // data, so one comparison checks both; an unbound member gives "".
    QString memberCpu(const QString& id) {
        const platform::Recordset rs = objTodayMeasureDB.OpenRecordset(
            "SELECT lifecorder_cpuno, lifecorder_data_exist_state FROM member_info WHERE id_num = ?", {id});
        return rs.Fields("lifecorder_cpuno").toText() + (rs.Fields("lifecorder_data_exist_state").toBool() ? "+" : "");
    }
    // Sorted by date, so that the lists from two saves can be compared entry by entry.
    std::vector<qint64> dayKeys(const QString& id) {
        std::vector<qint64> keys;
        platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
        for (platform::Recordset rs = db.OpenRecordset(
                 "SELECT simple_index FROM life_corder_record_data WHERE lc_data_torvanel_id = ? ORDER BY lc_data_date",
                 {id});
             !rs.IsEOF(); rs.MoveNext())
            keys.push_back(rs.Fields(0).toLong());
        return keys;
    }
};

TEST_F(Store, SavingTheSameReadingTwiceKeepsOneRowPerDay) {
    addMember("000123", "Ann");
    readInto(makerImage("123", 5));
    // The blanks around the ID must be trimmed before storing, since the rows are looked up under
    // "000123" below.
    ASSERT_TRUE(Store_LifeCorder_Reading(" 000123 "));
    const std::vector<qint64> first = dayKeys("000123");
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(rowCount("life_corder_Info"), 1);
    EXPECT_EQ(memberCpu("000123"), "A12345+");
    // A day the device changed meanwhile is rewritten with its new values.
    arrayLifeCorderRecordData[3].step_count = 4321;
    ASSERT_TRUE(Store_LifeCorder_Reading("000123"));
    // The same keys show that the rows were updated in place and not deleted and inserted anew.
    EXPECT_EQ(dayKeys("000123"), first);
    EXPECT_EQ(rowCount("life_corder_Info"), 1);
    EXPECT_EQ(rowCount("life_corder_record_data", "lc_data_step_count = 4321 AND lc_data_received_date = ?",
                       {QDate::currentDate()}),
              1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Store, DayRowsCarryTheReadingAndTheChosenMember) {
    addMember("000777", "Cy");
    platform::Simulated_Pedometer_Image image = makerImage("123", 2);
    // Midnight is a real time of day and must be stored as 00:00:00, not taken for a missing
    // event, which is 23:59:59.
    image.days[0].events.fill(QTime(0, 0));
    readInto(image);
    ASSERT_TRUE(Store_LifeCorder_Reading("000777"));
    platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
    const platform::Recordset info = db.OpenRecordset("SELECT * FROM life_corder_Info");
    // The image's ID is 123 but the reading is stored for 000777: the chosen member goes into
    // lc_torvanel_id, while lc_id keeps the ID from the device.
    EXPECT_EQ(info.Fields("lc_torvanel_id").toText(), "000777");
    EXPECT_EQ(info.Fields("lc_id").toText(), "0000000123");
    EXPECT_EQ(info.Fields("lc_time").toText(), "09:05:00");
    EXPECT_EQ(info.Fields("lc_height").toLong(), 1705);
    const platform::Recordset day = db.OpenRecordset("SELECT * FROM life_corder_record_data ORDER BY lc_data_date");
    // Each day row points to its info row by key, so the info row must be written first.
    EXPECT_EQ(day.Fields("linfo_index").toLong(), info.Fields("lcindex").toLong());
    EXPECT_EQ(day.Fields("lc_data_id").toText(), "0000000123");  // the device's ID
    EXPECT_EQ(day.Fields("lc_data_fix_vantu").toText(), "");
    EXPECT_EQ(day.Fields("lc_data_date").toDate(), QDate(2013, 4, 17));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(day.Fields("lc_data_event" + QString::number(k)).toText(), "00:00:00");
    const QStringList am = day.Fields("lc_data_12hour_am").toText().split('|');
    // The 720 slots are stored as two texts of 360 values each, separated by '|'.
    ASSERT_EQ(am.size(), 360);
    EXPECT_EQ(am[0], QString::number(image.days[0].activity[0]));
    EXPECT_EQ(day.Fields("lc_data_12hour_pm").toText().split('|').size(), 360);
}

TEST_F(Store, MakerPagesWithoutAgeOrHeightAreSkippedButImportedDaysAreNot) {
    addMember("000123", "Ann");
    platform::Simulated_Pedometer_Image image = makerImage("123", 4);
    image.days[1].age = 0;
    image.days[2].height = 0;
    image.info.memoryDays = 6;  // two blank pages after the recorded days
    readInto(image);
    ASSERT_TRUE(Store_LifeCorder_Reading("000123"));
    // Six entries are read. Days 2 and 3 lack age or height and pages 5 and 6 are blank, which
    // leaves days 1 and 4.
    EXPECT_EQ(rowCount("life_corder_record_data"), 2);

    // The CSV import fills entries 0 to N - 1 and has no blank pages.
    strLifeCorderSelect = "VUVI";
    structLifeCorderFix.cpu_no = "V00001";
    structLifeCorderFix.page_now = 3;
    // A count of 2 makes three entries, 0 to 2, which match the page_now of 3 set above.
    intLifeCorderDayCount = 2;
    LifeCorder_Record_Data_Structure_Init();
    for (int j = 0; j < 3; ++j) {
        // Only the CPU number and the date are filled in. Age and height are not, and the days
        // must be stored all the same, because the rule that skips such pages is for the maker's
        // reading alone.
        arrayLifeCorderRecordData[j].cpu_no = "V00001";
        arrayLifeCorderRecordData[j].date = QDate(2013, 4, 1 + j);
    }
    ASSERT_TRUE(Store_LifeCorder_Reading("000123"));
    EXPECT_EQ(rowCount("life_corder_record_data", "lc_data_cpu_no = 'V00001'"), 3);
}

// A reading is stored whole or not at all: a day that fails takes the info row
// and the days before it back with it, and the member stays unbound.
TEST_F(Store, FailureAtTheFifthDayLeavesTheFileAsItWasAndSaysSo) {
    addMember("000123", "Ann");
    readInto(makerImage("123", 7));
    // Days read from the device start at entry 1, so entry 5 is the fifth day.
    const QDate fifth = arrayLifeCorderRecordData[5].date;
    {
        platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
        // The trigger refuses only this one date. The info row and four days are written before
        // the failure, so the empty tables below show that they were taken back.
        db.Execute("CREATE TRIGGER refuse_day BEFORE INSERT ON life_corder_record_data WHEN NEW.lc_data_date = '" +
                   fifth.toString(Qt::ISODate) + "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    EXPECT_FALSE(Store_LifeCorder_Reading("000123"));
    EXPECT_EQ(rowCount("life_corder_Info"), 0);
    EXPECT_EQ(rowCount("life_corder_record_data"), 0);
    EXPECT_EQ(memberCpu("000123"), "");
    ASSERT_EQ(messages().size(), 1);
    // The database's own error text must reach the user's message.
    EXPECT_TRUE(messages().front().contains("disk full")) << messages().front().toStdString();
    // The connection is usable again: the next save stores the reading.
    Open_Database_File(LifeCorder_DataBase_Path()).Execute("DROP TRIGGER refuse_day");
    EXPECT_TRUE(Store_LifeCorder_Reading("000123"));
    EXPECT_EQ(rowCount("life_corder_record_data"), 7);
}

TEST_F(Store, OnePedometerForTwoMembersKeepsTheirRowsApart) {
    addMember("000123", "Ann");
    addMember("000456", "Bob");
    readInto(makerImage("123", 3));
    ASSERT_TRUE(Store_LifeCorder_Reading("000123"));
    // The same records are stored again for another member. Rows must be matched by member as well
    // as by CPU number, or Bob's save would overwrite Ann's.
    ASSERT_TRUE(Store_LifeCorder_Reading("000456"));
    EXPECT_EQ(dayKeys("000123").size(), 3u);
    EXPECT_EQ(dayKeys("000456").size(), 3u);
    // The lookups trim both the ID and the CPU number; a pair that has no row gives 0.
    const double ann = Get_LifeCorder_Member_Index(" 000123", "A12345 ");
    const double bob = Get_LifeCorder_Member_Index("000456", "A12345");
    EXPECT_GT(ann, 0);
    EXPECT_GT(bob, ann);
    EXPECT_EQ(Get_LifeCorder_Member_Index("000123", "B99999"), 0);
    EXPECT_TRUE(Exist_Check_LifeCorder_Data("000456 ", " A12345"));
    EXPECT_FALSE(Exist_Check_LifeCorder_Data("000789", "A12345"));
    EXPECT_TRUE(Search_Used_ID_And_CpuNo_In_LifeCorder("000123", "A12345"));
    // True means that the member has a row for this day from this pedometer; the date text is
    // trimmed as well.
    EXPECT_TRUE(Except_State_LifeCorderData("000123", "A12345", " 2013-04-18 "));
    EXPECT_FALSE(Except_State_LifeCorderData("000123", "A12345", "2013-04-19"));
    EXPECT_EQ(memberCpu("000123"), "A12345+");
    EXPECT_EQ(memberCpu("000456"), "A12345+");
}

TEST_F(Store, WritersAndTheDatabaseRefuseWhatTheKeysForbid) {
    structLifeCorderFix.cpu_no = "A12345";
    EXPECT_TRUE(Update_LifeCorder_MemberInfo("000123"));  // no row: nothing changes
    EXPECT_EQ(rowCount("life_corder_Info"), 0);
    platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
    // No info row has been stored, so key 99 points to nothing and the database itself must refuse
    // the day row.
    EXPECT_THROW(db.Execute("INSERT INTO life_corder_record_data (linfo_index, lc_data_torvanel_id) VALUES (99, 'x')",
                            {}, platform::dbFailOnError),
                 platform::DbError);
    // An unreadable date throws. An answer of false would look like a day that is not stored yet.
    EXPECT_THROW(Except_State_LifeCorderData("000123", "A12345", "no date"), platform::DbError);
}

}  // namespace
