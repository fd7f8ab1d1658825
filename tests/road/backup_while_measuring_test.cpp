// A backup of the measurement database while the analyser keeps sending
// measurements over the pseudo-terminal: every measurement is stored and
// answered, and the copy is a sound file that holds the measurements stored
// before it ended.
#include "road_fixture.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "platform/dao.h"

#include <QFileInfo>
#include <QStringList>
#include <QTimer>

namespace {

class BackupWhileMeasuring : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        savedFolder = strDBBackupFolder;
        strDBBackupFolder = root + "DATABASE BACKUP/";
    }
    void TearDown() override {
        strDBBackupFolder = savedFolder;
        RoadFixture::TearDown();
    }
    // Earlier measurements of other members, every column with a value, so the
    // copy takes a few dozen steps.
    void fillMeasurements(int count) {
        QStringList columns, values;
        for (const platform::DbColumnInfo& c : objTodayMeasureDB.TableColumns("member_data")) {
            if (c.name == "simple_index" || c.name == "pinfo_index") continue;
            const QString type = c.type.toUpper();
            columns << c.name;
            if (type.startsWith("VARCHAR")) values << "substr('ABCDE', 1 + (i % 3), 2)";
            else if (type == "DATE") values << "'2012-01-01'";
            else if (type == "TIME") values << "time(i, 'unixepoch')";
            else if (type == "BIT") values << "0";
            else values << "(i % 997) / 10.0";
        }
        objTodayMeasureDB.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                  "INSERT INTO member_data (" + columns.join(", ") + ") SELECT " + values.join(", ") +
                                      " FROM n",
                                  {count});
    }
    QString savedFolder;
};

TEST_F(BackupWhileMeasuring, EveryMeasurementIsStoredAndTheCopyIsSound) {
    analyser("EZA 461");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    fillMeasurements(10000);
    const int before = rows("SELECT COUNT(*) FROM member_data");

    // A new measurement as soon as the one before is answered, each with a time of its own.
    int sent = 0, answeredDuringCopy = 0;
    size_t replies = pty->repliesSeen();
    bool waiting = false;
    QTimer sender;
    QObject::connect(&sender, &QTimer::timeout, [&] {
        const QString part = strDBBackupFolder + Last_Backup_Run_Folder() + "/Today_Measure.mdb.part";
        if (waiting && pty->repliesSeen() > replies) {
            waiting = false;
            replies = pty->repliesSeen();
            if (QFileInfo::exists(part)) ++answeredDuringCopy;
        }
        if (waiting || !QFileInfo::exists(part)) return;
        pty->sim.measurement.when.tm_hour = 10 + sent / 60;  // the model sends no seconds
        pty->sim.measurement.when.tm_min = sent % 60;
        pty->sim.sendMeasurement();
        ++sent;
        waiting = true;
    });
    sender.start(1);
    ASSERT_TRUE(cmdDbBackup_Click({1, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(waitFor([&] { return !waiting; }, 8000));
    sender.stop();

    EXPECT_GE(answeredDuringCopy, 2) << sent;
    EXPECT_EQ(pty->countFromProgram(kPositive), sent);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), before + sent);

    const QString copyPath = strDBBackupFolder + Last_Backup_Run_Folder() + "/Today_Measure.mdb";
    platform::Database copy = Open_Database_File(copyPath);
    EXPECT_EQ(copy.OpenRecordset("PRAGMA integrity_check").Fields(0).toText(), "ok");
    // The copy is the file as it was at one moment: the rows up to some measurement, all of them.
    const int copied = copy.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt();
    const int last = copy.OpenRecordset("SELECT MAX(simple_index) FROM member_data").Fields(0).toInt();
    EXPECT_GT(copied, before);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data WHERE simple_index <= ?", {last}), copied);
    EXPECT_EQ(copy.OpenRecordset("SELECT COUNT(*) FROM member_data WHERE id_number = '00000123'").Fields(0).toInt(),
              copied - before);
    copy.Close();
    platform::Database_Forget(copyPath);
}

}  // namespace
