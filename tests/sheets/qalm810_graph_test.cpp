// The QALM 810 measurement graph and its scale rows on recording canvases: bar
// ends on the limit records (the fat mass as a percentage of the standard
// weight), value labels, export fields, the adult, children's and BMI labels by
// age and country, the units, and the printer's places. Places and labels are
// worked out by hand from the graph's knots and tick places.
#include "qalm810_fixture.h"

#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/decimal_comma.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/qalm810/qalm810_sections.h"

#include <cmath>

using platform::CanvasOp;
using F = CORVA_NIL_810_Field;

namespace {

class Qalm810Graph : public Qalm810Fixture {
protected:
    void SetUp() override {
        setUpSheet({});
        strApplyBMI = "EXTERNAL";
    }
    void TearDown() override {
        MeasureInfo_Weight = {};
        MeasureInfo_BMI = {};
        MeasureInfo_PBFRATE = {};
        MeasureInfo_MBF = {};
        MeasureInfo_SLM = {};
        strApplyBMI = "EXTERNAL";
        Qalm810Fixture::TearDown();
    }

    // Limits of a man: weight on a standard of 60 kg, BMI of an adult, percent
    // body fat (and fat mass in percent of the standard weight), muscle.
    static void setLimits() {
        MeasureInfo_Weight = {.min_limit = 36, .low_limit = 54, .standard = 60, .top_limit = 66, .max_limit = 90};
        MeasureInfo_BMI = {12.5f, 18.5f, 21.75f, 25, 35};
        MeasureInfo_PBFRATE = {7.5f, 15, 17.5f, 20, 40};
        MeasureInfo_MBF = MeasureInfo_PBFRATE;
        MeasureInfo_SLM = {10, 40, 45, 50, 90};
    }

    // Weight on its top limit, BMI on its low limit, percent body fat 0, 12 kg
    // of fat (20 % of 60 kg, the top limit) and muscle above its maximum.
    static std::map<QString, QVariant> row(QVariant age = 35) {
        return {{"sex", "1"}, {"age", age}, {"weight", 66.0}, {"bmi", 18.5}, {"pbf_rate", 0.0},
                {"mbf_quantity", 12.0}, {"muscle_quantity", 95.0}};
    }

    platform::RecordingCanvas& draw(const std::map<QString, QVariant>& r, bool paper = false) {
        platform::Recordset rs = newMeasure(r);
        if (paper)
            ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Graph_QALM810(rs);
        else
            ModResultPrintQALM810::Picture_Print_Measure_Graph_QALM810(rs);
        return paper ? printer : tfResultDrawForInterface ? exportPage : page1;
    }

    // The filled boxes as tall as a bar (the ticks are 0.7 mm).
    static std::vector<CanvasOp> bars(const platform::RecordingCanvas& c) {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y2 - op.y1) > 0.8) out.push_back(op);
        return out;
    }
    static int ticks(const platform::RecordingCanvas& c) {
        int n = 0;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(std::abs(op.y2 - op.y1) - 0.7) < 0.001 && std::abs(std::abs(op.x2 - op.x1) - 0.15) < 0.001)
                ++n;
        return n;
    }
    // Nine labels at the label places (below) + shift, with their top at y.
    static std::vector<Mark> nine(const std::vector<QString>& texts, const float (&x)[9], double shift, double y) {
        std::vector<Mark> marks;
        for (int i = 0; i < 9; ++i) marks.push_back({texts[static_cast<size_t>(i)], x[i] + shift, y});
        return marks;
    }
};

// Label places: adult ticks from 36.9 (steps 10.55, then 8.5) less 1.7; the
// children's ticks less 1.7; the BMI labels stand 2 mm before their ticks.
constexpr float kAdultLabels[9] = {35.2f, 45.75f, 56.3f, 66.85f, 77.4f, 85.9f, 94.4f, 102.9f, 111.4f};
constexpr float kKidsLabels[9] = {35.2f, 45.75f, 56.3f, 66.85f, 77.4f, 85.9f, 94.4f, 102.9f, 111.9f};
constexpr float kBmiLabels[9] = {34.9f, 45.45f, 56, 66.55f, 77.1f, 85.6f, 94.1f, 102.6f, 111.6f};

const std::vector<QString> kWeightLabels{" 70", " 80", " 90", " 100", " 110", " 120", " 130", " 140", " 150"};
const std::vector<QString> kMaleFat{" 10", " 12.5", " 15", " 17.5", " 20", " 25", " 30", " 35", " 40"};
const std::vector<QString> kFemaleFat{" 10", " 15", " 20", " 25", " 30", " 35", " 40", " 45", " 50"};
const std::vector<QString> kAdultBmi{"14.50", "16.50", "18.50", "21.75", "25.00", "27.50", "30.00", "32.50", "35.00"};

}  // namespace

TEST_F(Qalm810Graph, BarsValuesAndExportInKorea) {
    setLimits();
    const platform::RecordingCanvas& c = draw(row());
    // Bar ends + the offset 3: top 79.1, low 58, at or below the minimum 27.4,
    // 12 kg = 20 % of 60 kg on the fat-mass top 79.1, above the maximum 113.6.
    struct Bar {
        double end, top, bottom;
        QString text;
        double labelY;
        F textField, barField;
        const char* percent;
    } expected[] = {
        {82.1, 140, 141, "66.0", 139, F::graph_weight, F::graph_weight_bar, "60"},
        {61, 148.5, 149.5, "18.5", 147.7, F::graph_bmi, F::graph_bmi_bar, "36"},
        {30.4, 157.1, 158.1, "0.0", 156.2, F::graph_pbf, F::graph_pbf_bar, "1"},
        {82.1, 165.5, 166.5, "12.0", 164.3, F::graph_mbf, F::graph_mbf_bar, "60"},
        {116.6, 174, 175, "95.0", 173.2, F::graph_muscle, F::graph_muscle_bar, "100"},
    };
    const std::vector<CanvasOp> drawn = bars(c);
    ASSERT_EQ(drawn.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const Bar& b = expected[i];
        SCOPED_TRACE(b.text.toStdString());
        EXPECT_NEAR(drawn[i].x1, 29.3, 0.001);
        EXPECT_NEAR(drawn[i].x2, b.end, 0.001);
        EXPECT_NEAR(drawn[i].y1, b.top, 0.001);
        EXPECT_NEAR(drawn[i].y2, b.bottom, 0.001);
        EXPECT_TRUE(textAt(c, b.text, b.end + 1, b.labelY).has_value());
        EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.get(b.textField), padded(b.text));
        EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.get(b.barField), padded(b.percent));
    }
    const CanvasOp* value = c.FindText("66.0");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->font.name, QString::fromUtf8("굴림"));
    EXPECT_TRUE(printer.OpsOf(CanvasOp::Text).empty());
}

TEST_F(Qalm810Graph, AdultScaleRowsAndUnits) {
    setLimits();
    struct Case {
        const char* country;
        bool paper;
        double q;
        double tick[5], unit[5];
    } cases[] = {
        {"KOREA", false, 3, {134.7, 143, 151.7, 160.2, 168.4}, {135.7, 143.5, 152.5, 160.8, 169.5}},
        {"KOREA", true, 2.7, {134.7, 143, 151.5, 160, 168.5}, {135.7, 143.5, 152.5, 160.8, 169.5}},
        {"ENGLISH", true, 2.9, {134.7, 143, 151.5, 160, 168.5}, {135.7, 143.5, 152.5, 160.8, 169.5}},
        {"JAPAN", false, 2.7, {134.7, 142.5, 151.7, 160.2, 168.4}, {135.7, 143.5, 152.5, 160.8, 169.5}},
        {"CHINA", false, 0, {135.2, 144, 152.5, 161.2, 169.7}, {136.2, 145.4, 153.8, 162.5, 171}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.country) + (k.paper ? " paper" : " screen"));
        strMultiCountry = k.country;
        const platform::RecordingCanvas& c = draw(row(), k.paper);
        // The children's (BMI) scale stands 2.7 mm right except in CHINA.
        const double kids = std::string(k.country) == "CHINA" ? 0 : 2.7;
        std::vector<Mark> marks = nine(kWeightLabels, kAdultLabels, k.q, k.tick[0] + 1.3);
        for (const Mark& m : nine(kAdultBmi, kBmiLabels, kids, k.tick[1] + 1.3)) marks.push_back(m);
        for (const Mark& m : nine(kMaleFat, kAdultLabels, k.q, k.tick[2] + 1.3)) marks.push_back(m);
        for (const Mark& m : nine(kMaleFat, kAdultLabels, k.q, k.tick[3] + 1.3)) marks.push_back(m);
        for (const Mark& m : nine(kWeightLabels, kAdultLabels, k.q, k.tick[4] + 1.3)) marks.push_back(m);
        for (int r : {0, 2, 3, 4}) marks.push_back({"(%)", 117.1 + k.q, k.unit[r]});
        marks.push_back({"(kg/m", 119.1 + k.q, k.unit[1]});
        marks.push_back({"2", 124.8 + k.q, k.unit[1]});
        marks.push_back({")", 125.6 + k.q, k.unit[1]});
        expectTexts(c, marks);
        EXPECT_EQ(ticks(c), 45);
        const CanvasOp* label = c.FindText(" 150");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font.size, 6);
        EXPECT_FALSE(label->font.bold);
        // The last adult tick stands at 113.1 + Q, half a millimetre inside the scale's end.
        bool lastTick = false;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.x1 - (113.1 + k.q - 0.075)) < 0.001 && std::abs(op.y1 - k.tick[0]) < 0.001) lastTick = true;
        EXPECT_TRUE(lastTick);
    }
}

TEST_F(Qalm810Graph, ChildrensLabelsAreCutFromTheLimits) {
    setLimits();
    // A girl of 10: the percent-fat and fat-mass rows take the children's scale.
    MeasureInfo_PBFRATE = {5, 12, 17, 22, 30};
    MeasureInfo_MBF = {0, 0, 0, 0, 0};
    std::map<QString, QVariant> r = row(10);
    r["sex"] = "0";
    const platform::RecordingCanvas& c = draw(r);
    // 12 - 2 x 7/3 = 7.33.., 12 - 7/3 = 9.66.. cut, not rounded, to 7.3 and 9.6.
    std::vector<Mark> marks = nine({"7.3", "9.6", "12", "17", "22", "24", "26", "28", "30"}, kKidsLabels, 2.7,
                                   151.7 + 1.3);
    // A record left at zero gives nine labels 0.
    for (const Mark& m : nine({"0", "0", "0", "0", "0", "0", "0", "0", "0"}, kKidsLabels, 2.7, 160.2 + 1.3))
        marks.push_back(m);
    // The BMI scale of age 10, default set: low 14.6, middle 17.0, high 19.4.
    for (const Mark& m : nine({"10.60", "12.60", "14.60", "17.00", "19.40", "21.90", "24.40", "26.90", "29.40"},
                              kBmiLabels, 2.7, 143 + 1.3))
        marks.push_back(m);
    expectTexts(c, marks);
    EXPECT_EQ(c.FindText(" 12.5"), nullptr);

    // Age 20 still takes the children's scale, age 21 the adult one (female steps of 5).
    r["age"] = 21;
    expectTexts(draw(r), nine(kFemaleFat, kAdultLabels, 3, 151.7 + 1.3));
}

TEST_F(Qalm810Graph, AgeZeroLeavesOnlyWeightAndMuscleScales) {
    setLimits();
    for (QVariant age : {QVariant(0), QVariant()}) {
        SCOPED_TRACE(age.isNull() ? "Null" : "0");
        const platform::RecordingCanvas& c = draw(row(age));
        EXPECT_EQ(bars(c).size(), 5u);
        EXPECT_EQ(ticks(c), 18);
        EXPECT_EQ(c.Texts().count("(%)"), 2);
        EXPECT_EQ(c.FindText("(kg/m"), nullptr);
        EXPECT_NE(c.FindText("0.0"), nullptr);  // the value labels of every row stay
    }
}

TEST_F(Qalm810Graph, BmiLabelsBySetLocaleAndCountry) {
    setLimits();
    // INTERNAL written in lower case still takes the INTERNAL set.
    strApplyBMI = "internal";
    expectTexts(draw(row()), nine({"14.50", "16.50", "18.50", "20.75", "23.00", "25.50", "28.00", "30.50", "33.00"},
                                  kBmiLabels, 2.7, 143 + 1.3));
    strApplyBMI = "EXTERNAL";
    // Under the decimal comma the labels carry it.
    const bool savedComma = tfDecimalComma;
    tfDecimalComma = true;
    const platform::RecordingCanvas& comma = draw(row());
    tfDecimalComma = savedComma;
    EXPECT_TRUE(textAt(comma, "14,50", 34.9 + 2.7, 144.3).has_value());
    EXPECT_TRUE(textAt(comma, "35,00", 111.6 + 2.7, 144.3).has_value());
    // Outside the countries that move the graph, the QALM 610 sheets that share
    // the procedure still take the 2.7 mm; the QALM 810 does not.
    strMultiCountry = "CHINA";
    strSelectMachine = " qalm 610 ";
    ModResultPrintQALM810::Graph_Graduation_Mark_BMI_QALM810(144, 35);
    EXPECT_TRUE(textAt(page1, "14.50", 34.9 + 2.7, 145.3).has_value());
    page1.Clear();
    strSelectMachine = "QALM 810";
    ModResultPrintQALM810::Graph_Graduation_Mark_BMI_QALM810(144, 35);
    EXPECT_TRUE(textAt(page1, "14.50", 34.9, 145.3).has_value());
    // GERMAN: the BMI unit smaller and lower, starting as the others' does, then the size back to 6.
    strMultiCountry = "GERMAN";
    const platform::RecordingCanvas& german = draw(row());
    expectTexts(german, {{"(kg/m", 119.1 + 3, 144.2}, {"2", 123.7 + 3, 144.2}, {")", 124.1 + 3, 144.2}});
    EXPECT_EQ(german.FindText("(kg/m")->font.size, 5);
    EXPECT_EQ(german.FindText("2")->font.size, 2);
    EXPECT_EQ(german.FindText(" 10")->font.size, 6);  // the percent-fat row after the unit
}

TEST_F(Qalm810Graph, WestBarsNullValuesAndBlankLimits) {
    // JAPAN, ENGLISH, GERMAN: fat-mass and muscle bars from 165.3 and 173.8.
    setLimits();
    strMultiCountry = "GERMAN";
    const std::vector<CanvasOp> west = bars(draw(row()));
    ASSERT_EQ(west.size(), 5u);
    EXPECT_NEAR(west[3].y1, 165.3, 0.001);
    EXPECT_NEAR(west[4].y1, 173.8, 0.001);
    EXPECT_NEAR(west[0].x1, 29.3, 0.001);
    EXPECT_NEAR(bars(draw(row(), true))[0].x1, 26.3 + 2.9, 0.001);  // paper offset 2.9

    // Limit records left at zero: every value of 0 or more is a full bar; a Null
    // value prints no label, exports a blank text and the bar of 0.
    strMultiCountry = "CHINA";
    MeasureInfo_Weight = {};
    MeasureInfo_BMI = {};
    MeasureInfo_PBFRATE = {};
    MeasureInfo_MBF = {};
    MeasureInfo_SLM = {};
    std::map<QString, QVariant> r = row();
    r["bmi"] = QVariant();
    const platform::RecordingCanvas& c = draw(r);
    const std::vector<CanvasOp> full = bars(c);
    ASSERT_EQ(full.size(), 5u);
    for (const CanvasOp& b : full) {
        EXPECT_NEAR(b.x1, 26.3, 0.001);
        EXPECT_NEAR(b.x2, 113.6, 0.001);
    }
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.get(F::graph_bmi), padded(""));
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.get(F::graph_bmi_bar), padded("100"));
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.get(F::graph_weight_bar), padded("100"));
    EXPECT_EQ(c.Texts().count("18.5"), 0);
}

// An empty (not Null) muscle text stays empty: no label, a blank text field, and
// the bar and bar percent of the value 0.
TEST_F(Qalm810Graph, AnEmptyMuscleTextStaysEmpty) {
    setLimits();
    strMultiCountry = "CHINA";
    std::map<QString, QVariant> r = row();
    r["muscle_quantity"] = "";
    const platform::RecordingCanvas& c = draw(r);
    const std::vector<CanvasOp> b = bars(c);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_NEAR(b[4].x2, Get_Geaph_Width_QALM810(90, 50, 45, 40, 10, 0), 0.001);
    for (const CanvasOp& t : c.OpsOf(CanvasOp::Text)) EXPECT_GT(std::abs(t.y1 - 173.2), 0.01) << t.text.toStdString();
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.get(F::graph_muscle), padded(""));
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.get(F::graph_muscle_bar), padded("1"));
}
