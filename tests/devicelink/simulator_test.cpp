// The analyser simulator: its records follow the model layouts, it answers the
// program's polls and probes, and the command-line program plays a model.
#include "link_fixture.h"

#include "database/record_layouts.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"

#include <QProcess>
#include <QRegularExpression>

using analyser_sim::Bytes;

// Checks the simulator that the other device tests rely on, at three levels: the records and bytes
// it builds, its answers over a port opened by the program, and the stand-alone program driven
// through its standard input and output. Over the port, a frame goes out through Com1(), the
// simulator answers, and the program's receiver puts the result in Received_Record_Log, which the
// tests wait on. That log collects records, so it is cleared before another answer is awaited.
TEST(AnalyserSimulator, RecordsFollowTheModelLayouts) {
    analyser_sim::Measurement m;
    m.id = "4711";
    struct Case {
        const char* model;
        int fields;
        // Positions in the comma-separated record, counted from 0. They differ by model: NUVA has
        // sex and age at 3 and 4 and the height at 5, where DELKAR DORE II has the height at 3.
        int date, id, height, weight, sex, age;
        const char* field0;
        // The same moment in three forms: with "A" and the full year, with a two-digit year, and
        // without the seconds. In the first form the date is field 0 itself, so both checks read
        // the same field.
        const char* dateText;
    } cases[] = {
        {"DELKAR DORE II", 134, 0, 2, 3, 4, 5, 6, "A20130419093512", "A20130419093512"},
        {"QALM 810", 131, 0, 2, 3, 4, 5, 6, "A20130419093512", "A20130419093512"},
        {"TRELLIMAR 520", 141, 1, 2, 3, 4, 5, 6, "X4", "130419093512"},
        {"QALM 410", 107, 1, 2, 3, 4, 5, 6, "7", "130419093512"},
        {"NUVA", 112, 1, 2, 5, 6, 3, 4, "N", "1304190935"},
        {"EZA 461", 141, 1, 2, 5, 6, 3, 4, "E", "1304190935"},
    };
    for (const Case& c : cases) {
        const auto* model = analyser_sim::findModel(c.model);
        ASSERT_NE(model, nullptr) << c.model;
        // split keeps empty fields, so the count covers the whole layout and the positions don't
        // shift where a value is missing.
        const QStringList f = QString::fromStdString(analyser_sim::measurementRecord(*model, m)).split(',');
        ASSERT_EQ(f.size(), c.fields) << c.model;
        EXPECT_EQ(f[0], c.field0) << c.model;
        EXPECT_EQ(f[c.date], c.dateText) << c.model;
        EXPECT_EQ(f[c.id], "4711") << c.model;
        EXPECT_EQ(f[c.height], "1715") << c.model;
        EXPECT_EQ(f[c.weight], "653") << c.model;
        EXPECT_EQ(f[c.sex], "1") << c.model;
        EXPECT_EQ(f[c.age], "35") << c.model;
    }
    EXPECT_EQ(analyser_sim::models().size(), 21u);
    const Bytes qmt = analyser_sim::measurementBytes(*analyser_sim::findModel("OBRU 6.6 DORE"), m);
    EXPECT_EQ(qmt.front(), analyser_sim::ENQ);
    EXPECT_EQ(qmt.back(), analyser_sim::EOT);
}

// A suite name of its own, since GoogleTest doesn't allow TEST and TEST_F in one suite.
class AnalyserSimulatorTest : public LinkFixture {};

TEST_F(AnalyserSimulatorTest, AnswersThePollsAndProbes) {
    struct Case {
        const char* model;
        QString command;
        QString answer;
    } cases[] = {
        {"TRELLIMAR 520", "VI00", "VI" + QString(17, '0') + "X4"},
        {"DELKAR DORE II", "K", QString("K") + ACK},
        {"NUVA", "I", QString("I") + ACK},
        {"NUVA", "A", "A0000"},
        {"QALM 810", "B000000000123100351715224", QString("B") + ACK},
        {"TRELLIMAR 520", "FI0001231035171506531000", "FI00"},
        {"DELKAR DORE II", "I0002046", QString("I") + ACK},
    };
    for (const Case& c : cases) {
        All_Close_Comport(false);
        // Without this the wait below would end at once on the answer to the previous case.
        Received_Record_Log.clear();
        analyser(c.model);
        openAnalyserPort();
        ASSERT_TRUE(Com1().output(Frame_Of_Text(c.command)));
        ASSERT_TRUE(waitFor([&] { return !Received_Record_Log.empty(); }, 3000)) << c.model;
        EXPECT_EQ(records(), QStringList{c.answer}) << c.model << " " << c.command.toStdString();
    }
}

TEST_F(AnalyserSimulatorTest, AnswersAPollWithAQueuedMeasurement) {
    PtyAnalyser& a = analyser("PLUSOMRE 414");
    openAnalyserPort();
    // Allows one poll to be answered with a measurement. The first poll uses it up, so the second
    // must stay unanswered and the log must still hold one record after 300 ms.
    a.sim.pollAnswers = 1;
    ASSERT_TRUE(Com1().output(Frame_Of_Text(QString("M") + ENQ)));
    ASSERT_TRUE(waitFor([&] { return !Received_Record_Log.empty(); }, 3000));
    EXPECT_EQ(records()[0].split(',').size(), 108);
    ASSERT_TRUE(Com1().output(Frame_Of_Text(QString("M") + ENQ)));
    runEventsFor(300);
    EXPECT_EQ(Received_Record_Log.size(), 1u);
}

TEST_F(AnalyserSimulatorTest, CommandLineProgramPlaysAModel) {
    // The simulator is a sanitized program of its own: on a loaded machine its
    // start alone can take several seconds, so the waits are hang guards only.
    constexpr int kDeadline = 60000;
    QProcess sim;
    sim.start(TORVANEL_ANALYSER_SIM, {"--model", "DELKAR DORE II"});
    ASSERT_TRUE(sim.waitForStarted(kDeadline));
    QString output;
    // Reading empties the process's buffer, so the text is gathered in output; a line may arrive
    // in pieces, and the later checks need the earlier lines too.
    auto readLines = [&] {
        output += QString::fromUtf8(sim.readAllStandardOutput());
        return output;
    };
    ASSERT_TRUE(waitFor([&] { return readLines().contains("MODEL"); }, kDeadline)) << output.toStdString();
    // Takes the rest of the SLAVE line, so "SLAVE /dev/pts/5" gives "/dev/pts/5". Port 1 has to be
    // mapped to that path before it is opened.
    const QString slave = output.section("SLAVE ", 1).section('\n', 0, 0).trimmed();
    mapPort(1, slave);
    openAnalyserPort();

    // The split makes the simulator write the record in three pieces, the three SENT lines counted
    // below, and the receiver must still join them into one record.
    sim.write("id 777\nweight 712\nsplit 3 30\n");
    ASSERT_TRUE(waitFor([&] { return !Received_Record_Log.empty(); }, kDeadline)) << readLines().toStdString();
    // A measurement of now with the member as set and a body composition where the layout has fields.
    ASSERT_EQ(records().size(), 1);
    const QStringList fields = records()[0].split(',');
    // The fields are found through the program's own layout table, so the test fails if simulator
    // and program disagree about a position.
    const Machine_Protocol_Row layout = Machine_Protocol_Layout(Machine_Type_Code("DELKAR DORE II"), "ENGLISH");
    ASSERT_EQ(fields.size(), 134);
    // Around midnight the record may carry the date of the day before, so the date isn't insisted
    // on in the first minute of a day.
    EXPECT_TRUE(fields[layout[mpc::received_date]].startsWith("A" + QDate::currentDate().toString("yyyyMMdd")) ||
                QTime::currentTime() < QTime(0, 1))
        << fields[0].toStdString();
    EXPECT_EQ(fields[layout[mpc::id_number]], "777");
    EXPECT_EQ(fields[layout[mpc::weight]], "712");
    // toInt gives 0 for an empty or unreadable field, so a value above 0 also proves that the
    // field was filled.
    for (mpc::Column c : {mpc::pbf_rate, mpc::std_weight, mpc::mbf_low_limit, mpc::right_impedance_50k})
        EXPECT_GT(fields[layout[c]].toInt(), 0) << Machine_Protocol_Column_Name(c);

    // The text passed in has no checksum; the wire shows it added: 02 + 44 + 06 + 03 = 4F. The
    // pattern accepts any number after the plus sign.
    Send_Member_Data_Received_State(QString(STX) + "D" + ACK + ETX);
    ASSERT_TRUE(waitFor([&] { return readLines().contains(QRegularExpression("GOT  \\+[0-9.]+ 02 44 06 03 4F")); },
                        kDeadline))
        << output.toStdString();
    EXPECT_EQ(output.count("SENT"), 3);

    sim.write("quit\n");
    EXPECT_TRUE(sim.waitForFinished(kDeadline));
    EXPECT_EQ(sim.exitCode(), 0);
}

TEST(AnalyserSimulator, DamagedQmtBlocksGarbleTheWeightAndAReplugIsANewDevice) {
    const auto& obru = *analyser_sim::findModel("OBRU 6.6 DORE");
    analyser_sim::Measurement m;
    const Bytes whole = analyser_sim::measurementBytes(obru, m);
    const Bytes damaged = analyser_sim::damagedMeasurementBytes(obru, m);
    ASSERT_EQ(whole.size(), damaged.size());
    // The commas keep 653 from matching inside a longer number. The assertion after it matters
    // because substr throws when given npos.
    const size_t at = whole.find(",653,");
    ASSERT_NE(at, Bytes::npos);
    // The damage replaces a digit and removes nothing: the length and all the bytes before the
    // weight stay the same, so a receiver can't notice it by counting.
    EXPECT_EQ(damaged.substr(at, 5), ",6u3,");
    EXPECT_EQ(damaged.substr(0, at), whole.substr(0, at));

    analyser_sim::Analyser a(obru);
    ASSERT_TRUE(a.open());
    // Makes one log entry before the replug. The same count afterwards shows that the entry
    // survived and that the replug added none.
    a.write("x");
    ASSERT_TRUE(a.replug());
    EXPECT_GE(a.masterFd(), 0);
    EXPECT_FALSE(a.slavePath().empty());
    EXPECT_EQ(a.log.size(), 1u);  // the log goes on
}
