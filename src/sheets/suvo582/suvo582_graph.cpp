// The bar graph of the SUVO 582 sheet (left, y 152 to 183): weight and BMI
// always, percent body fat and muscle for a valid measurement, each a bar from
// x 31.8 on the five-knot scale this sheet shares with the OMRE 414 sheet (31.8,
// 60, 69.5, 79, 116.5 mm) with its value just right of it, then the rows' nine
// scale labels with ticks and their units. Every x takes the offset of the model
// or country, every y on paper stands 0.3 mm higher. On screen the values and bar
// percentages go into SUVO export fields 31 to 38. The three scale procedures:
// the adult labels counting from a start, the children's percent-fat labels
// shifted by age and the BMI labels from the member's BMI limits.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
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
#include "sheets/suvo582/suvo582_sections.h"

#include <span>

float Get_Geaph_Width_SUVO582(float max, float top, float standard, float low, float min, float value) {
    Fill_LogSave("FUNCTIOM", "Get_Geaph_Width_SUVO582", 4);
    return kit::Scale_Position(kit::kOmre414Scale, "Get_Geaph_Width_SUVO582", max, top, standard, low, min, value);
}

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using SF = SUVO_Field;
constexpr int suvoField(SF field) { return static_cast<int>(field); }

bool suvoRuno() { return strSelectMachine.trimmed().toUpper() == QLatin1String("SUVO RUNO"); }

// ---- Scale marks ----

// The ticks of the children's and BMI scales (low 60, standard 69.5, top 79) and
// where their labels begin; the ticks take the scale's offset, the labels do not.
constexpr float kSuvoFixedTicks[9] = {41.2f, 50.6f, 60, 69.5f, 79, 88.4f, 97.8f, 107.2f, 116.6f};
constexpr float kSuvoKidsLabels[9] = {39.5f, 48.9f, 58.3f, 67.8f, 77.3f, 86.7f, 96.1f, 105.5f, 114.9f};
constexpr float kSuvoBmiLabels[9] = {39.2f, 48.6f, 58, 67.5f, 77, 86.4f, 95.8f, 105.2f, 114.6f};

// The tick offsets of those two scales: SUVO RUNO, then ENGLISH, JAPAN, elsewhere 0.
struct Tick_Offset {
    float runo, english, japan;
};
constexpr Tick_Offset kSuvoKidsOffset{0.7f, 0, 0.5f}, kSuvoBmiOffset{0.7f, 0.7f, 0.5f};

float tickOffset(const Tick_Offset& o) {
    if (suvoRuno()) return o.runo;
    if (Country_Is("ENGLISH")) return o.english;
    if (Country_Is("JAPAN")) return o.japan;
    return 0;
}

Nine_Places suvoFixedPlaces(const float (&labels)[9], float offset) {
    Nine_Places p{};
    for (int i = 0; i < 9; ++i) {
        p.tick[i] = kSuvoFixedTicks[i] + offset;
        p.label[i] = labels[i];
    }
    return p;
}

void suvoKidsScale(platform::Canvas& target, float y, int16_t sex, int16_t age) {
    float values[9];
    kit::Age_Shift_Label_Values(sex, age, values);
    QString labels[9];
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.0");
    kit::Graduation_Nine(target, suvoFixedPlaces(kSuvoKidsLabels, tickOffset(kSuvoKidsOffset)), y, labels);
}

// Two thirds from the minimum to the low limit, low, standard, top, three
// quarters on to the maximum and the maximum, the five between cut to two decimals.
void suvoBmiScale(platform::Canvas& target, float y) {
    float values[9];
    kit::Limit_Label_Values(MeasureInfo_BMI, kit::Thirds::UpFromMin, 2, values);
    QString labels[9];
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
    kit::Graduation_Nine(target, suvoFixedPlaces(kSuvoBmiLabels, tickOffset(kSuvoBmiOffset)), y, labels);
}

// A scale procedure: its trace line and error scope.
template <class Draw>
void suvoScale(const char* name, Draw draw) {
    kit::SectionRun run(name);
    run.step(draw);
}

// ---- Graph ----

constexpr Bar_Row kSuvoBars[] = {
    {"weight", "#00.0", Limit_Record::Weight, 156.5f, 157.7f, 155.8f, suvoField(SF::graph_weight),
     suvoField(SF::graph_weight_bar)},
    {"bmi", "#0.0", Limit_Record::BMI, 165, 166.2f, 164.3f, suvoField(SF::graph_bmi), suvoField(SF::graph_bmi_bar)},
    // Drawn for a valid measurement only; an empty muscle text is no value.
    {"pbf_rate", "#0.0", Limit_Record::PBFRATE, 173.5f, 174.7f, 172.8f, suvoField(SF::graph_pbf),
     suvoField(SF::graph_pbf_bar)},
    {.column = "muscle_quantity", .mask = "#0.0", .record = Limit_Record::SLM, .top = 181.5f, .bottom = 182.7f,
     .labelY = 180.8f, .valueField = suvoField(SF::graph_muscle), .barField = suvoField(SF::graph_muscle_bar),
     .emptyIsNone = true},
};
constexpr int kSuvoAlwaysBars = 2;

constexpr kit::Bar_Scale kSuvoScreenScale{
    .origin = 31.8f, .zero = 31.8f, .full = 116.5f, .mapper = Get_Geaph_Width_SUVO582, .endShifted = true};
constexpr kit::Bar_Scale kSuvoPaperScale = [] {
    kit::Bar_Scale s = kSuvoScreenScale;
    s.dy = -0.3f;
    return s;
}();

// The horizontal offset of the graph, the first line that holds.
struct Graph_Offset {
    float screen, printer;
};
Graph_Offset graphOffset() {
    if (suvoRuno()) return {0.7f, 0.7f};
    if (Country_Is("ENGLISH")) return {0.7f, 0.9f};
    if (Country_Is("JAPAN")) return {0.5f, 0.5f};
    if (Country_Is("CHINA")) return {0.5f, 0.7f};
    if (Country_Is("GERMAN")) return {0.7f, 0.9f};
    return {0, 0.7f};
}

// The scale rows: tick tops (weight, BMI, body fat, muscle) and the first tick of
// the adult rows and the units' x, before the offsets; each unit 1.2 mm under its ticks.
constexpr float kSuvoTickY[4] = {152, 160.2f, 168.5f, 177};
constexpr float kSuvoAdultX = 41.2f, kSuvoUnitX = 121.1f, kSuvoUnitBelow = 1.2f;

void drawSuvoGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintSUVO582;
    using namespace ModResultPrintSUVO582Real;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const Graph_Offset offset = graphOffset();
    const float dx = printer ? offset.printer : offset.screen;
    const float dy = printer ? -0.3f : 0;
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
    });
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    const std::span<const Bar_Row> rows = valid ? std::span<const Bar_Row>(kSuvoBars)
                                                : std::span<const Bar_Row>(kSuvoBars).first(kSuvoAlwaysBars);
    kit::Draw_Bar_Rows(run, target, rs, rows, printer ? kSuvoPaperScale : kSuvoScreenScale, dx,
                       printer ? nullptr : &SUVO_Measure_Data_For_Interface);

    int16_t sex = 1, age = 0;
    run.step([&] {
        if (kit::Field_Is_Null(rs, "sex")) return;
        if (platform::vbCDbl(kit::Field_Text(rs, "sex"))) sex = static_cast<int16_t>(kit::Field_Whole(rs, "sex"));
    });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    const auto adult = printer ? REAL_Graph_Graduation_Mark_Adult_SUVO582 : Graph_Graduation_Mark_Adult_SUVO582;
    const auto kids = printer ? REAL_Graph_Graduation_Mark_Kids_SUVO582 : Graph_Graduation_Mark_Kids_SUVO582;
    const auto bmi = printer ? REAL_Graph_Graduation_Mark_BMI_SUVO582 : Graph_Graduation_Mark_BMI_SUVO582;
    const auto unitY = [&](int row) { return kSuvoTickY[row] + kSuvoUnitBelow + dy; };
    const auto percent = [&](int row) {
        run.step([&] { Print_Text_At(target, kSuvoUnitX + dx, unitY(row), "(%)"); });
    };
    const auto adultRow = [&](int row, int16_t start, uint8_t kind) {
        run.step([&] {
            float x = kSuvoAdultX + dx;
            adult(x, kSuvoTickY[row] + dy, start, kind, sex);
        });
    };
    adultRow(0, 70, 1);
    percent(0);
    if (age > 0) {
        run.step([&] { bmi(kSuvoTickY[1] + dy); });
        // "(kg/m²)" in three pieces, the small 2 between.
        run.step([&] { Print_Text_At(target, kSuvoUnitX + dx, unitY(1), "(kg/m"); });
        run.step([&] { target.SetFontSize(3); });
        run.step([&] { Print_Text_At(target, 126.6 + dx, unitY(1), "2"); });
        run.step([&] { target.SetFontSize(6); });
        run.step([&] { Print_Text_At(target, 127.6 + dx, unitY(1), ")"); });
        if (valid) {
            if (age > 20)
                adultRow(2, 10, 3);
            else
                run.step([&] { kids(kSuvoTickY[2] + dy, sex, age); });
            percent(2);
        }
    }
    if (valid) {
        adultRow(3, 70, 5);
        percent(3);
    }
}

}  // namespace

namespace ModResultPrintSUVO582 {
void Graph_Graduation_Mark_Adult_SUVO582(float& x, float y, int16_t start, uint8_t kind, int16_t sex) {
    suvoScale("Graph_Graduation_Mark_Adult_SUVO582",
              [&] { kit::Graduation_Adult_Nine(Sheet_Page1_Target(), x, y, start, kind, sex); });
}
void Graph_Graduation_Mark_Kids_SUVO582(float y, int16_t sex, int16_t age) {
    suvoScale("Graph_Graduation_Mark_Kids_SUVO582", [&] { suvoKidsScale(Sheet_Page1_Target(), y, sex, age); });
}
void Graph_Graduation_Mark_BMI_SUVO582(float y) {
    suvoScale("Graph_Graduation_Mark_BMI_SUVO582", [&] { suvoBmiScale(Sheet_Page1_Target(), y); });
}
void Picture_Print_Measure_Graph_SUVO582(platform::Recordset& rs) {
    drawSuvoGraph("Picture_Print_Measure_Graph_SUVO582", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Graph_Graduation_Mark_Adult_SUVO582(float& x, float y, int16_t start, uint8_t kind, int16_t sex) {
    suvoScale("REAL_Graph_Graduation_Mark_Adult_SUVO582",
              [&] { kit::Graduation_Adult_Nine(Sheet_Printer(), x, y, start, kind, sex); });
}
void REAL_Graph_Graduation_Mark_Kids_SUVO582(float y, int16_t sex, int16_t age) {
    suvoScale("REAL_Graph_Graduation_Mark_Kids_SUVO582", [&] { suvoKidsScale(Sheet_Printer(), y, sex, age); });
}
void REAL_Graph_Graduation_Mark_BMI_SUVO582(float y) {
    suvoScale("REAL_Graph_Graduation_Mark_BMI_SUVO582", [&] { suvoBmiScale(Sheet_Printer(), y); });
}
void REAL_Picture_Print_Measure_Graph_SUVO582(platform::Recordset& rs) {
    drawSuvoGraph("REAL_Picture_Print_Measure_Graph_SUVO582", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintSUVO582Real
