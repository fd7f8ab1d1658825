// The administrator settings: what loading shows (and its fallbacks), the
// group marks, the serial defaults and the enabling of the port lists, and the
// apply of each group with its effects on the main window and the ports.
#include "settings_fixture.h"

#include "analyser_sim.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/com_ports.h"
#include "foundation/country_files.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/main_form.h"
#include "foundation/password_hash.h"
#include "platform/captions.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "settings/frm_manager_option.h"
#include "settings/login.h"
#include "settings/manager_login.h"
#include "settings/manager_option.h"
#include "shell/frm_torvanel.h"
#include "support/modal_answer.h"

#define OPENSSL_SUPPRESS_DEPRECATED  // the failing random source below is set the old way
#include <openssl/rand.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <iterator>
#include <memory>

namespace {

// The tests read the window's state through this constant reference and change it through the same
// functions a user's action reaches. Where a test writes to the state directly, it names
// Manager_Option itself.
const Manager_Option_State& M = Manager_Option;

QString selected(Option_List_Id id) { return M.lists[id].text(); }
// Joins the marks of the six groups into one word, E for unchanged and M for changed. In the tests
// below the first place follows country and model, the second the interface folder, the third the
// ETC II options, the fifth the date and time formats and the sixth the serial lines.
QString marks() {
    QString out;
    // An empty mark becomes "-", so a missing one cannot shift the places of those behind it.
    for (const QString& m : M.marks) out += m.isEmpty() ? "-" : m;
    return out;
}

// An analyser on a pseudo-terminal whose replies the event loop serves.
struct Pty_Analyser {
    // The result of findModel is dereferenced at once, so the name has to be one the simulator
    // knows.
    explicit Pty_Analyser(const char* model) : sim(*analyser_sim::findModel(model)) {
        std::string error;
        // ADD_FAILURE is used because the fatal assertions return from the function, which
        // GoogleTest does not allow in a constructor. The object is therefore built even when
        // opening failed.
        if (!sim.open(&error)) ADD_FAILURE() << error;
        notifier = std::make_unique<QSocketNotifier>(sim.masterFd(), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { sim.pump(); });
        // The notifier reacts to bytes coming from the program. The timer pumps as well every 2
        // ms, so the simulator gets its turn when nothing has arrived. Both need a running event
        // loop.
        QObject::connect(&tick, &QTimer::timeout, [this] { sim.pump(); });
        tick.start(2);
    }
    QString path() const { return QString::fromStdString(sim.slavePath()); }
    // Declared before the notifier and the timer: members are destroyed in reverse order, so
    // nothing can call pump on a simulator that is already gone.
    analyser_sim::Analyser sim;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer tick;
};

using ManagerOption = SettingsTest;

TEST_F(ManagerOption, LoadingShowsTheStoredSettingsAndMarksNothing) {
    // Loading can replace the folder, as the fallback test shows, so the value is kept to prove
    // that a good one stays.
    const QString folder = strInterfaceFilePath;
    openSettings();
    EXPECT_EQ(marks(), "EEEEEE");
    EXPECT_FALSE(M.cmdApplyEnabled);
    // One pair for each list with the text it must show. On a failure the list's number is printed
    // with it.
    const std::pair<Option_List_Id, const char*> shown[] = {
        {cobCountry, "ENGLISH"},       {cobMachine, "EZA 461"},        {cobApplyBMI, "EXTERNAL"},
        {cobLifeCorderSelect, "VANTU"}, {cobSystemDateUsed, "FALSE"},   {cobIdNumLength, "20"},
        {cobAgeApplyOption, "FALSE"},  {cobCreateInterface, "FALSE"},  {cobOptionDateFormat, "yyyy/mm/dd"},
        {cobOptionTimeFormat, "hh:mm:ss"}, {cobUseCardOption, "FALSE"}, {cobUsedDefaultSerialValue, "TRUE"},
        {cobSerialCom1Port, "1"},      {cobSerialCom1Baudrate, "38400"}, {cobSerialCom1DataBit, "8"},
        {cobSerialCom1Parity, "N"},    {cobSerialCom1StopBit, "1"},    {cobSerialCom2Port, "2"},
        {cobSerialCom2Baudrate, "1200"}, {cobSerialCom2DataBit, "8"},  {cobSerialCom2Parity, "E"},
        {cobSerialCom2StopBit, "2"},
    };
    for (const auto& [id, text] : shown) EXPECT_EQ(selected(id), text) << id;
    EXPECT_EQ(M.lists[cobMachine].items.size(), 21);
    EXPECT_EQ(M.lists[cobMachine].items.front(), "PLUSOMRE 414");
    EXPECT_EQ(M.lists[cobMachine].items.back(), "BREV 240");
    EXPECT_EQ(M.lists[cobIdNumLength].items, QStringList({"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                                          "16", "17", "18", "19", "20"}));
    EXPECT_EQ(M.texts[txtOptionManagerID], "VANTU");
    EXPECT_TRUE(M.texts[txtOptionManagerPassword].isEmpty());  // only a hash is stored
    EXPECT_TRUE(M.texts[txtOptionManagerSerialNo].isEmpty());
    EXPECT_EQ(M.txtInterfaceFilePath, folder);
    // Only the date and the two blanks after it are compared, because the time behind them moves
    // on while the test runs.
    EXPECT_TRUE(M.txtOptionDateTimeExample.startsWith(platform::vbFormatDate(QDate::currentDate(), "yyyy/mm/dd") + "  "));
    EXPECT_EQ(M.lblCurrentMachineNameDisplay, "EZA 461");
    EXPECT_TRUE(M.checks[chkWaistDisplay]);
    EXPECT_TRUE(M.checks[chkCharIDState]);
    // Follows from cobUseCardOption being FALSE: without the external monitor the whole COM2 group
    // is off.
    EXPECT_FALSE(M.fraSerialCom2PortEnabled);
    EXPECT_TRUE(Default_Machine_Setting_Text().startsWith("[ MACHINE DEFAULT SETTING ] \r\n\r\n\r\n[ OBRU"));
    EXPECT_TRUE(Default_Machine_Setting_Text().endsWith("[ Stop Bit = 1      ] "));
}

// With the default setting on, the shown lines come from the model and the stored ones are
// ignored. With it off, the stored lines are shown. A model outside the list of 21 leaves both
// baud rates unselected but still shows 8N1 and 8E2.
TEST_F(ManagerOption, SerialDefaultsFollowTheStoredModel) {
    struct Case {
        const char* model;
        bool useDefault;
        const char* com1Baud;  // shown COM1 and COM2 baud rates, "" for no selection
        const char* com2Baud;
        const char* com1Lines;  // data bits, parity, stop bits
        const char* com2Lines;
    };
    const Case cases[] = {
        {"TRELLIMAR 520", true, "38400", "1200", "8N1", "8E2"},
        {"OBRU 6.6 DORE", true, "9600", "1200", "8N1", "8E2"},
        {" nuva ", true, "38400", "1200", "8N1", "8E2"},  // compared trimmed and in upper case
        {"ZETA 100", true, "", "", "8N1", "8E2"},         // not one of the 21
        {"TRELLIMAR 520", false, "4800", "2400", "7O2", "5S1"},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        tfUsedDefaultSetting = c.useDefault;
        // These stored values differ from each model's defaults, so a default that is shown cannot
        // have come from the stored lines. They appear in the last case only.
        strCom1BaudRate = "4800", strCom1DataBit = "7", strCom1Parity = "O", strCom1StopBit = "2";
        strCom2BaudRate = "2400", strCom2DataBit = "5", strCom2Parity = "S", strCom2StopBit = "1";
        // Loading reads the globals, so they must all be set before it.
        openSettings();
        SCOPED_TRACE(c.model);
        EXPECT_EQ(selected(cobSerialCom1Baudrate), c.com1Baud);
        EXPECT_EQ(selected(cobSerialCom2Baudrate), c.com2Baud);
        EXPECT_EQ(selected(cobSerialCom1DataBit) + selected(cobSerialCom1Parity) + selected(cobSerialCom1StopBit),
                  c.com1Lines);
        EXPECT_EQ(selected(cobSerialCom2DataBit) + selected(cobSerialCom2Parity) + selected(cobSerialCom2StopBit),
                  c.com2Lines);
        EXPECT_EQ(M.lblCurrentMachineNameDisplay, QString(c.model).trimmed());
        EXPECT_EQ(marks(), "EEEEEE");  // what loading put in is not a change
    }
}

TEST_F(ManagerOption, ChoosingAModelPutsInItsDefaultsAndMarksWhatDiffers) {
    openSettings();  // EZA 461 stored, 38400 8 N 1 and 1200 8 E 2, default setting on
    // Goes the way of a user's choice, so the model's serial defaults are filled in along with it.
    Select_Option_List_Text(cobMachine, "QALM 810");
    EXPECT_EQ(M.lblCurrentMachineNameDisplay, "QALM 810");
    EXPECT_EQ(marks(), "MEEEEE");  // its defaults are the stored lines
    EXPECT_TRUE(M.cmdApplyEnabled);
    Select_Option_List_Text(cobMachine, "OBRU 6.6 DORE");
    // The stored rate is 38400, so 9600 marks the sixth group as well. The model before had
    // defaults equal to the stored lines and left that mark at E.
    EXPECT_EQ(selected(cobSerialCom1Baudrate), "9600");
    EXPECT_EQ(marks(), "MEEEEM");

    // The port lists by the external monitor and the default setting.
    struct Case { const char* card; const char* useDefault; bool com1Lines, com2Port, com2Lines; };
    const Case cases[] = {
        {"FALSE", "TRUE", false, false, false},
        {"TRUE", "TRUE", false, true, false},
        {"TRUE", "FALSE", true, true, true},
        {"FALSE", "FALSE", true, false, false},
    };
    for (const Case& c : cases) {
        // Both lists are set on each pass, since the enabling depends on the two together and not
        // on the one changed last.
        Select_Option_List_Text(cobUseCardOption, c.card);
        Select_Option_List_Text(cobUsedDefaultSerialValue, c.useDefault);
        SCOPED_TRACE(std::string(c.card) + c.useDefault);
        EXPECT_EQ(M.fraSerialCom2PortEnabled, QString(c.card) == "TRUE");
        // The COM1 port number can be chosen in all four cases; only its line values are locked.
        EXPECT_TRUE(M.lists[cobSerialCom1Port].enabled);
        EXPECT_EQ(M.lists[cobSerialCom1Baudrate].enabled, c.com1Lines);
        EXPECT_EQ(M.lists[cobSerialCom1StopBit].enabled, c.com1Lines);
        EXPECT_EQ(M.lists[cobSerialCom2Port].enabled, c.com2Port);
        EXPECT_EQ(M.lists[cobSerialCom2Parity].enabled, c.com2Lines);
    }
}

TEST_F(ManagerOption, StoredValuesOutsideTheirListsFallBack) {
    // The list begins at 5, so a stored 4 has no entry and the list shows no selection.
    intUsedIDNumberLength = 4;
    tfAgeApplyOption = tfCreateInterfaceFile = true;
    tfOCSConnectionUsed = tfNewMemberRegistry = tfWaistDisplayState = tfCharIDState = true;
    tfAutoUpdateUsed = tfProgramAutoRun = tfCreateReceivedDataFile = true;
    // Neither this country nor the date format below is in its list, but they fall back
    // differently: the country list shows ENGLISH, while the format list shows nothing.
    strMultiCountry = "MARS";
    strDateFormat = "yy.mm.dd";
    openSettings();
    EXPECT_EQ(M.lists[cobIdNumLength].index, -1);
    // This option and the next are stored as true and yet shown as FALSE, and the folder becomes
    // the install root. The check boxes behind them are cleared too, except the waist and
    // character ID boxes, which keep their stored state.
    EXPECT_EQ(selected(cobAgeApplyOption), "FALSE");
    EXPECT_EQ(selected(cobCreateInterface), "FALSE");
    EXPECT_EQ(strInterfaceFilePath, root);
    for (Option_Check_Id c : {chkOCSDataBase, chkFillLogFileSaveState, chkProgramAutoRunState, chkTorvanelProgramUpdate,
                              chkNewMemberCheck})
        EXPECT_FALSE(M.checks[c]) << c;
    EXPECT_TRUE(M.checks[chkWaistDisplay]);
    EXPECT_TRUE(M.checks[chkCharIDState]);
    EXPECT_EQ(selected(cobCountry) + "|" + selected(cobMachine) + "|" + selected(cobApplyBMI) + "|" +
                  selected(cobLifeCorderSelect) + "|" + selected(cobSystemDateUsed),
              "ENGLISH|EZA 461|EXTERNAL|VANTU|FALSE");
    // The fallback touches only what is shown. The stored country is not overwritten by loading.
    EXPECT_EQ(strMultiCountry, "MARS");
    EXPECT_EQ(M.lists[cobOptionDateFormat].index, -1);
    // Shown values that differ from the stored ones because of a fallback do not count as changes,
    // so Apply has nothing to do yet.
    EXPECT_EQ(marks(), "EEEEEE");

    // A later change of ETC II writes the row without inventing a length or a format.
    Set_Option_Check(chkWaistDisplay, false);
    Select_Option_List_Text(cobOptionTimeFormat, "hh:mm");
    ASSERT_TRUE(System_Manager_Option_Apply());
    // The whole row is written although no length is selected, so the stored 4 has to be carried
    // over. The date format is kept the same way while only the time format changes.
    EXPECT_TRUE(row("option_for_extra2").contains("used_idnumber_length=4"));
    EXPECT_TRUE(row("option_for_date_time").contains("date_format=yy.mm.dd"));
    EXPECT_TRUE(row("option_for_date_time").contains("time_format=hh:mm"));
}

TEST_F(ManagerOption, AMissingInterfaceFolderIsMadeAndTheIdListOfTheCompactWindow) {
    // Two folder levels that do not exist yet; loading has to create both and keep the path with
    // its closing slash.
    strInterfaceFilePath = root + "exchange/outside/";
    openSettings();
    EXPECT_TRUE(QDir(root + "exchange/outside").exists());
    EXPECT_EQ(M.txtInterfaceFilePath, root + "exchange/outside/");
    EXPECT_EQ(selected(cobIdNumLength), "20");

    struct Case { const char* country; const char* model; int length; QStringList items; int index; };
    // The full list from 5 to 20 appears for KOREA with DELKAR DORE II. Otherwise the list ends at
    // the stored length, so 8 gives 5 to 8 with index 3. A stored 3 leaves the single entry 5 and
    // no selection.
    const Case cases[] = {
        {"KOREA", "DELKAR DORE II", 8, QStringList({"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                                                    "17", "18", "19", "20"}), 3},
        {"ENGLISH", "DELKAR DORE II", 8, {"5", "6", "7", "8"}, 3},
        {"KOREA", "DELKAR DORE", 3, {"5"}, -1},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        intUsedIDNumberLength = c.length;
        openSettings(1);
        EXPECT_EQ(M.lists[cobIdNumLength].items, c.items) << c.country << " " << c.model;
        EXPECT_EQ(M.lists[cobIdNumLength].index, c.index) << c.country << " " << c.model;
    }
}

TEST_F(ManagerOption, ChangingOnlyTheWaistWritesTheWholeExtraRowAndNothingElse) {
    load();
    // All tables are read before the change, so the comparison at the end also covers rows that
    // this apply has no business with.
    const QStringList before = allRows();
    openSettings();
    Set_Option_Check(chkWaistDisplay, false);
    EXPECT_EQ(marks(), "EEMEEE");
    Manager_Option_cmdApply_Click();
    EXPECT_FALSE(M.cmdApplyEnabled);
    EXPECT_EQ(marks(), "EEEEEE");
    EXPECT_FALSE(tfWaistDisplayState);
    // The apply writes the complete extra row and not just the changed cell. Booleans are stored
    // as 0 and -1, so the character ID that is still on appears as -1.
    const QStringList extra = {"used_idnumber_length=20", "age_apply_option=0",   "create_interface_file=0",
                               "interface_file_path=" + strInterfaceFilePath, "ocs_connection_used=0", "auto_update_used=0",
                               "new_member_registry=0",   "waist_display_state=0", "create_received_datafile=0",
                               "program_auto_run=0",      "Char_ID_State=-1"};
    for (const QString& cell : extra) EXPECT_TRUE(row("option_for_extra2").contains(cell)) << cell.toStdString();
    QStringList after = allRows(), expected = before;
    // The expected tables are the old ones with this one cell replaced; a second difference
    // anywhere makes the comparison fail.
    expected.replaceInStrings("waist_display_state=-1", "waist_display_state=0");
    EXPECT_EQ(after, expected);

    // Unchecking the interface hides its menu and switches every export off at once.
    tfOCSConnectionUsed = true;
    // All five export switches are on, so the check below shows that unchecking the interface
    // turned off each of them.
    tfCheckMemberInfoFile = tfCheckMakeMeasureText = tfCheckMakeMeasureJPG = tfCheckMakeMeasureCSV =
        tfMakeWholeOneFile = true;
    frmTorvanel.mnuInterface->menuAction()->setVisible(true);
    openSettings();
    Set_Option_Check(chkOCSDataBase, false);
    Select_Option_List_Text(cobIdNumLength, "8");
    ASSERT_TRUE(System_Manager_Option_Apply());
    EXPECT_FALSE(visible(frmTorvanel.mnuInterface));
    EXPECT_FALSE(tfCheckMemberInfoFile || tfCheckMakeMeasureText || tfCheckMakeMeasureJPG || tfCheckMakeMeasureCSV ||
                 tfMakeWholeOneFile);
    EXPECT_EQ(intUsedIDNumberLength, 8);
    // The new length also reaches the ID box of the main window, which is already open, as its
    // limit for typing.
    EXPECT_EQ(frmTorvanel.txtMemberInfo[0]->maxLength(), 8);
    EXPECT_TRUE(tfManagerOptionChanged);
}

TEST_F(ManagerOption, ModelAndPortApplyReopensThePortAndHoldAfterARestart) {
    // Only port 3 leads to this simulator, so an open port with its path proves that the new
    // number was used.
    Pty_Analyser analyser("DELKAR DORE II");
    mapPort(3, analyser.path());
    load();
    openSettings();
    Select_Option_List_Text(cobMachine, "DELKAR DORE II");
    Select_Option_List_Text(cobSerialCom1Port, "3");
    EXPECT_EQ(marks(), "MEEEEM");
    // OK applies the two marked groups, opens the port again and returns true when the window may
    // close.
    ASSERT_TRUE(Manager_Option_cmdOK_Click());
    EXPECT_TRUE(row("option_for_country_machine").contains("select_machine=DELKAR DORE II"));
    EXPECT_TRUE(row("option_for_serial_port").contains("com1_port=3"));
    EXPECT_TRUE(row("option_for_serial_port").contains("com1_baudrate=38400"));
    EXPECT_EQ(strSelectMachine, "DELKAR DORE II");
    EXPECT_TRUE(tfCom1PortOpen);
    EXPECT_EQ(Com1().commPort(), 3);
    EXPECT_EQ(Com1().devicePath(), analyser.path());
    // The order here is baud rate, parity, data bits, stop bits, although the window lists the
    // data bits before the parity.
    EXPECT_EQ(Com1().settings(), "38400,N,8,1");
    EXPECT_TRUE(MainForm.stsBarPanels[1]->text().contains("MACHINE : DELKAR DORE II  PORT : 3  Baud Rate : 38400"));

    // The next start reads the new settings and takes a DELKAR DORE II measurement on port 3.
    closeWindow();
    ASSERT_TRUE(All_Database_Openning());
    // The globals are set to other values first, so the right ones below can only have come from
    // the tables.
    strSelectMachine = "EZA 461";
    intCom1Port = 1;
    ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
    EXPECT_EQ(strSelectMachine, "DELKAR DORE II");
    EXPECT_EQ(intCom1Port, 3);
    // The member's number has eight digits, so the length is set to match before the main window
    // is shown.
    intUsedIDNumberLength = 8;
    // The member goes into the table before the window is shown; the measurement below is then
    // looked up under the same number.
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, height, weight, calory, IsKgLb) VALUES (?, ?, '1', ?, ?, 2, 0)",
        {"00000123", "Kim", 171.5, 65.3});
    showReady();
    ASSERT_TRUE(tfCom1PortOpen);
    // The simulator already holds what the program sent while opening, so the number of replies is
    // noted and only a later one ends the wait.
    const size_t replies = analyser.sim.fromProgram().size();
    analyser.sim.sendMeasurement();
    // Waiting for the reply alone is not enough: the link state has to be back at 0 as well before
    // the last reply and the stored record are read.
    ASSERT_TRUE(Wait_Until([&] { return analyser.sim.fromProgram().size() > replies && byteLinkTransferState == 0; }));
    // The literal is split after \x02 because D is a hexadecimal digit and would otherwise be
    // taken into the escape. The length of 5 covers all the bytes of the reply.
    EXPECT_EQ(analyser.sim.fromProgram().back(), std::string("\x02" "D\x06\x03\x4F", 5));
    platform::Recordset rs =
        objTodayMeasureDB.OpenRecordset("SELECT machine_name FROM member_data WHERE id_number = ?", {"00000123"});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields(0).toText().trimmed(), "DELKAR DORE II");
}

TEST_F(ManagerOption, AFailingStatementShowsTheStoredValuesAgain) {
    openSettings();
    // With its table gone the country statement has to fail, while the date group still has its
    // own table. One apply thus shows a failing and a succeeding group side by side.
    Open_Database_File(Manager_Option_DataBase_Path()).Execute("DROP TABLE option_for_country_machine");
    Select_Option_List_Text(cobCountry, "GERMAN");
    Select_Option_List_Text(cobOptionDateFormat, "dd-mm-yyyy");
    EXPECT_EQ(marks(), "MEEEME");
    // The date statement runs last and succeeds, so OK closes the window.
    EXPECT_TRUE(Manager_Option_cmdOK_Click());
    // The failed group goes back to the stored country in both the list and the global, while the
    // date format that could be written is kept. No group stays marked, so the failed choice has
    // to be made again.
    EXPECT_EQ(selected(cobCountry), "ENGLISH");
    EXPECT_EQ(strMultiCountry, "ENGLISH");
    EXPECT_EQ(strDateFormat, "dd-mm-yyyy");
    EXPECT_EQ(marks(), "EEEEEE");
}

// A new country brings its comments and pictures into the install folder.
TEST_F(ManagerOption, ANewCountryInstallsItsFiles) {
    // Each file contains the name of its own country, so its content later tells which one was
    // installed.
    for (const char* country : {"ENGLISH", "GERMAN"}) {
        QDir().mkpath(program + "DATAFILE/" + country);
        QFile f(program + "DATAFILE/" + country + "/PyranoComment.mdb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(country);
    }
    // Installs the English files first, so that the change to GERMAN has something to replace.
    Country_Files_Install("ENGLISH");
    openSettings();
    Select_Option_List_Text(cobCountry, "GERMAN");
    ASSERT_TRUE(Manager_Option_cmdOK_Click());
    EXPECT_EQ(readInstallFile("DATABASE/PyranoComment.mdb"), "GERMAN");
    EXPECT_EQ(Country_Files_Installed_Country(), "GERMAN");
}

// A new country reaches the open main window at once: its captions, menus,
// grids, status bar and dates speak the country's language, the member stays
// current with what its boxes hold; the menus of the country follow at the next
// start, which the settings say in the new language. Back in English the
// window shows its design texts again.
TEST_F(ManagerOption, ANewCountryLaysTheOpenMainWindowAgain) {
    // The Korean language file is copied next to the program, since the texts expected below are
    // read from it.
    for (const char* file : {"Language.KOREA.ini"})
        ASSERT_TRUE(QFile::copy(QString(TORVANEL_SOURCE_DATA_DIR "/") + file, program + file));
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, height, weight, calory, IsKgLb) VALUES (?, ?, '1', ?, ?, 2, 0)",
        {"00012", "Kim", 171.5, 65.3});
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    // Moving to the first row brings the member into the boxes, which the next check relies on.
    f.GridMemberInfo->setRow(1);
    ASSERT_EQ(f.txtMemberInfo[0]->text().trimmed(), "00012");
    // This text stands only in the box and not in the database. If the change of country loaded
    // the member again, it would be lost.
    f.txtMemberInfo[4]->setText("Seoul, not saved yet");
    // The English texts are taken before the change and compared again after the way back.
    const QString englishLabel = platform::Caption(f.lblIDNumber), englishHeader = f.GridMemberInfo->TextMatrix(0, 1);
    const QString englishMenu = f.mnuDB[0]->text();

    openSettings();
    Select_Option_List_Text(cobCountry, "KOREA");
    platform::msgboxClearShown();
    ASSERT_TRUE(System_Manager_Option_Apply());
    // Reads the expected text in the language now in force, so it may be called only after the
    // change to KOREA and before the change back. A missing key gives "?" and would not match a
    // real caption.
    const auto korean = [](const char* section, const char* key) { return GetString_ofINI(section, key, "?"); };
    EXPECT_EQ(platform::Caption(f.lblIDNumber), korean("INI_MEMBERINFO_TORVANELFRM", "strIDNumberLabel"));
    EXPECT_EQ(f.mnuDB[0]->text(), korean("INI_MENU_TORVANELFRM", "strMenuDataBaseBackup"));
    // The header line holds all column titles divided by "|", so field 1 belongs to column 1.
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(0, 1), korean("INI_GRID_TORVANELFRM", "strGridMemberInfo").section('|', 1, 1));
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(f.GridMemberInfo->Row(), 1).trimmed(), "00012");
    // The gender is a word in the grid's cells and not only in its header, so the rows themselves
    // must be filled again in the new language.
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(f.GridMemberInfo->Row(), 4).trimmed(), platform::Caption(f.optGender[0]));
    EXPECT_EQ(f.txtMemberInfo[4]->text(), "Seoul, not saved yet");
    EXPECT_TRUE(f.stsBarPanel[1]->text().startsWith(korean("INI_TORVANELFRM", "strStatusCountry") + " : " +
                                                    korean("INI_VALUE_WORDS", "strKOREA")))
        << f.stsBarPanel[1]->text().toStdString();
    // Checks that the date in the status bar takes the Korean form as well.
    EXPECT_EQ(f.stsBarPanel[2]->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_TRUE(platform::Caption(f.lblMachineCurrentState).startsWith(korean("INI_TORVANELFRM", "strMachineStateTitle")));
    ASSERT_FALSE(platform::msgboxShown().empty());
    // Only the last message is compared; it has to be in the new language already.
    EXPECT_EQ(platform::msgboxShown().back().text, korean("INI_MANAGER_OPTION", "strMenusAtNextStart"));

    Select_Option_List_Text(cobCountry, "ENGLISH");
    ASSERT_TRUE(System_Manager_Option_Apply());
    EXPECT_EQ(platform::Caption(f.lblIDNumber), englishLabel);
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(0, 1), englishHeader);
    EXPECT_EQ(f.mnuDB[0]->text(), englishMenu);
    EXPECT_TRUE(f.stsBarPanel[1]->text().startsWith("COUNTRY : ENGLISH")) << f.stsBarPanel[1]->text().toStdString();

    // A change that leaves the menus as they are says nothing of the next start.
    Select_Option_List_Text(cobCountry, "GERMAN");
    // The notice about the menus from the changes above is dropped, so a message found now belongs
    // to GERMAN alone.
    platform::msgboxClearShown();
    ASSERT_TRUE(System_Manager_Option_Apply());
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(ManagerOption, TheDateFormatReformatsTheBirthdayAndLeavesThePorts) {
    load();
    // The birthday is entered in the old format before the change, so the apply has to read it by
    // that format and write it out by the new one: 1980/07/21 becomes 21-07-1980.
    frmTorvanel.mskBirthDay->SetText("1980/07/21");
    openSettings();
    // The port state is kept for comparison, since a date change must not close or open a port.
    const int opened = tfCom1PortOpen;
    Select_Option_List_Text(cobOptionDateFormat, "dd-mm-yyyy");
    EXPECT_TRUE(M.txtOptionDateTimeExample.startsWith(platform::vbFormatDate(QDate::currentDate(), "dd-mm-yyyy")));
    ASSERT_TRUE(System_Manager_Option_Apply());
    EXPECT_EQ(frmTorvanel.mskBirthDay->Text(), "21-07-1980");
    EXPECT_EQ(tfCom1PortOpen, opened);
}

TEST_F(ManagerOption, CredentialsAreCheckedAndTheNewPasswordReplacesTheHash) {
    // The trace is needed from the start, because the end of the test searches the log for the
    // written statement and for values that must not be in it.
    traceOn();
    openSettings();
    // Blanks alone count as an empty ID, yet they differ from the stored one, so Apply is enabled
    // and the check is reached.
    Set_Option_Text(txtOptionManagerID, "   ");
    ASSERT_TRUE(M.cmdApplyEnabled);
    // Another tab is brought to the front, so the refusal has to switch back to the tab with the
    // faulty box and name that box for the focus.
    Select_Option_Tab(tabCommunication);
    platform::msgboxClearShown();
    EXPECT_FALSE(System_Manager_Option_Apply());
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Not Allow Empty System Manager ID.");
    EXPECT_EQ(M.selectedTab, tabMisc);
    EXPECT_EQ(M.focusText, txtOptionManagerID);
    // After a refusal the change is still waiting, so Apply stays enabled and the row keeps its
    // old ID.
    EXPECT_TRUE(M.cmdApplyEnabled);
    EXPECT_TRUE(row("option_for_manager_login").contains("manager_id=VANTU"));

    // An empty password box keeps the stored hash, unless there is none.
    const QString storedSerial = strManagerSN;
    // An empty serial box normally means that the stored hash is kept. With no hash stored there
    // is nothing to keep, so the same empty box is refused.
    strManagerSN.clear();
    Set_Option_Text(txtOptionManagerID, "ADMIN");
    platform::msgboxClearShown();
    EXPECT_FALSE(System_Manager_Option_Apply());
    EXPECT_EQ(platform::msgboxShown().back().text, "Not Allow Empty System Manager SERIAL NO.");
    EXPECT_EQ(M.focusText, txtOptionManagerSerialNo);
    strManagerSN = storedSerial;

    const QString newPassword = "Pw-Xq-9913";
    // The trailing blank is cut off before hashing: the password without it is the one verified
    // below.
    Set_Option_Text(txtOptionManagerPassword, newPassword + " ");
    ASSERT_TRUE(System_Manager_Option_Apply());
    // After the apply the box is emptied again, as when loading, since only the hash is kept.
    EXPECT_TRUE(M.texts[txtOptionManagerPassword].isEmpty());
    EXPECT_EQ(M.texts[txtOptionManagerID], "ADMIN");
    const QStringList stored = row("option_for_manager_login");
    EXPECT_TRUE(stored.contains("manager_id=ADMIN"));
    EXPECT_TRUE(stored.contains("manager_sn=" + storedSerial));
    // Takes everything after the first "=", so a hash that contains this character itself stays
    // whole.
    const QString hash = stored.filter("manager_password=").value(0).section('=', 1);
    EXPECT_TRUE(Verify_Password(newPassword, hash));

    // The next login takes the new password, and after a restart too.
    for (int start = 0; start < 2; ++start) {
        platform::msgboxClearShown();
        EXPECT_TRUE(Manager_Login_Check_State("ADMIN", newPassword, "8317"));
        Manager_Login_Box wrong = Manager_Login_Box::None;
        EXPECT_FALSE(Manager_Login_Check_State("ADMIN", "QUERTAMO", "8317", &wrong));
        EXPECT_EQ(wrong, Manager_Login_Box::Password);
        // The globals are emptied so that the following read has to supply all three; a value that
        // was not stored would make the next login fail.
        strManagerID = strManagerPassword = strManagerSN = QString();
        ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
    }
    const QString logs = logText();
    EXPECT_TRUE(logs.contains("UPDATE option_for_manager_login SET manager_id = 'ADMIN'"));
    // The ID may appear in the log, but neither password, nor the serial number, nor the new hash
    // may do so.
    for (const QString& secret : {newPassword, QString("QUERTAMO"), QString("8317"), hash})
        EXPECT_FALSE(logs.contains(secret)) << secret.toStdString();
}

namespace {

// A random source whose next call fails, after which the default source serves again.
int failOnce(unsigned char*, int) {
    // Passing null returns OpenSSL to its default method, so exactly one request fails and later
    // ones in the same apply are served.
    RAND_set_rand_method(nullptr);
    return 0;
}
// OpenSSL's table has the order seed, bytes, cleanup, add, pseudorand, status. Both ways of asking
// for random bytes lead to the failing function, and the others are left empty.
RAND_METHOD kFailingOnce{nullptr, failOnce, nullptr, nullptr, failOnce, nullptr};

}  // namespace

// A run-time error inside the apply (here no random salt for the new password's
// hash) is shown in its error box, logged under the apply's name, and the apply
// goes on with its next group.
TEST_F(ManagerOption, ARunTimeErrorOfTheApplyIsShownLoggedAndTheApplyGoesOn) {
    openSettings();
    platform::msgboxClearShown();
    Set_Option_Text(txtOptionManagerID, "   ");
    // This refused apply serves only to show a message, from which the program's usual box title
    // is taken for the comparison below.
    System_Manager_Option_Apply();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    const QString programTitle = platform::msgboxShown()[0].title;
    // The ID goes back to its stored value, so the next apply passes the checks and gets as far as
    // hashing the password.
    Set_Option_Text(txtOptionManagerID, strManagerID);
    const QString storedHash = strManagerPassword;
    Set_Option_Text(txtOptionManagerPassword, "Pw-Xq-9913");
    Select_Option_List_Text(cobOptionDateFormat, "dd-mm-yyyy");
    // Counts the log rows that match both the function name and the full error text. The count
    // before the apply is subtracted, so rows from earlier errors do no harm.
    const auto errorRows = [] {
        return objErrorLogDB
            .OpenRecordset("SELECT COUNT(*) FROM runtime_err WHERE err_function = ? AND err_msg = ?",
                           {QString("System_Manager_Option_Apply"),
                            QString("Error Code : 5   Error Description : No random salt for the password hash")})
            .Fields(0)
            .toInt();
    };
    const int before = errorRows();
    platform::msgboxClearShown();
    // Installed directly before the apply, since the first request for random bytes uses it up.
    RAND_set_rand_method(&kFailingOnce);
    const bool applied = System_Manager_Option_Apply();
    // Sets the default method again in case the apply never asked for random bytes and the failing
    // one is still in place.
    RAND_set_rand_method(nullptr);
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    const platform::ShownMessage& box = platform::msgboxShown()[0];
    EXPECT_EQ(box.text, "Error Code : 5\r\n\r\nError Description :No random salt for the password hash");
    EXPECT_EQ(box.style, platform::vbCritical);
    EXPECT_EQ(box.title, programTitle);
    EXPECT_EQ(errorRows(), before + 1);
    // The password stays as stored; the date group after it is written.
    EXPECT_EQ(strManagerPassword, storedHash);
    EXPECT_TRUE(row("option_for_manager_login").contains("manager_password=" + storedHash));
    // The apply reports success although one group failed with an error, because the date group
    // after it was written.
    EXPECT_TRUE(applied);
    EXPECT_EQ(strDateFormat, "dd-mm-yyyy");
    EXPECT_TRUE(row("option_for_date_time").contains("date_format=dd-mm-yyyy"));
}

TEST_F(ManagerOption, CancelWritesNothing) {
    load();
    const QStringList before = allRows();
    const QString country = strMultiCountry;
    const int answered = Answer_Modals(
        {{"frmManagerOption",
          [](QWidget* w) {
              auto* machine = w->findChild<QComboBox*>("cobMachine");
              // Qt sends activated only for a choice made by the user, so the signal is emitted
              // here for the entry instead of setting the index.
              emit machine->activated(machine->findText("DELKAR DORE II"));
              auto* waist = w->findChild<QCheckBox*>("chkWaistDisplay");
              waist->click();
              w->findChild<QLineEdit*>("txtOptionManagerPassword")->setText("typed");
              // setText does not send textEdited, which stands for typing, so it is emitted by
              // hand to let the window notice the entry.
              emit w->findChild<QLineEdit*>("txtOptionManagerPassword")->textEdited("typed");
              EXPECT_TRUE(w->findChild<QPushButton*>("cmdApply")->isEnabled());
              EXPECT_EQ(w->findChild<QComboBox*>("cobSerialCom1Baudrate")->currentText(), "38400");
              // Each port number shows the device Torvanel.conf maps it to.
              const QString root = INSTALL_ROOT;
              for (const char* name : {"cobSerialCom1Port", "cobSerialCom2Port"}) {
                  auto* port = w->findChild<QComboBox*>(name);
                  EXPECT_EQ(port->itemText(2), "3");
                  EXPECT_EQ(port->toolTip(), Com_Port_Device_Name(port->currentText().toInt()));
                  EXPECT_TRUE(port->toolTip().startsWith(root));
                  // The open list must be wider than its longest kind of entry, number and device
                  // path together, or the path would be cut off.
                  EXPECT_GT(port->view()->minimumWidth(),
                            port->fontMetrics().horizontalAdvance("16   " + root + "no-serial-port-16"));
              }
              w->findChild<QPushButton*>("cmdCancel")->click();
          }}},
        [] { Show_frmManagerOption(); });
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(Manager_Option_Window());
    EXPECT_FALSE(tfManagerOptionWindowOpen);
    // The model, the waist option and the password were all changed in the window, so equal tables
    // and unchanged globals show that Cancel dropped each of them.
    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(strSelectMachine, "EZA 461");
    EXPECT_EQ(strMultiCountry, country);
    EXPECT_TRUE(tfWaistDisplayState);
}

TEST_F(ManagerOption, ChecksThatActAtOnceAndTheCharacterIdAtUnload) {
    tfViewNUVAUSBMode = false;
    // Loads the values without activating the window. This gap is what the next line needs, as
    // changes made by loading must not act like those of a user.
    System_Manager_Option_Value_Setting(Manager_Option_Entry::ManagerOption);
    Set_Option_Check(chkNUVAUSBMode, true);  // before the window is active: nothing
    EXPECT_FALSE(tfViewNUVAUSBMode);
    Manager_Option_Activate();
    // This box and the next write their globals at once, without Apply.
    Set_Option_Check(chkNUVAUSBMode, true);
    Set_Option_Check(chkRunoWHRAndVSRDisplayState, true);
    Set_Option_Check(chkCharIDState, false);
    EXPECT_TRUE(tfViewNUVAUSBMode);
    EXPECT_TRUE(tfRunoWHRVSRDisplay);
    EXPECT_TRUE(M.cmdApplyEnabled);
    EXPECT_EQ(marks(), "EEMEEE");  // the character-ID box belongs to ETC II
    Set_Option_Check(chkCharIDState, true);
    Set_Option_Check(chkOMRE414DoreRunoLineDisplayState, true);
    // Writes to the state directly and so passes by the handling of a changed box. Only the
    // unloading is left to take the value over.
    Manager_Option.checks[chkCharIDState] = false;  // as the box shows it when the window closes
    const QStringList before = allRows();
    Manager_Option_Unload();
    EXPECT_FALSE(tfCharIDState);
    EXPECT_TRUE(tfOmreRunoDisplay);
    EXPECT_FALSE(tfManagerOptionWindowOpen);
    // The character ID taken over at unload reaches the global only; the tables stay as they were.
    EXPECT_EQ(allRows(), before);
}

TEST_F(ManagerOption, TheCompactWindowAsksBeforeItWritesTheLength) {
    // Together with the model this gives the full list from 5 to 20, so that 12 can be chosen
    // although it is not the stored length.
    strMultiCountry = "KOREA";
    strSelectMachine = "DELKAR DORE II";
    load();
    const auto choose = [](const char* length, int answer, bool expectClosed) {
        return Modal_Answer{"frmIDSetting", [=](QWidget* w) {
                                auto* list = w->findChild<QComboBox*>("cobIdNumLength");
                                EXPECT_TRUE(list->isVisible());
                                EXPECT_FALSE(w->findChild<QComboBox*>("cobCountry")->isVisible());
                                emit list->activated(list->findText(length));
                                platform::msgboxClearShown();
                                // The answer has to be queued before OK is clicked, because the
                                // question is asked and answered within that click.
                                platform::msgboxQueueAnswer(answer);
                                w->findChild<QPushButton*>("cmdOK")->click();
                                EXPECT_TRUE(platform::msgboxShown().front().text.endsWith(
                                    QString::fromUtf8("계속 진행하시겠습니까?")));
                                EXPECT_EQ(w->isVisible(), !expectClosed);
                                // After "No" the window is still open, and rejecting it here lets
                                // the modal call return.
                                if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                            }};
    };
    EXPECT_EQ(Answer_Modals({choose("12", platform::vbNo, false)}, [] { frmTorvanel.mnuIDSetting[6]->trigger(); }), 1);
    // The refused length was never written, so the second round starts again from 20.
    EXPECT_TRUE(row("option_for_extra2").contains("used_idnumber_length=20"));
    EXPECT_EQ(Answer_Modals({choose("12", platform::vbYes, true)}, [] { frmTorvanel.mnuIDSetting[6]->trigger(); }), 1);
    EXPECT_TRUE(row("option_for_extra2").contains("used_idnumber_length=12"));
    EXPECT_EQ(frmTorvanel.txtMemberInfo[0]->maxLength(), 12);
}

TEST_F(ManagerOption, FactoryResetOnlyAtTheInitialDisplayOfNuva) {
    Pty_Analyser analyser("NUVA");
    mapPort(1, analyser.path());
    strSelectMachine = "NUVA";
    Serial_Port_Setting();
    ASSERT_TRUE(tfCom1PortOpen);
    // The reset command may arrive together with other bytes, so its frame is searched for
    // anywhere within each piece received.
    const auto sentReset = [&] {
        for (const std::string& bytes : analyser.sim.fromProgram())
            if (bytes.find(analyser_sim::frame("T")) != std::string::npos) return true;
        return false;
    };
    platform::msgboxClearShown();
    // The program does not yet know the analyser to be at its initial display, so the button
    // brings up a notice.
    cmdNuvaNuvekROMInit_Click();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "ROM Initial is possible at the initial display of main body.");
    tfDeviceAtInitialDisplay = true;
    cmdNuvaNuvekROMInit_Click();
    // Sending and receiving run through the event loop, so the test waits up to 5000 ms for the
    // command to reach the simulator.
    EXPECT_TRUE(Wait_Until(sentReset, 5000));
    // With another model the button does nothing at all. The display flag is still set, so the
    // model alone decides here.
    strSelectMachine = "EZA 461";
    platform::msgboxClearShown();
    cmdNuvaNuvekROMInit_Click();
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(ManagerOption, TheFolderPickerHandsItsFolderOver) {
    openSettings();
    // The picker hands its result over in this global. A trailing blank does not make it another
    // folder, so no mark may appear.
    strInterfaceFilePath = M.txtInterfaceFilePath + " ";
    Manager_Option_Interface_Folder_Hand_Over();  // the same folder: no change
    EXPECT_EQ(marks(), "EEEEEE");
    strInterfaceFilePath = root + "INTERFACE/";
    Manager_Option_Interface_Folder_Hand_Over();
    EXPECT_EQ(M.txtInterfaceFilePath, root + "INTERFACE/");
    // The folder has a mark of its own, the second, although it is written to the extra row
    // together with the ETC II options.
    EXPECT_EQ(marks(), "EMEEEE");
    ASSERT_TRUE(System_Manager_Option_Apply());
    EXPECT_TRUE(row("option_for_extra2").contains("interface_file_path=" + root + "INTERFACE/"));
}

// The extra-options row with its Booleans set by the bits of their column number,
// one pattern per bit: any two columns differ in some pattern, so values going to
// the wrong column show.
TEST_F(ManagerOption, TheExtraRowTakesEachControlIntoItsOwnColumn) {
    struct Column {
        const char* name;
        std::function<void(bool)> set;
    };
    // Makes a setter for one list, so that lists and check boxes can stand in the same table and
    // be switched by a plain bool.
    const auto list = [](Option_List_Id id) { return [id](bool on) { Select_Option_List_Text(id, on ? "TRUE" : "FALSE"); }; };
    const auto check = [](Option_Check_Id id) { return [id](bool on) { Set_Option_Check(id, on); }; };
    // The order gives each column its number from 1 to 9, and with it the pattern of the four
    // passes.
    const Column columns[] = {
        {"age_apply_option", list(cobAgeApplyOption)},       {"create_interface_file", list(cobCreateInterface)},
        {"ocs_connection_used", check(chkOCSDataBase)},      {"auto_update_used", check(chkTorvanelProgramUpdate)},
        {"new_member_registry", check(chkNewMemberCheck)},   {"waist_display_state", check(chkWaistDisplay)},
        {"create_received_datafile", check(chkFillLogFileSaveState)},
        {"program_auto_run", check(chkProgramAutoRunState)}, {"Char_ID_State", check(chkCharIDState)},
    };
    // Each length differs from the one stored before it, starting from 20, so the group is changed
    // on each pass even if no Boolean is.
    const char* lengths[] = {"8", "12", "15", "6"};
    // Four bits are enough to tell the numbers 1 to 9 apart, since 9 is 1001 in binary.
    for (int bit = 0; bit < 4; ++bit) {
        SCOPED_TRACE(bit);
        openSettings();
        Select_Option_List_Text(cobIdNumLength, lengths[bit]);
        // The number is k + 1, so no column stays off in all passes. For new_member_registry k is
        // 4 and the number 5, binary 101: it is on in passes 0 and 2 and off in passes 1 and 3.
        for (size_t k = 0; k < std::size(columns); ++k) columns[k].set(((k + 1) >> bit) & 1);
        Manager_Option_cmdApply_Click();
        ASSERT_FALSE(M.cmdApplyEnabled);
        const QStringList stored = row("option_for_extra2");
        EXPECT_TRUE(stored.contains(QString("used_idnumber_length=") + lengths[bit]));
        EXPECT_TRUE(stored.contains("interface_file_path=" + strInterfaceFilePath));
        for (size_t k = 0; k < std::size(columns); ++k) {
            // A column that is on is stored as -1. The same expression as in the setting loop
            // gives the expected value.
            const QString cell = QString(columns[k].name) + "=" + (((k + 1) >> bit) & 1 ? "-1" : "0");
            EXPECT_TRUE(stored.contains(cell)) << cell.toStdString();
        }
    }
}

// Apply stays enabled after a refused or failed apply; OK with nothing left to
// apply closes at once, without checking or writing anything.
TEST_F(ManagerOption, ApplyAndOkFollowTheResult) {
    openSettings();
    Select_Option_List_Text(cobOptionDateFormat, "dd-mm-yyyy");
    // The blank ID refuses the whole apply, so the valid date format chosen before it is not
    // written either.
    Set_Option_Text(txtOptionManagerID, " ");
    Manager_Option_cmdApply_Click();
    EXPECT_TRUE(M.cmdApplyEnabled);
    EXPECT_FALSE(Manager_Option_cmdOK_Click());  // refused: the window stays

    Set_Option_Text(txtOptionManagerID, "VANTU");
    // Renaming the table makes the date statement fail without losing its row, so the same apply
    // can succeed once the name is back.
    Open_Database_File(Manager_Option_DataBase_Path()).Execute("ALTER TABLE option_for_date_time RENAME TO away");
    Manager_Option_cmdApply_Click();
    EXPECT_TRUE(M.cmdApplyEnabled);  // the statement failed
    Open_Database_File(Manager_Option_DataBase_Path()).Execute("ALTER TABLE away RENAME TO option_for_date_time");
    // The failed apply has put the stored format back into the list, so the new one must be chosen
    // again.
    Select_Option_List_Text(cobOptionDateFormat, "dd-mm-yyyy");
    Manager_Option_cmdApply_Click();
    EXPECT_FALSE(M.cmdApplyEnabled);
    EXPECT_EQ(strDateFormat, "dd-mm-yyyy");

    // Nothing to apply: OK closes even with an empty ID box, and shows nothing.
    Set_Option_Text(txtOptionManagerID, "");
    platform::msgboxClearShown();
    const QStringList before = allRows();
    // Emptying the ID box counts as a change, so the flag is cleared by hand to get the state with
    // nothing to apply. OK must then skip the check that would refuse the empty ID.
    Manager_Option.cmdApplyEnabled = false;
    EXPECT_TRUE(Manager_Option_cmdOK_Click());
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_EQ(allRows(), before);
}

// The serial group closes both ports before it opens them again, so a port that
// was open takes its new settings.
TEST_F(ManagerOption, SerialApplyReopensBothPortsWithTheirNewSettings) {
    // The second and third simulators only lend the monitor port a device that can be opened.
    // Their paths differ, which shows whether the port moved from the old one to the new one.
    Pty_Analyser analyser("DELKAR DORE II"), oldBlood("DELKAR DORE II"), newBlood("DELKAR DORE II");
    mapPort(3, analyser.path());
    mapPort(5, oldBlood.path());
    mapPort(6, newBlood.path());
    // This test sets port numbers and a baud rate that others also rely on, so they are kept and
    // put back at its end.
    const int savedCom1 = intCom1Port, savedCom2 = intCom2Port;
    const QString savedBaud = strCom1BaudRate;
    intCom1Port = 3;
    intCom2Port = 5;
    tfUseCardState = true;
    load();
    // Opens both ports with the old settings first; without this the apply would only open closed
    // ports, and the reopening would not be tested.
    Serial_Port_Setting();
    ASSERT_TRUE(Com1().portOpen());
    ASSERT_TRUE(Com2().portOpen());
    ASSERT_EQ(Com2().devicePath(), oldBlood.path());
    openSettings();
    Select_Option_List_Text(cobUseCardOption, "TRUE");
    Select_Option_List_Text(cobSerialCom2Port, "6");
    Select_Option_List_Text(cobSerialCom1Baudrate, "19200");
    ASSERT_TRUE(System_Manager_Option_Apply());
    EXPECT_EQ(intCom2Port, 6);
    EXPECT_TRUE(Com2().portOpen());
    EXPECT_EQ(Com2().commPort(), 6);
    EXPECT_EQ(Com2().devicePath(), newBlood.path());
    EXPECT_TRUE(Com1().portOpen());
    // The first field of the settings is the baud rate. COM1 kept its number, so 19200 can show
    // only if the open port was closed and opened again.
    EXPECT_EQ(Com1().settings().section(',', 0, 0), "19200");
    // The ports are closed while the simulators still exist, since these are destroyed when the
    // test returns.
    All_Close_Comport(true);
    tfUseCardState = false;
    intCom1Port = savedCom1, intCom2Port = savedCom2;
    strCom1BaudRate = savedBaud;
}

}  // namespace
