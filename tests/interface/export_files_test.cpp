// The export files: their names, the line, fixed-block, daily and picture
// writers, the code pages, and writes that fail.
#include "interface_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "interface/export_files.h"
#include "platform/codepage.h"
#include "platform/raster_canvas.h"
#include "sheets/engine/sheet_state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

const QDate kDate(2024, 3, 5);
const QTime kTime(14, 7, 9);

class ExportFilesTest : public InterfaceFixture {};

QString today() { return QDate::currentDate().toString("yyyyMMdd"); }

}  // namespace

TEST_F(ExportFilesTest, BaseNamesOfTheNameSettings) {
    addMember("98765", "Lee", "");
    addMember("5555", "../Lee", "");
    struct Case {
        bool useDefault;
        std::array<int, 5> parts;
        std::array<int, 4> seps;
        int idFormat;
        const char* asked;
        QString expected;  // without the folder; "" for the default name
    };
    const QString def = "20240305_140709_98765";
    const Case cases[] = {
        {true, {1, 2, 3, 0, 0}, {2, 2, 0, 0}, 6, "", def},
        {false, {1, 0, 3, 0, 0}, {2, 2, 0, 0}, 5, "", today() + "__98765"},
        {false, {0, 0, 0, 0, 0}, {0, 0, 0, 0}, 5, "", def},
        {false, {3, 0, 0, 0, 0}, {0, 0, 0, 0}, 3, "", "765"},
        {false, {3, 0, 0, 0, 0}, {0, 0, 0, 0}, 8, "", "00098765"},
        {false, {3, 4, 5, 0, 0}, {1, 1, 0, 0}, 5, "", "98765-Lee-X1"},
        {false, {4, 0, 0, 0, 5}, {2, 0, 0, 0}, 5, "", "Lee_X1"},
        // A separator after each of the first four parts, an empty one too, none after the fifth.
        {false, {3, 0, 4, 0, 5}, {1, 2, 1, 2}, 5, "", "98765-_Lee-_X1"},
        {false, {0, 0, 0, 3, 0}, {2, 1, 2, 1}, 5, "", "_-_98765-"},
        {true, {1, 2, 3, 0, 0}, {2, 2, 0, 0}, 6, "RESULT01\r\n", "RESULT01"},
        {true, {1, 2, 3, 0, 0}, {2, 2, 0, 0}, 6, " RESULT\r\n01 \r\n", "RESULT01"},
        {false, {3, 0, 0, 0, 0}, {0, 0, 0, 0}, 5, "  R 2 ", "R 2"},
        // Names cannot leave the write folder: an asked name keeps its last
        // component, a composed one with a folder part gives the default name.
        {true, {1, 2, 3, 0, 0}, {2, 2, 0, 0}, 6, "../x", "x"},
        {true, {1, 2, 3, 0, 0}, {2, 2, 0, 0}, 6, "a\\..\\b", "b"},
        {true, {1, 2, 3, 0, 0}, {2, 2, 0, 0}, 6, "..", def},
        {true, {1, 2, 3, 0, 0}, {2, 2, 0, 0}, 6, "/tmp/", def},
    };
    strUserDefineChar = "X1";
    for (const Case& c : cases) {
        tfMakeTextFileNameDefault = c.useDefault;
        intTextFileNameFirstIndex = c.parts[0], intTextFileNameSecondIndex = c.parts[1];
        intTextFileNameThirdIndex = c.parts[2], intTextFileNameFourthIndex = c.parts[3];
        intTextFileNameFifthIndex = c.parts[4];
        intTextFileNameFirstSep = c.seps[0], intTextFileNameSecondSep = c.seps[1];
        intTextFileNameThirdSep = c.seps[2], intTextFileNameFourthSep = c.seps[3];
        intIDFormat = c.idFormat;
        Interface_Member_Info.result_file_name = c.asked;
        EXPECT_EQ(Interface_File_Base_Name("98765", kDate, kTime), writeFolder() + c.expected) << c.expected.toStdString();
        // The asked name is kept cleaned.
        if (*c.asked) { EXPECT_EQ(Interface_Member_Info.result_file_name, QString(c.asked).remove("\r\n").trimmed()); }
    }
    // A member name "../Lee" in a composed name gives the default name; an ID
    // with a folder separator stays inside the write folder.
    Interface_Member_Info.result_file_name.clear();
    tfMakeTextFileNameDefault = false;
    intTextFileNameFirstIndex = 3, intTextFileNameSecondIndex = 4, intTextFileNameThirdIndex = 0;
    intTextFileNameFirstSep = 0;
    EXPECT_EQ(Interface_File_Base_Name("5555", kDate, kTime), writeFolder() + "20240305_140709_5555");
    EXPECT_EQ(Interface_Default_Base_Name("../7", kDate, kTime), writeFolder() + "20240305_140709_.._7");
}

TEST_F(ExportFilesTest, LineFilesAppendAndAskedNamesAreNeverWrittenTwice) {
    Each_Make_File_For_Interface("  a,b  ", kDate, kTime, 0, "000123");
    Each_Make_File_For_Interface("c,d", kDate, kTime, -1, "000123");
    EXPECT_EQ(readWritten("20240305_140709_000123.TXT"), "a,b\r\n");
    EXPECT_EQ(readWritten("20240305_140709_000123.CSV"), "c,d\r\n");
    // The same measurement again: appended to the default-named file.
    Each_Make_File_For_Interface("e", kDate, kTime, 0, "000123");
    EXPECT_EQ(readWritten("20240305_140709_000123.TXT"), "a,b\r\ne\r\n");
    // An asked name that exists already: the line goes to the default name.
    Interface_Member_Info.result_file_name = "RESULT01";
    Each_Make_File_For_Interface("f", kDate, kTime, 0, "000123");
    Each_Make_File_For_Interface("g", kDate, kTime, 0, "000123");
    EXPECT_EQ(readWritten("RESULT01.TXT"), "f\r\n");
    EXPECT_EQ(readWritten("20240305_140709_000123.TXT"), "a,b\r\ne\r\ng\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(writtenFiles(), QStringList({"20240305_140709_000123.CSV", "20240305_140709_000123.TXT", "RESULT01.TXT"}));
}

// One measurement under a composed name of all five parts: the file's name and its bytes.
TEST_F(ExportFilesTest, ComposedNameFileHoldsTheLineAndItsLineEnd) {
    addMember("000123", "Kim", "");
    tfMakeTextFileNameDefault = false;
    intTextFileNameFirstIndex = 1, intTextFileNameSecondIndex = 2, intTextFileNameThirdIndex = 3;
    intTextFileNameFourthIndex = 4, intTextFileNameFifthIndex = 5;
    intTextFileNameFirstSep = 1, intTextFileNameSecondSep = 2, intTextFileNameThirdSep = 1, intTextFileNameFourthSep = 2;
    intIDFormat = 8;
    strUserDefineChar = "T";
    Interface_Name_Clock = QDateTime(QDate(2024, 3, 6), QTime(8, 1, 2));
    Each_Make_File_For_Interface("  2024/03/05,14:07:09,000123,Kim,65.3  ", kDate, kTime, -1, "000123");
    Interface_Name_Clock = QDateTime();
    EXPECT_EQ(writtenFiles(), QStringList{"20240306-080102_00000123-Kim_T.CSV"});
    EXPECT_EQ(readWritten("20240306-080102_00000123-Kim_T.CSV"), "2024/03/05,14:07:09,000123,Kim,65.3\r\n");
}

TEST_F(ExportFilesTest, DailyFileHasAnEmptyLineAfterEachTextRecord) {
    for (int16_t csv : {0, -1}) {
        Make_Whole_One_File("a,b", kDate, kTime, csv);
        Make_Whole_One_File("c,d ", kDate, kTime, csv);
    }
    EXPECT_EQ(readWritten("ALL MEASURE DATA -20240305.TXT"), "a,b\r\n\r\nc,d\r\n\r\n");
    EXPECT_EQ(readWritten("ALL MEASURE DATA -20240305.CSV"), "a,b\r\nc,d\r\n");
}

TEST_F(ExportFilesTest, KoreanFixedBlockIsAlwaysFiveThousandBytes) {
    strMultiCountry = "KOREA";
    const QString path = "20240305_140709_000123.TXT";
    // A longer file of an earlier writer keeps its tail beyond the block.
    QFile old(writeFolder() + path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x') + "TAIL");
    old.close();
    Make_TEXT_CSV_Measure_Data_For_Interface_INIT();
    Make_TEXT_CSV_Measure_Data_For_Interface = QString("1,김민호,") + QChar(0) + ",2";
    Save_Measure_Result_TEXT_For_Interface("000123", kDate, kTime, 0, 0);
    const QByteArray bytes = readWritten(path);
    ASSERT_EQ(bytes.size(), 5004);
    const QByteArray line = QByteArray("1,") + platform::encodeCodePage("김민호", "CP949") + ",";
    EXPECT_EQ(bytes.left(line.size()), line);
    EXPECT_EQ(bytes.at(line.size()), '\0');
    EXPECT_EQ(bytes.mid(line.size() + 1, 2), ",2");
    EXPECT_EQ(bytes.mid(line.size() + 3, 5000 - line.size() - 3), QByteArray(5000 - line.size() - 3, ' '));
    EXPECT_EQ(bytes.right(4), "TAIL");
    EXPECT_FALSE(bytes.contains("\r\n"));
    // A line whose characters take fewer bytes than the width (a character outside
    // the code page is one "?") is still padded to the full block.
    QFile::remove(writeFolder() + path);
    Make_TEXT_CSV_Measure_Data_For_Interface = QString("1,") + QString::fromUtf8("\xF0\x9F\x98\x80") + ",2";
    ASSERT_EQ(Make_TEXT_CSV_Measure_Data_For_Interface.text().size(), 5000);
    Save_Measure_Result_TEXT_For_Interface("000123", kDate, kTime, 0, 0);
    const QByteArray padded = readWritten(path);
    ASSERT_EQ(padded.size(), 5000);
    EXPECT_EQ(padded.left(5), "1,?,2");
    EXPECT_EQ(padded.mid(5), QByteArray(4995, ' '));
    // The CSV block and the pedometer's period marks.
    Save_Measure_Result_TEXT_For_Interface("000123", kDate, kTime, -1, 0);
    tfLifeCorder15Day = true;
    Save_Measure_Result_TEXT_For_Interface("000123", kDate, kTime, 0, -1);
    tfLifeCorder15Day = false;
    Save_Measure_Result_TEXT_For_Interface("000123", kDate, kTime, -1, -1);
    for (const char* name : {"20240305_140709_000123.CSV", "20240305_140709_000123_14.TXT", "20240305_140709_000123_30.CSV"})
        EXPECT_EQ(readWritten(name).size(), 5000) << name;
}

TEST_F(ExportFilesTest, LinesAreWrittenInTheCountrysCodePage) {
    struct Case {
        const char* country;
        QString name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"JAPAN", "山田太郎", QByteArray("\x8e\x52\x93\x63\x91\xbe\x98\x59")},
        {"ENGLISH", "Müller", QByteArray("M\xfcller")},
        {"ENGLISH", "김", QByteArray("?")},
        {"JAPAN", "김", QByteArray("?")},
        {"CHINA", "张伟", QByteArray("\xd5\xc5\xce\xb0")},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        QFile::remove(writeFolder() + "20240305_140709_000123.TXT");
        Each_Make_File_For_Interface("1," + c.name + ",2", kDate, kTime, 0, "000123");
        EXPECT_EQ(readWritten("20240305_140709_000123.TXT"), "1," + c.bytes + ",2\r\n") << c.country;
    }
}

TEST_F(ExportFilesTest, PictureIsAJpegOfTheExportPage) {
    platform::RasterCanvas page;
    page.LineFilledBox(0, 0, 99, 99, platform::vbBlack);
    platform::Canvas* const before = Sheet_Targets.picMemberResultForInterface;
    Sheet_Targets.picMemberResultForInterface = &page;
    Save_Measure_Result_JPG_For_Interface("000123", kDate, kTime, 0);
    Sheet_Targets.picMemberResultForInterface = before;
    EXPECT_TRUE(Interface_Export_Failures.isEmpty()) << Interface_Export_Failures.join(" ").toStdString();
    const QImage back(writeFolder() + "20240305_140709_000123.JPG");
    EXPECT_EQ(back.size(), QSize(794, 1123));
    EXPECT_LT(qGray(back.pixel(50, 50)), 40);    // the drawing
    EXPECT_GT(qGray(back.pixel(300, 300)), 215);  // the white page
    // Quality 90: the first luminance quantisation values are the standard table's
    // 16, 11, 12, 14, 12, 10, 16, 14 scaled by (200 - 2 x 90) / 100, rounded down after + 0.5.
    QFile jpeg(writeFolder() + "20240305_140709_000123.JPG");
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QByteArray bytes = jpeg.readAll();
    const qsizetype dqt = bytes.indexOf(QByteArray("\xFF\xDB", 2));
    ASSERT_GE(dqt, 0);
    EXPECT_EQ(bytes.mid(dqt + 5, 8).toHex(' '), QByteArray("03 02 02 03 02 02 03 03"));
    // Nothing but the picture: no temporary file is left beside it.
    EXPECT_EQ(writtenFiles(), QStringList{"20240305_140709_000123.JPG"});
}

TEST_F(ExportFilesTest, FailedWritesAreLoggedAndKeptForTheReport) {
    // A write folder below a file cannot be made or written.
    strInterfaceWriteFilePath = Install_Folder("DATABASE") + "Today_Measure.mdb/WRITE/";
    Each_Make_File_For_Interface("a", kDate, kTime, 0, "000123");
    Make_Whole_One_File("a", kDate, kTime, 0);
    strMultiCountry = "KOREA";
    Make_TEXT_CSV_Measure_Data_For_Interface_INIT();
    Save_Measure_Result_TEXT_For_Interface("000123", kDate, kTime, 0, 0);
    Save_Measure_Result_JPG_For_Interface("000123", kDate, kTime, 0);
    ASSERT_EQ(Interface_Export_Failures.size(), 4);
    EXPECT_TRUE(Interface_Export_Failures[0].startsWith(strInterfaceWriteFilePath + "20240305_140709_000123.TXT: "));
    EXPECT_TRUE(Interface_Export_Failures[3].contains(".JPG: "));
}
