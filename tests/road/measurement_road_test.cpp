// A measurement from the analyser on a pseudo-terminal to the stored row, the
// member's update, the result grids and the reply, for one model of every
// record layout.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"

#include <QDir>

using mpc::Column;

namespace {

// Sends a simulated analyser measurement for each row of kLayouts and follows it to the database
// row, the member's update, the result grids and the reply. SetUp selects the model, registers one
// member and fills the record from kNumbers; each parameterised test then changes what it needs,
// calls sendAndWaitForReply and inspects what was left behind. The tables pair the text sent with
// the value expected back, so one test body serves layouts that carry different columns. The last
// test needs no parameter: it sends two measurements for one model and changes the member between
// them.
struct Layout_Case {
    const char* layout;
    const char* model;
    // Layouts C, J and K end in :00 and the others in :12, although no test here sets the moment
    // per model.
    const char* time;  // the received time as stored
    // Chooses which bytes count as acceptance and refusal, see positive() and negative(); true for
    // layout C alone.
    bool qmt;
};

std::ostream& operator<<(std::ostream& os, const Layout_Case& c) { return os << c.layout << " " << c.model; }

const Layout_Case kLayouts[] = {
    {"A", "PLUSOMRE 414", "09:35:12", false},   {"B", "VESTRA 730 DORE", "09:35:12", false},
    {"C", "OBRU 6.6 DORE", "09:35:00", true},   {"D", "DELKAR DORE II", "09:35:12", false},
    {"E", "QALM 810", "09:35:12", false},       {"F", "QALM 410", "09:35:12", false},
    {"G", "SUVO 582 DORE", "09:35:12", false},  {"H", "SUVO RUNO", "09:35:12", false},
    {"I", "RUNO 627", "09:35:12", false},       {"J", "NUVA", "09:35:00", false},
    {"K", "EZA 461", "09:35:00", false},        {"L", "TRELLIMAR 520", "09:35:12", false},
};

// Quantities put into the record, with what the stored row must hold.
struct Sent_Value {
    Column column;
    const char* sent;
    // Compared as a float after the scale is applied: "254" sent with one implied decimal must
    // come back as 25.4.
    double stored;  // numbers
};
const Sent_Value kNumbers[] = {
    {mpc::pbf_rate, "254", 25.4},        // N/10
    {mpc::right_foot_muscle, "1234", 12.34},  // N/100
    {mpc::edema, "380", 0.38},           // N/1000
    {mpc::impedance, "512", 512},        // I
    {mpc::bmr, "1450", 1450},            // I, and the daily energy from it
    {mpc::whr_rate, "88", 0.88},         // N/100 (the QMT group tells it from V.S.R. by size)
    {mpc::body_age, "33", 33},
};

class MeasurementRoadTest : public RoadFixture, public ::testing::WithParamInterface<Layout_Case> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the set-up would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        analyser(GetParam().model);
        // 170.0 and 60.0 differ on purpose from the 171.5 and 65.3 the measurement brings, so a
        // test can tell an updated member from an untouched one.
        memberIndex = registerMember("00000123", "Kim O'Neil", 170.0f, 60.0f, 2);
        // The same quantities are offered to every layout; the checks later skip the columns for
        // which position() is negative.
        for (const Sent_Value& v : kNumbers) setField(v.column, v.sent);
        setField(mpc::fat_type, "3");
    }
    const analyser_sim::Bytes& positive() const { return GetParam().qmt ? kQmtPositive : kPositive; }
    // The QMT model is refused with a resend request instead of kNegative.
    const analyser_sim::Bytes& negative() const { return GetParam().qmt ? kQmtResend : kNegative; }
    int storedRows() const { return rows("SELECT COUNT(*) FROM member_data"); }

    double memberIndex = 0;
};

TEST_P(MeasurementRoadTest, RegisteredMembersMeasurementIsStoredShownAndAnswered) {
    ASSERT_TRUE(sendAndWaitForReply());
    ASSERT_EQ(storedRows(), 1);
    platform::Recordset r = query("SELECT * FROM member_data");
    EXPECT_EQ(r.Fields("pinfo_index").toDouble(), memberIndex);
    EXPECT_EQ(r.Fields("id_number").toText(), "00000123");
    EXPECT_EQ(r.Fields("mname").toText(), "Kim O'Neil");
    EXPECT_EQ(r.Fields("received_date").toDate(), QDate(2013, 4, 19));
    EXPECT_EQ(r.Fields("received_time").toText(), GetParam().time);
    EXPECT_EQ(r.Fields("measure_date").toDate(), QDate::currentDate());
    EXPECT_FLOAT_EQ(r.Fields("height").toSingle(), 171.5f);
    EXPECT_FLOAT_EQ(r.Fields("weight").toSingle(), 65.3f);
    EXPECT_EQ(r.Fields("sex").toInt(), 1);
    EXPECT_EQ(r.Fields("age").toInt(), 35);
    for (const Sent_Value& v : kNumbers) {
        // A negative position means this layout does not carry the column, so nothing sent can be
        // expected in the row.
        if (position(v.column) < 0) continue;
        EXPECT_FLOAT_EQ(r.Fields(Machine_Protocol_Column_Name(v.column)).toSingle(), static_cast<float>(v.stored))
            << Machine_Protocol_Column_Name(v.column);
    }
    if (position(mpc::bmr) >= 0) {
        EXPECT_EQ(r.Fields("calory").toInt(), 2233);  // 1450 x 1.54
    }
    if (position(mpc::fat_type) >= 0) {
        EXPECT_EQ(r.Fields("fat_type").toText(), "3");
    }
    EXPECT_EQ(r.Fields("IsKgLb").toInt(), strSelectMachine == "TRELLIMAR 520" ? 0 : 2);

    // The measurement also overwrites the member's own height and weight: 170.0 becomes 171.5 and
    // 60.0 becomes 65.3.
    platform::Recordset member = query("SELECT height, weight FROM member_info WHERE pindex = ?", {memberIndex});
    EXPECT_FLOAT_EQ(member.Fields("height").toSingle(), 171.5f);
    EXPECT_FLOAT_EQ(member.Fields("weight").toSingle(), 65.3f);

    EXPECT_EQ(gridFirst->TextMatrix(1, 0), "2013-04-19");
    EXPECT_EQ(gridFirst->TextMatrix(1, 2), "00000123");
    EXPECT_EQ(gridFirst->TextMatrix(1, 6), "171.5");
    EXPECT_EQ(gridFirst->TextMatrix(1, 7), "65.3");
    EXPECT_EQ(gridSecond->TextMatrix(1, 0), "25.4");
    // A layout without impedance shows "0" in the grid, not an empty cell.
    EXPECT_EQ(gridThird->TextMatrix(1, 3), position(mpc::impedance) >= 0 ? "512" : "0");

    EXPECT_EQ(pty->countFromProgram(positive()), 1);
    // Together with the line before, this proves that the positive reply was the one thing the
    // program sent.
    EXPECT_EQ(pty->sim.fromProgram().size(), 1u);
    EXPECT_EQ(byteLinkTransferState, 0);
    EXPECT_EQ(errorRows(), 0);
}

TEST_P(MeasurementRoadTest, SameMeasurementAgainIsNotStoredAndStillAcknowledged) {
    ASSERT_TRUE(sendAndWaitForReply());
    // Nothing in the record changes between the two sendings, so date, time and ID are equal and
    // the second counts as a repeat. It still needs its reply, hence one row but two
    // acknowledgements.
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(storedRows(), 1);
    EXPECT_EQ(pty->countFromProgram(positive()), 2);
}

TEST_P(MeasurementRoadTest, LetterInANumericFieldStoresNothingAndIsRefused) {
    // The text starts with a digit, so a conversion that stops at the first letter would take it
    // for 6 and store it; the whole field has to be checked.
    pty->sim.measurement.fields[position(mpc::weight)] = "6A3";
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(storedRows(), 0);
    EXPECT_EQ(errorRows(), 1);
    EXPECT_EQ(pty->countFromProgram(negative()), 1);
    platform::Recordset member = query("SELECT weight FROM member_info WHERE pindex = ?", {memberIndex});
    EXPECT_FLOAT_EQ(member.Fields("weight").toSingle(), 60.0f);
}

TEST_P(MeasurementRoadTest, UnknownIdStoresNothingAndAsksForRegistration) {
    // No member has this ID, and registration on the spot is not switched on here. Unlike the
    // malformed number above, the record is answered positively although nothing is stored.
    pty->sim.measurement.id = "999";
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(storedRows(), 0);
    EXPECT_EQ(pty->countFromProgram(positive()), 1);
    const QString prompt = "Torvanel Program ==> " + QString(GetParam().model) +
                           "\r\n\r\nDo measurement after member registration.";
    // These models get no prompt. Of the models in kLayouts only NUVA takes this branch; EZA 461
    // goes on to the message check.
    if (strSelectMachine == "NUVA" || strSelectMachine == "NUVEK") {
        EXPECT_TRUE(platform::msgboxShown().empty());
        return;
    }
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, prompt);
}

TEST_P(MeasurementRoadTest, FailureInTheMiddleOfSavingLeavesNoRowAndNoChangedMember) {
    // The member update is refused after the row was inserted.
    objTodayMeasureDB.Execute(
        "CREATE TRIGGER refuse_member BEFORE UPDATE ON member_info BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_TRUE(sendAndWaitForReply());
    // The insert had already succeeded when the trigger aborted the update, so zero rows means
    // both belong to one transaction and were undone together.
    EXPECT_EQ(storedRows(), 0);
    platform::Recordset member = query("SELECT height, weight FROM member_info WHERE pindex = ?", {memberIndex});
    EXPECT_FLOAT_EQ(member.Fields("height").toSingle(), 170.0f);
    EXPECT_FLOAT_EQ(member.Fields("weight").toSingle(), 60.0f);
    // One message with the database's reason and a row in the error log; the
    // grids stay as they were; the analyser is told the measurement failed.
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.contains("refused"));
    EXPECT_TRUE(platform::msgboxShown()[0].text.contains("was not stored"));
    EXPECT_EQ(errorRows(), 1);
    EXPECT_EQ(gridFirst->TextMatrix(1, 2), "");
    EXPECT_EQ(pty->countFromProgram(negative()), 1);
    // A positive reply would tell the analyser that its measurement is kept, which is not so here.
    EXPECT_EQ(pty->countFromProgram(positive()), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, MeasurementRoadTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string("Layout") + info.param.layout; });

// The member's name and activity level are read anew for a measurement after
// the member was changed, also by a statement the road did not run itself.
TEST_F(RoadFixture, MemberChangedSinceTheLastMeasurementIsReadAnew) {
    analyser("DELKAR DORE II");
    registerMember("00000123", "Kim", 170.0f, 60.0f, 2);
    setField(mpc::bmr, "1450");
    ASSERT_TRUE(sendAndWaitForReply());
    objTodayMeasureDB.Execute("UPDATE member_info SET pname = 'Lee', calory = 4 WHERE id_num = '00000123'");
    // One minute later makes this a new measurement; with the same time it would be taken for a
    // repeat and not stored.
    pty->sim.measurement.when.tm_min += 1;
    ASSERT_TRUE(sendAndWaitForReply());
    platform::Recordset r = query("SELECT mname, calory FROM member_data ORDER BY simple_index");
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.Fields("mname").toText(), "Kim");
    EXPECT_EQ(r.Fields("calory").toInt(), 2233);  // 1450 x 1.54
    // simple_index puts the rows in the order of storing, so the second row is the one measured
    // after the change to Lee and level 4.
    r.MoveNext();
    EXPECT_EQ(r.Fields("mname").toText(), "Lee");
    EXPECT_EQ(r.Fields("calory").toInt(), 3190);  // 1450 x 2.2
}

}  // namespace
