// The control-target panel of the OMRE 414 sheet, the table it shares with the
// SUVO 582 sheet on the OMRE 414 export record: the screen writes fields 60 to 72;
// on paper the fixed comment is smaller and further right.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_sections.h"
#include "sheets/omre414/omre_suvo_control_target.h"

namespace {

constexpr kit::Control_Target_Panel kScreen =
    Omre_Suvo_Control_Target<OMRE414_Field>(&OMRE414_Measure_Data_For_Interface);
constexpr kit::Control_Target_Panel kPrinter = Omre_Suvo_Control_Target_On_Paper(kScreen);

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
