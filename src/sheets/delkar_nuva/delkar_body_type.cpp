// The body-type chart of DELKAR DORE page 1 (upper right, x 132 to 199, y 58 to
// 119): the member's cell of the 11 x 10 grid marked with a red square (black
// on black-and-white paper), or the edema note; the name goes into export field
// 48 while the page is drawn for the export.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/body_type_grid.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

constexpr kit::Body_Type_Grid kScreen{
    .x = {132.1f, 137.7f, 143.3f, 148.9f, 152.24f, 155.58f, 158.92f, 162.26f, 165.6f, 174, 182.4f, 199.2f},
    .y = {118.6f, 112.65f, 106.7f, 100.65f, 94.6f, 88.5f, 82.4f, 76.4f, 70.4f, 64.35f, 58.3f},
    .y10 = {118.6f, 112.65f, 106.7f, 100.65f, 94.6f, 90.53333f, 86.46667f, 82.4f, 76.4f, 70.4f, 58.3f},
    .edema = {.x = 158, .y = 53.4},
    .record = &DELKARPLUS_Measure_Data_For_Interface,
    .nameField = static_cast<int>(DELKARPLUS_Field::body_type_name),
};

constexpr kit::Body_Type_Grid printerGrid(kit::Body_Type_Grid grid) {
    grid.printer = true;
    grid.record = nullptr;
    return grid;
}
constexpr kit::Body_Type_Grid kPrinter = printerGrid(kScreen);

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Body_Type_Grid& grid) {
    kit::SectionRun run(name, &target);
    kit::Draw_Body_Type_Grid(run, target, rs, grid);
}

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Body_Type_Judge_Table_DELKAR(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Type_Judge_Table_DELKAR", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_DELKAR(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Type_Judge_Table_DELKAR", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintDELKARReal
