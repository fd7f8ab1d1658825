#include "foundation/country_files.h"

#include "foundation/folders.h"
#include "foundation/logs.h"
#include "platform/checked_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace {

// A shipped file as it was copied into the install folder: its size and the
// digest of its content (a time would not tell an edit made at once after the copy).
struct Shipped_Stamp {
    qint64 size = 0;
    QByteArray digest;  // hexadecimal SHA-1
};

// The record: the country whose files were copied and every file copied, by its
// path below the install folder ("IMAGE/QALM610 MAIN.JPG").
struct Shipped_Record {
    QString country;
    std::map<QString, Shipped_Stamp> files;
    bool changed = false;
};

// The round the copies of an install in progress go into, and what is noted
// once it is written: each copy with the stamp its writer took of the bytes,
// and the record to write then.
struct Pending_Copy {
    QString path;
    QString relative;
    std::shared_ptr<Shipped_Stamp> stamp;
    bool picture = false;  // a copy of a missing file, whose loss JPGDataFile_Copy logs too
};
std::vector<platform::Checked_File_Job>* gRound = nullptr;

// Copies made one at a time keep the windows answering between them. While a
// round is only being collected nothing is copied yet, and an event handled
// then could reach the round (a login ending it) before it has its writer.
void keepWindowsAlive() {
    if (!gRound) QCoreApplication::processEvents();
}
std::vector<Pending_Copy> gPending;
std::optional<Shipped_Record> gPendingRecord;

// The entries of the program's folders, each listed once during an install,
// which looks for every pattern in the same folders more than once.
std::map<QString, QStringList>* gListings = nullptr;

// Matching_Files of a program folder, from its listing while an install runs.
QStringList shippedMatching(const QString& folder, const QString& pattern) {
    if (!gListings) return Matching_Files(folder, pattern);
    const QString key = folder.endsWith('/') ? folder : folder + '/';
    auto listed = gListings->find(key);
    if (listed == gListings->end()) listed = gListings->emplace(key, Matching_Files(key, "*")).first;
    return Matching_Names(listed->second, pattern);
}

const char* const kPicturePatterns[] = {"*.JPG", "*.SVG"};
const char* const kCommentDatabase = "PyranoComment.mdb";

QString recordPath() { return INSTALL_ROOT + kShippedFilesRecord; }

// SHA-1 by the crypto library, several times faster than Qt's own on the
// megabytes of pictures a first start copies. A failure gives an empty digest,
// which matches no file: the file is then taken as the user's.
class Sha1_Digest {
public:
    Sha1_Digest() : context_(EVP_MD_CTX_new()) {
        ok_ = context_ && EVP_DigestInit_ex(context_, EVP_sha1(), nullptr) == 1;
    }
    ~Sha1_Digest() { EVP_MD_CTX_free(context_); }
    Sha1_Digest(const Sha1_Digest&) = delete;
    Sha1_Digest& operator=(const Sha1_Digest&) = delete;
    void Add(const QByteArray& bytes) {
        ok_ = ok_ && EVP_DigestUpdate(context_, bytes.constData(), static_cast<size_t>(bytes.size())) == 1;
    }
    QByteArray Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!ok_ || EVP_DigestFinal_ex(context_, digest, &length) != 1) return {};
        return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length)).toHex();
    }

private:
    EVP_MD_CTX* context_;
    bool ok_ = false;
};

Shipped_Stamp stampOf(const QByteArray& bytes) {
    Sha1_Digest digest;
    digest.Add(bytes);
    return {bytes.size(), digest.Hex()};
}

Shipped_Stamp stampOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {-1, {}};
    Sha1_Digest digest;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 16);
        if (piece.isEmpty()) break;
        digest.Add(piece);
    }
    return {file.size(), digest.Hex()};
}

bool leftAlone(const QString& path, const Shipped_Stamp& s) {
    const QFileInfo file(path);
    if (!file.isFile() || file.size() != s.size) return false;
    return stampOfFile(path).digest == s.digest;
}

Shipped_Record readRecord() {
    Shipped_Record record;
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly)) return record;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 2 && fields[0] == QLatin1String("country")) record.country = fields[1];
        else if (fields.size() == 3)
            record.files[fields[0]] = {fields[1].toLongLong(), fields[2].toLatin1()};
    }
    return record;
}

void writeRecord(const Shipped_Record& record) {
    QString text = "country\t" + record.country + "\n";
    for (const auto& [path, s] : record.files)
        text += path + "\t" + QString::number(s.size) + "\t" + QString::fromLatin1(s.digest) + "\n";
    QString error;
    if (!platform::Write_File_Checked(recordPath(), text.toUtf8(), &error, platform::kOwnerOnlyFile))
        RunTimeErr_LogSave("Country_Files_Install", Error_Text(75, recordPath() + ": " + error));
}

// The files the folder ships, by their path below the install folder.
std::map<QString, QString> shippedFilesOf(const QString& source) {
    std::map<QString, QString> files;
    for (const char* pattern : kPicturePatterns)
        for (const QString& name : shippedMatching(source, pattern)) files["IMAGE/" + name] = source + name;
    if (QFileInfo::exists(source + kCommentDatabase)) files[QString("DATABASE/") + kCommentDatabase] = source + kCommentDatabase;
    return files;
}

bool sameContent(const QString& a, const QString& b) {
    if (QFileInfo(a).size() != QFileInfo(b).size()) return false;
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16)) return false;
    }
    return true;
}

// The copy of `from` to `to` (over an older file), private to the user, as a
// file of a round: the source is read and stamped by the round's writer.
Pending_Copy copyJob(const QString& from, const QString& to, const QString& relative, bool picture,
                     std::vector<platform::Checked_File_Job>* round) {
    auto stamp = std::make_shared<Shipped_Stamp>();
    platform::Checked_File_Job job;
    job.path = to;
    job.mode = platform::kOwnerOnlyFile;
    job.make = [from, stamp](QByteArray* bytes, QString* error) {
        QFile source(from);
        if (!source.open(QIODevice::ReadOnly)) {
            *error = source.errorString();
            return false;
        }
        *bytes = source.readAll();
        if (source.error() != QFileDevice::NoError) {
            *error = source.errorString();
            return false;
        }
        *stamp = stampOf(*bytes);
        return true;
    };
    round->push_back(std::move(job));
    return {to, relative, stamp, picture};
}

// The copy added to the round of the install in progress.
void copyShipped(const QString& from, const QString& to, const QString& relative, bool picture = false) {
    gPending.push_back(copyJob(from, to, relative, picture, gRound));
}

// The program's DATAFILE folder and each country's folder in it.
QStringList shippingFolders() {
    const QString datafile = strAppPath + "DATAFILE/";
    QStringList folders{datafile};
    for (const QString& c : QDir(datafile).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) folders << datafile + c + "/";
    return folders;
}

// An install folder made before the record: a file that is byte for byte the
// file of its name that some country ships is taken as shipped and left alone.
void adoptUnrecorded(Shipped_Record& record) {
    // A folder that holds none of the kinds of file shipped (a first start) has nothing to adopt.
    bool anyInstalled = QFileInfo::exists(Install_Folder("DATABASE") + kCommentDatabase);
    for (const char* pattern : kPicturePatterns)
        anyInstalled = anyInstalled || !Matching_Files(Install_Folder("IMAGE"), pattern).isEmpty();
    if (!anyInstalled) return;
    for (const QString& folder : shippingFolders())
        for (const auto& [relative, source] : shippedFilesOf(folder)) {
            const QString installed = INSTALL_ROOT + relative;
            if (record.files.count(relative) || !QFileInfo::exists(installed) || !sameContent(installed, source)) continue;
            record.files[relative] = stampOfFile(installed);
            record.changed = true;
        }
}

// Whether the file at `installed` is byte for byte the file at `relative` that
// some country (or the plain DATAFILE folder) ships.
bool shippedBySomeCountry(const QString& installed, const QString& relative) {
    for (const QString& folder : shippingFolders()) {
        const std::map<QString, QString> files = shippedFilesOf(folder);
        const auto shipped = files.find(relative);
        if (shipped != files.end() && sameContent(installed, shipped->second)) return true;
    }
    return false;
}

// The files of the country before that are still as they came become the new
// country's: replaced by its file of the same name, removed where it has none.
// A file the user changed or removed leaves the record and stays as it is.
void replaceUntouched(Shipped_Record& record, const std::map<QString, QString>& files) {
    for (auto it = record.files.begin(); it != record.files.end();) {
        const QString installed = INSTALL_ROOT + it->first;
        if (!leftAlone(installed, it->second)) {
            it = record.files.erase(it);
            record.changed = true;
            continue;
        }
        const auto shipped = files.find(it->first);
        if (shipped == files.end()) {
            if (QFile::remove(installed)) {
                it = record.files.erase(it);
                record.changed = true;
            } else {
                RunTimeErr_LogSave("Country_Files_Install", Error_Text(75, installed));
                ++it;
            }
            continue;
        }
        if (!sameContent(shipped->second, installed)) copyShipped(shipped->second, installed, it->first);
        ++it;
        keepWindowsAlive();
    }
}

}  // namespace

QString Country_DataFile_Folder(const QString& country) {
    const QString datafile = strAppPath + "DATAFILE/";
    const QString own = datafile + country.trimmed() + "/";
    if (!country.trimmed().isEmpty() && QFileInfo(own).isDir()) return own;
    if (QFileInfo(datafile + "ENGLISH/").isDir()) return datafile + "ENGLISH/";
    return datafile;
}

QString Country_Files_Installed_Country() { return readRecord().country; }

void Country_Files_Install(const QString& country) {
    std::vector<platform::Checked_File_Job> round;
    Country_Files_Install(country, &round);
    platform::Write_Files_Checked(round, {}, platform::Group_Sync::Together);
    Country_Files_Round_Written(round);
}

void Country_Files_Install(const QString& country, std::vector<platform::Checked_File_Job>* round) {
    Fill_LogSave("FUNCTIOM", "Country_Files_Install", 4);
    std::map<QString, QStringList> listings;
    gListings = &listings;
    struct Listed { ~Listed() { gListings = nullptr; } } listed;
    const QString source = Country_DataFile_Folder(country);
    const std::map<QString, QString> files = shippedFilesOf(source);
    const bool recorded = QFileInfo::exists(recordPath());
    Shipped_Record record = readRecord();
    gRound = round;
    gPending.clear();
    if (!recorded) adoptUnrecorded(record);
    if (record.country != country) {
        replaceUntouched(record, files);
        record.country = country;
        record.changed = true;
    }
    // What the country ships and the install folder lacks.
    for (const char* pattern : kPicturePatterns) Copy_All_JPG_File_For_ResultSecondPage(pattern, source);
    const QString database = Install_Folder("DATABASE") + kCommentDatabase;
    if (files.count(QString("DATABASE/") + kCommentDatabase) && !QFileInfo::exists(database))
        JPGDataFile_Copy(database, source + kCommentDatabase);
    gRound = nullptr;
    gPendingRecord = std::move(record);
}

void Country_Files_Round_Written(const std::vector<platform::Checked_File_Job>& round) {
    if (!gPendingRecord) return;
    Shipped_Record record = std::move(*gPendingRecord);
    gPendingRecord.reset();
    std::map<QString, const platform::Checked_File_Job*> written;
    for (const platform::Checked_File_Job& job : round) written[job.path] = &job;
    for (const Pending_Copy& copy : gPending) {
        const auto job = written.find(copy.path);
        if (job != written.end() && job->second->ok) {
            record.files[copy.relative] = *copy.stamp;
            record.changed = true;
            continue;
        }
        RunTimeErr_LogSave("Country_Files_Install " + copy.path,
                           job == written.end() ? QStringLiteral("not written") : job->second->error);
        if (copy.picture) RunTimeErr_LogSave("JPGDataFile_Copy", Error_Text(75, "Path/File access error"));
    }
    gPending.clear();
    if (record.changed) writeRecord(record);
}

void Copy_All_JPG_File_For_ResultSecondPage(const QString& strFindFileName,
                                            const QString& strTempTorvanelProgramInstallPath) {
    Fill_LogSave("FUNCTIOM", "Copy_All_JPG_File_For_ResultSecondPage", 4);
    QString folder = strTempTorvanelProgramInstallPath;
    if (!folder.endsWith('/')) folder += '/';
    const QString image = Install_Folder("IMAGE");
    for (const QString& name : shippedMatching(folder, strFindFileName)) {
        if (!QFileInfo::exists(image + name)) JPGDataFile_Copy(image + name, folder + name);
        keepWindowsAlive();
    }
}

void JPGDataFile_Copy(const QString& strCopyFullDestinationFileName, const QString& strCopyFullFileName) {
    Fill_LogSave("FUNCTIOM", "JPGDataFile_Copy", 4);
    const int handle = CreateFile_Handle(strCopyFullFileName);
    if (handle == -1) return;
    ::close(handle);
    if (QFileInfo::exists(strCopyFullDestinationFileName)) return;
    // The copy is the user's own: readable and writable by its owner only. It is
    // written whole and synced before it takes its name, so a cut copy never
    // stands as an empty or short file that is then never copied again.
    const QString relative = QDir(INSTALL_ROOT).relativeFilePath(strCopyFullDestinationFileName);
    if (gRound) {
        copyShipped(strCopyFullFileName, strCopyFullDestinationFileName, relative, true);
        return;
    }
    std::vector<platform::Checked_File_Job> round;
    copyJob(strCopyFullFileName, strCopyFullDestinationFileName, relative, true, &round);
    if (!platform::Write_Files_Checked(round)) {
        RunTimeErr_LogSave("Country_Files_Install " + strCopyFullDestinationFileName, round.front().error);
        RunTimeErr_LogSave("JPGDataFile_Copy", Error_Text(75, "Path/File access error"));
    }
}

// Opens an existing file and returns its descriptor (the caller closes it), -1 after
// logging an error. Linux has no mandatory locks, so a file another program holds
// open still opens; it is opened for reading so installed, read-only files copy too.
int CreateFile_Handle(const QString& sFileName) {
    Fill_LogSave("FUNCTIOM", "CreateFile_Handle", 4);
    const int fd = ::open(QFile::encodeName(sFileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) RunTimeErr_LogSave("CreateFile_Handle", Error_Text(75, QString::fromLocal8Bit(std::strerror(errno))));
    return fd;
}

void Country_Files_Restored(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Country_Files_Restored", 4);
    const QString relative = QDir(INSTALL_ROOT).relativeFilePath(path);
    Shipped_Record record = readRecord();
    const auto known = record.files.find(relative);
    if (QFileInfo(path).isFile() && shippedBySomeCountry(path, relative)) {
        const Shipped_Stamp stamp = stampOfFile(path);
        if (known != record.files.end() && known->second.size == stamp.size && known->second.digest == stamp.digest)
            return;
        record.files[relative] = stamp;
    } else if (known != record.files.end()) {
        record.files.erase(known);
    } else {
        return;
    }
    writeRecord(record);
}

namespace {

const char* const kShippedSounds[] = {"Connect.wav", "ReceiveData.wav", "ReceivedDataError.wav"};

// The round of copies under way, written on a thread of its own.
struct Shipped_Round {
    std::vector<platform::Checked_File_Job> jobs;
    size_t sounds = 0;          // the first jobs: the sounds; the country's files after them
    bool countryFiles = false;  // the country's files are in the round
    std::thread writer;
    ~Shipped_Round() {
        if (writer.joinable()) writer.join();
    }
};
std::unique_ptr<Shipped_Round> shippedRound;
// A round to begin later (Shipped_Files_Copy_Begin_Later): whether with the country's files.
std::optional<bool> pendingRound;

}  // namespace

void Shipped_Files_Copy_Begin(bool withCountryFiles) {
    Shipped_Files_Copy_End();
    const QString source = strAppPath + "DATAFILE/";
    // The round is published once its writer runs, so that an end asked for
    // meanwhile finds either no round or one it can wait for.
    auto round = std::make_unique<Shipped_Round>();
    std::vector<platform::Checked_File_Job>& jobs = round->jobs;
    // The copy is the user's own: readable and writable by its owner only. It is
    // written whole and synced before it takes its name, so a cut copy never
    // stands as an empty or short file that is then never copied again.
    for (const char* sound : kShippedSounds) {
        const QString target = Install_Folder("SOUND") + sound;
        if (QFileInfo::exists(target) || !QFileInfo::exists(source + sound)) continue;
        jobs.push_back(platform::Checked_Copy_Job(source + sound, target, platform::kOwnerOnlyFile));
    }
    round->sounds = jobs.size();
    round->countryFiles = withCountryFiles;
    if (withCountryFiles) Country_Files_Install(strMultiCountry, &jobs);
    // Many small files: all written, then all synced, then their names. The round
    // keeps the ordinary priority: logging in waits for it, and a thread of idle
    // priority would wait as long as any other program keeps the processors busy.
    round->writer = std::thread([&jobs] {
        platform::Write_Files_Checked(jobs, {}, platform::Group_Sync::Together);
    });
    shippedRound = std::move(round);
}

void Shipped_Files_Copy_Begin_Later(bool withCountryFiles) {
    Shipped_Files_Copy_End();
    pendingRound = withCountryFiles;
}

void Shipped_Files_Copy_Begin_Pending() {
    if (!pendingRound) return;
    const bool withCountryFiles = *pendingRound;
    pendingRound.reset();
    Shipped_Files_Copy_Begin(withCountryFiles);
}

void Shipped_Files_Copy_End() {
    Shipped_Files_Copy_Begin_Pending();
    if (!shippedRound) return;
    shippedRound->writer.join();
    const std::unique_ptr<Shipped_Round> round = std::move(shippedRound);
    for (size_t k = 0; k < round->sounds; ++k)
        if (!round->jobs[k].ok) RunTimeErr_LogSave("copyIfMissing " + round->jobs[k].path, round->jobs[k].error);
    if (round->countryFiles) Country_Files_Round_Written(round->jobs);
}
