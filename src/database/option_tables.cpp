/*
 * Keeps the program's option tables and the global variables behind them in step, from one
 * description per table. Each column entry names its SQL type, the global it fills and its
 * default; from these come the create statement, the default row and the reset of the globals.
 * Defaults starting with "@" are worked out at run time, and some read globals that another
 * table's defaults set, so the order in which tables are made matters. The hook points at the end
 * create all tables, complete a file that lacks some, add later columns and load the values.
 */
#include "database/option_tables.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/app_config.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "foundation/password_hash.h"
#include "platform/msgbox.h"

#include <QDate>
#include <QDir>
#include <QSet>

namespace option_tables {

namespace {

// The default manager credentials' hashes are begun (ahead or at their first use): once a run.
bool managerHashesBegun = false;

// Fills two fields of a Column at once: the kind and the untyped address of the global. The cast
// to void* hides the variable's type from the compiler, so the kind must be the right one: Bool
// for bool, Text for QString, Int for int, Byte for uint8_t. With a wrong kind, assignText and
// globalValue would access the variable as another type. NONE is for a column without a global.
#define G(kind, var) Kind::kind, static_cast<void*>(&var)
#define NONE Kind::None, nullptr

// strMultiCountry also decides the "@korea" default of option_for_extra2, so this table's defaults
// have to be in place before that one is resolved.
const Column kCountryMachineColumns[] = {
    {"multi_country", "VARCHAR(20)", G(Text, strMultiCountry), "ENGLISH", nullptr},
    {"select_machine", "VARCHAR(20)", G(Text, strSelectMachine), "EZA 461", nullptr},
    {"apply_bmi", "VARCHAR(10)", G(Text, strApplyBMI), "EXTERNAL", nullptr},
    {"lifecorder_select", "VARCHAR(10)", G(Text, strLifeCorderSelect), "VANTU", nullptr},
    {"system_date_state", "BIT", G(Bool, tfSystemDateState), "False", nullptr},
};

const Column kDateTimeColumns[] = {
    {"date_format", "VARCHAR(20)", G(Text, strDateFormat), "yyyy/mm/dd", nullptr},
    {"time_format", "VARCHAR(20)", G(Text, strTimeFormat), "hh:mm:ss", nullptr},
};

// The password and serial number are kept as salted hashes, wider than the clear texts.
const Column kManagerLoginColumns[] = {
    {"manager_id", "VARCHAR(20)", G(Text, strManagerID), "@manager_id", nullptr},
    {"manager_password", "VARCHAR(255)", G(Text, strManagerPassword), "@manager_password", nullptr},
    {"manager_sn", "VARCHAR(255)", G(Text, strManagerSN), "@manager_sn", nullptr},
};

// The two port numbers are int globals over VARCHAR columns: the default "1" goes into the row as
// the text "1" and into intCom1Port as the number 1. The baud rates and line settings are text on
// both sides.
const Column kSerialPortColumns[] = {
    {"use_card_state", "BIT", G(Bool, tfUseCardState), "False", nullptr},
    {"used_default_setting", "BIT", G(Bool, tfUsedDefaultSetting), "True", "False"},
    {"com1_port", "VARCHAR(6)", G(Int, intCom1Port), "1", nullptr},
    {"com2_port", "VARCHAR(6)", G(Int, intCom2Port), "2", nullptr},
    {"com1_baudrate", "VARCHAR(10)", G(Text, strCom1BaudRate), "38400", "9600"},
    {"com2_baudrate", "VARCHAR(10)", G(Text, strCom2BaudRate), "1200", "9600"},
    {"com1_databit", "VARCHAR(1)", G(Text, strCom1DataBit), "8", nullptr},
    {"com2_databit", "VARCHAR(1)", G(Text, strCom2DataBit), "8", nullptr},
    {"com1_parity", "VARCHAR(1)", G(Text, strCom1Parity), "N", nullptr},
    {"com2_parity", "VARCHAR(1)", G(Text, strCom2Parity), "E", nullptr},
    {"com1_stopbit", "VARCHAR(3)", G(Text, strCom1StopBit), "1", nullptr},
    {"com2_stopbit", "VARCHAR(3)", G(Text, strCom2StopBit), "2", nullptr},
};

// Two values here depend on others or are depended on: age_apply_option is resolved from the
// country, and used_idnumber_length (20) is what "@id_length" in interface_set reads afterwards.
const Column kExtra2Columns[] = {
    {"create_interface_file", "BIT", G(Bool, tfCreateInterfaceFile), "False", nullptr},
    {"interface_file_path", "VARCHAR(255)", G(Text, strInterfaceFilePath), "@root", nullptr},
    {"create_received_datafile", "BIT", G(Bool, tfCreateReceivedDataFile), "False", nullptr},
    {"program_auto_run", "BIT", G(Bool, tfProgramAutoRun), "False", nullptr},
    {"age_apply_option", "BIT", G(Bool, tfAgeApplyOption), "@korea", "False"},
    {"used_idnumber_length", "SHORT", G(Int, intUsedIDNumberLength), "20", "0"},
    {"auto_update_used", "BIT", G(Bool, tfAutoUpdateUsed), "False", nullptr},
    {"new_member_registry", "BIT", G(Bool, tfNewMemberRegistry), "False", nullptr},
    {"waist_display_state", "BIT", G(Bool, tfWaistDisplayState), "True", "False"},
    {"ocs_connection_used", "BIT", G(Bool, tfOCSConnectionUsed), "False", nullptr},
    {"Char_ID_State", "BIT", G(Bool, tfCharIDState), "True", nullptr},
};

// id_format takes the ID length in force when the default is resolved, so a new file gets 20 here
// once the defaults of option_for_extra2 have been applied. The two folder defaults are resolved
// to paths under the installation.
const Column kInterfaceSetColumns[] = {
    {"check_member_info_file", "BIT", G(Bool, tfCheckMemberInfoFile), "False", nullptr},
    {"interface_read_file_path", "VARCHAR(255)", G(Text, strInterfaceReadFilePath), "@read_folder", nullptr},
    {"option_Save_And_Trans", "BIT", G(Bool, tfOptionSaveAndTrans), "False", "True"},
    {"check_make_measure_text", "BIT", G(Bool, tfCheckMakeMeasureText), "False", nullptr},
    {"check_make_measure_jpg", "BIT", G(Bool, tfCheckMakeMeasureJPG), "False", nullptr},
    {"check_make_measure_csv", "BIT", G(Bool, tfCheckMakeMeasureCSV), "False", nullptr},
    {"make_whole_one_file", "BIT", G(Bool, tfMakeWholeOneFile), "False", nullptr},
    {"make_text_file_name_default", "BIT", G(Bool, tfMakeTextFileNameDefault), "True", "False"},
    {"text_file_name_first_index", "SHORT", G(Int, intTextFileNameFirstIndex), "1", nullptr},
    {"text_file_name_second_index", "SHORT", G(Int, intTextFileNameSecondIndex), "2", nullptr},
    {"text_file_name_third_index", "SHORT", G(Int, intTextFileNameThirdIndex), "3", nullptr},
    {"text_file_name_fourth_index", "SHORT", G(Int, intTextFileNameFourthIndex), "0", nullptr},
    {"text_file_name_fifth_index", "SHORT", G(Int, intTextFileNameFifthIndex), "0", nullptr},
    {"text_file_name_first_sep", "SHORT", G(Int, intTextFileNameFirstSep), "2", "0"},
    {"text_file_name_second_sep", "SHORT", G(Int, intTextFileNameSecondSep), "2", "0"},
    {"text_file_name_third_sep", "SHORT", G(Int, intTextFileNameThirdSep), "0", nullptr},
    {"text_file_name_fourth_sep", "SHORT", G(Int, intTextFileNameFourthSep), "0", nullptr},
    {"result_text_file_sep", "SHORT", G(Int, intResultTextFileSep), "0", nullptr},
    {"id_format", "SHORT", G(Int, intIDFormat), "@id_length", "@id_length"},
    {"user_define_char", "VARCHAR(20)", G(Text, strUserDefineChar), "", nullptr},
    {"result_text_file_manual_sep", "VARCHAR(1)", G(Text, strResultTextFileManualSep), "", nullptr},
    {"interface_write_file_path", "VARCHAR(255)", G(Text, strInterfaceWriteFilePath), "@write_folder", nullptr},
};

// search_member_option is the one column here held in a uint8_t; the margins are int and the other
// globals are bool.
const Column kEachFormColumns[] = {
    {"search_member_option", "SHORT", G(Byte, byteSearchMemberOption), "0", nullptr},
    {"lifecorder_15day", "BIT", G(Bool, tfLifeCorder15Day), "True", nullptr},
    {"result_print_color", "BIT", G(Bool, tfResultPrintColor), "True", nullptr},
    {"result_paper_normal", "BIT", G(Bool, tfResultPaperNormal), "True", nullptr},
    {"result_first_print", "BIT", G(Bool, tfResultFirstPrint), "True", nullptr},
    {"result_second_print", "BIT", G(Bool, tfResultSecondPrint), "True", nullptr},
    {"result_third_print", "BIT", G(Bool, tfResultThirdPrint), "True", nullptr},
    {"result_lifecorder_print", "BIT", G(Bool, tfResultLifeCorderPrint), "True", nullptr},
    {"result_up_down_margin", "SHORT", G(Int, lngResultUpDownMargin), "0", nullptr},
    {"result_left_right_margin", "SHORT", G(Int, lngResultLeftRightMargin), "0", nullptr},
    {"program_first_run", "BIT", G(Bool, tfProgramFirstRun), "True", nullptr},
    {"weight_graph_display", "BIT", G(Bool, tfWeightGraphDisplay), "True", nullptr},
    {"pbf_graph_display", "BIT", G(Bool, tfPBFGraphDisplay), "True", nullptr},
    {"slm_graph_display", "BIT", G(Bool, tfSLMGraphDisplay), "True", nullptr},
    {"mbf_graph_display", "BIT", G(Bool, tfMBFGraphDisplay), "False", "True"},
    {"lbm_graph_display", "BIT", G(Bool, tfLBMGraphDisplay), "False", "True"},
    {"tbw_graph_display", "BIT", G(Bool, tfTBWGraphDisplay), "False", "True"},
    {"bmr_graph_display", "BIT", G(Bool, tfBMRGraphDisplay), "False", "True"},
    {"whr_graph_display", "BIT", G(Bool, tfWHRGraphDisplay), "False", "True"},
    {"runo_whrvsr_display", "BIT", G(Bool, tfRunoWHRVSRDisplay), "False", nullptr},
    {"blood_data_received", "BIT", G(Bool, tfBloodDataReceived), "False", nullptr},
    {"blood_prp_display", "BIT", G(Bool, tfBloodPRPDisplay), "False", nullptr},
    {"blood_mean_display", "BIT", G(Bool, tfBloodMeanDisplay), "False", nullptr},
    {"omre_runo_display", "BIT", G(Bool, tfOmreRunoDisplay), "False", nullptr},
    {"View_NUVA_USB_Mode", "BIT", G(Bool, tfViewNUVAUSBMode), "True", "False"},
    {"Use_NUVA_USB_Mode", "BIT", G(Bool, tfUseNUVAUSBMode), "True", "False"},
    {"NUVA_USB_Save_Type", "BIT", G(Bool, tfNUVAUSBSaveType), "True", "False"},
};

// Option_Index is a counter that the database numbers itself, so it has neither a global nor a
// default. DBBackupAutoDate and DBBackupType are text in the globals but a date and a number in
// the table; rowValue and globalValue convert by the column type, not by the kind.
const Column kBackupOption2Columns[] = {
    {"Option_Index", "AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY", NONE, nullptr, nullptr},
    {"DBBackupAutoDate", "DATE", G(Text, strDBBackupAutoDate), "1899-01-01", nullptr},
    {"DBBackupType", "SMALLINT", G(Text, strDBBackupType), "0", nullptr},
    {"DBBackupSelectFile", "VARCHAR(10)", G(Text, strDBBackupSelectFile), "0000000", nullptr},
    {"DBBackupFolder", "VARCHAR(255)", G(Text, strDBBackupFolder), "@backup_folder", nullptr},
    {"UseMsExcel", "BIT", G(Bool, tfUseMsExcel), "True", nullptr},
    {"UseLog", "VARCHAR(10)", G(Text, strUseLog), "0000", nullptr},
    {"ResultPaperA4PaperState", "BIT", G(Bool, tfResultPaperA4PaperState), "True", nullptr},
    {"UseBarcode", "SMALLINT", G(Int, intUseBarcode), "0", nullptr},
};

#undef G
#undef NONE

// Takes the length from the array's type, so the count in kTables follows when a column is added.
// A plain pointer would not compile here.
template <size_t N>
constexpr int count(const Column (&)[N]) { return static_cast<int>(N); }

// table() uses a TableId directly as the position in this array, so the entries must stand in the
// order of that enum. An entry too many does not compile, but one too few leaves an empty entry at
// the end, without a name or a reset function. The last field is the function that puts the
// table's defaults into the globals.
const Table kTables[kTableCount] = {
    {"option_for_country_machine", kCountryMachineColumns, count(kCountryMachineColumns),
     Setup_Default_Value_for_Country_Machine_Option},
    {"option_for_date_time", kDateTimeColumns, count(kDateTimeColumns), Setup_Default_Value_for_Date_Time_Format_Option},
    {"option_for_manager_login", kManagerLoginColumns, count(kManagerLoginColumns),
     Setup_Default_Value_for_System_Manager_Login_Option},
    {"option_for_serial_port", kSerialPortColumns, count(kSerialPortColumns), Setup_Default_Value_for_Serial_Port_Option},
    {"option_for_extra2", kExtra2Columns, count(kExtra2Columns), Setup_Default_Value_for_Extra2_Option},
    {"interface_set", kInterfaceSetColumns, count(kInterfaceSetColumns), Setup_Default_Value_for_InterFace_Setting},
    {"option_for_eachform", kEachFormColumns, count(kEachFormColumns), Setup_Default_Value_for_EachForm_Variable},
    {"backup_dbfile_option2", kBackupOption2Columns, count(kBackupOption2Columns),
     Setup_Default_Value_DBFile_Basic_Option2},
};

// These tests compare the type text exactly, case included, and decide how a value is converted
// for the row.
bool isBit(const Column& c) { return QLatin1String(c.type) == QLatin1String("BIT"); }
// A column type outside these three, such as VARCHAR(6), is bound as text even when its global is
// an int. A new numeric type used in a column list has to be added here.
bool isNumber(const Column& c) {
    const QLatin1String t(c.type);
    return t == QLatin1String("SHORT") || t == QLatin1String("SMALLINT") || t == QLatin1String("LONG");
}
bool isDate(const Column& c) { return QLatin1String(c.type) == QLatin1String("DATE"); }
// Tests only the beginning, because the type text goes on with the primary key constraint.
bool isCounter(const Column& c) { return QLatin1String(c.type).startsWith(QLatin1String("AUTOINCREMENT")); }

// The value of a default as it goes into the table's first row.
QVariant rowValue(const Column& c) {
    // Resolved at this moment, so a marker that reads a global sees the value it has now.
    const QString text = resolveValue(c.def);
    // Only the exact spelling "True" counts as true; "TRUE" would give false. The column lists
    // above and the "@korea" marker keep to "True" and "False".
    if (isBit(c)) return text == "True";
    if (isNumber(c)) return text.toInt();
    // "1899-01-01" becomes a QDate; text not in ISO form would give an invalid date.
    if (isDate(c)) return QDate::fromString(text, Qt::ISODate);
    return text;
}

}  // namespace

// There is no range check: id must be a real table, so the -1 that marks a creator without a
// default row must not get here.
const Table& table(TableId id) { return kTables[id]; }

// Text without a leading "@" comes back as it is, and a null pointer as empty text. The markers
// are looked up anew at each call, except for the two hashes, which are kept after their first
// use.
QString resolveValue(const char* value) {
    const QString v = QString::fromUtf8(value ? value : "");
    if (!v.startsWith('@')) return v;
    if (v == "@root") return INSTALL_ROOT;
    if (v == "@read_folder") return Install_Folder("INTERFACE/INTERFACE READ");
    if (v == "@write_folder") return Install_Folder("INTERFACE/INTERFACE WRITE");
    if (v == "@backup_folder") return Install_Folder("DATABASE BACKUP");
    // Tests for "KOREA" anywhere in the country text. With the default country "ENGLISH" the
    // result is "False".
    if (v == "@korea") return strMultiCountry.contains("KOREA") ? "True" : "False";
    // Before the defaults or the stored values of option_for_extra2 are in place, this would give
    // whatever the variable holds until then.
    if (v == "@id_length") return QString::number(intUsedIDNumberLength);
    if (v == "@manager_id") return Default_Manager_ID();
    // The default credentials are hashed once a run, so the row and the globals agree.
    if (v == "@manager_password") {
        // Set before the hash is made, so that a later Manager_Option_Hashes_Ahead does not start
        // work that is already being done here.
        managerHashesBegun = true;
        // Creating the table resolves this marker twice, once for the row and once for the global.
        // A salted hash made anew would differ each time, so the static keeps the first. A change
        // of the configured password after that has no effect until the next run.
        static const QString hash =
            Default_Credential_Hash(Default_Manager_Password(), kShippedManagerPassword, kShippedManagerPasswordHash);
        return hash;
    }
    if (v == "@manager_sn") {
        managerHashesBegun = true;
        static const QString hash =
            Default_Credential_Hash(Default_Manager_SN(), kShippedManagerSN, kShippedManagerSNHash);
        return hash;
    }
    // An unknown marker becomes empty text, which assignText and rowValue turn into false or 0 for
    // switches and numbers. A marker used in a column list therefore needs its line above.
    return QString();
}

// Writes through the untyped address, trusting that the kind matches the variable. Text that is no
// number gives 0, and a column without a global is passed over.
void assignText(const Column& c, const QString& text) {
    switch (c.kind) {
    case Kind::Bool: *static_cast<bool*>(c.global) = text == "True"; break;
    case Kind::Text: *static_cast<QString*>(c.global) = text; break;
    case Kind::Int: *static_cast<int*>(c.global) = text.toInt(); break;
    // The number is cut to eight bits, so it has to lie between 0 and 255; 300 would be kept as
    // 44.
    case Kind::Byte: *static_cast<uint8_t*>(c.global) = static_cast<uint8_t>(text.toInt()); break;
    case Kind::None: break;
    }
}

// The way back from assignText: it gives the global's value in the form its column stores. Kind
// says how to read the variable, the column type says what to return. For DBBackupType, the text
// "0" comes back as the number 0.
QVariant globalValue(const Column& c) {
    switch (c.kind) {
    case Kind::Bool: return *static_cast<bool*>(c.global);
    case Kind::Text: {
        const QString& s = *static_cast<QString*>(c.global);
        if (isDate(c)) return QDate::fromString(s, Qt::ISODate);
        if (isNumber(c)) return s.toInt();
        return s;
    }
    case Kind::Int:
        if (!isNumber(c)) return QString::number(*static_cast<int*>(c.global));  // port numbers are stored as text
        return *static_cast<int*>(c.global);
    case Kind::Byte: return static_cast<int>(*static_cast<uint8_t*>(c.global));
    case Kind::None: break;
    }
    // An invalid QVariant, for a column that has no global.
    return {};
}

}  // namespace option_tables

using namespace option_tables;

QString Default_Manager_ID() { return App_Config_Value("ManagerID", "VANTU"); }
// Starts both hashes early, so that the first use of the markers need not wait for all of the
// work. It does so at most once, and not at all when resolveValue has already asked for either of
// them. The flag has no lock, so this function and resolveValue belong on the same thread.
void Manager_Option_Hashes_Ahead() {
    if (option_tables::managerHashesBegun) return;
    option_tables::managerHashesBegun = true;
    Default_Credential_Hash_Ahead(Default_Manager_Password(), kShippedManagerPassword);
    Default_Credential_Hash_Ahead(Default_Manager_SN(), kShippedManagerSN);
}

// Gives the clear text; resolveValue turns it into the hash that the row and the global hold.
QString Default_Manager_Password() { return App_Config_Value("ManagerPassword", kShippedManagerPassword); }
QString Default_Manager_SN() { return App_Config_Value("ManagerSN", kShippedManagerSN); }

namespace {

// Goes through the columns in list order and overwrites each global with its resolved default,
// whatever the file holds. Columns without a global, such as the counter, are left out, since
// there is no address to write to.
void applyDefaults(TableId id) {
    const Table& t = table(id);
    for (int i = 0; i < t.count; ++i)
        if (t.columns[i].kind != Kind::None) assignText(t.columns[i], resolveValue(t.columns[i].def));
}

// Keeps the list order and includes the counter, which the create statement needs although the
// insert leaves it out.
std::vector<platform::Jet_Column> jetColumns(const Table& t) {
    std::vector<platform::Jet_Column> out;
    for (int i = 0; i < t.count; ++i) out.push_back({t.columns[i].name, t.columns[i].type});
    return out;
}

// The insert of a table's default row, with its values bound.
QString defaultRowInsert(const Table& t, platform::DbParams* params) {
    QStringList names, marks;
    // Name, mark and value are appended in the same pass, so the nth "?" belongs to the nth value.
    // For option_for_date_time the result is "INSERT INTO option_for_date_time (date_format,
    // time_format) VALUES (?, ?)" with two values. The values are added to what params already
    // holds, so the caller must pass an empty list.
    for (int i = 0; i < t.count; ++i) {
        const Column& c = t.columns[i];
        // The database numbers this column itself, so it gets neither a name nor a value in the
        // insert.
        if (isCounter(c)) continue;
        names << c.name;
        marks << "?";
        params->push_back(rowValue(c));
    }
    return QString("INSERT INTO %1 (%2) VALUES (%3)").arg(t.name, names.join(", "), marks.join(", "));
}

// Three steps in a fixed order: the table, its default row, then the globals. If the insert fails,
// the table stays behind empty, which is the state Manager_Option_Tables_Complete looks for and
// repairs.
bool createTable(TableId id, const char* procedure) {
    Fill_LogSave("FUNCTIOM", procedure, 4);
    const Table& t = table(id);
    const QString path = Manager_Option_DataBase_Path();
    if (!CreateTable_Execute(path, platform::Jet_Create_Table_SQL(t.name, jetColumns(t)))) return false;
    platform::DbParams params;
    const QString insert = defaultRowInsert(t, &params);
    if (!CreateTable_Execute(path, insert, params)) return false;
    // Reached only when table and row are both there, so after a failure the globals keep their
    // former values. It comes after the insert, so the row's markers are resolved against the
    // globals as they were before this table's defaults.
    t.defaults();
    return true;
}

}  // namespace

// These wrappers give every table a function without arguments, the form kCreators needs; the text
// is the name written to the log.
bool Create_Option_for_Manager_Login_Table() { return createTable(kManagerLogin, "Create_Option_for_Manager_Login_Table"); }
bool Create_Option_for_Country_Machine_Table() { return createTable(kCountryMachine, "Create_Option_for_Country_Machine_Table"); }
bool Create_Option_for_Date_Time_Table() { return createTable(kDateTime, "Create_Option_for_Date_Time_Table"); }
bool Create_Option_for_Serial_Port_Table() { return createTable(kSerialPort, "Create_Option_for_Serial_Port_Table"); }
bool Create_Option_for_Extra2_Table() { return createTable(kExtra2, "Create_Option_for_Extra2_Table"); }
bool Create_InterFace_Setting_Table() { return createTable(kInterfaceSet, "Create_InterFace_Setting_Table"); }
bool Create_Option_for_EachForm_Variable() { return createTable(kEachForm, "Create_Option_for_EachForm_Variable"); }

// This table has no entry in kTables, so its columns are listed here. It gets no default row and
// touches no globals, and kCreators marks it with -1.
bool Create_Backup_DBFile_Option_Table() {
    Fill_LogSave("FUNCTIOM", "Create_Backup_DBFile_Option_Table", 4);
    const std::vector<platform::Jet_Column> columns = {
        {"option_index", "AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY"},
        {"file_index", "SHORT"},
        {"backup_period", "LONG"},
        {"backup_date", "DATE"},
        {"compact_state", "BIT"},
    };
    return CreateTable_Execute(Manager_Option_DataBase_Path(),
                               platform::Jet_Create_Table_SQL("backup_dbfile_option", columns));
}

// Does not go through createTable, because the default row is inserted by a function that also
// serves a present but empty table and reports its own errors.
bool Create_Backup_DBFile_Option2_Table() {
    Fill_LogSave("FUNCTIOM", "Create_Backup_DBFile_Option2_Table", 4);
    const Table& t = table(kBackupOption2);
    if (!CreateTable_Execute(Manager_Option_DataBase_Path(), platform::Jet_Create_Table_SQL(t.name, jetColumns(t))))
        return false;
    return Backup_DBFile_Basic_Option2_Insert();
}

// Unlike the insert in createTable, this one opens the file itself, tells the user about a failure
// in a message box and sets the globals in either case. The return value tells only whether the
// row was written.
bool Backup_DBFile_Basic_Option2_Insert() {
    Fill_LogSave("FUNCTIOM", "Backup_DBFile_Basic_Option2_Insert", 4);
    const QString path = Manager_Option_DataBase_Path();
    platform::DbParams params;
    const QString insert = defaultRowInsert(table(kBackupOption2), &params);
    bool ok = true;
    try {
        Database_File_Attribute_Reset(path);
        platform::Database db = Open_Database_File(path);
        // dbFailOnError asks for a failed insert to be raised as an error, so that it ends in the
        // catch below and the result becomes false.
        db.Execute(insert, params, platform::dbFailOnError);
        db.Close();
    } catch (const platform::DbError& e) {
        ok = false;
        // Shows the path, the error code and the description; the last sentence asks the user in
        // Korean to start the program again.
        platform::MsgBox(QDir::toNativeSeparators(path) + "\r\n\r\nError Code : " + QString::number(e.number) +
                             "\r\n\r\nError Description :" + e.description + "\r\n\r\n" +
                             QString::fromUtf8("TORVANEL 프로그램을 다시 실행시켜주세요"),
                         platform::vbCritical);
        RunTimeErr_LogSave("Backup_DBFile_Basic_Option_Insert : " + path, Error_Text(e.number, e.description));
    }
    Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(insert, params), 3);
    // Also runs after a failed insert, so the program goes on with the default backup settings in
    // memory.
    Setup_Default_Value_DBFile_Basic_Option2();
    return ok;
}

// These are the functions kTables points to, so a table's `defaults` leads back to applyDefaults.
// The id given here must be that of the entry which holds the function; otherwise creating one
// table would reset the globals of another.
void Setup_Default_Value_for_System_Manager_Login_Option() { applyDefaults(kManagerLogin); }
void Setup_Default_Value_for_Country_Machine_Option() { applyDefaults(kCountryMachine); }
void Setup_Default_Value_for_Date_Time_Format_Option() { applyDefaults(kDateTime); }
void Setup_Default_Value_for_Serial_Port_Option() { applyDefaults(kSerialPort); }
void Setup_Default_Value_for_Extra2_Option() { applyDefaults(kExtra2); }
void Setup_Default_Value_for_InterFace_Setting() { applyDefaults(kInterfaceSet); }
void Setup_Default_Value_for_EachForm_Variable() { applyDefaults(kEachForm); }
void Setup_Default_Value_DBFile_Basic_Option2() { applyDefaults(kBackupOption2); }

// A result of false means either that the table is not there or that the file could not be read;
// the two cannot be told apart.
bool Check_System_Manager_Interface_Table(const QString& tableName) {
    Fill_LogSave("FUNCTIOM", "Check_System_Manager_Interface_Table", 4);
    try {
        const QString path = Manager_Option_DataBase_Path();
        Database_File_Attribute_Reset(path);
        platform::Database db = Open_Database_File(path);
        const QStringList names = db.TableNames();
        db.Close();
        // Only the argument is lowered and the comparison is exact, so a match needs lower-case
        // names from TableNames.
        return names.contains(tableName.toLower(), Qt::CaseSensitive);
    } catch (const platform::DbError&) {
        return false;
    }
}

// --- hook points of the database check ---

namespace {

// The option tables in the order a new file gets them, each with the table whose
// default row it holds (-1: kept empty).
struct Option_Table_Creator {
    const char* name;
    bool (*create)();
    // An int and not a TableId, because it must also hold the -1.
    int rowTable;
};
// The order is more than habit. option_for_country_machine comes before option_for_extra2, whose
// "@korea" default reads the country, and option_for_extra2 comes before interface_set, whose
// "@id_length" default reads the ID length. The names are in lower case because the completion
// looks them up exactly as written here.
const Option_Table_Creator kCreators[] = {
    {"option_for_manager_login", Create_Option_for_Manager_Login_Table, kManagerLogin},
    {"option_for_country_machine", Create_Option_for_Country_Machine_Table, kCountryMachine},
    {"option_for_date_time", Create_Option_for_Date_Time_Table, kDateTime},
    {"option_for_serial_port", Create_Option_for_Serial_Port_Table, kSerialPort},
    {"backup_dbfile_option", Create_Backup_DBFile_Option_Table, -1},
    {"backup_dbfile_option2", Create_Backup_DBFile_Option2_Table, kBackupOption2},
    {"option_for_extra2", Create_Option_for_Extra2_Table, kExtra2},
    {"interface_set", Create_InterFace_Setting_Table, kInterfaceSet},
    {"option_for_eachform", Create_Option_for_EachForm_Variable, kEachForm},
};

// The default row of a table that was left without one.
bool insertDefaultRow(TableId id) {
    // The backup table goes through its own insert, which also resets its globals. For the other
    // tables only the row is written and the globals stay as they are.
    if (id == kBackupOption2) return Backup_DBFile_Basic_Option2_Insert();
    platform::DbParams params;
    const QString insert = defaultRowInsert(table(id), &params);
    return CreateTable_Execute(Manager_Option_DataBase_Path(), insert, params);
}

}  // namespace

// Stops at the first failure and leaves the tables made so far; Manager_Option_Tables_Complete can
// go on from there.
bool Manager_Option_Tables_Create() {
    for (const Option_Table_Creator& c : kCreators)
        if (!c.create()) return false;
    return true;
}

bool Manager_Option_Tables_Complete() {
    Fill_LogSave("FUNCTIOM", "Manager_Option_Tables_Complete", 4);
    const QString path = Manager_Option_DataBase_Path();
    QSet<QString> names;
    // Read once before the loop. Tables made in the loop are not in the set, which does no harm
    // because each name occurs once in kCreators.
    if (!Database_Schema_Names(path, &names)) return false;
    for (const Option_Table_Creator& c : kCreators) {
        if (!names.contains(c.name)) {
            // A creator also writes the default row where the table has one, so the test for an
            // empty table below is skipped.
            if (!c.create()) return false;
            continue;
        }
        // backup_dbfile_option may rightly be empty.
        if (c.rowTable < 0) continue;
        bool empty = false;
        // If the test itself fails, the completion ends here rather than take the table for empty
        // and risk a second row.
        if (!Database_Table_Empty(path, c.name, &empty)) return false;
        // Covers a file whose table was made but whose default row was not, for example after a
        // creation broken off between the two steps.
        if (empty && !insertDefaultRow(static_cast<TableId>(c.rowTable))) return false;
    }
    return true;
}

namespace {

// Each of these columns is also in kEachFormColumns, so a new file has them from the start. The
// values are for rows already stored and do not pass through assignText, so the spelling "TRUE" is
// no conflict with its exact test for "True".
const Field_Addition_Row kEachFormAdditions[] = {
    {"option_for_eachform", "result_third_print", kFieldBit, "TRUE", 0},
    {"option_for_eachform", "runo_whrvsr_display", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "omre_runo_display", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "View_NUVA_USB_Mode", kFieldBit, "True", 0},
    {"option_for_eachform", "Use_NUVA_USB_Mode", kFieldBit, "True", 0},
    {"option_for_eachform", "NUVA_USB_Save_Type", kFieldBit, "TRUE", 0},
    {"option_for_eachform", "weight_graph_display", kFieldBit, "TRUE", 0},
    {"option_for_eachform", "pbf_graph_display", kFieldBit, "TRUE", 0},
    {"option_for_eachform", "slm_graph_display", kFieldBit, "TRUE", 0},
    {"option_for_eachform", "mbf_graph_display", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "lbm_graph_display", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "tbw_graph_display", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "bmr_graph_display", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "whr_graph_display", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "blood_data_received", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "blood_prp_display", kFieldBit, "FALSE", 0},
    {"option_for_eachform", "blood_mean_display", kFieldBit, "FALSE", 0},
};

// Covers three tables. The value is what existing rows receive and need not equal the default of a
// new file: waist_display_state is added as FALSE, while a new file starts with True. The last
// number is the length of a text column, 20 and 1 here as in kInterfaceSetColumns, and 0 for the
// other types.
const Field_Addition_Row kLaterAdditions[] = {
    {"interface_set", "check_make_measure_csv", kFieldBit, "FALSE", 0},
    {"interface_set", "make_text_file_name_default", kFieldBit, "TRUE", 0},
    {"interface_set", "text_file_name_first_index", kFieldShort, "1", 0},
    {"interface_set", "text_file_name_second_index", kFieldShort, "2", 0},
    {"interface_set", "text_file_name_third_index", kFieldShort, "3", 0},
    {"interface_set", "text_file_name_fourth_index", kFieldShort, "0", 0},
    {"interface_set", "text_file_name_fifth_index", kFieldShort, "0", 0},
    {"interface_set", "text_file_name_first_sep", kFieldShort, "2", 0},
    {"interface_set", "text_file_name_second_sep", kFieldShort, "2", 0},
    {"interface_set", "text_file_name_third_sep", kFieldShort, "2", 0},
    {"interface_set", "text_file_name_fourth_sep", kFieldShort, "0", 0},
    {"interface_set", "id_format", kFieldShort, "20", 0},
    {"interface_set", "user_define_char", kFieldVarchar, "", 20},
    {"interface_set", "result_text_file_sep", kFieldShort, "0", 0},
    {"interface_set", "result_text_file_manual_sep", kFieldVarchar, "", 1},
    {"interface_set", "make_whole_one_file", kFieldBit, "FALSE", 0},
    {"interface_set", "Option_Save_And_Trans", kFieldBit, "FALSE", 0},
    {"option_for_extra2", "waist_display_state", kFieldBit, "FALSE", 0},
    {"option_for_extra2", "Char_ID_State", kFieldBit, "True", 0},
    {"backup_dbfile_option2", "UseBarcode", kFieldShort, "0", 0},
};

// The list arrives as a bare pointer without its length, so the caller passes the number of rows
// along with it.
void addColumns(const Field_Addition_Row* rows, size_t n) {
    for (size_t i = 0; i < n; ++i)
        System_Manager_Option_Database_Field_Addtion(rows[i].table, rows[i].column, rows[i].typeCode, rows[i].value,
                                                     rows[i].length);
}

}  // namespace

// interface_set, which older files lack, has been made by the completion that
// runs first (it finds the table whatever the case of its stored name).
bool Manager_Option_Tables_Upgrade() {
    // The additions hand no result back to this function, so it returns true whatever they did.
    addColumns(kEachFormAdditions, std::size(kEachFormAdditions));
    addColumns(kLaterAdditions, std::size(kLaterAdditions));
    return true;
}

void Manager_Option_Tables_Load() { System_Manager_Option_Table_Handling(3); }
