// The body-type table of PYRANO DORE page 1 (upper right; KOREA has a grid of
// its own): the member's cell marked with a 2 mm square, red on the screen (and
// on colour paper), or the edema note instead; the screen procedure stores the
// body-type name in field 47 while drawing for the export.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/body_type_grid.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

constexpr kit::Body_Type_Grid kOther{
    .x = {133, 138, 143, 150, 153, 156, 159, 162, 166, 173, 181, 200},
    .y = {100, 94.6f, 89.2f, 81.8f, 77.4f, 71, 64.6f, 58.2f, 51.8f, 46.4f, 40},
    .y10 = {100, 94.6f, 89.2f, 81.8f, 77.4f, 72.8f, 68.2f, 63.6f, 57.2f, 51.8f, 40},
    // The note 1 mm in from the frame's left edge at x 133, where its bracket stood.
    .edema = {.font = {.size = 8.25}, .x = 134, .y = 31, .japaneseDefault = true},
    .record = &PYRANOPLUS_Measure_Data_For_Interface,
    .nameField = static_cast<int>(PYRANOPLUS_Field::body_type_name),
};
constexpr kit::Body_Type_Grid koreaGrid() {
    kit::Body_Type_Grid g = kOther;
    g.x = {132, 138.16667f, 144.33333f, 150.5f, 153.2f, 155.9f, 158.6f, 161.3f, 164, 176, 178, 203};
    g.y = {92.5f, 87.25f, 82, 76.75f, 71.5f, 66.25f, 61, 55.75f, 50.5f, 45.25f, 40};
    g.y10 = {92.5f, 87.25f, 82, 76.75f, 71.5f, 68, 64.5f, 61, 55.75f, 50.5f, 40};
    g.edema.x = 158;
    g.edema.y = 35.5;
    return g;
}
constexpr kit::Body_Type_Grid kKorea = koreaGrid();
// The JAPAN note is set in its own face; elsewhere the face stays as it was.
constexpr kit::Body_Type_Grid japanGrid() {
    kit::Body_Type_Grid g = kOther;
    g.edema.font.name = "ＭＳ ゴシック";
    return g;
}
constexpr kit::Body_Type_Grid kJapan = japanGrid();

// On paper the note is 8 pt in the face of the page, and nothing is exported.
constexpr kit::Body_Type_Grid printerGrid(kit::Body_Type_Grid g) {
    g.printer = true;
    g.record = nullptr;
    g.edema.font = {.size = 8};
    return g;
}
constexpr kit::Body_Type_Grid kKoreaPrinter = printerGrid(kKorea);
constexpr kit::Body_Type_Grid kOtherPrinter = printerGrid(kOther);

const kit::Body_Type_Grid& gridOf(bool printer) {
    if (Country_Is("KOREA")) return printer ? kKoreaPrinter : kKorea;
    if (printer) return kOtherPrinter;
    return Country_Is("JAPAN") ? kJapan : kOther;
}

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Measure_Body_Type_Judge_Table_PYRANO(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run("Picture_Print_Measure_Body_Type_Judge_Table_PYRANO", &target);
    kit::Draw_Body_Type_Grid(run, target, rs, gridOf(false));
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Printer();
    kit::SectionRun run("REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO", &target);
    kit::Draw_Body_Type_Grid(run, target, rs, gridOf(true));
}
}  // namespace ModResultPrintPYRANOReal
