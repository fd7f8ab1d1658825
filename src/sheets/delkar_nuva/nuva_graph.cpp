// The measurement graph of the NUVA and NUVEK sheet: bars of weight, BMI,
// percent body fat and muscle on the NUVA scale (knots 29.3 / 60.5 / 71.75 / 82
// / 118 mm), each value just right of its bar, and above each bar its nine scale
// labels with their ticks and unit. The JAPAN places move 9.5 mm up in KOREA and
// 9.8 mm up and 0.5 mm right elsewhere. A measurement below 3 % body fat shows
// only the weight and BMI rows. On screen the values and bar percentages go into
// export fields 31 to 38.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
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
using F = NUVA_Field;
// The bar rows take their export fields as plain integers, so a field has to be cast before it can
// stand in the tables below.
constexpr int f(F field) { return static_cast<int>(field); }
using Labels = QString[9];

// ---- Scale marks ----

// The adult ticks stand at the caller's first tick plus these.
constexpr float kAdultSteps[9] = {0, 10.4f, 20.8f, 31.55f, 42.3f, 51.3f, 60.3f, 69.3f, 78.3f};
// The children's and BMI ticks: the standard at 71.75, where the bars have it.
constexpr float kTicks[9] = {39.7f, 50.1f, 60.5f, 71.75f, 82, 91, 100, 109, 118};
// Every label starts 1.7 mm left of its tick (39.7 gives 38, 71.75 gives 70.05), the same distance
// adultScale subtracts. Move a tick and its label has to move with it.
constexpr float kLabels[9] = {38, 48.4f, 58.8f, 70.05f, 80.3f, 89.3f, 98.3f, 107.3f, 116.3f};

// Works out ticks, labels and values in one pass from x0. With x0 at 39.7 the first tick stands
// there with its label at 38, and the ninth tick stands at 118, the full end of the bars.
void adultScale(platform::Canvas& target, float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    Nine_Places places{};
    Labels labels;
    for (int i = 0; i < 9; ++i) {
        places.tick[i] = x0 + kAdultSteps[i];
        places.label[i] = places.tick[i] - 1.7f;
        const float value = kit::Adult_Label_Value(start, kind, sex, i);
        // Kinds 3 and 4 are forced to one decimal; the other kinds leave the form of the number to
        // Printed_Value.
        labels[i] = kind == 3 || kind == 4 ? platform::vbFormat(value, "#0.0") : kit::Printed_Value(value);
    }
    kit::Graduation_Nine(target, places, y, labels);
}

// The places are absolute, so the country shift reaches this scale through y alone. Sex and age
// change the nine values, not where they stand.
void kidsScale(platform::Canvas& target, float y, int16_t sex, int16_t age) {
    float values[9];
    kit::Age_Shift_Label_Values(sex, age, values);
    Nine_Places places{};
    Labels labels;
    for (int i = 0; i < 9; ++i) {
        places.tick[i] = kTicks[i];
        places.label[i] = kLabels[i];
        labels[i] = platform::vbFormat(values[i], "#0.0");
    }
    kit::Graduation_Nine(target, places, y, labels);
}

// Outside JAPAN the BMI scale stands 0.3 mm right; its last label 0.6 mm further.
void bmiScale(platform::Canvas& target, float y, int16_t age) {
    double values[9];
    // Ages above 18 are passed on as 18, so a member of 45 gets the same labels as one of 18.
    // Younger ages go through unchanged.
    kit::BMI_Label_Values(strApplyBMI, age > 18 ? int16_t{18} : age, values);
    const float s = Country_Is("JAPAN") ? 0 : 0.3f;
    Nine_Places places{};
    Labels labels;
    for (int i = 0; i < 9; ++i) {
        places.tick[i] = kTicks[i] + s;
        // The ninth label has its own start in JAPAN too: 116.9 there and 117.2 elsewhere, for
        // ticks at 118 and 118.3.
        places.label[i] = (i == 8 ? 116.9f : kLabels[i]) + s;
        labels[i] = platform::vbFormat(values[i], "#0.00");
    }
    kit::Graduation_Nine(target, places, y, labels);
}

// Gives a scale its own run under the entry's name and draws it as a single step. The canvas goes
// to the drawing alone, not to the run as in drawGraph.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    run.step([&] { draw(target); });
}

// ---- Graph ----

constexpr Bar_Row kWeightRows[] = {
    {"weight", "#00.0", Limit_Record::Weight, 162.5f, 163.7f, 162, f(F::graph_weight), f(F::graph_weight_bar)},
    {"bmi", "#0.0", Limit_Record::BMI, 171, 172.2f, 170.5f, f(F::graph_bmi), f(F::graph_bmi_bar)},
};
// Kept apart from the weight and BMI rows because drawGraph leaves this whole table out when the
// body fat is below 3 %.
constexpr Bar_Row kFatRows[] = {
    {"pbf_rate", "#0.0", Limit_Record::PBFRATE, 179.5f, 180.7f, 179, f(F::graph_pbf), f(F::graph_pbf_bar)},
    {"muscle_quantity", "#0.0", Limit_Record::SLM, 187.5f, 188.7f, 187, f(F::graph_muscle), f(F::graph_muscle_bar)},
};

// Millimetres added to the JAPAN places, right and down, so a negative dy moves the graph up.
struct Shift {
    float dx, dy;
};
// The weight row's 162.5, for example, becomes 153 in KOREA and 152.7 outside both countries.
Shift shiftOf() {
    if (Country_Is("JAPAN")) return {0, 0};
    if (Country_Is("KOREA")) return {0, -9.5f};
    return {0.5f, -9.8f};
}

// Draws the bars first and the scales over them second, since the two need different font sizes.
// The rows name limit records, so the section has to run after the body composition section that
// fills them.
void drawGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintNUVA;
    using namespace ModResultPrintNUVAReal;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const Shift s = shiftOf();
    // The bars start at 29.3 in JAPAN and at 29.1 elsewhere; every end takes dx.
    const kit::Bar_Scale bars{.origin = Country_Is("JAPAN") ? 29.3f : 29.1f,
                              .zero = 29.3f,
                              .full = 118,
                              .mapper = Get_Geaph_Width_NUVA,
                              .dy = s.dy,
                              .nullDrawn = true,
                              .endShifted = true};
    // The printer hands over no record, so the export fields are filled from the screen run alone.
    FixedFieldRecord* record = printer ? nullptr : &NUVA_Data_For_Interface;
    bool valid = false;
    // Exactly 3.0 counts as valid, 2.9 does not. The flag stays false until this step has set it.
    run.step([&] { valid = kit::Field_Val(rs, "pbf_rate") >= 3; });
    run.step([&] {
        target.SetFontBold(false);
        target.SetFontSize(9);
    });
    kit::Draw_Bar_Rows(run, target, rs, kWeightRows, bars, s.dx, record);
    if (valid) kit::Draw_Bar_Rows(run, target, rs, kFatRows, bars, s.dx, record);

    // A null sex keeps the default 1, and an age that is not read stays 0, which skips the scales
    // that depend on age.
    int16_t sex = 1, age = 0;
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = static_cast<int16_t>(kit::Field_Whole(rs, "sex"));
    });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Val(rs, "age")); });
    // The bars were drawn at size 9. The scale functions set no size themselves, so the 6 set here
    // is what their labels are printed in.
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    // These entries take no canvas and pick the screen or the printer themselves. The printer flag
    // must therefore agree with target, or bars and scales would land on different canvases.
    const auto adult = printer ? REAL_Graph_Graduation_Mark_Adult_NUVA : Graph_Graduation_Mark_Adult_NUVA;
    const auto kids = printer ? REAL_Graph_Graduation_Mark_Kids_NUVA : Graph_Graduation_Mark_Kids_NUVA;
    const auto bmiMarks = printer ? REAL_Graph_Graduation_Mark_BMI_NUVA : Graph_Graduation_Mark_BMI_NUVA;
    const float x0 = 39.7f + s.dx;
    // Callers pass a y 1.3 mm below that of the scale, as 159.3 for the weight scale at 158.
    const auto unit = [&](float y) { run.step([&] { Print_Text_At(target, 121.1 + s.dx, y + s.dy, "(%)"); }); };
    run.step([&] { adult(x0, 158 + s.dy, 70, 1, sex); });
    unit(159.3f);
    // At age 0 or below the BMI and fat scales are left out, while their bars and the weight scale
    // are still drawn.
    if (age > 0) {
        run.step([&] { bmiMarks(166.5f + s.dy, age); });
        run.step([&] {
            const float y = 167.8f + s.dy;
            Print_Text_At(target, 123 + s.dx, y, "(kg/m");
            // The raised 2 is printed small between the two halves of the unit. The size must
            // return to 6 before the bracket, or the fat and muscle labels after it would shrink
            // as well.
            target.SetFontSize(3);
            Print_Text_At(target, 128.3 + s.dx, y, "2");
            target.SetFontSize(6);
            Print_Text_At(target, 129 + s.dx, y, ")");
        });
        if (valid) {
            run.step([&] {
                // From 21 the adult scale is used, up to 20 the one shifted by age. The BMI limit
                // is 18, so a member of 19 has the BMI labels of 18 but fat labels for 19.
                if (age > 20)
                    adult(x0, 175 + s.dy, 10, 3, sex);
                else
                    kids(175 + s.dy, 3, sex, age);
            });
            unit(176.3f);
        }
    }
    if (!valid) return;
    // The muscle scale stands outside the age test, so a valid measurement with age 0 still gets
    // it. It starts from 70 like the weight scale, but as kind 5.
    run.step([&] { adult(x0, 183.2f + s.dy, 70, 5, sex); });
    unit(184.5f);
}

}  // namespace

namespace ModResultPrintNUVA {
// Both x0 and y arrive with the country shift already added by drawGraph.
void Graph_Graduation_Mark_Adult_NUVA(float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("Graph_Graduation_Mark_Adult_NUVA", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { adultScale(t, x0, y, start, kind, sex); });
}
// The second argument is ignored: the 3 that drawGraph passes does not affect the labels.
void Graph_Graduation_Mark_Kids_NUVA(float y, uint8_t, int16_t sex, int16_t age) {
    scale("Graph_Graduation_Mark_Kids_NUVA", Sheet_Page1_Target(), [&](platform::Canvas& t) { kidsScale(t, y, sex, age); });
}
void Graph_Graduation_Mark_BMI_NUVA(float y, int16_t age) {
    scale("Graph_Graduation_Mark_BMI_NUVA", Sheet_Page1_Target(), [&](platform::Canvas& t) { bmiScale(t, y, age); });
}
void Picture_Print_Measure_Graph_NUVA(platform::Recordset& rs) {
    drawGraph("Picture_Print_Measure_Graph_NUVA", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
// The printer entries share the drawing functions with the screen, so a change to a place or mask
// there shows on both.
void REAL_Graph_Graduation_Mark_Adult_NUVA(float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("REAL_Graph_Graduation_Mark_Adult_NUVA", Sheet_Printer(),
          [&](platform::Canvas& t) { adultScale(t, x0, y, start, kind, sex); });
}
void REAL_Graph_Graduation_Mark_Kids_NUVA(float y, uint8_t, int16_t sex, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_Kids_NUVA", Sheet_Printer(), [&](platform::Canvas& t) { kidsScale(t, y, sex, age); });
}
void REAL_Graph_Graduation_Mark_BMI_NUVA(float y, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_BMI_NUVA", Sheet_Printer(), [&](platform::Canvas& t) { bmiScale(t, y, age); });
}
void REAL_Picture_Print_Measure_Graph_NUVA(platform::Recordset& rs) {
    drawGraph("REAL_Picture_Print_Measure_Graph_NUVA", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintNUVAReal
