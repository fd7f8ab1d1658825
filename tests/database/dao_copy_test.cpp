// The copy of a database file that stays in use: what is written to the file
// while the copy is taken ends up in the copy, and the copy is a sound file that
// opens with the same key.
#include "platform/dao.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <string>

using namespace platform;

// A disk that runs full under a copy: this program's syncs of a file named
// "*.part" go through the fault chosen here. (The database engine's own syncs,
// made from its library, are left alone.)
enum class Disk_Fault { None, FirstSyncFails, LosesTheTail };
std::atomic<Disk_Fault> gDiskFault{Disk_Fault::None};

namespace {

bool isPartialCopy(int fd) {
    char target[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    if (n <= 5) return false;
    return std::string(target, static_cast<size_t>(n)).ends_with(".part");
}

}  // namespace

extern "C" int fdatasync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fdatasync"));
    static std::atomic<bool> failedOnce{false};
    const Disk_Fault fault = gDiskFault.load();
    if (fault != Disk_Fault::None && isPartialCopy(fd)) {
        // The write-back of the pages failed: this sync reports it, a later one does not.
        if (fault == Disk_Fault::FirstSyncFails && !failedOnce.exchange(true)) {
            real(fd);
            errno = ENOSPC;
            return -1;
        }
        // The file system kept less than was written.
        struct stat st {};
        if (fault == Disk_Fault::LosesTheTail && ::fstat(fd, &st) == 0 && st.st_size > 4096)
            ::ftruncate(fd, st.st_size - 4096);
    }
    if (fault == Disk_Fault::None) failedOnce = false;
    return real(fd);
}

namespace {

class DaoCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("live.mdb");
        copy = dir.filePath("copy.mdb");
        db = CreateDatabase(path, "secret");
        db.Execute("CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT)");
        db.Execute("CREATE INDEX tv ON t (v)");
        db.BeginTrans();
        db.Execute("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 3000) "
                   "INSERT INTO t (k, v) SELECT k, substr(hex(randomblob(150)), 1, 300) FROM n");
        db.CommitTrans();
    }
    void TearDown() override {
        db.Close();
        Database_Release_Idle();
    }

    // The rows of the copy, checked for soundness first.
    int copiedRows() {
        Database c = OpenDatabase(copy, "secret");
        EXPECT_EQ(c.OpenRecordset("PRAGMA integrity_check").Fields(0).toText(), "ok");
        const int n = c.OpenRecordset("SELECT COUNT(*) FROM t").Fields(0).toInt();
        c.Close();
        Database_Forget(copy);
        return n;
    }

    QTemporaryDir dir;
    QString path, copy;
    Database db;
};

TEST_F(DaoCopyTest, ChangesMadeWhileCopyingEndUpInTheCopy) {
    // Between the steps the program goes on: rows are removed near the start of
    // the file (pages already copied), changed, and added as the file grows.
    int step = 0;
    BackupDatabase(path, copy, "secret", [&](qint64 copied, qint64 total) {
        EXPECT_LE(copied, total);
        if (copied == total) return true;
        ++step;
        if (step == 2) db.Execute("DELETE FROM t WHERE k <= 100");
        if (step == 4) db.Execute("UPDATE t SET v = 'changed' WHERE k = 2000");
        if (step % 5 == 0) db.Execute("INSERT INTO t (v) VALUES (?)", {QString(2000, 'z')});
        return true;
    }, 64 * 1024);
    EXPECT_GT(step, 10);
    const int live = db.OpenRecordset("SELECT COUNT(*) FROM t").Fields(0).toInt();
    EXPECT_EQ(copiedRows(), live);
    Database c = OpenDatabase(copy, "secret");
    EXPECT_EQ(c.OpenRecordset("SELECT v FROM t WHERE k = 2000").Fields(0).toText(), "changed");
    EXPECT_EQ(c.OpenRecordset("SELECT COUNT(*) FROM t WHERE k <= 100").Fields(0).toInt(), 0);
    EXPECT_FALSE(QFile::exists(copy + ".part"));
}

TEST_F(DaoCopyTest, AFileLargerThanTheCopysUnwrittenPartIsCopiedWhole) {
    // More of the copy is written than may wait for the disk at once, so steps
    // pass without copying while the disk catches up; the program goes on and
    // its changes all along the file still end up in the copy.
    db.Execute("DROP INDEX tv");
    db.Execute("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 20000) "
               "INSERT INTO t (v) SELECT zeroblob(1000) FROM n");
    int step = 0;
    qint64 fileBytes = 0;
    BackupDatabase(path, copy, "secret", [&](qint64 copied, qint64 total) {
        fileBytes = total;
        if (copied == total) return true;
        if (++step % 7 == 0) db.Execute("UPDATE t SET v = ? WHERE k = ?", {QString::number(step), 3000 + step * 40});
        if (step % 11 == 0) db.Execute("DELETE FROM t WHERE k = ?", {step});
        return true;
    }, 256 * 1024);
    EXPECT_GT(fileBytes, 20 << 20);
    const auto rows = [](Database& d) {
        QStringList out;
        for (Recordset r = d.OpenRecordset("SELECT k, v FROM t WHERE length(v) < 100 ORDER BY k");
             !r.IsEOF(); r.MoveNext())
            out << r.Fields(0).toText() + "=" + r.Fields(1).toText();
        return out.join(',') + ";" + d.OpenRecordset("SELECT COUNT(*) FROM t").Fields(0).toText();
    };
    const QString live = rows(db);
    Database c = OpenDatabase(copy, "secret");
    EXPECT_EQ(rows(c), live);
    c.Close();
    Database_Forget(copy);
}

TEST_F(DaoCopyTest, ATransactionOpenWhenAllIsCopiedIsWaitedOut) {
    // Committed after all was copied: in the copy, so the copy waited for it.
    int calls = 0;
    BackupDatabase(path, copy, "secret", [&](qint64 copied, qint64 total) {
        if (copied < total) return true;
        if (++calls == 1) {
            db.BeginTrans();
            db.Execute("INSERT INTO t (v) VALUES ('committed late')");
        } else if (calls == 3) {
            db.CommitTrans();
        }
        return true;
    });
    EXPECT_EQ(copiedRows(), 3001);

    // Rolled back after all was copied: no trace of it in the copy.
    const QString second = dir.filePath("second.mdb");
    calls = 0;
    BackupDatabase(path, second, "secret", [&](qint64 copied, qint64 total) {
        if (copied < total) return true;
        if (++calls == 1) {
            db.BeginTrans();
            db.Execute("DELETE FROM t");
            db.Execute("INSERT INTO t (v) VALUES ('rolled back')");
        } else if (calls == 3) {
            db.Rollback();
        }
        return true;
    });
    copy = second;
    EXPECT_EQ(copiedRows(), 3001);
}

TEST_F(DaoCopyTest, AFailedOrAbandonedCopyLeavesNothing) {
    EXPECT_THROW(BackupDatabase(path, copy, "secret", [](qint64, qint64) { return false; }), DbError);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_FALSE(QFile::exists(copy + ".part"));
    BackupDatabase(path, copy, "secret");
    EXPECT_EQ(copiedRows(), 3000);
    try {
        BackupDatabase(path, copy, "secret");
        ADD_FAILURE() << "a second copy over the first";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number, dbErrDatabaseExists);
    }
}

// A copy the disk did not take whole fails, leaves nothing under its name or
// its temporary name, and the next copy on a sound disk is whole.
TEST_F(DaoCopyTest, CopyThatTheDiskDidNotTakeWholeFails) {
    // Past the write-behind thread's first sync (4 MB), so that it is the one
    // that meets the failure.
    db.Execute("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 6000) "
               "INSERT INTO t (v) SELECT hex(randomblob(400)) FROM n");
    for (const Disk_Fault fault : {Disk_Fault::FirstSyncFails, Disk_Fault::LosesTheTail}) {
        SCOPED_TRACE(static_cast<int>(fault));
        gDiskFault = fault;
        EXPECT_THROW(BackupDatabase(path, copy, "secret", [](qint64, qint64) { return true; }), DbError);
        gDiskFault = Disk_Fault::None;
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_FALSE(QFile::exists(copy + ".part"));
    }
    BackupDatabase(path, copy, "secret", [](qint64, qint64) { return true; });
    EXPECT_EQ(copiedRows(), 9000);
}

}  // namespace

namespace {

TEST_F(DaoCopyTest, ACopyRightAfterACommitHoldsItWithoutALog) {
    // The commit is in the log, not yet in the file, when the copy starts.
    db.Execute("INSERT INTO t (k, v) VALUES (90001, 'last')");
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
    BackupDatabase(path, copy, "secret");
    for (const QString& log : Database_Log_Files(copy)) EXPECT_FALSE(QFile::exists(log)) << log.toStdString();
    EXPECT_EQ(copiedRows(), 3001);
    // The file goes on in use: later commits still reach it.
    db.Execute("INSERT INTO t (k, v) VALUES (90002, 'later')");
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM t").Fields(0).toInt(), 3002);
}

TEST_F(DaoCopyTest, ALogLeftBesideAMissingFileIsNotReadIntoANewOne) {
    // A log of this file's commits under the name of a file that is not there
    // (its file removed or renamed while the program was killed).
    db.Execute("INSERT INTO t (k, v) VALUES (90001, 'orphan')");
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
    const QString other = dir.filePath("other.mdb");
    ASSERT_TRUE(QFile::copy(path + "-wal", other + "-wal"));
    Database made = CreateDatabase(other, "secret");
    EXPECT_FALSE(made.TableExists("t"));
    EXPECT_EQ(made.OpenRecordset("PRAGMA integrity_check").Fields(0).toText(), "ok");
    made.Close();
    Database_Forget(other);
}

}  // namespace
