// The control-target panel of PYRANO DORE page 1 (lower left, always drawn):
// fat mass, muscle mass and weight of the newest measurement and of the one
// before, under their dates, with the control amounts, the normal ranges and a
// bar on the control scale from 63.7 mm. Captions, units and the band scale are
// the background's. The picture stores fields 66 to 78; the printer twin and
// the ENGLISH page store nothing.
#include "foundation/export_records.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

using F = PYRANOPLUS_Field;
using kit::Column_Source;
using kit::Limit_Record;
using kit::Limit_Source;

constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Ct_Range range(kit::Ct_Source source, double x, double y, F field) {
    return {.source = source, .mask = "#0.0", .x = x, .y = y, .field = f(field)};
}

// Values and controls 10 pt, ranges 8 pt, bold in JAPAN only; the face by country.
constexpr kit::Control_Target_Panel kScreen{
    .units = {.text = nullptr},
    .numbers = {.size = 10,
                .name = "굴림",
                .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}},
                .rangeSize = 8,
                .style = {.bold = kit::Panel_Font::Off, .boldIn = {"JAPAN"}}},
    .history = {.shown = true, .dateSize = 5, .currentDate = {52.5, 195.7}, .previousDate = {37.5, 195.7},
                .currentBySize = {55, 53, 51}, .previousBySize = {40, 38, 36}},
    .rows = {{
        {.value = Column_Source("mbf_quantity", "#0.0"), .y = 200,
         .control = {.tenths = Column_Source("mbf_control_value", "#0.0"), .x = 113, .y = 200,
                     .field = f(F::mbf_control)},
         .range = {{
             range(Column_Source("mbf_low_limit", "#0.0"), 73, 199, F::control_mbf_low_limit),
             range(Column_Source("mbf_standard", "#0.0"), 84, 199, F::control_mbf_standard),
             range(Column_Source("mbf_top_limit", "#0.0"), 95, 199, F::control_mbf_top_limit),
         }},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = Limit_Record::MBF, .barY = 203,
         .barField = f(F::control_mbf_bar)},
        {.value = Column_Source("muscle_quantity", "#0.0"), .y = 209,
         .control = {.kind = kit::Ct_Control::Muscle, .x = 113, .y = 209, .field = f(F::muscle_control)},
         .range = {{
             range(Limit_Source(Limit_Record::SLM, 1), 73, 207.5, F::control_muscle_low_limit),
             range(Limit_Source(Limit_Record::SLM, 2), 84, 207.5, F::control_muscle_standard),
             range(Limit_Source(Limit_Record::SLM, 3), 95, 207.5, F::control_muscle_top_limit),
         }},
         .barLimits = Limit_Record::SLM, .barY = 212, .barField = f(F::control_muscle_bar)},
        {.value = Column_Source("weight", "#00.0"), .y = 218,
         .control = {.tenths = Column_Source("weight_control_value", "#0.0"), .x = 113, .y = 218,
                     .field = f(F::weight_control)},
         .range = {{
             {.source = Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 80, .y = 215.3,
              .suffix = " (STD)", .field = f(F::control_std_weight)},
         }},
         .barLimits = Limit_Record::Weight, .barY = 220, .barField = f(F::control_weight_bar)},
    }},
    // Without a standard weight the fat bar stands for 0: the start of the scale.
    .bars = {.mapper = ModResultPrintPYRANO::Get_Xposition_Measure_Control_Target_PYRANO, .start = 63.7f,
             .end = 109},
    .record = &PYRANOPLUS_Measure_Data_For_Interface,
};

// On paper the values and controls are bold everywhere, the ranges 6 pt bold,
// the bars 1.2 mm high; nothing is exported.
constexpr kit::Control_Target_Panel kPrinter = [] {
    kit::Control_Target_Panel p = kScreen;
    p.numbers.style = {.bold = kit::Panel_Font::On};
    p.numbers.rangeSize = 6;
    p.bars.height = 1.2f;
    p.record = nullptr;
    return p;
}();

constexpr kit::Control_Target_Panel kEnglish = kit::Without_Export(kScreen);

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Measure_Control_target_PYRANO(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_PYRANO", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Control_target_PYRANO(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_PYRANO", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Picture_Print_Measure_Control_target_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_PYRANO_ENG", Pyrano_ENG_Target(intTarget), rs,
                             kEnglish);
}
}  // namespace ModResultPrintPYRANOENG
