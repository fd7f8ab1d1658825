// The measure graph of PYRANO DORE page 1 (middle left): bars of weight, BMI,
// percent body fat, body-fat mass (in percent of the standard weight) and muscle
// from x 35.3, their ends on the standard mapper 4.3 mm further right (the limits
// at 35.4, 62.9, 72.2, 81.5 and 118.7 mm), the values beside them, and above each
// bar its nine scale labels with ticks: fixed numbers, the BMI labels of the age,
// or for members up to 20 the labels of their own fat limits. The screen
// procedure stores the values and bar percentages in fields 37 to 46.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/pyrano/pyrano_sections.h"

#include <array>
#include <functional>

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using F = PYRANOPLUS_Field;
// Bar_Row keeps its export fields as plain ints, so the enumerators are converted here at compile
// time, which lets the row table stay constexpr.
constexpr int f(F field) { return static_cast<int>(field); }
using Labels = QString[9];

// ---- scales ----

constexpr float kFixedStep = 9.3f;
// These are the places of the fixed scale from x 44.3 in steps of 9.3 mm, except the second: its
// tick is at 53.3 instead of 53.6 and its label at 51.6 instead of 51.9. Labels start 1.7 mm left
// of their ticks.
constexpr Nine_Places kLimitPlaces{{44.3f, 53.3f, 62.9f, 72.2f, 81.5f, 90.8f, 100.1f, 109.4f, 118.7f},
                                   {42.6f, 51.6f, 61.2f, 70.5f, 79.8f, 89.1f, 98.4f, 107.7f, 117.0f}};
// Same ticks as kLimitPlaces, but the labels start about 2 mm left of them instead of 1.7, since
// BMI labels carry two decimals and are wider.
constexpr Nine_Places kBmiPlaces{{44.3f, 53.3f, 62.9f, 72.2f, 81.5f, 90.8f, 100.1f, 109.4f, 118.7f},
                                 {42.3f, 51.3f, 60.9f, 70.2f, 79.5f, 88.8f, 98.1f, 107.5f, 116.7f}};

// Numbers that do not depend on the member, each label printed before its tick.
void fixedScale(platform::Canvas& target, float x, float y, int16_t start, uint8_t kind, int16_t sex) {
    // Places are worked out from x, not taken from a table. With x 44.3 and i = 4 the tick is at
    // 44.3 + 4 * 9.3 = 81.5 and the label at 79.8; i = 8 ends at 118.7, the last tick of the
    // tabled scales too.
    Nine_Places places{};
    Labels labels;
    for (int i = 0; i < 9; ++i) {
        places.tick[i] = x + kFixedStep * static_cast<float>(i);
        places.label[i] = x - 1.7f + kFixedStep * static_cast<float>(i);
        labels[i] = kit::Printed_Value(kit::Adult_Label_Value(start, kind, sex, i));
    }
    kit::Graduation_Nine(target, places, y, labels, true);
}

// The member's own percent-fat (kind 3) or fat-mass (kind 4) limits, in short text.
void limitScale(platform::Canvas& target, float y, uint8_t kind) {
    // Kind 4 reads the fat-mass limits and any other kind the percent-fat limits. Both records are
    // blanked at the start of a page, so the body-composition section has to run before the graph
    // or these labels come from blank limits.
    float values[9];
    kit::Limit_Label_Values(kind == 4 ? MeasureInfo_MBF : MeasureInfo_PBFRATE, kit::Thirds::DownFromLow, 1, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbCStr(values[i]);
    kit::Graduation_Nine(target, kLimitPlaces, y, labels);
}

// The labels depend on the strApplyBMI setting as well as on the age, so the same member can get
// other numbers after that setting changes. The mask gives each label two decimals, for example
// 18.5 as "18.50".
void bmiScale(platform::Canvas& target, float y, int16_t age) {
    double values[9];
    kit::BMI_Label_Values(strApplyBMI, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
    kit::Graduation_Nine(target, kBmiPlaces, y, labels);
}

// Each scale procedure opens an error scope under its own name, nested in the graph's step that
// called it.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name, &target);
    run.step([&] { draw(target); });
}

// The scale procedures of one target: the screen, the printer or the ENGLISH copies.
struct Scales {
    // The members are std::function because the ENGLISH lambdas capture their target code, which a
    // plain function pointer cannot hold. The signatures carry no canvas: each procedure fetches
    // its own, so a set must lead to the same canvas that drawGraph receives, or the scales part
    // from their bars and units and miss the font set there.
    std::function<void(float x, float y, int16_t start, uint8_t kind, int16_t sex)> fixed;
    std::function<void(float y, uint8_t kind)> limits;
    std::function<void(float y, int16_t age)> bmi;
};

// ---- graph ----

using Graph_Rows = std::array<Bar_Row, 5>;
// The order is part of the contract: printerRows changes the BMI row by its index 1, so a row
// inserted before it would move the wrong bar on paper.
constexpr Graph_Rows kScreenRows{{
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .top = 143.5f, .bottom = 144.7f,
     .labelY = 142.5f, .valueField = f(F::graph_weight), .barField = f(F::graph_weight_bar)},
    {.column = "bmi", .mask = "#0.0", .record = Limit_Record::BMI, .top = 152.4f, .bottom = 153.6f, .labelY = 151.5f,
     .valueField = f(F::graph_bmi), .barField = f(F::graph_bmi_bar)},
    {.column = "pbf_rate", .mask = "#0.0", .record = Limit_Record::PBFRATE, .top = 160.5f, .bottom = 161.7f,
     .labelY = 159.7f, .valueField = f(F::graph_pbf), .barField = f(F::graph_pbf_bar)},
    // The fat mass is placed in percent of the standard weight; a Null mass still
    // draws the bar of 0.
    {.column = "mbf_quantity", .mask = "#0.0", .record = Limit_Record::MBF, .top = 169, .bottom = 170, .labelY = 168.1f,
     .valueField = f(F::graph_mbf), .barField = f(F::graph_mbf_bar), .value = kit::Bar_Value::PercentOfStandardWeight,
     .nullDrawn = true},
    // An empty muscle text stays empty: no number, no bar.
    {.column = "muscle_quantity", .mask = "#0.0", .record = Limit_Record::SLM, .top = 178, .bottom = 179.2f,
     .labelY = 177.2f, .valueField = f(F::graph_muscle), .barField = f(F::graph_muscle_bar), .emptyIsNone = true},
}};
// On paper the BMI bar stands 0.1 mm higher.
constexpr Graph_Rows printerRows(Graph_Rows rows) {
    // Top and bottom move together, which keeps the bar 1.2 mm high (152.3 to 153.5); the printed
    // value stays at y 151.5.
    rows[1].top = 152.3f;
    rows[1].bottom = 153.5f;
    return rows;
}
constexpr Graph_Rows kPrinterRows = printerRows(kScreenRows);

// The standard mapper's places (31.1 to 114.4 mm) moved 4.3 mm right.
constexpr float kShift = 4.3f;
constexpr kit::Bar_Scale kGeometry{.origin = 31, .zero = 31, .full = 114.4f, .endShifted = true};

// x 121.4 lies just right of the last tick at 118.7.
void unitPercent(platform::Canvas& target, double y) { Print_Text_At(target, 121.4, y, "(%)"); }
// The exponent is printed on its own at half size, so the unit takes three pieces with hand-set x
// places. Size 6 is put back at the end because drawGraph sets it only once, before the first
// scale, and the fat and muscle units follow.
void unitBmi(platform::Canvas& target) {
    Print_Text_At(target, 123.4, 148.3, "(kg/m");
    target.SetFontSize(3);
    Print_Text_At(target, 128.9, 148.3, "2");
    target.SetFontSize(6);
    Print_Text_At(target, 129.9, 148.3, ")");
}

// Draws the bars first, then each scale with its unit. A null record is passed where nothing is to
// be exported. Without a row nothing is drawn, not even the scales.
void drawGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, std::span<const Bar_Row> rows,
               const Scales& scales, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    run.step([&] { target.SetFontBold(false); });
    kit::Draw_Bar_Rows(run, target, rs, rows, kGeometry, kShift, record);
    // A Null sex counts as 1. The age starts at 0, the value that leaves out the age-dependent
    // scales below.
    int16_t sex = 1, age = 0;
    run.step([&] { sex = kit::Field_Is_Null(rs, "sex") ? 1 : static_cast<int16_t>(kit::Field_Val(rs, "sex")); });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    // The weight scale, like the muscle scale at the end, uses the fixed numbers at every age,
    // although the procedures behind it have Adult in their names.
    run.step([&] { scales.fixed(44.3f, 138.9f, 70, 1, sex); });
    run.step([&] { unitPercent(target, 140.1); });
    // With an age of 0 or less the BMI and both fat scales are left out together with their units,
    // while their bars stay.
    if (age > 0) {
        run.step([&] { scales.bmi(147.7f, age); });
        run.step([&] { unitBmi(target); });
        for (const uint8_t kind : {uint8_t{3}, uint8_t{4}}) {
            // Age 20 still gets the member's own limits and 21 the fixed numbers. The two forms
            // stand at different heights: percent fat at y 156.1 or 155.6, fat mass at 164.6 or
            // 163.5. The unit keeps one height for both.
            run.step([&] {
                if (age > 20)
                    scales.fixed(44.3f, kind == 3 ? 155.6f : 163.5f, 10, kind, sex);
                else
                    scales.limits(kind == 3 ? 156.1f : 164.6f, kind);
            });
            run.step([&] { unitPercent(target, kind == 3 ? 157.5 : 165.7); });
        }
    }
    run.step([&] { scales.fixed(44.3f, 173.1f, 70, 5, sex); });
    run.step([&] { unitPercent(target, 174.2); });
}

}  // namespace

namespace ModResultPrintPYRANO {
void Graph_Graduation_Mark_Adult_PYRANO(float x, float y, int16_t intStart, uint8_t byteKind, int16_t intSex,
                                        int16_t) {
    scale("Graph_Graduation_Mark_Adult_PYRANO", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { fixedScale(t, x, y, intStart, byteKind, intSex); });
}
void Graph_Graduation_Mark_Kids_PYRANO(float y, uint8_t byteKind) {
    scale("Graph_Graduation_Mark_Kids_PYRANO", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { limitScale(t, y, byteKind); });
}
void Graph_Graduation_Mark_BMI_PYRANO(float y, int16_t intAge) {
    scale("Graph_Graduation_Mark_BMI_PYRANO", Sheet_Page1_Target(), [&](platform::Canvas& t) { bmiScale(t, y, intAge); });
}
void Picture_Print_Measure_Graph_PYRANO(platform::Recordset& rs) {
    // The adult procedure takes a sixth argument that Scales does not have, so a lambda supplies
    // 0; the other two fit as they are.
    const Scales scales{[](float x, float y, int16_t s, uint8_t k, int16_t sex) {
                            Graph_Graduation_Mark_Adult_PYRANO(x, y, s, k, sex, 0);
                        },
                        Graph_Graduation_Mark_Kids_PYRANO, Graph_Graduation_Mark_BMI_PYRANO};
    drawGraph("Picture_Print_Measure_Graph_PYRANO", Sheet_Page1_Target(), rs, kScreenRows, scales,
              &PYRANOPLUS_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Graph_Graduation_Mark_Adult_PYRANO(float x, float y, int16_t intStart, uint8_t byteKind, int16_t intSex,
                                             int16_t) {
    scale("REAL_Graph_Graduation_Mark_Adult_PYRANO", Sheet_Printer(),
          [&](platform::Canvas& t) { fixedScale(t, x, y, intStart, byteKind, intSex); });
}
void REAL_Graph_Graduation_Mark_Kids_PYRANO(float y, uint8_t byteKind) {
    scale("REAL_Graph_Graduation_Mark_Kids_PYRANO", Sheet_Printer(),
          [&](platform::Canvas& t) { limitScale(t, y, byteKind); });
}
void REAL_Graph_Graduation_Mark_BMI_PYRANO(float y, int16_t intAge) {
    scale("REAL_Graph_Graduation_Mark_BMI_PYRANO", Sheet_Printer(), [&](platform::Canvas& t) { bmiScale(t, y, intAge); });
}
void REAL_Picture_Print_Measure_Graph_PYRANO(platform::Recordset& rs) {
    const Scales scales{[](float x, float y, int16_t s, uint8_t k, int16_t sex) {
                            REAL_Graph_Graduation_Mark_Adult_PYRANO(x, y, s, k, sex, 0);
                        },
                        REAL_Graph_Graduation_Mark_Kids_PYRANO, REAL_Graph_Graduation_Mark_BMI_PYRANO};
    // The printer takes the rows with the raised BMI bar and passes no record, so printing leaves
    // the export fields as the screen drawing set them.
    drawGraph("REAL_Picture_Print_Measure_Graph_PYRANO", Sheet_Printer(), rs, kPrinterRows, scales, nullptr);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Graph_Graduation_Mark_Adult_PYRANO_ENG(int16_t intTarget, float x, float y, int16_t intStart, uint8_t byteKind,
                                            int16_t intSex, int16_t) {
    scale("Graph_Graduation_Mark_Adult_PYRANO_ENG", Pyrano_ENG_Target(intTarget),
          [&](platform::Canvas& t) { fixedScale(t, x, y, intStart, byteKind, intSex); });
}
void Graph_Graduation_Mark_Kids_PYRANO_ENG(int16_t intTarget, float y, uint8_t byteKind) {
    scale("Graph_Graduation_Mark_Kids_PYRANO_ENG", Pyrano_ENG_Target(intTarget),
          [&](platform::Canvas& t) { limitScale(t, y, byteKind); });
}
void Graph_Graduation_Mark_BMI_PYRANO_ENG(int16_t intTarget, float y, int16_t intAge) {
    scale("Graph_Graduation_Mark_BMI_PYRANO_ENG", Pyrano_ENG_Target(intTarget),
          [&](platform::Canvas& t) { bmiScale(t, y, intAge); });
}
// One procedure serves both targets: code 2 is the printer, any other the page 1 screen canvas.
// The lambdas pass the same code on, so the scales follow the bars.
void Picture_Print_Measure_Graph_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget) {
    const Scales scales{
        [intTarget](float x, float y, int16_t s, uint8_t k, int16_t sex) {
            Graph_Graduation_Mark_Adult_PYRANO_ENG(intTarget, x, y, s, k, sex, 0);
        },
        [intTarget](float y, uint8_t k) { Graph_Graduation_Mark_Kids_PYRANO_ENG(intTarget, y, k); },
        [intTarget](float y, int16_t age) { Graph_Graduation_Mark_BMI_PYRANO_ENG(intTarget, y, age); }};
    // The screen rows are used for both targets, so the ENGLISH BMI bar stays at 152.4 mm on paper
    // too. Neither target stores export fields.
    drawGraph("Picture_Print_Measure_Graph_PYRANO_ENG", Pyrano_ENG_Target(intTarget), rs, kScreenRows, scales,
              nullptr);
}
}  // namespace ModResultPrintPYRANOENG
