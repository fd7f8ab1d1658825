// The segmental muscle judgement of the OMRE 414 sheet: for a valid measurement
// a "v" in the developed, optimal or under row of each segment from the
// analyser's grade strings (each used only when longer than two characters),
// and the five segment masses in Arial under the grid, the trunk's further left
// above 10 kg. The screen writes the Korean judgement words in KOREA (empty
// words elsewhere) and the masses; the printer's marks stand 0.2 mm right and
// 0.2 mm (plain paper) or 0.7 mm (pre-printed) higher.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/grade_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_sections.h"

namespace {

using F = OMRE414_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// Rows by level (under, optimal, developed) from the grid's rows top to bottom.
constexpr std::array<float, 3> rows(float developed, float optimal, float under) { return {under, optimal, developed}; }
constexpr std::array<float, 3> kArmRows = rows(124, 130.2f, 135.5f);
constexpr std::array<float, 3> kTrunkRows = rows(132.8f, 139, 144.5f);
constexpr std::array<float, 3> kLegRows = rows(151.5f, 157.5f, 163);

constexpr std::array<kit::Grade_Word, 3> kKoreanWords{{{nullptr, nullptr, "부족"}, {nullptr, nullptr, "적정"},
                                                       {nullptr, nullptr, "발달"}}};
constexpr std::array<kit::Grade_Word, 3> kNoWords{};

kit::Grade_Marks_Layout layout(bool printer) {
    kit::Grade_Marks_Layout l{
        .validOnly = true,
        .markSize = 9,
        .sets = {{{.segments = {{
                       {{"muscle_grade_i", 2}, 139.4f, kArmRows, f(F::left_hand_muscle_judge)},
                       {{"muscle_grade_i", 1}, 178.5f, kArmRows, f(F::right_hand_muscle_judge)},
                       {{"muscle_grade_ii", 1}, 139.4f, kLegRows, f(F::left_foot_muscle_judge)},
                       {{"muscle_grade_i", 3}, 178.5f, kLegRows, f(F::right_foot_muscle_judge)},
                       {{"muscle_grade_ii", 2}, 159, kTrunkRows, f(F::trunk_muscle_judge)},
                   }},
                   .rule = {.minLength = 2},
                   .words = Country_Is("KOREA") ? kKoreanWords : kNoWords},
                  {}}},
        .valueKind = kit::Grade_Value_Kind::Plain,
        .valueSize = 9,
        .valueFace = "Arial",
        .values = {{{.cells = {{
                         {"left_hand_muscle", 145.2f, f(F::left_hand_muscle)},
                         {"right_hand_muscle", 156.3f, f(F::right_hand_muscle)},
                         {"trunk_muscle", 167.3f, f(F::trunk_muscle), printer ? 166.7f : 165.5f, 10, true},
                         {"left_foot_muscle", 180, f(F::left_foot_muscle)},
                         {"right_foot_muscle", 192.1f, f(F::right_foot_muscle)},
                     }},
                     .y = 180.5f},
                    {}}},
        .record = printer ? nullptr : &OMRE414_Measure_Data_For_Interface,
    };
    return l;
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    kit::Grade_Offsets offsets;
    if (printer) {
        offsets.dx = 0.2f;
        offsets.dy = tfResultPaperNormal ? -0.2f : -0.7f;
    }
    kit::Draw_Grade_Marks(run, target, rs, layout(printer), offsets, QString());
}

}  // namespace

namespace ModResultPrintOMRE414 {
void Picture_Print_Measure_Part_Fat_Judge_OMRE414(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Part_Fat_Judge_OMRE414", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Measure_Part_Fat_Judge_OMRE414(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Part_Fat_Judge_OMRE414", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintOMRE414Real
