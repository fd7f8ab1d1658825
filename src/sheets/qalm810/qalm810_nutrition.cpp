// The nutritional assessment of QALM 810 page 1 (bottom left): a "V" in the
// shortage, optimal or develop column of the protein, mineral and body-cell-mass
// rows (and, in KOREA, of the edema row), the basal
// metabolism and the energy figure with its caption, on the screen (filling
// export fields 51 to 55) and on the printer.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "sheets/engine/nutrition_rows.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using F = CORVA_NIL_810_Field;

constexpr int f(F field) { return static_cast<int>(field); }

// The rows at y 243.6, 250.1 and 256.6, the columns at x 28.8, 40.5 and 52.4;
// the block stands 3 mm further right in JAPAN, ENGLISH, GERMAN and KOREA and
// 1.3 mm lower everywhere else.
constexpr kit::Nutrition_Panel kScreen{
    .markFont = {.name = kit::kCountryFaceElsewhere, .nameIn = kit::kCountryFaces},
    .mark = "V",
    .items = {{
        {.column = "protein_quantity", .limits = &MeasureInfo_PROTEIN, .y = 243.6f, .field = f(F::protein_judge)},
        {.column = "mineral_quantity", .limits = &MeasureInfo_MINERAL, .y = 250.1f, .field = f(F::mineral_judge)},
        {.column = "bcm", .limits = &MeasureInfo_BCM, .y = 256.6f, .field = f(F::bcm_judge)},
    }},
    .judged = {{{28.8f, 0}, {40.5f, 0}, {52.4f, 0}}},
    .shift = {.y = 1.3f, .in = {{{"JAPAN", 3}, {"ENGLISH", 3}, {"GERMAN", 3}, {"KOREA", 3}}}},
    .shiftFigures = true,
    .words = {.section = "INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE",
              .keys = {"strSHORTAGEJudge", "strOPTIMALJudge", "strDEVELOPJudge"},
              .words = {"SHORTAGE", "OPTIMAL", "DEVELOP"}},
    // Where the edema judgement's line names the state in words in the row (every
    // country but KOREA), the row carries no mark beside it.
    .edema = {.column = "bujong_judge", .y = 264.6f, .omitIn = {"JAPAN", "ENGLISH", "GERMAN", "CHINA", "ETC COUNTRY"},
              .consultText = "의사상담 요망", .consultIn = "KOREA", .consultY = 264.6f},
    .figures = {{{.column = "bmr", .x = 38, .y = 269.8f, .field = f(F::bmr)}}},
    .energy = {.measured = {38, 276.4f}, .vuvi = {38, 276.4f}, .average = {38, 276.4f}, .field = f(F::calory),
               .measuredCaption = {25, 283.5f, {{{"ENGLISH", 53, 286.3f}, {"GERMAN", 10, 286.3f}}}},
               .averageCaption = {5, 283.5f, {{{"ENGLISH", 53, 286.3f}, {"GERMAN", 53, 286.3f}}}}},
    .record = &CORVA_NIL_810_Data_For_Interface,
};

constexpr kit::Nutrition_Panel kPrinter = kit::Without_Export(kScreen);

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Nutritional_Assessment_QALM810(platform::Recordset& rs) {
    kit::Draw_Nutrition("Picture_Print_Measure_Nutritional_Assessment_QALM810", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Nutritional_Assessment_QALM810(platform::Recordset& rs) {
    kit::Draw_Nutrition("REAL_Picture_Print_Measure_Nutritional_Assessment_QALM810", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintQALM810Real
