// DELKAR DORE page 1: the abdominal analysis (visceral-fat level, visceral fat
// area and waist-hip ratio bars, the two fat masses) and the prediction of the
// visceral fat area over twenty years, each on the screen and on the printer.
// Frames and headings are the background's; the bold state stays as the
// previous section left it.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = DELKARPLUS_Field;
// The layout tables hold export fields as plain ints, so each enumerator is cast here. Being
// constexpr, the cast can stand inside the constant tables below.
constexpr int f(F field) { return static_cast<int>(field); }

// ---- Abdominal analysis ----

constexpr kit::Abdominal_Bars kDelkarAbdominalScreen{
    .fontName = "굴림",
    .fontSize = 7,
    .boldOff = false,
    .levelLabels = {{{31.3f, "5"}, {41.9f, "9"}, {47.8f, "11"}, {59.4f, "16"}}},
    .levelLabelY = 195,
    .start = 20.4f,
    .levelMapper = VFA_Level_Graph,
    .mapper = Get_WHR_VFA_Geaph_Width,
    .level = {.barY = 198.5f, .rateEnd = 74, .textY = 198, .valueField = f(F::vfa_level),
              .barField = f(F::vfa_level_bar)},
    .vfa = {.barY = 205.5f, .textShift = 1, .rateEnd = 68.8f, .textY = 205,
            .labels = {.lowX = {29.8, 29.8}, .topX = {46.3, 45.8}, .y = 202},
            .valueField = f(F::vfa), .barField = f(F::vfa_bar)},
    .ratio = {.barY = 215, .textShift = 1, .rateEnd = 68.8f, .textY = 214.5,
              .labels = {.lowX = {29.3, 29.3}, .topX = {45.8, 45.8}, .y = 212},
              .valueField = f(F::whr_rate), .barField = f(F::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrOnly,
    .caption = {.afterValue = true, .separator = " "},
    .masses = {.readMask = "#0.0", .mask = "#0.0", .size = 9, .visceralX = 27.8, .subcutaneousX = 60.8, .y = 220.5,
               .visceralField = f(F::mvf_quantity), .subcutaneousField = f(F::msf_quantity), .bold = false},
    .waistShown = false,
    .record = &DELKARPLUS_Measure_Data_For_Interface,
    .labelSize = 7,
    .valueSize = 8,
    .ratioReadMask = "#0.00",
    .whrFieldMask = "#0.000",
};
// The paper bars differ from the screen's by this single patch, so a place, size or mask changed
// in the screen table moves on paper too. A difference meant for paper alone belongs in this list.
constexpr kit::Ab_Patch kDelkarAbdominalPrinterDifferences[] = {{.what = kit::Ab_Patch::NoExport}};
constexpr kit::Abdominal_Bars kDelkarAbdominalPrinter =
    kit::Patched(kDelkarAbdominalScreen, kDelkarAbdominalPrinterDifferences);

// ---- Prediction of abdominal fat ----

constexpr kit::Vp_Row delkarRow(int r) {
    // Rows climb from the bottom, 5 mm apart, and the three heights of a row move together. Row 0
    // gives 220.5, 219.5 and 218.8; row 4, the highest, gives 200.5, 199.5 and 198.8.
    return {220.5f - 5 * r, 219.5f - 5 * r, 218.8f - 5 * r};
}

// The printer's table starts as a copy of this one, so an edit here reaches paper as well, except
// for scaleSize, textSize, rowSize and ageX, which delkarPredictionPrinter sets itself.
constexpr kit::Vfa_Prediction kDelkarPredictionScreen{
    .frame = {{{79.3, 189.9, 119.7, 190, 20}, {89.35, 190, 89.45, 221, 70}, {109.55, 190, 109.65, 221, 70}}},
    .scaleSize = 8,
    .lowX = 86,
    .highX = 105.2,
    .scaleY = 222.5,
    .textsY = 191.5,
    .textX = {{77.5f, 81.5f, 80.8f, 77.5f}, {93.3f, 96.5f, 93.3f, 93.3f}, {110, 113, 110, 110}},
    .textSize = 8,
    .longTextSize = 0,
    .textSizeAfter = 0,
    .rowSize = 8,
    .rows = {{delkarRow(0), delkarRow(1), delkarRow(2), delkarRow(3), delkarRow(4)}},
    .squareFrom = 0,
    .squareTo = 1,
    .valueDx = -6,
    .lineDy = 0.5,
    .lineDx = 0.5f,
    .ageX = 74,
    .rateX = 118.7f,
    .fontName = "굴림",
    .fontNameIn = {{{"ENGLISH", "arial"}}},
    .boldOff = false,
    .fiveCharX = {0, 94, 0},
    .labelGap = 1,
};
// On paper every text is a size smaller and the age stands half a millimetre right.
constexpr kit::Vfa_Prediction delkarPredictionPrinter() {
    // This is a copy by value: the screen table stays as it is, and whatever is not assigned below
    // keeps the screen's number.
    kit::Vfa_Prediction p = kDelkarPredictionScreen;
    // All three sizes drop from 8 to 7 in one chained assignment; longTextSize and textSizeAfter
    // keep their 0.
    p.scaleSize = p.textSize = p.rowSize = 7;
    p.ageX = 74.5;
    return p;
}
// Worked out at compile time, so the function has to be defined above this line.
constexpr kit::Vfa_Prediction kDelkarPredictionPrinter = delkarPredictionPrinter();

// The screen and printer entries share this body and differ only in the three things they pass:
// name, canvas and table. Canvas and table must be chosen as a pair, since the printer's table
// carries the NoExport patch and the screen's names the export record.
void delkarAbdominal(const char* name, platform::Canvas& target, platform::Recordset& rs,
                     const kit::Abdominal_Bars& l) {
    // The run is a local opened before the drawer gets it and closed when this function returns.
    // It is given the canvas's address, so the canvas must live at least that long.
    kit::SectionRun run(name, &target);
    kit::Draw_Abdominal_Bars(run, target, rs, l);
}
// Works as delkarAbdominal does, with the prediction's table and drawer. The recordset is handed
// on as it came; its row is not tested here.
void delkarPrediction(const char* name, platform::Canvas& target, platform::Recordset& rs,
                      const kit::Vfa_Prediction& l) {
    kit::SectionRun run(name, &target);
    kit::Draw_Vfa_Prediction(run, target, rs, l);
}

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Abdominal_Analysis_DELKAR(platform::Recordset& rs) {
    // The page-1 canvas is asked for on each call, not kept between calls.
    delkarAbdominal("Picture_Print_Measure_Abdominal_Analysis_DELKAR", Sheet_Page1_Target(), rs,
                    kDelkarAbdominalScreen);
}
void Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR(platform::Recordset& rs) {
    delkarPrediction("Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR", Sheet_Page1_Target(), rs,
                     kDelkarPredictionScreen);
}
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_DELKAR(platform::Recordset& rs) {
    // The REAL_ prefix is kept in the run's name, which tells the printer's run from the screen's.
    delkarAbdominal("REAL_Picture_Print_Measure_Abdominal_Analysis_DELKAR", Sheet_Printer(), rs,
                    kDelkarAbdominalPrinter);
}
void REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR(platform::Recordset& rs) {
    delkarPrediction("REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR", Sheet_Printer(), rs,
                     kDelkarPredictionPrinter);
}
}  // namespace ModResultPrintDELKARReal
