#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>

namespace platform {

namespace {
// The lock files held, each by its open descriptor.
std::map<QString, int> held;
}

QString singleInstanceLockFolder(const QString& folder) {
    if (!folder.isEmpty()) return folder;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool acquireSingleInstanceLock(const QString& name, const QString& folder, bool* folderNotWritable) {
    if (folderNotWritable) *folderNotWritable = false;
    const QString dir = singleInstanceLockFolder(folder);
    if (folder.isEmpty()) QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + "-" + QSysInfo::machineHostName() + ".lock");
    if (held.count(path)) return true;
    // The lock is the kernel's on a file that stays in place: it is held while the
    // descriptor is open and given back when the process ends, however it ends,
    // so it never outlives its copy; taking it writes nothing, so no sync waits
    // for the disk.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // No other copy is known to run: the folder (or the lock file in it) cannot be written.
        if (folderNotWritable) *folderNotWritable = true;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The owner in the form Qt's lock files have (process, program, machine), so
    // that a program locking the file that way sees it held while this copy runs
    // and abandoned after it.
    const QString program =
        QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : name;
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                             QSysInfo::bootUniqueId() + '\n';
    if (::ftruncate(fd, 0) == 0) (void)!::write(fd, owner.constData(), static_cast<size_t>(owner.size()));
    held.emplace(path, fd);
    return true;
}

void releaseSingleInstanceLock() {
    for (const auto& [path, fd] : held) ::close(fd);
    held.clear();
}

}  // namespace platform
