/*
 * Brings up the main window for a test on its own install folder and afterwards puts the saved
 * settings back. Much of the window's state is in globals, so SetUp saves the settings, opens the
 * databases and resets the shell's state, and TearDown undoes this in a set order. A test calls
 * load or showReady in between; both clear the message boxes that came up on the way, so that
 * shownTexts gives those the test itself caused.
 */
#include "support/mainwindow_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/main_form.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "platform/twips.h"
#include "settings/manager_login.h"
#include "shell/frm_torvanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

void MainWindowTest::SetUp() {
    // Read before the base SetUp, which sets strMultiCountry to ENGLISH. The values are matched by
    // position, so their order has to be that of the members of Saved_Settings.
    saved = {strSelectMachine, strMultiCountry, strDateFormat, strShortDateFormat, strTimeFormat,
             intUsedIDNumberLength, tfCharIDState, tfAgeApplyOption, tfDecimalComma, tfRunoWHRVSRDisplay,
             byteSearchMemberOption, intNUVAUSBState};
    InstallFixture::SetUp();
    platform::setScreenDpiOverride(96);
    // A failed assertion inside prepareInstall only leaves that function; this wrapper stops SetUp
    // as well.
    ASSERT_NO_FATAL_FAILURE(prepareInstall());
    ASSERT_TRUE(All_Database_Openning());
    mapPort(1, root + "no-such-port-1");
    mapPort(2, root + "no-such-port-2");
    resetShellState();
    platform::msgboxClearShown();
}

void MainWindowTest::TearDown() {
    // The window goes first, before the ports and databases behind it are closed.
    closeWindow();
    All_Close_Comport(true);
    All_Database_Closing();
    platform::Database_Release_Idle();
    resetShellState();
    platform::setScreenDpiOverride(0);
    InstallFixture::TearDown();
    // Put back after the base TearDown, which sets strMultiCountry to ENGLISH once more.
    strSelectMachine = saved.model;
    strMultiCountry = saved.country;
    strDateFormat = saved.dateFormat;
    strShortDateFormat = saved.shortDateFormat;
    strTimeFormat = saved.timeFormat;
    intUsedIDNumberLength = saved.idLength;
    tfCharIDState = saved.charIDs;
    tfAgeApplyOption = saved.koreanAge;
    tfDecimalComma = saved.decimalComma;
    tfRunoWHRVSRDisplay = saved.runoRatio;
    byteSearchMemberOption = saved.searchOption;
    intNUVAUSBState = saved.usbState;
}

void MainWindowTest::resetShellState() {
    tfCurrentIsKgLb = false;
    tfUsedMenuDB = 0;
    tfManagerPasswordState = false;
    tfMainWindowReady = false;
    tfTL520WeightInputFlag = false;
    const bool features[5] = {false, false, true, true, true};
    std::copy(std::begin(features), std::end(features), tfTL520FeatureFlags);
    strTL520DetailModel.clear();
    tfDeviceAtInitialDisplay = false;
    tfDeviceSendReady = false;
    byteLinkTransferState = 0;
    strSendMemberImpossible.clear();
    byteMemberListSource = 1;
    intMemberListView = 1;
    sngFormWidthRatio = 1.0f;
    sngFormHeightRatio = 1.0f;
    sngMemberGridWidthRatio = 1.0f;
    sngVerifyGridWidthRatio = 1.0f;
}

QMainWindow* MainWindowTest::load() {
    QMainWindow* window = Load_frmTorvanel();
    platform::msgboxClearShown();
    return window;
}

QMainWindow* MainWindowTest::showReady() {
    QMainWindow* window = load();
    window->show();
    QCoreApplication::processEvents();
    frmTorvanel_Form_Activate();
    platform::msgboxClearShown();
    return window;
}

void MainWindowTest::closeWindow() {
    if (!frmTorvanel.form) return;
    frmTorvanel.form->close();
    // Deferred deletes are not run by processEvents when no event loop is running, so they are
    // sent explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void MainWindowTest::mapPort(int port, const QString& device) {
    ASSERT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel", "Com" + QString::number(port) + "Device",
                                             device, "CP1252"));
}

std::vector<QString> MainWindowTest::shownTexts() {
    std::vector<QString> out;
    for (const platform::ShownMessage& m : platform::msgboxShown()) out.push_back(m.text);
    return out;
}

bool MainWindowTest::visible(const QAction* action) { return action && action->isVisible(); }
// A QMenu itself is visible only while popped up; its action tells whether the menu is offered.
bool MainWindowTest::visible(const QMenu* menu) { return menu && menu->menuAction()->isVisible(); }
