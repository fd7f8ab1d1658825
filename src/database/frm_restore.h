#pragma once
// The restore window frmRestore: the database files put back from a backup
// folder. Shown modally by the main window's database menu, with the databases closed.
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// True while the window is loaded.
extern bool tfRestoreWindowOpen;

// The window's controls while it is loaded (all null before and after).
struct FrmRestore_Controls {
    QDialog* form = nullptr;
    QLabel* lblRestorePath = nullptr;
    QLineEdit* txtBackUpAllPath = nullptr;  // the folder to restore from
    QPushButton* cmdPath = nullptr;         // "...": the folder picker
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdExit = nullptr;
};
extern FrmRestore_Controls frmRestore;

// Loads the window (not shown); it deletes itself when it closes.
QDialog* Load_frmRestore();
// Loads the window and shows it modally; returns when it has unloaded.
void Show_frmRestore();

// The handlers of the window, callable while it is loaded.
void frmRestore_cmdRestore_Click();
void frmRestore_cmdPath_Click();
void frmRestore_cmdExit_Click();
