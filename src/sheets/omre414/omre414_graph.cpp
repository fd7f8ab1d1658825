// The bar graph of the OMRE 414 sheet (left, y 152 to 183): weight and BMI
// always, percent body fat and muscle for a valid measurement, each a bar from
// x 31.8 on the sheet's scale (low 60, standard 69.5, top 79, maximum 116.5)
// with its value just right of it, then the rows' nine scale labels with ticks
// and their units. On screen the values and bar percentages go into fields 30
// to 37. On paper the bars start 0.7 mm further right and stand 0.3 mm higher.
// The three scale procedures: the adult labels counting from a start, the
// children's percent-fat labels shifted by age and the BMI labels of the age.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/omre414/omre414_sections.h"

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using F = OMRE414_Field;
constexpr int f(F field) { return static_cast<int>(field); }

using Labels = QString[9];

// ---- Scale labels ----

constexpr float kAdultStep = 9.4f;
// The ticks of the children's and BMI scales (low 60, standard 69.5, top 79) and
// where their labels begin.
constexpr float kKidsTicks[9] = {41.2f, 50.6f, 60, 69.5f, 79, 88.4f, 97.8f, 107.2f, 116.6f};
constexpr float kKidsLabels[9] = {39.5f, 48.9f, 58.3f, 67.8f, 77.3f, 86.7f, 96.1f, 105.5f, 114.9f};
constexpr float kBmiLabels[9] = {39.2f, 48.6f, 58, 67.5f, 77, 86.4f, 95.8f, 105.2f, 114.6f};
// On paper the ticks of those two scales stand 0.7 mm right, the labels do not move.
constexpr float kPaperTickShift = 0.7f;

Nine_Places fixedPlaces(const float (&labels)[9], bool printer) {
    Nine_Places p{};
    for (int i = 0; i < 9; ++i) {
        p.tick[i] = kKidsTicks[i] + (printer ? kPaperTickShift : 0);
        p.label[i] = labels[i];
    }
    return p;
}

void adultScale(platform::Canvas& target, float x, float y, int16_t start, int16_t kind, int16_t sex) {
    kit::Graduation_Adult_Nine(target, x, y, start, kind, sex, kAdultStep);
}

void kidsScale(platform::Canvas& target, float y, int16_t sex, int16_t age, bool printer) {
    float values[9];
    kit::Age_Shift_Label_Values(sex, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.0");
    kit::Graduation_Nine(target, fixedPlaces(kKidsLabels, printer), y, labels);
}

void bmiScale(platform::Canvas& target, float y, int16_t age, bool printer) {
    double values[9];
    kit::BMI_Label_Values(strApplyBMI, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
    kit::Graduation_Nine(target, fixedPlaces(kBmiLabels, printer), y, labels);
}

// A scale procedure: its trace line and error scope.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    run.step([&] { draw(target); });
}

// ---- Graph ----

constexpr Bar_Row kRows[] = {
    {"weight", "#00.0", Limit_Record::Weight, 156.5f, 157.7f, 155.8f, f(F::weight), f(F::graph_weight_bar), 9},
    {"bmi", "#0.0", Limit_Record::BMI, 165, 166.2f, 164.3f, f(F::bmi), f(F::graph_bmi_bar), 9},
    {"pbf_rate", "#0.0", Limit_Record::PBFRATE, 173.5f, 174.7f, 172.8f, f(F::pbf_rate), f(F::graph_pbf_bar), 9},
    {"muscle_quantity", "#0.0", Limit_Record::SLM, 181.5f, 182.7f, 180.8f, f(F::graph_muscle_quantity),
     f(F::graph_muscle_bar), 9},
};
constexpr kit::Bar_Scale kScale{.origin = 31.8f, .zero = 31.8f, .full = 116.5f, .mapper = Get_Geaph_Width_OMRE414,
                                .endShifted = true};
// On paper every x of a row 0.7 mm right and every y 0.3 mm higher.
constexpr kit::Bar_Scale kPaperScale = [] {
    kit::Bar_Scale s = kScale;
    s.dy = -0.3f;
    return s;
}();
constexpr float kPaperDx = 0.7f;

// The scale rows: tick tops and unit tops (weight, BMI, body fat, muscle), the
// adult scales' first tick and the units' x.
struct Scale_Rows {
    float tick[4], unit[4];
    float adultX, unitX;
};
constexpr Scale_Rows kScaleRows{{152, 160.2f, 168.5f, 177}, {153.2f, 161.4f, 169.7f, 178.2f}, 41.2f, 121.1f};
constexpr Scale_Rows kPaperScaleRows{{151.7f, 159.9f, 168.2f, 176.7f}, {152.9f, 161.1f, 169.4f, 177.9f}, 41.9f, 121.8f};

// "(kg/m²)" in three pieces with the small 2 between.
void bmiUnit(platform::Canvas& target, float x, float y) {
    Print_Text_At(target, x, y, "(kg/m");
    target.SetFontSize(3);
    Print_Text_At(target, x + 5.5, y, "2");
    target.SetFontSize(6);
    Print_Text_At(target, x + 6.5, y, ")");
}

void drawGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintOMRE414;
    using namespace ModResultPrintOMRE414Real;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    bool valid = false;
    run.step([&] { valid = kit::Field_Val(rs, "pbf_rate") >= 3; });
    run.step([&] { target.SetFontBold(false); });
    const std::span<const Bar_Row> rows = valid ? std::span(kRows) : std::span(kRows).first(2);
    kit::Draw_Bar_Rows(run, target, rs, rows, printer ? kPaperScale : kScale, printer ? kPaperDx : 0,
                       printer ? nullptr : &OMRE414_Measure_Data_For_Interface);

    int16_t sex = 1, age = 0;
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = kit::Field_Text(rs, "sex") == QLatin1String("1") ? 1 : 0;
    });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    const Scale_Rows& r = printer ? kPaperScaleRows : kScaleRows;
    const auto adult = printer ? REAL_Graph_Graduation_Mark_Adult_OMRE414 : Graph_Graduation_Mark_Adult_OMRE414;
    const auto kids = printer ? REAL_Graph_Graduation_Mark_Kids_OMRE414 : Graph_Graduation_Mark_Kids_OMRE414;
    const auto bmi = printer ? REAL_Graph_Graduation_Mark_BMI_OMRE414 : Graph_Graduation_Mark_BMI_OMRE414;
    const auto percent = [&](int row) { run.step([&] { Print_Text_At(target, r.unitX, r.unit[row], "(%)"); }); };
    run.step([&] { adult(r.adultX, r.tick[0], 70, 1, sex); });
    percent(0);
    if (age > 0) {
        run.step([&] { bmi(r.tick[1], age); });
        run.step([&] { bmiUnit(target, r.unitX, r.unit[1]); });
        if (valid) {
            run.step([&] {
                if (age > 20)
                    adult(r.adultX, r.tick[2], 10, 3, sex);
                else
                    kids(r.tick[2], sex, age);
            });
            percent(2);
        }
    }
    if (valid) {
        run.step([&] { adult(r.adultX, r.tick[3], 70, 5, sex); });
        percent(3);
    }
}

}  // namespace

namespace ModResultPrintOMRE414 {
void Graph_Graduation_Mark_Adult_OMRE414(float x, float y, int16_t start, int16_t kind, int16_t sex) {
    scale("Graph_Graduation_Mark_Adult_OMRE414", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { adultScale(t, x, y, start, kind, sex); });
}
void Graph_Graduation_Mark_Kids_OMRE414(float y, int16_t sex, int16_t age) {
    scale("Graph_Graduation_Mark_Kids_OMRE414", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { kidsScale(t, y, sex, age, false); });
}
void Graph_Graduation_Mark_BMI_OMRE414(float y, int16_t age) {
    scale("Graph_Graduation_Mark_BMI_OMRE414", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { bmiScale(t, y, age, false); });
}
void Picture_Print_Measure_Graph_OMRE414(platform::Recordset& rs) {
    drawGraph("Picture_Print_Measure_Graph_OMRE414", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Graph_Graduation_Mark_Adult_OMRE414(float x, float y, int16_t start, int16_t kind, int16_t sex) {
    scale("REAL_Graph_Graduation_Mark_Adult_OMRE414", Sheet_Printer(),
          [&](platform::Canvas& t) { adultScale(t, x, y, start, kind, sex); });
}
void REAL_Graph_Graduation_Mark_Kids_OMRE414(float y, int16_t sex, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_Kids_OMRE414", Sheet_Printer(),
          [&](platform::Canvas& t) { kidsScale(t, y, sex, age, true); });
}
void REAL_Graph_Graduation_Mark_BMI_OMRE414(float y, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_BMI_OMRE414", Sheet_Printer(),
          [&](platform::Canvas& t) { bmiScale(t, y, age, true); });
}
void REAL_Picture_Print_Measure_Graph_OMRE414(platform::Recordset& rs) {
    drawGraph("REAL_Picture_Print_Measure_Graph_OMRE414", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintOMRE414Real
