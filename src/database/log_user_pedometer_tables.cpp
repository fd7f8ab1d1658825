/*
 * Makes the tables of the error-log, program-user and pedometer files and fills in what a present
 * file lacks. The create functions run the table statement first, then its index if it has one
 * and, for user_edit, the default user, and stop at the first statement that fails. The completion
 * functions hand those same create functions and index statements to Complete_Database_Tables, so
 * a file made new and one completed later get the same definitions. The upgrade functions add
 * single columns to tables that already exist.
 */
#include "database/log_user_pedometer_tables.h"

#include "database/database_files.h"
#include "foundation/app_config.h"
#include "foundation/logs.h"
#include "foundation/password_hash.h"

using platform::Jet_Create_Table_SQL;

namespace {

// The same three columns stand in both CREATE TABLE lists below, so a new file already has them; a
// change here must be made there too. The types agree pairwise: 30 is the length of VARCHAR(30),
// and the numeric rows pass 0.
const Field_Addition_Row kLifeCorderAdditions[] = {
    {"life_corder_Info", "lc_ver2_id", kFieldVarchar, "", 30},
    {"life_corder_Info", "lc_measurement_flag", kFieldShort, "0", 0},
    {"life_corder_Info", "lc_weight_lb", kFieldLong, "0", 0},
    {"life_corder_record_data", "lc_ver2_id", kFieldVarchar, "", 30},
    {"life_corder_record_data", "lc_measurement_flag", kFieldShort, "0", 0},
    {"life_corder_record_data", "lc_weight_lb", kFieldLong, "0", 0},
};

// Used both when the table is made and when only the index is missing, so the two cases cannot
// drift apart.
const char* const kUserEditIndex = "CREATE INDEX idxuser_edit ON user_edit (user_id, password)";
const char* const kLifeCorderInfoIndex =
    "CREATE INDEX idxlifecorder_linfo ON life_corder_Info (lc_torvanel_id, lc_cpu_no, lc_date, lc_time)";
const char* const kLifeCorderRecordIndex =
    "CREATE INDEX idxmlifecorderdata_index ON life_corder_record_data (linfo_index, lc_data_torvanel_id, lc_data_id, "
    "lc_data_date, lc_data_time, lc_data_dee, lc_data_aee, lc_data_step_count, lc_data_received_date)";

bool insertDefaultUser(const QString& path) {
    // An empty hash ends the insert before it starts, so no user row is written without a stored
    // password hash.
    const QString hash = Default_Credential_Hash(Default_User_Password(), kShippedUserPassword, kShippedUserPasswordHash);
    if (hash.isEmpty()) return false;
    return CreateTable_Execute(path, "INSERT INTO user_edit (user_id, password) VALUES (?, ?)",
                               {Default_User_ID(), platform::Secret(hash)});
}

}  // namespace

QString Default_User_ID() { return App_Config_Value("DefaultUserID", "VANTU"); }

QString Default_User_Password() { return App_Config_Value("DefaultUserPassword", kShippedUserPassword); }

bool Create_RunTime_Error_Table() {
    Fill_LogSave("FUNCTIOM", "Create_RunTime_Error_Table", 4);
    // err_count is part of a new table; RunTime_Error_Columns_Upgrade adds it to an older one.
    return CreateTable_Execute(ErrorLog_DataBase_Path(),
                               Jet_Create_Table_SQL("runtime_err", Column_List({
                                                                       {"AUTOINCREMENT", "err_index"},
                                                                       {"VARCHAR(30)", "err_date"},
                                                                       {"VARCHAR(100)", "err_function"},
                                                                       {"VARCHAR(255)", "err_msg"},
                                                                       {"LONG", "err_count"},
                                                                   })));
}

bool Create_User_Edit_Table() {
    Fill_LogSave("FUNCTIOM", "Create_User_Edit_Table", 4);
    const QString path = User_Edit_DataBase_Path();
    // The password column holds a salted hash ("pbkdf2-sha256$..."), hence its width.
    if (!CreateTable_Execute(path, Jet_Create_Table_SQL("user_edit", Column_List({
                                                                         {"AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY",
                                                                          "user_index"},
                                                                         {"VARCHAR(20)", "user_id"},
                                                                         {"VARCHAR(128)", "password"},
                                                                     }))))
        return false;
    // A failure here leaves the table in place without index or user. User_Edit_Table_Complete
    // supplies both on a later run.
    if (!CreateTable_Execute(path, kUserEditIndex)) return false;
    return insertDefaultUser(path);
}

bool Create_LifeCorder_Info_Table(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Create_LifeCorder_Info_Table", 4);
    // Each entry gives one type to all the names in its string, so "SHORT" with "lc_version
    // lc_error_cord" makes two SHORT columns in that order.
    const auto columns = Column_List({
        {"AUTOINCREMENT CONSTRAINT lkindex PRIMARY KEY", "lcindex"},
        {"VARCHAR(20)", "lc_torvanel_id lc_fix_vantu lc_device_cord"},
        {"SHORT", "lc_version lc_error_cord"},
        {"VARCHAR(20)", "lc_cpu_no lc_id"},
        {"DATE", "lc_date"},
        {"TIME", "lc_time"},
        {"LONG", "lc_gender lc_age lc_height lc_weight lc_target_aee lc_bmr_vantu lc_memory_days lc_page_now"},
        {"VARCHAR(30)", "lc_ver2_id"},
        {"SHORT", "lc_measurement_flag"},
        {"LONG", "lc_weight_lb"},
    });
    return CreateTable_Execute(path, Jet_Create_Table_SQL("life_corder_Info", columns)) &&
           CreateTable_Execute(path, kLifeCorderInfoIndex);
}

bool Create_LifeCorder_Record_Data_Table(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Create_LifeCorder_Record_Data_Table", 4);
    // linfo_index refers to life_corder_Info, so that table must exist before this one is made.
    // The lc_ver2_id group goes without the "lc_data_" prefix because kLifeCorderAdditions adds it
    // under the same names to both tables.
    const auto columns = Column_List({
        {"LONG REFERENCES life_corder_Info", "linfo_index"},
        {"AUTOINCREMENT CONSTRAINT lkindex PRIMARY KEY", "simple_index"},
        {"VARCHAR(20)", "lc_data_torvanel_id lc_data_fix_vantu lc_data_device_cord"},
        {"SHORT", "lc_data_version lc_data_error_cord"},
        {"VARCHAR(20)", "lc_data_cpu_no lc_data_id"},
        {"DATE", "lc_data_date"},
        {"TIME", "lc_data_time"},
        {"LONG", "lc_data_gender lc_data_age lc_data_height lc_data_weight lc_data_target_aee lc_data_bmr_vantu "
                 "lc_data_memory_days"},
        {"SHORT", "lc_data_weekday"},
        {"LONG", "lc_data_dee lc_data_aee lc_data_step_count"},
        {"LONG", "lc_data_intensity0 lc_data_intensity1 lc_data_intensity2 lc_data_intensity3 lc_data_intensity4 "
                 "lc_data_intensity5 lc_data_intensity6 lc_data_intensity7 lc_data_intensity8 lc_data_intensity9"},
        {"LONG", "lc_data_micro_excursion"},
        {"TIME", "lc_data_event1 lc_data_event2 lc_data_event3 lc_data_event4 lc_data_event5 lc_data_event6 "
                 "lc_data_event7 lc_data_event8 lc_data_event9 lc_data_event10"},
        {"LONG", "lc_data_micro_act"},
        {"VARCHAR(30)", "lc_ver2_id"},
        {"SHORT", "lc_measurement_flag"},
        {"LONG", "lc_weight_lb"},
        {"MEMO", "lc_data_12hour_am lc_data_12hour_pm"},
        {"DATE", "lc_data_received_date"},
    });
    return CreateTable_Execute(path, Jet_Create_Table_SQL("life_corder_record_data", columns)) &&
           CreateTable_Execute(path, kLifeCorderRecordIndex);
}

bool RunTime_Error_Table_Complete() {
    Fill_LogSave("FUNCTIOM", "RunTime_Error_Table_Complete", 4);
    // The create function takes no path and looks it up again through ErrorLog_DataBase_Path, so
    // both sides must name the same file. The empty list means that the table has no index.
    return Complete_Database_Tables(ErrorLog_DataBase_Path(), {{"runtime_err", Create_RunTime_Error_Table, {}}});
}

bool User_Edit_Table_Complete() {
    Fill_LogSave("FUNCTIOM", "User_Edit_Table_Complete", 4);
    const QString path = User_Edit_DataBase_Path();
    if (!Complete_Database_Tables(path, {{"user_edit", Create_User_Edit_Table, {{"idxuser_edit", kUserEditIndex}}}}))
        return false;
    bool empty = false;
    // A failed check ends with false and is not taken for an empty table, which could add the
    // default user beside existing ones.
    if (!Database_Table_Empty(path, "user_edit", &empty)) return false;
    // When the step above has just made the table, its default user is already there and `empty`
    // is false; the insert is for a table that existed without users.
    return !empty || insertDefaultUser(path);
}

bool LifeCorder_Tables_Complete(const QString& path) {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Tables_Complete", 4);
    // The info table comes first because the record table refers to it.
    return Complete_Database_Tables(
        path, {
                  {"life_corder_info", [&] { return Create_LifeCorder_Info_Table(path); },
                   {{"idxlifecorder_linfo", kLifeCorderInfoIndex}}},
                  {"life_corder_record_data", [&] { return Create_LifeCorder_Record_Data_Table(path); },
                   {{"idxmlifecorderdata_index", kLifeCorderRecordIndex}}},
              });
}

void LifeCorder_Columns_Upgrade() {
    for (const Field_Addition_Row& r : kLifeCorderAdditions)
        LIfeCorder_Database_Field_Addtion(r.table, r.column, r.typeCode, r.value, r.length);
}

void RunTime_Error_Columns_Upgrade() {
    // kFieldLong matches the LONG that Create_RunTime_Error_Table gives the column.
    RunTime_Error_Database_Field_Addtion("runtime_err", "err_count", kFieldLong, "", 0);
}
