/*
 * Runs the trace and the error log against real files and a real table and reads back what they
 * wrote. The trace tests choose categories with traceOn, write through Fill_LogSave and compare
 * the file's lines with their time stamps cut off. The ErrorLog tests read the day's file in the
 * ERROR folder by the real date and leave the databases unopened. The BoundedErrorLog tests open
 * them and put their own time into Error_Log_Clock, so that an hour of errors passes within one
 * loop and the row counts and file sizes can be stated exactly.
 */
#include "database/database_files.h"
#include "database/error_log.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "support/install_fixture.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class TraceLog : public InstallFixture {
protected:
    QString traceText() const {
        QFile f(strTraceFile);
        // A trace that was never written reads as empty text, so traceBodies() gives an empty list
        // and the comparison in the test fails with both lists shown.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }
    // The lines of the trace without their "[hh:mm:ss] " stamps.
    QStringList traceBodies() const {
        QStringList out;
        // SkipEmptyParts drops the empty piece after the last line end; an empty line inside the
        // trace would go unnoticed here.
        for (const QString& line : traceText().split("\r\n", Qt::SkipEmptyParts)) {
            // The stamp "[hh:mm:ss] " is 1 + 8 + 1 + 1 = 11 characters long, which is what mid(11)
            // cuts. A line without a stamp is reported, but it is cut all the same.
            EXPECT_TRUE(QRegularExpression("^\\[\\d\\d:\\d\\d:\\d\\d\\] ").match(line).hasMatch()) << line.toStdString();
            out << line.mid(11);
        }
        return out;
    }
};

// The cases sit on the edges of the padding: up to 9 characters take two tabs, 10 to 19 take one,
// and from 20 on a single blank stands before the colon. An empty kind has no prefix at all, not
// even the colon.
TEST_F(TraceLog, KindIsPaddedToItsColumn) {
    struct Case { QString kind; QString prefix; };
    const Case cases[] = {
        {"", ""},
        {"FUNCTIOM", "FUNCTIOM\t\t: "},
        {"123456789", "123456789\t\t: "},
        {"1234567890", "1234567890\t: "},
        {"QUERY_BASIC", "QUERY_BASIC\t: "},
        {"1234567890123456789", "1234567890123456789\t: "},
        {"12345678901234567890", "12345678901234567890 : "},
        {"DEFAULT_DISPLAY_DATE_FORMAT", "DEFAULT_DISPLAY_DATE_FORMAT : "},
    };
    traceOn("1111");
    QStringList expected;
    for (const Case& c : cases) {
        // The prefix is checked twice, directly here and below in the line that Fill_LogSave puts
        // into the file, so a difference between the two paths shows.
        EXPECT_EQ(Trace_Kind_Prefix(c.kind), c.prefix) << c.kind.toStdString();
        Fill_LogSave(c.kind, "text", 1);
        expected << c.prefix + "text";
    }
    EXPECT_EQ(traceBodies(), expected);
}

TEST_F(TraceLog, FileIsNamedByStartDayAndLinesEndInCrLf) {
    traceOn("1000");
    Fill_LogSave("", "one", 1);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(strTraceFile, root + "FillLog/" + today.toString("yyyy-MM") + "/" + today.toString("yyyyMMdd") + ".log");
    EXPECT_TRUE(traceText().endsWith("] one\r\n"));
}

// Each CR LF pair becomes one blank, not two. This keeps an entry on one line, which traceBodies()
// needs, as it takes every CR LF for the end of an entry.
TEST_F(TraceLog, CrLfInTextBecomesOneBlank) {
    traceOn("1000");
    Fill_LogSave("", "first\r\nsecond\r\nthird", 1);
    EXPECT_EQ(traceBodies(), QStringList{"first second third"});
}

TEST_F(TraceLog, ByteArrayShowsCharactersThenHex) {
    traceOn("0100");
    // The bytes 02 41 03 appear first as characters, the control characters unchanged, and then as
    // hex pairs in brackets. The last argument, 2, is the category, which the second digit of
    // "0100" switches on.
    Fill_LogSave_ByteArray("SERIAL_PUT", QByteArray("\x02\x41\x03", 3), 2);
    EXPECT_EQ(traceBodies(), QStringList{QString("SERIAL_PUT\t: ") + QChar(2) + "A" + QChar(3) + " (02 41 03)"});
    // One byte gives two upper-case digits, so 10 is "0A" and not "A"; the byte list above stays
    // in step only with this leading zero.
    EXPECT_EQ(Get_Byte_Hex_Text(0x0A), "0A");
    EXPECT_EQ(Get_Byte_Hex_Text(0xFF), "FF");
}

// The last argument of Fill_LogSave counts categories from 1, while byteUseLogCategory counts from
// 0: category 4 is element 3. The kind text plays no part in the choice.
TEST_F(TraceLog, CategoriesSelectWhatIsWritten) {
    traceOn("0100");
    Fill_LogSave("", "basic", 1);
    Fill_LogSave("SERIAL_GET", "serial", 2);
    Fill_LogSave("QUERY_HIGH", "query", 3);
    Fill_LogSave("FUNCTIOM", "function", 4);
    EXPECT_EQ(traceBodies(), QStringList{"SERIAL_GET\t: serial"});

    // The switches are changed directly in the array, without loading them again, and the next
    // entry already follows them.
    for (auto& c : byteUseLogCategory) c = 0;
    byteUseLogCategory[3] = 1;
    Fill_LogSave("", "basic", 1);
    Fill_LogSave("FUNCTIOM", "function", 4);
    EXPECT_EQ(traceBodies().last(), "FUNCTIOM\t\t: function");
    // Two lines in all: the serial one from the first half and the function one; neither "basic"
    // entry was written.
    EXPECT_EQ(traceBodies().size(), 2);
}

TEST_F(TraceLog, NothingBeforeStartUpOrWithoutMasterSwitch) {
    traceOn("1111");
    // All four categories are on, so only the start-up flag can hold this entry back.
    tfStartUpFinished = false;
    Fill_LogSave("", "early", 1);
    tfStartUpFinished = true;
    tfUsedMenuLog = 1;  // only -1 switches the trace on
    Fill_LogSave("", "one", 1);
    // The test asks for no file at all, not for an empty one: a suppressed entry must not create
    // the trace either.
    EXPECT_FALSE(QFileInfo::exists(strTraceFile));
}

// Removing the folder takes the first entry with it, so only "after" is left. The folder has to be
// made when an entry is written, not just once when the trace is switched on.
TEST_F(TraceLog, DeletedMonthFolderIsMadeAgain) {
    traceOn("1000");
    Fill_LogSave("", "before", 1);
    QDir(strTraceFolder).removeRecursively();
    Fill_LogSave("", "after", 1);
    EXPECT_EQ(traceBodies(), QStringList{"after"});
}

TEST_F(TraceLog, SwitchLoadingReadsDigitsAndLanguageIni) {
    writeLanguageIni("[INI_USE_DB_LOG]\r\nintUsedMenuLog=-1\r\nintUsedMenuDB=1\r\n");
    // Each digit goes to the element at its own position, so "0101" switches on elements 1 and 3,
    // which are categories 2 and 4.
    strUseLog = "0101";
    Use_Log_Option_Setting();
    EXPECT_EQ(tfUsedMenuLog, -1);
    EXPECT_EQ(tfUsedMenuDB, 1);
    EXPECT_EQ((std::vector<int>{byteUseLogCategory[0], byteUseLogCategory[1], byteUseLogCategory[2], byteUseLogCategory[3]}),
              (std::vector<int>{0, 1, 0, 1}));

    // A non-digit stops the loading: earlier digits keep their new values, the rest and
    // the Language.ini switches their old ones.
    strUseLog = "1x11";
    writeLanguageIni("[INI_USE_DB_LOG]\r\nintUsedMenuLog=0\r\n");
    // Element 0 takes the 1 before the x. Element 2 keeps the 0 of the first loading although the
    // text has a 1 there, so the loader stops at the x and does not skip over it. The ini's 0 is
    // not read, and tfUsedMenuLog stays -1.
    Use_Log_Option_Setting();
    EXPECT_EQ(byteUseLogCategory[0], 1);
    EXPECT_EQ(byteUseLogCategory[2], 0);
    EXPECT_EQ(tfUsedMenuLog, -1);

    // A switch that is not a whole number leaves it as it was.
    strUseLog = "0000";
    // The digits are all good this time, so the loading does reach the ini, and it is the value
    // "on" itself that is refused.
    writeLanguageIni("[INI_USE_DB_LOG]\r\nintUsedMenuLog=on\r\n");
    Use_Log_Option_Setting();
    EXPECT_EQ(tfUsedMenuLog, -1);
}

// Makes the folders but opens no database, which the closed-database test below depends on.
class ErrorLog : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
    }
    // Finds the file by the real date, since this fixture sets no clock of its own.
    QString errorFileText() const {
        return QString::fromUtf8(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT"));
    }
};

TEST_F(ErrorLog, EntriesAppendAsStampLineTextLineAndEmptyLine) {
    RunTimeErr_LogSave_To_File("First_Procedure", "Error Code : 5   Error Description : Invalid procedure call");
    RunTimeErr_LogSave_To_File("Second_Procedure", "it's broken");
    // The back reference \1 demands the same day in both stamps, and the anchors at both ends
    // leave no room for anything else in the file.
    const QRegularExpression entry(
        "^\\[ (\\d{8})   \\d\\d:\\d\\d\\]\r\nFirst_Procedure   Error Code : 5   Error Description : Invalid procedure call\r\n\r\n"
        "\\[ \\1   \\d\\d:\\d\\d\\]\r\nSecond_Procedure   it's broken\r\n\r\n$");
    const QString text = errorFileText();
    const auto m = entry.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_EQ(m.captured(1), QDate::currentDate().toString("yyyyMMdd"));
}

// RunTimeErr_LogSave is the call that fills the table in the tests further down; with the database
// closed the error must still be kept, in the text file. Error_Text supplies the "Error Code :
// 3021   Error Description : " wording.
TEST_F(ErrorLog, ErrorWhileErrorDatabaseIsClosedReachesTheTextFile) {
    RunTimeErr_LogSave("Some_Procedure", Error_Text(3021, "No current record."));
    EXPECT_TRUE(errorFileText().contains("Some_Procedure   Error Code : 3021   Error Description : No current record.\r\n"));
}

}  // namespace

// The error log through its table and text file, on a driven clock.
class BoundedErrorLog : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(prepareInstall());
        ASSERT_TRUE(All_Database_Openning());
        // What is written is measured, not how long the disk takes to sync it.
        objErrorLogDB.Execute("PRAGMA synchronous = OFF");
        // The hour test compares err_date with texts such as "2024-03-05   08:00:02", whose day
        // has this form.
        strDateFormat = "yyyy-mm-dd";
        // The clock reads `now` anew at each call, so a test moves the log's time just by changing
        // `now`. It counts in milliseconds since the epoch.
        Error_Log_Clock = [this] { return now.toMSecsSinceEpoch(); };
    }
    void TearDown() override {
        All_Database_Closing();
        // Error_Log_Clock outlives the fixture, and the function set in SetUp holds a pointer to
        // it, so it is emptied before the fixture goes.
        Error_Log_Clock = {};
        InstallFixture::TearDown();
    }
    // Named by the driven day, here 20240305.TXT, whatever the real date is.
    QString errorFile() const { return root + "ERROR/" + now.date().toString("yyyyMMdd") + ".TXT"; }
    QString errorFileText() const {
        QFile f(errorFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The default condition "1" is true for every row. The condition is put into the statement as
    // SQL text, so callers write their own quotes.
    int rows(const QString& where = "1") const {
        return objErrorLogDB.OpenRecordset("SELECT COUNT(*) FROM runtime_err WHERE " + where).Fields(0).toInt();
    }

    QDateTime now{QDate(2024, 3, 5), QTime(8, 0)};
};

// An analyser that sends noise for an hour, four rejected frames a second: nine
// in ten with a wrong checksum (a row and a text entry each, the checksum
// changing), one in ten a record that does not decode (a row). Each kind gets
// one row a minute with its count, and the text file two entries a minute.
TEST_F(BoundedErrorLog, AnHourOfRejectedFramesKeepsBothLogsSmall) {
    // The three blanks at the end must come back unchanged from the table; err_msg is compared
    // with this very text below.
    const QString decodeError = Error_Text(13, "Type mismatch") + "   ";
    // A fixed seed gives the same checksums on each run, and the unsigned arithmetic wraps by
    // definition.
    uint32_t noise = 12345;
    const int frames = 3600 * 4;
    int checksums = 0;
    const qint64 eight = now.toMSecsSinceEpoch();
    qint64 at = eight;
    Error_Log_Clock = [&at] { return at; };
    for (int k = 0; k < frames; ++k) {
        // Frames are 250 ms apart, 240 to a minute: 24 with k % 10 == 9 and 216 others, the two
        // counts expected below.
        at = eight + 250LL * k;
        noise = noise * 1103515245u + 12345u;
        if (k % 10 == 9) {
            RunTimeErr_LogSave("Receive_Data_Analyze_Save_Variable_SQL", decodeError);
            continue;
        }
        const QString message = "Check_Sum_Not_OK : " + Get_Byte_Hex_Text(static_cast<uint8_t>(noise >> 16));
        RunTimeErr_LogSave("All_Data_Received_Check", message);
        RunTimeErr_LogSave_To_File("All_Data_Received_Check", message);
        ++checksums;
    }
    // The last frame comes at 08:59:59.750, so this second carries the clock past the last minute.
    // No further error follows to close that minute, so the repeats are ended by hand before
    // anything is counted.
    at += 1000;
    Error_Log_Repeats_End();

    EXPECT_EQ(rows(), 2 * 60);
    EXPECT_EQ(rows("err_function = 'All_Data_Received_Check' AND err_count = 216"), 60);
    EXPECT_EQ(rows("err_function = 'Receive_Data_Analyze_Save_Variable_SQL' AND err_count = 24"), 60);
    // The counts must add up to every frame sent, 216 * 60 = 12960, so merging loses none.
    EXPECT_EQ(objErrorLogDB.OpenRecordset("SELECT SUM(err_count) FROM runtime_err WHERE err_msg LIKE 'Check_Sum%'")
                  .Fields(0)
                  .toInt(),
              checksums);
    // Each row is the first of its minute, as it came.
    platform::Recordset first =
        objErrorLogDB.OpenRecordset("SELECT err_date, err_msg FROM runtime_err WHERE err_function = ? ORDER BY err_index",
                                    {"Receive_Data_Analyze_Save_Variable_SQL"});
    // The first decode error is frame 9, 9 * 250 = 2250 ms after eight. The next minute's first is
    // frame 249, at 62250 ms, which gives 08:01:02.
    EXPECT_EQ(first.Fields(0).toText(), "2024-03-05   08:00:02");
    EXPECT_EQ(first.Fields(1).toText(), decodeError);
    first.MoveNext();
    EXPECT_EQ(first.Fields(0).toText(), "2024-03-05   08:01:02");
    const qint64 pages = objErrorLogDB.OpenRecordset("PRAGMA page_count").Fields(0).toLong() *
                         objErrorLogDB.OpenRecordset("PRAGMA page_size").Fields(0).toLong();
    EXPECT_LT(pages, 64 * 1024) << "the table's file";

    const QString text = errorFileText();
    // An empty line ends each entry, so this counts entries: for each minute the first message as
    // it came and one closing entry with the count. The decode errors are not in this file.
    EXPECT_EQ(text.count("\r\n\r\n"), 2 * 60);
    EXPECT_TRUE(QRegularExpression("^\\[ 20240305   08:00\\]\r\nAll_Data_Received_Check   Check_Sum_Not_OK : [0-9A-F]{2}\r\n"
                                   "\r\n\\[ 20240305   08:00\\]\r\nAll_Data_Received_Check   Check_Sum_Not_OK : [0-9A-F]{2}"
                                   "   \\(216 times from 08:00:00 to 08:00:59\\)\r\n\r\n\\[ 20240305   08:01\\]")
                    .match(text)
                    .hasMatch())
        << text.left(400).toStdString();
    // The two entries of a minute take 72 and 112 bytes, so the hour comes to 60 * 184 = 11040
    // bytes.
    EXPECT_LT(QFileInfo(errorFile()).size(), 16 * 1024);
}

// Errors that are all different still cannot fill the disk: the table keeps its
// newest rows and the day's text file its newest entries, the oldest going first.
TEST_F(BoundedErrorLog, TableAndTextFileDropTheOldestFirst) {
    // A table one row short of its next trim.
    objErrorLogDB.Execute(
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < ?) "
        "INSERT INTO runtime_err (err_date, err_function, err_msg) SELECT 'old', 'Old', 'old ' || k FROM n",
        {kErrorLogRowsKept + kErrorLogTrimEvery - 1});
    // A text file that the next entry takes past its limit.
    QByteArray filler;
    // The filler ends no more than 40 bytes below the limit, and the "first kind" entry takes 41:
    // 21 for the stamp line, 16 for the text and 4 for the line ends. The first new entry
    // therefore sets off the trim.
    for (int k = 0; filler.size() < kErrorTextFileLimit - 40; ++k)
        filler += "[ 20240305   07:00]\r\nOld   old entry " + QByteArray::number(k).rightJustified(6, '0') + "\r\n\r\n";
    {
        QFile f(errorFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(filler);
    }
    const QByteArray lastOld = filler.mid(filler.lastIndexOf("[ ", filler.size() - 5));
    // Kinds of their own: no counting merges them.
    for (const char* kind : {"first kind", "second kind", "third kind"}) {
        // The kinds differ in words because messages that differ only in numbers would be merged.
        // One second apart, all three stay in the minute 08:00 that the end of the file is
        // compared with.
        now = now.addSecs(1);
        RunTimeErr_LogSave("New", kind);
        RunTimeErr_LogSave_To_File("New", kind);
    }
    EXPECT_LE(rows(), kErrorLogRowsKept + kErrorLogTrimEvery);
    EXPECT_EQ(rows("err_msg = 'old 1'"), 0) << "the oldest went first";
    // The first new row fills the table to kept + trim rows. Keeping the newest drops 'old 1' up
    // to number kErrorLogTrimEvery, so the one after it is the oldest that must remain.
    EXPECT_EQ(rows("err_msg = 'old " + QString::number(kErrorLogTrimEvery + 1) + "'"), 1);
    EXPECT_EQ(rows("err_function = 'New'"), 3);

    const QByteArray bytes = errorFileText().toUtf8();
    EXPECT_LE(bytes.size(), kErrorTextFileLimit);
    // The lower bound catches a trim that throws away nearly everything.
    EXPECT_GT(bytes.size(), kErrorTextFileLimit / 4);
    EXPECT_TRUE(bytes.startsWith("[ 20240305   07:00]\r\nOld   old entry ")) << "whole entries stay";
    EXPECT_FALSE(bytes.contains("old entry 000000"));
    EXPECT_TRUE(bytes.contains(lastOld));
    EXPECT_TRUE(bytes.endsWith("New   first kind\r\n\r\n[ 20240305   08:00]\r\nNew   second kind\r\n\r\n"
                               "[ 20240305   08:00]\r\nNew   third kind\r\n\r\n"));
    // Group and others must have no right to read the file, also after its oldest entries were
    // dropped.
    EXPECT_EQ(QFile::permissions(errorFile()) & (QFile::ReadOther | QFile::ReadGroup), 0);
}

// Which errors within the minute are one kind, counted on one row.
TEST_F(BoundedErrorLog, OneKindIsTheSameProcedureAndMessageButForItsNumbers) {
    struct Case {
        const char* first;
        const char* second;
        bool oneKind;
    };
    // Signs, decimals, hex bytes and even the number of bytes in brackets may differ within one
    // kind. Different words, another file ending, or letters mixed into a number, as in 13041X,
    // make two.
    const Case cases[] = {
        {"Check_Sum_Not_OK : 3A", "Check_Sum_Not_OK : FF", true},
        {"Error Code : 13   Error Description : Type mismatch", "Error Code : 13   Error Description : Type mismatch",
         true},
        {"Error Code : 13   Error Description : Type mismatch", "Error Code : 6   Error Description : Overflow", false},
        {"Frame_Too_Long : no ETX within 8192 bytes", "Frame_Too_Long : no ETX within 8192 bytes", true},
        {"Value -1.5 (02 41) beyond 100", "Value 7 (03 4F 2C) beyond 9", true},
        {"Cannot write /i/INTERFACE WRITE/0001_0830.TXT: full", "Cannot write /i/INTERFACE WRITE/0001_0830.CSV: full",
         false},
        {"Blood reading not readable: 13041X@0935", "Blood reading not readable: 130419@09X5", false},
    };
    // A running total, because the rows are not cleared between cases: four merged pairs and three
    // separate ones bring it to 4 + 6 = 10.
    int expected = 0;
    for (const Case& c : cases) {
        RunTimeErr_LogSave("Kind_Check", c.first);
        RunTimeErr_LogSave("Kind_Check", c.second);
        expected += c.oneKind ? 1 : 2;
        EXPECT_EQ(rows(), expected) << c.first << " / " << c.second;
        // Lets the repeat time run out. Without it the third case's first message, the same as the
        // second case's, would be counted on the row already there and the total would be one
        // short.
        now = now.addSecs(kErrorRepeatSeconds);
    }
    // The same message of another procedure is an error of its own.
    RunTimeErr_LogSave("Kind_Check", "Check_Sum_Not_OK : 3A");
    RunTimeErr_LogSave("Other_Procedure", "Check_Sum_Not_OK : 3A");
    EXPECT_EQ(rows(), expected + 2);
}
