#pragma once
// The administrator settings: every setting of the option tables the
// administrator may change, held as the state of the controls of the settings
// window, with the window's rules (value lists, fallbacks, the model defaults of
// the serial lines, the enabling of the port lists, the group marks) and the
// apply that writes the changed groups. The windows frmManagerOption and
// frmIDSetting (frm_manager_option) only show this state and pass on what the
// user does, so the settings can be driven without widgets.
//
// Setting a list, check box or text box from code runs the same handling as a
// user's choice, as the windows' controls do; what loading sets marks nothing.
#include "foundation/window_flags.h"

#include <QString>
#include <QStringList>

#include <array>

// Which window shows the settings: the full window, or the compact window of the
// member-ID length alone (the other groups exist in it with the same logic).
enum class Manager_Option_Entry { ManagerOption, IDSetting };

// The settings groups (frames), each written by one statement; the two ETC
// frames share one.
enum Option_Group {
    fraOptionCountryAndMachine,
    fraMiscellaneousI,
    fraMiscellaneousII,
    fraOptionSystemManager,
    fraOptionDateTime,
    fraOptionSerialPort,
    kOptionGroupCount
};

// The lists (combo boxes) of the window.
enum Option_List_Id {
    cobCountry,
    cobMachine,
    cobApplyBMI,
    cobLifeCorderSelect,
    cobSystemDateUsed,
    cobIdNumLength,
    cobAgeApplyOption,
    cobCreateInterface,
    cobOptionDateFormat,
    cobOptionTimeFormat,
    cobUseCardOption,
    cobUsedDefaultSerialValue,
    cobSerialCom1Port,
    cobSerialCom1Baudrate,
    cobSerialCom1DataBit,
    cobSerialCom1Parity,
    cobSerialCom1StopBit,
    cobSerialCom2Port,
    cobSerialCom2Baudrate,
    cobSerialCom2DataBit,
    cobSerialCom2Parity,
    cobSerialCom2StopBit,
    kOptionListCount
};

// The check boxes: the seven of ETC II, then the three that act at once.
enum Option_Check_Id {
    chkOCSDataBase,
    chkNewMemberCheck,
    chkWaistDisplay,
    chkCharIDState,
    chkTorvanelProgramUpdate,
    chkProgramAutoRunState,
    chkFillLogFileSaveState,
    chkNUVAUSBMode,
    chkRunoWHRAndVSRDisplayState,
    chkOMRE414DoreRunoLineDisplayState,
    kOptionCheckCount
};

// The three credential boxes. The password and serial number are stored as
// hashes, so their boxes start empty; an empty box keeps the stored value.
enum Option_Text_Id { txtOptionManagerID, txtOptionManagerPassword, txtOptionManagerSerialNo, kOptionTextCount };

// The tabs of the full window.
enum Option_Tab { tabMisc, tabCommunication, tabETCOption };

struct Option_List {
    QStringList items;
    int index = -1;  // -1: nothing selected
    bool enabled = true;
    QString text() const { return index >= 0 && index < items.size() ? items[index] : QString(); }
};

struct Manager_Option_State {
    Manager_Option_Entry entry = Manager_Option_Entry::ManagerOption;
    bool loading = false;  // while the stored values are put in
    std::array<Option_List, kOptionListCount> lists;
    std::array<bool, kOptionCheckCount> checks{};
    std::array<QString, kOptionTextCount> texts;
    QString txtInterfaceFilePath;
    QString txtOptionDateTimeExample;
    QString lblCurrentMachineNameDisplay;
    QString lblNuvaAndNuvekMachineStateDisplay = "Machine Display";
    bool fraSerialCom2PortEnabled = true;
    // "" while loading, "E" unchanged, "M" modified.
    std::array<QString, kOptionGroupCount> marks;
    bool cmdApplyEnabled = false;
    Option_Tab selectedTab = tabMisc;
    // The credential box a refused apply puts the focus into, -1 none.
    int focusText = -1;
    // Called after every change of the state, so a window can show it.
    void (*changed)() = nullptr;
    // Called once a new country is in force, so a window can speak its language.
    void (*countryChanged)() = nullptr;
};
// The settings of the window that is open (or was open last).
extern Manager_Option_State Manager_Option;

// The text of the read-only box beside the serial settings.
QString Default_Machine_Setting_Text();

// Loading: the lists filled, the stored values shown (with the fallbacks for
// values not in their lists), every mark "E". Activation sets the open flag.
void System_Manager_Option_Value_Setting(Manager_Option_Entry entry);
void Manager_Option_Activate();
// Unload: the check boxes of RUNO627, Omre 414 and character IDs into their
// globals (also after Cancel), the open flag cleared.
void Manager_Option_Unload();

// A user's (or code's) choice. Select_Option_List_Text picks the item of that
// text, nothing when there is none.
void Select_Option_List(Option_List_Id id, int index);
void Select_Option_List_Text(Option_List_Id id, const QString& text);
void Set_Option_Check(Option_Check_Id id, bool checked);
void Set_Option_Text(Option_Text_Id id, const QString& text);
void Select_Option_Tab(Option_Tab tab);

// Marks a group modified when it is unchanged ("E"), and enables Apply.
void Option_Group_Modify_Check(Option_Group group);
// The ETC I group's check, which the folder picker calls when it closes.
void Option_for_Miscellaneous_Modify_Check();
// After the folder picker closed: while the window is open and the chosen folder
// strInterfaceFilePath differs (trimmed) from the folder box, the box takes it
// and the ETC I group is marked.
void Manager_Option_Interface_Folder_Hand_Over();

// The model's serial defaults: COM1 baud of the model (COM2 1200), when it is one
// of the 21; lines 8 N 1 and 8 E 2 in every case.
void Machine_Default_Setting_Serial(const QString& machine);
// The COM1 line lists only while the default setting is off; the COM2 port list
// while the external blood monitor is used, its line lists only then and with the
// default setting off.
void Serial_Setting_Value_Enable_True_And_False();

// Writes the marked groups (Ok, Apply and the question of frmIDSetting are in
// the button handlers below). False when a credential check refused (nothing
// written); otherwise the result of the last statement run, True when none ran.
bool System_Manager_Option_Apply();

// Buttons. cmdOK returns true when the window is to close.
bool Manager_Option_cmdOK_Click();
void Manager_Option_cmdApply_Click();

// The factory reset of NUVA and NUVEK (only at the analyser's initial display).
void cmdNuvaNuvekROMInit_Click();

// The value lists, in list order.
const QStringList& Option_Date_Formats();
const QStringList& Option_Time_Formats();
const QStringList& Option_Countries();
const QStringList& Option_Machines();

// The device link's report of the NUVA-family or TRELLIMAR 520 machine state,
// shown in the "ETC Option" tab while the window is open.
void Manager_Option_Machine_State_Display(const QString& text);
