// The QMT group's measurements over a pseudo-terminal as the analysers send
// them, ENQ, header, blocks and EOT: stored once and answered with the group's
// reply, a damaged block asked for again, and the fourth failure in a row left
// unanswered.
#include "road_fixture.h"

#include "devicelink/decode/measure_completion.h"
#include "devicelink/link_state.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/qmt_block_receive.h"
#include "database/database_files.h"

#include <algorithm>
#include <functional>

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
    // Waits until `done` holds with the link idle, then lets the analyser read
    // whatever the program has written by then: the checks that follow count
    // replies of records the program has handled, whatever the machine's load.
    bool settles(const std::function<bool()>& done) {
        const bool reached = waitFor([&] { return done() && byteLinkTransferState == 0; }, 8000);
        pty->sim.pump();
        return reached;
    }
    // The analyser's writes (records and resent records).
    size_t recordsSent() const { return pty->sim.log.size() - pty->repliesSeen(); }
};

TEST_P(QmtBlocksTest, MeasurementInBlocksIsStoredOnceAndAcknowledged) {
    pty->sim.sendMeasurement();
    ASSERT_TRUE(settles([&] { return pty->repliesSeen() >= 1 && storedRows() == 1; }));
    EXPECT_EQ(pty->repliesSeen(), 1u);
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(pty->countFromProgram(kQmtPositive), 1);
    platform::Recordset r = query("SELECT id_number, weight, received_time FROM member_data");
    EXPECT_EQ(r.Fields("id_number").toText(), "00000123");
    EXPECT_FLOAT_EQ(r.Fields("weight").toSingle(), 65.3f);
    EXPECT_EQ(r.Fields("received_time").toText(), "09:35:00");
}

TEST_P(QmtBlocksTest, DamagedBlockIsAskedForAgainAndStoredOnceItArrivesWhole) {
    pty->sim.sendDamagedMeasurement(2);  // damaged, damaged again, then whole
    ASSERT_TRUE(settles([&] { return pty->repliesSeen() >= 3 && storedRows() == 1; }));
    EXPECT_EQ(pty->repliesSeen(), 3u);
    EXPECT_EQ(pty->countFromProgram(kQmtResend), 2);
    EXPECT_EQ(pty->countFromProgram(kQmtPositive), 1);
    EXPECT_EQ(recordsSent(), 3u);
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(intQMTErrorReplyCount, 0);
}

TEST_P(QmtBlocksTest, FourthFailureInARowIsNotAnsweredAndTheCountStartsAgain) {
    pty->sim.sendDamagedMeasurement(4);
    // Handled once the fourth record has come and its failure reset the count.
    ASSERT_TRUE(settles([&] { return recordsSent() == 4u && intQMTErrorReplyCount == 0; }));
    EXPECT_EQ(pty->repliesSeen(), 3u);
    EXPECT_EQ(pty->countFromProgram(kQmtResend), 3);
    EXPECT_EQ(recordsSent(), 4u);
    EXPECT_EQ(storedRows(), 0);
    EXPECT_EQ(intQMTErrorReplyCount, 0);

    pty->sim.sendDamagedMeasurement(1);  // a new count: asked for again, then stored
    ASSERT_TRUE(settles([&] { return pty->repliesSeen() >= 5 && storedRows() == 1; }));
    EXPECT_EQ(pty->repliesSeen(), 5u);
    EXPECT_EQ(pty->countFromProgram(kQmtResend), 4);
    EXPECT_EQ(pty->countFromProgram(kQmtPositive), 1);
    EXPECT_EQ(storedRows(), 1);
}

// Named by the model's first word.
// The receiver is the same for the three models: one of them is enough.
class QmtLimitTest : public QmtBlocksTest {};

TEST_P(QmtLimitTest, TransmissionWithoutEotIsDroppedAtTheLimitAndTheNextOneIsStored) {
    // What the data view is handed, in characters, and the longest the parts grew.
    qsizetype handed = 0, longest = 0;
    Link_View.receiveDataBuffer = Link_View.receiveBloodDataBuffer = [&](const QString& text) { handed += text.size(); };
    Link_View.receiveDataAppend = Link_View.receiveBloodDataAppend = [&](const QString& text, qsizetype shown) {
        handed += text.size() - shown;
    };
    // 256 KB of data blocks after a header, then an EOT, in reads of 1,026 bytes.
    QMT_Block_Receive_Read(QByteArray("\x05HDR\x03\x02" "1,2\x03\x02"));
    const QByteArray read = QByteArray("12,34,56,").repeated(114);
    qsizetype fed = 0;
    for (; fed < 256 * 1024; fed += read.size()) {
        QMT_Block_Receive_Read(read);
        longest = std::max(longest, strQMTPartOne.size() + strQMTPartTwo.size());
    }
    QMT_Block_Receive_Read(QByteArray("\x03\x04"));
    Link_View = {};
    EXPECT_LE(longest, kFrameTextLimit);
    EXPECT_LE(handed, 2 * kFrameTextLimit) << "fed " << fed;
    EXPECT_TRUE(Received_Record_Log.empty());  // the dropped transmission's EOT ends nothing
    EXPECT_EQ(pty->repliesSeen(), 0u);
    platform::Recordset logged = objErrorLogDB.OpenRecordset("SELECT err_msg FROM runtime_err");
    ASSERT_EQ(logged.RecordCount(), 1);
    EXPECT_TRUE(logged.Fields(0).toText().startsWith("Transmission_Too_Long")) << logged.Fields(0).toText().toStdString();

    pty->sim.sendMeasurement();
    ASSERT_TRUE(settles([&] { return pty->repliesSeen() >= 1 && storedRows() == 1; }));
    EXPECT_EQ(pty->repliesSeen(), 1u);
    EXPECT_EQ(pty->countFromProgram(kQmtPositive), 1);
    EXPECT_EQ(storedRows(), 1);
}

INSTANTIATE_TEST_SUITE_P(Models, QmtBlocksTest, ::testing::Values("OBRU 6.6 DORE", "MIRDA 4.4 DORE", "TENBRIA 2.5 DORE"),
                         [](const auto& info) {
                             const std::string model = info.param;
                             return model.substr(0, model.find(' '));
                         });
INSTANTIATE_TEST_SUITE_P(OneModel, QmtLimitTest, ::testing::Values("OBRU 6.6 DORE"));

}  // namespace
