// The measurement graph of DELKAR DORE page 1 (left, y 134 to 175): bars of
// weight, BMI, percent body fat, fat mass (mapped as a percentage of the
// standard weight) and muscle from x 31 on the sheet's standard scale (knots
// 31.1 / 58.6 / 67.9 / 77.2 / 114.4 mm), each value just right of its bar, and
// above each bar its nine scale labels with zero-width ticks and its unit. On
// screen the values and bar percentages go into export fields 30 to 39.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using F = DELKARPLUS_Field;
// The row table stores its export fields as plain ints, and a scoped enum does not convert by
// itself. Being constexpr, this lets kRows be built at compile time.
constexpr int f(F field) { return static_cast<int>(field); }
using Labels = QString[9];

// ---- Scale marks: ticks 9.3 mm apart, drawn as vertical lines 0.075 mm right of their place ----

Nine_Places places(float x0, float labelLead) {
    Nine_Places p{};
    // Each place is counted from x0 rather than from the place before it, so rounding does not add
    // up along the row. With 9.3 mm steps the fifth tick stands at x0 + 37.2 and the ninth at x0 +
    // 74.4. The label starts labelLead to the left of its tick, which brings the text roughly over
    // it.
    for (int i = 0; i < 9; ++i) {
        p.tick[i] = x0 + kit::kTickStep * static_cast<float>(i);
        p.label[i] = p.tick[i] - labelLead;
    }
    p.tickLeft = p.tickRight = 0.075;
    return p;
}

// Builds all nine texts first and then hands them over with their places in one call. The start
// value, row kind and sex affect only the label values, while x0 and y affect only where they
// stand.
void adultScale(platform::Canvas& target, float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = kit::Printed_Value(kit::Adult_Label_Value(start, kind, sex, i));
    kit::Graduation_Nine(target, places(x0, 1.7f), y, labels);
}

// Thirds below the low limit and quarters above the top, cut to one decimal, as
// their shortest text.
void kidsScale(platform::Canvas& target, float y, uint8_t kind) {
    float values[9];
    // Kind 4 reads the fat-mass limits and any other kind the percent-body-fat limits. Both are
    // shared records that the body-composition section fills, so that section has to run before
    // the graph.
    kit::Limit_Label_Values(kind == 4 ? MeasureInfo_MBF : MeasureInfo_PBFRATE, kit::Thirds::DownFromLow, 1, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbCStr(values[i]);
    kit::Graduation_Nine(target, places(kit::kTickX0, 1.7f), y, labels);
}

void bmiScale(platform::Canvas& target, float y, int16_t age) {
    double values[9];
    // Ages above 18 use the labels of 18, so a member of 40 gets the same BMI row as one of 18.
    // Only the upper end is limited here; the caller keeps out ages of 0 and below.
    kit::BMI_Label_Values(strApplyBMI, age > 18 ? int16_t{18} : age, values);
    Labels labels;
    // The mask keeps one decimal and shows a second only when there is one: 23 prints as "23.0"
    // and 22.75 as "22.75".
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.0#");
    kit::Graduation_Nine(target, places(kit::kTickX0, 2), y, labels);
}

// Common frame of the six public scale procedures: it opens a run under the procedure's own name
// and draws the whole row as a single step. The canvas reaches the drawing through the lambda's
// argument, not through the run.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    run.step([&] { draw(target); });
}

// ---- Graph ----

constexpr Bar_Row kRows[] = {
    {"weight", "#00.0", Limit_Record::Weight, 139.6f, 140.8f, 138.9f, f(F::graph_weight), f(F::graph_weight_bar)},
    {"bmi", "#0.0", Limit_Record::BMI, 148.1f, 149.1f, 147.2f, f(F::graph_bmi), f(F::graph_bmi_bar)},
    {"pbf_rate", "#0.0", Limit_Record::PBFRATE, 156.6f, 157.6f, 155.7f, f(F::graph_pbf), f(F::graph_pbf_bar)},
    {"mbf_quantity", "#0.0", Limit_Record::MBF, 165.1f, 166.1f, 164.2f, f(F::graph_mbf), f(F::graph_mbf_bar), 0,
     nullptr, kit::Bar_Value::PercentOfStandardWeight},
    {"muscle_quantity", "#0.0", Limit_Record::SLM, 173.6f, 174.6f, 172.7f, f(F::graph_muscle),
     f(F::graph_muscle_bar)},
};
// A Null value draws the bar of 0 without a text.
constexpr kit::Bar_Scale kScale{.nullDrawn = true};

// The scale rows' tick tops and unit tops, weight to muscle.
constexpr float kTickY[5] = {134.8f, 143.2f, 151.6f, 160, 168.5f};
constexpr float kUnitY[5] = {136.1f, 144.4f, 152.9f, 161.3f, 169.8f};

// Draws the graph for both outputs. The printer flag picks the export record and the scale
// procedures, and those fetch their canvas themselves, so the flag must agree with the target
// passed in.
void drawGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintDELKAR;
    using namespace ModResultPrintDELKARReal;
    kit::SectionRun run(name, &target);
    // Without a row nothing is drawn at all, not even the scales.
    if (!kit::Has_Row(rs)) return;
    // On paper the record pointer is null, so no export fields are filled. The bars do not depend
    // on the age, unlike some of the scales below.
    kit::Draw_Bar_Rows(run, target, rs, kRows, kScale, 0, printer ? nullptr : &DELKARPLUS_Measure_Data_For_Interface);

    // These defaults count: a Null sex is treated as 1 (male), and an age left at 0 drops the BMI
    // and both fat scales.
    int16_t sex = 1, age = 0;
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = static_cast<int16_t>(kit::Field_Whole(rs, "sex"));
    });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Val(rs, "age")); });
    // Set after the bars, because the scale labels and units below rely on this size and do not
    // set their own.
    run.step([&] { target.SetFontSize(6); });
    const auto adult = printer ? REAL_Graph_Graduation_Mark_Adult_DELKAR : Graph_Graduation_Mark_Adult_DELKAR;
    const auto kids = printer ? REAL_Graph_Graduation_Mark_Kids_DELKAR : Graph_Graduation_Mark_Kids_DELKAR;
    const auto bmiMarks = printer ? REAL_Graph_Graduation_Mark_BMI_DELKAR : Graph_Graduation_Mark_BMI_DELKAR;
    const auto unit = [&](int row) { run.step([&] { Print_Text_At(target, 117.1, kUnitY[row], "(%)"); }); };
    run.step([&] { adult(kit::kTickX0, kTickY[0], 70, 1, sex); });
    unit(0);
    // The BMI and fat labels depend on the age, so without a positive age these three rows keep
    // their bars but get neither labels nor units.
    if (age > 0) {
        run.step([&] { bmiMarks(kTickY[1], age); });
        // The raised 2 of kg/m² is made by printing it at size 3 from the same top as the rest.
        // The size must return to 6 before the closing bracket, since the rows that follow use it
        // too.
        run.step([&] {
            Print_Text_At(target, 119.1, kUnitY[1], "(kg/m");
            target.SetFontSize(3);
            Print_Text_At(target, 124.8, kUnitY[1], "2");
            target.SetFontSize(6);
            Print_Text_At(target, 125.6, kUnitY[1], ")");
        });
        for (uint8_t kind : {uint8_t{3}, uint8_t{4}}) {
            // Kinds count from 1 and the position tables from 0: kind 3 uses row 2 (ticks at y
            // 151.6) and kind 4 row 3 (y 160).
            const int row = kind - 1;
            run.step([&] {
                // The limit here is 20, not the 18 of the BMI labels. A member of 19 therefore
                // gets the children's fat scales together with the BMI labels of 18.
                if (age > 20)
                    adult(kit::kTickX0, kTickY[row], 10, kind, sex);
                else
                    kids(kTickY[row], kind);
            });
            unit(row);
        }
    }
    // Like the weight scale, the muscle scale starts from 70 and is drawn whatever the age.
    run.step([&] { adult(kit::kTickX0, kTickY[4], 70, 5, sex); });
    unit(4);
}

}  // namespace

namespace ModResultPrintDELKAR {
void Graph_Graduation_Mark_Adult_DELKAR(float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("Graph_Graduation_Mark_Adult_DELKAR", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { adultScale(t, x0, y, start, kind, sex); });
}
void Graph_Graduation_Mark_Kids_DELKAR(float y, uint8_t kind) {
    scale("Graph_Graduation_Mark_Kids_DELKAR", Sheet_Page1_Target(), [&](platform::Canvas& t) { kidsScale(t, y, kind); });
}
void Graph_Graduation_Mark_BMI_DELKAR(float y, int16_t age) {
    scale("Graph_Graduation_Mark_BMI_DELKAR", Sheet_Page1_Target(), [&](platform::Canvas& t) { bmiScale(t, y, age); });
}
// The false flag goes with the page-1 canvas: export fields are filled and the screen scale
// procedures are used.
void Picture_Print_Measure_Graph_DELKAR(platform::Recordset& rs) {
    drawGraph("Picture_Print_Measure_Graph_DELKAR", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Graph_Graduation_Mark_Adult_DELKAR(float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("REAL_Graph_Graduation_Mark_Adult_DELKAR", Sheet_Printer(),
          [&](platform::Canvas& t) { adultScale(t, x0, y, start, kind, sex); });
}
void REAL_Graph_Graduation_Mark_Kids_DELKAR(float y, uint8_t kind) {
    scale("REAL_Graph_Graduation_Mark_Kids_DELKAR", Sheet_Printer(), [&](platform::Canvas& t) { kidsScale(t, y, kind); });
}
void REAL_Graph_Graduation_Mark_BMI_DELKAR(float y, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_BMI_DELKAR", Sheet_Printer(), [&](platform::Canvas& t) { bmiScale(t, y, age); });
}
// Same drawing on the printer; the true flag switches to the REAL_ scale procedures and leaves the
// export record untouched.
void REAL_Picture_Print_Measure_Graph_DELKAR(platform::Recordset& rs) {
    drawGraph("REAL_Picture_Print_Measure_Graph_DELKAR", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintDELKARReal
