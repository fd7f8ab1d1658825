// The measurement graph of the VESTRA 730 sheet (left, y 88.5 to 119.2): bars
// of weight, BMI, percent body fat and muscle from x 32.5 on the VESTRA scale
// (knots 31.5 / 53.5 / 60 / 67.5 / 96 mm), each value and its normal range in a
// fixed column to the right, and above each bar its nine scale labels (ticks as
// lines, 7.1 mm apart) and its unit. The fat and muscle rows are drawn only for
// a valid measurement. On screen values, limits and bar percentages go into
// fields 23 to 38; ENGLISH paper stands 0.3 mm further right (not the
// children's scale).
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/vestra730/vestra730_sections.h"

#include <span>

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using F = VESTRA730_Field;
// Bar_Row holds its export fields as plain integers, so the enum is converted here.
constexpr int f(F field) { return static_cast<int>(field); }

// Positions in mm across the page. The first knot lies 1 mm left of the bars' origin in kScale,
// and the last one equals its full end, so a change to either end concerns both constants.
constexpr kit::Scale_Knots kGraphKnots{{31.5f, 53.5f, 60, 67.5f, 96}, true};
// Used by Get_WHR_VFA_Geaph_Width_VESTRA730 alone; the four bars of this graph do not depend on
// it.
constexpr kit::Scale_Knots kWhrKnots{{146.3f, 159.7f, 168.2f, 176.7f, 193}, true};

// ---- Scale marks ----

constexpr float kStep = 7.1f, kCompactStep = 6.6f;
// The ticks of the children's and BMI rows.
constexpr float kTicks[9] = {39, 46.1f, 53.2f, 60.3f, 67.4f, 74.5f, 81.6f, 88.7f, 95.8f};

using Labels = QString[9];

// The ENGLISH paper's shift of the bars and the adult and BMI scales.
float paperShift(bool printer) { return printer && Country_Is("ENGLISH") ? 0.3f : 0; }

// From x0 in steps of 7.1 (compact: 6.6, no ticks, labels 0.6 mm higher), each label followed by its tick.
void adultScale(platform::Canvas& target, float x0, float y, int16_t start, int16_t kind, int16_t sex,
                bool compact) {
    Nine_Places places{};
    Labels labels;
    // From x0 = 39 the ninth tick falls at 39 + 8 * 7.1 = 95.8, the same places as kTicks, so the
    // adult rows line up with the BMI and children's rows. Compact labels span 8 * 6.6 = 52.8 mm
    // instead of 56.8.
    float x = x0;
    for (int i = 0; i < 9; ++i) {
        places.tick[i] = x;
        places.label[i] = x - 1.7f;
        labels[i] = kit::Printed_Value(kit::Adult_Label_Value(start, kind, static_cast<int16_t>(sex), i));
        x += compact ? kCompactStep : kStep;
    }
    places.labelDy = compact ? 0.7f : 1.3f;
    // The tick places are filled in compact mode too, but this switch keeps them from being drawn.
    places.ticks = !compact;
    places.lineTicks = true;
    kit::Graduation_Nine(target, places, y, labels, true);
}

// dx moves ticks and labels together, labelDx only the labels: with -2 and 0.3 the first tick
// stands at 39.3 and its label at 37.3. The label height keeps the default of Nine_Places.
Nine_Places fixedPlaces(float labelDx, float dx) {
    Nine_Places p{};
    for (int i = 0; i < 9; ++i) {
        p.tick[i] = kTicks[i] + dx;
        p.label[i] = kTicks[i] + labelDx + dx;
    }
    p.lineTicks = true;
    return p;
}

// The adult fat series of the sex less the age's term, through "#0.0".
void kidsScale(platform::Canvas& target, float y, int16_t sex, int16_t age) {
    float values[9];
    kit::Age_Shift_Label_Values(sex, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.0");
    kit::Graduation_Nine(target, fixedPlaces(-1.7f, 0), y, labels);
}

// The label values depend on the BMI standard set in strApplyBMI as well as on the age. They are
// printed with two decimals, one more than the children's scale, and start 2 mm before the tick
// instead of 1.7.
void bmiScale(platform::Canvas& target, float y, int16_t age, float dx) {
    double values[9];
    kit::BMI_Label_Values(strApplyBMI, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
    kit::Graduation_Nine(target, fixedPlaces(-2, dx), y, labels);
}

// A scale procedure: its trace line and error scope.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    run.step([&] { draw(target); });
}

// ---- Graph ----

constexpr Bar_Row row(const char* column, const char* mask, Limit_Record record, float top, float valueY, F value,
                      F low, F topLimit, F bar) {
    // Everything vertical follows from two numbers. For weight, top 93 gives a bar from 93 to
    // 94.2, and valueY 89.5 puts the range at 92.5. One mask serves the value and both limits, so
    // they show the same number of decimals.
    return {.column = column, .mask = mask, .record = record, .top = top, .bottom = top + 1.2f, .labelY = valueY,
            .valueField = f(value), .barField = f(bar), .valueX = 110, .rangeMask = mask, .rangeX = 105,
            .rangeY = valueY + 3, .lowField = f(low), .topField = f(topLimit)};
}
// The rows that need no valid measurement must come first, because drawGraph cuts the table by
// count and not by a flag in the row.
constexpr Bar_Row kRows[] = {
    row("weight", "#00.0", Limit_Record::Weight, 93, 89.5f, F::graph_weight, F::graph_weight_low_limit,
        F::graph_weight_top_limit, F::graph_weight_bar),
    row("bmi", "#0.0", Limit_Record::BMI, 101.5f, 97.5f, F::graph_bmi, F::graph_bmi_low_limit, F::graph_bmi_top_limit,
        F::graph_bmi_bar),
    // Drawn for a valid measurement only.
    row("pbf_rate", "#0.0", Limit_Record::PBFRATE, 110, 106, F::graph_pbf, F::graph_pbf_low_limit,
        F::graph_pbf_top_limit, F::graph_pbf_bar),
    row("muscle_quantity", "#0.0", Limit_Record::SLM, 118, 114.5f, F::graph_muscle, F::graph_muscle_low_limit,
        F::graph_muscle_top_limit, F::graph_muscle_bar),
};
// Must match the number of leading rows that are always drawn: a new row put before BMI without
// raising this would drop BMI from invalid measurements.
constexpr int kAlwaysRows = 2;

// The mapper turns a value and its limits into a position on kGraphKnots, while origin and full
// give the bar's start and its far end.
constexpr kit::Bar_Scale kScale{.origin = 32.5f,
                                .zero = 32.5f,
                                .full = 96,
                                .mapper = Get_Geaph_Width_VESTRA730,
                                .nullDrawn = true,
                                .endShifted = true};

// Draws the bars first, then the scales above them. The rows refer to limit records that the body
// composition section fills, so that section must have run for the same measurement. Both
// namespaces are opened because the scale procedures of screen and paper are picked by name below.
void drawGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintVESTRA;
    using namespace ModResultPrintVESTRAReal;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    // Added to the bars, the units and the adult scales here; the BMI scale on paper adds its own
    // shift.
    const float dx = paperShift(printer);
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    run.step([&] {
        target.SetFontSize(8);
        target.SetFontBold(false);
    });
    // An invalid measurement keeps only weight and BMI, the first two rows.
    const std::span<const Bar_Row> rows = valid ? std::span<const Bar_Row>(kRows)
                                                : std::span<const Bar_Row>(kRows).first(kAlwaysRows);
    // Paper passes no record, so printing leaves the export fields of the screen run untouched.
    kit::Draw_Bar_Rows(run, target, rs, rows, kScale, dx,
                       printer ? nullptr : &VESTRA730_Measure_Data_For_Interface);

    // A null sex keeps 1, the same default the body type section takes. The return below leaves
    // only the step, not the whole drawing.
    int16_t sex = 1, age = 0;
    run.step([&] {
        if (kit::Field_Is_Null(rs, "sex")) return;
        sex = static_cast<int16_t>(kit::Field_Whole(rs, "sex"));
    });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        // Set after the bar rows, whose values need the 8 points chosen above; the scale labels
        // and units are smaller, and smaller still on paper.
        target.SetFontSize(printer ? 4 : 6);
        target.SetFontBold(false);
    });
    // The twins share their signatures, so one choice here serves all the calls below.
    const auto adult = printer ? REAL_Graph_Graduation_Mark_Adult_VESTRA730 : Graph_Graduation_Mark_Adult_VESTRA730;
    const auto kids = printer ? REAL_Graph_Graduation_Mark_Kids_VESTRA730 : Graph_Graduation_Mark_Kids_VESTRA730;
    const auto bmiMarks = printer ? REAL_Graph_Graduation_Mark_BMI_VESTRA730 : Graph_Graduation_Mark_BMI_VESTRA730;
    // On ENGLISH paper the units stand at 98 + 0.3 = 98.3, on screen at 99.5. Each unit is placed
    // 1.2 mm below the y of its scale, as 89.7 for 88.5.
    const float unitX = (printer ? 98 : 99.5f) + dx;
    const auto unit = [&](float y) { run.step([&] { Print_Text_At(target, unitX, y, "(%)"); }); };
    run.step([&] { adult(39 + dx, 88.5f, 70, 1, sex, false); });
    unit(89.7f);
    // Both the BMI and the fat labels depend on the age, so with age 0 they are left out, although
    // the bars themselves are already drawn.
    if (age > 0) {
        run.step([&] { bmiMarks(96.7f, age); });
        if (valid) {
            run.step([&] {
                // Age 20 still takes the children's scale, 21 the adult one. The children's call
                // passes no x, as its places are fixed.
                if (age > 20)
                    adult(39 + dx, 105, 10, 3, sex, false);
                else
                    kids(105, 3, sex, age);
            });
            unit(106.2f);
        }
    }
    // Outside the age test, because the muscle labels do not use the age: a valid measurement with
    // age 0 still gets them.
    if (valid) {
        run.step([&] { adult(39 + dx, 113.5f, 70, 5, sex, false); });
        unit(114.7f);
    }
}

}  // namespace

// The limits are passed from max down to min, with the value last. All are floats, so a swapped
// pair would compile unnoticed. Every call writes a trace line.
float Get_Geaph_Width_VESTRA730(float max, float top, float standard, float low, float min, float value) {
    Fill_LogSave("FUNCTIOM", "Get_Geaph_Width_VESTRA730", 4);
    return kit::Scale_Position(kGraphKnots, "Get_Geaph_Width_VESTRA730", max, top, standard, low, min, value);
}

// The same mapping and argument order on kWhrKnots, so its positions run from 146.3 to 193 mm, to
// the right of this graph.
float Get_WHR_VFA_Geaph_Width_VESTRA730(float max, float top, float standard, float low, float min, float value) {
    Fill_LogSave("FUNCTIOM", "Get_WHR_VFA_Geaph_Width_VESTRA730", 4);
    return kit::Scale_Position(kWhrKnots, "Get_WHR_VFA_Geaph_Width_VESTRA730", max, top, standard, low, min, value);
}

namespace ModResultPrintVESTRA {
void Graph_Graduation_Mark_Adult_VESTRA730(float x, float y, int16_t start, int16_t kind, int16_t sex, bool compact) {
    scale("Graph_Graduation_Mark_Adult_VESTRA730", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { adultScale(t, x, y, start, kind, sex, compact); });
}
// The unnamed second parameter is ignored; drawGraph passes 3 there, the kind it gives the adult
// fat scale.
void Graph_Graduation_Mark_Kids_VESTRA730(float y, int16_t, int16_t sex, int16_t age) {
    scale("Graph_Graduation_Mark_Kids_VESTRA730", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { kidsScale(t, y, sex, age); });
}
void Graph_Graduation_Mark_BMI_VESTRA730(float y, int16_t age) {
    scale("Graph_Graduation_Mark_BMI_VESTRA730", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { bmiScale(t, y, age, 0); });
}
void Picture_Print_Measure_Graph_VESTRA730(platform::Recordset& rs) {
    drawGraph("Picture_Print_Measure_Graph_VESTRA730", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintVESTRA

namespace ModResultPrintVESTRAReal {
// x arrives already shifted by drawGraph; adding paperShift here as well would move the ENGLISH
// scale twice.
void REAL_Graph_Graduation_Mark_Adult_VESTRA730(float x, float y, int16_t start, int16_t kind, int16_t sex,
                                                bool compact) {
    scale("REAL_Graph_Graduation_Mark_Adult_VESTRA730", Sheet_Printer(),
          [&](platform::Canvas& t) { adultScale(t, x, y, start, kind, sex, compact); });
}
void REAL_Graph_Graduation_Mark_Kids_VESTRA730(float y, int16_t, int16_t sex, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_Kids_VESTRA730", Sheet_Printer(),
          [&](platform::Canvas& t) { kidsScale(t, y, sex, age); });
}
// Receives no x, so the shift for ENGLISH paper has to be added here to keep the ticks in line
// with the bars.
void REAL_Graph_Graduation_Mark_BMI_VESTRA730(float y, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_BMI_VESTRA730", Sheet_Printer(),
          [&](platform::Canvas& t) { bmiScale(t, y, age, paperShift(true)); });
}
void REAL_Picture_Print_Measure_Graph_VESTRA730(platform::Recordset& rs) {
    drawGraph("REAL_Picture_Print_Measure_Graph_VESTRA730", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintVESTRAReal
