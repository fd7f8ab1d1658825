// The control-target panel of SUVO 582 page 1 (lower right): fat mass, muscle
// mass and weight with their ranges, bars on the control scale and control
// amounts (the fat and muscle rows only for a valid measurement), then the fixed
// comment under the table ("|" parts one under another). KOREA frames it at x 138
// to 198 from y 229.5; JAPAN 1 mm further left and 3 mm lower with a wider control
// column, larger words and one "[kg]" over the table; CHINA moves a few words and,
// on screen, the values and controls 0.5 mm higher. The screen writes SUVO export
// fields 64 to 76; on paper the fixed comment (KOREA, CHINA) is smaller.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_sections.h"

namespace {

using SF = SUVO_Field;
using kit::Column_Source;
using kit::Limit_Record;
using kit::Limit_Source;

constexpr int sf(SF field) { return static_cast<int>(field); }

// ---- KOREA ----

constexpr kit::Control_Target_Panel kKorea{
    .title = {.key = "strControlTargetTitle", .x = 133, .y = 225, .size = 10, .bold = true},
    .rules = {{
        {138, 229.5, 198, 229.5}, {138, 261, 198, 261}, {138, 229.5, 138, 261}, {198, 229.5, 198, 261},
        {153, 229.5, 153, 261},   {183, 229.5, 183, 261}, {153, 235.5, 183, 235.5}, {138, 240, 198, 240},
        {163, 229.5, 163, 240},   {173, 229.5, 173, 240}, {138, 247, 198, 247},     {138, 254, 198, 254},
    }},
    .headings = {
        .size = 8,
        .items = {{
            {.key = "strControlTargetItem", .x = 141.5, .y = 233.23},
            {.key = "strControlTargetMBF", .x = 140, .y = 240.7},
            {.key = "strControlTargetMuscle", .x = 141.4, .y = 247.8},
            {.key = "strControlTargetWeight ", .x = 141.4, .y = 254.7},
            {.key = "strControlTargetLow", .x = 155.3, .y = 230.98},
            {.key = "strControlTargetOptimal", .x = 165.3, .y = 230.98},
            {.key = "strControlTargetUpper", .x = 175.3, .y = 230.98},
            {.key = "strControlTargetControl", .x = 186.5, .y = 233.23},
            {.key = "strControlTargetFirst", .x = 154.64, .y = 236.41},
            {.key = "strControlTargetSecond", .x = 164.64, .y = 236.41},
            {.key = "strControlTargetFirst", .x = 174.64, .y = 236.41},
        }},
    },
    .units = {.x = 143.14, .size = 7, .y = {244, 251, 258}},
    .numbers = {.size = 8, .name = "굴림"},
    .rows = {{
        {.value = Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 186.5, .y = 241,
         .control = {.tenths = Column_Source("mbf_control_value", "#0.0"), .mask = "##0.0", .x = 185.9, .y = 244,
                     .field = sf(SF::mbf_control)},
         .range = {{
             {.source = Column_Source("mbf_standard_under", "#0.0"), .mask = "#0.0", .x = 158, .y = 241,
              .field = sf(SF::control_mbf_low_limit)},
             {.source = Column_Source("mbf_standard", "#0.0"), .mask = "#0.0", .x = 166, .y = 241,
              .field = sf(SF::control_mbf_standard)},
             {.source = Column_Source("mbf_standard_over", "#0.0"), .mask = "#0.0", .x = 174, .y = 241,
              .field = sf(SF::control_mbf_top_limit)},
         }},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = Limit_Record::MBF, .barY = 244.5f,
         .barField = sf(SF::control_mbf_bar), .validOnly = true},
        {.value = Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 186.5, .y = 248,
         .control = {.kind = kit::Ct_Control::Muscle, .mask = "##0.0", .x = 185.9, .y = 251,
                     .field = sf(SF::muscle_control)},
         .range = {{
             {.source = Limit_Source(Limit_Record::SLM, 1), .mask = "#0.0", .x = 158, .y = 248,
              .field = sf(SF::control_muscle_low_limit)},
             {.source = Limit_Source(Limit_Record::SLM, 2), .mask = "#0.0", .x = 166, .y = 248,
              .field = sf(SF::control_muscle_standard)},
             {.source = Limit_Source(Limit_Record::SLM, 3), .mask = "#0.0", .x = 174, .y = 248,
              .field = sf(SF::control_muscle_top_limit)},
         }},
         .barLimits = Limit_Record::SLM, .barY = 251.5f, .barField = sf(SF::control_muscle_bar), .validOnly = true},
        {.value = Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 186.5, .y = 255,
         .control = {.tenths = Column_Source("weight_control_value", "#0.0"), .mask = "##0.0", .x = 185.9, .y = 258,
                     .field = sf(SF::weight_control)},
         .range = {{
             {.source = Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 163, .y = 255,
              .suffix = " (STD)", .field = sf(SF::control_std_weight)},
         }},
         .barLimits = Limit_Record::Weight, .barY = 258.5f, .barField = sf(SF::control_weight_bar)},
    }},
    .bars = {.start = 153, .shift = 56, .end = 183, .marks = {{{163, 163.2}, {173, 173.2}}},
             .noFatBarWithoutStandard = true},
    .record = &SUVO_Measure_Data_For_Interface,
    .comment = {.key = "strControlTargetFixedComment", .x = 130, .y = 263, .step = 3.5, .size = 7},
    .validColumn = "pbf_rate",
};

// On paper: no export field, the fixed comment in 5 pt from x 137.
constexpr kit::Control_Target_Panel koreaOnPaper(kit::Control_Target_Panel p) {
    p.record = nullptr;
    p.comment.x = 137;
    p.comment.size = 5;
    return p;
}

// ---- JAPAN: the KOREA frame 1 mm left and 3 mm lower, a 20 mm control column ----

constexpr kit::Control_Target_Panel japan(bool printer) {
    kit::Control_Target_Panel p = kKorea;
    p.title.y = 228;
    p.rules = {{
        {137, 232.5, 202, 232.5}, {137, 264, 202, 264}, {137, 232.5, 137, 264}, {202, 232.5, 202, 264},
        {152, 232.5, 152, 264},   {182, 232.5, 182, 264}, {152, 238.5, 182, 238.5}, {137, 243, 202, 243},
        {162, 232.5, 162, 243},   {172, 232.5, 172, 243}, {137, 250, 202, 250},     {137, 257, 202, 257},
    }};
    p.headings.size = printer ? 8 : 9;
    p.headings.items = {{
        {.key = "strControlTargetItem", .x = 142, .y = 236.23},
        {.key = "strControlTargetMBF", .x = 140.4, .y = 245.7},
        {.key = "strControlTargetMuscle", .x = 140.4, .y = 252.8},
        {.key = "strControlTargetWeight ", .x = 141.5, .y = 259.7},
        {.key = "strControlTargetLow", .x = 154.3, .y = 233.98},
        {.key = "strControlTargetOptimal", .x = 164.3, .y = 233.98},
        {.key = "strControlTargetUpper", .x = 174.3, .y = 233.98},
        {.key = "strControlTargetControl", .x = 182.5, .y = 236.23},
        {.key = "strControlTargetFirst", .x = 153.3, .y = 239.41},
        {.key = "strControlTargetSecond", .x = 163.3, .y = 239.41},
        {.key = "strControlTargetFirst", .x = 173.3, .y = 239.41},
    }};
    p.units = {.text = "[kg]", .x = 197, .size = 7, .y = {230}, .lines = 1};
    p.numbers.name = "ＭＳ ゴシック";
    const double valueY[3] = {244, 251, 258};
    for (size_t i = 0; i < 3; ++i) {
        kit::Ct_Row& row = p.rows[i];
        row.x = 189.5;
        row.y = valueY[i];
        row.control.x = 188;
        row.control.y = valueY[i] + 3;
        row.barY = static_cast<float>(valueY[i] + 3.5);
        if (i < 2)
            for (size_t k = 0; k < 3; ++k) {
                row.range[k].x = 157 + 8.0 * static_cast<double>(k);
                row.range[k].y = valueY[i];
            }
    }
    p.rows[2].range[0].x = 162;
    p.rows[2].range[0].y = 258;
    p.bars.start = 152;
    p.bars.shift = 55;
    p.bars.end = 182;
    p.bars.marks = {{{162, 162.2}, {172, 172.2}}};
    p.comment = {.key = "strControlTargetFixedComment", .x = 137, .y = 265, .step = 2.3, .size = 6};
    if (printer) p.record = nullptr;
    return p;
}

// ---- CHINA: the KOREA panel with a few words moved ----

constexpr kit::Control_Target_Panel china(bool printer) {
    kit::Control_Target_Panel p = printer ? koreaOnPaper(kKorea) : kKorea;
    auto& h = p.headings.items;
    h[kit::Ct_Item].x = 142.5;
    h[kit::Ct_Fat_Name].x = printer ? 138 : 139;
    h[kit::Ct_Fat_Name].size = printer ? 8 : 7.5;
    h[kit::Ct_Muscle_Name].size = 8;
    h[kit::Ct_Control_Heading].x = 187.5;
    h[kit::Ct_First_Under_Low].x = 153.5;
    h[kit::Ct_First_Under_Low].size = printer ? 6 : 7;
    h[kit::Ct_Second].x = 163.5;
    h[kit::Ct_First_Under_Upper].x = 173.5;
    if (!printer)
        for (kit::Ct_Row& row : p.rows) {
            row.y -= 0.5;
            row.control.y -= 0.5;
        }
    p.rows[2].range[0].x = 158;
    return p;
}

constexpr kit::Control_Target_Panel kKoreaPrinter = koreaOnPaper(kKorea);
constexpr kit::Control_Target_Panel kJapan = japan(false), kJapanPrinter = japan(true);
constexpr kit::Control_Target_Panel kChina = china(false), kChinaPrinter = china(true);

void drawSuvoControlTarget(const char* name, platform::Canvas& target, platform::Recordset& rs,
                           const kit::Control_Target_Panel& panel) {
    kit::SectionRun run(name, &target);
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
        target.SetDrawWidth(1);
    });
    kit::Draw_Control_Target(run, target, rs, panel);
}

}  // namespace

namespace ModResultPrintSUVO582 {
void Picture_Print_Measure_Control_target_SUVO582(platform::Recordset& rs) {
    drawSuvoControlTarget("Picture_Print_Measure_Control_target_SUVO582", Sheet_Page1_Target(), rs, kKorea);
}
void Picture_Print_Measure_Control_target_SUVO582JP(platform::Recordset& rs) {
    drawSuvoControlTarget("Picture_Print_Measure_Control_target_SUVO582JP", Sheet_Page1_Target(), rs, kJapan);
}
void Picture_Print_Measure_Control_target_SUVO582_CHN(platform::Recordset& rs) {
    drawSuvoControlTarget("Picture_Print_Measure_Control_target_SUVO582_CHN", Sheet_Page1_Target(), rs, kChina);
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Measure_Control_target_SUVO582(platform::Recordset& rs) {
    drawSuvoControlTarget("REAL_Picture_Print_Measure_Control_target_SUVO582", Sheet_Printer(), rs, kKoreaPrinter);
}
void REAL_Picture_Print_Measure_Control_target_SUVO582JP(platform::Recordset& rs) {
    drawSuvoControlTarget("REAL_Picture_Print_Measure_Control_target_SUVO582JP", Sheet_Printer(), rs, kJapanPrinter);
}
void REAL_Picture_Print_Measure_Control_target_SUVO582_CHN(platform::Recordset& rs) {
    drawSuvoControlTarget("REAL_Picture_Print_Measure_Control_target_SUVO582_CHN", Sheet_Printer(), rs,
                          kChinaPrinter);
}
}  // namespace ModResultPrintSUVO582Real
