// The practical panel and the blood-pressure values of the NUVA and NUVEK sheet
// are not built yet: named stand-ins that open their error scope and draw nothing.
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Practical_NUVA(platform::Recordset&) {
    kit::SectionRun run("Picture_Print_Measure_Practical_NUVA", &Sheet_Page1_Target());
}
void Picture_Print_Measure_Blood_Data_NUVA(platform::Recordset&) {
    kit::SectionRun run("Picture_Print_Measure_Blood_Data_NUVA", &Sheet_Page1_Target());
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Practical_NUVA(platform::Recordset&) {
    kit::SectionRun run("REAL_Picture_Print_Measure_Practical_NUVA", &Sheet_Printer());
}
void REAL_Picture_Print_Measure_Blood_Data_NUVA(platform::Recordset&) {
    kit::SectionRun run("REAL_Picture_Print_Measure_Blood_Data_NUVA", &Sheet_Printer());
}
}  // namespace ModResultPrintNUVAReal
