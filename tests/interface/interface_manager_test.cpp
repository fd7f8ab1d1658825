// The interface settings window: the enabling rules, the name sample, Apply and
// Close, and the settings written at shut-down.
#include "member_file_fixture.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "interface/frm_interface_manager.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The fixture holds one settings window at a time. Tests reach its widgets by object name, act as
// a user would and compare the globals the window reads and writes; the base class puts the
// settings back.
class InterfaceManager : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        tfCheckMakeMeasureText = tfCheckMakeMeasureJPG = tfCheckMakeMeasureCSV = false;
        // Whole-file on while text and CSV are both off is a pair the window does not keep; the
        // first test watches it being cleared at opening.
        tfMakeWholeOneFile = true;
        tfMakeTextFileNameDefault = true;
        intResultTextFileSep = 0;
    }
    void TearDown() override {
        // Null when the test has already closed and deleted the window. Closing may only post the
        // deletion, so posted deletions are delivered here, before the base class takes the main
        // window down.
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InterfaceTest::TearDown();
    }
    void open() {
        window = Load_frmInterfaceManager();
        window->show();
    }
    template <class T>
    T* c(const char* name) const {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QCheckBox* box(const char* name) const { return c<QCheckBox>(name); }
    // QAbstractButton covers check boxes, option buttons and push buttons. Qt's click() does
    // nothing on a disabled button, so the order of clicks in a test matters.
    void click(const char* name) const { c<QAbstractButton>(name)->click(); }
    void choose(const char* name, int index) const {
        QComboBox* combo = c<QComboBox>(name);
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not send activated, which Qt keeps for a choice by the user;
        // sending it by hand also runs handlers tied to that signal.
        emit combo->activated(index);
    }
    // Becomes null by itself once the dialog is deleted, which is how the tests tell a closed
    // window from one still open.
    QPointer<QDialog> window;
};

TEST_F(InterfaceManager, WholeFileBoxFollowsTheTextAndCsvBoxes) {
    open();
    // Neither text nor CSV export: the setting itself is cleared at opening.
    EXPECT_FALSE(tfMakeWholeOneFile);
    EXPECT_FALSE(box("chkMakeWholeOneFile")->isEnabled());
    EXPECT_FALSE(c<QLineEdit>("txtInterfaceFileWritePath")->isEnabled());

    click("chkInterfaceMakeMeasureInfoJPG");  // only JPEG: write folder on, whole-file box off
    EXPECT_TRUE(c<QLineEdit>("txtInterfaceFileWritePath")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("cmdInterfaceFileWritePathSelect")->isEnabled());
    EXPECT_FALSE(box("chkMakeWholeOneFile")->isEnabled());

    // The whole-file box is disabled until text or CSV is on, so these clicks come before its own.
    click("chkInterfaceMakeMeasureInfoText");
    click("chkInterfaceMakeMeasureInfoCSV");
    click("chkMakeWholeOneFile");
    click("chkInterfaceMakeMeasureInfoText");  // CSV still on: the box stays as it was
    EXPECT_TRUE(box("chkMakeWholeOneFile")->isEnabled());
    EXPECT_TRUE(box("chkMakeWholeOneFile")->isChecked());
    click("chkInterfaceMakeMeasureInfoCSV");  // the second of the two: unchecked and disabled
    EXPECT_FALSE(box("chkMakeWholeOneFile")->isEnabled());
    EXPECT_FALSE(box("chkMakeWholeOneFile")->isChecked());
    click("chkInterfaceMakeMeasureInfoJPG");  // nothing on: no write folder
    EXPECT_FALSE(c<QLineEdit>("txtInterfaceFileWritePath")->isEnabled());

    click("chkInterfaceReadMemberInfoState");  // was on in the fixture
    EXPECT_FALSE(c<QLineEdit>("txtInterfaceFileReadPath")->isEnabled());
    EXPECT_FALSE(c<QWidget>("optMemberinfoSaveAndTrans_0")->isEnabled());
}

TEST_F(InterfaceManager, SampleNameOfDefaultAndComposedNames) {
    open();
    EXPECT_FALSE(c<QComboBox>("cobMakeTXTFormat_0")->isEnabled());
    EXPECT_TRUE(QRegularExpression("^\\d{8}_\\d{6}_Member ID$")
                    .match(c<QLabel>("lblTextFileNameSample")->text())
                    .hasMatch())
        << c<QLabel>("lblTextFileNameSample")->text().toStdString();

    choose("cobMakeTXTFileType", 1);
    EXPECT_TRUE(c<QComboBox>("cobMakeTXTFormat_0")->isEnabled());
    // Five empty parts joined by four separators, each a dash at index 1, leave just four dashes.
    for (int i = 0; i < 5; ++i) c<QComboBox>(QString("cobMakeTXTFormat_%1").arg(i).toUtf8())->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i) c<QComboBox>(QString("cobFileNameSepMark_%1").arg(i).toUtf8())->setCurrentIndex(1);
    EXPECT_EQ(c<QLabel>("lblTextFileNameSample")->text(), "----");

    // A part that takes the user text stores it at once, so Close keeps it.
    c<QComboBox>("cobMakeTXTFormat_4")->setCurrentIndex(5);
    // Spaces around the user text are dropped. The fifth part follows the fourth separator, hence
    // four dashes and then CLINIC.
    c<QLineEdit>("txtUserChar")->setText("  CLINIC ");
    EXPECT_EQ(c<QLabel>("lblTextFileNameSample")->text(), "----CLINIC");
    click("cmdClose");
    EXPECT_EQ(strUserDefineChar, "CLINIC");
    EXPECT_TRUE(tfMakeTextFileNameDefault);  // nothing else taken over
}

TEST_F(InterfaceManager, EmptyManualSeparatorIsRefusedByApplyAndCloseFallsBackToComma) {
    struct Case {
        const char* country;
        bool message;
    };
    // Both countries refuse the empty mark; only KOREA says so in a message box.
    for (const Case& k : {Case{"ENGLISH", false}, Case{"KOREA", true}}) {
        SCOPED_TRACE(k.country);
        strMultiCountry = k.country;
        platform::msgboxClearShown();
        open();
        choose("cobResultTextFileSeparationMark", 2);
        EXPECT_TRUE(c<QLineEdit>("txtManualSeparationMark")->isVisible());
        click("cmdApply");
        EXPECT_NE(window, nullptr);  // still open
        EXPECT_EQ(intResultTextFileSep, 0);
        EXPECT_EQ(platform::msgboxShown().size(), k.message ? 1u : 0u);
        // Apply left the setting at 0, so it is set to 2 by hand; otherwise the check after Close
        // would pass without any fallback.
        intResultTextFileSep = 2;
        click("cmdClose");
        // Delivers the deletion now, so the pointer is null for the check and the next round opens
        // a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(intResultTextFileSep, 0);
    }
    open();
    choose("cobResultTextFileSeparationMark", 2);
    c<QLineEdit>("txtManualSeparationMark")->setText(";");
    click("cmdApply");
    EXPECT_EQ(intResultTextFileSep, 2);
    EXPECT_EQ(strResultTextFileManualSep, ";");
}

TEST_F(InterfaceManager, ShorterIDDigitsAskFirst) {
    intUsedIDNumberLength = 20;
    intIDFormat = 20;
    open();
    c<QComboBox>("cobIDFormat")->setCurrentText("10");
    // The answer is queued before the click because the question is asked while Apply runs. Cancel
    // keeps 20 and leaves the window open.
    platform::msgboxQueueAnswer(platform::vbCancel);
    click("cmdApply");
    EXPECT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(intIDFormat, 20);
    ASSERT_NE(window, nullptr);
    c<QComboBox>("cobIDFormat")->setCurrentText("20");  // the stored value again: no question
    click("cmdApply");
    // The list of shown boxes is not cleared in between, so a count still at 1 means no second
    // question.
    EXPECT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(intIDFormat, 20);
}

TEST_F(InterfaceManager, ApplyTakesTheValuesAndShutDownWritesThem) {
    // The main window is needed because closing it further down writes the settings.
    showReady();
    // One path lacks the final slash and one has it. Only the parent folder is made here, so the
    // two folders found after Apply were created by the program.
    const QString read = root + "outside/read";
    const QString write = root + "outside/write/";
    ASSERT_TRUE(QDir().mkpath(root + "outside"));
    strInterfaceReadFilePath = read;
    strInterfaceWriteFilePath = write;
    open();
    click("chkInterfaceMakeMeasureInfoCSV");
    click("chkMakeWholeOneFile");
    click("optMemberinfoSaveAndTrans_1");
    choose("cobMakeTXTFileType", 1);
    c<QComboBox>("cobMakeTXTFormat_0")->setCurrentIndex(4);
    choose("cobResultTextFileSeparationMark", 1);
    click("cmdApply");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(strInterfaceReadFilePath, read + "/");  // a slash added where missing
    EXPECT_EQ(strInterfaceWriteFilePath, write);
    EXPECT_TRUE(QDir(read).exists());
    EXPECT_TRUE(QDir(write).exists());
    EXPECT_TRUE(tfCheckMakeMeasureCSV);
    EXPECT_TRUE(tfMakeWholeOneFile);
    EXPECT_FALSE(tfOptionSaveAndTrans);
    EXPECT_FALSE(tfMakeTextFileNameDefault);
    EXPECT_EQ(intTextFileNameFirstIndex, 4);
    EXPECT_EQ(intResultTextFileSep, 1);

    closeWindow();  // shut-down writes interface_set
    // The globals get values other than the applied ones, so the checks below can pass only
    // through what was read from the database.
    tfCheckMakeMeasureCSV = tfMakeWholeOneFile = false;
    tfOptionSaveAndTrans = tfMakeTextFileNameDefault = true;
    strInterfaceReadFilePath.clear();
    intTextFileNameFirstIndex = intResultTextFileSep = 0;
    ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
    EXPECT_EQ(strInterfaceReadFilePath, read + "/");
    EXPECT_FALSE(tfOptionSaveAndTrans);
    EXPECT_FALSE(tfMakeTextFileNameDefault);
    EXPECT_EQ(intTextFileNameFirstIndex, 4);
    EXPECT_EQ(intResultTextFileSep, 1);
}

TEST_F(InterfaceManager, WindowFitsTheMainWindowsScreen) {
    tfMakeTextFileNameDefault = false;  // the manual row shown and enabled
    open();
    QCoreApplication::processEvents();
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 768);
    // Apply and Close lie inside the window.
    for (const char* name : {"cmdApply", "cmdClose"}) {
        const QWidget* button = c<QWidget>(name);
        // mapTo gives the button's corner in window coordinates, whatever containers it sits in,
        // so it can be compared with the window's own rect.
        EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size()))) << name;
    }
}

}  // namespace
