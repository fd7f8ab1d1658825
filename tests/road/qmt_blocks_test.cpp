// The QMT group's measurements over a pseudo-terminal as the analysers send
// them, ENQ, header, blocks and EOT: stored once and answered with the group's
// reply, a damaged block asked for again, and the fourth failure in a row left
// unanswered.
#include "road_fixture.h"

#include "devicelink/decode/measure_completion.h"
#include "devicelink/link_state.h"

namespace {

class QmtBlocksTest : public RoadFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        analyser(GetParam());
        registerMember("00000123", "Kim", 170.0f, 60.0f);
    }
    int storedRows() const { return rows("SELECT COUNT(*) FROM member_data"); }
    // Waits until the analyser has had `replies` answers and nothing more comes for a while.
    bool settlesAt(size_t replies) {
        const bool reached = waitFor([&] { return pty->repliesSeen() >= replies && byteLinkTransferState == 0; }, 8000);
        waitFor([] { return false; }, 300);
        return reached && pty->repliesSeen() == replies;
    }
    // The analyser's writes (records and resent records).
    size_t recordsSent() const { return pty->sim.log.size() - pty->repliesSeen(); }
};

TEST_P(QmtBlocksTest, MeasurementInBlocksIsStoredOnceAndAcknowledged) {
    pty->sim.sendMeasurement();
    ASSERT_TRUE(settlesAt(1));
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(pty->countFromProgram(kQmtPositive), 1);
    platform::Recordset r = query("SELECT id_number, weight, received_time FROM member_data");
    EXPECT_EQ(r.Fields("id_number").toText(), "00000123");
    EXPECT_FLOAT_EQ(r.Fields("weight").toSingle(), 65.3f);
    EXPECT_EQ(r.Fields("received_time").toText(), "09:35:00");
}

TEST_P(QmtBlocksTest, DamagedBlockIsAskedForAgainAndStoredOnceItArrivesWhole) {
    pty->sim.sendDamagedMeasurement(2);  // damaged, damaged again, then whole
    ASSERT_TRUE(settlesAt(3));
    EXPECT_EQ(pty->countFromProgram(kQmtResend), 2);
    EXPECT_EQ(pty->countFromProgram(kQmtPositive), 1);
    EXPECT_EQ(recordsSent(), 3u);
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(intQMTErrorReplyCount, 0);
}

TEST_P(QmtBlocksTest, FourthFailureInARowIsNotAnsweredAndTheCountStartsAgain) {
    pty->sim.sendDamagedMeasurement(4);
    ASSERT_TRUE(settlesAt(3));
    EXPECT_EQ(pty->countFromProgram(kQmtResend), 3);
    EXPECT_EQ(recordsSent(), 4u);
    EXPECT_EQ(storedRows(), 0);
    EXPECT_EQ(intQMTErrorReplyCount, 0);

    pty->sim.sendDamagedMeasurement(1);  // a new count: asked for again, then stored
    ASSERT_TRUE(settlesAt(5));
    EXPECT_EQ(pty->countFromProgram(kQmtResend), 4);
    EXPECT_EQ(pty->countFromProgram(kQmtPositive), 1);
    EXPECT_EQ(storedRows(), 1);
}

// Named by the model's first word.
INSTANTIATE_TEST_SUITE_P(Models, QmtBlocksTest, ::testing::Values("OBRU 6.6 DORE", "MIRDA 4.4 DORE", "TENBRIA 2.5 DORE"),
                         [](const auto& info) {
                             const std::string model = info.param;
                             return model.substr(0, model.find(' '));
                         });

}  // namespace
