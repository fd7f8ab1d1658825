// The frame assembler fed with explicit reads, the checksum functions and the
// outcome of a damaged frame.
#include "link_fixture.h"

#include "database/settings.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"

#include <QDate>

using analyser_sim::Bytes;
using analyser_sim::frame;

namespace {

// Hands chosen pieces of bytes to Frame_Assemble_Read, so that the place where one read ends and
// the next begins is under the test's control. A frame is STX, text, ETX and one checksum byte,
// the low eight bits of the sum from STX through ETX. The assembler's progress lives in globals
// and carries over from read to read until the frame ends or Frame_Receive_Initialize resets it.
// Texts with a right checksum go on to the dispatcher and appear in records(); a wrong one leads
// to log entries and, for some models and frames, to a retry count.
Bytes withoutChecksum(const Bytes& f) { return f.substr(0, f.size() - 1); }
Bytes checksumOf(const Bytes& f) { return f.substr(f.size() - 1); }

}  // namespace

class FrameAssemblerTest : public LinkFixture {
protected:
    // Each element is passed as a separate read, so the way a test splits its bytes is the way the
    // assembler meets them.
    void feed(const std::vector<Bytes>& reads) {
        for (const Bytes& r : reads) Frame_Assemble_Read(toQt(r));
    }
    // Counts occurrences of the text in today's error file, not lines, so a needle must be
    // specific enough to match once per entry.
    int errorFileCount(const QString& needle) const {
        return QString::fromUtf8(readInstallFile("ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT"))
            .count(needle);
    }
};

TEST_F(FrameAssemblerTest, ReadsBecomeRecords) {
    const Bytes a = frame("A,1,123");
    const Bytes b = frame("B");
    // The first frame is 10 bytes long, so the three-read case cuts it into 3, 4 and 3. Its
    // checksum is 65 hex, which makes the lone \x01 wrong. A stray ETX between frames produces
    // nothing, while a complete frame with no text does produce a record, an empty one.
    struct Case {
        const char* name;
        std::vector<Bytes> reads;
        QStringList records;
    } cases[] = {
        {"one read", {a}, {"A,1,123"}},
        {"three reads", {a.substr(0, 3), a.substr(3, 4), a.substr(7)}, {"A,1,123"}},
        {"checksum byte in the next read, right", {withoutChecksum(a), checksumOf(a)}, {"A,1,123"}},
        {"checksum byte in the next read, wrong", {withoutChecksum(a), "\x01"}, {}},
        {"checksum byte wrong in the same read", {analyser_sim::damaged(a)}, {}},
        {"two frames in one read", {a + b}, {"A,1,123", "B"}},
        {"bytes between two frames of one read", {a + "zz\x03" + b}, {"A,1,123", "B"}},
        {"late checksum byte followed by a frame", {withoutChecksum(a), checksumOf(a) + b}, {"A,1,123", "B"}},
        {"STX inside a frame restarts it", {"\x02" "AB" + b}, {"B"}},
        {"bytes outside a frame", {"xyz\x03\x06"}, {}},
        {"empty frame text", {frame("")}, {""}},
        {"a frame without its ETX waits", {"\x02" "A,1"}, {}},
    };
    for (const Case& c : cases) {
        // Both resets are needed: the first drops a frame left unfinished, the second the records
        // of the case before.
        Frame_Receive_Initialize();
        Received_Record_Log.clear();
        feed(c.reads);
        EXPECT_EQ(records(), c.records) << c.name;
    }
}

TEST_F(FrameAssemblerTest, FrameTextHasALimitAndTheNextStxStartsAgain) {
    // A text of the limit itself is a frame.
    feed({frame(std::string(kFrameTextLimit, 'A'))});
    // An ASSERT and not an EXPECT, because the next line indexes the list.
    ASSERT_EQ(records().size(), 1);
    EXPECT_EQ(records()[0].size(), kFrameTextLimit);

    // One byte more, in reads of 1,000 bytes: dropped once, with one error entry;
    // what follows up to the next STX is outside any frame.
    Received_Record_Log.clear();
    // There is no ETX in these bytes, so the limit alone has to end the frame.
    const Bytes overlong = "\x02" + std::string(kFrameTextLimit + 1, 'B') + std::string(20000, 'C');
    for (size_t at = 0; at < overlong.size(); at += 1000) feed({overlong.substr(at, 1000)});
    // Dropping the text also clears the started flag and the running sum, so the remaining C bytes
    // count as noise and cannot raise a second entry.
    EXPECT_FALSE(tfFrameStarted);
    EXPECT_EQ(lngFrameCheckSum, 0);
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(errorFileCount("Frame_Too_Long"), 1);
    // The D bytes come before any STX and are skipped; the frame after them is read normally.
    feed({std::string(500, 'D') + frame("E,1")});
    EXPECT_EQ(records(), QStringList{"E,1"});
    EXPECT_EQ(errorFileCount("Frame_Too_Long"), 1);
}

// The result is 3 while a frame is unfinished, 1 after a right checksum and 2 after a wrong one.
// Waiting for the checksum byte still counts as unfinished, even though the text is already
// complete.
TEST_F(FrameAssemblerTest, ResultOfTheLastWalk) {
    const Bytes a = frame("A,1");
    Frame_Assemble_Read(toQt(a.substr(0, 2)));
    EXPECT_EQ(byteReceiveFrameResult, 3);
    EXPECT_TRUE(tfFrameStarted);
    Frame_Assemble_Read(toQt(withoutChecksum(a).substr(2)));
    EXPECT_EQ(byteReceiveFrameResult, 3);
    EXPECT_TRUE(tfFrameAwaitCheckSum);
    EXPECT_EQ(strReceivedFrameText, "A,1");
    Frame_Assemble_Read(toQt(checksumOf(a)));
    EXPECT_EQ(byteReceiveFrameResult, 1);
    EXPECT_TRUE(strReceivedFrameText.isEmpty());  // handed over, then emptied
    Frame_Assemble_Read(toQt(analyser_sim::damaged(a)));
    EXPECT_EQ(byteReceiveFrameResult, 2);
}

TEST_F(FrameAssemblerTest, MonitorLineAndTracePerRead) {
    traceOn("0100");
    QStringList shown;
    Link_View.receiveDataBuffer = [&](const QString& t) { shown << t; };
    Frame_Assemble_Read(toQt(frame("A,1")));
    Frame_Assemble_Read("xyz");
    ASSERT_EQ(monitorLines.size(), 2);
    // The number counts STX to ETX without the checksum byte, 1 + 3 + 1 = 5. A read that holds no
    // frame still gives a monitor line, with 0.
    EXPECT_EQ(monitorLines[0], QString("\x02" "A,1\x03") + "     5");
    EXPECT_EQ(monitorLines[1], "     0");
    // The noise read does not replace the last frame text shown.
    EXPECT_EQ(shown.last(), "A,1");

    const QString trace = QString::fromUtf8(readInstallFile(
        "FillLog/" + QDate::currentDate().toString("yyyy-MM") + "/" + QDate::currentDate().toString("yyyyMMdd") + ".log"));
    // The trace, unlike the monitor line, includes the checksum: 02 + 41 + 2C + 31 + 03 = A3 hex.
    EXPECT_TRUE(trace.contains("(02 41 2C 31 03 A3)")) << trace.toStdString();
    EXPECT_TRUE(trace.contains("SERIAL_GET\t:  ()")) << trace.toStdString();

    // With STOP pressed the monitor gets nothing; the records still go on.
    tfReceiveViewStop = true;
    Frame_Assemble_Read(toQt(frame("B")));
    EXPECT_EQ(monitorLines.size(), 2);
    EXPECT_EQ(records().last(), "B");
}

TEST_F(FrameAssemblerTest, FrameTextIsCopiedBeforeItIsHandedOn) {
    // A further read while the dispatcher waits must not change the record it holds.
    QStringList seenAfterNestedRead;
    Received_Record_Hook = [&](const QString& text) {
        // The nested read calls this hook again with SECOND; returning here keeps it from feeding
        // further frames without end.
        if (text != "FIRST") return;
        Frame_Assemble_Read(toQt(frame("SECOND")));
        // text is a reference. If it referred to the assembler's own buffer, the nested frame
        // would have changed it by now.
        seenAfterNestedRead << text;
    };
    Frame_Assemble_Read(toQt(frame("FIRST")));
    EXPECT_EQ(seenAfterNestedRead, QStringList{"FIRST"});
    // FIRST stands before SECOND because a record is logged before its hook runs.
    EXPECT_EQ(records(), (QStringList{"FIRST", "SECOND"}));
}

TEST_F(FrameAssemblerTest, ChecksumFunctions) {
    EXPECT_EQ(Data_CheckSum_Function(QString("\x02M\x05\x03")), 0x57);
    EXPECT_EQ(Data_CheckSum_Function(""), 0);
    // Items may be hex with &H in either case, or decimal with blanks around: 02 + 4D + 05 + 03 =
    // 57 hex.
    EXPECT_EQ(Byte_Data_CheckSum_Function({"&H02", "&H4D", " 5 ", "&h03"}), 0x57);
    // FF + 02 is 101 hex, and the low byte 01 is kept.
    EXPECT_EQ(Byte_Data_CheckSum_Function({"&HFF", "&H02"}), 0x01);
    // One item that cannot be used makes the whole result 0; the 02 before it is not returned as a
    // partial sum.
    EXPECT_EQ(Byte_Data_CheckSum_Function({"&H02", "&HZZ"}), 0);
    EXPECT_EQ(Byte_Data_CheckSum_Function({"&H02", "40000"}), 0);
    EXPECT_EQ(Byte_Data_CheckSum_Function({"&H02", ""}), 0);

    struct Case {
        QString text;
        QByteArray bytes;
    } frames[] = {
        {QString("M") + ENQ, QByteArray("\x02\x4D\x05\x03\x57", 5)},
        {"MR00", QByteArray("\x02\x4D\x52\x30\x30\x03\x04", 7)},
        {"VI00", QByteArray("\x02\x56\x49\x30\x30\x03\x04", 7)},
        {QString("Z") + EOT, QByteArray("\x02\x5A\x04\x03\x63", 5)},
        {"LT0", QByteArray("\x02\x4C\x54\x30\x03\xD5", 6)},
    };
    for (const Case& c : frames) EXPECT_EQ(Frame_Of_Text(c.text), c.bytes) << c.text.toStdString();
}

TEST_F(FrameAssemblerTest, DamagedFrameIsLoggedTwiceAndNotHandedOn) {
    Frame_Assemble_Read(toQt(analyser_sim::damaged(frame("A,1"))));
    EXPECT_TRUE(records().isEmpty());
    // With the error database closed both reach the text file: the second is
    // counted on the first's entry, and the count written once its minute is over.
    EXPECT_EQ(errorFileCount("All_Data_Received_Check   Check_Sum_Not_OK : A3\r\n"), 1);
    Error_Log_Repeats_End();
    EXPECT_EQ(errorFileCount("All_Data_Received_Check   Check_Sum_Not_OK : A3   (2 times from "), 1);
    EXPECT_EQ(intFrameRetryCount, 0);  // no resend for this model
}

TEST_F(FrameAssemblerTest, DamagedTL520FrameWhileMembersAreSent) {
    // The same damage is handled in two ways. While the member window is open it ends the transfer
    // with a label, a message box and a close request; otherwise it goes to the machine state
    // line, and a measurement is counted for a retry.
    strSelectMachine = "TRELLIMAR 520";
    tfSendMemberInfoWindowOpen = true;
    tfMainWindowReady = true;
    QStringList label, machineState;
    int closed = 0;
    Link_View.sendMemberStateLabel = [&](const QString& t) { label << t; };
    Link_View.sendMemberWindowClose = [&] { ++closed; };
    Link_View.machineStateDisplay = [&](const QString& t) { machineState << t; };
    Frame_Assemble_Read(toQt(analyser_sim::damaged(frame("FI00"))));
    EXPECT_EQ(label, QStringList{"Member Info Trans ==> Failed"});
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Member Info Trans ==> Failed");
    EXPECT_EQ(platform::msgboxShown()[0].title, "Member Info Trans");
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbCritical | platform::vbDefaultButton2);
    EXPECT_TRUE(machineState.isEmpty());
    EXPECT_EQ(intFrameRetryCount, 0);  // not a measurement: not asked for again

    // The close callback above merely counts its calls, so the test clears the flag itself.
    tfSendMemberInfoWindowOpen = false;
    Frame_Assemble_Read(toQt(analyser_sim::damaged(frame("X4,130419"))));
    EXPECT_EQ(machineState, QStringList{"Machine State : Check_Sum_Not_OK"});
    EXPECT_EQ(intFrameRetryCount, 1);
    // A good frame ends the run of failures, so the next damaged one starts counting at 1 again.
    Frame_Assemble_Read(toQt(frame("X4,130419")));
    EXPECT_EQ(intFrameRetryCount, 0);
}

// QALM 410 asks for a damaged measurement again three times in a row; the fourth
// gives up and writes the frame's trace to the error file.
TEST_F(FrameAssemblerTest, QALM410GivingUpItsRetriesWritesTheTraceToTheErrorFile) {
    strSelectMachine = "QALM 410";
    const Bytes damaged = analyser_sim::damaged(frame("7,130419"));
    for (int k = 1; k <= 3; ++k) {
        Frame_Assemble_Read(toQt(damaged));
        EXPECT_EQ(intFrameRetryCount, k);
    }
    // Nothing is written while retries remain; the trace appears with the fourth failure.
    EXPECT_EQ(errorFileCount("SERIAL_GET"), 0);
    Frame_Assemble_Read(toQt(damaged));
    EXPECT_EQ(intFrameRetryCount, 0);
    // The logged text is the frame up to its ETX, hence the cut of the last byte.
    EXPECT_EQ(errorFileCount("SERIAL_GET   " + QString::fromLatin1(toQt(damaged.substr(0, damaged.size() - 1)))), 1);
}
