// The model rules of the decoder, each shown by the row a record leaves: one
// table of records and the values stored from them.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "foundation/locale.h"
#include "foundation/folders.h"
#include "foundation/logs.h"

#include <QDateTime>
#include <QFile>
#include <variant>
#include <vector>

namespace {

using Expected = std::variant<double, const char*>;

// One row of the table, filled by position: a new member belongs at the end with a default, or the
// trailing values of the existing rows shift onto the wrong members. Rows that need a late member
// spell out the defaults before it, as in "0, false, 0, 4" for activity level 4.
struct Rule_Case {
    // Doubles as the GoogleTest test name, so it must be unique in the table and hold nothing but
    // letters, digits and underscores.
    const char* name;
    // Used twice, as the program's selected machine and as the simulator's model, so both have to
    // know this exact spelling.
    const char* model;
    const char* country;
    // Raw field texts as the analyser would send them, without a decimal point in most cases.
    // Fields not listed keep what the simulator puts there.
    std::vector<std::pair<mpc::Column, const char*>> sent;
    // The type of the expected value picks the comparison: a double is compared with a small
    // tolerance, a text must match exactly. Write whole numbers as 0.0, not 0. Flags such as
    // Weight_Mode and runo_kids_state read -1 when set.
    std::vector<std::pair<const char*, Expected>> stored;
    // Can shorten a record but not lengthen it, because the finished record is cut after that many
    // comma-separated parts.
    int fields = 0;          // the record's field count; 0: the model's own
    bool poundMember = false;
    // An exact count, not a minimum. A row expecting 1 still demands a stored measurement, so it
    // describes a logged fallback and not a rejected record.
    int errors = 0;          // rows in the error log
    // A QVariant, because a missing level differs from level 0. With a bmr of 1450 the rows expect
    // 1595 (factor 1.1) for level 0, 2233 (1.54) for none or for 7, and 3190 (2.2) for level 4.
    QVariant activity = 0;   // the member's activity level; Null: none
    bool runoRatio = false;  // tfRunoWHRVSRDisplay
    // Kept relative to today so that the expected ages don't change as the calendar moves on.
    int bornYearsAgo = 0;    // the member's birthday that many years before today; 0: none
};

// GoogleTest prints a failing test's parameter through this operator; without it the struct would
// appear as a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const Rule_Case& c) { return os << c.name; }

// Each row pins one rule, often beside a neighbour that shows its limit. For OBRU the same field
// "88" is stored as whr_rate 0.88, while "200" and "450" go to vsr as 0.2 and 0.45. The NUVA
// limits show halves going to the even number: 12.5 becomes 12 and 13.5 becomes 14. Where a rule
// moves a value to another column, the row also expects 0 in the column it left.
const Rule_Case kRules[] = {
    {"ObruJapanIcfCarriesBcmInWater", "OBRU 6.6 DORE", "JAPAN", {{mpc::icf, "253"}, {mpc::trunk_water, "812"}},
     {{"bcm_in_water", 25.3}, {"icf", 0.0}, {"waist_measurement", 81.2}, {"trunk_water", 0.0}}},
    {"ObruElsewhereIcfIsIcf", "OBRU 6.6 DORE", "ENGLISH", {{mpc::icf, "253"}}, {{"icf", 25.3}, {"bcm_in_water", 0.0}}},
    {"ObruSmallWhrFieldIsWhr", "OBRU 6.6 DORE", "ENGLISH", {{mpc::whr_rate, "88"}}, {{"whr_rate", 0.88}, {"vsr", 0.0}}},
    {"ObruLargeWhrFieldIsVsr", "OBRU 6.6 DORE", "ENGLISH", {{mpc::whr_rate, "450"}}, {{"whr_rate", 0.0}, {"vsr", 0.45}}},
    {"Trellimar520UpperBodyHasNoWhrOrVsr", "TRELLIMAR 520", "ENGLISH",
     {{mpc::protocol_command, "X5"}, {mpc::whr_rate, "88"}, {mpc::vsr, "450"}, {mpc::right_hand_lbm, "345"},
      {mpc::lbm_max_limit, "452"}},
     {{"whr_rate", 0.0}, {"vsr", 0.0}, {"sub_machine_name", "X5"}, {"right_hand_lbm", 3.45}, {"lbm_max_limit", 45.2}}},
    {"ObruWhrFieldOf200IsVsr", "OBRU 6.6 DORE", "ENGLISH", {{mpc::whr_rate, "200"}}, {{"whr_rate", 0.0}, {"vsr", 0.2}}},
    {"Trellimar520SegmentLeanInTenthsAndSigned", "TRELLIMAR 520", "ENGLISH",
     {{mpc::lbm_min_limit, "355"}, {mpc::right_hand_lbm, "-345"}},
     {{"lbm_min_limit", 35.5}, {"right_hand_lbm", -3.45}}},
    {"Trellimar520NoGoalsWithoutATarget", "TRELLIMAR 520", "ENGLISH",
     {{mpc::goal_target_pbf, "0"}, {mpc::goal_predicted_weight, "623"}, {mpc::goal_control, "-25"}},
     {{"goal_target_pbf", ""}, {"goal_predicted_weight", ""}, {"goal_control", ""}}},
    {"Trellimar520Goals", "TRELLIMAR 520", "ENGLISH",
     {{mpc::goal_target_pbf, "15"}, {mpc::goal_predicted_weight, "623"}, {mpc::goal_control, "-25"},
      {mpc::wrestler_target_pbf, "0"}, {mpc::wrestler_min_weight, "600"}},
     {{"goal_target_pbf", "15"}, {"goal_predicted_weight", "62.3"}, {"goal_control", "-2.5"},
      {"wrestler_target_pbf", ""}, {"wrestler_min_weight", ""}}},
    {"Runo627AdultHasNoKidsChart", "RUNO 627", "ENGLISH",
     {{mpc::protocol_command, "G"}, {mpc::runo_height, "455"}, {mpc::runo_height_x, "12"}},
     {{"height_for_runo", 0.0}, {"height_xposition_for_runo", 0.0}, {"runo_kids_state", 0.0}}},
    {"Runo627KidsChart", "RUNO 627", "ENGLISH",
     {{mpc::protocol_command, "K"}, {mpc::runo_height, "455"}, {mpc::runo_height_x, "12"}},
     {{"height_for_runo", 455.0}, {"height_xposition_for_runo", 12.0}, {"runo_kids_state", -1.0}}},
    {"Qalm810WaistAndWeightModeFrom127Fields", "QALM 810", "ENGLISH",
     {{mpc::waist_measurement, "812"}, {mpc::reserve1_for_qalm810, "01"}, {mpc::bujong_judge, "2"}},
     {{"waist_measurement", 81.2}, {"Weight_Mode", -1.0}, {"bujong_judge", 0.0}}},
    {"Qalm810ShortRecordHasNoWaist", "QALM 810", "ENGLISH",
     {{mpc::waist_measurement, "812"}, {mpc::reserve1_for_qalm810, "01"}, {mpc::bujong_judge, "2"}},
     {{"waist_measurement", 0.0}, {"Weight_Mode", 0.0}, {"bujong_judge", 2.0}}, 126},
    {"Qalm410BujongFromReserve", "QALM 410", "ENGLISH", {{mpc::reserve1_for_qalm810, "3"}, {mpc::waist_measurement, "905"}},
     {{"bujong_judge", 3.0}, {"waist_measurement", 90.5}}},
    {"NuvaPracticalLimits", "NUVA", "ENGLISH",
     {{mpc::practical_tbw_under, "301"}, {mpc::practical_tbw_top, "368"}, {mpc::practical_protein_under, "81"},
      {mpc::practical_protein_top, "99"}, {mpc::practical_mineral_under, "28"}, {mpc::practical_mineral_top, "34"},
      {mpc::practical_bodyfat_under, "12.5"}, {mpc::practical_bodyfat_top, "13.5"}},
     {{"practical_limit_data_nuva_nuvek", "301|368|81|99|28|34|12|14"}}},
    {"NuvaWaistFromExactly104Fields", "NUVA", "ENGLISH", {{mpc::waist_measurement, "812"}},
     {{"waist_measurement", 81.2}}, 104},
    {"NuvaWithout106FieldsHasNoPracticalLimits", "NUVA", "ENGLISH", {{mpc::practical_tbw_under, "301"}},
     {{"practical_limit_data_nuva_nuvek", ""}}, 105},
    {"Trellimar527FatThatIsNoNumberReadsZero", "TRELLIMAR 527", "ENGLISH", {{mpc::fat, "--"}}, {{"fat", "0"}}},
    {"FatIsStoredAsItsText", "DELKAR DORE II", "ENGLISH", {{mpc::fat, "-35"}}, {{"fat", "-3.5"}}},
    {"ImperialDelkarImpedanceIsTheMeanAt50kHz", "DELKAR DORE II", "ENGLISH",
     {{mpc::impedance, "600"}, {mpc::right_impedance_50k, "501"}, {mpc::left_impedance_50k, "498"}},
     {{"impedance", 499.0}}, 0, true},
    {"VfaOfLettersIsZero", "DELKAR DORE II", "ENGLISH", {{mpc::vfa, "AB"}}, {{"vfa", 0.0}}},
    {"EmptyIntegerFieldIsZero", "DELKAR DORE II", "ENGLISH", {{mpc::impedance, ""}}, {{"impedance", 0.0}}},
    {"RightHandEcwReadsItsLeadingNumber", "DELKAR DORE II", "ENGLISH", {{mpc::right_hand_edema_ecw, "412x"}},
     {{"right_hand_edema_ecw", 0.412}}},
    {"BlankBujongFieldIsNotRead", "DELKAR DORE II", "ENGLISH", {{mpc::bujong_judge, " "}}, {{"bujong_judge", 0.0}}},
    {"GermanLeanMassGraphPercent", "TRELLIMAR 527", "GERMAN", {{mpc::lbm_graph_percent, "755"}},
     {{"lbm_graph_percent", 75.5}}},
    {"DailyEnergyOfActivityLevelZero", "DELKAR DORE II", "ENGLISH", {{mpc::bmr, "1450"}}, {{"calory", 1595.0}}},
    {"DailyEnergyWithoutAnActivityLevelTakesLevelTwo", "DELKAR DORE II", "ENGLISH", {{mpc::bmr, "1450"}},
     {{"calory", 2233.0}}, 0, false, 0, QVariant()},
    {"DailyEnergyOfActivityLevelFour", "DELKAR DORE II", "ENGLISH", {{mpc::bmr, "1450"}}, {{"calory", 3190.0}}, 0, false,
     0, 4},
    {"DailyEnergyOfALevelOutsideZeroToFourTakesTheMiddleFactor", "DELKAR DORE II", "ENGLISH", {{mpc::bmr, "1450"}},
     {{"calory", 2233.0}}, 0, false, 0, 7},
    {"Qalm610InKoreaKeepsItsBujongJudgement", "QALM 610", "KOREA",
     {{mpc::reserve1_for_qalm810, "01"}, {mpc::bujong_judge, "2"}}, {{"bujong_judge", 2.0}, {"Weight_Mode", -1.0}}},
    {"Qalm610ElsewhereClearsTheBujongJudgement", "QALM 610", "ENGLISH",
     {{mpc::reserve1_for_qalm810, "01"}, {mpc::bujong_judge, "2"}}, {{"bujong_judge", 0.0}}},
    {"SuvoRunoChildTakesItsBodyTypeCodeFromTheReservedField", "SUVO RUNO", "ENGLISH",
     {{mpc::protocol_command, "L"}, {mpc::reserved, "53x"}, {mpc::standard_beauty_weight, "2"}},
     {{"fat_xy", "53"}}, 0, false, 0, 0, true},
    // Option 3 takes the child's age (the received age less one without a birthday):
    // 17 a child with the kids body-type code, 18 an adult; option 1 always an adult.
    {"SuvoRunoOptionThreeAtSeventeenIsAChild", "SUVO RUNO", "ENGLISH",
     {{mpc::protocol_command, "L"}, {mpc::reserved, "53x"}, {mpc::standard_beauty_weight, "3"}, {mpc::age, "18"}},
     {{"man_age", 17.0}, {"runo_kids_state", -1.0}, {"fat_xy", "53"}}, 0, false, 0, 0, true},
    {"SuvoRunoOptionThreeAtEighteenIsAnAdult", "SUVO RUNO", "ENGLISH",
     {{mpc::protocol_command, "L"}, {mpc::reserved, "53x"}, {mpc::standard_beauty_weight, "3"}, {mpc::age, "19"}},
     {{"man_age", 18.0}, {"runo_kids_state", 0.0}, {"fat_xy", "0"}}, 0, false, 0, 0, true},
    {"SuvoRunoOptionOneIsAnAdult", "SUVO RUNO", "ENGLISH",
     {{mpc::protocol_command, "L"}, {mpc::reserved, "53x"}, {mpc::standard_beauty_weight, "1"}, {mpc::age, "10"}},
     {{"man_age", 9.0}, {"runo_kids_state", 0.0}, {"fat_xy", "0"}}, 0, false, 0, 0, true},
    {"Suvo582InJapanTakesItsWaistFromTheReservedField", "SUVO 582 DORE", "JAPAN", {{mpc::reserved, "905"}},
     {{"waist_measurement", 90.5}}},
    {"Suvo582ElsewhereHasNoWaistInTheReservedField", "SUVO 582 DORE", "ENGLISH", {{mpc::reserved, "905"}},
     {{"waist_measurement", 0.0}}},
    // Born ten years ago today: KOREA and ETC COUNTRY count 11 years, so a received
    // 10 is not the member's age and the child's age is 9; elsewhere it is the
    // member's age and the completed years stay.
    {"SuvoRunoKoreaCountsTheCalendarYearsPlusOne", "SUVO RUNO", "KOREA", {{mpc::age, "10"}}, {{"man_age", 9.0}}, 0,
     false, 0, 0, false, 10},
    {"SuvoRunoEtcCountryCountsTheCalendarYearsPlusOne", "SUVO RUNO", "ETC COUNTRY", {{mpc::age, "10"}},
     {{"man_age", 9.0}}, 0, false, 0, 0, false, 10},
    {"SuvoRunoElsewhereCountsTheCompletedYears", "SUVO RUNO", "ENGLISH", {{mpc::age, "10"}}, {{"man_age", 10.0}}, 0,
     false, 0, 0, false, 10},
    // "member_info." names the member's own column.
    {"WeightOfZeroLeavesTheMembersWeight", "DELKAR DORE II", "ENGLISH", {{mpc::weight, "0"}},
     {{"weight", 0.0}, {"member_info.weight", 60.0}}},
    {"ReceivedWeightBecomesTheMembersWeight", "DELKAR DORE II", "ENGLISH", {{mpc::weight, "653"}},
     {{"member_info.weight", 65.3}}},
    // The duplicate check cannot read the date and counts the record as new.
    {"MonthThirteenGivesTodayAsReceivedDate", "DELKAR DORE II", "ENGLISH", {{mpc::received_date, "A20131319093512"}},
     {{"received_time", "09:35:12"}}, 0, false, 1},
};

// Every row of the table runs as a test of its own with its own SetUp. That matters because the
// test expects exactly one stored measurement and an exact number of error rows.
class DecodeRulesTest : public RoadFixture, public ::testing::WithParamInterface<Rule_Case> {};

// Hands the record straight to the decoder, with no port or acknowledgement involved, and then
// reads back what the database holds. Everything the decoder consults (country, model, unit,
// display option, member) has to be in place before that call.
TEST_P(DecodeRulesTest, StoredRowHoldsTheRulesValues) {
    const Rule_Case& c = GetParam();
    strMultiCountry = c.country;
    // Remade after the country is set, so the table in use belongs to this row's country and not
    // to the one the fixture started with.
    remakeFieldTable();
    strSelectMachine = c.model;
    tfCurrentIsKgLb = c.poundMember;
    tfRunoWHRVSRDisplay = c.runoRatio;
    // This is the ID the simulator's record carries unless told otherwise, so the decoder finds
    // this member. The 60.0 kg given here is what the row with a received weight of zero expects
    // to find unchanged.
    registerMember("00000123", "Kim", 170.0f, 60.0f, c.activity);
    // The birthday is written only for rows that ask for one; the other SUVO RUNO rows depend on
    // the member having none, where the age is the received one less one.
    if (c.bornYearsAgo > 0)
        objTodayMeasureDB.Execute("UPDATE member_info SET birthday = ?",
                                  {QDate::currentDate().addYears(-c.bornYearsAgo)});
    // The overrides go in by field position before the record is built, so the simulator still
    // lays out the rest of the model's record around them.
    analyser_sim::Measurement m;
    for (const auto& [column, text] : c.sent) m.fields[position(column)] = text;
    std::string record = analyser_sim::measurementRecord(*analyser_sim::findModel(c.model), m);
    // The cut comes after the overrides, so a sent value beyond it is lost. This is how the block
    // limits are tested: QALM 810 cut to 126 fields stores waist 0 and keeps bujong_judge 2, while
    // its whole record stores 81.2 and 0.
    if (c.fields > 0) {
        const auto parts = QString::fromStdString(record).split(',').mid(0, c.fields);
        record = parts.join(',').toStdString();
    }
    // The decoder has finished when this returns, so the checks below need no waiting.
    Receivec_Data_Analyze_And_Save_SQL(QString::fromStdString(record));
    // Checked before the row itself: an unexpected error explains wrong values better than the
    // column mismatches that would follow it.
    ASSERT_EQ(errorRows(), c.errors);
    // Fatal on purpose, since the reads below take the first row and mean nothing if there is none
    // or more than one.
    ASSERT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
    platform::Recordset r = query("SELECT * FROM member_data");
    platform::Recordset member = query("SELECT * FROM member_info");
    // Removing the prefix tells the two tables apart. "member_info.weight" becomes "weight", no
    // longer equals the name and is read from the member; plain "weight" stays equal and is read
    // from the measurement.
    for (const auto& [name, expected] : c.stored) {
        const QString column = QString(name).remove("member_info.");
        const platform::Recordset& from = column == name ? r : member;
        // The tolerance is there because values such as 25.3 have no exact binary form.
        if (const double* number = std::get_if<double>(&expected))
            EXPECT_NEAR(from.Fields(column).toDouble(), *number, 1e-5) << name;
        else
            EXPECT_EQ(from.Fields(column).toText(), QString(std::get<const char*>(expected))) << name;
    }
    // Today's date can't stand in the constant table as a fixed text, so it is checked here. The
    // check hangs on the row's name: rename the row and it silently stops running.
    if (QString(c.name).startsWith("MonthThirteen")) {
        EXPECT_EQ(r.Fields("received_date").toDate(), QDate::currentDate());
    }
}

// The generator returns the row's name, so a failure reads as the rule that broke instead of an
// index into the table.
INSTANTIATE_TEST_SUITE_P(Models, DecodeRulesTest, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// A separate fixture without a parameter, because GoogleTest doesn't allow TEST_P and TEST_F in
// one suite.
class DecodeFailureTest : public RoadFixture {};

// Marks the line between values that fall back and values that fail. An empty impedance is stored
// as 0 and a month 13 becomes today, but an empty pbf_rate or an hour of 25 rejects the whole
// record.
TEST_F(DecodeFailureTest, EmptyNumberFieldAndInvalidTimeAreFailuresThatStoreNothing) {
    strSelectMachine = "DELKAR DORE II";
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    for (const auto& [column, text] : std::vector<std::pair<mpc::Column, const char*>>{
             {mpc::pbf_rate, ""}, {mpc::received_date, "A20130419253512"}}) {
        // A fresh measurement for each pass, so the second record carries the bad time alone and
        // not the empty field of the first.
        analyser_sim::Measurement m;
        m.fields[position(column)] = text;
        Receivec_Data_Analyze_And_Save_SQL(
            QString::fromStdString(analyser_sim::measurementRecord(*analyser_sim::findModel(strSelectMachine.toStdString()), m)));
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 0);
    // One error row for each of the two records; the member is registered, so a missing member is
    // not what stopped them.
    EXPECT_EQ(errorRows(), 2);
}

// A QALM 810 record of exactly 127 fields has its block read, though the block's
// reserve fields lie past its end: their blank text fails the record.
TEST_F(DecodeFailureTest, Qalm810RecordOfExactly127FieldsReadsItsBlock) {
    strSelectMachine = "QALM 810";
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    analyser_sim::Measurement m;
    // A valid value, which the full record in the table accepts. The cut below takes it away
    // again, so the failure comes from the missing field and not from its content.
    m.fields[position(mpc::reserve1_for_qalm810)] = "01";
    const auto parts =
        QString::fromStdString(analyser_sim::measurementRecord(*analyser_sim::findModel("QALM 810"), m)).split(',');
    // Keeps indexes 0 to 126. One field fewer and the block is skipped, which lets the record be
    // stored, as the 126-field row of the table shows.
    Receivec_Data_Analyze_And_Save_SQL(parts.mid(0, 127).join(','));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 0);
    EXPECT_EQ(errorRows(), 1);
}

// A first character of the QALM reserve field that is no digit cannot be compared
// with 0: the record fails, sounds the error and stores nothing.
TEST_F(DecodeFailureTest, QalmReserveFieldStartingWithANonDigitFailsWithTheErrorSound) {
    // Tracing must be on before the records are decoded, because the trace file is the evidence
    // that the error sound was played.
    traceOn("0001");
    strSelectMachine = "QALM 810";
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    int failures = 0;
    // "-1" is a number as a whole, yet it fails like "A1": what counts is the first character, and
    // a minus sign is no digit.
    for (const char* reserve : {"A1", "-1"}) {
        analyser_sim::Measurement m;
        m.fields[position(mpc::reserve1_for_qalm810)] = reserve;
        // The second record is one second later (09:35:13 after 09:35:12), so it can't be taken
        // for a repeat of the first and has to fail for its own field.
        m.fields[position(mpc::received_date)] = ++failures == 1 ? "A20130419093512" : "A20130419093513";
        Receivec_Data_Analyze_And_Save_SQL(
            QString::fromStdString(analyser_sim::measurementRecord(*analyser_sim::findModel("QALM 810"), m)));
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 0);
    EXPECT_EQ(errorRows(), 2);
    QFile trace(strTraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(trace.readAll()).count("Each_Other_Sound_Play"), 2);  // the error sound, once a record
}

// What the date field and the field table give besides the stored values: the
// record kind of a DELKAR record, the time text of the duplicate check, and a
// model whose row has no weight position.
TEST_F(DecodeFailureTest, RecordKindTimeTextAndAWeightWithoutAPosition) {
    strSelectMachine = "DELKAR DORE II";
    registerMember("00000123", "Kim", 170.0f, 60.0f);
    // Empties the weight position for this model, so the "653" sent below has nowhere to be read
    // from. The record must still be stored, with weight 0 instead of 65.3.
    objMachineProtocolDB.Execute("UPDATE machine_protocol SET weight = NULL WHERE machine_name = 'DELKAR DORE II'");
    analyser_sim::Measurement m;
    // One letter for the kind, then year, month, day, hour, minute and second. Single-digit hour,
    // minute and second are chosen because the two time texts differ there: 9:5:2 for the
    // duplicate check, 09:05:02 in the stored row.
    m.fields[position(mpc::received_date)] = "A20130419090502";
    m.fields[position(mpc::weight)] = "653";
    Receivec_Data_Analyze_And_Save_SQL(
        QString::fromStdString(analyser_sim::measurementRecord(*analyser_sim::findModel("DELKAR DORE II"), m)));
    // Received_Measure_Values is shared state that the decoder fills, so these checks see the
    // record decoded last.
    EXPECT_EQ(Received_Measure_Values.strReceivedProtocolCommand, "A");
    EXPECT_EQ(Received_Measure_Values.strReceivedTimeText, "9:5:2");
    ASSERT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
    EXPECT_EQ(query("SELECT weight FROM member_data").Fields(0).toDouble(), 0.0);
    EXPECT_EQ(query("SELECT received_time FROM member_data").Fields(0).toText(), "09:05:02");
}

// Follows the fixed-width text record through three decodes: an ID that is too long, a plain
// measurement, and one decoded with a decimal comma. Each decode replaces what the one before left
// in Received_Measure_Record.
TEST_F(DecodeFailureTest, ReceivedRecordKeepsFieldsCutToTheirWidths) {
    strSelectMachine = "DELKAR DORE II";
    const auto* model = analyser_sim::findModel("DELKAR DORE II");
    analyser_sim::Measurement m;
    // No member is registered yet, so this also shows that the text record is filled for an
    // unknown ID.
    m.id = "1234567890123456789012345";  // 25 digits: longer than the ID field
    Receivec_Data_Analyze_And_Save_SQL(QString::fromStdString(analyser_sim::measurementRecord(*model, m)));
    EXPECT_EQ(Received_Measure_Record.Get(rmr::id_number), QString("12345678901234567890"));
    // The total length stays fixed: the five digits too many are dropped and don't push the
    // following fields along.
    EXPECT_EQ(Received_Measure_Record.Text().size(), 1082);

    registerMember("00000123", "Kim", 170.0f, 60.0f);
    Receivec_Data_Analyze_And_Save_SQL(QString::fromStdString(analyser_sim::measurementRecord(*model, {})));
    // A short ID is filled with blanks on the right, here 8 digits and 12 blanks, so a comparison
    // with the bare ID would fail.
    EXPECT_EQ(Received_Measure_Record.Get(rmr::id_number), QString("00000123").leftJustified(20));
    // The height comes from the record: the member was registered with 170.0.
    EXPECT_EQ(Received_Measure_Record.Get(rmr::height), QString("171.5"));
    EXPECT_EQ(Received_Measure_Record.Get(rmr::received_time), QString("09:35:12"));
    EXPECT_EQ(Received_Measure_Record.Get(rmr::sex), QString("1"));

    // A number's field shows it as it was decoded, in the decimal symbol then.
    analyser_sim::Measurement later;
    // A minute later than the default measurement, so it isn't a repeat of the one just stored.
    later.when.tm_min += 1;
    later.fields[position(mpc::pbf_rate)] = "254";
    later.fields[position(mpc::impedance)] = "512";
    // Switched on for this one decode and off again before the checks. That "25,4" is still found
    // afterwards shows the text was made while decoding, not when Get is called.
    tfDecimalComma = true;
    Receivec_Data_Analyze_And_Save_SQL(QString::fromStdString(analyser_sim::measurementRecord(*model, later)));
    tfDecimalComma = false;
    EXPECT_EQ(Received_Measure_Record.Get(rmr::pbf_rate).trimmed(), QString("25,4"));
    // A whole number has no decimal symbol, so the comma setting leaves it alone. The field is
    // trimmed because it is padded to its width.
    EXPECT_EQ(Received_Measure_Record.Get(rmr::impedance).trimmed(), QString("512"));
}

}  // namespace
