#pragma once
// The texts of every window but the main window in the user's language. Each
// window has a table: its elements in the order the loader takes them, each with
// its Language.ini section and key and its design caption, which is the built-in
// default, so every window runs in English without Language.ini. A window builds
// its elements under the table's names (object name, and the "index" property
// for members of a control array), leaves their captions to the table or gives
// them its design captions, and calls its loader from its load handler right
// after the country fonts.
//
// An element's default is its caption when the loader reaches it (the text a
// window put in itself, such as the port scan's column headers), or the table's
// design caption when it has none yet.
#include <QString>

#include <cstdint>
#include <span>

class QObject;
class QWidget;

enum class Caption_Target : uint8_t {
    Control,  // the caption of a control, menu entry or the window (platform::Caption)
    Tab,      // the caption of tab `index` of a tab widget or tab bar
    Column,   // the header of column `index` of a list view (QTreeWidget)
    Text,     // a text the window uses later: `text`
};

// The element name of the window itself.
inline constexpr const char kTheWindow[] = "";

struct Caption_Row {
    const char* element;            // object name, or kTheWindow
    int index;                      // control-array index, tab or column number; -1 none
    const char* key;                // nullptr: the element shows the text of the row before, unlooked-up
    const char* def;                // the design caption, the built-in default
    const char* section = nullptr;  // when other than the table's
    const char* defaultFrom = nullptr;  // the element whose caption is the default (kTheWindow allowed)
    Caption_Target target = Caption_Target::Control;
    QString* text = nullptr;        // Text rows: the global that receives the text
    const char* germanDef = nullptr;    // the design caption under the country "GERMAN", when it differs
    void (*step)(QWidget* form) = nullptr;  // the window's own step, run right after this row
};

struct Caption_Table {
    const char* loader;   // "SetLanguage_DB_Backup_Form"
    const char* window;   // object name of the window, "frmBackUp"
    const char* section;  // the Language.ini section of its rows
    std::span<const Caption_Row> rows;
};

// Every table, in the order of the loaders' list.
std::span<const Caption_Table> Caption_Tables();
// The table of a loader or a window ("SetLanguage_DB_Backup_Form" or "frmBackUp"); nullptr when none.
const Caption_Table* Find_Caption_Table(const QString& loaderOrWindow);

// The element a row names inside `form`: the form itself, or its descendant with
// that object name and index (a widget, menu or menu entry); nullptr when missing.
QObject* Caption_Element(QWidget* form, const char* element, int index);
// The design caption of a row (its German one under "GERMAN").
QString Caption_Design_Text(const Caption_Row& row);

// Runs a table on `form` (which may be null: only the Text rows take effect):
// writes the loader's trace line, then every row in order.
void Load_Window_Captions(QWidget* form, const Caption_Table& table);

// Texts the windows use later.
extern QString strGraphItemName[9];          // trend-graph items of the measurement graph window
extern QString strTxtFileMakeDefaultText;    // text-file naming choices of the interface settings
extern QString strTxtFileMakeManualText;
extern QString strFileNamePartText[6];       // file-name part choices of the interface settings
extern QString strManagerOptionKeepStoredText;  // the administrator settings' hint in an empty password box
extern QString strExcelInstalledText;           // the spreadsheet settings' line on the spreadsheet program
extern QString strExcelNotInstalledText;

// A setting value the windows show but store as written ("TRUE", "FALSE",
// "EXTERNAL", "INTERNAL" and the country names), in the country's words from
// Language.ini [INI_VALUE_WORDS] (key "str" and the value without blanks); any
// other value as it is.
QString Value_Word_Caption(const QString& value);

// The loaders, one a window (two for the graph window), named as the program
// knows them. Each takes the window it is given, or else the open window of the
// table's name.
void SetLanguage_About_Torvanel_Form(QWidget* form = nullptr);
void SetLanguage_FolderSelect_Form(QWidget* form = nullptr);
void SetLanguage_LogoTrans_Form(QWidget* form = nullptr);
void SetLanguage_Warning_Message_Form(QWidget* form = nullptr);
void SetLanguage_DB_Restore_Form(QWidget* form = nullptr);
void SetLanguage_SendMember_Info(QWidget* form = nullptr);
void SetLanguage_Login_Form(QWidget* form = nullptr);
void SetLanguage_ManagerLogin_Form(QWidget* form = nullptr);
void SetLanguage_DuplicateMember_Form(QWidget* form = nullptr);
void SetLanguage_NUVA_USB_MODE_Form(QWidget* form = nullptr);
void SetLanguage_Measure_Graph_Form(QWidget* form = nullptr);
void SetLanguage_Measure_Graph_ComboBox(QWidget* form = nullptr);
void SetLanguage_LifeCorder_SelectMember_Form(QWidget* form = nullptr);
void SetLanguage_External_Blood_Form(QWidget* form = nullptr);
void SetLanguage_LifeCorder_CpuNo_Form(QWidget* form = nullptr);
void SetLanguage_DB_Backup_Form(QWidget* form = nullptr);
void SetLanguage_Port_Scan_Form(QWidget* form = nullptr);
void SetLanguage_New_Member_Form(QWidget* form = nullptr);
void SetLanguage_LogoMaker_Form(QWidget* form = nullptr);
void SetLanguage_Measure_Result_To_EXCEL_Form(QWidget* form = nullptr);
void SetLanguage_LifeCorder_Data_Display_Form(QWidget* form = nullptr);
void SetLanguage_Result_Paper_Option_Form(QWidget* form = nullptr);
void SetLanguage_Measure_Result_Form(QWidget* form = nullptr);
void SetLanguage_Measure_Result_Preview_Form(QWidget* form = nullptr);
void SetLanguage_LifeCorder_Record_Data_Form(QWidget* form = nullptr);
void SetLanguage_Interface_Manager_Form(QWidget* form = nullptr);
void SetLanguage_Manager_Option_Form(QWidget* form = nullptr);
void SetLanguage_Use_Excel_Object_Form(QWidget* form = nullptr);
