// The DELKAR DORE II page-1 sections after the body-composition block: the
// body-type mark, the weight-muscle-fat graph with its scale labels, the
// nutritional assessment, the target to control, the edema gauge and the
// segmental analysis, on the screen and on the printer, with their export
// fields. Places are written out by hand from the page's layout.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "platform/recording_canvas.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/sheet_state.h"

#include <QVariant>

#include <cmath>
#include <optional>

using platform::CanvasOp;
using platform::RecordingCanvas;
using F = DELKARPLUSII_Field;

namespace {

// Runs the page-1 sections against recording canvases in place of the real screen, export page and
// printer, so a test can read back the shapes and texts that were drawn. The section functions
// report through globals, so the fixture redirects those globals, seeds them and cleans them up
// around each test.
class Dk2Page1Sections : public SheetFixture {
protected:
    // The base set-up runs first because the member is added on top of it. The print colour,
    // pedometer choice and BMI choice are saved here since the tests overwrite them, and the
    // export record is blanked so that a filled field can only come from the test itself.
    void SetUp() override {
        SheetFixture::SetUp();
        Sheet_Targets.picMemberResult = &page1;
        Sheet_Targets.picMemberResultForInterface = &exportPage;
        Sheet_Targets.Printer = &printer;
        member = addMember("000123");
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
        savedColor = tfResultPrintColor;
        savedPedometer = strLifeCorderSelect;
        savedBmi = strApplyBMI;
    }
    // Undoes the set-up in reverse, with the base tear-down last. A new test that changes another
    // global has to restore it here or leave it altered for the tests that follow.
    void TearDown() override {
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
        tfResultPrintColor = savedColor;
        strLifeCorderSelect = savedPedometer;
        strApplyBMI = savedBmi;
        lngLifeCorderAverageCalory = 0;
        MeasureInfo_Weight = {};
        // Cleared limits matter beyond tidiness: the graph test expects a BMI bar of 100 precisely
        // because MeasureInfo_BMI holds no limits. Values left over from an earlier test would
        // change that result.
        MeasureInfo_BMI = MeasureInfo_PBFRATE = MeasureInfo_SLM = MeasureInfo_MBF = {};
        MeasureInfo_PROTEIN = MeasureInfo_MINERAL = MeasureInfo_BCM = {};
        MeasureInfo_SLM_PART_Arm = MeasureInfo_SLM_PART_Foot = MeasureInfo_SLM_PART_Trunk = {};
        SheetFixture::TearDown();
    }

    // Stores one measurement and passes the member's records to a section, either a screen
    // function or its REAL_ printer twin, as both share this signature. The canvases are emptied
    // first, so box and text indexes count this drawing alone. The export record is not emptied,
    // so a test that expects a blank field must initialise it itself.
    void draw(void (*section)(platform::Recordset&), const std::map<QString, QVariant>& row) {
        page1.Clear();
        exportPage.Clear();
        printer.Clear();
        // Each call takes the next day, from 2024-05-01 on, so repeated drawings in one test do
        // not share a date and time. The month is fixed, which limits a test to 31 drawings before
        // the date stops being valid.
        addMeasure(member, "000123", QString("2024-05-%1").arg(++day, 2, 10, QChar('0')), "09:30:00", row);
        platform::Recordset rs = measures(member);
        section(rs);
    }
    // Trimming hides padding blanks and the leading blank that some values carry. A test that
    // cares about the padding has to read the record directly.
    static QString field(F f) { return DELKARPLUSII_Measure_Data_For_Interface.get(f).trimmed(); }

    static std::vector<CanvasOp> boxes(const RecordingCanvas& canvas) { return canvas.OpsOf(CanvasOp::FilledBox); }
    static void expectBox(const CanvasOp& op, double x1, double y1, double x2, double y2) {
        EXPECT_NEAR(op.x1, x1, 0.001);
        EXPECT_NEAR(op.y1, y1, 0.001);
        EXPECT_NEAR(op.x2, x2, 0.001);
        EXPECT_NEAR(op.y2, y2, 0.001);
    }

    RecordingCanvas page1, exportPage, printer;
    qint64 member = 0;
    int day = 0;
    bool savedColor = false;
    QString savedPedometer, savedBmi;
};

// ---- Body type ----

TEST_F(Dk2Page1Sections, BodyTypeSquareInItsCellWithItsName) {
    // The first character of the code picks the column and the second the row. Columns run on past
    // 9 through the characters that follow it, so ':' is column 10. In columns 0 to 9 a row is
    // 6.21 high: row 5 lies at 116.995 - 5 * 6.21 = 85.945 and row 9 at 61.105.
    const struct {
        const char* code;
        double x1, y1;
        const char* name;
    } cases[] = {
        {"35", 153.5225, 85.945, "Over-fat %"},
        {":7", 194.4625, 79.735, "Obese II"},
        {";0", 194.4625, 116.995, "Athletic"},
        {"00", 137.2125, 116.995, "Low fat"},
        {"99", 181.35625, 61.105, "Obese II"},
        // Column 10 has rows of its own: 2-3 Border line, 4-6 Obese I, 7-8 Obese II, 9 Obese III.
        {":3", 194.4625, 98.365, "Border line"},
        {":6", 194.4625, 84.41, "Obese I"},
        {":9", 194.4625, 64.21, "Obese III"},
    };
    // With this flag set the section also draws on the export page, which is where the marks are
    // read from below.
    tfResultDrawForInterface = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        draw(ModResultPrintDK2::Picture_Print_Measure_Body_Type_Judge_Table, {{"fat_xy", c.code}});
        const std::vector<CanvasOp> marks = boxes(exportPage);
        ASSERT_EQ(marks.size(), 1u);
        // The expected point is the lower left corner. The square grows 2 to the right and 2
        // upwards, hence the smaller second y.
        expectBox(marks[0], c.x1, c.y1, c.x1 + 2, c.y1 - 2);
        EXPECT_EQ(marks[0].color, platform::vbRGB(255, 0, 0));
        EXPECT_EQ(field(F::body_type_name), c.name);
    }
    // Printed in black, red only on a colour print; the printer stores no name.
    DELKARPLUSII_Measure_Data_For_Interface_INIT();
    for (const bool color : {false, true}) {
        tfResultPrintColor = color;
        draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Type_Judge_Table, {{"fat_xy", "35"}});
        ASSERT_EQ(boxes(printer).size(), 1u);
        EXPECT_EQ(boxes(printer)[0].color, color ? platform::vbRGB(255, 0, 0) : platform::vbBlack);
    }
    EXPECT_EQ(field(F::body_type_name), "");
}

// The row still carries a valid fat_xy, so the missing square is due to bujong_judge 3 alone. The
// note belongs to JAPAN; in ENGLISH the same row draws neither mark nor note.
TEST_F(Dk2Page1Sections, BodyTypeEdemaPrintsTheNoteInsteadOfTheMark) {
    strMultiCountry = "JAPAN";
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Type_Judge_Table, {{"fat_xy", "35"}, {"bujong_judge", "3"}});
    EXPECT_TRUE(boxes(page1).empty());
    expectTexts(page1, {{QString::fromUtf8("(浮腫の場合は体型判定未表示)"), 158, 53.1}});
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text)[0].font.size, 6.5);
    strMultiCountry = "ENGLISH";
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Type_Judge_Table, {{"fat_xy", "35"}, {"bujong_judge", "3"}});
    EXPECT_TRUE(boxes(page1).empty());
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
}

TEST_F(Dk2Page1Sections, ChildHeightAndWeightMarks) {
    // Height, weight and age are the same for both cases, so the different places show that each
    // sex has its own scale.
    const struct {
        const char* sex;
        double heightY, weightY;
    } cases[] = {{"1", 87.0895, 101.598}, {"2", 82.9065, 99.6385}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex);
        const std::map<QString, QVariant> row{{"sex", c.sex}, {"age", 10}, {"height", 120.0}, {"weight", 25.0}};
        draw(ModResultPrintDK2::Picture_Print_Measure_Body_Type_For_Child, row);
        // The mark is the single character with code 7 drawn as text, so it is looked up with
        // textAt and does not appear among the boxes.
        const QString mark(QChar(7));
        const std::optional<CanvasOp> height = textAt(page1, mark, 166.94, c.heightY);
        const std::optional<CanvasOp> weight = textAt(page1, mark, 166.94, c.weightY);
        ASSERT_TRUE(height && weight) << page1.Dump().toStdString();
        EXPECT_EQ(height->color, platform::vbRGB(0, 0, 255));
        EXPECT_EQ(weight->color, platform::vbRGB(255, 0, 0));
        tfResultPrintColor = false;
        draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Type_For_Child, row);
        for (const CanvasOp& op : printer.OpsOf(CanvasOp::Text)) EXPECT_EQ(op.color, platform::vbBlack);
        // Beyond the texts themselves, the printer's current colour must be black afterwards, so
        // that no colour carries over into whatever is drawn next.
        EXPECT_EQ(printer.ForeColor(), platform::vbBlack);
    }
}

// ---- Weight-muscle-fat graph ----

class Dk2Graph : public Dk2Page1Sections {
protected:
    void SetUp() override {
        Dk2Page1Sections::SetUp();
        MeasureInfo_Weight.min_limit = 42, MeasureInfo_Weight.low_limit = 63, MeasureInfo_Weight.standard = 70;
        MeasureInfo_Weight.top_limit = 77, MeasureInfo_Weight.max_limit = 105;
        // MeasureInfo_BMI is left unset on purpose of the bar test below. Filling it here would
        // break the expected BMI bar of 100.
        MeasureInfo_MBF = {7.5f, 15, 17.5f, 20, 40};
        MeasureInfo_PBFRATE = {5, 10, 15, 20, 30};
    }
    const std::map<QString, QVariant> row{
        {"weight", 72.3}, {"bmi", 23.4}, {"pbf_rate", ""}, {"muscle_quantity", 30.0}, {"sex", "1"}, {"age", 35}};
};

TEST_F(Dk2Graph, BarsValuesAndExportFields) {
    strMultiCountry = "ENGLISH";
    draw(ModResultPrintDK2::Picture_Print_Measure_Graph, row);
    const std::vector<CanvasOp> bars = boxes(page1);
    ASSERT_FALSE(bars.empty());
    // The standard weight of 70 lies at 67.9, the 100 mark, and the top limit of 77 one step of
    // 9.3 further on. A weight of 72.3 therefore ends at 67.9 + 2.3 / 7 * 9.3 = 70.9557.
    expectBox(bars[0], 31, 134.5, 70.9557, 135.7);
    // A value is written 1 mm to the right of its bar's end: 70.9557 + 1 for the weight.
    expectTexts(page1, {{"72.3", 71.9557, 133.5}, {"0", 33.1, 150.7}});
    EXPECT_EQ(field(F::graph_weight), "72.3");
    // Measured from 31 to the last tick at 114.4, the bar covers 39.9557 of 83.4, or 47.9 percent.
    // The expected 47 shows that the fraction is cut off and not rounded.
    EXPECT_EQ(field(F::graph_weight_bar), "47");
    // An empty percent body fat draws "0" and a bar to the floor of its scale.
    EXPECT_EQ(field(F::graph_pbf), "0");
    // The limits never filled: any positive value ends at the scale's end.
    EXPECT_EQ(field(F::graph_bmi_bar), "100");
}

TEST_F(Dk2Graph, KoreanScreenShiftsTheBarStartsButNotThePrinter) {
    strMultiCountry = "KOREA";
    draw(ModResultPrintDK2::Picture_Print_Measure_Graph, row);
    EXPECT_NEAR(boxes(page1)[0].x1, 30.5, 0.001);
    // The end of the bar moves 0.5 mm left along with its start, so the value follows it from
    // 71.9557 to 71.4557. The labels at y 156.1 and the (%) caption move as well, while those at y
    // 131 stay at 38.3.
    expectTexts(page1, {{"72.3", 71.4557, 133.5}, {" 70", 38.3, 131}, {" 70", 37.8, 156.1}, {"(%)", 116.6, 131.1}});
    draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Graph, row);
    EXPECT_NEAR(boxes(printer)[0].x1, 31, 0.001);
    expectTexts(printer, {{"72.3", 71.9557, 133.5}, {" 70", 38.3, 156.1}, {"(%)", 117.1, 131.1}});
    // The printer stores nothing.
    EXPECT_EQ(field(F::graph_weight), "72.3");
}

TEST_F(Dk2Graph, ScaleLabelsAndTicks) {
    strMultiCountry = "ENGLISH";
    strApplyBMI = "EXTERNAL";
    draw(ModResultPrintDK2::Picture_Print_Measure_Graph, row);
    // The labels run in steps of 2 up to 18.50, take the middle of 18.50 and 25.00, which is
    // 21.75, and go on in steps of 2.5. The set used for children further down is built the same
    // way around 14.70 and 18.60.
    const char* bmi[] = {"14.50", "16.50", "18.50", "21.75", "25.00", "27.50", "30.00", "32.50", "35.00"};
    const char* fat[] = {"10", "12.5", "15", "17.5", "20", "25", "30", "35", "40"};
    std::vector<Mark> labels;
    for (int i = 0; i < 9; ++i) {
        labels.push_back({bmi[i], 38 + 9.3 * i, 139.3});
        labels.push_back({fat[i], 38.3 + 9.3 * i, 147.8});
        labels.push_back({" " + QString::number(70 + 10 * i), 38.3 + 9.3 * i, 131});
    }
    expectTexts(page1, labels);
    // The unit is drawn in three pieces because the raised 2 needs a smaller font than the text
    // around it.
    expectTexts(page1, {{"(kg/m", 119.1, 139}, {"2", 124.8, 139}, {")", 125.6, 139}});
    EXPECT_EQ(textAt(page1, "2", 124.8, 139)->font.size, 3);
    // Four bars, then nine ticks on each of the four scales.
    const std::vector<CanvasOp> all = boxes(page1);
    ASSERT_EQ(all.size(), 4u + 4 * 9);
    // Ticks are 0.15 wide and centred 9.3 apart from 40 on. Boxes 4 to 12 are the nine ticks of
    // the first scale, so box 12 is centred at 40 + 8 * 9.3 = 114.4.
    expectBox(all[4], 39.925, 129.7, 40.075, 130.4);
    expectBox(all[12], 114.325, 129.7, 114.475, 130.4);
    // A child's age 0 leaves out the BMI and percent body fat scales.
    std::map<QString, QVariant> baby = row;
    baby["age"] = 0;
    draw(ModResultPrintDK2::Picture_Print_Measure_Graph, baby);
    EXPECT_EQ(boxes(page1).size(), 4u + 2 * 9);
    EXPECT_FALSE(textAt(page1, "(kg/m", 119.1, 139));
}

TEST_F(Dk2Graph, ChildBmiLabelsFromTheInternalSet) {
    strMultiCountry = "ENGLISH";
    strApplyBMI = "INTERNAL";
    std::map<QString, QVariant> child = row;
    child["age"] = 10;
    draw(ModResultPrintDK2::Picture_Print_Measure_Graph, child);
    const char* bmi[] = {"10.70", "12.70", "14.70", "16.65", "18.60", "21.10", "23.60", "26.10", "28.60"};
    std::vector<Mark> labels;
    for (int i = 0; i < 9; ++i) labels.push_back({bmi[i], 38 + 9.3 * i, 139.3});
    expectTexts(page1, labels);
}

// ---- Nutritional assessment, target to control, edema ----

class Dk2Judges : public Dk2Page1Sections {
protected:
    void SetUp() override {
        Dk2Page1Sections::SetUp();
        // The second value is the low limit and the fourth the top limit, the two that the
        // judgement compares with. The zeros fill places these tests do not depend on.
        MeasureInfo_PROTEIN = {0, 11, 0, 12.5f, 0};
        MeasureInfo_MINERAL = {0, 4, 0, 4.2f, 0};
        MeasureInfo_BCM = {0, 20, 0, 25, 0};
        MeasureInfo_Weight.low_limit = 63, MeasureInfo_Weight.standard = 70, MeasureInfo_Weight.top_limit = 77;
        MeasureInfo_SLM = {0, 28, 30, 32, 0};
    }
    const std::map<QString, QVariant> row{
        {"protein_quantity", 12.46}, {"mineral_quantity", QVariant()}, {"bcm", 26.0}, {"bmr", 1500.5},
        {"calory", 2100},           {"body_age", 33},                  {"impedance", 456.5},
        {"weight", 82.3},           {"mbf_quantity", 14.0},            {"mbf_standard", 14.0},
        {"mbf_low_limit", 10.0},    {"mbf_top_limit", 18.0},           {"muscle_quantity", 28.0},
    };
};

TEST_F(Dk2Judges, NutritionMarksValuesAndExportFields) {
    strMultiCountry = "KOREA";
    strLifeCorderSelect = "VUVI";
    draw(ModResultPrintDK2::Picture_Print_Measure_Nutritional_Assessment, row);
    // 12.46 compares as 12.5 (at the top limit: optimal); a Null mineral is under; the cell mass well.
    expectTexts(page1, {{"v", 135.8, 137.4}, {"v", 160, 132.3}, {"v", 181.1, 142.6}, {" 1500", 150, 148},
                        {" 2100", 185, 148}, {" 33", 154, 153}, {" 456", 187, 153}});
    // The judgement also decides the height of the v: 132.3 for under, 137.4 for optimal and 142.6
    // for well. The horizontal place tells which nutrient it belongs to.
    EXPECT_EQ(field(F::protein_judge), "(Optimal)");
    EXPECT_EQ(field(F::mineral_judge), "(Under)");
    EXPECT_EQ(field(F::bcm_judge), "(Well)");
    // The halves do not round up: 1500.5 becomes 1500, and 456.5 becomes 456 below.
    EXPECT_EQ(field(F::bmr), "1500");
    EXPECT_EQ(field(F::calory), "2100");
    EXPECT_EQ(field(F::impedance), "456");
    // The printer shifts 0.3 mm, also in ENGLISH where the screen does not.
    strMultiCountry = "ENGLISH";
    draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Nutritional_Assessment, row);
    expectTexts(printer, {{"v", 136.0, 137.4}});
    draw(ModResultPrintDK2::Picture_Print_Measure_Nutritional_Assessment, row);
    expectTexts(page1, {{"v", 136.3, 137.4}});
}

TEST_F(Dk2Judges, NutritionCaloryByPedometer) {
    strMultiCountry = "JAPAN";
    strLifeCorderSelect = "LIFECORDER";
    lngLifeCorderAverageCalory = 345;
    // When pedometer data exist, the average of 345 replaces the 2100 stored with the measurement.
    // The two outputs differ in detail: without data the printer writes at 185 where the screen
    // uses 187, and with data it drops the leading blank.
    const struct {
        bool data, printer;
        Mark calory;
        const char* exported;
    } cases[] = {
        {false, false, {" 2100", 187, 148}, "2100"},
        {false, true, {" 2100", 185, 148}, nullptr},
        {true, false, {" 345", 187, 148}, "345"},
        {true, true, {"345", 187, 148}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calory.text.toStdString());
        tfLifeCorderDataExistState = c.data;
        // Blanking the record for each case is what gives the printer cases their meaning.
        // Otherwise the calory exported by the preceding screen case would still be there.
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
        draw(c.printer ? ModResultPrintDK2Real::REAL_Picture_Print_Measure_Nutritional_Assessment
                       : ModResultPrintDK2::Picture_Print_Measure_Nutritional_Assessment,
             row);
        expectTexts(c.printer ? printer : page1, {c.calory});
        // A null expectation stands for a printer case, where the field has to stay blank.
        EXPECT_EQ(field(F::calory), c.exported ? c.exported : "");
    }
}

TEST_F(Dk2Judges, TargetToControlDifferencesAndWords) {
    strMultiCountry = "KOREA";
    draw(ModResultPrintDK2::Picture_Print_Measure_Target_To_Control, row);
    // Weight over its range, fat at its standard, muscle at its low limit.
    expectTexts(page1, {{"v", 136.0, 178}, {"+12.3", 146.8, 179}, {"v", 160.0, 173}, {"-0.0", 167.8, 173.5},
                        {"v", 181.1, 173}, {"-2.0", 189.4, 173.5}});
    // Read without trimming, because the field holds exactly ten characters of difference and word
    // together. "+12.3Over" is padded with one blank, while "-2.0Optimal" loses its last letter.
    // The differences are taken from the standard, 82.3 - 70 and 28 - 30, and a difference of zero
    // carries a minus sign.
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::weight_judge), "+12.3Over ");
    EXPECT_EQ(field(F::mbf_judge), "-0.0Optima");
    EXPECT_EQ(field(F::muscle_judge), "-2.0Optima");
    // Without fat limits any fat mass is over with its whole mass as difference.
    std::map<QString, QVariant> noFat = row;
    // With Null in place of the limits the comparison and the subtraction both work from zero, so
    // 14.0 counts as over and is shown as +14.0.
    noFat["mbf_standard"] = noFat["mbf_low_limit"] = noFat["mbf_top_limit"] = QVariant();
    draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Target_To_Control, noFat);
    expectTexts(printer, {{"v", 160.2, 178}, {"+14.0", 167.8, 179}});
}

TEST_F(Dk2Judges, EdemaZones) {
    const struct {
        QVariant code, value;
        std::vector<Mark> texts;
        // A first coordinate of 0 means that no square is expected. The codes 1 to 3 choose the
        // zone, and with it the limit that is printed: the low one for code 1, the top one for
        // codes 2 and 3.
        double square[2];
        const char* word;
    } cases[] = {
        {"1", 0.3801, {{"0.380", 169.5, 211.5}, {"0.370", 140.5, 208}}, {166, 212.1}, "OPTIMAL"},
        {"2", 0.3906, {{"0.391", 154, 201.5}, {"0.391", 146, 193}}, {156.7, 199}, "LOW EDEMA"},
        {"3", QVariant(), {{"0.391", 146, 193}}, {174.7, 200.1}, "EDEMA"},
        {"4", 0.4, {}, {0, 0}, ""},
        {"1e30", 0.4, {}, {0, 0}, ""},  // a code past every integer names no zone
        {QVariant(), 0.4, {}, {0, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString());
        draw(ModResultPrintDK2::Picture_Print_Measure_EDEMA_Judge,
             {{"bujong_judge", c.code}, {"edema", c.value}, {"bujong_judge_low", 0.37},
              {"bujong_judge_top", 0.3906}});
        expectTexts(page1, c.texts);
        // expectTexts accepts further texts on the page, so the count is needed to prove that
        // nothing else was written, above all for codes that name no zone.
        EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), c.texts.size());
        if (c.square[0] == 0) EXPECT_TRUE(boxes(page1).empty());
        else expectBox(boxes(page1).at(0), c.square[0], c.square[1], c.square[0] + 2, c.square[1] + 2);
        EXPECT_EQ(field(F::edema_judge), c.word);
        // The value is exported even when the code names no zone; only a Null leaves the field
        // blank. The expected text goes through single precision before it is formatted to three
        // decimals.
        EXPECT_EQ(field(F::edema), c.value.isNull() ? "" : platform::vbFormat(c.value.toFloat(), "#0.000"));
    }
    // The printer twin draws the same and writes no export field.
    DELKARPLUSII_Measure_Data_For_Interface_INIT();
    // Comparing the text of the whole record catches a write to any field, not just to the two
    // edema fields.
    const QString blank = DELKARPLUSII_Measure_Data_For_Interface.text();
    draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_EDEMA_Judge,
         {{"bujong_judge", "2"}, {"edema", 0.3906}, {"bujong_judge_low", 0.37}, {"bujong_judge_top", 0.3906}});
    EXPECT_EQ(boxes(printer).size(), 1u);
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.text(), blank);
}

// ---- Segmental analysis ----

TEST_F(Dk2Page1Sections, SegmentalBarsPercentagesAndFluids) {
    MeasureInfo_SLM_PART_Arm = {1, 2, 3, 4, 5, 3};
    MeasureInfo_SLM_PART_Foot = {5, 8, 9, 10, 12, 9};
    MeasureInfo_SLM_PART_Trunk = {15, 20, 22, 24, 30, 20};
    const std::map<QString, QVariant> row{
        {"left_hand_muscle", 3.0},     {"right_hand_muscle", 6.0},  {"left_foot_muscle", 8.69},
        {"right_foot_muscle", QVariant()}, {"trunk_muscle", 19.5},
        {"left_hand_edema_ecf", 0.1234}, {"trunk_ecw", QVariant()},  {"trunk_ecf", 0.2},
    };
    strMultiCountry = "KOREA";
    draw(ModResultPrintDK2::Picture_Print_Measure_Segmental_Analysis, row);
    const std::vector<CanvasOp> bars = boxes(page1);
    // Left arm at its standard: lean bar to 50.1, 100% to the standard knot too.
    ASSERT_GE(bars.size(), 2u);
    expectBox(bars[0], 24.4, 244, 50.1, 245);
    // Each body part has two bars, the lean mass above and its percentage 2 mm below. Both scales
    // place the standard at 50.1, so a part exactly at its standard gets two bars of equal length.
    expectBox(bars[1], 24.4, 246, 50.1, 247);
    EXPECT_EQ(bars[1].color, platform::vbRGB(180, 180, 180));
    // Left leg 8.69 of 9: 96.6% rounds to 97%. In KOREA the lean texts stand 0.4 mm
    // higher than elsewhere, so the Korean face ends above the percent bar.
    expectTexts(page1, {{"3.00", 51.1, 243.1}, {"100%", 51.1, 245.5}, {"6.00", 85, 252.1}, {"200%", 85, 254.5},
                        {"8.69", 1 + 43.8 + 0.69 * 6.3, 261.1}, {"97%", 1 + 43.8 + 7 * 0.63, 263.5},
                        {"0.123", 96, 245}, {"0.200", 96, 279}, {"(%)", 88, 240.8}, {" 70", 28.8, 240.7},
                        {" 150", 28.8 + 8 * 6.6, 277}});
    EXPECT_EQ(field(F::left_hand_muscle), "3.00");
    // The percentage fits a bar counted from 25, not from the Korean screen's 24.4. With the scale
    // ending at 84 that is 25.1 of 59, or 42.5, cut to 42; counting from 24.4 would give 43.
    EXPECT_EQ(field(F::left_hand_muscle_bar), "42");
    EXPECT_EQ(field(F::left_hand_muscle_percent), "100");
    EXPECT_EQ(field(F::right_hand_muscle_bar), "100");
    EXPECT_EQ(field(F::right_hand_percent_bar), "100");
    // The percent bar is placed from the rounded figure. Since 90 percent lies at 43.8 and each
    // percent takes 0.63, 97 ends at 48.21, whereas the lean bar for 8.69 ends at 48.147.
    EXPECT_EQ(field(F::left_foot_muscle_percent), "97");
    // A Null lean mass shows no bars and exports none.
    EXPECT_EQ(field(F::right_foot_muscle), "");
    EXPECT_EQ(field(F::right_foot_muscle_bar), "");
    EXPECT_EQ(field(F::left_hand_edema_ecf), "0.123");
    EXPECT_EQ(field(F::trunk_ecw), "");
    // Four parts with a lean mass give two bars each. The right leg is Null and adds none.
    EXPECT_EQ(bars.size(), 8u);
    // On paper the bars start at 25 in every country and the captions stay off.
    draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Segmental_Analysis, row);
    expectBox(boxes(printer).at(0), 25, 244, 50.1, 245);
    EXPECT_FALSE(printer.FindText("(%)"));
}

// A stored lean mass may be any single-precision number: its percentage is
// written out whole, past every integer type.
TEST_F(Dk2Page1Sections, SegmentalPercentageOfAHugeLeanMassIsWrittenOut) {
    MeasureInfo_SLM_PART_Arm = {1, 2, 3, 4, 5, 3};
    MeasureInfo_SLM_PART_Foot = {5, 8, 9, 10, 12, 9};
    MeasureInfo_SLM_PART_Trunk = {15, 20, 22, 24, 30, 20};
    strMultiCountry = "KOREA";
    // Against a standard of 3 this mass is 1e39 percent, which is more than single precision can
    // hold, so the calculation has to be carried out in a wider type.
    draw(ModResultPrintDK2::Picture_Print_Measure_Segmental_Analysis, {{"left_hand_muscle", 3e37}});
    const QString percent = field(F::left_hand_muscle_percent);
    // An empty field would let the loop below pass without checking anything.
    ASSERT_FALSE(percent.isEmpty());
    // Requiring digits throughout rules out an exponent, a sign and a text such as "inf".
    for (const QChar c : percent) EXPECT_TRUE(c.isDigit()) << percent.toStdString();
}

}  // namespace
