#pragma once
// The folder picker frmFolderSelect: the mounted volumes (the drive list) and the
// folder tree of the chosen one. The backup and restore windows and the other
// windows with a "..." folder button open it modally; the folder chosen is
// handed to the window that opened it. For the backup and the restore it is kept
// apart (the last folder chosen for them), for the other windows it comes back in
// strInterfaceFilePath. It refuses the live database folder for the backup and
// the restore.
#include <QString>

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QTreeView;

// The picker's controls while it is loaded (all null before and after).
struct FrmFolderSelect_Controls {
    QDialog* form = nullptr;
    QLabel* Label1 = nullptr;                           // "[ Directory ]"
    QTreeView* dirDBFileAndDatFileDirectory = nullptr;  // the folder list
    QLabel* lblSourceDrive = nullptr;                   // "[ DRIVE]"
    QComboBox* drvDBDrive = nullptr;                    // the drive list: mounted volumes by their root
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdExit = nullptr;
};
extern FrmFolderSelect_Controls frmFolderSelect;

// The windows that open the picker, in the order in which it hands its folder over.
enum Folder_Select_Opener : int {
    kOpenerManagerOption,            // administrator settings: its interface folder box
    kOpenerMemberResultPage,         // result page: its JPEG save folder
    kOpenerMeasureResult,            // measurement list: its save folder
    kOpenerLifeCorderDataView,       // pedometer data view: its save folder
    kOpenerInterfaceManager,         // interface settings: read or write folder, without comparing
    kOpenerSearchMemberMeasureData,  // measurement export: its save folder
    kOpenerBackUp,
    kOpenerRestore,
    kOpenerCount
};
// How a window takes the picker's folder: whether it is open, the text of its
// folder field (nullptr: the folder is written without comparing), and writing it.
struct Folder_Select_Target {
    bool (*isOpen)() = nullptr;
    QString (*field)() = nullptr;
    void (*setField)(const QString& folder) = nullptr;
};
// Each opener registers itself when it loads.
void Set_Folder_Select_Target(Folder_Select_Opener opener, const Folder_Select_Target& target);

// Loads the picker and shows it modally; returns when it has unloaded, after the
// hand-over: the first open window of the openers' order gets the picker's folder
// (the backup's and restore's own, else strInterfaceFilePath) when its field
// (trimmed) differs from it (trimmed), whatever closed the picker.
void Show_frmFolderSelect();
// The picker opened at `start` for a window's folder button: the folder chosen,
// or `start` when it was closed without a choice.
QString Choose_Folder_With_Picker(const QString& start);

// The handlers of the picker, callable while it is open.
void frmFolderSelect_drvDBDrive_Change();
void frmFolderSelect_cmdApply_Click();   // also Enter in the folder list
void frmFolderSelect_cmdExit_Click();    // also Escape in the folder list
// Shows `folder` in the folder list, with its volume in the drive list.
void frmFolderSelect_Show_Folder(const QString& folder);
// The folder the folder list stands on, ending in "/" ("" when none).
QString frmFolderSelect_Current_Folder();
