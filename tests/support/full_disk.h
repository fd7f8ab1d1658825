#pragma once
// Plays a full disk for the program's checked file writer while in scope: each
// file written gets only `bytes` bytes onto the disk, either with the write
// reporting success for the rest (a disk that fills behind the page cache) or
// failing short.
#include "platform/checked_file.h"

#include <QDir>
#include <QStringList>

#include <cstdint>

struct Full_Disk {
    explicit Full_Disk(int64_t bytes = 0, bool lostSilently = true) {
        platform::Checked_Write_Test_Limit = {bytes, lostSilently};
    }
    ~Full_Disk() { platform::Checked_Write_Test_Limit = {}; }
    Full_Disk(const Full_Disk&) = delete;
    Full_Disk& operator=(const Full_Disk&) = delete;
};

// Every file name of a folder, hidden ones (a temporary file left behind) included.
inline QStringList All_Files_In(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
