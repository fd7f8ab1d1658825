// The simulated pedometer itself: its device image file, the member write that
// lands in its info block, and the vendor's CSV dump it writes.
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "platform/profile.h"
#include "platform/vuvi_simulator.h"
#include "support/install_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::Simulated_Vuvi_Device;

// Exercises the simulated device through the calls a program makes on it: open, read a block,
// write a block and poll its status, save the dump. Its contents come either from a JSON image
// file that it watches or from an image handed to Plug. Open answers 0 when there is no usable
// pedometer, and that is how the tests tell plugged from unplugged. Values from a JSON file are
// limited to what the block's fields can hold before they reach an image. The last test goes
// through the installed back end instead of a device object.
class Simulator : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        // QFile creates a file but not its folder, so the folder must exist before writeImage is
        // called.
        QDir().mkpath(root);
    }
    // The file is closed when f goes out of scope, so the whole text is on disk before the device
    // looks at it.
    void writeImage(const QByteArray& json) {
        QFile f(root + "pedometer.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
    }
    // Reads the 248 bytes of the info block through the device calls. It returns an empty array if
    // the device does not open or the read returns 0, so comparisons on the result then fail.
    QByteArray infoOf(Simulated_Vuvi_Device& d) {
        QByteArray b(248, '\0');
        const int32_t h = d.Open();
        if (!h || !d.BRead(h, 0, 0, 0, reinterpret_cast<uint8_t*>(b.data()), 248)) return {};
        return b;
    }
};

TEST_F(Simulator, ImageFilePlugsUnplugsAndIsReadAgainWhenItChanges) {
    Simulated_Vuvi_Device d;
    // The file is named once, before it exists. Each later Open must notice by itself that the
    // file appeared, changed or vanished.
    d.Watch_Image_File(root + "pedometer.json");
    EXPECT_EQ(d.Open(), 0);  // no file, no pedometer
    writeImage(R"({"info": {"id": "42", "cpu_no": "B00001"}, "day_count": 3, "days": [{"steps": 24680}]})");
    const QByteArray info = infoOf(d);
    ASSERT_EQ(info.size(), 248);
    EXPECT_EQ(info.mid(0, 5), "VANTU");
    EXPECT_EQ(info.mid(16, 10), "0000000042");
    EXPECT_EQ(info[43], 3);
    QByteArray day(744, '\0');
    const int32_t h = d.Open();
    // Day d starts at page 3 * d + 7, so day 1 is at page 10 and a fourth day would be at 3 * 4 +
    // 7 = 19. A day of 744 bytes spans three pages of 248.
    ASSERT_NE(d.BRead(h, 0, 0, 10, reinterpret_cast<uint8_t*>(day.data()), 744), 0);
    EXPECT_EQ(day.mid(48, 3), QByteArray("\x02\x46\x80", 3));
    EXPECT_EQ(d.BRead(h, 0, 0, 19, reinterpret_cast<uint8_t*>(day.data()), 744), 0);  // day 4 is not there

    // The file is valid and has an ID, but "plugged": false alone is enough to make Open fail.
    writeImage(R"({"plugged": false, "info": {"id": "42"}})");
    EXPECT_EQ(d.Open(), 0);
    writeImage(R"({"kind": "vendor", "info": {"id": "43", "cpu_no": "V00001"}})");
    EXPECT_EQ(infoOf(d).mid(0, 5), "me014");
    // A file that cannot be parsed counts as unplugged; the values read from the earlier file must
    // not live on.
    writeImage("{ not json");
    EXPECT_EQ(d.Open(), 0);
    EXPECT_FALSE(d.Image_File_Error().isEmpty());
    QFile::remove(root + "pedometer.json");
    EXPECT_EQ(d.Open(), 0);

    // The shipped example reads.
    platform::Simulated_Pedometer_File file;
    QString error;
    const QString example = QDir::cleanPath(TORVANEL_TEST_DATA_DIR "/../../tools/pedometer/lifecorder.json");
    ASSERT_TRUE(platform::Read_Simulated_Pedometer_File(example, file, error))
        << error.toStdString();
    EXPECT_EQ(file.image.days.size(), 14u);
    EXPECT_EQ(file.image.days[1].age, 0);
}

TEST_F(Simulator, CompletedMemberWriteLandsInTheInfoBlock) {
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        platform::Simulated_Pedometer_Image image;
        image.info.version = version;
        image.info.id = "7";
        Simulated_Vuvi_Device d;
        d.Plug(image);
        // Starts from the device's own block, so that only the two ID fields differ from what it
        // holds.
        QByteArray block = d.Info_Block();
        block.replace(16, 10, "0000000123");
        block.replace(44, 30, QByteArray(27, '0') + "123");
        const int32_t h = d.Open();
        ASSERT_NE(d.BWrite(h, 0, -1, 4, reinterpret_cast<const uint8_t*>(block.constData()), 248), 0);
        EXPECT_EQ(d.Info_Block().mid(16, 10), "0000000007");  // not before the write completes
        int32_t status = 10;
        // Status 10 means the write is still going on and 0 that it is done. The limit of ten
        // polls makes a write that never ends fail the test instead of hanging it.
        for (int polls = 0; status == 10 && polls < 10; ++polls) status = d.GetStatus(h, nullptr, nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(d.Info_Block().mid(16, 10), "0000000123");
        // Bytes 71 to 73 are the last three of the 30-byte ID at 44. A first-format device has no
        // such ID, so they stay zero although the written block carries "123".
        EXPECT_EQ(d.Info_Block().mid(71, 3), version == 1 ? QByteArray(3, '\0') : QByteArray("123"));
        EXPECT_EQ(d.Last_Written_Block(), block);
    }
}

TEST_F(Simulator, ImageValuesAreBoundedToTheDeviceAndCleaned) {
    struct Case {
        const char* json;
        size_t days;
        QString cpuNo;
    };
    // The last case keeps a pointer into this array, so it must not change once the table is
    // built.
    QByteArray manyDays = "{\"days\": [";
    for (int i = 0; i < 300; ++i) manyDays += i ? ",{}" : "{}";
    manyDays += "]}";
    // The info block counts days in one byte: at most 255.
    const Case cases[] = {
        {"{\"day_count\": 2e9}", 255, "100001"},
        {"{\"day_count\": 100000}", 255, "100001"},
        {"{\"day_count\": 1e300}", 255, "100001"},
        {"{\"day_count\": -5}", 0, "100001"},
        {"{\"day_count\": 14, \"info\": {\"cpu_no\": \"12\\r\\n3456789\"}}", 14, "123456"},
        {manyDays.constData(), 255, "100001"},
    };
    // The huge counts do not fit the integer types, so the limit has to be applied before the
    // number is converted. A negative count gives no days.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        writeImage(c.json);
        platform::Simulated_Pedometer_File file;
        QString error;
        ASSERT_TRUE(platform::Read_Simulated_Pedometer_File(root + "pedometer.json", file, error)) << error.toStdString();
        EXPECT_EQ(file.image.days.size(), c.days);
        // For the CPU number, line breaks go first and the rest is cut to six characters:
        // "12\r\n3456789" becomes "123456789" and then "123456".
        EXPECT_EQ(file.image.info.cpuNo, c.cpuNo);
    }
    writeImage(R"({"read_delay_ms": 1e12, "info": {"age": 1e9, "height": -7, "memory_days": 1e9, "mark": "VA\u0000NTU1234"},
                   "days": [{"steps": 1e10, "dee": 2147483648}]})");
    platform::Simulated_Pedometer_File file;
    QString error;
    ASSERT_TRUE(platform::Read_Simulated_Pedometer_File(root + "pedometer.json", file, error));
    EXPECT_LE(file.readDelayMs, 10000);
    // The limits follow the width of the fields: 255 for one byte, 65535 for two, and 999999 for
    // the six digits of three BCD bytes.
    EXPECT_EQ(file.image.info.age, 255);
    EXPECT_EQ(file.image.info.height, 0);
    EXPECT_EQ(file.image.info.memoryDays, 255);
    // The zero character is dropped before the cut to five characters; the other way round, "VANT"
    // would be left.
    EXPECT_EQ(file.image.info.mark, "VANTU");
    EXPECT_EQ(file.image.days.at(0).steps, 999999);
    EXPECT_EQ(file.image.days.at(0).dee, 65535);
    // A CPU number with a line break in the image gives a dump with one header line.
    writeImage(R"({"day_count": 1, "info": {"cpu_no": "12\r\n34"}})");
    // The same file object is read into again, so the reader must replace the earlier days and not
    // add to them.
    ASSERT_TRUE(platform::Read_Simulated_Pedometer_File(root + "pedometer.json", file, error));
    const QStringList lines = QString::fromLatin1(platform::Simulated_CSV_Dump(file.image)).split("\r\n");
    EXPECT_EQ(lines[0], "LifeCorder,EX,CPU No:1234");
    EXPECT_TRUE(lines[1].startsWith("Date,"));
    EXPECT_EQ(lines[3], "");  // one day row, then the slot lines
}

TEST_F(Simulator, VendorDumpHasHeaderDayRowsAndSlotLines) {
    platform::Simulated_Pedometer_Image image;
    image.info.cpuNo = "V12345";
    image.info.height = 1655;
    for (int i = 1; i <= 2; ++i) image.days.push_back(platform::Simulated_Sample_Day(i, 2, QDate(2013, 4, 18)));
    // Activity codes are written as values, not as they are: code 1 becomes 0.5 and code 10
    // becomes 9. Slot 0 of both days shares one line, hence "0:00,0.5,9".
    image.days[0].activity[0] = 1;
    image.days[1].activity[0] = 10;
    Simulated_Vuvi_Device d;
    d.Plug(image);
    const QString path = root + "dump.csv";
    ASSERT_EQ(d.SaveCSV(QFile::encodeName(path), 1), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
    EXPECT_EQ(lines[0], "LifeCorder,EX,CPU No:V12345");
    EXPECT_EQ(lines[2].split(',').size(), 31);
    // Of two days ending on 18 April the first is the 17th. The height of 1655 tenths is written
    // as 166, rounded to a whole number.
    EXPECT_TRUE(lines[2].startsWith("2013/04/17,166,")) << lines[2].toStdString();
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "0:00,0.5,9");
    // The 720 slots last two minutes each, so slot 719 starts at minute 1438, which is 23:58.
    EXPECT_TRUE(lines[5 + 719].startsWith("23:58,"));
    d.Unplug();
    EXPECT_NE(d.SaveCSV(QFile::encodeName(path), 1), 0);
}

TEST_F(Simulator, SettingNamesTheInstallationsPedometer) {
    writeImage(R"({"info": {"id": "42"}, "day_count": 1})");
    ASSERT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel", "PedometerDeviceImage",
                                             root + "pedometer.json", "CP1252"));
    Install_Simulated_Pedometer_From_Setting();
    const int32_t handle = Vuvi_Open();
    // The back end is removed before the checks, with the handle kept aside, so that it is gone
    // whatever the checks find.
    platform::Vuvi_Set_Backend(nullptr);
    EXPECT_NE(handle, 0);
    EXPECT_EQ(Vuvi_Open(), 0);  // no back end: no pedometer
}

}  // namespace
