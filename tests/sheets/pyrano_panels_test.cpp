// The PYRANO DORE page-1 panels of the lower left and the segment row on
// recording canvases: the control target with the previous measurement, the
// segmental lean judgement (and the ENGLISH fat marks), with the places, fonts
// and export fields written out from the sheet's layout.
#include "pyrano_fixture.h"

#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "sheets/pyrano/pyrano_sections.h"

using namespace ModResultPrintPYRANO;
using namespace ModResultPrintPYRANOReal;
using namespace ModResultPrintPYRANOENG;
using platform::CanvasOp;

namespace {

class PyranoPanels : public PyranoFixture {
protected:
    void SetUp() override {
        PyranoFixture::SetUp();
        MeasureInfo_MBF = {5, 15, 20, 25, 40};
        MeasureInfo_SLM = {10, 22.5f, 25, 27.5f, 40};
        MeasureInfo_Weight.min_limit = 60, MeasureInfo_Weight.low_limit = 90, MeasureInfo_Weight.standard = 100;
        MeasureInfo_Weight.top_limit = 110, MeasureInfo_Weight.max_limit = 150;
    }
    void TearDown() override {
        MeasureInfo_MBF_Structure_Init();
        MeasureInfo_SLM_Structure_Init();
        MeasureInfo_Weight_Structure_Init();
        clearPartLimits();
        PyranoFixture::TearDown();
    }
    // The bars' boxes from the start of the control scale: "top-bottom:end".
    static QStringList bars(const platform::RecordingCanvas& c) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (op.x1 == 63.7f) out << QString("%1-%2:%3").arg(op.y1).arg(op.y2).arg(op.x2, 0, 'f', 2);
        return out;
    }
};

}  // namespace

// ---- Control target ----

TEST_F(PyranoPanels, ControlTargetNewestAndPreviousColumns) {
    newMeasure({{"mbf_quantity", "9.9"}, {"muscle_quantity", "24.0"}, {"weight", "70.0"}});
    platform::Recordset rs = newMeasure({{"mbf_quantity", "10.0"}, {"muscle_quantity", "20.0"}, {"weight", "100.0"},
                                         {"mbf_control_value", "-35"}, {"weight_control_value", QVariant()},
                                         {"mbf_low_limit", "9.04"}, {"mbf_standard", "12"}, {"mbf_top_limit", "15"}});
    const int position = rs.AbsolutePosition();
    Picture_Print_Measure_Control_target_PYRANO(rs);
    const std::vector<Mark> marks{
        {"2024/07/02", 52.5, 195.7}, {"10.0", 53, 200}, {"20.0", 53, 209}, {"100.0", 51, 218},
        {"2024/07/01", 37.5, 195.7}, {"9.9", 40, 200}, {"24.0", 38, 209}, {"70.0", 38, 218},
        {"(-3.5)", 113, 200},        {"(-2.5)", 113, 209}, {"(+0.0)", 113, 218},
        {"9.0", 73, 199},            {"12.0", 84, 199},  {"15.0", 95, 199},
        {"22.5", 73, 207.5},         {"25.0", 84, 207.5}, {"27.5", 95, 207.5}, {"100.0 (STD)", 80, 215.3}};
    expectTexts(page1, marks);
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), marks.size());
    EXPECT_EQ(rs.AbsolutePosition(), position) << "the record set stays on the newest row";
    EXPECT_EQ(textAt(page1, "2024/07/01", 37.5, 195.7)->font.size, 5);
    const CanvasOp value = *textAt(page1, "10.0", 53, 200);
    EXPECT_EQ(value.font.size, 10);
    EXPECT_FALSE(value.font.bold);
    EXPECT_EQ(value.font.name, "굴림");
    EXPECT_EQ(textAt(page1, "22.5", 73, 207.5)->font.size, 8);
    // Fat 10 % of the standard weight, muscle 20 kg, weight on its standard.
    EXPECT_EQ(bars(page1), (QStringList{"203-204:71.05", "212-213:75.58", "220-221:86.30"}));
    const std::pair<int, const char*> fields[] = {
        {66, "(-3.5)"}, {67, "9.0"},  {68, "12.0"}, {69, "15.0"}, {70, "16"},    {71, "(-2.5)"}, {72, "22.5"},
        {73, "25.0"},   {74, "27.5"}, {75, "26"},   {76, "(+0.0)"}, {77, "100.0"}, {78, "49"}};
    for (const auto& [number, text] : fields) EXPECT_EQ(field(number), padded(text)) << number;

    // Paper: the values bold, the ranges 6 pt bold, the bars 1.2 mm high, nothing stored.
    PYRANOPLUS_Measure_Data_For_Interface_INIT();
    REAL_Picture_Print_Measure_Control_target_PYRANO(rs);
    expectTexts(printer, marks);
    EXPECT_TRUE(textAt(printer, "10.0", 53, 200)->font.bold);
    EXPECT_TRUE(textAt(printer, "(-3.5)", 113, 200)->font.bold);
    const CanvasOp paperRange = *textAt(printer, "100.0 (STD)", 80, 215.3);
    EXPECT_EQ(paperRange.font.size, 6);
    EXPECT_TRUE(paperRange.font.bold);
    EXPECT_FALSE(textAt(printer, "2024/07/01", 37.5, 195.7)->font.bold);
    EXPECT_EQ(bars(printer), (QStringList{"203-204.2:71.05", "212-213.2:75.58", "220-221.2:86.30"}));
    EXPECT_EQ(field(66), padded(""));

    // JAPAN: its face, bold values and ranges; the ENGLISH page stores nothing.
    strMultiCountry = "JAPAN";
    page1.Clear();
    Picture_Print_Measure_Control_target_PYRANO_ENG(rs, 1);
    EXPECT_EQ(textAt(page1, "10.0", 53, 200)->font.name, "ＭＳ ゴシック");
    EXPECT_TRUE(textAt(page1, "10.0", 53, 200)->font.bold);
    EXPECT_TRUE(textAt(page1, "9.0", 73, 199)->font.bold);
    EXPECT_EQ(field(66), padded(""));
}

// The frame and the band scale are the background's: on every target the panel
// draws no rule, and nothing but its texts and its three bars.
TEST_F(PyranoPanels, ControlTargetDrawsNoRules) {
    platform::Recordset rs = newMeasure({{"mbf_quantity", "10.0"}, {"muscle_quantity", "20.0"}, {"weight", "100.0"}});
    Picture_Print_Measure_Control_target_PYRANO(rs);
    REAL_Picture_Print_Measure_Control_target_PYRANO(rs);
    for (const platform::RecordingCanvas* canvas : {&page1, &printer}) {
        EXPECT_TRUE(canvas->OpsOf(CanvasOp::Line).empty());
        EXPECT_TRUE(canvas->OpsOf(CanvasOp::Point).empty());
        EXPECT_EQ(canvas->OpsOf(CanvasOp::FilledBox).size(), 3u);
        EXPECT_EQ(bars(*canvas).size(), 3);
    }
    page1.Clear();
    Picture_Print_Measure_Control_target_PYRANO_ENG(rs, 1);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Line).empty());
    EXPECT_EQ(page1.OpsOf(CanvasOp::FilledBox).size(), 3u);
}

TEST_F(PyranoPanels, ControlTargetOneRowLeavesThePreviousColumnEmpty) {
    platform::Recordset rs = newMeasure({{"mbf_quantity", "100.0"}, {"muscle_quantity", "9.9"}, {"weight", "99.9"}});
    Picture_Print_Measure_Control_target_PYRANO(rs);
    expectTexts(page1, {{"2024/07/01", 52.5, 195.7}, {"100.0", 51, 200}, {"9.9", 55, 209}, {"99.9", 53, 218}});
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text)) EXPECT_GT(op.x1, 50) << op.text.toStdString();
    EXPECT_EQ(rs.AbsolutePosition(), 0);
}

TEST_F(PyranoPanels, ControlTargetAmounts) {
    struct Case {
        QVariant fatTenths, muscle;
        const char *fat, *muscleText;
    } cases[] = {{"-35", "20.0", "(-3.5)", "(-2.5)"}, {"12", "24.0", "(+1.2)", "(-1.0)"},
                 {"0", "25.0", "(+0.0)", "(+0.0)"},   {QVariant(), "26.0", "(+0.0)", "(+1.0)"},
                 {"0", "30.0", "(+0.0)", "(+2.5)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muscleText);
        platform::Recordset rs = newMeasure({{"mbf_control_value", c.fatTenths}, {"muscle_quantity", c.muscle},
                                             {"weight_control_value", "25"}});
        Picture_Print_Measure_Control_target_PYRANO(rs);
        expectTexts(page1, {{c.fat, 113, 200}, {c.muscleText, 113, 209}, {"(+2.5)", 113, 218}});
        EXPECT_EQ(field(71), padded(c.muscleText));
    }
}

TEST_F(PyranoPanels, ControlTargetWithoutLimitsOrStandardWeight) {
    // Without a standard weight the fat percentage fails: the fat bar stands for 0,
    // at the scale's start.
    MeasureInfo_Weight.standard = 0;
    platform::Recordset rs = newMeasure({{"mbf_quantity", "10.0"}, {"muscle_quantity", "20.0"}, {"weight", "100"}});
    Picture_Print_Measure_Control_target_PYRANO(rs);
    EXPECT_EQ(bars(page1).value(0), "203-204:64.50");
    EXPECT_EQ(field(70), padded("1"));
    // Limits the body composition did not fill: every bar is full, stored as 100.
    MeasureInfo_MBF_Structure_Init();
    MeasureInfo_SLM_Structure_Init();
    MeasureInfo_Weight_Structure_Init();
    rs = newMeasure({{"mbf_quantity", "10.0"}, {"muscle_quantity", "20.0"}, {"weight", "60"}});
    Picture_Print_Measure_Control_target_PYRANO(rs);
    EXPECT_EQ(bars(page1).mid(1), (QStringList{"212-213:109.00", "220-221:109.00"}));
    EXPECT_EQ(field(75), padded("100"));
    EXPECT_EQ(field(78), padded("100"));
}

// ---- Segmental lean judgement ----

namespace {
// Standard weight 70, a man of 30: arm 3.45-3.67, leg 9.53-10.14, trunk 25.97-27.65 kg.
const std::map<QString, QVariant> kSegments{{"sex", "1"},
                                            {"age", "30"},
                                            {"left_hand_muscle", "3.45"},
                                            {"right_hand_muscle", "3.44"},
                                            {"trunk_muscle", QVariant()},
                                            {"left_foot_muscle", "10.14"},
                                            {"right_foot_muscle", "10.15"}};
}  // namespace

TEST_F(PyranoPanels, SegmentWordsAndMassesOnTheMainPage) {
    MeasureInfo_Weight.standard = 70;
    platform::Recordset rs = newMeasure(kSegments);
    Picture_Print_Measure_Part_Fat_Judge_PYRANO(rs);
    // On a limit is normal, 0.01 under the low one low; a missing trunk is 0.00
    // and low; from 10 kg a mass stands a millimetre further left.
    const std::vector<Mark> marks{{"Normal", 145, 177},  {"Low", 155.7, 177},   {"Low", 166.8, 177},
                                  {"Normal", 178, 177},  {"Top", 189.1, 177},   {"3.45", 144.6, 170},
                                  {"3.44", 155.7, 170},  {"0.00", 166.8, 170},  {"10.14", 177, 170},
                                  {"10.15", 188.1, 170}};
    expectTexts(page1, marks);
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), marks.size());
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.low_limit, 3.45f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Foot.top_limit, 10.14f);
    const CanvasOp word = *textAt(page1, "Normal", 145, 177);
    EXPECT_EQ(word.font.size, 9);
    EXPECT_FALSE(word.font.bold);
    EXPECT_EQ(word.font.name, "굴림");
    const char* fields[] = {"3.45", "Normal", "3.44", "Low", "0.00", "Low", "10.14", "Normal", "10.15", "Top"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(field(56 + i), padded(fields[i])) << 56 + i;

    // Paper: the masses 8 pt, nothing stored; JAPAN 9 pt bold in its face on both.
    PYRANOPLUS_Measure_Data_For_Interface_INIT();
    REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO(rs);
    expectTexts(printer, marks);
    EXPECT_EQ(textAt(printer, "3.45", 144.6, 170)->font.size, 8);
    EXPECT_EQ(field(57), padded(""));
    strMultiCountry = "JAPAN";
    page1.Clear();
    printer.Clear();
    Picture_Print_Measure_Part_Fat_Judge_PYRANO(rs);
    REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO(rs);
    EXPECT_TRUE(textAt(page1, "Normal", 145, 177)->font.bold);
    EXPECT_EQ(textAt(page1, "3.45", 144.6, 170)->font.name, "ＭＳ ゴシック");
    EXPECT_EQ(textAt(printer, "3.45", 144.6, 170)->font.size, 9);
}

TEST_F(PyranoPanels, SegmentsWithoutAStandardWeight) {
    // Every limit 0: a measured segment is high, a missing one normal.
    MeasureInfo_Weight.standard = 0;
    platform::Recordset rs = newMeasure(kSegments);
    Picture_Print_Measure_Part_Fat_Judge_PYRANO(rs);
    EXPECT_EQ(field(57), padded("Top"));
    EXPECT_EQ(field(61), padded("Normal"));
}

TEST_F(PyranoPanels, EnglishSegmentMarksForLeanAndFat) {
    strMultiCountry = "ENGLISH";
    MeasureInfo_Weight.standard = 70;
    MeasureInfo_MBF.low_limit = 10, MeasureInfo_MBF.top_limit = 20;
    std::map<QString, QVariant> row = kSegments;
    // Left arm 8.0 % fat (low), right arm 14.0 % (normal); no fat mass is 0 % (low).
    row.insert({{"muscle_quantity", "30"}, {"lbm_quantity", "50"}, {"left_hand_bmf", "0.50"},
                {"right_hand_mbf", "0.95"}});
    row["right_hand_muscle"] = "3.50";
    platform::Recordset rs = newMeasure(row);
    Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG(rs, 2);
    expectTexts(printer, {{"v", 147.3, 110.4}, {"v", 181.3, 110.4}, {"v", 164, 122.6}, {"v", 147.3, 130.9},
                          {"v", 181.3, 127.2}, {"v", 140.3, 114.3}, {"v", 174.3, 110.4},
                          {"0.50", 145.6, 145.7}, {"0.95", 156.7, 145.7}, {" 3.45", 144.6, 149.5},
                          {"10.14", 178, 149.5}});
    const CanvasOp mark = *textAt(printer, "v", 147.3, 110.4);
    EXPECT_EQ(mark.font.size, 8);
    EXPECT_TRUE(mark.font.bold);
    EXPECT_FALSE(textAt(printer, "0.50", 145.6, 145.7)->font.bold);
    EXPECT_EQ(field(56), padded("")) << "the ENGLISH page stores nothing";
}
