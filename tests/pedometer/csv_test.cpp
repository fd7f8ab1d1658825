// The vendor's CSV dump read into the pedometer records, and a vendor's
// pedometer read end to end: code check, dump, member by CPU number, save.
#include "pedometer/pedometer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "pedometer/frm_vuvi_data.h"
#include "pedometer/lifecorder_csv.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "platform/msgbox.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Tests the way from a CSV dump to stored pedometer records. The first tests write small dumps by
// hand, let CSV_File_Read_And_Save parse them and check the global info record, the array of days
// and the link state it fills. The last test runs the whole chain from the link timer, with a
// simulated vendor pedometer, queued answers and a click on Save, and then counts the database
// rows.
class CsvImport : public PedometerTest {
protected:
    // Replaces the file of an earlier call. The file object is destroyed on return, which closes
    // it, so the text is on disk before the parser opens the path.
    QString write(const QByteArray& text) {
        const QString path = Install_Folder("VUVI(CSV)") + "130419091500LifeCorder.csv";
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    }
    // Copies the first slots of one day. The count is not checked and must not exceed the length
    // of the day's level array.
    static std::vector<int> levels(int entry, int count) {
        const auto& a = arrayLifeCorderRecordData[static_cast<size_t>(entry)].activity_level;
        return std::vector<int>(a.begin(), a.begin() + count);
    }
};

// A blank line separates the day rows from the activity section, where the days are columns and
// the times are rows. The odd entries are there on purpose: padded sex, half steps, a row cut
// short, an unknown level and a time without values.
const QByteArray kDump =
    "LifeCorder,EX,CPU No:A12345,x\r\n"
    "Date,Height,Weight,Sex,Age,Type,Target,TEE,AEE,Steps,...\r\n"
    "(yyyy/mm/dd),(cm),(kg)\r\n"
    "2013/04/17,170,65, m ,40,,330,1800,300,2460.5,1,2,3,4,5,6,7,8,9,10,25,07:30,,,,,,,,,06:05:09\r\n"
    "2013/04/18,171,66,F,41,,330,1900,400,2461.5,0,0,0,0,0,0,0,0,0,0,0,,,,,,,,,,\r\n"
    "2013/04/19,172,67,M,42,,330\r\n"
    "\r\n"
    "Time,Day1,Day2,Day3\r\n"
    " 0:00,9,9,9\r\n"
    "0:00,0.5,9,1\r\n"
    "0:02,2,0,x\r\n"
    "0:04\r\n"
    "0:06,3,3,3\r\n";

TEST_F(CsvImport, DumpFillsTheInfoRecordAndTheDaysFromEntryZero) {
    ASSERT_TRUE(CSV_File_Read_And_Save(write(kDump)));
    EXPECT_EQ(byteLifeCorderLinkState, 3);  // read without a field error
    const LifeCorder_Data_Info& f = structLifeCorderFix;
    EXPECT_EQ(f.fix_vantu, "VUVI");
    EXPECT_EQ(f.cpu_no, "A12345");
    EXPECT_EQ(f.id, "");
    EXPECT_EQ(f.date, QDate::currentDate());
    // From the last day row, in whole centimetres and kilograms.
    EXPECT_EQ((std::vector<int>{f.gender, f.age, f.height, f.weight, f.target_aee, f.bmr_vantu}),
              (std::vector<int>{1, 42, 172, 67, 330, 0}));
    EXPECT_EQ(f.memory_days, 3);
    EXPECT_EQ(f.page_now, 3);
    // This is the index of the last day, not the number of days: three days give 2 here and 3 in
    // memory_days.
    ASSERT_EQ(intLifeCorderDayCount, 2);
    ASSERT_EQ(arrayLifeCorderRecordData.size(), 3u);

    const LifeCorder_Record_Data& d0 = arrayLifeCorderRecordData[0];
    EXPECT_EQ(d0.date, QDate(2013, 4, 17));
    EXPECT_EQ(d0.fix_vantu, "VUVI");
    EXPECT_EQ(d0.cpu_no, "A12345");
    EXPECT_EQ(d0.gender, 1);  // " m "
    EXPECT_EQ(d0.step_count, 2460);  // halves to even
    // 2461.5 goes up to 2462 while 2460.5 goes down to 2460, so rounding half up would fail on the
    // first day.
    EXPECT_EQ(arrayLifeCorderRecordData[1].step_count, 2462);
    EXPECT_EQ(arrayLifeCorderRecordData[1].gender, 0);
    EXPECT_EQ((std::vector<int>{d0.dee, d0.aee, d0.intensity[0], d0.intensity[9], d0.micro_act}),
              (std::vector<int>{1800, 300, 1, 10, 25}));
    EXPECT_EQ(d0.event[0], QTime(7, 30));
    // An empty event field is stored as 23:59:59, which marks a slot without an event.
    EXPECT_EQ(d0.event[1], QTime(23, 59, 59));
    EXPECT_EQ(d0.event[9], QTime(6, 5, 9));
    // A row of seven fields holds no day values.
    const LifeCorder_Record_Data& d2 = arrayLifeCorderRecordData[2];
    EXPECT_EQ((std::vector<int>{d2.height, d2.dee, d2.step_count}), (std::vector<int>{172, 0, 0}));
    EXPECT_EQ(d2.event[4], QTime(23, 59, 59));
    // The activity section from the line "0:00"; a line of one field takes no slot.
    EXPECT_EQ(levels(0, 4), (std::vector<int>{1, 3, 4, 0}));
    // The second column reads 9, 0, 3 and becomes codes 10, 0, 4. The line " 0:00" is skipped for
    // its leading space, and "0:04" takes no slot, so the values of "0:06" land in the third one.
    EXPECT_EQ(levels(1, 4), (std::vector<int>{10, 0, 4, 0}));
    // The "x" is not a known level and gets code 15.
    EXPECT_EQ(levels(2, 4), (std::vector<int>{2, 15, 4, 0}));
}

// Covers the smallest dump that still reads and two that do not. Missing fields at the end of a
// day row set the link state but do not make the read fail.
TEST_F(CsvImport, OneDayNoActivityNoDaysAndNoFile) {
    ASSERT_TRUE(CSV_File_Read_And_Save(write("H,EX,123456\r\n2013-04-19,160,50,F,30,,330,1500,200,3000\r\n")));
    EXPECT_EQ(structLifeCorderFix.cpu_no, "123456");  // no colon: the whole field
    EXPECT_EQ(structLifeCorderFix.memory_days, 1);
    EXPECT_EQ(intLifeCorderDayCount, 0);
    EXPECT_EQ(arrayLifeCorderRecordData[0].date, QDate(2013, 4, 19));
    // Without an activity section all 720 slots stay 0; at two minutes each they cover 24 hours.
    EXPECT_EQ(levels(0, 720), std::vector<int>(720, 0));
    EXPECT_EQ(byteLifeCorderLinkState, 16);  // the row ended before its events: logged

    // An activity line alone is not enough: without a day row the read returns false.
    EXPECT_FALSE(CSV_File_Read_And_Save(write("H,EX,CPU:1\r\nDate,Height\r\n\r\n0:00,1\r\n")));
    EXPECT_FALSE(CSV_File_Read_And_Save(Install_Folder("VUVI(CSV)") + "missing.csv"));
}

TEST_F(CsvImport, VendorPedometerIsDumpedReadFoundByCpuNumberAndStored) {
    strLifeCorderSelect = "VUVI";
    intUsedIDNumberLength = 6;
    addMember("000123", "Ann");
    objTodayMeasureDB.Execute(
        "UPDATE member_info SET lifecorder_cpuno = 'A12345', lifecorder_data_exist_state = -1 WHERE id_num = '000123'");
    loadWindowWith("000123");
    platform::Simulated_Pedometer_Image image = makerImage("", 3);
    image.info.mark = "me014";
    device.Plug(image);
    // Queued before the timer runs, because this question comes up before the save window opens.
    // The answer for saving is queued inside the handler.
    platform::msgboxQueueAnswer(platform::vbYes);  // the member found by the CPU number
    bool completeAtOnce = false;
    whileReadAndSaveOpen([&] {
        // The dump is read before the window opens, so the completion label must already be
        // showing.
        completeAtOnce = !frmVuviData.lblLifeCorderComplete->isHidden();
        platform::msgboxQueueAnswer(platform::vbYes);
        frmVuviData.cmdSave->click();
    });
    trmLifeCorder_Timer();
    ASSERT_TRUE(m_windowRan);
    EXPECT_TRUE(completeAtOnce);
    const QStringList shown = messages();
    // A single holder of the CPU number is confirmed in a message box instead of being picked from
    // the list window.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], "Member information using connected Lifecorder is searched.\r\n\r\n"
                        "Member ID          : 000123\r\nMember Name        : Ann\r\nLifecorder CPU No. : A12345\r\n\r\n"
                        "Confirm member information. \r\n\r\n"
                        "Yes' Existing information is used continuously. / 'No' It is converted to member change screen."
                        "\r\n\r\nCancel' Lifecorder information download is stopped.");
    EXPECT_TRUE(platform::msgboxShown()[0].style & platform::vbYesNoCancel);
    // The day rows are stored with an empty vendor field; the vendor name is kept in the info row.
    EXPECT_EQ(rowCount("life_corder_record_data", "lc_data_torvanel_id = '000123' AND lc_data_fix_vantu = ''"), 3);
    EXPECT_EQ(rowCount("life_corder_Info", "lc_fix_vantu = 'VUVI' AND lc_height = 171"), 1);
    EXPECT_EQ(byteLifeCorderLinkState, 9);

    // Cancel stops the reading: nothing more is stored.
    platform::msgboxClearShown();
    // Clears the rows of the first run, so that a count of 0 proves the cancelled run stored
    // nothing.
    Open_Database_File(LifeCorder_DataBase_Path()).Execute("DELETE FROM life_corder_record_data");
    // The first run ended in state 9, so the state is reset to start a new read and to make the 9
    // below come from the cancel.
    byteLifeCorderLinkState = 0;
    platform::msgboxQueueAnswer(platform::vbCancel);
    whileReadAndSaveOpen([] {});
    trmLifeCorder_Timer();
    EXPECT_FALSE(m_windowRan);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(rowCount("life_corder_record_data"), 0);
    EXPECT_EQ(byteLifeCorderLinkState, 9);
}

}  // namespace
