// The option tables of Manager_Option.mdb: a new file's rows, the load with its
// Null fallbacks and checks, the upgrade of an older file, the bound update of the
// settings windows and the savers of exit.
#include "database/database_files.h"
#include "database/option_tables.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "foundation/password_hash.h"
#include "foundation/settings_values.h"
#include "platform/msgbox.h"
#include "support/install_fixture.h"

#include <QFile>

namespace {

// Every test works on real database files in the fixture's install. The first start() creates
// them, exec() changes them behind the program's back, and a further start() stands for the next
// run. Results are read in two places: the file through cell(), and the loaded globals.
class OptionTables : public InstallFixture {
protected:
    // The base fixture comes first because the directory check needs its install in place. The
    // database files themselves are made later, by start().
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
    }
    // Runs in the reverse order of SetUp: idle connections are released while the install they
    // point to still exists, and then the base fixture clears up.
    void TearDown() override {
        platform::Database_Release_Idle();
        InstallFixture::TearDown();
    }
    // A start: the database check creates or upgrades the files and loads the settings.
    void start() { ASSERT_TRUE(Checking_The_DataBase_File()); }
    platform::Database file() { return Open_Database_File(Manager_Option_DataBase_Path()); }
    // Meant for the tables that hold one row. More or fewer rows are reported with the table's
    // name, and an empty table gives a Null value so that the test can go on. Table and column are
    // joined into the SQL as text, so pass only fixed names.
    platform::DbValue cell(const QString& table, const QString& column) {
        platform::Database db = file();
        platform::Recordset rs = db.OpenRecordset("SELECT " + column + " FROM " + table);
        EXPECT_EQ(rs.RecordCount(), 1) << table.toStdString();
        return rs.IsEOF() ? platform::DbValue() : rs.Fields(0);
    }
    // The fail-on-error flag keeps a mistyped preparation statement from passing unnoticed, which
    // would let the test check an unchanged file.
    void exec(const QString& sql) { file().Execute(sql, {}, platform::dbFailOnError); }
};

// The table list is used twice: for the column and row counts of each table, and as the full set
// of names the file may hold. Only backup_dbfile_option starts without a row.
TEST_F(OptionTables, NewFileHoldsTheNineTablesWithTheirDefaultRows) {
    start();
    platform::Database db = file();
    struct Table { const char* name; int columns; int rows; };
    const Table tables[] = {
        {"option_for_country_machine", 5, 1}, {"option_for_date_time", 2, 1}, {"option_for_manager_login", 3, 1},
        {"option_for_serial_port", 12, 1},    {"option_for_extra2", 11, 1},   {"interface_set", 22, 1},
        {"option_for_eachform", 27, 1},       {"backup_dbfile_option2", 9, 1}, {"backup_dbfile_option", 5, 0},
    };
    QStringList names;
    for (const Table& t : tables) {
        names << t.name;
        EXPECT_EQ(static_cast<int>(db.TableColumns(t.name).size()), t.columns) << t.name;
        EXPECT_EQ(db.OpenRecordset(QString("SELECT * FROM ") + t.name).RecordCount(), t.rows) << t.name;
    }
    // Both lists are sorted and compared whole, so a surplus table fails the test just as a
    // missing one does.
    QStringList stored = db.TableNames();
    stored.sort();
    names.sort();
    EXPECT_EQ(stored, names);

    struct Cell { const char* table; const char* column; QVariant expected; };
    // Values are compared as text, which lets numbers, strings and yes/no columns share one table.
    // True is stored as -1, so a yes/no column that is on is expected as -1.
    const Cell cells[] = {
        {"option_for_country_machine", "multi_country", "ENGLISH"},
        {"option_for_country_machine", "select_machine", "EZA 461"},
        {"option_for_country_machine", "system_date_state", 0},
        {"option_for_date_time", "date_format", "yyyy/mm/dd"},
        {"option_for_manager_login", "manager_id", "VANTU"},
        {"option_for_serial_port", "used_default_setting", -1},
        {"option_for_serial_port", "com1_port", "1"},
        {"option_for_serial_port", "com1_baudrate", "38400"},
        {"option_for_serial_port", "com2_parity", "E"},
        {"option_for_serial_port", "com2_stopbit", "2"},
        {"option_for_extra2", "age_apply_option", 0},  // the country row says ENGLISH by then
        {"option_for_extra2", "used_idnumber_length", 20},
        {"option_for_extra2", "waist_display_state", -1},
        {"option_for_extra2", "interface_file_path", root},
        {"interface_set", "text_file_name_third_sep", 0},
        {"interface_set", "text_file_name_first_sep", 2},
        {"interface_set", "make_text_file_name_default", -1},
        {"interface_set", "id_format", 20},
        {"interface_set", "user_define_char", ""},
        {"interface_set", "interface_read_file_path", root + "INTERFACE/INTERFACE READ/"},
        {"option_for_eachform", "program_first_run", -1},
        {"option_for_eachform", "mbf_graph_display", 0},
        {"option_for_eachform", "NUVA_USB_Save_Type", -1},
        {"backup_dbfile_option2", "Option_Index", 1},
        {"backup_dbfile_option2", "DBBackupAutoDate", "1899-01-01"},
        {"backup_dbfile_option2", "DBBackupSelectFile", "0000000"},
        {"backup_dbfile_option2", "UseLog", "0000"},
        {"backup_dbfile_option2", "DBBackupFolder", root + "DATABASE BACKUP/"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(cell(c.table, c.column).toText(), c.expected.toString()) << c.table << "." << c.column;

    // The administrator's password and serial number are stored as hashes only.
    const QString password = cell("option_for_manager_login", "manager_password").toText();
    // The stored text must differ from the password and still verify against it. The global loaded
    // at the start holds the same hash, never the plain word.
    EXPECT_NE(password, "QUERTAMO");
    EXPECT_TRUE(Verify_Password("QUERTAMO", password));
    EXPECT_TRUE(Verify_Password("8317", cell("option_for_manager_login", "manager_sn").toText()));
    EXPECT_EQ(strManagerPassword, password);
}

// Needs no start(): the setter works on the globals alone, and only the country decides. KOREA
// turns the option on, ENGLISH turns it off.
TEST_F(OptionTables, DefaultSetterFollowsTheCountryForTheAgeOption) {
    strMultiCountry = "KOREA";
    Setup_Default_Value_for_Extra2_Option();
    EXPECT_TRUE(tfAgeApplyOption);
    strMultiCountry = "ENGLISH";
    Setup_Default_Value_for_Extra2_Option();
    EXPECT_FALSE(tfAgeApplyOption);
}

// A Null column does not simply take the value a new file would have. The baud rates fall back to
// 9600 where a new file stores 38400, and mbf_graph_display loads as True where a new file stores
// 0. Keep the two sets of values apart when changing either.
TEST_F(OptionTables, NullColumnsLoadTheirFallbacks) {
    start();
    exec("UPDATE option_for_serial_port SET used_default_setting = NULL, com1_baudrate = NULL, com2_baudrate = NULL");
    exec("UPDATE option_for_extra2 SET used_idnumber_length = NULL, waist_display_state = NULL");
    exec("UPDATE interface_set SET option_Save_And_Trans = NULL, make_text_file_name_default = NULL, "
         "text_file_name_first_sep = NULL, id_format = NULL");
    exec("UPDATE option_for_eachform SET mbf_graph_display = NULL, whr_graph_display = NULL, "
         "View_NUVA_USB_Mode = NULL, Use_NUVA_USB_Mode = NULL, NUVA_USB_Save_Type = NULL");
    exec("UPDATE backup_dbfile_option2 SET DBBackupAutoDate = NULL");
    // Given another date first, so that the expected 1899-01-01 can only come from the load and
    // not from an earlier start.
    strDBBackupAutoDate = "2020-01-01";
    start();
    EXPECT_FALSE(tfUsedDefaultSetting);
    EXPECT_EQ(strCom1BaudRate, "9600");
    EXPECT_EQ(strCom2BaudRate, "9600");
    EXPECT_EQ(intUsedIDNumberLength, 0);
    EXPECT_FALSE(tfWaistDisplayState);
    EXPECT_TRUE(tfOptionSaveAndTrans);
    EXPECT_FALSE(tfMakeTextFileNameDefault);
    EXPECT_EQ(intTextFileNameFirstSep, 0);
    // The fallback of id_format is the loaded ID length, which is itself Null here and so 0. This
    // makes the order matter: option_for_extra2 has to be loaded before interface_set.
    EXPECT_EQ(intIDFormat, 0);  // the ID length loaded just before
    EXPECT_TRUE(tfMBFGraphDisplay);
    EXPECT_TRUE(tfWHRGraphDisplay);
    EXPECT_FALSE(tfViewNUVAUSBMode);
    EXPECT_FALSE(tfNUVAUSBSaveType);
    EXPECT_EQ(strDBBackupAutoDate, "1899-01-01");
}

// A table without a row is treated differently from a row with Null columns: it gives the defaults
// of a new file. The USB mode is therefore True and the graph False, the opposite of what the Null
// test above expects for the same two columns.
TEST_F(OptionTables, EmptyTableGivesTheDefaultsAndMissingTablesAreMade) {
    start();
    exec("DELETE FROM option_for_eachform");
    exec("DROP TABLE interface_set");
    exec("DROP TABLE backup_dbfile_option2");
    // Both globals are set against their defaults, so the checks fail if the load leaves them
    // alone.
    tfViewNUVAUSBMode = false;
    tfMBFGraphDisplay = true;
    start();
    EXPECT_TRUE(tfViewNUVAUSBMode);
    EXPECT_FALSE(tfMBFGraphDisplay);
    platform::Database db = file();
    EXPECT_TRUE(db.TableExists("interface_set"));
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM backup_dbfile_option2").RecordCount(), 1);
}

// A table whose name differs from its own only in case is that table: an option
// file holding "Interface_Set" keeps its row, loads it, gets no second table and
// is not set aside.
TEST_F(OptionTables, AnInterfaceTableNamedInCapitalsIsKeptAndLoaded) {
    start();
    exec("UPDATE interface_set SET text_file_name_fifth_index = 4, user_define_char = 'CLINIC'");
    // Renamed in two steps because SQLite ignores case in table names: a direct rename to the same
    // letters would be refused as already taken.
    exec("ALTER TABLE interface_set RENAME TO interface_set_old");
    exec("ALTER TABLE interface_set_old RENAME TO Interface_Set");
    // Cleared so that the 4 and the text checked below must have been read from the renamed table.
    intTextFileNameFifthIndex = 0;
    strUserDefineChar.clear();
    start();
    EXPECT_EQ(intTextFileNameFifthIndex, 4);
    EXPECT_EQ(strUserDefineChar, "CLINIC");
    platform::Database db = file();
    // Compares in lower case, so the count would include a second table under either spelling.
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = 'interface_set'")
                  .Fields(0)
                  .toInt(),
              1);
    EXPECT_EQ(db.OpenRecordset("SELECT user_define_char FROM Interface_Set").Fields(0).toText(), "CLINIC");
}

// The switches stay stored as on throughout; only their loading depends on ocs_connection_used.
// The second half shows this: with the connection turned on, the same stored values load as True
// without being written again.
TEST_F(OptionTables, ExportSwitchesAreOffWithoutTheOutsideProgram) {
    start();
    exec("UPDATE interface_set SET check_make_measure_text = -1, check_make_measure_jpg = -1, make_whole_one_file = -1");
    start();
    EXPECT_FALSE(tfCheckMakeMeasureText);
    EXPECT_FALSE(tfCheckMakeMeasureJPG);
    EXPECT_FALSE(tfMakeWholeOneFile);
    exec("UPDATE option_for_extra2 SET ocs_connection_used = -1");
    start();
    EXPECT_TRUE(tfCheckMakeMeasureText);
    EXPECT_TRUE(tfCheckMakeMeasureJPG);
}

// Two different repairs are expected. A path that names no folder is kept and the folder is
// created, while a path of blanks is replaced by the standard write folder of the install.
TEST_F(OptionTables, ExchangeFoldersAreCheckedWhileLoading) {
    start();
    const QString missing = root + "elsewhere/";
    platform::Database db = file();
    db.Execute("UPDATE interface_set SET interface_read_file_path = ?, interface_write_file_path = ?",
               {missing, QString("   ")});
    // Closed before the next start, which opens the same file and may have to change it.
    db.Close();
    start();
    EXPECT_TRUE(QFileInfo(missing).isDir());
    EXPECT_EQ(strInterfaceWriteFilePath, root + "INTERFACE/INTERFACE WRITE/");
}

// The upgrade adds missing columns with values of its own, which are not all those of a new file.
// A change to the new-file defaults must therefore not be copied into the upgrade unchecked, or
// the other way round.
TEST_F(OptionTables, OlderFileGainsTheMissingColumnsWithTheUpgradeValues) {
    start();
    // An older file: interface_set and option_for_extra2 without their later columns.
    platform::Database db = file();
    // Rebuilt with 5 of its 22 columns. The INSERT below names no columns, so its values have to
    // follow the order of this definition.
    db.Execute("DROP TABLE interface_set");
    db.Execute(platform::Jet_Create_Table_SQL("interface_set", {{"check_member_info_file", "BIT"},
                                                                {"interface_read_file_path", "VARCHAR(255)"},
                                                                {"check_make_measure_text", "BIT"},
                                                                {"check_make_measure_jpg", "BIT"},
                                                                {"interface_write_file_path", "VARCHAR(255)"}}));
    db.Execute("INSERT INTO interface_set VALUES (0, ?, 0, 0, ?)", {root, root});
    db.Execute("DROP TABLE option_for_extra2");
    db.Execute(platform::Jet_Create_Table_SQL("option_for_extra2", {{"create_interface_file", "BIT"},
                                                                    {"used_idnumber_length", "SHORT"}}));
    db.Execute("INSERT INTO option_for_extra2 VALUES (0, 8)");
    db.Close();

    start();
    EXPECT_EQ(cell("interface_set", "text_file_name_third_sep").toInt(), 2);  // a new file has 0
    EXPECT_EQ(cell("option_for_extra2", "waist_display_state").toInt(), 0);   // a new file has True
    EXPECT_EQ(cell("option_for_extra2", "Char_ID_State").toInt(), -1);
    EXPECT_EQ(cell("interface_set", "id_format").toInt(), 20);
    EXPECT_EQ(static_cast<int>(file().TableColumns("interface_set").size()), 22);
    // The ID length 8 was already in the older file and must survive the upgrade. Only absent
    // columns are filled, so the default of 20 is not applied.
    EXPECT_EQ(intUsedIDNumberLength, 8);
    EXPECT_FALSE(tfWaistDisplayState);

    // A second upgrade finds every column and changes nothing.
    exec("UPDATE interface_set SET text_file_name_third_sep = 0");
    start();
    EXPECT_EQ(cell("interface_set", "text_file_name_third_sep").toInt(), 0);
}

TEST_F(OptionTables, SettingsWindowUpdateBindsItsValues) {
    start();
    // Quotes, a semicolon and a comment mark would end or break the statement if they were pasted
    // into the SQL. Bound as a parameter, the text comes back exactly as it went in.
    const QString text = "it's \"x\"; --";
    EXPECT_TRUE(System_Manager_Option_Table_Handling(2, "UPDATE interface_set SET user_define_char = ?", {text}));
    EXPECT_EQ(cell("interface_set", "user_define_char").toText(), text);
    // A value longer than its column is refused and reported.
    EXPECT_FALSE(System_Manager_Option_Table_Handling(2, "UPDATE interface_set SET result_text_file_manual_sep = ?",
                                                      {QString("ab")}));
    // The two characters did not fit, and the column still has its old empty value: nothing was
    // cut to length and stored.
    EXPECT_EQ(cell("interface_set", "result_text_file_manual_sep").toText(), "");
}

TEST_F(OptionTables, MissingFileGivesTheDefaultsAndFalse) {
    start();
    // The held connection is dropped before the file is removed, so that the next access has to
    // look for the file itself.
    platform::Database_Forget(Manager_Option_DataBase_Path());
    QFile::remove(Manager_Option_DataBase_Path());
    strCom1BaudRate = "115200";
    strSelectMachine = "QALM 810";
    // The update has nothing to write to, so it answers False, and the globals set above go back
    // to their defaults. The value "3" is lost.
    EXPECT_FALSE(System_Manager_Option_Table_Handling(2, "UPDATE option_for_serial_port SET com1_port = ?", {"3"}));
    EXPECT_EQ(strCom1BaudRate, "38400");
    EXPECT_EQ(strSelectMachine, "EZA 461");
}

TEST_F(OptionTables, MissingFileResetsTheDateTimeAndExtra2GroupsButNotTheOthers) {
    start();
    platform::Database_Forget(Manager_Option_DataBase_Path());
    QFile::remove(Manager_Option_DataBase_Path());
    // Each global gets a value other than its default, so that a group that was reset can be told
    // from one that was kept.
    strDateFormat = "dd.mm.yyyy";
    strTimeFormat = "hh:mm";
    intUsedIDNumberLength = 8;
    tfWaistDisplayState = false;
    byteSearchMemberOption = 2;  // per-window group: kept
    tfCheckMakeMeasureText = true;  // export group: kept
    EXPECT_FALSE(System_Manager_Option_Table_Handling(2, "UPDATE option_for_date_time SET date_format = ?", {"x"}));
    EXPECT_EQ(strDateFormat, "yyyy/mm/dd");
    EXPECT_EQ(strTimeFormat, "hh:mm:ss");
    EXPECT_EQ(intUsedIDNumberLength, 20);
    EXPECT_TRUE(tfWaistDisplayState);
    EXPECT_EQ(byteSearchMemberOption, 2);
    EXPECT_TRUE(tfCheckMakeMeasureText);
    // The missing file left these two as they were, so the test puts them back itself: globals
    // outlive a single test.
    byteSearchMemberOption = 0;
    tfCheckMakeMeasureText = false;
}

// A table that cannot be opened while loading: the error is reported like any other
// error of the settings door (a box only in the three Asian countries, always a
// runtime_err row), the group takes its defaults and the load answers False.
TEST_F(OptionTables, TableThatCannotBeOpenedIsReportedAndTakesItsDefaults) {
    struct Case { const char* country; const char* sentence; };
    const Case cases[] = {
        {"KOREA", "시스템 관리자 선택사항을 기본값으로 교체합니다. "},
        {"JAPAN", "システム管理者選択事項を基本値に入れ替えます。"},
        {"CHINA", "程序管理员选项变更为默认值。 "},
        {"ENGLISH", nullptr},
        {"ETC COUNTRY", nullptr},
    };
    // The first start makes a complete file. Dropping one table afterwards leaves a file that
    // opens while a single group in it cannot be read.
    start();
    exec("DROP TABLE option_for_date_time");
    ASSERT_TRUE(All_Database_Openning());  // the error rows go to the open error log
    const auto logged = [] { return Logged_Errors("System_Manager_Option_Table_Handling"); };
    for (const Case& c : cases) {
        strMultiCountry = c.country;  // the loader reads the country before its own table sets it
        strDateFormat = "dd.mm.yyyy";
        // The rows pile up over the five cases, so each case is measured by the difference. The
        // row has to be written in every country, with or without a box.
        const int rowsBefore = logged();
        platform::msgboxClearShown();
        // Called with 3 and an empty statement, the function changes nothing in the table and only
        // loads the settings again.
        EXPECT_FALSE(System_Manager_Option_Table_Handling(3, "")) << c.country;
        EXPECT_EQ(strDateFormat, "yyyy/mm/dd") << c.country;
        EXPECT_EQ(logged(), rowsBefore + 1) << c.country;
        // Only the end of the text is compared, which leaves the wording of the error before it
        // open. The sentence is null for the countries that show no box.
        if (c.sentence) {
            ASSERT_EQ(platform::msgboxShown().size(), 1u) << c.country;
            EXPECT_TRUE(platform::msgboxShown()[0].text.endsWith(QString::fromUtf8(c.sentence))) << c.country;
        } else {
            EXPECT_TRUE(platform::msgboxShown().empty()) << c.country;
        }
    }
    All_Database_Closing();
    // The loop leaves the global at its last country, which would otherwise reach the tests that
    // follow.
    strMultiCountry = "ENGLISH";
}

// A round trip: set the globals, run the two savers, wipe the globals, start again. The first-run
// flag is the exception, as it is not set here: it loads as True before the savers and as False
// after them.
TEST_F(OptionTables, ExitSaversWriteWhatTheNextStartLoads) {
    start();
    EXPECT_TRUE(tfProgramFirstRun);
    byteSearchMemberOption = 2;
    lngResultUpDownMargin = 15;
    tfWHRGraphDisplay = true;
    // Needed for the next line to have an effect: the PRP display is loaded only while blood data
    // is on, as the test after this one shows.
    tfBloodDataReceived = true;
    tfBloodPRPDisplay = true;
    tfViewNUVAUSBMode = false;  // stored by its settings window, not at exit
    intTextFileNameFourthIndex = 4;
    // The apostrophe checks that the saver stores the text intact, because a quote joined into the
    // SQL would break the statement.
    strUserDefineChar = "O'Neil";
    tfCheckMemberInfoFile = true;
    Update_SystemManager_Option_For_EachForm_Variable();
    Update_InterFace_Setting();

    // Without this reset the checks would pass on the values still in memory, even if nothing had
    // been saved.
    byteSearchMemberOption = 0;
    lngResultUpDownMargin = 0;
    tfWHRGraphDisplay = tfBloodDataReceived = tfBloodPRPDisplay = false;
    intTextFileNameFourthIndex = 0;
    strUserDefineChar.clear();
    tfCheckMemberInfoFile = false;
    start();
    EXPECT_FALSE(tfProgramFirstRun);
    EXPECT_EQ(byteSearchMemberOption, 2);
    EXPECT_EQ(lngResultUpDownMargin, 15);
    EXPECT_TRUE(tfWHRGraphDisplay);
    EXPECT_TRUE(tfBloodPRPDisplay);
    // False was set before the exit but never written, so the True of the new file comes back.
    EXPECT_TRUE(tfViewNUVAUSBMode);
    EXPECT_EQ(intTextFileNameFourthIndex, 4);
    EXPECT_EQ(strUserDefineChar, "O'Neil");
    EXPECT_TRUE(tfCheckMemberInfoFile);
}

// Both displays are stored as on and still load as off, because blood_data_received is 0 in the
// same row.
TEST_F(OptionTables, BloodDisplaysAreReadOnlyWithBloodData) {
    start();
    exec("UPDATE option_for_eachform SET blood_data_received = 0, blood_prp_display = -1, blood_mean_display = -1");
    start();
    EXPECT_FALSE(tfBloodPRPDisplay);
    EXPECT_FALSE(tfBloodMeanDisplay);
}

TEST_F(OptionTables, SecretColumnsNeverReachTheTrace) {
    start();
    // Turned on after the first start, so the trace covers the update and the second load, the two
    // places where the secret columns pass through.
    traceOn("1111");
    const QString hash = Hash_Password("new secret");
    System_Manager_Option_Table_Handling(2, "UPDATE option_for_manager_login SET manager_password = ?, manager_sn = ?",
                                         {hash, Hash_Password("9999")});
    start();
    QFile trace(strTraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    // The masked form has to be present. This proves that the statement was traced, since the two
    // absence checks below would also pass on an empty file.
    EXPECT_TRUE(text.contains("manager_password = ***")) << text.toStdString();
    EXPECT_FALSE(text.contains(hash.toUtf8()));
    EXPECT_FALSE(text.contains("QUERTAMO"));
    // The masking must touch the trace alone: the real hash was stored and has been loaded again.
    EXPECT_EQ(strManagerPassword, hash);
}

}  // namespace
