// The frame link end to end: an analyser on a pseudo-terminal, the program's
// analyser port, the reception and the senders.
#include "link_fixture.h"

#include "database/settings.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"

#include <QDate>

using analyser_sim::Bytes;
using analyser_sim::frame;
using namespace std::chrono;

namespace {

// Runs the link with real reads and writes: the simulated analyser holds one end of a
// pseudo-terminal and the program's analyser port the other. Bytes from the simulator pass through
// the port and the assembler to the record log, and requests and acknowledgements come back to be
// compared byte by byte. The tests first choose a model with analyser() and then open the port,
// because the model decides how a damaged frame is answered. The global byteLinkTransferState can
// hold reception back, and two tests set it by hand.
const Bytes kMR00 = "\x02\x4D\x52\x30\x30\x03\x04";
// The last byte is the checksum: 02 + 4D + 05 + 03 = 57 hex.
const Bytes kPollM = "\x02\x4D\x05\x03\x57";

}  // namespace

class FrameLinkTest : public LinkFixture {
protected:
    // Writes the piece and waits until the program has read it.
    void writeAndWaitForRead(const Bytes& piece) {
        // A read adds a monitor line, so a growing count shows that the piece was taken before the
        // next is written; otherwise two pieces could merge into one read. The ASSERT below leaves
        // this helper alone, and the calling test goes on.
        const qsizetype before = monitorLines.size();
        pty->sim.write(piece);
        ASSERT_TRUE(waitFor([&] { return monitorLines.size() > before; }, 3000));
    }
    QString expectedRecord() const {
        // Built from the simulator's current model and measurement, so analyser() must have been
        // called first.
        return QString::fromStdString(analyser_sim::measurementRecord(pty->sim.model, pty->sim.measurement));
    }
};

TEST_F(FrameLinkTest, FrameInThreeReadsIsHandedOnOnce) {
    analyser("DELKAR DORE II");
    openAnalyserPort();
    const Bytes f = analyser_sim::measurementBytes(pty->sim.model, pty->sim.measurement);
    writeAndWaitForRead(f.substr(0, 40));
    writeAndWaitForRead(f.substr(40, 200));
    EXPECT_TRUE(Received_Record_Log.empty());
    writeAndWaitForRead(f.substr(240));
    // Gives a second delivery of the same frame time to show up before the records are compared.
    runEventsFor(100);
    EXPECT_EQ(monitorLines.size(), 3);
    ASSERT_EQ(records(), QStringList{expectedRecord()});
    EXPECT_EQ(records()[0].split(',').size(), 134);
}

TEST_F(FrameLinkTest, ChecksumByteInTheNextReadIsChecked) {
    analyser("DELKAR DORE II");
    openAnalyserPort();
    const Bytes f = analyser_sim::measurementBytes(pty->sim.model, pty->sim.measurement);
    writeAndWaitForRead(f.substr(0, f.size() - 1));
    // Just the wrong last byte is sent, as a read of its own. The good frame after it shows that
    // the refused one left nothing behind.
    writeAndWaitForRead(analyser_sim::damaged(f).substr(f.size() - 1));
    runEventsFor(100);
    EXPECT_TRUE(Received_Record_Log.empty());

    writeAndWaitForRead(f.substr(0, f.size() - 1));
    writeAndWaitForRead(f.substr(f.size() - 1));
    ASSERT_TRUE(waitFor([&] { return !Received_Record_Log.empty(); }, 3000));
    EXPECT_EQ(records(), QStringList{expectedRecord()});
}

TEST_F(FrameLinkTest, DamagedTL520MeasurementIsAskedForThreeTimes) {
    PtyAnalyser& a = analyser("TRELLIMAR 520");
    openAnalyserPort();
    // Four damaged records are the first one and the answers to three requests. The fourth failure
    // gives up and sets the count back to 0.
    a.sim.sendDamagedMeasurement(4);  // damaged now and on every request
    ASSERT_TRUE(waitFor([&] { return a.countFromProgram(kMR00) == 3; }, 10000)) << a.countFromProgram(kMR00);
    // Longer than the delay of about 1000 ms before a request, so a fourth request would be seen.
    runEventsFor(2500);
    EXPECT_EQ(a.countFromProgram(kMR00), 3);
    EXPECT_TRUE(Received_Record_Log.empty());
    EXPECT_EQ(intFrameRetryCount, 0);

    // Each request follows its damaged record by about 1000 ms.
    std::vector<int> gaps;
    steady_clock::time_point lastRecord{};
    for (const auto& e : a.sim.log) {
        // Anything the analyser sent moves the starting time, so a gap runs from the latest
        // damaged record to the request that follows it.
        if (!e.fromProgram) lastRecord = e.at;
        else if (e.bytes == kMR00) gaps.push_back(static_cast<int>(duration_cast<milliseconds>(e.at - lastRecord).count()));
    }
    ASSERT_EQ(gaps.size(), 3u);
    for (const int gap : gaps) {
        EXPECT_GE(gap, 950);
        EXPECT_LE(gap, 2500);
    }
}

TEST_F(FrameLinkTest, DamagedQALM410RecordIsPolledForAgain) {
    PtyAnalyser& a = analyser("QALM 410");
    openAnalyserPort();
    a.sim.pollAnswers = 1;
    const auto start = steady_clock::now();
    // One damaged record is sent, so the answer to the poll is intact and becomes the single
    // record.
    a.sim.sendDamagedMeasurement(1);
    ASSERT_TRUE(waitFor([&] { return !Received_Record_Log.empty(); }, 5000));
    EXPECT_GE(duration_cast<milliseconds>(Received_Record_Log[0].at - start).count(), 950);
    EXPECT_EQ(a.countFromProgram(kPollM), 1);
    EXPECT_EQ(records(), QStringList{expectedRecord()});
}

TEST_F(FrameLinkTest, DamagedFrameOfAnotherModelGetsNoReply) {
    PtyAnalyser& a = analyser("QALM 810");
    openAnalyserPort();
    a.sim.sendDamagedMeasurement(1);
    // A reply would come after about 1000 ms, so a shorter wait would prove nothing.
    runEventsFor(1500);
    EXPECT_TRUE(a.sim.fromProgram().empty());
    EXPECT_TRUE(Received_Record_Log.empty());
}

TEST_F(FrameLinkTest, AcknowledgementsOnTheWire) {
    PtyAnalyser& a = analyser("DELKAR DORE II");
    openAnalyserPort();
    traceOn("0100");
    // The texts already contain STX and ETX; the senders add the checksum, as in 02 + 44 + 06 + 03
    // = 4F hex. For ENQ the sum is 0A and a zero byte goes out before it, while the QMT sender
    // puts its 0B out alone. That zero byte is why the length 5 is given: a plain literal would
    // end there.
    struct Case {
        void (*send)(const QString&);
        QString text;
        Bytes wire;
    } cases[] = {
        {Send_Member_Data_Received_State, QString(STX) + "D" + ACK + ETX, "\x02\x44\x06\x03\x4F"},
        {Send_Member_Data_Received_State, QString(STX) + "D" + NAK + ETX, "\x02\x44\x15\x03\x5E"},
        {Send_Member_Data_Received_State, QString(STX) + ENQ + ETX, Bytes("\x02\x05\x03\x00\x0A", 5)},
        {QMT_Send_Member_Data_Received_State, QString(STX) + ACK + ETX, "\x02\x06\x03\x0B"},
    };
    for (const Case& c : cases) {
        const size_t before = a.sim.fromProgram().size();
        c.send(c.text);
        ASSERT_TRUE(waitFor([&] { return a.sim.fromProgram().size() > before; }, 3000));
        EXPECT_EQ(analyser_sim::hexText(a.sim.fromProgram().back()), analyser_sim::hexText(c.wire));
    }

    const QString trace = QString::fromUtf8(readInstallFile(
        "FillLog/" + QDate::currentDate().toString("yyyy-MM") + "/" + QDate::currentDate().toString("yyyyMMdd") + ".log"));
    // The letter O after ETX is the checksum 4F shown as a character.
    EXPECT_TRUE(trace.contains("SERIAL_PUT\t: " + QString(STX) + "D" + ACK + ETX + "O (02 44 06 03 4F)"))
        << trace.toStdString();
    EXPECT_EQ(trace.count("SERIAL_PUT"), 4);

    // A closed port gets nothing and nothing is reported.
    All_Close_Comport(false);
    Send_Member_Data_Received_State(QString(STX) + "D" + ACK + ETX);
    // Reopening gives bytes kept from the closed period a chance to go out; the count staying at 4
    // shows that the text was dropped, not queued.
    openAnalyserPort();
    runEventsFor(200);
    EXPECT_EQ(a.sim.fromProgram().size(), 4u);
}

TEST_F(FrameLinkTest, FramedBinaryCommand) {
    PtyAnalyser& a = analyser("QALM 810");
    openAnalyserPort();
    // 13 bytes, of which 10 are to be sent: the seven characters and 02 03 FF. Inside the data, 02
    // and 03 go out unchanged although they equal STX and ETX.
    const QByteArray command("B000123\x02\x03\xFFxyz", 13);
    EXPECT_EQ(gf_SendCmndBn(Com1(), command, 10, 1.0f), 0);
    Bytes expected = "\x02" "B000123\x02\x03\xFF\x03";
    // The sum covers STX, the ten data bytes and ETX: 271 hex, cut to 71.
    expected += static_cast<char>(analyser_sim::checksum(expected));
    ASSERT_TRUE(waitFor([&] { return !a.sim.fromProgram().empty(); }, 3000));
    EXPECT_EQ(analyser_sim::hexText(a.sim.fromProgram()[0]), analyser_sim::hexText(expected));

    EXPECT_EQ(gf_SendCmndBn(Com1(), command, 14), -1);  // more bytes than the command has
    All_Close_Comport(false);
    EXPECT_EQ(gf_SendCmndBn(Com1(), command, 10), -1);
}

TEST_F(FrameLinkTest, BytesLeftWhileDecodingAreReadWhenTheLinkIsIdle) {
    PtyAnalyser& a = analyser("DELKAR DORE II");
    openAnalyserPort();
    // Set before the analyser sends, so that the bytes arrive while the link counts as busy and
    // stay in the hold.
    byteLinkTransferState = 4;
    a.sim.sendMeasurement();
    // Read into the hold, not walked.
    ASSERT_TRUE(waitFor([&] { return Held_Input_Bytes() > 0; }, 3000));
    runEventsFor(200);
    EXPECT_TRUE(Received_Record_Log.empty());
    EXPECT_TRUE(monitorLines.isEmpty());

    // Going idle must be enough to have the held bytes walked, since no new input will trigger it.
    byteLinkTransferState = 0;  // no further byte arrives
    ASSERT_TRUE(waitFor([&] { return !Received_Record_Log.empty(); }, 3000));
    EXPECT_EQ(records(), QStringList{expectedRecord()});
}

TEST_F(FrameLinkTest, SecondFrameOfAReadWaitsWhileTheFirstIsDecoded) {
    PtyAnalyser& a = analyser("DELKAR DORE II");
    openAnalyserPort();
    // The first record's decoding still holds the link when the walk would go on.
    Received_Record_Hook = [](const QString&) { byteLinkTransferState = 4; };
    a.sim.sendTwoMeasurementsInOneWrite();
    ASSERT_TRUE(waitFor([&] { return Received_Record_Log.size() == 1; }, 3000));
    runEventsFor(200);
    EXPECT_EQ(Received_Record_Log.size(), 1u);
    // Removed before the link is released; otherwise the second record would set the state to 4
    // again and leave the link busy.
    Received_Record_Hook = nullptr;
    byteLinkTransferState = 0;
    ASSERT_TRUE(waitFor([&] { return Received_Record_Log.size() == 2; }, 3000));
    EXPECT_EQ(records(), (QStringList{expectedRecord(), expectedRecord()}));
}

TEST_F(FrameLinkTest, FrameLongerThanOneReadIsHandedOn) {
    PtyAnalyser& a = analyser("DELKAR DORE II");
    openAnalyserPort();
    // The text has 2 + 1195 = 1197 characters, so the frame is 1200 bytes, more than one read of
    // 1024 can take.
    const std::string text = "A," + std::string(1195, '7');
    a.sim.write(frame(text));
    ASSERT_TRUE(waitFor([&] { return !Received_Record_Log.empty(); }, 3000));
    EXPECT_EQ(records(), QStringList{QString::fromStdString(text)});
    EXPECT_GE(monitorLines.size(), 2);  // at most 1024 bytes a read
}
