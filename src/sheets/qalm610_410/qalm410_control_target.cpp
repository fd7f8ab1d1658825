// The control-target panel of QALM 410 page 1 (lower right, x 137 to 202): its
// own frame, title and words, then per row (fat mass, muscle mass, weight) the
// measured value, the control amount, the normal range and a bar on the control
// scale with white gaps at the low and top limits, and the fixed comment under
// the frame. Fat and muscle rows are drawn only for a valid measurement. The
// panel is one table by country (words at KOREA, JAPAN and other places; the
// whole panel 2 mm (ENGLISH) or 3 mm lower); on paper every x of the frame, the
// words and the numbers stands 1 mm further right. The SUVO 582 sheet draws it
// too (ENGLISH, GERMAN).
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using kit::Ct_Heading;
using kit::Ct_Source;
using kit::Limit_Record;
using F = SUVO_Field;
constexpr int f(F field) { return static_cast<int>(field); }

enum Column : int { Korea, Japan, Other };

// A word: its key, y (JAPAN's y), size (JAPAN's size) and x by column on screen and on paper.
struct Word {
    const char* key;
    double y, yJapan, size, sizeJapan;
    double x[3], paperX[3];
};
constexpr Word kWords[kit::Ct_Heading_Count] = {
    {"strControlTargetItem", 233.23, 233.23, 8, 8, {141.5, 140.5, 141.5}, {142.5, 141.5, 142.5}},
    {"strControlTargetMBF", 242.7, 242.7, 8, 8, {138.5, 140.4, 139}, {139.5, 141.4, 139.5}},
    {"strControlTargetMuscle", 249.4, 249.8, 8, 8, {140, 140.4, 140.5}, {141, 141.4, 141.5}},
    {"strControlTargetWeight ", 256.7, 256.7, 8, 8, {141.3, 141.5, 140.5}, {142.3, 142.5, 141.1}},
    {"strControlTargetLow", 230.98, 230.98, 7, 8, {154.3, 154.3, 153.3}, {155.3, 155.3, 154.3}},
    {"strControlTargetOptimal", 230.98, 230.98, 7, 8, {164.3, 164.3, 162.5}, {165.3, 165.3, 163.5}},
    {"strControlTargetUpper", 230.98, 230.98, 7, 8, {174.3, 174.3, 174.3}, {175.3, 175.3, 175.3}},
    {"strControlTargetControl", 233.23, 233.23, 8, 8, {187.5, 183, 186}, {188.5, 184, 187}},
    {"strControlTargetFirst", 236.41, 236.41, 7, 8, {154.14, 154.14, 154.14}, {155.14, 155.14, 155.14}},
    {"strControlTargetSecond", 236.41, 236.41, 7, 8, {164.14, 164.14, 164.14}, {165.14, 165.14, 165.14}},
    {"strControlTargetFirst", 236.41, 236.41, 7, 8, {174.14, 174.14, 174.14}, {175.14, 175.14, 175.14}},
};

// The frame on screen: edges, the bar area, the heading's rules, the row rules.
constexpr kit::Ct_Rule kRules[12] = {
    {137, 229.5, 202, 229.5}, {137, 261, 202, 261},     {137, 229.5, 137, 261}, {202, 229.5, 202, 261},
    {152, 229.5, 152, 261},   {182, 229.5, 182, 261},   {152, 235.5, 182, 235.5}, {137, 240, 202, 240},
    {162, 229.5, 162, 240},   {172, 229.5, 172, 240},   {137, 247, 202, 247},   {137, 254, 202, 254},
};

const char* faceOf() {
    if (Country_Is("JAPAN")) return "ＭＳ ゴシック";
    if (Country_Is("ENGLISH")) return "arial";
    return "굴림";
}

kit::Control_Target_Panel panelOf(bool printer) {
    const bool japan = Country_Is("JAPAN");
    const Column column = Country_Is("KOREA") ? Korea : japan ? Japan : Other;
    const double dy = Country_Is("ENGLISH") ? 2 : 3;
    const double px = printer ? 1 : 0;  // paper's shift of the frame and the numbers
    const double jy = japan ? 0.5 : 0;  // JAPAN's values and controls stand lower
    kit::Control_Target_Panel p{};
    // The title on a bar across the frame's top (x 126.3 to 205 from y 223.2; JAPAN
    // from x 131.6, y 226.7), the unit caption at its right, as the page's other
    // sections have their titles.
    p.title = {.key = "strControlTargetTitle", .x = japan ? 133.8 : 128.5, .y = japan ? 227.3 : 223.8, .size = 7,
               .bold = true};
    p.title.bar = japan ? kit::Panel_Title_Bar{131.8, 226.9, 204.8, 231.7} : kit::Panel_Title_Bar{126.5, 223.4, 204.8, 228.2};
    if (printer) p.title.bar = kit::On_Paper(p.title.bar);
    for (size_t i = 0; i < 12; ++i) {
        const kit::Ct_Rule& r = kRules[i];
        p.rules[i] = {r.x1 + px, r.y1 + dy, r.x2 + px, r.y2 + dy};
    }
    p.headings.size = 8;
    // (the German headings fill their 10 mm cells: kept that far off the rules beside them)
    p.headings.ruleMargin = 0.6;
    for (size_t i = 0; i < kit::Ct_Heading_Count; ++i) {
        const Word& w = kWords[i];
        p.headings.items[i] = Ct_Heading{.key = w.key,
                                         .x = (printer ? w.paperX : w.x)[column],
                                         .y = (japan ? w.yJapan : w.y) + dy,
                                         .size = japan ? w.sizeJapan : w.size};
    }
    // The German weight word fills its cell: a millimetre further left it keeps off
    // the rule and the bar that starts there.
    p.headings.items[kit::Ct_Weight_Name].xIn = {{{"GERMAN", printer ? 140.0 : 139.0}}};
    p.units = {.text = "[kg]", .x = 197, .size = 7, .y = {japan ? 227.4 : 223.9}, .lines = 1, .onTitleBar = true};
    p.numbers = {.size = 8, .name = faceOf()};
    const double valueX = 189.5 + px, controlX = 188 + px;
    const auto control = [&](kit::Ct_Control::Kind kind, const char* tenths, double y, int field) {
        return kit::Ct_Control{.kind = kind, .tenths = kit::Column_Source(tenths, "#0.0"), .mask = "##0.0",
                               .x = controlX, .y = y + jy + dy, .field = field};
    };
    const auto range = [&](Ct_Source source, const char* mask, double x, double y, int field) {
        return kit::Ct_Range{.source = source, .mask = mask, .x = x + px, .y = y + dy, .field = field};
    };
    p.rows[0] = {.value = kit::Column_Source("mbf_quantity", "#0.0"),
                 .x = valueX,
                 .y = 240.5 + jy + dy,
                 .control = control(kit::Ct_Control::Tenths, "mbf_control_value", 243.5, f(F::mbf_control)),
                 .range = {{range(kit::Column_Source("mbf_standard_under", "#0.0"), "#0.0", 157, 241,
                                  f(F::control_mbf_low_limit)),
                            range(kit::Column_Source("mbf_standard", "#0.0"), "#0.0", 165, 241,
                                  f(F::control_mbf_standard)),
                            range(kit::Column_Source("mbf_standard_over", "#0.0"), "#0.0", 173, 241,
                                  f(F::control_mbf_top_limit))}},
                 .barValue = kit::Ct_Bar_Value::PercentOfStandard,
                 .barLimits = Limit_Record::MBF,
                 .barY = static_cast<float>(244.5 + dy),
                 .barField = f(F::control_mbf_bar),
                 .validOnly = true};
    p.rows[1] = {.value = kit::Column_Source("muscle_quantity", "#0.0"),
                 .x = valueX,
                 .y = 247.5 + jy + dy,
                 .control = control(kit::Ct_Control::Muscle, nullptr, 250.5, f(F::muscle_control)),
                 .range = {{range(kit::Limit_Source(Limit_Record::SLM, 1), "#0.0", 157, 248,
                                  f(F::control_muscle_low_limit)),
                            range(kit::Limit_Source(Limit_Record::SLM, 2), "#0.0", 165, 248,
                                  f(F::control_muscle_standard)),
                            range(kit::Limit_Source(Limit_Record::SLM, 3), "#0.0", 173, 248,
                                  f(F::control_muscle_top_limit))}},
                 .barLimits = Limit_Record::SLM,
                 .barY = static_cast<float>(251.5 + dy),
                 .barField = f(F::control_muscle_bar),
                 .validOnly = true};
    kit::Ct_Range standard = range(kit::Limit_Source(Limit_Record::Weight, 2), "#00.0", 162, 255,
                                   f(F::control_std_weight));
    standard.suffix = " (STD)";
    p.rows[2] = {.value = kit::Column_Source("weight", "#00.0"),
                 .mask = "#00.0",
                 .x = valueX,
                 .y = 254.5 + jy + dy,
                 .control = control(kit::Ct_Control::Tenths, "weight_control_value", 257.5, f(F::weight_control)),
                 .range = {{standard}},
                 .barLimits = Limit_Record::Weight,
                 .barY = static_cast<float>(258.5 + dy),
                 .barField = f(F::control_weight_bar)};
    p.bars = {.mapper = Get_Xposition_Measure_Control_Target,
              .start = static_cast<float>(152 + px),
              .shift = static_cast<float>(55 + px),
              .end = static_cast<float>(182 + px),
              .marks = {{{162 + px, 162.2 + px}, {172 + px, 172.2 + px}}},
              .noFatBarWithoutStandard = true};
    // The printer twin stores what it draws too, but for the fat and muscle control texts.
    p.record = &SUVO_Measure_Data_For_Interface;
    p.validColumn = "pbf_rate";
    if (printer) p.rows[0].control.field = p.rows[1].control.field = -1;
    p.comment = {.key = "strControlTargetFixedComment", .x = 137, .y = 262 + dy, .step = 2.3,
                 .size = printer ? 5.0 : 6.0};
    return p;
}

}  // namespace

namespace ModResultPrintQALM410 {
void Picture_Print_Measure_Control_target_QALM410(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_QALM410", Sheet_Page1_Target(), rs, panelOf(false));
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Measure_Control_target_QALM410(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_QALM410", Sheet_Printer(), rs,
                             panelOf(true));
}
}  // namespace ModResultPrintQALM410Real
