/*
 * Builds and checks the folder tree under INSTALL_ROOT, looks up and picks files, and hands work
 * to other programs and the desktop. INSTALL_ROOT has to be filled first, because
 * Checking_The_Torvanel_Directory derives the trace names from it and creates the folders of
 * kInstallFolders below it through makeFolder. A failed creation becomes a numbered error that is
 * either stepped over or shown in a box and logged. File_Exist_Check, Matching_Files and
 * Matching_Names form one chain for wildcard lookups, and Read_Registry_Value compares what
 * GetRegValue finds.
 */
#include "foundation/folders.h"

#include "foundation/app_config.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/checked_file.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

QString INSTALL_ROOT;
QString strAppPath;
QString strTraceFolder;
QString strTraceFile;
bool tfExcelAvailable = false;

// A parent must stand before its children, as "IMAGE/" does before "IMAGE/CURSORS/", because
// makeFolder creates one level at a time. The count 15 is repeated in the header and in the loop
// of Checking_The_Torvanel_Directory, so a new entry means changing all three.
const char* const kInstallFolders[15] = {
    "",
    "DATABASE BACKUP/",
    "DATABASE/",
    "ERROR/",
    "SOUND/",
    "IMAGE/",
    "IMAGE/CURSORS/",
    "FillLog/",
    "VUVI(CSV)/",
    "INTERFACE/",
    "INTERFACE/INTERFACE READ/",
    "INTERFACE/INTERFACE WRITE/",
    "INTERFACE/INTERFACE BACKUP/",
    "INTERFACE/INTERFACE ERROR/",
    "INTERFACE/USB MODE",
};

// "DATABASE" and "DATABASE/" give the same result, since the slash is added only when it is
// absent. Nothing is created or checked on the disk.
QString Install_Folder(const QString& relative) {
    QString path = platform::joinPath(INSTALL_ROOT, relative);
    if (!path.endsWith('/')) path += '/';
    return path;
}

namespace {

struct FolderError {
    int number = 0;
    QString description;
};

// The runtime's error for a failed folder creation: 75 for an access problem,
// which the check steps over, anything else stops it.
FolderError folderErrorFromErrno(int err) {
    // EEXIST belongs to the stepped-over group because under a new root the folders are not probed
    // first, so mkdir may meet one that already stands there. A full disk gives 61 and a missing
    // parent falls to 76, and both end the check.
    switch (err) {
    case EACCES: case EPERM: case EROFS: case EEXIST:
        return {75, "Path/File access error"};
    case ENOSPC: return {61, "Disk full"};
    case EIO: return {57, "Device I/O error"};
    case ENAMETOOLONG: return {52, "Bad file name or number"};
    default: return {76, "Path not found"};
    }
}

// Resets what stands at `path` to plain, owner-writable attributes.
void resetAttributes(const QString& path) {
    QFileInfo info(path);
    // An access error can also come from a folder that could not be made at all; then there is
    // nothing to reset.
    if (!info.exists()) return;
    // Rights are only added to those already present, so group and other permissions stay as they
    // were. A folder also needs the owner's execute bit, without which it cannot be entered.
    QFile::Permissions p = QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner;
    if (info.isDir()) p |= QFile::ExeOwner;
    QFile::setPermissions(path, p);
}

// The advice follows the country setting, compared without regard to case or outer blanks. Any
// value besides the three tested here, "GERMAN" included, gets the English sentence.
QString folderAdvice() {
    const QString root = QDir::toNativeSeparators(INSTALL_ROOT);
    const QString country = strMultiCountry.trimmed().toUpper();
    if (country == "KOREA") return root + QString::fromUtf8("  폴더를 삭제한 후 TORVANEL 프로그램을 다시 실행하십시오.");
    if (country == "JAPAN") return root + QString::fromUtf8("  フォルダを削除してから TORVANEL プログラムを再起動してください。");
    if (country == "CHINA") return QString::fromUtf8("请删除 ") + root + QString::fromUtf8("  文件夹，然后重新启动 TORVANEL 程序。");
    return root + "  Directory Delete And then TORVANEL PROGRAM RESTART AGAIN";
}

// Shows the box first and writes the log entry once the box returns. Only the two labels change
// for German; the log text stays English for every country, and it alone names the folder being
// worked on.
void reportFolderError(const FolderError& e, const QString& folderInWork) {
    const bool german = strMultiCountry.trimmed().toUpper() == "GERMAN";
    const QString text = QString(german ? "Fehler Code = " : "Error Code = ") + QString::number(e.number) +
                         "\r\n\r\n" + (german ? "Fehler Beschreibung : " : "Error Description : ") +
                         e.description + "\r\n\r\n" + folderAdvice();
    platform::MsgBox(text, platform::vbCritical);
    RunTimeErr_LogSave_To_File("Checking_The_Torvanel_Directory   Error Directory : " + folderInWork,
                               "Error Code : " + QString::number(e.number) +
                                   "   Error Description : " + e.description);
}

// Makes one folder, private to the user; returns false (after reporting) on an
// error that stops the check.
bool makeFolder(const QString& path) {
    // Trailing slashes are cut so that mkdir and resetAttributes get the plain folder name; the
    // size test keeps a lone "/" intact.
    QString p = path;
    while (p.size() > 1 && p.endsWith('/')) p.chop(1);
    if (::mkdir(QFile::encodeName(p).constData(), 0700) == 0) return true;
    // errno is converted straight after the failed mkdir, before later calls can overwrite it.
    const FolderError e = folderErrorFromErrno(errno);
    if (e.number == 75) {
        resetAttributes(p);
        // Counts as success, so the loop goes on to the next folder although this one may not be
        // usable. Install_Folder_Not_Writable is the function that tests for that.
        return true;
    }
    reportFolderError(e, QDir::toNativeSeparators(path));
    return false;
}

}  // namespace

// Returns false at the first folder whose error is not 75, after makeFolder has reported it; the
// folders after it are then not attempted.
bool Checking_The_Torvanel_Directory() {
    const QDate today = QDate::currentDate();
    // On 5 March 2024 this gives FillLog/2024-03/ and in it 20240305.log. Only the names are set
    // here; the month folder is not part of kInstallFolders. The date is read once, so the names
    // keep the day of this call.
    strTraceFolder = Install_Folder("FillLog") + today.toString("yyyy-MM") + "/";
    strTraceFile = strTraceFolder + today.toString("yyyyMMdd") + ".log";

    const bool rootExists = QFileInfo(INSTALL_ROOT).isDir();
    // A new user's home may not hold the folders above the root yet (~/.local/share):
    // they are made first; what cannot be made shows at the root's own creation.
    if (!rootExists) platform::Make_Private_Folders(QFileInfo(QDir::cleanPath(INSTALL_ROOT)).path());
    // The folders holding new folders: their names are made durable once at the
    // end, before any file is written into the new folders.
    QStringList parents;
    // Entry 0 is the root itself, so it is skipped when the root already stands.
    for (int i = rootExists ? 1 : 0; i < 15; ++i) {
        const QString folder = platform::joinPath(INSTALL_ROOT, kInstallFolders[i]);
        if (rootExists && QFileInfo(folder).isDir()) continue;
        if (!makeFolder(folder)) return false;
        // cleanPath drops the trailing slash first; otherwise path() of ".../IMAGE/" would give
        // the folder itself instead of the one holding it. The list keeps each parent once, so a
        // root that received several folders is synced a single time.
        const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
        if (!parents.contains(parent)) parents << parent;
    }
    for (const QString& parent : parents) platform::Sync_Folder(parent);
    return true;
}

QString Install_Folder_Not_Writable() {
    for (const char* relative : kInstallFolders) {
        const QString folder = platform::joinPath(INSTALL_ROOT, relative);
        // Making files in a folder takes both write and search permission, hence the two flags. A
        // folder that does not exist fails the test too and is returned.
        if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) return folder;
    }
    return QString();
}

QStringList Matching_Names(const QStringList& names, const QString& pattern) {
    // Wildcards match without regard to case, as the file system of the original installation did.
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    // The converted expression is anchored, so the pattern has to cover the whole name: "*.txt"
    // takes "A.TXT" but not "a.txt.bak". The order of the input is kept.
    QStringList out;
    for (const QString& name : names)
        if (re.match(name).hasMatch()) out << name;
    return out;
}

QStringList Matching_Files(const QString& folder, const QString& pattern, bool filesOnly) {
    // Hidden and system entries are listed as well, so a file whose name begins with a dot can
    // match. A folder that does not exist gives an empty list.
    const QDir::Filters filter = (filesOnly ? QDir::Files : QDir::AllEntries) | QDir::Hidden | QDir::System |
                                 QDir::NoDotAndDotDot;
    return Matching_Names(QDir(folder).entryList(filter, QDir::Name), pattern);
}

bool File_Exist_Check(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    if (p.isEmpty()) return false;
    const QFileInfo info(p);
    const QString name = info.fileName();
    if (!name.contains('*') && !name.contains('?')) return info.exists() || QFileInfo(p + "/.").exists();
    return !Matching_Files(info.dir().path(), name, false).isEmpty();
}

namespace {
// "Text files|*.txt|All|*.*" -> "Text files (*.txt);;All (*.*)"
QStringList qtFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    // Parts are taken in pairs of label and pattern, and a last label without a pattern is
    // dropped. Qt separates patterns by blanks, so "*.txt;*.csv" becomes "*.txt *.csv".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out;
}
}  // namespace

// Mode 1 asks for an existing file to open; any other mode asks for a name to save under, which
// need not exist yet. Cancelling returns an empty string.
QString GetFileName(QWidget* owner, const QString& filter, int mode) {
    Fill_LogSave("FUNCTIOM", "GetFileName", 4);
    const QString title = GetString_ofINI("INI_MENU_TORVANELFRM", "strMuneImportMemberInformationTitle ",
                                          "Select member information file.");
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(mode == 1 ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(mode == 1 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    const QStringList filters = qtFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The second filter is preselected when there is one: "Text files|*.txt|All|*.*" opens on
        // All.
        dialog.selectNameFilter(filters.size() > 1 ? filters[1] : filters[0]);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

// The registry of the original platform maps onto what Linux offers: the product
// name of the system comes from /etc/os-release; nothing else is there.
bool GetRegValue(const QString& root, const QString& key, const QString& valueName, QString& value) {
    Fill_LogSave("FUNCTIOM", "GetRegValue", 4);
    if (key.endsWith("Windows NT\\CurrentVersion", Qt::CaseInsensitive) &&
        valueName.compare("ProductName", Qt::CaseInsensitive) == 0) {
        QFile f("/etc/os-release");
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : f.readAll().split('\n')) {
                if (line.startsWith("PRETTY_NAME=")) {
                    // 12 is the length of "PRETTY_NAME=". The quotes around the value are removed,
                    // so PRETTY_NAME="Debian" yields Debian. `value` is written only here and
                    // keeps its content when the result is false.
                    value = QString::fromUtf8(line.mid(12)).remove('"').trimmed();
                    return true;
                }
            }
        }
    }
    return false;
}

bool Read_Registry_Value(const QString& root, const QString& key, const QString& valueName,
                         const QString& expected) {
    QString value;
    // The comparison is exact, including case. A value that is not found gives false even when
    // `expected` is empty.
    return GetRegValue(root, key, valueName, value) && value == expected;
}

void RunAndWait(const QString& program, const QStringList& arguments) {
    Fill_LogSave("FUNCTIOM", "RunAndWait", 4);
    QCoreApplication::processEvents();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    // A program that cannot be started ends the call silently. The wait cursor is set after this
    // point, so this exit leaves no override to restore.
    if (!process.waitForStarted()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    // -1 means no time limit: the calling thread stays here until the program ends. The
    // processEvents calls before and after let the windows repaint around that pause.
    process.waitForFinished(-1);
    QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}

void Set_SendMail(QWidget* form) {
    Fill_LogSave("FUNCTIOM", "Set_SendMail", 4);
    // The address comes from the configuration, with kDefaultSupportMailAddress passed as the
    // fallback. The mailto URL then goes to whatever mail program the desktop has registered.
    const QString address = App_Config_Value("SupportMailAddress", kDefaultSupportMailAddress);
    QUrl url;
    url.setScheme("mailto");
    url.setPath(address);
    QDesktopServices::openUrl(url);
}

void Call_IsExcel() {
    // The spreadsheet route writes its files itself, so it is always available.
    tfExcelAvailable = true;
}

void Close_Form(QWidget* form) {
    if (!form) return;
    // close() sends a close event, so the window may still refuse, and the object is deleted only
    // if it carries Qt::WA_DeleteOnClose.
    form->close();
}
