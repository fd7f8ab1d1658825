// The bar-row kinds the coming sheets call: the fat-mass row mapped as a
// percentage of the standard weight, and the segmental lean rows with one bar
// or with the grey percent bar, drawn on a recording canvas with their export
// fields, and the column bars rising from a baseline. Places and values are
// worked out by hand from the sheets' layouts.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"

#include <QVariant>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// The count goes by the name a SectionRun was opened with, so a test that gives its run a name of
// its own can compare the count before and after one drawing.
int errorRows(const QString& function) {
    return Logged_Errors(function);
}

// One member and one canvas serve a whole test, and row() adds a record for each drawing. The
// limit records and the export arrays are globals outside the fixture, so a test sets its limits
// before it draws and reads the fields straight after.
class BarKinds : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        canvas.SetScaleMode(platform::vbMillimeters);
        canvas.SetFontSize(7);
        member = addMember("000321");
    }
    // Empties the global limit records these tests fill, so that no later test maps a bar on
    // limits left from here. A test that fills a further record needs a line here too.
    void TearDown() override {
        MeasureInfo_Weight = {};
        MeasureInfo_MBF = {};
        MeasureInfo_SLM_PART_Arm = {};
        MeasureInfo_LBM_PART_Arm = {};
        SheetFixture::TearDown();
    }
    // Starts a new drawing: empties the canvas and adds a record with the given columns. The date
    // moves on by a day with each call, from 2024-06-01, so the member's records stay distinct and
    // the newest has the latest date. June has 30 days, which bounds the calls in one test.
    platform::Recordset row(const std::map<QString, QVariant>& columns) {
        canvas.Clear();
        addMeasure(member, "000321", QString("2024-06-%1").arg(++day, 2, 10, QChar('0')), "10:00:00", columns);
        return measures(member);
    }
    // Corners are compared as drawn, without sorting them, so y1 may be greater than y2. The
    // tolerance absorbs the layouts' float values: 165.1f is not exactly the double 165.1.
    static void expectBox(const CanvasOp& op, double x1, double y1, double x2, double y2) {
        EXPECT_NEAR(op.x1, x1, 0.001);
        EXPECT_NEAR(op.y1, y1, 0.001);
        EXPECT_NEAR(op.x2, x2, 0.001);
        EXPECT_NEAR(op.y2, y2, 0.001);
    }

    RecordingCanvas canvas;
    qint64 member = 0;
    int day = 0;
};

// The fat-mass row of the DELKAR DORE graph: bars from 31 on the page sheets'
// weight scale (knots 31.1 / 58.6 / 67.9 / 77.2 / 114.4, floor 32.1), fields 36
// and 37; the fat limits in percent 5 / 10 / 15 / 20 / 40.
TEST_F(BarKinds, FatMassMapsItsPercentageOfTheStandardWeight) {
    // The indexes count from 0, so 35 and 36 are the fields numbered 36 and 37 above.
    constexpr int kValue = 35, kBar = 36;
    const kit::Bar_Row rows[] = {{.column = "mbf_quantity",
                                  .mask = "#0.0",
                                  .record = kit::Limit_Record::MBF,
                                  .top = 165.1f,
                                  .bottom = 166.1f,
                                  .labelY = 164.2f,
                                  .valueField = kValue,
                                  .barField = kBar,
                                  .value = kit::Bar_Value::PercentOfStandardWeight}};
    // The percentage is cut to one decimal and then placed between the knots. For 14 kg of 62 kg,
    // 22.58 becomes 22.5, an eighth of the way from 20 to 40, so the bar ends at 77.2 + 37.2 / 8 =
    // 81.85. The bar field is cut as well: that bar covers almost 61 percent of its range and the
    // field holds 60.
    const struct {
        const char* name;
        double mass;
        float standardWeight;
        const char* text;
        double end;
        const char* rate;
    } cases[] = {
        {"a fifth of 60 kg is the top limit", 12, 60, "12.0", 77.2, "55"},
        {"a quarter of 60 kg", 15, 60, "15.0", 86.5, "66"},
        {"the standard", 9, 60, "9.0", 67.9, "44"},
        {"23.33 percent is cut to 23.3", 14, 60, "14.0", 83.338, "62"},
        {"22.58 percent is cut to 22.5, not rounded", 14, 62, "14.0", 81.85, "60"},
        {"at the minimum: the floor", 3, 60, "3.0", 32.1, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeasureInfo_MBF = {5, 10, 15, 20, 40};
        MeasureInfo_Weight.standard = c.standardWeight;
        platform::Recordset rs = row({{"mbf_quantity", c.mass}});
        kit::SectionRun run("Fat_Row_Test");
        kit::Draw_Bar_Rows(run, canvas, rs, rows, 0, &DELKARPLUS_Measure_Data_For_Interface);
        const auto boxes = canvas.OpsOf(CanvasOp::FilledBox);
        ASSERT_EQ(boxes.size(), 1u);
        expectBox(boxes[0], 31, 165.1, c.end, 166.1);
        // The text stands 1 mm after the bar's end and gives the mass itself, not the percentage
        // that places the bar.
        expectTexts(canvas, {{c.text, c.end + 1, 164.2}});
        EXPECT_EQ(DELKARPLUS_Measure_Data_For_Interface.at(kValue).trimmed(), c.text);
        EXPECT_EQ(DELKARPLUS_Measure_Data_For_Interface.at(kBar).trimmed(), c.rate);
    }
}

// Without a standard weight there is no percentage to map, and the row's value kind decides what
// follows. PercentOfStandardWeight still draws a bar and its text, PercentOfStandardWeightOrNone
// draws neither, and both export the mass.
TEST_F(BarKinds, FatMassOnAStandardWeightOfZero) {
    constexpr int kValue = 35, kBar = 36;
    MeasureInfo_MBF = {5, 10, 15, 20, 40};
    MeasureInfo_Weight.standard = 0;
    // Not const, because the second half of the test changes the value kind of this same row and
    // keeps the rest of the layout.
    kit::Bar_Row rows[] = {{.column = "mbf_quantity",
                            .mask = "#0.0",
                            .record = kit::Limit_Record::MBF,
                            .top = 165.1f,
                            .bottom = 166.1f,
                            .labelY = 164.2f,
                            .valueField = kValue,
                            .barField = kBar,
                            .value = kit::Bar_Value::PercentOfStandardWeight}};
    // The failed division is logged and the bar is mapped from 0: the floor.
    {
        platform::Recordset rs = row({{"mbf_quantity", 12}});
        // Counted after the record is added and just before the drawing, so the increase by one
        // belongs to the drawing alone.
        const int before = errorRows("Fat_Row_Zero");
        kit::SectionRun run("Fat_Row_Zero");
        kit::Draw_Bar_Rows(run, canvas, rs, rows, 0, &DELKARPLUS_Measure_Data_For_Interface);
        EXPECT_EQ(errorRows("Fat_Row_Zero"), before + 1);
        const auto boxes = canvas.OpsOf(CanvasOp::FilledBox);
        ASSERT_EQ(boxes.size(), 1u);
        expectBox(boxes[0], 31, 165.1, 32.1, 166.1);
        // The mass is still printed in full; only its place follows the floor bar, at 32.1 + 1 =
        // 33.1.
        expectTexts(canvas, {{"12.0", 33.1, 164.2}});
        EXPECT_EQ(DELKARPLUS_Measure_Data_For_Interface.at(kBar).trimmed(), "1");
    }
    // A row that shows no fat bar without a standard: no bar, no text, a blank bar field.
    rows[0].value = kit::Bar_Value::PercentOfStandardWeightOrNone;
    platform::Recordset rs = row({{"mbf_quantity", 12}});
    kit::SectionRun run("Fat_Row_None");
    kit::Draw_Bar_Rows(run, canvas, rs, rows, 0, &DELKARPLUS_Measure_Data_For_Interface);
    EXPECT_TRUE(canvas.OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_TRUE(canvas.OpsOf(CanvasOp::Text).empty());
    EXPECT_EQ(DELKARPLUS_Measure_Data_For_Interface.at(kValue).trimmed(), "12.0");
    // The drawing before this one left 1 in the field, so a blank shows that a row without a bar
    // overwrites its bar field and does not leave the old number to be exported.
    EXPECT_EQ(DELKARPLUS_Measure_Data_For_Interface.at(kBar).trimmed(), "");
}

// The QALM 610 KOREA segments: a black lean bar from 29.3 on the segment scale
// (knots 29 / 60.2 / 71.1 / 82 / 124, floor 30) labelled in kg, and a grey bar of
// the lean mass in percent of the standard for the weight, on 60 / 90 / 100 / 110 / 150.
TEST_F(BarKinds, SegmentsWithTheirPercentBar) {
    // This row names no export fields and is drawn with a null export array, so the test looks at
    // the canvas alone.
    const kit::Segment_Row rows[] = {{.column = "left_hand_muscle",
                                      .limits = &MeasureInfo_SLM_PART_Arm,
                                      .top = 244,
                                      .bottom = 245,
                                      .labelY = 243.5f,
                                      .percentTop = 246,
                                      .percentBottom = 247,
                                      .percentLabelY = 245.5f}};
    // The blank in front of the unit is part of the text: a lean mass of 2 prints as "2.00 kg".
    // The bar's left edge, 29.3, is set here, apart from the first knot at 29 that the mapper
    // counts from.
    constexpr kit::Segment_Scale kScale{.origin = 29.3f,
                                        .zero = 29.3f,
                                        .full = 124,
                                        .mapper = Get_Segmental_Analysis_Geaph_Width_QALM610,
                                        .unit = " kg"};
    // The column is brought to two decimals before it is mapped: 3.254 counts as 3.25, a quarter
    // of the way from 3 to 4, and ends at 82 + 42 / 4 = 92.5. Its percentage, 3.25 of 5, is 65, a
    // sixth of the way from 60 to 90, so the grey bar ends at 29 + 31.2 / 6 = 34.2. The two
    // halves, 62.5 and 37.5, tell rounding to even from rounding up.
    const struct {
        const char* name;
        double lean;
        float weightStandard;
        const char* text;
        double end;
        const char* percent;  // nullptr: no percent bar
        double percentEnd;
    } cases[] = {
        {"on the low limit, 80 percent", 2, 2.5f, "2.00 kg", 60.2, "80 %", 49.8},
        {"105 percent", 2.1, 2, "2.10 kg", 62.38, "105 %", 76.55},
        {"two decimals of the column", 3.254, 5, "3.25 kg", 92.5, "65 %", 34.2},
        {"62.5 percent rounds to the even 62", 2.5, 4, "2.50 kg", 71.1, "62 %", 31.08},
        {"37.5 percent rounds to the even 38", 1.5, 4, "1.50 kg", 44.6, "38 %", 30},
        {"beyond the maximum, no standard for the weight", 5, 0, "5.00 kg", 124, nullptr, 0},
        {"below the minimum", 0.5, 2.5f, "0.50 kg", 30, "20 %", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first five numbers are the limits that place the lean bar. The sixth is the standard
        // for the weight and serves only as divisor of the percentage: 2 of 2.5 is 80 percent. At
        // 0 there is nothing to divide by and the grey bar is left out.
        MeasureInfo_SLM_PART_Arm = {1, 2, 2.5f, 3, 4, c.weightStandard};
        platform::Recordset rs = row({{"left_hand_muscle", c.lean}});
        kit::SectionRun run("Segment_Test");
        kit::Draw_Segment_Rows(run, canvas, rs, rows, kScale, nullptr);
        const auto boxes = canvas.OpsOf(CanvasOp::FilledBox);
        // The lean bar is drawn first and the percent bar second, and the checks below depend on
        // that order.
        ASSERT_EQ(boxes.size(), c.percent ? 2u : 1u);
        expectBox(boxes[0], 29.3, 244, c.end, 245);
        EXPECT_EQ(boxes[0].color, platform::vbBlack);
        std::vector<Mark> marks = {{c.text, c.end + 1, 243.5}};
        if (c.percent) {
            expectBox(boxes[1], 29.3, 246, c.percentEnd, 247);
            EXPECT_EQ(boxes[1].color, platform::vbRGB(180, 180, 180));
            marks.push_back({c.percent, c.percentEnd + 1, 245.5});
        }
        expectTexts(canvas, marks);
        // Comparing the count rules out an extra text, such as a percentage printed where no
        // percent bar belongs.
        EXPECT_EQ(canvas.OpsOf(CanvasOp::Text).size(), marks.size());
    }
    // A Null lean mass: neither bar nor text.
    MeasureInfo_SLM_PART_Arm = {1, 2, 2.5f, 3, 4, 2.5f};
    // Only the other arm's column is filled, so the one this layout reads is Null. The limits are
    // complete, which leaves the Null as the only reason for drawing nothing.
    platform::Recordset rs = row({{"right_hand_muscle", 2}});
    kit::SectionRun run("Segment_Test");
    kit::Draw_Segment_Rows(run, canvas, rs, rows, kScale, nullptr);
    EXPECT_TRUE(canvas.OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_TRUE(canvas.OpsOf(CanvasOp::Text).empty());
    // A row with a smaller lean text sets that size for its text alone: the
    // percent text after it and the caller's later texts keep the target's size.
    kit::Segment_Row small = rows[0];
    small.textSize = 6;
    canvas.Clear();
    // 8 differs from the fixture's 7 and from the row's own 6, so a wrong size shows where it came
    // from.
    canvas.SetFontSize(8);
    kit::SectionRun smallRun("Segment_Test");
    // row() clears the canvas after the size was set; the 8 expected below relies on clearing to
    // leave the font size alone.
    platform::Recordset lean = row({{"left_hand_muscle", 2}});
    kit::Draw_Segment_Rows(smallRun, canvas, lean, std::span(&small, 1), kScale, nullptr);
    const auto texts = canvas.OpsOf(CanvasOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].font.size, 6);
    EXPECT_EQ(texts[1].font.size, 8);
    EXPECT_EQ(canvas.FontSize(), 8);
}

// The OBRU segments: bars from 55 on 55 / 79 / 87.5 / 96 / 129 (floor 56), no
// text at the bar, the bar's whole percent of 55 to 129 in field 42.
TEST_F(BarKinds, SegmentBarsWithTheirPercentageOnly) {
    // Index 41 counts from 0 and is the field numbered 42 above.
    constexpr int kBar = 41;
    // labelY is 0 because the scale below asks for no text, so the place is not used.
    const kit::Segment_Row rows[] = {{.column = "left_hand_muscle",
                                      .limits = &MeasureInfo_SLM_PART_Arm,
                                      .top = 186,
                                      .bottom = 187,
                                      .labelY = 0,
                                      .barField = kBar}};
    constexpr kit::Segment_Scale kScale{.origin = 55,
                                        .zero = 55,
                                        .full = 129,
                                        .mapper = Get_Segmental_Analysis_Geaph_Width_OBRU,
                                        .text = kit::Segment_Text::None};
    // The field takes the bar's length as a share of 55 to 129, cut to a whole percent. At the
    // standard, 32.5 of 74 is 43.9 and gives 43. Below the minimum the floor bar is still 1 mm
    // long, which is 1.35 percent and gives 1, not 0.
    const struct {
        const char* name;
        double lean, end;
        const char* rate;
    } cases[] = {
        {"top limit", 3, 96, "55"},     {"standard", 2.5, 87.5, "43"},       {"low limit", 2, 79, "32"},
        {"beyond maximum", 4.5, 129, "100"}, {"below minimum", 0.8, 56, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeasureInfo_SLM_PART_Arm = {1, 2, 2.5f, 3, 4, 2.5f};
        platform::Recordset rs = row({{"left_hand_muscle", c.lean}});
        kit::SectionRun run("Segment_Test");
        kit::Draw_Segment_Rows(run, canvas, rs, rows, kScale, &OBRU66_Measure_Data_For_Interface);
        const auto boxes = canvas.OpsOf(CanvasOp::FilledBox);
        ASSERT_EQ(boxes.size(), 1u);
        expectBox(boxes[0], 55, 186, c.end, 187);
        EXPECT_TRUE(canvas.OpsOf(CanvasOp::Text).empty());
        EXPECT_EQ(OBRU66_Measure_Data_For_Interface.at(kBar).trimmed(), c.rate);
    }
    platform::Recordset rs = row({});
    kit::SectionRun run("Segment_Test");
    kit::Draw_Segment_Rows(run, canvas, rs, rows, kScale, &OBRU66_Measure_Data_For_Interface);
    EXPECT_TRUE(canvas.OpsOf(CanvasOp::FilledBox).empty());
    // The last case left 1 here, so the blank is written by the drawing of the Null column.
    EXPECT_EQ(OBRU66_Measure_Data_For_Interface.at(kBar).trimmed(), "");
}

// The imperial segments: values the sheet keeps in its own units, centred on
// 31.55 before a bar from 37.9 on 37.9 / 64.2 / 74.75 / 85.3 / 118 (floor 38.9),
// fields 36 and 37 with the bar's whole percent of 37.9 to 118.
TEST_F(BarKinds, SegmentValuesCentredBeforeTheirBars) {
    constexpr int kValue = 35, kBar = 36;
    // The row keeps the address of this variable, so a new value assigned before a drawing reaches
    // it without a new layout. With a null column name, no column of the record supplies the
    // value.
    static float held = 0;
    const kit::Segment_Row rows[] = {{.column = nullptr,
                                      .limits = &MeasureInfo_LBM_PART_Arm,
                                      .top = 178.5f,
                                      .bottom = 179.5f,
                                      .labelY = 176.7f,
                                      .valueField = kValue,
                                      .barField = kBar,
                                      .held = &held}};
    constexpr kit::Segment_Scale kScale{.origin = 37.9f,
                                        .zero = 37.9f,
                                        .full = 118,
                                        .mapper = Get_Segmental_Analysis_Geaph_Width_inch,
                                        .text = kit::Segment_Text::Centred,
                                        .textX = 31.55f,
                                        .textWidth = 12};
    // The limits vary along with the value because of the record never filled: all its limits are
    // 0, so even 0.004 lies above the maximum and draws the full bar, while its text rounds to
    // 0.00. At the standard the bar covers 36.85 of 80.1 mm, just over 46 percent.
    const struct {
        const char* name;
        MeasureInfo_Part_Structure limits;
        float value;
        const char* text;
        double end;
        const char* rate;
    } cases[] = {
        {"standard", {1, 2, 2.5f, 3, 4, 0}, 2.5f, "2.50", 74.75, "46"},
        {"low limit", {1, 2, 2.5f, 3, 4, 0}, 2, "2.00", 64.2, "32"},
        {"above the maximum", {1, 2, 2.5f, 3, 4, 0}, 4.2f, "4.20", 118, "100"},
        {"a record never filled", {}, 0.004f, "0.00", 118, "100"},
        {"at the minimum", {1, 2, 2.5f, 3, 4, 0}, 1, "1.00", 38.9, "1"},
    };
    // One empty record serves all the cases, since the values come from held.
    platform::Recordset rs = row({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // row() is called only once here, so the canvas must be emptied by hand; otherwise the
        // boxes of earlier cases would add to the count below.
        canvas.Clear();
        MeasureInfo_LBM_PART_Arm = c.limits;
        held = c.value;
        kit::SectionRun run("Segment_Test");
        kit::Draw_Segment_Rows(run, canvas, rs, rows, kScale, &TL520_Measure_Data_For_Interface);
        const auto boxes = canvas.OpsOf(CanvasOp::FilledBox);
        ASSERT_EQ(boxes.size(), 1u);
        expectBox(boxes[0], 37.9, 178.5, c.end, 179.5);
        const CanvasOp* text = canvas.FindText(c.text);
        ASSERT_NE(text, nullptr) << canvas.Dump().toStdString();
        // x1 is the text's left edge, so half the width leads to its centre. The width is measured
        // in the font now set on the canvas, so the check holds only if the value was drawn in
        // that font.
        EXPECT_NEAR(text->x1 + canvas.TextWidth(c.text) / 2, 31.55, 0.001);
        EXPECT_NEAR(text->y1, 176.7, 0.001);
        EXPECT_EQ(TL520_Measure_Data_For_Interface.at(kValue).trimmed(), c.text);
        EXPECT_EQ(TL520_Measure_Data_For_Interface.at(kBar).trimmed(), c.rate);
    }
}

// The kids' weight column: a box from x 32 to 38 rising from the baseline 148.2,
// the limits at x 24 in 8 pt, the value at (30, 151.4) in 9 pt, fields 15 to 18.
TEST_F(BarKinds, ColumnBarsRiseFromTheBaseline) {
    // Counted from 0: 14 to 17 are the fields numbered 15 to 18 above.
    constexpr int kValue = 14, kLow = 15, kTop = 16, kBar = 17;
    const kit::Column_Bar bars[] = {{.column = "weight",
                                     .mask = "#00.0",
                                     .record = kit::Limit_Record::Weight,
                                     .left = 32,
                                     .right = 38,
                                     .limitLabelX = 24,
                                     .valueX = 30,
                                     .valueY = 151.4f,
                                     .valueField = kValue,
                                     .lowField = kLow,
                                     .topField = kTop,
                                     .barField = kBar}};
    // y grows down the page, so a taller column ends at a smaller y: full, at 110, lies above the
    // baseline at 148.2. The labels of the two limits have fixed heights and do not move with the
    // bar.
    constexpr kit::Column_Scale kScale{.baseline = 148.2f,
                                       .full = 110,
                                       .mapper = Get_Geaph_Height_SUVO_RUNO,
                                       .topLabelY = 122.3f,
                                       .lowLabelY = 135};
    // The field is the column's height as a share of the 38.2 mm from 148.2 up to 110, cut toward
    // zero: the standard reaches 19.05 mm, or 49.87 percent, and gives 49. Below the minimum the
    // end is 149.2, 1 mm under the baseline, so the share is -2.6 percent and the field holds -2.
    // The mask asks for two whole digits, which turns 5.3 into 05.3.
    const struct {
        const char* name;
        QVariant weight;
        const char* text;  // nullptr: no value, no bar
        double end;
        const char* rate;
    } cases[] = {
        {"standard", 25, "25.0", 129.15, "49"},
        {"top limit", 30, "30.0", 122.8, "66"},
        {"low limit", 20, "20.0", 135.5, "33"},
        {"above the maximum", 45, "45.0", 110, "100"},
        {"below the minimum, with its leading zero", 5.3, "05.3", 149.2, "-2"},
        {"no weight", QVariant(), nullptr, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeasureInfo_Weight = {};
        MeasureInfo_Weight.min_limit = 10;
        MeasureInfo_Weight.low_limit = 20;
        MeasureInfo_Weight.standard = 25;
        MeasureInfo_Weight.top_limit = 30;
        MeasureInfo_Weight.max_limit = 40;
        platform::Recordset rs = row({{"weight", c.weight}});
        kit::SectionRun run("Column_Test");
        kit::Draw_Column_Bars(run, canvas, rs, bars, kScale, &RUNO_Measure_Data_For_Interface);
        const auto boxes = canvas.OpsOf(CanvasOp::FilledBox);
        ASSERT_EQ(boxes.size(), c.text ? 1u : 0u);
        if (c.text) expectBox(boxes[0], 32, c.end, 38, 148.2);
        // The limits come from the limit record and not from the measurement, so they are printed
        // even when the weight is Null.
        std::vector<Mark> marks = {{"30.0", 24, 122.3}, {"20.0", 24, 135}};
        if (c.text) marks.push_back({c.text, 30, 151.4});
        expectTexts(canvas, marks);
        EXPECT_EQ(canvas.OpsOf(CanvasOp::Text).size(), marks.size());
        // Looked up by place as well as by text, because in the top limit case "30.0" is printed
        // twice, as the limit and as the value, in different sizes.
        const auto limit = textAt(canvas, "30.0", 24, 122.3);
        ASSERT_TRUE(limit);
        EXPECT_EQ(limit->font.size, 8);
        if (c.text) {
            const auto value = textAt(canvas, c.text, 30, 151.4);
            ASSERT_TRUE(value);
            EXPECT_EQ(value->font.size, 9);
        }
        EXPECT_EQ(RUNO_Measure_Data_For_Interface.at(kValue).trimmed(), c.text ? c.text : "");
        EXPECT_EQ(RUNO_Measure_Data_For_Interface.at(kLow).trimmed(), "20.0");
        EXPECT_EQ(RUNO_Measure_Data_For_Interface.at(kTop).trimmed(), "30.0");
        // The case without a weight runs right after one that left -2 here, so its blank shows
        // that the field is overwritten even when no bar is drawn.
        EXPECT_EQ(RUNO_Measure_Data_For_Interface.at(kBar).trimmed(), c.rate);
    }
}

}  // namespace
