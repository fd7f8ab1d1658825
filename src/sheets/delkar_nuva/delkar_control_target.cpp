// The "Control Target" panel of DELKAR DORE page 1, one of the three switchable
// bottom panels: the kit's control-target drawer with its own table, the
// analyser's fat and weight amounts in plain number text, the impedance line
// under it and white marks on the band borders of each bar.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = DELKARPLUS_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// The table at x 136 to 196, y 229.5 to 261, the title above it on a bar filling
// the panel frame's head row (y 216.7 to 225, where the panel switch clears it),
// as the page's other sections have theirs.
constexpr kit::Control_Target_Panel kDelkarControlScreen{
    .title = {.key = "strControlTargetTitle", .x = 129, .y = 218.6, .size = 9, .bold = true,
              .bar = kDelkarPanelTitleBar},
    .rules = kit::kRules_136_196,
    .headings = {
        .size = 8,
        .items = {{
            {.key = "strControlTargetItem", .x = 139.5, .y = 233.23},
            {.key = "strControlTargetMBF", .x = 138, .y = 240.7},
            {.key = "strControlTargetMuscle", .x = 139.4, .y = 247.8},
            {.key = "strControlTargetWeight ", .x = 139.4, .y = 254.7},
            {.key = "strControlTargetLow", .x = 153.3, .y = 230.98},
            {.key = "strControlTargetOptimal", .x = 163.3, .y = 230.98},
            {.key = "strControlTargetUpper", .x = 173.3, .y = 230.98},
            {.key = "strControlTargetControl", .x = 184.5, .y = 233.23},
            {.key = "strControlTargetFirst", .x = 152.64, .y = 236.41},
            {.key = "strControlTargetSecond", .x = 162.64, .y = 236.41},
            {.key = "strControlTargetFirst", .x = 172.64, .y = 236.41},
        }},
    },
    .units = {.x = 141.14, .size = 7, .y = {244, 251, 258}},
    .numbers = {.size = 8, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
    .rows = {{
        {.value = kit::Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 184.5, .y = 241,
         .control = {.tenths = kit::Column_Source("mbf_control_value", "#0.0"), .mask = nullptr, .x = 183.9,
                     .y = 244, .field = f(F::mbf_control)},
         .range = {{
             {.source = kit::Column_Source("mbf_low_limit", "#0.0"), .mask = "#0.0", .x = 156, .y = 241,
              .field = f(F::control_mbf_low_limit)},
             {.source = kit::Column_Source("mbf_standard", "#0.0"), .mask = "#0.0", .x = 164, .y = 241,
              .field = f(F::control_mbf_standard)},
             {.source = kit::Column_Source("mbf_top_limit", "#0.0"), .mask = "#0.0", .x = 172, .y = 241,
              .field = f(F::control_mbf_top_limit)},
         }},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = kit::Limit_Record::MBF, .barY = 244.5f,
         .barField = f(F::control_mbf_bar)},
        {.value = kit::Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 184.5, .y = 248,
         .control = {.kind = kit::Ct_Control::Muscle, .mask = nullptr, .x = 183.9, .y = 251,
                     .field = f(F::muscle_control)},
         .range = {{
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 1), .mask = "#0.0", .x = 156, .y = 248,
              .field = f(F::control_muscle_low_limit)},
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 2), .mask = "#0.0", .x = 164, .y = 248,
              .field = f(F::control_muscle_standard)},
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 3), .mask = "#0.0", .x = 172, .y = 248,
              .field = f(F::control_muscle_top_limit)},
         }},
         .barLimits = kit::Limit_Record::SLM, .barY = 251.5f, .barField = f(F::control_muscle_bar)},
        {.value = kit::Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 184.5, .y = 255,
         .control = {.tenths = kit::Column_Source("weight_control_value", "#0.0"), .mask = nullptr, .x = 183.9,
                     .y = 258, .field = f(F::weight_control)},
         .range = {{
             {.source = kit::Limit_Source(kit::Limit_Record::Weight, 2), .mask = "#00.0", .x = 161, .y = 255,
              .suffix = " (STD)", .field = f(F::control_std_weight)},
         }},
         .barLimits = kit::Limit_Record::Weight, .barY = 258.5f, .barField = f(F::control_weight_bar)},
    }},
    .bars = {.start = 151, .shift = 54, .end = 181, .marks = {{{161, 161.15}, {171, 171}}}},
    .impedance = {.column = "impedance", .caption = "Impedance : ", .x = 136.4, .y = 262.5,
                  .field = f(F::impedance)},
    .record = &DELKARPLUS_Measure_Data_For_Interface,
};

// On paper the title bar is grey while colour printing is off, and no export
// field is written.
constexpr kit::Control_Target_Panel delkarControlPrinter() {
    kit::Control_Target_Panel p = kDelkarControlScreen;
    p.title.bar = kit::On_Paper(p.title.bar);
    p.record = nullptr;
    return p;
}
constexpr kit::Control_Target_Panel kDelkarControlPrinter = delkarControlPrinter();

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Control_target_DELKAR(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_DELKAR", Sheet_Page1_Target(),
                             static_cast<const platform::Recordset&>(rs), kDelkarControlScreen);
}
}  // namespace ModResultPrintDELKAR
namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Control_target_DELKAR(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_DELKAR", Sheet_Printer(),
                             static_cast<const platform::Recordset&>(rs), kDelkarControlPrinter);
}
}  // namespace ModResultPrintDELKARReal
