// The measurement graph of QALM 410 page 1 (left, y 151 to 183): bars of
// weight, BMI, percent body fat and muscle on the QALM 410 scale (knots 29.2 /
// 60.5 / 71.15 / 81.8 / 118 mm), each value just right of its bar, and above
// each bar its nine scale labels and its unit. The fat and muscle rows are
// drawn only for a valid measurement. On screen the values and bar
// percentages go into SUVO export fields 31 to 38.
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
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <algorithm>
#include <span>

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using F = SUVO_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Scale_Knots kScaleKnots{{29.2f, 60.5f, 71.15f, 81.8f, 118}, true};

// ---- Scale marks ----

// The nine ticks of every scale row: the third 0.2 mm right of the low knot.
constexpr float kTicks[9] = {39.9f, 50.3f, 60.7f, 71.15f, 81.8f, 90.85f, 99.9f, 108.95f, 118};

using Labels = QString[9];

// From x0: two steps of 10.4, the standard's tick at 71.15, then 10.65 and four of 9.05.
void adultScale(platform::Canvas& target, float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    Nine_Places places{};
    Labels labels;
    float x = x0;
    for (int i = 0; i < 9; ++i) {
        places.tick[i] = x;
        places.label[i] = x - 1.7f;
        labels[i] = kit::Printed_Value(kit::Adult_Label_Value(start, kind, sex, i));
        x = i < 2 ? x + 10.4f : i == 2 ? 71.15f : i == 3 ? x + 10.65f : x + 9.05f;
    }
    kit::Graduation_Nine(target, places, y, labels, true);
}

Nine_Places fixedPlaces() {
    Nine_Places p{};
    for (int i = 0; i < 9; ++i) {
        p.tick[i] = kTicks[i];
        p.label[i] = kTicks[i] - 2.0f;
    }
    return p;
}

// The adult fat series of the sex less the age's term, through "#0.0".
void kidsScale(platform::Canvas& target, float y, int16_t sex, int16_t age) {
    float values[9];
    kit::Age_Shift_Label_Values(sex, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.0");
    kit::Graduation_Nine(target, fixedPlaces(), y, labels);
}

void bmiScale(platform::Canvas& target, float y, int16_t age) {
    double values[9];
    kit::BMI_Label_Values(strApplyBMI, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
    kit::Graduation_Nine(target, fixedPlaces(), y, labels);
}

// A scale procedure: its trace line and error scope.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    run.step([&] { draw(target); });
}

// ---- Graph ----

// The values stand 0.6 mm over the bars' tops: lower, the country faces' digits
// reach the ticks of the next row's scale.
constexpr Bar_Row kRows[] = {
    {"weight", "#00.0", Limit_Record::Weight, 156.5f, 157.7f, 155.2f, f(F::graph_weight), f(F::graph_weight_bar)},
    {"bmi", "#0.0", Limit_Record::BMI, 165, 166.2f, 163.7f, f(F::graph_bmi), f(F::graph_bmi_bar)},
    // Drawn for a valid measurement only.
    {"pbf_rate", "#0.0", Limit_Record::PBFRATE, 173.5f, 174.7f, 172.2f, f(F::graph_pbf), f(F::graph_pbf_bar)},
    {"muscle_quantity", "#0.0", Limit_Record::SLM, 181.5f, 182.7f, 180.2f, f(F::graph_muscle),
     f(F::graph_muscle_bar)},
};
constexpr int kAlwaysRows = 2;

constexpr kit::Bar_Scale kScale{
    .origin = 29.2f, .zero = 29.2f, .full = 118, .mapper = Get_Geaph_Width_QALM410, .nullDrawn = true};

constexpr float kX0 = 39.9f, kUnitX = 121.1f;

// "(kg/m²)" in three pieces, the small 2 between; on paper 1 mm further right, and
// further on where the scale's last label (two decimals) would reach it.
void bmiUnit(platform::Canvas& target, float dx, int16_t age) {
    constexpr float y = 160.8f;
    target.SetFontSize(6);
    double values[9];
    kit::BMI_Label_Values(strApplyBMI, age, values);
    const double lastEnd = kTicks[8] - 2.0 + target.TextWidth(platform::vbFormat(values[8], "#0.00"));
    dx = std::max<float>(dx, static_cast<float>(lastEnd + 0.6 - kUnitX));
    Print_Text_At(target, kUnitX + dx, y, "(kg/m");
    target.SetFontSize(3);
    Print_Text_At(target, 126.6 + dx, y, "2");
    target.SetFontSize(6);
    Print_Text_At(target, 127.6 + dx, y, ")");
}

void drawGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintQALM410;
    using namespace ModResultPrintQALM410Real;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
    });
    const std::span<const Bar_Row> rows = valid ? std::span<const Bar_Row>(kRows)
                                                : std::span<const Bar_Row>(kRows).first(kAlwaysRows);
    kit::Draw_Bar_Rows(run, target, rs, rows, kScale, 0, printer ? nullptr : &SUVO_Measure_Data_For_Interface);

    int16_t sex = 1, age = 0;
    run.step([&] {
        if (kit::Field_Is_Null(rs, "sex")) return;
        const auto number = platform::vbCDbl(kit::Field_Text(rs, "sex"));
        if (number) sex = static_cast<int16_t>(kit::Field_Whole(rs, "sex"));
    });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    const auto adult = printer ? REAL_Graph_Graduation_Mark_Adult_QALM410 : Graph_Graduation_Mark_Adult_QALM410;
    const auto kids = printer ? REAL_Graph_Graduation_Mark_Kids_QALM410 : Graph_Graduation_Mark_Kids_QALM410;
    const auto bmiMarks = printer ? REAL_Graph_Graduation_Mark_BMI_QALM410 : Graph_Graduation_Mark_BMI_QALM410;
    const auto unit = [&](float y) { run.step([&] { Print_Text_At(target, kUnitX, y, "(%)"); }); };
    run.step([&] { adult(kX0, 151.4f, 70, 1, sex); });
    unit(152.7f);
    if (age > 0) {
        run.step([&] { bmiMarks(159.6f, age); });
        run.step([&] { bmiUnit(target, printer ? 1 : 0, age); });
        if (valid) {
            run.step([&] {
                if (age > 20)
                    adult(kX0, 168.2f, 10, 3, sex);
                else
                    kids(168, sex, age);
            });
            unit(169.7f);
        }
    }
    if (valid) {
        run.step([&] { adult(kX0, 176.6f, 70, 5, sex); });
        unit(177.8f);
    }
}

}  // namespace

float Get_Geaph_Width_QALM410(float max, float top, float standard, float low, float min, float value) {
    Fill_LogSave("FUNCTIOM", "Get_Geaph_Width_QALM410", 4);
    return kit::Scale_Position(kScaleKnots, "Get_Geaph_Width_QALM410", max, top, standard, low, min, value);
}

namespace ModResultPrintQALM410 {
void Graph_Graduation_Mark_Adult_QALM410(float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("Graph_Graduation_Mark_Adult_QALM410", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { adultScale(t, x0, y, start, kind, sex); });
}
void Graph_Graduation_Mark_Kids_QALM410(float y, int16_t sex, int16_t age) {
    scale("Graph_Graduation_Mark_Kids_QALM410", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { kidsScale(t, y, sex, age); });
}
void Graph_Graduation_Mark_BMI_QALM410(float y, int16_t age) {
    scale("Graph_Graduation_Mark_BMI_QALM410", Sheet_Page1_Target(), [&](platform::Canvas& t) { bmiScale(t, y, age); });
}
void Picture_Print_Measure_Graph_QALM410(platform::Recordset& rs) {
    drawGraph("Picture_Print_Measure_Graph_QALM410", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Graph_Graduation_Mark_Adult_QALM410(float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("REAL_Graph_Graduation_Mark_Adult_QALM410", Sheet_Printer(),
          [&](platform::Canvas& t) { adultScale(t, x0, y, start, kind, sex); });
}
void REAL_Graph_Graduation_Mark_Kids_QALM410(float y, int16_t sex, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_Kids_QALM410", Sheet_Printer(),
          [&](platform::Canvas& t) { kidsScale(t, y, sex, age); });
}
void REAL_Graph_Graduation_Mark_BMI_QALM410(float y, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_BMI_QALM410", Sheet_Printer(), [&](platform::Canvas& t) { bmiScale(t, y, age); });
}
void REAL_Picture_Print_Measure_Graph_QALM410(platform::Recordset& rs) {
    drawGraph("REAL_Picture_Print_Measure_Graph_QALM410", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintQALM410Real
