// The nutritional assessment of PYRANO DORE page 1: a "V" in the under, optimal
// or well column of the protein, mineral and body-cell-mass rows (and, on the
// main page, of the edema row), the basal metabolism, the daily energy and the
// body age. The main and Korean pictures store the words and figures in export
// fields 48 to 54; their printer twins and the ENGLISH page store nothing.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "sheets/engine/nutrition_rows.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

using F = PYRANOPLUS_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::Nt_Item, 3> items(float proteinY, float mineralY, float bcmY) {
    return {{
        {.column = "protein_quantity", .limits = &MeasureInfo_PROTEIN, .y = proteinY, .field = f(F::protein_judge)},
        {.column = "mineral_quantity", .limits = &MeasureInfo_MINERAL, .y = mineralY, .field = f(F::mineral_judge)},
        {.column = "bcm", .limits = &MeasureInfo_BCM, .y = bcmY, .field = f(F::bcm_judge)},
    }};
}

// Main page: the table at x 160, 175, 190; the stored energy always, without a
// caption; the canvas is left bold at size 9.
constexpr kit::Nutrition_Panel kMain{
    .markFont = {.size = 9, .bold = Panel_Font::On},
    .mark = "V",
    .items = items(115, 121, 127),
    .judged = {{{160, 0}, {175, 0}, {190, 0}}},
    .words = {.section = "INI_JPN_RESULT_PAGE",
              .keys = {"strPartSLMJudgeLow", "strPartSLMJudgeOptimal", "strPartSLMJudgeTop"},
              .words = {"Under", "Optimal", "Well"}},
    .edema = {.column = "bujong_judge",
              .y = 135,
              .field = f(F::edema_judge),
              .words = {.section = "INI_EDEMA_JUDGE_FOR_INTERFACE",
                        .keys = {"strOPTIMALJudge", "strLowEDEMAJudge", "strEDEMAJudge"},
                        .words = {"OPTIMAL", "LOW EDEMA", "EDEMA"}}},
    .figures = {{
        {.column = "bmr", .x = 150.5f, .y = 148, .field = f(F::bmr)},
        {.column = "body_age", .read = kit::Nt_Read::Whole, .x = 170, .y = 140, .field = f(F::body_age),
         .afterEnergy = true},
    }},
    .energy = {.measured = {182.5f, 148}, .vuviRule = false, .pedometer = false, .field = f(F::calory),
               .captionFont = {}, .measuredText = ""},
    .record = &PYRANOPLUS_Measure_Data_For_Interface,
};

// KOREA: no edema row; the energy is the pedometer's average when the member has
// pedometer data, with a note under it saying which figure it is.
constexpr kit::Nutrition_Panel kKorea{
    .markFont = {.size = 9, .bold = Panel_Font::Off},
    .mark = "V",
    .items = items(121, 127.5f, 134),
    .judged = {{{160, 0}, {175, 0}, {190, 0}}},
    .words = {.words = {"부족", "적정", "발달"}},
    .figures = {{
        {.column = "bmr", .x = 150.5f, .y = 148, .field = f(F::bmr)},
        {.column = "body_age", .read = kit::Nt_Read::Whole, .x = 170, .y = 140, .field = f(F::body_age),
         .afterEnergy = true},
    }},
    .energy = {.measured = {184, 148}, .average = {184, 148}, .vuviRule = false, .field = f(F::calory),
               .captionFont = {.size = 7, .bold = Panel_Font::Off},
               .measuredText = "1일필요열량은 계산치입니다.",
               .averageText = "1일필요열량은 라이프코더를 이용한 실제 측정치입니다.",
               .measuredCaption = {167, 153}, .averageCaption = {137, 153}},
    .afterFont = {.size = 9, .bold = Panel_Font::Off},
    .record = &PYRANOPLUS_Measure_Data_For_Interface,
};

constexpr kit::Nutrition_Panel kKoreaPrinter = [] {
    kit::Nutrition_Panel p = kKorea;
    p.energy.captionFont.size = 6;
    p.record = nullptr;
    return p;
}();

// ENGLISH: the table lower left of the main one, marks bold at size 8 and the
// figures plain; the energy as in KOREA but without a note.
constexpr kit::Nutrition_Panel kEnglish{
    .markFont = {.size = 8, .bold = Panel_Font::On},
    .mark = "V",
    .items = items(189.6f, 194, 198.5f),
    .judged = {{{145.5f, 0}, {161.5f, 0}, {180, 0}}},
    .figureFont = {.bold = Panel_Font::Off},
    .figures = {{
        {.column = "bmr", .x = 161, .y = 208},
        {.column = "body_age", .read = kit::Nt_Read::Whole, .x = 140, .y = 208, .afterEnergy = true},
    }},
    .energy = {.measured = {183, 208}, .average = {183, 208}, .vuviRule = false, .captionFont = {},
               .measuredText = "", .averageText = ""},
    .afterFont = {.size = 9, .bold = Panel_Font::Off},
};

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Measure_Nutritional_Assessment_PYRANO(platform::Recordset& rs) {
    kit::Draw_Nutrition("Picture_Print_Measure_Nutritional_Assessment_PYRANO", Sheet_Page1_Target(), rs, kMain);
}
void Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR(platform::Recordset& rs) {
    kit::Draw_Nutrition("Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR", Sheet_Page1_Target(), rs, kKorea);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO(platform::Recordset& rs) {
    kit::Draw_Nutrition("REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO", Sheet_Printer(), rs,
                        kit::Without_Export(kMain));
}
void REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR(platform::Recordset& rs) {
    kit::Draw_Nutrition("REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR", Sheet_Printer(), rs,
                        kKoreaPrinter);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Picture_Print_Measure_Nutritional_Assessment_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Nutrition("Picture_Print_Measure_Nutritional_Assessment_PYRANO_ENG", Pyrano_ENG_Target(intTarget), rs,
                        kEnglish);
}
}  // namespace ModResultPrintPYRANOENG
