// The blood-pressure monitor on a second pseudo-terminal: a reading joined to
// the measurement that waits for it (row, grid, the export it held back), and
// the readings that must change nothing.
#include "road_fixture.h"

#include "blood_monitor_sim.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/blood/blood_link.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/store/measure_grid_display.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "interface/export_run.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "shell/startup.h"
#include "support/comment_tables.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>

namespace {

const char* const kReading = "130419@0935120080072";  // 2013-04-19 09:35, 120/80, pulse 72

class BloodMonitorTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        saved = {strInterfaceWriteFilePath, tfMakeTextFileNameDefault, intIDFormat};
        strInterfaceWriteFilePath = Install_Folder("INTERFACE/INTERFACE WRITE");
        tfMakeTextFileNameDefault = true;
        intUsedIDNumberLength = intIDFormat = 6;
        tfBloodMeanDisplay = tfBloodPRPDisplay = true;
        Blood_Link_Initialize();
        byteBloodDataWaitState = 0;
        Blood_Export_Pending = {};
        Measure_View.picELKBloodDataReceivedState = &waitBox;
        Measure_View.lblELKBloodReceivedState = &waitLabel;
        waitBox.hide();
        Link_View.stateViewAddLine = [this](const QString& line) { monitorLines << line; };

        std::string error;
        ASSERT_TRUE(monitor.open(&error)) << error;
        tfUseCardState = true;
        ASSERT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel", "Com2Device",
                                                 QString::fromStdString(monitor.slavePath()), "CP1252"));
        analyser("DELKAR DORE II");
        ASSERT_TRUE(Com2().portOpen());
        EXPECT_EQ(Com2().settings(), "1200,E,8,2");
        memberIndex = registerMember("000123", "Kim", 171.5f, 65.3f);
    }
    void TearDown() override {
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
        tfOCSConnectionUsed = tfBloodMeanDisplay = tfBloodPRPDisplay = false;
        std::tie(strInterfaceWriteFilePath, tfMakeTextFileNameDefault, intIDFormat) = saved;
        byteBloodDataWaitState = 0;
        Blood_Export_Pending = {};
        Blood_Link_Initialize();
        Link_View.stateViewAddLine = nullptr;
        RoadFixture::TearDown();
    }

    // Sends the frame and waits until the program has read it (its monitor line).
    bool sendAndWaitForRead(const std::string& text) {
        const QString mark = QString::fromStdString(text);
        monitor.sendReading(text);
        return waitFor([&] { return monitorLines.filter(mark).size() > 0; }, 5000);
    }
    // sys, dias, pulse, mean and prp of the measurement's row.
    std::vector<int> bloodColumns() const {
        platform::Recordset rs = query("SELECT sys, dias, pulse, mean, prp FROM member_data WHERE pinfo_index = ?",
                                       {memberIndex});
        std::vector<int> values;
        for (int k = 0; k < 5; ++k) values.push_back(rs.Fields(k).toInt());
        return values;
    }
    QStringList bloodGrid() const {
        QStringList cells;
        for (int c = 0; c < 5; ++c) cells << gridBlood->TextMatrix(1, c);
        return cells;
    }
    QStringList files() const {
        return QDir(Install_Folder("INTERFACE/INTERFACE WRITE")).entryList(QDir::Files, QDir::Name);
    }
    // The measurement is saved without the monitor; then it waits for its reading.
    void measureAndWait() {
        ASSERT_TRUE(sendAndWaitForReply());
        byteBloodDataWaitState = 1;
        Blood_Export_Pending = {memberIndex, "000123", QDate(2013, 4, 19), QTime(9, 35, 12)};
        tfBloodDataReceived = true;
    }

    analyser_sim::BloodMonitor monitor;
    QFrame waitBox;
    QLabel waitLabel;
    QStringList monitorLines;
    double memberIndex = 0;
    std::tuple<QString, bool, int> saved;
};

}  // namespace

TEST_F(BloodMonitorTest, ReadingJoinsTheWaitingMeasurementAndReleasesItsExport) {
    tfOCSConnectionUsed = true;
    tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = true;
    Make_Empty_Comment_Database(Pyrano_Comment_DataBase_Path());
    tfBloodDataReceived = true;

    // The wait box is shown inside the measurement's handling: a timer watches it.
    QElapsedTimer clock;
    qint64 shownAt = -1, hiddenAt = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (waitBox.isVisible() && shownAt < 0) shownAt = clock.elapsed();
        if (!waitBox.isVisible() && shownAt >= 0 && hiddenAt < 0) hiddenAt = clock.elapsed();
    });
    clock.start();
    watch.start(2);
    pty->sim.sendMeasurement();
    ASSERT_TRUE(waitFor([&] { return pty->countFromProgram(kPositive) == 1 && byteLinkTransferState == 0; }, 15000));
    ASSERT_TRUE(waitFor([&] { return hiddenAt >= 0; }, 1000));
    EXPECT_GE(hiddenAt - shownAt, 4500);  // the wait box stays up its five seconds
    watch.stop();

    // The export waits for the reading.
    ASSERT_TRUE(waitFor([] { return !Blood_Export_Pending.memberId.isEmpty(); }, 5000));
    EXPECT_EQ(Blood_Export_Pending.memberIndex, memberIndex);
    EXPECT_EQ(byteBloodDataWaitState, 1);
    EXPECT_TRUE(files().isEmpty());

    ASSERT_TRUE(sendAndWaitForRead(kReading));
    ASSERT_TRUE(waitFor([&] { return byteBloodDataWaitState == 0; }, 5000));
    EXPECT_EQ(bloodColumns(), (std::vector<int>{120, 80, 72, 93, 8640}));
    EXPECT_EQ(bloodGrid(), (QStringList{"120", "93", "80", "72", "8640"}));
    EXPECT_EQ(waitLabel.text(), "Blood Data Update Complete");
    const QString base = "20130419_093512_000123";
    ASSERT_TRUE(waitFor([&] { return files() == QStringList{base + ".CSV", base + ".JPG", base + ".TXT"} &&
                                     !Interface_Export_Busy(); },
                        15000))
        << files().join(" ").toStdString();
    EXPECT_TRUE(Blood_Export_Pending.memberId.isEmpty());  // exported once
    ASSERT_TRUE(waitFor([&] { return !waitBox.isVisible(); }, 6000));
}

// A member sent during the wait leaves the link idle, so the analyser's next
// measurement is decoded inside the first one's wait: the first is exported
// with its own values, the second waits for the reading and gets it.
TEST_F(BloodMonitorTest, AMeasurementDecodedDuringTheWaitLeavesTheFirstItsOwnExport) {
    tfOCSConnectionUsed = true;
    tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = true;
    Make_Empty_Comment_Database(Pyrano_Comment_DataBase_Path());
    const double secondIndex = registerMember("000456", "Lee", 160.0f, 52.0f);
    tfBloodDataReceived = true;

    bool secondAnswered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!waitBox.isVisible()) return;
        watch.stop();
        byteLinkTransferState = 0;  // as the end of a member transfer leaves it
        pty->sim.measurement.id = "000456";
        pty->sim.measurement.when.tm_min = 36;
        pty->sim.sendMeasurement();
        // The port raises no receive event inside the handler of its last one: the
        // idle link's look at the waiting bytes reads them. The link's recheck may
        // take them up itself, the second one's own wait inside it; what it left
        // is read here, as it does.
        if (!waitFor([&] { return Com1().inBufferCount() > 0 || pty->countFromProgram(kPositive) == 1; }, 10000))
            return;
        if (Com1().inBufferCount() > 0) Com1_OnComm();
        // Still inside the first measurement's wait: the second one is answered first.
        secondAnswered = waitFor([&] { return pty->countFromProgram(kPositive) == 1; }, 5000);
    });
    watch.start(2);
    pty->sim.sendMeasurement();
    const QString first = "20130419_093512_000123", second = "20130419_093612_000456";
    ASSERT_TRUE(waitFor([&] { return files() == QStringList{first + ".CSV", first + ".TXT"} && !Interface_Export_Busy(); },
                        20000))
        << files().join(" ").toStdString();

    EXPECT_TRUE(secondAnswered);
    EXPECT_EQ(pty->countFromProgram(kPositive), 2);
    EXPECT_EQ(pty->countFromProgram(kNegative), 0);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 2);
    QFile text(Install_Folder("INTERFACE/INTERFACE WRITE") + first + ".TXT");
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray line = text.readAll();
    EXPECT_TRUE(line.contains("000123")) << line.toStdString();
    EXPECT_FALSE(line.contains("000456")) << line.toStdString();

    // The second one's export waits for its reading.
    ASSERT_TRUE(waitFor([] { return Blood_Export_Pending.memberId == "000456"; }, 5000));
    EXPECT_EQ(Blood_Export_Pending.memberIndex, secondIndex);
    EXPECT_EQ(Blood_Export_Pending.measureTime, QTime(9, 36, 12));
    EXPECT_EQ(byteBloodDataWaitState, 1);
    ASSERT_TRUE(sendAndWaitForRead(kReading));
    ASSERT_TRUE(waitFor([&] { return files().contains(second + ".TXT") && !Interface_Export_Busy(); }, 15000))
        << files().join(" ").toStdString();
    EXPECT_EQ(query("SELECT sys FROM member_data WHERE pinfo_index = ?", {secondIndex}).Fields(0).toInt(), 120);
    EXPECT_EQ(bloodColumns()[0], 0);
}

TEST_F(BloodMonitorTest, ReadingsThatChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(measureAndWait());
    traceOn("1111");
    const int errorsBefore = errorRows();
    const std::vector<int> untouched = bloodColumns();
    struct Case {
        const char* text;
        const char* why;
    } const cases[] = {
        {"130420@0935120080072", "no measurement on the reading's day"},
        {"13041X@0935120080072", "a date that is no date"},
        {"130419@09351200800X2", "a pulse that is no number"},
        {"130419@093512008007", "19 characters"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sendAndWaitForRead(c.text)) << c.why;
        EXPECT_EQ(byteBloodDataWaitState, 1) << c.why;
        EXPECT_EQ(bloodColumns(), untouched) << c.why;
        EXPECT_NE(waitLabel.text(), "Blood Data Update Complete") << c.why;
        EXPECT_TRUE(platform::msgboxShown().empty()) << c.why;
    }
    // The two unreadable ones leave a trace line and an error row each.
    QFile trace(strTraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray traced = trace.readAll();
    EXPECT_TRUE(traced.contains("Blood reading not readable, ignored: 13041X@0935120080072"));
    EXPECT_TRUE(traced.contains("Blood reading not readable, ignored: 130419@09351200800X2"));
    EXPECT_EQ(errorRows(), errorsBefore + 2);

    // A good reading is stored; the same text again is not taken.
    ASSERT_TRUE(sendAndWaitForRead(kReading));
    ASSERT_TRUE(waitFor([] { return byteBloodDataWaitState == 0; }, 5000));
    EXPECT_EQ(bloodColumns(), (std::vector<int>{120, 80, 72, 93, 8640}));
    objTodayMeasureDB.Execute("UPDATE member_data SET sys = 0 WHERE pinfo_index = ?", {memberIndex});
    byteBloodDataWaitState = 1;
    monitorLines.clear();
    ASSERT_TRUE(sendAndWaitForRead(kReading));
    EXPECT_EQ(byteBloodDataWaitState, 1);
    EXPECT_EQ(bloodColumns()[0], 0);
}

TEST_F(BloodMonitorTest, OptionsOffWriteOnlyThePressuresAndPulse) {
    ASSERT_NO_FATAL_FAILURE(measureAndWait());
    tfBloodMeanDisplay = tfBloodPRPDisplay = false;
    objTodayMeasureDB.Execute("UPDATE member_data SET mean = 11, prp = 22 WHERE pinfo_index = ?", {memberIndex});
    gridBlood->setTextMatrix(1, 1, "m");
    gridBlood->setTextMatrix(1, 4, "p");
    // 200 x 170 passes 32767 and is still a reading.
    ASSERT_TRUE(sendAndWaitForRead("130419@0935200090170"));
    ASSERT_TRUE(waitFor([] { return byteBloodDataWaitState == 0; }, 5000));
    EXPECT_EQ(bloodColumns(), (std::vector<int>{200, 90, 170, 11, 22}));
    EXPECT_EQ(bloodGrid(), (QStringList{"200", "m", "90", "170", "p"}));
}

TEST_F(BloodMonitorTest, WithoutAWaitingMeasurementTheReadingIsAskedForOrIgnored) {
    ASSERT_TRUE(sendAndWaitForReply());
    tfBloodDataReceived = true;
    // While measurements are exported, a reading goes only with a waiting one.
    tfCheckMakeMeasureText = true;
    ASSERT_TRUE(sendAndWaitForRead("130419@0935121081073"));
    EXPECT_EQ(bloodColumns()[0], 0);
    EXPECT_TRUE(platform::msgboxShown().empty());
    tfCheckMakeMeasureText = false;

    // Otherwise the newest measurement of the day is offered; "No" keeps it as it is.
    platform::msgboxQueueAnswer(platform::vbNo);
    ASSERT_TRUE(sendAndWaitForRead("130419@0935122082074"));
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.contains(" Member ID      : 000123"));
    EXPECT_EQ(bloodColumns()[0], 0);
    platform::msgboxQueueAnswer(platform::vbYes);
    ASSERT_TRUE(sendAndWaitForRead("130419@0935123083075"));
    ASSERT_TRUE(waitFor([&] { return bloodColumns()[0] == 123; }, 5000));
    EXPECT_EQ(bloodColumns(), (std::vector<int>{123, 83, 75, 96, 9225}));

    // A day without a measurement is told, and nothing is stored.
    platform::msgboxClearShown();
    ASSERT_TRUE(sendAndWaitForRead("130420@0935124084076"));
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.contains("No body composition data was measured on this day."));
    EXPECT_EQ(bloodColumns()[0], 123);
}
