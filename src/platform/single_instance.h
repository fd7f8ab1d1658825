#pragma once
// One running copy per user and machine, and per install folder.
#include <QString>

namespace platform {

// Takes the lock named `name` for the rest of the process: in `folder`, or in
// the user's runtime folder when `folder` is empty. False when another live
// process on this machine holds it, or when the lock file cannot be made or
// opened for writing (then `folderNotWritable`, when given, is set true). A lock
// stays held however long the copy runs and goes with its process, however that
// ends. Taking a lock already held by this process succeeds.
bool acquireSingleInstanceLock(const QString& name, const QString& folder = {}, bool* folderNotWritable = nullptr);

// The folder the lock of `folder` is taken in: `folder`, or the runtime folder.
QString singleInstanceLockFolder(const QString& folder = {});

// Gives every lock back before the process ends.
void releaseSingleInstanceLock();

}  // namespace platform
