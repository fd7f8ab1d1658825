// The administrator login and the hidden-function code box: the check order and
// messages, the service login and code, and the way from the port icon through
// the A/S menu and the login into the settings window.
#include "settings_fixture.h"

#include "database/settings.h"
#include "platform/msgbox.h"
#include "settings/frm_manager_option.h"
#include "settings/manager_login.h"
#include "shell/frm_torvanel.h"
#include "shell/torvanel_commands.h"
#include "support/modal_answer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace {

using ManagerLogin = SettingsTest;

// Gives an empty string when no message was shown, so an accepted login can stand in the table
// with "" as its message.
QString lastMessage() { return platform::msgboxShown().empty() ? QString() : platform::msgboxShown().back().text; }

// The entries are checked in the order ID, password, serial number, and the check stops at the
// first wrong one. With both the password and the serial wrong, only the password is named, and
// its box is reported for the caller.
TEST_F(ManagerLogin, TheFirstWrongEntryIsNamed) {
    struct Case { const char* id; const char* password; const char* serial; const char* message; Manager_Login_Box box; };
    // Case and blanks count: a lower-case ID or one trailing blank is refused. The service login
    // holds only when all three entries match; with its serial left empty it is treated as an
    // ordinary wrong ID.
    const Case cases[] = {
        {"VANTU", "QUERTAMO", "8317", "", Manager_Login_Box::None},
        {"1", "7", "38", "", Manager_Login_Box::None},  // the service login
        {"VANTU", "wrong", "wrong", "Not a valid Manager Password, Please Input Again", Manager_Login_Box::Password},
        {"VANTU ", "QUERTAMO", "8317", "Not a valid Manager ID, Please Input Again", Manager_Login_Box::ID},
        {"vantu", "QUERTAMO", "8317", "Not a valid Manager ID, Please Input Again", Manager_Login_Box::ID},
        {"VANTU", "QUERTAMO ", "8317", "Not a valid Manager Password, Please Input Again", Manager_Login_Box::Password},
        {"VANTU", "QUERTAMO", "8318", "Not a valid Manager SerialNo, Please Input Again", Manager_Login_Box::SerialNo},
        {"1", "7", "", "Not a valid Manager ID, Please Input Again", Manager_Login_Box::ID},
        {"", "", "", "Not a valid Manager ID, Please Input Again", Manager_Login_Box::ID},
    };
    for (const Case& c : cases) {
        platform::msgboxClearShown();
        // Starts as None on each pass, so a value left from the case before cannot pass for the
        // result of this one.
        Manager_Login_Box box = Manager_Login_Box::None;
        EXPECT_EQ(Manager_Login_Check_State(c.id, c.password, c.serial, &box), c.box == Manager_Login_Box::None)
            << c.id << "/" << c.password << "/" << c.serial;
        EXPECT_EQ(lastMessage(), c.message) << c.id << "/" << c.password << "/" << c.serial;
        EXPECT_EQ(box, c.box) << c.id;
        EXPECT_LE(platform::msgboxShown().size(), 1u);
    }
    // The service login holds after the stored credentials changed.
    strManagerID = "OTHER";
    EXPECT_TRUE(Manager_Login_Check_State("1", "7", "38"));
}

TEST_F(ManagerLogin, TheCodeBoxTakesTheServiceCodeOrTheTime) {
    struct Case { const char* code; const char* timeCode; bool accepted; };
    // The service code is taken with no time code at all. Any other code must equal the time code:
    // 1432 passes against 1432 and fails against 1433. Two empty strings are equal and are refused
    // all the same.
    const Case cases[] = {
        {"2580", "", true}, {"1432", "1432", true}, {"1432", "1433", false}, {"", "", false}, {"258", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manager_Password_Check_State(c.code, c.timeCode), c.accepted) << c.code << " at " << c.timeCode;

    // The window: digits only, four at most; the time code once the timer ticked.
    tfManagerPasswordState = true;
    const int answered = Answer_Modals(
        {{"frmManagerPassword",
          [](QWidget*) {
              EXPECT_FALSE(tfManagerPasswordState);  // reset by the load
              QLineEdit* box = frmManagerPassword.txtManagerPassWord;
              EXPECT_EQ(box->maxLength(), 4);
              platform::msgboxClearShown();
              // The letter is dropped and the digits before it stay, so "12a" leaves "12" and one
              // message.
              box->setText("12a");
              EXPECT_EQ(box->text(), "12");
              EXPECT_EQ(lastMessage(), " Allow Numeric Just..!!!");
              box->clear();
              frmManagerPassword_Confirm();  // empty: refused, the box stays
              EXPECT_EQ(lastMessage(), "Not a valid Manager Password, Please Input Again");
              EXPECT_TRUE(frmManagerPassword.trmGetPassWordTimer->isActive());
              EXPECT_EQ(frmManagerPassword.trmGetPassWordTimer->interval(), 1000);
              // The timer's handler is called directly instead of waiting a second for it. Until
              // it has run there is no time code that could be accepted.
              trmGetPassWordTimer_Timer();
              box->setText(frmManagerPassword.timeCode);
              EXPECT_EQ(frmManagerPassword.timeCode, QTime::currentTime().toString("HHmm"));
              // The accepted code closes the window, which ends the modal answer and lets the
              // checks after it run.
              frmManagerPassword_Confirm();
          }}},
        Show_frmManagerPassword);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(tfManagerPasswordState);
    EXPECT_FALSE(frmManagerPassword.form);
}

TEST_F(ManagerLogin, FromThePortIconThroughTheLoginIntoTheSettings) {
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    const Modal_Answer code = {"frmManagerPassword", [](QWidget*) {
                                   frmManagerPassword.txtManagerPassWord->setText("2580");
                                   frmManagerPassword.cmdOk->click();
                               }};
    // The code box opened by the port icon has to be passed first: the system menu used below is
    // visible only after it.
    EXPECT_EQ(Answer_Modals({code}, imgPortOpenStateOne_DblClick), 1);
    ASSERT_TRUE(f.mnuSystem->menuAction()->isVisible());

    const auto logIn = [](const char* id, const char* password, const char* serial) {
        // The lambda captures by value because it runs later, when the login window opens and
        // logIn has long returned.
        return Modal_Answer{"frmManageLogIn", [=](QWidget* w) {
                                frmManageLogIn.txtManagerID->setText(id);
                                frmManageLogIn.txtManagerPassword->setText(password);
                                frmManageLogIn.txtManagerSerialNo->setText(serial);
                                platform::msgboxClearShown();
                                frmManageLogIn.cmdOK->click();
                                // A refused login leaves the window open, so it is rejected here
                                // to let the modal call return. After a successful login it is no
                                // longer visible and must not be touched.
                                if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                            }};
    };
    bool settingsShown = false;
    const Modal_Answer settings = {"frmManagerOption", [&](QWidget* w) {
                                       settingsShown = true;
                                       EXPECT_TRUE(tfManagerOptionWindowOpen);
                                       EXPECT_EQ(w->windowTitle(), "Torvanel Software Option for System Manager");
                                       static_cast<QDialog*>(w)->reject();
                                   }};
    // Triggers the menu entry that opens the login. The returned count tells how far it went: 1
    // means the login alone, 2 means that the settings window followed it.
    const auto menu = [&] { f.mnuSystemOption[0]->trigger(); };
    // A wrong serial number: its message, and the login stays open for another try.
    EXPECT_EQ(Answer_Modals({logIn("VANTU", "QUERTAMO", "1234")}, menu), 1);
    EXPECT_EQ(lastMessage(), "Not a valid Manager SerialNo, Please Input Again");
    EXPECT_FALSE(settingsShown);
    EXPECT_EQ(Answer_Modals({logIn("VANTU", "QUERTAMO", "8317"), settings}, menu), 2);
    EXPECT_TRUE(settingsShown);
    EXPECT_FALSE(tfManagerOptionWindowOpen);
    EXPECT_FALSE(frmManageLogIn.form);
}

// OK hides the login window, opens the settings and closes the login window
// after them; Enter in the serial box closes it first. The trace follows.
TEST_F(ManagerLogin, OkClosesTheLoginAfterTheSettingsAndEnterInTheSerialBoxBefore) {
    showReady();
    struct Case {
        bool enter;
        // With OK the login window still exists, hidden, while the settings are open. With Enter
        // in the serial box it is already gone by then. Both ways end with the login unloaded and
        // not visible.
        bool loginStandsUnderTheSettings;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enter ? "Enter" : "OK");
        traceOn("1000");
        const Modal_Answer login = {"frmManageLogIn", [&](QWidget*) {
                                        frmManageLogIn.txtManagerID->setText("VANTU");
                                        frmManageLogIn.txtManagerPassword->setText("QUERTAMO");
                                        frmManageLogIn.txtManagerSerialNo->setText("8317");
                                        // The return ends the answer after the click, so the Enter
                                        // key is sent only in the other case.
                                        if (!c.enter) return frmManageLogIn.cmdOK->click();
                                        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                                        QCoreApplication::sendEvent(frmManageLogIn.txtManagerSerialNo, &enter);
                                    }};
        // loginShown starts as true, so the expectation below holds only if the settings window
        // really opened and its answer ran.
        bool loginStood = false, loginShown = true;
        const Modal_Answer settings = {"frmManagerOption", [&](QWidget* w) {
                                           loginStood = frmManageLogIn.form != nullptr;
                                           // The form is null in the Enter case, so its visibility
                                           // is asked for only when it exists.
                                           loginShown = loginStood && frmManageLogIn.form->isVisible();
                                           static_cast<QDialog*>(w)->reject();
                                       }};
        EXPECT_EQ(Answer_Modals({login, settings}, [] { frmTorvanel.mnuSystemOption[0]->trigger(); }), 2);
        EXPECT_EQ(loginStood, c.loginStandsUnderTheSettings);
        EXPECT_FALSE(loginShown);
        EXPECT_FALSE(frmManageLogIn.form);
        const QString trace = logText();
        // The log can still hold the entries of the pass before, so the last occurrence of each
        // name is taken.
        const qsizetype settingsLoad = trace.lastIndexOf("ManagerOption_Load"),
                        loginUnload = trace.lastIndexOf("ManageLogin_UnLoad");
        // A name that is not found gives -1, and comparing that with a real position would look
        // like a valid order. Both positions are therefore required first.
        ASSERT_GE(settingsLoad, 0);
        ASSERT_GE(loginUnload, 0);
        EXPECT_EQ(loginUnload > settingsLoad, c.loginStandsUnderTheSettings);
    }
}

}  // namespace
