// The body-fat judgement of the DELKAR DORE third page: a "v" in the row of
// weight, fat mass and muscle mass against the ranges page 1 filled, each with
// its distance to the standard ("#0.0": the weight's without a sign, the others'
// without one in the optimal row) and, in KOREA and ENGLISH, the side of the
// standard in the optimal row; a "v" in the BMI's four rows. The kit's fatness
// judgement with this page's table; no export field.
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/fatness_judge.h"
#include "sheets/engine/sheet_state.h"

namespace {

using Bold = kit::Panel_Font::Bold;
using Form = kit::Fj_Difference_Form;

constexpr kit::Fatness_Judge kScreen{
    .font = kit::Country_Font(8, Bold::On, ModResultPrintDELKAR::kDelkarPageFaces,
                              ModResultPrintDELKAR::kDelkarPageFaceElsewhere),
    .weight = {.markX = 9.3, .markY = {70.5, 74.8, 79.5}, .differenceX = 13.8, .differenceDy = 0.5,
               .differenceForm = Form::Absolute, .withinWordX = 26.8},
    .fat = {.markX = 50.7, .markY = {70.5, 74.8, 79.5}, .differenceX = 55.3, .differenceDy = 0.5,
            .differenceForm = Form::AbsoluteWithin, .withinWordX = 66.8},
    .muscle = {.markX = 9.3, .markY = {99, 103.5, 108}, .differenceX = 14.8, .differenceDy = 0.5,
               .differenceForm = Form::AbsoluteWithin, .withinWordX = 27.6},
    .bmiX = 50.7,
    .bmiY = {97.9, 102.1, 106.6, 110.8},
    .fatLimits = kit::Fj_Fat_Limits::BodyFatRecord,
    .topLimitAbove = true,
    .withinWords = {{{"KOREA", "많은 적정", "부족한 적정"}, {"ENGLISH", "High Optimal", "Low Optimal"}}},
};
// On paper (printed in KOREA only) the face is set to "굴림" whatever the country.
constexpr kit::Fatness_Judge paper() {
    kit::Fatness_Judge f = kScreen;
    f.font = {.size = 8, .bold = Bold::On, .name = ModResultPrintDELKAR::kDelkarPageFaceElsewhere};
    return f;
}
constexpr kit::Fatness_Judge kPaper = paper();

}  // namespace

namespace ModResultPrintDELKAR {

void Picture_Print_Measure_Body_Fat_Judge_DELKAR(platform::Recordset& rs) {
    kit::Draw_Fatness_Judge("Picture_Print_Measure_Body_Fat_Judge_DELKAR", Sheet_Page_Canvas(Sheet_Page::Third), rs,
                            kScreen);
}

}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {

void REAL_Picture_Print_Measure_Body_Fat_Judge_DELKAR(platform::Recordset& rs) {
    kit::Draw_Fatness_Judge("REAL_Picture_Print_Measure_Body_Fat_Judge_DELKAR", Sheet_Printer(), rs, kPaper);
}

}  // namespace ModResultPrintDELKARReal
