/*
 * Plays a power loss during a file operation and leaves on the disk what would have survived it.
 * The program's file steps and a SQLite layer of the test both report to one locked record, which
 * remembers the names, folders and bytes that were synced. At the chosen step an image of the
 * surviving files is taken; the operation still runs to its end, and only End writes that image
 * over the real folders. Begin has to come before Cut_After, as it clears the cut. Every_Cut
 * repeats the whole sequence for a range of steps after one run that counts them.
 */
#include "support/power_cut.h"

#include "platform/checked_file.h"
#include "platform/dao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

namespace power_cut {
namespace {

// What the disk holds: files by name with their bytes, and folders.
struct Disk_Image {
    std::map<QString, QByteArray> files;
    std::set<QString> folders;
};

// The one record behind all functions here. The mutex is recursive because step calls atCut with
// the lock held, and that callback may itself write followed files or ask Steps on the same
// thread.
struct Follower {
    std::recursive_mutex mutex;
    bool following = false;
    Model model = Model::Strict;
    QStringList roots;
    // Names lead to inodes and inodes to bytes, so synced bytes follow a file through a rename: a
    // temporary file synced and then renamed has its bytes under the new name as soon as the
    // folder is synced.
    std::map<QString, ino_t> durableNames;  // names as of their folder's last sync
    std::set<QString> durableFolders;
    std::map<ino_t, QByteArray> synced;     // bytes as of each file's last sync
    std::set<ino_t> engineFiles;            // written by the database engine
    int steps = 0;
    int cutAt = 0;
    std::function<void()> atCut;
    bool cutCame = false;
    Disk_Image atCutImage;
};

Follower& state() {
    static Follower m;
    return m;
}

bool below(const QString& path) {
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& root : state().roots)
        if (clean == root || clean.startsWith(root + "/")) return true;
    return false;
}

// Gives 0 for a path that cannot be looked up, which noteSync and engineStep take as no file.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// Every folder and file below `root`, hidden ones too, by their clean paths.
void walk(const QString& root, const std::function<void(const QString& path, bool folder)>& visit) {
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = clean(it.next());
        visit(path, it.fileInfo().isDir());
    }
}

// The names of one folder become durable as they are now.
void syncFolderNames(const QString& folderPath) {
    // The folder's direct entries are forgotten and then read anew, so removals and renames become
    // durable along with new names. After a.tmp is renamed to a, this drops a.tmp and ties a to
    // the same inode. Entries of deeper folders keep the state of their own last sync.
    Follower& m = state();
    const QString folder = clean(folderPath);
    for (auto it = m.durableNames.begin(); it != m.durableNames.end();)
        it = QFileInfo(it->first).path() == folder ? m.durableNames.erase(it) : std::next(it);
    for (auto it = m.durableFolders.begin(); it != m.durableFolders.end();)
        it = QFileInfo(*it).path() == folder && *it != folder ? m.durableFolders.erase(it) : std::next(it);
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString path = clean(entry.filePath());
        if (entry.isDir()) m.durableFolders.insert(path);
        else m.durableNames[path] = inodeOf(path);
    }
}

bool isRoot(const QString& folder) {
    return state().roots.contains(folder);
}

// What the disk would hold if the power went now, in the strict model: the
// names of each folder as of its last sync, below folders whose own names are
// durable, with the bytes of their last sync.
Disk_Image strictImage() {
    Follower& m = state();
    Disk_Image image;
    // A folder is there when its name is durable in a folder that is there.
    std::vector<QString> folders(m.durableFolders.begin(), m.durableFolders.end());
    // A parent's path is shorter than its child's, so sorting by length decides each parent before
    // the folders in it.
    std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    for (const QString& folder : folders)
        if (isRoot(folder) || image.folders.count(QFileInfo(folder).path())) image.folders.insert(folder);
    for (const auto& [path, inode] : m.durableNames) {
        if (!image.folders.count(QFileInfo(path).path())) continue;
        // A durable name whose file was never synced comes back as an empty file.
        const auto kept = m.synced.find(inode);
        QByteArray bytes = kept == m.synced.end() ? QByteArray() : kept->second;
        // A file that is not the engine's and was written in place since its
        // sync keeps only what it had then, when it merely grew.
        if (kept != m.synced.end() && !m.engineFiles.count(inode) && inodeOf(path) == inode) {
            const QByteArray now = bytesOf(path);
            // With AB synced, a file now holding ABCD stays AB, while one now holding AXCD no
            // longer starts with AB and comes back empty.
            if (now != bytes && !now.startsWith(bytes)) bytes.clear();
        }
        image.files[path] = bytes;
    }
    return image;
}

// The mixed model: every name as it is now; what was written since a file's
// sync survives in part (its first half), the engine's writes whole.
Disk_Image mixedImage() {
    Follower& m = state();
    Disk_Image image;
    for (const QString& root : m.roots) {
        image.folders.insert(root);
        walk(root, [&](const QString& path, bool folder) {
            if (folder) {
                image.folders.insert(path);
                return;
            }
            const ino_t inode = inodeOf(path);
            const QByteArray now = bytesOf(path);
            const auto kept = m.synced.find(inode);
            if (m.engineFiles.count(inode) || (kept != m.synced.end() && kept->second == now)) {
                image.files[path] = now;
                return;
            }
            // With 100 bytes synced and 300 there now, 200 survive: the 100 and half of the 200
            // added. If the file was never synced, or its beginning was changed, base is 0 and 150
            // of the 300 survive.
            const qsizetype base = kept != m.synced.end() && now.startsWith(kept->second) ? kept->second.size() : 0;
            image.files[path] = now.left(base + (now.size() - base) / 2);
        });
    }
    return image;
}

Disk_Image imageNow() { return state().model == Model::Mixed ? mixedImage() : strictImage(); }

void step(const QString& what = QString()) {
    // Callers hold the lock and have already noted what the step made durable. The image is taken
    // before atCut runs, so nothing that callback writes gets into it, and cutCame keeps a later
    // step from taking it again.
    Follower& m = state();
    ++m.steps;
    if (qEnvironmentVariableIsSet("POWER_CUT_TRACE")) fprintf(stderr, "step %d %s\n", m.steps, qPrintable(what));
    if (m.cutAt > 0 && m.steps == m.cutAt && !m.cutCame) {
        m.atCutImage = imageNow();
        m.cutCame = true;
        if (m.atCut) m.atCut();
    }
}

void noteSync(const QString& path, bool engine) {
    const ino_t inode = inodeOf(path);
    if (!inode) return;
    state().synced[inode] = bytesOf(path);
    if (engine) state().engineFiles.insert(inode);
}

void observe(platform::File_Step kind, const QString& path, const QString& to) {
    Follower& m = state();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    // A step with two paths, such as a move into or out of the followed folders, counts when
    // either end lies below a root.
    if (!m.following || !(below(path) || (!to.isEmpty() && below(to)))) return;
    // Noted before the step is counted, so a cut at this very step already has what the sync made
    // durable.
    if (kind == platform::File_Step::Sync) noteSync(path, false);
    if (kind == platform::File_Step::Sync_Folder) syncFolderNames(path);
    step(QString::number(static_cast<int>(kind)) + " " + path + " " + to);
}

// ---------------------------------------------------------------------------
// The engine's file layer of the test

struct Shim_File {
    // SQLite provides this as raw memory and runs no constructor, so the members are plain data
    // and the path is a fixed array. As the pointer is cast both ways, base has to stay first.
    sqlite3_file base;
    sqlite3_file* real;
    char path[1024];
    bool followed;
    bool syncFolderOnFirstSync;  // the system layer syncs a new journal's folder then
};

sqlite3_vfs* lower() { return sqlite3_vfs_find(platform::Database_File_Layer()); }
sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<Shim_File*>(f)->real; }
Shim_File* shimOf(sqlite3_file* f) { return reinterpret_cast<Shim_File*>(f); }

void engineStep(Shim_File* f, bool sync) {
    Follower& m = state();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    if (!m.following || !f->followed || !below(QString::fromUtf8(f->path))) return;
    const QString path = QString::fromUtf8(f->path);
    // The engine's files keep their synced bytes at a cut, whatever was written since.
    if (const ino_t inode = inodeOf(path)) m.engineFiles.insert(inode);
    // A plain write only marks the file as the engine's; its synced bytes stay as they were, so
    // the strict image holds the state of the last sync. A sync takes over the present bytes, and
    // for a new journal the names of its folder too.
    if (sync) {
        if (f->syncFolderOnFirstSync) syncFolderNames(QFileInfo(path).path());
        noteSync(path, true);
    }
    step(QString(sync ? "engine sync " : "engine write ") + path);
}

int shimClose(sqlite3_file* f) { return realOf(f)->pMethods->xClose(realOf(f)); }
int shimRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), p, n, o); }
int shimWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    const int rc = realOf(f)->pMethods->xWrite(realOf(f), p, n, o);
    // Reported after the real write has succeeded, so a cut at this step sees the file with it
    // done. A failed write is no step.
    if (rc == SQLITE_OK) engineStep(shimOf(f), false);
    return rc;
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    const int rc = realOf(f)->pMethods->xTruncate(realOf(f), size);
    if (rc == SQLITE_OK) engineStep(shimOf(f), false);
    return rc;
}
int shimSync(sqlite3_file* f, int flags) {
    const int rc = realOf(f)->pMethods->xSync(realOf(f), flags);
    if (rc == SQLITE_OK) {
        engineStep(shimOf(f), true);
        // Cleared only after engineStep has read it, so the folder's names are taken over at the
        // first successful sync and not at later ones.
        shimOf(f)->syncFolderOnFirstSync = false;
    }
    return rc;
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int shimLock(sqlite3_file* f, int lock) { return realOf(f)->pMethods->xLock(realOf(f), lock); }
int shimUnlock(sqlite3_file* f, int lock) { return realOf(f)->pMethods->xUnlock(realOf(f), lock); }
int shimCheckReservedLock(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int shimFileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int shimSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int shimDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int shimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, p);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int shimShmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }
int shimFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** p) {
    return realOf(f)->pMethods->xFetch(realOf(f), offset, amount, p);
}
int shimUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return realOf(f)->pMethods->xUnfetch(realOf(f), offset, p);
}

const sqlite3_io_methods kShimMethods = {
    3,           shimClose,   shimRead,      shimWrite,      shimTruncate,  shimSync,
    shimFileSize, shimLock,   shimUnlock,    shimCheckReservedLock, shimFileControl, shimSectorSize,
    shimDeviceCharacteristics, shimShmMap, shimShmLock, shimShmBarrier, shimShmUnmap, shimFetch, shimUnfetch,
};

int shimOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<Shim_File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->path[0] = 0;
    // SQLite passes no name for some temporary files. Those, and names that with their closing
    // zero do not fit the array (1024 bytes or more), are opened as usual but not followed.
    f->followed = name && std::strlen(name) < sizeof f->path;
    if (f->followed) std::strcpy(f->path, name);
    const int type = flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_MASTER_JOURNAL);
    f->syncFolderOnFirstSync = (flags & SQLITE_OPEN_CREATE) && type != 0;
    const int rc = lower()->xOpen(lower(), name, f->real, flags, outFlags);
    // Follows the real file's pMethods, since SQLite uses it to decide whether a file needs
    // closing, even after a failed open.
    file->pMethods = f->real->pMethods ? &kShimMethods : nullptr;
    return rc;
}

int shimDelete(sqlite3_vfs*, const char* name, int syncFolder) {
    const int rc = lower()->xDelete(lower(), name, syncFolder);
    Follower& m = state();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    const QString path = QString::fromUtf8(name);
    if (rc == SQLITE_OK && m.following && below(path)) {
        // Without this sync the deleted name stays durable, so after a cut in the strict model the
        // file is back with its last synced bytes.
        if (syncFolder) syncFolderNames(QFileInfo(path).path());
        step("engine delete " + path);
    }
    return rc;
}

const char* shimName() {
    // Static because SQLite keeps the pointer after registration. Deleting goes through the layer
    // and not through an open file, so xDelete is replaced beside xOpen.
    static sqlite3_vfs shim = [] {
        sqlite3_vfs v = *lower();
        v.pNext = nullptr;
        v.zName = "torvanel-power-cut";
        v.szOsFile = static_cast<int>(sizeof(Shim_File)) + lower()->szOsFile;
        v.xOpen = shimOpen;
        v.xDelete = shimDelete;
        return v;
    }();
    static const bool registered = sqlite3_vfs_register(&shim, 0) == SQLITE_OK;
    return registered ? shim.zName : nullptr;
}

void putImage(const Disk_Image& image) {
    for (const QString& root : state().roots) {
        QStringList files, folders;
        walk(root, [&](const QString& path, bool folder) { (folder ? folders : files) << path; });
        for (const QString& f : files)
            if (!image.files.count(f)) QFile::remove(f);
        // Longest paths first, so inner folders go before the ones that hold them.
        std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const QString& d : folders)
            if (!image.folders.count(d)) QDir(d).removeRecursively();
    }
    for (const QString& d : image.folders) QDir().mkpath(d);
    for (const auto& [path, bytes] : image.files) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot put back " << path.toStdString();
        // Each file put back ends up readable and writable by its owner alone, whatever rights it
        // had before.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

}  // namespace

void Begin(const QStringList& roots, Model kind) {
    Follower& m = state();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    m.model = kind;
    m.roots.clear();
    for (const QString& r : roots) m.roots << clean(r);
    m.durableNames.clear();
    m.durableFolders.clear();
    m.synced.clear();
    m.engineFiles.clear();
    m.steps = 0;
    m.cutAt = 0;
    m.atCut = nullptr;
    m.cutCame = false;
    m.atCutImage = {};
    for (const QString& root : m.roots) {
        // Whatever is there at the start counts as fully synced, so a cut can only take away what
        // the operation changed.
        m.durableFolders.insert(root);
        walk(root, [&](const QString& path, bool folder) {
            if (folder) {
                m.durableFolders.insert(path);
                return;
            }
            const ino_t inode = inodeOf(path);
            m.durableNames[path] = inode;
            m.synced[inode] = bytesOf(path);
        });
    }
    // Connections opened before go through the program's own layer.
    platform::Database_Release_Idle();
    platform::Database_Test_File_Layer = shimName();
    platform::File_Step_Observer = observe;
    // Turned on last, when the record is complete and idle connections are released.
    m.following = true;
}

void Cut_After(int stepNumber, std::function<void()> atCut) {
    Follower& m = state();
    std::lock_guard<std::recursive_mutex> lock(m.mutex);
    // Steps count from 1, and 0 means no cut. The number is compared for equality, so it has to be
    // set before that step is reached.
    m.cutAt = stepNumber;
    m.atCut = std::move(atCut);
}

int Steps() {
    std::lock_guard<std::recursive_mutex> lock(state().mutex);
    return state().steps;
}

bool Cut_Came() {
    std::lock_guard<std::recursive_mutex> lock(state().mutex);
    return state().cutCame;
}

void End(bool applyCut) {
    Follower& m = state();
    Disk_Image image;
    {
        std::lock_guard<std::recursive_mutex> lock(m.mutex);
        // If the operation ended before the chosen step, the power is taken to go now, after its
        // last step.
        if (applyCut) image = m.cutCame ? m.atCutImage : imageNow();
        m.following = false;
    }
    platform::File_Step_Observer = nullptr;
    // Idle connections are released before putImage rewrites the files under them; following is
    // already off, so their closing counts no steps.
    platform::Database_Release_Idle();
    platform::Database_Test_File_Layer = nullptr;
    if (applyCut) putImage(image);
}

std::vector<int> Cut_Points(int steps, int most) {
    std::vector<int> points;
    // Rounded up to spread the cuts: 10 steps with most 4 give a stride of 3 and the points 1, 4,
    // 7, 10. With 11 steps the last one is added to these, which makes five, one more than most.
    // No steps give no points; most has to be at least 1.
    const int stride = steps > most ? (steps + most - 1) / most : 1;
    for (int k = 1; k <= steps; k += stride) points.push_back(k);
    if (!points.empty() && points.back() != steps) points.push_back(steps);
    return points;
}

void Every_Cut(const QStringList& roots, const std::function<void()>& reset, const std::function<void()>& operation,
               const std::function<void(int, bool)>& afterCut, int most, const std::function<void()>& atCut,
               Model kind) {
    // A first run without a cut counts the steps. The numbers fit the later runs only if reset
    // restores the same start and the operation then takes the same steps.
    reset();
    Begin(roots, kind);
    operation();
    const int steps = Steps();
    End(false);
    ASSERT_GT(steps, 0) << "the operation wrote nothing that was followed";
    for (int cut : Cut_Points(steps, most)) {
        SCOPED_TRACE("power cut after step " + std::to_string(cut) + " of " + std::to_string(steps));
        reset();
        Begin(roots, kind);
        Cut_After(cut, atCut);
        operation();
        End(true);
        // The flag is true for the cut after the last step, when the whole operation had been
        // carried out.
        afterCut(cut, cut == steps);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void Copy_Tree(const QString& from, const QString& to) {
    // QFile::copy does not overwrite, so the target is emptied first; this also removes files the
    // source does not have.
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    const QDir source(clean(from));
    walk(source.path(), [&](const QString& path, bool folder) {
        const QString target = to + "/" + source.relativeFilePath(path);
        if (folder) QDir().mkpath(target);
        else if (!QFile::copy(path, target)) ADD_FAILURE() << "cannot copy " << path.toStdString();
    });
}

}  // namespace power_cut
