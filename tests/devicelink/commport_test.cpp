// The communications-port class over a pseudo-terminal.
#include "link_fixture.h"
#include "platform/commport.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

using platform::CommPort;
using platform::parseCommSettings;

// Checks the settings-text parser alone, then drives CommPort against a pseudo-terminal whose
// master end the test holds. A port is given its number and settings, then opened, and mapPort
// decides which device a number leads to. What the program does is judged from the master side by
// reading line settings and bytes there, and what arrives is collected through the port's events.
// Refusals are checked by their return value and, in most of the port tests, by lastError.
TEST(CommSettingsText, AcceptsWhatAPortCanHonour) {
    // The parity letter may be lower case, as in "9600,o,7,1", and blanks around a field are
    // ignored, as in "19200, M ,5, 1".
    struct Case {
        const char* text;
        qint32 baud;
        QSerialPort::Parity parity;
        QSerialPort::DataBits data;
        QSerialPort::StopBits stop;
    } cases[] = {
        {"38400,N,8,1", 38400, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop},
        {"1200,E,8,2", 1200, QSerialPort::EvenParity, QSerialPort::Data8, QSerialPort::TwoStop},
        {"9600,o,7,1", 9600, QSerialPort::OddParity, QSerialPort::Data7, QSerialPort::OneStop},
        {"19200, M ,5, 1", 19200, QSerialPort::MarkParity, QSerialPort::Data5, QSerialPort::OneStop},
        {"115200,S,6,2", 115200, QSerialPort::SpaceParity, QSerialPort::Data6, QSerialPort::TwoStop},
    };
    for (const Case& c : cases) {
        const auto line = parseCommSettings(c.text);
        ASSERT_TRUE(line.has_value()) << c.text;
        EXPECT_EQ(line->baudRate, c.baud) << c.text;
        EXPECT_EQ(line->parity, c.parity) << c.text;
        EXPECT_EQ(line->dataBits, c.data) << c.text;
        EXPECT_EQ(line->stopBits, c.stop) << c.text;
    }
}

TEST(CommSettingsText, RefusesWhatAPortCannotHonour) {
    // There must be exactly four fields, separated by commas. 14400 is refused although it is a
    // plain positive number, and so are 1.5 stop bits and data bits just outside 5 to 8.
    for (const char* text : {"", "38400", "38400,N,8", "38400,N,8,1,1", "38400,X,8,1", "38400,,8,1", "38400,NN,8,1",
                             "38400,N,4,1", "38400,N,9,1", "38400,N,8,1.5", "38400,N,8,0", "abc,N,8,1",
                             "14400,N,8,1", "0,N,8,1", "-9600,N,8,1", "38400;N;8;1"})
        EXPECT_FALSE(parseCommSettings(text).has_value()) << text;
}

class CommPortTest : public LinkFixture {};

// Without a mapping, number n stands for /dev/ttyS(n-1), so 1 gives ttyS0 and 16 gives ttyS15.
// Mapping 3 leaves its neighbour 4 on the default.
TEST_F(CommPortTest, PortNumbersMapToDevicesBySetting) {
    EXPECT_EQ(platform::commPortDevicePath(1), "/dev/ttyS0");
    EXPECT_EQ(platform::commPortDevicePath(16), "/dev/ttyS15");
    mapPort(3, "/dev/ttyUSB0");
    EXPECT_EQ(platform::commPortDevicePath(3), "/dev/ttyUSB0");
    EXPECT_EQ(platform::commPortDevicePath(4), "/dev/ttyS3");

    CommPort port;
    EXPECT_FALSE(port.setCommPort(0));
    EXPECT_EQ(port.lastError(), platform::comPortInvalid);
    EXPECT_FALSE(port.setCommPort(17));
    // Choosing a number does not open the device, so this passes whether or not /dev/ttyUSB0
    // exists.
    EXPECT_TRUE(port.setCommPort(3));
    EXPECT_EQ(port.devicePath(), "/dev/ttyUSB0");
}

// A refused text must leave the earlier settings whole, not half replaced, and the error text
// quotes what was refused.
TEST_F(CommPortTest, BadSettingsTextIsAnErrorAndKeepsTheOldOne) {
    CommPort port;
    ASSERT_TRUE(port.setSettings("19200,E,8,2"));
    EXPECT_FALSE(port.setSettings("19200,E,8,1.5"));
    EXPECT_EQ(port.lastError(), platform::comInvalidPropertyValue);
    EXPECT_TRUE(port.lastErrorText().contains("19200,E,8,1.5"));
    EXPECT_EQ(port.settings(), "19200,E,8,2");
}

TEST_F(CommPortTest, OpensAPseudoTerminalAtItsSettings) {
    // Declared before the port, so that the port is destroyed first and the pseudo-terminal
    // outlives it.
    PtyAnalyser a("DELKAR DORE II");
    mapPort(2, QString::fromStdString(a.sim.slavePath()));
    CommPort port;
    port.DTREnable = true;
    port.RTSEnable = true;  // a pseudo-terminal refuses both; that is no error
    ASSERT_TRUE(port.setSettings("19200,E,7,2"));
    ASSERT_TRUE(port.setCommPort(2));
    ASSERT_TRUE(port.setPortOpen(true)) << port.lastErrorText().toStdString();
    EXPECT_TRUE(port.portOpen());

    termios tio{};
    // The master end reports the speed and stop bits that the program set on the slave end.
    ASSERT_EQ(tcgetattr(a.sim.masterFd(), &tio), 0);
    // A pseudo-terminal keeps eight bits and no parity whatever is asked.
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    // Parity and data bits cannot be read back from the device here, so the port's own record of
    // them is checked instead.
    EXPECT_EQ(port.lineSettings().parity, QSerialPort::EvenParity);
    EXPECT_EQ(port.lineSettings().dataBits, QSerialPort::Data7);

    // New settings apply at once to the open port; the number does not change while open.
    ASSERT_TRUE(port.setSettings("38400,N,8,1"));
    ASSERT_EQ(tcgetattr(a.sim.masterFd(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B38400));
    EXPECT_FALSE(port.setCommPort(3));
    EXPECT_EQ(port.lastError(), platform::comPortOpen);

    // A second opener finds the device held.
    CommPort other;
    // The number itself is accepted while another object holds the device; the clash shows up at
    // opening.
    ASSERT_TRUE(other.setCommPort(2));
    EXPECT_FALSE(other.setPortOpen(true));
    EXPECT_EQ(other.lastError(), platform::comPortAlreadyOpen);
}

// A missing device gives the same error code as a number out of range, but at opening and not when
// the number is chosen.
TEST_F(CommPortTest, MissingDeviceIsAnInvalidPortNumber) {
    mapPort(5, root + "no-such-device");
    CommPort port;
    ASSERT_TRUE(port.setCommPort(5));
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_EQ(port.lastError(), platform::comPortInvalid);
    EXPECT_FALSE(port.portOpen());
}

TEST_F(CommPortTest, InputTakesAtMostInputLenAndTheRestRaisesTheEventAgain) {
    PtyAnalyser a("DELKAR DORE II");
    mapPort(2, QString::fromStdString(a.sim.slavePath()));
    CommPort port;
    port.RThreshold = 1;
    port.InputMode = platform::comInputModeBinary;
    // With 3000 bytes sent, at least three inputs are needed, for example 1024 + 1024 + 952.
    port.InputLen = 1024;
    ASSERT_TRUE(port.setCommPort(2));
    ASSERT_TRUE(port.setPortOpen(true));
    QByteArray got;
    int largest = 0;
    QObject::connect(&port, &CommPort::OnComm, [&] {
        EXPECT_EQ(port.commEvent(), platform::comEvReceive);
        // The handler reads once per event and does not loop. Bytes beyond InputLen therefore
        // arrive in full only if the port raises OnComm again for what is left.
        const QByteArray bytes = port.input();
        largest = std::max(largest, static_cast<int>(bytes.size()));
        got += bytes;
    });
    std::string sent;
    // The values run from 0 to 255 and start over, so control bytes that a terminal line might
    // translate or act on, such as CR and XON, are among them.
    for (int i = 0; i < 3000; ++i) sent += static_cast<char>(i % 256);  // every byte value passes unchanged
    a.sim.write(sent);
    ASSERT_TRUE(waitFor([&] { return got.size() >= 3000; }, 5000)) << got.size();
    EXPECT_EQ(got, toQt(sent));
    EXPECT_LE(largest, 1024);
}

TEST_F(CommPortTest, OutputIsOnTheWireWhenItReturns) {
    PtyAnalyser a("DELKAR DORE II");
    mapPort(2, QString::fromStdString(a.sim.slavePath()));
    CommPort port;
    ASSERT_TRUE(port.setCommPort(2));
    ASSERT_TRUE(port.setPortOpen(true));
    ASSERT_TRUE(port.output(QByteArray("\x02M\x05\x03\x57", 5)));
    // Read the master without running the event loop.
    pollfd p{a.sim.masterFd(), POLLIN, 0};
    // No Qt events run between output and this poll, so bytes still waiting in a buffer for the
    // event loop would make it time out.
    ASSERT_EQ(poll(&p, 1, 1000), 1);
    char buf[16];
    // The buffer has room for 16 bytes, so a result of 5 also shows that nothing extra was sent.
    EXPECT_EQ(read(a.sim.masterFd(), buf, sizeof buf), 5);
    EXPECT_EQ(QByteArray(buf, 5), QByteArray("\x02M\x05\x03\x57", 5));

    port.setPortOpen(false);
    EXPECT_FALSE(port.output("x"));
    EXPECT_EQ(port.lastError(), platform::comNoOpen);
}

TEST_F(CommPortTest, HangUpClosesThePortOnce) {
    PtyAnalyser a("DELKAR DORE II");
    mapPort(2, QString::fromStdString(a.sim.slavePath()));
    CommPort port;
    port.RThreshold = 1;
    ASSERT_TRUE(port.setCommPort(2));
    ASSERT_TRUE(port.setPortOpen(true));
    int lost = 0;
    QObject::connect(&port, &CommPort::PortLost, [&] { ++lost; });
    a.hangUp();
    ASSERT_TRUE(waitFor([&] { return lost > 0; }, 5000));
    // Events run on after the first signal, so that a second PortLost for the same hang-up would
    // be counted.
    runEventsFor(300);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(port.portOpen());
}
