#include "devicelink/control/frm_machine_state.h"

#include "database/settings.h"
#include "foundation/fonts.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/model_lists.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

FrmNuvaAndNuvekMachineState_Controls frmNuvaAndNuvekMachineState;
bool tfMachineStateWindowOpen = false;

namespace {

int px(int twips) { return platform::twipsToPixels(twips); }

QLineEdit* stateBox(QWidget* parent, const char* name, int index, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (index >= 0) box->setProperty("index", index);
    box->setGeometry(px(left), px(top), px(width), px(360));
    box->setReadOnly(true);
    box->setStyleSheet("QLineEdit { color: yellow; background: black; }");
    return box;
}

QLabel* heading(QWidget* parent, const QString& caption, int left, int top, int width, int pointSize) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(px(left), px(top), px(width), px(360));
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

class MachineStateWindow : public platform::Form_Dialog {
public:
    explicit MachineStateWindow(QWidget* owner)
        : platform::Form_Dialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
        form.show = form.activate = [] { tfMachineStateWindowOpen = true; };
        // The window is gone for the state reports as soon as it closes.
        form.unload = [this] { unload(); };
        loaded = true;
        setObjectName("frmNuvaAndNuvekMachineState");
        setWindowTitle("Nuva & Nuvek Machine State");
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(px(10200), px(3480));
        FrmNuvaAndNuvekMachineState_Controls& w = frmNuvaAndNuvekMachineState;
        w = FrmNuvaAndNuvekMachineState_Controls{};
        w.form = this;
        heading(this, "Machine Work Step :", 240, 180, 2400, 10);
        w.txtNuvaNuvekState[0] = stateBox(this, "txtNuvaNuvekState", 0, 2700, 180, 7200);
        auto* frame = new QGroupBox(this);
        frame->setGeometry(px(240), px(720), px(9660), px(2040));
        heading(frame, "Machine State :", 120, 120, 2100, 11)->setAlignment(Qt::AlignCenter);
        heading(frame, "Analysis Machine State :", 2400, 120, 7100, 10);
        QLineEdit** analysis[3] = {&w.txtAnalysisFirst, &w.txtAnalysisSecond, &w.txtAnalysisThird};
        const char* analysisNames[3] = {"txtAnalysisFirst", "txtAnalysisSecond", "txtAnalysisThird"};
        for (int i = 0; i < 3; ++i) {
            const int top = 540 + i * 480;
            QLineEdit*& state = w.txtNuvaNuvekState[static_cast<size_t>(i + 1)];
            state = stateBox(frame, "txtNuvaNuvekState", i + 1, 120, top, 2100);
            state->setAlignment(Qt::AlignCenter);
            *analysis[i] = stateBox(frame, analysisNames[i], -1, 2400, top, 7140);
        }
        w.cmdExit = new QPushButton("EXIT", this);
        w.cmdExit->setObjectName("cmdExit");
        w.cmdExit->setGeometry(px(8400), px(2880), px(1500), px(450));
        connect(w.cmdExit, &QPushButton::clicked, this, &QDialog::close);
        Trace_Window_Load("NuvaAndNuvekMachineState");
        Change_Font_Name_Each_Country(this);
    }
    ~MachineStateWindow() override { unload(); }

private:
    void unload() {
        if (frmNuvaAndNuvekMachineState.form != this) return;
        tfMachineStateWindowOpen = false;
        frmNuvaAndNuvekMachineState = FrmNuvaAndNuvekMachineState_Controls{};
        Trace_Window_Unload("NuvaAndNuvekMachineState");
    }
};

}  // namespace

bool Machine_State_Window_Model() {
    return Is_One_Of(strSelectMachine.trimmed().toUpper(),
                     {"NUVA", "NUVEK", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"});
}

void Show_frmNuvaAndNuvekMachineState() {
    Fill_LogSave("FUNCTIOM", "Show_frmNuvaAndNuvekMachineState", 4);
    QDialog* window = frmNuvaAndNuvekMachineState.form;
    if (!window) window = new MachineStateWindow(MainForm.frmTorvanel.data());
    window->show();
    window->raise();
}

void Close_frmNuvaAndNuvekMachineState() {
    if (QDialog* window = frmNuvaAndNuvekMachineState.form) window->close();
}
