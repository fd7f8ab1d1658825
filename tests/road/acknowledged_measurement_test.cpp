// A measurement the analyser was told is stored is on the disk when the answer
// goes out: the files as they are at that moment (the program killed right
// after, nothing closed or put back into the file) hold it, and so does a
// backup taken right after it.
#include "road_fixture.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "platform/dao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class AcknowledgedMeasurement : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        analyser("DELKAR DORE II");
        registerMember("00000123", "Kim", 170.0f, 60.0f);
    }

    // The measurements of the member in the file at `path`, opened on its own.
    static int storedIn(const QString& path) {
        platform::Database db = platform::OpenDatabase(path, Database_Password_For(path));
        EXPECT_EQ(db.OpenRecordset("PRAGMA integrity_check").Fields(0).toText(), "ok");
        const int n =
            db.OpenRecordset("SELECT COUNT(*) FROM member_data WHERE id_number = '00000123'").Fields(0).toInt();
        db.Close();
        platform::Database_Forget(path);
        return n;
    }
};

TEST_F(AcknowledgedMeasurement, IsInTheFilesOnTheDiskWhenTheAnswerGoesOut) {
    const QString path = Today_Measure_DataBase_Path();
    // The file keeps its commits in a log synced on every commit.
    EXPECT_EQ(query("PRAGMA journal_mode").Fields(0).toText(), "wal");
    EXPECT_EQ(query("PRAGMA synchronous").Fields(0).toInt(), 2);  // FULL

    for (int k = 0; k < 3; ++k) {
        pty->sim.measurement.when.tm_min = 10 + k;
        ASSERT_TRUE(sendAndWaitForReply());
        ASSERT_EQ(pty->countFromProgram(kPositive), k + 1);

        // The program stays as it is, with its files open: what a copy of them
        // takes now is what a kill (or a power cut once the disk has it) leaves.
        QTemporaryDir after;
        ASSERT_TRUE(after.isValid());
        const QString copy = after.filePath("Today_Measure.mdb");
        ASSERT_TRUE(QFile::copy(path, copy));
        ASSERT_TRUE(QFileInfo(path + "-wal").size() > 0) << "the commit is in the log";
        ASSERT_TRUE(QFile::copy(path + "-wal", copy + "-wal"));
        EXPECT_EQ(storedIn(copy), k + 1);
    }
}

TEST_F(AcknowledgedMeasurement, ABackupTakenRightAfterHoldsIt) {
    const QString savedFolder = strDBBackupFolder;
    strDBBackupFolder = root + "DATABASE BACKUP/";
    ASSERT_TRUE(sendAndWaitForReply());
    ASSERT_EQ(pty->countFromProgram(kPositive), 1);
    ASSERT_TRUE(cmdDbBackup_Click({1, 0, 0, 0, 0, 0, 0}));
    const QString copy = strDBBackupFolder + Last_Backup_Run_Folder() + "/Today_Measure.mdb";
    strDBBackupFolder = savedFolder;

    // The copy is whole by itself: no log of its own beside it.
    for (const QString& log : platform::Database_Log_Files(copy)) EXPECT_FALSE(QFileInfo::exists(log)) << log.toStdString();
    QTemporaryDir alone;
    ASSERT_TRUE(alone.isValid());
    ASSERT_TRUE(QFile::copy(copy, alone.filePath("Today_Measure.mdb")));
    EXPECT_EQ(storedIn(alone.filePath("Today_Measure.mdb")), 1);
}

}  // namespace
