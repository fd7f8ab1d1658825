// The EZA sections that are not drawn yet: each writes its trace line and notes
// its name on its target. A section moves out of this file when it is built.
#include "sheets/eza/eza_sections.h"

#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

#define PENDING_SECTION(name, target) \
    void name(platform::Recordset&) { kit::SectionRun run(#name, &target); }
#define PENDING_JPN_SECTION(name) \
    void name(platform::Recordset&, int16_t target) { kit::SectionRun run(#name, &EZA461_JPN_Target(target)); }

namespace ModResultPrintEZACommon {

PENDING_SECTION(Picture_Print_Body_Fat_Change_EZA, Sheet_Page1_Target())

}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {

PENDING_SECTION(Real_Picture_Print_Body_Fat_Change_EZA, Sheet_Printer())

}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {

PENDING_JPN_SECTION(Picture_Print_Body_Fat_Change_EZA461_JPN)

}  // namespace ModResultPrintEZA461JPN

#undef PENDING_SECTION
#undef PENDING_JPN_SECTION
