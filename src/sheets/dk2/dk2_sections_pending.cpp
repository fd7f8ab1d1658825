// The DELKAR DORE II sections that are not drawn yet: each writes its trace line
// and notes its name on its target. A section moves out of this file when it is built.
#include "sheets/dk2/dk2_sections.h"

#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

// A section that writes its trace line and its note on `target`.
#define PENDING_SECTION(name, target) \
    void name(platform::Recordset&) { kit::SectionRun run(#name, &target); }

namespace ModResultPrintDK2 {

PENDING_SECTION(Picture_Print_Measure_Part_Fat_Judge, Sheet_Page_Canvas(Sheet_Page::Second))
PENDING_SECTION(Picture_Print_Measure_Body_Balance_Judge, Sheet_Page_Canvas(Sheet_Page::Second))
PENDING_SECTION(Picture_Print_Measure_Body_Abdominal_fat, Sheet_Page_Canvas(Sheet_Page::Second))

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

PENDING_SECTION(REAL_Picture_Print_Measure_Part_Fat_Judge, Sheet_Printer())
PENDING_SECTION(REAL_Picture_Print_Measure_Body_Balance_Judge, Sheet_Printer())
PENDING_SECTION(REAL_Picture_Print_Measure_Body_Abdominal_fat, Sheet_Printer())

}  // namespace ModResultPrintDK2Real

#undef PENDING_SECTION
