#pragma once
// Writing a whole file that a person or another program will read: the bytes go
// to a temporary file beside the target, are flushed and synced to the disk,
// the size on disk is compared with what was meant, and only then the file is
// renamed over its name. On any failure (a full disk, a write cut short, no
// access) the temporary file is removed, the target keeps what it held before
// and the reason is returned. QSaveFile is not enough: on a full disk its
// commit can report success while the file under the final name is empty or cut.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The mode a written file gets.
struct Checked_File_Mode {
    // A new file's permission bits (the process umask applies when `applyUmask`).
    mode_t newFile = 0666;
    bool applyUmask = true;
    // A file written over keeps its own mode (and, with `keepTimes`, its access
    // and modification times) instead.
    bool keepExistingMode = true;
    bool keepTimes = false;
};

// Files of the install tree and files for the outside program: owner only.
inline constexpr Checked_File_Mode kOwnerOnlyFile{0600, false, false, false};

// Writes `bytes` as the whole content of `path`. False with the reason in `error`.
bool Write_File_Checked(const QString& path, const QByteArray& bytes, QString* error,
                        const Checked_File_Mode& mode = {});

// One file of a group written by Write_Files_Checked.
struct Checked_File_Job {
    QString path;
    QByteArray bytes;
    // When set, makes `bytes` first, on the writer's thread (a picture encoded
    // while the other files are written, a file read); false, with the reason
    // in its second argument, fails the file.
    std::function<bool(QByteArray* bytes, QString* error)> make;
    Checked_File_Mode mode;
    bool ok = false;  // the result: written, or the reason in `error`
    QString error;
};

// How the data of a group's files reaches the disk: each file synced on its
// writer's thread, or, for many small files, every file written first and then
// all of them synced on threads side by side, so that their waits for the disk
// fall together. Either way no file takes its name before its data is synced.
enum class Group_Sync { Each_File, Together };

// Writes every file of the group as Write_File_Checked does, on threads of
// their own so that their syncs wait for the disk together, and then syncs each
// of their folders once. The calling thread runs `waiting` meanwhile (the event
// loop). A file that fails leaves the others as they are. True when all were written.
bool Write_Files_Checked(std::vector<Checked_File_Job>& jobs, const std::function<void()>& waiting = {},
                         Group_Sync sync = Group_Sync::Each_File);

// Copies the file `from` to `to` the same way (the whole content is read first).
bool Copy_File_Checked(const QString& from, const QString& to, QString* error,
                       const Checked_File_Mode& mode = {});
// The copy as one file of a group: `from` is read on the writer's thread.
Checked_File_Job Checked_Copy_Job(const QString& from, const QString& to, const Checked_File_Mode& mode = {});

// Appends `bytes` to `path` (made when missing) by writing the old content and
// the new bytes as a whole new file; a failure leaves the old content as it was.
bool Append_File_Checked(const QString& path, const QByteArray& bytes, QString* error,
                         const Checked_File_Mode& mode = {});

// For a library that writes its file by name (the spreadsheet library): it
// writes into Path(), inside a private temporary folder; Commit() then writes
// that file whole and checked under the final name. The folder goes with the object.
class Staged_File {
public:
    explicit Staged_File(const QString& name);
    QString Path() const { return path_; }
    bool Commit(const QString& target, QString* error, const Checked_File_Mode& mode = {}) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

// A test hook that plays a full disk: while at or above 0, every checked write
// gets only this many bytes of a file onto the disk. With `lostSilently` the
// writes report success for the bytes that never arrive (as a disk that fills
// behind the page cache does), otherwise the write fails short with ENOSPC.
struct Checked_Write_Disk_Limit {
    int64_t bytes = -1;
    bool lostSilently = false;
};
extern Checked_Write_Disk_Limit Checked_Write_Test_Limit;

// The steps by which the program's own files reach the disk (the database
// engine's writes are followed by a file layer of the tests, `dao`).
enum class File_Step { Write, Sync, Rename, Sync_Folder };
// A test hook that follows those steps, called on the user-interface thread
// after each: `path` the file written or synced, the file renamed (to `to`) or
// the folder synced. Tests play a power cut with it.
extern std::function<void(File_Step step, const QString& path, const QString& to)> File_Step_Observer;
void Note_File_Step(File_Step step, const QString& path, const QString& to = QString());

// Makes the names in `folder` (a file made, renamed or removed there) durable.
void Sync_Folder(const QString& folder);

// Makes `folder` and every missing folder above it, private to the user (0700;
// folders already there keep their modes), each new folder's name durable in
// its parent before anything is named in it. False when it is no folder after.
bool Make_Private_Folders(const QString& folder);

// Whether `name` is one the checked writers give their temporary files
// (".torvanel-" and six letters or digits): a file of that name that a power cut
// left behind is the program's own, never a user's.
bool Is_Checked_Temporary_Name(const QString& name);

}  // namespace platform
