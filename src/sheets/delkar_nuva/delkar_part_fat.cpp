// The segmental judgement of DELKAR DORE page 1 (right, x 135 to 192, y 136 to
// 175): a "v" in the lean column (develop, optimal, shortage) and the fat column
// (upper, optimal, low) of each segment, judged on limits computed here on the
// standard weight and on the percent-fat record, and the segments' fat and lean
// masses under the figure. ENGLISH has a figure of its own on screen. On screen
// the masses and words go into export fields 52 to 71.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/segment_judgements.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = DELKARPLUS_Field;
constexpr int f(F field) { return static_cast<int>(field); }
using Rows = std::array<std::array<double, 3>, kit::Seg_Count>;

// Rows by segment (left arm, right arm, trunk, left leg, right leg) from the arm, trunk and leg rows.
constexpr Rows rows(std::array<double, 3> arm, std::array<double, 3> trunk, std::array<double, 3> leg) {
    return {arm, arm, trunk, leg, leg};
}

constexpr std::array<kit::Grade_Word, 3> kLeanWords{{
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strSHORTAGEJudge", "SHORTAGE"},
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strOPTIMALJudge", "OPTIMAL"},
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strDEVELOPJudge", "DEVELOP"},
}};
constexpr std::array<kit::Grade_Word, 3> kFatWords{{
    {"INI_CONTROL_TARGET", "strControlTargetLow", "Low"},
    {"INI_CONTROL_TARGET", "strControlTargetOptimal", "OPTIMAL"},
    {"INI_CONTROL_TARGET", "strControlTargetUpper", "Upper"},
}};

constexpr std::array<kit::In_Country_Text, 4> kScreenFaces{{{"JAPAN", "ＭＳ ゴシック"}}};
constexpr std::array<kit::In_Country_Text, 4> kPaperFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

constexpr Rows kRows = rows({136.2, 141, 146}, {145, 149.6, 154.6}, {164.3, 169, 174});

// A segment without its two masses or a whole-body soft lean mass of 0 has no
// percent fat: its fat column stays empty and its fat word blank.
constexpr kit::Segment_Judge_Layout kScreen{
    .fillLimits = true,
    .markFont = kit::Country_Font(8, kit::Panel_Font::On, kScreenFaces),
    .lean = {.x = {145.1, 184.2, 164.8, 144.8, 184},
             .y = kRows,
             .words = kLeanWords,
             .wordFields = {f(F::left_hand_muscle_judge), f(F::right_hand_muscle_judge), f(F::trunk_muscle_judge),
                            f(F::left_foot_muscle_judge), f(F::right_foot_muscle_judge)}},
    .fat = {.x = {138, 176.7, 157.7, 137.9, 176.8},
            .y = kRows,
            .words = kFatWords,
            .wordFields = {f(F::left_hand_mbf_judge), f(F::right_hand_mbf_judge), f(F::trunk_mbf_judge),
                           f(F::left_foot_mbf_judge), f(F::right_foot_mbf_judge)},
            .topX = {0, 0, 0, 137.7, 0}},
    .fatNeedsMasses = true,
    .tableFont = {.size = 9, .bold = kit::Panel_Font::Off},
    .valueX = {145.6, 156.7, 168, 179, 190.1},
    .fatRowY = 193.8,
    .leanRowY = 202,
    .trunkLean = kit::Trunk_Cell::AsOthers,
    .fatFields = {f(F::left_hand_mbf), f(F::right_hand_mbf), f(F::trunk_mbf), f(F::left_foot_mbf),
                  f(F::right_foot_mbf)},
    .leanFields = {f(F::left_hand_muscle), f(F::right_hand_muscle), f(F::trunk_muscle), f(F::left_foot_muscle),
                   f(F::right_foot_muscle)},
    .cellPad = nullptr,
    .leanLeftFromTen = {1, 1, 0, 1, 1},
    .wholeBodyMask = "#0.00",
    .record = &DELKARPLUS_Measure_Data_For_Interface,
};

// The ENGLISH page's figure: every mark elsewhere, the masses where they are.
constexpr kit::Segment_Judge_Layout english(kit::Segment_Judge_Layout l) {
    const Rows r = rows({138.2, 143, 148}, {148.7, 153.3, 158.3}, {164.8, 169.5, 174.5});
    l.lean.x = {143.6, 187.7, 165.3, 143.8, 187.5};
    l.fat.x = {135, 178.7, 156.2, 134.9, 178.8};
    l.fat.topX = {0, 0, 0, 134.7, 0};
    l.lean.y = l.fat.y = r;
    return l;
}
constexpr kit::Segment_Judge_Layout kScreenEnglish = english(kScreen);

// On paper the marks stand where they do on screen in every country; ENGLISH
// prints in arial; nothing is exported.
constexpr kit::Segment_Judge_Layout onPaper(kit::Segment_Judge_Layout l) {
    l.markFont = kit::Country_Font(8, kit::Panel_Font::On, kPaperFaces);
    l.record = nullptr;
    return l;
}
constexpr kit::Segment_Judge_Layout kPaper = onPaper(kScreen);

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Part_Fat_Judge_DELKAR(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run("Picture_Print_Measure_Part_Fat_Judge_DELKAR", &target);
    kit::Draw_Segment_Judgements(run, target, rs, Country_Is("ENGLISH") ? kScreenEnglish : kScreen, false);
}
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Part_Fat_Judge_DELKAR(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Printer();
    kit::SectionRun run("REAL_Picture_Print_Measure_Part_Fat_Judge_DELKAR", &target);
    kit::Draw_Segment_Judgements(run, target, rs, kPaper, true);
}
}  // namespace ModResultPrintDELKARReal
