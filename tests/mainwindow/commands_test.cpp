// What the main window's short buttons, menus and hidden accesses start, the
// view switch, and the order of the closing.
#include "support/mainwindow_fixture.h"
#include "support/modal_answer.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "settings/manager_login.h"
#include "shell/frm_torvanel.h"
#include "shell/torvanel_commands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTabBar>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

using Commands = MainWindowTest;

// The window a stand-in message names, "" when no message was shown.
QString lastWindowShown() {
    // Only the newest message counts. The text between its first bracket pair is the window name,
    // so "abc (frmX)" gives "frmX". A text without such a pair comes back whole, which lets the
    // send test below compare complete sentences with the same helper.
    const auto& shown = platform::msgboxShown();
    if (shown.empty()) return QString();
    const QString text = shown.back().text;
    const qsizetype open = text.indexOf('('), close = text.indexOf(')');
    return open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : text;
}

// A pseudo-terminal whose other side stands for the analyser.
class Pty {
public:
    // slave_ stays empty unless opening, granting and unlocking all succeed, so a caller can tell
    // failure by slave().isEmpty(). ptsname() returns a shared buffer, and fromLocal8Bit copies it
    // before another call can overwrite it.
    Pty() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) slave_ = QString::fromLocal8Bit(ptsname(master_));
    }
    // Closing the master hangs up the slave side, so the object has to outlive the port that is
    // opened on slave().
    ~Pty() {
        if (master_ >= 0) ::close(master_);
    }
    QString slave() const { return slave_; }

private:
    int master_ = -1;
    QString slave_;
};

}  // namespace

TEST_F(Commands, ShortButtonsWaitForTheFirstActivation) {
    load();
    // The window is loaded but not yet activated, so this click must have no effect. The same
    // index 1 opens its window in the table below, once the activation has run.
    imgShortButton_Click(1);
    EXPECT_TRUE(platform::msgboxShown().empty());
    frmTorvanel_Form_Activate();
    struct Case {
        int index;
        const char* window;
    } cases[] = {{1, "frmLogoMaker"}, {4, "frmMeasureResult"}, {5, "frmMemberGraph"}};
    // Each index is clicked twice, once through the picture and once through its title, and both
    // must reach the same window. The message list is emptied before each click, because
    // lastWindowShown() would otherwise accept the notice left by the click before.
    for (const Case& c : cases) {
        // A window that is built opens modally (and is closed at once); a stand-in shows its notice.
        const auto shown = [](const Modal_Window_Closer& closer) {
            return closer.last().isEmpty() ? lastWindowShown() : closer.last();
        };
        platform::msgboxClearShown();
        {
            // A fresh closer for each click keeps last() from reporting a window that an earlier
            // click opened.
            const Modal_Window_Closer closer;
            imgShortButton_Click(c.index);
            EXPECT_EQ(shown(closer), c.window) << c.index;
        }
        platform::msgboxClearShown();
        {
            const Modal_Window_Closer closer;
            lblShortBtnTitle_Click(c.index);
            EXPECT_EQ(shown(closer), c.window) << "title " << c.index;
        }
    }
}

TEST_F(Commands, MenuItemsOpenTheirWindows) {
    // Both options are set ahead of showReady(), so they already hold while the window is being
    // set up.
    tfUseCardState = true;
    tfOCSConnectionUsed = true;
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    const std::pair<QAction*, const char*> cases[] = {
        {f.mnuSkill[0], "frmLogoMaker"},
        {f.mnuSkill[5], "frmSearchMemberMeasureData"},
        {f.mnuELKManager[0], "frmExternalBlood"},  {f.mnuInterfaceManager[0], "frmInterfaceManager"},
    };
    for (const auto& [action, window] : cases) {
        // A window that is built opens modally (and is closed at once); a stand-in shows its notice.
        platform::msgboxClearShown();
        // A window that is built opens modally (and is closed at once); a stand-in shows its notice.
        const Modal_Window_Closer closer;
        // trigger() returns only after a modal window has closed, so the closer has to exist
        // before this call; otherwise the test would wait here for good.
        action->trigger();
        EXPECT_EQ(closer.last().isEmpty() ? lastWindowShown() : closer.last(), window);
    }
}

TEST_F(Commands, UsbModeSettingOpensItsWindowForTheNuvaModels) {
    strSelectMachine = "NUVEK";
    showReady();
    QAction* item = frmTorvanel.mnuNUVAUSBModeSetting;
    // The model was chosen before showReady(). This stops the test early if the item is not shown
    // for it.
    ASSERT_TRUE(item->isVisible());
    const Modal_Window_Closer closer;
    item->trigger();
    EXPECT_EQ(closer.last(), "frmNUVAUSBMode");
}

TEST_F(Commands, ResultPageNeedsAnIdAndAStoredMeasurement) {
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    // An ID of blanks counts as no ID: the click ends without a message, although
    // byteResultPageCallSource is 1 afterwards.
    f.txtMemberInfo[0]->setText("   ");
    imgShortButton_Click(3);
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_EQ(byteResultPageCallSource, 1);
    // With an ID present the click gets as far as looking for a measurement. The list was still
    // empty from the refused click, so exactly one message must be there, and that is asserted
    // before element 0 is read.
    f.txtMemberInfo[0]->setText("000123");
    imgShortButton_Click(3);
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "Measured information does not exist.\r\n\r\nCheck the result after measurement.");
    strMultiCountry = "GERMAN";
    platform::msgboxClearShown();
    // The result button takes the same path as short button 3. The country was changed with the
    // window already up, so the German text shows that the language is chosen at the click and not
    // when the window is built.
    cmdResulPage_Click();
    EXPECT_EQ(shownTexts()[0],
              QString::fromUtf8("Gemessene Information existiert nicht.\r\n\r\nÜberprüfen Sie das Ergebnis nach der Messung."));
}

TEST_F(Commands, LogoTransferAsksToMakeAMissingLogo) {
    showReady();
    const QString logo = Install_Folder("IMAGE") + "Torvanel Logo.BMP";
    // The answer has to be queued before the click, since the question is asked and answered
    // inside it. With No the click ends there: one message and no window.
    platform::msgboxQueueAnswer(platform::vbNo);
    imgShortButton_Click(2);
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Logo file does not exist.\r\n\r\nPath : " + logo +
                                                   "\r\n\r\nDo you want to create logo file?\r\n\r\n");
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbYesNo | platform::vbQuestion);

    platform::msgboxClearShown();
    platform::msgboxQueueAnswer(platform::vbYes);
    {
        // Yes leads to the logo maker. The closer shuts it before a logo is made, so the file is
        // still missing and has to be created below.
        const Modal_Window_Closer closer;
        imgShortButton_Click(2);
        EXPECT_EQ(closer.last(), "frmLogoMaker");
    }

    // A file of zero bytes is enough to get past the question, as the transfer window opens on it.
    QFile file(logo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    platform::msgboxClearShown();
    // No answer is queued this time, because with the file in place the click goes straight to the
    // transfer window.
    const Modal_Window_Closer closer;
    imgShortButton_Click(2);
    EXPECT_EQ(closer.last(), "frmLogoTrans");
}

TEST_F(Commands, SendInfoWaitsForTheAnalysersInitialDisplay) {
    strSelectMachine = "EZA 461";
    showReady();
    // A member of age 30 chosen in the verify list: the send command opens the
    // member-sending window, which the closer shuts.
    byteMemberListSource = 2;
    // Row 0 holds the headings, so two rows make room for one member. Column 1 takes the ID and
    // column 5 the age, and setRow makes that member the chosen one.
    frmTorvanel.GridVerifyMemberInfo->setRows(2);
    frmTorvanel.GridVerifyMemberInfo->setTextMatrix(1, 1, "1");
    frmTorvanel.GridVerifyMemberInfo->setTextMatrix(1, 5, "30");
    frmTorvanel.GridVerifyMemberInfo->setRow(1);
    // Gives the name of the window that was closed, or else the message. The refusals carry no
    // brackets, so they come back as full sentences. Clearing the list first keeps an earlier
    // refusal from being returned again.
    auto sendInfo = [] {
        platform::msgboxClearShown();
        const Modal_Window_Closer closer;
        imgShortButton_Click(6);
        return closer.last().isEmpty() ? lastWindowShown() : closer.last();
    };
    EXPECT_EQ(sendInfo(), "Member transmission is possible at the initial display of main body.");
    EXPECT_EQ(platform::msgboxShown().back().style, platform::vbCritical);
    // A text in strSendMemberImpossible takes the place of the general refusal, so the user gets
    // the more exact reason.
    strSendMemberImpossible = "Not at this display.";
    EXPECT_EQ(sendInfo(), "Not at this display.");
    // Readiness outweighs the refusal text, which is still set when the window opens here.
    tfDeviceSendReady = true;
    EXPECT_EQ(sendInfo(), "frmSendMemberInfo");
    // Readiness is taken away again so that the next result depends on the model alone. The model
    // is changed with the window open, which shows it is looked up at each click.
    tfDeviceSendReady = false;
    strSelectMachine = "QALM 810";  // a model that always takes members
    EXPECT_EQ(sendInfo(), "frmSendMemberInfo");
    // The list choice is a global, so it is put back to the ordinary member list.
    byteMemberListSource = 1;
}

TEST_F(Commands, PortScanWhileATransferRunsOnlyShowsTheProgramState) {
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    // Any link state but idle would do for a running transfer here only if the code treats it so;
    // the test uses 1 and expects the state frame in place of the port scan window.
    byteLinkTransferState = 1;
    imgShortButton_Click(0);
    EXPECT_TRUE(platform::msgboxShown().empty());
    // isHidden() reads the frame's own show or hide state, whatever its parent windows are doing,
    // which isVisible() would not.
    EXPECT_FALSE(f.fraDisplayProgramState->isHidden());
    fraDisplayProgramState_Click();
    EXPECT_TRUE(f.fraDisplayProgramState->isHidden());

    // Back to idle, so the menu item can now reach the port scan window that the busy link held
    // back.
    byteLinkTransferState = 0;
    {
        const Modal_Window_Closer closer;
        f.mnuSkill[1]->trigger();
        EXPECT_EQ(closer.last(), "frmPortScan");
    }
    EXPECT_EQ(byteLinkTransferState, 0);  // the port scan window's closing sets the link idle again
}

TEST_F(Commands, DoubleClickOnThePortIconTogglesTheAdministratorMenu) {
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    // Types a code and confirms it. A refused code leaves the box open, and its modal loop would
    // never end, so the box is rejected by hand. An accepted code may already have taken the form
    // away, hence the check for null.
    const auto codeBox = [](const char* code) {
        return Modal_Answer{"frmManagerPassword", [code](QWidget*) {
                                frmManagerPassword.txtManagerPassWord->setText(code);
                                frmManagerPassword_Confirm();
                                if (frmManagerPassword.form) frmManagerPassword.form->reject();
                            }};
    };
    EXPECT_EQ(Answer_Modals({codeBox("0000")}, imgPortOpenStateOne_DblClick), 1);
    EXPECT_FALSE(visible(f.mnuSystem));  // code refused
    EXPECT_EQ(Answer_Modals({codeBox("2580")}, imgPortOpenStateOne_DblClick), 1);
    EXPECT_TRUE(visible(f.mnuSystem));
    platform::msgboxClearShown();
    // The frame's double click is a second way to the same toggle. It is called without
    // Answer_Modals, since hiding the menu must not ask for a code.
    fraCom1_DblClick();
    EXPECT_FALSE(visible(f.mnuSystem));
    EXPECT_TRUE(platform::msgboxShown().empty());  // hiding asks nothing
}

TEST_F(Commands, BackupKeepsTheDatabasesOpenRestoreClosesAndReopensThem) {
    tfUsedMenuDB = 1;
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    // Modal windows of the menu, closed as soon as they are up; what the menu left open meanwhile.
    const auto whileOpen = [](const char* name, bool* databaseOpen) {
        // trigger() blocks inside the modal window's own event loop, so the look at the database
        // has to come from a timer that fires within that loop. It polls every 5 ms and ignores
        // other windows until the named one is active. The lambda copies the pointers, because
        // whileOpen() has returned by the time it runs.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [=] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || window->objectName() != name) return;
            *databaseOpen = objTodayMeasureDB.IsOpen();
            // The state was read before this close, since closing lets the menu handler carry on
            // and open the databases again.
            window->close();
            timer->deleteLater();
        });
        timer->start(5);
    };
    // Both start at the opposite of the expected value, so a window that never comes up fails the
    // test.
    bool openDuringBackup = false, openDuringRestore = true;
    whileOpen("frmBackUp", &openDuringBackup);
    f.mnuDB[0]->trigger();
    whileOpen("frmRestore", &openDuringRestore);
    f.mnuDB[1]->trigger();
    EXPECT_TRUE(openDuringBackup);
    EXPECT_FALSE(openDuringRestore);
    EXPECT_TRUE(objTodayMeasureDB.IsOpen());
    EXPECT_TRUE(tfMainWindowReady);

    // This item closes the main window. Its deletion is deferred to an event loop that the test
    // does not run, so the pending events are sent by hand before the form pointer is checked.
    f.mnuDB[3]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmTorvanel.form, nullptr);
}

TEST_F(Commands, TheMemberListIsReadAgainAfterARestoreReplacedTheFiles) {
    tfUsedMenuDB = 1;
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    const auto listed = [&](const QString& id) {
        // Row 0 is the heading, so the search starts at 1.
        for (int row = 1; row < f.GridMemberInfo->Rows(); ++row)
            if (f.GridMemberInfo->TextMatrix(row, 1).trimmed() == id) return true;
        return false;
    };
    // A member the files hold but the list does not show yet, as after a restore.
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, fill_finish_state) "
        "VALUES ('000000777', 'Restored', '0', '1984-05-06', 2, 168.5, 0, -1)");
    // The row went straight into the database and the list has not been read since. If it were
    // listed already, the loop below would prove nothing.
    ASSERT_FALSE(listed("000000777"));
    // The pass without a restore has to come first: once the list has been read again the member
    // stays listed, and a later check for its absence could not hold.
    for (const bool restored : {false, true}) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [=] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || window->objectName() != "frmRestore") return;
            // The flag is set while the window is still up, so it is in place when control returns
            // to the menu handler that decides whether to read the list again.
            tfDatabaseRestored = restored;
            window->close();
            timer->deleteLater();
        });
        timer->start(5);
        f.mnuDB[1]->trigger();
        EXPECT_EQ(listed("000000777"), restored) << restored;
    }
    tfDatabaseRestored = false;
}

TEST_F(Commands, ViewSwitchRunsOnlyOnARealChange) {
    showReady();
    FrmTorvanel_Controls& f = frmTorvanel;
    // The search text serves as a marker. A real switch empties it, so finding it unchanged after
    // choosing the current view shows that the switch did not run.
    f.txtSearchContent->setText("abc");
    Select_Member_List_View(1);  // view I already
    EXPECT_EQ(f.txtSearchContent->text(), "abc");
    Select_Member_List_View(2);
    EXPECT_TRUE(f.txtSearchContent->text().isEmpty());
    EXPECT_EQ(intMemberListView, 2);
    EXPECT_FALSE(f.imgShortButton[3]->isEnabled());
    EXPECT_FALSE(f.cmdResulPage->isEnabled());
    EXPECT_FALSE(f.imgSearchVerify->isHidden());
    // The search frame moves to 8250 twips in view 2 and back to 3570 in view 1. At 96 dpi these
    // are whole pixels, 550 and 238.
    EXPECT_EQ(Twips_Left(f.fraSearchMember), 8250);
    EXPECT_EQ(f.tabMemberData->property("tag").toString(), "tab2");
    // Going back has to undo each of the changes checked here, and the source of the chosen member
    // returns to list 1 as well.
    Select_Member_List_View(1);
    EXPECT_EQ(byteMemberListSource, 1);
    EXPECT_TRUE(f.imgShortButton[3]->isEnabled());
    EXPECT_TRUE(f.imgSearchVerify->isHidden());
    EXPECT_EQ(Twips_Left(f.fraSearchMember), 3570);
}

TEST_F(Commands, ExitClosesThePortsThenSavesTheSettingsThenClosesTheDatabases) {
    // Declared first and so destroyed last, which keeps the other end of the line alive until the
    // port is closed. The port mapping and the trace are set before showReady(), because the
    // window opens the port while it comes up.
    Pty analyser;
    ASSERT_FALSE(analyser.slave().isEmpty());
    mapPort(1, analyser.slave());
    intCom1Port = 1;
    traceOn("1001");
    showReady();
    // Without a port that is really open, finding it closed at the end would mean nothing.
    ASSERT_TRUE(Com1().portOpen());
    byteSearchMemberOption = 1;  // a per-window choice the closing saves

    imgShortButton_Click(7);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmTorvanel.form, nullptr);
    EXPECT_FALSE(Com1().portOpen());
    EXPECT_FALSE(objTodayMeasureDB.IsOpen());
    EXPECT_FALSE(objErrorLogDB.IsOpen());
    EXPECT_FALSE(tfMainWindowReady);
    // The value in memory is wiped first, so the 1 found after reading the table can only come
    // from what the closing stored.
    byteSearchMemberOption = 0;
    ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
    EXPECT_EQ(byteSearchMemberOption, 1);

    QFile trace(strTraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(trace.readAll()).split("\r\n");
    // Cuts up to the closing bracket and the blank after it: "[time] All_Close_Comport" becomes
    // "All_Close_Comport". The separator lines can then be compared in full.
    for (QString& line : lines) line = line.mid(line.indexOf(']') + 2);  // without the time
    // The first line from `from` on that ends with `wanted`; -1 when none (or no `from`).
    const auto at = [&](const QString& wanted, qsizetype from = 0) {
        // A start of -1 ends the loop at once and gives -1 again. One missing step therefore makes
        // all later searches fail too, instead of letting them start over from the top.
        for (qsizetype i = from; i >= 0 && i < lines.size(); ++i)
            if (lines[i].endsWith(wanted)) return i;
        return qsizetype(-1);
    };
    const qsizetype unload = at("frmTorvanel_UnLoad ");
    // Each search starts at the step before it, so a name that also occurs earlier in the trace is
    // not taken for the one written during closing.
    const qsizetype ports = at("All_Close_Comport", unload);
    const qsizetype save = at("Update_SystemManager_Option_For_EachForm_Variable", ports);
    const qsizetype interface = at("Update_InterFace_Setting", save);
    const qsizetype close = at("All_Database_Closing", interface);
    const qsizetype end = at("END TORVANEL", close);
    ASSERT_GE(unload, 0);
    EXPECT_GT(ports, unload);
    EXPECT_GT(save, ports);
    EXPECT_GT(interface, save);
    EXPECT_GT(close, interface);
    ASSERT_GT(end, close);
    // Guards the read of the line after the end mark. The line before it exists, because end is
    // greater than close and close cannot be -1 when end was found.
    ASSERT_LT(end + 1, lines.size());
    EXPECT_EQ(lines[end - 1], QString(69, '='));
    EXPECT_EQ(lines[end + 1], QString(69, '='));
}
