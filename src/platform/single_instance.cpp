#include "platform/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <map>
#include <memory>

namespace platform {

namespace {
std::map<QString, std::unique_ptr<QLockFile>> held;
}

bool acquireSingleInstanceLock(const QString& name, const QString& folder) {
    QString dir = folder;
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty()) dir = QDir::tempPath();
        QDir().mkpath(dir);
    }
    const QString path = QDir(dir).filePath(name + "-" + QSysInfo::machineHostName() + ".lock");
    if (held.count(path)) return true;
    auto lock = std::make_unique<QLockFile>(path);
    // By default a lock older than 30 s counts as stale even while its owner
    // runs; here only a lock whose process is gone is taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    held.emplace(path, std::move(lock));
    return true;
}

void releaseSingleInstanceLock() { held.clear(); }

}  // namespace platform
