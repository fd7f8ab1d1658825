// The blood-pressure values of the NUVA and NUVEK sheet on the kit's
// blood-pressure drawer: right-aligned in five places, in the boxes at y 205 and
// 213 (the NUVA sheet in JAPAN has them 11 mm lower); ENGLISH prints no P.R.P.
// and blanks its field. The screen copies every value's text into fields 65 to
// 68, printed or not; the printer draws the same and writes none.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = NUVA_Field;
constexpr int nuvaBpField(F field) { return static_cast<int>(field); }

constexpr std::array<kit::In_Country_Text, 4> kNuvaBloodFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

// The NUVEK places: 11 mm up from the boxes of the NUVA sheet in JAPAN.
constexpr kit::Blood_Panel kNuvekBloodScreen{
    .font = kit::Country_Font(10, kit::Panel_Font::Keep, kNuvaBloodFaces, "굴림"),
    .mask = "@@@@@",
    .values = {{
        {.column = "sys", .x = 152, .y = 216, .field = nuvaBpField(F::sys)},
        {.column = "pulse", .x = 152, .y = 224, .field = nuvaBpField(F::pulse)},
        {.column = "dias", .x = 186.5f, .y = 216, .field = nuvaBpField(F::dias)},
        {.column = "prp", .x = 186.5f, .y = 224, .field = nuvaBpField(F::prp)},
    }},
    .move = {.x = 0, .y = -11},
    .skipIn = {"ENGLISH", "prp"},
    .record = &NUVA_Data_For_Interface,
};
// NUVA: the same, unmoved in JAPAN.
constexpr kit::Blood_Panel kNuvaBloodScreen = [] {
    kit::Blood_Panel p = kNuvekBloodScreen;
    p.move.in = {{{"JAPAN", 0, 0}}};
    return p;
}();
constexpr kit::Blood_Panel kNuvekBloodPrinter = kit::Without_Export(kNuvekBloodScreen);
constexpr kit::Blood_Panel kNuvaBloodPrinter = kit::Without_Export(kNuvaBloodScreen);

const kit::Blood_Panel& nuvaBlood(bool printer) {
    const bool nuvek = strSelectMachine == QLatin1String("NUVEK");
    if (printer) return nuvek ? kNuvekBloodPrinter : kNuvaBloodPrinter;
    return nuvek ? kNuvekBloodScreen : kNuvaBloodScreen;
}

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Blood_Data_NUVA(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_NUVA", Sheet_Page1_Target(), rs, nuvaBlood(false));
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Blood_Data_NUVA(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_NUVA", Sheet_Printer(), rs, nuvaBlood(true));
}
}  // namespace ModResultPrintNUVAReal
