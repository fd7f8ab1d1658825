// The nutritional assessment of QALM 610 page 1 (right half): a "V" in the under,
// optimal or well column of the protein, mineral and body-cell-mass rows, the
// basal metabolism, the daily energy with its caption and the body age. Outside
// KOREA a screen procedure (export fields 42 to 47) and its printer twin; in
// KOREA one procedure for both target codes that writes the fields on every call.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "sheets/engine/nutrition_rows.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = CORVANIL610_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::Nt_Item, 3> items(float proteinY, float mineralY, float bcmY) {
    return {{
        {.column = "protein_quantity", .limits = &MeasureInfo_PROTEIN, .y = proteinY, .field = f(F::protein_judge)},
        {.column = "mineral_quantity", .limits = &MeasureInfo_MINERAL, .y = mineralY, .field = f(F::mineral_judge)},
        {.column = "bcm", .limits = &MeasureInfo_BCM, .y = bcmY, .field = f(F::bcm_judge)},
    }};
}
constexpr std::array<kit::Panel_Point, 3> columns(float under, float optimal, float well) {
    return {{{under, 0}, {optimal, 0}, {well, 0}}};
}

constexpr kit::Nt_Words kWords{.section = "INI_JPN_RESULT_PAGE",
                               .keys = {"strPartSLMJudgeLow", "strPartSLMJudgeOptimal", "strPartSLMJudgeTop"},
                               .words = {"Under", "Optimal", "Well"}};

// The block keeps the face the graph left; size 9, not bold. The body age comes
// last, after the energy's caption, again at size 9.
constexpr kit::Nt_Figure bodyAge(float x, float y, kit::In_Country yIn, int field) {
    return {.column = "body_age", .read = kit::Nt_Read::Whole, .x = x, .y = y, .yIn = yIn, .field = field,
            .afterEnergy = true};
}

constexpr kit::Nutrition_Panel kScreen{
    .markFont = {.size = 9, .bold = Panel_Font::Off},
    .mark = "V",
    .items = items(121, 127.5f, 134),
    .judged = columns(158, 175, 192),
    .words = kWords,
    .figures = {{
        {.column = "bmr", .x = 150.5f, .y = 147.7f, .yIn = {"JAPAN", 148.2}, .field = f(F::bmr)},
        bodyAge(170, 139.5f, {"JAPAN", 140.5}, f(F::body_age)),
    }},
    .energy = {.measured = {187, 147.7f}, .vuvi = {187, 148.2f}, .average = {187, 147.7f}, .field = f(F::calory),
               .captionFont = {.size = 7, .bold = Panel_Font::Off},
               .measuredCaption = {170, 152, {{{"ENGLISH", 131, 157}}}},
               .averageCaption = {142, 152, {{{"ENGLISH", 129, 157}}}}},
    .afterFont = {.size = 9, .bold = Panel_Font::Off},
    .record = &CORVANIL610_Measure_Data_For_Interface,
};

// On paper the figures stand at y 147.5 in every country, the energy of kind
// "VUVI" at x 185, the captions are smaller and no word or field is written.
constexpr kit::Nutrition_Panel kPrinter = [] {
    kit::Nutrition_Panel p = kit::Without_Export(kScreen);
    p.figures[0].y = 147.5f, p.figures[0].yIn = {};
    p.figures[1].yIn = {};
    p.energy.measured = p.energy.average = {187, 147.5f};
    p.energy.vuvi = {185, 147.5f};
    p.energy.captionFont.size = 6;
    p.energy.measuredCaption.in[0] = {"ENGLISH", 129, 157};
    return p;
}();

// KOREA: the columns at 158, 174.5, 191.5, the rows lower; the same layout on both targets.
constexpr kit::Nutrition_Panel kKorea = [] {
    kit::Nutrition_Panel p = kScreen;
    p.items = items(124.5f, 131, 137.5f);
    p.judged = columns(158, 174.5f, 191.5f);
    p.figures[0].x = 149.5f, p.figures[0].y = 157.7f, p.figures[0].yIn = {};
    p.figures[1].x = 173, p.figures[1].y = 150.5f, p.figures[1].yIn = {};
    p.energy.measured = p.energy.vuvi = p.energy.average = {185, 157.7f};
    p.energy.measuredCaption = p.energy.averageCaption = {130, 163};
    return p;
}();

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Nutritional_Assessment_QALM610(platform::Recordset& rs) {
    kit::Draw_Nutrition("Picture_Print_Measure_Nutritional_Assessment_QALM610", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Nutritional_Assessment_QALM610(platform::Recordset& rs) {
    kit::Draw_Nutrition("REAL_Picture_Print_Measure_Nutritional_Assessment_QALM610", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
void Picture_Print_Measure_Nutritional_Assessment_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Nutrition("Picture_Print_Measure_Nutritional_Assessment_QALM610_KOR", Target_Of(intTarget), rs,
                        kKorea);
}
}  // namespace ModResultPrintQALM610KOR
