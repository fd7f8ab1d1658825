/*
 * Stands between SQLite and the program's own file layer so that writes to files below one folder
 * can be answered with a chosen error. Opening a file notes whether it lies below that folder;
 * each write then asks one shared record of faults whether to fail or to go on to the real file,
 * and the other operations are passed straight down. The Failing_Disk object fills the record and
 * names the layer to the program, so two such objects alive together would share one set of
 * faults.
 */
#include "support/failing_disk.h"

#include "platform/dao.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

namespace {

struct Faults {
    QString folder;
    int code = SQLITE_OK;
    int from = 0;   // writes below the folder still to pass before the first failure
    int count = 0;  // failures still to give; -1: no end
    int failures = 0;
};

Faults& faults() {
    static Faults f;
    return f;
}

// SQLite passes a sqlite3_file pointer that is cast to this type, so base has to stay the first
// member. The real layer's file object lies in the same block of memory, right behind this struct.
struct Layer_File {
    sqlite3_file base;
    sqlite3_file* real;
    bool below;
};

sqlite3_vfs* lower() { return sqlite3_vfs_find(platform::Database_File_Layer()); }
sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<Layer_File*>(f)->real; }

// The failure this write of a file below the folder gets, or SQLITE_OK.
int failureOf(sqlite3_file* f) {
    Faults& x = faults();
    if (!reinterpret_cast<Layer_File*>(f)->below || x.code == SQLITE_OK || x.count == 0) return SQLITE_OK;
    // With from 3, two writes pass and bring it down to 1, and the third fails; it stays at 1, so
    // the next ones fail too until count reaches 0. A count of -1 is never lowered and so never
    // gets there.
    if (x.from > 1) {
        --x.from;
        return SQLITE_OK;
    }
    if (x.count > 0) --x.count;
    ++x.failures;
    return x.code;
}

int fileClose(sqlite3_file* f) { return realOf(f)->pMethods->xClose(realOf(f)); }
int fileRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), p, n, o); }
int fileWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    const int failure = failureOf(f);
    return failure != SQLITE_OK ? failure : realOf(f)->pMethods->xWrite(realOf(f), p, n, o);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int fileSync(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int fileLock(sqlite3_file* f, int lock) { return realOf(f)->pMethods->xLock(realOf(f), lock); }
int fileUnlock(sqlite3_file* f, int lock) { return realOf(f)->pMethods->xUnlock(realOf(f), lock); }
int fileCheckReservedLock(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, p);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** p) {
    return realOf(f)->pMethods->xFetch(realOf(f), offset, amount, p);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return realOf(f)->pMethods->xUnfetch(realOf(f), offset, p);
}

const sqlite3_io_methods kMethods = {
    3,        fileClose, fileRead,   fileWrite,  fileTruncate, fileSync,     fileSize,
    fileLock, fileUnlock, fileCheckReservedLock, fileControl, fileSectorSize, fileDeviceCharacteristics,
    fileShmMap, fileShmLock, fileShmBarrier, fileShmUnmap, fileFetch, fileUnfetch,
};

int layerOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<Layer_File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const QString path = name ? QDir::cleanPath(QFileInfo(QString::fromUtf8(name)).absoluteFilePath()) : QString();
    f->below = !path.isEmpty() && path.startsWith(faults().folder + "/");
    const int rc = lower()->xOpen(lower(), name, f->real, flags, outFlags);
    // SQLite may call xClose even after a failed open when pMethods is set, so it is set only if
    // the real layer set its own.
    file->pMethods = f->real->pMethods ? &kMethods : nullptr;
    return rc;
}

const char* layerName() {
    // SQLite keeps the pointer it is given at registration, so the layer has to be static. It
    // copies the lower one and asks for room for both file objects.
    static sqlite3_vfs layer = [] {
        sqlite3_vfs v = *lower();
        v.pNext = nullptr;
        v.zName = "torvanel-failing-disk";
        v.szOsFile = static_cast<int>(sizeof(Layer_File)) + lower()->szOsFile;
        v.xOpen = layerOpen;
        return v;
    }();
    static const bool registered = sqlite3_vfs_register(&layer, 0) == SQLITE_OK;
    return registered ? layer.zName : nullptr;
}

}  // namespace

Failing_Disk::Failing_Disk(const QString& folder) {
    faults() = Faults{};
    faults().folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    platform::Database_Test_File_Layer = layerName();
}

Failing_Disk::~Failing_Disk() {
    platform::Database_Test_File_Layer = nullptr;
    // Files still open through the layer go on using it; with the code cleared their writes pass.
    faults().code = SQLITE_OK;
}

void Failing_Disk::Fail(int code, int from, int count) {
    Faults& x = faults();
    x.code = code;
    x.from = from;
    x.count = count;
    x.failures = 0;
}

// The count of failures stays, so a test can still read it after freeing the disk.
void Failing_Disk::Free() { faults().code = SQLITE_OK; }

int Failing_Disk::Failures() const { return faults().failures; }
