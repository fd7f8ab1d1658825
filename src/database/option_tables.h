#pragma once
// The nine option tables of Manager_Option.mdb: their columns, the row each is
// created with, the default setters and the columns an older file receives.
// Each table is described once (option_tables.cpp); creation, defaults, loading
// and saving are derived from that description.
#include <QString>

// Creators: the table and its default row; true when both were made.
bool Create_Option_for_Manager_Login_Table();
bool Create_Option_for_Country_Machine_Table();
bool Create_Option_for_Date_Time_Table();
bool Create_Option_for_Serial_Port_Table();
bool Create_Option_for_Extra2_Table();
bool Create_InterFace_Setting_Table();
bool Create_Option_for_EachForm_Variable();
bool Create_Backup_DBFile_Option2_Table();
bool Create_Backup_DBFile_Option_Table();  // created empty, never used
bool Backup_DBFile_Basic_Option2_Insert();

// Default setters: only the globals of their table, the file is not touched.
void Setup_Default_Value_for_System_Manager_Login_Option();
void Setup_Default_Value_for_Country_Machine_Option();
void Setup_Default_Value_for_Date_Time_Format_Option();
void Setup_Default_Value_for_Serial_Port_Option();
void Setup_Default_Value_for_Extra2_Option();
void Setup_Default_Value_for_InterFace_Setting();
void Setup_Default_Value_for_EachForm_Variable();
void Setup_Default_Value_DBFile_Basic_Option2();

// True when the option file holds a table named exactly `table` in lower case.
bool Check_System_Manager_Interface_Table(const QString& table);

// The built-in administrator credentials, settings of Torvanel.conf
// ("ManagerID", "ManagerPassword", "ManagerSN").
inline constexpr const char* kShippedManagerPassword = "QUERTAMO";
inline constexpr const char* kShippedManagerSN = "8317";
// Their stored hashes while Torvanel.conf keeps the shipped defaults
// (Default_Credential_Hash, foundation/password_hash.h).
inline constexpr const char* kShippedManagerPasswordHash =
    "pbkdf2-sha256$200000$9dHhyMBlAgK8zm81MukCEQ==$aFOv7RH8gS1YtJpaHHj8xszY6S/ED9qqYiOnZBCjZZ8=";
inline constexpr const char* kShippedManagerSNHash =
    "pbkdf2-sha256$200000$oioQpYyh7E7+OTTH9N43PA==$9Ofyn7vPZpV2RQBV++oFfDiw1Pp1diBL1pTUtbxhRs0=";
QString Default_Manager_ID();
QString Default_Manager_Password();
QString Default_Manager_SN();
// Begins hashing those credentials ahead (Hash_Password_Ahead) for a file about
// to be made, unless this run hashed them already.
void Manager_Option_Hashes_Ahead();

// --- used by the loader and the savers (settings.cpp) ---
namespace option_tables {

enum class Kind { None, Bool, Text, Int, Byte };

struct Column {
    const char* name;
    const char* type;       // the column's type words
    Kind kind;
    void* global;           // the settings global (bool, QString, int or uint8_t)
    const char* def;        // default row value; "@..." names a computed one
    const char* nullValue;  // what a Null reads as, when it differs from def
};

struct Table {
    const char* name;
    const Column* columns;
    int count;
    void (*defaults)();
};

enum TableId { kCountryMachine, kDateTime, kManagerLogin, kSerialPort, kExtra2, kInterfaceSet, kEachForm,
               kBackupOption2, kTableCount };
const Table& table(TableId id);

// The value a column's default (or Null fallback) stands for, as text.
QString resolveValue(const char* value);
// Gives `column`'s global the value of `text` (a default or fallback).
void assignText(const Column& column, const QString& text);
// The global of `column` as a bound value.
QVariant globalValue(const Column& column);

}  // namespace option_tables
