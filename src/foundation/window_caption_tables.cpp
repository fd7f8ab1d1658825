// The caption tables of the windows, and the few steps of their own that some
// loaders take at a fixed place.
#include "foundation/machine_state.h"
#include "foundation/settings_values.h"
#include "foundation/window_captions.h"
#include "platform/twips.h"

#include <QWidget>

#include <iterator>

// Filled by the Text rows of kMeasureGraphItems, and empty until that table is applied. Indexes 0
// to 7 are also the tab numbers of the graph window; index 8, the fatness item, has a name but
// neither a check box nor a tab. The rows hold the addresses of these elements, so the array has
// to keep static storage and its nine places.
QString strGraphItemName[9];
// This text and the next are filled from kInterfaceManager through their addresses. Before that
// table is applied they are empty, so code that offers them as choices has to run after it.
QString strTxtFileMakeDefaultText;
QString strTxtFileMakeManualText;
// The index runs one behind the number word in the key: element 3 takes the key
// strFileNameComboItemFourth, with the default "Member ID". Element 0 is the "BLANK" choice. The
// order is set by the rows in kInterfaceManager, so moving a text means changing the row's address
// and its index together.
QString strFileNamePartText[6];
// Filled by the last row of kManagerOption. It is a hint and not the caption of a control, which
// is why it is kept in a variable for other code to show.
QString strManagerOptionKeepStoredText;
// This text and the next are both filled when kUseExcelObject is applied, whichever of them is
// true for the computer; the choice between them is made by the code that shows them.
QString strExcelInstalledText;
QString strExcelNotInstalledText;

namespace {

using T = Caption_Target;

// ---------------------------------------------------------------------------
// Steps of their own

void setPointSize(QWidget* control, int size) {
    // A null control is accepted, so the result of child() can be passed straight in. A window
    // without the named control then just skips the change.
    if (!control) return;
    // The font is copied, changed in its size alone and set again, so family, weight and style
    // stay as they were. The size is absolute: setting it a second time changes nothing more.
    QFont font = control->font();
    font.setPointSize(size);
    control->setFont(font);
}

// Finds a single control by name; the -1 is the same "no array index" that the three-argument C()
// puts into its rows. The cast gives nullptr both when nothing is found and when the element is
// not a widget, for instance a menu action, so callers check or pass the result to a helper that
// does.
QWidget* child(QWidget* form, const char* name) {
    return qobject_cast<QWidget*>(Caption_Element(form, name, -1));
}

// Adds to the height and passes the current width back unchanged. A twip is a twentieth of a
// point, so 60 twips are 3 points, or 4 pixels at 96 dots per inch. The change is relative to the
// present height: a second call on the same control makes it taller again, so a step that uses
// this belongs to a freshly loaded window.
void growTwips(QWidget* control, int twips) {
    if (control) control->resize(control->width(), control->height() + platform::twipsToPixels(twips));
}

// An exact comparison: "German" or a text with a blank at its end does not count. The global is
// read at each call, so a country changed while the program runs takes effect the next time a step
// runs, with no copy to refresh.
bool german() { return strMultiCountry == "GERMAN"; }

// The login window: the state texts of the models that report machine states.
void loginMachineStates(QWidget*) {
    // Trimmed and put in upper case, so the two names below match however the model was typed or
    // stored.
    const QString model = strSelectMachine.trimmed().toUpper();
    // The form parameter is left unnamed because this step does not touch the window; it is there
    // only because the steps share one signature. For other models the state is left alone.
    if (model == "PLUSOMRE 414" || model == "RUNO 627") OMRE_SUVO_RUNO627_Machine_State();
}

// The graph window under "GERMAN": smaller check boxes, a little taller, and a smaller tab font.
void germanGraphItems(QWidget* form) {
    // The country is tested first, so in other countries the step costs one comparison and the
    // layout stays as designed. A null form ends it too, before a control is looked up.
    if (!german() || !form) return;
    // These are the eight check boxes that kMeasureGraphItems captions. The step hangs on the last
    // row of that table, behind the rows of the boxes. A new graph item with a box of its own
    // needs its name here as well, or its German text keeps the larger font.
    for (const char* name : {"chkWeightGraph", "chkPBFGraph", "chkSLMGraph", "chkMBFGraph", "chkLBMGraph",
                             "chkTBWGraph", "chkBMRGraph", "chkWHRGraph"}) {
        // May be null when the window has no such box; both helpers below accept that, so the loop
        // goes on with the next name.
        QWidget* box = child(form, name);
        setPointSize(box, 9);
        growTwips(box, 60);
    }
    // One step smaller than the check boxes, since the eight tab titles have to share a single row
    // of tabs or wrap. The size is set on the tab control as a whole, not tab by tab.
    setPointSize(child(form, "sstabMeasureDataGraph"), 8);
}

// The result-paper options under "GERMAN".
void germanPaperOptions(QWidget* form) {
    // The same guard as in the graph step: without it the boxes would grow and the fonts shrink in
    // every country.
    if (!german() || !form) return;
    // The names match the four check box rows at the end of kResultPaperOption, whose last row
    // carries this step. The order of growing and setting the font differs from the graph step,
    // but neither call reads what the other one sets.
    for (const char* name : {"chkFirstResultPaper", "chkSecondResultPaper", "chkThirdResultPaper",
                             "chkLifecorderResultPaper"}) {
        QWidget* box = child(form, name);
        growTwips(box, 60);
        setPointSize(box, 9);
    }
    // The two margin frames get the smaller size themselves. Qt hands a widget's font down to
    // those child widgets that have not set their own, so controls inside the frames can shrink
    // with them.
    setPointSize(child(form, "fraLeftMargin"), 8);
    setPointSize(child(form, "fraTopMargin"), 8);
}

// The result page under "GERMAN": the image-save title a little higher and smaller.
void germanResultPageTitles(QWidget* form) {
    if (!german() || !form) return;
    // This label is moved as well as resized in its font, so it is tested here: title->x() and
    // title->y() would be read through a null pointer otherwise.
    if (QWidget* title = child(form, "lblSaveJpgFile")) {
        // The y axis points down, so subtracting moves the title up. 75 twips are 3.75 points, or
        // 5 pixels at 96 dots per inch. Like growTwips this is relative, so each run on the same
        // window lifts the title further.
        title->move(title->x(), title->y() - platform::twipsToPixels(75));
        setPointSize(title, 10);
    }
}

// ---------------------------------------------------------------------------
// The tables

// A row of a control (of a control array member), and the same with a section,
// a default taken from another element, or a step after it.
constexpr Caption_Row C(const char* element, const char* key, const char* def) { return {element, -1, key, def}; }
// The overload for one member of a control array, told apart from the one above by its argument
// count. C("optSaveMode", 1, "strManualSave", "Manual") captions member 1 alone, so each member of
// the array needs a row of its own. The index is the one the controls were created with and need
// not start at 0.
constexpr Caption_Row C(const char* element, int index, const char* key, const char* def) {
    return {element, index, key, def};
}
// The row comes in by value, one field of the copy is changed, and the copy is returned. In, From
// and Then therefore nest in whatever order is handy and still work at compile time. A section set
// here replaces the table's own section for this one row, which lets a window reuse a text that is
// kept under another window's section.
constexpr Caption_Row In(Caption_Row row, const char* section) {
    row.section = section;
    return row;
}
// Names the element whose present caption serves as the default. That element's row should stand
// earlier in the same table, as in kNuvaUsb and kResultPreview, so that its own text is already in
// place when this row is reached.
constexpr Caption_Row From(Caption_Row row, const char* element) {
    row.defaultFrom = element;
    return row;
}
// Hangs a function on a row, for work that belongs at a fixed place among the captions. Four rows
// use it. Three of them are the last row of their table; the one in kResultPreview sits in the
// middle, on the label which its step moves. The function gets the window, not the row's control,
// and has to look up by name what it changes.
constexpr Caption_Row Then(Caption_Row row, void (*step)(QWidget*)) {
    row.step = step;
    return row;
}
// Here the index is the number of the tab, not the member of a control array: the element is one
// tab control, and every tab gets its row. The values are given by position, so a member added to
// Caption_Row before the target would shift them; this holds for Column and Text below too.
constexpr Caption_Row Tab(const char* element, int index, const char* key, const char* def) {
    return {element, index, key, def, nullptr, nullptr, T::Tab};
}
// The index is the column number, from 0. Unlike the other rows this kind carries a second default
// in German. The nullptr in front of it is the place where Text puts its string's address, since a
// column header fills a control and not a variable.
constexpr Caption_Row Column(const char* element, int index, const char* key, const char* def, const char* germanDef) {
    return {element, index, key, def, nullptr, nullptr, T::Column, nullptr, germanDef};
}
// The target is a QString instead of a control. The name and index repeat in words what the
// address already says, and nothing compares them, so keep &strGraphItemName[3] and the index 3 in
// step by hand. A text that is not part of an array uses -1. Only variables with static storage
// can be used, as their addresses are compile-time constants.
constexpr Caption_Row Text(QString* text, const char* name, int index, const char* key, const char* def) {
    return {name, index, key, def, nullptr, nullptr, T::Text, text};
}

// The plainest form of a table: kTheWindow stands for the window itself, so its title is set by
// the same kind of row as a button. Each row gives the element, the key in the language file and
// an English default. The element names have to equal the object names in the window, because they
// are looked up as text and a misspelled one is not noticed by the compiler.
constexpr Caption_Row kAbout[] = {
    C(kTheWindow, "strAboutFormCaption", "About Torvanel Program"),
    C("cmdOK", "strAboutFormClose", "CLOSE"),
};

// The folder chooser shares the two button texts of the duplicate-member chooser.
constexpr Caption_Row kFolderSelect[] = {
    C("cmdApply", "strDuplicateMemberApply", "APPLY(&A)"),
    C("cmdExit", "strDuplicateMemberClose", "Cancel(&C)"),
};

// A key needs to be unique within its section only. "strLogoTrans" occurs here and in kLogoMaker,
// but this table reads INI_LOGOTRANS and that one INI_LOGOMAKER, so the two buttons can be
// translated differently.
constexpr Caption_Row kLogoTrans[] = {
    C(kTheWindow, "strLogoTransForm", "Trans Logo File"),
    C("cmdMakeLogoFileShow", "strLogoMakerShow", "Logo Make Show"),
    C("cmdTransLogoFile", "strLogoTrans", "Logo File Trans"),
};

// For the window that Load_frmWarningMessage creates. The rows cover its fixed words alone; the
// warning itself is the text the caller passes in, already worded, and has no key here.
constexpr Caption_Row kWarningMessage[] = {
    C(kTheWindow, "strFormCaption", "Warning Message"),
    C("lblWarningMessage", "strWarningMessageTitle", "Checked  Error Message ==> Warning"),
    C("cmdClose", "strWarningMessageClose", "Close"),
};

// The window caption is not looked up.
constexpr Caption_Row kRestore[] = {
    C(kTheWindow, "strRestoreFormCaption", "Database Restore"),
    C("lblRestorePath", "strLblRestorePath", "Restore File Path"),
    C("cmdRestore", "strCmdRestore", "Restore"),
    C("cmdExit", "strCmdExit", "Exit"),
};

// Titles only. The number and the name of the member being sent are data and have no row, so
// applying the table again does not overwrite them.
constexpr Caption_Row kSendMember[] = {
    C(kTheWindow, "strSendMemberCaption", "Send Member Info"),
    C("lblCurrentSendMemberInfoDisplay", "strSendMemberInfoTitle", "Current Send Member Info"),
    C("lblIDNumber", "strSendMemberInfoID", "ID NUMBER"),
    C("lblName", "strSendMemberInfoNAME", "NAME"),
};

// The window is named frmStartWindow in kTables, not after this constant. The step sits on the
// last row, so the machine-state texts are renewed once the login window's rows are done. Rows
// added later should go above it to keep that order.
constexpr Caption_Row kLogin[] = {
    C(kTheWindow, "strFrmCaption", "VANTU"),
    C("lblUserID", "strfrmLblId", "ID"),
    C("lblPassword", "strfrmLblPw", "PassWord"),
    C("cmdOK", "strfrmCmdOk", "LogIn(&L)"),
    Then(C("cmdExit", "strfrmCmdExit", "Exit(&E)"), loginMachineStates),
};

// The letter after "&" becomes the button's Alt shortcut, O for the first button and X for the
// second. Two buttons of one window should not take the same letter, in a translation either,
// because a shared shortcut no longer presses one button directly.
constexpr Caption_Row kManagerLogin[] = {
    C(kTheWindow, "strManageLoginForm", "System Manager LogIn"),
    C("lblMessage", "strManageTitle", "Please Input System Manager Login !"),
    C("lblManagerID", "strManageID", "Manager ID"),
    C("lblManagerPassword", "strManagePass", "Manager Password"),
    C("lblManagerSerialNo", "strManageSerial", "Serial Number"),
    C("cmdOK", "strManageOK", "OK(&O)"),
    C("cmdCancel", "strManageCancel", "EXIT(&X)"),
};

// The label lblAGE shows the name title.
constexpr Caption_Row kDuplicateMember[] = {
    C(kTheWindow, "strFrmCaption", "Duplicate Member Info"),
    C("lblAGE", "strDuplicateMemberNAME", "NAME :"),
    C("lblID", "strDuplicateMemberID", "ID :"),
    C("lblSearchMemberDisplay", "strDuplicateMemberTitle", "Search Member Total :"),
    C("fraDuplicateMember", "strDuplicateMemberFrame", "Duplicate Member Info Display"),
    C("cmdClose", "strDuplicateMemberClose", "CLOSE(&X)"),
    C("cmdSelectApply", "strDuplicateMemberApply", "SELECT APPLY(&S)"),
};

// The frame repeats the window caption just set.
constexpr Caption_Row kNuvaUsb[] = {
    C(kTheWindow, "strFormCaption", "NUVA USB Mode Setting"),
    From(C("fraUSBMODE", "strFormCaption", "NUVA USB Mode Setting"), kTheWindow),
    C("chkUSB", "strUSBSaveMode", "NUVA USB Mode"),
    C("fraSaveType", "strSaveType", "Save Mode"),
    C("optSaveMode", 0, "strAutoSave", "Auto"),
    C("optSaveMode", 1, "strManualSave", "Manual"),
    C("cmdApply", "strApplyButton", "Apply (&A)"),
    C("cmdClose", "strCloseButton", "Close (&C)"),
};

// The first of two tables for frmMemberGraph, with the frames, labels and buttons; the names of
// the graphs are in kMeasureGraphItems and come from a different section. The print button is the
// exception here: through In() it reads "strResultPrint" from INI_MEASURE_PREVIEW, the entry that
// also captions the print button of the result page. A translation of that entry shows in both
// windows, while the defaults differ.
constexpr Caption_Row kMeasureGraph[] = {
    C(kTheWindow, "strMeasureGraphForm", "Member Measure Graph"),
    C("fraSearchOption", "strSearchOptionFrame", "Search Option"),
    C("fraDisplayGraph", "strDisplayGraphFrame", "Display Graph"),
    C("lblSearchItem", "strMeasureSearchItem", "Display Search Item :"),
    C("lblSearchDate", "strMeasureSearchDate", "Search Date :"),
    C("cmdSaveImage", "strMeasureGraphSaveImage", "Save Image (&S)"),
    C("cmdDisplayGraph", "strMeasureGraphDisplay", "Display Graph(&G)"),
    C("cmdExit", "strMeasureGraphExit", "EXIT(&X)"),
    In(C("cmdGraphPrint", "strResultPrint", "Print Image (&P)"), "INI_MEASURE_PREVIEW"),
};

// Each of the first eight items also captions its check box and the tab of its index.
#define TORVANEL_GRAPH_ITEM(i, key, def, box)                                     \
    Text(&strGraphItemName[i], "strGraphItemName", i, key, def), C(box, nullptr, def), \
        Tab("sstabMeasureDataGraph", i, nullptr, def)
// The macro turns each item into three rows. Item 1 gives a Text row that fills
// strGraphItemName[1] under the key strMeasureGraphSearchPBF, then a row for chkPBFGraph and one
// for tab 1, both without a key and with the default "P.B.F.". The Text row comes first because it
// is the only one of the three that names a key. Eight items make 24 rows, and the fatness name is
// the 25th. That last row carries the German step, so the boxes have their captions before they
// are resized.
constexpr Caption_Row kMeasureGraphItems[] = {
    TORVANEL_GRAPH_ITEM(0, "strMeasureGraphSearchWeight", "WEIGHT", "chkWeightGraph"),
    TORVANEL_GRAPH_ITEM(1, "strMeasureGraphSearchPBF", "P.B.F.", "chkPBFGraph"),
    TORVANEL_GRAPH_ITEM(2, "strMeasureGraphSearchSLM", "S.L.M.", "chkSLMGraph"),
    TORVANEL_GRAPH_ITEM(3, "strMeasureGraphSearchMBF", "M.B.F.", "chkMBFGraph"),
    TORVANEL_GRAPH_ITEM(4, "strMeasureGraphSearchLBM", "L.B.M.", "chkLBMGraph"),
    TORVANEL_GRAPH_ITEM(5, "strMeasureGraphSearchTBW", "T.B.W.", "chkTBWGraph"),
    TORVANEL_GRAPH_ITEM(6, "strMeasureGraphSearchBMR", "B.M.R.", "chkBMRGraph"),
    TORVANEL_GRAPH_ITEM(7, "strMeasureGraphSearchWHR", "W.H.R.", "chkWHRGraph"),
    Then(Text(&strGraphItemName[8], "strGraphItemName", 8, "strMeasureGraphSearchFAT", "Fatness"), germanGraphItems),
};
#undef TORVANEL_GRAPH_ITEM

// The keys of the last three rows end in a blank inside the quotes, and the key is part of the row
// exactly as written. Do not tidy them here alone: "strButtonClose " and "strButtonClose" are
// different texts, and the entry in the language file has to fit the one used. The two search
// options are members 0 and 1 of one control array.
constexpr Caption_Row kLifeCorderSelectMember[] = {
    C(kTheWindow, "strFrmCaption", "Search Member For LifeCorder"),
    C("optSearchOption", 0, "strSearchOptionID", "ID Number"),
    C("optSearchOption", 1, "strSearchOptionName", "Member Name"),
    C("lblDisplayLifeCorderCpuNo", "strCurrentLifecorderCpuNo", "Current LifeCorder CPU NO"),
    C("lblCurrentMemberInfo", "strSelectMemberInfo", "Select Member :"),
    C("cmdSearchMember", "strButtonSearchMember", "Search Member(&S)"),
    C("cmdSelectMember", "strButtonSelectMember", "Select Member(&M)"),
    C("cmdClose", "strButtonClose ", "Close(&C)"),
    C("cmdLifecorderMemberInfoWrite", "strButtonLifecorderWrite ", "Member Info Write(&W)"),
    C("fraSelectMemberForLifeCorder", "strFrameTitle ", "Search Member For LifeCorder"),
};

// The section does not begin with INI_ like the others in kTables, and the keys from "ApplyButton"
// on have no "str" in front; both have to be copied as they are. The two formulas are just caption
// text, and no calculation depends on them. For a pressure of 120 over 80 and a pulse of 70 they
// describe 120 x 70 = 8400 and 80 + 40 / 3 = 93.3. If the calculation is changed elsewhere, these
// defaults have to follow.
constexpr Caption_Row kExternalBlood[] = {
    C(kTheWindow, "strExternalBlood", "External Blood Setting"),
    C("fraExternalBloodSetting", "strExternalBloodSetting", "External Blood Setting"),
    C("cmdApply", "ApplyButton", "Apply(&A)"),
    C("cmdClose", "CloseButton", "Close(&C)"),
    C("cmdHidden", "HiddenButton", "Hidden"),
    C("chkMeasureBloodData", "MeasureBloodDataUse", "Measure Blood Data"),
    C("chkDisplayBloodPRP", "DisplayBloodPRP", "Display P.R.P. ( SYS  x  PULSE )"),
    C("chkDisplayMean", "DisplayBloodMEAN", "Display Mean  ( DIAS + 1/3(SYS - DIAS) )"),
    C("lblMachineName", "BloodMachineName", "Select Blood Machine :"),
    C("lblExternalPort", "ExternalPortNum", "Blood Comport :"),
    C("lblDefaultSetting", "DefaultSetting", "Used Default Setting :"),
};

// Every key but the caption's is written with a trailing blank; lblAGE shows the name title.
constexpr Caption_Row kLifeCorderCpuNo[] = {
    C(kTheWindow, "strFrmCaption", "LifeCorder CPU NO & Member Info"),
    C("lblUsedMemberLifeCorderCpuNo", "strUsedMemberLifecorderCpunoTitle ", "Member information that uses the same Lifecorder CPU Number"),
    C("lblDisplayLifeCpuNo", "strDisplayCpuNo ", "Life Corder Cpu No  :"),
    C("lblSearchMemberDisplay", "strSearchMemberDisplay ", "Search Member Total :"),
    C("fraMemberLifeCorder", "strFrameLifeCorderInfo ", "Member Info Display In LifeCorder Cpu No"),
    C("cmdNewMemberRegister", "strButtonNewMember ", "New Member(&N)"),
    C("cmdSelectApply", "strButtonApply ", "SELECT APPLY(&S)"),
    C("cmdClose", "strButtonClose ", "CLOSE(&X)"),
    C("cmdLifecorderMemberInfoWrite", "strButtonLifecorderWrite ", "Member Info Write(&W)"),
    C("lblAGE", "strDisplayName ", "NAME :"),
    C("lblID", "strDisplayID ", "ID :"),
};

// The window caption is not looked up.
constexpr Caption_Row kBackUp[] = {
    C(kTheWindow, "strBackUpFormCaption", "Database Backup"),
    C("optBackupType", 0, "strOptBackupType0", "Manual Backup"),
    C("optBackupType", 1, "strOptBackupType1", "Auto Backup"),
    C("cmdDbBackup", "strCmdDbBackup", "Database Backup"),
    C("optDBBackupTerm", 0, "strOptDBBackupTerm0", "Daily"),
    C("optDBBackupTerm", 1, "strOptDBBackupTerm1", "Weekly"),
    C("optDBBackupTerm", 2, "strOptDBBackupTerm2", "Monthly"),
    C("lblBackupFileSelect", "strLblBackupFileSelect", "Select the backup file"),
    C("lblBackupPath", "strLblBackupPath", "Backup Path :"),
    C("cmdSave", "strCmdSave", "Save"),
    C("cmdExit", "strCmdExit", "Exit"),
};

// The column headers are put into the list by the window itself before the loader runs.
constexpr Caption_Row kPortScan[] = {
    C(kTheWindow, "strPortScan", "Auto Port Scan"),
    C("lblMachineName", "strSelectMachineName", "Select Connection Machine :"),
    C("cmdPortScan", "strPortScanCommand", "Port Scan"),
    C("cmdApplyPortNumber", "strApplyPortCommand", "Select Apply"),
    C("cmdClose", "strClosePortCommand", "Close"),
    C("lblSelectPortNumber", "strLabelPort", "Port"),
    Column("lstvPortScanResult", 0, "strPortScanNumber", "Port Scan Number", "Port Scan Nummer"),
    Column("lstvPortScanResult", 1, "strPortUsedState", "Port Used State", "Port Nutzungsstatus"),
    Column("lstvPortScanResult", 2, "strMachineConnectionState", "Machine Connection State", "Verbindungsstatus"),
};

// The ten field labels share the keys of the main window's entry panel.
constexpr const char* kMemberInfo = "INI_MEMBERINFO_TORVANELFRM";
// Ten rows leave the table's own section INI_NEW_MEMBER_INFO through In(). One translation of,
// say, strHeightLabel thus serves this window and the main window together, and a wording meant
// for this window alone needs a key of its own. lblAGE is such a case: it looks like the field
// labels but reads strNewMemberInfoAge from the window's own section.
constexpr Caption_Row kNewMember[] = {
    C(kTheWindow, "strNewMemberInfo", "New Member Info Insert"),
    In(C("lblIDNumber", "strIDNumberLabel", "ID NUMBER"), kMemberInfo),
    In(C("lblGender", "strGenderLabel", "GENDER"), kMemberInfo),
    In(C("lblMemberName", "strMemberNameLabel", "NAME"), kMemberInfo),
    In(C("lblBirth", "strBirthLabel", "BIRTH"), kMemberInfo),
    In(C("lblTelePhone", "strTelephoneLabel", "TELEPHONE"), kMemberInfo),
    In(C("lblHeight", "strHeightLabel", "HEIGHT"), kMemberInfo),
    In(C("lblAddress", "strAddressLabel", "ADDRESS"), kMemberInfo),
    In(C("lblCalory", "strCaloryLabel", "CALORY"), kMemberInfo),
    In(C("lblEmailAddress", "strEMailAddressLabel", "E-MAIL"), kMemberInfo),
    In(C("lblMemo", "strMemoLabel", "MEMO"), kMemberInfo),
    C("lblAGE", "strNewMemberInfoAge", "AGE"),
    C("lblNewMember", "strNewMemberInfoTitle", "- NEW MEMBER INSERT -"),
    C("cmdClear", "strNewMemberInfoClear", "CLEAR"),
    C("cmdDuplicateCheck", "strNewMemberInfoDuplicate", "ID Check"),
    C("cmdInsertMember", "strNewMemberInfoInsert", "INSERT"),
    C("cmdSKIPMember", "strNewMemberInfoSkip", "SKIP"),
};

// Buttons, frames and the editor's own menus; the window caption is not looked up.
constexpr Caption_Row kLogoMaker[] = {
    C("cmdLogoTrans", "strLogoTrans", "Trans Logo"),
    C("fraMakeLogoFile", "strTorvanelLogo", "Make Logo File ( 24 Bit )"),
    C("fraTransLogoFile", "strDeviceLogo", "Real Trans File - Preview ( 1 Bit  )"),
    C("mnuFile", "strLogoFileMenu", "&File"),
    C("mnuNew", "strLogoFileSubMenuNew", "&New"),
    C("mnuSave", "strLogoFileSubMenuSave", "&Save"),
    C("mnuOpen", "strLogoFileSubMenuOpen", "&Open"),
    C("mnuPrint", "strLogoFileSubMenuPrint", "&Print"),
    C("mnuExit", "strLogoFileSubMenuExit", "&Exit"),
    C("mnuEdit", "strLogoEditMenu", "&Edit"),
    C("mnuUndo", "strLogoEditSubMenuUndo", "&Undo"),
    C("mnuRedo", "strLogoEditSubMenuRedo", "&Redo"),
    C("mnuFormat", "strLogoFormatMenu", "F&ormat"),
    C("mnuForegroundColor", "strLogoFormatSubMenuForegroundColor", "F&oreground Color..."),
    C("mnuFillColor", "strLogoFormatSubMenuFillColor", "Fi&ll Color..."),
    C("mnuFont", "strLogoFormatSubMenuFont", "&Font..."),
    C("mnuHelp", "strLogoHelpMenu", "&Help"),
    C("mnuAbout", "strLogoHelpSubMenuAbout", "&About..."),
};

// The last four rows share the keys of the main window's verify panel.
constexpr const char* kMeasureList = "INI_MEASURE_LIST";
// Named once so that the four rows at the end of the next table cannot drift apart. It points to a
// string literal, which lives for the whole run and may be used in a constexpr row.
constexpr const char* kVerify = "INI_VERIFY_OPTION_TORVANELFRM";
// The rows draw on three sections: the table's own INI_CONVERT_TO_FILE, the measure list's for the
// seven rows of the save panel, and the verify panel's for the last four. The section matters for
// "strFileSaveCommand", which occurs twice: cmdSaveFile reads it from the table's own section,
// "Save File(&S)" by default, and cmdFileSaveToConvert from INI_MEASURE_LIST, "SAVE(F)" by
// default. Without In() both buttons would get the same translated text.
constexpr Caption_Row kMeasureToFile[] = {
    C(kTheWindow, "strMeasureListToConvertForm", "Measure Data Convert Excel File"),
    C("optSearchOption", 0, "strSearchOptionID", "ID Number"),
    C("optSearchOption", 1, "strSearchOptionDate", "Measure Date"),
    C("optSearchOption", 2, "strSearchOptionAllMember", "All Data"),
    C("fraSearchMeasurerInfo", "strSearchMeasureListForConvertFrame", "Search Option"),
    C("fraMemberMeasureList", "strMeasureListForConvertFrame", "Measure Info"),
    C("lblSearchItem", "strSearchItem", "Search Item"),
    C("cmdSaveFile", "strFileSaveCommand", "Save File(&S)"),
    C("cmdSearchData", "strSearchDataCommand", "Search"),
    C("cmdExit", "strExitCommand", "EXIT(&X)"),
    In(C("fraFileSave", "strFileSaveFrame", "EXCEL && TEXT FILE SAVE"), kMeasureList),
    In(C("optSaveFile", 0, "strFileSaveOptionExcel", "EXCEL FILE"), kMeasureList),
    In(C("optSaveFile", 1, "strFileSaveOptionText", "TEXT FILE"), kMeasureList),
    In(C("lblSaveFileName", "strSaveFileName", "SAVE FILE NAME     :"), kMeasureList),
    In(C("lblSelectFilePath", "strSaveFilePath", "SELECT FILE PATH  :"), kMeasureList),
    In(C("cmdFileSaveToConvert", "strFileSaveCommand", "SAVE(F)"), kMeasureList),
    In(C("cmdFileSaveHidden", "strFileHiddenCommand", "HIDE(&I)"), kMeasureList),
    In(C("lblVerifyStartIDNumber", "strVerifyStartID", "Start ID NUMBER"), kVerify),
    In(C("lblVerifyEndIDNumber", "strVerifyEndID", "End ID NUMBER"), kVerify),
    In(C("lblVerifyStartDate", "strVerifyStartDate", "Start Verify Date"), kVerify),
    In(C("lblVerifyEndDate", "strVerifyEndDate", "End Verify Date"), kVerify),
};

// The seven titles are members 1 to 7 of the array lblDisplayLifeCorder; member 0 has no row and
// keeps the text the window gave it. kLifeCorderRecord uses the same keys for its seven titles but
// in another section, so a translation has to be entered for each window. The key of member 2 ends
// in a blank in both tables.
constexpr Caption_Row kLifeCorderDataView[] = {
    C(kTheWindow, "strFrmCaption", "Life Corder Data View"),
    C("fraLifeCorderInfo", "strLifeCorderInfo", "LifeCorder Info Display"),
    C("fraLifeCorderRecordData", "strLifeCorderRecordData", "LifeCorder Data Display"),
    C("lblDisplayLifeCorder", 1, "strDisplayLifeCorderCpuno", "CPU No:"),
    C("lblDisplayLifeCorder", 2, "strDisplayLifeCorderID ", "Life Corder ID :"),
    C("lblDisplayLifeCorder", 3, "strDisplayLifeCorderDateTime", "Date / Time :"),
    C("lblDisplayLifeCorder", 4, "strDisplayLifeCorderGender", "Gender :"),
    C("lblDisplayLifeCorder", 5, "strDisplayLifeCorderAge", "Age :"),
    C("lblDisplayLifeCorder", 6, "strDisplayLifeCorderHeight", "Height :"),
    C("lblDisplayLifeCorder", 7, "strDisplayLifeCorderWeight", "Weight :"),
    C("chkDetailView", "strDisplayLifeCorderDetail", "View Detail"),
    C("cmdEXCEL", "strDisplayLifeCorderFileSaveCommand", "Save File(&S)"),
    C("cmdClose", "strDisplayLifeCorderClose", "Close(&C)"),
    C("fraFileSave", "strDisplayLifeCorderFileSaveFrame", "EXCEL && TEXT FILE SAVE"),
    C("optSaveFile", 0, "strDisplayLifeCorderFileSaveOptionExcel", "EXCEL FILE"),
    C("optSaveFile", 1, "strDisplayLifeCorderFileSaveOptionText", "TEXT FILE"),
    C("lblSaveFileName", "strDisplayLifeCorderSaveFileName", "SAVE FILE NAME     :"),
    C("lblSelectFilePath", "strDisplayLifeCorderSaveFilePath", "SELECT FILE PATH  :"),
    C("cmdFileSave", "strDisplayLifeCorderFileEachSaveCommand", "SAVE(F)"),
    C("cmdFileHidden", "strDisplayLifeCorderFileHiddenCommand", "HIDE(&I)"),
};

// The index of an option button ties the caption to a choice: member 0 of optKindPaper is "Normal
// Paper", 1 the exclusive paper and 2 the letter paper. Swapping two indexes would leave the
// buttons working but with each other's words. The last row runs the German step, which needs the
// check boxes above it and the two margin frames by these names.
constexpr Caption_Row kResultPaperOption[] = {
    C(kTheWindow, "strResultOptionForm", "Result Paper Setting"),
    C("cmdCancel", "strCancel", "Close"),
    C("cmdOK", "strOK", "Apply"),
    C("fraLeftMargin", "strLeftMargin", "Left/Right"),
    C("fraTopMargin", "strTopMargin", "Up/Down"),
    C("fraPrintMarginSetting", "strPrintMarginSetting", "Print Margin"),
    C("fraResultPaperPrint", "strPaperPrint", "Select Result Paper Print"),
    C("fraResultPaperSelect", "strPaperSelect", "Result Paper Kind"),
    C("fraPaperColor", "strPaperColor", "Result Print Color Setting"),
    C("optKindPaper", 0, "strNormalPaper", "Normal Paper"),
    C("optKindPaper", 1, "strExclusivePaper", "Exclusive Paper"),
    C("optKindPaper", 2, "strNormalPaper2", "General Letter paper"),
    C("optPaperColor", 0, "strColorPrint", "Color Print"),
    C("optPaperColor", 1, "strBlackPrint", "White&& Black Print"),
    C("chkFirstResultPaper", "strFirstPaper", "First Result Paper"),
    C("chkSecondResultPaper", "strSecondPaper", "Second Result Paper"),
    C("chkThirdResultPaper", "strThirdPaper", "Third Result Paper"),
    Then(C("chkLifecorderResultPaper", "strLifecorderPaper", "Lifecorder Paper"), germanPaperOptions),
};

// The section INI_MEASURE_LIST serves two windows: the save panel of kMeasureToFile takes seven
// texts from it. Renaming one of those keys has to be done in both tables, and their defaults are
// written out twice. The window has two hide buttons, which is why one uses the letter H and the
// other I. In the captions "&&" shows a single "&", so the frame reads "EXCEL & TEXT FILE SAVE"
// and no shortcut is made of it.
constexpr Caption_Row kMeasureResult[] = {
    C(kTheWindow, "strMeasureListForm", "Measure Result"),
    C("optSearchOption", 0, "strSearchOptionID", "ID Number"),
    C("optSearchOption", 1, "strSearchOptionName", "Member Name"),
    C("fraMemebrInfo", "strMemberInfoFrame", "Memeber Info"),
    C("fraMemberMeasureList", "strMeasureListFrame", "Measure Info"),
    C("lblSearchItem", "strSearchItem", "Search Item :"),
    C("lblSearchDate", "strSearchDate", "Search Date :"),
    C("cmdResultPaper", "strResultPageCommand", "Result Paper(&R)"),
    C("cmdSaveFile", "strFileSaveCommand", "Save File(&S)"),
    C("cmdPrintMeasureData", "strPrintMeasureCommand", "Print List(&L)"),
    C("cmdSearchData", "strSearchDataCommand", "Search"),
    C("cmdDelete", "strDeleteCommand", "Delete(&D)"),
    C("cmdExit", "strExitCommand", "EXIT(&X)"),
    C("fraPrintOption", "strPrintOptionFrame", "Select Print Option"),
    C("cmdPrint", "strPrintCommand", "PRINT(&P)"),
    C("cmdHidden", "strHiddenCommand", "HIDE(&H)"),
    C("fraFileSave", "strFileSaveFrame", "EXCEL && TEXT FILE SAVE"),
    C("optSaveFile", 0, "strFileSaveOptionExcel", "EXCEL FILE"),
    C("optSaveFile", 1, "strFileSaveOptionText", "TEXT FILE"),
    C("lblSaveFileName", "strSaveFileName", "SAVE FILE NAME     :"),
    C("lblSelectFilePath", "strSaveFilePath", "SELECT FILE PATH  :"),
    C("cmdFileSave", "strFileSaveCommand", "SAVE(F)"),
    C("cmdFileHidden", "strFileHiddenCommand", "HIDE(&I)"),
    C("cmdLifecorderWrite", "strLifecorderWriteCommand", "Manual Lifecorder Upload"),
};

// The labels lblExit, lblPrint and lblSaveJpgFile are the clickable titles of the
// three buttons and take their keys, with the buttons' captions as defaults.
constexpr Caption_Row kResultPreview[] = {
    C(kTheWindow, "strMeasurePreviewForm", "Preview Member Result"),
    C("cmdSaveImage", "strResultSaveJPGFile", "Image Save(&S)"),
    C("cmdPrint", "strResultPrint", "Print(&P)"),
    C("cmdClose", "strResultClose", "Close(&C)"),
    From(C("lblExit", "strResultClose", "Close(&C)"), "cmdClose"),
    From(C("lblPrint", "strResultPrint", "Print(&P)"), "cmdPrint"),
    Then(From(C("lblSaveJpgFile", "strResultSaveJPGFile", "Image Save(&S)"), "cmdSaveImage"), germanResultPageTitles),
    C("fraImageFileSave", "strJPGFileFrame", "Result Page To JPG File Save"),
    C("cmdJPGFileHidden", "strJPGFileHidden", "HIDE(&I)"),
    C("cmdJPGFileSave", "strResultPageJPGFile", "SAVE(F)"),
    C("lblSaveFileName", "strJPGFileName", "SAVE FILE NAME     :"),
    C("lblSelectFilePath", "strJPGFilePath", "SELECT FILE PATH  :"),
    Tab("sstabMemberResultPage", 0, "strPreviewFirstTitle", "First Page"),
    Tab("sstabMemberResultPage", 1, "strPreviewSecondTitle", "Second Page"),
    Tab("sstabMemberResultPage", 2, "strPreviewThirdTitle", "Third Page"),
    Tab("sstabMemberResultPage", 3, "strPreviewLifecorder", "Lifecorder"),
    C("optPrintPageCount", 0, "strFirstPreviewAndPrint", "First Result"),
    C("optPrintPageCount", 1, "strSecondPreviewAndPrint", "Second Result"),
    C("fraLifeCorderSetting", "strLifecorderDay", "Lifecorder Day Set"),
    C("optLifeCorderDayOption", 0, "strLifecorderDay14", "14 DAY"),
    C("optLifeCorderDayOption", 1, "strLifecorderDay30", "30 DAY"),
    C("optSelectControlDisplayOption", 0, "strDisplayStudyItem", "Study"),
    C("optSelectControlDisplayOption", 1, "strDisplayControlTarget", "Control Target"),
    C("optSelectControlDisplayOption", 2, "strDisplayPractical", "Practical"),
};

// Some names and captions part ways, so go by the key when looking for a button: cmdHidden shows
// "Select(&H)" under strButtonSelectMember, and cmdMemberView shows "Search (&S)" under
// strButtonSearchMember. kLifeCorderSelectMember has keys of the same names in its own section
// with other defaults. "strButtonClose" has no blank at its end here, unlike the one there. The
// runs of blanks in the defaults, as in "Current Read Data      :", line up the colons and are
// meant to stay.
constexpr Caption_Row kLifeCorderRecord[] = {
    C(kTheWindow, "strFrmCaption", "LifeCorder Data"),
    C("lblDisplayLifeCorder", 1, "strDisplayLifeCorderCpuno", "CPU No:"),
    C("lblDisplayLifeCorder", 2, "strDisplayLifeCorderID ", "Life Corder ID :"),
    C("lblDisplayLifeCorder", 3, "strDisplayLifeCorderDateTime", "Date / Time :"),
    C("lblDisplayLifeCorder", 4, "strDisplayLifeCorderGender", "Gender :"),
    C("lblDisplayLifeCorder", 5, "strDisplayLifeCorderAge", "Age :"),
    C("lblDisplayLifeCorder", 6, "strDisplayLifeCorderHeight", "Height :"),
    C("lblDisplayLifeCorder", 7, "strDisplayLifeCorderWeight", "Weight :"),
    C("lblTorvanelID", "strCurrentTorvanelID", "TORVANEL ID NUMBER"),
    C("lblTorvanelName", "strCurrentTorvanelName", "TORVANEL NAME"),
    C("lblDisplayLifeCorderTotalCount", "strTotalRecordCount", "Total LifeCorder Data :"),
    C("lblDisplayLifeCorderCurrentCount", "strCurrentRecordCount", "Current Read Data      :"),
    C("lblLifeCorderComplete", "strReadCompleteMessage", "Data Read Complete"),
    C("cmdSave", "strButtonSave", "Data Save(&S)"),
    C("cmdChangeMemberForLifeCorder", "strButtonChangeMember", "Member(&M)"),
    C("cmdClose", "strButtonClose", "Close(&C)"),
    C("optSearchOption", 0, "strSearchOptionID", "ID Number"),
    C("optSearchOption", 1, "strSearchOptionName", "Member Name"),
    C("lblCurrentMemberInfo", "strCurrentMemberInfo", "Select Member :"),
    C("cmdMemberView", "strButtonSearchMember", "Search (&S)"),
    C("cmdHidden", "strButtonSelectMember", "Select(&H)"),
    C("cmdNewMemberInfoChange", "strButtonChangeInfo", "Change Info"),
    C("cmdCancel", "strButtonCancel", "Cancel"),
    C("fraLifeCorderInfo", "strFrameLifecorderInfo", "Current Display LifeCorder Info"),
    C("fraSelectMemberForLifeCorder", "strFrameMemberForLifecorder", "Search Member For LifeCorder"),
    C("lblBeforeSelectMember", "strSelectBeforeMemberInfo", "Before Member"),
    C("lblCurrentSelectMember", "strSelectCurrentMemberInfo", "Current Member"),
    C("lblDispalyBMRVantu", "strBMRVantu", "BMR :"),
};

// The last eight rows fill texts, not captions.
constexpr Caption_Row kInterfaceManager[] = {
    C(kTheWindow, "strFormInterfaceManager", "Interface Manager"),
    C("fraInterfaceManager", "strInterfaceManagerTitle", "Interface Set"),
    C("fraInterfaceAutoMember", "strInterfaceReadMemberInfo", "Member Info Setting For Interface"),
    C("chkInterfaceReadMemberInfoState", "strCheckInterfaceReadMemberInfo", "Used Member Info File For Interface"),
    C("fraInterfaceResultText", "strInterfaceWriteMeasureInfo", "Make Measure Info  For Interface"),
    C("chkInterfaceMakeMeasureInfoText", "strCheckInterfaceWriteTXT", "Make File For Measure Info (.TXT)"),
    C("chkInterfaceMakeMeasureInfoJPG", "strCheckInterfaceWriteJPG", "Make File For Measure Info (.JPG)"),
    C("chkInterfaceMakeMeasureInfoCSV", "strCheckInterfaceWriteCSV", "Make File For Measure Info (.CSV)"),
    C("chkMakeWholeOneFile", "strMakeWholeOneFile", "Make Measure Whole One File"),
    C("cmdApply", "strInterfaceApply", "Apply"),
    C("cmdClose", "strInterfaceClose", "Close"),
    C("fraMakeTEXTFileDetailSetting", "strTEXTFileNameDetailSetting", "TXT File Detail Setting"),
    C("lblUsedTXTFileMakeDefault", "strTEXTFileNameDefault", "Make Text File Default or Manual"),
    C("fraManualSetting", "strManualSetting", "Text File Name Manual Setting"),
    C("lblSepMark", 0, "strSepMark1", "SepMark 1."),
    C("lblSepMark", 1, "strSepMark2", "SepMark 2."),
    C("lblSepMark", 2, "strSepMark3", "SepMark 3."),
    C("lblSepMark", 3, "strSepMark4", "SepMark 4."),
    C("lblIDFormat", "strIDFormat", "ID Format :"),
    C("lblUserChar", "strUserDefineChar", "User-Define Char :"),
    C("lblTextFileNameExample", "strTEXTFileNameExample", "FileName Example"),
    C("lblResultTextFileItemSeparationMark", "strResultTextFileItemSeparationMark", "Result TEXT File Item Separation Mark Setting"),
    C("optMemberinfoSaveAndTrans", 0, "strInterfaceReadSaveOnly", "Save only"),
    C("optMemberinfoSaveAndTrans", 1, "strInterfaceReadSaveAndSend", "Save and transmit the member"),
    Text(&strTxtFileMakeDefaultText, "strTxtFileMakeDefaultText", -1, "strComboItemDEFAULT", "DEFAULT"),
    Text(&strTxtFileMakeManualText, "strTxtFileMakeManualText", -1, "strComboItemManual", "MANUAL"),
    Text(&strFileNamePartText[0], "strFileNamePartText", 0, "strFileNameComboItemFirst", "BLANK"),
    Text(&strFileNamePartText[1], "strFileNamePartText", 1, "strFileNameComboItemSecond", "Measure Date"),
    Text(&strFileNamePartText[2], "strFileNamePartText", 2, "strFileNameComboItemThird", "Measure Time"),
    Text(&strFileNamePartText[3], "strFileNamePartText", 3, "strFileNameComboItemFourth", "Member ID"),
    Text(&strFileNamePartText[4], "strFileNamePartText", 4, "strFileNameComboItemFifth", "Member Name"),
    Text(&strFileNamePartText[5], "strFileNamePartText", 5, "strFileNameComboItemSixth", "User-defined char"),
};

// The administrator settings: its tabs, frames, the labels of its lists (both serial
// lines share theirs), check boxes and buttons. The list items are values, not texts.
constexpr Caption_Row kManagerOption[] = {
    C(kTheWindow, "strFrmCaption", "Torvanel Software Option for System Manager"),
    Tab("tabManagerOption", 0, "strTabMiscellaneous", "Miscellaneous"),
    Tab("tabManagerOption", 1, "strTabCommunication", "Communication"),
    Tab("tabManagerOption", 2, "strTabEtcOption", "ETC Option"),
    C("fraOptionDateTime", "strFraOptionDateTime", "Option for Date and Time Format"),
    C("lblOptionDateFormat", "strLblDateFormat", "Date"),
    C("lblOptionTimeFormat", "strLblTimeFormat", "Time"),
    C("fraMiscellaneousI", "strFraMiscellaneousI", "ETC I. Option for System"),
    C("lblIdNumLength", "strLblIdNumLength", "ID Number Length"),
    C("lblAgeApplyOption", "strLblAgeApplyOption", "Kor Age Apply Option"),
    C("lblCreateInterface", "strLblCreateInterface", "Create Interface File"),
    C("lblInterfaceFilePath", "strLblInterfaceFilePath", "Interface File Path"),
    C("fraOptionSystemManager", "strFraOptionSystemManager", "Option for System Manager Login"),
    C("lblOptionManagerID", "strLblManagerID", "ID"),
    C("lblOptionManagerPassword", "strLblManagerPassword", "Password"),
    C("lblOptionManagerSerialNo", "strLblManagerSerialNo", "Serial No."),
    C("fraOptionCountryAndMachine", "strFraCountryAndMachine", "COUNTRY && MACHINE"),
    C("lblCountry", "strLblCountry", "Country"),
    C("lblMachine", "strLblMachine", "Machine"),
    C("lblApplyBMI", "strLblApplyBMI", "Apply BMI"),
    C("lblLifeCorderSelect", "strLblLifeCorderSelect", "Lifecorder"),
    C("lblSystemDateUsed", "strLblSystemDateUsed", "SYSTEM DATE USED"),
    C("fraMiscellaneousII", "strFraMiscellaneousII", "ECT II. Option For System"),
    C("chkOCSDataBase", "strChkOCSDataBase", "Interface OCS && EMR &&ETC"),
    C("chkNewMemberCheck", "strChkNewMemberCheck", "New Member Check State"),
    C("chkWaistDisplay", "strChkWaistDisplay", "Waist Display State"),
    C("chkCharIDState", "strChkCharIDState", "Charactor ID State"),
    C("chkTorvanelProgramUpdate", "strChkProgramUpdate", "Auto Program Update Used"),
    C("chkProgramAutoRunState", "strChkProgramAutoRun", "Program Auto Run"),
    C("chkFillLogFileSaveState", "strChkFillLogFileSave", "Fill Log File Save"),
    C("chkNUVAUSBMode", "strChkNUVAUSBMode", "USB MODE"),
    C("chkRunoWHRAndVSRDisplayState", "strChkRunoWHRAndVSRDisplay", "RUNO627 => VER-B (Restart P/G)"),
    C("chkOMRE414DoreRunoLineDisplayState", "strChkOmreKidsLine", "Omre 414 Kids Line (Restart P/G)"),
    C("fraOptionSerialPort", "strFraOptionSerialPort", "Option for Serial Port"),
    C("lblUseCardOption", "strLblUseCardOption", "Used External Blood"),
    C("fraDependOnMachine", "strFraDependOnMachine", "Depend On Machine Setting"),
    C("lblCurrentMachine", "strLblCurrentMachine", "Current Machine :"),
    C("lblUsedDefaultSerialValue", "strLblUsedDefaultSerialValue", "Used Default Value Setting"),
    C("fraSerialCom1Port", "strFraSerialCom1Port", "First Com Setting"),
    C("fraSerialCom2Port", "strFraSerialCom2Port", "Second Com Setting"),
    C("lblSerialCom1Port", "strLblComport", "Comport"),
    C("lblSerialCom1Baudrate", "strLblBaudrate", "Baud rate"),
    C("lblSerialCom1DataBit", "strLblDataBit", "Data Bit"),
    C("lblSerialCom1Parity", "strLblParity", "Parity"),
    C("lblSerialCom1StopBit", "strLblStopBit", "Stop Bit"),
    C("lblSerialCom2Port", "strLblComport", "Comport"),
    C("lblSerialCom2Baudrate", "strLblBaudrate", "Baud rate"),
    C("lblSerialCom2DataBit", "strLblDataBit", "Data Bit"),
    C("lblSerialCom2Parity", "strLblParity", "Parity"),
    C("lblSerialCom2StopBit", "strLblStopBit", "Stop Bit"),
    C("fraNuvaNuvekROMInit", "strFraNuvaNuvekROMInit", "NUVA && NUVEK ROM Initial"),
    C("lblNuvaNuvekMachineState", "strLblMachineState", "Machine State     :"),
    C("lblNuvaNuvekFactorySetting", "strLblFactorySetting", "Factory Setting   :"),
    C("cmdNuvaNuvekROMInit", "strCmdNuvaNuvekROMInit", "NUVA && NUVEK Factroy Setting"),
    C("cmdOK", "strCmdOK", "Ok(&O)"),
    C("cmdCancel", "strCmdCancel", "Cancel(&C)"),
    C("cmdApply", "strCmdApply", "Apply(&A)"),
    Text(&strManagerOptionKeepStoredText, "strManagerOptionKeepStoredText", -1, "strKeepStoredHint",
         "empty: keeps the stored one"),
};

// Members 0 and 1 of optUseExcel are the yes and no of one question, and the four members of
// chkLogSelect are separate switches, one for each kind of log. The last two rows fill variables:
// the window needs one of the two sentences, but both are fetched, so the check for Excel can come
// before or after this table without another look at the language file.
constexpr Caption_Row kUseExcelObject[] = {
    C(kTheWindow, "strFrmCaption", "Admin Form"),
    C("fraAdminSetup", "strFraAdminSetup", "Excel Update"),
    C("Label1", "strLblUseExcel", "Do you want to use Excel to save the file?"),
    C("optUseExcel", 0, "strOptUseExcel", "Using Excel to save"),
    C("optUseExcel", 1, "strOptNotUseExcel", "Do not use Excel to save"),
    C("fraLogSetup", "strFraLogSetup", "Select Log"),
    C("chkLogSelect", 0, "strChkBasicLog", "Basic Log"),
    C("chkLogSelect", 1, "strChkSerialLog", "Serial Log"),
    C("chkLogSelect", 2, "strChkAllQueryLog", "AllQuery Log"),
    C("chkLogSelect", 3, "strChkFunctionLog", "Function Log"),
    C("btnSave", "strBtnSave", "Save"),
    C("btnCancel", "strBtnCancel", "Cancel"),
    Text(&strExcelInstalledText, "strExcelInstalledText", -1, "strExcelInstalled",
         "Excel is installed in your computer!"),
    Text(&strExcelNotInstalledText, "strExcelNotInstalledText", -1, "strExcelNotInstalled",
         "Excel is not installed in your computer!"),
};

// Joins a loader's name, a window's name, the section for rows that set none, and the rows. The
// loader name is what tells two entries of one window apart: frmMemberGraph appears twice, once
// for its frame and once for its graph items. Sections may be shared too, as INI_DUPLICATEMEMBER
// is by the folder chooser and the duplicate-member chooser. A new window needs its row table
// above this point and an entry here; a table without an entry compiles but is never reached
// through Caption_Tables.
constexpr Caption_Table kTables[] = {
    {"SetLanguage_About_Torvanel_Form", "frmTorvanelAbout", "INI_ABOUT_TORVANELFRM", kAbout},
    {"SetLanguage_FolderSelect_Form", "frmFolderSelect", "INI_DUPLICATEMEMBER", kFolderSelect},
    {"SetLanguage_LogoTrans_Form", "frmLogoTrans", "INI_LOGOTRANS", kLogoTrans},
    {"SetLanguage_Warning_Message_Form", "frmWarningMessage", "INI_WARNING_MESSAGE", kWarningMessage},
    {"SetLanguage_DB_Restore_Form", "frmRestore", "INI_DB_RESTORE", kRestore},
    {"SetLanguage_SendMember_Info", "frmSendMemberInfo", "INI_SEND_MEMBER_INFO", kSendMember},
    {"SetLanguage_Login_Form", "frmStartWindow", "INI_LOGINFRM", kLogin},
    {"SetLanguage_ManagerLogin_Form", "frmManageLogIn", "INI_MANAGE_LOGIN", kManagerLogin},
    {"SetLanguage_DuplicateMember_Form", "frmDuplicateMember", "INI_DUPLICATEMEMBER", kDuplicateMember},
    {"SetLanguage_NUVA_USB_MODE_Form", "frmNUVAUSBMode", "INI_NUVA_USB", kNuvaUsb},
    {"SetLanguage_Measure_Graph_Form", "frmMemberGraph", "INI_MEASURE_GRAPH", kMeasureGraph},
    {"SetLanguage_Measure_Graph_ComboBox", "frmMemberGraph", "INI_MEASURE_GRAPH_GRAPH", kMeasureGraphItems},
    {"SetLanguage_LifeCorder_SelectMember_Form", "frmSelectLifeCorderMember", "INI_LIFECORDER_SELECT_MEMBER", kLifeCorderSelectMember},
    {"SetLanguage_External_Blood_Form", "frmExternalBlood", "ELK_BLOODP_MACHINE", kExternalBlood},
    {"SetLanguage_LifeCorder_CpuNo_Form", "frmUsedMemberLifeCorderCpuNo", "INI_LIFECORDER_USED_MEMBER_CPUNO", kLifeCorderCpuNo},
    {"SetLanguage_DB_Backup_Form", "frmBackUp", "INI_DB_BACKUP", kBackUp},
    {"SetLanguage_Port_Scan_Form", "frmPortScan", "INI_PORT_SCAN", kPortScan},
    {"SetLanguage_New_Member_Form", "frmNewMemberInfo", "INI_NEW_MEMBER_INFO", kNewMember},
    {"SetLanguage_LogoMaker_Form", "frmLogoMaker", "INI_LOGOMAKER", kLogoMaker},
    {"SetLanguage_Measure_Result_To_EXCEL_Form", "frmSearchMemberMeasureData", "INI_CONVERT_TO_FILE", kMeasureToFile},
    {"SetLanguage_LifeCorder_Data_Display_Form", "frmLifeCorderDataView", "INI_LIFECORDER_DATA_VIEW", kLifeCorderDataView},
    {"SetLanguage_Result_Paper_Option_Form", "frmResultPaperOption", "INI_RESULT_OPTION", kResultPaperOption},
    {"SetLanguage_Measure_Result_Form", "frmMeasureResult", "INI_MEASURE_LIST", kMeasureResult},
    {"SetLanguage_Measure_Result_Preview_Form", "frmMemberResultPage", "INI_MEASURE_PREVIEW", kResultPreview},
    {"SetLanguage_LifeCorder_Record_Data_Form", "frmVuviData", "INI_LIFECORDER_READ_AND_SAVE_LIFECORDER", kLifeCorderRecord},
    {"SetLanguage_Interface_Manager_Form", "frmInterfaceManager", "INI_INTERFACE_MANAGER_INFO", kInterfaceManager},
    {"SetLanguage_Manager_Option_Form", "frmManagerOption", "INI_MANAGER_OPTION", kManagerOption},
    {"SetLanguage_Use_Excel_Object_Form", "frmUseExcelObject", "INI_USE_EXCEL_OBJECT", kUseExcelObject},
};

}  // namespace

// The tables are private to this source file, and this is how other code gets at them. The span is
// a view and copies nothing; it stays valid for the whole run because kTables has static storage.
// Callers can read the entries but not change them, so what a window shows can vary only through
// the language file, the defaults and the steps.
std::span<const Caption_Table> Caption_Tables() { return kTables; }
