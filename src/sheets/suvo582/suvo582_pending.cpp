// The SUVO 582 sections not drawn yet: each writes its trace line and its name
// onto its target and draws nothing, so the entry calls the full order.
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_sections.h"

namespace {
void suvoNotDrawn(const char* name, bool printer) {
    kit::SectionRun run(name, printer ? &Sheet_Printer() : &Sheet_Page1_Target());
}
}  // namespace

#define TV_SUVO_PENDING(fn)                                                                           \
    namespace ModResultPrintSUVO582 {                                                                 \
    void fn(platform::Recordset&) { suvoNotDrawn(#fn, false); }                                       \
    }                                                                                                 \
    namespace ModResultPrintSUVO582Real {                                                             \
    void REAL_##fn(platform::Recordset&) { suvoNotDrawn("REAL_" #fn, true); }                         \
    }

TV_SUVO_PENDING(Picture_Print_Measure_Graph_SUVO582)

#undef TV_SUVO_PENDING
