// The OBRU and MIRDA abdominal sections, not drawn yet: each writes its trace
// line and its name onto its target and draws nothing, so the entries call the
// full order.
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
TV_PENDING(ModResultPrintOBRUReal, REAL_Picture_Print_Measure_Abdominal_Analysis_OBRU, true)
TV_PENDING(ModResultPrintMIRDA, MIRDA_Picture_Print_Measure_Abdominal_Analysis, false)
TV_PENDING(ModResultPrintMIRDAReal, REAL_MIRDA_Picture_Print_Measure_Abdominal_Analysis, true)

#undef TV_PENDING
