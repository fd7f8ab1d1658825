// The DELKAR DORE page-1 sections not drawn yet (the abdominal block, the three
// bottom panels and the blood pressure): each writes its trace line and its
// name onto its target and draws nothing, so the entry calls the full order.
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {
void notDrawn(const char* name, bool printer) {
    kit::SectionRun run(name, printer ? &Sheet_Printer() : &Sheet_Page1_Target());
}
}  // namespace

#define TV_PENDING(fn)                                                      \
    namespace ModResultPrintDELKAR {                                        \
    void fn(platform::Recordset&) { notDrawn(#fn, false); }                 \
    }                                                                       \
    namespace ModResultPrintDELKARReal {                                    \
    void REAL_##fn(platform::Recordset&) { notDrawn("REAL_" #fn, true); }   \
    }

TV_PENDING(Picture_Print_Measure_Abdominal_Analysis_DELKAR)
TV_PENDING(Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR)
TV_PENDING(Picture_Print_Measure_Study_Item_DELKAR)
TV_PENDING(Picture_Print_Measure_Control_target_DELKAR)
TV_PENDING(Picture_Print_Measure_Practical_DELKAR)
TV_PENDING(Picture_Print_Measure_Blood_Data_DELKAR)

#undef TV_PENDING
