// The login window: the check against the user table, its messages by country,
// and the way into the main window.
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/msgbox.h"
#include "settings/login.h"
#include "support/install_fixture.h"

#include "foundation/logs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

// Takes the URLs the desktop would open, so a test opens no browser.
class Url_Catcher : public QObject {
    Q_OBJECT
public:
    // The received addresses in order of arrival, so a test can check their number as well as
    // their text.
    QList<QUrl> urls;
public slots:
    // Must stay a slot with this name: QDesktopServices calls it by the string given to
    // setUrlHandler.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// Each test starts with a prepared install, the login window open and an empty message record.
class Login : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        // A fatal failure inside a helper ends only that helper; the macro makes it end SetUp too,
        // before a window is opened on a half-made install.
        ASSERT_NO_FATAL_FAILURE(prepareInstall());
        window = Show_frmStartWindow();
        // Messages raised while the window opened must not count in the tests.
        platform::msgboxClearShown();
    }
    void TearDown() override {
        // Windows go first and their posted events are run, so that the databases are closed with
        // no window left open on them.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::processEvents();
        All_Database_Closing();
        platform::Database_Release_Idle();
        InstallFixture::TearDown();
    }
    // Types the ID and password and presses LogIn; returns the message shown, if any.
    QString logIn(const QString& id, const QString& password) {
        window->findChild<QLineEdit*>("txtUserID")->setText(id);
        window->findChild<QLineEdit*>("txtUserPassword")->setText(password);
        platform::msgboxClearShown();
        window->findChild<QPushButton*>("cmdOK")->click();
        // Runs what the click has posted, so the caller sees the windows as they are after the
        // attempt.
        QCoreApplication::processEvents();
        // With several messages the last one is returned; an empty string means that none was
        // shown.
        return platform::msgboxShown().empty() ? QString() : platform::msgboxShown().back().text;
    }
    bool visible(const char* name) {
        // The list also holds hidden windows, and a closed window can still exist, so the name
        // alone does not prove that it is on screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name) return true;
        return false;
    }
    QWidget* window = nullptr;
};

TEST_F(Login, DefaultUserOpensTheMainWindow) {
    EXPECT_EQ(window->findChild<QLineEdit*>("txtUserID")->text(), "VANTU");
    EXPECT_TRUE(window->findChild<QLineEdit*>("txtUserPassword")->text().isEmpty());  // never pre-filled
    EXPECT_EQ(logIn("VANTU", "QUERTAMO"), QString());
    EXPECT_TRUE(visible("frmTorvanel"));
    EXPECT_FALSE(visible("frmStartWindow"));
    EXPECT_TRUE(objTodayMeasureDB.IsOpen());
    EXPECT_EQ(strLoginUserID, "VANTU");
    // After a successful login the global keeps the ID but not the password.
    EXPECT_TRUE(strLoginUserPassword.isEmpty());
}

TEST_F(Login, WrongEntriesGetTheirMessagesAndTheWindowStays) {
    struct Case { const char* country; const char* id; const char* password; QString message; };
    // An ID that differs only in case gets another message than an unknown one, and entries made
    // of blanks count as not filled in. ETC COUNTRY gets the English text.
    const Case cases[] = {
        {"ENGLISH", "VANTU", "quertamo", "User password is not correct. Input it again."},
        {"ETC COUNTRY", "vantu", "QUERTAMO", "User ID is not correct. Input it again."},
        {"ENGLISH", "NOBODY", "QUERTAMO", "There are no user ID and password."},
        {"ENGLISH", "   ", "QUERTAMO", "Please Check User ID. Try Again "},
        {"ENGLISH", "VANTU", " ", "Please Check User Password. Try Again "},
        {"GERMAN", "VANTU", "x", "Benutzer Passwort ist nicht korrekt. Bitte erneut eingeben."},
        {"KOREA", "NOBODY", "x", QString::fromUtf8("사용자 ID와 암호가 없습니다.")},
        {"JAPAN", "  ", "x", QString::fromUtf8("使用者IDが一致しません。もう一度入力してください。")},
        {"CHINA", "vantu", "QUERTAMO", QString::fromUtf8("使用者编号有误，请重新输入。")},
    };
    for (const Case& c : cases) {
        // The window from SetUp stays open through all rows, so the message language has to follow
        // the country at the moment of the attempt, not the one at opening.
        strMultiCountry = c.country;
        EXPECT_EQ(logIn(c.id, c.password), c.message) << c.country << " " << c.id << "/" << c.password;
        EXPECT_TRUE(visible("frmStartWindow"));
        EXPECT_FALSE(visible("frmTorvanel"));
    }
    // None of the refused attempts may have opened the measurement database, which a successful
    // login does.
    EXPECT_FALSE(objTodayMeasureDB.IsOpen());
}

TEST_F(Login, ExitClosesWithoutTheMainWindow) {
    window->findChild<QPushButton*>("cmdExit")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(visible("frmStartWindow"));
    EXPECT_FALSE(visible("frmTorvanel"));
}

// sendEvent delivers the key before it returns, so the effect can be checked on the next line.
void pressKey(QWidget* box, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
}

TEST_F(Login, EnterAndArrowKeysMoveBetweenTheBoxesAndEnterInThePasswordLogsIn) {
    auto* id = window->findChild<QLineEdit*>("txtUserID");
    auto* password = window->findChild<QLineEdit*>("txtUserPassword");
    password->setText("secret");
    // Starts with nothing selected; a selection found later shows that the focus move made it. The
    // same is done before each further move.
    password->deselect();
    pressKey(id, Qt::Key_Return);
    EXPECT_EQ(password->selectedText(), "secret");  // the password box gets the focus with its text selected
    EXPECT_EQ(id->text(), "VANTU");                  // the key itself was swallowed
    id->deselect();
    pressKey(password, Qt::Key_Up);
    EXPECT_EQ(id->selectedText(), "VANTU");
    password->deselect();
    pressKey(id, Qt::Key_Down);
    EXPECT_EQ(password->selectedText(), "secret");
    platform::msgboxClearShown();
    pressKey(password, Qt::Key_Enter);  // LogIn runs: the wrong password is refused
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "User password is not correct. Input it again.");
}

TEST_F(Login, QuotesAreRefusedInBothBoxes) {
    for (const char* name : {"txtUserID", "txtUserPassword"}) {
        auto* box = window->findChild<QLineEdit*>(name);
        box->setText("AB");
        // The cursor stands at the end with nothing selected, so a quote let through would show as
        // AB' in the box.
        box->end(false);
        platform::msgboxClearShown();
        pressKey(box, Qt::Key_Apostrophe, "'");
        ASSERT_EQ(platform::msgboxShown().size(), 1u) << name;
        EXPECT_EQ(platform::msgboxShown()[0].text, "Not permission character   '") << name;
        EXPECT_EQ(box->text(), "AB") << name;
    }
}

TEST_F(Login, TrellimarLoginDisablesBothButtonsWhileTheMainWindowLoads) {
    // Lower case and the trailing blank are deliberate: the model must be recognised in spite of
    // both.
    strSelectMachine = "trellimar 520 ";
    // A QPointer turns null when its button is deleted, so the ASSERT below fails cleanly if the
    // window has already gone.
    QPointer<QPushButton> ok = window->findChild<QPushButton*>("cmdOK");
    QPointer<QPushButton> exit = window->findChild<QPushButton*>("cmdExit");
    // logIn() is not used here because it processes events, which could delete the window before
    // the buttons are checked.
    window->findChild<QLineEdit*>("txtUserPassword")->setText("QUERTAMO");
    ok->click();  // the window closes later, when its deletion is processed
    ASSERT_TRUE(ok && exit);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(exit->isEnabled());
    // The model is a global that outlives the test, so it is set to another one for those that
    // follow.
    strSelectMachine = "EZA 461";
}

TEST_F(Login, QueryThatFailsIsReportedOnceAndRunOnceMore) {
    // The trace must be on before the login, since the number of query runs is read from it at the
    // end.
    traceOn("0010");
    QFile file(User_Edit_DataBase_Path());
    platform::Database_Forget(User_Edit_DataBase_Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(4096, 'x'));  // not a database
    file.close();
    EXPECT_TRUE(logIn("VANTU", "QUERTAMO").startsWith("Error Code : "));
    // Two runs of the query fail, but the user sees a single message.
    EXPECT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(visible("frmStartWindow"));
    QFile trace(strTraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    // One count for the first run and one for the repeat; a third would mean that the retry does
    // not stop.
    EXPECT_EQ(QString::fromUtf8(trace.readAll()).count("SELECT user_id, password FROM user_edit"), 2);
}

TEST_F(Login, CountryFontsTheLinkAndTheClosingTrace) {
    // The window from SetUp was opened before the country changed. The font is checked on a new
    // one, opened with CHINA and the trace already set.
    window->close();
    QCoreApplication::processEvents();
    strMultiCountry = "CHINA";
    traceOn("1000");
    window = Show_frmStartWindow();
    EXPECT_EQ(window->findChild<QLineEdit*>("txtUserID")->font().family(), "Simsun");

    Url_Catcher catcher;
    // Sends https addresses to the catcher instead of a browser. The handler is removed after the
    // click, as the catcher lives only in this test.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    auto* link = window->findChild<QLabel*>("lblURLLink");
    ASSERT_NE(link, nullptr);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(link, &enter);
    // The tooltip is Korean even though the country is CHINA.
    EXPECT_EQ(link->toolTip(), " https://www.torvanel.example/" + QString::fromUtf8(" 사이트로 이동 합니다."));
    // A release without a press before it is enough to open the link.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(link, &release);
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl("https://www.torvanel.example/"));

    // The line looked for below is written when the window closes, so the trace is read only after
    // that.
    window->close();
    QCoreApplication::processEvents();
    QFile trace(strTraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(trace.readAll());
    EXPECT_TRUE(lines.contains("frmStartWindow_Unload\r\n")) << lines.right(300).toStdString();
    strMultiCountry = "ENGLISH";
}

}  // namespace

#include "login_test.moc"
