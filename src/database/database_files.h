#pragma once
// The database files: check, creation, upgrade, opening and closing, and the two
// generic procedures every module uses to make a file and to run a statement on
// a file by path.
#include "platform/dao.h"

#include <QString>
#include <initializer_list>
#include <vector>

// The kept-open databases: empty before All_Database_Openning and after closing.
extern platform::Database objErrorLogDB;
extern platform::Database objTodayMeasureDB;
extern platform::Database objVerifyMeasureDB;
extern platform::Database objMachineProtocolDB;
extern platform::Database objLifeCorderDB;

// Full paths of the database files.
QString ErrorLog_DataBase_Path();          // ERROR/Error_Log.mdb
QString Manager_Option_DataBase_Path();    // DATABASE/Manager_Option.mdb
QString Today_Measure_DataBase_Path();     // DATABASE/Today_Measure.mdb
QString Verify_Measure_DataBase_Path();    // DATABASE/Verify_Measure.mdb
QString LifeCorder_DataBase_Path();        // DATABASE/LifeCorder.mdb
QString User_Edit_DataBase_Path();         // DATABASE/User_Edit.mdb
QString Machine_Protocol_DataBase_Path();  // DATABASE/Machine_Protocol.mdb
QString Pyrano_Comment_DataBase_Path();    // DATABASE/PyranoComment.mdb

// The password of every database file: setting "DatabasePassword" of
// Torvanel.conf. Never written to a log.
QString Database_Password();
platform::Database Open_Database_File(const QString& path);  // OpenDatabase with that password

// Gives a database file plain, owner-writable attributes before it is used.
void Database_File_Attribute_Reset(const QString& path);

// Creates or upgrades every database file and loads the option tables into the
// settings globals. False when a file could not be made; that file is deleted.
bool Checking_The_DataBase_File();

// Makes an empty encrypted database file (the file must not exist).
bool Create_Database_File(const QString& path);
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

// Opens the four kept-open databases, then the pedometer database. On a failure
// it reports, ends the program (Torvanel_Software_Terminate) and returns false.
bool All_Database_Openning();
void All_Database_Closing();
// The pedometer database alone; a failure sets byteLifeCorderLinkState to 7.
bool LifeCorder_DataBase_Open();
void LifeCorder_DataBase_Close();

// Hook points of the check for the option tables and the analyser field table,
// which their own modules fill in.
// A new Manager_Option.mdb: the option-table creators in order; false stops.
bool Manager_Option_Tables_Create();
// An existing Manager_Option.mdb: its column additions; false when the interface
// table had to be made and could not be.
bool Manager_Option_Tables_Upgrade();
// Loads every option table into the settings globals (existing file only).
void Manager_Option_Tables_Load();
// A new Machine_Protocol.mdb: the table with its model rows; false stops.
bool Machine_Protocol_Table_Create(const QString& path);
// An existing Machine_Protocol.mdb: its upgrade steps.
void Machine_Protocol_Table_Upgrade();
