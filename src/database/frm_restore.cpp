/*
 * Lets the user name a backup folder and starts putting the database files back from it.
 * Load_frmRestore builds the window and fills the global table frmRestore, Show_frmRestore runs it
 * modally, and the destructor resets the table and the flag that the handlers and the folder
 * picker test. The folder may be typed or come from the picker; the restore takes whatever the
 * field holds at the click.
 */
#include "database/frm_restore.h"

#include "database/backup.h"
#include "database/frm_folder_select.h"
#include "foundation/fonts.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/window_captions.h"
#include "platform/captions.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

bool tfRestoreWindowOpen = false;
FrmRestore_Controls frmRestore;

namespace {

// Set for the length of a restore; it stops a second start and makes the window refuse to unload.
bool restoreRunning = false;

template <class T>
T* make(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* control = new T(parent);
    platform::placeControl(control, name, left, top, width, height);
    return control;
}

class FrmRestoreWindow : public platform::Form_Dialog {
public:
    explicit FrmRestoreWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        form.queryUnload = [] { return !restoreRunning; };
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        Form_Load();
    }
    ~FrmRestoreWindow() override {
        Trace_Window_Unload("Restore");
        tfRestoreWindowOpen = false;
        frmRestore = FrmRestore_Controls{};
    }

private:
    void Form_Load() {
        Trace_Window_Load("Restore");
        // From here on the picker works with the folder kept for backup and restore instead of the
        // exchange folder setting.
        tfRestoreWindowOpen = true;
        FrmRestore_Controls& d = frmRestore;
        d = FrmRestore_Controls{};
        d.form = this;
        setObjectName("frmRestore");
        platform::SetCaption(this, "Database Restore");
        setFixedSize(platform::twipsToPixels(6300), platform::twipsToPixels(2130));
        d.lblRestorePath = make<QLabel>(this, "lblRestorePath", 240, 240, 5820, 300);
        d.txtBackUpAllPath = make<QLineEdit>(this, "txtBackUpAllPath", 240, 600, 5280, 375);
        d.cmdPath = make<QPushButton>(this, "cmdPath", 5580, 600, 480, 375);
        platform::SetCaption(d.cmdPath, "...");
        d.cmdRestore = make<QPushButton>(this, "cmdRestore", 2580, 1320, 1650, 450);
        d.cmdExit = make<QPushButton>(this, "cmdExit", 4410, 1320, 1650, 450);

        Change_Font_Name_Each_Country(this);
        SetLanguage_DB_Restore_Form(this);
        connect(d.cmdRestore, &QPushButton::clicked, this, frmRestore_cmdRestore_Click);
        connect(d.cmdPath, &QPushButton::clicked, this, frmRestore_cmdPath_Click);
        connect(d.cmdExit, &QPushButton::clicked, this, frmRestore_cmdExit_Click);
        // Every load fills the same slot again with the same functions. They test the field
        // pointer, which is null whenever the window is not loaded.
        Set_Folder_Select_Target(kOpenerRestore,
                                 {[] { return tfRestoreWindowOpen; },
                                  [] { return frmRestore.txtBackUpAllPath ? frmRestore.txtBackUpAllPath->text() : QString(); },
                                  [](const QString& folder) {
                                      if (frmRestore.txtBackUpAllPath) frmRestore.txtBackUpAllPath->setText(folder);
                                  }});
    }
};

}  // namespace

QDialog* Load_frmRestore() {
    // Hands back the loaded window, so there is never a second one sharing frmRestore.
    if (frmRestore.form) return frmRestore.form;
    QWidget* owner = MainForm.frmTorvanel;
    auto* dialog = new FrmRestoreWindow(owner);
    if (owner) dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    return dialog;
}

void Show_frmRestore() {
    Fill_LogSave("FUNCTIOM", "Show_frmRestore", 4);
    if (frmRestore.form) return;
    const QPointer<QDialog> dialog = Load_frmRestore();
    dialog->exec();
    // Does nothing if closing has already freed the dialog, since the QPointer is null by then.
    delete dialog.data();
}

void frmRestore_cmdRestore_Click() {
    Fill_LogSave("FUNCTIOM", "cmdRestore_Click", 4);
    // Kept as a QPointer so that the test after the restore can tell whether the window still
    // exists.
    const QPointer<QDialog> form = frmRestore.form;
    if (!form || restoreRunning) return;
    restoreRunning = true;
    // Blocks input to the path field and the buttons until the restore returns.
    form->setEnabled(false);
    const Restore_Result result = Database_Restore_From_Folder(frmRestore.txtBackUpAllPath->text());
    // Has to be cleared before the close below, which queryUnload would otherwise refuse.
    restoreRunning = false;
    if (!form) return;
    form->setEnabled(true);
    // The window closes once the question was answered; before that it stays for another folder.
    if (result != Restore_Result::Stopped) form->close();
}

void frmRestore_cmdPath_Click() {
    Fill_LogSave("FUNCTIOM", "cmdPath_Click", 4);
    // Returns after the picker has handed its folder over, so the path field is already up to
    // date.
    Show_frmFolderSelect();
}

void frmRestore_cmdExit_Click() {
    if (frmRestore.form) frmRestore.form->close();
}
