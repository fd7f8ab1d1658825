// The segmental block of QALM 810 page 1 (right, x from 131, y 135 to 210): a
// "v" in the lean column (develop, optimal, shortage) and the fat column
// (upper, optimal, low) of each segment's boxes, judged from limits computed
// here, and the table of the segments' fat and lean masses; on the screen the
// words and masses go into the export record.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/segment_judgements.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using F = CORVA_NIL_810_Field;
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

// The screen layout of JAPAN, KOREA, ENGLISH and GERMAN.
constexpr kit::Segment_Judge_Layout kGroupA{
    .fillLimits = true,
    .markFont = {.bold = kit::Panel_Font::On,
                 .boldIn = {"JAPAN", "ENGLISH", "GERMAN"},
                 .boldThere = kit::Panel_Font::Keep,
                 .name = kit::kCountryFaceElsewhere,
                 .nameIn = kit::kCountryFaces},
    .lean = {.x = {142.3, 189.7, 167.2, 142.3, 189.7},
             .y = rows({135.7, 142.4, 148.6}, {149.7, 156.6, 162.8}, {166.7, 173.3, 179.5}),
             .words = kLeanWords,
             .wordFields = {f(F::left_hand_muscle_judge), f(F::right_hand_muscle_judge), f(F::trunk_muscle_judge),
                            f(F::left_foot_muscle_judge), f(F::right_foot_muscle_judge)}},
    .fat = {.x = {133.8, 181, 158.5, 133.8, 181},
            .y = rows({135.7, 142.4, 148.6}, {149.7, 156.6, 162.8}, {166.7, 173.3, 179.5}),
            .words = kFatWords,
            .wordFields = {f(F::left_hand_mbf_judge), f(F::right_hand_mbf_judge), f(F::trunk_mbf_judge),
                           f(F::left_foot_mbf_judge), f(F::right_foot_mbf_judge)}},
    .tableFont = {.size = 9, .boldIn = {"KOREA"}, .boldThere = kit::Panel_Font::Off},
    .valueX = {144, 155.8, 167.7, 179, 190.9},
    .fatRowY = 197.8,
    .leanRowY = 206,
    .fatFields = {f(F::left_hand_bmf), f(F::right_hand_mbf), f(F::trunk_mbf), f(F::left_foot_mbf),
                  f(F::right_foot_mbf)},
    .leanFields = {f(F::left_hand_muscle), f(F::right_hand_muscle), f(F::trunk_muscle), f(F::left_foot_muscle),
                   f(F::right_foot_muscle)},
    .record = &CORVA_NIL_810_Data_For_Interface,
};

// Every other country: the marks and the table further left and lower.
constexpr kit::Segment_Judge_Layout groupB(kit::Segment_Judge_Layout l) {
    l.lean.x = {139.6, 186.7, 164.2, 139.6, 186.7};
    l.fat.x = {131, 178, 155.9, 131, 178};
    l.lean.y = l.fat.y = rows({136.5, 143.4, 149.4}, {150.7, 157.6, 163.8}, {167.7, 174.3, 180.5});
    l.valueX = {142, 153.8, 165.7, 177, 188.9};
    l.fatRowY = 199.8;
    l.leanRowY = 208;
    return l;
}
constexpr kit::Segment_Judge_Layout kGroupB = groupB(kGroupA);

// On paper no face is set and only KOREA's marks are bold; nothing is exported.
constexpr kit::Segment_Judge_Layout onPaper(kit::Segment_Judge_Layout l) {
    l.markFont = {.boldIn = {"KOREA"}, .boldThere = kit::Panel_Font::On};
    l.record = nullptr;
    return l;
}
constexpr kit::Segment_Judge_Layout kPaperA = onPaper(kGroupA), kPaperB = onPaper(kGroupB);

bool groupA() {
    return Country_Is("JAPAN") || Country_Is("KOREA") || Country_Is("ENGLISH") || Country_Is("GERMAN");
}

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Part_Fat_Judge_QALM810(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run("Picture_Print_Measure_Part_Fat_Judge_QALM810", &target);
    kit::Draw_Segment_Judgements(run, target, rs, groupA() ? kGroupA : kGroupB, false);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Part_Fat_Judge_QALM810(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Printer();
    kit::SectionRun run("REAL_Picture_Print_Measure_Part_Fat_Judge_QALM810", &target);
    kit::Draw_Segment_Judgements(run, target, rs, groupA() ? kPaperA : kPaperB, true);
}
}  // namespace ModResultPrintQALM810Real
