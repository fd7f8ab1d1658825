#include "database/database_files.h"

#include "database/log_user_pedometer_tables.h"
#include "database/member_tables.h"
#include "database/option_tables.h"
#include "database/settings.h"
#include "foundation/app_config.h"
#include "foundation/country_files.h"
#include "foundation/folders.h"
#include "foundation/link_state.h"
#include "foundation/logs.h"
#include "foundation/password_hash.h"
#include "platform/checked_file.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <set>

using platform::Database;
using platform::DbError;
using platform::DbParams;

platform::Database objErrorLogDB;
platform::Database objTodayMeasureDB;
platform::Database objVerifyMeasureDB;
platform::Database objMachineProtocolDB;
platform::Database objLifeCorderDB;

namespace {
// The file being built and its unfinished name: the procedures that fill a new
// file reach it through its path function.
QString buildingPath;
QString buildingUnfinished;
QString inWork(const QString& path) { return path == buildingPath ? buildingUnfinished : path; }
}  // namespace

QString ErrorLog_DataBase_Path() { return inWork(Install_Folder("ERROR") + "Error_Log.mdb"); }
QString Manager_Option_DataBase_Path() { return inWork(Install_Folder("DATABASE") + "Manager_Option.mdb"); }
QString Today_Measure_DataBase_Path() { return inWork(Install_Folder("DATABASE") + "Today_Measure.mdb"); }
QString Verify_Measure_DataBase_Path() { return inWork(Install_Folder("DATABASE") + "Verify_Measure.mdb"); }
QString LifeCorder_DataBase_Path() { return inWork(Install_Folder("DATABASE") + "LifeCorder.mdb"); }
QString User_Edit_DataBase_Path() { return inWork(Install_Folder("DATABASE") + "User_Edit.mdb"); }
QString Machine_Protocol_DataBase_Path() { return inWork(Install_Folder("DATABASE") + "Machine_Protocol.mdb"); }
QString Pyrano_Comment_DataBase_Path() { return Install_Folder("DATABASE") + "PyranoComment.mdb"; }
QString Database_File_Unfinished_Path(const QString& path) { return path + ".new"; }

namespace {
// The key of a new installation's database files, and of the comment database
// the build makes and ships.
constexpr const char* kDefaultDatabasePassword = "kelmiroq";
}  // namespace

QString Default_Database_Password() { return QString::fromLatin1(kDefaultDatabasePassword); }

QString Database_Password() { return App_Config_Value("DatabasePassword", Default_Database_Password()); }

QString Database_Password_For(const QString& installedPath) {
    const bool shippedComments =
        QFileInfo(installedPath).absoluteFilePath() == QFileInfo(Pyrano_Comment_DataBase_Path()).absoluteFilePath();
    return shippedComments ? Default_Database_Password() : Database_Password();
}

Database Open_Database_File(const QString& path) { return platform::OpenDatabase(path, Database_Password_For(path)); }

void Database_File_Attribute_Reset(const QString& path) {
    // One look at the file (a save opens its file through here every time).
    const QFileInfo file(path);
    const QFile::Permissions wanted = QFile::ReadOwner | QFile::WriteOwner;
    if (file.exists() && (file.permissions() & wanted) != wanted) QFile::setPermissions(path, file.permissions() | wanted);
}

std::vector<platform::Jet_Column> Column_List(std::initializer_list<Column_Group> groups) {
    std::vector<platform::Jet_Column> out;
    for (const Column_Group& g : groups)
        for (const QString& name : QString(g.names).split(' ', Qt::SkipEmptyParts)) out.push_back({name, g.type});
    return out;
}

namespace {

const char* const kCrLf2 = "\r\n\r\n";

QString restartRequest() {
    const QString country = strMultiCountry.trimmed().toUpper();
    if (country == "KOREA") return QString::fromUtf8("Torvanel 프로그램을 재시작 해 주십시오.");
    if (country == "JAPAN") return QString::fromUtf8("Torvanel プログラムを再起動してください。");
    if (country == "CHINA") return QString::fromUtf8("请重新运行Torvanel程序");
    return "TORVANEL PROGRAM RESTART AGAIN";
}

// While the check runs, a cause (a file and an error number) is shown once; the
// statements that fail after it the same way are only logged.
bool checkRunning = false;
bool checkReported = false;
QSet<QString> causesShown;

bool firstOfItsCause(const QString& path, int number) {
    if (!checkRunning) return true;
    const QString cause = path + '|' + QString::number(number);
    if (causesShown.contains(cause)) return false;
    causesShown.insert(cause);
    return true;
}

// Path, error number and description, then the closing line.
void showFileError(const QString& path, const DbError& e, const QString& lastLine) {
    if (!firstOfItsCause(path, e.number)) return;
    platform::MsgBox(path + kCrLf2 + "Error Code : " + QString::number(e.number) + kCrLf2 + "Error Description :" +
                         e.description + kCrLf2 + lastLine,
                     platform::vbCritical);
}

void showCreateFileError(const QString& path, const DbError& e) { showFileError(path, e, restartRequest()); }

// ---------------------------------------------------------------------------
// Column additions: one procedure, four files.

struct Field_Addition_Target {
    const char* procedure;
    QString (*path)();
    bool fillRows;  // existing rows get the value
    bool noCase;    // text compares without regard to case (member tables)
};

const Field_Addition_Target kTodayTarget = {"ToDay_And_Verify_Database_Field_Addtion", Today_Measure_DataBase_Path,
                                            true, true};
const Field_Addition_Target kVerifyTarget = {"ToDay_And_Verify_Database_Field_Addtion",
                                             Verify_Measure_DataBase_Path, true, true};
const Field_Addition_Target kLifeCorderTarget = {"LIfeCorder_Database_Field_Addtion", LifeCorder_DataBase_Path, true,
                                                 false};
const Field_Addition_Target kErrorLogTarget = {"RunTime_Error_Database_Field_Addtion", ErrorLog_DataBase_Path, false,
                                               false};
const Field_Addition_Target kMachineProtocolTarget = {"Machine_Protocol_Database_Field_Addtion",
                                                      Machine_Protocol_DataBase_Path, false, false};
const Field_Addition_Target kManagerOptionTarget = {"System_Manager_Option_Database_Field_Addtion",
                                                    Manager_Option_DataBase_Path, true, false};

QString jetTypeOfCode(int typeCode, int length) {
    switch (typeCode) {
    case kFieldBit: return "BIT";
    case kFieldVarchar: return "VARCHAR(" + QString::number(length) + ")";
    case kFieldLong: return "LONG";
    case kFieldShort: return "SHORT";
    case kFieldDate: return "DATE";
    case kFieldSingle: return "SINGLE";
    case kFieldInteger: return "INTEGER";
    default: return "?";
    }
}

// The value for the existing rows in its stored form ("TRUE"/"FALSE" become -1/0).
platform::DbParam valueOfCode(int typeCode, const QString& value) {
    const QString v = value.trimmed();
    switch (typeCode) {
    case kFieldBit: return v.compare("TRUE", Qt::CaseInsensitive) == 0 || v == "-1" || v == "1";
    case kFieldLong:
    case kFieldShort:
    case kFieldInteger: return v.toLongLong();
    case kFieldSingle: return v.toFloat();
    default: return value;
    }
}

void reportFieldError(const Field_Addition_Target& t, const DbError& e) {
    if (firstOfItsCause(t.path(), e.number))
        platform::MsgBox("Error Code : " + QString::number(e.number) + kCrLf2 + "Error Description :" + e.description,
                         platform::vbCritical);
    RunTimeErr_LogSave(t.procedure, Error_Text(e.number, e.description));
}

// While the check runs, the columns each table of a file had when the check
// first asked about one of them: a column among them is there, with no
// statement to tell (every start asks about some hundred columns of five
// files, many of them more than once). Columns are only added meanwhile.
std::map<QString, QSet<QString>> columnsSeen;  // "<file>|<table>": lower-case names

bool seenPresent(const QString& path, const QString& table, const QString& column) {
    if (!checkRunning) return false;
    const QString key = path + '|' + table.toLower();
    auto seen = columnsSeen.find(key);
    if (seen == columnsSeen.end()) {
        QSet<QString> names;
        try {
            Database db = Open_Database_File(path);
            for (const platform::DbColumnInfo& c : db.TableColumns(table)) names.insert(c.name.toLower());
        } catch (const DbError&) {
            names.clear();  // the column's own statement meets the failure and reports it
        }
        seen = columnsSeen.emplace(key, std::move(names)).first;
    }
    return seen->second.contains(column.toLower());
}

void fieldAddition(const Field_Addition_Target& t, const QString& table, const QString& column, int typeCode,
                   const QString& value, int length) {
    Fill_LogSave("FUNCTIOM", t.procedure, 4);
    const QString path = t.path();
    bool missing = false;
    const QString select = "SELECT " + column + " FROM " + table;
    if (seenPresent(path, table, column)) {
        Fill_LogSave("QUERY_HIGH", select, 3);
        return;
    }
    Database_File_Attribute_Reset(path);
    try {
        Database db = Open_Database_File(path);
        Fill_LogSave("QUERY_HIGH", select, 3);
        db.Check_Statement(select);
    } catch (const DbError& e) {
        missing = true;
        if (e.number != platform::dbErrTooFewParameters) reportFieldError(t, e);
    }
    if (!missing) return;
    // The column and the values of the existing rows come together or not at all.
    Database db;
    try {
        db = Open_Database_File(path);
        const QString alter =
            "ALTER TABLE " + table + " ADD COLUMN " + platform::Jet_Column_SQL(column, jetTypeOfCode(typeCode, length), t.noCase);
        db.BeginTrans();
        db.Execute(alter, {}, platform::dbFailOnError);
        Fill_LogSave("QUERY_BASIC", alter, 1);
        if (t.fillRows) {
            const QString update = "UPDATE " + table + " SET " + column + " = ?";
            const DbParams params = {valueOfCode(typeCode, value)};
            db.Execute(update, params, platform::dbFailOnError);
            if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(update, params), 1);
        }
        db.CommitTrans();
    } catch (const DbError& e) {
        try {
            if (db.IsOpen()) db.Rollback();
        } catch (const DbError&) {
        }
        reportFieldError(t, e);
    }
}

// ---------------------------------------------------------------------------
// The check

// One database file of the check, in the order of the check.
struct Checked_File {
    QString (*path)();
    bool (*make)(const QString& path);      // tables and rows of a new file
    bool (*complete)(const QString& path);  // tables and rows a present file lacks
    bool (*upgrade)();                      // a present file's upgrade; false: the file failed
};

bool makeMemberFile(const QString& path) { return Create_Member_Info_Table(path) && Create_Member_Data_Table(path); }

bool makeLifeCorderFile(const QString& path) {
    return Create_LifeCorder_Info_Table(path) && Create_LifeCorder_Record_Data_Table(path);
}

const Checked_File kCheckedFiles[] = {
    {ErrorLog_DataBase_Path, [](const QString&) { return Create_RunTime_Error_Table(); },
     [](const QString&) { return RunTime_Error_Table_Complete(); },
     [] {
         RunTime_Error_Columns_Upgrade();
         return true;
     }},
    // From this file on the settings globals, the country among them, are valid.
    {Manager_Option_DataBase_Path, [](const QString&) { return Manager_Option_Tables_Create(); },
     [](const QString&) { return Manager_Option_Tables_Complete(); },
     [] {
         if (!Manager_Option_Tables_Upgrade()) return false;
         Manager_Option_Tables_Load();
         return true;
     }},
    {Today_Measure_DataBase_Path, makeMemberFile, Member_Tables_Complete,
     [] {
         Today_Measure_Columns_Upgrade();
         return true;
     }},
    {Verify_Measure_DataBase_Path, makeMemberFile, Member_Tables_Complete,
     [] {
         Verify_Measure_Columns_Upgrade();
         return true;
     }},
    {LifeCorder_DataBase_Path, makeLifeCorderFile, LifeCorder_Tables_Complete,
     [] {
         LifeCorder_Columns_Upgrade();
         return true;
     }},
    {User_Edit_DataBase_Path, [](const QString&) { return Create_User_Edit_Table(); },
     [](const QString&) { return User_Edit_Table_Complete(); }, nullptr},
    // Failures inside the analyser table's upgrade are reported by its steps and
    // do not fail the check.
    {Machine_Protocol_DataBase_Path, Machine_Protocol_Table_Create, Machine_Protocol_Table_Complete,
     [] {
         Machine_Protocol_Table_Upgrade();
         Machine_Protocol_Rows_Complete();
         return true;
     }},
};
constexpr size_t kCheckedFileCount = std::size(kCheckedFiles);

// Makes what is written to the folder of `path` (a new name, a renamed file) durable.
void syncFolder(const QString& path) { platform::Sync_Folder(QFileInfo(path).absolutePath()); }

// The folders of the files built by the check: each is synced once when the
// check ends, so the new names are durable before any file is used.
std::set<QString> builtFolders;

bool syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (synced) platform::Note_File_Step(platform::File_Step::Sync, path);
    return synced;
}

// An unfinished file left by a start that was stopped while making it: never a
// data file, so it goes, with its journal.
void removeUnfinished(const QString& path) {
    const QString unfinished = Database_File_Unfinished_Path(path);
    platform::Database_Forget(unfinished);
    for (const QString& f : QStringList{unfinished} + platform::Database_Log_Files(unfinished))
        if (QFileInfo::exists(f)) QFile::remove(f);
}

void rollbackQuietly(Database& db) {
    try {
        db.Rollback();
    } catch (const DbError&) {
        // The failure that led here is the one reported.
    }
}

// A new file is made under its unfinished name, all of it in one transaction, and
// renamed into place only when every table and row is in, so a start that is
// stopped at any moment leaves no half-made file under the real name.
bool buildFile(const QString& path, bool (*make)(const QString&)) {
    const QString unfinished = Database_File_Unfinished_Path(path);
    if (!Create_Unfinished_Database_File(unfinished)) {
        removeUnfinished(path);
        return false;
    }
    bool complete = false;
    buildingPath = path;
    buildingUnfinished = unfinished;
    try {
        Database db = Open_Database_File(unfinished);
        // Nothing of an unfinished file counts until it is renamed: its statements
        // are not synced one by one, the whole file is synced once when complete.
        db.Execute("PRAGMA synchronous = OFF");
        db.BeginTrans();
        complete = make(unfinished);
        if (complete) db.CommitTrans();
        else rollbackQuietly(db);
    } catch (const DbError& e) {
        showFileError(unfinished, e, "PROGRAM RESTART AGAIN!!!");
        RunTimeErr_LogSave_To_File("Checking_The_DataBase_File : " + unfinished, Error_Text(e.number, e.description));
        complete = false;
    }
    buildingPath.clear();
    buildingUnfinished.clear();
    // Its last connection closed: the file holds all of it (a log left beside it
    // means it does not), which goes to the disk before it takes its name.
    platform::Database_Forget(unfinished);
    if (complete && (QFileInfo(unfinished + "-wal").size() > 0 || !syncFile(unfinished))) {
        showFileError(path, DbError(platform::dbErrCannotOpen, "The new file could not be written to the disk."),
                      restartRequest());
        complete = false;
    }
    if (complete && !QFile::rename(unfinished, path)) {
        showFileError(path, DbError(platform::dbErrCannotOpen, "The new file could not be renamed into place."),
                      restartRequest());
        complete = false;
    } else if (complete) {
        platform::Note_File_Step(platform::File_Step::Rename, unfinished, path);
    }
    if (!complete) {
        removeUnfinished(path);
        return false;
    }
    builtFolders.insert(QFileInfo(path).absolutePath());
    return true;
}

enum class File_State { Missing, Empty, Opens, Damaged };

// What the check finds of a file before it changes anything.
struct File_Probe {
    QString path;
    File_State state = File_State::Missing;
    int number = 0;
    QString description;
};

// The errors of a file that is there but is no database under the password.
bool isDamage(int number) {
    return number == platform::dbErrNotValidPassword || number == platform::dbErrDatabaseCorrupt;
}

// Opens every present file once. False, after a report, when one cannot be
// opened for another reason (no access, locked): nothing is touched then.
bool probeFiles(File_Probe (&probes)[kCheckedFileCount]) {
    for (size_t k = 0; k < kCheckedFileCount; ++k) {
        File_Probe& p = probes[k];
        p.path = kCheckedFiles[k].path();
        const QFileInfo info(p.path);
        if (!info.exists()) continue;
        Database_File_Attribute_Reset(p.path);
        // A file of no bytes whose log holds commits is a database all the same.
        if (info.size() == 0 && QFileInfo(p.path + "-wal").size() == 0) {
            p.state = File_State::Empty;
            continue;
        }
        try {
            Open_Database_File(p.path);
            p.state = File_State::Opens;
        } catch (const DbError& e) {
            if (!isDamage(e.number)) {
                showCreateFileError(p.path, e);
                RunTimeErr_LogSave_To_File("Checking_The_DataBase_File : " + p.path,
                                           Error_Text(e.number, e.description));
                return false;
            }
            p.state = File_State::Damaged;
            p.number = e.number;
            p.description = e.description;
        }
    }
    return true;
}

// Files present, none of them opening with the password: the password is taken
// to be wrong, and nothing is changed.
bool noFileOpens(const File_Probe (&probes)[kCheckedFileCount]) {
    bool damaged = false;
    for (const File_Probe& p : probes) {
        if (p.state == File_State::Opens) return false;
        damaged |= p.state == File_State::Damaged;
    }
    return damaged;
}

void reportNoFileOpens(const File_Probe (&probes)[kCheckedFileCount]) {
    QString files;
    for (const File_Probe& p : probes)
        if (p.state == File_State::Damaged) files += QDir::toNativeSeparators(p.path) + "\r\n";
    platform::MsgBox("No database file opens with the database password (DatabasePassword of Torvanel.conf):" +
                         QString(kCrLf2) + files + "\r\nNo file was changed. Correct the password, or put back the "
                                                   "files that belong to it, and start the program again.",
                     platform::vbCritical);
}

// A free name beside the file: "<file>.<yyyyMMdd_hhmmss>.damaged".
QString asideName(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    QString aside = path + "." + stamp + ".damaged";
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = path + "." + stamp + "-" + QString::number(n) + ".damaged";
    return aside;
}

QString damageReason(int number) {
    return number == platform::dbErrDatabaseCorrupt ? "it is damaged" : "it is damaged or keyed with another password";
}

// Renames every damaged file aside, then tells the user in one message which
// file, why, and where it is; the check then makes each of them anew.
bool setDamagedFilesAside(File_Probe (&probes)[kCheckedFileCount]) {
    QStringList told;
    for (File_Probe& p : probes) {
        if (p.state != File_State::Damaged) continue;
        platform::Database_Forget(p.path);
        const QString aside = asideName(p.path);
        const QString name = QFileInfo(p.path).fileName();
        if (!QFile::rename(p.path, aside)) {
            showCreateFileError(p.path, DbError(p.number, p.description + " It could not be renamed aside."));
            return false;
        }
        // Its logs go with it: they belong to the kept file, and the new one
        // must not read them.
        const QStringList logs = platform::Database_Log_Files(p.path), asideLogs = platform::Database_Log_Files(aside);
        for (qsizetype k = 0; k < logs.size(); ++k)
            if (QFileInfo::exists(logs[k])) QFile::rename(logs[k], asideLogs[k]);
        syncFolder(aside);
        RunTimeErr_LogSave_To_File("Checking_The_DataBase_File : " + p.path,
                                   Error_Text(p.number, p.description) + "   kept as " + aside);
        told << name + " could not be opened: " + damageReason(p.number) + ".\r\nError Code : " +
                    QString::number(p.number) + "   Error Description : " + p.description +
                    "\r\n\r\nIt was kept as\r\n" + QDir::toNativeSeparators(aside) + "\r\nand a new " + name +
                    " is made in its place. To use the kept file again, close the program and put it back under "
                    "its old name.";
        p.state = File_State::Missing;
    }
    if (!told.isEmpty()) platform::MsgBox(told.join(kCrLf2), platform::vbExclamation);
    return true;
}

// The default credentials of a file to be made are hashed (slowly, on purpose)
// on threads of their own while the files before it are built; once a check.
std::set<size_t> credentialsHashed;

void hashCredentialsAhead(size_t k) {
    if (!credentialsHashed.insert(k).second) return;
    if (kCheckedFiles[k].path == Manager_Option_DataBase_Path)
        Manager_Option_Hashes_Ahead();
    else if (kCheckedFiles[k].path == User_Edit_DataBase_Path)
        Default_Credential_Hash_Ahead(Default_User_Password(), kShippedUserPassword);
}

bool checkFiles() {
    File_Probe probes[kCheckedFileCount];
    if (!probeFiles(probes)) return false;
    if (noFileOpens(probes)) {
        reportNoFileOpens(probes);
        checkReported = true;
        return false;
    }
    if (!setDamagedFilesAside(probes)) return false;
    for (size_t k = 0; k < kCheckedFileCount; ++k)
        if (probes[k].state == File_State::Missing) hashCredentialsAhead(k);
    for (size_t k = 0; k < kCheckedFileCount; ++k) {
        const Checked_File& f = kCheckedFiles[k];
        const QString& path = probes[k].path;
        removeUnfinished(path);
        if (probes[k].state == File_State::Missing) {
            if (!buildFile(path, f.make)) return false;
            continue;
        }
        if (!f.complete(path)) return false;
        if (f.upgrade && !f.upgrade()) return false;
    }
    return true;
}

// Opens one kept-open database into its global.
void openKept(Database& global, const QString& path) {
    Database_File_Attribute_Reset(path);
    global = Open_Database_File(path);
}

}  // namespace

bool Checking_The_DataBase_File() {
    Fill_LogSave("FUNCTIOM", "Checking_The_DataBase_File", 4);
    checkRunning = true;
    checkReported = false;
    causesShown.clear();
    columnsSeen.clear();
    bool ok = false;
    builtFolders.clear();
    try {
        ok = checkFiles();
    } catch (const std::exception& e) {
        RunTimeErr_LogSave("Checking_The_DataBase_File", QString::fromUtf8(e.what()));
    }
    for (const QString& folder : builtFolders) platform::Sync_Folder(folder);
    builtFolders.clear();
    credentialsHashed.clear();
    columnsSeen.clear();
    checkRunning = false;
    return ok;
}

void Checking_The_DataBase_File_Ahead() {
    bool anyMissing = false;
    for (size_t k = 0; k < kCheckedFileCount; ++k) {
        const QString path = kCheckedFiles[k].path();
        if (QFileInfo::exists(path)) {
            // Files made in one run share their key: it is derived once.
            platform::Derive_Database_Key_Ahead(path, Database_Password_For(path));
            continue;
        }
        anyMissing = true;
        hashCredentialsAhead(k);
    }
    if (anyMissing) platform::Derive_New_Database_Key_Ahead(Database_Password());
}

bool Database_Check_Reported() { return checkReported; }

namespace {

bool createFile(const QString& path, Database (*create)(const QString&, const QString&)) {
    Fill_LogSave("FUNCTIOM", "Create_Database_File", 4);
    try {
        Database db = create(path, Database_Password());
        db.Close();
        return true;
    } catch (const DbError& e) {
        showCreateFileError(path, e);
        RunTimeErr_LogSave_To_File("Create_Database_File : " + path, Error_Text(e.number, e.description));
        return false;
    }
}

}  // namespace

bool Create_Database_File(const QString& path) { return createFile(path, platform::CreateDatabase); }

bool Create_Unfinished_Database_File(const QString& path) {
    return createFile(path, platform::Create_Unsynced_Database);
}

bool CreateTable_Execute(const QString& path, const QString& sql, const DbParams& params) {
    Fill_LogSave("FUNCTIOM", "CreateTable_Execute", 4);
    bool result = true;
    Database_File_Attribute_Reset(path);
    try {
        Database db = Open_Database_File(path);
        db.Execute(sql, params);
    } catch (const DbError& e) {
        showFileError(path, e, "PROGRAM RESTART AGAIN!!!");
        RunTimeErr_LogSave_To_File("CreateTable_Execute : " + path, Error_Text(e.number, e.description));
        result = false;
    }
    if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
    return result;
}

bool Transaction_Execute(const QString& path, const std::vector<Db_Statement>& statements, DbError* failure) {
    Fill_LogSave("FUNCTIOM", "Transaction_Execute", 4);
    Database_File_Attribute_Reset(path);
    Database db;
    bool begun = false;
    try {
        db = Open_Database_File(path);
        db.BeginTrans();
        begun = true;
        for (const Db_Statement& s : statements) {
            if (Trace_On(kTraceBasic)) Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(s.sql, s.params), 1);
            db.Execute(s.sql, s.params, platform::dbFailOnError);
        }
        db.CommitTrans();
        return true;
    } catch (const DbError& e) {
        if (begun) rollbackQuietly(db);
        if (failure) *failure = e;
        return false;
    }
}

bool Transaction_Execute(const QString& path, const std::vector<Db_Statement>& statements) {
    DbError e(0, QString());
    if (Transaction_Execute(path, statements, &e)) return true;
    showFileError(path, e, "PROGRAM RESTART AGAIN!!!");
    RunTimeErr_LogSave_To_File("Transaction_Execute : " + path, Error_Text(e.number, e.description));
    return false;
}

namespace {
// A read of the schema or of a table failed: reported as a failed statement.
void reportRead(const QString& path, const QString& sql, const DbError& e) {
    showFileError(path, e, "PROGRAM RESTART AGAIN!!!");
    RunTimeErr_LogSave_To_File("Checking_The_DataBase_File : " + path, Error_Text(e.number, e.description));
    Fill_LogSave("QUERY_BASIC", sql, 1);
}
}  // namespace

bool Database_Schema_Names(const QString& path, QSet<QString>* names) {
    const QString sql = "SELECT lower(name) FROM sqlite_master WHERE type IN ('table', 'index')";
    try {
        Database db = Open_Database_File(path);
        for (platform::Recordset r = db.OpenRecordset(sql); !r.IsEOF(); r.MoveNext())
            names->insert(r.Fields(0).toText());
        return true;
    } catch (const DbError& e) {
        reportRead(path, sql, e);
        return false;
    }
}

bool Database_Table_Empty(const QString& path, const QString& table, bool* empty) {
    const QString sql = "SELECT 1 FROM " + table + " LIMIT 1";
    try {
        *empty = Open_Database_File(path).OpenRecordset(sql).IsEOF();
        return true;
    } catch (const DbError& e) {
        reportRead(path, sql, e);
        return false;
    }
}

bool Complete_Database_Tables(const QString& path, const std::vector<Required_Table>& tables) {
    QSet<QString> names;
    if (!Database_Schema_Names(path, &names)) return false;
    for (const Required_Table& t : tables) {
        if (!names.contains(t.name)) {
            if (!t.create()) return false;
            continue;
        }
        for (const auto& [index, sql] : t.indexes)
            if (!names.contains(index) && !CreateTable_Execute(path, sql)) return false;
        for (const QString& index : t.superseded)
            if (names.contains(index) && !CreateTable_Execute(path, "DROP INDEX " + index)) return false;
    }
    return true;
}

void ToDay_And_Verify_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                             const QString& value, int length, int verifyFlag) {
    fieldAddition(verifyFlag == -1 ? kVerifyTarget : kTodayTarget, table, column, typeCode, value, length);
}

void LIfeCorder_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                       const QString& value, int length) {
    fieldAddition(kLifeCorderTarget, table, column, typeCode, value, length);
}

void RunTime_Error_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                          const QString& value, int length) {
    fieldAddition(kErrorLogTarget, table, column, typeCode, value, length);
}

void Machine_Protocol_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                             const QString& value, int length) {
    fieldAddition(kMachineProtocolTarget, table, column, typeCode, value, length);
}

void System_Manager_Option_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                                  const QString& value, int length) {
    fieldAddition(kManagerOptionTarget, table, column, typeCode, value, length);
}

std::function<void()> Database_Software_Terminate;

bool All_Database_Openning() {
    Fill_LogSave("FUNCTIOM", "All_Database_Openning", 4);
    // The comment database among the shipped copies start-up began is whole first.
    Shipped_Files_Copy_End();
    // The comment database is opened by every sheet window; its key, made with a
    // salt of its own, is derived meanwhile, so the first window need not wait.
    const QString comments = Pyrano_Comment_DataBase_Path();
    platform::Derive_Database_Key_Ahead(comments, Database_Password_For(comments));
    const std::pair<Database*, QString> kept[] = {
        {&objErrorLogDB, ErrorLog_DataBase_Path()},
        {&objTodayMeasureDB, Today_Measure_DataBase_Path()},
        {&objVerifyMeasureDB, Verify_Measure_DataBase_Path()},
        {&objMachineProtocolDB, Machine_Protocol_DataBase_Path()},
    };
    for (const auto& [global, path] : kept) {
        try {
            openKept(*global, path);
        } catch (const DbError& e) {
            showCreateFileError(path, e);
            RunTimeErr_LogSave("All_Database_Openning" + path, Error_Text(e.number, e.description));
            if (Database_Software_Terminate) Database_Software_Terminate();
            QCoreApplication::exit(1);
            return false;
        }
    }
    LifeCorder_DataBase_Open();
    return true;
}

void All_Database_Closing() {
    Fill_LogSave("FUNCTIOM", "All_Database_Closing", 4);
    // The errors counted so far go to their rows while the file is open.
    Error_Log_Repeats_End();
    for (Database* global : {&objErrorLogDB, &objTodayMeasureDB, &objVerifyMeasureDB, &objMachineProtocolDB})
        global->Close();
    LifeCorder_DataBase_Close();
    // Nothing stays open on the files, so they can be copied or replaced.
    platform::Database_Release_Idle();
}

bool LifeCorder_DataBase_Open() {
    Fill_LogSave("FUNCTIOM", "LifeCorder_DataBase_Open", 4);
    const QString path = LifeCorder_DataBase_Path();
    try {
        openKept(objLifeCorderDB, path);
        return true;
    } catch (const DbError& e) {
        showFileError(path, e, "Lifecorder DataBase Not Open");
        RunTimeErr_LogSave("LifeCorder_DataBase_Open" + path, Error_Text(e.number, e.description));
        byteLifeCorderLinkState = 7;
        return false;
    }
}

void LifeCorder_DataBase_Close() {
    Fill_LogSave("FUNCTIOM", "LifeCorder_DataBase_Close", 4);
    if (!objLifeCorderDB.IsOpen()) return;
    objLifeCorderDB.Close();
}
