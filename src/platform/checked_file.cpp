#include "platform/checked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace platform {

Checked_Write_Disk_Limit Checked_Write_Test_Limit;
std::function<void(File_Step, const QString&, const QString&)> File_Step_Observer;

namespace {
// The temporary files' names: this and six letters or digits (mkostemp's).
constexpr char kTemporaryPrefix[] = ".torvanel-";
}  // namespace

void Note_File_Step(File_Step step, const QString& path, const QString& to) {
    if (File_Step_Observer) File_Step_Observer(step, path, to);
}

void Sync_Folder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
    Note_File_Step(File_Step::Sync_Folder, folder);
}

bool Make_Private_Folders(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    if (QFileInfo(clean).isDir()) return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !Make_Private_Folders(parent)) return false;
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0) return QFileInfo(clean).isDir();
    Sync_Folder(parent);
    return true;
}

bool Is_Checked_Temporary_Name(const QString& name) {
    const QLatin1String prefix(kTemporaryPrefix);
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

namespace {

// The threads of a group write at most this many files at once. A group synced
// together waits for no disk while it writes: more threads would only wait for
// each other on the folder's lock as they make their files in it.
constexpr size_t kMostWriterThreads = 8;
constexpr size_t kMostTogetherWriterThreads = 2;

QString systemError(const char* step, int number) {
    return QString::fromLatin1(step) + ": " + QString::fromLocal8Bit(std::strerror(number));
}

// The process umask, read without setting it: other threads may create files meanwhile.
mode_t currentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:")) continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) return static_cast<mode_t>(mask & 0777);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Writes every byte or fails; the test limit stands in for a disk that fills.
bool writeAll(int fd, const QByteArray& bytes, QString* error) {
    const char* data = bytes.constData();
    int64_t left = bytes.size();
    int64_t written = 0;
    while (left > 0) {
        int64_t chunk = left;
        const Checked_Write_Disk_Limit& limit = Checked_Write_Test_Limit;
        if (limit.bytes >= 0) {
            const int64_t room = std::max<int64_t>(0, limit.bytes - written);
            if (room == 0) {
                if (limit.lostSilently) return true;  // the rest "written", never stored
                *error = systemError("write", ENOSPC);
                return false;
            }
            chunk = std::min(chunk, room);
        }
        const ssize_t n = ::write(fd, data, static_cast<size_t>(chunk));
        if (n < 0) {
            if (errno == EINTR) continue;
            *error = systemError("write", errno);
            return false;
        }
        if (n == 0) {
            *error = systemError("write", ENOSPC);
            return false;
        }
        data += n;
        left -= n;
        written += n;
    }
    return true;
}

QString fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return reason;
}

}  // namespace

namespace {

// A file written under its temporary name and closed, not yet renamed.
struct Temporary_File {
    QByteArray temp;    // the temporary name beside the target
    QByteArray target;  // the final name
    struct stat old {};
    bool exists = false;
    int64_t size = 0;  // the bytes meant
};

// Writes `bytes` to a new temporary file beside `path` with the file's mode;
// with `sync`, the data is synced before the file is closed. On failure the
// temporary file is gone and the reason is in `error`.
bool writeTemporary(const QString& path, const QByteArray& bytes, const Checked_File_Mode& mode, bool sync,
                    Temporary_File* file, QString* error) {
    QString reason;
    if (path.isEmpty()) {
        fail(error, QStringLiteral("no file name"));
        return false;
    }
    const QFileInfo info(path);
    file->target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    file->exists = ::stat(file->target.constData(), &file->old) == 0;
    if (file->exists && !S_ISREG(file->old.st_mode)) {
        fail(error, QStringLiteral("not a regular file"));
        return false;
    }
    file->size = bytes.size();
    // A short name: the target's own name may already be as long as a name can be.
    file->temp = folder + "/" + kTemporaryPrefix + "XXXXXX";
    const int fd = ::mkostemp(file->temp.data(), O_CLOEXEC);
    if (fd < 0) {
        fail(error, systemError("create", errno));
        return false;
    }
    bool ok = writeAll(fd, bytes, &reason);
    const QString tempName = QFile::decodeName(file->temp);
    Note_File_Step(File_Step::Write, tempName);
    if (ok && Checked_Write_Test_Limit.bytes >= 0 && Checked_Write_Test_Limit.lostSilently &&
        bytes.size() > Checked_Write_Test_Limit.bytes)
        (void)::ftruncate(fd, Checked_Write_Test_Limit.bytes);
    if (ok && sync && ::fsync(fd) != 0) {
        reason = systemError("sync", errno);
        ok = false;
    }
    if (ok && sync) Note_File_Step(File_Step::Sync, tempName);
    if (ok) {
        const mode_t bits = file->exists && mode.keepExistingMode
                                ? (file->old.st_mode & 07777)
                                : (mode.applyUmask ? mode.newFile & ~currentUmask() : mode.newFile);
        if (::fchmod(fd, bits) != 0) {
            reason = systemError("mode", errno);
            ok = false;
        }
    }
    if (::close(fd) != 0 && ok) {
        reason = systemError("close", errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(file->temp.constData());
        fail(error, reason);
    }
    return ok;
}

// Checks that the disk holds the whole of a synced temporary file and renames
// it over its target. On failure the temporary file is gone.
bool renameTemporary(const Temporary_File& file, const Checked_File_Mode& mode, QString* error) {
    QString reason;
    struct stat st {};
    bool ok = true;
    if (::stat(file.temp.constData(), &st) != 0) {
        reason = systemError("stat", errno);
        ok = false;
    } else if (st.st_size != file.size) {
        reason = QStringLiteral("the disk holds %1 of %2 bytes").arg(st.st_size).arg(file.size);
        ok = false;
    }
    if (ok && ::rename(file.temp.constData(), file.target.constData()) != 0) {
        reason = systemError("rename", errno);
        ok = false;
    }
    if (ok) Note_File_Step(File_Step::Rename, QFile::decodeName(file.temp), QFile::decodeName(file.target));
    if (!ok) {
        ::unlink(file.temp.constData());
        fail(error, reason);
        return false;
    }
    if (file.exists && mode.keepTimes) {
        const struct timespec times[2] = {file.old.st_atim, file.old.st_mtim};
        ::utimensat(AT_FDCWD, file.target.constData(), times, 0);
    }
    return true;
}

// The whole of Write_File_Checked but the sync of the folder, which a group of
// files makes once for all of them.
bool writeChecked(const QString& path, const QByteArray& bytes, QString* error, const Checked_File_Mode& mode) {
    Temporary_File file;
    return writeTemporary(path, bytes, mode, /*sync=*/true, &file, error) && renameTemporary(file, mode, error);
}

}  // namespace

bool Write_File_Checked(const QString& path, const QByteArray& bytes, QString* error, const Checked_File_Mode& mode) {
    if (!writeChecked(path, bytes, error, mode)) return false;
    Sync_Folder(QFileInfo(path).absolutePath());
    return true;
}

namespace {

// Syncs a closed temporary file (its data and its size); 0 when synced, else
// the reason's error number. Only the group's own files are waited for, never
// the rest of the file system's data.
int syncTemporary(const QByteArray& temp) {
    const int fd = ::open(temp.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno ? errno : EIO;
    const int number = ::fsync(fd) == 0 ? 0 : (errno ? errno : EIO);
    ::close(fd);
    return number;
}

}  // namespace

bool Write_Files_Checked(std::vector<Checked_File_Job>& jobs, const std::function<void()>& waiting, Group_Sync sync) {
    if (jobs.empty()) return true;
    const bool together = sync == Group_Sync::Together;
    std::vector<Temporary_File> temps(together ? jobs.size() : 0);
    // Each file on a thread of the group, so that their syncs wait for the disk
    // together; the caller's thread only waits (running `waiting`).
    std::atomic<size_t> next{0};
    size_t done = 0;
    std::mutex mutex;
    std::condition_variable finished;
    const auto work = [&] {
        for (size_t k = next++; k < jobs.size(); k = next++) {
            Checked_File_Job& job = jobs[k];
            job.error.clear();
            job.ok = (!job.make || job.make(&job.bytes, &job.error)) &&
                     (together ? writeTemporary(job.path, job.bytes, job.mode, /*sync=*/false, &temps[k], &job.error)
                               : writeChecked(job.path, job.bytes, &job.error, job.mode));
            if (!job.ok && job.error.isEmpty()) job.error = QStringLiteral("not written");
            const std::lock_guard<std::mutex> lock(mutex);
            ++done;
            finished.notify_all();
        }
    };
    const size_t threads = std::min<size_t>(jobs.size(), together ? kMostTogetherWriterThreads : kMostWriterThreads);
    std::vector<std::thread> writers;
    writers.reserve(threads);
    for (size_t t = 0; t < threads; ++t) writers.emplace_back(work);
    if (waiting) {
        std::unique_lock<std::mutex> lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(2), [&] { return done == jobs.size(); })) {
            lock.unlock();
            waiting();
            lock.lock();
        }
    }
    for (std::thread& writer : writers) writer.join();
    if (together) {
        // Every file written and closed: each synced, on threads of their own so
        // that their waits for the disk fall together, then each takes its name.
        std::vector<int> synced(jobs.size(), 0);
        std::atomic<size_t> nextSync{0};
        const auto syncing = [&] {
            for (size_t k = nextSync++; k < jobs.size(); k = nextSync++)
                if (jobs[k].ok) synced[k] = syncTemporary(temps[k].temp);
        };
        std::vector<std::thread> syncers;
        for (size_t t = 1; t < std::min(jobs.size(), kMostWriterThreads); ++t) syncers.emplace_back(syncing);
        syncing();
        for (std::thread& syncer : syncers) syncer.join();
        for (size_t k = 0; k < jobs.size(); ++k) {
            Checked_File_Job& job = jobs[k];
            if (!job.ok) continue;
            if (const int number = synced[k]) {
                ::unlink(temps[k].temp.constData());
                job.error = systemError("sync", number);
                job.ok = false;
                continue;
            }
            Note_File_Step(File_Step::Sync, QFile::decodeName(temps[k].temp));
        }
        for (size_t k = 0; k < jobs.size(); ++k)
            if (jobs[k].ok) jobs[k].ok = renameTemporary(temps[k], jobs[k].mode, &jobs[k].error);
    }
    // Every new name durable: each folder once.
    std::set<QString> folders;
    bool all = true;
    for (const Checked_File_Job& job : jobs) {
        all = all && job.ok;
        if (job.ok) folders.insert(QFileInfo(job.path).absolutePath());
    }
    for (const QString& folder : folders) Sync_Folder(folder);
    return all;
}

namespace {

bool readWhole(const QString& from, QByteArray* bytes, QString* error) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        fail(error, source.errorString());
        return false;
    }
    *bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        fail(error, source.errorString());
        return false;
    }
    return true;
}

}  // namespace

bool Copy_File_Checked(const QString& from, const QString& to, QString* error, const Checked_File_Mode& mode) {
    QByteArray bytes;
    if (!readWhole(from, &bytes, error)) return false;
    return Write_File_Checked(to, bytes, error, mode);
}

Checked_File_Job Checked_Copy_Job(const QString& from, const QString& to, const Checked_File_Mode& mode) {
    Checked_File_Job job;
    job.path = to;
    job.mode = mode;
    job.make = [from](QByteArray* bytes, QString* error) { return readWhole(from, bytes, error); };
    return job;
}

bool Append_File_Checked(const QString& path, const QByteArray& bytes, QString* error, const Checked_File_Mode& mode) {
    QByteArray content;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            fail(error, file.errorString());
            return false;
        }
        content = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            fail(error, file.errorString());
            return false;
        }
        file.close();
    }
    return Write_File_Checked(path, content + bytes, error, mode);
}

Staged_File::Staged_File(const QString& name) {
    if (dir_.isValid()) path_ = dir_.filePath(name);
}

bool Staged_File::Commit(const QString& target, QString* error, const Checked_File_Mode& mode) const {
    if (path_.isEmpty()) {
        fail(error, QStringLiteral("no temporary folder"));
        return false;
    }
    return Copy_File_Checked(path_, target, error, mode);
}

}  // namespace platform
