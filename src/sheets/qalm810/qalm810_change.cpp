// The body-composition change at the foot of QALM 810 page 1 (x 63 to 115 mm):
// the body age, and up to five measurements, the shown one at the bottom and
// the four before it above, each with date, weight, fat mass and muscle mass,
// on the kit's change block. It walks the record set back from its last row, so
// it is the page's last section. Nothing goes into the export record.
#include "database/settings.h"
#include "sheets/engine/composition_change.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

kit::Change_Offset offsetOf(bool printer) {
    for (const char* c : {"KOREA", "JAPAN", "ENGLISH", "GERMAN"})
        if (Country_Is(c)) return {printer ? 4.f : 5.f, 0};
    return {0.5f, 1.5f};
}

constexpr kit::Composition_Change kBlock{
    .ageFont = kit::Country_Font(9),
    .rowSize = 7.5,
    .dateX = 63.4f,
    .offset = offsetOf,
    .germanShortDate = true,
    .aloneKey = "strChangeNoHistory",
    .aloneText = "No earlier measurements",
};

void drawChange(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    kit::Draw_Composition_Change(run, target, rs, kBlock, printer);
}

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Body_Composition_Change_QALM810(platform::Recordset& rs) {
    drawChange("Picture_Print_Measure_Body_Composition_Change_QALM810", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Body_Composition_Change_QALM810(platform::Recordset& rs) {
    drawChange("REAL_Picture_Print_Measure_Body_Composition_Change_QALM810", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintQALM810Real
