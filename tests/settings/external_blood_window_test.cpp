// The blood-pressure monitor settings window: its options, the monitor port
// opened as it is chosen, and Apply.
#include "settings_fixture.h"

#include "blood_monitor_sim.h"
#include "database/settings.h"
#include "devicelink/blood/frm_external_blood.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "platform/commport.h"
#include "platform/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

namespace {

// Gives each test two simulated monitors, one on port 2 and one on port 3, and a port 9 whose
// device path does not exist. A test can thus tell by the device path which monitor is open. The
// settings globals outlive a test, so they are saved here and put back at the end.
class ExternalBloodWindow : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // A fatal assertion in the base class only leaves the base function, so its failure has to
        // be asked for here before going on.
        if (HasFatalFailure()) return;
        for (analyser_sim::BloodMonitor* m : {&monitorA, &monitorB}) {
            std::string error;
            ASSERT_TRUE(m->open(&error)) << error;
        }
        mapPort(2, QString::fromStdString(monitorA.slavePath()));
        mapPort(3, QString::fromStdString(monitorB.slavePath()));
        mapPort(9, root + "no-such-device");
        // The values must stand in the same order as in the std::tie of TearDown. Two swapped
        // flags, or the two port numbers swapped, would still compile and would restore the wrong
        // globals.
        saved = {tfUseCardState, tfBloodDataReceived, tfBloodPRPDisplay, tfBloodMeanDisplay, tfUsedDefaultSetting,
                 intCom1Port, intCom2Port};
        tfUseCardState = true;
        tfBloodDataReceived = tfBloodPRPDisplay = true;
        tfBloodMeanDisplay = false;
        // The analyser sits on port 1 and the monitor on port 2, so the window starts on monitorA
        // and choosing port 1 collides with the analyser.
        intCom1Port = 1;
        intCom2Port = 2;
        strCom2BaudRate = "1200", strCom2Parity = "E", strCom2DataBit = "8", strCom2StopBit = "2";
        // The tests count the messages shown, so the count has to start from nothing.
        platform::msgboxClearShown();
    }
    void TearDown() override {
        // The window is unloaded while the test's values still hold; the saved ones come back
        // after it.
        Unload_frmExternalBlood();
        byteBloodDataWaitState = 0;
        std::tie(tfUseCardState, tfBloodDataReceived, tfBloodPRPDisplay, tfBloodMeanDisplay, tfUsedDefaultSetting,
                 intCom1Port, intCom2Port) = saved;
        SettingsTest::TearDown();
    }

    // Returns the global controls themselves, the same object that choosePort and click work on.
    // Once Apply has closed the window its form is null, so the tests then read nothing but that
    // pointer.
    FrmExternalBlood_Controls& open() {
        Show_frmExternalBlood(true);
        EXPECT_TRUE(frmExternalBlood.form && frmExternalBlood.active);
        return frmExternalBlood;
    }
    // The list begins with port 1, so port 3 is index 2. The click handler is called by hand after
    // the index is set.
    static void choosePort(int port) {
        frmExternalBlood.cobSerialCom2Port->setCurrentIndex(port - 1);
        cobSerialCom2Port_Click();
    }
    static void click(QCheckBox* box) {
        // QCheckBox::setChecked does not emit clicked, so the handler of the measuring box is
        // called directly afterwards. The other boxes are only toggled.
        box->setChecked(!box->isChecked());
        if (box == frmExternalBlood.chkMeasureBloodData) chkMeasureBloodData_Click();
    }

    analyser_sim::BloodMonitor monitorA, monitorB;
    std::tuple<bool, bool, bool, bool, bool, int, int> saved;
};

}  // namespace

TEST_F(ExternalBloodWindow, ShowsTheSettingsAndOpensTheMonitorPort) {
    FrmExternalBlood_Controls& w = open();
    EXPECT_EQ(w.form->windowTitle(), "External Blood Setting");
    EXPECT_TRUE(w.chkMeasureBloodData->isChecked());
    EXPECT_TRUE(w.chkDisplayBloodPRP->isChecked());
    EXPECT_FALSE(w.chkDisplayMean->isChecked());
    EXPECT_EQ(w.cobSerialCom2Port->currentText(), "2");
    EXPECT_EQ(w.cobSerialCom2Port->count(), 16);
    EXPECT_EQ(w.cobExternalBloodMachine->currentText(), "UDEX-Twin");
    EXPECT_EQ(w.lblPortState->text(), "Port : Open");
    // The lamp of the second port has to agree with the label in the window and with the port
    // object, so all three are checked.
    EXPECT_EQ(Port_Lamps.imgPortOpenStateTwo, kPortOpenImage);
    EXPECT_TRUE(Com2().portOpen());
    EXPECT_EQ(Com2().devicePath(), QString::fromStdString(monitorA.slavePath()));
    // The settings string has the order baud rate, parity, data bits, stop bits, unlike the order
    // in which SetUp assigns them only in its layout as one text.
    EXPECT_EQ(Com2().settings(), "1200,E,8,2");
    EXPECT_FALSE(w.picDetailSetting->isVisible());

    // Unchecking "Measure Blood Data" unchecks and disables both display options.
    click(w.chkMeasureBloodData);
    EXPECT_FALSE(w.chkDisplayBloodPRP->isChecked());
    EXPECT_FALSE(w.chkDisplayBloodPRP->isEnabled());
    EXPECT_FALSE(w.chkDisplayMean->isEnabled());
    // The options alone change no option table.
    const QStringList stored = allRows();
    // The answer is queued before Apply, because the question is asked and answered inside that
    // call.
    platform::msgboxQueueAnswer(platform::vbYes);
    ExternalBlood_cmdApply_Click();
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "The blood pressure monitor settings were changed.\r\nDo you want to apply the changes?");
    EXPECT_FALSE(tfBloodDataReceived || tfBloodPRPDisplay || tfBloodMeanDisplay);
    EXPECT_EQ(intCom2Port, 2);
    EXPECT_EQ(allRows(), stored);
    EXPECT_EQ(frmExternalBlood.form, nullptr);
}

TEST_F(ExternalBloodWindow, ChoosingAPortReopensTheMonitorPortAtOnce) {
    // Stands for a reading still being waited for when the window opens; choosing a port has to
    // reset it to 0.
    byteBloodDataWaitState = 1;
    FrmExternalBlood_Controls& w = open();
    // The analyser's own port is never the monitor's; the waiting reading is given up.
    choosePort(1);
    EXPECT_EQ(w.lblPortState->text(), "Port : Close");
    EXPECT_FALSE(Com2().portOpen());
    EXPECT_EQ(byteBloodDataWaitState, 0);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateTwo, kPortClosedImage);
    // A port without a device: closed, and no message.
    choosePort(9);
    EXPECT_EQ(w.lblPortState->text(), "Port : Close");
    EXPECT_TRUE(shownTexts().empty());
    // A valid choice after two failed ones must open again, now on the second monitor.
    choosePort(3);
    EXPECT_EQ(w.lblPortState->text(), "Port : Open");
    EXPECT_EQ(Com2().devicePath(), QString::fromStdString(monitorB.slavePath()));

    // "No" applies nothing: the port chosen last stays open, the setting keeps its number.
    const QStringList stored = allRows();
    platform::msgboxQueueAnswer(platform::vbNo);
    ExternalBlood_cmdApply_Click();
    EXPECT_EQ(intCom2Port, 2);
    EXPECT_TRUE(tfBloodDataReceived);
    EXPECT_EQ(allRows(), stored);
    EXPECT_TRUE(Com2().portOpen());
    // The open port and the stored setting may differ after "No": the port object is on 3 while
    // intCom2Port is still 2.
    EXPECT_EQ(Com2().commPort(), 3);
}

TEST_F(ExternalBloodWindow, ApplyStoresANewPortAndReopensTheMonitorOnIt) {
    open();
    // Choosing the port already opens it, but the setting and its table row change only in the
    // Apply below.
    choosePort(3);
    platform::msgboxQueueAnswer(platform::vbYes);
    ExternalBlood_cmdApply_Click();
    EXPECT_EQ(intCom2Port, 3);
    EXPECT_TRUE(row("option_for_serial_port").contains("com2_port=3")) << row("option_for_serial_port").join(" ").toStdString();
    EXPECT_TRUE(Com2().portOpen());
    EXPECT_EQ(Com2().devicePath(), QString::fromStdString(monitorB.slavePath()));
    EXPECT_EQ(Com2().settings(), "1200,E,8,2");
    EXPECT_EQ(Port_Lamps.imgPortOpenStateTwo, kPortOpenImage);

    // Nothing changed: the window closes without a question.
    platform::msgboxClearShown();
    // The window now loads with port 3 as its stored value, so Apply finds no difference and asks
    // nothing.
    open();
    ExternalBlood_cmdApply_Click();
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_EQ(frmExternalBlood.form, nullptr);
}

TEST_F(ExternalBloodWindow, DetailPanelLocksTheWindowUntilHidden) {
    // With the default setting off the detail button can be used, and the panel shows the stored
    // line values rather than those of a model.
    tfUsedDefaultSetting = false;
    FrmExternalBlood_Controls& w = open();
    EXPECT_TRUE(w.cmdDetail->isEnabled());
    EXPECT_EQ(w.cobSerialCom2Baudrate->currentText(), "1200");
    EXPECT_EQ(w.cobSerialCom2StopBit->currentText(), "2");
    cmdDetail_Click();
    EXPECT_TRUE(w.picDetailSetting->isVisible());
    // The three states are joined by "or" inside EXPECT_FALSE, so one control left enabled is
    // enough to fail.
    EXPECT_FALSE(w.cmdApply->isEnabled() || w.cmdClose->isEnabled() || w.fraSetting->isEnabled());
    cmdHidden_Click();
    EXPECT_FALSE(w.picDetailSetting->isVisible());
    EXPECT_TRUE(w.cmdApply->isEnabled() && w.cmdClose->isEnabled() && w.chkDisplayMean->isEnabled());
}

TEST_F(ExternalBloodWindow, AMonitorPortHeldElsewhereIsReportedAndTheListGoesBack) {
    // A second port object takes port 3 first, so the window's own attempt to open it is turned
    // down with error 8005.
    platform::CommPort other;
    ASSERT_TRUE(other.setCommPort(3));
    ASSERT_TRUE(other.setPortOpen(true));
    FrmExternalBlood_Controls& w = open();
    choosePort(3);
    EXPECT_EQ(w.lblPortState->text(), "Port : Close");
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_TRUE(shownTexts()[0].startsWith("Error Code : 8005\r\n\r\nError Description :"))
        << shownTexts()[0].toStdString();
    // The list returns to the stored port 2, but that port is not opened again: the monitor stays
    // closed after the failed choice.
    EXPECT_EQ(w.cobSerialCom2Port->currentText(), "2");
    EXPECT_FALSE(Com2().portOpen());
}
