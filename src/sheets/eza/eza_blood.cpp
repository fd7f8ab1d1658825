// The blood-pressure block of the EZA sheet: systolic and diastolic pressure,
// pulse and PRP from the blood-pressure monitor, right-aligned in five places
// in the background's four boxes and copied into the export record.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/eza/eza_sections.h"

namespace {

using F = EZA_Field;

constexpr int f(F field) { return static_cast<int>(field); }

// In drawing order; ENGLISH prints no PRP and blanks its field. The values are
// drawn without a row too, each failing on its own.
constexpr kit::Blood_Panel kScreen{
    .font = kit::Country_Font(10, kit::Panel_Font::Keep, kEzaFaces, kEzaFaceElsewhere),
    .mask = "@@@@@",
    .values = {{
        {.column = "sys", .x = 152, .y = 212, .field = f(F::sys)},
        {.column = "pulse", .x = 152, .y = 220, .field = f(F::pulse)},
        {.column = "dias", .x = 186.5f, .y = 212, .field = f(F::dias)},
        {.column = "prp", .x = 186.5f, .y = 220, .field = f(F::prp)},
    }},
    .skipIn = {"ENGLISH", "prp"},
    .rowRequired = false,
    .record = &EZA_Data_For_Interface,
};

constexpr kit::Blood_Panel kPrinter = kit::Without_Export(kScreen);

// The Japanese sheet: its own places and faces.
constexpr kit::Blood_Panel kJapanSheet = [] {
    kit::Blood_Panel p = kScreen;
    p.font.nameIn = kEzaJapanSheetFaces;
    p.values[0].x = 149, p.values[0].y = 212.8f;
    p.values[1].x = 149;
    p.values[2].x = 183.5f, p.values[2].y = 212.8f;
    p.values[3].x = 183.5f;
    return p;
}();

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Blood_Data_EZA(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_EZA", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Measure_Blood_Data_EZA(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_EZA", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Measure_Blood_Data_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_EZA461_JPN", EZA461_JPN_Target(target), rs, kJapanSheet);
}
}  // namespace ModResultPrintEZA461JPN
