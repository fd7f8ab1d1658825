#include "platform/dao.h"

#include "platform/checked_file.h"

#include <QHash>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

// The SHA-1 block functions are marked deprecated in favour of the EVP
// interface, which allocates a context afresh for each of the many rounds.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sqlite3.h>
// After the crypto library's headers, which it includes too.
#include "platform/sha1_pair.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

namespace platform {

const char* Database_Test_File_Layer = nullptr;

DbError::DbError(int n, const QString& d)
    : number(n), description(d), whatText(("Error " + QString::number(n) + ": " + d).toUtf8()) {}

// ---------------------------------------------------------------------------
// Values

DbValue DbValue::fromInteger(qint64 v) {
    DbValue x;
    x.kind = Integer;
    x.i = v;
    return x;
}

DbValue DbValue::fromReal(double v) {
    DbValue x;
    x.kind = Real;
    x.r = v;
    return x;
}

DbValue DbValue::fromText(QString v) {
    DbValue x;
    x.kind = Text;
    x.s = std::move(v);
    return x;
}

DbValue DbValue::fromBlob(const QByteArray& v) {
    DbValue x;
    x.kind = Blob;
    x.s = QString::fromLatin1(v);
    return x;
}

namespace {

// The shortest text that reads back as the same value; a value that is exactly a
// single-precision number is written as that (65.3f gives "65.3").
QString shortestNumberText(double v) {
    char buf[64];
    std::to_chars_result res;
    const float f = static_cast<float>(v);
    if (std::isfinite(v) && static_cast<double>(f) == v)
        res = std::to_chars(buf, buf + sizeof buf, f);
    else
        res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
}

// A single-precision value as the double nearest its shortest decimal text
// (65.3f gives 65.3, not 65.30000305...), so every reader of the file sees the
// value that was measured.
double singleAsDecimal(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return d;
}

double textToDouble(const QString& s) {
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

}  // namespace

QString DbValue::toText() && {
    if (kind == Text) return std::move(s);
    return std::as_const(*this).toText();
}

QString DbValue::toText() const& {
    switch (kind) {
    case Null: return QString("");
    case Integer: return QString::number(i);
    case Real: return shortestNumberText(r);
    case Text: return s;
    case Blob: return QString::fromUtf8(s.toLatin1());
    }
    return QString("");
}

qint64 DbValue::toLong() const {
    switch (kind) {
    case Integer: return i;
    case Real: return static_cast<qint64>(std::llrint(r));
    case Text: {
        bool ok = false;
        const qint64 v = s.trimmed().toLongLong(&ok);
        return ok ? v : static_cast<qint64>(std::llrint(textToDouble(s)));
    }
    default: return 0;
    }
}

int DbValue::toInt() const { return static_cast<int>(toLong()); }

double DbValue::toDouble() const {
    switch (kind) {
    case Integer: return static_cast<double>(i);
    case Real: return r;
    case Text: return textToDouble(s);
    default: return 0.0;
    }
}

float DbValue::toSingle() const { return static_cast<float>(toDouble()); }

bool DbValue::toBool() const {
    if (kind == Text) {
        const QString t = s.trimmed();
        if (t.compare("true", Qt::CaseInsensitive) == 0) return true;
        if (t.compare("false", Qt::CaseInsensitive) == 0) return false;
    }
    return toDouble() != 0.0;
}

namespace {
// The number of the `count` digits at `from`, or -1 when one is not a digit.
int digitsAt(const QString& s, int from, int count) {
    int n = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}
}  // namespace

QDate DbValue::toDate() const {
    if (kind != Text) return QDate();
    // The stored form "yyyy-MM-dd" is read by hand (the member lists read one or
    // two dates a row); any other text goes through the date parser.
    if (s.size() >= 10 && s[4] == u'-' && s[7] == u'-') {
        const int y = digitsAt(s, 0, 4), m = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
        if (y > 0 && m >= 0 && d >= 0) return QDate(y, m, d);
    }
    return QDate::fromString(s.left(10), "yyyy-MM-dd");
}

QTime DbValue::toTime() const {
    if (kind != Text) return QTime();
    const int at = s.size() > 10 && s[10] == u' ' ? 11 : 0;
    // The stored form "HH:mm:ss" by hand, as the date; anything else through the parser.
    if (s.size() >= at + 8 && s[at + 2] == u':' && s[at + 5] == u':') {
        const int h = digitsAt(s, at, 2), m = digitsAt(s, at + 3, 2), sec = digitsAt(s, at + 6, 2);
        if (h >= 0 && m >= 0 && sec >= 0) return QTime(h, m, sec);
    }
    return QTime::fromString(s.mid(at).left(8), "HH:mm:ss");
}

QDateTime DbValue::toDateTime() const {
    if (kind != Text) return QDateTime();
    const QDate d = toDate();
    if (!d.isValid()) return QDateTime(QDate(1899, 12, 30), toTime());
    const QTime t = s.size() > 10 ? toTime() : QTime(0, 0);
    return QDateTime(d, t.isValid() ? t : QTime(0, 0));
}

QByteArray DbValue::toBlob() const { return kind == Blob ? s.toLatin1() : toText().toUtf8(); }

QVariant DbValue::toVariant() const {
    switch (kind) {
    case Integer: return QVariant(static_cast<qlonglong>(i));
    case Real: return QVariant(r);
    case Text: return QVariant(s);
    case Blob: return QVariant(s.toLatin1());
    default: return QVariant();
    }
}

DbParam Secret(DbParam p) {
    p.secret = true;
    return p;
}

// ---------------------------------------------------------------------------
// Trace text

namespace {

bool isSecretColumn(const QString& name) {
    static const char* const kSecret[] = {"password", "manager_password", "manager_sn", "key", "pwd"};
    QString n = name.trimmed();
    if (n.startsWith('[') && n.endsWith(']')) n = n.mid(1, n.size() - 2);
    if (n.contains('.')) n = n.section('.', -1);
    for (const char* s : kSecret)
        if (n.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString renderValue(const DbParam& p) {
    const QVariant& v = p.value;
    if (!v.isValid() || v.isNull()) return "NULL";
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? "-1" : "0";
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short: return QString::number(v.toLongLong());
    case QMetaType::Float: return shortestNumberText(static_cast<double>(v.toFloat()));
    case QMetaType::Double: return shortestNumberText(v.toDouble());
    case QMetaType::QDate: return "'" + v.toDate().toString("yyyy-MM-dd") + "'";
    case QMetaType::QTime: return "'" + v.toTime().toString("HH:mm:ss") + "'";
    case QMetaType::QDateTime: return "'" + v.toDateTime().toString("yyyy-MM-dd HH:mm:ss") + "'";
    case QMetaType::QByteArray: return "X'" + QString::fromLatin1(v.toByteArray().toHex()) + "'";
    default: return "'" + v.toString().replace('\'', "''") + "'";
    }
}

// For each "?" of an INSERT's VALUES list, the column it fills.
std::map<int, QString> insertColumnsByOrdinal(const QString& sql) {
    static const QRegularExpression re(
        R"(^\s*INSERT\s+INTO\s+[^\s(]+\s*\(([^)]*)\)\s*VALUES\s*\((.*)\)\s*;?\s*$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    std::map<int, QString> out;
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch()) return out;
    const QStringList columns = m.captured(1).split(',');
    // Split the values at top-level commas, outside quotes and parentheses.
    QStringList values;
    QString cur;
    int depth = 0;
    QChar quote;
    for (QChar c : m.captured(2)) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth == 0) {
            values << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    values << cur;
    if (values.size() != columns.size()) return out;
    // Ordinal of every "?" before the VALUES list.
    int ordinal = 0;
    const QString head = sql.left(m.capturedStart(2));
    for (QChar c : head)
        if (c == '?') ++ordinal;
    for (qsizetype j = 0; j < values.size(); ++j) {
        const int marks = static_cast<int>(values[j].count('?'));
        if (values[j].trimmed() == "?") out[ordinal] = columns[j].trimmed();
        ordinal += marks;
    }
    return out;
}

}  // namespace

QString SQL_Trace_Text(const QString& sql, const DbParams& params) {
    const std::map<int, QString> insertColumns = insertColumnsByOrdinal(sql);
    QString out;
    out.reserve(sql.size() + 16 * static_cast<qsizetype>(params.size()));
    int ordinal = 0;
    QChar quote;
    QString lastWord;      // the last identifier before an operator
    bool afterOperator = false;
    QString word;
    for (qsizetype k = 0; k < sql.size(); ++k) {
        const QChar c = sql[k];
        if (!quote.isNull()) {
            out += c;
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == '\'' || c == '"' || c == '[') {
            quote = c == '[' ? QChar(']') : c;
            out += c;
            continue;
        }
        if (c.isLetterOrNumber() || c == '_' || c == '.') {
            word += c;
            out += c;
            continue;
        }
        if (!word.isEmpty()) {
            const bool isLike = word.compare("LIKE", Qt::CaseInsensitive) == 0;
            if (isLike) {
                afterOperator = true;
            } else {
                lastWord = word;
                afterOperator = false;
            }
            word.clear();
        }
        if (c == '?') {
            const bool secretByColumn =
                (afterOperator && isSecretColumn(lastWord)) ||
                (insertColumns.count(ordinal) && isSecretColumn(insertColumns.at(ordinal)));
            if (ordinal < static_cast<int>(params.size())) {
                const DbParam& p = params[static_cast<size_t>(ordinal)];
                out += (p.secret || secretByColumn) ? QString("***") : renderValue(p);
            } else {
                out += c;
            }
            ++ordinal;
            afterOperator = false;
            continue;
        }
        if (c == '=' || c == '<' || c == '>') afterOperator = true;
        else if (!c.isSpace()) afterOperator = false;
        out += c;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Copies of open files
//
// Every database file is opened through a thin file layer over the system's
// default one. While a file is being copied by BackupDatabase, each write the
// engine makes to it is also written into the part of the copy already taken,
// and a shortened file shortens the copy, so the copy ends as the file itself.

namespace {

constexpr qint64 kCopyPageBytes = 1024;
// The most of a copy written but not yet on the disk.
constexpr qint64 kCopyWriteBehind = 16 << 20;
// How much of a copy is synced at a time, at least.
constexpr qint64 kCopySyncEvery = 4 << 20;
// How far ahead of a copy's steps its file is read.
constexpr qint64 kCopyReadAhead = 4 << 20;

struct Active_Copy {
    dev_t device = 0;
    ino_t inode = 0;
    int fd = -1;
    QString partial;    // the copy's temporary name
    qint64 copied = 0;  // bytes of the file already in the copy
    bool failed = false;
};

std::vector<Active_Copy*>& activeCopies() {
    static std::vector<Active_Copy*> copies;
    return copies;
}

bool writeAll(int fd, const char* data, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), offset);
        if (n <= 0) return false;
        data += n, size -= n, offset += n;
    }
    return true;
}

// A file of the layer: the system's own file follows it in memory.
struct Layer_File {
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDb;
    dev_t device;
    ino_t inode;
};

sqlite3_vfs* systemVfs() {
    static sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

sqlite3_file* realFile(sqlite3_file* f) { return reinterpret_cast<Layer_File*>(f)->real; }

void forEachCopyOf(const Layer_File* f, const std::function<void(Active_Copy&)>& fn) {
    if (!f->mainDb) return;
    for (Active_Copy* c : activeCopies())
        if (c->device == f->device && c->inode == f->inode) fn(*c);
}

int layerWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = realFile(file);
    const int rc = real->pMethods->xWrite(real, data, amount, offset);
    if (rc == SQLITE_OK)
        forEachCopyOf(reinterpret_cast<Layer_File*>(file), [&](Active_Copy& c) {
            const qint64 n = std::min<qint64>(amount, c.copied - offset);
            if (n <= 0) return;
            if (!writeAll(c.fd, static_cast<const char*>(data), n, offset)) c.failed = true;
            Note_File_Step(File_Step::Write, c.partial);
        });
    return rc;
}

int layerTruncate(sqlite3_file* file, sqlite3_int64 size) {
    sqlite3_file* real = realFile(file);
    const int rc = real->pMethods->xTruncate(real, size);
    if (rc == SQLITE_OK)
        forEachCopyOf(reinterpret_cast<Layer_File*>(file), [&](Active_Copy& c) {
            if (c.copied <= size) return;
            c.copied = size;
            if (::ftruncate(c.fd, size) != 0) c.failed = true;
            Note_File_Step(File_Step::Write, c.partial);
        });
    return rc;
}

int layerClose(sqlite3_file* f) { return realFile(f)->pMethods->xClose(realFile(f)); }
int layerRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return realFile(f)->pMethods->xRead(realFile(f), p, n, o); }
int layerSync(sqlite3_file* f, int flags) { return realFile(f)->pMethods->xSync(realFile(f), flags); }
int layerFileSize(sqlite3_file* f, sqlite3_int64* size) { return realFile(f)->pMethods->xFileSize(realFile(f), size); }
int layerLock(sqlite3_file* f, int lock) { return realFile(f)->pMethods->xLock(realFile(f), lock); }
int layerUnlock(sqlite3_file* f, int lock) { return realFile(f)->pMethods->xUnlock(realFile(f), lock); }
int layerCheckReservedLock(sqlite3_file* f, int* out) {
    return realFile(f)->pMethods->xCheckReservedLock(realFile(f), out);
}
int layerFileControl(sqlite3_file* f, int op, void* arg) {
    return realFile(f)->pMethods->xFileControl(realFile(f), op, arg);
}
int layerSectorSize(sqlite3_file* f) { return realFile(f)->pMethods->xSectorSize(realFile(f)); }
int layerDeviceCharacteristics(sqlite3_file* f) {
    return realFile(f)->pMethods->xDeviceCharacteristics(realFile(f));
}
int layerShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    return realFile(f)->pMethods->xShmMap(realFile(f), page, size, extend, p);
}
int layerShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realFile(f)->pMethods->xShmLock(realFile(f), offset, n, flags);
}
void layerShmBarrier(sqlite3_file* f) { realFile(f)->pMethods->xShmBarrier(realFile(f)); }
int layerShmUnmap(sqlite3_file* f, int deleteFlag) { return realFile(f)->pMethods->xShmUnmap(realFile(f), deleteFlag); }
int layerFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** p) {
    // No page is handed out as mapped memory: the engine reads every page with xRead.
    *p = nullptr;
    return SQLITE_OK;
}
int layerUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

const sqlite3_io_methods kLayerMethods = {
    3,          layerClose,   layerRead,       layerWrite,   layerTruncate,    layerSync,
    layerFileSize, layerLock, layerUnlock,     layerCheckReservedLock, layerFileControl, layerSectorSize,
    layerDeviceCharacteristics, layerShmMap, layerShmLock, layerShmBarrier, layerShmUnmap, layerFetch, layerUnfetch,
};

int layerOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<Layer_File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    f->device = 0;
    f->inode = 0;
    const int rc = systemVfs()->xOpen(systemVfs(), name, f->real, flags, outFlags);
    // The system's file is closed through the layer even when its open failed.
    file->pMethods = f->real->pMethods ? &kLayerMethods : nullptr;
    struct stat st {};
    if (rc == SQLITE_OK && f->mainDb && name && ::stat(name, &st) == 0) {
        f->device = st.st_dev;
        f->inode = st.st_ino;
    }
    return rc;
}

// The layer's name, registered on first use.
const char* systemLayerName() {
    static sqlite3_vfs layer = [] {
        sqlite3_vfs v = *systemVfs();
        v.pNext = nullptr;
        v.zName = "torvanel";
        v.szOsFile = static_cast<int>(sizeof(Layer_File)) + systemVfs()->szOsFile;
        v.xOpen = layerOpen;
        return v;
    }();
    static const bool registered = sqlite3_vfs_register(&layer, 0) == SQLITE_OK;
    return registered ? layer.zName : nullptr;
}

const char* layerVfsName() { return Database_Test_File_Layer ? Database_Test_File_Layer : systemLayerName(); }

// One copy under way: the source read by its own descriptor, the copy written
// under its temporary name and removed unless it was finished. The copy is
// written by the caller's thread, which goes on with the program between steps;
// a thread of its own takes what is written to the disk behind it, so no step
// waits for the disk, and the copy stops ahead only while the part not yet on
// the disk is large (it never fills the memory with unwritten pages, and the
// program's own commits never queue behind much of it).
class Copy_In_Progress : public Active_Copy {
public:
    Copy_In_Progress(const QString& source, const QString& partialName) {
        partial = partialName;
        in_ = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
        if (in_ < 0) throw DbError(dbErrFileNotFound, "Could not find file '" + source + "'.");
        fd = ::open(QFile::encodeName(partial).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        struct stat st {};
        if (fd < 0 || ::fstat(in_, &st) != 0) {
            cleanUp();
            throw DbError(dbErrCannotOpen, "The database engine cannot open the file '" + partial + "'.");
        }
        device = st.st_dev;
        inode = st.st_ino;
        // The copy's room is taken at once: one allocation instead of one per
        // write-back, and a full disk shows before the copy starts rather than
        // at its end. Where the file system cannot, the room is taken as written.
        if (st.st_size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, st.st_size) != 0 && errno == ENOSPC) {
            cleanUp();
            QFile::remove(partial);
            fail();
        }
        ::posix_fadvise(in_, 0, 0, POSIX_FADV_SEQUENTIAL);
        activeCopies().push_back(this);
        flusher_ = std::thread([this] { writeBehind(); });
    }
    ~Copy_In_Progress() {
        cleanUp();
        if (!finished_) QFile::remove(partial);
    }

    qint64 sourceSize() const {
        struct stat st {};
        return ::fstat(in_, &st) == 0 ? st.st_size : 0;
    }
    // False while the part of the copy not yet on the disk is at its limit,
    // after waiting at most `wait` for the disk.
    bool roomToCopy(std::chrono::milliseconds wait) {
        std::unique_lock<std::mutex> lock(mutex_);
        return wake_.wait_for(lock, wait, [this] { return copied - onDisk_ < kCopyWriteBehind; });
    }
    void copyChunk(std::vector<char>& buffer, qint64 size) {
        const qint64 n = copyRange(buffer, size);
        if (n <= 0) fail();
        // The file is read ahead of the steps, so that a step rarely waits for the disk.
        if (copied == 0) ::posix_fadvise(in_, n, kCopyReadAhead, POSIX_FADV_WILLNEED);
        else ::posix_fadvise(in_, copied + kCopyReadAhead, n, POSIX_FADV_WILLNEED);
        copied += n;
        Note_File_Step(File_Step::Write, partial);
        std::lock_guard<std::mutex> lock(mutex_);
        written_ = copied;
        wake_.notify_all();
    }
    // The copy as it stands is the copy: it leaves the file's writes, goes to the
    // disk (on a thread of its own, with `waiting` run meanwhile) and gets its name.
    void finish(const QString& destination, const std::function<void()>& waiting) {
        const qint64 committed = sourceSize();
        if (::ftruncate(fd, committed) != 0 || failed) fail();
        leaveWrites();
        std::future<int> flushed = std::async(std::launch::async, [this] {
            stopWriteBehind();
            return ::fdatasync(fd);
        });
        while (waiting && flushed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) waiting();
        // A sync of the write-behind thread that failed took its error with it
        // (the next sync of the file may not report it again); and the copy on
        // the disk must be as long as the file it copies.
        if (flushed.get() != 0 || syncFailed_) fail();
        Note_File_Step(File_Step::Sync, partial);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_size != committed) fail();
        cleanUp();
        if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(destination).constData()) != 0)
            fail();
        Note_File_Step(File_Step::Rename, partial, destination);
        finished_ = true;
        // The copy's name is durable before the copy counts as taken.
        Sync_Folder(QFileInfo(destination).absolutePath());
    }

private:
    [[noreturn]] void fail() const {
        throw DbError(dbErrResourceExceeded, "The copy '" + partial + "' could not be written.");
    }
    // Up to `size` bytes from `copied` on, in the kernel where it can, else
    // through `buffer`; the bytes copied, or -1.
    qint64 copyRange(std::vector<char>& buffer, qint64 size) {
        loff_t from = copied, to = copied;
        const ssize_t n = ::copy_file_range(in_, &from, fd, &to, static_cast<size_t>(size), 0);
        if (n > 0) return n;
        if (n < 0 && errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return -1;
        const ssize_t r = ::pread(in_, buffer.data(), static_cast<size_t>(size), copied);
        return r > 0 && writeAll(fd, buffer.data(), r, copied) ? r : -1;
    }
    // The write-behind thread: whatever has been written since its last round
    // (once that is a few steps) goes to the disk, the disk's own cache
    // included, so that a commit of the program, which empties that cache,
    // never finds much of the copy in it. A failure here fails the copy at its end.
    void writeBehind() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || written_ - onDisk_ >= kCopySyncEvery; });
            if (stopping_) return;  // what is left goes to the disk with the copy's own sync
            const qint64 to = written_;
            lock.unlock();
            const bool synced = ::fdatasync(fd) == 0;
            lock.lock();
            if (!synced) syncFailed_ = true;
            onDisk_ = to;
            wake_.notify_all();
        }
    }
    // Ends the write-behind thread (after the part it is taking, if any).
    void stopWriteBehind() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            wake_.notify_all();
        }
        if (flusher_.joinable()) flusher_.join();
    }
    void leaveWrites() {
        auto& copies = activeCopies();
        copies.erase(std::remove(copies.begin(), copies.end(), this), copies.end());
    }
    void cleanUp() {
        stopWriteBehind();
        leaveWrites();
        if (in_ >= 0) ::close(in_);
        if (fd >= 0) ::close(fd);
        in_ = fd = -1;
    }

    int in_ = -1;
    bool finished_ = false;
    std::thread flusher_;
    std::mutex mutex_;
    std::condition_variable wake_;
    qint64 written_ = 0;  // the copy's bytes handed to the write-behind thread
    qint64 onDisk_ = 0;   // the copy's bytes it has taken to the disk
    bool stopping_ = false;
    bool syncFailed_ = false;  // a sync of the write-behind thread failed (under mutex_ until it ends)
};

}  // namespace

// ---------------------------------------------------------------------------
// Connections and their pool

// The result columns' names of a compiled statement, as the engine gives them
// and as the record sets show them.
struct Column_Names {
    std::vector<QByteArray> raw;
    QStringList text;
};

struct Connection {
    sqlite3* db = nullptr;
    QString path;
    QByteArray keyDigest;
    dev_t device = 0;
    ino_t inode = 0;
    // The program's transaction levels the engine holds open.
    int savepointDepth = 0;
    // Levels the engine has undone itself (a write that failed on a full disk
    // or with an I/O error undoes the whole transaction) whose holders have
    // not ended them yet: each one's Rollback is quiet and its CommitTrans
    // fails, and no change runs on the connection until all are ended.
    int undoneLevels = 0;
    // The last transaction was undone by the engine: a Rollback of it after
    // its failed commit has nothing left to undo.
    bool undoneByEngine = false;
    int leases = 0;  // opens whose handles are still alive
    qint64 serial = 0;  // the connection's number in this run
    qint64 writes = 0;  // statements run on it that may have changed the file
    // Statements compiled once and kept by their text, reset after each use,
    // with whether one that fails may keep a part of what it did and whether a
    // call has it now. The map's entries stay where they are while others come.
    struct Kept_Statement {
        sqlite3_stmt* st = nullptr;
        bool mayKeepPart = false;
        bool busy = false;
        Column_Names names;
    };
    struct Text_Hash {
        size_t operator()(const QString& text) const noexcept { return qHash(text); }
    };
    std::unordered_map<QString, Kept_Statement, Text_Hash> statements;
    // The last kept statements of long texts lent, by the text they were asked
    // for with: a caller that keeps its text (the measurement's insert of 230 columns) finds
    // its statement by the text's storage, without hashing it. The copy held
    // here keeps that storage alive and unchanged, so the same storage is the
    // same text.
    struct Recent_Statement {
        QString text;
        Kept_Statement* kept = nullptr;
    };
    std::array<Recent_Statement, 8> recent;
    size_t nextRecent = 0;
    std::weak_ptr<Connection> self;
    bool checkpointDue = false;  // a checkpoint waits for the event loop

    ~Connection() {
        for (const auto& kept : statements) sqlite3_finalize(kept.second.st);
        // The last connection of a file puts the log into the file and removes it.
        if (db) sqlite3_close_v2(db);
    }
};

// One open of a connection, shared by the copies of its handle.
struct Lease {
    explicit Lease(std::shared_ptr<Connection> c) : connection(std::move(c)) { ++connection->leases; }
    ~Lease() {
        // Nobody can finish a transaction that every holder has left.
        if (--connection->leases > 0) return;
        if (connection->savepointDepth > 0) sqlite3_exec(connection->db, "ROLLBACK", nullptr, nullptr, nullptr);
        connection->savepointDepth = 0;
        connection->undoneLevels = 0;
        connection->undoneByEngine = false;
    }
    std::shared_ptr<Connection> connection;
};

namespace {

std::map<QString, std::shared_ptr<Connection>>& pool() {
    static std::map<QString, std::shared_ptr<Connection>> p;
    return p;
}

QString poolKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QByteArray keyDigest(const QString& key) {
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
}

bool statFile(const QString& path, dev_t* device, ino_t* inode) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    *device = st.st_dev;
    *inode = st.st_ino;
    return true;
}

bool isAscii(const char* p, int n) {
    for (int k = 0; k < n; ++k)
        if (static_cast<unsigned char>(p[k]) >= 0x80) return false;
    return true;
}

// Text order without regard to case, for every script: ASCII texts byte by byte
// after lowering, others through Unicode case folding.
int noCaseCollate(void*, int n1, const void* v1, int n2, const void* v2) {
    const char* a = static_cast<const char*>(v1);
    const char* b = static_cast<const char*>(v2);
    if (isAscii(a, n1) && isAscii(b, n2)) {
        const int n = n1 < n2 ? n1 : n2;
        for (int k = 0; k < n; ++k) {
            const int ca = (a[k] >= 'A' && a[k] <= 'Z') ? a[k] + 32 : a[k];
            const int cb = (b[k] >= 'A' && b[k] <= 'Z') ? b[k] + 32 : b[k];
            if (ca != cb) return ca - cb;
        }
        return n1 - n2;
    }
    return QString::fromUtf8(a, n1).compare(QString::fromUtf8(b, n2), Qt::CaseInsensitive);
}

// LIKE with "%" and "_" (and an optional escape character) on case-folded texts.
bool likeMatch(const QString& pattern, const QString& text, QChar escape) {
    qsizetype p = 0, t = 0, starP = -1, starT = -1;
    while (t < text.size()) {
        if (p < pattern.size()) {
            QChar pc = pattern[p];
            if (!escape.isNull() && pc == escape && p + 1 < pattern.size()) {
                if (pattern[p + 1] == text[t]) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == '%') {
                starP = p++;
                starT = t;
                continue;
            } else if (pc == '_' || pc == text[t]) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0) return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == '%') ++p;
    return p == pattern.size();
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // like(pattern, text [, escape])
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto text = [](sqlite3_value* v) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v))
            .toCaseFolded();
    };
    QChar escape;
    if (argc == 3) {
        const QString e = text(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    sqlite3_result_int(ctx, likeMatch(text(argv[0]), text(argv[1]), escape) ? 1 : 0);
}

QString sqliteMessage(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// The engine error for a failed call, from SQLite's code and message.
DbError mapError(sqlite3* db, int rc, const QString& sql, const QString& path = QString()) {
    const QString msg = db ? sqliteMessage(db) : QString::fromUtf8(sqlite3_errstr(rc));
    const int primary = rc & 0xff;
    static const QRegularExpression quotedName(R"(:\s*(\S+)\s*$)");
    const QString name = quotedName.match(msg).captured(1);
    if (primary == SQLITE_NOTADB) return {dbErrNotValidPassword, "Not a valid password."};
    if (primary == SQLITE_CORRUPT)
        return {dbErrDatabaseCorrupt, "The database file is damaged: " + msg + "."};
    if (primary == SQLITE_CANTOPEN) return {dbErrFileNotFound, "Could not find file '" + path + "'."};
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return {dbErrLocked, "Couldn't update; currently locked."};
    if (primary == SQLITE_READONLY)
        return {dbErrCannotOpen, "The database engine cannot open the file '" + path +
                                     "'. It is already opened exclusively by another user, or you need permission "
                                     "to view its data."};
    if (primary == SQLITE_FULL || primary == SQLITE_NOMEM) return {dbErrResourceExceeded, "System resource exceeded."};
    if (msg.startsWith("no such column")) return {dbErrTooFewParameters, "Too few parameters. Expected 1."};
    if (msg.startsWith("no such table"))
        return {dbErrNoSuchTable, "The database engine cannot find the input table or query '" + name +
                                      "'. Make sure it exists and that its name is spelled correctly."};
    if (msg.startsWith("CHECK constraint failed") && msg.contains("size_"))
        return {dbErrFieldTooSmall,
                "The field is too small to accept the amount of data you attempted to add. Try inserting or pasting "
                "less data."};
    if (msg.startsWith("FOREIGN KEY constraint failed")) {
        if (sql.trimmed().startsWith("DELETE", Qt::CaseInsensitive))
            return {dbErrRelatedRecordsExist,
                    "The record cannot be deleted or changed because another table includes related records."};
        return {dbErrRelatedRecordRequired,
                "You cannot add or change a record because a related record is required in another table."};
    }
    if (msg.startsWith("UNIQUE constraint failed") || msg.startsWith("PRIMARY KEY"))
        return {dbErrDuplicateKey,
                "The changes you requested to the table were not successful because they would create duplicate "
                "values in the index, primary key, or relationship."};
    if (msg.startsWith("table") && msg.endsWith("already exists"))
        return {dbErrTableExists, "Table '" + msg.section(' ', 1, 1) + "' already exists."};
    if (msg.startsWith("index") && msg.endsWith("already exists"))
        return {dbErrIndexExists, "Table already has an index named '" + msg.section(' ', 1, 1) + "'."};
    if (msg.startsWith("duplicate column name")) return {dbErrFieldDefinedTwice, "Cannot define field more than once."};
    return {dbErrReserved, msg};
}

void execPlain(sqlite3* db, const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) throw mapError(db, rc, QString::fromUtf8(sql));
}

// The key of an encrypted file is derived from its password and the salt kept in
// the file's first 16 bytes, as the engine itself does (PBKDF2-HMAC-SHA1, 64000
// rounds, 32 bytes: the engine's defaults, so the files open with the password in
// any tool of the engine). Deriving is slow, so each (password, salt) is derived
// once per run and handed over as a raw key; files made in one run share a salt.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kKdfIterations = 64000;

const QByteArray& sessionSalt() {
    static const QByteArray salt = [] {
        QByteArray s(kSaltBytes, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(s.data()), kSaltBytes) != 1)
            throw DbError(dbErrResourceExceeded, "System resource exceeded.");
        return s;
    }();
    return salt;
}


// PBKDF2-HMAC-SHA1 (RFC 8018) with the key's inner and outer states computed
// once, so no round allocates. The blocks of the key are independent: with the
// processor's SHA-1 instructions two at a time on this thread, otherwise the
// second and later ones on threads of their own beside the first.
QByteArray pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
    unsigned char block[SHA_CBLOCK] = {};
    if (password.size() > SHA_CBLOCK)
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()), static_cast<size_t>(password.size()), block);
    else std::memcpy(block, password.constData(), static_cast<size_t>(password.size()));
    SHA_CTX inner, outer;
    unsigned char pad[SHA_CBLOCK];
    for (int i = 0; i < SHA_CBLOCK; ++i) pad[i] = block[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad, sizeof pad);
    for (int i = 0; i < SHA_CBLOCK; ++i) pad[i] = block[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad, sizeof pad);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(pad, sizeof pad);
    const auto mac = [&inner, &outer](const unsigned char* data, size_t size, unsigned char* out) {
        SHA_CTX c = inner;
        SHA1_Update(&c, data, size);
        SHA1_Final(out, &c);
        c = outer;
        SHA1_Update(&c, out, SHA_DIGEST_LENGTH);
        SHA1_Final(out, &c);
        OPENSSL_cleanse(&c, sizeof c);
    };
    // The rounds after the first: a digest under HMAC is one padded block for
    // each of the two hashes, so a round is two block steps on the key's states.
    const auto rounds = [&inner, &outer, iterations](unsigned char* u, unsigned char* out) {
        unsigned char block[2][SHA_CBLOCK] = {};
        for (auto& b : block) {
            b[SHA_DIGEST_LENGTH] = 0x80;
            const uint32_t bits = (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8;  // the pad block and the digest
            b[SHA_CBLOCK - 2] = static_cast<unsigned char>(bits >> 8);
            b[SHA_CBLOCK - 1] = static_cast<unsigned char>(bits);
        }
        const auto digestInto = [](const SHA_CTX& c, unsigned char* to) {
            const SHA_LONG h[5] = {c.h0, c.h1, c.h2, c.h3, c.h4};
            for (int w = 0; w < 5; ++w)
                for (int k = 0; k < 4; ++k) to[4 * w + k] = static_cast<unsigned char>(h[w] >> (24 - 8 * k));
        };
        std::memcpy(block[0], u, SHA_DIGEST_LENGTH);
        SHA_CTX c;
        for (int i = 1; i < iterations; ++i) {
            c = inner;
            SHA1_Transform(&c, block[0]);
            digestInto(c, block[1]);
            c = outer;
            SHA1_Transform(&c, block[1]);
            digestInto(c, block[0]);
            for (size_t k = 0; k < SHA_DIGEST_LENGTH; ++k) out[k] ^= block[0][k];
        }
        OPENSSL_cleanse(&c, sizeof c);
        OPENSSL_cleanse(block, sizeof block);
    };
    const int blocks = (length + SHA_DIGEST_LENGTH - 1) / SHA_DIGEST_LENGTH;
    std::vector<std::array<unsigned char, SHA_DIGEST_LENGTH>> t(static_cast<size_t>(blocks));
    // The first round of block n: the MAC of the salt and n.
    const auto firstRound = [&](int n, unsigned char* u) {
        QByteArray first = salt + QByteArray(4, '\0');
        for (int k = 0; k < 4; ++k) first[salt.size() + k] = static_cast<char>(static_cast<uint32_t>(n) >> (24 - 8 * k));
        mac(reinterpret_cast<const unsigned char*>(first.constData()), static_cast<size_t>(first.size()), u);
    };
    if (Sha1_Steps_Available()) {
        for (int n = 1; n <= blocks; n += 2) {
            // An odd last block goes beside a copy of itself.
            const int m = std::min(n + 1, blocks);
            unsigned char u[2][SHA_DIGEST_LENGTH], spare[SHA_DIGEST_LENGTH];
            firstRound(n, u[0]);
            firstRound(m, u[1]);
            Pbkdf2_Sha1_Rounds_Pair(inner, outer, iterations, u[0], t[static_cast<size_t>(n - 1)].data(), u[1],
                                 m != n ? t[static_cast<size_t>(m - 1)].data() : spare);
            OPENSSL_cleanse(u, sizeof u);
            OPENSSL_cleanse(spare, sizeof spare);
        }
    } else {
        const auto deriveBlock = [&](int n) {
            unsigned char u[SHA_DIGEST_LENGTH];
            unsigned char* out = t[static_cast<size_t>(n - 1)].data();
            firstRound(n, u);
            std::memcpy(out, u, sizeof u);
            rounds(u, out);
            OPENSSL_cleanse(u, sizeof u);
        };
        std::vector<std::thread> beside;
        for (int n = 2; n <= blocks; ++n) {
            try {
                beside.emplace_back(deriveBlock, n);
            } catch (const std::system_error&) {
                deriveBlock(n);  // no thread to be had: derived here
            }
        }
        deriveBlock(1);
        for (std::thread& thread : beside) thread.join();
    }
    QByteArray out;
    for (auto& piece : t) {
        out.append(reinterpret_cast<const char*>(piece.data()), static_cast<qsizetype>(piece.size()));
        OPENSSL_cleanse(piece.data(), piece.size());
    }
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    out.truncate(length);
    return out;
}

// The keys of the run by password and salt, each derived where it was first
// asked for: at once by the opening that needs it, or ahead on a worker
// (Derive_Database_Key_Ahead), whose result the opening then waits for.
std::shared_future<QByteArray> keyOf(const QString& password, const QByteArray& salt, std::launch how) {
    static std::mutex mutex;
    static std::map<QByteArray, std::shared_future<QByteArray>> keys;
    const QByteArray id = keyDigest(password) + salt;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = keys.find(id);
    if (it != keys.end()) return it->second;
    std::shared_future<QByteArray> key =
        std::async(how, [utf8 = password.toUtf8(), salt] { return pbkdf2Sha1(utf8, salt, kKdfIterations, kKeyBytes); })
            .share();
    keys.emplace(id, key);
    return key;
}

QByteArray derivedKey(const QString& password, const QByteArray& salt) {
    return keyOf(password, salt, std::launch::deferred).get();
}

// The engine's raw-key form: x'<key hex>' for an existing file, x'<key hex><salt
// hex>' to make a file with that salt.
QByteArray rawKey(const QString& password, const QByteArray& salt, bool withSalt) {
    return "x'" + derivedKey(password, salt).toHex().toUpper() + (withSalt ? salt.toHex().toUpper() : QByteArray()) +
           "'";
}

// The salt in the file's first bytes; empty when the file is too short to hold one.
QByteArray fileSalt(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray salt = f.read(kSaltBytes);
    return salt.size() == kSaltBytes ? salt : QByteArray();
}

// The log is put into the file (a checkpoint) off the commits: a commit that
// leaves kCheckpointFrames or more pages in the log has the event loop do it
// kCheckpointDelayMs later, when no transaction is open, so a commit waits for
// its own sync alone. Without an event loop to do it, or where the log reaches
// kLogFramesLimit anyway (a long run of commits that lets no event through),
// the commit does it itself, as the engine would: the log stays bounded.
constexpr int kCheckpointFrames = 1000;
constexpr int kLogFramesLimit = 4 * kCheckpointFrames;
constexpr int kCheckpointDelayMs = 200;

void checkpointLater(const std::weak_ptr<Connection>& connection);

void checkpointNow(Connection& c) {
    c.checkpointDue = false;
    sqlite3_wal_checkpoint_v2(c.db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void checkpointLater(const std::weak_ptr<Connection>& connection) {
    QTimer::singleShot(kCheckpointDelayMs, QCoreApplication::instance(), [connection] {
        const std::shared_ptr<Connection> c = connection.lock();
        if (!c || !c->checkpointDue) return;
        if (c->savepointDepth > 0 || !sqlite3_get_autocommit(c->db)) checkpointLater(connection);
        else checkpointNow(*c);
    });
}

// Opens and commits of every connection (Database_Change_Mark).
std::atomic<uint64_t> changeMark{0};

int logCommitted(void* connection, sqlite3*, const char*, int frames) {
    ++changeMark;
    Connection& c = *static_cast<Connection*>(connection);
    if (frames >= kLogFramesLimit || (frames >= kCheckpointFrames && !QCoreApplication::instance())) {
        checkpointNow(c);
    } else if (frames >= kCheckpointFrames && !c.checkpointDue) {
        c.checkpointDue = true;
        checkpointLater(c.self);
    }
    return SQLITE_OK;
}

// Opens (or creates) the file with its key and sets up the connection.
std::shared_ptr<Connection> openConnection(const QString& path, const QString& key, bool create,
                                           bool unsynced = false) {
    ++changeMark;
    auto c = std::make_shared<Connection>();
    c->path = path;
    c->keyDigest = keyDigest(key);
    // A connection is used by the user-interface thread only, so SQLite takes no lock per call.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const QByteArray salt = create ? sessionSalt() : fileSalt(path);
    const QByteArray k = salt.isEmpty() ? key.toUtf8() : rawKey(key, salt, create);
    // Opens with the key, checks the key on the first read of the file, and puts
    // the file in write-ahead-log mode: commits go to the log, synced on every
    // commit (one sync a commit, and nothing committed is lost when the power goes).
    const char* const read = "SELECT count(*) FROM sqlite_master";
    const auto attempt = [&](bool exclusive) {
        if (c->db) sqlite3_close_v2(c->db);
        c->db = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &c->db, flags, layerVfsName());
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_key(c->db, k.constData(), static_cast<int>(k.size()));
        if (rc == SQLITE_OK && exclusive)
            rc = sqlite3_exec(c->db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(c->db, read, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK && unsynced) rc = sqlite3_exec(c->db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(c->db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        // A new file's encrypted header is its first commit.
        if (rc == SQLITE_OK && create)
            rc = sqlite3_exec(c->db, "PRAGMA application_id = 1414942284", nullptr, nullptr, nullptr);
        // The log and its index are opened on the next read.
        if (rc == SQLITE_OK) rc = sqlite3_exec(c->db, read, nullptr, nullptr, nullptr);
        return rc;
    };
    int rc = attempt(false);
    // The log's shared index ("-shm") could not be made or grown (a full disk):
    // the connection then keeps the file to itself and the index in its memory.
    const int code = c->db ? sqlite3_extended_errcode(c->db) : rc;
    if (code == SQLITE_IOERR_SHMOPEN || code == SQLITE_IOERR_SHMSIZE || code == SQLITE_IOERR_SHMMAP)
        rc = attempt(true);
    if (rc != SQLITE_OK) throw mapError(c->db, rc, QString(), path);
    sqlite3_busy_timeout(c->db, 5000);
    execPlain(c->db, unsynced ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL");
    // In place of the engine's checkpoint inside the commit.
    c->self = c;
    sqlite3_wal_hook(c->db, logCommitted, c.get());
    execPlain(c->db, "PRAGMA foreign_keys = ON");
    // Pages are decrypted once and kept: a list read in name order visits the
    // table's pages out of order, and a small cache decrypts them again and again.
    execPlain(c->db, "PRAGMA cache_size = -65536");
    execPlain(c->db, "PRAGMA temp_store = MEMORY");
    sqlite3_create_collation(c->db, "NOCASE", SQLITE_UTF8, nullptr, noCaseCollate);
    sqlite3_create_function(c->db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr,
                            nullptr);
    sqlite3_create_function(c->db, "like", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr,
                            nullptr);
    statFile(path, &c->device, &c->inode);
    static qint64 serials = 0;
    c->serial = ++serials;
    return c;
}

}  // namespace

// A compiled statement, finalized when it goes out of scope. (Named outside the
// file's anonymous namespace: the record cursor, which is not file-local, holds one.)
struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() {
        if (st) sqlite3_finalize(st);
    }
};

namespace {

void prepare(sqlite3* db, const QString& sql, Statement& s) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &s.st, &tail);
    if (rc != SQLITE_OK) throw mapError(db, rc, sql);
    if (!s.st) throw DbError(dbErrReserved, "Invalid SQL statement.");
    // One statement per call: text after it is refused, not silently dropped.
    for (const char* p = tail; p && *p; ++p)
        if (!QChar::fromLatin1(*p).isSpace() && *p != ';')
            throw DbError(dbErrCharactersAfterEnd, "Characters found after end of SQL statement.");
}

// Statements of a connection are compiled once and kept by their text: a
// statement is lent out of the connection's cache for its call and reset when
// the call ends (a call within a call that wants the same text while it is
// lent compiles its own).
constexpr int kCachedStatements = 256;

// Whether a statement that fails may keep a part of what it did: the engine
// undoes a failing statement whole unless it is told to fail otherwise ("OR
// FAIL", "RAISE(FAIL, ...)"; the program's files have no triggers).
bool mayKeepPartOnFailure(const QString& sql) { return sql.contains(QLatin1String("FAIL"), Qt::CaseInsensitive); }

struct Cached_Statement {
    Connection* connection = nullptr;
    QString sql;
    sqlite3_stmt* st = nullptr;
    bool mayKeepPart = false;
    Connection::Kept_Statement* kept = nullptr;  // the cache's entry, when lent from it
    Column_Names ownNames;                       // a statement compiled for this call
    ~Cached_Statement() {
        if (!st) return;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (kept) {
            kept->busy = false;
            return;
        }
        if (connection->statements.size() < kCachedStatements && !connection->statements.count(sql))
            connection->statements.emplace(sql, Connection::Kept_Statement{st, mayKeepPart, false, std::move(ownNames)});
        else sqlite3_finalize(st);
    }
    // The names of the result columns, made once for the statement and shared by
    // its record sets; made again when the engine compiled it anew with other
    // columns (a table that gained one).
    const QStringList& columnNames() {
        Column_Names& names = kept ? kept->names : ownNames;
        const int n = sqlite3_column_count(st);
        bool same = static_cast<int>(names.raw.size()) == n;
        for (int k = 0; same && k < n; ++k) same = names.raw[static_cast<size_t>(k)] == sqlite3_column_name(st, k);
        if (!same) {
            names.raw.clear();
            names.text.clear();
            for (int k = 0; k < n; ++k) {
                names.raw.emplace_back(sqlite3_column_name(st, k));
                names.text << QString::fromUtf8(names.raw.back());
            }
        }
        return names.text;
    }
};

// Texts from this length on are worth finding by their storage first (shorter
// ones hash in less time than a look through the recent ones).
constexpr qsizetype kLongStatementText = 512;

void prepareCached(Connection& c, const QString& sql, Cached_Statement& s) {
    s.connection = &c;
    s.sql = sql;
    const auto lend = [&](Connection::Kept_Statement& kept) {
        kept.busy = true;
        s.kept = &kept;
        s.st = kept.st;
        s.mayKeepPart = kept.mayKeepPart;
    };
    if (sql.size() >= kLongStatementText)
        for (const Connection::Recent_Statement& r : c.recent)
            if (r.kept && r.text.constData() == sql.constData() && r.text.size() == sql.size()) {
                if (r.kept->busy) break;
                lend(*r.kept);
                return;
            }
    const auto it = c.statements.find(sql);
    if (it != c.statements.end() && !it->second.busy) {
        if (sql.size() >= kLongStatementText) {
            c.recent[c.nextRecent] = {sql, &it->second};
            c.nextRecent = (c.nextRecent + 1) % c.recent.size();
        }
        lend(it->second);
        return;
    }
    Statement fresh;
    prepare(c.db, sql, fresh);
    std::swap(s.st, fresh.st);
    s.mayKeepPart = mayKeepPartOnFailure(sql);
}

// Runs a statement without values and rows (a transaction's own statements),
// compiled once and kept like the others.
void runKept(Connection& c, const QString& sql) {
    Cached_Statement s;
    prepareCached(c, sql, s);
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throw mapError(c.db, rc, sql);
}

// After a failed statement, commit or rollback the levels follow the engine:
// where it has undone the whole transaction itself (a full disk, an I/O error),
// none of them is open any more. `endedOwn`: the failed statement was the end
// of the innermost level, which its caller has been told of by the failure.
void followEngine(Connection& c, bool endedOwn = false) {
    if (c.savepointDepth == 0 || !sqlite3_get_autocommit(c.db)) return;
    c.undoneLevels += c.savepointDepth - (endedOwn ? 1 : 0);
    c.savepointDepth = 0;
    c.undoneByEngine = true;
}

// A change while a level the engine undid is not ended yet would run outside
// any transaction, on its own, where its holder means it to be a part of one.
void refuseWhileUndone(const Connection& c) {
    if (c.undoneLevels > 0)
        throw DbError(dbErrReserved, "The transaction was undone after a failed write and is not ended yet.");
}

// A date and a time in their stored forms, "yyyy-MM-dd" and "HH:mm:ss" (an
// invalid one as ""), written digit by digit: a measurement binds four.
QString storedDateText(const QDate& d) {
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) return d.toString("yyyy-MM-dd");
    char text[10];
    const int parts[] = {d.year() / 100, d.year() % 100, 0, d.month(), 0, d.day()};
    for (int k = 0, at = 0; k < 6; ++k) {
        if (k == 2 || k == 4) {
            text[at++] = '-';
            continue;
        }
        text[at++] = static_cast<char>('0' + parts[k] / 10);
        text[at++] = static_cast<char>('0' + parts[k] % 10);
    }
    return QString::fromLatin1(text, sizeof text);
}

QString storedTimeText(const QTime& t) {
    if (!t.isValid()) return QString();
    const int parts[] = {t.hour(), t.minute(), t.second()};
    char text[8];
    for (int k = 0; k < 3; ++k) {
        text[3 * k] = static_cast<char>('0' + parts[k] / 10);
        text[3 * k + 1] = static_cast<char>('0' + parts[k] % 10);
        if (k < 2) text[3 * k + 2] = ':';
    }
    return QString::fromLatin1(text, sizeof text);
}

void bindAll(sqlite3* db, sqlite3_stmt* st, const DbParams& params, const QString& sql) {
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != static_cast<int>(params.size()))
        throw DbError(dbErrTooFewParameters, "Too few parameters. Expected " + QString::number(expected) + ".");
    for (int k = 0; k < expected; ++k) {
        const QVariant& v = params[static_cast<size_t>(k)].value;
        const int idx = k + 1;
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(st, idx);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool: rc = sqlite3_bind_int(st, idx, v.toBool() ? -1 : 0); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::Short:
            case QMetaType::LongLong:
            case QMetaType::ULongLong: rc = sqlite3_bind_int64(st, idx, v.toLongLong()); break;
            case QMetaType::Float: rc = sqlite3_bind_double(st, idx, singleAsDecimal(v.toFloat())); break;
            case QMetaType::Double: rc = sqlite3_bind_double(st, idx, v.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st, idx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                QString text;
                if (v.typeId() == QMetaType::QDate) text = storedDateText(v.toDate());
                else if (v.typeId() == QMetaType::QTime) text = storedTimeText(v.toTime());
                else if (v.typeId() == QMetaType::QDateTime) text = v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
                else text = v.toString();
                const QByteArray u = text.toUtf8();
                rc = sqlite3_bind_text(st, idx, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK) throw mapError(db, rc, sql);
    }
}

DbValue columnValue(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: return DbValue::fromInteger(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT: return DbValue::fromReal(sqlite3_column_double(st, col));
    case SQLITE_TEXT:
        return DbValue::fromText(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                                   sqlite3_column_bytes(st, col)));
    case SQLITE_BLOB:
        return DbValue::fromBlob(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)),
                                            sqlite3_column_bytes(st, col)));
    default: return DbValue();
    }
}

QString quoteIdentifier(const QString& name) { return "\"" + QString(name).replace('"', "\"\"") + "\""; }

// Makes the empty file a new database goes into, private to its owner: the engine
// keeps the mode of an existing file and gives its journals the same.
void createPrivateFile(const QString& path) {
    // A log left beside a file that is gone belongs to no file: the engine
    // would read it into the new one.
    if (!QFileInfo::exists(path))
        for (const QString& log : Database_Log_Files(path)) QFile::remove(log);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) throw DbError(dbErrDatabaseExists, "Database already exists.");
        throw DbError(dbErrCannotOpen, "The database engine cannot open the file '" + path + "'. " +
                                           QString::fromLocal8Bit(std::strerror(errno)));
    }
    ::close(fd);
}

}  // namespace

const char* Database_File_Layer() { return systemLayerName(); }

Database OpenDatabase(const QString& path, const QString& key) {
    const QString k = poolKey(path);
    dev_t device = 0;
    ino_t inode = 0;
    if (!statFile(path, &device, &inode)) {
        pool().erase(k);
        throw DbError(dbErrFileNotFound, "Could not find file '" + path + "'.");
    }
    auto it = pool().find(k);
    std::shared_ptr<Connection> c = it == pool().end() ? nullptr : it->second;
    if (!c || c->device != device || c->inode != inode || c->keyDigest != keyDigest(key)) {
        pool().erase(k);
        c = openConnection(path, key, false);
        pool()[k] = c;
    }
    Database d;
    d.conn = std::make_shared<Lease>(c);
    d.path = path;
    return d;
}

namespace {
void deriveAhead(const QString& key, const QByteArray& salt) {
    try {
        keyOf(key, salt, std::launch::async);
    } catch (const std::system_error&) {
        // No worker to be had: the opening derives the key itself.
    }
}
}  // namespace

namespace {
// The crypto library sets itself up (its configuration, its random generator)
// at its first use, some 2 ms: on a worker, ahead of the first opening of a file
// (waited for when the program ends).
void cryptoSetUpAhead() {
    static std::future<void> setUp;
    if (setUp.valid()) return;
    try {
        setUp = std::async(std::launch::async, [] {
            OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
            unsigned char byte = 0;
            (void)RAND_bytes(&byte, 1);
        });
    } catch (const std::system_error&) {
        // No worker to be had: the first opening sets the library up.
    }
}
}  // namespace

void Derive_Database_Key_Ahead(const QString& path, const QString& key) {
    cryptoSetUpAhead();
    const QByteArray salt = fileSalt(path);
    if (!salt.isEmpty()) deriveAhead(key, salt);
}

// The run's salt is drawn on the caller's thread: drawn on the worker, the
// random generator's first use (the crypto library's set-up) would hold the
// key's derivation up.
void Derive_New_Database_Key_Ahead(const QString& key) { deriveAhead(key, sessionSalt()); }

namespace {

std::shared_ptr<Connection> createConnection(const QString& path, const QString& key, bool unsynced) {
    if (QFileInfo::exists(path)) throw DbError(dbErrDatabaseExists, "Database already exists.");
    const QString k = poolKey(path);
    pool().erase(k);
    createPrivateFile(path);
    std::shared_ptr<Connection> c;
    try {
        c = openConnection(path, key, true, unsynced);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    pool()[k] = c;
    return c;
}

}  // namespace

Database Create_Unsynced_Database(const QString& path, const QString& key) {
    Database d;
    d.conn = std::make_shared<Lease>(createConnection(path, key, true));
    d.path = path;
    return d;
}

Database CreateDatabase(const QString& path, const QString& key) {
    Database d;
    d.conn = std::make_shared<Lease>(createConnection(path, key, false));
    d.path = path;
    return d;
}

void Database_Release_Idle() {
    for (auto it = pool().begin(); it != pool().end();) {
        if (it->second->leases == 0) it = pool().erase(it);
        else ++it;
    }
}

void Database_Forget(const QString& path) { pool().erase(poolKey(path)); }

uint64_t Database_Change_Mark() { return changeMark.load(); }

QStringList Database_Log_Files(const QString& path) { return {path + "-wal", path + "-shm", path + "-journal"}; }

// ---------------------------------------------------------------------------
// Database

Connection& Database::connection() const {
    if (!conn) throw DbError(dbErrObjectInvalid, "Object invalid or no longer set.");
    return *conn->connection;
}

void Database::Close() {
    conn.reset();
    affected = 0;
}

void Database::Execute(const QString& sql, const DbParams& params, int options) {
    Connection& c = connection();
    Cached_Statement s;
    prepareCached(c, sql, s);
    bindAll(c.db, s.st, params, sql);
    const bool changes = sqlite3_stmt_readonly(s.st) == 0;
    if (changes) {
        refuseWhileUndone(c);
        ++c.writes;
    }
    const bool undoWhole = (options & dbFailOnError) && changes && s.mayKeepPart;
    if (undoWhole) runKept(c, QStringLiteral("SAVEPOINT tvn_fail_on_error"));
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        DbError e = mapError(c.db, rc, sql);
        // (Fails harmlessly where the engine has undone the transaction itself.)
        if (undoWhole) {
            sqlite3_exec(c.db, "ROLLBACK TO tvn_fail_on_error", nullptr, nullptr, nullptr);
            sqlite3_exec(c.db, "RELEASE tvn_fail_on_error", nullptr, nullptr, nullptr);
        }
        followEngine(c);
        throw e;
    }
    affected = sqlite3_changes(c.db);
    if (undoWhole) runKept(c, QStringLiteral("RELEASE tvn_fail_on_error"));
}

Db_Change_Stamp Database::Change_Stamp() const {
    const Connection& c = connection();
    return {c.serial, c.writes};
}

qint64 Database::LastAutoNumber() const { return sqlite3_last_insert_rowid(connection().db); }

Recordset Database::OpenRecordset(const QString& sql, const DbParams& params) {
    Connection& c = connection();
    Cached_Statement s;
    prepareCached(c, sql, s);
    bindAll(c.db, s.st, params, sql);
    if (sqlite3_stmt_readonly(s.st) == 0) {
        refuseWhileUndone(c);
        ++c.writes;
    }
    Recordset r;
    r.names = s.columnNames();
    const int n = static_cast<int>(r.names.size());
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        std::vector<DbValue> row;
        row.reserve(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) row.push_back(columnValue(s.st, k));
        r.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        DbError e = mapError(c.db, rc, sql);
        followEngine(c);
        throw e;
    }
    r.open = true;
    r.pos = 0;
    return r;
}

// The open statement of a forward-only record set, with its connection kept.
struct Record_Cursor {
    std::shared_ptr<Lease> lease;
    Statement statement;
    QString sql;
    bool atRow = false;

    void step() {
        const int rc = sqlite3_step(statement.st);
        atRow = rc == SQLITE_ROW;
        if (!atRow && rc != SQLITE_DONE) {
            DbError e = mapError(lease->connection->db, rc, sql);
            followEngine(*lease->connection);
            throw e;
        }
    }
};

Recordset Database::OpenForwardRecordset(const QString& sql, const DbParams& params) {
    Connection& c = connection();
    auto cursor = std::make_shared<Record_Cursor>();
    cursor->lease = conn;
    cursor->sql = sql;
    prepare(c.db, sql, cursor->statement);
    bindAll(c.db, cursor->statement.st, params, sql);
    if (sqlite3_stmt_readonly(cursor->statement.st) == 0) {
        refuseWhileUndone(c);
        ++c.writes;
    }
    Recordset r;
    const int n = sqlite3_column_count(cursor->statement.st);
    for (int k = 0; k < n; ++k) r.names << QString::fromUtf8(sqlite3_column_name(cursor->statement.st, k));
    cursor->step();
    r.cursor = std::move(cursor);
    r.open = true;
    r.pos = 0;
    return r;
}

void Database::Check_Statement(const QString& sql) {
    Statement s;
    prepare(connection().db, sql, s);
}

QStringList Database::TableNames() {
    Recordset r = OpenRecordset(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid");
    QStringList out;
    for (; !r.IsEOF(); r.MoveNext()) out << r.Fields(0).toText();
    return out;
}

bool Database::TableExists(const QString& table) {
    Recordset r = OpenRecordset("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                                {table});
    return r.RecordCount() > 0;
}

std::vector<DbColumnInfo> Database::TableColumns(const QString& table) {
    Recordset r = OpenRecordset("PRAGMA table_info(" + quoteIdentifier(table) + ")");
    if (r.RecordCount() == 0) throw DbError(dbErrItemNotFound, "Item not found in this collection.");
    std::vector<DbColumnInfo> out;
    for (; !r.IsEOF(); r.MoveNext())
        out.push_back({r.Fields("name").toText(), r.Fields("type").toText(), r.Fields("pk").toLong() != 0});
    return out;
}

QStringList Database::IndexColumns(const QString& index) {
    Recordset r = OpenRecordset("PRAGMA index_info(" + quoteIdentifier(index) + ")");
    if (r.RecordCount() == 0) throw DbError(dbErrItemNotFound, "Item not found in this collection.");
    QStringList out;
    for (; !r.IsEOF(); r.MoveNext()) out << r.Fields("name").toText();
    return out;
}

// The outermost transaction is a plain one; those within it are savepoints. (An
// outermost savepoint would make the engine keep a copy of every page the
// transaction changes, in case of a rollback to it.)
namespace {
QString savepointName(int depth) { return "tvn_trans_" + QString::number(depth); }
}  // namespace

void Database::BeginTrans() {
    Connection& c = connection();
    refuseWhileUndone(c);
    if (c.savepointDepth == 0) c.undoneByEngine = false;
    try {
        runKept(c, c.savepointDepth == 0 ? QStringLiteral("BEGIN") : "SAVEPOINT " + savepointName(c.savepointDepth + 1));
    } catch (const DbError&) {
        followEngine(c);
        throw;
    }
    ++c.savepointDepth;
}

namespace {
[[noreturn]] void noTransaction() { throw DbError(dbErrReserved, "Commit or Rollback without BeginTrans."); }
}  // namespace

void Database::CommitTrans() {
    Connection& c = connection();
    if (c.savepointDepth == 0) {
        if (c.undoneLevels == 0) noTransaction();
        --c.undoneLevels;
        throw DbError(dbErrReserved, "The transaction was undone after a failed write; nothing was committed.");
    }
    try {
        runKept(c, c.savepointDepth == 1 ? QStringLiteral("COMMIT") : "RELEASE " + savepointName(c.savepointDepth));
    } catch (const DbError&) {
        // A commit refused with the transaction still open (the file locked)
        // leaves it to its holder's Rollback.
        followEngine(c, true);
        throw;
    }
    --c.savepointDepth;
}

bool Database::InTransaction() const {
    const Connection& c = connection();
    return c.savepointDepth > 0 || c.undoneLevels > 0 || !sqlite3_get_autocommit(c.db);
}

void Database::Rollback() {
    Connection& c = connection();
    ++c.writes;
    if (c.savepointDepth == 0) {
        // What the engine undid itself has nothing left to undo.
        if (c.undoneLevels > 0) {
            --c.undoneLevels;
            return;
        }
        if (c.undoneByEngine) return;
        noTransaction();
    }
    try {
        if (c.savepointDepth == 1) {
            runKept(c, QStringLiteral("ROLLBACK"));
        } else {
            runKept(c, "ROLLBACK TO " + savepointName(c.savepointDepth));
            runKept(c, "RELEASE " + savepointName(c.savepointDepth));
        }
    } catch (const DbError&) {
        followEngine(c, true);
        // Undone all the same where the engine holds no transaction any more.
        if (c.undoneByEngine && c.savepointDepth == 0) return;
        throw;
    }
    --c.savepointDepth;
}

void CompactDatabase(const QString& source, const QString& destination, const QString& key) {
    if (QFileInfo::exists(destination)) throw DbError(dbErrDatabaseExists, "Database already exists.");
    Database src = OpenDatabase(source, key);
    createPrivateFile(destination);
    sqlite3* db = src.connection().db;
    // Rows are copied table by table; the copy is complete only at the end.
    execPlain(db, "PRAGMA foreign_keys = OFF");
    bool attached = false;
    try {
        src.Execute("ATTACH DATABASE ? AS tvn_compact KEY ?",
                    {destination, Secret(QString::fromLatin1(rawKey(key, sessionSalt(), true)))});
        attached = true;
        src.OpenRecordset("SELECT sqlcipher_export('tvn_compact')");
        execPlain(db, "PRAGMA tvn_compact.application_id = 1414942284");
        execPlain(db, "DETACH DATABASE tvn_compact");
        attached = false;
        execPlain(db, "PRAGMA foreign_keys = ON");
    } catch (...) {
        if (attached) sqlite3_exec(db, "DETACH DATABASE tvn_compact", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
        QFile::remove(destination);
        throw;
    }
}

namespace {
// Puts what the write-ahead log holds into the file itself; false while a read
// on this connection keeps part of it out.
bool checkpointWhole(sqlite3* db) {
    int logFrames = 0, checkpointed = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &checkpointed);
    return rc == SQLITE_OK && (logFrames <= 0 || checkpointed == logFrames);
}
}  // namespace

void BackupDatabase(const QString& source, const QString& destination, const QString& key,
                    const std::function<bool(qint64, qint64)>& betweenSteps, qint64 bytesPerStep) {
    if (QFileInfo::exists(destination)) throw DbError(dbErrDatabaseExists, "Database already exists.");
    // Opening checks that the file is a database with this key, and gives the
    // connection whose open transactions the copy waits out.
    Database src = OpenDatabase(source, key);
    sqlite3* db = src.connection().db;
    const QString partial = destination + ".part";
    QFile::remove(partial);
    Copy_In_Progress copy(source, partial);
    const qint64 step = std::max<qint64>(kCopyPageBytes, bytesPerStep / kCopyPageBytes * kCopyPageBytes);
    std::vector<char> buffer(static_cast<size_t>(step));
    // While the disk is behind, the program goes on between short waits for it.
    const auto diskWait = betweenSteps ? std::chrono::milliseconds(2) : std::chrono::milliseconds(1000);
    for (;;) {
        const qint64 size = copy.sourceSize();
        if (copy.copied < size) {
            if (copy.roomToCopy(diskWait)) copy.copyChunk(buffer, std::min(step, size - copy.copied));
            if (!betweenSteps) continue;
        } else if (sqlite3_get_autocommit(db) && checkpointWhole(db)) {
            // What the log held is in the file now (the checkpoint's writes
            // came into the copy too); the copy is whole once it has the rest.
            if (copy.sourceSize() == copy.copied) break;  // all copied, all committed
            continue;
        } else if (!betweenSteps) {
            throw DbError(dbErrLocked, "Couldn't update; currently locked.");
        }
        if (betweenSteps && !betweenSteps(copy.copied, size)) throw DbError(dbErrReserved, "The copy was cancelled.");
    }
    copy.finish(destination, betweenSteps ? std::function<void()>([&] { betweenSteps(copy.copied, copy.copied); })
                                          : std::function<void()>());
}

// ---------------------------------------------------------------------------
// Record sets

void Recordset::Close() {
    open = false;
    cursor.reset();
    rows.clear();
    names.clear();
    inPart.clear();
    part.reset();
    pos = 0;
}

Recordset Recordset::Of_Rows(QStringList names, std::vector<std::vector<DbValue>> rows, std::vector<bool> inPart,
                             const std::vector<int>& partFields,
                             std::function<std::vector<DbValue>(int position)> wholeRow) {
    Recordset r;
    r.names = std::move(names);
    r.rows = std::move(rows);
    r.inPart = std::move(inPart);
    r.inPart.resize(r.rows.size(), false);
    auto part = std::make_shared<Part_Rows>();
    part->slot.assign(static_cast<size_t>(r.names.size()), -1);
    for (size_t i = 0; i < partFields.size(); ++i)
        if (partFields[i] >= 0 && partFields[i] < r.names.size())
            part->slot[static_cast<size_t>(partFields[i])] = static_cast<int>(i);
    for (size_t k = 0; k < r.rows.size(); ++k)
        r.rows[k].resize(r.inPart[k] ? partFields.size() : static_cast<size_t>(r.names.size()));
    part->wholeRow = std::move(wholeRow);
    r.part = std::move(part);
    r.open = true;
    return r;
}

void Recordset::readWholeRow() const {
    std::vector<DbValue> whole = part->wholeRow(pos);
    if (whole.size() != static_cast<size_t>(names.size()))
        throw DbError(dbErrReserved, "The row was read with other fields.");
    rows[static_cast<size_t>(pos)] = std::move(whole);
    inPart[static_cast<size_t>(pos)] = false;
}

void Recordset::objectInvalid() { throw DbError(dbErrObjectInvalid, "Object invalid or no longer set."); }

bool Recordset::IsBOF() const {
    requireOpen();
    if (cursor) return pos == 0 && !cursor->atRow;
    return rows.empty() || pos < 0;
}

bool Recordset::IsEOF() const {
    requireOpen();
    if (cursor) return !cursor->atRow;
    return rows.empty() || pos >= static_cast<int>(rows.size());
}

int Recordset::RecordCount() const {
    requireOpen();
    if (cursor) return pos + (cursor->atRow ? 1 : 0);
    return static_cast<int>(rows.size());
}

namespace {
[[noreturn]] void noCurrentRecord() { throw DbError(dbErrNoCurrentRecord, "No current record."); }
[[noreturn]] void forwardOnly() {
    throw DbError(dbErrOperationNotSupported, "Operation is not supported for this type of object.");
}
}  // namespace

void Recordset::MoveFirst() {
    requireOpen();
    if (cursor) {
        if (!cursor->atRow && pos == 0) noCurrentRecord();
        if (pos != 0) forwardOnly();
        return;
    }
    if (rows.empty()) noCurrentRecord();
    pos = 0;
}

void Recordset::MoveLast() {
    requireOpen();
    if (cursor) forwardOnly();
    if (rows.empty()) noCurrentRecord();
    pos = static_cast<int>(rows.size()) - 1;
}

void Recordset::MoveNext() {
    if (IsEOF()) noCurrentRecord();
    if (cursor) cursor->step();
    ++pos;
}

void Recordset::setAbsolutePosition(int position) {
    requireOpen();
    if (cursor && position != pos) forwardOnly();
    if (position < 0 || position >= RecordCount()) noCurrentRecord();
    pos = position;
}

void Recordset::MovePrevious() {
    if (cursor) forwardOnly();
    if (IsBOF()) noCurrentRecord();
    --pos;
}

int Recordset::fieldIndex(const QString& name) const {
    // Callers read many fields of one record set in a row: the names of the
    // last record sets looked into are kept by their lower-case form (a
    // statement's record sets share their names, and a procedure may read two
    // in turn). A hit is checked against the name, so a stale entry only costs
    // a fresh table.
    struct Name_Table {
        const void* names = nullptr;
        qsizetype size = -1;
        QHash<QString, int> index;
    };
    constexpr size_t kTables = 4;
    static thread_local std::array<Name_Table, kTables> tables;
    static thread_local size_t oldest = 0;
    Name_Table* found = nullptr;
    for (Name_Table& t : tables)
        if (t.names == names.constData() && t.size == names.size()) found = &t;
    if (!found) {
        found = &tables[oldest];
        oldest = (oldest + 1) % kTables;
        found->names = nullptr;
    }
    Name_Table& table = *found;
    const auto matches = [this, &name](int k) { return names[k].compare(name, Qt::CaseInsensitive) == 0; };
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (table.names != names.constData() || table.size != names.size() || attempt == 1) {
            table.index.clear();
            for (qsizetype k = names.size() - 1; k >= 0; --k) table.index.insert(names[k].toLower(), static_cast<int>(k));
            table.names = names.constData();
            table.size = names.size();
        }
        const auto it = table.index.constFind(name.toLower());
        if (it == table.index.cend()) {
            if (attempt == 1) return -1;
            continue;
        }
        if (matches(*it)) return *it;
    }
    for (qsizetype k = 0; k < names.size(); ++k)
        if (matches(static_cast<int>(k))) return static_cast<int>(k);
    return -1;
}

DbValue Recordset::Fields(const QString& name) const {
    requireOpen();
    const int k = fieldIndex(name);
    if (k < 0) throw DbError(dbErrItemNotFound, "Item not found in this collection.");
    return Fields(k);
}

DbValue Recordset::Fields(int index) const {
    requireOpen();
    if (index < 0 || index >= FieldCount()) throw DbError(dbErrItemNotFound, "Item not found in this collection.");
    if (IsBOF() || IsEOF()) noCurrentRecord();
    if (cursor) return columnValue(cursor->statement.st, index);
    if (part && inPart[static_cast<size_t>(pos)]) {
        const int slot = part->slot[static_cast<size_t>(index)];
        if (slot >= 0) return rows[static_cast<size_t>(pos)][static_cast<size_t>(slot)];
        readWholeRow();
    }
    return rows[static_cast<size_t>(pos)][static_cast<size_t>(index)];
}

QString Recordset::FieldName(int index) const {
    requireOpen();
    if (index < 0 || index >= FieldCount()) throw DbError(dbErrItemNotFound, "Item not found in this collection.");
    return names[index];
}

// ---------------------------------------------------------------------------
// Column definitions

namespace {

bool isIdentifier(const QString& s) {
    static const QRegularExpression re("^[A-Za-z_][A-Za-z0-9_]*$");
    return re.match(s).hasMatch();
}

}  // namespace

QString Jet_Column_SQL(const QString& name, const QString& jetType, bool noCase) {
    if (!isIdentifier(name)) throw DbError(dbErrInvalidFieldType, "Invalid field name '" + name + "'.");
    static const QRegularExpression re(
        R"(^\s*([A-Za-z]+)\s*(?:\(\s*(\d+)\s*\))?\s*(?:CONSTRAINT\s+([A-Za-z_][A-Za-z0-9_]*)\s+PRIMARY\s+KEY)?\s*(?:REFERENCES\s+([A-Za-z_][A-Za-z0-9_]*))?\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(jetType);
    if (!m.hasMatch()) throw DbError(dbErrInvalidFieldType, "Invalid field data type.");
    const QString word = m.captured(1).toUpper();
    const QString size = m.captured(2);
    const QString pkName = m.captured(3);
    const QString references = m.captured(4);
    const QString collate = noCase ? " COLLATE NOCASE" : "";

    QString def;
    if (word == "AUTOINCREMENT" || word == "COUNTER") {
        def = name + " INTEGER" + (pkName.isEmpty() ? QString() : " CONSTRAINT " + pkName) +
              " PRIMARY KEY AUTOINCREMENT";
    } else if (word == "VARCHAR" || word == "TEXT" || word == "CHAR") {
        const QString n = size.isEmpty() ? QString("255") : size;
        def = name + " VARCHAR(" + n + ") CONSTRAINT size_" + name + " CHECK (length(" + name + ") <= " + n + ")" +
              collate;
    } else if (!size.isEmpty()) {
        throw DbError(dbErrInvalidFieldType, "Invalid field data type.");
    } else if (word == "MEMO" || word == "LONGTEXT") {
        def = name + " LONGTEXT" + collate;
    } else {
        static const std::map<QString, QString> kTypes = {
            {"SHORT", "SHORT"},       {"SMALLINT", "SHORT"},   {"INTEGER2", "SHORT"}, {"INTEGER", "INTEGER"},
            {"INT", "INTEGER"},       {"LONG", "LONG"},        {"INTEGER4", "LONG"},  {"SINGLE", "SINGLE"},
            {"REAL", "SINGLE"},       {"FLOAT4", "SINGLE"},    {"DOUBLE", "DOUBLE"},  {"FLOAT", "DOUBLE"},
            {"BIT", "BIT"},           {"YESNO", "BIT"},        {"LOGICAL", "BIT"},    {"DATE", "DATE"},
            {"TIME", "TIME"},         {"DATETIME", "DATETIME"}, {"CURRENCY", "CURRENCY"},
        };
        const auto it = kTypes.find(word);
        if (it == kTypes.end()) throw DbError(dbErrInvalidFieldType, "Invalid field data type.");
        def = name + " " + it->second;
        if (!pkName.isEmpty()) def += " CONSTRAINT " + pkName + " PRIMARY KEY";
    }
    if (!references.isEmpty()) def += " REFERENCES " + references;
    return def;
}

QString Jet_Create_Table_SQL(const QString& table, const std::vector<Jet_Column>& columns, bool noCase) {
    if (!isIdentifier(table)) throw DbError(dbErrInvalidFieldType, "Invalid table name '" + table + "'.");
    QStringList defs;
    for (const Jet_Column& c : columns) defs << Jet_Column_SQL(c.name, c.type, noCase);
    return "CREATE TABLE " + table + " (" + defs.join(", ") + ")";
}

}  // namespace platform
