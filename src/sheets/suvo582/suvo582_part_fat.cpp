// The segmental block of SUVO 582 page 1 (right, y 123 to 182): a "v" in the row
// (develop, optimal, shortage) of each segment that the analyser's lean grade
// characters select, moved by the country's offsets, and the five lean masses
// under the figure (outside JAPAN at fixed places, the trunk further left above
// 10 kg; in JAPAN right-aligned and offset too). On screen the words and masses
// go into SUVO export fields 49 to 58. The ENGLISH block marks fat and lean
// grades side by side, prints a fat and a lean row of masses and exports nothing.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "sheets/engine/grade_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_sections.h"

namespace {

using SF = SUVO_Field;
constexpr int sf(SF field) { return static_cast<int>(field); }

constexpr std::array<kit::Grade_Word, 3> kSuvoWords{{
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strSHORTAGEJudge", "SHORTAGE"},
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strOPTIMALJudge", "OPTIMAL"},
    {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strDEVELOPJudge", "DEVELOP"},
}};
// Rows by level: shortage, optimal, develop.
constexpr std::array<float, 3> kSuvoArmRows{135.5f, 130.2f, 124}, kSuvoLegRows{163, 157.5f, 151.5f},
    kSuvoTrunkRows{144.5f, 139, 132.8f};

// The lean marks, then the masses (the trunk above 10 kg at 167.3, else 168.5).
constexpr kit::Grade_Marks_Layout kSuvoScreen{
    .validOnly = true,
    .markSize = 9,
    .sets = {{{.segments = {{
                   {{"muscle_grade_i", 2}, 139.4f, kSuvoArmRows, sf(SF::left_hand_muscle_judge)},
                   {{"muscle_grade_i", 1}, 178.5f, kSuvoArmRows, sf(SF::right_hand_muscle_judge)},
                   {{"muscle_grade_ii", 1}, 139.4f, kSuvoLegRows, sf(SF::left_foot_muscle_judge)},
                   {{"muscle_grade_i", 3}, 178.5f, kSuvoLegRows, sf(SF::right_foot_muscle_judge)},
                   {{"muscle_grade_ii", 2}, 159, kSuvoTrunkRows, sf(SF::trunk_muscle_judge)},
               }},
               .rule = {.minLength = 2},
               .words = kSuvoWords}}},
    .valueKind = kit::Grade_Value_Kind::Plain,
    .valueSize = 9,
    .values = {{{.cells = {{
                     {"left_hand_muscle", 145.2f, sf(SF::left_hand_muscle)},
                     {"right_hand_muscle", 156.3f, sf(SF::right_hand_muscle)},
                     {.column = "trunk_muscle", .x = 168.5f, .field = sf(SF::trunk_muscle), .wideX = 167.3f,
                      .wideAbove = 10, .mask = "#00.00"},
                     {"left_foot_muscle", 180, sf(SF::left_foot_muscle)},
                     {"right_foot_muscle", 192.1f, sf(SF::right_foot_muscle)},
                 }},
                 .y = 180.5f}}},
    .record = &SUVO_Measure_Data_For_Interface,
};

enum Suvo_Country_Offset { Suvo_Japan, Suvo_China, Suvo_Elsewhere };
struct Suvo_Offset {
    float dx, dy;
};
// By country: screen, then paper.
constexpr Suvo_Offset kSuvoOffsets[3][2] = {
    {{0.5f, -0.5f}, {0.7f, -0.7f}},
    {{0.5f, -1.0f}, {0, -1.0f}},
    {{0, 0}, {0.2f, -0.2f}},
};

void drawSuvoPartFat(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    const bool japan = Country_Is("JAPAN");
    const Suvo_Country_Offset country = japan ? Suvo_Japan : Country_Is("CHINA") ? Suvo_China : Suvo_Elsewhere;
    const Suvo_Offset at = kSuvoOffsets[country][printer ? 1 : 0];
    kit::Grade_Marks_Layout layout = kSuvoScreen;
    kit::Grade_Value& trunk = layout.values[0].cells[2];
    kit::Grade_Offsets offsets{.dx = at.dx, .dy = at.dy};
    if (japan) {
        // Right-aligned in five characters, at their own places with the offsets.
        layout.valueKind = kit::Grade_Value_Kind::Padded;
        constexpr float x[5] = {144.2f, 155.3f, 167.3f, 179, 191.1f};
        for (size_t i = 0; i < 5; ++i) layout.values[0].cells[i].x = x[i];
        trunk.wideAbove = 0;
        offsets.valueDx = at.dx;
        offsets.valueDy = at.dy;
    } else if (printer) {
        trunk.x += at.dx;
        trunk.wideX += at.dx;
    }
    if (printer) {
        layout.valueFace = "Arial";
        layout.record = nullptr;
        trunk.mask = nullptr;
    } else {
        layout.valueFace = japan ? "ＭＳ ゴシック" : Country_Is("CHINA") ? "Simsun" : Country_Is("GERMAN") ? "arial" : "굴림";
    }
    kit::SectionRun run(name, &target);
    kit::Draw_Grade_Marks(run, target, rs, layout, offsets, QString());
}

// ENGLISH: fat marks 9 mm left of the lean marks, two rows of masses, no export.
constexpr std::array<float, 3> kEnglishArmRows{134.5f, 129.5f, 124.5f}, kEnglishLegRows{161, 156, 151},
    kEnglishTrunkRows{145, 140, 135.5f};
constexpr kit::Grade_Mark_Set englishMarks(const char* gradeI, const char* gradeII, float dx) {
    return {.segments = {{
                {{gradeI, 2}, 143.4f + dx, kEnglishArmRows},
                {{gradeI, 1}, 189 + dx, kEnglishArmRows},
                {{gradeII, 1}, 143.4f + dx, kEnglishLegRows},
                {{gradeI, 3}, 189 + dx, kEnglishLegRows},
                {{gradeII, 2}, 165.7f + dx, kEnglishTrunkRows},
            }},
            .rule = {.minLength = 2},
            .words = kSuvoWords};
}
constexpr kit::Grade_Value_Row englishMasses(const char* leftArm, const char* rightArm, const char* trunk,
                                             const char* leftLeg, const char* rightLeg, float y) {
    return {.cells = {{{leftArm, 145.2f}, {rightArm, 156.3f}, {trunk, 167}, {leftLeg, 180}, {rightLeg, 192.1f}}},
            .y = y};
}
constexpr kit::Grade_Marks_Layout kSuvoEnglish{
    .validOnly = true,
    .markSize = 9,
    .sets = {{englishMarks("muscle_grade_i", "muscle_grade_ii", 0), englishMarks("mbf_grade_i", "mbf_grade_ii", -9)}},
    .valueKind = kit::Grade_Value_Kind::Padded,
    .valueSize = 9,
    .valueFace = "Arial",
    .values = {{englishMasses("left_hand_bmf", "right_hand_mbf", "trunk_mbf", "left_foot_mbf", "right_foot_mbf", 176),
                englishMasses("left_hand_muscle", "right_hand_muscle", "trunk_muscle", "left_foot_muscle",
                              "right_foot_muscle", 181)}},
};

void drawSuvoPartFatEnglish(const char* name, platform::Canvas& target, platform::Recordset& rs) {
    kit::SectionRun run(name, &target);
    kit::Draw_Grade_Marks(run, target, rs, kSuvoEnglish, {}, QString());
}

}  // namespace

namespace ModResultPrintSUVO582 {
void Picture_Print_Measure_Part_Fat_Judge_SUVO582(platform::Recordset& rs) {
    drawSuvoPartFat("Picture_Print_Measure_Part_Fat_Judge_SUVO582", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG(platform::Recordset& rs) {
    drawSuvoPartFatEnglish("Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG", Sheet_Page1_Target(), rs);
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582(platform::Recordset& rs) {
    drawSuvoPartFat("REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG(platform::Recordset& rs) {
    drawSuvoPartFatEnglish("REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG", Sheet_Printer(), rs);
}
}  // namespace ModResultPrintSUVO582Real
