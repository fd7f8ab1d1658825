#include "interface/export_files.h"

#include "database/settings.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/export_records.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "platform/checked_file.h"
#include "platform/codepage.h"
#include "platform/raster_canvas.h"
#include "sheets/engine/jpeg_save.h"
#include "sheets/engine/sheet_state.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>

#include <sys/stat.h>

#include <future>
#include <memory>
#include <vector>

QStringList Interface_Export_Failures;
QDateTime Interface_Name_Clock;

namespace {

const QByteArray kCrLf = "\r\n";

// Spaces off both ends, as the writers trim a line (NUL and other characters stay).
QString trimSpaces(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

QByteArray encoded(const QString& text) {
    return platform::encodeCodePage(text, platform::codePageForCountry(strMultiCountry));
}

void failed(const QString& procedure, const QString& path, const QString& reason) {
    RunTimeErr_LogSave(procedure, path + ": " + reason);
    Interface_Export_Failures << path + ": " + reason;
}

// The files of the run that collects them (Interface_Files_Begin), each with
// the writer that logs its failure; none while no run collects.
struct Kept_File {
    const char* procedure;
    platform::Checked_File_Job job;
};
std::vector<Kept_File> keptFiles;
bool collecting = false;
// What the collecting run saw of the files it read or looked for, once each.
std::vector<Interface_Kept_Files::Seen> runSeenFiles;

Interface_Kept_Files::Seen seenNow(const QString& path) {
    Interface_Kept_Files::Seen seen{path};
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        seen.exists = true;
        seen.size = st.st_size;
        seen.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        seen.inode = st.st_ino;
    }
    return seen;
}

void noteSeen(const QString& path) {
    for (const Interface_Kept_Files::Seen& s : runSeenFiles)
        if (s.path == path) return;
    runSeenFiles.push_back(seenNow(path));
}

Kept_File* keptFile(const QString& path) {
    for (Kept_File& kept : keptFiles)
        if (kept.job.path == path) return &kept;
    return nullptr;
}

// Whether the file is there, or kept by the run to be written.
bool fileExists(const QString& path) {
    if (keptFile(path)) return true;
    if (collecting) noteSeen(path);
    return QFile::exists(path);
}

// The whole file under a temporary name in its folder, renamed over `path`
// when complete and checked on the disk; owner-only like the rest of the
// install. While a run collects, the file is kept for the run to write.
bool writeWhole(const char* procedure, const QString& path, const QByteArray& bytes, QString* error) {
    if (!collecting) return platform::Write_File_Checked(path, bytes, error, platform::kOwnerOnlyFile);
    if (Kept_File* kept = keptFile(path)) {
        kept->job.bytes = bytes;
        return true;
    }
    Kept_File kept{procedure, {}};
    kept.job.path = path;
    kept.job.bytes = bytes;
    kept.job.mode = platform::kOwnerOnlyFile;
    keptFiles.push_back(std::move(kept));
    return true;
}

// The file's content (empty when it does not exist); false when it exists and cannot be read.
bool readExisting(const QString& path, QByteArray* bytes, QString* error) {
    if (const Kept_File* kept = keptFile(path)) {
        *bytes = kept->job.bytes;
        return true;
    }
    if (collecting) noteSeen(path);
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    return true;
}

void append(const char* procedure, const QString& path, const QByteArray& bytes) {
    QString error;
    if (!collecting) {
        if (!platform::Append_File_Checked(path, bytes, &error, platform::kOwnerOnlyFile))
            failed(procedure, path, error);
        return;
    }
    QByteArray content;
    if (!readExisting(path, &content, &error)) {
        failed(procedure, path, error);
        return;
    }
    writeWhole(procedure, path, content + bytes, &error);
}

// The asked name, cleaned of its CR LF pairs and trimmed, and stored back.
QString askedName() {
    QString& asked = Interface_Member_Info.result_file_name;
    asked = asked.remove(QStringLiteral("\r\n")).trimmed();
    return asked;
}

// A name that stays a plain file name inside the write folder.
bool plainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    return !name.contains('/') && !name.contains('\\') && !name.contains(QChar(0));
}

QString extension(int16_t csv) { return csv == -1 ? QStringLiteral(".CSV") : QStringLiteral(".TXT"); }

QString periodMark(int16_t pedometer) {
    if (pedometer != -1) return {};
    return tfLifeCorder15Day ? QStringLiteral("_14") : QStringLiteral("_30");
}

QString separatorOf(int code) {
    if (code == 1) return QStringLiteral("-");
    if (code == 2) return QStringLiteral("_");
    return {};
}

QString fittedId(const QString& id) {
    if (intIDFormat <= 0) return {};
    if (id.size() >= intIDFormat) return id.right(intIDFormat);
    return QString(intIDFormat - id.size(), QLatin1Char('0')) + id;
}

}  // namespace

QString Interface_Write_Folder() {
    QString folder = strInterfaceWriteFilePath.trimmed();
    if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
    return folder;
}

QString Make_TEXT_File_Name_For_Interface(const QString& strMemberID, const QString& strMemberName) {
    Fill_LogSave("FUNCTIOM", "Make_TEXT_File_Name_For_Interface", 4);
    const QDateTime now = Interface_Name_Clock.isValid() ? Interface_Name_Clock : QDateTime::currentDateTime();
    const int parts[] = {intTextFileNameFirstIndex, intTextFileNameSecondIndex, intTextFileNameThirdIndex,
                         intTextFileNameFourthIndex, intTextFileNameFifthIndex};
    const int seps[] = {intTextFileNameFirstSep, intTextFileNameSecondSep, intTextFileNameThirdSep,
                        intTextFileNameFourthSep};
    QString name;
    for (int i = 0; i < 5; ++i) {
        switch (parts[i]) {
        case 1: name += now.date().toString("yyyyMMdd"); break;
        case 2: name += now.time().toString("HHmmss"); break;
        case 3: name += fittedId(strMemberID); break;
        case 4: name += strMemberName; break;
        case 5: name += strUserDefineChar; break;
        default: break;
        }
        if (i < 4) name += separatorOf(seps[i]);
    }
    return name;
}

QString Interface_Default_Base_Name(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime) {
    // An ID with a folder separator in it cannot lead out of the write folder.
    QString id = strMemberID;
    id.replace('/', '_').replace('\\', '_').remove(QChar(0));
    return Interface_Write_Folder() + dtDate.toString("yyyyMMdd") + "_" + dtTime.toString("HHmmss") + "_" + id;
}

QString Interface_File_Base_Name(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime) {
    const QString asked = askedName();
    if (!asked.isEmpty()) {
        // A name from the outside program's file keeps only its last component.
        const QString component = QString(asked).replace('\\', '/').section('/', -1);
        if (plainFileName(component)) return Interface_Write_Folder() + component;
    } else if (!tfMakeTextFileNameDefault) {
        const QString composed = Make_TEXT_File_Name_For_Interface(strMemberID, Get_member_Name(strMemberID));
        if (plainFileName(composed)) return Interface_Write_Folder() + composed;
    }
    return Interface_Default_Base_Name(strMemberID, dtDate, dtTime);
}

void Each_Make_File_For_Interface(const QString& strLine, const QDate& dtDate, const QTime& dtTime,
                                  int16_t intCSVFlag, const QString& strMemberID) {
    Fill_LogSave("FUNCTIOM", "Each_Make_File_For_Interface", 4);
    QString path = Interface_File_Base_Name(strMemberID, dtDate, dtTime) + extension(intCSVFlag);
    // An asked or composed name is never written twice: later lines go to the default name.
    if (fileExists(path)) path = Interface_Default_Base_Name(strMemberID, dtDate, dtTime) + extension(intCSVFlag);
    append("Each_Make_File_For_Interface", path, encoded(trimSpaces(strLine)) + kCrLf);
}

void Save_Measure_Result_TEXT_For_Interface(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime,
                                            int16_t intCSVFlag, int16_t intLifeCorderFlag) {
    Fill_LogSave("FUNCTIOM", "Save_Measure_Result_TEXT_For_Interface", 4);
    const QString path = Interface_File_Base_Name(strMemberID, dtDate, dtTime) + periodMark(intLifeCorderFlag) +
                         extension(intCSVFlag);
    QByteArray block = encoded(Make_TEXT_CSV_Measure_Data_For_Interface.text()).left(kInterfaceLineWidth);
    if (block.size() < kInterfaceLineWidth) block.append(kInterfaceLineWidth - block.size(), ' ');
    QByteArray content;
    QString error;
    if (!readExisting(path, &content, &error)) {
        failed("Save_Measure_Result_TEXT_For_Interface", path, error);
        return;
    }
    // The first 5,000 bytes are rewritten; a longer file keeps its tail.
    content = block + content.mid(kInterfaceLineWidth);
    if (!writeWhole("Save_Measure_Result_TEXT_For_Interface", path, content, &error))
        failed("Save_Measure_Result_TEXT_For_Interface", path, error);
}

void Make_Whole_One_File(const QString& strLine, const QDate& dtDate, const QTime&, int16_t intCSVFlag) {
    Fill_LogSave("FUNCTIOM", "Make_Whole_One_File", 4);
    const QString path = Interface_Write_Folder() + "ALL MEASURE DATA -" + dtDate.toString("yyyyMMdd") +
                         extension(intCSVFlag);
    QByteArray bytes = encoded(trimSpaces(strLine)) + kCrLf;
    if (intCSVFlag != -1) bytes += kCrLf;
    append("Make_Whole_One_File", path, bytes);
}

void Save_Measure_Result_JPG_For_Interface(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime,
                                           int16_t intLifeCorderFlag) {
    Fill_LogSave("FUNCTIOM", "Save_Measure_Result_JPG_For_Interface", 4);
    const bool pedometer = intLifeCorderFlag == -1;
    platform::Canvas* target = pedometer ? &Sheet_Export_LifeCorder_Target() : Sheet_Targets.picMemberResultForInterface;
    auto* raster = dynamic_cast<platform::RasterCanvas*>(target);
    if (!raster) raster = pedometer ? &Export_LifeCorder_Canvas() : &Export_Page_Canvas();
    const QString path = Interface_File_Base_Name(strMemberID, dtDate, dtTime) +
                         (pedometer ? periodMark(intLifeCorderFlag) : QString()) + ".JPG";
    if (collecting) {
        // Encoded by the run's writer, beside the other files; the picture as it is now.
        writeWhole("Save_Measure_Result_JPG_For_Interface", path, {}, nullptr);
        keptFile(path)->job.make = [picture = raster->Image()](QByteArray* bytes, QString* why) {
            clsJPGLibrary jpg;
            *why = QStringLiteral("no memory for the picture");
            return jpg.CreateFromPicture(picture) && Encode_JPG(jpg, kInterfaceJpegQuality, bytes, why);
        };
        return;
    }
    // The sheets' JPEG writer: written beside the file and renamed over it when complete.
    clsJPGLibrary jpg;
    QString error = QStringLiteral("no memory for the picture");
    if (!jpg.CreateFromPicture(raster->Image()) ||
        !SaveJPG(jpg, path, kInterfaceJpegQuality, &error, platform::kOwnerOnlyFile))
        failed("Save_Measure_Result_JPG_For_Interface", path, error);
}

void Interface_Files_Begin() {
    keptFiles.clear();
    runSeenFiles.clear();
    collecting = true;
}

namespace {

// Ends the collecting: the run's files and what it saw of the others.
Interface_Kept_Files takeKeptFiles() {
    collecting = false;
    Interface_Kept_Files kept;
    for (Kept_File& file : keptFiles) {
        kept.jobs.push_back(std::move(file.job));
        kept.procedures.push_back(file.procedure);
    }
    keptFiles.clear();
    kept.seen = std::move(runSeenFiles);
    runSeenFiles.clear();
    return kept;
}

}  // namespace

Interface_Kept_Files Interface_Files_Keep() {
    Interface_Kept_Files kept = takeKeptFiles();
    for (platform::Checked_File_Job& job : kept.jobs) {
        if (!job.make) continue;
        // Encoded now on a thread of its own; the writer takes what it made.
        struct Made {
            bool ok = false;
            QByteArray bytes;
            QString error;
        };
        std::shared_future<Made> made = std::async(std::launch::async, [make = std::move(job.make)] {
                                            Made m;
                                            m.ok = make(&m.bytes, &m.error);
                                            return m;
                                        }).share();
        job.make = [made](QByteArray* bytes, QString* error) {
            const Made& m = made.get();
            *bytes = m.bytes;
            *error = m.error;
            return m.ok;
        };
    }
    return kept;
}

bool Interface_Files_Still_Hold(const Interface_Kept_Files& kept) {
    for (const Interface_Kept_Files::Seen& seen : kept.seen)
        if (!(seenNow(seen.path) == seen)) return false;
    return true;
}

void Interface_Files_Write_Kept(Interface_Kept_Files& kept) {
    // The event loop goes on while the files reach the disk (a measurement's
    // reply among its events); a run asked for meanwhile waits in the queue.
    platform::Write_Files_Checked(kept.jobs, [] {
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    for (size_t k = 0; k < kept.jobs.size(); ++k)
        if (!kept.jobs[k].ok) failed(kept.procedures[k], kept.jobs[k].path, kept.jobs[k].error);
}

void Interface_Files_Write() {
    Interface_Kept_Files kept = takeKeptFiles();
    Interface_Files_Write_Kept(kept);
}
