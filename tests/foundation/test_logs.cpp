#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "support/install_fixture.h"

#include <QDate>
#include <QRegularExpression>

namespace {

class TraceLog : public InstallFixture {
protected:
    QString traceText() const {
        QFile f(strTraceFile);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }
    // The lines of the trace without their "[hh:mm:ss] " stamps.
    QStringList traceBodies() const {
        QStringList out;
        for (const QString& line : traceText().split("\r\n", Qt::SkipEmptyParts)) {
            EXPECT_TRUE(QRegularExpression("^\\[\\d\\d:\\d\\d:\\d\\d\\] ").match(line).hasMatch()) << line.toStdString();
            out << line.mid(11);
        }
        return out;
    }
};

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

TEST_F(TraceLog, CrLfInTextBecomesOneBlank) {
    traceOn("1000");
    Fill_LogSave("", "first\r\nsecond\r\nthird", 1);
    EXPECT_EQ(traceBodies(), QStringList{"first second third"});
}

TEST_F(TraceLog, ByteArrayShowsCharactersThenHex) {
    traceOn("0100");
    Fill_LogSave_ByteArray("SERIAL_PUT", QByteArray("\x02\x41\x03", 3), 2);
    EXPECT_EQ(traceBodies(), QStringList{QString("SERIAL_PUT\t: ") + QChar(2) + "A" + QChar(3) + " (02 41 03)"});
    EXPECT_EQ(Get_Byte_Hex_Text(0x0A), "0A");
    EXPECT_EQ(Get_Byte_Hex_Text(0xFF), "FF");
}

TEST_F(TraceLog, CategoriesSelectWhatIsWritten) {
    traceOn("0100");
    Fill_LogSave("", "basic", 1);
    Fill_LogSave("SERIAL_GET", "serial", 2);
    Fill_LogSave("QUERY_HIGH", "query", 3);
    Fill_LogSave("FUNCTIOM", "function", 4);
    EXPECT_EQ(traceBodies(), QStringList{"SERIAL_GET\t: serial"});

    for (auto& c : byteUseLogCategory) c = 0;
    byteUseLogCategory[3] = 1;
    Fill_LogSave("", "basic", 1);
    Fill_LogSave("FUNCTIOM", "function", 4);
    EXPECT_EQ(traceBodies().last(), "FUNCTIOM\t\t: function");
    EXPECT_EQ(traceBodies().size(), 2);
}

TEST_F(TraceLog, NothingBeforeStartUpOrWithoutMasterSwitch) {
    traceOn("1111");
    tfStartUpFinished = false;
    Fill_LogSave("", "early", 1);
    tfStartUpFinished = true;
    tfUsedMenuLog = 1;  // only -1 switches the trace on
    Fill_LogSave("", "one", 1);
    EXPECT_FALSE(QFileInfo::exists(strTraceFile));
}

TEST_F(TraceLog, DeletedMonthFolderIsMadeAgain) {
    traceOn("1000");
    Fill_LogSave("", "before", 1);
    QDir(strTraceFolder).removeRecursively();
    Fill_LogSave("", "after", 1);
    EXPECT_EQ(traceBodies(), QStringList{"after"});
}

TEST_F(TraceLog, SwitchLoadingReadsDigitsAndLanguageIni) {
    writeLanguageIni("[INI_USE_DB_LOG]\r\nintUsedMenuLog=-1\r\nintUsedMenuDB=1\r\n");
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
    Use_Log_Option_Setting();
    EXPECT_EQ(byteUseLogCategory[0], 1);
    EXPECT_EQ(byteUseLogCategory[2], 0);
    EXPECT_EQ(tfUsedMenuLog, -1);

    // A switch that is not a whole number leaves it as it was.
    strUseLog = "0000";
    writeLanguageIni("[INI_USE_DB_LOG]\r\nintUsedMenuLog=on\r\n");
    Use_Log_Option_Setting();
    EXPECT_EQ(tfUsedMenuLog, -1);
}

class ErrorLog : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
    }
    QString errorFileText() const {
        return QString::fromUtf8(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT"));
    }
};

TEST_F(ErrorLog, EntriesAppendAsStampLineTextLineAndEmptyLine) {
    RunTimeErr_LogSave_To_File("First_Procedure", "Error Code : 5   Error Description : Invalid procedure call");
    RunTimeErr_LogSave_To_File("Second_Procedure", "it's broken");
    const QRegularExpression entry(
        "^\\[ (\\d{8})   \\d\\d:\\d\\d\\]\r\nFirst_Procedure   Error Code : 5   Error Description : Invalid procedure call\r\n\r\n"
        "\\[ \\1   \\d\\d:\\d\\d\\]\r\nSecond_Procedure   it's broken\r\n\r\n$");
    const QString text = errorFileText();
    const auto m = entry.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_EQ(m.captured(1), QDate::currentDate().toString("yyyyMMdd"));
}

TEST_F(ErrorLog, ErrorWhileErrorDatabaseIsClosedReachesTheTextFile) {
    RunTimeErr_LogSave("Some_Procedure", Error_Text(3021, "No current record."));
    EXPECT_TRUE(errorFileText().contains("Some_Procedure   Error Code : 3021   Error Description : No current record.\r\n"));
}

}  // namespace
