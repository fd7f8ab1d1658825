// DELKAR DORE II page 1: the abdominal analysis (visceral-fat level, visceral fat
// area and waist-hip or visceral-subcutaneous ratio bars, the two fat masses and
// the waist) and the prediction of the visceral fat area over twenty years, each
// on the screen and on the printer. Frames and headings are the background's.
#include "foundation/export_records.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = DELKARPLUSII_Field;
// The layouts hold export fields as integers, so the enumerators are cast here before they go in.
constexpr int f(F field) { return static_cast<int>(field); }

// ---- Abdominal analysis ----

// Every x moves with the country; elsewhere the screen is a millimetre left.
constexpr kit::Abdominal_Bars kAbdominalScreen{
    .levelLabels = {{{31.3f, "5"}, {41.9f, "9"}, {47.8f, "11"}, {59.4f, "16"}}},
    .levelLabelY = 185.5,
    .dx = -1.0f,
    .dxIn = {{{"JAPAN", -0.5}, {"ENGLISH", -0.5}, {"GERMAN", -0.5}, {"CHINA", -0.8}}},
    .start = 20.4f,
    .levelMapper = VFA_Level_Graph,
    .mapper = Get_WHR_VFA_Geaph_Width,
    .level = {.barY = 188.5f, .rateEnd = 74, .textY = 188, .valueField = f(F::vfa_level),
              .barField = f(F::vfa_level_bar)},
    .vfa = {.barY = 195.5f, .textShift = 1, .rateEnd = 68.8f, .textY = 195,
            .labels = {.lowX = {29.8, 29.8}, .topX = {46.3, 45.8}, .y = 192},
            .valueField = f(F::vfa), .barField = f(F::vfa_bar)},
    .ratio = {.barY = 205, .textShift = 1, .rateEnd = 68.8f, .textY = 204.5,
              .labels = {.lowX = {29.3, 29.3}, .topX = {45.8, 45.8}, .y = 202},
              .valueField = f(F::whr_rate), .barField = f(F::whr_bar)},
    .caption = {.x = 9, .y = 205.5, .omitIn = {"ENGLISH"}},
    .masses = {.size = 9, .visceralX = 27.8, .subcutaneousX = 60.8, .y = 210.3,
               .visceralField = f(F::mvf_quantity), .subcutaneousField = f(F::msf_quantity)},
    .waist = {.size = 9, .fixedSize = 6, .labelX = 34, .sexX = 54, .fixedX = 8, .valueX = 42.5, .y = 176.5,
              .fixedY = 218.5, .minAge = 18, .zeroFirst = true, .field = f(F::waist_measurement)},
    .record = &DELKARPLUSII_Measure_Data_For_Interface,
};
// Changes laid over the screen layout, so places not listed here follow kAbdominalScreen. The
// general shift goes from -1.0 to -0.8, the caption from 205.5 down to 205.8, and the first waist
// size from 9 to 8, while the second stays 6.
constexpr kit::Ab_Patch kAbdominalPrinterDifferences[] = {
    {.what = kit::Ab_Patch::NoExport},
    {.what = kit::Ab_Patch::Dx, .value = -0.8},
    {.what = kit::Ab_Patch::CaptionY, .value = 205.8},
    {.what = kit::Ab_Patch::WaistSizes, .value = 8, .value2 = 6},
};
// Built at compile time from the finished screen layout, which therefore has to be declared above
// it.
constexpr kit::Abdominal_Bars kAbdominalPrinter = kit::Patched(kAbdominalScreen, kAbdominalPrinterDifferences);

// ---- Prediction of abdominal fat ----

constexpr kit::Vfa_Prediction kPredictionScreen{
    .frame = {{{81.8, 180.9, 122.2, 181, 20}, {91.85, 181, 91.95, 212, 70}, {112.05, 181, 112.15, 212, 70}}},
    .lowX = 89.5,
    .highX = 107.7,
    .scaleY = 212.7,
    .textsY = 182.5,
    .textX = {{84, 83.3f, 80, 80}, {99, 95.8f, 96.5f, 95.8f}, {115.5f, 112.5f, 112.5f, 112.5f}},
    .textSize = 7.5,
    .longTextSize = 6,
    .textSizeAfter = 7.5,
    .rowSize = 7.5,
    .rows = {{{211.5f, 210.5f, 209.8f},
              {206.5f, 205.5f, 204.8f},
              {201.5f, 200.5f, 199.8f},
              {196.5f, 195.5f, 194.8f},
              {191.5f, 190.5f, 189.8f}}},
    .ageX = 76.5,
    .rateX = 123.7f,
    .rateXIn = {{{"KOREA", 122.2}, {"CHINA", 122.2}}},
};
// There is no export entry as in the abdominal table, because the prediction layout names no
// record. The rows shrink from 7.5 to 6. The screen has its rate column at 123.7, or at 122.2 in
// KOREA and CHINA; the printer's 122.7 lies between the two.
constexpr kit::Vp_Patch kPredictionPrinterDifferences[] = {
    {.what = kit::Vp_Patch::TextSizes, .value = 6, .value2 = 0, .value3 = 0},
    {.what = kit::Vp_Patch::RowSize, .value = 6},
    {.what = kit::Vp_Patch::RateXEverywhere, .value = 122.7},
};
// The frame, the age column and the five rows' heights have no entry in the differences, so a
// correction to them in the screen layout moves the printed page too.
constexpr kit::Vfa_Prediction kPredictionPrinter = kit::Patched(kPredictionScreen, kPredictionPrinterDifferences);

// The layout, not the canvas, carries the export record. Callers must pair the two: the screen
// layout on the printer would bring the export record into a print run.
void abdominal(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Abdominal_Bars& l) {
    kit::SectionRun run(name, &target);
    kit::Draw_Abdominal_Bars(run, target, rs, l);
}
// Same pattern as abdominal, with a run that carries the entry's name and canvas. The recordset is
// passed on as it stands, so the caller must already be on the measurement to be shown.
void prediction(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Vfa_Prediction& l) {
    kit::SectionRun run(name, &target);
    kit::Draw_Vfa_Prediction(run, target, rs, l);
}

}  // namespace

namespace ModResultPrintDK2 {
// The one entry here whose layout points at an export record, so the abdominal export fields
// depend on this screen run.
void Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs) {
    abdominal("Picture_Print_Measure_Abdominal_Analysis", Sheet_Page1_Target(), rs, kAbdominalScreen);
}
// Draws on the same first page canvas as the abdominal analysis but shares no state with it here,
// so neither call prepares anything for the other.
void Picture_Print_Measure_Prediction_Of_Abdominal_Fat(platform::Recordset& rs) {
    prediction("Picture_Print_Measure_Prediction_Of_Abdominal_Fat", Sheet_Page1_Target(), rs, kPredictionScreen);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
// Takes the patched layout, which has its export switched off by the first entry of the
// differences.
void REAL_Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs) {
    abdominal("REAL_Picture_Print_Measure_Abdominal_Analysis", Sheet_Printer(), rs, kAbdominalPrinter);
}
// Differs from the screen entry in its name, its canvas and the patched sizes and rate column; the
// drawing itself is shared.
void REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat(platform::Recordset& rs) {
    prediction("REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat", Sheet_Printer(), rs, kPredictionPrinter);
}
}  // namespace ModResultPrintDK2Real
