// The NUVA family's measurements over a pseudo-terminal: polled once a second
// with "A", the state report of a finished result answered with the request
// "M", the measurement stored and acknowledged, and the same report again
// asking for nothing more.
#include "road_fixture.h"

#include "devicelink/control/device_commands.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"

#include <QTimer>

namespace {

const analyser_sim::Bytes kPollA = "\x02\x41\x03\x46";
const analyser_sim::Bytes kRequestM = "\x02\x4D\x03\x52";

class NuvaPollTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        Link_State_Initialize();
        tfDeviceSendReady = false;
        Received_Record_Hook = [this](const QString&) { ++records; };
    }
    void TearDown() override {
        Received_Record_Hook = nullptr;
        Link_State_Initialize();
        tfDeviceSendReady = false;
        RoadFixture::TearDown();
    }
    int storedRows() const { return rows("SELECT COUNT(*) FROM member_data"); }
    // The moments the program sent `bytes`.
    std::vector<analyser_sim::Clock::time_point> sentAt(const analyser_sim::Bytes& bytes) const {
        std::vector<analyser_sim::Clock::time_point> at;
        for (const auto& e : pty->sim.log)
            if (e.fromProgram && e.bytes == bytes) at.push_back(e.at);
        return at;
    }
    // Waits until the program has handled one more record of the analyser than `seen`.
    bool handledAfter(int seen) const {
        return waitFor([&] { return records > seen; }, 5000);
    }
    int records = 0;
};

TEST_F(NuvaPollTest, FinishedResultIsRequestedStoredAndAcknowledgedOnce) {
    analyser("NUVA");
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    pty->sim.nuvaState = "6100";  // ready for a member, a result waiting
    Real_Time_Poll_Start();
    trmDataCommandRealTime_Timer();  // the first tick now
    ASSERT_TRUE(waitFor([&] { return storedRows() == 1 && pty->countFromProgram(kPositive) == 1; }, 5000));
    EXPECT_EQ(pty->countFromProgram(kRequestM), 1);
    EXPECT_TRUE(tfDeviceSendReady);
    EXPECT_TRUE(tfNuvaResultSaved);
    EXPECT_FALSE(tfNuvaDataRequested);
    EXPECT_TRUE(trmDataCommandRealTime().isActive());  // polling goes on after the record

    // The analyser keeps reporting the same state: nothing more is asked for.
    // Two more polls, each report handled (the poll's own timer, not the test, makes them).
    for (int k = 0; k < 2; ++k) {
        const size_t polls = sentAt(kPollA).size();
        const int seen = records;
        ASSERT_TRUE(waitFor([&] { return sentAt(kPollA).size() > polls; }, 5000));
        ASSERT_TRUE(handledAfter(seen));
    }
    EXPECT_EQ(pty->countFromProgram(kRequestM), 1);
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    EXPECT_EQ(storedRows(), 1);

    // About once a second (the poll pauses while a measurement is saved): the
    // timer's period, not the gaps a loaded machine makes of it.
    EXPECT_EQ(trmDataCommandRealTime().interval(), 1000);
}

TEST_F(NuvaPollTest, UnansweredRequestIsRepeatedWithTheSameReportUntilTheAnalyserSaysNone) {
    analyser("EZA 461");
    pty->sim.nuvaState = "6100";
    pty->sim.nuvaResult = false;  // "ME": no result to send
    const auto pollAndWait = [&] {
        const int polls = pty->countFromProgram(kPollA);
        trmDataCommandRealTime_Timer();
        return waitFor([&] { return pty->countFromProgram(kPollA) > polls; }, 3000);
    };
    ASSERT_TRUE(pollAndWait());
    ASSERT_TRUE(waitFor([&] { return pty->countFromProgram(kRequestM) == 1 && !tfNuvaDataRequested; }, 3000));
    const int seen = records;
    ASSERT_TRUE(pollAndWait());
    ASSERT_TRUE(handledAfter(seen));
    EXPECT_EQ(pty->countFromProgram(kRequestM), 1);  // "ME" ended the request
    EXPECT_EQ(storedRows(), 0);

    // A request still open is sent again with each repeated report.
    tfNuvaDataRequested = true;
    tfNuvaResultSaved = false;
    ASSERT_TRUE(pollAndWait());
    ASSERT_TRUE(waitFor([&] { return pty->countFromProgram(kRequestM) == 2; }, 3000));
}

}  // namespace
