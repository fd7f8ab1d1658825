// The blood-pressure monitor's frames and reading texts, and the cancel log of
// a given-up reading.
#include "database/settings.h"
#include "devicelink/blood/blood_link.h"
#include "devicelink/port/frame_receive.h"
#include "support/install_fixture.h"

#include <QDate>
#include <QFile>

namespace {

// Feeds invented readings and frames to the blood-pressure code and compares what comes back, with
// no device attached. Texts go straight to Division_Received_Data, raw bytes go through
// Blood_Frame_Receive_Read, and the log function is called directly and its file read back. The
// receiver keeps an unfinished frame between reads in state outside the fixture, so
// Blood_Link_Initialize has to run before a fresh sequence of reads. Monitor lines reported on the
// way are collected in the fixture.
class BloodReading : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        Blood_Link_Initialize();
        savedReceived = tfBloodDataReceived;
        tfBloodDataReceived = false;  // frames are taken, readings not joined
        Link_View.stateViewAddLine = [this](const QString& line) { lines << line; };
    }
    void TearDown() override {
        // The lambda holds this fixture's address; left in place, a line reported during a later
        // test would be written into a destroyed object.
        Link_View.stateViewAddLine = nullptr;
        tfBloodDataReceived = savedReceived;
        Blood_Link_Initialize();
        InstallFixture::TearDown();
    }
    QStringList lines;
    bool savedReceived = false;
};

}  // namespace

TEST_F(BloodReading, TextsBecomeRecords) {
    // Fields are cut by position: six digits of date, one mark, hhmm, then three digits each of
    // sys, dias and pulse, 20 characters in all. The mean is (sys + 2 * dias) / 3, so 120 and 80
    // give 280 / 3 = 93; prp is sys * pulse, 120 * 72 = 8640. 130231 is unreadable because
    // February has no 31st day.
    struct Case {
        const char* text;
        ELK_Blood_DATA_Record expected;
    } const cases[] = {
        {"130419@0935120080072", {"2013-04-19", "09:35:00", "120", "080", "072", "93", "8640"}},
        // 93.67 is cut, not rounded.
        {"130419@0935121080072", {"2013-04-19", "09:35:00", "121", "080", "072", "93", "8712"}},
        // Any other mark than "@" is an afternoon hour; 12 of them is 24.
        {"130419#0335120080072", {"2013-04-19", "15:35:00", "120", "080", "072", "93", "8640"}},
        {"130419@0335120080072", {"2013-04-19", "03:35:00", "120", "080", "072", "93", "8640"}},
        {"130419P1205120080072", {"2013-04-19", "24:05:00", "120", "080", "072", "93", "8640"}},
        // Only the first 20 characters are read.
        {"130419@0935120080072999", {"2013-04-19", "09:35:00", "120", "080", "072", "93", "8640"}},
        // A P.R.P. above 32767 is a P.R.P. still.
        {"130419@0935200090170", {"2013-04-19", "09:35:00", "200", "090", "170", "126", "34000"}},
        // Unreadable: every field empty.
        {"13041X@0935120080072", {}},
        {"130231@0935120080072", {}},
        {"130419@09x5120080072", {}},
        {"130419@0935abc080072", {}},
        {"130419@0935120080", {}},
    };
    for (const Case& c : cases) {
        const ELK_Blood_DATA_Record r = Division_Received_Data(c.text);
        const QStringList got = {r.blood_date, r.blood_time, r.sys, r.dias, r.pulse, r.mean, r.prp};
        const ELK_Blood_DATA_Record& e = c.expected;
        EXPECT_EQ(got, (QStringList{e.blood_date, e.blood_time, e.sys, e.dias, e.pulse, e.mean, e.prp})) << c.text;
    }
}

TEST_F(BloodReading, FramesAcrossAndWithinReads) {
    // Literals are split after \x02 because a hex escape swallows the hex digits that follow it,
    // such as A, B and C.
    struct Case {
        std::vector<QByteArray> reads;
        QStringList texts;
        const char* why;
    } const cases[] = {
        {{"\x02" "ABC\x03"}, {"ABC"}, "one frame"},
        {{"\x02" "AB", "C\x03"}, {"ABC"}, "a frame in two reads"},
        {{"xx\x02" "AB\x02" "CD\x03yy"}, {"CD"}, "bytes outside a frame, a new STX starts again"},
        {{"\x02" "A\x03\x02" "B\x03"}, {"A", "B"}, "two frames in one read are both taken"},
        {{"noise"}, {}, "no frame"},
        {{QByteArray("\x02") + QByteArray(kBloodFrameTextLimit + 1, 'A'), "\x03\x02" "OK\x03"},
         {"OK"},
         "a text too long for any reading is dropped"},
    };
    for (const Case& c : cases) {
        // Without the reset, a frame left open by one case would run on into the next.
        Blood_Link_Initialize();
        QStringList texts;
        for (const QByteArray& read : c.reads) texts << Blood_Frame_Receive_Read(read);
        EXPECT_EQ(texts, c.texts) << c.why;
    }
    lines.clear();
    Blood_Link_Initialize();
    Blood_Frame_Receive_Read("x\x02" "ABC\x03" "y");
    // The count covers STX to ETX: 1 + 3 + 1 = 5, although the read had 7 bytes.
    EXPECT_EQ(lines, QStringList{"\x02" "ABC\x03     5"});
}

TEST_F(BloodReading, GivenUpReadingIsLogged) {
    const QString dateFormat = strDateFormat, timeFormat = strTimeFormat;
    strDateFormat = "yyyy-mm-dd";
    strTimeFormat = "hh:mm:ss";
    Make_Log_Blood_Data_Disregard("000123", QDate(2013, 4, 19), QTime(9, 35, 12));
    Make_Log_Blood_Data_Disregard("000124", QDate(2013, 4, 19), QTime(9, 40, 0));
    // Put back before the first ASSERT, which could leave the test early with the formats changed.
    strDateFormat = dateFormat, strTimeFormat = timeFormat;
    QFile log(Blood_Disregard_Log_Path(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QList<QByteArray> blocks = log.readAll().split('\n');
    const QByteArray hashes(69, '#');
    // Two blocks of ten lines, plus the empty piece that split leaves after the last line feed.
    // The carriage returns stay on the pieces.
    ASSERT_EQ(blocks.size(), 2 * 10 + 1);
    EXPECT_EQ(blocks[0], hashes + "\r");
    EXPECT_TRUE(blocks[1].startsWith(" Disregard Blood Data Time      ===>   "));
    EXPECT_EQ(blocks[3], " Member ID     ===>   000123\r");
    EXPECT_EQ(blocks[4], " Measure Date  ===>   2013-04-19\r");
    EXPECT_EQ(blocks[5], " Measure Time  ===>   09:35:12\r");
    EXPECT_EQ(blocks[6], hashes + "\r");
    // Three empty lines close each block.
    EXPECT_EQ(blocks.mid(7, 3), (QList<QByteArray>{"\r", "\r", "\r"}));
    // The second block follows the first in the same file, so its member line is at 10 + 3.
    EXPECT_EQ(blocks[10], hashes + "\r");
    EXPECT_EQ(blocks[13], " Member ID     ===>   000124\r");
}
