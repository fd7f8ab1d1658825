#pragma once
// The database files: check, creation, upgrade, opening and closing, and the two
// generic procedures every module uses to make a file and to run a statement on
// a file by path.
#include "platform/dao.h"

#include <QSet>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

// The kept-open databases: empty before All_Database_Openning and after closing.
extern platform::Database objErrorLogDB;
extern platform::Database objTodayMeasureDB;
extern platform::Database objVerifyMeasureDB;
extern platform::Database objMachineProtocolDB;
extern platform::Database objLifeCorderDB;

// Full paths of the database files. While a new file is built, its path names the
// unfinished file (Database_File_Unfinished_Path) for the procedures that fill it.
QString ErrorLog_DataBase_Path();          // ERROR/Error_Log.mdb
QString Manager_Option_DataBase_Path();    // DATABASE/Manager_Option.mdb
QString Today_Measure_DataBase_Path();     // DATABASE/Today_Measure.mdb
QString Verify_Measure_DataBase_Path();    // DATABASE/Verify_Measure.mdb
QString LifeCorder_DataBase_Path();        // DATABASE/LifeCorder.mdb
QString User_Edit_DataBase_Path();         // DATABASE/User_Edit.mdb
QString Machine_Protocol_DataBase_Path();  // DATABASE/Machine_Protocol.mdb
QString Pyrano_Comment_DataBase_Path();    // DATABASE/PyranoComment.mdb

// The password of every database file the installation makes: setting
// "DatabasePassword" of Torvanel.conf, by default the default password. Neither
// is ever written to a log or shown.
QString Database_Password();
QString Default_Database_Password();
// The password of the installed file at that path: the shipped, read-only
// comment database PyranoComment.mdb keeps the default password it was made
// with, whatever the installation's own; every other file has Database_Password().
QString Database_Password_For(const QString& installedPath);
platform::Database Open_Database_File(const QString& path);  // OpenDatabase with the file's password

// Gives a database file plain, owner-writable attributes before it is used.
void Database_File_Attribute_Reset(const QString& path);

// Creates or upgrades every database file and loads the option tables into the
// settings globals. A new file is built under its unfinished name in one
// transaction and renamed into place when complete; a present file first gains
// the tables, indexes and rows it lacks. A present file that does not open with
// the password (damaged, or keyed with another one) is renamed aside with a time
// stamp, never deleted, and a new one is made after one message that says which
// file, why and where it went; when no file opens with the password at all,
// nothing is touched and one message says so. False when a file could not be
// opened, made or completed; nothing is deleted but unfinished files.
bool Checking_The_DataBase_File();
// What the check will spend most of its time on, begun on worker threads while
// start-up makes the folders: the keys of the present files, and where files are
// to be made, their key and the hashes of their default credentials.
void Checking_The_DataBase_File_Ahead();
// True after a failed check that has told the user why (no file opens with the
// password): start-up then shows no message of its own.
bool Database_Check_Reported();
// The name a new database file has until it is complete.
QString Database_File_Unfinished_Path(const QString& path);

// Makes an empty encrypted database file (the file must not exist).
bool Create_Database_File(const QString& path);
// The same for a file built whole under its unfinished name and synced once when
// complete (nothing of it is synced while it is made).
bool Create_Unfinished_Database_File(const QString& path);
// Runs one statement on the file at `path` (table creation, row changes) and
// traces it. False, after a message box, when it failed.
bool CreateTable_Execute(const QString& path, const QString& sql, const platform::DbParams& params = {});

// One statement with its bound values.
struct Db_Statement {
    QString sql;
    platform::DbParams params;
};
// Runs the statements on the file at `path` in one transaction and traces them:
// either all of them take effect or, after the same report as CreateTable_Execute,
// none (false).
bool Transaction_Execute(const QString& path, const std::vector<Db_Statement>& statements);
// The same without any report: `failure` receives the error for the caller to report.
bool Transaction_Execute(const QString& path, const std::vector<Db_Statement>& statements,
                         platform::DbError* failure);

// The names of the tables and indexes in the file at `path`, in lower case.
// False, after the report of CreateTable_Execute, when they cannot be read.
bool Database_Schema_Names(const QString& path, QSet<QString>* names);
// Whether `table` of the file at `path` holds no row; false after a report.
bool Database_Table_Empty(const QString& path, const QString& table, bool* empty);
// A table that a database file must hold: the procedure that makes it with its
// indexes (and rows), and those indexes by their lower-case names with the
// statements that make them.
struct Required_Table {
    const char* name;  // lower case
    std::function<bool()> create;
    std::vector<std::pair<QString, QString>> indexes;
    std::vector<QString> superseded = {};  // lower-case names of indexes the ones above replace
};
// Makes the tables the file lacks and the indexes its present tables lack, in
// order, and drops the superseded indexes a present table has; false at the
// first failure (reported by CreateTable_Execute).
bool Complete_Database_Tables(const QString& path, const std::vector<Required_Table>& tables);

// Column-addition type codes.
enum Field_Type_Code : int {
    kFieldBit = 0, kFieldVarchar = 1, kFieldLong = 2, kFieldShort = 3, kFieldDate = 4, kFieldSingle = 5,
    kFieldInteger = 6,
};
// Adds `column` to `table` when it is missing and gives every existing row
// `value` (Machine_Protocol.mdb leaves them Null). `length` sizes VARCHAR.
// `verifyFlag` -1 means Verify_Measure.mdb, anything else Today_Measure.mdb.
void ToDay_And_Verify_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                             const QString& value, int length, int verifyFlag);
void LIfeCorder_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                       const QString& value, int length);
// Error_Log.mdb leaves the existing rows Null.
void RunTime_Error_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                          const QString& value, int length);
void Machine_Protocol_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                             const QString& value, int length);
void System_Manager_Option_Database_Field_Addtion(const QString& table, const QString& column, int typeCode,
                                                  const QString& value, int length);

// One row of a column-addition list.
struct Field_Addition_Row {
    const char* table;
    const char* column;
    int typeCode;
    const char* value;
    int length;
};

// A table's columns written as the groups of its schema: one Jet type and the
// blank-separated names that have it, in column order.
struct Column_Group {
    const char* type;
    const char* names;
};
std::vector<platform::Jet_Column> Column_List(std::initializer_list<Column_Group> groups);

// Opens the four kept-open databases, then the pedometer database, while the
// comment database's key is derived on a worker. On a failure it reports, ends
// the program (Database_Software_Terminate) and returns false.
bool All_Database_Openning();
// The program's shut-down, `Torvanel_Software_Terminate` of the shell, set at
// start-up; empty, nothing is saved or closed before the program ends.
extern std::function<void()> Database_Software_Terminate;
void All_Database_Closing();
// The pedometer database alone; a failure sets byteLifeCorderLinkState to 7.
bool LifeCorder_DataBase_Open();
void LifeCorder_DataBase_Close();

// Hook points of the check for the option tables and the analyser field table,
// which their own modules fill in.
// A new Manager_Option.mdb: the option-table creators in order; false stops.
bool Manager_Option_Tables_Create();
// An existing Manager_Option.mdb: the option tables it lacks, with their default
// rows, and the default row of a table left without one; false stops.
bool Manager_Option_Tables_Complete();
// An existing Manager_Option.mdb: its column additions.
bool Manager_Option_Tables_Upgrade();
// Loads every option table into the settings globals (existing file only).
void Manager_Option_Tables_Load();
// A new Machine_Protocol.mdb: the table with its model rows; false stops.
bool Machine_Protocol_Table_Create(const QString& path);
// An existing Machine_Protocol.mdb: the table with its rows when it lacks it.
bool Machine_Protocol_Table_Complete(const QString& path);
// An existing Machine_Protocol.mdb: its upgrade steps.
void Machine_Protocol_Table_Upgrade();
// After the upgrade: the rows of the models the table still lacks.
void Machine_Protocol_Rows_Complete();
