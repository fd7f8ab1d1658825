// The graph of the imperial-unit sheet: the weight, B.M.I., percent-fat and
// waist-hip bars on this sheet's knots, with the nine-label scale rows above
// them; the scale procedures serve the segmental rows (and BREV 240) too.
#include "foundation/export_records.h"
#include "foundation/link_state.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"
#include "sheets/imperial/imperial_sections.h"

namespace {

// The five page positions the limits are laid on, from the lowest to the highest. The ends 28 and
// 118 are also the ends of kBarScale, and the inner three agree with the scale ticks near 59.8,
// 70.4 and 81, so a change here needs the tick columns and kBarScale changed with it.
constexpr kit::Scale_Knots kInchScale{{28, 59.8f, 70.4f, 81, 118}, true};
// A narrower row, from 21.2 to 60.5, with knots of its own; the bars of the graph do not use it.
constexpr kit::Scale_Knots kInchControlTargetScale{{21.2f, 33.8f, 40.75f, 47.7f, 60.5f}, true};

using kit::Limit_Record;

// The bars run from x 28; their export percentage spans 28 to 118. An empty or
// Null value shows "0" with its bar.
constexpr kit::Bar_Scale kBarScale{.origin = 28, .zero = 28, .full = 118, .mapper = Get_Geaph_Width_inch};
// The weight on the standard in the member's display unit.
constexpr kit::Bar_Row kWeightBmiRows[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::WeightDisplay, .top = 134.5f, .bottom = 135.5f,
     .labelY = 134.0f, .valueField = 27, .barField = 28, .nullAsZero = true, .displayUnit = true},
    {.column = "bmi", .mask = "#0.0", .record = Limit_Record::BMI, .top = 140.2f, .bottom = 141.2f, .labelY = 139.7f,
     .valueField = 29, .barField = 30, .nullAsZero = true},
};
// Kept apart from the weight and B.M.I. rows so that the section can leave it out when percent fat
// is below 3.
constexpr kit::Bar_Row kFatRows[] = {
    {.column = "pbf_rate", .mask = "#0.0", .record = Limit_Record::PBFRATE, .top = 146.0f, .bottom = 147.0f,
     .labelY = 145.5f, .valueField = 31, .barField = 32, .nullAsZero = true},
};
// This row does not set nullAsZero as the others do; the section draws it only after finding a
// value that is neither Null nor zero.
constexpr kit::Bar_Row kRatioRows[] = {
    {.column = "whr_rate", .mask = "#0.00", .record = Limit_Record::WHR, .top = 151.7f, .bottom = 152.7f,
     .labelY = 151.2f, .valueField = 33, .barField = 34},
};

// The tick columns of the children's and B.M.I. rows.
constexpr float kKidsTicks[9] = {38.45f, 49.4f, 59.75f, 70.4f, 81.0f, 90.25f, 99.5f, 108.75f, 118.0f};

}  // namespace

// kBarScale holds this function as its mapper, so the order of the parameters, from max down to
// min and then the value, has to stay as it is.
float Get_Geaph_Width_inch(float max, float top, float standard, float low, float min, float value) {
    return kit::Scale_Position(kInchScale, "Get_Geaph_Width_inch", max, top, standard, low, min, value);
}

float Get_Xposition_Measure_Control_Target_inch(float max, float top, float standard, float low, float min,
                                                float value) {
    return kit::Scale_Position(kInchControlTargetScale, "Get_Xposition_Measure_Control_Target_inch", max, top,
                               standard, low, min, value);
}

namespace ModResultPrintUSA {

// Lays nine labels from x to the right; start, kind and sex choose their values. Any fraction of
// start is cut off before the values are looked up. The compact form has narrower steps, labels
// nearer the row and no ticks.
void Graph_Graduation_Mark_Adult_inch(int16_t intTarget, float x, float y, float start, int16_t kind, int16_t sex,
                                      bool compact) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Graph_Graduation_Mark_Adult_inch", &target);
    run.step([&] {
        // The eight steps add up to 79.5, so a row begun at 38.45 ends at 117.95, beside the
        // scale's end at 118. On the way it passes 59.75, 70.35 and 80.95, close to the three
        // inner knots; altering one step shifts every tick after it.
        static constexpr float kSteps[8] = {10.65f, 10.65f, 10.6f, 10.6f, 9.25f, 9.25f, 9.25f, 9.25f};
        static constexpr float kCompactSteps[8] = {8.43f, 8.43f, 10.55f, 10.55f, 8.125f, 8.125f, 8.125f, 8.125f};
        kit::Nine_Places places{};
        places.labelDy = compact ? 0.7f : 1.0f;
        places.ticks = !compact;
        float at = x;
        for (int i = 0; i < 9; ++i) {
            places.tick[i] = at;
            places.label[i] = at - (compact ? 1.7f : 1.5f);
            // Nine places have eight gaps, so nothing is added after the last place; the step
            // arrays end there.
            if (i < 8) at += compact ? kCompactSteps[i] : kSteps[i];
        }
        float values[9];
        kit::Adult_Label_Values(static_cast<int16_t>(start), kind, sex, values);
        QString labels[9];
        for (int i = 0; i < 9; ++i) labels[i] = kit::Printed_Value(values[i]);
        kit::Graduation_Nine(target, places, y, labels, true);
    });
}

// The unnamed parameter is ignored; sex and age alone choose the values. The ticks are fixed
// columns, not summed steps, and each label starts 2 to the left of its tick.
void Graph_Graduation_Mark_Kids_inch(int16_t intTarget, float y, int16_t, int16_t sex, int16_t age) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Graph_Graduation_Mark_Kids_inch", &target);
    run.step([&] {
        kit::Nine_Places places{};
        places.labelDy = 1;
        for (int i = 0; i < 9; ++i) {
            places.tick[i] = kKidsTicks[i];
            places.label[i] = kKidsTicks[i] - 2;
        }
        float values[9];
        kit::Age_Shift_Label_Values(sex, age, values);
        QString labels[9];
        for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.0");
        kit::Graduation_Nine(target, places, y, labels, true);
    });
}

void Graph_Graduation_Mark_BMI_inch(int16_t intTarget, float y, int16_t age) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Graph_Graduation_Mark_BMI_inch", &target);
    run.step([&] {
        // The labels start 2 to the left of their ticks, except the eighth, which starts 2.5 to
        // the left, so they cannot be derived from kKidsTicks by one offset.
        static constexpr float kLabels[9] = {36.45f, 47.4f, 57.75f, 68.4f, 79, 88.25f, 97.5f, 106.25f, 116};
        kit::Nine_Places places{};
        places.labelDy = 1;
        // (shorter ticks: the weight's value just over the row reaches down to y + 0.1)
        places.tickDy = 0.3f;
        for (int i = 0; i < 9; ++i) {
            places.tick[i] = kKidsTicks[i];
            places.label[i] = kLabels[i];
        }
        double values[9];
        // The setting is compared without regard to case and handed on in capitals; any other
        // setting text is not handed on as it stands.
        kit::BMI_Label_Values(strApplyBMI.compare("INTERNAL", Qt::CaseInsensitive) == 0 ? "INTERNAL" : "",
                              age, values);
        QString labels[9];
        for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
        kit::Graduation_Nine(target, places, y, labels, true);
    });
}

// Draws the bars first and the scale rows after them. The percent fat and age read at the start
// decide which parts appear, and the limits must already have been filled by the body composition
// section.
void Picture_Print_Measure_Graph_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Graph_inch", &target);
    if (!rs.IsOpen()) return;
    FixedFieldRecord* const record = &TL520_Measure_Data_For_Interface;
    float fat = 0;
    // A Null sex keeps 1. An age of 0 leaves out the B.M.I. and percent-fat scale rows, though
    // their bars are still drawn.
    int16_t sex = 1, age = 0;
    run.step([&] {
        fat = kit::Field_Single(rs, "pbf_rate");
        if (!kit::Field_Is_Null(rs, "sex")) sex = static_cast<int16_t>(kit::Field_Val(rs, "sex"));
        age = static_cast<int16_t>(kit::Field_Whole(rs, "age"));
    });
    run.step([&] {
        target.SetFontName(Inch_Font_Name());
        target.SetFontBold(false);
        target.SetFontSize(6);
        target.SetDrawWidth(1);
    });
    kit::Draw_Bar_Rows(run, target, rs, kWeightBmiRows, kBarScale, 0, record);
    // Below 3 percent the fat and waist-hip bars are both left out, at the same bound the body
    // composition uses to mark its block valid.
    if (fat >= 3) {
        kit::Draw_Bar_Rows(run, target, rs, kFatRows, kBarScale, 0, record);
        // The waist-hip bar with its normal range under the scale's knots.
        bool ratio = false;
        run.step([&] {
            if (!tfTL520FeatureFlags[4] || kit::Field_Is_Null(rs, "whr_rate")) return;
            const QString text = platform::vbFormat(kit::Field_Single(rs, "whr_rate"), "#0.00");
            // The test is made on the printed text, not the stored number: 0.004 becomes 0.00 and
            // draws no bar, while 0.006 becomes 0.01 and does. Text that does not convert counts
            // as zero.
            ratio = platform::vbCSng(text).value_or(0.0f) != 0;
        });
        if (ratio) {
            kit::Draw_Bar_Rows(run, target, rs, kRatioRows, kBarScale, 0, record);
            run.step([&] {
                // Each limit is printed at the knot it belongs to, low near 59.8 and top near 81,
                // since the scale puts the limits there whatever their values.
                const std::pair<float, float> range[] = {{59.75f, MeasureInfo_WHR.low_limit},
                                                         {80.95f, MeasureInfo_WHR.top_limit}};
                for (const auto& [x, limit] : range) {
                    Print_Align_Text(target, platform::vbFormat(limit, "#0.00"), x, 149.2f, 10, 2, 1, 0, QString(),
                                     false);
                    // The tick is a filled box 0.15 wide centred on x, so the low one runs from
                    // 59.675 to 59.825.
                    target.LineFilledBox(x - 0.075, 148.2, x + 0.075, 148.9);
                }
            });
        }
    }
    run.step([&] {
        target.SetFontSize(5);
        // The weight scale does not depend on age or percent fat. The procedure is given the
        // target code and finds the canvas itself, so the font size set just before must be on
        // that same canvas.
        Graph_Graduation_Mark_Adult_inch(intTarget, 38.45f, 131.3f, 70, 1, sex, false);
        Print_Text_At(target, 121.1, 132.3, "(%)");
    });
    if (age > 0)
        run.step([&] {
            target.SetFontSize(5);
            Graph_Graduation_Mark_BMI_inch(intTarget, 136.4f, age);
            // The unit is printed in three pieces so that the 2 can be smaller. Their x positions
            // are fixed, so another font size or face needs them placed again.
            Print_Text_At(target, 121.1, 137.4, "(kg/m");
            target.SetFontSize(3);
            Print_Text_At(target, 125.8, 137.4, "2");
            target.SetFontSize(5);
            Print_Text_At(target, 126.6, 137.4, ")");
        });
    if (age > 0 && fat >= 3)
        run.step([&] {
            target.SetFontSize(5);
            // Age 20 still gets the children's labels; the adult ones begin at 21. Both rows share
            // the same y and the unit printed after them.
            if (age > 20) Graph_Graduation_Mark_Adult_inch(intTarget, 38.45f, 142.5f, 10, 3, sex, false);
            else Graph_Graduation_Mark_Kids_inch(intTarget, 142.5f, 3, sex, age);
            Print_Text_At(target, 121.1, 143.5, "(%)");
        });
}

}  // namespace ModResultPrintUSA
