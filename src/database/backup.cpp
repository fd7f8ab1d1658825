#include "database/backup.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/country_files.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "platform/checked_file.h"
#include "platform/dao.h"
#include "platform/delay.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

int64_t lngBackupCopyStepBytes = 1 << 20;

const Backup_File kBackupFiles[kBackupFileCount] = {
    {"Today_Measure.mdb", Today_Measure_DataBase_Path},   {"Verify_Measure.mdb", Verify_Measure_DataBase_Path},
    {"LifeCorder.mdb", LifeCorder_DataBase_Path},         {"User_Edit.mdb", User_Edit_DataBase_Path},
    {"Manager_Option.mdb", Manager_Option_DataBase_Path}, {"Machine_Protocol.mdb", Machine_Protocol_DataBase_Path},
    {"PyranoComment.mdb", Pyrano_Comment_DataBase_Path},
};

bool tfDatabaseRestored = false;

namespace {

// The order in which a restore (and the folder picker's list) takes the files.
constexpr int kRestoreOrder[kBackupFileCount] = {4, 0, 1, 3, 5, 2, 6};

// Tables that make a file the program's own file of that name (the comment
// database's tables belong to the result sheets and are not asked for).
const char* const kFileTables[kBackupFileCount] = {
    "member_info member_data", "member_info member_data", "life_corder_Info life_corder_record_data", "user_edit",
    "option_for_country_machine backup_dbfile_option2", "machine_protocol", "",
};

constexpr const char* kRestoreSection = "INI_DB_RESTORE";
constexpr const char* kCrLf = "\r\n";
constexpr const char* kTwoLines = "\r\n\r\n";

QString gLastRunFolder;
int gLastCopiedFiles = 0;

const Country_Texts kUnusableFiles = {
    "These files of the folder cannot be restored:",
    QString::fromUtf8("Diese Dateien des Ordners können nicht wiederhergestellt werden:"),
    QString::fromUtf8("이 폴더의 다음 파일은 복원할 수 없습니다:"),
    QString::fromUtf8("该文件夹的以下文件无法恢复:"),
    QString::fromUtf8("このフォルダーの次のファイルは復元できません:"),
};
const Country_Texts kNothingChanged = {
    "No database file was changed.",
    QString::fromUtf8("Keine Datenbankdatei wurde geändert."),
    QString::fromUtf8("변경된 데이터베이스 파일은 없습니다."),
    QString::fromUtf8("没有更改任何数据库文件。"),
    QString::fromUtf8("データベースファイルは変更されていません。"),
};
const Country_Texts kNotOpening = {
    "does not open with the database password",
    QString::fromUtf8("lässt sich mit dem Datenbankkennwort nicht öffnen"),
    QString::fromUtf8("데이터베이스 암호로 열리지 않습니다"),
    QString::fromUtf8("无法用数据库密码打开"),
    QString::fromUtf8("データベースのパスワードで開けません"),
};
const Country_Texts kDamaged = {
    "is damaged",
    QString::fromUtf8("ist beschädigt"),
    QString::fromUtf8("손상되었습니다"),
    QString::fromUtf8("已损坏"),
    QString::fromUtf8("破損しています"),
};
const Country_Texts kForeign = {
    "is not a database file of this program",
    QString::fromUtf8("ist keine Datenbankdatei dieses Programms"),
    QString::fromUtf8("이 프로그램의 데이터베이스 파일이 아닙니다"),
    QString::fromUtf8("不是本程序的数据库文件"),
    QString::fromUtf8("このプログラムのデータベースファイルではありません"),
};
const Country_Texts kNotCopied = {
    "could not be copied",
    QString::fromUtf8("konnte nicht kopiert werden"),
    QString::fromUtf8("복사할 수 없습니다"),
    QString::fromUtf8("无法复制"),
    QString::fromUtf8("コピーできません"),
};
const Country_Texts kSafetyBackupFailed = {
    "The current database could not be backed up.\r\n\r\nThe restore was stopped; no database file was changed.",
    QString::fromUtf8("Die aktuelle Datenbank konnte nicht gesichert werden.\r\n\r\n"
                      "Die Wiederherstellung wurde abgebrochen; keine Datenbankdatei wurde geändert."),
    QString::fromUtf8("현재 데이터베이스를 백업할 수 없습니다.\r\n\r\n복원을 중단했으며 변경된 데이터베이스 파일은 없습니다."),
    QString::fromUtf8("无法备份当前数据库。\r\n\r\n恢复已停止，没有更改任何数据库文件。"),
    QString::fromUtf8("現在のデータベースをバックアップできません。\r\n\r\n復元を中止しました。データベースファイルは変更されていません。"),
};
const Country_Texts kReplaceFailed = {
    "The restore stopped at this file, which keeps its old content:",
    QString::fromUtf8("Die Wiederherstellung endete bei dieser Datei, die ihren alten Inhalt behält:"),
    QString::fromUtf8("복원이 다음 파일에서 중단되었으며 이 파일은 이전 내용을 유지합니다:"),
    QString::fromUtf8("恢复在此文件处停止，该文件保留原有内容:"),
    QString::fromUtf8("復元はこのファイルで止まりました。このファイルは元の内容のままです:"),
};
const Country_Texts kRestoredFiles = {
    "Restored files:",
    QString::fromUtf8("Wiederhergestellte Dateien:"),
    QString::fromUtf8("복원된 파일:"),
    QString::fromUtf8("已恢复的文件:"),
    QString::fromUtf8("復元したファイル:"),
};

// The end of a restore: the program goes on with the restored files, while the
// settings it read at start-up stay until it is started again.
const Country_Texts kRestoreComplete = {
    "The database files were restored from this folder. The members and measurements shown are now the "
    "restored ones.\r\n\r\nThe restored settings take effect at the next start: close Torvanel (EXIT) and start "
    "it again.",
    QString::fromUtf8("Die Datenbankdateien wurden aus diesem Ordner wiederhergestellt. Die angezeigten Mitglieder "
                      "und Messungen sind jetzt die wiederhergestellten.\r\n\r\nDie wiederhergestellten "
                      "Einstellungen gelten ab dem nächsten Start: Torvanel beenden (EXIT) und neu starten."),
    QString::fromUtf8("이 폴더에서 데이터베이스 파일을 복원했습니다. 표시되는 회원과 측정 결과는 이제 복원된 "
                      "것입니다.\r\n\r\n복원된 설정은 다음 시작부터 적용됩니다: Torvanel을 종료(EXIT)하고 다시 "
                      "시작하십시오."),
    QString::fromUtf8("已从此文件夹恢复数据库文件。现在显示的会员和测量结果为恢复后的数据。\r\n\r\n"
                      "恢复的设置在下次启动时生效：请关闭 Torvanel（EXIT）后重新启动。"),
    QString::fromUtf8("このフォルダーからデータベースファイルを復元しました。表示される会員と測定結果は復元された"
                      "ものです。\r\n\r\n復元した設定は次回の起動から有効です。Torvanel を終了（EXIT）して"
                      "もう一度起動してください。"),
};

// Cancel at the question (its default answer, Enter): nothing was replaced.
const Country_Texts kRestoreCancelled = {
    "The restore was cancelled: the database is unchanged. The backup made just now stays in the backup folder.",
    QString::fromUtf8("Die Wiederherstellung wurde abgebrochen: Die Datenbank ist unverändert. Die soeben angelegte "
                      "Sicherung bleibt im Sicherungsordner."),
    QString::fromUtf8("복원을 취소했습니다. 데이터베이스는 바뀌지 않았습니다. 방금 만든 백업은 백업 폴더에 "
                      "남아 있습니다."),
    QString::fromUtf8("已取消恢复，数据库未作更改。刚才创建的备份保留在备份文件夹中。"),
    QString::fromUtf8("復元を取り消しました。データベースは変更されていません。今作成したバックアップはバックアップ"
                      "フォルダーに残っています。"),
};

QString restoreTitle() { return "Database Restore"; }

// Why the file at `path` cannot stand in for the installed file `index`, "" when it can.
QString restoreProblem(int index, const QString& path) {
    try {
        platform::Database db = platform::OpenDatabase(path, Database_Password_For(kBackupFiles[index].path()));
        platform::Recordset check = db.OpenRecordset("PRAGMA integrity_check");
        if (check.IsEOF() || check.Fields(0).toText() != "ok") return Text_For_Country(kDamaged);
        for (const QString& table : QString(kFileTables[index]).split(' ', Qt::SkipEmptyParts))
            if (!db.TableExists(table)) return Text_For_Country(kForeign);
        return QString();
    } catch (const platform::DbError& e) {
        if (e.number == platform::dbErrNotValidPassword) return Text_For_Country(kNotOpening);
        return Text_For_Country(kDamaged);
    }
}

// Copies a file and puts the copy on the disk before it may replace an installed file.
bool copyToDisk(const QString& from, const QString& to) {
    if (!QFile::copy(from, to)) return false;
    platform::Note_File_Step(platform::File_Step::Write, to);
    QFile copy(to);
    if (copy.open(QIODevice::ReadWrite) && ::fsync(copy.handle()) == 0) {
        platform::Note_File_Step(platform::File_Step::Sync, to);
        return true;
    }
    QFile::remove(to);
    return false;
}

// A file of the source put beside its installed file under a temporary name.
struct Staged_File {
    int index;
    QString staged;
};

void removeStaged(const std::vector<Staged_File>& staged) {
    for (const Staged_File& s : staged) {
        platform::Database_Forget(s.staged);
        for (const QString& f : QStringList{s.staged} + platform::Database_Log_Files(s.staged)) QFile::remove(f);
    }
}

// Copies every file the source holds beside its installed file and checks the
// copy; the problems, one line a file, when any file cannot be used.
QString stageFiles(const QString& source, std::vector<Staged_File>* staged) {
    QStringList problems;
    for (int index : kRestoreOrder) {
        const QString from = source + kBackupFiles[index].name;
        if (!QFileInfo(from).isFile()) continue;
        const QString to = kBackupFiles[index].path() + ".restore";
        platform::Database_Forget(to);
        for (const QString& f : QStringList{to} + platform::Database_Log_Files(to)) QFile::remove(f);
        // A file of the folder left open puts its log into itself when it closes,
        // so the byte copy below is the whole file.
        platform::Database_Forget(from);
        QString problem;
        if (!copyToDisk(from, to)) problem = Text_For_Country(kNotCopied);
        else staged->push_back({index, to});
        if (problem.isEmpty()) problem = restoreProblem(index, to);
        platform::Database_Forget(to);
        platform::Database_Forget(from);
        if (!problem.isEmpty()) problems << QString(kBackupFiles[index].name) + " : " + problem;
        QCoreApplication::processEvents();
    }
    return problems.join(kCrLf);
}

// Puts the staged files in place of the installed ones; the names of those replaced.
QStringList replaceInstalledFiles(const std::vector<Staged_File>& staged, QString* failedFile) {
    QStringList replaced;
    for (const Staged_File& s : staged) {
        const QString installed = kBackupFiles[s.index].path();
        platform::Database_Forget(installed);
        Delay(200);
        // The installed file's logs were put into it when it closed, and its
        // safety backup holds them: left beside the restored file, the engine
        // would read them into it.
        for (const QString& log : platform::Database_Log_Files(installed)) QFile::remove(log);
        if (std::rename(QFile::encodeName(s.staged).constData(), QFile::encodeName(installed).constData()) != 0) {
            *failedFile = kBackupFiles[s.index].name;
            RunTimeErr_LogSave("cmdRestore_Click", Error_Text(75, "Path/File access error " + installed));
            break;
        }
        platform::Note_File_Step(platform::File_Step::Rename, s.staged, installed);
        replaced << kBackupFiles[s.index].name;
    }
    // The restored files are the installed ones only once their names are on
    // the disk: a power cut would otherwise bring back the files replaced, and
    // with them lose what was stored into the restored ones meanwhile.
    QStringList folders;
    for (const Staged_File& s : staged) {
        const QString folder = QFileInfo(kBackupFiles[s.index].path()).absolutePath();
        if (!folders.contains(folder)) folders << folder;
    }
    for (const QString& folder : folders) platform::Sync_Folder(folder);
    // The record of the shipped files follows: a restored comment database as
    // some country ships it is still a shipped file, any other the user's own.
    for (size_t i = 0; i < static_cast<size_t>(replaced.size()); ++i)
        Country_Files_Restored(kBackupFiles[staged[i].index].path());
    return replaced;
}

// The runner's progress over the bytes of the files it copies.
struct Run_Progress {
    qint64 total = 0;
    qint64 done = 0;
    bool shown = false;

    void show() {
        if (total <= 0) return;
        Global_ProgressBar_Appear(1000);
        shown = true;
    }
    bool step(qint64 bytesCopied) {
        if (shown) Global_ProgressBar_Value(static_cast<int32_t>(std::min(total, done + bytesCopied) * 1000 / total));
        QCoreApplication::processEvents();
        return true;
    }
    ~Run_Progress() {
        if (shown) Global_Progressbar_Disappear();
    }
};

}  // namespace

QString Backup_Folder_Path(const QString& folder) {
    QString path = folder.trimmed();
    if (path.isEmpty()) return QString();
    path.replace('\\', '/');
    path = QDir::cleanPath(path);
    return path.endsWith('/') ? path : path + '/';
}

QString fuDatabaseBackup(const QString& strSourcePath, const QString& strRunFolder,
                         const std::function<bool(qint64, qint64)>& betweenSteps) {
    Fill_LogSave("FUNCTIOM", "fuDatabaseBackup", 4);
    try {
        QString name;
        for (const Backup_File& file : kBackupFiles)
            if (file.path().compare(strSourcePath, Qt::CaseInsensitive) == 0) name = file.name;
        const QString backupFolder = Backup_Folder_Path(strDBBackupFolder);
        if (name.isEmpty() || backupFolder.isEmpty())
            throw platform::DbError(53, "File not found " + strSourcePath);
        const QString runFolder = backupFolder + strRunFolder + "/";
        if (!platform::Make_Private_Folders(runFolder)) throw platform::DbError(76, "Path not found " + runFolder);
        if (!QFileInfo(strSourcePath).isFile()) return QString();
        Database_File_Attribute_Reset(strSourcePath);
        platform::BackupDatabase(strSourcePath, runFolder + name, Database_Password_For(strSourcePath), betweenSteps,
                                 lngBackupCopyStepBytes);
        return runFolder + name;
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave_To_File("fuDatabaseFileBackup", Error_Text(e.number, e.description));
        return QString();
    }
}

bool cmdDbBackup_Click(const std::vector<int>& selection) {
    Fill_LogSave("FUNCTIOM", "cmdDbBackup_Click", 4);
    static bool running = false;
    if (running || selection.size() != kBackupFileCount) return false;
    running = true;
    // One folder per run; a run in the same second as the one before gets a folder of its own.
    const QString base = QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss");
    const QString backupFolder = Backup_Folder_Path(strDBBackupFolder);
    QString runFolder = base;
    for (int n = 2; !backupFolder.isEmpty() && QFileInfo::exists(backupFolder + runFolder); ++n)
        runFolder = base + "_" + QString::number(n);
    gLastRunFolder = runFolder;

    Run_Progress progress;
    for (int i = 0; i < kBackupFileCount; ++i)
        if (selection[i] == 1) progress.total += QFileInfo(kBackupFiles[i].path()).size();
    progress.show();
    bool ok = true;
    int copiedFiles = 0;
    for (int i = 0; i < kBackupFileCount && ok; ++i) {
        if (selection[i] != 1) continue;
        const QString source = kBackupFiles[i].path();
        const qint64 bytes = QFileInfo(source).size();
        ok = !fuDatabaseBackup(source, runFolder, [&](qint64 copied, qint64) { return progress.step(copied); }).isEmpty();
        progress.done += bytes;
        if (ok) ++copiedFiles;
        else RunTimeErr_LogSave_To_File("fuDatabaseBackup", Error_Text(53, "File not found " + source));
    }
    // A run that copies nothing is no backup.
    if (ok && copiedFiles == 0) {
        RunTimeErr_LogSave_To_File("fuDatabaseBackup", Error_Text(53, "No database file was chosen"));
        ok = false;
    }
    gLastCopiedFiles = copiedFiles;
    running = false;
    return ok;
}

QString Last_Backup_Run_Folder() { return gLastRunFolder; }
int Last_Backup_Copied_Files() { return gLastCopiedFiles; }

std::vector<int> Backup_Selection_From_Text(const QString& selection) {
    std::vector<int> out;
    for (const QChar c : selection) out.push_back(c.isDigit() ? c.digitValue() : 0);
    return out;
}

void Backup_Selection_Keep_Measurements(std::vector<int>& selection) {
    if (!selection.empty()) selection[0] = 1;
}

void Set_Database_Backup_Auto_Date() {
    Fill_LogSave("FUNCTIOM", "Set_Database_Backup_Auto_Date", 4);
    System_Manager_Option_Table_Handling(2, "UPDATE backup_dbfile_option2 SET DBBackupAutoDate = ? WHERE Option_Index = 1",
                                         {QDate::currentDate()});
}

void fuDatabaseAutoBackup() {
    Fill_LogSave("FUNCTIOM", "fuDatabaseAutoBackup", 4);
    // Days that must have passed since the last scheduled backup, by type.
    static const int kMinimumDays[] = {0, 1, 7, 30};
    bool number = false;
    const int type = strDBBackupType.trimmed().toInt(&number);
    if (!number || type < 1 || type > 3) return;
    // The date is kept as "yyyy-MM-dd"; one that cannot be read counts as no backup yet.
    const QDate last = QDate::fromString(strDBBackupAutoDate.trimmed().left(10), Qt::ISODate);
    const qint64 days = last.isValid() ? last.daysTo(QDate::currentDate()) : kMinimumDays[type];
    if (days < kMinimumDays[type]) return;
    std::vector<int> selection = Backup_Selection_From_Text(strDBBackupSelectFile);
    Backup_Selection_Keep_Measurements(selection);
    if (cmdDbBackup_Click(selection)) Set_Database_Backup_Auto_Date();
    else RunTimeErr_LogSave_To_File("fuDatabaseAutoBackup", Error_Text(75, "Path/File access error"));
}

QString fuSearchMdbFile(const QString& strFolder) {
    Fill_LogSave("FUNCTIOM", "fuSearchMdbFile", 4);
    const QString folder = Backup_Folder_Path(strFolder);
    QString list;
    int count = 0;
    for (int index : kRestoreOrder) {
        if (folder.isEmpty() || !QFileInfo(folder + kBackupFiles[index].name).isFile()) continue;
        list += QString(kBackupFiles[index].name) + kCrLf;
        ++count;
    }
    if (count == 0)
        return GetString_ofINI("INI_FOLDER_SELECT", "strMsgComplate0", "Select the folder where the file does not have.");
    return list + kCrLf + QString::number(count) + " " + GetString_ofINI("INI_FOLDER_SELECT", "strMsgComplate1", " Files");
}

Restore_Result Database_Restore_From_Folder(const QString& strSource) {
    Fill_LogSave("FUNCTIOM", "Database_Restore_From_Folder", 4);
    const QString source = Backup_Folder_Path(strSource);
    const auto notExist = [] {
        platform::MsgBox(GetString_ofINI(kRestoreSection, "strMsgBoxRestoreFileNotExist", "The database file does not exist!"),
                         platform::vbExclamation, restoreTitle());
        return Restore_Result::Stopped;
    };
    if (source.isEmpty()) return notExist();
    bool anyFile = false;
    for (const Backup_File& file : kBackupFiles) anyFile = anyFile || QFileInfo(source + file.name).isFile();
    if (!anyFile) return notExist();

    // Every file the folder holds is copied beside the installed one and checked
    // before anything is replaced: a damaged or foreign file changes nothing.
    std::vector<Staged_File> staged;
    const QString problems = stageFiles(source, &staged);
    if (!problems.isEmpty()) {
        removeStaged(staged);
        platform::MsgBox(source + kTwoLines + Text_For_Country(kUnusableFiles) + kCrLf + problems + kTwoLines +
                             Text_For_Country(kNothingChanged),
                         platform::vbCritical, restoreTitle());
        return Restore_Result::Stopped;
    }

    // The safety backup takes every installed file, whatever the saved selection.
    std::vector<int> present(kBackupFileCount, 0);
    bool anyPresent = false;
    for (int i = 0; i < kBackupFileCount; ++i) {
        present[i] = QFileInfo(kBackupFiles[i].path()).isFile() ? 1 : 0;
        anyPresent = anyPresent || present[i];
    }
    if (!anyPresent || !cmdDbBackup_Click(present)) {
        removeStaged(staged);
        platform::MsgBox(Text_For_Country(kSafetyBackupFailed), platform::vbCritical, restoreTitle());
        return Restore_Result::Stopped;
    }
    Set_Database_Backup_Auto_Date();
    Delay(200);

    const QString question = GetString_ofINI(kRestoreSection, "strMsgBoxBackup",
                                             "The current database was a backup with the current date and time.|"
                                             "Would you like to continue the recovery process?")
                                 .replace("|", kTwoLines);
    if (platform::MsgBox(question, platform::vbOKCancel | platform::vbExclamation | platform::vbDefaultButton2,
                         "Database Backup") != platform::vbOK) {
        removeStaged(staged);
        platform::MsgBox(Text_For_Country(kRestoreCancelled), platform::vbInformation, restoreTitle());
        return Restore_Result::Cancelled;
    }

    QString failedFile;
    const QStringList replaced = replaceInstalledFiles(staged, &failedFile);
    removeStaged(staged);
    if (!replaced.isEmpty()) tfDatabaseRestored = true;
    Delay(200);
    if (!failedFile.isEmpty()) {
        platform::MsgBox(source + kTwoLines + Text_For_Country(kReplaceFailed) + kCrLf + failedFile + kTwoLines +
                             Text_For_Country(kRestoredFiles) + kCrLf + replaced.join(kCrLf),
                         platform::vbCritical, restoreTitle());
        return Restore_Result::Answered;
    }
    platform::MsgBox(source + kTwoLines + Text_For_Country(kRestoreComplete) + kTwoLines +
                         Text_For_Country(kRestoredFiles) + kCrLf + replaced.join(kCrLf),
                     platform::vbInformation, restoreTitle());
    return Restore_Result::Answered;
}
