#include "database/database_files.h"

#include "database/log_user_pedometer_tables.h"
#include "database/member_tables.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/app_config.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <functional>

using platform::Database;
using platform::DbError;
using platform::DbParams;

platform::Database objErrorLogDB;
platform::Database objTodayMeasureDB;
platform::Database objVerifyMeasureDB;
platform::Database objMachineProtocolDB;
platform::Database objLifeCorderDB;

QString ErrorLog_DataBase_Path() { return Install_Folder("ERROR") + "Error_Log.mdb"; }
QString Manager_Option_DataBase_Path() { return Install_Folder("DATABASE") + "Manager_Option.mdb"; }
QString Today_Measure_DataBase_Path() { return Install_Folder("DATABASE") + "Today_Measure.mdb"; }
QString Verify_Measure_DataBase_Path() { return Install_Folder("DATABASE") + "Verify_Measure.mdb"; }
QString LifeCorder_DataBase_Path() { return Install_Folder("DATABASE") + "LifeCorder.mdb"; }
QString User_Edit_DataBase_Path() { return Install_Folder("DATABASE") + "User_Edit.mdb"; }
QString Machine_Protocol_DataBase_Path() { return Install_Folder("DATABASE") + "Machine_Protocol.mdb"; }
QString Pyrano_Comment_DataBase_Path() { return Install_Folder("DATABASE") + "PyranoComment.mdb"; }

QString Database_Password() { return App_Config_Value("DatabasePassword", "kelmiroq"); }

Database Open_Database_File(const QString& path) { return platform::OpenDatabase(path, Database_Password()); }

void Database_File_Attribute_Reset(const QString& path) {
    const QFile::Permissions p = QFile::permissions(path);
    const QFile::Permissions wanted = QFile::ReadOwner | QFile::WriteOwner;
    if (QFileInfo::exists(path) && (p & wanted) != wanted) QFile::setPermissions(path, p | wanted);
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

// Path, error number and description, then the closing line.
void showFileError(const QString& path, const DbError& e, const QString& lastLine) {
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
    platform::MsgBox("Error Code : " + QString::number(e.number) + kCrLf2 + "Error Description :" + e.description,
                     platform::vbCritical);
    RunTimeErr_LogSave(t.procedure, Error_Text(e.number, e.description));
}

void fieldAddition(const Field_Addition_Target& t, const QString& table, const QString& column, int typeCode,
                   const QString& value, int length) {
    Fill_LogSave("FUNCTIOM", t.procedure, 4);
    const QString path = t.path();
    bool missing = false;
    Database_File_Attribute_Reset(path);
    const QString select = "SELECT " + column + " FROM " + table;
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
            Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(update, params), 1);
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

bool filePresent(const QString& path) { return QFileInfo::exists(path); }

// Makes the file and runs its table creators in order; false at the first failure.
bool makeFile(const QString& path, std::initializer_list<std::function<bool()>> creators) {
    if (!Create_Database_File(path)) return false;
    for (const auto& create : creators)
        if (!create()) return false;
    return true;
}

// A file that could not be made or completed is removed, so the next start makes it again.
bool failedFile(const QString& path) {
    platform::Database_Forget(path);
    if (QFileInfo::exists(path)) QFile::remove(path);
    return false;
}

bool checkFiles() {
    // Error log.
    const QString errorLog = ErrorLog_DataBase_Path();
    if (filePresent(errorLog)) Database_File_Attribute_Reset(errorLog);
    else if (!makeFile(errorLog, {Create_RunTime_Error_Table})) return failedFile(errorLog);

    // Option tables; from here on the settings globals are valid.
    const QString option = Manager_Option_DataBase_Path();
    if (filePresent(option)) {
        Database_File_Attribute_Reset(option);
        if (!Manager_Option_Tables_Upgrade()) return failedFile(option);
        Manager_Option_Tables_Load();
    } else if (!makeFile(option, {Manager_Option_Tables_Create})) {
        return failedFile(option);
    }

    // Members and measurements.
    const QString today = Today_Measure_DataBase_Path();
    if (filePresent(today)) {
        Database_File_Attribute_Reset(today);
        Today_Measure_Columns_Upgrade();
    } else if (!makeFile(today, {[&] { return Create_Member_Info_Table(today); },
                                 [&] { return Create_Member_Data_Table(today); }})) {
        return failedFile(today);
    }
    const QString verify = Verify_Measure_DataBase_Path();
    if (filePresent(verify)) {
        Database_File_Attribute_Reset(verify);
        Verify_Measure_Columns_Upgrade();
    } else if (!makeFile(verify, {[&] { return Create_Member_Info_Table(verify); },
                                  [&] { return Create_Member_Data_Table(verify); }})) {
        return failedFile(verify);
    }

    // Pedometer.
    const QString lifeCorder = LifeCorder_DataBase_Path();
    if (filePresent(lifeCorder)) {
        Database_File_Attribute_Reset(lifeCorder);
        LifeCorder_Columns_Upgrade();
    } else if (!makeFile(lifeCorder, {[&] { return Create_LifeCorder_Info_Table(lifeCorder); },
                                      [&] { return Create_LifeCorder_Record_Data_Table(lifeCorder); }})) {
        return failedFile(lifeCorder);
    }

    // Program users.
    const QString userEdit = User_Edit_DataBase_Path();
    if (filePresent(userEdit)) Database_File_Attribute_Reset(userEdit);
    else if (!makeFile(userEdit, {Create_User_Edit_Table})) return failedFile(userEdit);

    // Analyser field table.
    const QString protocol = Machine_Protocol_DataBase_Path();
    if (filePresent(protocol)) {
        Database_File_Attribute_Reset(protocol);
        Machine_Protocol_Table_Upgrade();
        return true;
    }
    if (!makeFile(protocol, {[&] { return Machine_Protocol_Table_Create(protocol); }})) return failedFile(protocol);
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
    try {
        return checkFiles();
    } catch (const std::exception& e) {
        RunTimeErr_LogSave("Checking_The_DataBase_File", QString::fromUtf8(e.what()));
        return false;
    }
}

bool Create_Database_File(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Create_Database_File", 4);
    try {
        Database db = platform::CreateDatabase(path, Database_Password());
        db.Close();
        return true;
    } catch (const DbError& e) {
        showCreateFileError(path, e);
        RunTimeErr_LogSave_To_File("Create_Database_File : " + path, Error_Text(e.number, e.description));
        return false;
    }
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
    Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
    return result;
}

bool Transaction_Execute(const QString& path, const std::vector<Db_Statement>& statements) {
    Fill_LogSave("FUNCTIOM", "Transaction_Execute", 4);
    Database_File_Attribute_Reset(path);
    Database db;
    bool begun = false;
    try {
        db = Open_Database_File(path);
        db.BeginTrans();
        begun = true;
        for (const Db_Statement& s : statements) {
            Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(s.sql, s.params), 1);
            db.Execute(s.sql, s.params, platform::dbFailOnError);
        }
        db.CommitTrans();
        return true;
    } catch (const DbError& e) {
        if (begun) {
            try {
                db.Rollback();
            } catch (const DbError&) {
            }
        }
        showFileError(path, e, "PROGRAM RESTART AGAIN!!!");
        RunTimeErr_LogSave_To_File("Transaction_Execute : " + path, Error_Text(e.number, e.description));
        return false;
    }
}

void ToDay_And_Verify_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                             const QString& value, int length, int verifyFlag) {
    fieldAddition(verifyFlag == -1 ? kVerifyTarget : kTodayTarget, table, column, typeCode, value, length);
}

void LIfeCorder_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                       const QString& value, int length) {
    fieldAddition(kLifeCorderTarget, table, column, typeCode, value, length);
}

void Machine_Protocol_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                             const QString& value, int length) {
    fieldAddition(kMachineProtocolTarget, table, column, typeCode, value, length);
}

void System_Manager_Option_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                                  const QString& value, int length) {
    fieldAddition(kManagerOptionTarget, table, column, typeCode, value, length);
}

bool All_Database_Openning() {
    Fill_LogSave("FUNCTIOM", "All_Database_Openning", 4);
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
            Torvanel_Software_Terminate();
            QCoreApplication::exit(1);
            return false;
        }
    }
    LifeCorder_DataBase_Open();
    return true;
}

void All_Database_Closing() {
    Fill_LogSave("FUNCTIOM", "All_Database_Closing", 4);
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
