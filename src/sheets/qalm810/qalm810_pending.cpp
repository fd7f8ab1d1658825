// The QALM 810 page-1 sections not drawn yet: each writes its trace line and its
// name onto its target and draws nothing, so the entry calls the full order.
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {
void notDrawn(const char* name, bool printer) {
    kit::SectionRun run(name, printer ? &Sheet_Printer() : &Sheet_Page1_Target());
}
}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_EDEMA_Judge_QALM810(platform::Recordset&) { notDrawn("Picture_Print_EDEMA_Judge_QALM810", false); }
void Picture_Print_Measure_Graph_QALM810(platform::Recordset&) {
    notDrawn("Picture_Print_Measure_Graph_QALM810", false);
}
void Picture_Print_Measure_Body_Composition_Change_QALM810(platform::Recordset&) {
    notDrawn("Picture_Print_Measure_Body_Composition_Change_QALM810", false);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_EDEMA_Judge_QALM810(platform::Recordset&) {
    notDrawn("REAL_Picture_Print_EDEMA_Judge_QALM810", true);
}
void REAL_Picture_Print_Measure_Graph_QALM810(platform::Recordset&) {
    notDrawn("REAL_Picture_Print_Measure_Graph_QALM810", true);
}
void REAL_Picture_Print_Measure_Body_Composition_Change_QALM810(platform::Recordset&) {
    notDrawn("REAL_Picture_Print_Measure_Body_Composition_Change_QALM810", true);
}
}  // namespace ModResultPrintQALM810Real
