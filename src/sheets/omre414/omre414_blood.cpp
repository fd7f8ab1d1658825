// The blood-pressure values of the OMRE 414 sheet in the box at its lower right:
// the kit's blood-pressure drawer; a reading of 0 prints nothing, and the screen
// copies each stored text into the export record, printed or not. The printer
// twin prints at the same places on either paper.
#include "foundation/export_records.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_sections.h"

namespace {

constexpr int f(OMRE414_Field field) { return static_cast<int>(field); }

constexpr kit::Blood_Panel kScreen{
    .font = {.size = 8, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
    .values = {{
        {.column = "sys", .x = 152, .y = 205, .field = f(OMRE414_Field::sys)},
        {.column = "pulse", .x = 152, .y = 214, .field = f(OMRE414_Field::pulse)},
        {.column = "dias", .x = 188.5f, .y = 205, .field = f(OMRE414_Field::dias)},
        {.column = "prp", .x = 186.5f, .y = 214, .field = f(OMRE414_Field::prp)},
    }},
    .exportStored = true,
    .record = &OMRE414_Measure_Data_For_Interface,
};
constexpr kit::Blood_Panel kPrinter = kit::Without_Export(kScreen);

}  // namespace

namespace ModResultPrintOMRE414 {
void Picture_Print_Measure_Blood_Data_OMRE414(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_OMRE414", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Measure_Blood_Data_OMRE414(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_OMRE414", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintOMRE414Real
