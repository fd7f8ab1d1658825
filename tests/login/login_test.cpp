// The login window: the check against the user table, its messages by country,
// and the way into the main window.
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/msgbox.h"
#include "settings/login.h"
#include "support/install_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Login : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(prepareInstall());
        window = Show_frmStartWindow();
        platform::msgboxClearShown();
    }
    void TearDown() override {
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
        QCoreApplication::processEvents();
        return platform::msgboxShown().empty() ? QString() : platform::msgboxShown().back().text;
    }
    bool visible(const char* name) {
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
    EXPECT_TRUE(strLoginUserPassword.isEmpty());
}

TEST_F(Login, WrongEntriesGetTheirMessagesAndTheWindowStays) {
    struct Case { const char* country; const char* id; const char* password; QString message; };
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
        strMultiCountry = c.country;
        EXPECT_EQ(logIn(c.id, c.password), c.message) << c.country << " " << c.id << "/" << c.password;
        EXPECT_TRUE(visible("frmStartWindow"));
        EXPECT_FALSE(visible("frmTorvanel"));
    }
    EXPECT_FALSE(objTodayMeasureDB.IsOpen());
}

TEST_F(Login, ExitClosesWithoutTheMainWindow) {
    window->findChild<QPushButton*>("cmdExit")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(visible("frmStartWindow"));
    EXPECT_FALSE(visible("frmTorvanel"));
}

}  // namespace
