// The interface timer's poll of the read folder: registration, update, the
// backup and error folders with the warning window, files still being written,
// the JAPAN model layout and the end request.
#include "member_file_fixture.h"
#include "support/modal_answer.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "interface/interface_state.h"
#include "interface/member_file_poll.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "shell/frm_torvanel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>

namespace {

using MemberFilePoll = InterfaceTest;

// Two polls: the first sees the file, the second takes it once it is unchanged.
void pollTwice() {
    trmCurrencyTime_Timer();
    trmCurrencyTime_Timer();
}

TEST_F(MemberFilePoll, DroppedFileRegistersTheMemberAndMovesToBackup) {
    strSelectMachine = "DELKAR DORE II";
    showReady();
    drop("member.TXT", "5871|KIM|1|1980-05-30|172.5");
    // The main window's own timer does it, within a few seconds.
    ASSERT_TRUE(Wait_Until([] { return !memberColumn("005871", "pname").isEmpty(); }, 8000));
    EXPECT_EQ(memberColumn("005871", "calory"), "2");
    EXPECT_EQ(memberColumn("005871", "birthday"), "1980-05-30");
    EXPECT_EQ(memberColumn("005871", "height"), "172.5");
    EXPECT_EQ(memberColumn("005871", "email"), "@");
    EXPECT_FALSE(QFile::exists(readFolder() + "member.TXT"));
    const QStringList backup = datedFiles(false);
    ASSERT_EQ(backup.size(), 1);
    EXPECT_TRUE(backup[0].endsWith("member.TXT")) << backup[0].toStdString();
    EXPECT_TRUE(datedFiles(true).isEmpty());
    // The member list and the entry panel show the new member.
    EXPECT_EQ(frmTorvanel.GridMemberInfo->TextMatrix(frmTorvanel.GridMemberInfo->Row(), 1).trimmed(), "005871");
}

TEST_F(MemberFilePoll, RejectedFileGoesToErrorWithItsPathInTheWarning) {
    strSelectMachine = "DELKAR DORE II";
    showReady();
    const std::pair<const char*, const char*> files[] = {
        {"three.TXT", "5871|KIM|1"},
        {"high.txt", "5871|KIM|1|1980-05-30|250"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        drop(name, text);
        QString warning;
        Answer_Modals({{"frmWarningMessage",
                        [&](QWidget* w) {
                            warning = w->findChild<QPlainTextEdit*>("txtWarningMessage")->toPlainText();
                            w->close();
                        }}},
                      pollTwice);
        EXPECT_TRUE(warning.contains(readFolder() + name)) << warning.toStdString();
        EXPECT_EQ(warning.contains("Height Max Limited Over"), QString(name) == "high.txt");
        EXPECT_FALSE(QFile::exists(readFolder() + name));
    }
    const QStringList errors = datedFiles(true);
    ASSERT_EQ(errors.size(), 2);
    for (const QString& e : errors) EXPECT_TRUE(e.endsWith(".dat")) << e.toStdString();
    EXPECT_EQ(memberCount(), 0);
}

TEST_F(MemberFilePoll, FileStillBeingWrittenWaitsUntilItIsComplete) {
    strSelectMachine = "DELKAR DORE II";
    load();
    drop("slow.TXT", "5871|KIM|1|1980-");
    trmCurrencyTime_Timer();
    // The outside program goes on writing between the polls.
    drop("slow.TXT", "5871|KIM|1|1980-05-30|172.5");
    trmCurrencyTime_Timer();
    EXPECT_TRUE(QFile::exists(readFolder() + "slow.TXT"));
    trmCurrencyTime_Timer();
    EXPECT_FALSE(QFile::exists(readFolder() + "slow.TXT"));
    EXPECT_EQ(memberColumn("005871", "pname"), "KIM");
}

TEST_F(MemberFilePoll, UpdateChangesOnlyTheFieldsTheFileCarries) {
    strSelectMachine = "DELKAR DORE II";
    load();
    ASSERT_TRUE(CreateTable_Execute(Today_Measure_DataBase_Path(),
                                    "INSERT INTO member_info (pgubun, id_num, pname, sungbyul, address, email, birthday, "
                                    "tel_num, calory, height, pmemo) VALUES (1, '005871', 'OLD', '0', 'Main St 1', "
                                    "'kim@example.org', '1970-01-01', '555-1234', 1, 150, 'allergic')"));
    drop("update.TXT", "5871|KIM|1|1980-05-30|172.5|3");
    pollTwice();
    EXPECT_EQ(memberCount(), 1);
    EXPECT_EQ(memberColumn("005871", "pname"), "KIM");
    EXPECT_EQ(memberColumn("005871", "sungbyul"), "1");
    EXPECT_EQ(memberColumn("005871", "birthday"), "1980-05-30");
    EXPECT_EQ(memberColumn("005871", "calory"), "3");
    EXPECT_EQ(memberColumn("005871", "height"), "172.5");
    EXPECT_EQ(memberColumn("005871", "address"), "Main St 1");
    EXPECT_EQ(memberColumn("005871", "email"), "kim@example.org");
    EXPECT_EQ(memberColumn("005871", "tel_num"), "555-1234");
    EXPECT_EQ(memberColumn("005871", "pmemo"), "allergic");
}

TEST_F(MemberFilePoll, JapanModelLayoutGivesTheHeightInCentimetres) {
    strMultiCountry = "JAPAN";
    strSelectMachine = "QALM 810";
    load();
    drop("jp.TXT", "5871,1,19800530,1725,TANAKA");
    pollTwice();
    EXPECT_EQ(memberColumn("005871", "height"), "172.5");
    EXPECT_EQ(memberColumn("005871", "pname"), "TANAKA");
    EXPECT_EQ(memberColumn("005871", "birthday"), "1980-05-30");
}

TEST_F(MemberFilePoll, NoPollWhileTheSwitchIsOffOrADialogIsOpen) {
    strSelectMachine = "DELKAR DORE II";
    load();
    drop("wait.TXT", "5871|KIM|1|1980-05-30|172.5");
    tfCheckMemberInfoFile = false;
    pollTwice();
    tfCheckMemberInfoFile = true;
    tfInterfaceManagerWindowOpen = true;
    pollTwice();
    tfInterfaceManagerWindowOpen = false;
    EXPECT_TRUE(QFile::exists(readFolder() + "wait.TXT"));
    pollTwice();
    EXPECT_FALSE(QFile::exists(readFolder() + "wait.TXT"));
}

TEST_F(MemberFilePoll, LinkInTheReadFolderIsLeftAlone) {
    strSelectMachine = "DELKAR DORE II";
    load();
    QFile secret(root + "secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("5871|KIM|1|1980-05-30|172.5");
    secret.close();
    ASSERT_TRUE(QFile::link(root + "secret.txt", readFolder() + "link.TXT"));
    pollTwice();
    EXPECT_TRUE(QFileInfo(readFolder() + "link.TXT").isSymLink());
    EXPECT_TRUE(datedFiles(false).isEmpty());
    EXPECT_EQ(memberCount(), 0);
}

TEST_F(MemberFilePoll, KillEndsTheProgramWithTheDatabasesClosed) {
    strSelectMachine = "DELKAR DORE II";
    showReady();
    drop("end.TXT", " kill ");
    pollTwice();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tfInterfaceKillState);
    EXPECT_EQ(frmTorvanel.form, nullptr);
    EXPECT_FALSE(objTodayMeasureDB.IsOpen());
    EXPECT_FALSE(QFile::exists(readFolder() + "end.TXT"));
    EXPECT_EQ(datedFiles(false).size(), 1);
}

}  // namespace
