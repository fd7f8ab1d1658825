// The body-type grid of QALM 810 page 1 (upper right, x 130 to 199, y 58 to
// 119): the member's cell marked with a square, or the edema note, on the
// screen (with the body-type name in the export record) and on the printer.
#include "foundation/export_records.h"
#include "sheets/engine/body_type_grid.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

constexpr kit::Body_Type_Grid kScreen{
    .x = {130.3f, 135.6f, 140.9f, 147, 150.4f, 153.2f, 156, 158.8f, 161, 172.2f, 176.9f, 195.9f},
    .y = {118.6f, 112.65f, 106.7f, 100.65f, 94.6f, 88.5f, 82.4f, 76.4f, 70.4f, 64.35f, 58.3f},
    .y10 = {118.6f, 112.65f, 106.7f, 100.65f, 94.6f, 90.5333f, 86.4667f, 82.4f, 76.4f, 70.4f, 58.3f},
    .offsetIn = {"KOREA", "JAPAN", "ENGLISH", "GERMAN"},
    .dx = 3,
    .dy = -0.5f,
    .edema = {.font = {.size = 7,
                       .name = kit::kCountryFaceElsewhere,
                       .nameIn = kit::kCountryFaces},
              .x = 152,
              .y = 53.7,
              .xIn = {{{"KOREA", 158}}},
              .exported = true},
    .record = &CORVA_NIL_810_Data_For_Interface,
    .nameField = static_cast<int>(CORVA_NIL_810_Field::body_type_name),
};

// On paper nothing is exported.
constexpr kit::Body_Type_Grid printerGrid(kit::Body_Type_Grid grid) {
    grid.printer = true;
    grid.record = nullptr;
    return grid;
}
constexpr kit::Body_Type_Grid kPrinter = printerGrid(kScreen);

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Body_Type_Judge_Table_QALM810(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run("Picture_Print_Measure_Body_Type_Judge_Table_QALM810", &target);
    kit::Draw_Body_Type_Grid(run, target, rs, kScreen);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM810(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Printer();
    kit::SectionRun run("REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM810", &target);
    kit::Draw_Body_Type_Grid(run, target, rs, kPrinter);
}
}  // namespace ModResultPrintQALM810Real
