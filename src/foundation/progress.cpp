/*
 * Shows the user what the program is doing: a progress window for long fills, captions for the
 * program and machine states, the main window's status bar and a blinking warning window. A fill
 * calls Appear with its row count, then Value for its steps, then Disappear. State captions start
 * from a number in a global that indexes both an English text and a language key. Widgets of the
 * main window are checked for null before use, so these calls also work without them.
 */
#include "foundation/progress.h"

#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/link_state.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/window_captions.h"
#include "platform/form.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

bool tfWarningMessageOpen = false;

namespace {
QPointer<QDialog> frmProgressBar;
QPointer<QProgressBar> progressBar;  // the bar of frmProgressBar, set by each step of a long fill
}

void Global_ProgressBar_Appear(int32_t maximum) {
    // The QPointer is null before the first call and again once the dialog is deleted; the window
    // is then built anew, otherwise reused.
    if (!frmProgressBar) {
        frmProgressBar = new platform::Form_Dialog(MainForm.frmTorvanel, Qt::Tool);
        frmProgressBar->setObjectName("frmProgressBar");
        frmProgressBar->setWindowTitle("Progress Bar");
        auto* bar = new QProgressBar(frmProgressBar);
        bar->setObjectName("ProgressBar");
        progressBar = bar;
        auto* layout = new QVBoxLayout(frmProgressBar);
        layout->addWidget(bar);
        frmProgressBar->resize(360, 60);
    }
    QProgressBar* bar = Global_ProgressBar_Control();
    // A maximum of 0 gives the range 0 to 0, which Qt draws as a busy indicator.
    bar->setRange(0, maximum);
    bar->setValue(0);
    frmProgressBar->show();
}

void Global_ProgressBar_Value(int32_t value) {
    QProgressBar* bar = Global_ProgressBar_Control();
    if (!bar) return;
    // The bar repaints at once when it moves: a few times a second is enough to
    // show a long fill, and each row would cost more than the row itself.
    static QElapsedTimer shown;
    // The maximum itself always passes, so the bar reaches its end. With 1000 rows of 1 ms each,
    // about ten steps are drawn.
    if (value < bar->maximum() && shown.isValid() && shown.elapsed() < 100) return;
    shown.start();
    bar->setValue(value);
}

// Deleting the dialog takes its child bar along and both QPointers turn null, so a later
// Global_ProgressBar_Value returns at once. With no window open this deletes null, which does
// nothing.
void Global_Progressbar_Disappear() { delete frmProgressBar.data(); }

QProgressBar* Global_ProgressBar_Control() { return progressBar.data(); }

QString Show_Current_Program_Porcess_State() {
    // The position is the value of byteLinkTransferState, 0 to 5, so the order must match
    // kProgramStateKeys; 6 or more gives an empty text.
    static const char* const texts[] = {
        "Current Program State is Wait ",         "Current Program State is Member Trans ",
        "Current Program State is Logo Send ",    "Current Program State is Search Sreial ",
        "Current Program State is Measure Data Analyze ", "Current Program State is Port Scan ",
    };
    return byteLinkTransferState < std::size(texts) ? QString(texts[byteLinkTransferState]) : QString();
}

QString Show_Current_Machine_Porcess_State() {
    static const char* const texts[] = {"LOGIN OFF ",    "LOGIN IN ",     "MEASURE WEIGHT", "INPUT HEIGHT",
                                        "INPUT AGE",     "SELECT GENDER", "MEASURING"};
    return byteMachineProcessState < std::size(texts) ? QString(texts[byteMachineProcessState]) : QString();
}

namespace {
constexpr const char* kProgramStateKeys[] = {"strProgramStateWait",       "strProgramStateMemberTrans",
                                             "strProgramStateLogoSend",   "strProgramStateSearchSerial",
                                             "strProgramStateMeasureData", "strProgramStatePortScan"};
constexpr const char* kMachineStateKeys[] = {"strMachineStateLoginOff",     "strMachineStateLoginIn",
                                             "strMachineStateMeasureWeight", "strMachineStateInputHeight",
                                             "strMachineStateInputAge",     "strMachineStateSelectGender",
                                             "strMachineStateMeasuring"};

template <size_t N>
QString stateCaption(const char* const (&keys)[N], uint8_t state, const QString& text) {
    // N is taken from the key array, so the bound follows its length. Past the end no key is
    // looked up and `text` comes back as it is.
    return state < N ? GetString_ofINI("INI_TORVANELFRM", keys[state], text) : text;
}
}  // namespace

QString Program_State_Caption() {
    return stateCaption(kProgramStateKeys, byteLinkTransferState, Show_Current_Program_Porcess_State());
}

QString Machine_State_Caption() {
    return stateCaption(kMachineStateKeys, byteMachineProcessState, Show_Current_Machine_Porcess_State());
}

void State_Bar_Panel_Display_Comment(const QString& strCountry, const QString& strMachine, const QString& strCom1Port,
                                     const QString& strCom2Port, const QString& strBaudRate) {
    QString machine = strMachine;
    if (strMachine.trimmed().toUpper() == "TRELLIMAR 520") machine += "  " + strTL520DetailModel;
    // The labels in the country's words; the country's name too, the model and numbers as they are.
    const auto part = [](const char* key, const char* english, const QString& value) {
        return GetString_ofINI("INI_TORVANELFRM", key, english) + " : " + value;
    };
    // The panel names only the first port; the second appears in the title of its own frame below.
    if (QLabel* panel = MainForm.stsBarPanels[1])
        panel->setText(part("strStatusCountry", "COUNTRY", Value_Word_Caption(strCountry)) + "  " +
                       part("strStatusMachine", "MACHINE", machine) + "  " +
                       part("strStatusPort", "PORT", strCom1Port) + "  " +
                       part("strStatusBaudRate", "Baud Rate", strBaudRate));
    if (MainForm.fraCom1) MainForm.fraCom1->setTitle("COM " + strCom1Port);
    if (MainForm.fraCom2) MainForm.fraCom2->setTitle("COM " + strCom2Port);
}

namespace {
QString lastStatusBarLine;
}  // namespace

void Status_Bar_Line(const QString& text) {
    // Kept and logged before the panel is looked for, so the line is recorded even when no status
    // bar can show it.
    lastStatusBarLine = text;
    Fill_LogSave("STATUS_LINE", text, 1);
    QLabel* panel = MainForm.stsBarPanels[1];
    if (auto* bar = panel ? qobject_cast<QStatusBar*>(panel->parentWidget()) : nullptr)
        bar->showMessage(text, kStatusBarLineMs);
}

QString Last_Status_Bar_Line() { return lastStatusBarLine; }

namespace {

// frmWarningMessage: the warning list of a member file, its label blinking
// between white and yellow.
class WarningMessageForm : public platform::Form_Dialog {
public:
    WarningMessageForm(const QString& warningText, QWidget* owner) : platform::Form_Dialog(owner) {
        setObjectName("frmWarningMessage");
        // Reads m_timer when it runs, so it must not be called before the constructor has created
        // the timer below. The isActive test keeps a repeated call from restarting the 500 ms
        // interval.
        form.show = [this] {
            if (!m_timer->isActive()) m_timer->start(500);
            tfWarningMessageOpen = true;
        };
        setWindowTitle("Warning Message");
        auto* label = new QLabel("Checked  Error Message ==> Warning", this);
        label->setObjectName("lblWarningMessage");
        auto* text = new QPlainTextEdit(this);
        text->setObjectName("txtWarningMessage");
        text->setReadOnly(true);
        auto* close = new QPushButton("Close", this);
        close->setObjectName("cmdClose");
        m_timer = new QTimer(this);
        m_timer->setObjectName("trmWarningMessageTimer");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(text);
        layout->addWidget(close, 0, Qt::AlignRight);
        resize(560, 360);

        Trace_Window_Load("WarningMessage");
        Change_Font_Name_Each_Country(this);
        SetLanguage_Warning_Message_Form(this);
        text->setPlainText(warningText.trimmed());

        // Any colour other than white turns white, and white turns yellow, so whatever the label
        // starts with, it alternates from the second tick on, one full blink a second.
        connect(m_timer, &QTimer::timeout, this, [label] {
            QPalette palette = label->palette();
            const bool white = palette.color(QPalette::WindowText) == QColor(Qt::white);
            palette.setColor(QPalette::WindowText, white ? QColor(Qt::yellow) : QColor(Qt::white));
            label->setPalette(palette);
        });
        connect(close, &QPushButton::clicked, this, &QDialog::close);
        // Closing ends the form for good. deleteLater is used because the dialog is still inside
        // its own signal here and must outlive it.
        connect(this, &QDialog::finished, this, [this] {
            unload();
            deleteLater();
        });
    }
    // Covers a form destroyed without being closed, for instance along with its owner. After a
    // normal close m_unloaded is already set, so the trace is written once and a flag set since by
    // another warning form stays.
    ~WarningMessageForm() override { unload(); }

private:
    void unload() {
        if (m_unloaded) return;
        m_unloaded = true;
        m_timer->stop();
        tfWarningMessageOpen = false;
        Trace_Window_Unload("WarningMessage");
    }

    QTimer* m_timer;
    bool m_unloaded = false;
};

}  // namespace

// The form deletes itself after it finishes, so a caller that keeps the pointer longer needs a
// QPointer.
QDialog* Load_frmWarningMessage(const QString& warningText, QWidget* owner) {
    return new WarningMessageForm(warningText, owner);
}
