// The restore from a backup folder: the safety backup first, the files put back,
// the state after a restart, and folders whose files cannot be used.
#include "backup_fixture.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/country_files.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "shell/startup.h"
#include "support/comment_tables.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// Drives the restore from a backup folder against a temporary installation and checks rows, file
// bytes and message texts afterwards. A test makes a backup with backupNow or the backup button's
// handler, changes the installed databases so that old and new state can be told apart, and then
// calls restoreFrom. The databases are closed for the restore and open again when restoreFrom
// returns, so a test can query them at once. New run folders are found by comparing runFolders
// before and after, since a safety backup lands among the ordinary ones.
class Restore : public BackupFixture {
protected:
    // A backup of every installed file; its folder, ending in "/".
    QString backupNow() {
        // The handler does not say which folder it made, so the new one is the first name that was
        // not listed before. With no new name the result is an empty string.
        const QStringList before = runFolders();
        // The first six flags choose the six databases, the seventh the comment database, which
        // stays out here.
        EXPECT_TRUE(cmdDbBackup_Click({1, 1, 1, 1, 1, 1, 0}));
        for (const QString& run : runFolders())
            if (!before.contains(run)) return backupFolder() + run + "/";
        return QString();
    }
    // The restore as the restore window runs it: the databases closed around it.
    Restore_Result restoreFrom(const QString& folder, int answer = platform::vbOK) {
        // The restore replaces the files themselves, so they are closed first; they are opened
        // again after every result, also Stopped and Cancelled.
        All_Database_Closing();
        platform::msgboxClearShown();
        platform::msgboxQueueAnswer(answer);
        const Restore_Result result = Database_Restore_From_Folder(folder);
        EXPECT_TRUE(All_Database_Openning());
        return result;
    }
    void setSearchOption(int option) {
        ASSERT_TRUE(System_Manager_Option_Table_Handling(2, "UPDATE option_for_eachform SET search_member_option = ?",
                                                         {option}));
    }
    int storedSearchOption() {
        return rowsIn(Manager_Option_DataBase_Path(), "SELECT search_member_option FROM option_for_eachform");
    }
};

TEST_F(Restore, PutsTheBackedUpStateBackKeepsASafetyCopyAndSurvivesARestart) {
    addMember("00000001", "Ann");
    addMember("00000002", "Bob");
    setSearchOption(1);
    const QString backup = backupNow();
    ASSERT_FALSE(backup.isEmpty());

    // Later: a member more, one less, another setting; this run's setting in memory differs again.
    addMember("00000003", "Cid");
    // Member 1 goes and 3 has come, so the live file holds 2 and 3 where the backup holds 1 and 2.
    // Both have two members: a count alone could not show the restore, the ids do.
    objTodayMeasureDB.Execute("DELETE FROM member_data WHERE id_number = '00000001'");
    objTodayMeasureDB.Execute("DELETE FROM member_info WHERE id_num = '00000001'");
    setSearchOption(0);
    byteSearchMemberOption = 0;
    const uint8_t savedOption = byteSearchMemberOption;

    // The saved selection chooses nothing; the safety backup takes every file all the same.
    strDBBackupSelectFile = "0000000";
    // Listed after the first backup, so that what is new after the restore can only be the safety
    // backup.
    const QStringList before = runFolders();
    ASSERT_EQ(restoreFrom(backup.chopped(1)), Restore_Result::Answered);  // typed without the final "/"
    EXPECT_TRUE(tfDatabaseRestored);
    QStringList safety = runFolders();
    for (const QString& r : before) safety.removeAll(r);
    ASSERT_EQ(safety.size(), 1);
    const QString safetyFolder = backupFolder() + safety[0] + "/";
    EXPECT_EQ(QDir(safetyFolder).entryList(QDir::Files).size(), 6);
    EXPECT_EQ(memberIds(safetyFolder + "Today_Measure.mdb"), QStringList({"00000002", "00000003"}));

    EXPECT_EQ(memberIds(Today_Measure_DataBase_Path()), QStringList({"00000001", "00000002"}));
    EXPECT_EQ(rowsIn(Today_Measure_DataBase_Path(), "SELECT COUNT(*) FROM member_data"), 2);
    EXPECT_EQ(storedSearchOption(), 1);
    EXPECT_TRUE(QDir(Install_Folder("DATABASE")).entryList({"*.restore"}).isEmpty());
    const std::vector<QString> texts = shownTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith("The current database was a backup with the current date and time.\r\n\r\n"));
    // The last message says what happened and what the user still has to do.
    EXPECT_TRUE(texts[1].startsWith(backup + "\r\n\r\nThe database files were restored from this folder."));
    EXPECT_TRUE(texts[1].contains("close Torvanel (EXIT) and start it again"));
    EXPECT_FALSE(texts[1].contains("will be run again"));
    for (const char* name : {"Manager_Option.mdb", "Today_Measure.mdb", "Verify_Measure.mdb", "User_Edit.mdb",
                             "Machine_Protocol.mdb", "LifeCorder.mdb"})
        EXPECT_TRUE(texts[1].contains(name)) << name;

    // Leaving the program keeps the restored option file; the next start loads it.
    byteSearchMemberOption = 0;
    // Memory holds 0 and the restored file 1. An exit that saved the setting from memory would
    // overwrite the restored value, and the next line would read 0.
    Torvanel_Software_Terminate();
    EXPECT_EQ(storedSearchOption(), 1);
    ASSERT_TRUE(Checking_The_DataBase_File());
    EXPECT_EQ(byteSearchMemberOption, 1);
    byteSearchMemberOption = savedOption;
}

TEST_F(Restore, CancelChangesNoInstalledFileButKeepsTheSafetyBackup) {
    addMember("00000001", "Ann");
    const QString backup = backupNow();
    addMember("00000002", "Bob");
    // A date far from today makes the order visible: the safety copy must still hold 2001-01-01,
    // while the installed file gets today's date afterwards.
    ASSERT_TRUE(System_Manager_Option_Table_Handling(
        2, "UPDATE backup_dbfile_option2 SET DBBackupAutoDate = ? WHERE Option_Index = 1", {QDate(2001, 1, 1)}));
    const QStringList before = runFolders();
    auto installed = installedFiles();
    platform::msgboxClearShown();
    ASSERT_EQ(restoreFrom(backup, platform::vbCancel), Restore_Result::Cancelled);
    // Cancel (Enter, the default answer) says what happened.
    ASSERT_FALSE(platform::msgboxShown().empty());
    EXPECT_TRUE(platform::msgboxShown().back().text.contains("cancelled")) << platform::msgboxShown().back().text.toStdString();
    // The date of the automatic backup becomes today after the safety copy was made:
    // the copy keeps the earlier date.
    const auto autoDate = [](const QString& file) {
        return Open_Database_File(file)
            .OpenRecordset("SELECT DBBackupAutoDate FROM backup_dbfile_option2 WHERE Option_Index = 1")
            .Fields(0)
            .toDate();
    };
    QStringList safety = runFolders();
    for (const QString& r : before) safety.removeAll(r);
    ASSERT_EQ(safety.size(), 1);
    EXPECT_EQ(autoDate(Manager_Option_DataBase_Path()), QDate::currentDate());
    EXPECT_EQ(autoDate(backupFolder() + safety[0] + "/Manager_Option.mdb"), QDate(2001, 1, 1));
    // The option file only took the date of the safety backup.
    auto after = installedFiles();
    // The date alone changes the bytes of this file, so it is left out on both sides and the
    // others are compared exactly.
    installed.erase("Manager_Option.mdb");
    after.erase("Manager_Option.mdb");
    EXPECT_EQ(after, installed);
    EXPECT_FALSE(tfDatabaseRestored);
    // One run from backupNow and one safety backup: a cancel does not remove it.
    EXPECT_EQ(runFolders().size(), 2);
    EXPECT_TRUE(QDir(Install_Folder("DATABASE")).entryList({"*.restore"}).isEmpty());
}

TEST_F(Restore, APartialFolderReplacesOnlyItsFilesAndSaysWhich) {
    addMember("00000001", "Ann");
    const QString backup = backupNow();
    for (const char* name : {"Manager_Option.mdb", "Verify_Measure.mdb", "User_Edit.mdb", "Machine_Protocol.mdb",
                             "LifeCorder.mdb"})
        QFile::remove(backup + name);
    addMember("00000002", "Bob");
    setSearchOption(1);
    ASSERT_EQ(restoreFrom(backup), Restore_Result::Answered);
    EXPECT_EQ(memberIds(Today_Measure_DataBase_Path()), QStringList({"00000001"}));
    EXPECT_EQ(storedSearchOption(), 1) << "the option file stays as it was";
    const QString done = shownTexts().back();
    // Matching the end of the text shows that the list holds this one name and no other after it.
    EXPECT_TRUE(done.endsWith("Restored files:\r\nToday_Measure.mdb")) << done.toStdString();
}

TEST_F(Restore, AFolderWithoutDatabaseFilesIsRefusedBeforeAnything) {
    for (const QString& folder : {QString(), QString("   "), root + "IMAGE/", root + "NOT THERE"}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_EQ(restoreFrom(folder), Restore_Result::Stopped);
        EXPECT_EQ(shownTexts(), std::vector<QString>{"The database file does not exist!"});
    }
    // No backup is made in this test, so an empty list means that the refusal came before the
    // safety backup.
    EXPECT_TRUE(runFolders().isEmpty());
}

// A backup folder in which one file cannot stand in for the installed one.
struct Bad_File_Case {
    // Also chooses the damage: the loop tests how the name begins, and a name with none of the
    // three known beginnings gets the overwritten pages. Renaming a case can change what it tests.
    const char* name;
    const char* file;
    const char* reason;
};

TEST_F(Restore, ADamagedOrForeignFileChangesNoInstalledFileAndSaysSo) {
    addMember("00000001", "Ann");
    const QString backup = backupNow();
    const Bad_File_Case cases[] = {
        {"text in place of a database", "Verify_Measure.mdb", "does not open with the database password"},
        {"another program's password", "LifeCorder.mdb", "does not open with the database password"},
        {"a file of another kind", "Today_Measure.mdb", "is not a database file of this program"},
        {"damaged pages", "User_Edit.mdb", "is damaged"},
    };
    // Each case starts from a copy of this sound folder with one file spoiled, so the reason shown
    // can only come from that file.
    const QString good = root + "GOOD/";
    QDir().mkpath(good);
    for (const QString& name : QDir(backup).entryList(QDir::Files)) QFile::copy(backup + name, good + name);
    addMember("00000002", "Bob");
    const auto installed = installedFiles();
    for (const Bad_File_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString bad = root + "BAD/";
        // QFile::copy does not overwrite, so files of the previous case would stay; for the same
        // reason the target is removed before its replacement is copied in.
        QDir(bad).removeRecursively();
        QDir().mkpath(bad);
        for (const QString& name : QDir(good).entryList(QDir::Files)) QFile::copy(good + name, bad + name);
        const QString target = bad + c.file;
        QFile::remove(target);
        const QString kind = c.name;
        if (kind.startsWith("text")) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        } else if (kind.startsWith("another")) {
            platform::Database other = platform::CreateDatabase(target, "not ours");
            other.Execute("CREATE TABLE life_corder_Info (a)");
            other.Close();
            // Close keeps the connection for reuse; forgetting it lets go of the file before the
            // restore reads it.
            platform::Database_Forget(target);
        } else if (kind.startsWith("a file")) {
            // The option database opens with the right password, so only a look at what it
            // contains shows that it is not the measurement file.
            ASSERT_TRUE(QFile::copy(good + "Manager_Option.mdb", target));
        } else {
            ASSERT_TRUE(QFile::copy(good + "User_Edit.mdb", target));
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // The start of the file stays whole, so it still opens with the password and the
            // damage shows only when the content is checked. ReadWrite is needed: WriteOnly would
            // empty the file first.
            f.seek(f.size() / 2);
            f.write(QByteArray(1024, '\x5a'));
        }
        const int runsBefore = static_cast<int>(runFolders().size());
        ASSERT_EQ(restoreFrom(bad), Restore_Result::Stopped);
        // Bob was added after the backup, so putting back Today_Measure.mdb before the bad file
        // was found would show here.
        EXPECT_EQ(installedFiles(), installed);
        EXPECT_FALSE(tfDatabaseRestored);
        EXPECT_EQ(runFolders().size(), runsBefore) << "no safety backup is needed";
        EXPECT_TRUE(QDir(Install_Folder("DATABASE")).entryList({"*.restore"}).isEmpty());
        ASSERT_EQ(shownTexts().size(), 1u);
        const QString text = shownTexts()[0];
        EXPECT_TRUE(text.contains(QString(c.file) + " : " + c.reason)) << text.toStdString();
        EXPECT_TRUE(text.endsWith("No database file was changed.")) << text.toStdString();
    }
}

TEST_F(Restore, AFailedSafetyBackupStopsTheRestore) {
    addMember("00000001", "Ann");
    // Made while the backup folder still works; the path is fixed now, so the restore has a good
    // source and fails only at its safety backup.
    const QString backup = backupNow();
    addMember("00000002", "Bob");
    const auto installed = installedFiles();
    // The backup folder cannot be made: a file stands in its way.
    strDBBackupFolder = root + "BLOCKED/";
    QFile blocker(root + "BLOCKED");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_EQ(restoreFrom(backup), Restore_Result::Stopped);
    EXPECT_EQ(installedFiles(), installed);
    EXPECT_EQ(shownTexts(), std::vector<QString>{"The current database could not be backed up.\r\n\r\n"
                                                 "The restore was stopped; no database file was changed."});
}

}  // namespace

// A restored comment database keeps its place in the record of the shipped
// files: as some country ships it, the next country change replaces it; the
// user's own stays.
TEST_F(Restore, ARestoredCommentDatabaseAsShippedStaysAShippedFile) {
    const QString installed = Pyrano_Comment_DataBase_Path();
    const auto shipped = [&](const char* country) { return program + "DATAFILE/" + country + "/PyranoComment.mdb"; };
    const auto bytes = [](const QString& path) {
        // A file that does not open gives an empty array. Two of those would compare equal, which
        // is why backedUp is checked for content below.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const char* country : {"KOREA", "JAPAN", "ENGLISH"}) {
        ASSERT_TRUE(QDir().mkpath(program + "DATAFILE/" + country));
        Make_Empty_Comment_Database(shipped(country));  // each file its own bytes
    }
    const QString own = root + "own comments.mdb";
    Make_Empty_Comment_Database(own);
    struct Case {
        const char* name;
        const char* backedUp;  // the country whose file the backup holds; "" the user's own
        const char* before;    // the country in force when the backup is restored
        const char* after;     // the country changed to afterwards
    } const cases[] = {
        {"the same country's", "KOREA", "KOREA", "JAPAN"},
        {"another country's", "KOREA", "JAPAN", "ENGLISH"},
        {"the user's own", "", "KOREA", "JAPAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the record and the installed file, each case begins like a first installation
        // and carries nothing over from the one before.
        QFile::remove(root + kShippedFilesRecord);
        QFile::remove(installed);
        // The user's own case also begins with KOREA's file, so the record is made for a shipped
        // file while the bytes then put in its place match none.
        Country_Files_Install(*c.backedUp ? c.backedUp : "KOREA");
        if (!*c.backedUp) {
            QFile::remove(installed);
            ASSERT_TRUE(QFile::copy(own, installed));
        }
        const QByteArray backedUp = bytes(installed);
        ASSERT_FALSE(backedUp.isEmpty());
        const QStringList before = runFolders();
        ASSERT_TRUE(cmdDbBackup_Click({0, 0, 0, 0, 0, 0, 1}));
        QStringList run = runFolders();
        for (const QString& r : before) run.removeAll(r);
        ASSERT_EQ(run.size(), 1);
        // In the second case JAPAN's file now replaces KOREA's, and the restore brings KOREA's
        // back under JAPAN. It has to be recognised as shipped by some country, not just by the
        // one in force.
        Country_Files_Install(c.before);
        ASSERT_EQ(restoreFrom(backupFolder() + run[0]), Restore_Result::Answered);
        ASSERT_TRUE(bytes(installed) == backedUp);

        Country_Files_Install(c.after);
        // Second case: KOREA's restored bytes give way to ENGLISH's. Third case: the user's own
        // bytes outlast the change to JAPAN.
        EXPECT_TRUE(bytes(installed) == (*c.backedUp ? bytes(shipped(c.after)) : backedUp))
            << "the comment database is not " << (*c.backedUp ? c.after : "the user's own");
    }
}
