// The backup runner, its run folders and copies, the scheduled backup and the
// folder survey of the picker.
#include "backup_fixture.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using Runner = BackupFixture;

TEST_F(Runner, SelectedFilesGoIntoANewDatedFolderAndEveryCopyIsSound) {
    addMember("00000001", "Ann");
    addMember("00000002", "Bob");
    ASSERT_TRUE(cmdDbBackup_Click({1, 0, 1, 0, 1, 0, 0}));
    const QStringList runs = runFolders();
    ASSERT_EQ(runs.size(), 1);
    const QString run = runs[0];
    EXPECT_TRUE(QRegularExpression(R"(^\d{8}_\d{6}$)").match(run).hasMatch()) << run.toStdString();
    EXPECT_EQ(run.left(8), QDate::currentDate().toString("yyyyMMdd"));
    EXPECT_EQ(QDir(backupFolder() + run).entryList(QDir::Files, QDir::Name),
              QStringList({"LifeCorder.mdb", "Manager_Option.mdb", "Today_Measure.mdb"}));
    for (const QString& name : QStringList{"LifeCorder.mdb", "Manager_Option.mdb", "Today_Measure.mdb"})
        EXPECT_EQ(integrityOf(backupFolder() + run + "/" + name), "ok") << name.toStdString();
    EXPECT_EQ(memberIds(backupFolder() + run + "/Today_Measure.mdb"), QStringList({"00000001", "00000002"}));

    // A second run in the same second gets a folder of its own; greyed entries (2) are skipped.
    ASSERT_TRUE(cmdDbBackup_Click({1, 2, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(cmdDbBackup_Click({1, 0, 0, 0, 0, 0, 0}));
    const QStringList all = runFolders();
    ASSERT_EQ(all.size(), 3);
    for (const QString& r : all) EXPECT_TRUE(QFileInfo::exists(backupFolder() + r + "/Today_Measure.mdb"));
    EXPECT_FALSE(QFileInfo::exists(backupFolder() + all[1] + "/Verify_Measure.mdb"));
    // A folder typed without its final separator, or with "\", is the same folder.
    strDBBackupFolder = QString(backupFolder()).chopped(1).replace('/', '\\').replace(0, 1, "/");
    ASSERT_TRUE(cmdDbBackup_Click({1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(runFolders().size(), 4);
}

// Folders of this second (and the next two, should the clock tick) are there
// already: the run takes the first free number and leaves them alone.
TEST_F(Runner, ARunInTheSecondOfAnEarlierOneTakesTheNextNumber) {
    const std::pair<QStringList, const char*> cases[] = {{{""}, "_2"}, {{"", "_2"}, "_3"}};
    for (const auto& [made, expected] : cases) {
        ASSERT_TRUE(QDir(backupFolder()).removeRecursively());
        const QDateTime now = QDateTime::currentDateTime();
        QStringList bases;
        for (int s = 0; s < 3; ++s) {
            bases << now.addSecs(s).toString("yyyyMMdd_HHmmss");
            for (const QString& suffix : made) {
                ASSERT_TRUE(QDir().mkpath(backupFolder() + bases.back() + suffix));
                QFile marker(backupFolder() + bases.back() + suffix + "/marker");
                ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            }
        }
        ASSERT_TRUE(cmdDbBackup_Click({1, 0, 0, 0, 0, 0, 0}));
        const QString run = Last_Backup_Run_Folder();
        EXPECT_TRUE(bases.contains(run.chopped(2)) && run.endsWith(expected)) << run.toStdString();
        EXPECT_EQ(QDir(backupFolder() + run).entryList(QDir::Files), QStringList{"Today_Measure.mdb"});
        for (const QString& base : bases)
            for (const QString& suffix : made)
                EXPECT_EQ(QDir(backupFolder() + base + suffix).entryList(QDir::Files), QStringList{"marker"});
    }
}

TEST_F(Runner, AMissingSelectedFileStopsTheRunAndKeepsTheCopiesBefore) {
    // PyranoComment.mdb (position 7) is not installed.
    EXPECT_FALSE(cmdDbBackup_Click({1, 1, 0, 0, 0, 0, 1}));
    ASSERT_EQ(runFolders().size(), 1);
    EXPECT_EQ(QDir(backupFolder() + runFolders()[0]).entryList(QDir::Files, QDir::Name),
              QStringList({"Today_Measure.mdb", "Verify_Measure.mdb"}));
    EXPECT_TRUE(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT").contains("fuDatabaseBackup"));
    // A selection that is not seven entries long copies nothing.
    EXPECT_FALSE(cmdDbBackup_Click({1, 1, 1}));
    EXPECT_FALSE(cmdDbBackup_Click(Backup_Selection_From_Text("11111111")));
    EXPECT_EQ(runFolders().size(), 1);
    // Nothing selected: a run that copies nothing is no backup.
    EXPECT_FALSE(cmdDbBackup_Click(Backup_Selection_From_Text("0000000")));
    EXPECT_EQ(Last_Backup_Copied_Files(), 0);
    EXPECT_EQ(runFolders().size(), 1);
}

// The backup folder, its run folders and the copies are the user's alone, as the
// rest of the install; a folder that was there keeps its mode.
TEST_F(Runner, RunFoldersAndCopiesArePrivateToTheUser) {
    strDBBackupFolder = root + "ELSEWHERE/BACKUPS/";
    ASSERT_TRUE(cmdDbBackup_Click({1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Last_Backup_Copied_Files(), 2);
    const QString run = strDBBackupFolder + Last_Backup_Run_Folder();
    const auto mode = [](const QString& path) { return QFileInfo(path).permissions() & 0x7777; };
    const QFile::Permissions folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                      QFile::WriteUser | QFile::ExeUser;
    const QFile::Permissions file = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    for (const QString& made : {root + "ELSEWHERE", strDBBackupFolder, run}) EXPECT_EQ(mode(made), folder) << made.toStdString();
    for (const char* name : {"/Today_Measure.mdb", "/Verify_Measure.mdb"}) EXPECT_EQ(mode(run + name), file) << name;
}

// The scheduled backup: due by type and days since the last one, the same under
// every short-date format, and not again on the same day.
struct Schedule_Case {
    const char* type;
    int daysAgo;  // -1: the default "1899-01-01"
    bool due;
};

TEST_F(Runner, ScheduledBackupRunsWhenDueUnderEveryShortDateFormatAndOnceADay) {
    const Schedule_Case cases[] = {
        {"0", -1, false}, {"1", -1, true}, {"1", 0, false}, {"1", 1, true},  {"2", 6, false},
        {"2", 7, true},   {"3", 29, false}, {"3", 30, true}, {"4", 400, false}, {"x", 400, false},
    };
    for (const char* shortDate : {"mm/dd/yyyy", "dd.mm.yyyy", "yyyy-mm-dd"}) {
        strShortDateFormat = shortDate;
        for (const Schedule_Case& c : cases) {
            SCOPED_TRACE(std::string(shortDate) + " type " + c.type + " days " + std::to_string(c.daysAgo));
            QDir(backupFolder()).removeRecursively();
            const QDate last = c.daysAgo < 0 ? QDate(1899, 1, 1) : QDate::currentDate().addDays(-c.daysAgo);
            // The measurement file is taken even where the saved selection leaves it out.
            ASSERT_TRUE(System_Manager_Option_Table_Handling(
                2, "UPDATE backup_dbfile_option2 SET DBBackupAutoDate = ?, DBBackupType = ?, DBBackupSelectFile = ?",
                {last, QString(c.type), "0000100"}));
            ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
            strDBBackupFolder = backupFolder();
            fuDatabaseAutoBackup();
            ASSERT_EQ(runFolders().size(), c.due ? 1 : 0);
            if (!c.due) continue;
            EXPECT_EQ(QDir(backupFolder() + runFolders()[0]).entryList(QDir::Files, QDir::Name),
                      QStringList({"Manager_Option.mdb", "Today_Measure.mdb"}));
            // The date is stored, the global stays as loaded; the next start the same day backs up nothing.
            EXPECT_EQ(strDBBackupAutoDate, last.toString(Qt::ISODate));
            ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
            EXPECT_EQ(strDBBackupAutoDate, QDate::currentDate().toString(Qt::ISODate));
            strDBBackupFolder = backupFolder();
            fuDatabaseAutoBackup();
            EXPECT_EQ(runFolders().size(), 1);
        }
    }
}

TEST_F(Runner, AFailedScheduledBackupKeepsItsDateSoItIsTriedAgain) {
    ASSERT_TRUE(System_Manager_Option_Table_Handling(
        2, "UPDATE backup_dbfile_option2 SET DBBackupAutoDate = '2001-01-01', DBBackupType = 1, DBBackupSelectFile = '1000001'"));
    ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
    strDBBackupFolder = backupFolder();
    fuDatabaseAutoBackup();  // PyranoComment.mdb is missing
    ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
    EXPECT_EQ(strDBBackupAutoDate, "2001-01-01");
    EXPECT_TRUE(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT").contains("fuDatabaseAutoBackup"));
}

TEST_F(Runner, FolderSurveyListsTheDatabaseFilesInRestoreOrder) {
    const QString folder = root + "SURVEY/";
    QDir().mkpath(folder);
    EXPECT_EQ(fuSearchMdbFile(folder), "Select the folder where the file does not have.");
    for (const char* name : {"LifeCorder.mdb", "Today_Measure.mdb", "Manager_Option.mdb", "other.mdb"}) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString expected = "Manager_Option.mdb\r\nToday_Measure.mdb\r\nLifeCorder.mdb\r\n\r\n3 Files";
    EXPECT_EQ(fuSearchMdbFile(folder), expected);
    EXPECT_EQ(fuSearchMdbFile(folder.chopped(1)), expected);
    writeLanguageIni("[INI_FOLDER_SELECT]\r\nstrMsgComplate1=Dateien\r\nstrMsgComplate0=Keine\r\n");
    EXPECT_TRUE(fuSearchMdbFile(folder).endsWith("3 Dateien"));
    EXPECT_EQ(fuSearchMdbFile(root), "Keine");
}

}  // namespace
