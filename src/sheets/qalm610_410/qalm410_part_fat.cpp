// The segmental block of QALM 410 page 1 (right, y 123 to 182): a "v" in the
// row (develop, optimal, shortage) of each segment that the analyser's lean
// grade characters select, and the five lean masses under the figure; on the
// screen the words and masses go into the export record.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "sheets/engine/grade_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = SUVO_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Grade_Word kWords[3] = {
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strSHORTAGEJudge", "SHORTAGE"},
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strOPTIMALJudge", "OPTIMAL"},
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strDEVELOPJudge", "DEVELOP"},
};
// Rows by level: shortage, optimal, develop.
constexpr std::array<float, 3> kArmRows{135, 129.7f, 123.5f}, kLegRows{162.5f, 157, 151},
    kTrunkRows{149, 143.5f, 137.3f};

constexpr kit::Grade_Marks_Layout kScreen{
    .validOnly = true,
    .markSize = 9,
    .sets = {{{.segments = {{
                   {{"muscle_grade_i", 2}, 139.8f, kArmRows, f(F::left_hand_muscle_judge)},
                   {{"muscle_grade_i", 1}, 178.9f, kArmRows, f(F::right_hand_muscle_judge)},
                   {{"muscle_grade_ii", 1}, 139.8f, kLegRows, f(F::left_foot_muscle_judge)},
                   {{"muscle_grade_i", 3}, 178.9f, kLegRows, f(F::right_foot_muscle_judge)},
                   {{"muscle_grade_ii", 2}, 159.4f, kTrunkRows, f(F::trunk_muscle_judge)},
               }},
               .rule = {.minLength = 2},
               .words = {kWords[0], kWords[1], kWords[2]}}}},
    .valueKind = kit::Grade_Value_Kind::Padded,
    .valueSize = 9,
    .values = {{{.cells = {{
                     {"left_hand_muscle", 144.5f, f(F::left_hand_muscle)},
                     {"right_hand_muscle", 156.1f, f(F::right_hand_muscle)},
                     {"trunk_muscle", 167.5f, f(F::trunk_muscle)},
                     {"left_foot_muscle", 179, f(F::left_foot_muscle)},
                     {"right_foot_muscle", 191, f(F::right_foot_muscle)},
                 }},
                 .y = 180.5f}}},
    .record = &SUVO_Measure_Data_For_Interface,
};

// On paper the masses are in Arial and nothing is exported.
constexpr kit::Grade_Marks_Layout onPaper(kit::Grade_Marks_Layout l) {
    l.valueFace = "Arial";
    l.record = nullptr;
    return l;
}
constexpr kit::Grade_Marks_Layout kPrinter = onPaper(kScreen);

// Outside JAPAN the marks stand 0.1 mm further left and 0.2 mm higher.
kit::Grade_Offsets offsets() {
    if (Country_Is("JAPAN")) return {};
    return {.dx = -0.1f, .dy = -0.2f};
}

}  // namespace

namespace ModResultPrintQALM410 {
void Picture_Print_Measure_Part_Fat_Judge_QALM410(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run("Picture_Print_Measure_Part_Fat_Judge_QALM410", &target);
    kit::Draw_Grade_Marks(run, target, rs, kScreen, offsets(), QString());
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Measure_Part_Fat_Judge_QALM410(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Printer();
    kit::SectionRun run("REAL_Picture_Print_Measure_Part_Fat_Judge_QALM410", &target);
    kit::Draw_Grade_Marks(run, target, rs, kPrinter, offsets(), QString());
}
}  // namespace ModResultPrintQALM410Real
