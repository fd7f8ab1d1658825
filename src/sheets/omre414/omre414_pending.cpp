// The sections of the OMRE 414 sheet that are not drawn yet: each opens its
// frame (trace line and note on its target) so the entry runs the full order.
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_sections.h"

#define OMRE414_PENDING(NAME)                                                              \
    namespace ModResultPrintOMRE414 {                                                      \
    void NAME(platform::Recordset&) { kit::SectionRun run(#NAME, &Sheet_Page1_Target()); } \
    }                                                                                      \
    namespace ModResultPrintOMRE414Real {                                                  \
    void REAL_##NAME(platform::Recordset&) { kit::SectionRun run("REAL_" #NAME, &Sheet_Printer()); } \
    }

OMRE414_PENDING(Picture_Print_Measure_Body_Type_Judge_Table_OMRE414)
OMRE414_PENDING(Picture_Print_Measure_Control_target_OMRE414)
OMRE414_PENDING(Picture_Print_Measure_Practical_OMRE414)
OMRE414_PENDING(Picture_Print_Measure_Graph_OMRE414)
OMRE414_PENDING(Picture_Print_Measure_Abdominal_Analysis_OMRE414)
