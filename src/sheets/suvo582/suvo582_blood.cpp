// The blood-pressure values of the SUVO 582 sheet: the kit's blood drawer with
// the values as stored, size 8, "arial" in ENGLISH and "굴림" elsewhere. The
// screen procedure fills export fields 59 to 62; the printer twin writes nothing.
#include "foundation/export_records.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_sections.h"

namespace {

using SF = SUVO_Field;
constexpr int suvoField(SF field) { return static_cast<int>(field); }

constexpr kit::Blood_Panel kSuvo582Blood{
    .font = {.size = 8, .name = "굴림", .nameIn = {{{"ENGLISH", "arial"}}}},
    .values = {{
        {.column = "sys", .x = 152, .y = 205, .field = suvoField(SF::sys)},
        {.column = "pulse", .x = 152, .y = 214, .field = suvoField(SF::pulse)},
        {.column = "dias", .x = 188.5f, .y = 205, .field = suvoField(SF::dias)},
        {.column = "prp", .x = 186.5f, .y = 214, .field = suvoField(SF::prp)},
    }},
    .record = &SUVO_Measure_Data_For_Interface,
};

}  // namespace

namespace ModResultPrintSUVO582 {
void Picture_Print_Measure_Blood_Data_SUVO582(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_SUVO582", Sheet_Page1_Target(), rs, kSuvo582Blood);
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Measure_Blood_Data_SUVO582(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_SUVO582", Sheet_Printer(), rs,
                    kit::Without_Export(kSuvo582Blood));
}
}  // namespace ModResultPrintSUVO582Real
