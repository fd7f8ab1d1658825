/*
 * Runs a modal dialog that picks between kg / cm and lb / ft in, and stores the choice for one
 * model. Showing it builds the dialog, which publishes its controls in a shared struct; the button
 * handlers are free functions that reach the dialog through that struct. Apply writes the flag,
 * the settings entry and a change mark on the main window, then closes. With another model the
 * dialog still opens, but neither option is preselected and Apply only closes it.
 */
#include "shell/frm_unit_select.h"

#include "database/settings.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "shell/frm_torvanel.h"

#include <QDialog>
#include <QGroupBox>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

FrmUnitSelect_Controls frmUnitSelect;

namespace {

int px(int twips) { return platform::twipsToPixels(twips); }

// Case and outer blanks do not matter: " Trellimar 520 " matches too.
bool isTL520() { return strSelectMachine.trimmed().toUpper() == QLatin1String("TRELLIMAR 520"); }

class FrmUnitSelectDialog : public platform::Form_Dialog {
public:
    explicit FrmUnitSelectDialog(QWidget* owner) : platform::Form_Dialog(owner) {
        setObjectName("frmUnitSelect");
        setWindowTitle("Unit Setting");
        setFixedSize(px(5160), px(3000));
        FrmUnitSelect_Controls& u = frmUnitSelect;
        // Pointers left from an earlier dialog are dropped before the new controls are entered.
        u = FrmUnitSelect_Controls{};
        u.form = this;
        u.fraUnit = new QGroupBox("Unit Setting", this);
        u.fraUnit->setObjectName("fraUnit");
        u.fraUnit->setGeometry(px(240), px(180), px(4560), px(1500));
        const char* captions[2] = {"kg / cm", "lb / ft in"};
        for (int i = 0; i < 2; ++i) {
            u.optKindUnit[i] = new QRadioButton(captions[i], u.fraUnit);
            u.optKindUnit[i]->setObjectName("optKindUnit");
            // Both buttons share one object name, so this property tells them apart.
            u.optKindUnit[i]->setProperty("index", i);
            u.optKindUnit[i]->setGeometry(px(360 + i * 2160), px(600), px(1900), px(400));
        }
        u.cmdOK = new QPushButton("Apply", this);
        u.cmdOK->setObjectName("cmdOK");
        u.cmdOK->setGeometry(px(1680), px(1980), px(1500), px(450));
        u.cmdCancel = new QPushButton("Close", this);
        u.cmdCancel->setObjectName("cmdCancel");
        u.cmdCancel->setGeometry(px(3300), px(1980), px(1500), px(450));
        connect(u.cmdOK, &QPushButton::clicked, this, [] { frmUnitSelect_cmdOK_Click(); });
        connect(u.cmdCancel, &QPushButton::clicked, this, [] { frmUnitSelect_cmdCancel_Click(); });
        // Must come last, since it reads the controls through the shared struct.
        Form_Load();
    }
    ~FrmUnitSelectDialog() override {
        // Clears the struct only while it still describes this dialog, so a newer dialog's entries
        // survive.
        if (frmUnitSelect.form == this) frmUnitSelect = FrmUnitSelect_Controls{};
        Trace_Window_Unload("frmUnitSelect");
    }

private:
    void Form_Load() {
        Trace_Window_Load("frmUnitSelect");
        Change_Font_Name_Each_Country(this);
        // Its texts in the user's language (the design captions by default).
        const FrmUnitSelect_Controls& u = frmUnitSelect;
        setWindowTitle(GetString_ofINI("INI_UNIT_SELECT", "strUnitSelectForm", windowTitle()));
        u.fraUnit->setTitle(GetString_ofINI("INI_UNIT_SELECT", "strFraUnit", u.fraUnit->title()));
        u.cmdOK->setText(GetString_ofINI("INI_UNIT_SELECT", "strCmdApply", u.cmdOK->text()));
        u.cmdCancel->setText(GetString_ofINI("INI_UNIT_SELECT", "strCmdClose", u.cmdCancel->text()));
        // True selects index 1, lb / ft in; false selects index 0.
        if (isTL520()) frmUnitSelect.optKindUnit[tfCurrentIsKgLb ? 1 : 0]->setChecked(true);
    }
};

}  // namespace

void Show_frmUnitSelect() {
    Fill_LogSave("FUNCTIOM", "Show_frmUnitSelect", 4);
    // The guarded pointer turns null if the dialog is destroyed while exec runs, and the delete
    // below then does nothing.
    QPointer<QDialog> dialog = new FrmUnitSelectDialog(frmTorvanel.form);
    dialog->exec();
    delete dialog.data();
}

void frmUnitSelect_cmdOK_Click() {
    Fill_LogSave("FUNCTIOM", "frmUnitSelect_cmdOK_Click", 4);
    const FrmUnitSelect_Controls& u = frmUnitSelect;
    if (!u.form) return;
    if (isTL520()) {
        // Neither option marked counts as the metric units.
        tfCurrentIsKgLb = u.optKindUnit[1]->isChecked();
        SetString_ofINI("UNIT_SETTING_TL520", "SelectUnit", tfCurrentIsKgLb ? "1" : "0");
        // Set on every Apply for this model, even when the unit stays the same.
        frmTorvanel.bUnitChange = true;
    }
    u.form->accept();
}

void frmUnitSelect_cmdCancel_Click() {
    Fill_LogSave("FUNCTIOM", "frmUnitSelect_cmdCancel_Click", 4);
    if (frmUnitSelect.form) frmUnitSelect.form->reject();
}
