// The analyser simulator's measurement of every model, decoded and stored by the
// program, draws a sheet whose quantities have their values and whose rows have
// the analyser's limits: no range "[0.0~0.0]", no scale of zeros.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/measure_queries.h"
#include "database/record_layouts.h"
#include "database/settings.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/body_type_grid.h"
#include "sheets/engine/grade_marks.h"
#include "sheets/imperial/imperial_record.h"
#include "devicelink/decode/link_models.h"

#include "body_model.h"

#include <QRegularExpression>

#include <optional>

namespace {

struct Simulated_Case {
    const char* model;
    const char* country;
    int age;
    // The stored columns that must hold a value (the model sends them).
    std::vector<const char*> filled;
    bool kids = false;  // the children's record: the children's sheet
    // A member kept in pounds: the model's pound record on the imperial sheet;
    // `typeMark`: the sheet marks the body type on its chart.
    bool pounds = false;
    bool typeMark = true;
};

std::ostream& operator<<(std::ostream& os, const Simulated_Case& c) {
    return os << c.model << " / " << c.country << " / " << c.age << (c.pounds ? " / lb" : "");
}

// What every model sends besides the member: body fat, lean and the weight's limits.
const std::vector<const char*> kCommon = {"pbf_rate", "mbf_quantity", "lbm_quantity", "tbw_quantity", "std_weight",
                                          "bmr", "impedance"};

const Simulated_Case kCases[] = {
    {"PLUSOMRE 414", "ENGLISH", 35, {"bmi", "weight_low_limit", "pbf_top_limit", "trunk_muscle", "vfa"}},
    {"VESTRA 730 DORE", "ENGLISH", 35, {"bmi", "right_impedance_50k", "left_impedance_1m", "trunk_water"}},
    {"OBRU 6.6 DORE", "ENGLISH", 35, {"bmi", "right_impedance_5k", "trunk_impedance", "trunk_mbf", "vfa"}},
    {"MIRDA 4.4 DORE", "ENGLISH", 35, {"bmi", "right_impedance_250k", "left_hand_water"}},
    {"TENBRIA 2.5 DORE", "ENGLISH", 35, {"bmi", "left_impedance_550k", "edema"}},
    {"DELKAR DORE", "ENGLISH", 35, {"bmi", "right_reactance_50k", "vfa_10_year", "mbf_standard", "waist_measurement"}},
    {"PYRANO DORE", "ENGLISH", 35, {"bmi", "left_reactance_1k", "trunk_ecw", "icw_top", "mbf_top_limit"}},
    {"DELKAR DORE II", "ENGLISH", 35, {"bmi", "right_impedance_1k", "bone_slim", "mbf_max_limit", "bujong_judge"}},
    {"QALM 810", "ENGLISH", 35, {"bmi", "fat", "right_impedance_50k", "waist_measurement"}},
    {"QALM 610", "ENGLISH", 35, {"bmi", "left_foot_edema_ecw", "ecw_low"}},
    {"QALM 410", "ENGLISH", 35, {"bmi", "fat", "waist_measurement", "muscle_max_limit"}},
    {"SUVO 582 DORE", "ENGLISH", 35, {"bmi", "fat", "tbw_top_limit", "VSR_top_limit"}},
    {"SUVO RUNO", "ENGLISH", 35, {"bmi", "whr_rate", "protein_low_limit"}},
    {"RUNO 627", "ENGLISH", 35, {"bmi", "right_impedance_550k", "tbw_max_limit"}},
    {"NUVA", "ENGLISH", 35, {"bmi", "weight_max_limit", "waist_measurement", "practical_limit_data_nuva_nuvek"}},
    {"NUVEK", "ENGLISH", 35, {"bmi", "mbf_standard_over", "tbw_min_limit"}},
    {"EZA 461", "ENGLISH", 35, {"bmi", "right_hand_lbm", "lbm_trunk_top", "lbm_max_limit", "trunk_ecw"}},
    {"EZA 868", "ENGLISH", 35, {"bmi", "lbm_foot_low", "icw_low"}},
    {"TRELLIMAR 520", "ENGLISH", 35, {"bmi", "fat", "goal_target_pbf", "goal_predicted_weight", "trunk_lbm"}},
    {"TRELLIMAR 527", "ENGLISH", 35, {"bmi", "left_foot_lbm", "lbm_hand_max"}},
    {"BREV 240", "ENGLISH", 35, {"bmi", "fat", "lbm_min_limit", "vfa"}},
    // The country variants of the layouts.
    {"SUVO RUNO", "CHINA", 35, {"bmi", "whr_rate"}},
    {"TRELLIMAR 527", "GERMAN", 35, {"bmi", "lbm_graph_percent"}},
    // Children: the growth chart of the children's record.
    {"RUNO 627", "ENGLISH", 10, {"height_for_runo", "weight_xposition_for_runo"}, true},
    {"SUVO RUNO", "KOREA", 10, {"height_for_runo", "height_yposition_for_runo"}, true},
    {"PLUSOMRE 414", "KOREA", 10, {"weight_for_runo"}},
    {"DELKAR DORE II", "KOREA", 10, {"child_print"}},
    // Members kept in pounds: the records that carry limits in columns of other
    // names, and the other imperial sheets for the same faults.
    {"DELKAR DORE II", "ENGLISH", 35, {"rigth_hand_water", "vfa_10_year", "bmr_15_year", "fat_xy"}, false, true},
    {"QALM 410", "ENGLISH", 35, {"right_foot_mbf", "left_hand_bmf", "mvf_quantity", "msf_quantity"}, false, true},
    {"SUVO 582 DORE", "ENGLISH", 35, {"right_foot_mbf", "left_hand_bmf", "mvf_quantity"}, false, true},
    {"QALM 810", "ENGLISH", 35, {"bcm_in_water", "icw_top"}, false, true},
    {"EZA 461", "ENGLISH", 35, {"icw_low", "lbm_trunk_top"}, false, true},
    {"EZA 868", "ENGLISH", 35, {"ecw_top"}, false, true, false},  // no body-type chart for pounds
    {"TRELLIMAR 527", "ENGLISH", 35, {"lbm_hand_max"}, false, true},
    {"BREV 240", "ENGLISH", 35, {"lbm_min_limit"}, false, true},
};

// The ends of a printed range "[a~b]" that does not rise (none: ordered, or no range).
std::optional<std::pair<double, double>> unorderedRange(const QString& text) {
    static const QRegularExpression range(R"(\[\s*(-?[0-9.]+)\s*~\s*(-?[0-9.]+)\s*\])");
    const QRegularExpressionMatch m = range.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const double low = m.captured(1).toDouble(), top = m.captured(2).toDouble();
    if (low < top) return std::nullopt;
    return std::make_pair(low, top);
}

// A range or a scale label made of zeros only: "[0.0~0.0]", "[00.0~00.0]", "0.00".
bool zeroLimitText(const QString& text) {
    static const QRegularExpression range(R"(\[\s*0+(\.0+)?\s*~\s*0+(\.0+)?\s*\])");
    return range.match(text).hasMatch() || text.trimmed() == "0.00";
}

class SimulatedSheetsTest : public RoadFixture, public ::testing::WithParamInterface<Simulated_Case> {
protected:
    // The sheet is drawn for the window, not for an export another test left running.
    void SetUp() override {
        RoadFixture::SetUp();
        resetSheetState();
    }
    void TearDown() override {
        resetSheetState();
        RoadFixture::TearDown();
    }
    static void resetSheetState() {
        Sheet_Targets = Sheet_Target_Set{};
        tfResultDrawForInterface = tfInterfaceExportRunning = false;
        tfKidsResultPageState = tfOmreKidsPageState = tfDK2ChildPrintState = tfDK2ManPageState = false;
        tfLifeCorderDataExistState = false;
    }
    // The model and country chosen, and the simulator's member (ID 123) registered.
    double chooseModelWithMember(const QString& model, const QString& country) {
        strMultiCountry = country;
        remakeFieldTable();
        strSelectMachine = model;
        return registerMember("00000123", "Kim", 171.5f, 65.3f);
    }
    // Page 1 of the model's ENGLISH sheet for the member's last measurement.
    void drawPage1(const char* model, double member, platform::RecordingCanvas& page) {
        page.SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.picMemberResult = &page;
        const Result_Dispatch dispatch = Result_Page_Dispatch(model, "ENGLISH", false, false);
        ASSERT_GT(dispatch.count, 0);
        platform::Recordset rs = GetMember_Record_Set(static_cast<int32_t>(member), QString(), QString(), 0);
        dispatch.entries[0].run(static_cast<int32_t>(member), rs, 0);
        Sheet_Targets.picMemberResult = nullptr;
    }
};

TEST_P(SimulatedSheetsTest, MeasurementDrawsItsSheetWithValuesAndLimits) {
    const Simulated_Case& c = GetParam();
    tfCurrentIsKgLb = c.pounds;  // the member is kept in its unit
    const double member = chooseModelWithMember(c.model, c.country);

    const analyser_sim::Model& model = *analyser_sim::findModel(c.model);
    analyser_sim::Analyser sim(model);
    sim.measurement.id = "123";
    sim.measurement.age = c.age;
    sim.measurement.country = c.country;
    sim.measurement.pounds = c.pounds;
    if (c.age < 18) sim.measurement.heightTenths = 1400, sim.measurement.weightTenths = 345;
    // Three measurements make a history; the sheet draws the last.
    for (int i = 0; i < 3; ++i) {
        sim.nextMeasurement();
        const std::string record = analyser_sim::measurementRecord(model, sim.measurement);
        Receivec_Data_Analyze_And_Save_SQL(QString::fromStdString(record));
    }
    ASSERT_EQ(errorRows(), 0);
    ASSERT_EQ(rows("SELECT COUNT(*) FROM member_data"), 3);

    EXPECT_EQ(rows("SELECT COUNT(DISTINCT weight) FROM member_data"), 3) << "the measurements differ";
    platform::Recordset r = query("SELECT * FROM member_data ORDER BY received_date DESC, received_time DESC");
    std::vector<const char*> filled = kCommon;
    filled.insert(filled.end(), c.filled.begin(), c.filled.end());
    for (const char* column : filled) {
        const QString text = r.Fields(column).toText().trimmed();
        EXPECT_FALSE(text.isEmpty() || text == "0" || text == "F" || text == "False")
            << column << ": " << text.toStdString();
    }
    // The fat control in tenths, as the analysers send it: an adult over the standard
    // loses the fat above it, one under the normal range gains what it lacks.
    const Machine_Protocol_Row layout = Machine_Protocol_Layout(Machine_Type_Code(c.model), c.country);
    if (c.age >= 18 && !c.pounds && layout[mpc::mbf_control_value] >= 0 && layout[mpc::mbf_standard] >= 0 &&
        layout[mpc::mbf_low_limit] >= 0) {
        const double fat = r.Fields("mbf_quantity").toDouble(), standard = r.Fields("mbf_standard").toDouble();
        const double low = r.Fields("mbf_low_limit").toDouble();
        const double reached = fat + r.Fields("mbf_control_value").toDouble() / 10;
        EXPECT_NEAR(reached, fat > standard ? standard : fat < low ? low : fat, 0.15);
    }
    // A pound member's height in inches, but where the program converts centimetres.
    const bool sentInCm = !c.pounds || QString(c.model).contains(QRegularExpression("^(QALM [48]10|SUVO 582 DORE)$"));
    EXPECT_DOUBLE_EQ(r.Fields("height").toDouble(), c.age < 18 ? 140.0 : sentInCm ? 171.5 : 67.5);

    const Result_Dispatch dispatch = Result_Page_Dispatch(c.model, c.country, c.pounds, c.kids);
    if (dispatch.count == 0) return;  // a model without a sheet
    platform::RecordingCanvas pages[3];
    for (platform::RecordingCanvas& p : pages) p.SetScaleMode(platform::vbMillimeters);
    Sheet_Targets.picMemberResult = &pages[0];
    Sheet_Targets.picMemberResultSecond = &pages[1];
    Sheet_Targets.picMemberResultThird = &pages[2];
    tfKidsResultPageState = c.kids;
    QStringList texts;
    for (int i = 0; i < dispatch.count; ++i) {
        platform::Recordset rs = GetMember_Record_Set(static_cast<int32_t>(member), QString(), QString(), 0);
        dispatch.entries[i].run(static_cast<int32_t>(member), rs, 0);
    }
    for (const platform::RecordingCanvas& p : pages) texts << p.Texts();
    ASSERT_FALSE(texts.isEmpty());
    QStringList zeros;
    for (const QString& t : texts)
        if (zeroLimitText(t)) zeros << t;
    EXPECT_TRUE(zeros.isEmpty()) << zeros.join(" | ").toStdString() << "\n" << pages[0].Dump().toStdString();
    if (!c.pounds) return;

    // Every range rises; the waters and the weight lie in theirs, the lean mass on its scale.
    QStringList unordered;
    for (const QString& t : texts)
        if (unorderedRange(t)) unordered << t;
    EXPECT_TRUE(unordered.isEmpty()) << unordered.join(" | ").toStdString();
    const Inch_Measure_Data_Structure& d = Inch_Measure_Data;
    const float weight = Get_lb(r.Fields("weight").toSingle(), 1);
    const struct {
        const char* name;
        float low, value, top;
    } inRange[] = {{"ICW", d.icw_low, d.icw, d.icw_top},
                   {"ECW", d.ecw_low, d.ecw, d.ecw_top},
                   {"weight", MeasureInfo_Weight.low_limit, weight, MeasureInfo_Weight.top_limit},
                   {"lean scale", d.lbm_min_limit, d.lbm, d.lbm_max_limit}};
    for (const auto& q : inRange) {
        EXPECT_LT(q.low, q.value) << q.name;
        EXPECT_LT(q.value, q.top) << q.name;
    }
    EXPECT_LT(d.lbm_low_limit, d.lbm_top_limit);

    // The body type marked on its chart (a picture, a box or a frame), unless the
    // sheet has none.
    int marks = 0;
    for (const auto kind : {platform::CanvasOp::Image, platform::CanvasOp::Box, platform::CanvasOp::FilledBox})
        for (const platform::CanvasOp& op : pages[0].OpsOf(kind))
            if (op.x1 > 75 && op.x1 < 125 && op.y1 > 215 && op.y1 < 260) ++marks;
    EXPECT_EQ(marks > 0, c.typeMark) << pages[0].Dump().toStdString();
}

// The DELKAR DORE II sheet judges the bone mineral against a range worked out from
// the soft lean mass: the simulator's ordinary member lies inside it, as an
// analyser's does.
TEST_F(SimulatedSheetsTest, TheBoneMineralOfAnOrdinaryMemberLiesInItsNormalRange) {
    const char* const modelName = "DELKAR DORE II";
    const double member = chooseModelWithMember(modelName, "ENGLISH");
    const analyser_sim::Model& model = *analyser_sim::findModel(modelName);
    analyser_sim::Analyser sim(model);
    sim.measurement.id = "123";
    sim.nextMeasurement();
    Receivec_Data_Analyze_And_Save_SQL(QString::fromStdString(analyser_sim::measurementRecord(model, sim.measurement)));
    ASSERT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
    const float bone = query("SELECT bone_slim FROM member_data").Fields(0).toSingle();

    platform::RecordingCanvas page;
    ASSERT_NO_FATAL_FAILURE(drawPage1(modelName, member, page));
    EXPECT_GT(MeasureInfo_BONESLIM.low_limit, 0.0f);
    EXPECT_GE(bone, MeasureInfo_BONESLIM.low_limit);
    EXPECT_LE(bone, MeasureInfo_BONESLIM.top_limit);
}

// The OBRU analyser judges each segment's fat from 0 (low) to 2 (upper): the
// simulator's members, lean and fat alike, get a judgement word in every row of
// the segmental table.
TEST_F(SimulatedSheetsTest, EveryObruSegmentHasItsFatJudgement) {
    const char* const modelName = "OBRU 6.6 DORE";
    const double member = chooseModelWithMember(modelName, "ENGLISH");
    const analyser_sim::Model& model = *analyser_sim::findModel(modelName);
    const QStringList words{GetString_ofINI("INI_CONTROL_TARGET", "strControlTargetLow", "/Low"),
                            GetString_ofINI("INI_CONTROL_TARGET", "strControlTargetOptimal", "/Optimal"),
                            GetString_ofINI("INI_CONTROL_TARGET", "strControlTargetUpper", "/Upper")};
    analyser_sim::Analyser sim(model);
    sim.measurement.id = "123";
    for (const double fatShift : {-8.0, 0.0, 12.0}) {
        sim.measurement.fatShift = fatShift;
        sim.nextMeasurement();
        Receivec_Data_Analyze_And_Save_SQL(
            QString::fromStdString(analyser_sim::measurementRecord(model, sim.measurement)));
        platform::RecordingCanvas page;
        ASSERT_NO_FATAL_FAILURE(drawPage1(modelName, member, page));
        int judged = 0;
        for (const platform::CanvasOp& op : page.OpsOf(platform::CanvasOp::Text))
            if (op.y1 > 180 && op.y1 < 216 && op.x1 > 30 && op.x1 < 40 && words.contains(op.text)) ++judged;
        EXPECT_EQ(judged, 5) << "fat shift " << fatShift << "\n" << page.Dump().toStdString();
    }
}

// One simulated member on its model's sheet, in a country whose record differs.
struct Consistency_Case {
    std::string model, country;
    int age = 35;
    bool kids = false;  // the children's sheet
};

std::ostream& operator<<(std::ostream& os, const Consistency_Case& c) {
    return os << c.model << " / " << c.country << " / " << c.age;
}

// Every model, adult and (where it has a children's record) child, in each
// country whose record of the same member differs from the ones before.
std::vector<Consistency_Case> consistencyCases() {
    std::vector<Consistency_Case> cases;
    for (const analyser_sim::Model& model : analyser_sim::models()) {
        const Machine_Protocol_Row english = Machine_Protocol_Layout(Machine_Type_Code(model.name), "ENGLISH");
        const Link_Model_Group group = Link_Model_Group_Of(model.name);
        const bool childRecord = *model.childKind || english[mpc::child_print] >= 0;
        for (const int age : {35, 10}) {
            if (age < 18 && !childRecord) continue;
            std::vector<std::string> records;
            for (const std::string& country : analyser_sim::countries()) {
                analyser_sim::Measurement m;
                m.composition = true, m.age = age, m.country = country;
                const std::string record = analyser_sim::measurementRecord(model, m);
                if (std::find(records.begin(), records.end(), record) != records.end()) continue;
                records.push_back(record);
                cases.push_back({model.name, country, age,
                                 age < 18 && (group == Link_Model_Group::RUNO_627 || group == Link_Model_Group::SUVO_RUNO)});
            }
        }
    }
    return cases;
}

enum Fat_Kind { Lean, Optimal, OverFat };

// The band of a value against its normal range.
Fat_Kind bandOf(double value, double low, double top) { return value < low ? Lean : value > top ? OverFat : Optimal; }

class SimulatedMemberTest : public RoadFixture, public ::testing::WithParamInterface<Consistency_Case> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        Sheet_Targets = Sheet_Target_Set{};
        tfResultDrawForInterface = tfInterfaceExportRunning = false;
        tfKidsResultPageState = tfOmreKidsPageState = tfDK2ChildPrintState = tfDK2ManPageState = false;
    }
    void TearDown() override {
        Sheet_Targets = Sheet_Target_Set{};
        tfKidsResultPageState = false;
        RoadFixture::TearDown();
    }
};

// The simulated measurement of a lean, an optimal and an over-fat member, drawn on
// page 1 of its model's sheet, judges the body fat, the fat mass, the body type
// and every segment's fat alike: the codes and grades the analyser sends come
// from the composition it sends. The page prints no range of zeros, and an
// optimal member's segments lie in the lean ranges the page works out.
TEST_P(SimulatedMemberTest, EveryJudgementOfTheMemberAgrees) {
    const Consistency_Case& c = GetParam();
    strMultiCountry = QString::fromStdString(c.country);
    remakeFieldTable();
    strSelectMachine = QString::fromStdString(c.model);
    const bool child = c.age < 18;
    // Members of about their standard weight: their lean masses are optimal too.
    const double member = registerMember("00000123", "Kim", child ? 140.0f : 171.5f, child ? 36.6f : 65.3f);
    const analyser_sim::Model& model = *analyser_sim::findModel(c.model);
    const Result_Dispatch dispatch = Result_Page_Dispatch(strSelectMachine, strMultiCountry, false, c.kids);
    analyser_sim::Analyser sim(model);
    sim.measurement.id = "123";
    sim.measurement.age = c.age;
    sim.measurement.country = c.country;
    if (child) sim.measurement.heightTenths = 1400, sim.measurement.weightTenths = 366;

    for (const Fat_Kind kind : {Optimal, OverFat, Lean}) {
        SCOPED_TRACE(kind == Lean ? "lean" : kind == Optimal ? "optimal" : "over-fat");
        sim.keepWeight = true;
        sim.nextMeasurement();
        analyser_sim::Body_Input in{sim.measurement.sex, c.age, sim.measurement.heightTenths / 10.0,
                                    sim.measurement.weightTenths / 10.0, 0, child};
        sim.measurement.fatShift = analyser_sim::Standard_Body_Fat(in) - analyser_sim::Body_Fat_Share(in) +
                                   (kind == Lean ? -7 : kind == OverFat ? 10 : 0.5);
        const std::string record = analyser_sim::measurementRecord(model, sim.measurement);
        const int errors = errorRows();  // (the pages find no comment database here)
        Receivec_Data_Analyze_And_Save_SQL(QString::fromStdString(record));
        ASSERT_EQ(errorRows(), errors) << record << "\n"
                                  << objErrorLogDB.OpenRecordset("SELECT * FROM runtime_err").Fields(3).toText().toStdString();
        platform::Recordset r = query("SELECT * FROM member_data ORDER BY received_date DESC, received_time DESC");
        ASSERT_FALSE(r.IsEOF());
        const auto sent = [&](const char* column) {
            const QString text = r.Fields(column).toText().trimmed();
            return !text.isEmpty() && text != "0";
        };
        const auto number = [&](const char* column) { return r.Fields(column).toDouble(); };

        // Body fat and fat mass against the ranges the analyser sent.
        const double pbf = number("pbf_rate");
        if (sent("pbf_low_limit") && sent("pbf_top_limit"))
            EXPECT_EQ(bandOf(pbf, number("pbf_low_limit"), number("pbf_top_limit")), kind)
                << pbf << " in " << number("pbf_low_limit") << " to " << number("pbf_top_limit");
        const char* low = sent("mbf_low_limit") ? "mbf_low_limit" : "mbf_standard_under";
        const char* top = sent("mbf_top_limit") ? "mbf_top_limit" : "mbf_standard_over";
        if (sent(low) && sent(top))
            EXPECT_EQ(bandOf(number("mbf_quantity"), number(low), number(top)), kind) << number("mbf_quantity");

        // The body type: its row by body fat, its name in every chart, its type.
        const QString code = r.Fields("fat_xy").toText().trimmed();
        if (!code.isEmpty()) {
            const kit::Body_Type_Codes codes = kit::Body_Type_Codes_Of(code);
            const int row = codes.tail;
            EXPECT_EQ(row <= 1 ? Lean : row <= 3 ? Optimal : OverFat, kind) << code.toStdString();
            const QString word = kit::Body_Type_Word(kit::Body_Type_Cell_Of(codes));
            const QString obru = kit::Body_Type_Grid_Name_OBRU({codes.head, codes.tail});
            const QString grid = kit::Body_Type_Grid_Name({codes.head, codes.tail});
            const QStringList expected[3] = {{"Low fat muscular", "Low fat Muscular", "Low fat Muscular"},
                                             {"Standard", "Standard", "Standard"},
                                             {"Over fat%", "Over_fat%", "Border line"}};
            EXPECT_EQ(QStringList({word, obru, grid}), expected[kind]) << code.toStdString();
            if (!child && sent("fat_type")) {
                const int types[3] = {3, 4, 2};  // the charts' type numbers of those cells
                EXPECT_EQ(r.Fields("fat_type").toText().trimmed().toInt(), types[kind]);
            }
        }

        // Every segment's fat grade, in the form the model sends it.
        std::vector<kit::Grade_Char> grades;
        if (model.grades == analyser_sim::Segment_Grades::FiveInOne) {
            for (uint8_t k = 1; k <= 5; ++k) grades.push_back({"right_hand_mbf_judge", k});
        } else if (sent("mbf_grade_i") && sent("mbf_grade_ii")) {
            for (uint8_t k = 1; k <= 3; ++k) grades.push_back({"mbf_grade_i", k});
            for (uint8_t k = 1; k <= 2; ++k) grades.push_back({"mbf_grade_ii", k});
        }
        for (const kit::Grade_Char& g : grades) {
            kit::Grade_Level level = kit::Grade_Optimal;
            ASSERT_TRUE(kit::Grade_Level_Of(r, g, {.minLength = 2}, level)) << g.column;
            EXPECT_EQ(static_cast<int>(level), static_cast<int>(kind)) << g.column << " " << int(g.position);
        }
        // The lean grades of an optimal member, which the children's sheet marks in
        // its boxes (where the record has them: RUNO 627's has none).
        const Machine_Protocol_Row layout = Machine_Protocol_Layout(Machine_Type_Code(strSelectMachine), strMultiCountry);
        if (c.kids && layout[mpc::muscle_grade_i] >= 0) EXPECT_TRUE(sent("muscle_grade_i") && sent("muscle_grade_ii"));
        if (kind == Optimal && sent("muscle_grade_i"))
            for (uint8_t k = 1; k <= (model.grades == analyser_sim::Segment_Grades::FiveInOne ? 5 : 3); ++k) {
                kit::Grade_Level level = kit::Grade_Low;
                ASSERT_TRUE(kit::Grade_Level_Of(r, {"muscle_grade_i", k}, {.minLength = 2}, level));
                EXPECT_EQ(level, kit::Grade_Optimal) << "lean grade " << int(k);
            }
        if (model.grades != analyser_sim::Segment_Grades::FiveInOne)
            for (const char* judge : {"right_hand_mbf_judge", "left_hand_bmf_judge", "right_foot_mbf_judge",
                                      "left_foot_mbf_judge", "trunk_mbf_judge"})
                if (sent(judge))
                    EXPECT_EQ(r.Fields(judge).toText().trimmed().toInt(),
                              kind + (model.grades == analyser_sim::Segment_Grades::JudgesFromZero ? 0 : 1))
                        << judge;

        // Page 1: no range of zeros; the lean ranges it works out for the segments
        // hold an optimal member's segments.
        if (dispatch.count == 0) continue;
        platform::RecordingCanvas page;
        page.SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.picMemberResult = &page;
        tfKidsResultPageState = c.kids;
        MeasureInfo_SLM_PART_Arm = MeasureInfo_SLM_PART_Foot = MeasureInfo_SLM_PART_Trunk = {};
        platform::Recordset rs = GetMember_Record_Set(static_cast<int32_t>(member), QString(), QString(), 0);
        dispatch.entries[0].run(static_cast<int32_t>(member), rs, 0);
        Sheet_Targets.picMemberResult = nullptr;
        QStringList zeros;
        for (const QString& t : page.Texts())
            if (zeroLimitText(t)) zeros << t;
        EXPECT_TRUE(zeros.isEmpty()) << zeros.join(" | ").toStdString();
        if (kind != Optimal) continue;
        const struct {
            const MeasureInfo_Part_Structure& range;
            const char* column;
        } segments[] = {{MeasureInfo_SLM_PART_Arm, "left_hand_muscle"}, {MeasureInfo_SLM_PART_Arm, "right_hand_muscle"},
                        {MeasureInfo_SLM_PART_Foot, "left_foot_muscle"}, {MeasureInfo_SLM_PART_Foot, "right_foot_muscle"},
                        {MeasureInfo_SLM_PART_Trunk, "trunk_muscle"}};
        for (const auto& s : segments)
            if (s.range.top_limit > 0 && sent(s.column)) {
                EXPECT_GE(number(s.column), s.range.low_limit - 0.01) << s.column;
                EXPECT_LE(number(s.column), s.range.top_limit + 0.01) << s.column;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModelAndCountry, SimulatedMemberTest, ::testing::ValuesIn(consistencyCases()),
                         [](const auto& info) {
                             QString name = QString::fromStdString(info.param.model + "_" + info.param.country + "_" +
                                                                   std::to_string(info.param.age));
                             return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(EveryModel, SimulatedSheetsTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    QString name = QString("%1_%2_%3%4")
                       .arg(info.param.model, info.param.country)
                       .arg(info.param.age)
                       .arg(info.param.pounds ? "_lb" : "");
    return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
});

}  // namespace
