#pragma once
// The error-log table (Error_Log.mdb), the program-user table (User_Edit.mdb) and
// the two pedometer tables (LifeCorder.mdb).
#include <QString>

// The default user written when User_Edit.mdb is made: settings "DefaultUserID"
// and "DefaultUserPassword" of Torvanel.conf. The password is stored only as a
// salted hash (foundation/password_hash.h).
QString Default_User_ID();
QString Default_User_Password();
inline constexpr const char* kShippedUserPassword = "QUERTAMO";
// Its stored hash while Torvanel.conf keeps the shipped default
// (Default_Credential_Hash, foundation/password_hash.h).
inline constexpr const char* kShippedUserPasswordHash =
    "pbkdf2-sha256$200000$I5FRVswgYwt6U1eUm/wFrg==$CiOSxvHeV2MV624bZRlL0VePQ8KYmYUyLi9jHb1FoS4=";

bool Create_RunTime_Error_Table();
// user_edit, its index and the default user row.
bool Create_User_Edit_Table();
bool Create_LifeCorder_Info_Table(const QString& path);
bool Create_LifeCorder_Record_Data_Table(const QString& path);

// Present files (of 0 bytes too): the tables and indexes they lack, and for
// User_Edit.mdb the default user when the table holds no user, since nobody
// could log in then. False at the first failure.
bool RunTime_Error_Table_Complete();
bool User_Edit_Table_Complete();
bool LifeCorder_Tables_Complete(const QString& path);

// The columns that pedometer files of older releases lack.
void LifeCorder_Columns_Upgrade();
// The count column that error-log files of older releases lack (their rows keep
// it Null: each is one error).
void RunTime_Error_Columns_Upgrade();
