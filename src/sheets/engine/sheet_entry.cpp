/*
 * Chooses the canvas for a sheet page, with print flag -1 overriding the page, and opens a bare
 * section run for undrawn sheets.
 */
#include "sheets/engine/sheet_entry.h"

#include "sheets/engine/section_run.h"

platform::Canvas& Sheet_Entry_Target(Sheet_Page page, int16_t intPrintFlag) {
    if (intPrintFlag == -1) return Sheet_Printer();
    return page == Sheet_Page::First ? Sheet_Page1_Target() : Sheet_Page_Canvas(page);
}

void Sheet_Entry_Not_Drawn(const char* name, Sheet_Page page, int16_t intPrintFlag) {
    kit::SectionRun run(name, &Sheet_Entry_Target(page, intPrintFlag));
}
