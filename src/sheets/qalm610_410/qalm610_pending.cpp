// The QALM 610 page-1 sections not drawn yet: each writes its trace line and its
// name onto its target and draws nothing, so the entries call the full order.
#include "foundation/interface_state.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace ModResultPrintQALM610KOR {
// Shared by the KOREA procedures of the graph, the nutrition block and the practical panel. The
// graph's onPrinter repeats this condition to pick between the printer and screen scale
// procedures, so the two must change together, or the bars and their scale labels could go to
// different canvases.
platform::Canvas& Target_Of(int16_t intTarget) {
    // Code 2 outside an export run gives the printer. Code 2 during an export run gives the page-1
    // target, as does every other code, such as 0 or 3, since no code is rejected.
    return intTarget == 2 && !tfResultDrawForInterface ? Sheet_Printer() : Sheet_Page1_Target();
}
}  // namespace ModResultPrintQALM610KOR

namespace {
// Takes no recordset, so an empty one makes no difference here.
void notDrawn(const char* name, bool printer) {
    kit::SectionRun run(name, printer ? &Sheet_Printer() : &Sheet_Page1_Target());
}
}  // namespace

// The name passed on is the function's own, made by #fn, so renaming an entry renames its trace
// too. Each use opens its namespace itself and therefore has to stand outside any other. The
// printer flag is fixed per entry: true goes with the Real namespace.
#define TV_PENDING(ns, fn, printer)                           \
    namespace ns {                                            \
    void fn(platform::Recordset&) { notDrawn(#fn, printer); } \
    }
// The target depends on an argument here, so it is looked up on each call instead of being fixed
// by a flag. Target_Of is called unqualified and must be declared before the first use.
#define TV_PENDING_KOR(fn)                                                                         \
    namespace ModResultPrintQALM610KOR {                                                           \
    void fn(platform::Recordset&, int16_t intTarget) { kit::SectionRun run(#fn, &Target_Of(intTarget)); } \
    }

TV_PENDING(ModResultPrintQALM610, Picture_Print_Measure_Nutritional_Assessment_QALM610, false)
TV_PENDING(ModResultPrintQALM610, Picture_Print_Measure_Part_Fat_Judge_QALM610, false)
TV_PENDING(ModResultPrintQALM610, Picture_Print_Measure_Control_target_QALM610, false)
TV_PENDING(ModResultPrintQALM610, Picture_Print_Measure_Study_Item_QALM610, false)
TV_PENDING(ModResultPrintQALM610, Picture_Print_Measure_Practical_QALM610, false)
TV_PENDING(ModResultPrintQALM610, Picture_Print_Measure_Practical_QALM610_JPN, false)
TV_PENDING(ModResultPrintQALM610, Picture_Print_Measure_Blood_Data_QALM610, false)
TV_PENDING(ModResultPrintQALM610, Picture_Print_Measure_Abdominal_Analysis_QALM610, false)
TV_PENDING(ModResultPrintQALM610, Picture_Print_EDEMA_Judge_QALM610, false)
TV_PENDING(ModResultPrintQALM610Real, REAL_Picture_Print_Measure_Nutritional_Assessment_QALM610, true)
TV_PENDING(ModResultPrintQALM610Real, REAL_Picture_Print_Measure_Part_Fat_Judge_QALM610, true)
TV_PENDING(ModResultPrintQALM610Real, REAL_Picture_Print_Measure_Control_target_QALM610, true)
TV_PENDING(ModResultPrintQALM610Real, REAL_Picture_Print_Measure_Study_Item_QALM610, true)
TV_PENDING(ModResultPrintQALM610Real, REAL_Picture_Print_Measure_Practical_QALM610, true)
TV_PENDING(ModResultPrintQALM610Real, REAL_Picture_Print_Measure_Blood_Data_QALM610, true)
TV_PENDING(ModResultPrintQALM610Real, REAL_Picture_Print_Measure_Abdominal_Analysis_QALM610, true)
TV_PENDING(ModResultPrintQALM610Real, REAL_Picture_Print_EDEMA_Judge_QALM610, true)
TV_PENDING_KOR(Picture_Print_Measure_Nutritional_Assessment_QALM610_KOR)
TV_PENDING_KOR(Picture_Print_EDEMA_Judge_QALM610_KOR)
TV_PENDING_KOR(Picture_Print_Measure_Control_target_QALM610_KOR)
TV_PENDING_KOR(Picture_Print_Measure_Study_Item_QALM610_KOR)
TV_PENDING_KOR(Picture_Print_Measure_Practical_QALM610_KOR)
TV_PENDING_KOR(Picture_Print_Measure_Blood_Data_QALM610_KOR)
TV_PENDING_KOR(Picture_Print_Measure_Abdominal_Analysis_QALM610_KOR)

#undef TV_PENDING
#undef TV_PENDING_KOR
