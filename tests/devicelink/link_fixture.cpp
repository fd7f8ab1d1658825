/*
 * Gives the device-link tests waits that keep the Qt event loop running, a simulated analyser
 * pumped by that loop, and a setup and teardown that put the link's globals back to start values.
 * A test calls analyser() first, which writes the pseudo-terminal's path into the configuration,
 * and then openAnalyserPort(), which opens the port on it. The simulator moves bytes when the loop
 * runs, so a test has to wait through waitFor() or runEventsFor(); a plain sleep would stall the
 * analyser as well.
 */
#include "link_fixture.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/control/machine_states.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/qmt_block_receive.h"
#include "devicelink/port/receive_monitor.h"
#include "foundation/folders.h"
#include "platform/profile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

// The condition is tested before the clock, so one that already holds returns true even with `ms`
// at 0. It is called again about every 2 ms and should be cheap to repeat.
bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(ms)) return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void runEventsFor(int ms) {
    // The condition never holds, so the wait runs its full time and its false result is dropped.
    waitFor([] { return false; }, ms);
}

QByteArray toQt(const analyser_sim::Bytes& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

// The lookup's result is dereferenced at once, so `model` must be a name the simulator knows.
PtyAnalyser::PtyAnalyser(const char* model) : sim(*analyser_sim::findModel(model)) {
    std::string error;
    // ASSERT macros return from the function and cannot be used in a constructor, so the failure
    // is recorded and construction goes on.
    if (!sim.open(&error)) ADD_FAILURE() << "pseudo-terminal: " << error;
    notifier_ = std::make_unique<QSocketNotifier>(sim.masterFd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { sim.pump(); });
    tick_.setTimerType(Qt::PreciseTimer);
    // The notifier pumps when bytes can be read; the timer also pumps every 2 ms when there are
    // none.
    QObject::connect(&tick_, &QTimer::timeout, [this] { sim.pump(); });
    tick_.start(2);
}

PtyAnalyser::~PtyAnalyser() { notifier_.reset(); }

void PtyAnalyser::hangUp() {
    // Both callers of pump() are stopped first, so neither runs on a line that has been hung up.
    notifier_.reset();
    tick_.stop();
    sim.hangUp();
}

int PtyAnalyser::countFromProgram(const analyser_sim::Bytes& bytes) const {
    int n = 0;
    // Only a whole write equal to `bytes` counts; the same bytes inside a longer write do not.
    for (const auto& b : sim.fromProgram()) n += b == bytes;
    return n;
}

void LinkFixture::SetUp() {
    InstallFixture::SetUp();
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    strSelectMachine = "DELKAR DORE II";
    tfUseCardState = false;
    intCom1Port = 1;
    intCom2Port = 2;
    strCom1BaudRate = "38400", strCom1Parity = "N", strCom1DataBit = "8", strCom1StopBit = "1";
    strCom2BaudRate = "1200", strCom2Parity = "E", strCom2DataBit = "8", strCom2StopBit = "2";
    byteLinkTransferState = 0;
    tfSendMemberInfoWindowOpen = false;
    tfMainWindowReady = false;
    tfReceiveViewStop = false;
    tfReceiveViewHex = false;
    Frame_Receive_Initialize();
    QMT_Block_Receive_Initialize();
    Real_Time_Poll_Stop();
    Machine_State_View = {};
    Received_Record_Log.clear();
    Received_Record_Hook = nullptr;
    Port_Lamps = {};
    Port_Lamps_Changed = nullptr;
    Port_Warning_Show = nullptr;
    Link_View = {};
    // The callback holds `this`, so TearDown() has to empty Link_View before the fixture goes
    // away.
    Link_View.stateViewAddLine = [this](const QString& line) { monitorLines << line; };
}

void LinkFixture::TearDown() {
    // Polling and the port are stopped while the pseudo-terminal still exists; `pty` is released
    // further down.
    Real_Time_Poll_Stop();
    All_Close_Comport(true);
    Frame_Receive_Initialize();
    QMT_Block_Receive_Initialize();
    tfReceiveViewHex = false;
    Machine_State_View = {};
    Link_View = {};
    Received_Record_Hook = nullptr;
    Port_Lamps_Changed = nullptr;
    Port_Warning_Show = nullptr;
    byteLinkTransferState = 0;
    pty.reset();
    InstallFixture::TearDown();
}

void LinkFixture::mapPort(int port, const QString& device) {
    ASSERT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel", "Com" + QString::number(port) + "Device",
                                             device, "CP1252"));
}

PtyAnalyser& LinkFixture::analyser(const char* model) {
    strSelectMachine = model;
    pty = std::make_unique<PtyAnalyser>(model);
    mapPort(intCom1Port, QString::fromStdString(pty->sim.slavePath()));
    return *pty;
}

void LinkFixture::openAnalyserPort() {
    Serial_Port_Setting();
    ASSERT_TRUE(tfCom1PortOpen) << Com1().lastError() << " " << Com1().lastErrorText().toStdString();
}

QStringList LinkFixture::records() const {
    QStringList out;
    for (const auto& r : Received_Record_Log) out << r.text;
    return out;
}
