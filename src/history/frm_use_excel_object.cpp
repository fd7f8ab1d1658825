/*
 * Builds a modal settings dialog that edits two stored choices: whether Excel is used for saving,
 * and which of four log categories are on. Show_frmUseExcelObject constructs the window, whose
 * constructor runs Form_Load to create the controls and fill them from the current settings. The
 * control pointers sit in the shared frmUseExcelObject, through which the button handlers reach
 * the dialog. Save copies the controls into the global settings and the option table, while Cancel
 * closes without touching either. Destroying the window clears the shared pointers, which allows
 * it to be opened again.
 */
#include "history/frm_use_excel_object.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/window_captions.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

FrmUseExcelObject_Controls frmUseExcelObject;

using namespace use_excel_object;

namespace {

// T needs a constructor taking a caption and a parent, as QLabel, QGroupBox and the Qt buttons
// have. The parent owns the control, so nothing here deletes it. Positions and sizes are in twips,
// relative to the parent.
template <class T>
T* make(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* control = new T(caption, parent);
    control->setObjectName(name);
    Set_Twips_Geometry(control, left, top, width, height);
    return control;
}

void Form_Load(QDialog* form) {
    Trace_Window_Load("UseExcelObject");
    FrmUseExcelObject_Controls& w = frmUseExcelObject;
    w = FrmUseExcelObject_Controls{};
    w.form = form;
    form->setWindowTitle("Admin Form");
    form->setFixedSize(platform::twipsToPixels(6570), platform::twipsToPixels(5500));
    form->setFont(QFont("Times New Roman", 9));
    w.fraAdminSetup = make<QGroupBox>(form, "fraAdminSetup", "Excel Update", 120, 120, 6330, 2300);
    QWidget* f = w.fraAdminSetup;
    w.lbInstalledExcel = make<QLabel>(f, "lbInstalledExcel", "", 120, 300, 6090, 400);
    w.lbInstalledExcel->setAlignment(Qt::AlignCenter);
    // The download rows name components of another system's spreadsheet program;
    // there is nothing to download here, so their buttons and names stay hidden.
    for (int k = 0; k < 5; ++k) {
        const QByteArray name = "btnDownloadLink" + QByteArray::number(k + 1);
        QPushButton* button = make<QPushButton>(f, name.constData(), "Download", 4860, 300, 1300, 400);
        button->hide();
        w.btnDownloadLink[static_cast<size_t>(k)] = button;
    }
    make<QLabel>(f, "Label1", "Do you want to use Excel to save the file?", 120, 900, 6090, 350);
    w.optUseExcel[0] = make<QRadioButton>(f, "optUseExcel", "Using Excel to save", 240, 1350, 2900, 600);
    w.optUseExcel[1] = make<QRadioButton>(f, "optUseExcel", "Do not use Excel to save", 3200, 1350, 3000, 600);
    for (int k = 0; k < 2; ++k) w.optUseExcel[static_cast<size_t>(k)]->setProperty("index", k);
    w.fraLogSetup = make<QGroupBox>(form, "fraLogSetup", "Select Log", 120, 2520, 6330, 1950);
    const char* const logs[4] = {"Basic Log", "Serial Log", "AllQuery Log", "Function Log"};
    for (int k = 0; k < 4; ++k) {
        // The four boxes form two columns and two rows: k = 3 lands at left 240 + 3000 = 3240 and
        // top 400 + 600 = 1000.
        auto* box = make<QCheckBox>(w.fraLogSetup, "chkLogSelect", logs[k], 240 + (k % 2) * 3000, 400 + (k / 2) * 600,
                                    2800, 450);
        box->setProperty("index", k);
        w.chkLogSelect[static_cast<size_t>(k)] = box;
    }
    // Disabled boxes still show their stored state and still answer isChecked, so Save writes
    // these two categories back unchanged.
    w.chkLogSelect[2]->setEnabled(false);
    w.chkLogSelect[3]->setEnabled(false);
    w.btnSave = make<QPushButton>(form, "btnSave", "Save", 2820, 4620, 1700, 500);
    w.btnCancel = make<QPushButton>(form, "btnCancel", "Cancel", 4700, 4620, 1700, 500);
    // Without the log frame the buttons move up under the spreadsheet frame.
    if (tfUsedMenuLog != -1)
        for (QPushButton* button : {w.btnSave, w.btnCancel}) Set_Twips_Top(button, 2550);
    if (tfUsedMenuLog != -1) form->setFixedSize(platform::twipsToPixels(6570), platform::twipsToPixels(3500));

    Change_Font_Name_Each_Country(form);
    SetLanguage_Use_Excel_Object_Form(form);

    // The bold font is derived from the label's font only after the country font has been applied,
    // so it keeps that font name.
    QFont bold = w.lbInstalledExcel->font();
    bold.setBold(true);
    bold.setPointSize(12);
    w.lbInstalledExcel->setFont(bold);
    w.lbInstalledExcel->setAutoFillBackground(true);
    if (tfExcelAvailable) {
        w.lbInstalledExcel->setText(strExcelInstalledText);
        w.lbInstalledExcel->setStyleSheet("background-color: black; color: rgb(0, 255, 0);");
    } else {
        w.lbInstalledExcel->setText(strExcelNotInstalledText);
        w.lbInstalledExcel->setStyleSheet("background-color: black; color: rgb(255, 0, 0);");
    }
    w.optUseExcel[0]->setEnabled(tfExcelAvailable);
    for (QPushButton* button : w.btnDownloadLink) button->setEnabled(false);
    // Qt lets a disabled button be checked, so the stored choice is shown even when the Excel
    // option cannot be clicked.
    w.optUseExcel[tfUseMsExcel ? 0 : 1]->setChecked(true);
    Use_Log_Option_Setting();
    for (size_t k = 0; k < 4; ++k) w.chkLogSelect[k]->setChecked(byteUseLogCategory[k] == 1);
    w.fraLogSetup->setVisible(tfUsedMenuLog == -1);

    QObject::connect(w.btnSave, &QPushButton::clicked, form, btnSave_Click);
    QObject::connect(w.btnCancel, &QPushButton::clicked, form, btnCancel_Click);
}

class FrmUseExcelObjectWindow : public platform::Form_Dialog {
public:
    explicit FrmUseExcelObjectWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        setObjectName("frmUseExcelObject");
        form.show = fuDownLoadVerCheck;
        Form_Load(this);
    }
    // Clearing the struct leaves no pointers to the destroyed controls and sets form to null,
    // which Show_frmUseExcelObject tests before opening a window.
    ~FrmUseExcelObjectWindow() override {
        Trace_Window_Unload("UseExcelObject");
        frmUseExcelObject = FrmUseExcelObject_Controls{};
    }
};

}  // namespace

void Show_frmUseExcelObject() {
    if (frmUseExcelObject.form) return;
    QWidget* owner = frmTorvanel.form;
    // QPointer turns null if the dialog is destroyed while exec runs, and the delete below then
    // does nothing.
    const QPointer<QDialog> dialog = new FrmUseExcelObjectWindow(owner);
    if (owner) dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    dialog->exec();
    delete dialog.data();
}

namespace use_excel_object {

void fuDownLoadVerCheck() {
    // The workbooks are written by the program itself: no component is missing,
    // so no download button is enabled.
    Fill_LogSave("FUNCTIOM", "fuDownLoadVerCheck", 4);
}

void btnSave_Click() {
    Fill_LogSave("FUNCTIOM", "btnSave_Click", 4);
    FrmUseExcelObject_Controls& w = frmUseExcelObject;
    if (!w.form) return;
    // The choice is put in the global first, then passed as a bound value to the option table.
    tfUseMsExcel = w.optUseExcel[0]->isChecked();
    System_Manager_Option_Table_Handling(2, "UPDATE backup_dbfile_option2 SET UseMsExcel = ?", {QVariant(tfUseMsExcel)});
    QString digits;
    // One digit a category, in box order: Basic and AllQuery ticked gives "1010". The byte array
    // changes in the same pass, so the running program and the stored text agree.
    for (size_t k = 0; k < 4; ++k) {
        const bool on = w.chkLogSelect[k]->isChecked();
        digits += on ? '1' : '0';
        byteUseLogCategory[k] = on ? 1 : 0;
    }
    strUseLog = digits;
    System_Manager_Option_Table_Handling(2, "UPDATE backup_dbfile_option2 SET UseLog = ?", {strUseLog});
    // Ends the exec loop in Show_frmUseExcelObject, which then deletes the window. The settings
    // must be read from the controls before that.
    w.form->accept();
}

void btnCancel_Click() {
    Fill_LogSave("FUNCTIOM", "btnCancel_Click", 4);
    if (frmUseExcelObject.form) frmUseExcelObject.form->reject();
}

}  // namespace use_excel_object
