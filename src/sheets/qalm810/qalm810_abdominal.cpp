// The abdominal block of QALM 810 page 1 (lower left: level, visceral fat area
// and ratio bars, the two fat masses; in JAPAN also the waist) and, in JAPAN, the
// prediction of the visceral fat area beside it, on the screen (filling export
// fields 41 to 49) and on the printer.
#include "foundation/export_records.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using F = CORVA_NIL_810_Field;
// The tables store field numbers as plain int. It is constexpr because the constant tables below
// call it in their initialisers.
constexpr int f(F field) { return static_cast<int>(field); }

// Outside JAPAN: the model's own scales, every bar 3 mm past its mapped end, the
// W.H.R. always, its caption straight after the value.
constexpr kit::Abdominal_Bars kEnglishScreen{
    .fontName = "Arial",
    .boldOff = false,
    .start = 29.5f,
    .startIn = {"KOREA", 29.0},
    .levelMapper = VFA_Level_Graph_QALM810,
    .mapper = Get_WHR_VFA_Geaph_Width_QALM810,
    .level = {.barY = 199, .barShift = 3, .textShift = 3, .rateShift = 3, .rateEnd = 120, .textY = 198.5,
              .valueField = f(F::vfa_level), .barField = f(F::vfa_level_bar)},
    .vfa = {.barY = 206, .barShift = 3, .textShift = 4, .rateShift = 3, .rateEnd = 120, .textY = 205.5,
            .labels = {.lowX = {47.5, 47.5}, .topX = {76, 76}, .y = 202},
            .valueField = f(F::vfa), .barField = f(F::vfa_bar)},
    .ratio = {.barY = 216, .barShift = 3, .textShift = 4, .rateShift = 3, .rateEnd = 120, .textY = 215.5,
              .labels = {.lowX = {47, 47}, .topX = {75.5, 75.5}, .y = 212},
              .valueField = f(F::whr_rate), .barField = f(F::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrOnly,
    .caption = {.afterValue = true, .omitIn = {"ENGLISH", "GERMAN"}},
    .masses = {.size = 10, .visceralX = 48, .subcutaneousX = 102, .y = 219.8,
               .visceralField = f(F::mvf_quantity), .subcutaneousField = f(F::msf_quantity)},
    .waistShown = false,
    .record = &CORVA_NIL_810_Data_For_Interface,
};
// Only the differences from the screen are listed, so places and scales have one source. The mask
// "#0.0#" shows at least one decimal and a second only when it is not zero: 3.2 stays 3.2, and
// 3.25 keeps both digits.
constexpr kit::Ab_Patch kEnglishPrinterDifferences[] = {
    {.what = kit::Ab_Patch::NoExport},
    {.what = kit::Ab_Patch::MassMask, .text = "#0.0#"},
};
// Patched yields a new table at compile time; kEnglishScreen keeps its export fields.
constexpr kit::Abdominal_Bars kEnglishPrinter = kit::Patched(kEnglishScreen, kEnglishPrinterDifferences);

// JAPAN: the shared scales two millimetres right of their own places, the W.H.R.
// or else the V.S.R., and the waist.
constexpr kit::Abdominal_Bars kJapanScreen{
    .start = 22.4f,
    .levelMapper = VFA_Level_Graph,
    .mapper = Get_WHR_VFA_Geaph_Width,
    .level = {.barY = 198.5f, .barShift = 2.5f, .textShift = 2.5f, .rateShift = 2, .rateEnd = 72, .textY = 198,
              .valueField = f(F::vfa_level), .barField = f(F::vfa_level_bar)},
    .vfa = {.barY = 205.5f, .barShift = 2.5f, .textShift = 3, .rateShift = 2.5f, .rateEnd = 70.8f, .textY = 205,
            .labels = {.lowX = {31.8, 31.8}, .topX = {48.3, 47.8}, .y = 202},
            .valueField = f(F::vfa), .barField = f(F::vfa_bar)},
    .ratio = {.barY = 215, .barShift = 2, .textShift = 3, .rateShift = 2, .rateEnd = 70.8f, .textY = 214.5,
              .labels = {.lowX = {31.3, 31.3}, .topX = {47.8, 47.8}, .y = 212},
              .valueField = f(F::whr_rate), .barField = f(F::whr_bar)},
    .caption = {.x = 11, .y = 215.5},
    .masses = {.size = 9, .visceralX = 29.8, .subcutaneousX = 62.8, .y = 220.3,
               .visceralField = f(F::mvf_quantity), .subcutaneousField = f(F::msf_quantity)},
    .waist = {.size = 9, .fixedSize = 6, .labelX = 36, .sexX = 56, .fixedX = 10, .valueX = 44.5, .y = 186,
              .fixedY = 228, .field = f(F::waist_measurement)},
    .record = &CORVA_NIL_810_Data_For_Interface,
};
// The waist texts are one point smaller on paper, 8 and 5 against 9 and 6. Read against the
// screen's 36, 44.5 and 56, the three x values move the label 1.5 mm and the value 1 mm to the
// right and leave the third place alone. The waist's y values have no patch and stay common to
// both targets.
constexpr kit::Ab_Patch kJapanPrinterDifferences[] = {
    {.what = kit::Ab_Patch::NoExport},
    {.what = kit::Ab_Patch::WaistSizes, .value = 8, .value2 = 5},
    {.what = kit::Ab_Patch::WaistX, .value = 37.5, .value2 = 45.5, .value3 = 56},
};
// A place changed in kJapanScreen reaches the paper through this line unless a patch above
// replaces it, as with the waist's x values. Check the patch list whenever those are edited.
constexpr kit::Abdominal_Bars kJapanPrinter = kit::Patched(kJapanScreen, kJapanPrinterDifferences);

// The prediction graph, the same on both targets.
constexpr kit::Vfa_Prediction kPrediction{
    .frame = {{{81.6, 189.9, 122, 190, 20}, {91.65, 190, 91.75, 221, 70}, {111.85, 190, 111.95, 221, 70}}},
    .lowX = 89.3,
    .highX = 107.5,
    .scaleY = 221.7,
    .textsY = 191.5,
    .textX = {{83.8f, 83.1f, 79.8f, 79.8f}, {98.8f, 95.6f, 96.3f, 95.6f}, {115.3f, 112.3f, 112.3f, 112.3f}},
    .textSize = 8,
    .rowSize = 8,
    .rows = {{{220.5f, 219.5f, 218.8f},
              {215.5f, 214.5f, 213.8f},
              {210.5f, 209.5f, 208.8f},
              {205.5f, 204.5f, 203.8f},
              {200.5f, 199.5f, 198.8f}}},
    .squareFrom = 2.3,
    .squareTo = 3.3,
    // A three-digit value at 8 points is 6.1 mm wide: it ends 0.5 mm before its square.
    .valueDx = -4.3,
    .lineDx = 2.8f,
    .ageX = 76.3,
    .rateX = 120,
};

// The run is handed to the drawer, which can then split the block into steps of its own. It is
// opened first, so that errors are logged under the caller's name, and it lives until the drawer
// returns.
void abdominal(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Abdominal_Bars& l) {
    kit::SectionRun run(name, &target);
    kit::Draw_Abdominal_Bars(run, target, rs, l);
}
// Takes no table, since both targets share kPrediction. That table names no export record, so the
// printer needs no variant with the export switched off. The run is separate from that of the
// bars, which keeps an error in one block out of the other's scope.
void prediction(const char* name, platform::Canvas& target, platform::Recordset& rs) {
    kit::SectionRun run(name, &target);
    kit::Draw_Vfa_Prediction(run, target, rs, kPrediction);
}

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG(platform::Recordset& rs) {
    abdominal("Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG", Sheet_Page1_Target(), rs, kEnglishScreen);
}
// Draws on the shared scales VFA_Level_Graph and Get_WHR_VFA_Geaph_Width, not the QALM 810 ones,
// so a change to those shared mappers moves these bars as well.
void Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN(platform::Recordset& rs) {
    abdominal("Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN", Sheet_Page1_Target(), rs, kJapanScreen);
}
// Independent of the bars procedure: each opens its own run and reads the recordset itself, and no
// result passes between them in this code.
void Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN(platform::Recordset& rs) {
    prediction("Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN", Sheet_Page1_Target(), rs);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
// The patched table carries the NoExport entry, so printing leaves the export fields as the screen
// procedure filled them.
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG(platform::Recordset& rs) {
    abdominal("REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG", Sheet_Printer(), rs, kEnglishPrinter);
}
// Must be given kJapanPrinter; with the screen table, printing would fill the export fields again
// and set the waist in the larger sizes.
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN(platform::Recordset& rs) {
    abdominal("REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN", Sheet_Printer(), rs, kJapanPrinter);
}
// Same drawing as on the screen, down to the font sizes; only the canvas and the logged name
// change.
void REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN(platform::Recordset& rs) {
    prediction("REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN", Sheet_Printer(), rs);
}
}  // namespace ModResultPrintQALM810Real
