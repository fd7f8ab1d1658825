#include "platform/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <memory>

namespace platform {

namespace {
std::unique_ptr<QLockFile> held;
}

bool acquireSingleInstanceLock(const QString& name) {
    if (held) return true;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(folder + "/" + name + "-" + QSysInfo::machineHostName() + ".lock");
    // A lock left by a copy that died is recognised by its process id and taken over.
    if (!lock->tryLock(0)) return false;
    held = std::move(lock);
    return true;
}

void releaseSingleInstanceLock() { held.reset(); }

}  // namespace platform
