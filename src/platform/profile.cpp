#include "platform/profile.h"

#include "platform/checked_file.h"
#include "platform/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>
#include <time.h>

#include <map>
#include <vector>

namespace platform {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// One line of the file as raw bytes (without its line end) and as text.
struct RawLine {
    qsizetype start = 0;   // byte offset of the line in the file
    qsizetype length = 0;  // bytes before the line end
    QString text;
};

struct ParsedFile {
    QByteArray bytes;
    bool utf8 = false;
    QString codePage;
    QByteArray eol = "\r\n";
    std::vector<RawLine> lines;
    // folded section name -> folded key -> value (first occurrence wins)
    QHash<QString, QHash<QString, QString>> values;
};

QString fold(const QString& name) { return name.trimmed().toCaseFolded(); }

// A section line "[name]"; returns false for any other line.
bool sectionName(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (!t.startsWith('[')) return false;
    const qsizetype close = t.indexOf(']');
    *name = close < 0 ? t.mid(1) : t.mid(1, close - 1);
    return true;
}

// A key line "key=value"; comment lines and lines without "=" are not keys.
bool keyLine(const QString& line, QString* key, QString* value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';')) return false;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return false;
    *key = line.left(eq);
    *value = line.mid(eq + 1);
    return true;
}

QString decodeLine(const ParsedFile& f, qsizetype start, qsizetype length) {
    const QByteArray raw = f.bytes.mid(start, length);
    return f.utf8 ? QString::fromUtf8(raw) : decodeCodePage(raw, f.codePage);
}

void parse(ParsedFile& f) {
    qsizetype pos = 0;
    if (f.bytes.startsWith(kUtf8Bom)) {
        f.utf8 = true;
        pos = kUtf8Bom.size();
    } else {
        f.utf8 = isValidUtf8(f.bytes);
    }
    if (f.bytes.contains("\n") && !f.bytes.contains("\r\n")) f.eol = "\n";
    QHash<QString, QString>* current = nullptr;
    const qsizetype n = f.bytes.size();
    while (pos <= n) {
        qsizetype end = f.bytes.indexOf('\n', pos);
        if (end < 0) end = n;
        qsizetype len = end - pos;
        if (len > 0 && f.bytes[pos + len - 1] == '\r') --len;
        if (pos == n && end == n) break;
        RawLine line{pos, len, decodeLine(f, pos, len)};
        QString name, key, value;
        if (sectionName(line.text, &name)) {
            const QString folded = fold(name);
            current = f.values.contains(folded) ? nullptr : &f.values[folded];
        } else if (current && keyLine(line.text, &key, &value)) {
            const QString folded = fold(key);
            if (!current->contains(folded)) current->insert(folded, value);
        }
        f.lines.push_back(std::move(line));
        pos = end + 1;
    }
}

// Parsed files by path, re-read when the file's identity, size or time changes.
// A file modified within a second of being read may change again without its time
// moving (file times are coarse), so such a read is not trusted for the next lookup.
struct CacheEntry {
    bool settled = false;
    struct timespec mtime {};
    off_t size = -1;
    ino_t inode = 0;
    QString codePage;
    ParsedFile file;
};
std::map<QString, CacheEntry>& cache() {
    static std::map<QString, CacheEntry> c;
    return c;
}

const ParsedFile* load(const QString& path, const QString& codePage) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cache().erase(path);
        return nullptr;
    }
    auto it = cache().find(path);
    if (it != cache().end() && it->second.settled && it->second.size == st.st_size && it->second.inode == st.st_ino &&
        it->second.mtime.tv_sec == st.st_mtim.tv_sec && it->second.mtime.tv_nsec == st.st_mtim.tv_nsec &&
        it->second.codePage == codePage) {
        return &it->second.file;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    CacheEntry entry;
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    entry.settled = now.tv_sec - st.st_mtim.tv_sec >= 2;
    entry.mtime = st.st_mtim;
    entry.size = st.st_size;
    entry.inode = st.st_ino;
    entry.codePage = codePage;
    entry.file.bytes = file.readAll();
    entry.file.codePage = codePage;
    // The same bytes as read before (a file just written, read again at every
    // lookup until it settles): the same entries, without parsing them again.
    if (it != cache().end() && it->second.codePage == codePage && it->second.file.bytes == entry.file.bytes) {
        entry.file = std::move(it->second.file);
        it->second = std::move(entry);
        return &it->second.file;
    }
    parse(entry.file);
    auto& slot = cache()[path];
    slot = std::move(entry);
    return &slot.file;
}

QString trimTrailingBlanks(QString s) {
    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\t')) s.chop(1);
    return s;
}

}  // namespace

QString profileGetString(const QString& path, const QString& section, const QString& key,
                         const QString& def, const QString& codePage, int bufferSize) {
    const QString fallback = trimTrailingBlanks(def).left(bufferSize - 1);
    const ParsedFile* f = load(path, codePage);
    if (!f) return fallback;
    const auto s = f->values.constFind(fold(section));
    if (s == f->values.constEnd()) return fallback;
    const auto v = s->constFind(fold(key));
    if (v == s->constEnd()) return fallback;
    return v->left(bufferSize - 1);
}

bool profileHasKey(const QString& path, const QString& section, const QString& key, const QString& codePage) {
    const ParsedFile* f = load(path, codePage);
    if (!f) return false;
    const auto s = f->values.constFind(fold(section));
    return s != f->values.constEnd() && s->contains(fold(key));
}

bool profileWriteString(const QString& path, const QString& section, const QString& key,
                        const QString& value, const QString& codePage) {
    ParsedFile f;
    const bool existed = QFileInfo::exists(path);
    {
        QFile in(path);
        if (existed) {
            if (!in.open(QIODevice::ReadOnly)) return false;
            f.bytes = in.readAll();
        }
    }
    f.codePage = codePage;
    parse(f);
    auto encode = [&](const QString& text) {
        return f.utf8 && !f.bytes.isEmpty() ? text.toUtf8() : encodeCodePage(text, codePage);
    };
    const QByteArray newLine = encode(key.trimmed() + "=" + value);

    // Find the section and, inside it, the key line or the last non-blank line.
    const QString wantSection = fold(section), wantKey = fold(key);
    bool inSection = false, sectionFound = false;
    qsizetype replaceStart = -1, replaceLen = 0, insertAfter = -1;
    for (const RawLine& line : f.lines) {
        QString name, k, v;
        if (sectionName(line.text, &name)) {
            if (sectionFound && inSection) break;  // left the first matching section
            inSection = fold(name) == wantSection && !sectionFound;
            if (inSection) {
                sectionFound = true;
                insertAfter = line.start + line.length;
            }
            continue;
        }
        if (!inSection) continue;
        if (keyLine(line.text, &k, &v) && fold(k) == wantKey) {
            replaceStart = line.start;
            replaceLen = line.length;
            break;
        }
        if (!line.text.trimmed().isEmpty()) insertAfter = line.start + line.length;
    }

    QByteArray out = f.bytes;
    if (replaceStart >= 0) {
        out.replace(replaceStart, replaceLen, newLine);
    } else if (sectionFound) {
        out.insert(insertAfter, f.eol + newLine);
    } else {
        if (!out.isEmpty() && !out.endsWith('\n')) out += f.eol;
        out += encode("[" + section.trimmed() + "]") + f.eol + newLine + f.eol;
    }

    // Written whole and synced under a temporary name, then renamed. A file
    // written anew keeps its mode; a new one (Torvanel.conf holds the database
    // password) is private to the user.
    const Checked_File_Mode mode{0600, false, true, false};
    const bool written = Write_File_Checked(path, out, nullptr, mode);
    cache().erase(path);
    return written;
}

}  // namespace platform
