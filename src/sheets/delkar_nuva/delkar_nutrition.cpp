// The nutritional assessment of DELKAR DORE page 1 (bottom left): a "V" in the
// under, optimal or over column of the protein, mineral and body-cell-mass rows
// and of the edema row, the basal metabolism and the energy figure (the
// pedometer's average for a member with pedometer data), in KOREA with a note
// on where the energy comes from; on screen export fields 49 to 51, 72, 73, 76.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/nutrition_rows.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = DELKARPLUS_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Nutrition_Panel kScreen{
    .markFont = {.name = "굴림"},
    .mark = "V",
    .items = {{
        {.column = "protein_quantity", .limits = &MeasureInfo_PROTEIN, .y = 243.6f, .field = f(F::protein_judge)},
        {.column = "mineral_quantity", .limits = &MeasureInfo_MINERAL, .y = 250.1f, .field = f(F::mineral_judge)},
        {.column = "bcm", .limits = &MeasureInfo_BCM, .y = 256.6f, .field = f(F::bcm_judge)},
    }},
    .judged = {{{28.8f, 0}, {40.5f, 0}, {52.4f, 0}}},
    .words = {.section = "INI_JPN_RESULT_PAGE",
              .keys = {"strPartSLMJudgeLow", "strPartSLMJudgeOptimal", "strPartSLMJudgeTop"},
              .words = {"Under", "Optimal", "Well"},
              .open = "(",
              .close = ")"},
    .edema = {.column = "bujong_judge",
              .y = 264.6f,
              .field = f(F::edema_judge),
              .words = {.section = "INI_EDEMA_JUDGE_FOR_INTERFACE",
                        .keys = {"strOPTIMALJudge", "strLowEDEMAJudge", "strEDEMAJudge"},
                        .words = {"OPTIMAL", "LOW EDEMA", "EDEMA"}},
              .blankOtherwise = true},
    .figures = {{{.column = "bmr", .x = 38, .y = 270.1f, .field = f(F::bmr)}}},
    .energy = {.measured = {38, 276.4f},
               .average = {38, 276.4f},
               .vuviRule = false,
               .field = f(F::calory),
               .captionFont = {.size = 6, .bold = kit::Panel_Font::Off},
               .measuredText = "*1일필요열량은 계산치입니다.",
               .averageText = "*1일필요열량은 라이프코더를 이용한 실제 측정치입니다.",
               .captionOnlyIn = "KOREA",
               .measuredCaption = {6, 284},
               .averageCaption = {6, 284}},
    .record = &DELKARPLUS_Measure_Data_For_Interface,
};

// On paper the marks and figures keep the printer's font as the sections before left it.
constexpr kit::Nutrition_Panel printerPanel(kit::Nutrition_Panel panel) {
    panel.markFont = {};
    panel.record = nullptr;
    return panel;
}
constexpr kit::Nutrition_Panel kPrinter = printerPanel(kScreen);

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Nutritional_Assessment_DELKAR(platform::Recordset& rs) {
    kit::Draw_Nutrition("Picture_Print_Measure_Nutritional_Assessment_DELKAR", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Nutritional_Assessment_DELKAR(platform::Recordset& rs) {
    kit::Draw_Nutrition("REAL_Picture_Print_Measure_Nutritional_Assessment_DELKAR", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintDELKARReal
