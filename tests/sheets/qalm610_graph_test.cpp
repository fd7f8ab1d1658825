// The QALM 610 measurement graph, its KOREA scale copies, the control-target
// mapper and the KOREA segmental lean rows on recording canvases.
#include "qalm610_fixture.h"

#include "foundation/measure_records.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <cmath>

using platform::CanvasOp;
using F = CORVANIL610_Field;

namespace {

class Qalm610Graph : public Qalm610Fixture {
protected:
    void SetUp() override { setUpSheet("ENGLISH"); }

    // Limits of every bar: weight 42 / 63 / 70 / 77 / 105, the rest plain numbers.
    static void limits() {
        MeasureInfo_Weight = {};
        MeasureInfo_Weight.min_limit = 42;
        MeasureInfo_Weight.low_limit = 63;
        MeasureInfo_Weight.standard = 70;
        MeasureInfo_Weight.top_limit = 77;
        MeasureInfo_Weight.max_limit = 105;
        MeasureInfo_BMI = {12.5f, 18.5f, 21.75f, 25, 35};
        MeasureInfo_PBFRATE = {7.5f, 15, 17.5f, 20, 40};
        MeasureInfo_MBF = {7.5f, 15, 17.5f, 20, 40};
        MeasureInfo_SLM = {34, 51.9f, 53.6f, 55.3f, 68.9f};
    }
    static std::vector<CanvasOp> bars(const platform::RecordingCanvas& c) {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y2 - op.y1) > 0.8) out.push_back(op);
        return out;
    }
    // The centres of the scale ticks (0.15 x 0.7 mm) whose top is at y.
    static std::vector<double> ticksAt(const platform::RecordingCanvas& c, double y) {
        std::vector<double> out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 1e-3 && std::abs(std::abs(op.x2 - op.x1) - 0.15) < 1e-3)
                out.push_back(std::round((op.x1 + op.x2) / 2 * 100) / 100);
        return out;
    }
};

int n(F field) { return static_cast<int>(field) + 1; }

}  // namespace

TEST(Qalm610ControlTargetMapper, KnotsAndBands) {
    const struct {
        float value, x;
    } cases[] = {{100, 104.3f}, {120, 104.3f}, {80, 89.7f}, {70, 82.4f}, {60, 75.1f}, {40, 61.8f}, {30, 61.8f},
                 {75, 86.05f}, {40.01f, 62}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Get_Xposition_Measure_Control_Target_QALM610(100, 80, 70, 60, 40, c.value), c.x, 1e-3) << c.value;
        EXPECT_NEAR(Get_Xposition_Measure_Control_Target_QALM610_KOR(100, 80, 70, 60, 40, c.value), c.x, 1e-3)
            << c.value;
    }
    // Limits left at zero put every value of 0 or more at the maximum.
    EXPECT_FLOAT_EQ(Get_Xposition_Measure_Control_Target_QALM610(0, 0, 0, 0, 0, 0), 104.3f);
    EXPECT_FLOAT_EQ(Get_Xposition_Measure_Control_Target_QALM610_KOR(0, 0, 0, 0, 0, 12), 104.3f);
}

TEST_F(Qalm610Graph, BarsStartAt29AndEndOnTheShiftedScale) {
    const struct {
        QVariant weight;
        double end;
        const char* percent;
    } cases[] = {{110.0, 116.3, "100"}, {105.0, 116.3, "100"}, {42.0, 30.1, "1"}, {30.0, 30.1, "1"}, {60.0, 71.25, "48"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight.toDouble());
        platform::Recordset rs = newMeasure({{"sex", "1"}, {"age", 30}, {"weight", c.weight}, {"bmi", 21.75},
                                             {"pbf_rate", 17.5}, {"mbf_quantity", 15.0}, {"muscle_quantity", 53.6}});
        limits();
        MeasureInfo_Weight.standard = 60;  // the fat mass 15 kg is 25.0 % of it
        ModResultPrintQALM610::Picture_Print_Measure_Graph_QALM610(rs);
        const std::vector<CanvasOp> b = bars(page1);
        ASSERT_EQ(b.size(), 5u);
        for (const CanvasOp& op : b) EXPECT_NEAR(op.x1, 29, 1e-4);
        EXPECT_NEAR(b[0].y1, 144, 1e-4);
        EXPECT_NEAR(b[0].x2, c.end, 1e-3);
        EXPECT_EQ(field(n(F::graph_weight_bar)).trimmed(), c.percent);
        // The fat mass: 25.0 % on the percent limits, printed as the mass; ENGLISH bars taller.
        EXPECT_NEAR(b[3].x2, Get_Geaph_Width_QALM810(40, 20, 17.5f, 15, 7.5f, 25) + 2.7, 1e-3);
        EXPECT_NEAR(b[3].y1, 169.3, 1e-4);
        EXPECT_NEAR(b[4].y1, 177.8, 1e-4);
        EXPECT_NE(page1.FindText("15.0"), nullptr);
        EXPECT_EQ(field(n(F::graph_mbf)).trimmed(), "15.0");
    }
}

// An empty weight prints "0"; an empty muscle text stays empty, with the bar of 0.
TEST_F(Qalm610Graph, AnEmptyWeightPrintsZeroAnEmptyMuscleNothing) {
    platform::Recordset rs = newMeasure({{"sex", "1"}, {"age", 30}, {"weight", ""}, {"bmi", 21.75},
                                         {"pbf_rate", 17.5}, {"mbf_quantity", 15.0}, {"muscle_quantity", ""}});
    limits();
    ModResultPrintQALM610::Picture_Print_Measure_Graph_QALM610(rs);
    const std::vector<CanvasOp> b = bars(page1);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_NEAR(b[4].x2, Get_Geaph_Width_QALM810(68.9f, 55.3f, 53.6f, 51.9f, 34, 0) + 2.7, 1e-3);
    EXPECT_EQ(field(n(F::graph_weight)).trimmed(), "0");
    EXPECT_EQ(field(n(F::graph_muscle)).trimmed(), "");
    for (const CanvasOp& t : page1.OpsOf(CanvasOp::Text))
        EXPECT_GT(std::abs(t.y1 - 177.2), 0.01) << t.text.toStdString();
}

TEST_F(Qalm610Graph, ScalesByAgeFontsAndBarHeightsByTarget) {
    // The last tick of each scale row (weight, BMI, percent fat, fat mass, muscle):
    // adult rows end at 115.8, BMI and children's rows at 116.3, 0 none.
    const struct {
        int age;
        double last[5];
    } cases[] = {
        {0, {115.8, 0, 0, 0, 115.8}},
        {20, {115.8, 116.3, 116.3, 116.3, 115.8}},
        {21, {115.8, 116.3, 115.8, 115.8, 115.8}},
    };
    const double rowY[5] = {139, 147.7, 156.2, 164.7, 173};
    strMultiCountry = "GERMAN";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        platform::Recordset rs = newMeasure({{"sex", "1"}, {"age", c.age}, {"weight", 70.0}, {"mbf_quantity", 12.0}});
        limits();
        ModResultPrintQALM610::Picture_Print_Measure_Graph_QALM610(rs);
        ModResultPrintQALM610Real::REAL_Picture_Print_Measure_Graph_QALM610(rs);
        for (const platform::RecordingCanvas* on : {&page1, &printer})
            for (int row = 0; row < 5; ++row) {
                const std::vector<double> t = ticksAt(*on, rowY[row]);
                EXPECT_EQ(t.size(), c.last[row] ? 9u : 0u) << row;
                if (!t.empty()) {
                    EXPECT_NEAR(t.front(), 39.6, 1e-3) << row;
                    EXPECT_NEAR(t.back(), c.last[row], 1e-3) << row;
                }
            }
        // GERMAN: the screen in 굴림 with the lower bars 1 mm, the paper in arial and 0.2 mm taller.
        EXPECT_EQ(page1.FindText("70.0")->font.name, QString::fromUtf8("굴림"));
        EXPECT_EQ(printer.FindText("70.0")->font.name, "arial");
        EXPECT_NEAR(bars(page1)[3].y1, 169.5, 1e-4);
        EXPECT_NEAR(bars(printer)[3].y1, 169.3, 1e-4);
        EXPECT_NEAR(bars(printer)[4].y1, 177.8, 1e-4);
        const CanvasOp* unit = page1.FindText("(%)");
        ASSERT_NE(unit, nullptr);
        EXPECT_NEAR(unit->x1, 119.8, 1e-4);
        EXPECT_NEAR(unit->y1, 140, 1e-4);
        EXPECT_EQ(page1.FindText("(kg/m") != nullptr, c.age > 0);
    }
    EXPECT_EQ(field(n(F::graph_weight)).trimmed(), "70.0");
}

TEST_F(Qalm610Graph, KoreaGraphFollowsItsTargetCodeAndWritesTheFieldsOnPaper) {
    strMultiCountry = "KOREA";
    platform::Recordset rs = newMeasure({{"sex", "2"}, {"age", 40}, {"weight", 58.0}});
    limits();
    ModResultPrintQALM610KOR::Picture_Print_Measure_Graph_QALM610_KOR(rs, 2);
    EXPECT_EQ(bars(printer).size(), 5u);
    EXPECT_TRUE(bars(page1).empty());
    EXPECT_EQ(field(n(F::graph_weight)).trimmed(), "58.0");
    EXPECT_EQ(ticksAt(printer, 147.7).size(), 9u);  // the BMI row on paper too
    EXPECT_EQ(ticksAt(printer, 139).size(), 9u);
    // During an export run code 2 draws every part on the export picture.
    tfResultDrawForInterface = true;
    rs = newMeasure({{"sex", "2"}, {"age", 40}, {"weight", 58.0}});
    ModResultPrintQALM610KOR::Picture_Print_Measure_Graph_QALM610_KOR(rs, 2);
    EXPECT_EQ(bars(exportPage).size(), 5u);
    EXPECT_TRUE(printer.OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_FALSE(exportPage.OpsOf(CanvasOp::Text).empty());
    EXPECT_TRUE(printer.OpsOf(CanvasOp::Text).empty());
}

TEST_F(Qalm610Graph, KoreaSegmentalRowsKgAndPercentBarsWithCompactLabels) {
    strMultiCountry = "KOREA";
    platform::Recordset rs = newMeasure({{"left_hand_muscle", 3.254}, {"right_hand_muscle", 3.45},
                                         {"left_foot_muscle", 9.0}, {"right_foot_muscle", 30.0},
                                         {"trunk_muscle", 20.0}});
    MeasureInfo_SLM_PART_Arm = {2.29f, 3.45f, 3.56f, 3.67f, 4.57f, 3.1f};
    MeasureInfo_SLM_PART_Foot = {6, 8.5f, 9, 9.5f, 12, 9};
    MeasureInfo_SLM_PART_Trunk = {};
    ModResultPrintQALM610KOR::Picture_Print_Measure_Segmental_Analysis(rs, 1);
    std::vector<CanvasOp> b;
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox)) b.push_back(op);
    ASSERT_EQ(b.size(), 9u);  // the trunk's standard for the weight is 0: no percent bar
    for (const CanvasOp& op : b) EXPECT_NEAR(op.x1, 29.3, 1e-4);
    // 3.254 / 3.1 = 105 %: the grey bar ends at 71.1 + 10.9 x 5 / 10.
    EXPECT_NEAR(b[1].x2, 76.55, 1e-3);
    EXPECT_EQ(b[1].color, platform::vbRGB(180, 180, 180));
    const CanvasOp* kg = page1.FindText("3.25 kg");
    ASSERT_NE(kg, nullptr);
    EXPECT_NEAR(kg->x1, b[0].x2 + 1, 1e-4);
    EXPECT_NEAR(kg->y1, 243.5, 1e-4);
    EXPECT_EQ(kg->font.size, 7);
    const CanvasOp* percent = page1.FindText("105 %");
    ASSERT_NE(percent, nullptr);
    EXPECT_NEAR(percent->x1, 77.55, 1e-3);
    EXPECT_NEAR(b[2].x2, 60.2, 1e-4);  // the right arm on its low limit
    EXPECT_NEAR(b[4].x2, 71.1, 1e-4);  // the left leg on its standard
    EXPECT_NEAR(b[6].x2, 124, 1e-4);   // the right leg beyond its maximum
    EXPECT_NEAR(b[8].x2, 124, 1e-4);   // blank trunk limits
    // Three label rows 70 ... 150 from x 39.3, 10 mm apart, 0.7 mm below the row, in 6 pt.
    for (double y : {240.7, 258.7, 277.0}) {
        int found = 0;
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            if (std::abs(op.y1 - y) < 1e-3) {
                EXPECT_NEAR(op.x1, 39.3 + 10 * found, 1e-3);
                EXPECT_EQ(op.text.trimmed(), QString::number(70 + 10 * found));
                EXPECT_EQ(op.font.size, 6);
                ++found;
            }
        EXPECT_EQ(found, 9) << y;
    }
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).back().text, "(%)");
}
