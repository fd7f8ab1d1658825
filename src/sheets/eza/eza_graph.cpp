// The muscle-and-fat graph of the EZA sheet: bars of weight, BMI, percent body
// fat and muscle on the EZA scale (knots 29.3 / 60.5 / 71.75 / 82 / 118 mm), and
// under each row its nine labels with ticks. The bars are the engine's bar rows
// on the EZA geometry; the scales are tables of label places and value rules.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using F = EZA_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// ---- Scales ----

// Gaps after each point of the adult scale: its points lie at x + these.
constexpr float kAdultSteps[9] = {0, 10.4f, 20.8f, 31.55f, 42.3f, 51.3f, 60.3f, 69.3f, 78.3f};

constexpr Nine_Places kLimitPlaces{{40.0f, 50.4f, 60.8f, 72.05f, 82.3f, 91.3f, 100.3f, 109.3f, 118.3f},
                                   {38.3f, 48.7f, 59.1f, 70.35f, 80.6f, 89.6f, 98.6f, 107.6f, 117.2f}};
// The same places as kLimitPlaces moved 0.3 mm left, tick and label alike, so a shift of 0.3 turns
// this table into that one.
constexpr Nine_Places kPrinterBmiPlaces{{39.7f, 50.1f, 60.5f, 71.75f, 82.0f, 91.0f, 100.0f, 109.0f, 118.0f},
                                        {38.0f, 48.4f, 58.8f, 70.05f, 80.3f, 89.3f, 98.3f, 107.3f, 116.9f}};
// Same ticks as the printer's BMI table, but here the ninth label also keeps the full 1.7 mm gap:
// 118.0 - 1.7 = 116.3.
constexpr Nine_Places kKidsPlaces{{39.7f, 50.1f, 60.5f, 71.75f, 82.0f, 91.0f, 100.0f, 109.0f, 118.0f},
                                  {38.0f, 48.4f, 58.8f, 70.05f, 80.3f, 89.3f, 98.3f, 107.3f, 116.3f}};

using Labels = QString[9];

// Places are worked out from the first point, so this scale follows the caller's dx, unlike the
// table-based ones. With x = 39.7 the first tick is at 39.7, the fifth at 82.0 and the ninth at
// 118.0, and the first label starts at 38.0.
void adultScale(platform::Canvas& target, float x, float y, int16_t start, uint8_t kind, int16_t sex) {
    Nine_Places places{};
    Labels labels;
    for (int i = 0; i < 9; ++i) {
        places.tick[i] = x + kAdultSteps[i];
        places.label[i] = places.tick[i] - 1.7f;
        const float value = kit::Adult_Label_Value(start, kind, sex, i);
        // Row kind 3, percent body fat, is forced to one decimal; the other kinds leave the
        // number's form to Printed_Value.
        labels[i] = kind == 3 ? platform::vbFormat(value, "#0.0") : kit::Printed_Value(value);
    }
    kit::Graduation_Nine(target, places, y, labels, true);
}

// Thirds below the low limit and quarters above the top limit, cut to `decimals`.
void limitScale(platform::Canvas& target, const Nine_Places& places, float y, const MeasureInfo_Limit_Structure& r,
                int16_t decimals, const char* format) {
    float values[9];
    // `decimals` cuts the values and `format` prints them, so the two must be changed together:
    // BMI uses 2 with "#0.00", percent body fat 1 with "#0.0". The limit record must already hold
    // this member's limits when the scale is drawn.
    kit::Limit_Label_Values(r, kit::Thirds::UpFromMin, decimals, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], format);
    kit::Graduation_Nine(target, places, y, labels);
}

// Works on a copy, since the tables are constants shared by every call. Ticks and labels move by
// the same amount, which keeps the gap between them.
Nine_Places shifted(const Nine_Places& places, float r) {
    Nine_Places p = places;
    for (int i = 0; i < 9; ++i) {
        p.tick[i] += r;
        p.label[i] += r;
    }
    return p;
}

// A scale procedure: its trace line and error scope.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    run.step([&] { draw(target); });
}

// ---- Graph ----

constexpr Bar_Row kWeightBmiRows[] = {
    {"weight", "#00.0", Limit_Record::Weight, 162.5f, 163.7f, 162, f(F::graph_weight), f(F::graph_weight_bar)},
    {"bmi", "#0.0", Limit_Record::BMI, 171, 172.2f, 170.5f, f(F::graph_bmi), f(F::graph_bmi_bar)},
};
// Kept apart from weight and BMI because this row is drawn only for a valid body-fat reading.
constexpr Bar_Row kFatRow[] = {
    {"pbf_rate", "#0.0", Limit_Record::PBFRATE, 179.5f, 180.7f, 179, f(F::graph_pbf), f(F::graph_pbf_bar)},
};
// The single-bar form of the muscle row; for GERMAN the two-bar table below takes its place, never
// both.
constexpr Bar_Row kMuscleRow[] = {
    {"muscle_quantity", "#0.0", Limit_Record::SLM, 187.5f, 188.7f, 187, f(F::graph_muscle), f(F::graph_muscle_bar)},
};
// GERMAN: a thinner muscle bar under the lean-mass bar in percent of its standard.
// The two bars end close to each other: their labels stand at 6 points, the lower
// one level with its bar, so that they read as two. Only the TRELLIMAR 527 record
// carries the percentage (and only when its analyser row was laid out for GERMAN):
// the others keep the 0 a measurement is saved with, and draw the muscle bar alone.
constexpr Bar_Row kGermanMuscleRows[] = {
    {"muscle_quantity", "#0.0", Limit_Record::SLM, 189.6f, 190.6f, 189.1f, f(F::graph_muscle), f(F::graph_muscle_bar),
     6},
    {.column = "lbm_graph_percent", .mask = "#0.0", .record = Limit_Record::SLM, .top = 187.5f, .bottom = 188.5f,
     .labelY = 186.6f, .fontSize = 6, .valueMapper = Get_Geaph_Width_Percent_EZA, .zeroIsUnsent = true},
};

struct Graph_Kind {
    const char* name;
    bool printer, japanSheet;
};

// The defaults hold for whatever readRow does not get to assign: no fat or muscle rows, the male
// code 1 for the scales, and an age of 0, which leaves out the BMI and fat scales.
struct Row_Values {
    bool valid = false;
    int16_t sex = 1, age = 0;
};

// Each field has its own step, so the three reads are separate units of the run and each has a
// usable default.
Row_Values readRow(kit::SectionRun& run, const platform::Recordset& rs) {
    Row_Values v;
    run.step([&] { v.valid = kit::Body_Fat_Valid(rs); });
    // A null sex counts as 1, male, so the weight and muscle scales still get a sex code to choose
    // their labels by.
    run.step([&] { v.sex = kit::Field_Is_Null(rs, "sex") ? 1 : static_cast<int16_t>(kit::Field_Whole(rs, "sex")); });
    run.step([&] { v.age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    return v;
}

// "(kg/m²)" with its small 2, at (x, y), (x2, y) and (x3, y).
void bmiUnit(platform::Canvas& target, double x, double x2, double x3, double y) {
    Print_Text_At(target, x, y, "(kg/m");
    target.SetFontSize(3);
    Print_Text_At(target, x2, y, "2");
    // Back to the 6 points the callers set once before the scales; the closing bracket and the
    // "(%)" units drawn later rely on it.
    target.SetFontSize(6);
    Print_Text_At(target, x3, y, ")");
}

// Weight and BMI come first and need no valid body-fat reading. `record` is the export record the
// rows are given; the printer procedure passes null.
void drawBars(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, const Row_Values& v,
              const kit::Bar_Scale& geometry, float dx, bool german, FixedFieldRecord* record) {
    kit::Draw_Bar_Rows(run, target, rs, kWeightBmiRows, geometry, dx, record);
    // The callers test the same flag before the fat and muscle scales, so those bars and their
    // scales appear or vanish together.
    if (!v.valid) return;
    kit::Draw_Bar_Rows(run, target, rs, kFatRow, geometry, dx, record);
    if (german)
        kit::Draw_Bar_Rows(run, target, rs, kGermanMuscleRows, geometry, dx, record);
    else
        kit::Draw_Bar_Rows(run, target, rs, kMuscleRow, geometry, dx, record);
}

// Shared body of the screen procedure and its printer twin. `target` and `printer` must agree:
// bars and units go to `target`, while the scale procedures chosen by `printer` look up their own
// canvas, so a mismatch would split the graph over two outputs.
void standardGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintEZACommon;
    using namespace ModResultPrintEZACommonReal;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const bool german = Country_Is("GERMAN");
    // A country not named below keeps 0 for both, which puts its graph 6 mm lower than the others.
    float dx = 0, dy = 0;
    if (german) dx = 0.8f, dy = -6;
    // ETC COUNTRY's background is drawn as the others': its bars stand as theirs.
    else if (Country_Is("KOREA") || Country_Is("JAPAN") || Country_Is("ENGLISH") || Country_Is("CHINA") ||
             Country_Is("ETC COUNTRY"))
        dx = 0.2f, dy = -6;
    run.step([&] {
        if (!printer) target.SetFontName("Arial");
        target.SetFontBold(false);
        target.SetFontSize(9);
    });
    const Row_Values v = readRow(run, rs);
    // The vertical shift travels inside the geometry, the horizontal one as a separate argument to
    // each row call. The scales and units below add them by hand, so a new shift has to be applied
    // in both places.
    const kit::Bar_Scale geometry{.origin = 29.1f, .zero = 29.3f, .full = 118, .mapper = Get_Geaph_Width_EZA,
                                  .dy = dy, .nullDrawn = true, .endShifted = true};
    drawBars(run, target, rs, v, geometry, dx, german, printer ? nullptr : &EZA_Data_For_Interface);
    // The bars were set up at 9 points; scales and units are lettered at 6, and nothing after this
    // sets the size again except bmiUnit, which restores it.
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    const auto adult = printer ? REAL_Graph_Graduation_Mark_Adult_EZA : Graph_Graduation_Mark_Adult_EZA;
    // With dx 0.2 and dy -6 the weight scale starts at x 39.9, y 152.
    run.step([&] { adult(39.7f + dx, 158 + dy, 70, 1, v.sex); });
    run.step([&] { Print_Text_At(target, 121.1 + dx, 159.3 + dy, "(%)"); });
    // Without a positive age the BMI bar stays, but its scale and unit are left out.
    if (v.age > 0) {
        run.step([&] { (printer ? REAL_Graph_Graduation_Mark_BMI_EZA : Graph_Graduation_Mark_BMI_EZA)(166.5f + dy); });
        run.step([&] { bmiUnit(target, 123 + dx, 128.3 + dx, 129 + dx, 167.8 + dy); });
    }
    // The fat scale needs both conditions, an age and a valid reading, whereas the muscle scale
    // below needs only the valid reading.
    if (v.age > 0 && v.valid) {
        run.step([&] {
            (printer ? REAL_Graph_Graduation_Mark_Adult_PBF_EZA : Graph_Graduation_Mark_Adult_PBF_EZA)(175 + dy);
        });
        run.step([&] { Print_Text_At(target, 121.8 + dx, 176.3 + dy, "(%)"); });
    }
    if (v.valid) {
        run.step([&] { adult(39.7f + dx, 183.2f + dy, 70, 5, v.sex); });
        run.step([&] { Print_Text_At(target, 121.1 + dx, 184.5 + dy, "(%)"); });
    }
}

}  // namespace

namespace ModResultPrintEZACommon {

void Graph_Graduation_Mark_Adult_EZA(float x, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("Graph_Graduation_Mark_Adult_EZA", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { adultScale(t, x, y, start, kind, sex); });
}
void Graph_Graduation_Mark_Adult_PBF_EZA(float y) {
    scale("Graph_Graduation_Mark_Adult_PBF_EZA", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { limitScale(t, kLimitPlaces, y, MeasureInfo_PBFRATE, 1, "#0.0"); });
}
// Takes its labels from the shared BMI limits, so the section that fills them has to run before
// the graph.
void Graph_Graduation_Mark_BMI_EZA(float y) {
    scale("Graph_Graduation_Mark_BMI_EZA", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { limitScale(t, kLimitPlaces, y, MeasureInfo_BMI, 2, "#0.00"); });
}

void Picture_Print_Measure_Graph_EZA(platform::Recordset& rs) {
    standardGraph("Picture_Print_Measure_Graph_EZA", Sheet_Page1_Target(), rs, false);
}

}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {

void REAL_Graph_Graduation_Mark_Adult_EZA(float x, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("REAL_Graph_Graduation_Mark_Adult_EZA", Sheet_Printer(),
          [&](platform::Canvas& t) { adultScale(t, x, y, start, kind, sex); });
}
// Uses the screen's places unchanged; unlike the BMI scale on paper it has no exception for JAPAN.
void REAL_Graph_Graduation_Mark_Adult_PBF_EZA(float y) {
    scale("REAL_Graph_Graduation_Mark_Adult_PBF_EZA", Sheet_Printer(),
          [&](platform::Canvas& t) { limitScale(t, kLimitPlaces, y, MeasureInfo_PBFRATE, 1, "#0.0"); });
}
void REAL_Graph_Graduation_Mark_BMI_EZA(float y) {
    // On paper the BMI labels sit 0.3 mm to the right, except in JAPAN.
    const float r = Country_Is("JAPAN") ? 0 : 0.3f;
    // Outside JAPAN the first tick lands on 39.7 + 0.3 = 40.0, the same as on the screen; in JAPAN
    // it stays at 39.7.
    scale("REAL_Graph_Graduation_Mark_BMI_EZA", Sheet_Printer(),
          [&](platform::Canvas& t) { limitScale(t, shifted(kPrinterBmiPlaces, r), y, MeasureInfo_BMI, 2, "#0.00"); });
}

void REAL_Picture_Print_Measure_Graph_EZA(platform::Recordset& rs) {
    standardGraph("REAL_Picture_Print_Measure_Graph_EZA", Sheet_Printer(), rs, true);
}

}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {

void Graph_Graduation_Mark_Adult_EZA461_JPN(int16_t target, float x, float y, int16_t start, uint8_t kind,
                                            int16_t sex) {
    scale("Graph_Graduation_Mark_Adult_EZA461_JPN", EZA461_JPN_Target(target),
          [&](platform::Canvas& t) { adultScale(t, x, y, start, kind, sex); });
}

// The labels are computed from the strApplyBMI setting and the age instead of being read from
// MeasureInfo_BMI as on the standard sheet.
void Graph_Graduation_Mark_BMI_EZA461_JPN(int16_t target, float y, int16_t age) {
    scale("Graph_Graduation_Mark_BMI_EZA461_JPN", EZA461_JPN_Target(target), [&](platform::Canvas& t) {
        double values[9];
        kit::BMI_Label_Values(strApplyBMI, age, values);
        Labels labels;
        for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
        kit::Graduation_Nine(t, kLimitPlaces, y, labels);
    });
}

// Here the labels come from sex and age, not from the MeasureInfo_PBFRATE limits.
void Graph_Graduation_Mark_Kids_EZA461_JPN(int16_t target, float y, int16_t sex, int16_t age) {
    scale("Graph_Graduation_Mark_Kids_EZA461_JPN", EZA461_JPN_Target(target), [&](platform::Canvas& t) {
        float values[9];
        kit::Age_Shift_Label_Values(sex, age, values);
        Labels labels;
        for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.0");
        kit::Graduation_Nine(t, kKidsPlaces, y, labels);
    });
}

void Picture_Print_Measure_Graph_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    // The scale procedures resolve the target number again for themselves, so they must be handed
    // the same number for bars and scales to share one canvas.
    platform::Canvas& canvas = EZA461_JPN_Target(target);
    kit::SectionRun run("Picture_Print_Measure_Graph_EZA461_JPN", &canvas);
    if (!kit::Has_Row(rs)) return;
    // One fixed shift for every country, since this sheet has no country cases in its graph.
    constexpr float dx = 0.6f, dy = -5.3f;
    run.step([&] {
        canvas.SetFontBold(false);
        canvas.SetFontSize(9);
    });
    const Row_Values v = readRow(run, rs);
    const kit::Bar_Scale geometry{.origin = 29.1f, .zero = 29.3f, .full = 118, .mapper = Get_Geaph_Width_EZA461_JPN,
                                  .dy = dy, .nullDrawn = true, .endShifted = true};
    // The export record is passed for every target, the printer included, and the GERMAN pair of
    // muscle bars is never used here.
    drawBars(run, canvas, rs, v, geometry, dx, false, &EZA_Data_For_Interface);
    run.step([&] {
        canvas.SetFontSize(6);
        canvas.SetFontBold(false);
    });
    run.step([&] { Graph_Graduation_Mark_Adult_EZA461_JPN(target, 39.7f + dx, 158.2f + dy, 70, 1, v.sex); });
    run.step([&] { Print_Text_At(canvas, 121.1 + dx, 159.3 + dy, "(%)"); });
    if (v.age > 0) {
        run.step([&] { Graph_Graduation_Mark_BMI_EZA461_JPN(target, 166.3f + dy, v.age); });
        run.step([&] { bmiUnit(canvas, 123 + dx, 128.8 + dx, 129.5 + dx, 167.5 + dy); });
    }
    if (v.age > 0 && v.valid) {
        run.step([&] {
            // Age 21 and over gets the fixed adult scale, ages 1 to 20 the scale by sex and age; 0
            // or less was already excluded above. The adult scale moves with dx, to a first tick
            // at 40.3, while the other stays at its table places from 39.7.
            if (v.age > 20)
                Graph_Graduation_Mark_Adult_EZA461_JPN(target, 39.7f + dx, 174.8f + dy, 10, 3, v.sex);
            else
                Graph_Graduation_Mark_Kids_EZA461_JPN(target, 174.8f + dy, v.sex, v.age);
        });
        run.step([&] { Print_Text_At(canvas, 121.1 + dx, 176.3 + dy, "(%)"); });
    }
    if (v.valid) {
        // Same start value 70 as the weight scale, but row kind 5 selects the muscle labels; age
        // plays no part.
        run.step([&] { Graph_Graduation_Mark_Adult_EZA461_JPN(target, 39.7f + dx, 183.2f + dy, 70, 5, v.sex); });
        run.step([&] { Print_Text_At(canvas, 121.1 + dx, 184.5 + dy, "(%)"); });
    }
}

}  // namespace ModResultPrintEZA461JPN
