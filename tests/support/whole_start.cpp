/*
 * Opens the database files below the install folder one by one, then runs the program's own start
 * checks on them, and can turn one database into text by table. The walk comes first and closes
 * each file again before the start opens the databases itself. Findings are recorded as non-fatal
 * test failures, so one bad file does not hide the next.
 */
#include "support/whole_start.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "platform/msgbox.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The key of a file by its name: that of the installed file of the name.
QString keyOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A backup lies at another path than the installed file, so the name alone, in either case,
    // picks the key. A name not in the list gets the key of the today-measure database.
    for (const Backup_File& f : kBackupFiles)
        if (name.compare(QString::fromLatin1(f.name), Qt::CaseInsensitive) == 0) return Database_Password_For(f.path());
    return Database_Password_For(Today_Measure_DataBase_Path());
}

}  // namespace

void Expect_Whole_Start() {
    All_Database_Closing();
    platform::Database_Release_Idle();
    QDirIterator it(INSTALL_ROOT, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Checked before the .mdb filter, which would skip such a name.
        EXPECT_FALSE(path.endsWith(".damaged")) << path.toStdString();
        if (!path.endsWith(".mdb", Qt::CaseInsensitive)) continue;
        try {
            platform::Database db = platform::OpenDatabase(path, keyOf(path));
            EXPECT_EQ(db.OpenRecordset("PRAGMA integrity_check").Fields(0).toText(), "ok") << path.toStdString();
            db.Close();
        } catch (const platform::DbError& e) {
            ADD_FAILURE() << path.toStdString() << ": " << e.description.toStdString();
        }
        platform::Database_Forget(path);
    }
    // Messages from before this start must not count; one shown from here on fails the test below.
    platform::msgboxClearShown();
    EXPECT_TRUE(Checking_The_Torvanel_Directory());
    EXPECT_TRUE(Checking_The_DataBase_File());
    EXPECT_TRUE(All_Database_Openning());
    for (const platform::ShownMessage& m : platform::msgboxShown()) ADD_FAILURE() << "message: " << m.text.toStdString();
    // A second walk, since the start itself may have set a file aside after the first.
    QDirIterator after(INSTALL_ROOT, {"*.damaged"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(after.hasNext()) << "set aside: " << (after.hasNext() ? after.next().toStdString() : "");
}

std::map<QString, QString> Table_Dump(const QString& path) {
    std::map<QString, QString> dump;
    platform::Database db = Open_Database_File(path);
    QStringList tables;
    for (platform::Recordset rs = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
         !rs.IsEOF(); rs.MoveNext())
        tables << rs.Fields(0).toText();
    for (const QString& table : tables) {
        // Made before any row is read, so an empty table still has an entry and differs from a
        // missing one.
        QString& text = dump[table];
        for (platform::Recordset rs = db.OpenRecordset("SELECT * FROM \"" + table + "\" ORDER BY 1"); !rs.IsEOF();
             rs.MoveNext()) {
            // A row of 1 and "a" becomes "1|a|" and a line break.
            for (int i = 0; i < rs.FieldCount(); ++i) text += rs.Fields(i).toText() + "|";
            text += "\n";
        }
    }
    db.Close();
    return dump;
}
