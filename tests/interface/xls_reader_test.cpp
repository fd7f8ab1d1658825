// The .xls reader runs in a process of its own: what it answers becomes the
// cells, and a reader that crashes, hangs or answers nonsense is a refused file.
#include "member_file_fixture.h"
#include "support/modal_answer.h"

#include "foundation/folders.h"
#include "interface/member_import.h"
#include "interface/spreadsheet_read.h"
#include "platform/msgbox.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// The reader replaced by a shell script for one test.
class XlsReader : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        workbook = root + "members.xls";
        ASSERT_TRUE(QFile::copy(QString(TORVANEL_TEST_DATA_DIR) + "/interface/members.xls", workbook));
    }
    void TearDown() override {
        Xls_Reader_Program.clear();
        intXlsReadTimeLimitMs = savedLimit;
        InterfaceTest::TearDown();
    }
    void readerScript(const QByteArray& body) {
        const QString script = root + "reader.sh";
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Xls_Reader_Program = script;
    }
    QString workbook;
    const int savedLimit = intXlsReadTimeLimitMs;
};

TEST_F(XlsReader, TheReadersCellsComeBackUnescaped) {
    readerScript(R"(printf 'TORVANEL-XLS 1\n0 0 I 5871\n0 1 T a\\\\b\\nc\\td\n0 2 D 172.5\n1 3 A 1980-05-30 00:00:00\nEND\n')");
    std::vector<QStringList> cells;
    QString error;
    ASSERT_TRUE(Read_First_Worksheet(workbook, 3, 5, cells, error)) << error.toStdString();
    EXPECT_EQ(cells[0], (QStringList{"5871", "a\\b\nc\td", "172.5", "", ""}));
    EXPECT_EQ(cells[1][3], "1980-05-30");
}

TEST_F(XlsReader, ACrashAHangOrNonsenseRefusesTheFile) {
    struct Case {
        const char* what;
        QByteArray script;
        const char* error;
    };
    const Case cases[] = {
        {"crash", "kill -SEGV $$", "stopped"},
        {"hang", "exec sleep 30", "too long"},
        {"nonsense", "echo nonsense", "no readable answer"},
        {"no end", R"(printf 'TORVANEL-XLS 1\n0 0 I 1\n')", "no readable answer"},
        {"cell outside", R"(printf 'TORVANEL-XLS 1\n999 0 I 1\nEND\n')", "no readable answer"},
        {"bad escape", R"(printf 'TORVANEL-XLS 1\n0 0 T a\\q\nEND\n')", "no readable answer"},
        {"bad kind", R"(printf 'TORVANEL-XLS 1\n0 0 Q 1\nEND\n')", "no readable answer"},
        {"failed", R"(printf 'TORVANEL-XLS 1\nEND\n'; exit 1)", "no readable answer"},
        {"unreadable", "exit 3", "cannot be read"},
    };
    intXlsReadTimeLimitMs = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        readerScript(c.script);
        std::vector<QStringList> cells;
        QString error;
        EXPECT_FALSE(Read_First_Worksheet(workbook, 3, 5, cells, error));
        EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
    }
    // Through the import: a refused file with its message, copied to the error folder.
    readerScript("kill -SEGV $$");
    modImportMemberInformation::Import_Result result;
    Answer_Modals({{"frmWarningMessage", [](QWidget* w) { w->close(); }}},
                  [&] { result = modImportMemberInformation::Checked_Member_Information_File_Exist_State(workbook); });
    EXPECT_TRUE(result.failed);
    EXPECT_TRUE(result.copiedTo.startsWith(Install_Folder("INTERFACE/INTERFACE ERROR")));
    ASSERT_FALSE(platform::msgboxShown().empty());
    EXPECT_TRUE(platform::msgboxShown().front().text.startsWith("fuReadExcelData : The workbook reader stopped"));
    EXPECT_EQ(memberCount(), 0);
}

// A workbook in which the reader finds no cell (as a cut .xls can read)
// registers no member: it goes to the error folder with the warning, never to
// the backup folder as imported.
TEST_F(XlsReader, AWorkbookWithoutMembersGoesToTheErrorFolder) {
    readerScript(R"(printf 'TORVANEL-XLS 1\nEND\n')");
    modImportMemberInformation::Import_Result result;
    QString warning;
    Answer_Modals({{"frmWarningMessage",
                    [&](QWidget* w) {
                        warning = w->findChild<QPlainTextEdit*>("txtWarningMessage")->toPlainText();
                        w->close();
                    }}},
                  [&] { result = modImportMemberInformation::Checked_Member_Information_File_Exist_State(workbook); });
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.registered, 0);
    EXPECT_TRUE(result.copiedTo.startsWith(Install_Folder("INTERFACE/INTERFACE ERROR"))) << result.copiedTo.toStdString();
    EXPECT_TRUE(warning.startsWith(workbook)) << warning.toStdString();
    EXPECT_TRUE(warning.contains("0 members of 0 lines registered.")) << warning.toStdString();
    EXPECT_TRUE(datedFiles(false).isEmpty());
}

}  // namespace
