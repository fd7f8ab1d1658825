// The checked file writer: a full disk leaves no cut file under the final
// name and no temporary file beside it, and says so; modes of new and
// rewritten files.
#include "support/full_disk.h"

#include "platform/checked_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>
#include <vector>

namespace {

// The marker keeps a file that cannot be opened apart from an empty one, which gives no bytes.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The mask drops the file type bits, leaving permissions that compare directly with values such as
// 0600. The struct starts zeroed, so a failed stat gives 0 and matches none of the expected modes.
mode_t modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// The umask belongs to the whole process, so the destructor puts the old one back for the tests
// that follow, also when an ASSERT leaves the test early.
struct Umask {
    mode_t old;
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
};

}  // namespace

TEST(CheckedFile, FullDiskKeepsTheOldContentAndLeavesNoTemporaryFile) {
    struct Case {
        const char* what;
        int64_t room;
        bool lostSilently;
        bool existing;
    };
    // Each room is far below the 4096 bytes offered. The cases differ in whether the write itself
    // reports the shortage and whether a file already has the final name.
    const Case cases[] = {
        {"bytes lost behind a successful write, new file", 10, true, false},
        {"bytes lost behind a successful write, old file", 10, true, true},
        {"write fails short, new file", 10, false, false},
        {"write fails short, old file", 10, false, true},
        {"no room at all", 0, false, false},
    };
    const QByteArray meant(4096, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("RESULT.TXT");
        // Written before the full disk begins, so the old content is whole.
        if (c.existing) { ASSERT_TRUE(platform::Write_File_Checked(path, "old content", nullptr)); }
        QString error;
        bool written = true;
        {
            // The shortage lasts for this block only; what is left in the folder is looked at
            // after it.
            Full_Disk full(c.room, c.lostSilently);
            written = platform::Write_File_Checked(path, meant, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(path), c.existing ? QByteArray("old content") : QByteArray("<missing>"));
        // The whole folder is listed, so a leftover temporary file shows up whatever its name.
        EXPECT_EQ(All_Files_In(dir.path()), c.existing ? QStringList{"RESULT.TXT"} : QStringList{});
    }
}

TEST(CheckedFile, AppendAndCopyFailTheSameWayAndSucceedWhole) {
    QTemporaryDir dir;
    const QString daily = dir.filePath("ALL.CSV"), copy = dir.filePath("copy.TXT");
    // The first append also has to make the file, which does not exist yet.
    ASSERT_TRUE(platform::Append_File_Checked(daily, "1\r\n", nullptr));
    ASSERT_TRUE(platform::Append_File_Checked(daily, "2\r\n", nullptr));
    EXPECT_EQ(readAll(daily), "1\r\n2\r\n");
    {
        // The copy needs 6 bytes, 3 from each append, and finds room for 4. The append adds only 3
        // bytes yet must fail too, so the test counts on an append that writes the old content
        // again, 9 bytes in all.
        Full_Disk full(4);
        QString error;
        EXPECT_FALSE(platform::Append_File_Checked(daily, "3\r\n", &error));
        EXPECT_FALSE(platform::Copy_File_Checked(daily, copy, &error));
        // The copy ran last, so the text is expected to name its 6 bytes.
        EXPECT_TRUE(error.contains("of 6 bytes")) << error.toStdString();
    }
    EXPECT_EQ(readAll(daily), "1\r\n2\r\n");
    EXPECT_EQ(All_Files_In(dir.path()), QStringList{"ALL.CSV"});
    // The same copy now succeeds, so the failure above came from the lack of room and left nothing
    // in its way.
    ASSERT_TRUE(platform::Copy_File_Checked(daily, copy, nullptr));
    EXPECT_EQ(readAll(copy), "1\r\n2\r\n");
}

TEST(CheckedFile, ModesOfNewAndRewrittenFiles) {
    // Fixes the umask so that the result does not depend on who runs the tests: 0666 without 022
    // gives 0644.
    const Umask mask(022);
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain"), owner = dir.filePath("owner");
    ASSERT_TRUE(platform::Write_File_Checked(plain, "a", nullptr));
    EXPECT_EQ(modeOf(plain), 0644u);  // the umask applies to a new file
    // 0640 differs from the 0644 a new file gets here, so finding it after the rewrite shows that
    // the mode came from the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(plain).constData(), 0640), 0);
    ASSERT_TRUE(platform::Write_File_Checked(plain, "b", nullptr));
    EXPECT_EQ(modeOf(plain), 0640u);  // a rewritten file keeps its mode
    ASSERT_TRUE(platform::Write_File_Checked(owner, "a", nullptr, platform::kOwnerOnlyFile));
    EXPECT_EQ(modeOf(owner), 0600u);
    // Widened on purpose: unlike the plain file above, this one must not keep its changed mode but
    // go back to 0600.
    ASSERT_EQ(::chmod(QFile::encodeName(owner).constData(), 0644), 0);
    ASSERT_TRUE(platform::Write_File_Checked(owner, "b", nullptr, platform::kOwnerOnlyFile));
    EXPECT_EQ(modeOf(owner), 0600u);  // owner-only files are owner-only after every write
    // The missing folders are not made on the way; the write fails.
    EXPECT_FALSE(platform::Write_File_Checked(dir.filePath("no/such/folder/x"), "a", nullptr));
}

// A group of files, each file synced on its own or all by one sync: each
// written whole with its own mode, a file whose bytes cannot be made fails
// alone, and none leaves a temporary file; the waiting callback runs on the
// caller's thread until the writers are done; on a full disk no file of the
// group takes its name and the old content stays.
TEST(CheckedFile, AGroupIsWrittenTogetherAndAFailedFileLeavesTheOthers) {
    // Both ways of syncing must give the same results, each in a fresh folder.
    for (const platform::Group_Sync sync : {platform::Group_Sync::Each_File, platform::Group_Sync::Together}) {
        SCOPED_TRACE(sync == platform::Group_Sync::Together ? "synced together" : "each file synced");
        QTemporaryDir dir;
        const QString source = dir.filePath("source.wav");
        ASSERT_TRUE(platform::Write_File_Checked(source, "shipped", nullptr));
        ASSERT_TRUE(platform::Write_File_Checked(dir.filePath("old.CSV"), "old", nullptr));
        std::vector<platform::Checked_File_Job> jobs(3);
        jobs[0].path = dir.filePath("line.TXT");
        jobs[0].bytes = "line";
        jobs[0].mode = platform::kOwnerOnlyFile;
        jobs[1].path = dir.filePath("old.CSV");
        // The callback supplies the bytes and returns false when it cannot. Its path already holds
        // "old", so the check below shows that a failed job leaves the earlier content alone.
        jobs[1].make = [](QByteArray*, QString* error) {
            *error = "no picture";
            return false;
        };
        // Lands at index 3, behind the three jobs made above, although slot 2 is filled only
        // afterwards. The order matters for the expected results in `oks`.
        jobs.push_back(platform::Checked_Copy_Job(source, dir.filePath("copy.wav"), platform::kOwnerOnlyFile));
        jobs[2].path = dir.filePath("picture.JPG");
        jobs[2].make = [](QByteArray* bytes, QString*) {
            *bytes = "encoded";
            return true;
        };
        const std::thread::id caller = std::this_thread::get_id();
        // Starts true and is only ever cleared: the &= keeps a single call from another thread on
        // record.
        bool waitedOnCaller = true;
        // One failed job makes the result false for the whole group; `ok` and `error` of each job
        // tell which one failed and why.
        EXPECT_FALSE(platform::Write_Files_Checked(
            jobs, [&] { waitedOnCaller &= std::this_thread::get_id() == caller; }, sync));
        EXPECT_TRUE(waitedOnCaller);
        const bool oks[] = {true, false, true, true};
        for (size_t k = 0; k < jobs.size(); ++k) EXPECT_EQ(jobs[k].ok, oks[k]) << jobs[k].path.toStdString();
        EXPECT_EQ(jobs[1].error, "no picture");
        EXPECT_EQ(readAll(dir.filePath("line.TXT")), "line");
        EXPECT_EQ(readAll(dir.filePath("old.CSV")), "old");
        EXPECT_EQ(readAll(dir.filePath("picture.JPG")), "encoded");
        EXPECT_EQ(readAll(dir.filePath("copy.wav")), "shipped");
        // The copy has the mode its job asked for, whatever the mode of the source.
        EXPECT_EQ(modeOf(dir.filePath("copy.wav")), 0600u);
        EXPECT_EQ(All_Files_In(dir.path()),
                  (QStringList{"copy.wav", "line.TXT", "old.CSV", "picture.JPG", "source.wav"}));

        // One file with old content and one new name, so a single group covers both cases. Each
        // needs 4096 bytes where there is room for 10.
        std::vector<platform::Checked_File_Job> full(2);
        full[0].path = dir.filePath("line.TXT");
        full[0].bytes = QByteArray(4096, 'n');
        full[1].path = dir.filePath("new.TXT");
        full[1].bytes = QByteArray(4096, 'n');
        {
            Full_Disk disk(10, /*lostSilently=*/true);
            EXPECT_FALSE(platform::Write_Files_Checked(full, {}, sync));
        }
        for (const platform::Checked_File_Job& job : full) {
            EXPECT_FALSE(job.ok) << job.path.toStdString();
            // Every job carries its own error, with the size of its own content.
            EXPECT_TRUE(job.error.contains("of 4096 bytes")) << job.error.toStdString();
        }
        EXPECT_EQ(readAll(dir.filePath("line.TXT")), "line");
        // The same five names as before the full disk: new.TXT did not appear, and no temporary
        // file stayed.
        EXPECT_EQ(All_Files_In(dir.path()),
                  (QStringList{"copy.wav", "line.TXT", "old.CSV", "picture.JPG", "source.wav"}));
    }
}
