/*
 * Plays an analyser on a pseudo-terminal against the program's own port, decode and store code.
 * SetUp puts the program's globals, databases and grids into a known state; analyser() then opens
 * the line, setField() alters the next measurement and sendAndWaitForReply() sends it, after which
 * query() and rows() read what was stored. The simulator is pumped from the test's own event loop,
 * so replies are seen only while waitFor or another loop runs. Model and country are globals read
 * at each call, so a test sets the country before it asks for positions or sends.
 */
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/decode/measure_completion.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/qmt_block_receive.h"
#include "devicelink/store/measure_grid_display.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "shell/new_member_dialog.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>

#include <poll.h>
#include <unistd.h>

// Runs a nested event loop for about 2 ms between checks, since a plain sleep would stop the
// timers and socket notifiers that the awaited condition depends on. A condition already true
// returns at once, without a turn of the loop.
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

// A write may take fewer bytes than offered, so `at` advances by what was taken: 150000 bytes go
// out as 65536, 65536 and 18928 at best. done_ means that the line took everything, not that the
// program has read it.
void Flood::run(int fd) {
    size_t at = 0;
    while (at < bytes_.size()) {
        const ssize_t n = ::write(fd, bytes_.data() + at, std::min<size_t>(bytes_.size() - at, 65536));
        if (n > 0) {
            at += static_cast<size_t>(n);
        } else {
            // Nothing was taken: wait up to 50 ms for room, then try the same bytes again.
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 50);
        }
    }
    done_ = true;
}

void whenNewMemberDialogShows(std::function<void()> action) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        QDialog* dialog = frmNewMemberInfo.form;
        if (!dialog || !dialog->isVisible() || !tfNewMemberInfoWindowOpen) return;
        // Stopped before the action runs, because the action may turn the event loop and the timer
        // would fire into it again. Deletion is deferred, as this lambda belongs to the timer
        // whose signal is being handled.
        poll->stop();
        poll->deleteLater();
        frmNewMemberInfo.tmrDusplayDelayTime->stop();
        action();
    });
    poll->start(5);
}

// The model name must be one the simulator knows, since the result of findModel is dereferenced
// unchecked. A constructor cannot use ASSERT, so a failed open is recorded and construction goes
// on.
Pty_Analyser::Pty_Analyser(const char* model) : sim(*analyser_sim::findModel(model)) {
    std::string error;
    if (!sim.open(&error)) ADD_FAILURE() << "pseudo-terminal: " << error;
    notifier_ = std::make_unique<QSocketNotifier>(sim.masterFd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { sim.pump(); });
    QObject::connect(&tick_, &QTimer::timeout, [this] { sim.pump(); });
    tick_.start(2);
}

// The notifier goes while sim, whose descriptor it watches, still exists.
Pty_Analyser::~Pty_Analyser() { notifier_.reset(); }

int Pty_Analyser::countFromProgram(const analyser_sim::Bytes& bytes) const {
    int n = 0;
    for (const auto& b : sim.fromProgram()) n += b == bytes;
    return n;
}

// The settings are globals that outlive a test, so each one a test may change is set again here. A
// failed ASSERT leaves SetUp at once, with the grids not yet made.
void RoadFixture::SetUp() {
    InstallFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(prepareInstall());
    ASSERT_TRUE(All_Database_Openning());
    intUsedIDNumberLength = 8;
    tfNewMemberRegistry = false;
    strShortDateFormat = "yyyy-mm-dd";
    strTimeFormat = "hh:mm:ss";
    tfDecimalComma = false;
    tfCurrentIsKgLb = false;
    tfRunoWHRVSRDisplay = false;
    tfOmreRunoDisplay = false;
    tfBloodDataReceived = false;
    tfCheckMakeMeasureJPG = tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = false;
    strLifeCorderSelect.clear();
    intNUVAUSBState = 0;
    tfKidsModelSelected = false;
    intQMTErrorReplyCount = 0;
    tfUseCardState = false;
    intCom1Port = 1;
    intCom2Port = 2;
    strCom1BaudRate = "38400", strCom1Parity = "N", strCom1DataBit = "8", strCom1StopBit = "1";
    byteLinkTransferState = 0;
    tfSendMemberInfoWindowOpen = tfLogoTransWindowOpen = false;
    Frame_Receive_Initialize();
    QMT_Block_Receive_Initialize();
    Real_Time_Poll_Stop();
    Received_Record_Log.clear();

    gridFirst = std::make_unique<platform::FlexGrid>();
    gridSecond = std::make_unique<platform::FlexGrid>();
    gridThird = std::make_unique<platform::FlexGrid>();
    gridBlood = std::make_unique<platform::FlexGrid>();
    gridMembers = std::make_unique<platform::FlexGrid>();
    GridMeasureFirstInfo_Setting(gridFirst.get());
    GridMeasureSecondInfo_Setting(gridSecond.get());
    GridMeasureThirdInfo_Setting(gridThird.get());
    gridBlood->setCols(5);
    gridMembers->setCols(21);
    gridMembers->setRows(3);
    // Emptied first, so that a callback hooked in by an earlier test is gone too.
    Measure_View = {};
    Measure_View.GridMeasureFirstInfo = gridFirst.get();
    Measure_View.GridMeasureSecondInfo = gridSecond.get();
    Measure_View.GridMeasureThirdInfo = gridThird.get();
    Measure_View.GridMeasureBloodInfo = gridBlood.get();
    Measure_View.GridMemberInfo = gridMembers.get();
    platform::msgboxClearShown();
}

// The order matters: polling stops and the port closes before the pseudo-terminal goes,
// Measure_View drops its raw pointers before the grids are freed, and the databases close before
// the base fixture ends.
void RoadFixture::TearDown() {
    Real_Time_Poll_Stop();
    All_Close_Comport(true);
    Frame_Receive_Initialize();
    QMT_Block_Receive_Initialize();
    Measure_View = {};
    gridFirst.reset(), gridSecond.reset(), gridThird.reset(), gridBlood.reset(), gridMembers.reset();
    pty.reset();
    All_Database_Closing();
    platform::Database_Release_Idle();
    byteLinkTransferState = 0;
    InstallFixture::TearDown();
}

// The terminal must be open before its path can be written as Com1Device, and that must be written
// before the port is set up.
Pty_Analyser& RoadFixture::analyser(const char* model) {
    strSelectMachine = model;
    pty = std::make_unique<Pty_Analyser>(model);
    EXPECT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel", "Com1Device",
                                             QString::fromStdString(pty->sim.slavePath()), "CP1252"));
    Serial_Port_Setting();
    EXPECT_TRUE(tfCom1PortOpen);
    return *pty;
}

// Height and weight are stored as given, without conversion; only the IsKgLb flag tells the unit.
double RoadFixture::registerMember(const QString& id, const QString& name, float height, float weight,
                                   const QVariant& activity) {
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, height, weight, calory, IsKgLb) VALUES (?, ?, '1', ?, ?, ?, ?)",
        {id, name, height, weight, activity, tfCurrentIsKgLb ? 1 : 0});
    return static_cast<double>(objTodayMeasureDB.LastAutoNumber());
}

// Any new reply counts, positive or negative, so the caller checks which it was. Link state 0 is
// awaited as well, so that the record's handling has ended before the test looks at the database.
bool RoadFixture::sendAndWaitForReply() {
    const size_t before = pty->repliesSeen();
    pty->sim.sendMeasurement();
    return waitFor([&] { return pty->repliesSeen() > before && byteLinkTransferState == 0; }, 8000);
}

int RoadFixture::position(mpc::Column column) const {
    return Machine_Protocol_Layout(Machine_Type_Code(strSelectMachine), strMultiCountry)[column];
}

// Does nothing when the model does not send the column, so a test that relies on the change should
// check position() first. Needs analyser() to have been called.
void RoadFixture::setField(mpc::Column column, const std::string& text) {
    const int p = position(column);
    if (p >= 0) pty->sim.measurement.fields[p] = text;
}

platform::Recordset RoadFixture::query(const QString& sql, const platform::DbParams& params) const {
    return objTodayMeasureDB.OpenRecordset(sql, params);
}

int RoadFixture::rows(const QString& sql, const platform::DbParams& params) const {
    return query(sql, params).Fields(0).toInt();
}

int RoadFixture::errorRows() const { return Logged_Errors(); }

void RoadFixture::remakeFieldTable() {
    objMachineProtocolDB.Execute("DELETE FROM machine_protocol");
    for (int code = 1; code <= kMachineTypeCount; ++code) {
        const Protocol_Insert insert = Insert_Protocol_Sequence_String(code, Machine_Type_Name(code));
        objMachineProtocolDB.Execute(insert.sql, insert.params);
    }
}
