// The control-target block of QALM 610 page 1 (left, x 33.5 to 120, y 195 to
// 222): the fat mass, muscle mass and weight of the previous and the current
// measurement with their dates, the control amounts, the normal ranges and one
// bar each on the control scale. The background carries frame and words. The
// screen procedure and the KOREA one (on every target) fill export fields 58 to
// 70; the printer twin writes nothing and prints its numbers bold outside JAPAN.
#include "foundation/export_records.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = CORVANIL610_Field;
using kit::Column_Source;
using kit::Limit_Record;
using kit::Limit_Source;
using kit::Panel_Font;

constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Ct_Range range(kit::Ct_Source source, double x, double y, F field) {
    return {.source = source, .mask = "#0.0", .x = x, .y = y, .field = f(field)};
}

constexpr kit::Control_Target_Panel kScreen{
    .ruleKind = kit::Ct_Rule_Kind::None,
    .units = {.text = nullptr},
    .numbers = {.size = 10,
                .name = "굴림",
                .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}},
                .controlSize = 10,
                .rangeSize = 8,
                .style = {.bold = Panel_Font::Off}},
    .history = {.shown = true, .dateSize = 5, .currentDate = {48, 195.7f}, .previousDate = {33.5f, 195.7f},
                .previousX = 34, .previousMask = {"#0.0", "#0.0", "#00.0"}},
    .rows = {{
        {.value = Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .pad = "@@@@", .x = 49, .y = 200,
         .control = {.tenths = Column_Source("mbf_control_value", "#0.0"), .x = 109, .y = 200,
                     .field = f(F::mbf_control)},
         .range = {{range(Column_Source("mbf_standard_under", "#0.0"), 69, 199, F::control_mbf_low_limit),
                    range(Column_Source("mbf_standard", "#0.0"), 80, 199, F::control_mbf_standard),
                    range(Column_Source("mbf_standard_over", "#0.0"), 91, 199, F::control_mbf_top_limit)}},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = Limit_Record::MBF, .barY = 203,
         .barField = f(F::control_mbf_bar)},
        {.value = Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .pad = "@@@@", .x = 49, .y = 209,
         .control = {.kind = kit::Ct_Control::Muscle, .x = 109, .y = 209, .field = f(F::muscle_control)},
         .range = {{range(Limit_Source(Limit_Record::SLM, 1), 69, 207.5, F::control_muscle_low_limit),
                    range(Limit_Source(Limit_Record::SLM, 2), 80, 207.5, F::control_muscle_standard),
                    range(Limit_Source(Limit_Record::SLM, 3), 91, 207.5, F::control_muscle_top_limit)}},
         .barLimits = Limit_Record::SLM, .barY = 212, .barField = f(F::control_muscle_bar)},
        {.value = Column_Source("weight", "#00.0"), .mask = "#0.0", .pad = "@@@@", .x = 49, .y = 218,
         .control = {.tenths = Column_Source("weight_control_value", "#0.0"), .x = 109, .y = 218,
                     .field = f(F::weight_control)},
         .range = {{{.source = Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 76, .y = 215.3,
                     .suffix = " (STD)", .field = f(F::control_std_weight)}}},
         .barLimits = Limit_Record::Weight, .barY = 220, .barField = f(F::control_weight_bar)},
    }},
    .bars = {.mapper = Get_Xposition_Measure_Control_Target_QALM610, .start = 60.8f, .end = 104.3f},
    .record = &CORVANIL610_Measure_Data_For_Interface,
};

// On paper the numbers are bold outside JAPAN; nothing is exported.
constexpr kit::Control_Target_Panel kPrinter = [] {
    kit::Control_Target_Panel p = kit::Without_Export(kScreen);
    p.numbers.style = {.bold = Panel_Font::On, .boldIn = {"JAPAN"}, .boldThere = Panel_Font::Off};
    return p;
}();

// KOREA: the same block with the KOREA mapper, never bold.
constexpr kit::Control_Target_Panel kKorea = [] {
    kit::Control_Target_Panel p = kScreen;
    p.bars.mapper = Get_Xposition_Measure_Control_Target_QALM610_KOR;
    return p;
}();

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Control_target_QALM610(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_QALM610", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Control_target_QALM610(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_QALM610", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
void Picture_Print_Measure_Control_target_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_QALM610_KOR", Target_Of(intTarget), rs, kKorea);
}
}  // namespace ModResultPrintQALM610KOR
