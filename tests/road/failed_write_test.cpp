// A write that fails on a full disk or with an I/O error (the engine undoes
// its transaction itself) leaves nothing behind: a measurement is refused
// while the disk fails, and the next one is stored and acknowledged once it
// takes writes again; the settings' save, the member register, the error log
// and the backup go on likewise.
#include "road_fixture.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "support/failing_disk.h"

#include <sqlite3.h>

namespace {

struct Disk_Failure {
    const char* name;
    int code;
    int count;  // writes that fail (-1: until the disk has room again)
};

void PrintTo(const Disk_Failure& f, std::ostream* os) { *os << f.name; }

const Disk_Failure kFailures[] = {
    {"full_disk", SQLITE_FULL, -1},
    {"io_errors", SQLITE_IOERR_WRITE, 2},  // two: the error log tries its row twice
};

class FailedWrite : public RoadFixture, public ::testing::WithParamInterface<Disk_Failure> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        analyser("DELKAR DORE II");
        registerMember("00000123", "Kim", 170.0f, 60.0f);
        // The files open again through the failing disk.
        All_Database_Closing();
        disk = std::make_unique<Failing_Disk>(root);
        ASSERT_TRUE(All_Database_Openning());
    }
    void TearDown() override {
        All_Database_Closing();
        disk.reset();
        RoadFixture::TearDown();
    }
    int measurements() const { return rows("SELECT COUNT(*) FROM member_data"); }

    std::unique_ptr<Failing_Disk> disk;
};

TEST_P(FailedWrite, MeasurementIsRefusedWhileTheDiskFailsAndStoredAfter) {
    disk->Fail(GetParam().code, 1, GetParam().count);
    pty->sim.measurement.when.tm_min = 10;
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kNegative), 1);
    EXPECT_GT(disk->Failures(), 0);
    if (GetParam().count < 0) {
        // Still full: refused again, for the disk, not for a change left open.
        pty->sim.measurement.when.tm_min = 11;
        ASSERT_TRUE(sendAndWaitForReply());
        EXPECT_EQ(pty->countFromProgram(kNegative), 2);
        for (const platform::ShownMessage& m : platform::msgboxShown())
            EXPECT_FALSE(m.text.contains("under way")) << m.text.toStdString();
    }
    EXPECT_EQ(measurements(), 0);
    EXPECT_FALSE(objTodayMeasureDB.InTransaction());

    disk->Free();
    pty->sim.measurement.when.tm_min = 12;
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    ASSERT_EQ(measurements(), 1);
    EXPECT_EQ(query("SELECT received_time FROM member_data").Fields(0).toTime().minute(), 12);
    // A backup right after holds it.
    const QString savedFolder = strDBBackupFolder;
    strDBBackupFolder = root + "DATABASE BACKUP/";
    EXPECT_TRUE(cmdDbBackup_Click({1, 0, 0, 0, 0, 0, 0}));
    strDBBackupFolder = savedFolder;
}

// The other writers, each refused while the disk fails and working after.
TEST_P(FailedWrite, OtherWritersGoOnOnceTheDiskTakesWritesAgain) {
    struct Writer {
        const char* name;
        std::function<bool(int attempt)> write;  // true when it reports the write done
        std::function<int()> stored;
    };
    const Writer writers[] = {
        {"settings save",
         [](int attempt) {
             return System_Manager_Option_Table_Handling(2, "UPDATE backup_dbfile_option2 SET UseLog = ?",
                                                         {QString("010%1").arg(attempt)});
         },
         [] {
             return Open_Database_File(Manager_Option_DataBase_Path())
                 .OpenRecordset("SELECT COUNT(*) FROM backup_dbfile_option2 WHERE UseLog = '0101'")
                 .Fields(0)
                 .toInt();
         }},
        {"member register",
         [](int attempt) {
             return Transaction_Execute(Today_Measure_DataBase_Path(),
                                        {{"INSERT INTO member_info (id_num, pname) VALUES (?, ?)",
                                          {QString("0000020%1").arg(attempt), "Lee"}},
                                         {"UPDATE member_info SET weight = 50 WHERE id_num = ?",
                                          {QString("0000020%1").arg(attempt)}}});
         },
         [this] { return rows("SELECT COUNT(*) FROM member_info WHERE id_num = '00000201'"); }},
        {"error log",
         [this](int attempt) {
             const int before = errorRows();
             RunTimeErr_LogSave("FailedWrite", QString("Error Code : 5%1   Error Description : test").arg(attempt));
             return errorRows() > before;
         },
         [] {
             return objErrorLogDB.OpenRecordset("SELECT COUNT(*) FROM runtime_err WHERE err_msg LIKE 'Error Code : 51 %'")
                 .Fields(0)
                 .toInt();
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        disk->Fail(GetParam().code, 1, GetParam().count);
        EXPECT_FALSE(w.write(0));
        EXPECT_GT(disk->Failures(), 0);
        disk->Free();
        EXPECT_TRUE(w.write(1));
        EXPECT_EQ(w.stored(), 1);
    }
    EXPECT_FALSE(objTodayMeasureDB.InTransaction());
    EXPECT_FALSE(objErrorLogDB.InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedWrite, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Disk_Failure>& info) { return std::string(info.param.name); });

}  // namespace
