#pragma once
// The backup window frmBackUp: a backup now of the checked files, and the saved
// backup settings (manual or scheduled with its period, the files, the folder).
// Shown modally by the main window's database menu.
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// True while the window is loaded.
extern bool tfBackUpWindowOpen;

// The window's controls while it is loaded (all null before and after).
struct FrmBackUp_Controls {
    QDialog* form = nullptr;
    QRadioButton* optBackupType[2] = {};  // "Manual Backup", "Auto Backup"
    QGroupBox* fraManual = nullptr;
    QPushButton* cmdDbBackup = nullptr;   // "Database Backup": a backup now
    QGroupBox* fraAuto = nullptr;
    QRadioButton* optDBBackupTerm[3] = {};  // "Daily", "Weekly", "Monthly"
    QLabel* lblBackupFileSelect = nullptr;
    QCheckBox* chkDbSelectFile[7] = {};   // the seven files in their fixed order
    QLabel* lblBackupPath = nullptr;
    QLineEdit* txtBackUpAllPath = nullptr;
    QPushButton* cmdPath = nullptr;       // "...": the folder picker
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
};
extern FrmBackUp_Controls frmBackUp;

// Loads the window (not shown); it deletes itself when it closes.
QDialog* Load_frmBackUp();
// Loads the window and shows it modally; returns when it has unloaded.
void Show_frmBackUp();

// The saved backup settings into the window, and the window's choices back into
// the settings and backup_dbfile_option2.
void fuGetDbBackupType();
void fuSetDbBackupType();

// The handlers of the window, callable while it is loaded.
void frmBackUp_cmdDbBackup_Click();
void frmBackUp_cmdPath_Click();
void frmBackUp_cmdSave_Click();
void frmBackUp_cmdExit_Click();
