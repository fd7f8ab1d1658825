// The target of a KOREA section's code: the export picture during an export run
// whatever the code, the printer for 2, else the page-1 picture.
#include "foundation/interface_state.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace ModResultPrintQALM610KOR {
platform::Canvas& Target_Of(int16_t intTarget) {
    return intTarget == 2 && !tfResultDrawForInterface ? Sheet_Printer() : Sheet_Page1_Target();
}
}  // namespace ModResultPrintQALM610KOR
