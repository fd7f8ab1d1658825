/*
 * Gives each backup test an install with open databases and its own backup folder, and reads back
 * what a run left on disk. SetUp remembers the global backup settings before pointing them at the
 * test's folder, and TearDown puts them back, so a test may overwrite them freely. The readers
 * open a file by its path, so they work alike on an installed database and on a copy in a run
 * folder.
 */
#include "backup_fixture.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/locale.h"
#include "platform/dao.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>

void BackupFixture::SetUp() {
    InstallFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(prepareInstall());
    ASSERT_TRUE(All_Database_Openning());
    // Must come before the folder is changed below, or TearDown would put back the test's folder
    // instead of the earlier one.
    saved = {strDBBackupFolder, strDBBackupType, strDBBackupSelectFile, strDBBackupAutoDate, strShortDateFormat,
             strInterfaceFilePath};
    strDBBackupFolder = backupFolder();
    tfDatabaseRestored = false;
    platform::msgboxClearShown();
}

void BackupFixture::TearDown() {
    All_Database_Closing();
    platform::Database_Release_Idle();
    strDBBackupFolder = saved.folder;
    strDBBackupType = saved.type;
    strDBBackupSelectFile = saved.selection;
    strDBBackupAutoDate = saved.autoDate;
    strShortDateFormat = saved.shortDate;
    strInterfaceFilePath = saved.interfacePath;
    tfDatabaseRestored = false;
    InstallFixture::TearDown();
}

QStringList BackupFixture::runFolders() const {
    // A missing backup folder gives an empty list, so "no run yet" counts as 0. Names start with
    // yyyyMMdd_HHmmss, so runs of different seconds come in time order.
    return QDir(backupFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void BackupFixture::addMember(const QString& id, const QString& name) {
    objTodayMeasureDB.Execute("INSERT INTO member_info (id_num, pname, sungbyul, height, weight, calory, IsKgLb) "
                              "VALUES (?, ?, '1', 170, 60, 2, 0)",
                              {id, name});
    // LastAutoNumber links the measurement to the member_info row just inserted, so no other
    // insert may come between the two.
    objTodayMeasureDB.Execute("INSERT INTO member_data (pinfo_index, id_number, mname, machine_name, weight) "
                              "VALUES (?, ?, ?, 'EZA 461', 61.5)",
                              {objTodayMeasureDB.LastAutoNumber(), id, name});
}

QStringList BackupFixture::memberIds(const QString& path) const {
    platform::Database db = Open_Database_File(path);
    QStringList ids;
    for (platform::Recordset r = db.OpenRecordset("SELECT id_num FROM member_info ORDER BY id_num"); !r.IsEOF();
         r.MoveNext())
        ids << r.Fields(0).toText();
    return ids;
}

int BackupFixture::rowsIn(const QString& path, const QString& sql) {
    platform::Database db = Open_Database_File(path);
    return db.OpenRecordset(sql).Fields(0).toInt();
}

QString BackupFixture::integrityOf(const QString& path) {
    // A file too damaged to open returns the error text instead of throwing, so a comparison with
    // "ok" fails and shows the reason.
    try {
        platform::Database db = Open_Database_File(path);
        return db.OpenRecordset("PRAGMA integrity_check").Fields(0).toText();
    } catch (const platform::DbError& e) {
        return e.description;
    }
}

std::map<QString, QByteArray> BackupFixture::installedFiles() const {
    std::map<QString, QByteArray> out;
    for (const Backup_File& f : kBackupFiles) {
        // A file in use keeps its last commits in its log: they are put into the
        // file first, so the bytes read are the file as committed.
        if (QFile::exists(f.path())) {
            try {
                platform::OpenDatabase(f.path(), Database_Password_For(f.path()))
                    .OpenRecordset("PRAGMA wal_checkpoint(TRUNCATE)");
            } catch (const platform::DbError&) {
                // A file that does not open is compared as it is.
            }
        }
        QFile file(f.path());
        // A file that cannot be read gets an empty entry too, so every name of kBackupFiles is in
        // the map.
        out[f.name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return out;
}

std::vector<QString> BackupFixture::shownTexts() {
    std::vector<QString> out;
    for (const platform::ShownMessage& m : platform::msgboxShown()) out.push_back(m.text);
    return out;
}
