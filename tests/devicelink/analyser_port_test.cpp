// Opening and closing the analyser and blood-monitor ports from the settings.
#include "link_fixture.h"

#include "database/settings.h"
#include "devicelink/port/analyser_port.h"
#include "platform/msgbox.h"

#include <QDate>
#include <termios.h>

// Opens and closes the two serial ports through Serial_Port_Setting and All_Close_Comport, with
// pseudo-terminals in place of the devices. A test first sets the settings globals and maps a port
// number to a device path, then makes the call. It compares four kinds of result: the state of the
// port objects, the open flags, the lamps, and the messages or warnings shown. These can differ
// from one another, above all after a close.
class AnalyserPortTest : public LinkFixture {
protected:
    QString errorFile() const {
        return QString::fromUtf8(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT"));
    }
};

TEST_F(AnalyserPortTest, OpensAtTheStoredSettings) {
    PtyAnalyser& a = analyser("QALM 410");
    strCom1BaudRate = "19200";
    strCom1Parity = "E";
    int changes = 0;
    Port_Lamps_Changed = [&] { ++changes; };
    openAnalyserPort();
    EXPECT_TRUE(Com1().portOpen());
    EXPECT_EQ(Com1().settings(), "19200,E,8,1");
    termios tio{};
    // The master end of a pseudo-terminal reports the line settings made at the other end, so this
    // checks the speed really applied and not just the stored text.
    ASSERT_EQ(tcgetattr(a.sim.masterFd(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));
    EXPECT_EQ(Com1().InputLen, 1024);
    EXPECT_EQ(Com1().InputMode, platform::comInputModeBinary);
    EXPECT_EQ(Com1().RThreshold, 1);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateOne, kPortOpenImage);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateTwo, kPortClosedImage);
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(platform::msgboxShown().empty());  // the pseudo-terminal's refused DTR and RTS are no error

    // Called again while open: nothing is reopened and new settings are not applied.
    strCom1BaudRate = "38400";
    Serial_Port_Setting();
    EXPECT_TRUE(tfCom1PortOpen);
    EXPECT_EQ(Com1().settings(), "19200,E,8,1");
}

TEST_F(AnalyserPortTest, MissingDeviceGivesTheClosedLampAndNoMessage) {
    // A device that does not exist is a quiet outcome: flag and lamp say closed, with no message
    // box and no log entry, unlike the occupied port in the next test.
    mapPort(1, root + "no-such-port");
    Serial_Port_Setting();
    EXPECT_FALSE(tfCom1PortOpen);
    EXPECT_FALSE(Com1().portOpen());
    EXPECT_EQ(Port_Lamps.imgPortOpenStateOne, kPortClosedImage);
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_TRUE(errorFile().isEmpty());
}

TEST_F(AnalyserPortTest, PortHeldByAnotherProgramIsShownOnce) {
    PtyAnalyser& a = analyser("DELKAR DORE II");
    // Number 9 is a second name for the analyser's own device, so holder occupies exactly what
    // port 1 leads to.
    mapPort(9, QString::fromStdString(a.sim.slavePath()));
    platform::CommPort holder;
    ASSERT_TRUE(holder.setCommPort(9));
    ASSERT_TRUE(holder.setPortOpen(true));
    Serial_Port_Setting();
    EXPECT_FALSE(tfCom1PortOpen);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateOne, kPortClosedImage);
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith("Error Code : 8005\r\n\r\nError Description :"));
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbCritical);
    EXPECT_TRUE(errorFile().contains("Serial_Port_Setting   Error Code : 8005   Error Description : "));
}

TEST_F(AnalyserPortTest, BadSettingsTextIsReported) {
    analyser("DELKAR DORE II");
    // The settings text is built as baud rate, parity, data bits, stop bits, so this value ends up
    // last in 38400,N,8,1.5.
    strCom1StopBit = "1.5";
    Serial_Port_Setting();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith("Error Code : 380\r\n\r\n"));
    EXPECT_TRUE(platform::msgboxShown()[0].text.contains("38400,N,8,1.5"));
    // The refused text must not remain as the port's settings.
    EXPECT_NE(Com1().settings(), "38400,N,8,1.5");
}

TEST_F(AnalyserPortTest, BloodMonitorPort) {
    PtyAnalyser& a = analyser("DELKAR DORE II");
    PtyAnalyser blood("DELKAR DORE II");
    mapPort(2, QString::fromStdString(blood.sim.slavePath()));

    tfUseCardState = true;
    openAnalyserPort();
    EXPECT_TRUE(tfCom2PortOpen);
    EXPECT_EQ(Com2().settings(), "1200,E,8,2");
    EXPECT_EQ(Port_Lamps.imgPortOpenStateTwo, kPortOpenImage);

    // Monitor no longer used: its port is closed.
    tfUseCardState = false;
    Serial_Port_Setting();
    EXPECT_FALSE(Com2().portOpen());
    EXPECT_FALSE(tfCom2PortOpen);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateTwo, kPortClosedImage);

    // Both on the same number: only the analyser port.
    tfUseCardState = true;
    // Use of the monitor is switched on again, so the shared number is the only thing left that
    // keeps Com2 closed.
    intCom2Port = 1;
    Serial_Port_Setting();
    EXPECT_TRUE(tfCom1PortOpen);
    EXPECT_FALSE(Com2().portOpen());
    EXPECT_FALSE(tfCom2PortOpen);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateTwo, kPortClosedImage);
    (void)a;
}

TEST_F(AnalyserPortTest, ClosingLeavesFlagsAndIconsToTheNextOpening) {
    analyser("DELKAR DORE II");
    PtyAnalyser blood("DELKAR DORE II");
    mapPort(2, QString::fromStdString(blood.sim.slavePath()));
    tfUseCardState = true;
    openAnalyserPort();
    ASSERT_TRUE(tfCom2PortOpen);

    // With false only the analyser port is closed. Its red lamp changes at once, but
    // tfCom1PortOpen and the image still say open, so after a close the port object is the one to
    // ask.
    All_Close_Comport(false);
    EXPECT_FALSE(Com1().portOpen());
    EXPECT_TRUE(Port_Lamps.shpCom1Red);
    EXPECT_TRUE(Com2().portOpen());
    EXPECT_FALSE(Port_Lamps.shpCom2Red);
    EXPECT_TRUE(tfCom1PortOpen);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateOne, kPortOpenImage);

    All_Close_Comport(true);
    EXPECT_FALSE(Com2().portOpen());
    EXPECT_TRUE(Port_Lamps.shpCom2Red);

    // The flag was still true after the first close, yet the port must open again: the decision to
    // open cannot rest on tfCom1PortOpen alone.
    Serial_Port_Setting();
    EXPECT_TRUE(Com1().portOpen());
    EXPECT_TRUE(Com2().portOpen());
}

TEST_F(AnalyserPortTest, ClosingTheFarEndGivesOneWarningAndAClosedPort) {
    PtyAnalyser& a = analyser("DELKAR DORE II");
    openAnalyserPort();
    QStringList warnings;
    Port_Warning_Show = [&](const QString& text) { warnings << text; };
    a.hangUp();
    ASSERT_TRUE(waitFor([&] { return !warnings.isEmpty(); }, 5000));
    // Keeps events running for another 300 ms after the first warning, so that a repeated one
    // would be caught by the exact list comparison below.
    runEventsFor(300);
    EXPECT_EQ(warnings, QStringList{"Machine Port Connection Error!!\r\nPort Closed!!"});
    EXPECT_FALSE(Com1().portOpen());
    EXPECT_FALSE(tfCom1PortOpen);
    EXPECT_EQ(Port_Lamps.imgPortOpenStateOne, kPortClosedImage);
    // The loss is told through Port_Warning_Show, not through a message box.
    EXPECT_TRUE(platform::msgboxShown().empty());
}
