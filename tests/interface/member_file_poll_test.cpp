// The interface timer's poll of the read folder: registration, update, the
// backup and error folders with the warning window, files still being written,
// the JAPAN model layout and the end request.
#include "member_file_fixture.h"
#include "support/modal_answer.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "interface/member_file.h"
#include "interface/member_file_poll.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "shell/frm_torvanel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <sys/stat.h>

namespace {

using MemberFilePoll = InterfaceTest;

// Two polls: the first sees the file, the second takes it once it is unchanged.
void pollTwice() {
    // The timer's handler is called directly, so the tests need not wait for the real timer.
    trmCurrencyTime_Timer();
    trmCurrencyTime_Timer();
}

TEST_F(MemberFilePoll, DroppedFileRegistersTheMemberAndMovesToBackup) {
    strSelectMachine = "DELKAR DORE II";
    showReady();
    drop("member.TXT", "5871|KIM|1|1980-05-30|172.5");
    // The main window's own timer does it, within a few seconds.
    ASSERT_TRUE(Wait_Until([] { return !memberColumn("005871", "pname").isEmpty(); }, 8000));
    // The file has only five fields; calory 2 and the email @ are what a new member gets for those
    // it lacks.
    EXPECT_EQ(memberColumn("005871", "calory"), "2");
    EXPECT_EQ(memberColumn("005871", "birthday"), "1980-05-30");
    EXPECT_EQ(memberColumn("005871", "height"), "172.5");
    EXPECT_EQ(memberColumn("005871", "email"), "@");
    EXPECT_FALSE(QFile::exists(readFolder() + "member.TXT"));
    const QStringList backup = datedFiles(false);
    ASSERT_EQ(backup.size(), 1);
    // Only the end is compared, because the backup name carries a stamp in front.
    EXPECT_TRUE(backup[0].endsWith("member.TXT")) << backup[0].toStdString();
    EXPECT_TRUE(datedFiles(true).isEmpty());
    // The member list and the entry panel show the new member.
    EXPECT_EQ(frmTorvanel.GridMemberInfo->TextMatrix(frmTorvanel.GridMemberInfo->Row(), 1).trimmed(), "005871");
}

// A rejected file, and a valid one whose member cannot be stored (the
// database refuses writes), go to the error folder with the warning.
TEST_F(MemberFilePoll, RejectedFileGoesToErrorWithItsPathInTheWarning) {
    strSelectMachine = "DELKAR DORE II";
    showReady();
    // three.TXT has too few fields, high.txt a height of 250, and unstored.TXT is valid but cannot
    // be saved. An empty message matches any text, so the first row checks only the path.
    const struct {
        const char* name;
        const char* text;
        const char* message;
        bool storable;
    } files[] = {
        {"three.TXT", "5871|KIM|1", "", true},
        {"high.txt", "5871|KIM|1|1980-05-30|250", "Height Max Limited Over", true},
        {"unstored.TXT", "5871|KIM|1|1980-05-30|172.5", "The member could not be registered.", false},
    };
    for (const auto& [name, text, message, storable] : files) {
        SCOPED_TRACE(name);
        drop(name, text);
        // SQLite refuses writes on this connection while query_only is on; it is switched off
        // again after the poll, for whatever uses the database next.
        if (!storable) objTodayMeasureDB.Execute("PRAGMA query_only = ON");
        QString warning;
        Answer_Modals({{"frmWarningMessage",
                        [&](QWidget* w) {
                            // The text is taken before the close. The window is modal, so the poll
                            // goes on only after it has been closed.
                            warning = w->findChild<QPlainTextEdit*>("txtWarningMessage")->toPlainText();
                            w->close();
                        }}},
                      pollTwice);
        objTodayMeasureDB.Execute("PRAGMA query_only = OFF");
        EXPECT_TRUE(warning.contains(readFolder() + name)) << warning.toStdString();
        EXPECT_TRUE(warning.contains(message)) << warning.toStdString();
        EXPECT_FALSE(QFile::exists(readFolder() + name));
    }
    const QStringList errors = datedFiles(true);
    ASSERT_EQ(errors.size(), 3);
    // Files in the error folder end in .dat, whatever the case of the extension they came with.
    for (const QString& e : errors) EXPECT_TRUE(e.endsWith(".dat")) << e.toStdString();
    EXPECT_TRUE(datedFiles(false).isEmpty());
    EXPECT_EQ(memberCount(), 0);
}

// A UTF-8 member file that starts with its byte-order mark is read as UTF-8:
// the mark is no part of the ID.
TEST_F(MemberFilePoll, AUtf8FileWithItsMarkIsReadAsUtf8) {
    strSelectMachine = "DELKAR DORE II";
    load();
    drop("marked.TXT", "\xEF\xBB\xBF" + QString::fromUtf8("5871|김철수|1|1980-05-30|172.5").toUtf8());
    pollTwice();
    // With the mark left in the ID, this lookup by 005871 would find no member.
    EXPECT_EQ(memberColumn("005871", "pname"), QString::fromUtf8("김철수"));
    EXPECT_EQ(memberCount(), 1);
}

TEST_F(MemberFilePoll, FileStillBeingWrittenWaitsUntilItIsComplete) {
    strSelectMachine = "DELKAR DORE II";
    load();
    drop("slow.TXT", "5871|KIM|1|1980-");
    trmCurrencyTime_Timer();
    // The outside program goes on writing between the polls.
    drop("slow.TXT", "5871|KIM|1|1980-05-30|172.5");
    // The content differs from what the first poll saw, so this one only takes note of it. The
    // third finds it unchanged and registers it.
    trmCurrencyTime_Timer();
    EXPECT_TRUE(QFile::exists(readFolder() + "slow.TXT"));
    trmCurrencyTime_Timer();
    EXPECT_FALSE(QFile::exists(readFolder() + "slow.TXT"));
    EXPECT_EQ(memberColumn("005871", "pname"), "KIM");
}

TEST_F(MemberFilePoll, UpdateChangesOnlyTheFieldsTheFileCarries) {
    strSelectMachine = "DELKAR DORE II";
    load();
    // The stored ID is already padded, so the file's 5871 has to be matched as 005871 to update
    // this row rather than add a second.
    ASSERT_TRUE(CreateTable_Execute(Today_Measure_DataBase_Path(),
                                    "INSERT INTO member_info (pgubun, id_num, pname, sungbyul, address, email, birthday, "
                                    "tel_num, calory, height, pmemo) VALUES (1, '005871', 'OLD', '0', 'Main St 1', "
                                    "'kim@example.org', '1970-01-01', '555-1234', 1, 150, 'allergic')"));
    // The sixth field is the calory value, 3 here in place of the stored 1; address, email,
    // telephone and memo are not in the file and keep their values.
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
    // Comma layout with the name last: the birthday comes as eight digits and the height in tenths
    // of a centimetre, so 1725 is stored as 172.5.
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
    // Each condition is tried alone, with the other one lifted. Two polls would otherwise be
    // enough to take the file, so finding it after four shows that they were skipped.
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
    // The target holds a valid member line, so following the link would register a member and the
    // count of 0 would fail.
    secret.write("5871|KIM|1|1980-05-30|172.5");
    secret.close();
    ASSERT_TRUE(QFile::link(root + "secret.txt", readFolder() + "link.TXT"));
    pollTwice();
    EXPECT_TRUE(QFileInfo(readFolder() + "link.TXT").isSymLink());
    EXPECT_TRUE(datedFiles(false).isEmpty());
    EXPECT_EQ(memberCount(), 0);
}

TEST_F(MemberFilePoll, LongNamesAreRegisteredUnderAShortenedUniqueBackupName) {
    strSelectMachine = "DELKAR DORE II";
    load();
    // Near the file system's 255 bytes: the stamp in front would pass it.
    const QString names[] = {QString(246, 'a') + ".TXT", QString(81, QChar(0xAE40)) + ".TXT",
                             QString(250, 'b') + ".txt"};
    // Every file carries its own ID, 5871 to 5873, so each must add a member instead of updating
    // the one before.
    int id = 5871;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        drop(name, QByteArray::number(id) + "|KIM|1|1980-05-30|172.5");
        pollTwice();
        EXPECT_FALSE(QFile::exists(readFolder() + name));
        EXPECT_EQ(memberColumn(QString::number(id).rightJustified(6, '0'), "pname"), "KIM");
        ++id;
    }
    const QStringList backup = datedFiles(false);
    ASSERT_EQ(backup.size(), 3);
    for (const QString& copy : backup) {
        // The limit is in bytes: the second name has 85 characters, but its 81 Hangul letters take
        // three bytes each in UTF-8, 243 + 4 = 247 in all.
        EXPECT_LE(QFile::encodeName(copy).size(), 255);
        EXPECT_TRUE(copy.endsWith(".TXT") || copy.endsWith(".txt")) << copy.toStdString();
    }
    // Taken names stay unique after shortening.
    const QDate today = QDate::currentDate();
    // The stamp, name and day are the same in both calls. The first path is then occupied by an
    // empty file, so the second gets _1 before its extension. The dated folder exists from the
    // polls above.
    const QString first = Interface_Dated_Target(false, "95742", names[0], today);
    QFile taken(first);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const QString second = Interface_Dated_Target(false, "95742", names[0], today);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.endsWith("_1.TXT")) << second.toStdString();
    EXPECT_LE(QFile::encodeName(QFileInfo(second).fileName()).size(), 255);
}

TEST_F(MemberFilePoll, AFileThatCannotBeMovedIsRetriedAfterAWhileWithOneErrorEntry) {
    strSelectMachine = "DELKAR DORE II";
    load();
    const int64_t savedWait = lngInterfaceFailedFileRetryMs;
    // Shortened to one second so that the retry falls inside the test; the old value is put back
    // at the end.
    lngInterfaceFailedFileRetryMs = 1000;
    // The dated backup folder cannot be made: a file has its name.
    const QString dated = Install_Folder("INTERFACE/INTERFACE BACKUP") + QDate::currentDate().toString("yyyyMMdd");
    QFile blocker(dated);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto errorRows = [] {
        return objErrorLogDB
            .OpenRecordset("SELECT COUNT(*) FROM runtime_err WHERE instr(err_msg, 'stuck.TXT') > 0")
            .Fields(0)
            .toLong();
    };
    drop("stuck.TXT", "5871|KIM|1|1980-05-30|172.5");
    // The second poll takes the file but cannot move it. The four after it must not log the
    // failure again.
    for (int i = 0; i < 6; ++i) trmCurrencyTime_Timer();
    // The member is registered before its file moves; the file stays to be handled again.
    EXPECT_EQ(memberColumn("005871", "pname"), "KIM");
    EXPECT_TRUE(QFile::exists(readFolder() + "stuck.TXT"));
    EXPECT_EQ(errorRows(), 1);
    // Once the folder can be made, a later poll takes the file.
    ASSERT_TRUE(QFile::remove(dated));
    EXPECT_TRUE(Wait_Until(
        [this] {
            // Polls are made by hand until the one-second wait is over and the retry moves the
            // file; 8000 milliseconds is the limit.
            trmCurrencyTime_Timer();
            return !QFile::exists(readFolder() + "stuck.TXT");
        },
        8000));
    EXPECT_EQ(datedFiles(false).size(), 1);
    EXPECT_EQ(errorRows(), 1);
    lngInterfaceFailedFileRetryMs = savedWait;
}

TEST_F(MemberFilePoll, BackupAndErrorCopiesAreOwnerOnly) {
    strSelectMachine = "DELKAR DORE II";
    load();
    // With a mask of 022 a plainly created file would get 0644, so 0600 can only come from the
    // program itself. The mask belongs to the whole process and is put back after the poll.
    const mode_t mask = ::umask(022);
    drop("good.TXT", "5871|KIM|1|1980-05-30|172.5");
    drop("bad.TXT", "5872|LEE");
    Answer_Modals({{"frmWarningMessage", [](QWidget* w) { w->close(); }}}, pollTwice);
    ::umask(mask);
    const QStringList copies = datedFiles(false) + datedFiles(true);
    ASSERT_EQ(copies.size(), 2);
    for (bool error : {false, true}) {
        const QString folder = Install_Folder(error ? "INTERFACE/INTERFACE ERROR" : "INTERFACE/INTERFACE BACKUP") +
                               QDate::currentDate().toString("yyyyMMdd") + "/";
        for (const QString& name : datedFiles(error)) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(folder + name).constData(), &st), 0);
            // The mask 0777 drops the file type from st_mode and leaves the permission bits.
            EXPECT_EQ(st.st_mode & 0777, 0600u) << name.toStdString();
        }
    }
}

TEST_F(MemberFilePoll, KillEndsTheProgramWithTheDatabasesClosed) {
    strSelectMachine = "DELKAR DORE II";
    showReady();
    drop("end.TXT", " kill ");
    pollTwice();
    // Delivers the pending deletion of the main window before its pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tfInterfaceKillState);
    EXPECT_EQ(frmTorvanel.form, nullptr);
    EXPECT_FALSE(objTodayMeasureDB.IsOpen());
    // The request file has left the read folder too; left there, it would be read again at the
    // next start.
    EXPECT_FALSE(QFile::exists(readFolder() + "end.TXT"));
    EXPECT_EQ(datedFiles(false).size(), 1);
}

}  // namespace
