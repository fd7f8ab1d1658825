// The blood-pressure box of PYRANO DORE page 1 (lower right): systolic and
// diastolic pressure, pulse and P.R.P. right-aligned in four places on the
// picture and on the ENGLISH page, as stored on the printer of the other pages.
// The screen procedure stores the trimmed readings in fields 98 to 101.
#include "foundation/export_records.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

using F = PYRANOPLUS_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// "굴림" in every country but JAPAN, size 10; the bold state is kept.
constexpr kit::Panel_Font kFont{.size = 10, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}};

constexpr kit::Blood_Panel kScreen{
    .font = kFont,
    .mask = "@@@@",
    .values = {{
        {.column = "sys", .x = 153, .y = 213, .field = f(F::sys)},
        {.column = "pulse", .x = 153, .y = 219, .field = f(F::pulse)},
        {.column = "dias", .x = 185.5f, .y = 213, .field = f(F::dias)},
        {.column = "prp", .x = 185.5f, .y = 219, .field = f(F::prp)},
    }},
    .exportStored = true,
    .record = &PYRANOPLUS_Measure_Data_For_Interface,
};
constexpr kit::Blood_Panel kEnglish = kit::Without_Export(kScreen);
constexpr kit::Blood_Panel kPrinter{
    .font = kFont,
    .values = {{
        {.column = "sys", .x = 152, .y = 215},
        {.column = "pulse", .x = 152, .y = 222},
        {.column = "dias", .x = 186.5f, .y = 215},
        {.column = "prp", .x = 186.5f, .y = 222},
    }},
};

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Measure_Blood_Data_PYRANO(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_PYRANO", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Blood_Data_PYRANO(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_PYRANO", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Picture_Print_Measure_Blood_Data_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_PYRANO_ENG", Pyrano_ENG_Target(intTarget), rs, kEnglish);
}
}  // namespace ModResultPrintPYRANOENG
