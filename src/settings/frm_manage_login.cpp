// The administrator login frmManageLogIn and the code box frmManagerPassword.
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "settings/frm_manager_option.h"
#include "settings/manager_login.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>

// Filled by the login window's constructor and blanked by its destructor; the widget pointers are
// good just for that span.
FrmManageLogIn_Controls frmManageLogIn;
// Filled and blanked like the one above. The confirm and timer functions are reachable from
// outside the class, so they test form before they touch a widget.
FrmManagerPassword_Controls frmManagerPassword;

namespace {

int px(int twips) { return platform::twipsToPixels(twips); }

// Selects the old text so that the next key typed replaces it.
void focusAll(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
}

// The cast to QKeyEvent is valid because the type was tested first. Qt::Key_Return is the main
// key, Qt::Key_Enter the one on the keypad.
bool isEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Three masked boxes that Enter walks through: ID, password, serial number, and from the last one
// Enter submits. The window opens nothing itself; it leaves loggedIn and closeFirst for
// Show_frmManageLogIn to read once exec() has returned.
class FrmManageLogIn : public platform::Form_Dialog {
public:
    explicit FrmManageLogIn(QWidget* owner) : platform::Form_Dialog(owner) {
        setObjectName("frmManageLogIn");
        form.show = [] { focusAll(frmManageLogIn.txtManagerID); };
        Trace_Window_Load("ManageLogin");
        setWindowTitle("System Manager LogIn");
        setFixedSize(px(5820), px(3345));
        FrmManageLogIn_Controls& c = frmManageLogIn;
        // Drops pointers left from an earlier window; form = this then marks the global as
        // belonging to this window, which the destructor checks.
        c = FrmManageLogIn_Controls{};
        c.form = this;
        lblMessage = new QLabel("Please Input System Manager Login !", this);
        lblMessage->setObjectName("lblMessage");
        lblManagerID = new QLabel("Manager ID", this);
        lblManagerPassword = new QLabel("Manager Password", this);
        lblManagerSerialNo = new QLabel("Serial Number", this);
        auto* grid = new QGridLayout(this);
        grid->addWidget(lblMessage, 0, 0, 1, 2);
        // Addresses of the global's own pointers, so the loop can store each new box there. The
        // three arrays run in parallel, and box i goes to grid row i + 1 because row 0 holds the
        // message; the buttons follow in row 4.
        QLineEdit** boxes[] = {&c.txtManagerID, &c.txtManagerPassword, &c.txtManagerSerialNo};
        const char* names[] = {"txtManagerID", "txtManagerPassword", "txtManagerSerialNo"};
        QLabel* labels[] = {lblManagerID, lblManagerPassword, lblManagerSerialNo};
        for (int i = 0; i < 3; ++i) {
            *boxes[i] = new QLineEdit(this);
            (*boxes[i])->setObjectName(names[i]);
            (*boxes[i])->setEchoMode(QLineEdit::Password);
            (*boxes[i])->installEventFilter(this);
            grid->addWidget(labels[i], i + 1, 0);
            grid->addWidget(*boxes[i], i + 1, 1);
        }
        c.cmdOK = new QPushButton("OK(&O)", this);
        c.cmdOK->setObjectName("cmdOK");
        c.cmdCancel = new QPushButton("EXIT(&X)", this);
        c.cmdCancel->setObjectName("cmdCancel");
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
        // one of them.
        c.cmdOK->setAutoDefault(false);
        c.cmdCancel->setAutoDefault(false);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(c.cmdOK);
        buttons->addWidget(c.cmdCancel);
        grid->addLayout(buttons, 4, 0, 1, 2);
        connect(c.cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
        connect(c.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);  // also Esc
        // Comes last because each text set above serves as the fallback when its language entry is
        // looked up.
        SetLanguage_ManagerLogin_Form();
    }
    ~FrmManageLogIn() override {
        // A newer window may have taken over the global; its pointers must not be wiped by the
        // older one closing.
        if (frmManageLogIn.form == this) frmManageLogIn = FrmManageLogIn_Controls{};
        Trace_Window_Unload("ManageLogin");
    }

    // True when the settings window is to follow; closeFirst when the login
    // window closes before it opens (Enter in the serial box) rather than after
    // it (OK, which only hides the login window meanwhile).
    bool loggedIn = false;
    bool closeFirst = false;

protected:
    // Returning true swallows the Enter, so neither the box nor the dialog acts on it a second
    // time. Other keys, and Enter in other widgets, pass through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isEnter(event)) return false;
        const FrmManageLogIn_Controls& c = frmManageLogIn;
        if (watched == c.txtManagerID) focusAll(c.txtManagerPassword);
        else if (watched == c.txtManagerPassword) focusAll(c.txtManagerSerialNo);
        else if (watched == c.txtManagerSerialNo) cmdOK_Click(true);
        else return false;
        return true;
    }

private:
    void SetLanguage_ManagerLogin_Form() {
        Fill_LogSave("FUNCTIOM", "SetLanguage_ManagerLogin_Form()", 4);
        const FrmManageLogIn_Controls& c = frmManageLogIn;
        const char* section = "INI_MANAGE_LOGIN";
        setWindowTitle(GetString_ofINI(section, "strManageLoginForm", windowTitle()));
        lblMessage->setText(GetString_ofINI(section, "strManageTitle", lblMessage->text()));
        lblManagerID->setText(GetString_ofINI(section, "strManageID", lblManagerID->text()));
        lblManagerPassword->setText(GetString_ofINI(section, "strManagePass", lblManagerPassword->text()));
        lblManagerSerialNo->setText(GetString_ofINI(section, "strManageSerial", lblManagerSerialNo->text()));
        c.cmdOK->setText(GetString_ofINI(section, "strManageOK", c.cmdOK->text()));
        c.cmdCancel->setText(GetString_ofINI(section, "strManageCancel", c.cmdCancel->text()));
    }

    // Runs for the OK button and for Enter in the serial box; fromSerialBox tells them apart and
    // ends up in closeFirst. A failed check keeps the window open and moves the focus to the box
    // at fault.
    void cmdOK_Click(bool fromSerialBox = false) {
        Fill_LogSave("FUNCTIOM", "frmManageLogIn_cmdOK_Click", 4);
        const FrmManageLogIn_Controls& c = frmManageLogIn;
        Manager_Login_Box wrong = Manager_Login_Box::None;
        if (Manager_Login_Check_State(c.txtManagerID->text(), c.txtManagerPassword->text(),
                                      c.txtManagerSerialNo->text(), &wrong)) {
            // What was typed is not kept beyond the check.
            c.txtManagerPassword->clear();
            c.txtManagerSerialNo->clear();
            // Both flags are set before the window closes, since they and not the dialog's result
            // code tell the caller what to do next.
            loggedIn = true;
            closeFirst = fromSerialBox;
            hide();
            accept();
            return;
        }
        // The ID box is the fallback: it gets the focus for a wrong ID and also when wrong is
        // still None.
        QLineEdit* box = wrong == Manager_Login_Box::Password   ? c.txtManagerPassword
                         : wrong == Manager_Login_Box::SerialNo ? c.txtManagerSerialNo
                                                                : c.txtManagerID;
        focusAll(box);
    }

    QLabel* lblMessage = nullptr;
    QLabel* lblManagerID = nullptr;
    QLabel* lblManagerPassword = nullptr;
    QLabel* lblManagerSerialNo = nullptr;
};

// Asks for a code of up to four characters. While it is shown a timer stores the current time in
// timeCode once a second, and confirming passes the typed text and timeCode together to
// Manager_Password_Check_State. The outcome is left in tfManagerPasswordState, not returned.
class FrmManagerPassword : public platform::Form_Dialog {
public:
    FrmManagerPassword() : platform::Form_Dialog(QApplication::activeWindow()) {
        setObjectName("frmManagerPassword");
        // A timer that is already running is left alone, so showing the box again does not restart
        // its second.
        form.show = [] {
            QTimer* timer = frmManagerPassword.trmGetPassWordTimer;
            if (!timer->isActive()) timer->start(1000);
        };
        Trace_Window_Load("managerPassword");
        // Cleared at the start, so closing the box without a confirmed code leaves the state
        // false.
        tfManagerPasswordState = false;
        setWindowTitle("Input PassWord");
        // setWindowFlags replaces the whole set, so the title bar and close button have to be
        // named again. It is called before the window is shown because changing flags hides a
        // visible window.
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        FrmManagerPassword_Controls& c = frmManagerPassword;
        c = FrmManagerPassword_Controls{};
        c.form = this;
        c.txtManagerPassWord = new QLineEdit(this);
        c.txtManagerPassWord->setObjectName("txtManagerPassWord");
        c.txtManagerPassWord->setMaxLength(4);
        c.txtManagerPassWord->setEchoMode(QLineEdit::Password);
        c.txtManagerPassWord->setStyleSheet("background: #ffffc0;");
        c.txtManagerPassWord->installEventFilter(this);
        c.cmdOk = new QPushButton("Confirm", this);
        c.cmdOk->setObjectName("cmdOk");
        c.cmdOk->setAutoDefault(false);
        c.trmGetPassWordTimer = new QTimer(this);
        c.trmGetPassWordTimer->setObjectName("trmGetPassWordTimer");
        auto* h = new QHBoxLayout(this);
        h->setContentsMargins(4, 4, 4, 4);
        h->addWidget(c.txtManagerPassWord, 1);
        h->addWidget(c.cmdOk);
        // The height is at least what the layout asks for, so a large font is not cut off. The
        // layout must be filled by now or sizeHint() would be too small.
        setFixedSize(px(4020), std::max(px(555), sizeHint().height()));
        connect(c.txtManagerPassWord, &QLineEdit::textChanged, this, [] { txtManagerPassWord_Change(); });
        connect(c.cmdOk, &QPushButton::clicked, this, [] { frmManagerPassword_Confirm(); });
        connect(c.trmGetPassWordTimer, &QTimer::timeout, this, [] { trmGetPassWordTimer_Timer(); });
        // Centres the box by subtracting its own centre from the screen's. With an available area
        // of 1920 by 1040 at the origin and a box of 300 by 40, (959, 519) less (149, 19) puts the
        // corner at (810, 500). This needs the fixed size set above.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    ~FrmManagerPassword() override {
        FrmManagerPassword_Controls& c = frmManagerPassword;
        if (c.form == this) {
            // The timer is a child widget's object and still exists here; it is stopped through
            // the global before that is blanked.
            c.trmGetPassWordTimer->stop();
            c = FrmManagerPassword_Controls{};
        }
        Trace_Window_Unload("managerPassword");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != frmManagerPassword.txtManagerPassWord || !isEnter(event)) return false;
        frmManagerPassword_Confirm();
        return true;
    }

private:
    // Only digits may be typed: anything else is taken out again.
    static void txtManagerPassWord_Change() {
        // Takes off the last character, wherever the wrong one stands. setText raises textChanged,
        // so this function runs again on the shorter text: "12x" becomes "12", which the nested
        // call accepts before the message appears.
        QLineEdit* box = frmManagerPassword.txtManagerPassWord;
        const QString text = box->text();
        // Empty or blank text passes, otherwise clearing the box would bring up the message.
        if (text.trimmed().isEmpty() || platform::vbIsNumeric(text.trimmed())) return;
        box->setText(text.left(text.size() - 1));
        // The text keeps its leading blank, which a lookup trims.
        platform::MsgBox(" " + GetString_ofINI("INI_MANAGE_LOGIN", "strAllowNumericOnly", "Allow Numeric Just..!!!"),
                         platform::vbCritical);
        box->selectAll();
    }
};

}  // namespace

void Show_frmManageLogIn() {
    Fill_LogSave("FUNCTIOM", "Show_frmManageLogIn", 4);
    QPointer<FrmManageLogIn> login = new FrmManageLogIn(frmTorvanel.form);
    // The QPointer turns null if the window is destroyed while exec() runs, for instance together
    // with its owner; the test below and the delete then do no harm.
    login->exec();
    // Copied out because the window is already deleted when the last line needs the answer.
    const bool loggedIn = login && login->loggedIn;
    if (loggedIn && !login->closeFirst) {
        // OK: the settings window opens while the hidden login window stands, which closes after it.
        Show_frmManagerOption(Manager_Option_Entry::ManagerOption);
        delete login.data();
        return;
    }
    delete login.data();
    if (loggedIn) Show_frmManagerOption(Manager_Option_Entry::ManagerOption);
}

void Show_frmManagerPassword() {
    Fill_LogSave("FUNCTIOM", "Show_frmManagerPassword", 4);
    // The caller learns the outcome from tfManagerPasswordState, which outlives the box.
    QPointer<FrmManagerPassword> box = new FrmManagerPassword;
    box->exec();
    delete box.data();
}

// Reached from the Confirm button and from Enter in the box. The state is stored before the box
// closes; after a wrong code it is false and the box stays open with its text selected for
// retyping.
void frmManagerPassword_Confirm() {
    Fill_LogSave("FUNCTIOM", "frmManagerPassword_Confirm", 4);
    const FrmManagerPassword_Controls& c = frmManagerPassword;
    if (!c.form) return;
    tfManagerPasswordState = Manager_Password_Check_State(c.txtManagerPassWord->text(), c.timeCode);
    if (tfManagerPasswordState) {
        c.form->accept();
        return;
    }
    platform::MsgBox(GetString_ofINI("INI_MANAGE_LOGIN", "strInvalidManagerPassword",
                                     "Not a valid Manager Password, Please Input Again"),
                     platform::vbCritical);
    focusAll(c.txtManagerPassWord);
}

void trmGetPassWordTimer_Timer() {
    // HH is the 24-hour form with a leading zero, so five past nine in the morning gives "0905"
    // and the text has four characters at any time of day.
    if (frmManagerPassword.form) frmManagerPassword.timeCode = QTime::currentTime().toString("HHmm");
}
