// A member sent to an analyser over a pseudo-terminal, as the analyser sees it:
// the member frame, the earlier measurement, the name picture, refusals and
// silence, and the link taking a measurement again afterwards.
#include "transfer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/transfer/frm_send_member_info.h"
#include "devicelink/transfer/member_transfer.h"
#include "foundation/folders.h"
#include "foundation/progress.h"
#include "shell/startup.h"
#include "shell/frm_torvanel.h"
#include "database/member_queries.h"
#include "platform/codepage.h"
#include "shell/member_copy.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "support/comment_tables.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

using analyser_sim::Bytes;
using analyser_sim::frame;

namespace {

const Bytes kAccept = Bytes("B") + analyser_sim::ACK;
// The last byte is the sum of the four before it, 02 + 44 + 06 + 03 = 4F, so a change to any of
// them needs a new sum here.
const Bytes kMeasurePositive = "\x02\x44\x06\x03\x4F";
const QDate kBorn(1990, 1, 1);  // before 1 January of any year: "Y - c" is 1990 all year

// What the window's state line showed, sampled while it is open.
struct State_Line_Samples {
    // The send command blocks in a modal loop, so a 2 ms timer inside that loop has to read the
    // labels. Create the object before the click. A text is stored only when it differs from the
    // last one stored, so `texts` is the order of changes, and a text that stands for less than a
    // timer step can be missed. `id` simply keeps the latest reading.
    State_Line_Samples() {
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The label pointer is null while the window is not loaded. Those ticks are skipped,
            // which covers the time before it opens and after it closes.
            if (!frmSendMemberInfo.lblMemberInfoTransState) return;
            const QString text = frmSendMemberInfo.lblMemberInfoTransState->text();
            if (texts.isEmpty() || texts.back() != text) texts << text;
            id = frmSendMemberInfo.lblDisplaySendMemberID->text();
        });
        timer.start();
    }
    QTimer timer;
    QStringList texts;
    QString id;
};

// Reads the first field of the first row, so the statement has to be one that returns a row, such
// as SELECT COUNT(*).
int rows(const QString& sql) { return objTodayMeasureDB.OpenRecordset(sql).Fields(0).toInt(); }

}  // namespace

// The earlier measurement is stored before the send, and it is what adds the second step: after
// the member frame is accepted, the "E1" frame follows. Both frames carry decimals as tenths in
// four digits, so 171.5 becomes "1715", 65.3 becomes "0653" and 12.1 becomes "0121". The name has
// its length in two digits before it, "03" for KIM.
TEST_F(TransferTest, DelkarDoreIIMemberWithAnEarlierMeasurementIsAcceptedInTwoSteps) {
    PtyAnalyser& a = start("DELKAR DORE II");
    const double pindex = addMember("000123", "KIM", kBorn, 171.5);
    addMeasurement(pindex, "000123", "KIM", QDate(2013, 4, 19), "09:35:12", 171.5, 65.3, 12.1, 30.2);

    State_Line_Samples samples;
    cmdSendMember_Click();  // modal: returns when the window has closed

    const std::vector<Bytes> sent = a.fromProgram();
    // ASSERT, not EXPECT: the next checks index both frames, and a shorter list would be read past
    // its end.
    ASSERT_EQ(sent.size(), 2u);
    // ID, sex, age field (current year - completed age), height, name length, name.
    EXPECT_EQ(sent[0], frame("B000123" "1" "1990" "1715" "03" "KIM")) << analyser_sim::hexText(sent[0]);
    // Height, weight, date, time, weight, fat mass, muscle mass.
    EXPECT_EQ(sent[1], frame("E1" "1715" "0653" "20130419" "093512" "0653" "0121" "0302")) << analyser_sim::printable(sent[1]);
    // The text of the second step is passed on the way to "Complete", so it is looked for anywhere
    // in the samples, while the final text has to be the last one.
    EXPECT_TRUE(samples.texts.contains("Member Before Measure Info Trans ==> Sending")) << samples.texts.join("|").toStdString();
    EXPECT_EQ(samples.texts.back(), "Member Info Trans ==> Complete");
    EXPECT_EQ(samples.id, "000123");
    EXPECT_EQ(Last_Status_Bar_Line(), "SEND MEMBER: the analyser accepted member 000123.");
    EXPECT_TRUE(platform::msgboxShown().empty());
    // These three together mean the transfer is over: state 0, the window flag off and the form
    // pointer null.
    EXPECT_EQ(byteLinkTransferState, 0);
    EXPECT_FALSE(tfSendMemberInfoWindowOpen);
    EXPECT_EQ(frmSendMemberInfo.form, nullptr);
}

// Both cases run on one analyser and one loaded window, so the second also shows that a failed
// send leaves the program able to send again. Each case ends with a measurement from the analyser,
// which proves that the link has gone back to receiving.
TEST_F(TransferTest, RefusedOrUnansweredMemberEndsWithTransmitAgainAndTheLinkTakesTheNextMeasurement) {
    PtyAnalyser& a = start("DELKAR DORE II");
    addMember("000123", "KIM", kBorn, 171.5);
    // Keeps any copy of the record from being accepted, so both cases end in failure: the first
    // after its three refusals, the second with no reply at all.
    a.sim.memberSilent = true;
    const Bytes record = frame("B000123" "1" "1990" "1715" "03" "KIM");
    struct Case {
        int refusals;
        const char* what;
    };
    for (const Case c : {Case{3, "refused three times"}, Case{0, "never answered"}}) {
        SCOPED_TRACE(c.what);
        a.sim.memberRefusals = c.refusals;
        a.sim.log.clear();
        platform::msgboxClearShown();
        QElapsedTimer clock;
        clock.start();
        cmdSendMember_Click();
        int records = 0;
        for (const Bytes& b : a.fromProgram()) records += b == record;
        // The record goes out once and once more after each refusal: 1 + 3 = 4 copies in the first
        // case, 1 + 0 = 1 in the second. Silence alone causes no repeat.
        EXPECT_EQ(records, 1 + c.refusals);
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        EXPECT_EQ(platform::msgboxShown()[0].text, "Transmit it again.");
        // The message box reads the same in both cases. Only the status line tells a refusal from
        // a missing answer.
        EXPECT_EQ(Last_Status_Bar_Line(),
                  c.refusals ? "SEND MEMBER: the analyser refused member 000123. Send it again."
                             : "SEND MEMBER: no answer from the analyser for member 000123. Check that it is on and "
                               "waiting, and send it again.");
        EXPECT_GE(clock.elapsed(), 100 * intSendMemberTimerMs);  // at tick 100, not before
        EXPECT_EQ(byteLinkTransferState, 0);

        const int before = rows("SELECT COUNT(*) FROM member_data");
        // Taken before the analyser sends its measurement, so that the wait below can recognise
        // the program's reply as a new entry in the log. The wait also needs state 0, because the
        // reply alone does not show that the receiving has finished.
        const size_t replies = a.fromProgram().size();
        ++a.sim.measurement.when.tm_min;  // not a repeat of the first case's measurement
        a.sim.sendMeasurement();
        ASSERT_TRUE(waitFor([&] { return a.fromProgram().size() > replies && byteLinkTransferState == 0; }, 8000));
        EXPECT_EQ(a.fromProgram().back(), kMeasurePositive);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), before + 1);
        Real_Time_Poll_Stop();
    }
}

// The status line says what the analyser did, in the country's words (the
// shipped texts), also when its answer comes after the window has closed; an
// analyser of the QMT group never answers a member, so the line says it was sent.
TEST_F(TransferTest, StatusLineTellsWhatTheAnalyserDidWithTheMember) {
    // The tests run on a fresh install, so the shipped language files are copied into its program
    // folder before a window is loaded in JAPAN or GERMAN. QFile::copy does not overwrite, so the
    // assertion also fails if the file is already there.
    for (const char* country : {"JAPAN", "GERMAN"}) {
        const QString name = QString("Language.") + country + ".ini";
        ASSERT_TRUE(QFile::copy(QString(TORVANEL_SOURCE_DATA_DIR) + "/" + name, program + name));
    }
    // In the two late modes the analyser answers only after the window has given up and closed.
    // The other modes are settled while it is open.
    enum class Mode { Accept, Refuse, Silent, LateAccept, LateRefuse };
    const struct Case {
        const char* model;
        const char* country;
        Mode mode;
        const char* line;
    } cases[] = {
        {"EZA 461", "ENGLISH", Mode::Accept, "SEND MEMBER: the analyser accepted member 000123."},
        {"EZA 461", "ENGLISH", Mode::Refuse, "SEND MEMBER: the analyser refused member 000123. Send it again."},
        {"EZA 461", "ENGLISH", Mode::Silent,
         "SEND MEMBER: no answer from the analyser for member 000123. Check that it is on and waiting, and send it "
         "again."},
        {"EZA 461", "ENGLISH", Mode::LateAccept, "SEND MEMBER: the analyser accepted member 000123."},
        {"QALM 410", "ENGLISH", Mode::LateRefuse, "SEND MEMBER: the analyser refused member 000123. Send it again."},
        {"EZA 461", "JAPAN", Mode::Accept, "会員送信: 本体が会員 000123 を受け取りました。"},
        {"EZA 461", "GERMAN", Mode::Refuse,
         "Mitglied senden: das Gerät hat den Kunden 000123 abgelehnt. Senden Sie ihn erneut."},
        {"OBRU 6.6 DORE", "ENGLISH", Mode::Accept,
         "SEND MEMBER: member 000123 sent. This analyser does not confirm a member: check it on its display."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country + " " + std::to_string(static_cast<int>(c.mode)));
        // Takes down what the previous case left, from user to resource: first the window, then
        // the program's ports, and last the pseudo-terminal those ports were opened on. Only then
        // does start() build the next one.
        Unload_frmSendMemberInfo();
        All_Close_Comport(true);
        pty.reset();
        PtyAnalyser& a = start(c.model, c.country);
        addMember("000123", "KIM", kBorn, 171.5);
        // One refusal is enough here: these models have to report it at once, unlike the DELKAR
        // DORE II above, whose record is repeated after each refusal.
        a.sim.memberRefusals = c.mode == Mode::Refuse || c.mode == Mode::LateRefuse ? 1 : 0;
        a.sim.memberSilent = c.mode == Mode::Silent;
        const bool late = c.mode == Mode::LateAccept || c.mode == Mode::LateRefuse;
        a.sim.memberAnswerDelayMs = late ? 30 * intSendMemberTimerMs : 0;  // after tick 15
        cmdSendMember_Click();
        if (late) {
            // Checked first to prove the order of events. Without it the case would also pass if
            // the answer had come while the window was still open.
            EXPECT_TRUE(Last_Status_Bar_Line().contains("no answer"));  // the window closed first
            EXPECT_TRUE(waitFor([&] { return Last_Status_Bar_Line() == QString::fromUtf8(c.line); }, 3000));
            EXPECT_EQ(byteLinkTransferState, 0);  // the late answer changes nothing of the transfer
        }
        EXPECT_EQ(Last_Status_Bar_Line(), QString::fromUtf8(c.line));
        // The boxes are not cleared between cases, so this holds for all cases run so far. For
        // these models even a refusal or silence is told in the status line alone.
        EXPECT_TRUE(platform::msgboxShown().empty());
    }
    strMultiCountry = "ENGLISH";
}

TEST_F(TransferTest, Qalm810InJapanCarriesTheNamePictureRasterInItsRecord) {
    PtyAnalyser& a = start("QALM 810", "JAPAN");
    const QString name = QString::fromUtf8("山田太郎");
    addMember("000123", name, kBorn, 171.5);
    // STX, "B", ID 6, sex, age 4, height 4, "224", 672 raster bytes, ETX, checksum.
    a.sim.memberFrameBytes = 1 + 1 + 6 + 1 + 4 + 4 + 3 + 672 + 2;
    cmdSendMember_Click();

    ASSERT_GE(a.fromProgram().size(), 1u);
    const QByteArray wire = toQt(a.fromProgram()[0]);
    ASSERT_EQ(wire.size(), 694);
    const int c = QDate::currentDate().year() - 1990;  // completed age in JAPAN
    // The literal is split after "\x02" on purpose: a hex escape takes in every hex digit that
    // follows, so "\x02B000123" would be read as one oversized escape. The age field holds the
    // completed age here, "0034" for a year 2024, where the ENGLISH tests expect the year 1990.
    // The "224" is the picture's width in dots: 224 x 24 / 8 = 672 bytes.
    const QByteArray head = "\x02" "B000123" "1" + QByteArray::number(c).rightJustified(4, '0') + "1715" "224";
    EXPECT_EQ(wire.left(head.size()), head);
    // JAPAN draws the name with a leading blank, 12 points, from (4, 2).
    const QByteArray raster =
        referenceRaster(referenceNameCanvas(QString::fromUtf8("ＭＳ ゴシック"), 12, 4, 2, " " + name));
    // These two bounds give the comparison its meaning: two blank canvases would be equal too and
    // would prove nothing about the name.
    EXPECT_GT(raster.count('\0'), 0);
    EXPECT_LT(raster.count('\0'), 672);  // the name left ink
    EXPECT_EQ(wire.mid(head.size(), 672).toHex(), raster.toHex());
    // The head is 1 + 7 + 1 + 4 + 4 + 3 = 20 bytes and the raster 672, so ETX stands at index 692
    // and the checksum at 693. The sum runs from STX through ETX, indexes 0 to 692, and keeps its
    // low byte.
    EXPECT_EQ(wire.at(692), '\x03');
    uint32_t sum = 0;
    for (int i = 0; i < 693; ++i) sum += static_cast<uint8_t>(wire[i]);
    EXPECT_EQ(static_cast<uint8_t>(wire[693]), sum & 0xFF);
    EXPECT_TRUE(tfMemberTransComplete || byteLinkTransferState == 0);
}

// Four transmissions in a fixed order: the member frame, the announcement of the picture's size,
// the picture itself and a closing frame. The count is checked with GE, so anything sent after
// these four is left open.
TEST_F(TransferTest, DelkarDoreIIInJapanSendsTheNamePictureAfterTheAcceptance) {
    PtyAnalyser& a = start("DELKAR DORE II", "JAPAN");
    const QString name = QString::fromUtf8("山田");
    addMember("000123", name, kBorn, 171.5);
    State_Line_Samples samples;
    cmdSendMember_Click();

    const std::vector<Bytes> sent = a.fromProgram();
    ASSERT_GE(sent.size(), 4u);
    // The name travels in code page 932, where these two characters take four bytes. The length
    // field before it is still "02", so it counts characters, not bytes.
    const QByteArray nameBytes = platform::encodeCodePage(name, "CP932");
    const int c = QDate::currentDate().year() - 1990;
    EXPECT_EQ(toQt(sent[0]), toQt(frame(toSim("B000123" "1" + QByteArray::number(c).rightJustified(4, '0') + "1715" "02" +
                                              nameBytes))));
    // 734 is the size of the bitmap file, 62 bytes of header and palette plus 672 of picture. The
    // byte sum that follows the picture is not included in it.
    EXPECT_EQ(sent[1], "\x02" "N0000734" "\x03\xB1");
    // The picture: the 1-bit bitmap file of the analyser's layout, then its byte sum.
    QByteArray bmp(62, '\0');
    // The fields are little-endian: DE 02 is 734, the file size; 62 is where the picture begins;
    // 224 and 24 are width and height; A0 02 is 672, the picture's size. The array stops after
    // that field, and the zero fill of `bmp` supplies the rest, including the black first palette
    // entry.
    const unsigned char header[] = {'B', 'M', 0xDE, 0x02, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0, 0, 224, 0, 0, 0,
                                    24, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0xA0, 0x02, 0, 0};
    std::copy(std::begin(header), std::end(header), bmp.begin());
    // Makes the second palette entry white. A 1 bit therefore means paper, the reverse of the
    // raster, and this is why the loop below inverts each byte.
    bmp[58] = bmp[59] = bmp[60] = '\xFF';
    const QByteArray raster =
        referenceRaster(referenceNameCanvas(QString::fromUtf8("ＭＳ ゴシック"), 12, 4, 2, " " + name));
    // For k = 0 the source row is 23, starting at byte 23 * 28 = 644. A row of 28 bytes is already
    // a multiple of four, so the bitmap format asks for no padding.
    for (int k = 0; k < 24; ++k)  // bottom row first, 1 = white
        for (int b = 0; b < 28; ++b) bmp += static_cast<char>(~static_cast<uint8_t>(raster[(23 - k) * 28 + b]));
    // Summed before the sum itself is appended, so the block on the wire is 734 + 1 = 735 bytes.
    uint32_t sum = 0;
    for (char b : bmp) sum += static_cast<uint8_t>(b);
    bmp += static_cast<char>(sum & 0xFF);
    EXPECT_EQ(toQt(sent[2]).toHex(), bmp.toHex());
    EXPECT_EQ(sent[3], "\x02\x5A\x04\x03\x63");
    EXPECT_TRUE(samples.texts.contains(QString::fromUtf8("会員情報お名前イメージ送信")));
    EXPECT_EQ(samples.texts.back(), QString::fromUtf8("メンバー情報送信 => 完了"));
    for (const auto& box : platform::msgboxShown()) ADD_FAILURE() << box.text.toStdString();
}

// An early acceptance must have two effects that pull apart: the record is not sent a second time,
// yet the window still stays until its tick 15. The count checks the first, the clock the second.
TEST_F(TransferTest, Trellimar520AcceptedDuringTheFirstWaitIsSentOnceAndClosesAtTick15) {
    PtyAnalyser& a = start("TRELLIMAR 520");
    addMember("000123", "KIM", kBorn, 171.5);
    State_Line_Samples samples;
    QElapsedTimer clock;
    clock.start();
    cmdSendMember_Click();
    // Split like this because F is a hex digit and would be drawn into the escape before it.
    EXPECT_EQ(a.countStartingWith("\x02" "FI"), 1);
    EXPECT_GE(clock.elapsed(), 15 * intSendMemberTimerMs);
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_EQ(byteLinkTransferState, 0);
    // The acceptance came during the load, before the window was open; the
    // activation's text stands.
    EXPECT_EQ(samples.texts.back(), "Member Info Trans ==> Machine");
}

// Nothing is sent for this model, so no answer can end the transfer and the window stays until it
// is closed. A modal call would therefore never return here, and the interface-link flag is used
// to open the window modeless.
TEST_F(TransferTest, ModelWithoutATransferKeepsTheWindowUntilTheUserClosesIt) {
    PtyAnalyser& a = start("VESTRA 730 DORE");
    addMember("000123", "KIM", kBorn, 171.5);
    tfCheckMemberInfoFile = true;  // the interface link: modeless, the caller goes on
    cmdSendMember_Click();
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // the global would stay set for later tests.
    tfCheckMemberInfoFile = false;
    ASSERT_NE(frmSendMemberInfo.form, nullptr);
    EXPECT_EQ(byteLinkTransferState, 1);
    // Waits past tick 15, at which the TRELLIMAR window closes by itself, so that a visible window
    // afterwards means there is no such time limit here.
    ASSERT_TRUE(waitFor([] { return frmSendMemberInfo.intTickCount > 20; }, 3000));
    EXPECT_TRUE(frmSendMemberInfo.form->isVisible());
    EXPECT_TRUE(frmSendMemberInfo.lblDisplaySendMemberID->text().isEmpty());
    EXPECT_TRUE(a.fromProgram().empty());
    // Closing the form by hand has to run the same clean-up as a finished transfer: the state goes
    // from 1 back to 0 and the window flag goes off.
    frmSendMemberInfo.form->close();
    EXPECT_EQ(byteLinkTransferState, 0);
    EXPECT_FALSE(tfSendMemberInfoWindowOpen);
}

// Each row is stopped before a window opens or a byte is sent. The age is written straight into
// the grid, so the member's birthday plays no part. Age 0 or blank ends without a word, while 90
// lies just outside 7 to 89 and is reported.
TEST_F(TransferTest, SendCommandRefusesMembersItCannotSend) {
    PtyAnalyser& a = start("DELKAR DORE II");
    addMember("000123", "KIM", kBorn, 171.5);
    platform::FlexGrid* grid = frmTorvanel.GridVerifyMemberInfo;
    struct Case {
        const char* country;
        const char* age;
        QString message;  // "" for none
    } cases[] = {
        {"ENGLISH", "0", ""},
        {"ENGLISH", "", ""},
        {"ENGLISH", "90", "Current BCA Model  ==> DELKAR DORE II\r\n\r\nAge For Trans Member ==> 7 ~ 89\r\n\r\n"
                          "Current Member Age  ==> 90"},
        {"KOREA", "30", QString::fromUtf8("  전송할 아이디 자릿수 -> 6")},  // KOREA wants 20-digit IDs here
    };
    // Only the KOREA row fails on this: its age 30 is within the limits, and then the six digits
    // of 000123 do not match the required 20.
    intUsedIDNumberLength = 20;
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        grid->setTextMatrix(1, 5, c.age);
        platform::msgboxClearShown();
        cmdSendMember_Click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(platform::msgboxShown().empty()) << c.age;
        } else {
            ASSERT_EQ(platform::msgboxShown().size(), 1u) << c.age;
            EXPECT_TRUE(platform::msgboxShown()[0].text.contains(c.message)) << platform::msgboxShown()[0].text.toStdString();
        }
        EXPECT_EQ(byteLinkTransferState, 0);
        EXPECT_EQ(frmSendMemberInfo.form, nullptr);
    }
    // Checked once after the loop. The log is never cleared here, so it covers all four cases.
    EXPECT_TRUE(a.fromProgram().empty());
}

TEST_F(TransferTest, MemberOfTheEntryPanelIsSentOnlyWhileItsChangesAreSaved) {
    PtyAnalyser& a = start("DELKAR DORE II");
    // Makes the member list, not the verify list, the source of the member to send. Row 1 of that
    // list is then selected and loaded into the entry panel, which is the state a user reaches by
    // clicking a member.
    byteMemberListSource = 1;
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, height, weight, calory, IsKgLb) "
        "VALUES ('000123', 'KIM', '1', ?, 171.5, 60, 2, 0)",
        {kBorn});
    platform::Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE id_num = '000123'");
    platform::FlexGrid* list = frmTorvanel.GridMemberInfo;
    list->setRows(2);
    Display_Grid_Member_Info(list, 1, rs);
    list->setRow(1);
    Display_Member_Info_From_Selected_Grid_Index(rs, frmTorvanel.GridTemporaryMemberData);
    ASSERT_EQ(frmTorvanel.txtMemberInfo[0]->text(), "000123");

    cmdSendMember_Click();
    EXPECT_EQ(a.countStartingWith(frame("B000123" "1" "1990" "1715" "03" "KIM")), 1);
    EXPECT_TRUE(platform::msgboxShown().empty());

    frmTorvanel.txtMemberInfo[1]->setText("KIM JR");  // typed, not saved
    // Empties the log so that the check below speaks of the second click alone. The boxes need no
    // clearing, as none had been shown up to here.
    a.sim.log.clear();
    cmdSendMember_Click();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Member information is modified. Transmit it after saving.");
    EXPECT_TRUE(a.fromProgram().empty());
    EXPECT_EQ(byteLinkTransferState, 0);
}

TEST_F(TransferTest, MeasurementWaitingForItsBloodReadingIsExportedWhenTheNextMemberGoes) {
    // The blood-pressure monitor on the second port, the interface exchange on.
    PtyAnalyser blood("DELKAR DORE II");
    mapPort(2, QString::fromStdString(blood.sim.slavePath()));
    // Copies the globals when it is declared and writes them back when the test is left, also
    // through a failing ASSERT. It has to stand before the first line that changes one of them.
    struct Kept {
        bool useCard = tfUseCardState, ocs = tfOCSConnectionUsed, memberFile = tfCheckMemberInfoFile,
             text = tfCheckMakeMeasureText, csv = tfCheckMakeMeasureCSV, jpg = tfCheckMakeMeasureJPG;
        QString folder = strInterfaceWriteFilePath;
        int wait = intSendMemberExportWaitMs;
        ~Kept() {
            tfUseCardState = useCard, tfOCSConnectionUsed = ocs, tfCheckMemberInfoFile = memberFile;
            tfCheckMakeMeasureText = text, tfCheckMakeMeasureCSV = csv, tfCheckMakeMeasureJPG = jpg;
            strInterfaceWriteFilePath = folder, intSendMemberExportWaitMs = wait;
            byteBloodDataWaitState = 0;
            Blood_Export_Pending = {};
        }
    } kept;
    // Set before start(), because the second port is to be open once the window has loaded. The
    // assertion after start() confirms it.
    tfUseCardState = true;
    PtyAnalyser& a = start("DELKAR DORE II");
    ASSERT_TRUE(Com2().portOpen());
    // The member-file flag also makes the send window modeless, so the clicks below return early
    // and the frames have to be awaited with waitFor.
    tfOCSConnectionUsed = tfCheckMemberInfoFile = tfCheckMakeMeasureText = true;
    tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
    strInterfaceWriteFilePath = Install_Folder("INTERFACE/INTERFACE WRITE");
    intSendMemberExportWaitMs = 20;
    Make_Empty_Comment_Database(Pyrano_Comment_DataBase_Path());  // shipped with the program

    byteMemberListSource = 1;
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, height, weight, calory, IsKgLb) "
        "VALUES ('000123', 'KIM', '1', ?, 171.5, 60, 2, 0)",
        {kBorn});
    // Read right after the INSERT, since it returns the number of the last row added. It ties the
    // measurement to this member.
    const double pindex = static_cast<double>(objTodayMeasureDB.LastAutoNumber());
    platform::Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE id_num = '000123'");
    platform::FlexGrid* list = frmTorvanel.GridMemberInfo;
    list->setRows(2);
    Display_Grid_Member_Info(list, 1, rs);
    list->setRow(1);
    Display_Member_Info_From_Selected_Grid_Index(rs, frmTorvanel.GridTemporaryMemberData);
    const QDate date(2024, 3, 5);
    addMeasurement(pindex, "000123", "KIM", date, "14:07:09", 171.5, 60, 12, 45);
    // The name is built from the measurement's date, time and member ID: 5 March 2024, 14:07:09
    // and 000123 give 20240305_140709_000123.TXT.
    const QString exported = strInterfaceWriteFilePath + "20240305_140709_000123.TXT";
    const Bytes memberFrame = frame("B000123" "1" "1990" "1715" "03" "KIM");

    // The wait began, but its measurement is not recorded yet (its own export follows the save).
    byteBloodDataWaitState = 1;
    Blood_Export_Pending = {};
    cmdSendMember_Click();
    EXPECT_EQ(byteBloodDataWaitState, 0);
    EXPECT_TRUE(QDir(strInterfaceWriteFilePath).entryList(QDir::Files).isEmpty());  // nothing under an empty name
    EXPECT_TRUE(waitFor([&] { return a.countStartingWith(memberFrame) == 1; }, 3000));
    // The modeless window of the first send would otherwise still be there when the second click
    // comes.
    Unload_frmSendMemberInfo();

    // A recorded measurement goes out without its blood values before the member is sent.
    byteBloodDataWaitState = 1;
    // Names the measurement stored above by the same index, ID, date and time, so the export has a
    // record to find.
    Blood_Export_Pending = {pindex, "000123", date, QTime(14, 7, 9)};
    cmdSendMember_Click();
    // Checked without waiting, as the file must be there when the click returns. The member frame
    // may come later and is awaited below. Its count is 2 because the log still holds the first
    // send.
    EXPECT_TRUE(QFile::exists(exported));
    EXPECT_EQ(frmTorvanel.lblELKBloodReceivedState->text(), "Make Interface File");
    EXPECT_FALSE(frmTorvanel.picELKBloodDataReceivedState->isVisible());
    EXPECT_EQ(byteBloodDataWaitState, 0);
    EXPECT_TRUE(Blood_Export_Pending.memberId.isEmpty());
    EXPECT_TRUE(waitFor([&] { return a.countStartingWith(memberFrame) == 2; }, 3000));
    for (const auto& box : platform::msgboxShown()) ADD_FAILURE() << box.text.toStdString();
}
