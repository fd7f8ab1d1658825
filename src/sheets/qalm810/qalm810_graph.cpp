// The measurement graph of QALM 810 page 1 (left, y 134 to 176): bars of weight,
// BMI, percent body fat, fat mass (mapped as a percentage of the standard
// weight) and muscle on the QALM 810 scale (knots 27.4 / 58 / 68.55 / 79.1 /
// 113.6 mm), each value just right of its bar, and above each bar its nine scale
// labels with ticks and its unit. On screen the values and bar percentages go
// into export fields 31 to 40. The three scale procedures serve other sheets too.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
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
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using kit::Nine_Places;
using F = CORVA_NIL_810_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// ---- Scale marks ----

// The adult ticks stand at the caller's first tick plus these.
constexpr float kAdultSteps[9] = {0, 10.55f, 21.1f, 31.65f, 42.2f, 50.7f, 59.2f, 67.7f, 76.2f};
// The children's and BMI ticks: low limit at 58, standard 68.55, top 79.1.
constexpr float kKidsTicks[9] = {36.9f, 47.45f, 58, 68.55f, 79.1f, 87.6f, 96.1f, 104.6f, 113.6f};

using Labels = QString[9];

// The children's scales stand 2.7 mm right in the countries whose sheets move
// the graph, and on the QALM 610 sheets that share these procedures.
float kidsShift() {
    for (const char* c : {"JAPAN", "ENGLISH", "GERMAN", "KOREA"})
        if (Country_Is(c)) return 2.7f;
    return strSelectMachine.trimmed().toUpper() == QLatin1String("QALM 610") ? 2.7f : 0;
}

Nine_Places kidsPlaces(float labelLead) {
    const float c = kidsShift();
    Nine_Places p{};
    for (int i = 0; i < 9; ++i) {
        p.tick[i] = kKidsTicks[i] + c;
        p.label[i] = kKidsTicks[i] - labelLead + c;
    }
    return p;
}

void adultScale(platform::Canvas& target, float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    Nine_Places places{};
    Labels labels;
    for (int i = 0; i < 9; ++i) {
        places.tick[i] = x0 + kAdultSteps[i];
        places.label[i] = places.tick[i] - 1.7f;
        labels[i] = kit::Printed_Value(kit::Adult_Label_Value(start, kind, sex, i));
    }
    kit::Graduation_Nine(target, places, y, labels, true);
}

// Thirds below the low limit and quarters above the top, cut to one decimal,
// printed as their shortest text.
void kidsScale(platform::Canvas& target, float y, uint8_t kind) {
    float values[9];
    kit::Limit_Label_Values(kind == 4 ? MeasureInfo_MBF : MeasureInfo_PBFRATE, kit::Thirds::DownFromLow, 1, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbCStr(values[i]);
    kit::Graduation_Nine(target, kidsPlaces(1.7f), y, labels);
}

void bmiScale(platform::Canvas& target, float y, int16_t age) {
    double values[9];
    kit::BMI_Label_Values(strApplyBMI, age, values);
    Labels labels;
    for (int i = 0; i < 9; ++i) labels[i] = platform::vbFormat(values[i], "#0.00");
    kit::Graduation_Nine(target, kidsPlaces(2.0f), y, labels);
}

// A scale procedure: its trace line and error scope.
template <class Draw>
void scale(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    run.step([&] { draw(target); });
}

// ---- Graph ----

// The five rows: bar top and bottom, the value's top; the fat mass is mapped in
// percent of the standard weight, its text stays the mass.
constexpr Bar_Row weight{"weight", "#00.0", Limit_Record::Weight, 140, 141, 139, f(F::graph_weight),
                         f(F::graph_weight_bar)};
constexpr Bar_Row bmi{"bmi", "#0.0", Limit_Record::BMI, 148.5f, 149.5f, 147.7f, f(F::graph_bmi), f(F::graph_bmi_bar)};
constexpr Bar_Row pbf{"pbf_rate", "#0.0", Limit_Record::PBFRATE, 157.1f, 158.1f, 156.2f, f(F::graph_pbf),
                      f(F::graph_pbf_bar)};
// (its value 0.3 mm higher than the bar's place gives it: lower, the Japanese face's
// digits reach the ticks of the muscle's scale under it)
constexpr Bar_Row mbf(float top) {
    return {"mbf_quantity", "#0.0", Limit_Record::MBF, top, 166.5f, 164.3f, f(F::graph_mbf), f(F::graph_mbf_bar), 0,
            nullptr, kit::Bar_Value::PercentOfStandardWeight};
}
// An empty muscle text stays empty, as a Null one.
constexpr Bar_Row muscle(float top) {
    return {.column = "muscle_quantity", .mask = "#0.0", .record = Limit_Record::SLM, .top = top, .bottom = 175,
            .labelY = 173.2f, .valueField = f(F::graph_muscle), .barField = f(F::graph_muscle_bar),
            .emptyIsNone = true};
}
constexpr Bar_Row kRows[] = {weight, bmi, pbf, mbf(165.5f), muscle(174)};
// JAPAN, ENGLISH and GERMAN: the fat-mass and muscle bars 0.2 mm taller.
constexpr Bar_Row kRowsWest[] = {weight, bmi, pbf, mbf(165.3f), muscle(173.8f)};

constexpr kit::Bar_Scale kScale{.origin = 26.3f, .zero = 26.3f, .full = 113.6f, .mapper = Get_Geaph_Width_QALM810,
                                .nullDrawn = true, .endShifted = true};

// The scale rows' tick tops and unit tops, weight to muscle.
struct Scale_Rows {
    float tick[5], unit[5];
};
constexpr Scale_Rows kScaleRowsChina{{135.2f, 144, 152.5f, 161.2f, 169.7f}, {136.2f, 145.4f, 153.8f, 162.5f, 171}};
constexpr Scale_Rows kScaleRowsKorea{{134.7f, 143, 151.7f, 160.2f, 168.4f}, {135.7f, 143.5f, 152.5f, 160.8f, 169.5f}};
constexpr Scale_Rows kScaleRowsKoreaPaper{{134.7f, 143, 151.5f, 160, 168.5f},
                                          {135.7f, 143.5f, 152.5f, 160.8f, 169.5f}};
// JAPAN: the last three rows' ticks as the Korean screen's, under the values the
// Japanese face inks lower above them.
constexpr Scale_Rows kScaleRowsJapan{{134.7f, 142.5f, 151.7f, 160.2f, 168.4f}, {135.7f, 143.5f, 152.5f, 160.8f, 169.5f}};

const Scale_Rows& scaleRowsOf(bool printer) {
    if (Country_Is("JAPAN")) return kScaleRowsJapan;
    if (Country_Is("KOREA") || Country_Is("GERMAN") || Country_Is("ENGLISH"))
        return printer ? kScaleRowsKoreaPaper : kScaleRowsKorea;
    return kScaleRowsChina;
}

// The country offset Q of every x.
float offsetOf(bool printer) {
    if (Country_Is("JAPAN")) return 2.7f;
    if (Country_Is("ENGLISH") || Country_Is("GERMAN")) return printer ? 2.9f : 3;
    if (Country_Is("KOREA")) return printer ? 2.7f : 3;
    return 0;
}

QString faceOf() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH") || Country_Is("GERMAN")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

// "(kg/m²)" in three pieces, the small 2 between; GERMAN smaller and lower, and
// starting where the others' does, clear of the last BMI label before it.
void bmiUnit(platform::Canvas& target, float q, float y) {
    const bool german = Country_Is("GERMAN");
    const double size = german ? 5 : 6;
    if (german) y = 144.2f;
    target.SetFontSize(size);
    Print_Text_At(target, 119.1 + q, y, "(kg/m");
    target.SetFontSize(german ? 2 : 3);
    Print_Text_At(target, (german ? 123.7 : 124.8) + q, y, "2");
    target.SetFontSize(size);
    Print_Text_At(target, (german ? 124.1 : 125.6) + q, y, ")");
    if (german) target.SetFontSize(6);
}

void drawGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    using namespace ModResultPrintQALM810;
    using namespace ModResultPrintQALM810Real;
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const float q = offsetOf(printer);
    run.step([&] { target.SetFontName(faceOf()); });
    const bool west = Country_Is("JAPAN") || Country_Is("ENGLISH") || Country_Is("GERMAN");
    if (west)
        kit::Draw_Bar_Rows(run, target, rs, kRowsWest, kScale, q, printer ? nullptr : &CORVA_NIL_810_Data_For_Interface);
    else
        kit::Draw_Bar_Rows(run, target, rs, kRows, kScale, q, printer ? nullptr : &CORVA_NIL_810_Data_For_Interface);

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
    const Scale_Rows& rows = scaleRowsOf(printer);
    const float x0 = 36.9f + q;
    const auto adult = printer ? REAL_Graph_Graduation_Mark_Adult_QALM810 : Graph_Graduation_Mark_Adult_QALM810;
    const auto kids = printer ? REAL_Graph_Graduation_Mark_Kids_QALM810 : Graph_Graduation_Mark_Kids_QALM810;
    const auto bmiMarks = printer ? REAL_Graph_Graduation_Mark_BMI_QALM810 : Graph_Graduation_Mark_BMI_QALM810;
    const auto unit = [&](int row) {
        run.step([&] { Print_Text_At(target, 117.1 + q, rows.unit[row], "(%)"); });
    };
    run.step([&] { adult(x0, rows.tick[0], 70, 1, sex); });
    unit(0);
    if (age > 0) {
        run.step([&] { bmiMarks(rows.tick[1], age); });
        run.step([&] { bmiUnit(target, q, rows.unit[1]); });
        for (uint8_t kind : {uint8_t{3}, uint8_t{4}}) {
            const int row = kind - 1;
            run.step([&] {
                if (age > 20)
                    adult(x0, rows.tick[row], 10, kind, sex);
                else
                    kids(rows.tick[row], kind);
            });
            unit(row);
        }
    }
    run.step([&] { adult(x0, rows.tick[4], 70, 5, sex); });
    unit(4);
}

}  // namespace

namespace ModResultPrintQALM810 {
void Graph_Graduation_Mark_Adult_QALM810(float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("Graph_Graduation_Mark_Adult_QALM810", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { adultScale(t, x0, y, start, kind, sex); });
}
void Graph_Graduation_Mark_Kids_QALM810(float y, uint8_t kind) {
    scale("Graph_Graduation_Mark_Kids_QALM810", Sheet_Page1_Target(),
          [&](platform::Canvas& t) { kidsScale(t, y, kind); });
}
void Graph_Graduation_Mark_BMI_QALM810(float y, int16_t age) {
    scale("Graph_Graduation_Mark_BMI_QALM810", Sheet_Page1_Target(), [&](platform::Canvas& t) { bmiScale(t, y, age); });
}
void Picture_Print_Measure_Graph_QALM810(platform::Recordset& rs) {
    drawGraph("Picture_Print_Measure_Graph_QALM810", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Graph_Graduation_Mark_Adult_QALM810(float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
    scale("REAL_Graph_Graduation_Mark_Adult_QALM810", Sheet_Printer(),
          [&](platform::Canvas& t) { adultScale(t, x0, y, start, kind, sex); });
}
void REAL_Graph_Graduation_Mark_Kids_QALM810(float y, uint8_t kind) {
    scale("REAL_Graph_Graduation_Mark_Kids_QALM810", Sheet_Printer(),
          [&](platform::Canvas& t) { kidsScale(t, y, kind); });
}
void REAL_Graph_Graduation_Mark_BMI_QALM810(float y, int16_t age) {
    scale("REAL_Graph_Graduation_Mark_BMI_QALM810", Sheet_Printer(), [&](platform::Canvas& t) { bmiScale(t, y, age); });
}
void REAL_Picture_Print_Measure_Graph_QALM810(platform::Recordset& rs) {
    drawGraph("REAL_Picture_Print_Measure_Graph_QALM810", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintQALM810Real
