// The real-time poll and the commands the program sends on its own, and the
// TRELLIMAR 520 model query with the feature flags that follow its answer.
#include "link_fixture.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "platform/msgbox.h"

#include <QDate>

using analyser_sim::Bytes;

namespace {

// Runs the program's sending functions against a simulated analyser and checks the bytes that
// reach it. Where a port is needed, the analyser is created first, then the port is opened and the
// function called; the model in strSelectMachine, not the device attached, decides what is sent.
// Arrival is asynchronous, so expected frames are waited for, and silence is judged after the
// events have run for a while. The model query also leaves its result in globals, which
// TL520QueryTest sets to a known state before a test and puts back afterwards.
struct Tick_Case {
    const char* model;  // as the settings hold it
    const char* sim;    // the analyser played
    Bytes frame;        // what one tick sends ("" nothing)
};

// GoogleTest prints the parameter of a failed case through this operator. The quotes keep the
// blanks of " nuva " visible.
std::ostream& operator<<(std::ostream& os, const Tick_Case& c) { return os << '"' << c.model << '"'; }

// The last byte of a frame is the low byte of the sum of those before it: 02 + 41 + 03 = 46, and
// 02 + 4D + 05 + 03 = 57. " nuva " must give the same frame as the other 41 polls, so neither
// blanks nor case may matter when the model is matched.
const Tick_Case kTicks[] = {
    {"EZA 868", "EZA 868", "\x02\x41\x03\x46"},
    {" nuva ", "NUVA", "\x02\x41\x03\x46"},
    {"BREV 240", "BREV 240", "\x02\x41\x03\x46"},
    {"RUNO 627", "RUNO 627", "\x02\x4D\x05\x03\x57"},
    {"DELKAR DORE II", "DELKAR DORE II", "\x02\x4D\x05\x03\x57"},
    {"TRELLIMAR 520", "TRELLIMAR 520", ""},
};

class PollTickTest : public LinkFixture, public ::testing::WithParamInterface<Tick_Case> {};

TEST_P(PollTickTest, OneTickSendsTheModelsPoll) {
    PtyAnalyser& a = analyser(GetParam().sim);
    // Set after analyser() so that the spelling under test, blanks included, is the one the tick
    // reads.
    strSelectMachine = GetParam().model;
    openAnalyserPort();
    trmDataCommandRealTime_Timer();
    trmDataCommandRealTime_Timer();
    // A missing frame can't be waited for, so the events run for 200 ms, time enough for a stray
    // one to show up.
    if (GetParam().frame.empty()) {
        runEventsFor(200);
        EXPECT_TRUE(a.sim.fromProgram().empty());
        return;
    }
    ASSERT_TRUE(waitFor([&] { return a.countFromProgram(GetParam().frame) == 2; }, 3000));
    // The count above proves two right frames; the total proves that the ticks sent nothing else.
    EXPECT_EQ(a.sim.fromProgram().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Models, PollTickTest, ::testing::ValuesIn(kTicks));

class DeviceCommandTest : public LinkFixture {
protected:
    // Reads today's trace log anew at each call, so a later count includes what was written in
    // between.
    QString trace() const {
        return QString::fromUtf8(readInstallFile("FillLog/" + QDate::currentDate().toString("yyyy-MM") + "/" +
                                                 QDate::currentDate().toString("yyyyMMdd") + ".log"));
    }
};

TEST_F(DeviceCommandTest, CommandFramesOnTheWireAndNothingWhileThePortIsClosed) {
    PtyAnalyser& a = analyser("NUVA");
    openAnalyserPort();
    traceOn("0100");
    struct Case {
        // A plain function pointer: the lambdas below capture nothing and so convert to it, which
        // lets commands with an argument share the table.
        void (*send)();
        Bytes wire;
    } cases[] = {
        {NUVA_AND_NUVEK_Measure_Data_Require, "\x02\x4D\x03\x52"},
        {Send_Nuva_And_Nuvek_ROM_initial, "\x02\x54\x03\x59"},
        {[] { TM520_StartMeasure_Send(2); }, "\x02\x4D\x52\x30\x30\x03\x04"},
        {[] { TM520_StartMeasure_Send(1); }, "\x02\x4D\x53\x30\x30\x03\x05"},
    };
    for (const Case& c : cases) {
        // Frames pile up in the simulator. Waiting for the total to exceed this count makes back()
        // the frame just sent and not the one of the case before.
        const size_t before = a.sim.fromProgram().size();
        c.send();
        ASSERT_TRUE(waitFor([&] { return a.sim.fromProgram().size() > before; }, 3000));
        // The checksum wraps at one byte: 02 + 4D + 52 + 30 + 30 + 03 is 104 hex, so the frame
        // ends in 04. Compared as hex text because the control bytes would be unreadable in a
        // failure.
        EXPECT_EQ(analyser_sim::hexText(a.sim.fromProgram().back()), analyser_sim::hexText(c.wire));
    }
    EXPECT_EQ(trace().count("SERIAL_PUT"), 4);

    // What is sent while the port is closed must be dropped, not held back. The port is therefore
    // opened again before the counts are checked: a queued frame would come out now and make five.
    All_Close_Comport(false);
    trmDataCommandRealTime_Timer();
    NUVA_AND_NUVEK_Measure_Data_Require();
    openAnalyserPort();
    runEventsFor(200);
    EXPECT_EQ(a.sim.fromProgram().size(), 4u);
    EXPECT_EQ(trace().count("SERIAL_PUT"), 4);
}

TEST_F(DeviceCommandTest, PollStartsAndStopsAsTheLinkAsks) {
    QTimer& poll = trmDataCommandRealTime();
    Real_Time_Poll_Start();
    EXPECT_TRUE(poll.isActive());
    EXPECT_EQ(poll.interval(), 1000);
    // Stopping also sets the interval back to 0, so a start has to set the 1000 ms again.
    Real_Time_Poll_Stop();
    EXPECT_FALSE(poll.isActive());
    EXPECT_EQ(poll.interval(), 0);
}

class TL520QueryTest : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        strTL520DetailModel.clear();
        // No answer in the tests below leads to five true flags, so flags that are still all true
        // mean the query left them alone.
        std::fill(std::begin(tfTL520FeatureFlags), std::end(tfTL520FeatureFlags), true);
        TL520_Model_Layout = [this] { ++layouts; };
    }
    void TearDown() override {
        // The callback holds this fixture's address and must be gone before the fixture is
        // destroyed.
        TL520_Model_Layout = nullptr;
        strTL520DetailModel.clear();
        // The flags are globals shared with other tests, so they go back to these values, which
        // are also those that an X7 answer gives.
        const bool start[5] = {false, false, true, true, true};
        std::copy(std::begin(start), std::end(start), tfTL520FeatureFlags);
        tfTL520WeightInputFlag = false;
        LinkFixture::TearDown();
    }
    std::vector<bool> flags() const {
        return std::vector<bool>(std::begin(tfTL520FeatureFlags), std::end(tfTL520FeatureFlags));
    }
    // Calls of TL520_Model_Layout since the last reset; a query for this model makes one, answered
    // or not.
    int layouts = 0;
};

TEST_F(TL520QueryTest, FeatureFlagsFollowTheAnswer) {
    struct Case {
        const char* detail;
        std::vector<bool> flags;
        bool weightInput;
    } cases[] = {
        {"X4", {true, false, true, true, true}, false},
        {"X5", {false, false, false, false, false}, true},
        {"X6", {false, false, false, false, false}, false},
        {"X7", {false, false, true, true, true}, false},
    };
    TL520_Query_Time = {};  // the analyser's answer comes in real time
    for (const Case& c : cases) {
        // A new analyser plays each case, so the port of the one before is closed first and the
        // frame count below starts from zero.
        All_Close_Comport(false);
        PtyAnalyser& a = analyser("TRELLIMAR 520");
        a.sim.tl520Detail = c.detail;
        openAnalyserPort();
        // Cleared after opening, so the name checked below can come from this query alone.
        strTL520DetailModel.clear();
        layouts = 0;
        fuCheckTL520Connect(Com1(), 6000, false);
        EXPECT_EQ(strTL520DetailModel, c.detail);
        EXPECT_EQ(flags(), c.flags) << c.detail;
        EXPECT_EQ(tfTL520WeightInputFlag, c.weightInput) << c.detail;
        // A single frame shows that the answer ended the wait in the first round; without one the
        // query is repeated.
        EXPECT_EQ(a.countFromProgram(analyser_sim::frame("VI00")), 1) << c.detail;
        EXPECT_EQ(layouts, 1);
    }
}

TEST_F(TL520QueryTest, WithoutAnAnswerTheQueryRepeatsUntilTheWaitIsOverAndLeavesTheFlags) {
    PtyAnalyser& a = analyser("DELKAR DORE II");  // answers no model query
    // The selected model differs from the device on purpose: the query goes out, but nothing
    // answers it.
    strSelectMachine = "TRELLIMAR 520";
    openAnalyserPort();
    // On the test's clock a round is 21 pauses of 10 ms; the query ends after the
    // first round whose elapsed seconds, rounded, pass the limit: 1.68 s for a
    // wait of 1000 ms (1.47 s rounds to 1), 6.51 s for 6000 ms (6.30 s rounds to 6).
    struct Case {
        // The open case has to stay first, because the loop closes the port and doesn't open it
        // again.
        bool open;
        int wait;
        bool showErrors;
        qint64 elapsed;
        // One frame is written per round of 210 ms, so 1680 ms make 8. With the port closed, 6510
        // ms are 31 rounds without a frame.
        int frames;  // "VI00" written
    } cases[] = {
        {true, 1000, false, 1680, 8},
        {false, 6000, false, 6510, 0},  // nothing can be written, the wait runs its time all the same
        {false, 1000, true, 1680, 0},
    };
    const Bytes query = analyser_sim::frame("VI00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        if (!c.open) All_Close_Comport(false);
        platform::msgboxClearShown();
        layouts = 0;
        // One analyser serves all the cases, so frames are counted from here and not from the
        // start.
        const int before = a.countFromProgram(query);
        const qint64 start = TL520_Query_Time.now();
        fuCheckTL520Connect(Com1(), c.wait, c.showErrors);
        EXPECT_EQ(TL520_Query_Time.now() - start, c.elapsed);
        // The query runs on the test's clock while the bytes travel in real time, so the last
        // frames may still be on their way when it returns.
        EXPECT_TRUE(waitFor([&] { return a.countFromProgram(query) - before == c.frames; }, 3000));
        EXPECT_EQ(a.countFromProgram(query) - before, c.frames);
        EXPECT_EQ(flags(), std::vector<bool>(5, true));
        EXPECT_TRUE(strTL520DetailModel.isEmpty());
        // The layout is refreshed even though no answer came.
        EXPECT_EQ(layouts, 1);
        if (c.showErrors) {
            ASSERT_EQ(platform::msgboxShown().size(), 1u);
            EXPECT_EQ(platform::msgboxShown()[0].text, "Not Found Machine");
        } else {
            EXPECT_TRUE(platform::msgboxShown().empty());
        }
    }
}

TEST_F(TL520QueryTest, OtherModelsAreNotAsked) {
    PtyAnalyser& a = analyser("NUVA");
    openAnalyserPort();
    fuCheckTL520Connect(Com1(), 6000, true);
    // The call must return without writing, although the analyser is attached and the port open;
    // the pause gives a stray frame time to arrive.
    runEventsFor(100);
    EXPECT_TRUE(a.sim.fromProgram().empty());
    EXPECT_EQ(layouts, 0);
}

}  // namespace
