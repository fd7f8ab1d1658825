/*
 * Builds the modal window that starts a database copy at once and edits the stored backup
 * settings. The constructor fills the global table frmBackUp, loads the settings into the controls
 * and registers the path field with the folder picker; the destructor empties the table, so a
 * non-null form means the window exists. Save carries the choices into the settings strings and
 * the option table and then closes, while a manual run takes its file choice straight from the
 * boxes. During a copy backupRunning holds off both unloading and a second run.
 */
#include "database/frm_backup.h"

#include "database/backup.h"
#include "database/frm_folder_select.h"
#include "database/settings.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/window_captions.h"
#include "platform/captions.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

bool tfBackUpWindowOpen = false;
FrmBackUp_Controls frmBackUp;

namespace {

constexpr const char* kSection = "INI_DB_BACKUP";
constexpr const char* kTitle = "Database Backup";

// A check box that a click turns on or off only; the greyed state comes from the settings.
class File_Check_Box : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Only the checked state leads to unchecked, so a click on a greyed box checks it.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// Gives the digit stored for a file: 0 unchecked, 1 checked, 2 greyed. It must stay the inverse of
// setCheckValue, or a greyed box would change by merely loading and saving.
int checkValue(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void setCheckValue(QCheckBox* box, int value) {
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity is
// lifted just for the clearing.
void clearOption(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// The parent owns the new control, so nothing here deletes it. An index is passed for members of a
// control array; single controls keep -1.
template <class T>
T* make(QWidget* parent, const char* name, int left, int top, int width, int height, int index = -1) {
    auto* control = new T(parent);
    platform::placeControl(control, name, left, top, width, height, index);
    return control;
}

bool backupRunning = false;

class FrmBackUpWindow : public platform::Form_Dialog {
public:
    explicit FrmBackUpWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        form.queryUnload = [] { return !backupRunning; };  // the copy finishes first
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        Form_Load();
    }
    // Resetting the table makes the null checks in the handlers work after the window is gone, and
    // clearing the flag makes the picker's hand-over pass this window by.
    ~FrmBackUpWindow() override {
        Trace_Window_Unload("frmBackup");
        tfBackUpWindowOpen = false;
        frmBackUp = FrmBackUp_Controls{};
    }

private:
    void Form_Load() {
        Trace_Window_Load("frmBackup");
        tfBackUpWindowOpen = true;
        FrmBackUp_Controls& d = frmBackUp;
        d = FrmBackUp_Controls{};
        d.form = this;
        setObjectName("frmBackUp");
        platform::SetCaption(this, kTitle);
        setFixedSize(platform::twipsToPixels(6300), platform::twipsToPixels(5400));

        d.optBackupType[0] = make<QRadioButton>(this, "optBackupType", 390, 360, 2600, 375, 0);
        d.optBackupType[1] = make<QRadioButton>(this, "optBackupType", 3300, 360, 2600, 375, 1);
        d.fraManual = make<QGroupBox>(this, "fraManual", 390, 1000, 5520, 900);
        d.cmdDbBackup = make<QPushButton>(d.fraManual, "cmdDbBackup", 1410, 300, 2700, 450);
        // Takes the same rectangle as fraManual; the toggled handlers below show one frame and
        // hide the other.
        d.fraAuto = make<QGroupBox>(this, "fraAuto", 390, 1000, 5520, 900);
        for (int i = 0; i < 3; ++i)
            d.optDBBackupTerm[i] = make<QRadioButton>(d.fraAuto, "optDBBackupTerm", 300 + 1750 * i, 360, 1600, 375, i);
        d.lblBackupFileSelect = make<QLabel>(this, "lblBackupFileSelect", 390, 2070, 5520, 300);
        // Four boxes per column. File 5 has column 5 / 4 = 1 and row 5 % 4 = 1, which puts it at
        // left 3190, top 2775.
        for (int i = 0; i < kBackupFileCount; ++i) {
            d.chkDbSelectFile[i] =
                make<File_Check_Box>(this, "chkDbSelectFile", 390 + 2800 * (i / 4), 2400 + 375 * (i % 4), 2720, 375, i);
            platform::SetCaption(d.chkDbSelectFile[i], kBackupFiles[i].name);
        }
        d.lblBackupPath = make<QLabel>(this, "lblBackupPath", 390, 4005, 1500, 300);
        d.txtBackUpAllPath = make<QLineEdit>(this, "txtBackUpAllPath", 1890, 3960, 3480, 375);
        d.cmdPath = make<QPushButton>(this, "cmdPath", 5430, 3960, 480, 375);
        platform::SetCaption(d.cmdPath, "...");
        d.cmdSave = make<QPushButton>(this, "cmdSave", 2430, 4650, 1650, 450);
        d.cmdExit = make<QPushButton>(this, "cmdExit", 4260, 4650, 1650, 450);

        Change_Font_Name_Each_Country(this);
        SetLanguage_DB_Backup_Form(this);
        // Runs after the two form-wide calls above, so that this font family is the one the boxes
        // keep.
        for (QCheckBox* box : d.chkDbSelectFile) {
            QFont font = box->font();
            font.setFamily("Times New Roman");
            box->setFont(font);
        }
        d.chkDbSelectFile[0]->setCheckState(Qt::Checked);
        d.fraManual->hide();
        d.fraAuto->hide();
        // Connected before fuGetDbBackupType, so that loading the stored type also brings up the
        // matching frame. The off signal is ignored because the button being switched on does the
        // work.
        connect(d.optBackupType[0], &QRadioButton::toggled, this, [](bool on) {
            if (!on) return;
            frmBackUp.fraManual->show();
            frmBackUp.fraAuto->hide();
        });
        connect(d.optBackupType[1], &QRadioButton::toggled, this, [](bool on) {
            if (!on) return;
            frmBackUp.fraAuto->show();
            frmBackUp.fraManual->hide();
        });
        fuGetDbBackupType();

        // Today_Measure.mdb cannot be left out by a click.
        connect(d.chkDbSelectFile[0], &QCheckBox::clicked, this,
                [] { frmBackUp.chkDbSelectFile[0]->setCheckState(Qt::Checked); });
        connect(d.cmdDbBackup, &QPushButton::clicked, this, frmBackUp_cmdDbBackup_Click);
        connect(d.cmdPath, &QPushButton::clicked, this, frmBackUp_cmdPath_Click);
        connect(d.cmdSave, &QPushButton::clicked, this, frmBackUp_cmdSave_Click);
        connect(d.cmdExit, &QPushButton::clicked, this, frmBackUp_cmdExit_Click);
        // These functions capture nothing, since the target holds plain function pointers, and
        // reach the field through the global table. The registration can therefore outlive the
        // window: isOpen then answers false.
        Set_Folder_Select_Target(kOpenerBackUp,
                                 {[] { return tfBackUpWindowOpen; },
                                  [] { return frmBackUp.txtBackUpAllPath ? frmBackUp.txtBackUpAllPath->text() : QString(); },
                                  [](const QString& folder) {
                                      if (frmBackUp.txtBackUpAllPath) frmBackUp.txtBackUpAllPath->setText(folder);
                                  }});
    }
};

}  // namespace

QDialog* Load_frmBackUp() {
    if (frmBackUp.form) return frmBackUp.form;
    QWidget* owner = MainForm.frmTorvanel;
    auto* dialog = new FrmBackUpWindow(owner);
    // Centres the dialog on the main window. With the owner's centre at (800, 500) and a dialog of
    // 420 by 360 pixels, whose own centre is (209, 179), it moves to (591, 321).
    if (owner) dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    return dialog;
}

void Show_frmBackUp() {
    Fill_LogSave("FUNCTIOM", "Show_frmBackUp", 4);
    // A window already loaded is left to its opener; going on would run a second event loop on it
    // and delete it afterwards.
    if (frmBackUp.form) return;
    const QPointer<QDialog> dialog = Load_frmBackUp();
    dialog->exec();
    // Closing may have freed the dialog already through WA_DeleteOnClose; the QPointer is then
    // null and this delete does nothing.
    delete dialog.data();
}

// Type 0 means manual, 1 to 3 mean automatic with the first to third period. A stored "2" checks
// Auto and the second period, text that is no number counts as 0, and a number such as 5 checks no
// option.
void fuGetDbBackupType() {
    Fill_LogSave("FUNCTIOM", "fuGetDbBackupType", 4);
    FrmBackUp_Controls& d = frmBackUp;
    if (!d.form) return;
    bool number = false;
    int type = strDBBackupType.trimmed().toInt(&number);
    if (!number) type = 0;
    // Cleared first, so that a type outside 0 to 3 does not leave the buttons of an earlier load
    // checked.
    for (QRadioButton* option : d.optBackupType) clearOption(option);
    for (QRadioButton* option : d.optDBBackupTerm) clearOption(option);
    if (type == 0) {
        d.optBackupType[0]->setChecked(true);
    } else if (type >= 1 && type <= 3) {
        d.optBackupType[1]->setChecked(true);
        d.optDBBackupTerm[type - 1]->setChecked(true);
    }
    // The loop below needs one value per box, so a string of any other length is replaced as a
    // whole.
    const QString selection = strDBBackupSelectFile.size() == kBackupFileCount ? strDBBackupSelectFile : "0000000";
    const std::vector<int> values = Backup_Selection_From_Text(selection);
    for (int i = 0; i < kBackupFileCount; ++i) setCheckValue(d.chkDbSelectFile[i], values[i]);
    // The measurement file is always in the backup, whatever the saved selection says.
    d.chkDbSelectFile[0]->setCheckState(Qt::Checked);
    d.txtBackUpAllPath->setText(strDBBackupFolder);
}

void fuSetDbBackupType() {
    Fill_LogSave("FUNCTIOM", "fuSetDbBackupType", 4);
    const FrmBackUp_Controls& d = frmBackUp;
    if (!d.form) return;
    // Stays 0 for manual, and also when Auto is on without a period; Auto with the third period
    // gives 3.
    int type = 0;
    if (d.optBackupType[1]->isChecked())
        for (int i = 0; i < 3; ++i)
            if (d.optDBBackupTerm[i]->isChecked()) type = i + 1;
    // One digit per box in file order: "1020100" stands for files 0 and 4 checked and file 2
    // greyed.
    QString selection;
    for (const QCheckBox* box : d.chkDbSelectFile) selection += QString::number(checkValue(box));
    strDBBackupType = QString::number(type);
    strDBBackupSelectFile = selection;
    strDBBackupFolder = d.txtBackUpAllPath->text().trimmed();
    // The values are listed in the order of the question marks. The strings set above are what
    // fuGetDbBackupType reads at the next load.
    System_Manager_Option_Table_Handling(
        2, "UPDATE backup_dbfile_option2 SET DBBackupType = ?, DBBackupSelectFile = ?, DBBackupFolder = ? "
           "WHERE Option_Index = 1",
        {type, strDBBackupSelectFile, strDBBackupFolder});
}

void frmBackUp_cmdDbBackup_Click() {
    Fill_LogSave("FUNCTIOM", "cmdDbBackup_Click", 4);
    // Held weakly because the window is touched again after the copy, and only if it still exists
    // then.
    const QPointer<QDialog> form = frmBackUp.form;
    if (!form || backupRunning) return;
    std::vector<int> selection;
    for (const QCheckBox* box : frmBackUp.chkDbSelectFile) selection.push_back(checkValue(box));
    Backup_Selection_Keep_Measurements(selection);
    // The window waits while the files are copied; the program goes on meanwhile.
    backupRunning = true;
    form->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool done = cmdDbBackup_Click(selection);
    // The cursor, the flag and the window are put back before a message box appears, so the result
    // is shown with the normal cursor.
    QApplication::restoreOverrideCursor();
    backupRunning = false;
    if (form) form->setEnabled(true);
    // A failure without a single copied file has its own text; one that came after some files were
    // copied gets the general text.
    if (done)
        platform::MsgBox(GetString_ofINI(kSection, "strMsgBoxBackupComplate", "Database has been backed up."),
                         platform::vbInformation, kTitle);
    else if (Last_Backup_Copied_Files() == 0)
        platform::MsgBox(GetString_ofINI(kSection, "strMsgBoxBackupNothing",
                                         "Database backup failed: no database file was backed up."),
                         platform::vbCritical, kTitle);
    else
        platform::MsgBox(GetString_ofINI(kSection, "strMsgBoxBackupFailed", "Database backup failed."),
                         platform::vbCritical, kTitle);
}

void frmBackUp_cmdPath_Click() {
    Fill_LogSave("FUNCTIOM", "cmdPath_Click", 4);
    Show_frmFolderSelect();
}

void frmBackUp_cmdSave_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSave_Click", 4);
    if (!frmBackUp.form) return;
    // Must come before close, because unloading empties the table from which the choices are read.
    fuSetDbBackupType();
    frmBackUp.form->close();
}

void frmBackUp_cmdExit_Click() {
    // Changes made in the window are dropped, as only the Save handler writes them back.
    if (frmBackUp.form) frmBackUp.form->close();
}
