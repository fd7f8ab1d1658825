// The OBRU and MIRDA page-1 sections not drawn yet: each writes its trace line
// and its name onto its target and draws nothing, so the entries call the full
// order.
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {
void notDrawn(const char* name, bool printer) {
    kit::SectionRun run(name, printer ? &Sheet_Printer() : &Sheet_Page1_Target());
}
}  // namespace

#define TV_PENDING(ns, fn, printer)                                   \
    namespace ns {                                                    \
    void fn(platform::Recordset&) { notDrawn(#fn, printer); }         \
    }

TV_PENDING(ModResultPrintOBRU, Picture_Print_Measure_Abdominal_Analysis_OBRU, false)
TV_PENDING(ModResultPrintOBRU, Picture_Print_Measure_Segmental_Analysis_OBRU, false)
TV_PENDING(ModResultPrintOBRU, Picture_Print_Measure_Control_target_OBRU, false)
TV_PENDING(ModResultPrintOBRU, Picture_Print_Measure_Study_Item_OBRU, false)
TV_PENDING(ModResultPrintOBRU, Picture_Print_Measure_Practical_OBRU, false)
TV_PENDING(ModResultPrintOBRUReal, REAL_Picture_Print_Measure_Abdominal_Analysis_OBRU, true)
TV_PENDING(ModResultPrintOBRUReal, REAL_Picture_Print_Measure_Segmental_Analysis_OBRU, true)
TV_PENDING(ModResultPrintOBRUReal, REAL_Picture_Print_Measure_Control_target_OBRU, true)
TV_PENDING(ModResultPrintOBRUReal, REAL_Picture_Print_Measure_Study_Item_OBRU, true)
TV_PENDING(ModResultPrintOBRUReal, REAL_Picture_Print_Measure_Practical_OBRU, true)
TV_PENDING(ModResultPrintMIRDA, MIRDA_Picture_Print_Measure_Abdominal_Analysis, false)
TV_PENDING(ModResultPrintMIRDA, MIRDA_Picture_Print_Measure_Control_target, false)
TV_PENDING(ModResultPrintMIRDA, MIRDA_Picture_Print_Measure_Study_Item, false)
TV_PENDING(ModResultPrintMIRDA, MIRDA_Picture_Print_Measure_Practical, false)
TV_PENDING(ModResultPrintMIRDAReal, REAL_MIRDA_Picture_Print_Measure_Abdominal_Analysis, true)
TV_PENDING(ModResultPrintMIRDAReal, REAL_MIRDA_Picture_Print_Measure_Control_target, true)
TV_PENDING(ModResultPrintMIRDAReal, REAL_MIRDA_Picture_Print_Measure_Study_Item, true)
TV_PENDING(ModResultPrintMIRDAReal, REAL_MIRDA_Picture_Print_Measure_Practical, true)

#undef TV_PENDING
