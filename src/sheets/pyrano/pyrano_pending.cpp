// The PYRANO DORE page-1 sections not drawn yet: each writes its trace line and
// its name onto its target and draws nothing, so the entries call the full order.
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {
void notDrawn(const char* name, platform::Canvas& target) { kit::SectionRun run(name, &target); }
}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Measure_Part_Fat_Judge_PYRANO(platform::Recordset&) {
    notDrawn("Picture_Print_Measure_Part_Fat_Judge_PYRANO", Sheet_Page1_Target());
}
void Picture_Print_Measure_Control_target_PYRANO(platform::Recordset&) {
    notDrawn("Picture_Print_Measure_Control_target_PYRANO", Sheet_Page1_Target());
}
void Picture_Print_Measure_Abdominal_Analysis_PYRANO(platform::Recordset&) {
    notDrawn("Picture_Print_Measure_Abdominal_Analysis_PYRANO", Sheet_Page1_Target());
}
// The KOREA variant passes its own name, so its run can be told from the general one on the same
// canvas.
void Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(platform::Recordset&) {
    notDrawn("Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR", Sheet_Page1_Target());
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO(platform::Recordset&) {
    notDrawn("REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO", Sheet_Printer());
}
// The printer twins differ from the screen procedures only in the name and in taking
// Sheet_Printer() for the canvas.
void REAL_Picture_Print_Measure_Control_target_PYRANO(platform::Recordset&) {
    notDrawn("REAL_Picture_Print_Measure_Control_target_PYRANO", Sheet_Printer());
}
void REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO(platform::Recordset&) {
    notDrawn("REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO", Sheet_Printer());
}
void REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(platform::Recordset&) {
    notDrawn("REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR", Sheet_Printer());
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG(platform::Recordset&, int16_t intTarget) {
    notDrawn("Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG", Pyrano_ENG_Target(intTarget));
}
// One procedure serves both outputs here: intTarget 2 gives the printer, while 0 or 1, say, gives
// page 1.
void Picture_Print_Measure_Control_target_PYRANO_ENG(platform::Recordset&, int16_t intTarget) {
    notDrawn("Picture_Print_Measure_Control_target_PYRANO_ENG", Pyrano_ENG_Target(intTarget));
}
// "Pyrano" is in mixed case here, as in the header; a definition spelled PYRANO would compile as
// another function and leave the declared one undefined at link time.
void Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG(platform::Recordset&, int16_t intTarget) {
    notDrawn("Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG", Pyrano_ENG_Target(intTarget));
}
}  // namespace ModResultPrintPYRANOENG
