// The control-target panel of the OMRE 414 sheet (lower right, x 138 to 198,
// y 229.5 to 261): fat mass, muscle mass and weight with their ranges, bars and
// control amounts, the fat and muscle rows only for a valid measurement, then
// the fixed comment under the table ("|" parts one under another). The screen
// writes fields 60 to 72; on paper the fixed comment is smaller and further right.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_sections.h"

namespace {

using F = OMRE414_Field;
using kit::Column_Source;
using kit::Limit_Record;
using kit::Limit_Source;

constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Control_Target_Panel kScreen{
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
    .numbers = {.size = 8, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
    .rows = {{
        {.value = Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 186.5, .y = 241,
         .control = {.tenths = Column_Source("mbf_control_value", "#0.0"), .mask = "##0.0", .x = 185.9, .y = 244,
                     .field = f(F::mbf_control)},
         .range = {{
             {.source = Column_Source("mbf_standard_under", "#0.0"), .mask = "#0.0", .x = 158, .y = 241,
              .field = f(F::control_mbf_low_limit)},
             {.source = Column_Source("mbf_standard", "#0.0"), .mask = "#0.0", .x = 166, .y = 241,
              .field = f(F::control_mbf_standard)},
             {.source = Column_Source("mbf_standard_over", "#0.0"), .mask = "#0.0", .x = 174, .y = 241,
              .field = f(F::control_mbf_top_limit)},
         }},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = Limit_Record::MBF, .barY = 244.5f,
         .barField = f(F::control_mbf_bar), .validOnly = true},
        {.value = Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 186.5, .y = 248,
         .control = {.kind = kit::Ct_Control::Muscle, .mask = "##0.0", .x = 185.9, .y = 251,
                     .field = f(F::muscle_control)},
         .range = {{
             {.source = Limit_Source(Limit_Record::SLM, 1), .mask = "#0.0", .x = 158, .y = 248,
              .field = f(F::control_muscle_low_limit)},
             {.source = Limit_Source(Limit_Record::SLM, 2), .mask = "#0.0", .x = 166, .y = 248,
              .field = f(F::control_muscle_standard)},
             {.source = Limit_Source(Limit_Record::SLM, 3), .mask = "#0.0", .x = 174, .y = 248,
              .field = f(F::control_muscle_top_limit)},
         }},
         .barLimits = Limit_Record::SLM, .barY = 251.5f, .barField = f(F::control_muscle_bar), .validOnly = true},
        {.value = Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 186.5, .y = 255,
         .control = {.tenths = Column_Source("weight_control_value", "#0.0"), .mask = "##0.0", .x = 185.9, .y = 258,
                     .field = f(F::weight_control)},
         .range = {{
             {.source = Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 163, .y = 255,
              .suffix = " (STD)", .field = f(F::control_std_weight)},
         }},
         .barLimits = Limit_Record::Weight, .barY = 258.5f, .barField = f(F::control_weight_bar)},
    }},
    .bars = {.start = 153, .shift = 56, .end = 183, .marks = {{{163, 163.2}, {173, 173.2}}},
             .noFatBarWithoutStandard = true},
    .record = &OMRE414_Measure_Data_For_Interface,
    .comment = {.key = "strControlTargetFixedComment", .x = 130, .y = 263, .step = 3.5, .size = 7},
    .validColumn = "pbf_rate",
};

// On paper: no export field, the fixed comment in 5 pt from x 137.
constexpr kit::Control_Target_Panel onPaper(kit::Control_Target_Panel p) {
    p = kit::Without_Export(p);
    p.comment.x = 137;
    p.comment.size = 5;
    return p;
}
constexpr kit::Control_Target_Panel kPrinter = onPaper(kScreen);

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Control_Target_Panel& panel) {
    kit::SectionRun run(name, &target);
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
        target.SetDrawWidth(1);
    });
    kit::Draw_Control_Target(run, target, rs, panel);
}

}  // namespace

namespace ModResultPrintOMRE414 {
void Picture_Print_Measure_Control_target_OMRE414(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Control_target_OMRE414", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Measure_Control_target_OMRE414(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Control_target_OMRE414", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintOMRE414Real
