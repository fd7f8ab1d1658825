// The QALM 410 sections not drawn yet: each writes its trace line and its name
// onto its target and draws nothing, so the entry calls the full order.
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#define TV_PENDING(ns, fn, target)                                      \
    namespace ns {                                                      \
    void fn(platform::Recordset&) { kit::SectionRun run(#fn, &target()); } \
    }

TV_PENDING(ModResultPrintQALM410, Picture_Print_Measure_Blood_Data_QALM410, Sheet_Page1_Target)
TV_PENDING(ModResultPrintQALM410, Picture_Print_EDEMA_Judge_QALM410, Sheet_Page1_Target)
TV_PENDING(ModResultPrintQALM410Real, REAL_Picture_Print_Measure_Blood_Data_QALM410, Sheet_Printer)
TV_PENDING(ModResultPrintQALM410Real, REAL_Picture_Print_EDEMA_Judge_QALM410, Sheet_Printer)

#undef TV_PENDING
