// The blood-pressure values at the foot of the OBRU and MIRDA pages: the kit's
// blood-pressure drawer with one table a model; only a printed value is copied
// into the export record, and MIRDA right-aligns the values in five places.
#include "foundation/export_records.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

// Two overloads, picked by the enum's type, let both models' tables write f(...) while each keeps
// to its own field numbering.
constexpr int f(OBRU66_Field field) { return static_cast<int>(field); }
constexpr int f(MIRDA44_Field field) { return static_cast<int>(field); }

// Two columns of two lines: sys over pulse at x 157, dias over prp at x 191.5. The mask is left at
// its default here, so the padding of the MIRDA table does not apply.
constexpr kit::Blood_Panel kObruScreen{
    .font = {.size = 10, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
    .values = {{
        {.column = "sys", .x = 157, .y = 270, .field = f(OBRU66_Field::sys)},
        {.column = "pulse", .x = 157, .y = 277, .field = f(OBRU66_Field::pulse)},
        {.column = "dias", .x = 191.5f, .y = 270, .field = f(OBRU66_Field::dias)},
        {.column = "prp", .x = 191.5f, .y = 277, .field = f(OBRU66_Field::prp)},
    }},
    .exportPrintedOnly = true,
    .record = &OBRU66_Measure_Data_For_Interface,
};
// Derived from the screen table, so a place or font changed there moves on paper as well; only the
// export is dropped.
constexpr kit::Blood_Panel kObruPrinter = kit::Without_Export(kObruScreen);

// The mask pads on the left to five characters, so "98" gets three spaces and "120" two. That
// lines up the last digits only because the fonts named here are fixed-pitch; a proportional face
// would leave the edge ragged. Each x is therefore the left edge of the five places, not of the
// first digit.
constexpr kit::Blood_Panel kMirdaScreen{
    .font = {.size = 10, .name = "굴림체", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
    .mask = "@@@@@",
    .values = {{
        {.column = "sys", .x = 155.5f, .y = 269, .field = f(MIRDA44_Field::sys)},
        {.column = "pulse", .x = 155.5f, .y = 277, .field = f(MIRDA44_Field::pulse)},
        {.column = "dias", .x = 190.5f, .y = 269, .field = f(MIRDA44_Field::dias)},
        {.column = "prp", .x = 190.5f, .y = 277, .field = f(MIRDA44_Field::prp)},
    }},
    .exportPrintedOnly = true,
    .exportStored = true,
    .record = &MIRDA44_Measure_Data_For_Interface,
};
// The padding and the fixed-pitch fonts carry over to paper, since both come from the screen
// table.
constexpr kit::Blood_Panel kMirdaPrinter = kit::Without_Export(kMirdaScreen);

}  // namespace

namespace ModResultPrintOBRU {
// Supplies just the section name, target and table; reading, printing and exporting happen in the
// kit's drawer, as for the other three entry points.
void Picture_Print_Measure_Blood_Data_OBRU(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_OBRU", Sheet_Page1_Target(), rs, kObruScreen);
}
}  // namespace ModResultPrintOBRU
namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Measure_Blood_Data_OBRU(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_OBRU", Sheet_Printer(), rs, kObruPrinter);
}
}  // namespace ModResultPrintOBRUReal
namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Measure_Blood_Data(platform::Recordset& rs) {
    kit::Draw_Blood("MIRDA_Picture_Print_Measure_Blood_Data", Sheet_Page1_Target(), rs, kMirdaScreen);
}
}  // namespace ModResultPrintMIRDA
namespace ModResultPrintMIRDAReal {
void REAL_MIRDA_Picture_Print_Measure_Blood_Data(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_MIRDA_Picture_Print_Measure_Blood_Data", Sheet_Printer(), rs, kMirdaPrinter);
}
}  // namespace ModResultPrintMIRDAReal
