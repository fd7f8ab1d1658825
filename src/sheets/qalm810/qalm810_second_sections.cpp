// The QALM 810 guidance page's sections, each a table of the kit's drawer of its
// kind; a printer twin is its screen table with the printer's differences.
#include "platform/canvas.h"
#include "sheets/engine/abdominal_valuation.h"
#include "sheets/engine/body_balance.h"
#include "sheets/engine/exercise_guide.h"
#include "sheets/engine/fatness_judge.h"
#include "sheets/engine/food_target.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_second.h"

namespace {

using Bold = kit::Panel_Font::Bold;

// The canvas is looked up on every call and no reference is kept between calls, so a section draws
// on whatever Sheet_Page_Canvas returns at that moment.
platform::Canvas& page2() { return Sheet_Page_Canvas(Sheet_Page::Second); }

// ---- Body balance: the comment column from x 92 ----

constexpr kit::Panel_Font kEdemaFont{.size = 9, .sizeIn = {{{"ENGLISH", 8}, {"GERMAN", 8}}}, .name = "굴림",
                                     .nameIn = kit::kCountryFaces};
// With limbs off, the arm and leg positions and the two balance heights stay at zero. Switching
// limbs on would need real coordinates here first; the paper table would then inherit them.
constexpr kit::Body_Balance kBalanceScreen{
    .armX = 0, .legX = 0, .balancedY = 0, .unbalancedY = 0,
    .bodyType = {.x = 92, .y = 54.5},
    .bmi = {.x = 91, .y = 87.5},
    .segmental = {},
    .titleFont = {9, false},
    .commentFont = {9, false},
    .rule = kit::Balance_Line_Rule::Pieces,
    .edema = kit::Balance_Edema_Note{.key = "strBodyTypeEdemaSecond", .fallback = "", .onePiece = true,
                                     .dy = -0.5, .font = kEdemaFont},
    .commentFontWhenEmpty = true,
    .limbs = false,
    .bmiKey = {"MIRDA_FIX_COMMENT", "strMIRDAFixCommentBMI"},
    .bmiFontKept = true,
    .piecesNeedBar = true,
    .bodyTypeStep = 4,
};
// Starts from the whole screen table and changes one entry, the comment font from 9 to 8. Any
// position edited in the screen table therefore moves the print as well. The edema note has its
// own font and is not reduced by this.
constexpr kit::Body_Balance balancePaper() {
    kit::Body_Balance b = kBalanceScreen;
    b.commentFont = {8, false};
    return b;
}
constexpr kit::Body_Balance kBalancePaper = balancePaper();

// ---- Abdominal fat: the marks on the scales at the left, the sentence from (92, 122) ----

constexpr kit::Korean_Valuation kAbdominalScreen{
    .ticks = {{21.0, 45.5}, 145.3, {14.1, 36.7, 57.6}, 175.4},
    .notMeasured = {91.7, 130},
    .notMeasuredBold = false,
    .typeWords = {"피하형", "균형형", "경계형", "내장비만", "고도내장비만"},
    .areaJoin = "이고,  내장지방|면적은 ",
    .sentenceSize = 9,
    .sentence = {92, 122},
    .commentSlice = {0, 0},
    .commentX = 92,
    .commentY = {136, 136},
    .fixedSize = {},
    .fixed = {91.7, 180},
    .closingSize = 0,
    .closing = {0, 0},
    .startSize = 8,
    .vsrLowX = 14.0,
    .areaUnit = "cm²(으)로",
    .comments = {.section = "INI_QALM810_BODY_TYPE_COMMENT",
                 .keys = {"AbdominalFat_1", "AbdominalFat_2", "AbdominalFat_3"},
                 .step = 3.5},
    .withClosing = false,
};
// Paper marks stand slightly further right: the first scale's pair moves from 21.0 and 45.5 to
// 21.8 and 46.0, the second scale's three by 0.5 each, for example 36.7 to 37.2. The low V.S.R.
// position follows by the same 0.5. Because ticks is replaced as a whole, the unchanged heights
// 145.3 and 175.4 are repeated and must be kept equal to the screen's by hand.
constexpr kit::Korean_Valuation abdominalPaper() {
    kit::Korean_Valuation k = kAbdominalScreen;
    k.ticks = {{21.8, 46.0}, 145.3, {14.6, 37.2, 58.1}, 175.4};
    k.vsrLowX = 14.5;
    k.sentenceSize = 8;
    k.notMeasuredSize = 6.5;
    return k;
}
constexpr kit::Korean_Valuation kAbdominalPaper = abdominalPaper();

// ---- Fatness judgement: weight and fat side by side, muscle under weight, BMI under fat ----

constexpr kit::Fatness_Judge kFatness{
    .font = {.size = 9, .bold = Bold::On},
    .weight = {.markX = 12, .markY = {63.2, 67.5, 72.0}, .differenceX = 28.5, .differenceDy = 0.3},
    .fat = {.markX = 52.5, .markY = {63.2, 67.5, 72.0}, .differenceX = 65, .differenceDy = 0.5},
    .muscle = {.markX = 12, .markY = {92.7, 97.0, 101.6}, .differenceX = 28.5, .differenceDy = 0.5},
    .bmiX = 52.5,
    .bmiY = {90.4, 94.9, 99.2, 103.5},
};

// ---- Food standard target ----

constexpr kit::Food_Target kFoodScreen{
    .font = kit::Country_Font(9, Bold::On),
    .valueX = 35,
    .differenceX = 55,
    .rows = {{{"weight", "#00.0", kit::Ft_Standard::Weight, 204.5},
              {"mbf_quantity", "##0.0", kit::Ft_Standard::BodyFat, 211},
              {"muscle_quantity", "#00.0", kit::Ft_Standard::Slm, 217.5}}},
    .bmrX = 40, .bmrY = 224, .energyX = 90, .energyY = 224,
    .amountX = 95,
    .amountY = {204.5, 211, 217.5},
};
// On paper the keep plan prints "소모한다" and "현재활동수준" without their last characters.
constexpr std::array<kit::Ft_Plan, 3> paperPlans() {
    // Edits a copy, so sheets that use the kit's own plans keep the full words.
    std::array<kit::Ft_Plan, 3> plans = kit::kFoodTargetPlans;
    for (kit::Ft_Plan& p : plans)
        if (p.group == 3) {
            // Both texts are found by position within the plan. If the kit reorders the texts of
            // group 3, these lines would overwrite the wrong pieces without any build error, so
            // check the indexes 2 and 5 after such a change.
            p.texts[2].text = "소모한다";
            p.texts[5].text = "현재활동수준";
        }
    return plans;
}
// Needs static storage and a place before foodPaper, because the paper table stores its address. A
// local array there would not compile as a constant.
constexpr std::array<kit::Ft_Plan, 3> kPaperPlans = paperPlans();
// Positions of the rows, amounts and energy figures come from the screen table. The assignments
// below also alter wording and conditions, so the two outputs can differ in content for the same
// measurement, not just in layout.
constexpr kit::Food_Target foodPaper() {
    kit::Food_Target t = kFoodScreen;
    t.headlineEnergyX = 139.2;
    t.plans = &kPaperPlans;
    t.fatDifferenceOfCase = true;
    t.averageOnlyInKorea = true;
    t.planNeedsEnergy = true;
    // Keeps a print run from touching the food-target memory; what the screen procedure left there
    // survives it.
    t.keepsMemory = false;
    return t;
}
constexpr kit::Food_Target kFoodPaper = foodPaper();

// ---- Exercise and heart rate; exercise change ----

constexpr kit::Exercise_Plan kPlanScreen{
    .startFont = {.size = 8, .bold = Bold::Off},
    .bandFont = kit::Country_Font(17),
    .bandX = 11.7, .bandY = 264,
    .rowsFont = {.size = 9},
    .nameX = 65.5, .minutesX = 101, .energyX = 116.4,
    .top = 250.5, .step = 6.8,
};
// Moves the band text and the rows up by 1, from 264 to 263 and from 250.5 to 249.5, so their
// distance stays the same. Only the size of the band font is replaced, 17 by 13; the rest of what
// Country_Font set is kept.
constexpr kit::Exercise_Plan planPaper() {
    kit::Exercise_Plan p = kPlanScreen;
    p.bandFont.size = 13;
    p.bandY = 263;
    p.top = 249.5;
    return p;
}
constexpr kit::Exercise_Plan kPlanPaper = planPaper();

// This list is set closer than the exercise plan beside it, 5.5 against 6.8 a step, so their rows
// do not line up: four steps below the top they stand at 272.3 and 277.7.
constexpr kit::Exercise_Change kChangeScreen{
    .startFont = {.size = 8, .bold = Bold::Off},
    .listFont = kit::Country_Font(8),
    .energy = {0, 224.4, 168.3, 168.3, 168.3, 168.3, 179.52},
    .headingX = 137.3, .nameX = 153.8, .minutesX = 186.5,
    .top = 250.3, .step = 5.5,
    .unitWithoutWeight = true,
};
// Only the top moves, by the same 1 as the exercise plan's rows, which keeps the two lists level
// with each other on paper. The energy figures are copied, so screen and print work from the same
// ones.
constexpr kit::Exercise_Change changePaper() {
    kit::Exercise_Change c = kChangeScreen;
    c.top = 249.3;
    return c;
}
constexpr kit::Exercise_Change kChangePaper = changePaper();

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810(platform::Recordset& rs) {
    kit::Draw_Body_Balance("Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810", page2(), rs, kBalanceScreen);
}
void Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810(platform::Recordset& rs) {
    // The section is opened here and handed over, where the other drawers take the name and canvas
    // themselves. An error leaves this procedure, so callers must expect it.
    kit::Draw_Korean_Valuation(kit::Opened_Section("Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810", page2()),
                               rs, kAbdominalScreen);
}
void Picture_Print_Fatness_Judge_Comment_QALM810(platform::Recordset& rs) {
    kit::Draw_Fatness_Judge("Picture_Print_Fatness_Judge_Comment_QALM810", page2(), rs, kFatness);
}
void Picture_Print_Food_Standard_Target_QALM810(platform::Recordset& rs, int16_t intBodyCase) {
    // The body case is passed on unchecked, here and in the two exercise procedures; this layer
    // sets no range for it.
    kit::Draw_Food_Target("Picture_Print_Food_Standard_Target_QALM810", page2(), rs, intBodyCase, kFoodScreen);
}
void Picture_Print_Exercise_And_Heartbeat_QALM810(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Plan("Picture_Print_Exercise_And_Heartbeat_QALM810", page2(), rs, intBodyCase, kPlanScreen);
}
void Picture_Print_Exercise_Change_QALM810(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Change("Picture_Print_Exercise_Change_QALM810", page2(), rs, intBodyCase, kChangeScreen);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810(platform::Recordset& rs) {
    kit::Draw_Body_Balance("REAL_Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810", Sheet_Printer(), rs,
                           kBalancePaper);
}
void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810(platform::Recordset& rs) {
    kit::Draw_Korean_Valuation(
        kit::Opened_Section("REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810", Sheet_Printer()), rs,
        kAbdominalPaper);
}
void REAL_Picture_Print_Fatness_Judge_Comment_QALM810(platform::Recordset& rs) {
    // Uses the same table as the screen, the one section without a paper variant. Changing a
    // coordinate in it moves both outputs; a printer-only shift needs a modified copy like the
    // others.
    kit::Draw_Fatness_Judge("REAL_Picture_Print_Fatness_Judge_Comment_QALM810", Sheet_Printer(), rs, kFatness);
}
void REAL_Picture_Print_Food_Standard_Target_QALM810(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Food_Target("REAL_Picture_Print_Food_Standard_Target_QALM810", Sheet_Printer(), rs, intBodyCase,
                          kFoodPaper);
}
void REAL_Picture_Print_Exercise_And_Heartbeat_QALM810(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Plan("REAL_Picture_Print_Exercise_And_Heartbeat_QALM810", Sheet_Printer(), rs, intBodyCase,
                            kPlanPaper);
}
void REAL_Picture_Print_Exercise_Change_QALM810(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Change("REAL_Picture_Print_Exercise_Change_QALM810", Sheet_Printer(), rs, intBodyCase,
                              kChangePaper);
}
}  // namespace ModResultPrintQALM810Real
