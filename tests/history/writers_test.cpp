// The grid writers: the BIFF2 worksheet records, the .xlsx workbooks, the text
// report against golden files, and the grid printout read back from a PDF.
#include "foundation/excel_file_save.h"
#include "history/grid_report.h"
#include "history/print_surface.h"
#include "history_fixture.h"
#include "platform/codepage.h"
#include "platform/decimal_comma.h"
#include "support/full_disk.h"
#include "support/office_convert.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <cstring>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The spaces are there for reading and are dropped first. An empty text gives no bytes, which the
// table of countries further down relies on for writers without a code page record.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The text of one file of an unzipped workbook.
QString zipEntry(const QString& archive, const QString& entry) {
    QProcess p;
    // With -p the entry goes to standard output and nothing is unpacked on disk. If the program
    // cannot start, the text is empty and the cell comparison fails; the test is not skipped.
    p.start("unzip", {"-p", archive, entry});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The cells of a sheet as "A1=text" for a text and "A1=#value" for a number.
QStringList sheetCells(const QString& xml) {
    QStringList out;
    // The lazy body ends at the first closing tag, so neighbouring cells on one line stay apart.
    // The dot does not match a line break, so a cell has to stand on a single line to be found.
    static const QRegularExpression cell(R"re(<c r="([A-Z]+[0-9]+)"([^>]*)>(.*?)</c>)re");
    static const QRegularExpression text(R"re(<t[^>]*>(.*?)</t>)re");
    static const QRegularExpression value(R"re(<v>(.*?)</v>)re");
    for (auto it = cell.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const auto t = text.match(m.captured(3));
        const auto v = value.match(m.captured(3));
        // A type attribute marks the cell as something other than a plain number, even when it has
        // a v element. A cell holding an index into shared strings would therefore come out as an
        // empty text, not as "#3".
        const bool number = !m.captured(2).contains("t=") && v.hasMatch();
        out << m.captured(1) + "=" + (number ? "#" + v.captured(1) : t.hasMatch() ? t.captured(1) : QString());
    }
    return out;
}

// The cells of a written worksheet, read from its records: "row column D value"
// for a number cell (NUMBER record, %.17g), "row column T text" for a text cell.
QStringList xlsCells(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {"missing"};
    const QByteArray bytes = file.readAll();
    QStringList out;
    const auto u16 = [&bytes](qsizetype at) {
        // The bytes go through uint8_t because char may be signed, and a byte such as B5 would
        // otherwise spoil the high half. Low byte first: 2C 01 reads as 0x012C, which is 300.
        return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    // A record is two bytes of opcode, two of length, then the body. For 03 00 0F 00 the body is
    // 15 bytes long, so the next record starts 19 bytes further on.
    for (qsizetype at = 0; at + 4 <= bytes.size();) {
        const int opcode = u16(at), length = u16(at + 2);
        const qsizetype body = at + 4;
        // A length that runs past the end of the file replaces the whole result, so the cells read
        // before it cannot pass for a complete sheet.
        if (body + length > bytes.size()) return {"cut record"};
        // Both cell records start with the row and the column, counted from zero. Other records
        // get an empty place and add nothing to the list, and that includes integer cells (opcode
        // 2).
        const QString place = opcode == 3 || opcode == 4 ? QString("%1 %2 ").arg(u16(body)).arg(u16(body + 2)) : "";
        if (opcode == 3) {
            double value;
            // The value follows two bytes of row, two of column and three of attributes. It is
            // copied because that offset need not be aligned for a double, and the copy expects a
            // little-endian machine.
            std::memcpy(&value, bytes.constData() + body + 7, sizeof value);
            // Seventeen digits show the exact double, so 60.2 is listed as 60.200000000000003.
            out << place + "D " + QString::asprintf("%.17g", value);
        } else if (opcode == 4) {
            // Byte 7 is the text length in bytes and the text starts at byte 8. Latin-1 maps one
            // byte to one character, so this reader suits ASCII texts; names in other scripts are
            // checked through the spreadsheet program instead.
            out << place + "T " + QString::fromLatin1(bytes.mid(body + 8, static_cast<uint8_t>(bytes[body + 7])));
        }
        at = body + length;
    }
    return out;
}

}  // namespace

TEST_F(WritersTest, Biff2RecordsAreWrittenByteForByte) {
    strMultiCountry = "KOREA";
    const QString path = root + "records.xls";
    QDir().mkpath(root);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100, 'x'));  // replaced, not appended to
    }
    clsExcelFileSave writer;
    // 52 is the answer when no file is open, both before CreateFile and after CloseFile.
    EXPECT_EQ(writer.WriteValue(2, 0, 1, 0, 1, 1, "before"), 52);  // no file yet
    ASSERT_EQ(writer.CreateFile(path), 0);
    EXPECT_EQ(writer.SetFont("Arial", 10, 0), 0);
    // The first argument picks the record: 2 a text, 0 an integer, 1 a floating-point number. Row
    // 1 and column 5 are counted from one here and stored from zero, as 00 00 04 00.
    EXPECT_EQ(writer.WriteValue(2, 128, 2, 0, 1, 5, "Lifecorder Data Save"), 0);
    EXPECT_EQ(writer.SetColumnWidth(1, 15, 20), 0);
    EXPECT_EQ(writer.WriteValue(2, 0, 1, 0, 3, 2, QString::fromUtf8("김철")), 0);
    EXPECT_EQ(writer.WriteValue(0, 0, 1, 0, 4, 1, 300), 0);
    EXPECT_EQ(writer.WriteValue(1, 0, 1, 0, 4, 2, 1.5), 0);
    // Failures write nothing.
    EXPECT_EQ(writer.WriteValue(2, 0, 1, 0, 5, 1, QString(256, 'a')), 6);
    // 40000 would fit two unsigned bytes and is refused all the same. The expected bytes below
    // have no cell in row 5, which proves that a refused call leaves no partial record.
    EXPECT_EQ(writer.WriteValue(0, 0, 1, 0, 5, 1, 40000), 6);
    EXPECT_EQ(writer.SetColumnWidth(1, 1, 128), 6);
    // An unknown value type is not an error: it answers 0 and still writes no record, so a 0 from
    // WriteValue does not prove that a cell exists.
    EXPECT_EQ(writer.WriteValue(7, 0, 1, 0, 5, 1, "ignored"), 0);
    ASSERT_EQ(writer.CloseFile(), 0);
    EXPECT_EQ(writer.CloseFile(), 52);

    QByteArray expected = hex("09 00 04 00 02 00 10 00");           // start: version 2, worksheet
    // Low byte first, B5 03 is 0x03B5 = 949. This record comes from the country set before
    // CreateFile, without a call of its own.
    expected += hex("42 00 02 00 B5 03");                             // code page 949
    // The height is stored in twentieths of a point: C8 00 is 200, or 10 points. The length 0A
    // covers two bytes of height, two of attributes, the name's length byte and the five letters.
    expected += hex("31 00 0A 00 C8 00 00 00 05") + "Arial";          // font 10 point
    expected += hex("04 00 1C 00 00 00 04 00 00 80 02 14") + "Lifecorder Data Save";
    // Columns 1 to 15 become 00 to 0E. The width is kept in 1/256 of a character, so 20 characters
    // are 5120 = 0x1400, written 00 14.
    expected += hex("24 00 04 00 00 0E 00 14");                       // columns A to O, 20 characters
    // Lengths count encoded bytes, not characters. The two syllables take four bytes in CP949,
    // hence the 04 before the text and a record length of 8 + 4 = 0C.
    expected += hex("04 00 0C 00 02 00 01 00 00 00 01 04") + platform::encodeCodePage(QString::fromUtf8("김철"), "CP949");
    expected += hex("02 00 09 00 03 00 00 00 00 00 01 2C 01");        // 300
    expected += hex("03 00 0F 00 03 00 01 00 00 00 01 00 00 00 00 00 00 F8 3F");  // 1.5
    expected += hex("0A 00 00 00");                                   // end
    // Both sides are turned into spaced hex so that a mismatch prints as readable bytes.
    EXPECT_EQ(readFile(path).toHex(' '), expected.toHex(' '));

    // Start and end alone, with the code page of a country whose texts are not
    // Western; a writer released with its file open ends it.
    const std::pair<const char*, const char*> bare[] = {
        {"ENGLISH", ""}, {"GERMAN", ""}, {"ETC COUNTRY", ""},
        {"KOREA", "42 00 02 00 B5 03"}, {"JAPAN", "42 00 02 00 A4 03"}, {"CHINA", "42 00 02 00 A8 03"}};
    for (const auto& [country, codePage] : bare) {
        strMultiCountry = country;
        {
            // The inner scope matters: the writer's destructor has to write the end record and
            // finish the file before it is read back. The same name is used for each country, so
            // each file must also replace the one before.
            clsExcelFileSave second;
            ASSERT_EQ(second.CreateFile(root + "empty.xls"), 0);
        }
        EXPECT_EQ(readFile(root + "empty.xls").toHex(' '),
                  (hex("09 00 04 00 02 00 10 00") + hex(codePage) + hex("0A 00 00 00")).toHex(' '))
            << country;
    }
}

TEST_F(WritersTest, ColumnLetters) {
    // Columns count from zero and the letters have no zero digit, so AA follows Z at 26. For 255,
    // 255 / 26 is 9 with 21 left over: the ninth letter I, then V. 255 is also the largest value
    // the uint8_t argument can hold.
    const std::pair<int, const char*> cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {255, "IV"}};
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(Call_ExcelNumToAlpha(static_cast<uint8_t>(column)), letters) << column;
}

TEST_F(WritersTest, SheetOneWorksheetHasTitlesInRowOneNumberCellsAndNoHiddenColumn) {
    auto g = grid({{"Date", "Index", "Weight", "ID"},
                   {"2013-04-19", "17", "60.2", "000123"},
                   {"2013-04-20", "18", "-100.5", "A7"},
                   {"", "", "", ""}});
    // Width 0 hides the Index column. The later columns close the gap, so Weight lands in
    // worksheet column 1 and ID in column 2.
    g->setColWidth(1, 0);
    clsExcelFileSave writer;
    writer.Save_File_Excel_ADO(g.get(), root + "list.xls", "ignored");
    const QString book = root + "list.xls";
    ASSERT_TRUE(QFile::exists(book));
    // This route keeps the .xls name it was given, whereas Save_File_Excel_Object turns the same
    // ending into .xlsx.
    EXPECT_FALSE(QFile::exists(root + "list.xlsx"));
    // Numbers are number cells; an ID with a leading zero and the dates stay texts.
    EXPECT_THAT(xlsCells(book), ElementsAre("0 0 T Date", "0 1 T Weight", "0 2 T ID", "1 0 T 2013-04-19",
                                            "1 1 D 60.200000000000003", "1 2 T 000123", "2 0 T 2013-04-20",
                                            "2 1 D -100.5", "2 2 T A7"));
    EXPECT_THAT(messages(), ElementsAre(book + " File is created."));
    EXPECT_EQ(platform::msgboxShown().back().title, "Creating excel file");

    // With the decimal comma a number reads "60,2".
    platform::msgboxClearShown();
    // The flag is global, so it is set just around the save and put back before the checks. While
    // it is on, "60,2" becomes a number and "60.2" stays a text.
    tfDecimalComma = true;
    auto comma = grid({{"Weight", "Dot"}, {"60,2", "60.2"}});
    writer.Save_File_Excel_ADO(comma.get(), root + "comma.xls", "");
    tfDecimalComma = false;
    EXPECT_THAT(xlsCells(root + "comma.xls"),
                ElementsAre("0 0 T Weight", "0 1 T Dot", "1 0 D 60.200000000000003", "1 1 T 60.2"));

    // A grid without data writes nothing and says so, in Korean in every country.
    platform::msgboxClearShown();
    // The weight alone does not make this row data, because its first cell is empty.
    auto empty = grid({{"Date", "Weight"}, {"", "60.2"}});
    writer.Save_File_Excel_ADO(empty.get(), root + "none.xls", "");
    EXPECT_FALSE(QFile::exists(root + "none.xls"));
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QString::fromUtf8("해당 자료가 없습니다")));
}

TEST_F(WritersTest, TitledWorkbookHasTitlePeriodAndTableFromA3) {
    strMultiCountry = "GERMAN";
    auto g = grid({{"Date", "Hidden", "Weight", "ID"}, {"2013-04-19", "x", "60.2", "007"}});
    g->setColWidth(1, 0);
    clsExcelFileSave writer;
    writer.Save_File_Excel_Object(g.get(), root + "titled.xls", "2012-04-19 ~ 2013-04-19", "Messwert");
    const QString book = root + "titled.xlsx";
    ASSERT_TRUE(QFile::exists(book));
    // The reader takes texts from the sheet's own XML, so this also requires them to be stored
    // inside their cells. The hidden column is closed up as in the worksheet route: Weight is in
    // B, and 007 stays a text.
    EXPECT_THAT(sheetCells(zipEntry(book, "xl/worksheets/sheet1.xml")),
                ElementsAre("E1=Kundendaten", "F2=Suchdatum : 2012-04-19 ~ 2013-04-19     Messwert", "A3=Date",
                            "B3=Weight", "C3=ID", "A4=2013-04-19", "B4=#60.2", "C4=007"));
    EXPECT_THAT(messages(), ElementsAre(book + " Datei ist erstellt."));
}

// Both kinds of spreadsheet file open in the spreadsheet program with the grid's
// values, names in each country's script (one start of the program for all files).
TEST_F(WritersTest, SpreadsheetProgramReadsTheSavedFiles) {
    strMultiCountry = "ENGLISH";
    {
        // The worksheet the pedometer data view writes: fonts, title, date, widths, cells.
        clsExcelFileSave writer;
        ASSERT_EQ(writer.CreateFile(root + "sheet.xls"), 0);
        // Three fonts are declared before the cells, and their results are not checked here. The
        // byte test covers the font record; this one asks whether the finished file opens.
        writer.SetFont("Arial", 10, 0);
        writer.SetFont("Courier", 15, 1);
        writer.SetFont("Arial", 20, 2);
        writer.WriteValue(2, 128, 2, 0, 1, 5, "Lifecorder Data Save");
        writer.WriteValue(2, 0, 1, 0, 2, 6, "Date");
        writer.WriteValue(2, 0, 1, 0, 2, 7, "2013-04-19");
        writer.SetColumnWidth(1, 15, 20);
        const QStringList rows[] = {{"DATE", "STEPS"}, {"2013-04-18", "8123"}, {"2013-04-19", "10450"}};
        // Grid row r goes to worksheet row r + 3, below the title and date rows. The steps are
        // written as type 2, a text, so 8123 must come back in quotes.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) writer.WriteValue(2, 0, 1, 0, r + 3, c + 1, rows[r][c]);
        ASSERT_EQ(writer.CloseFile(), 0);
    }
    auto g = grid({{"Date", "Weight"}, {"2013-04-19", "60.2"}});
    clsExcelFileSave().Save_File_Excel_ADO(g.get(), root + "list.xls", "");
    // Names, written in each country's code page, come back as they were typed.
    struct Names {
        const char* country;
        const char* file;
        const char* title;
        const char* name;
    };
    const Names names[] = {{"KOREA", "names", "이름", "김민수"},
                           {"JAPAN", "names-ja", "名前", "山田太郎"},
                           {"CHINA", "names-zh", "姓名", "张伟"},
                           {"GERMAN", "names-de", "Name", "Jürgen Müller"}};
    QStringList files = {root + "sheet.xls", root + "list.xls"};
    for (const Names& n : names) {
        // The country has to be set before the save, since it decides the code page in which the
        // name is written.
        strMultiCountry = n.country;
        // The twenty-digit ID would lose its zeros as a number, so getting it back whole shows
        // that it was saved as a text.
        auto g = grid({{"ID", QString::fromUtf8(n.title)}, {"00000000000000000001", QString::fromUtf8(n.name)}});
        files << root + n.file + ".xls";
        clsExcelFileSave().Save_File_Excel_ADO(g.get(), files.last(), "");
    }
    strMultiCountry = "ENGLISH";

    const QString out = root + "csv";
    // Text cells are quoted in the converted files, number cells are not.
    const QString skip = Office_Convert(QStringList{"-env:UserInstallation=file://" + dir.path() + "/lo-profile", "--headless",
                                         "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true",
                                         "--outdir", out}
                                            << files,
                                        root);
    // A non-empty answer is the reason the conversion could not be done. The macro leaves the test
    // here, so nothing below runs without converted files.
    if (!skip.isEmpty()) GTEST_SKIP() << skip.toStdString();
    // The lines of a converted file without the empty cells at their ends.
    const auto lines = [&out](const char* name) {
        QStringList result;
        for (QString line : QString::fromUtf8(readFile(out + "/" + name)).split('\n')) {
            line = line.trimmed();
            while (line.endsWith(',')) line.chop(1);
            result << line;
        }
        return result;
    };
    const QStringList sheet = lines("sheet.csv");
    ASSERT_GE(sheet.size(), 5) << sheet.join('|').toStdString();
    // Four commas stand before the title because it was written to column 5.
    EXPECT_EQ(sheet[0], ",,,,\"Lifecorder Data Save\"");
    EXPECT_EQ(sheet[1], ",,,,,\"Date\",\"2013-04-19\"");
    EXPECT_EQ(sheet[2], "\"DATE\",\"STEPS\"");
    EXPECT_EQ(sheet[3], "\"2013-04-18\",\"8123\"");
    EXPECT_EQ(sheet[4], "\"2013-04-19\",\"10450\"");
    const QStringList list = lines("list.csv");
    ASSERT_GE(list.size(), 2) << list.join('|').toStdString();
    EXPECT_EQ(list[0], "\"Date\",\"Weight\"");
    EXPECT_EQ(list[1], "\"2013-04-19\",60.2");  // the weight is a number cell
    for (const Names& n : names) {
        SCOPED_TRACE(n.country);
        // The temporary byte array lives until the end of this statement, long enough for the call
        // that reads its pointer.
        const QStringList read = lines((QString(n.file) + ".csv").toUtf8().constData());
        ASSERT_GE(read.size(), 2) << read.join('|').toStdString();
        EXPECT_EQ(read[0], QString::fromUtf8("\"ID\",\"%1\"").arg(QString::fromUtf8(n.title)));
        EXPECT_EQ(read[1], QString::fromUtf8("\"00000000000000000001\",\"%1\"").arg(QString::fromUtf8(n.name)));
    }
}

TEST_F(WritersTest, TextReportMatchesGoldenFilesInAsciiAndCp949) {
    struct Case {
        const char* country;
        const char* golden;
        std::vector<QStringList> rows;
        const char* title;
    };
    const Case cases[] = {
        {"ENGLISH", "report_ascii.txt",
         {{"Date", "Name", "W", "Hidden"}, {"2013/04/19", "Kim", "60.2", "x"}, {"2013/04/20", "Lee\r\nPark", "100.5", "y"},
          {"", "", "", "z"}},
         "Measured Data"},
        {"KOREA", "report_cp949.txt",
         {{QString::fromUtf8("날짜"), QString::fromUtf8("이름"), "W", "Hidden"},
          {"2013/04/19", QString::fromUtf8("김철수"), "60.2", "x"},
          {"2013/04/20", "Lee", "100.5", "y"}},
         "측정 데이터"},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        auto g = grid(c.rows);
        g->setColWidth(3, 0);  // hidden: neither in the rows nor in the widths
        const QString path = root + c.golden;
        // The hidden column 3 is still named in both lists, so it is the writer that has to leave
        // it out.
        ASSERT_TRUE(Write_From_MSFlexGrid_To_File(g.get(), path, "0|1|2|3", "0|1|2|3", QString::fromUtf8(c.title)));
        const QByteArray golden = readFile(QString(TORVANEL_TEST_DATA_DIR) + "/history/" + c.golden);
        // Without this check an empty golden file could match an empty report.
        ASSERT_FALSE(golden.isEmpty()) << c.golden;
        EXPECT_EQ(readFile(path), golden) << c.country;
        // A second report to the same file follows the first.
        ASSERT_TRUE(Write_From_MSFlexGrid_To_File(g.get(), path, "0|1|2|3", "0|1|2|3", QString::fromUtf8(c.title)));
        // The report appends, unlike the worksheet writer, which replaces an existing file. The
        // second copy carries its full heading again.
        EXPECT_EQ(readFile(path), golden + golden) << c.country;
    }
}

TEST_F(WritersTest, TextReportWithoutTitleAndWithABadColumnList) {
    strDateFormat = "dd-mm-yyyy";  // no "/" in the format: the "-" stay
    auto g = grid({{"A", "B"}, {"x", "y"}});
    const QString path = root + "plain.txt";
    // A title of blanks counts as no title: the expected text goes from the date line straight to
    // the rule.
    ASSERT_TRUE(Write_From_MSFlexGrid_To_File(g.get(), path, "0|1", "1", "   "));
    EXPECT_EQ(readFile(path), QByteArray("# Date & Time : 19-04-2013 14:05:09 #\r\n"
                                         " ----\r\n"
                                         " A B \r\n"
                                         " - - \r\n"
                                         " x y \r\n"
                                         " ----\r\n"));
    // Column 7 does not exist in a grid of two columns. The call answers false and leaves no file,
    // not even an empty one.
    EXPECT_FALSE(Write_From_MSFlexGrid_To_File(g.get(), root + "bad.txt", "0|7", "0", "T"));
    EXPECT_FALSE(QFile::exists(root + "bad.txt"));
}

// A full disk: every writer says so and leaves no file (or the old one) under the name.
TEST_F(WritersTest, FullDiskLeavesNoCutFileUnderItsName) {
    auto g = grid({{"Date", "Weight"}, {"2013-04-19", "60.2"}, {"2013-04-20", "100.5"}});
    const QString report = root + "report.txt";
    ASSERT_TRUE(Write_From_MSFlexGrid_To_File(g.get(), report, "0|1", "0|1", "T"));
    const QByteArray before = readFile(report);
    // The listing includes hidden files so that a temporary file left by a failed write shows up
    // as a difference. It is taken while the disk still has room.
    const QStringList files = QDir(root).entryList(QDir::Files | QDir::Hidden);
    {
        Full_Disk full(40);
        EXPECT_FALSE(Write_From_MSFlexGrid_To_File(g.get(), report, "0|1", "0|1", "T"));
        clsExcelFileSave biff;
        ASSERT_EQ(biff.CreateFile(root + "sheet.xls"), 0);
        // Creating the file and writing a cell still succeed on the full disk; the failure appears
        // at CloseFile as 75. A caller that ignores the result of CloseFile would miss the loss.
        ASSERT_EQ(biff.WriteValue(2, 0, 1, 0, 1, 1, QString(200, 'x')), 0);
        EXPECT_EQ(biff.CloseFile(), 75);
        // These two calls return nothing that is checked, so their failure is read from the
        // messages below.
        clsExcelFileSave().Save_File_Excel_ADO(g.get(), root + "list.xls", "");
        clsExcelFileSave().Save_File_Excel_Object(g.get(), root + "titled.xls", "", "");
    }
    // The earlier report must be unchanged byte for byte: a failed append may not leave half a
    // report behind the old one.
    EXPECT_EQ(readFile(report), before);
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden), files);
    // The workbook routes show their failure instead of "File is created.".
    ASSERT_EQ(messages().size(), 2u);
    for (const QString& m : messages()) EXPECT_FALSE(m.contains("created")) << m.toStdString();
}

TEST_F(WritersTest, PageArithmetic) {
    // Body lines: round-half-even(R - 0.5) - 1.
    EXPECT_EQ(Grid_Print_Body_Lines(1000, 0, 0, 0, 0, 0, 0, 150, 0), 5);  // R 6.67
    EXPECT_EQ(Grid_Print_Body_Lines(1000, 0, 0, 0, 0, 0, 0, 100, 0), 9);  // R 10, 9.5 to even 10
    // One line's height gives R = 1, then 0.5 rounds to the even 0, and 0 - 1 = -1. The result can
    // therefore be negative, and callers have to expect it.
    EXPECT_EQ(Grid_Print_Body_Lines(100, 0, 0, 0, 0, 0, 0, 100, 0), -1);
    EXPECT_EQ(Grid_Print_Pages(12, 5), 3);
    // An exact multiple adds no empty page: 15 rows at 5 are 3 pages, as many as 12 rows need.
    EXPECT_EQ(Grid_Print_Pages(15, 5), 3);
    EXPECT_EQ(Grid_Print_Pages(0, 5), 0);
    // Zero lines a page gives zero pages instead of a division by zero.
    EXPECT_EQ(Grid_Print_Pages(3, 0), 0);
}

TEST_F(WritersTest, PrintoutOfTwelveRowsAtFiveLinesAPageHasThreePages) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    std::vector<QStringList> rows{{"Date", "Name", "Weight"}};
    for (int r = 1; r <= 12; ++r) rows.push_back({QString("2013/04/%1").arg(r, 2, 10, QChar('0')), "R" + QString::number(r), "6" + QString::number(r)});
    rows.push_back({"", "", ""});               // blank: neither counted nor printed
    rows.push_back({"excluded", "", ""});       // only its excluded position holds text
    auto g = grid(rows);
    const QString pdf = root + "list.pdf";
    QDir().mkpath(root);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    history::Printer_Print_Surface surface(printer);

    // The gap that fits 5.5 body lines (so 5) on a landscape page with the default fonts.
    const auto height = [&surface](double size, bool bold) {
        surface.setFontName(QString::fromUtf8("ＭＳ ゴシック"));
        surface.setFontSize(size);
        surface.setFontBold(bold);
        // The factor turns millimetres into twips, 1440 to the inch of 25.4 mm. The page height
        // below is converted the same way, so the two can be combined.
        return surface.TextHeight("HEIGHT") * 1440 / 25.4;
    };
    const double hh = height(10, true), hb = height(9, false);
    // The orientation is set before the page height is read, because turning the page changes that
    // height.
    surface.setLandscape(true);
    const double ph = surface.ScaleHeight() * 1440 / 25.4;
    // Five lines need an R between 6 and 7. The gap aims at 6.5, since 6.5 - 0.5 = 6 and 6 - 1 =
    // 5, which leaves room for small differences in font metrics.
    const double gap = (ph - 4 * hh - 6.5 * hb) / 7.5;  // 2 header lines, 1 footer line, 1 title row
    // The page checks below rest on five lines a page, so the test stops here if the fonts give
    // another number.
    ASSERT_EQ(Grid_Print_Body_Lines(ph, 2, hh, 1, hh, 1, hh, hb, gap), 5);

    Print_Page_Texts header{};
    header[0] = {1, 35, "[BCA Measure Data List]", ""};
    // The second text is the pattern for the date placeholder, and the pages must show it as
    // 2013/04/19 14:05.
    header[1] = {2, 60, "[Date / Time]    : #PRINT DATETIME#", "yyyy/mm/dd hh:mm"};
    Add_Print_Page_Header(header);
    Print_Page_Texts footer{};
    footer[0] = {1, 40, "PAGE - #PRINT PAGE# / #TOTAL PRINT PAGE# -", ""};
    Add_Print_Page_Footer(footer);
    // The gap must be the one computed above, or the pages break elsewhere. The closing "0" names
    // the excluded column: text there alone does not make a row worth printing.
    Print_From_MSFlexGrid_To_Printer(g.get(), surface, {}, {}, {}, {}, true, false, true, true, -1, -1,
                                     static_cast<float>(gap), 3, "0|1|2", "30|30|30", "0");
    // pdftotext ends a page with a form feed, so the empty piece after the last one is skipped.
    // Twelve rows then give pages of 5, 5 and 2.
    const QStringList pages = pdfText(pdf).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3) << pdfText(pdf).toStdString();
    for (int p = 0; p < 3; ++p) {
        EXPECT_THAT(pages[p].toStdString(), HasSubstr(QString("PAGE - %1 / 3 -").arg(p + 1).toStdString()));
        EXPECT_THAT(pages[p].toStdString(), HasSubstr("[BCA Measure Data List]"));
        EXPECT_THAT(pages[p].toStdString(), HasSubstr("2013/04/19 14:05"));  // "/" whatever the date separator
        EXPECT_THAT(pages[p].toStdString(), HasSubstr("Weight"));            // the title row on every page
    }
    // Each row once, five to a page.
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(pages[(r - 1) / 5].count(QRegularExpression("\\bR" + QString::number(r) + "\\b")), 1) << r;
    // The word boundaries keep R1 from matching inside R10, R11 or R12. A total of twelve, with
    // each row already found once on its own page, rules out repeats on another page.
    EXPECT_EQ(pdfText(pdf).count(QRegularExpression("\\bR[0-9]+\\b")), 12);
    EXPECT_THAT(pdfText(pdf).toStdString(), ::testing::Not(HasSubstr("excluded")));
}

TEST_F(WritersTest, PrintoutRefusesMissingOrUnequalLists) {
    auto g = grid({{"A", "B"}, {"x", "y"}});
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(root + "never.pdf");
    history::Printer_Print_Surface surface(printer);
    // The column list has two entries and the width list is empty, which gives the first message.
    // The second call offers one width for two columns and gives the other.
    Print_From_MSFlexGrid_To_Printer(g.get(), surface, {}, {}, {}, {}, true, false, true, false, -1, -1, 100, 3, "0|1",
                                     "", "0");
    Print_From_MSFlexGrid_To_Printer(g.get(), surface, {}, {}, {}, {}, true, false, true, false, -1, -1, 100, 3, "0|1",
                                     "50", "0");
    EXPECT_THAT(messages(), ElementsAre("Array not exists!", "Different Array Length!"));
    EXPECT_EQ(platform::msgboxShown()[0].title, "Array");
    // Both refusals come before printing starts, so the output file named above is never created.
    EXPECT_FALSE(QFile::exists(root + "never.pdf"));
}
