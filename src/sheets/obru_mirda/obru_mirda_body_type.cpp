// The body-type chart of the OBRU and MIRDA pages: the kit's body-type grid with
// the mark's centre by column and row. OBRU marks red on screen and prints the
// edema note (in the font the page left) instead of a mark for an edema
// judgement; MIRDA has no edema test and marks red only with colour printing,
// on screen too. The export takes the OBRU body-type names.
#include "foundation/export_records.h"
#include "sheets/engine/body_type_grid.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

// y = 105 - 6.2 x row.
constexpr std::array<float, 10> kObruRows{105, 98.8f, 92.6f, 86.4f, 80.2f, 74, 67.8f, 61.6f, 55.4f, 49.2f};
// y = 137 - 6.2 x row; column 10 has its own rows from row 5 up.
constexpr std::array<float, 10> kMirdaRows{137, 130.8f, 124.6f, 118.4f, 112.2f, 106, 99.8f, 93.6f, 87.4f, 81.2f};

constexpr kit::Body_Type_Grid kObruScreen{
    .edema = {.x = 157, .y = 41, .japaneseDefault = true},
    .record = &OBRU66_Measure_Data_For_Interface,
    .nameField = static_cast<int>(OBRU66_Field::body_type_name),
    .centres = true,
    .markX = {145, 157, 162, 168.5f, 172.5f, 177.5f, 182.5f, 186.5f, 191.5f, 200, 200},
    .markY = kObruRows,
    .markY10 = kObruRows,
    .names = kit::Grid_Names::Obru,
};

constexpr kit::Body_Type_Grid kMirdaScreen{
    .record = &MIRDA44_Measure_Data_For_Interface,
    .nameField = static_cast<int>(MIRDA44_Field::body_type_name),
    .centres = true,
    .markX = {145, 157, 162, 167, 171, 176, 181, 185, 190, 200, 200},
    .markY = kMirdaRows,
    .markY10 = {137, 130.8f, 124.6f, 118.4f, 112.2f, 107.6f, 103, 98.4f, 93.6f, 84},
    .names = kit::Grid_Names::Obru,
    .colourOptionEverywhere = true,
    .edemaTest = false,
};

constexpr kit::Body_Type_Grid printerGrid(kit::Body_Type_Grid grid) {
    grid.printer = true;
    grid.record = nullptr;
    return grid;
}
constexpr kit::Body_Type_Grid kObruPrinter = printerGrid(kObruScreen);
constexpr kit::Body_Type_Grid kMirdaPrinter = printerGrid(kMirdaScreen);

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Body_Type_Grid& grid) {
    kit::SectionRun run(name, &target);
    kit::Draw_Body_Type_Grid(run, target, rs, grid);
}

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Measure_Body_Type_Judge_Table_OBRU(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Type_Judge_Table_OBRU", Sheet_Page1_Target(), rs, kObruScreen);
}
}  // namespace ModResultPrintOBRU
namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_OBRU(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Type_Judge_Table_OBRU", Sheet_Printer(), rs, kObruPrinter);
}
}  // namespace ModResultPrintOBRUReal
namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset& rs) {
    draw("MIRDA_Picture_Print_Measure_Body_Type_Judge_Table", Sheet_Page1_Target(), rs, kMirdaScreen);
}
}  // namespace ModResultPrintMIRDA
namespace ModResultPrintMIRDAReal {
void REAL_MIRDA_Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset& rs) {
    draw("REAL_MIRDA_Picture_Print_Measure_Body_Type_Judge_Table", Sheet_Printer(), rs, kMirdaPrinter);
}
}  // namespace ModResultPrintMIRDAReal
