// The blood-pressure values at the foot of DELKAR DORE page 1: the kit's
// blood-pressure drawer; the screen copies every value's text into the export
// record, printed or not, and the printer has its own face.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/sheet_state.h"

namespace {

constexpr int delkarBpField(DELKARPLUS_Field field) { return static_cast<int>(field); }

constexpr kit::Blood_Panel kDelkarBloodScreen{
    .font = {.size = 8, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
    .values = {{
        {.column = "sys", .x = 153.5f, .y = 271, .field = delkarBpField(DELKARPLUS_Field::sys)},
        {.column = "pulse", .x = 153.5f, .y = 278.5f, .field = delkarBpField(DELKARPLUS_Field::pulse)},
        {.column = "dias", .x = 188.5f, .y = 271, .field = delkarBpField(DELKARPLUS_Field::dias)},
        {.column = "prp", .x = 188.5f, .y = 278.5f, .field = delkarBpField(DELKARPLUS_Field::prp)},
    }},
    .record = &DELKARPLUS_Measure_Data_For_Interface,
};
constexpr kit::Blood_Panel delkarBloodPrinter() {
    kit::Blood_Panel p = kit::Without_Export(kDelkarBloodScreen);
    p.font.name = "굴림체";
    p.font.nameIn = {};
    return p;
}
constexpr kit::Blood_Panel kDelkarBloodPrinter = delkarBloodPrinter();

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Blood_Data_DELKAR(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_DELKAR", Sheet_Page1_Target(), rs, kDelkarBloodScreen);
}
}  // namespace ModResultPrintDELKAR
namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Blood_Data_DELKAR(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_DELKAR", Sheet_Printer(), rs, kDelkarBloodPrinter);
}
}  // namespace ModResultPrintDELKARReal
