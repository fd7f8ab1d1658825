// The segmental block of the EZA sheet: for the five segments a "v" in the
// background's grid row of the analyser's lean and fat grades (low, optimal,
// high), and the segments' fat and lean masses in two rows below the grid. The
// grade words and mass texts go into the export record.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/grade_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

namespace {

using F = EZA_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::Grade_Word, 3> kLeanWords{{{"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strSHORTAGEJudge", "SHORTAGE"},
                                                     {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strOPTIMALJudge", "OPTIMAL"},
                                                     {"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strDEVELOPJudge", "DEVELOP"}}};
constexpr std::array<kit::Grade_Word, 3> kFatWords{{{"INI_CONTROL_TARGET", "strControlTargetLow", "Low"},
                                                    {"INI_CONTROL_TARGET", "strControlTargetOptimal", "OPTIMAL"},
                                                    {"INI_CONTROL_TARGET", "strControlTargetUpper", "Upper"}}};

// Rows by level (low, optimal, high) from the grid's rows top to bottom.
constexpr std::array<float, 3> rows(float high, float optimal, float low) { return {low, optimal, high}; }

// Character k of a grade string is segment k: left arm, right arm, left leg, right leg, trunk.
constexpr kit::Grade_Mark mark(const char* column, uint8_t k, float x, std::array<float, 3> y, F word) {
    return {{column, k}, x, y, f(word)};
}

// The standard layout: the marks and the two mass rows (fat, then lean) in the
// value rows' order left arm, right arm, trunk, left leg, right leg.
constexpr kit::Grade_Marks_Layout kStandard{
    .markSize = 8,
    .sets = {{
        {.segments = {{
             mark("muscle_grade_i", 1, 142.8f, rows(129.5f, 135.8f, 142), F::left_hand_muscle_judge),
             mark("muscle_grade_i", 2, 190, rows(129.5f, 135.8f, 142), F::right_hand_muscle_judge),
             mark("muscle_grade_i", 3, 142.8f, rows(160.4f, 166.6f, 172.8f), F::left_foot_muscle_judge),
             mark("muscle_grade_i", 4, 190, rows(160.4f, 166.6f, 172.8f), F::right_foot_muscle_judge),
             mark("muscle_grade_i", 5, 167.5f, rows(143.8f, 150, 156.2f), F::trunk_muscle_judge),
         }},
         .words = kLeanWords},
        {.segments = {{
             mark("right_hand_mbf_judge", 1, 134, rows(129.5f, 135.8f, 142), F::left_hand_mbf_judge),
             mark("right_hand_mbf_judge", 2, 181, rows(129.5f, 135.8f, 142), F::right_hand_mbf_judge),
             mark("right_hand_mbf_judge", 3, 134, rows(160.4f, 166.6f, 172.8f), F::left_foot_mbf_judge),
             mark("right_hand_mbf_judge", 4, 181, rows(160.4f, 166.6f, 172.8f), F::right_foot_mbf_judge),
             mark("right_hand_mbf_judge", 5, 158.8f, rows(144, 150.2f, 156.4f), F::trunk_mbf_judge),
         }},
         .words = kFatWords},
    }},
    .valueWidth = 11,
    .valueSize = 9,
    .values = {{
        {.cells = {{{"left_hand_bmf", 148.5f, f(F::left_hand_bmf)},
                    {"right_hand_mbf", 160, f(F::right_hand_mbf)},
                    {"trunk_mbf", 171.5f, f(F::trunk_mbf)},
                    {"left_foot_mbf", 183, f(F::left_foot_mbf)},
                    {"right_foot_mbf", 195, f(F::right_foot_mbf)}}},
         .y = 189},
        {.cells = {{{"left_hand_muscle", 148.5f, f(F::left_hand_muscle)},
                    {"right_hand_muscle", 160, f(F::right_hand_muscle)},
                    {"trunk_muscle", 171.5f, f(F::trunk_muscle)},
                    {"left_foot_muscle", 183, f(F::left_foot_muscle)},
                    {"right_foot_muscle", 195, f(F::right_foot_muscle)}}},
         .y = 194},
    }},
    .record = &EZA_Data_For_Interface,
};

// The GERMAN grid points and lean row.
constexpr kit::Grade_Marks_Layout german(kit::Grade_Marks_Layout l) {
    constexpr float leanX[5] = {145.3f, 190.5f, 145.6f, 190.5f, 168.5f}, fatX[5] = {135.7f, 180.8f, 135.7f, 180.8f, 159.3f};
    constexpr std::array<float, 3> arm = rows(129.5f, 136.3f, 143), leg = rows(160.9f, 168, 174.7f),
                                   trunk = rows(142.8f, 149.8f, 156.8f);
    constexpr std::array<float, 3> ys[5] = {arm, arm, leg, leg, trunk};
    for (int k = 0; k < 5; ++k) {
        l.sets[0].segments[k].x = leanX[k];
        l.sets[1].segments[k].x = fatX[k];
        l.sets[0].segments[k].y = l.sets[1].segments[k].y = ys[k];
    }
    l.values[1].y = 195;
    return l;
}
constexpr kit::Grade_Marks_Layout withoutExport(kit::Grade_Marks_Layout l) {
    l.record = nullptr;
    return l;
}
constexpr kit::Grade_Marks_Layout kGerman = german(kStandard);
constexpr kit::Grade_Marks_Layout kStandardPaper = withoutExport(kStandard), kGermanPaper = withoutExport(kGerman);

// How one procedure draws: its offsets and layout.
struct Part_Fat_Kind {
    float dx, dy;
    bool german;      // the GERMAN grid points and value-row shift
    bool japanSheet;  // BREV 240 among the models whose value rows stand higher; the JAPAN sheet's fonts
    bool storeExport;
};

void drawPartFat(const char* name, platform::Canvas& target, platform::Recordset& rs, const Part_Fat_Kind& kind) {
    kit::SectionRun run(name, &target);
    kit::Grade_Offsets offsets{kind.dx, kind.dy, kind.dx, kind.dy};
    const bool shiftedModel = strSelectMachine == QLatin1String("EZA 461") ||
                              strSelectMachine == QLatin1String("TRELLIMAR 527") ||
                              (kind.japanSheet && strSelectMachine == QLatin1String("BREV 240"));
    // In JAPAN the value rows of these models stand 1.5 mm higher.
    if (Country_Is("JAPAN") && shiftedModel) offsets.valueDy = kind.dy - 1.5f;
    if (kind.german) {
        offsets.valueDx = kind.dx + 1;
        offsets.valueDy = kind.dy + 11.5f;
    }
    const kit::Grade_Marks_Layout& layout = kind.german ? (kind.storeExport ? kGerman : kGermanPaper)
                                                        : (kind.storeExport ? kStandard : kStandardPaper);
    kit::Draw_Grade_Marks(run, target, rs, layout, offsets, EZA_Font_Name(strMultiCountry, kind.japanSheet));
}

// The standard sheet's offsets by country.
Part_Fat_Kind standardKind(bool storeExport) {
    Part_Fat_Kind k{0, 0, Country_Is("GERMAN"), false, storeExport};
    if (Country_Is("KOREA") || Country_Is("ETC COUNTRY")) {  // ETC COUNTRY prints in KOREA's face
        k.dx = -0.3f;
        k.dy = -1.7f;
    } else if (Country_Is("JAPAN")) {
        k.dx = 0.3f;
        k.dy = -1.7f;
    } else if (Country_Is("ENGLISH") || Country_Is("GERMAN") || Country_Is("CHINA")) {
        k.dy = -2;
    }
    return k;
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Part_Fat_Judge_EZA(platform::Recordset& rs) {
    drawPartFat("Picture_Print_Measure_Part_Fat_Judge_EZA", Sheet_Page1_Target(), rs, standardKind(true));
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Measure_Part_Fat_Judge_EZA(platform::Recordset& rs) {
    drawPartFat("REAL_Picture_Print_Measure_Part_Fat_Judge_EZA", Sheet_Printer(), rs, standardKind(false));
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Measure_Part_Fat_Judge_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    const bool printer = target == 2 && !tfResultDrawForInterface;
    const Part_Fat_Kind kind{printer ? 0.0f : 0.3f, printer ? -1.7f : -1.5f, false, true, true};
    drawPartFat("Picture_Print_Measure_Part_Fat_Judge_EZA461_JPN", EZA461_JPN_Target(target), rs, kind);
}
}  // namespace ModResultPrintEZA461JPN
