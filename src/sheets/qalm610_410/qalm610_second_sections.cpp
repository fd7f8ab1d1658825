// The QALM 610 guidance page's sections, each a table of the kit's drawer of its
// kind. The screen and the printer take the same places and fonts (the sentence
// and the band comment one point smaller on paper).
#include "platform/canvas.h"
#include "sheets/engine/abdominal_valuation.h"
#include "sheets/engine/exercise_guide.h"
#include "sheets/engine/fatness_judge.h"
#include "sheets/engine/food_target.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_second.h"

namespace {

using Bold = kit::Panel_Font::Bold;

// Looked up on each call instead of being kept in a constant, so no canvas reference is held
// between two drawings. It picks the second page without a look at the export flag, unlike the
// member header's choice of target.
platform::Canvas& page2() { return Sheet_Page_Canvas(Sheet_Page::Second); }

// The faces of this page: "ＭＳ ゴシック" in JAPAN, "arial" in ENGLISH, "굴림" elsewhere (GERMAN too).
constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

// ---- Abdominal fat: the marks on the scales at the left, the sentence from (95, 115) ----

constexpr kit::Korean_Valuation kAbdominalScreen{
    .ticks = {{24, 48.5}, 139, {17.2, 39.5, 60.7}, 169},
    .notMeasured = {100, 130},
    .notMeasuredBold = true,
    .typeWords = {"피하형", "균형형", "경계형", "내장비만", "고도내장비만"},
    .areaJoin = "",
    .sentenceSize = 9,
    .sentence = {95, 115},
    .commentSlice = {0, 0},
    .commentX = 95,
    .commentY = {124.5, 124.5},
    .fixedSize = {},
    .fixed = {95, 173},
    .closingSize = 0,
    .closing = {0, 0},
    .startSize = 8,
    .notMeasuredSize = 9,
    .form = kit::Valuation_Sentence::LevelAndRatio,
    .sentenceStep = 4,
    .comments = {.section = "QALM610_SECOND_PAGE_COMMENT",
                 .keys = {"strQALM610AbdominalFatCommentUnder", "strQALM610AbdominalFatCommentOptimal",
                          "strQALM610AbdominalFatCommentOver"},
                 .step = 4},
    .withClosing = false,
};
// The paper table starts as a full copy of the screen table, so a mark, place or comment key
// changed in kAbdominalScreen changes on paper too. Only what is assigned here can differ between
// the two.
constexpr kit::Korean_Valuation abdominalPaper() {
    kit::Korean_Valuation k = kAbdominalScreen;
    // Down from 9 on the screen. The start size of 8 and the not-measured size of 9 are not
    // touched, so those stay equal on both targets.
    k.sentenceSize = 8;
    return k;
}
// Built at compile time, so it is ready before any drawing and depends on no start-up order
// between source files.
constexpr kit::Korean_Valuation kAbdominalPaper = abdominalPaper();

// ---- Fatness judgement: the four columns side by side ----

constexpr std::array<double, 3> kRows{81.2, 85.5, 90.0};
// Weight, fat and muscle share kRows, so moving one of its three heights moves the marks of all
// three columns. BMI has four heights of its own and no difference column. The differences stand
// 18, 14 and 17 mm right of their marks (32 - 14, 81 - 67, 134 - 117). Screen and printer both
// read this table.
constexpr kit::Fatness_Judge kFatness{
    .font = {.size = 9, .bold = Bold::On},
    .weight = {.markX = 14, .markY = kRows, .differenceX = 32, .differenceDy = 0.2},
    .fat = {.markX = 67, .markY = kRows, .differenceX = 81, .differenceDy = 0.2},
    .muscle = {.markX = 117, .markY = kRows, .differenceX = 134, .differenceDy = 0.3},
    .bmiX = 169.5,
    .bmiY = {78.9, 83.7, 87.9, 92.1},
};

// ---- Food standard target ----

constexpr kit::Food_Target kFood{
    .font = kit::Country_Font(9, Bold::On, kFaces),
    .valueX = 39,
    .differenceX = 59,
    .rows = {{{"weight", "#00.0", kit::Ft_Standard::Weight, 198.5},
              {"mbf_quantity", "##0.0", kit::Ft_Standard::BodyFat, 205},
              {"muscle_quantity", "##0.0", kit::Ft_Standard::Slm, 211.5}}},
    .bmrX = 44, .bmrY = 218, .energyX = 94, .energyY = 218,
    .amountX = 101,
    .amountY = {198.5, 205, 211.5},
};

// ---- Exercise and heart rate; exercise change ----

constexpr kit::Exercise_Plan kPlan{
    .startFont = {.size = 8, .bold = Bold::Off},
    .bandFont = kit::Country_Font(17, Bold::Keep, kFaces),
    .bandX = 11.7, .bandY = 260,
    .rowsFont = {.size = 9},
    .nameX = 65.5, .minutesX = 101, .energyX = 116.4,
    .top = 246.5, .step = 6.8,
};

// The energies are picked by position, so their order has to stay as it is, with the leading 0
// keeping its slot. The list starts 0.2 mm above the plan's (246.3 against 246.5) and has the
// tighter step, 5.5 against 6.8, so the rows of the two lists drift apart further down.
constexpr kit::Exercise_Change kChange{
    .startFont = kit::Country_Font(8, Bold::Off, kFaces),
    .listFont = {},
    .energy = {0, 224.4, 168.3, 168.3, 168.3, 168.3, 179.52},
    .headingX = 137.3, .nameX = 153.8, .minutesX = 186.5,
    .top = 246.3, .step = 5.5,
    .unitWithoutWeight = true,
};

// The abdominal block in an error scope of its own: an error ends it, logged under its name.
void abdominal(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Korean_Valuation& k) {
    // Draw_Korean_Valuation takes no procedure name, unlike the other three drawers used here, so
    // the run that carries the name for the log is opened by this helper. It must exist before the
    // step below.
    kit::SectionRun run(name, &target);
    // The whole block is a single step: text, marks and comment share one error scope.
    run.step([&] { kit::Draw_Korean_Valuation(target, rs, k); });
}

}  // namespace

namespace ModResultPrintQALM610 {
// The guidance page calls this through its table of steps, paired with the REAL_ twin, so both
// must keep the same signature. It runs before the body case is worked out and therefore takes
// none.
void Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610(platform::Recordset& rs) {
    abdominal("Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610", page2(), rs, kAbdominalScreen);
}
void Picture_Print_Fatness_Judge_Comment_QALM610(platform::Recordset& rs) {
    kit::Draw_Fatness_Judge("Picture_Print_Fatness_Judge_Comment_QALM610", page2(), rs, kFatness);
}
// The body case comes from Get_Calculation_Food_Menu by way of the page and is handed on
// unchecked. The two exercise sections get the same value, which keeps the target, the plan and
// the substitutes on one case.
void Picture_Print_Food_Standard_Target_QALM610(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Food_Target("Picture_Print_Food_Standard_Target_QALM610", page2(), rs, intBodyCase, kFood);
}
void Picture_Print_Exercise_And_Heartbeat_QALM610(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Plan("Picture_Print_Exercise_And_Heartbeat_QALM610", page2(), rs, intBodyCase, kPlan);
}
// Last row of the page's table. Its progress there is 0, as the page's own end value of 100 closes
// the bar.
void Picture_Print_Exercise_Change_QALM610(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Change("Picture_Print_Exercise_Change_QALM610", page2(), rs, intBodyCase, kChange);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
// The one printer section here with a table of its own; the other four pass the same constants as
// their screen twins, so an edit to those moves both targets.
void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610(platform::Recordset& rs) {
    abdominal("REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610", Sheet_Printer(), rs, kAbdominalPaper);
}
void REAL_Picture_Print_Fatness_Judge_Comment_QALM610(platform::Recordset& rs) {
    kit::Draw_Fatness_Judge("REAL_Picture_Print_Fatness_Judge_Comment_QALM610", Sheet_Printer(), rs, kFatness);
}
void REAL_Picture_Print_Food_Standard_Target_QALM610(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Food_Target("REAL_Picture_Print_Food_Standard_Target_QALM610", Sheet_Printer(), rs, intBodyCase, kFood);
}
// Only the target and the logged name differ from the screen procedure, so the name string has to
// be kept in step with the function.
void REAL_Picture_Print_Exercise_And_Heartbeat_QALM610(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Plan("REAL_Picture_Print_Exercise_And_Heartbeat_QALM610", Sheet_Printer(), rs, intBodyCase,
                            kPlan);
}
void REAL_Picture_Print_Exercise_Change_QALM610(platform::Recordset& rs, int16_t intBodyCase) {
    kit::Draw_Exercise_Change("REAL_Picture_Print_Exercise_Change_QALM610", Sheet_Printer(), rs, intBodyCase, kChange);
}
}  // namespace ModResultPrintQALM610Real
