#pragma once
// One running copy per user and machine.
#include <QString>

namespace platform {

// Takes the lock named `name` in the user's runtime folder for the rest of the
// process. False when another live process of this user on this machine holds it.
bool acquireSingleInstanceLock(const QString& name);

// Gives the lock back before the process ends.
void releaseSingleInstanceLock();

}  // namespace platform
