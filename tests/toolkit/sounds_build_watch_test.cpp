// Sounds, the build identification text and the main window's device watch.
#include "toolkit_fixture.h"

#include "foundation/build_info.h"
#include "foundation/device_watch.h"
#include "foundation/folders.h"
#include "foundation/sounds.h"

#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QWidget>
#include <QAudioDevice>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

class SoundsBuildWatchTest : public ToolkitFixture {};

// `ok` turns true after the last header check has passed, so with `ok` false the other fields may
// be zero or partly filled.
struct WaveInfo {
    bool ok = false;
    int channels = 0, rate = 0, bits = 0;
    double seconds = 0;
};

// Reads the header at fixed offsets: format tag at 20, channels at 22, rate at 24, bits at 34,
// "data" at 36 and its length at 40. A wave with another chunk between "fmt " and "data" therefore
// comes back with `ok` false, though its channels, rate and bits are filled in.
WaveInfo readWave(const QString& path) {
    QFile f(path);
    WaveInfo info;
    if (!f.open(QIODevice::ReadOnly)) return info;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" || b.mid(12, 4) != "fmt ") return info;
    // Little-endian, low byte first. The cast to quint8 keeps a byte of 0x80 or more from turning
    // negative and setting the upper bits: the bytes 0x80 0x3E give 0x3E80, which is 16000.
    const auto u16 = [&](int at) { return quint8(b[at]) | quint8(b[at + 1]) << 8; };
    const auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    if (u16(20) != 1) return info;  // PCM
    info.channels = u16(22);
    info.rate = u32(24);
    info.bits = u16(34);
    if (b.mid(36, 4) != "data") return info;
    // Data bytes divided by bytes per second: at 22050 Hz, one channel and 16 bits a second takes
    // 44100 bytes, so 22050 bytes last 0.5 seconds.
    info.seconds = double(u32(40)) / (info.rate * info.channels * info.bits / 8);
    info.ok = true;
    return info;
}

}  // namespace

TEST_F(SoundsBuildWatchTest, ShippedSoundsAreShortPcmWaves) {
    for (const char* name : {"ReceiveData.wav", "ReceivedDataError.wav", "Connect.wav"}) {
        // A file that cannot be read keeps the zero defaults, so the channel, bit and lower length
        // checks fail along with `ok`, all with the file's name.
        const WaveInfo w = readWave(QString(TORVANEL_SOURCE_DATA_DIR) + "/DATAFILE/" + name);
        EXPECT_TRUE(w.ok) << name;
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(w.bits, 16) << name;
        EXPECT_GT(w.seconds, 0.1) << name;
        EXPECT_LT(w.seconds, 1.0) << name;
    }
}

TEST_F(SoundsBuildWatchTest, MissingSoundPlaysNothingAndRaisesNothing) {
    traceOn();
    EXPECT_EQ(Each_Other_Sound_Play("ReceiveData.wav"), 0);  // the folder holds no sounds yet
    EXPECT_EQ(Each_Other_Sound_Play(""), 0);
    // A name that climbs out of the sound folder has to give 0 as well.
    EXPECT_EQ(Each_Other_Sound_Play("../Language.ini"), 0);

    // A shipped sound plays where there is an audio output, and reports 0 where there is none.
    ASSERT_TRUE(QFile::copy(QString(TORVANEL_SOURCE_DATA_DIR) + "/DATAFILE/ReceiveData.wav",
                            Install_Folder("SOUND") + "ReceiveData.wav"));
    const int started = Each_Other_Sound_Play("ReceiveData.wav");
    // The expected result follows the audio output of the machine running the test, so the check
    // holds with and without one.
    EXPECT_EQ(started != 0, !QMediaDevices::defaultAudioOutput().isNull());
    Each_Other_Sound_Play("ReceiveData.wav");  // again while it may still play
}

// Get_Sub_Software_String takes no arguments and reads the two globals set in the loop. The table
// shows what depends on what: the model changes the two number groups, the pedometer one letter (V
// for VANTU, U for VUVI, X for an empty name).
TEST_F(SoundsBuildWatchTest, BuildIdentificationText) {
    struct Case {
        const char* model;
        const char* pedometer;
        const char* expected;
    } cases[] = {
        {"QALM 810", "VANTU", "[PL.M.0589.0820.K.V.N.N.P7.N - EPPNT.HL214]"},
        {"QALM 810", "VUVI", "[PL.M.0589.0820.K.U.N.N.P7.N - EPPNT.HL214]"},
        {"DELKAR DORE II", "VANTU", "[PL.M.0789.1120.K.V.N.N.P7.N - EPPNT.HL214]"},
        {"EZA 461", "VANTU", "[PL.M.0589.1020.K.V.N.N.P7.N - EPPNT.HL214]"},
        {"OBRU 6.6 DORE", "", "[PL.M.0789.1120.K.X.N.N.P7.N - EPPNT.HL214]"},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        strLifeCorderSelect = c.pedometer;
        EXPECT_EQ(Get_Sub_Software_String(), c.expected) << c.model;
    }
}

TEST_F(SoundsBuildWatchTest, WatchEventsShowOrHideThePortWarning) {
    std::vector<std::pair<bool, QString>> calls;
    // The handler stands in for the main window and records its calls in order. It refers to the
    // local `calls`, so it must not be run after this test; the reset below and the fixture's own
    // reset drop it.
    MainForm.fuIsWarringMessage = [&](bool show, const QString& text) { calls.emplace_back(show, text); };
    const QString warning = "Machine Port Connection Error!!\r\nPort Closed!!";
    Main_Form_Message_Event(Main_Form_Event::PortRemoved);
    Main_Form_Message_Event(Main_Form_Event::PortArrived);
    Main_Form_Message_Event(Main_Form_Event::Resumed);
    Main_Form_Message_Event(Main_Form_Event::Suspending);
    // An assertion that stops the test, since the lines below index into `calls`.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], std::make_pair(true, warning));
    // When the warning is hidden only the flag counts; the text passed along is left unchecked.
    EXPECT_FALSE(calls[1].first);
    EXPECT_EQ(calls[2], std::make_pair(true, warning));
    EXPECT_FALSE(calls[3].first);

    calls.clear();
    Compare_Serial_Device_Lists({"/dev/ttyUSB0"}, {"/dev/ttyUSB0"});
    EXPECT_TRUE(calls.empty());
    // The earlier list comes first, the present one second: a device missing from the second is a
    // removal and shows the warning, a new one there is an arrival and hides it.
    Compare_Serial_Device_Lists({"/dev/ttyUSB0"}, {});
    Compare_Serial_Device_Lists({}, {"/dev/ttyUSB0"});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].first);
    EXPECT_FALSE(calls[1].first);
    // A device made anew within one look: the removal first, then the arrival.
    calls.clear();
    // The plain name stands in both lists and gives no event by itself. The entry with the suffix
    // differs, so "@100.1" counts as gone and "@200.2" as new, which makes two calls for one path.
    Compare_Serial_Device_Lists({"/dev/pts/5", "/dev/pts/5@100.1"}, {"/dev/pts/5", "/dev/pts/5@200.2"});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].first);
    EXPECT_FALSE(calls[1].first);

    // Fresh controls drop the handler set above, so the event has no function to call and must
    // cope with that.
    MainForm = Main_Form_Controls{};
    Main_Form_Message_Event(Main_Form_Event::PortRemoved);  // no main window yet: nothing
}

TEST_F(SoundsBuildWatchTest, AnalyserDeviceCountsAmongThePresentPorts) {
    int master = -1, slave = -1;
    char name[256] = {};
    // A pseudo-terminal gives a real device node whose name is not known beforehand, so it is
    // written into the configuration below.
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    QDir().mkpath(root);
    QFile conf(root + "Torvanel.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QString("[Torvanel]\r\nCom5Device=%1\r\n").arg(name).toUtf8());
    conf.close();
    // The port number chooses the entry: 5 leads to Com5Device and so to the pseudo-terminal. With
    // 6 there is no entry, and the same device, though still open, is no longer listed.
    intCom1Port = 5;
    EXPECT_TRUE(Present_Serial_Devices().contains(QString(name)));
    intCom1Port = 6;
    EXPECT_FALSE(Present_Serial_Devices().contains(QString(name)));
    close(slave);
    close(master);
}

TEST_F(SoundsBuildWatchTest, VanishedAnalyserDeviceShowsTheWarning) {
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    // Raw mode turns off echo and line processing on the terminal, so that it behaves like a plain
    // serial line.
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    std::vector<bool> calls;
    MainForm.fuIsWarringMessage = [&](bool show, const QString&) { calls.push_back(show); };
    QSerialPort port(QString::fromLocal8Bit(name));
    ASSERT_TRUE(port.open(QIODevice::ReadWrite));
    Main_Form_Watch_Serial_Port(&port);
    // The port holds its own descriptor by now. The test gives up its slave end first, then
    // closing the master hangs up the line the port has open.
    close(slave);
    close(master);  // the other end goes away, as an unplugged adapter does
    // The event loop has to run for the port to notice the hang-up, hence waitFor and not a direct
    // check.
    EXPECT_TRUE(waitFor([&] { return !calls.empty(); }));
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.front());
}

// The watch learns of device nodes made and removed from the system's
// notifications: a folder standing for /dev, no scan timer.
TEST_F(SoundsBuildWatchTest, DeviceNodesAreNoticedThroughTheSystemsNotifications) {
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    const QString folder = dev.path() + "/";
    // Plain empty files serve as nodes, so names alone decide here. The assertion inside leaves
    // the lambda, not the test, when it fails.
    const auto make = [&](const QString& name) {
        QFile node(folder + name);
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    };
    make("ttyS0");
    make("ttyS1");
    // The analyser port is a link elsewhere, as a pseudo-terminal's often is.
    QDir().mkpath(root);
    const QString link = root + "analyser";
    ASSERT_EQ(::symlink(QFile::encodeName(folder + "ttyS0").constData(), QFile::encodeName(link).constData()), 0);
    QFile conf(root + "Torvanel.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QString("[Torvanel]\r\nCom9Device=%1\r\n").arg(link).toUtf8());
    conf.close();
    intCom1Port = 9;
    std::vector<bool> calls;  // true: the warning shown (a removal), false: hidden (an arrival)
    MainForm.fuIsWarringMessage = [&](bool show, const QString&) { calls.push_back(show); };
    QWidget form;
    Main_Form_Message_Hook(&form, dev.path());
    // Stops here if the watch fell back to scanning, as the rest would then pass or fail for
    // another reason.
    ASSERT_EQ(Main_Form_Watch_Mode(), Device_Watch_Mode::Notifications);

    make("ttyUSB0");
    ASSERT_TRUE(waitFor([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<bool>{false});
    // A node that is no serial device changes nothing; the next one counts.
    make("sda1");
    // Waiting for this second arrival also covers sda1, made before it: a call for sda1 would
    // appear as one more false in the list compared below.
    make("ttyACM0");
    ASSERT_TRUE(waitFor([&] { return calls.size() >= 2; }));
    QFile::remove(folder + "ttyUSB0");
    ASSERT_TRUE(waitFor([&] { return calls.size() >= 3; }));
    EXPECT_EQ(calls, (std::vector<bool>{false, false, true}));
    // The analyser's link led to another device: removed and arrived, in that order.
    calls.clear();
    QFile::remove(link);
    ASSERT_EQ(::symlink(QFile::encodeName(folder + "ttyS1").constData(), QFile::encodeName(link).constData()), 0);
    // The link's removal and its new creation are two changes on disk. The wait therefore goes on
    // until there are two calls and the last one hides the warning; the first must have shown it.
    ASSERT_TRUE(waitFor([&] { return calls.size() >= 2 && !calls.back(); }));
    EXPECT_TRUE(calls.front());

    // Unhooked before the link goes, so that removing it raises no further warning, and before
    // `form` is destroyed.
    Main_Form_Message_UnHook();
    EXPECT_EQ(Main_Form_Watch_Mode(), Device_Watch_Mode::Off);
    QFile::remove(link);
}

// Nodes that are neither serial devices nor steps of the analyser's path are
// passed over; a folder of that path moved into the device folder still counts.
TEST_F(SoundsBuildWatchTest, AFolderOfTheAnalysersPathArrivingCountsOtherNodesDoNot) {
    QTemporaryDir dev;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(dev.isValid() && elsewhere.isValid());
    ASSERT_TRUE(QFile(dev.path() + "/ttyS0").open(QIODevice::WriteOnly));
    // Nothing of this path below the device folder exists when the watch starts; its first missing
    // step is the folder "serial".
    const QString analyser = dev.path() + "/serial/by-id/analyser";
    QDir().mkpath(root);
    QFile conf(root + "Torvanel.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QString("[Torvanel]\r\nCom9Device=%1\r\n").arg(analyser).toUtf8());
    conf.close();
    intCom1Port = 9;
    std::vector<bool> calls;
    MainForm.fuIsWarringMessage = [&](bool show, const QString&) { calls.push_back(show); };
    QWidget form;
    Main_Form_Message_Hook(&form, dev.path());
    ASSERT_EQ(Main_Form_Watch_Mode(), Device_Watch_Mode::Notifications);

    // "serial-not" begins like the awaited folder "serial", so it would raise a call if names were
    // compared by their beginning.
    for (const char* other : {"pts0", "sda1", "serial-not"})
        ASSERT_TRUE(QFile(dev.path() + "/" + other).open(QIODevice::WriteOnly));
    // The whole path arrives at once, as the system makes it for a plugged adapter.
    ASSERT_TRUE(QDir().mkpath(elsewhere.path() + "/serial/by-id"));
    ASSERT_EQ(::symlink(QFile::encodeName(dev.path() + "/ttyS0").constData(),
                        QFile::encodeName(elsewhere.path() + "/serial/by-id/analyser").constData()),
              0);
    // A rename brings in the folder with its contents in one step, so the link is already there
    // when "serial" appears. It needs both temporary folders on one file system.
    ASSERT_TRUE(QDir().rename(elsewhere.path() + "/serial", dev.path() + "/serial"));
    ASSERT_TRUE(waitFor([&] { return !calls.empty(); }));
    // Exactly one arrival: the path counted once and the three other nodes not at all.
    EXPECT_EQ(calls, std::vector<bool>{false});
    Main_Form_Message_UnHook();
}

TEST_F(SoundsBuildWatchTest, WatchScansOnceASecondWhereNotificationsCannotBeSetUp) {
    QWidget form;
    // A folder that does not exist cannot be watched for changes, which forces the fallback. The
    // test checks the mode, not the pace of the scans.
    Main_Form_Message_Hook(&form, root + "no-such-device-folder");
    EXPECT_EQ(Main_Form_Watch_Mode(), Device_Watch_Mode::Scanning);
    Main_Form_Message_UnHook();
    EXPECT_EQ(Main_Form_Watch_Mode(), Device_Watch_Mode::Off);
}
