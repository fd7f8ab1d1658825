// The analyser link as the main window shows it: the TRELLIMAR 520 model
// question at load and its state reports on the state line, the warning of a
// vanished analyser and its return at the same path, and the receive monitor.
#include "link_fixture.h"
#include "support/mainwindow_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/qmt_block_receive.h"
#include "devicelink/port/receive_monitor.h"
#include "foundation/machine_state.h"
#include "platform/captions.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"
#include "settings/manager_login.h"
#include "support/modal_answer.h"
#include "shell/torvanel_commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <unistd.h>

using analyser_sim::Bytes;

namespace {

// The closing byte is the sum of the others: 0x02 + 0x44 + 0x06 + 0x03 = 0x4F. The tests count
// this frame to learn that the program has taken a measurement.
const Bytes kPositive = "\x02\x44\x06\x03\x4F";
const QString kWarning = "Machine Port Connection Error!!\r\nPort Closed!!";

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    // Returning false passes the event on, so the watched widget behaves as usual. A widget hidden
    // and shown again counts twice.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shown;
        return false;
    }
    int shown = 0;
};

// Runs the whole main window against the simulator. The port is mapped to a symbolic link and not
// to the pseudo-terminal itself, so a test can take the device away and bring another one back
// under the same path.
class MainWindowLinkTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A failed ASSERT in the base only returns from the base, so this check keeps the rest
        // from running on a half-made window.
        if (HasFatalFailure()) return;
        saved = strNuvaStateComment;
        Frame_Receive_Initialize();
        QMT_Block_Receive_Initialize();
        tfReceiveViewStop = tfReceiveViewHex = false;
        intUsedIDNumberLength = 8;
        Received_Record_Log.clear();
        link = root + "analyser";
    }
    void TearDown() override {
        // The window goes first, while the port and analyser it works with still exist; then
        // polling and the port stop, and only then is the pseudo-terminal released.
        closeWindow();
        Real_Time_Poll_Stop();
        All_Close_Comport(true);
        pty.reset();
        QFile::remove(link);
        strNuvaStateComment = saved;
        Frame_Receive_Initialize();
        QMT_Block_Receive_Initialize();
        tfReceiveViewStop = tfReceiveViewHex = false;
        MainWindowTest::TearDown();
    }
    // Plays `model` on a new pseudo-terminal linked at the analyser port's path.
    PtyAnalyser& plug(const char* model) {
        pty = std::make_unique<PtyAnalyser>(model);
        // symlink() fails when the name already exists, so a link left by an earlier plug() is
        // removed first.
        QFile::remove(link);
        EXPECT_EQ(::symlink(pty->sim.slavePath().c_str(), QFile::encodeName(link).constData()), 0);
        return *pty;
    }
    // Rows in the table of runtime errors; an expected loss of the device must add none.
    int errorRows() const {
        return objErrorLogDB.OpenRecordset("SELECT COUNT(*) FROM runtime_err").Fields(0).toInt();
    }
    // The day's trace file, found by today's date in the folder of the current month.
    QString trace() const {
        return QString::fromUtf8(readInstallFile("FillLog/" + QDate::currentDate().toString("yyyy-MM") + "/" +
                                                 QDate::currentDate().toString("yyyyMMdd") + ".log"));
    }

    std::unique_ptr<PtyAnalyser> pty;
    QString link;
    std::array<QString, 13> saved;
};

TEST_F(MainWindowLinkTest, Trellimar520ModelQuestionAtLoadAndItsStateReports) {
    strSelectMachine = "TRELLIMAR 520";
    PtyAnalyser& a = plug("TRELLIMAR 520");
    // Set before showReady(), because the program asks for the detail model while the window
    // loads.
    a.sim.tl520Detail = "X4";
    mapPort(1, link);
    for (size_t i = 0; i < strNuvaStateComment.size(); ++i) strNuvaStateComment[i] = "State " + QString::number(i);
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    EXPECT_EQ(strTL520DetailModel, "X4");
    // Copied into a vector so that all the flags are compared in one go and printed together on
    // failure.
    EXPECT_EQ(std::vector<bool>(std::begin(tfTL520FeatureFlags), std::end(tfTL520FeatureFlags)),
              (std::vector<bool>{true, false, true, true, true}));
    EXPECT_FALSE(f.comTargetPbf->isHidden());  // feature 1: target body fat
    EXPECT_TRUE(f.comWrestlerMode->isHidden());
    const QString status = f.stsBarPanel[1]->text();
    EXPECT_TRUE(status.contains("MACHINE : TRELLIMAR 520  X4")) << status.toStdString();

    // Written on the line by the analyser, so the report passes through port, frame assembly and
    // dispatch before it reaches the caption: text 5 with the suffix (7).
    a.sim.write(analyser_sim::frame("SI0707000"));
    QLabel* line = f.lblOmre414DoreMachineStateDisplay;
    ASSERT_TRUE(waitFor([&] { return platform::Caption(line) == "Machine State = State 5 (7)"; }, 3000))
        << platform::Caption(line).toStdString();
    EXPECT_FALSE(line->isHidden());
    a.sim.write(analyser_sim::frame("SI0000"));
    ASSERT_TRUE(waitFor([&] { return platform::Caption(line) == "Machine State = State 0"; }, 3000));
    EXPECT_TRUE(tfDeviceAtInitialDisplay);
    EXPECT_TRUE(tfDeviceSendReady);
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(MainWindowLinkTest, VanishedAnalyserIsWarnedOnceAndOpenedAgainWhenItComesBack) {
    strSelectMachine = "DELKAR DORE II";
    plug("DELKAR DORE II");
    mapPort(1, link);
    // The member is stored before the window opens, with an ID of eight digits to match the ID
    // length set in SetUp().
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, height, weight, calory, IsKgLb) "
        "VALUES (?, ?, '1', ?, ?, ?, 0)",
        {"00000123", "Kim", 170.0f, 60.0f, 2});
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    ASSERT_TRUE(tfCom1PortOpen);
    ShowCounter warnings;
    // Installed after the window is up, so only warnings shown from here on are counted. Qt drops
    // the filter by itself when the counter is destroyed.
    f.picVuviLifeCorderState->installEventFilter(&warnings);

    // The device goes away and its path with it, as an unplugged adapter's does
    // (a pseudo-terminal's number may be taken by another program meanwhile).
    pty->hangUp();
    QFile::remove(link);
    ASSERT_TRUE(waitFor([&] { return !f.picVuviLifeCorderState->isHidden(); }, 3000));
    runEventsFor(1500);  // the device watch has looked again meanwhile
    // The count stays at one although the device was still missing at later looks, so a lasting
    // loss does not show the panel again.
    EXPECT_EQ(warnings.shown, 1);
    EXPECT_EQ(platform::Caption(f.lblVuviLifeCorderState), kWarning);
    EXPECT_EQ(f.lblVuviLifeCorderState->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(Com1().portOpen());
    EXPECT_FALSE(tfCom1PortOpen);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateOne, kPortClosedImage);
    // The loss is told on the warning panel alone: no message box, no row in the error table and
    // no text in the day's error file.
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_EQ(errorRows(), 0);
    EXPECT_TRUE(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT").isEmpty());

    // A new device at the same path: the port opens again and the next measurement is stored.
    PtyAnalyser& back = plug("DELKAR DORE II");
    // Nothing here asks for the port to be opened; the program has to find the path again by
    // itself within the limit.
    ASSERT_TRUE(waitFor([] { return tfCom1PortOpen; }, 4000));
    EXPECT_TRUE(f.picVuviLifeCorderState->isHidden());
    EXPECT_EQ(platform::Caption(f.lblVuviLifeCorderState), "LifeCorder");
    EXPECT_EQ(Port_Lamps.imgPortOpenStateOne, kPortOpenImage);
    back.sim.sendMeasurement();
    ASSERT_TRUE(waitFor([&] { return back.countFromProgram(kPositive) == 1; }, 5000));
    // Read with no further wait, so the row must already be stored when the positive reply has
    // been seen.
    EXPECT_EQ(objTodayMeasureDB.OpenRecordset("SELECT COUNT(*) FROM member_data").Fields(0).toInt(), 1);
    EXPECT_EQ(warnings.shown, 1);
}

// Showing and hiding the warning also closes and opens the port, so a repeated call must not
// repeat the port's work. The trace file gives the number of closes and opens that really took
// place.
TEST_F(MainWindowLinkTest, WarningShownTwiceClosesThePortOnceAndHiddenTwiceOpensItOnce) {
    strSelectMachine = "EZA 461";
    plug("EZA 461");
    mapPort(1, link);
    showReady();
    // Switched on after loading, so the opening of the port at load does not enter the counts
    // below.
    traceOn("0001");
    const FrmTorvanel_Controls& f = frmTorvanel;
    platform::SetCaption(f.lblOmre414DoreMachineStateDisplay, "Machine State = Ready");
    fuIsWarringMessage(true, kWarning);
    fuIsWarringMessage(true, kWarning);
    EXPECT_FALSE(Com1().portOpen());
    EXPECT_FALSE(tfDeviceAtInitialDisplay);
    EXPECT_EQ(platform::Caption(f.lblOmre414DoreMachineStateDisplay), "");

    // A remembered report is put in place so that the check below proves that opening the port
    // forgets it.
    strNuvaLastStateText = "A0000";
    // The button is the first of the two hides and the direct call after it the second; together
    // they may open the port once.
    f.cmdConnectErrorClose->click();
    fuIsWarringMessage(false, QString());
    EXPECT_TRUE(Com1().portOpen());
    EXPECT_TRUE(tfDeviceAtInitialDisplay);
    EXPECT_TRUE(strNuvaLastStateText.isEmpty());  // the next report is analysed again
    EXPECT_TRUE(f.picVuviLifeCorderState->isHidden());
    EXPECT_EQ(trace().count("Analyser_Port_Close"), 1);
    EXPECT_EQ(trace().count("Analyser_Port_Open"), 1);
}

TEST_F(MainWindowLinkTest, ReceiveMonitorStopsClearsAndShowsTheQmtBytesInHex) {
    strSelectMachine = "DELKAR DORE II";
    PtyAnalyser& a = plug("DELKAR DORE II");
    mapPort(1, link);
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    // The hidden-function code box is answered with the service code.
    const Modal_Answer codeBox{"frmManagerPassword", [](QWidget*) {
                                   frmManagerPassword.txtManagerPassWord->setText("2580");
                                   frmManagerPassword_Confirm();
                                   if (frmManagerPassword.form) frmManagerPassword.form->reject();
                               }};
    // The result is the number of dialogs answered, so 1 proves that the code was asked for before
    // the view appeared.
    ASSERT_EQ(Answer_Modals({codeBox}, imgPortOpenStateTwo_DblClick), 1);
    ASSERT_FALSE(f.fraStateView->isHidden());
    EXPECT_FALSE(f.fraDataView->isHidden());
    EXPECT_TRUE(f.optViewASCHEX[0]->isChecked());
    EXPECT_EQ(f.lstStateView->count(), 0);

    a.sim.write(analyser_sim::frame("K"));
    ASSERT_TRUE(waitFor([&] { return f.lstStateView->count() == 1; }, 3000));
    EXPECT_EQ(f.lstStateView->item(0)->text(), "\x02K\x03     3");
    EXPECT_EQ(f.lstStateView->currentRow(), 0);
    EXPECT_EQ(f.txtSerialReceiveDataBuffer->toPlainText(), "K");
    f.chkReceiveDataStop->click();
    // Stop holds back the list and not the reception: the second record reaches the log while the
    // list stays at one line.
    a.sim.write(analyser_sim::frame("L"));
    ASSERT_TRUE(waitFor([] { return Received_Record_Log.size() == 2; }, 3000));
    EXPECT_EQ(f.lstStateView->count(), 1);
    f.chkReceiveDataStop->click();
    f.cmdViewClear->click();
    EXPECT_EQ(f.lstStateView->count(), 0);
    f.cmdReceivedClear->click();
    EXPECT_TRUE(f.txtSerialReceiveDataBuffer->toPlainText().isEmpty());

    // HEX VIEW: the QMT group's bytes as their values, and no record.
    strSelectMachine = "OBRU 6.6 DORE";
    f.optViewASCHEX[1]->click();
    EXPECT_TRUE(tfReceiveViewHex);
    // The literal is split because a hex escape takes in every hex digit after it; unsplit, the 1
    // would become part of the escape for STX.
    a.sim.write(Bytes("\x05H\x03\x02" "1\x03\x04"));
    ASSERT_TRUE(waitFor([&] { return f.lstStateView->count() == 1; }, 3000));
    // The values are written in decimal and without gaps: 05 48 03 02 31 03 04 in hex become 5,
    // 72, 3, 2, 49, 3, 4, which read together as 572324934.
    EXPECT_EQ(f.lstStateView->item(0)->text(), "57232493" "4");
    // The log keeps its two earlier records, and the text box keeps its 1 after the EOT, as no
    // record is made in this view.
    EXPECT_EQ(Received_Record_Log.size(), 2u);
    EXPECT_EQ(f.txtSerialReceiveDataBuffer->toPlainText(), "1");

    // Hiding needs no code, so the call is made without a prepared answer. It hides the list but
    // leaves the data view open.
    imgPortOpenStateTwo_DblClick();
    EXPECT_TRUE(f.fraStateView->isHidden());
    EXPECT_FALSE(f.fraDataView->isHidden());

    // Shown again: ASC VIEW, STOP released and the list emptied.
    f.chkReceiveDataStop->click();
    // Stop is on, HEX is chosen and one line is in the list, so each reset checked below starts
    // from a state that differs from it.
    ASSERT_TRUE(tfReceiveViewStop);
    ASSERT_EQ(f.lstStateView->count(), 1);
    ASSERT_EQ(Answer_Modals({codeBox}, imgPortOpenStateTwo_DblClick), 1);
    EXPECT_FALSE(f.fraStateView->isHidden());
    EXPECT_EQ(f.lstStateView->count(), 0);
    EXPECT_TRUE(f.optViewASCHEX[0]->isChecked());
    EXPECT_FALSE(tfReceiveViewHex);
    EXPECT_FALSE(f.chkReceiveDataStop->isChecked());
    EXPECT_FALSE(tfReceiveViewStop);
}

// The data view, while it is shown, follows a QMT transmission read by read,
// DATA CLEAR included, and empties at its EOT.
TEST_F(MainWindowLinkTest, DataViewFollowsTheQmtPartsAcrossReadsAndAClear) {
    strSelectMachine = "OBRU 6.6 DORE";
    plug("OBRU 6.6 DORE");
    mapPort(1, link);
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    f.fraDataView->show();
    const auto partOne = [&] { return f.txtSerialReceiveDataBuffer->toPlainText(); };
    const auto partTwo = [&] { return f.txtSerialReceiveBloodDataBuffer->toPlainText(); };
    // Handed straight to the receiver, not over the line, so the test decides exactly where one
    // read ends and the next begins.
    QMT_Block_Receive_Read(QByteArray("\x05H\x03\x02" "12,3"));
    EXPECT_EQ(partOne(), "12,3");
    QMT_Block_Receive_Read(QByteArray("4,5"));
    EXPECT_EQ(partOne(), "12,34,5");
    f.cmdReceivedClear->click();
    EXPECT_TRUE(partOne().isEmpty());
    QMT_Block_Receive_Read(QByteArray("6\x03\x02" "7"));
    // Clear emptied the box but not the receiver's own buffer, so the next read brings back the
    // whole part: 12,3 then 4,5 then 6. The ETX and STX in this read end part 1 and start part 2.
    EXPECT_EQ(partOne(), "12,34,56");
    EXPECT_EQ(partTwo(), "7");
    QMT_Block_Receive_Read(QByteArray("8"));
    EXPECT_EQ(partTwo(), "78");
    QMT_Block_Receive_Read(QByteArray("\x03\x04"));
    EXPECT_TRUE(partOne().isEmpty());
    EXPECT_TRUE(partTwo().isEmpty());
    // The record joins both parts with a comma and ends with a space: 12,34,56 and 78 become
    // "12,34,56,78 ".
    EXPECT_EQ(Received_Record_Log.back().text, "12,34,56,78 ");
}

// While the data view is hidden its boxes are left as they are; shown, they
// hold the last texts: the frame received meanwhile and the part being received.
TEST_F(MainWindowLinkTest, HiddenDataViewGetsTheLastTextsWhenShown) {
    strSelectMachine = "OBRU 6.6 DORE";
    plug("OBRU 6.6 DORE");
    mapPort(1, link);
    showReady();
    const FrmTorvanel_Controls& f = frmTorvanel;
    ASSERT_TRUE(f.fraDataView->isHidden());
    const auto partOne = [&] { return f.txtSerialReceiveDataBuffer->toPlainText(); };
    const auto partTwo = [&] { return f.txtSerialReceiveBloodDataBuffer->toPlainText(); };
    QMT_Block_Receive_Read(QByteArray("\x05H\x03\x02" "12,3"));
    QMT_Block_Receive_Read(QByteArray("4\x03\x02" "7"));
    EXPECT_TRUE(partOne().isEmpty());
    f.fraDataView->show();
    // Showing the frame fills both boxes at once, with no further read needed.
    EXPECT_EQ(partOne(), "12,34");
    EXPECT_EQ(partTwo(), "7");
    QMT_Block_Receive_Read(QByteArray("8"));
    EXPECT_EQ(partTwo(), "78");

    // Hidden again: more of part 2 and DATA CLEAR; then a frame of the other models.
    f.fraDataView->hide();
    QMT_Block_Receive_Read(QByteArray("9"));
    f.cmdReceivedClear->click();
    f.fraDataView->show();
    // Part 1 had already ended, so after the clear nothing brings it back. Part 2 is still being
    // received and returns whole, with the 9 that came while the view was hidden.
    EXPECT_TRUE(partOne().isEmpty());
    EXPECT_EQ(partTwo(), "789");
    f.fraDataView->hide();
    Frame_Assemble_Read(QByteArray("\x02" "K\x03"));
    // The frame has been taken, but the hidden box keeps its empty text until the view is shown.
    EXPECT_EQ(partOne(), "");
    f.fraDataView->show();
    EXPECT_EQ(partOne(), "K");
}

}  // namespace
