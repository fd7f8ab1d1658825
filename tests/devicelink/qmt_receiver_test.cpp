// The block receiver of the QMT group, fed read by read: how the blocks of one
// transmission become one record, what the filter keeps, and what the monitor
// shows of each read.
#include "link_fixture.h"

#include "database/settings.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/port/qmt_block_receive.h"
#include "devicelink/port/receive_monitor.h"

namespace {

struct Reads_Case {
    const char* what;
    std::vector<QByteArray> reads;
    QStringList records;  // the records dispatched, in order
};

std::ostream& operator<<(std::ostream& os, const Reads_Case& c) { return os << c.what; }

const QByteArray kHead("\x05HDR\x03", 5);  // ENQ, a header, ETX

QByteArray bytes(const char* text) { return QByteArray(text); }

const Reads_Case kCases[] = {
    {"two blocks", {kHead + "\x02" "12,,34," "\x03\x02" "56" "\x03\x04"}, {"12,34,,56 "}},
    {"split over reads", {kHead + "\x02" "12,,3", bytes("4,\x03\x02" "5"), bytes("6\x03\x04")}, {"12,34,,56 "}},
    {"three blocks", {kHead + "\x02" "A,B\x03\x02" "C,D\x03\x02" "E\x03\x04"}, {"A,B,C,D  E "}},
    {"filter", {kHead + "\x02" "1.5,ab,AF,G+-/7:3;" "\x03\x04"}, {"1 5,  ,AF, +-/7:3:,"}},
    {"bytes between the first two blocks", {kHead + "\x02" "1\x03" "x9\x02" "2\x03\x04"}, {"1 9,2 "}},
    {"data before any header", {bytes("\x02" "99\x03\x04")}, {","}},
    {"no EOT yet", {kHead + "\x02" "1,2\x03"}, {}},
    // A read that ends one transmission and begins the next: each keeps its own bytes.
    {"next transmission in the same read",
     {kHead + "\x02" "1,2\x03\x04" + kHead + "\x02" "3", bytes(",4\x03\x04")},
     {"1,2,", "3,4,"}},
};

class QmtReceiverTest : public LinkFixture, public ::testing::WithParamInterface<Reads_Case> {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        strSelectMachine = "OBRU 6.6 DORE";
    }
};

TEST_P(QmtReceiverTest, BlocksBecomeOneRecordAtTheirEot) {
    for (const QByteArray& read : GetParam().reads) QMT_Block_Receive_Read(read);
    EXPECT_EQ(records(), GetParam().records);
    EXPECT_EQ(monitorLines.size(), static_cast<qsizetype>(GetParam().reads.size()));
}

INSTANTIATE_TEST_SUITE_P(Reads, QmtReceiverTest, ::testing::ValuesIn(kCases));

class QmtMonitorTest : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        strSelectMachine = "MIRDA 4.4 DORE";
        Link_View.receiveDataBuffer = [this](const QString& t) { partOne = t; };
        Link_View.receiveBloodDataBuffer = [this](const QString& t) { partTwo = t; };
    }
    QString partOne, partTwo;
};

TEST_F(QmtMonitorTest, DataViewShowsThePartsWhileTheRecordComes) {
    QMT_Block_Receive_Read(kHead + "\x02" "12,3\x03\x02" "4a");
    EXPECT_EQ(partOne, "12,3");
    EXPECT_EQ(partTwo, "4 ");
    EXPECT_EQ(monitorLines.back(), QString("\x05HDR\x03\x02" "12,3\x03 4 "));
    QMT_Block_Receive_Read(QByteArray("\x03\x04"));
    EXPECT_EQ(records(), QStringList{"12,3,4  "});
    EXPECT_TRUE(partOne.isEmpty());
    EXPECT_TRUE(partTwo.isEmpty());
}

TEST_F(QmtMonitorTest, HexViewShowsByteValuesAndDispatchesNothing) {
    tfReceiveViewHex = true;
    QMT_Block_Receive_Read(kHead + "\x02" "1\x03\x04");
    EXPECT_TRUE(Received_Record_Log.empty());
    EXPECT_EQ(monitorLines, QStringList{"5726882324934"});
    // The buffers keep growing until an EOT comes with ASC VIEW.
    tfReceiveViewHex = false;
    QMT_Block_Receive_Read(kHead + "\x02" "2\x03\x04");
    EXPECT_EQ(records(), QStringList{"12,"});
}

TEST_F(QmtMonitorTest, StopKeepsTheListButNotTheRecord) {
    tfReceiveViewStop = true;
    QMT_Block_Receive_Read(kHead + "\x02" "7,8\x03\x04");
    EXPECT_TRUE(monitorLines.isEmpty());
    EXPECT_EQ(records(), QStringList{"7,8,"});
}

}  // namespace
