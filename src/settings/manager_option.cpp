/*
 * Holds the settings window's contents in one shared state object and moves values between that
 * object, the program's setting globals and the database. System_Manager_Option_Value_Setting
 * fills the lists and shows the stored values, and Manager_Option_Activate then opens the window
 * for live changes. A choice goes through Select_Option_List, Set_Option_Check or Set_Option_Text,
 * which mark a group as changed when the value differs from its global.
 * System_Manager_Option_Apply runs one UPDATE per marked page and copies the values into the
 * globals once that UPDATE succeeds. Manager_Option_Unload comes last and takes over three check
 * boxes.
 */
#include "settings/manager_option.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/country_files.h"
#include "foundation/dates.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/password_hash.h"
#include "foundation/progress.h"
#include "platform/dao.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"
#include "settings/login.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

Manager_Option_State Manager_Option;

namespace {

// Short name for the one shared state; the helpers below read and write it directly, so there can
// be only one settings window at a time.
Manager_Option_State& M = Manager_Option;

// ---- value lists ----

QStringList numbers(int from, int to) {
    // Both ends are included, so numbers(5, 8) gives 5, 6, 7, 8; a start above the end gives an
    // empty list.
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString::number(n);
    return out;
}

const QStringList kTrueFalse = {"TRUE", "FALSE"};
const QStringList kBaudRates = {"1200", "2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"};
const QStringList kDataBits = {"4", "5", "6", "7", "8"};
// The usual serial parity letters: even, mark, none, odd, space.
const QStringList kParities = {"E", "M", "N", "O", "S"};
const QStringList kStopBits = {"1", "1.5", "2"};

// The 21 models in list order, with the COM1 baud rate of their serial defaults.
struct Machine_Default {
    const char* model;
    const char* com1Baud;
};
// Model names must stay in upper case, since Machine_Default_Setting_Serial compares them with an
// upper-cased name. Option_Machines builds the machine list from this table, so a row added here
// also becomes a choice in the window.
constexpr Machine_Default kMachineDefaults[] = {
    {"PLUSOMRE 414", "19200"},   {"VESTRA 730 DORE", "19200"}, {"OBRU 6.6 DORE", "9600"},
    {"MIRDA 4.4 DORE", "9600"},  {"TENBRIA 2.5 DORE", "9600"}, {"DELKAR DORE", "38400"},
    {"PYRANO DORE", "38400"},    {"DELKAR DORE II", "38400"},  {"QALM 810", "38400"},
    {"QALM 610", "38400"},       {"QALM 410", "19200"},        {"SUVO 582 DORE", "19200"},
    {"SUVO RUNO", "19200"},      {"RUNO 627", "19200"},        {"NUVA", "38400"},
    {"NUVEK", "38400"},          {"EZA 461", "38400"},         {"EZA 868", "38400"},
    {"TRELLIMAR 520", "38400"},  {"TRELLIMAR 527", "38400"},   {"BREV 240", "38400"},
};

// ---- what each list and check box stands for ----

enum class Compare { Text, Bool, Number };

// The pointer carries no type of its own: compare decides the cast in differsFromGlobal, so Text
// must go with a QString, Bool with a bool and Number with an int.
struct List_Spec {
    Option_Group group;
    Compare compare;
    const void* global;  // QString, bool or int
};

// Indexed by Option_List_Id, so the rows must keep the order of that enum. A row out of place
// would compare a list with another setting's global and mark the wrong group.
const List_Spec kLists[kOptionListCount] = {
    {fraOptionCountryAndMachine, Compare::Text, &strMultiCountry},
    {fraOptionCountryAndMachine, Compare::Text, &strSelectMachine},
    {fraOptionCountryAndMachine, Compare::Text, &strApplyBMI},
    {fraOptionCountryAndMachine, Compare::Text, &strLifeCorderSelect},
    {fraOptionCountryAndMachine, Compare::Bool, &tfSystemDateState},
    {fraMiscellaneousI, Compare::Number, &intUsedIDNumberLength},
    {fraMiscellaneousI, Compare::Bool, &tfAgeApplyOption},
    {fraMiscellaneousI, Compare::Bool, &tfCreateInterfaceFile},
    {fraOptionDateTime, Compare::Text, &strDateFormat},
    {fraOptionDateTime, Compare::Text, &strTimeFormat},
    {fraOptionSerialPort, Compare::Bool, &tfUseCardState},
    {fraOptionSerialPort, Compare::Bool, &tfUsedDefaultSetting},
    {fraOptionSerialPort, Compare::Number, &intCom1Port},
    {fraOptionSerialPort, Compare::Text, &strCom1BaudRate},
    {fraOptionSerialPort, Compare::Text, &strCom1DataBit},
    {fraOptionSerialPort, Compare::Text, &strCom1Parity},
    {fraOptionSerialPort, Compare::Text, &strCom1StopBit},
    {fraOptionSerialPort, Compare::Number, &intCom2Port},
    {fraOptionSerialPort, Compare::Text, &strCom2BaudRate},
    {fraOptionSerialPort, Compare::Text, &strCom2DataBit},
    {fraOptionSerialPort, Compare::Text, &strCom2Parity},
    {fraOptionSerialPort, Compare::Text, &strCom2StopBit},
};

// The seven ETC II boxes and their globals, then the three that act at once.
bool* const kCheckGlobals[kOptionCheckCount] = {
    &tfOCSConnectionUsed, &tfNewMemberRegistry,     &tfWaistDisplayState, &tfCharIDState,
    &tfAutoUpdateUsed,    &tfProgramAutoRun,        &tfCreateReceivedDataFile,
    &tfViewNUVAUSBMode,   &tfRunoWHRVSRDisplay,     &tfOmreRunoDisplay,
};
// Splits the check boxes in two: ids below it are compared with their globals and can mark a
// group, ids from it on write their globals directly. The enum order and kCheckGlobals both depend
// on this border.
constexpr int kFirstImmediateCheck = chkNUVAUSBMode;

// Baud rate, data bits, parity, stop bits: Option_for_Serial_Port_Value_Display walks this array
// in step with its array of stored values, so the order must match there and in kCom2Lines.
constexpr Option_List_Id kCom1Lines[] = {cobSerialCom1Baudrate, cobSerialCom1DataBit, cobSerialCom1Parity,
                                         cobSerialCom1StopBit};
constexpr Option_List_Id kCom2Lines[] = {cobSerialCom2Baudrate, cobSerialCom2DataBit, cobSerialCom2Parity,
                                         cobSerialCom2StopBit};

QString text(Option_List_Id id) { return M.lists[id].text(); }
bool isTrue(Option_List_Id id) { return text(id) == QLatin1String("TRUE"); }
// Reads the number out of the list text as VB's Val does, so callers that must keep the stored
// number when nothing is selected check the index themselves.
int number(Option_List_Id id) { return static_cast<int>(platform::vbVal(text(id))); }
QString trueFalse(bool value) { return value ? "TRUE" : "FALSE"; }

// Decides whether a choice counts as a change. A Bool list is true only for the exact text TRUE,
// so any other text is compared as false.
bool differsFromGlobal(Option_List_Id id) {
    const List_Spec& s = kLists[id];
    switch (s.compare) {
    case Compare::Text: return text(id) != *static_cast<const QString*>(s.global);
    case Compare::Bool: return isTrue(id) != *static_cast<const bool*>(s.global);
    case Compare::Number: return number(id) != *static_cast<const int*>(s.global);
    }
    return false;
}

// Sets the index directly instead of going through Select_Option_List, so filling triggers no
// reaction and marks nothing. Items must be filled before selectText can find a value in them.
void fill(Option_List_Id id, const QStringList& items) {
    M.lists[id].items = items;
    M.lists[id].index = -1;
}

// The match is exact and case-sensitive. An unknown value returns false and leaves the earlier
// selection in place, which is how the display methods notice a stored value they cannot show. A
// found value runs the full reaction of a user's choice, even if it was already selected.
bool selectText(Option_List_Id id, const QString& value) {
    const int index = static_cast<int>(M.lists[id].items.indexOf(value));
    if (index < 0) return false;
    Select_Option_List(id, index);
    return true;
}

// ---- the sample of the date and time formats ----

QString dateTimeSample(const QString& dateFormat, const QString& timeFormat) {
    return platform::vbFormatDate(QDate::currentDate(), dateFormat) + "  " +
           platform::vbFormatTime(QTime::currentTime(), timeFormat);
}

// Follows the two lists rather than the stored formats, so the sample changes with a choice before
// it is applied.
void Display_Date_Time_Format_Sample() {
    Fill_LogSave("FUNCTIOM", "Display_Date_Time_Format_Sample", 4);
    M.txtOptionDateTimeExample = dateTimeSample(text(cobOptionDateFormat).trimmed(), text(cobOptionTimeFormat).trimmed());
}

// ---- showing the stored values ----

void Option_for_Date_Time_Setup_Value_Display() {
    Fill_LogSave("FUNCTIOM", "Option_for_Date_Time_Setup_Value_Display", 4);
    selectText(cobOptionDateFormat, strDateFormat);
    selectText(cobOptionTimeFormat, strTimeFormat);
    // Set again from the stored formats, because the reactions above built the sample from the
    // lists, and a stored format that is not among the items has no selection there.
    M.txtOptionDateTimeExample = dateTimeSample(strDateFormat, strTimeFormat);
}

// The ID shows the stored one; the password and serial number boxes start empty,
// since only their hashes are stored.
void Option_for_ID_PASS_SERIALNO_Setup_Value_Display() {
    Fill_LogSave("FUNCTIOM", "Option_for_ID_PASS_SERIALNO_Setup_Value_Display", 4);
    Set_Option_Text(txtOptionManagerID, strManagerID);
    Set_Option_Text(txtOptionManagerPassword, QString());
    Set_Option_Text(txtOptionManagerSerialNo, QString());
}

// Accepts Windows or forward slashes and creates missing parent folders too. An empty path or a
// folder that cannot be created gives false; one that already exists gives true.
bool makeFolder(const QString& folder) {
    QString path = folder.trimmed();
    path.replace('\\', '/');
    if (path.isEmpty()) return false;
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

void Option_for_Miscellanesous_Setup_Value_Display() {
    Fill_LogSave("FUNCTIOM", "Option_for_Miscellanesous_Setup_Value_Display", 4);
    // Only the ID length and the folder can make the display fall back; the two TRUE/FALSE lists
    // always contain their value. A stored length of 4 fails, for instance, because the list
    // starts at 5.
    bool ok = selectText(cobIdNumLength, QString::number(intUsedIDNumberLength));
    selectText(cobAgeApplyOption, trueFalse(tfAgeApplyOption));
    selectText(cobCreateInterface, trueFalse(tfCreateInterfaceFile));
    if (!makeFolder(strInterfaceFilePath)) ok = false;
    M.txtInterfaceFilePath = strInterfaceFilePath;
    // Covers the boxes that the apply writes. Each gets the value of its own global, so
    // Set_Option_Check sees no difference and marks nothing.
    for (int c = chkOCSDataBase; c < kFirstImmediateCheck; ++c)
        Set_Option_Check(static_cast<Option_Check_Id>(c), *kCheckGlobals[c]);
    if (ok) return;
    // A stored value the window cannot show: the safe settings of ETC I and II.
    selectText(cobAgeApplyOption, "FALSE");
    selectText(cobCreateInterface, "FALSE");
    // The folder is the only setting replaced in memory here, and nothing is written to the
    // database. The flags behind the lists and boxes keep their values, and the ID length list may
    // stay without a selection, in which case applyExtra keeps the length in use.
    strInterfaceFilePath = INSTALL_ROOT;
    M.txtInterfaceFilePath = strInterfaceFilePath;
    for (Option_Check_Id c : {chkOCSDataBase, chkFillLogFileSaveState, chkProgramAutoRunState, chkTorvanelProgramUpdate,
                              chkNewMemberCheck})
        Set_Option_Check(c, false);
}

void Option_for_Country_Machine_Setup_Value_Display() {
    Fill_LogSave("FUNCTIOM", "Option_for_Country_Machine_Setup_Value_Display", 4);
    // The chain stops at the first value not found, leaving the later lists unselected, so the
    // fallback below sets all five. With a stored country that is not in the list, even a valid
    // stored machine is shown as EZA 461.
    const bool ok = selectText(cobCountry, strMultiCountry) && selectText(cobMachine, strSelectMachine) &&
                    selectText(cobApplyBMI, strApplyBMI) && selectText(cobLifeCorderSelect, strLifeCorderSelect) &&
                    selectText(cobSystemDateUsed, trueFalse(tfSystemDateState));
    if (ok) return;
    selectText(cobCountry, "ENGLISH");
    selectText(cobMachine, "EZA 461");
    selectText(cobApplyBMI, "EXTERNAL");
    selectText(cobLifeCorderSelect, "VANTU");
    selectText(cobSystemDateUsed, "FALSE");
}

void Option_for_Serial_Port_Value_Display() {
    Fill_LogSave("FUNCTIOM", "Option_for_Serial_Port_Value_Display", 4);
    selectText(cobUseCardOption, trueFalse(tfUseCardState));
    M.lblCurrentMachineNameDisplay = strSelectMachine.trimmed();
    if (tfUsedDefaultSetting) {
        selectText(cobUsedDefaultSerialValue, "TRUE");
        // Called directly because listClicked does not load the defaults while M.loading is set.
        // The line settings shown then come from the model table, not from the stored strCom1 and
        // strCom2 values.
        Machine_Default_Setting_Serial(strSelectMachine);
        Serial_Setting_Value_Enable_True_And_False();
    } else {
        selectText(cobUsedDefaultSerialValue, "FALSE");
        // Same order as kCom1Lines and kCom2Lines, since the loop pairs them by index.
        const QString* stored[] = {&strCom1BaudRate, &strCom1DataBit, &strCom1Parity, &strCom1StopBit};
        const QString* stored2[] = {&strCom2BaudRate, &strCom2DataBit, &strCom2Parity, &strCom2StopBit};
        for (int i = 0; i < 4; ++i) {
            selectText(kCom1Lines[i], *stored[i]);
            selectText(kCom2Lines[i], *stored2[i]);
        }
    }
    selectText(cobSerialCom1Port, QString::number(intCom1Port));
    selectText(cobSerialCom2Port, QString::number(intCom2Port));
}

// The ID lengths of the compact window: all of them for the installation it is
// made for (KOREA with DELKAR DORE II), else none above the length in use.
QStringList idLengths(Manager_Option_Entry entry) {
    if (entry == Manager_Option_Entry::ManagerOption ||
        (strMultiCountry == QLatin1String("KOREA") && strSelectMachine == QLatin1String("DELKAR DORE II")))
        return numbers(5, 20);
    // The lower bound of 5 keeps the list from being empty: a length in use of 8 offers 5 to 8,
    // while a length of 3 offers only 5 and so is not found by the display.
    return numbers(5, std::max(5, intUsedIDNumberLength));
}

// ---- reactions to a choice ----

void listClicked(Option_List_Id id) {
    // Runs after each selection, by the user or by code. The dependent parts of the window are
    // updated first; then the choice is compared with its global and its group marked.
    switch (id) {
    case cobMachine:
        M.lblCurrentMachineNameDisplay = text(cobMachine).trimmed();
        // With the defaults in use, a new machine also changes the serial lists, and those
        // selections can mark the serial group. Going from DELKAR DORE to QALM 410 turns COM1 from
        // 38400 to 19200, so the next apply writes both groups. During loading this is skipped,
        // because the serial lists are filled later.
        if (!M.loading && isTrue(cobUsedDefaultSerialValue)) Machine_Default_Setting_Serial(text(cobMachine).trimmed());
        break;
    case cobOptionDateFormat:
    case cobOptionTimeFormat: Display_Date_Time_Format_Sample(); break;
    case cobUseCardOption: M.fraSerialCom2PortEnabled = isTrue(cobUseCardOption); break;
    case cobUsedDefaultSerialValue:
        if (!M.loading && isTrue(cobUsedDefaultSerialValue)) Machine_Default_Setting_Serial(text(cobMachine).trimmed());
        break;
    default: break;
    }
    // Going back to the stored value does not take the mark away; only an apply or a new load
    // resets it.
    if (differsFromGlobal(id)) Option_Group_Modify_Check(kLists[id].group);
    if (id == cobUseCardOption || id == cobUsedDefaultSerialValue) Serial_Setting_Value_Enable_True_And_False();
}

void notify() {
    // Tells the window to redraw after a change it did not start itself. The Select and Set
    // methods do not call it, so a caller that uses them has to refresh the window on its own.
    if (M.changed) M.changed();
}

// ---- the apply ----

QString updateStatement(const char* table, std::initializer_list<const char*> columns) {
    // For option_for_date_time with date_format and time_format this gives "UPDATE
    // option_for_date_time SET date_format = ?, time_format = ?". The values are bound by
    // position, so parameters must come in the order of the columns. There is no WHERE, so the
    // statement applies to the whole table.
    QStringList sets;
    for (const char* c : columns) sets << QString("%1 = ?").arg(QLatin1String(c));
    return QString("UPDATE %1 SET %2").arg(QLatin1String(table), sets.join(", "));
}

bool run(const QString& statement, const platform::DbParams& params) {
    // The changed flag is raised by a successful write only and is not lowered here, so one
    // success among several groups is enough to set it.
    const bool ok = System_Manager_Option_Table_Handling(2, statement, params);
    if (ok) tfManagerOptionChanged = true;
    return ok;
}

// A run-time error of the apply: shown and logged; the apply goes on.
void applyError(int number, const QString& description) {
    platform::MsgBox("Error Code : " + QString::number(number) + "\r\n\r\nError Description :" + description,
                     platform::vbCritical);
    RunTimeErr_LogSave("System_Manager_Option_Apply", Error_Text(number, description));
}

// A list without a selection writes what is stored, never an empty text.
QString listTextOr(Option_List_Id id, const QString& stored) {
    return M.lists[id].index < 0 ? stored : text(id);
}

// Checked on each apply, whichever groups are marked. The first box that fails ends the check, and
// its tab and box are left in the state for the window to go to.
bool credentialsGiven() {
    struct Credential {
        Option_Text_Id box;
        const QString* stored;  // a box may stay empty while a hash is stored
        const char* message;
    };
    const Credential credentials[] = {
        {txtOptionManagerID, nullptr, "Not Allow Empty System Manager ID."},
        {txtOptionManagerPassword, &strManagerPassword, "Not Allow Empty System Manager PASSWORD."},
        {txtOptionManagerSerialNo, &strManagerSN, "Not Allow Empty System Manager SERIAL NO."},
    };
    for (const Credential& c : credentials) {
        // The ID has no stored fallback, so its box must hold text. The password and serial number
        // boxes pass when empty as long as a hash is stored, which is their normal state after
        // loading.
        if (!M.texts[c.box].trimmed().isEmpty() || (c.stored && !c.stored->isEmpty())) continue;
        platform::MsgBox(c.message, platform::vbCritical);
        M.selectedTab = tabMisc;
        M.focusText = c.box;
        return false;
    }
    return true;
}

// What the machine-state box shows before the analyser reports a state.
QString machineStateText() {
    return GetString_ofINI("INI_MANAGER_OPTION", "strLblMachineStateDisplay", "Machine Display");
}

// A new country in force: its date form, the open main window and the
// settings window in its language.
void countryInForce(const QString& machineStatePlaceholder) {
    // Expects strMultiCountry to hold the new country already. The machine-state label is
    // translated only if it still shows the old placeholder, so a state reported by the analyser
    // stays on display.
    Country_Date_Format_Apply(strMultiCountry);
    if (M.lblNuvaAndNuvekMachineStateDisplay == machineStatePlaceholder)
        M.lblNuvaAndNuvekMachineStateDisplay = machineStateText();
    if (MainWindowPort.Main_Window_Country_Change) MainWindowPort.Main_Window_Country_Change();
    if (M.countryChanged) M.countryChanged();
}

// Follows the pattern of the other apply methods: read the window, run the UPDATE, copy the values
// into the globals on success or show the stored values again on failure, then reset the mark.
bool applyCountryMachine() {
    const QString country = text(cobCountry).trimmed(), machine = text(cobMachine).trimmed(),
                  bmi = text(cobApplyBMI).trimmed(), lifecorder = text(cobLifeCorderSelect).trimmed();
    const bool systemDate = isTrue(cobSystemDateUsed);
    const bool ok = run(updateStatement("option_for_country_machine",
                                        {"multi_country", "select_machine", "apply_bmi", "lifecorder_select",
                                         "system_date_state"}),
                        {country, machine, bmi, lifecorder, systemDate});
    if (ok) {
        // The install folder takes the pictures and comments of the new country.
        const bool newCountry = country != strMultiCountry;
        // Read while the old country is still in force, because countryInForce compares the label
        // with the old wording to see whether it is still the placeholder.
        const QString placeholder = machineStateText();
        if (newCountry) {
            Country_Files_Install(country);
            Qt_Translation_Load(country);
        }
        // Changes only after newCountry was worked out from the old value, and before
        // countryInForce, which reads the global.
        strMultiCountry = country;
        strSelectMachine = machine;
        strApplyBMI = bmi;
        strLifeCorderSelect = lifecorder;
        tfSystemDateState = systemDate;
        if (newCountry) countryInForce(placeholder);
        // The menus of a country or model come with the window's next load.
        if (MainWindowPort.Main_Window_Menus_Wait_For_Start && MainWindowPort.Main_Window_Menus_Wait_For_Start())
            platform::MsgBox(GetString_ofINI("INI_MANAGER_OPTION", "strMenusAtNextStart",
                                             "The menus of the new country and machine are shown from the next "
                                             "start of the program."),
                             platform::vbInformation);
    } else {
        Option_for_Country_Machine_Setup_Value_Display();
    }
    // Reset after failure as well, since the lists were filled again from the stored values and
    // the rejected choices are gone.
    M.marks[fraOptionCountryAndMachine] = "E";
    return ok;
}

// A menu's entry in the menu bar belongs to its menuAction, so that is what gets hidden; showing
// the QMenu itself would open it as a popup. A null menu is ignored.
void setMenuVisible(QMenu* menu, bool visible) {
    if (menu) menu->menuAction()->setVisible(visible);
}

// Writes both miscellaneous pages with one UPDATE, so a mark on either page stores the values of
// both.
bool applyExtra() {
    // Does for a number what listTextOr does for a text: without a selection the length in use is
    // written again, even one the list does not offer.
    const int idLength = M.lists[cobIdNumLength].index < 0 ? intUsedIDNumberLength : number(cobIdNumLength);
    const bool koreanAge = isTrue(cobAgeApplyOption), interfaceFile = isTrue(cobCreateInterface);
    const QString folder = M.txtInterfaceFilePath.trimmed();
    const auto& c = M.checks;
    // The values follow the column names, not the order of the check box enum: auto_update_used
    // comes before new_member_registry here.
    const bool ok = run(updateStatement("option_for_extra2",
                                        {"used_idnumber_length", "age_apply_option", "create_interface_file",
                                         "interface_file_path", "ocs_connection_used", "auto_update_used",
                                         "new_member_registry", "waist_display_state", "create_received_datafile",
                                         "program_auto_run", "Char_ID_State"}),
                        {idLength, koreanAge, interfaceFile, folder, c[chkOCSDataBase], c[chkTorvanelProgramUpdate],
                         c[chkNewMemberCheck], c[chkWaistDisplay], c[chkFillLogFileSaveState],
                         c[chkProgramAutoRunState], c[chkCharIDState]});
    if (ok) {
        tfOCSConnectionUsed = c[chkOCSDataBase];
        setMenuVisible(frmTorvanel.mnuInterface, tfOCSConnectionUsed);
        // Switching the connection off also clears the five file options in memory. They are not
        // part of this UPDATE, and switching the connection on again does not bring them back.
        if (!tfOCSConnectionUsed)
            tfCheckMemberInfoFile = tfCheckMakeMeasureText = tfCheckMakeMeasureJPG = tfCheckMakeMeasureCSV =
                tfMakeWholeOneFile = false;
        tfAutoUpdateUsed = c[chkTorvanelProgramUpdate];
        tfNewMemberRegistry = c[chkNewMemberCheck];
        tfWaistDisplayState = c[chkWaistDisplay];
        tfCreateReceivedDataFile = c[chkFillLogFileSaveState];
        tfProgramAutoRun = c[chkProgramAutoRunState];
        tfCreateInterfaceFile = interfaceFile;
        tfAgeApplyOption = koreanAge;
        strInterfaceFilePath = folder;
        intUsedIDNumberLength = idLength;
        // A length of 0 or less would leave no room to type, so the field gets 32767, the usual
        // QLineEdit limit, instead.
        if (QLineEdit* id = frmTorvanel.txtMemberInfo[0]) id->setMaxLength(idLength > 0 ? idLength : 32767);
    } else {
        Option_for_Miscellanesous_Setup_Value_Display();
    }
    // Both marks go together because one statement covered both pages. This comes after the
    // redisplay, since a fallback value that differs from its global could mark the page that was
    // not marked before.
    M.marks[fraMiscellaneousI] = M.marks[fraMiscellaneousII] = "E";
    return ok;
}

bool applyManagerLogin() {
    const QString id = M.texts[txtOptionManagerID].trimmed();
    // A typed password or serial number replaces the stored hash; an empty box keeps it.
    QString hashes[2] = {strManagerPassword, strManagerSN};
    const Option_Text_Id boxes[2] = {txtOptionManagerPassword, txtOptionManagerSerialNo};
    bool ok = true;
    // Index 0 is the password and index 1 the serial number, in hashes and boxes alike. The loop
    // stops at the first failed hash, and then nothing is written, not even a changed ID.
    for (int i = 0; i < 2 && ok; ++i) {
        const QString typed = M.texts[boxes[i]].trimmed();
        if (typed.isEmpty()) continue;
        hashes[i] = Hash_Password(typed);
        // An empty result means no hash could be made. Going on would replace the stored hash with
        // nothing, so the write is skipped.
        if (hashes[i].isEmpty()) {
            applyError(5, "No random salt for the password hash");
            ok = false;
        }
    }
    if (ok)
        ok = run(updateStatement("option_for_manager_login", {"manager_id", "manager_password", "manager_sn"}),
                 {id, platform::Secret(hashes[0]), platform::Secret(hashes[1])});
    if (ok) {
        strManagerID = id;
        strManagerPassword = hashes[0];
        strManagerSN = hashes[1];
    }
    // The boxes show the stored ID and start empty again either way.
    Option_for_ID_PASS_SERIALNO_Setup_Value_Display();
    M.marks[fraOptionSystemManager] = "E";
    return ok;
}

bool applyDateTime() {
    // The birthday box is read in the format it is shown in, before that changes.
    platform::MaskEdBox* birthday = frmTorvanel.mskBirthDay;
    // Text such as 05/06/1990 is 6 May under mm/dd/yyyy but 5 June under dd/mm/yyyy, so the date
    // must be taken before the format global changes. If the box is absent or its text is no valid
    // date, today's date stands in.
    QDate birthdayDate = birthday ? Read_Date_Text(birthday->Text()) : QDate();
    if (!birthdayDate.isValid()) birthdayDate = QDate::currentDate();
    const QString dateFormat = listTextOr(cobOptionDateFormat, strDateFormat);
    const QString timeFormat = listTextOr(cobOptionTimeFormat, strTimeFormat);
    const bool ok = run(updateStatement("option_for_date_time", {"date_format", "time_format"}), {dateFormat, timeFormat});
    if (ok) {
        strDateFormat = dateFormat;
        strTimeFormat = timeFormat;
        M.txtOptionDateTimeExample = dateTimeSample(strDateFormat, strTimeFormat);
    } else {
        Option_for_Date_Time_Setup_Value_Display();
    }
    // Done after success and failure alike, with the date saved above, so the box and the format
    // in force agree.
    if (birthday) MaskEdit_Control_Setting_for_Date(*birthday, birthdayDate);
    M.marks[fraOptionDateTime] = "E";
    return ok;
}

bool applySerial() {
    const int com1 = number(cobSerialCom1Port), com2 = number(cobSerialCom2Port);
    const bool useCard = isTrue(cobUseCardOption), useDefault = isTrue(cobUsedDefaultSerialValue);
    // The COM1 and COM2 entries alternate here, in lineLists and in the last eight columns of the
    // UPDATE. All three orders must stay the same, since they are matched by index.
    QString* lineGlobals[] = {&strCom1BaudRate, &strCom2BaudRate, &strCom1DataBit, &strCom2DataBit,
                              &strCom1Parity,   &strCom2Parity,   &strCom1StopBit, &strCom2StopBit};
    const Option_List_Id lineLists[] = {cobSerialCom1Baudrate, cobSerialCom2Baudrate, cobSerialCom1DataBit,
                                        cobSerialCom2DataBit,  cobSerialCom1Parity,   cobSerialCom2Parity,
                                        cobSerialCom1StopBit,  cobSerialCom2StopBit};
    QString lines[8];
    for (int i = 0; i < 8; ++i) lines[i] = listTextOr(lineLists[i], *lineGlobals[i]);
    // Positions 0 to 3 are card use, default use, COM1 port and COM2 port; the eight line settings
    // follow at 4 to 11. A port list without a selection keeps the port in use.
    platform::DbParams params = {useCard, useDefault, M.lists[cobSerialCom1Port].index < 0 ? intCom1Port : com1,
                                 M.lists[cobSerialCom2Port].index < 0 ? intCom2Port : com2};
    for (const QString& line : lines) params.push_back(line);
    const bool ok = run(updateStatement("option_for_serial_port",
                                        {"use_card_state", "used_default_setting", "com1_port", "com2_port",
                                         "com1_baudrate", "com2_baudrate", "com1_databit", "com2_databit",
                                         "com1_parity", "com2_parity", "com1_stopbit", "com2_stopbit"}),
                        params);
    if (ok) {
        // The ports are closed before the settings change, and Serial_Port_Setting runs only after
        // the last global is in place, so it finds the complete new set.
        All_Close_Comport(true);
        tfUseCardState = useCard;
        tfUsedDefaultSetting = useDefault;
        // Taken back from the parameters so that the globals hold exactly what was written,
        // including a port kept for lack of a selection.
        intCom1Port = params[2].value.toInt();
        intCom2Port = params[3].value.toInt();
        for (int i = 0; i < 8; ++i) *lineGlobals[i] = lines[i];
        setMenuVisible(frmTorvanel.mnuELKSetting, tfUseCardState);
        Serial_Port_Setting();
    } else {
        Option_for_Serial_Port_Value_Display();
    }
    M.marks[fraOptionSerialPort] = "E";
    return ok;
}

// A group's mark is "M" while it has a change waiting to be written and "E" when it has none.
bool marked(Option_Group group) { return M.marks[group] == QLatin1String("M"); }

// The question of the compact window before its length is written.
bool idLengthChangeConfirmed() {
    // Asked only in the window opened for the ID length. The Korean text warns that changing the
    // number of ID digits may cause problems with data of another length, and asks whether to
    // continue.
    if (M.entry != Manager_Option_Entry::IDSetting) return true;
    const QString question = QString::fromUtf8("아이디 자릿수 변경시,") + "\r\n" +
                             QString::fromUtf8("자릿수가 다른 데이터 이용시 문제가 발생될 수 도 있습니다.") +
                             "\r\n\r\n" + QString::fromUtf8("계속 진행하시겠습니까?");
    return platform::MsgBox(question, platform::vbYesNo | platform::vbInformation) == platform::vbYes;
}

// The width of a text in a fixed-width font: a CJK character takes two places.
int fixedWidth(const QString& text) {
    int width = 0;
    // Characters from U+1100, where the Hangul Jamo begin, count as two places. Four Hangul
    // syllables and a blank make 4 x 2 + 1 = 9, the same width as "Baud rate".
    for (const QChar c : text) width += c.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

// A line of the listing in the country's words: the English word in the line is
// replaced by its translation, and the blanks before the closing bracket make up
// for its other width (one at least stays).
QString defaultLine(const char* line, const char* english, const char* key) {
    QString text = QLatin1String(line);
    if (!english) return text;
    const QString word = GetString_ofINI("INI_MANAGER_OPTION", key, english);
    const int at = text.indexOf(QLatin1String(english));
    if (at < 0 || word == QLatin1String(english)) return text;
    text.replace(at, static_cast<int>(qstrlen(english)), word);
    // Positive when the translation is wider than the English word and negative when it is
    // narrower; this is the number of blanks to take out or put in.
    int extra = fixedWidth(word) - static_cast<int>(qstrlen(english));
    if (!text.endsWith(QLatin1String("  ] "))) return text;  // a line without blanks to make up
    // "[ Data Bit = 8      ] " has six blanks before the bracket. A translation 10 places wide
    // gives extra = 10 - 8 = 2, so two are removed and four remain; one 6 places wide gives -2,
    // and two are added. Only one of the two loops does any work, as the first ends with extra at
    // 0.
    for (; extra < 0; ++extra) text.insert(text.size() - 3, ' ');
    while (extra-- > 0 && text.endsWith(QLatin1String("  ] "))) text.remove(text.size() - 4, 1);
    return text;
}

}  // namespace

// Builds the listing of default serial settings as one text with a line break between lines,
// translating the setting words for the country in force.
QString Default_Machine_Setting_Text() {
    struct Line {
        const char* text;
        const char* english = nullptr;  // the word in it the country's texts translate
        const char* key = nullptr;
    };
    constexpr const char* kBaud = "Baud rate";
    constexpr const char* kBaudKey = "strLblBaudrate";
    // These figures are fixed text and are not read from kMachineDefaults, so a baud rate changed
    // in that table has to be changed here too. Entries without an English word, such as the model
    // headings, appear as written, and the empty ones make blank lines.
    const Line lines[] = {
        {"[ MACHINE DEFAULT SETTING ] ", "MACHINE DEFAULT SETTING", "strDefaultMachineSetting"}, {""}, {""},
        {"[ OBRU / MIRDA / TENBRIA 2.5 ] "}, {"[ Baud rate = 9600  ] ", kBaud, kBaudKey},
        {"[  Data Bit = 8     ] ", "Data Bit", "strLblDataBit"}, {"[  Parity = N       ] ", "Parity", "strLblParity"},
        {"[  Stop Bit = 1     ] ", "Stop Bit", "strLblStopBit"}, {""},
        {"[ OMRE 414 / VESTRA ] "}, {"[ Baud rate = 19200 ] ", kBaud, kBaudKey},
        {"[ Data Bit = 8      ] ", "Data Bit", "strLblDataBit"}, {"[ Parity = N        ] ", "Parity", "strLblParity"},
        {"[ Stop Bit = 1      ] ", "Stop Bit", "strLblStopBit"}, {""},
        {"[ DELKAR / PYRANO / DELKAR II ] "}, {"[ Baud rate = 38400 ] ", kBaud, kBaudKey},
        {"[ Data Bit = 8      ] ", "Data Bit", "strLblDataBit"}, {"[ Parity = N        ] ", "Parity", "strLblParity"},
        {"[ Stop Bit = 1      ] ", "Stop Bit", "strLblStopBit"},
    };
    QStringList out;
    for (const Line& line : lines) out << defaultLine(line.text, line.english, line.key);
    return out.join("\r\n");
}

// A stored format is found by its exact text. If an entry is reworded, an installation that stored
// the old wording shows no selection, and applyDateTime keeps writing the old format until another
// is chosen.
const QStringList& Option_Date_Formats() {
    static const QStringList list = {"mmm/dd/yyyy", "mm/dd/yyyy", "dd/mmm/yyyy", "dd/mm/yyyy",
                                     "yyyy/mmm/dd", "yyyy/mm/dd", "mmm-dd-yyyy", "mm-dd-yyyy",
                                     "dd-mmm-yyyy", "dd-mm-yyyy", "yyyy-mmm-dd", "yyyy-mm-dd"};
    return list;
}

const QStringList& Option_Time_Formats() {
    static const QStringList list = {"hh:mm:ss", "hh:mm", "AM/PM hh:mm:ss", "AM/PM hh:mm", "hh:mm:ss AM/PM",
                                     "hh:mm AM/PM"};
    return list;
}

const QStringList& Option_Countries() {
    static const QStringList list = {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN", "ETC COUNTRY"};
    return list;
}

// Built from kMachineDefaults on the first call and kept, so the list and the serial defaults
// cannot get out of step.
const QStringList& Option_Machines() {
    static const QStringList list = [] {
        QStringList out;
        for (const Machine_Default& m : kMachineDefaults) out << QLatin1String(m.model);
        return out;
    }();
    return list;
}

// Must run before the window is used. Each list is filled before the display method that selects
// in it, and the machine list comes before the serial page.
void System_Manager_Option_Value_Setting(Manager_Option_Entry entry) {
    Fill_LogSave("FUNCTIOM", "System_Manager_Option_Value_Setting", 4);
    // The window's callbacks are saved across the reset, which would otherwise drop them along
    // with the old contents.
    void (*changed)() = M.changed;
    void (*countryChanged)() = M.countryChanged;
    M = Manager_Option_State{};
    M.changed = changed;
    M.countryChanged = countryChanged;
    M.entry = entry;
    M.lblNuvaAndNuvekMachineStateDisplay = machineStateText();
    // Keeps the selections made below from loading the machine's default serial values as a user's
    // choice would.
    M.loading = true;
    fill(cobOptionDateFormat, Option_Date_Formats());
    fill(cobOptionTimeFormat, Option_Time_Formats());
    Option_for_Date_Time_Setup_Value_Display();
    Option_for_ID_PASS_SERIALNO_Setup_Value_Display();
    fill(cobIdNumLength, idLengths(entry));
    fill(cobAgeApplyOption, kTrueFalse);
    fill(cobCreateInterface, kTrueFalse);
    Option_for_Miscellanesous_Setup_Value_Display();
    fill(cobCountry, Option_Countries());
    fill(cobMachine, Option_Machines());
    fill(cobApplyBMI, {"EXTERNAL", "INTERNAL"});
    fill(cobLifeCorderSelect, {"VANTU", "VUVI"});
    fill(cobSystemDateUsed, kTrueFalse);
    Option_for_Country_Machine_Setup_Value_Display();
    fill(cobUseCardOption, kTrueFalse);
    fill(cobSerialCom1Port, numbers(1, 16));
    fill(cobSerialCom2Port, numbers(1, 16));
    fill(cobUsedDefaultSerialValue, kTrueFalse);
    for (Option_List_Id id : {cobSerialCom1Baudrate, cobSerialCom2Baudrate}) fill(id, kBaudRates);
    for (Option_List_Id id : {cobSerialCom1DataBit, cobSerialCom2DataBit}) fill(id, kDataBits);
    for (Option_List_Id id : {cobSerialCom1Parity, cobSerialCom2Parity}) fill(id, kParities);
    for (Option_List_Id id : {cobSerialCom1StopBit, cobSerialCom2StopBit}) fill(id, kStopBits);
    Option_for_Serial_Port_Value_Display();
    // The boxes that act at once lie outside the loop of the miscellaneous display, so they get
    // their values here. Each is set from its own global, which leaves that global as it was.
    for (Option_Check_Id c : {chkRunoWHRAndVSRDisplayState, chkOMRE414DoreRunoLineDisplayState, chkNUVAUSBMode,
                              chkCharIDState})
        Set_Option_Check(c, *kCheckGlobals[c]);
    // Set after all selections, so nothing done while filling counts as a change. A fallback shown
    // in place of a stored value is therefore not pending by itself, but it is written along with
    // its page once something else there is changed.
    M.marks.fill("E");
    M.loading = false;
    notify();
}

// From here on, boxes that act at once write their globals, and reported machine states and a
// handed-over folder are accepted; while the flag is false those calls leave the settings alone.
void Manager_Option_Activate() { tfManagerOptionWindowOpen = true; }

// Copies these boxes whether or not an apply took place. For tfCharIDState this is the step that
// updates the global, since applyExtra writes the box to the database but does not touch the flag.
void Manager_Option_Unload() {
    tfRunoWHRVSRDisplay = M.checks[chkRunoWHRAndVSRDisplayState];
    tfOmreRunoDisplay = M.checks[chkOMRE414DoreRunoLineDisplayState];
    tfCharIDState = M.checks[chkCharIDState];
    tfManagerOptionWindowOpen = false;
}

// An index outside the items becomes -1, meaning no selection, and the reaction still runs, so
// dependent fields follow a cleared list too.
void Select_Option_List(Option_List_Id id, int index) {
    Option_List& list = M.lists[id];
    list.index = index >= 0 && index < list.items.size() ? index : -1;
    listClicked(id);
}

void Select_Option_List_Text(Option_List_Id id, const QString& value) { selectText(id, value); }

// Boxes from kFirstImmediateCheck on go straight to their globals while the window is open; the
// others only store the choice and mark the second miscellaneous page.
void Set_Option_Check(Option_Check_Id id, bool checked) {
    M.checks[id] = checked;
    if (id >= kFirstImmediateCheck) {
        // Acts at once and is not written by the apply; Apply is enabled all the same.
        if (!tfManagerOptionWindowOpen) return;
        *kCheckGlobals[id] = checked;
        // No group is marked, so an apply started by such a box alone runs no UPDATE, though it
        // still checks the credentials and refreshes the status bar.
        M.cmdApplyEnabled = true;
        return;
    }
    // The box itself has been set by now; before the window is open only the marking is left out.
    if (id == chkCharIDState && !tfManagerOptionWindowOpen) return;
    if (checked != *kCheckGlobals[id]) Option_Group_Modify_Check(fraMiscellaneousII);
}

void Set_Option_Text(Option_Text_Id id, const QString& value) {
    M.texts[id] = value;
    // The ID is compared with the stored one, but for the password and serial number only hashes
    // exist to compare with, so any text other than blanks counts as a change.
    const bool changed = id == txtOptionManagerID ? value.trimmed() != strManagerID : !value.trimmed().isEmpty();
    if (changed) Option_Group_Modify_Check(fraOptionSystemManager);
}

void Select_Option_Tab(Option_Tab tab) { M.selectedTab = tab; }

// The way a group becomes pending; listClicked and the check and text setters all end here when
// they find a difference.
void Option_Group_Modify_Check(Option_Group group) {
    static const char* const names[kOptionGroupCount] = {
        "Option_for_Country_Machine_Format_Modify_Check", "Option_for_Miscellaneous_Modify_Check",
        "Option_for_MiscellaneousII_Modify_Check",        "Option_for_Manager_Login_Modify_Check",
        "Option_for_Date_Time_Format_Modify_Check",       "Option_for_Serial_Modify_Check"};
    Fill_LogSave("FUNCTIOM", names[group], 4);
    // Only "E" turns into "M". A group already marked, or one whose marks are not yet set up
    // during loading, is left as it is, and Apply is not enabled a second time.
    if (M.marks[group] != QLatin1String("E")) return;
    M.marks[group] = "M";
    M.cmdApplyEnabled = true;
}

// For a change to the first miscellaneous page that comes from outside the lists, such as a new
// interface folder; the window is told to redraw as well.
void Option_for_Miscellaneous_Modify_Check() {
    Option_Group_Modify_Check(fraMiscellaneousI);
    notify();
}

void Manager_Option_Interface_Folder_Hand_Over() {
    // Takes a folder that was changed in the global elsewhere into the open window. Paths that
    // differ only in surrounding blanks count as equal, so they neither mark the page nor cause a
    // redraw.
    if (!tfManagerOptionWindowOpen || strInterfaceFilePath.trimmed() == M.txtInterfaceFilePath.trimmed()) return;
    M.txtInterfaceFilePath = strInterfaceFilePath;
    Option_for_Miscellaneous_Modify_Check();
}

// Selects the defaults in the lists only; globals and database change with the next apply. " qalm
// 410" is trimmed and upper-cased to QALM 410, giving COM1 19200, 8, N, 1 and COM2 1200, 8, E, 2.
void Machine_Default_Setting_Serial(const QString& machine) {
    Fill_LogSave("FUNCTIOM", "Machine_Default_Setting_Serial", 4);
    const QString model = machine.trimmed().toUpper();
    for (const Machine_Default& m : kMachineDefaults) {
        if (model != QLatin1String(m.model)) continue;
        selectText(cobSerialCom1Baudrate, m.com1Baud);
        selectText(cobSerialCom2Baudrate, "1200");
        break;
    }
    // These six do not depend on the model, so they are set for an unknown one too; in that case
    // both baud rates keep their current selection.
    selectText(cobSerialCom1DataBit, "8");
    selectText(cobSerialCom1Parity, "N");
    selectText(cobSerialCom1StopBit, "1");
    selectText(cobSerialCom2DataBit, "8");
    selectText(cobSerialCom2Parity, "E");
    selectText(cobSerialCom2StopBit, "2");
}

void Serial_Setting_Value_Enable_True_And_False() {
    Fill_LogSave("FUNCTIOM", "Serial_Setting_Value_Enable_True_And_False", 4);
    // Tests for the text FALSE rather than for not TRUE, so the line settings stay locked while
    // the list has no selection.
    const bool manualLines = text(cobUsedDefaultSerialValue) == QLatin1String("FALSE");
    const bool blood = isTrue(cobUseCardOption);
    for (Option_List_Id id : kCom1Lines) M.lists[id].enabled = manualLines;
    M.lists[cobSerialCom1Port].enabled = true;
    M.lists[cobSerialCom2Port].enabled = blood;
    // COM2 needs both conditions: with the card option off its port and line settings are all
    // locked, and with the defaults in use only its port can be chosen.
    for (Option_List_Id id : kCom2Lines) M.lists[id].enabled = blood && manualLines;
}

bool System_Manager_Option_Apply() {
    Fill_LogSave("FUNCTIOM", "System_Manager_Option_Apply", 4);
    // Clears the box named by an earlier refusal, so a focus request after this call always comes
    // from this apply.
    M.focusText = -1;
    if (!credentialsGiven()) return false;
    bool result = true;
    // Each mark is read at its turn, not collected beforehand: a redisplay in an earlier step can
    // select a machine, load its serial defaults and so mark the serial group for the last step.
    if (marked(fraOptionCountryAndMachine)) result = applyCountryMachine();
    if (marked(fraMiscellaneousI) || marked(fraMiscellaneousII)) result = applyExtra();
    if (marked(fraOptionSystemManager)) result = applyManagerLogin();
    if (marked(fraOptionDateTime)) result = applyDateTime();
    if (marked(fraOptionSerialPort)) result = applySerial();
    // Shows the globals, so after a failed group the status bar still gives the values in force
    // and not the rejected choices.
    State_Bar_Panel_Display_Comment(strMultiCountry, strSelectMachine, QString::number(intCom1Port),
                                    QString::number(intCom2Port), strCom1BaudRate);
    return result;
}

bool Manager_Option_cmdOK_Click() {
    Fill_LogSave("FUNCTIOM", "Manager_Option_cmdOK_Click", 4);
    // With nothing to apply, the answer is true straight away, without the credential check or the
    // ID length question.
    if (!M.cmdApplyEnabled) return true;
    if (!idLengthChangeConfirmed()) return false;
    return System_Manager_Option_Apply();
}

void Manager_Option_cmdApply_Click() {
    Fill_LogSave("FUNCTIOM", "Manager_Option_cmdApply_Click", 4);
    if (!idLengthChangeConfirmed()) return;
    // Stays enabled after a refusal or a failure, so the user can correct the entry and try again.
    if (System_Manager_Option_Apply()) M.cmdApplyEnabled = false;
}

void cmdNuvaNuvekROMInit_Click() {
    Fill_LogSave("FUNCTIOM", "cmdNuvaNuvekROMInit_Click", 4);
    const QString model = strSelectMachine.trimmed().toUpper();
    // Goes by the model in force, not by the one picked in the machine list, so a newly chosen
    // NUVA or NUVEK must be applied first. For other models the button does nothing.
    if (model != QLatin1String("NUVA") && model != QLatin1String("NUVEK")) return;
    if (tfDeviceAtInitialDisplay) Send_Nuva_And_Nuvek_ROM_initial();
    else
        platform::MsgBox(GetString_ofINI("INI_MANAGER_OPTION", "strRomInitialAtInitialDisplay",
                                         "ROM Initial is possible at the initial display of main body."),
                         platform::vbCritical);
}

// A state that arrives while the window is closed is dropped, and the next load starts again from
// the placeholder text.
void Manager_Option_Machine_State_Display(const QString& text) {
    if (!tfManagerOptionWindowOpen) return;
    M.lblNuvaAndNuvekMachineStateDisplay = text;
    notify();
}
