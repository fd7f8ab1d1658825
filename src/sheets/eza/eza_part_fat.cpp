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
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

namespace {

using F = EZA_Field;

// A mark's column and its rows by level (high, optimal, low), in the standard
// layout and the GERMAN one.
struct Mark_Place {
    float x, xGerman;
    float y[3], yGerman[3];
};
struct Segment {
    Mark_Place lean, fat;
    F leanWord, fatWord;
};
// In grade-string order: left arm, right arm, left leg, right leg, trunk.
constexpr Segment kSegments[5] = {
    {{142.8f, 145.3f, {129.5f, 135.8f, 142}, {129.5f, 136.3f, 143}},
     {134, 135.7f, {129.5f, 135.8f, 142}, {129.5f, 136.3f, 143}},
     F::left_hand_muscle_judge, F::left_hand_mbf_judge},
    {{190, 190.5f, {129.5f, 135.8f, 142}, {129.5f, 136.3f, 143}},
     {181, 180.8f, {129.5f, 135.8f, 142}, {129.5f, 136.3f, 143}},
     F::right_hand_muscle_judge, F::right_hand_mbf_judge},
    {{142.8f, 145.6f, {160.4f, 166.6f, 172.8f}, {160.9f, 168, 174.7f}},
     {134, 135.7f, {160.4f, 166.6f, 172.8f}, {160.9f, 168, 174.7f}},
     F::left_foot_muscle_judge, F::left_foot_mbf_judge},
    {{190, 190.5f, {160.4f, 166.6f, 172.8f}, {160.9f, 168, 174.7f}},
     {181, 180.8f, {160.4f, 166.6f, 172.8f}, {160.9f, 168, 174.7f}},
     F::right_foot_muscle_judge, F::right_foot_mbf_judge},
    {{167.5f, 168.5f, {143.8f, 150, 156.2f}, {142.8f, 149.8f, 156.8f}},
     {158.8f, 159.3f, {144, 150.2f, 156.4f}, {142.8f, 149.8f, 156.8f}},
     F::trunk_muscle_judge, F::trunk_mbf_judge},
};
// A value column: its x and its lean and fat columns and export fields, in the
// value rows' order: left arm, right arm, trunk, left leg, right leg.
struct Value_Column {
    float x;
    const char *leanColumn, *fatColumn;
    F leanField, fatField;
};
constexpr Value_Column kValueColumns[5] = {
    {148.5f, "left_hand_muscle", "left_hand_bmf", F::left_hand_muscle, F::left_hand_bmf},
    {160, "right_hand_muscle", "right_hand_mbf", F::right_hand_muscle, F::right_hand_mbf},
    {171.5f, "trunk_muscle", "trunk_mbf", F::trunk_muscle, F::trunk_mbf},
    {183, "left_foot_muscle", "left_foot_mbf", F::left_foot_muscle, F::left_foot_mbf},
    {195, "right_foot_muscle", "right_foot_mbf", F::right_foot_muscle, F::right_foot_mbf},
};

struct Word {
    const char *key, *fallback;
};
// By level low, optimal, high.
constexpr Word kLeanWords[3] = {{"strSHORTAGEJudge", "SHORTAGE"}, {"strOPTIMALJudge", "OPTIMAL"},
                                {"strDEVELOPJudge", "DEVELOP"}};
constexpr Word kFatWords[3] = {{"strControlTargetLow", "Low"}, {"strControlTargetOptimal", "OPTIMAL"},
                               {"strControlTargetUpper", "Upper"}};

// How one procedure draws: its target, offsets and layout.
struct Part_Fat_Kind {
    float dx, dy;
    bool german;      // the GERMAN grid points and value-row shift
    bool japanSheet;  // BREV 240 among the models whose value rows stand higher; the JAPAN sheet's fonts
    bool storeExport;
};

// Level 0 low, 1 optimal, 2 high of each segment from a grade string.
void levelsOf(const QString& grades, int (&levels)[5]) {
    for (int& l : levels) l = 1;
    const QString text = kit::Trim_Blanks(grades);
    if (text.isEmpty()) return;
    for (int k = 0; k < 5; ++k) {
        const QString c = k < text.size() ? kit::Trim_Blanks(text.mid(k, 1)) : QString();
        levels[k] = c == QLatin1String("1") ? 0 : c == QLatin1String("2") ? 1 : 2;
    }
}

// The mass as "#0.00"; empty for Null, blank or a text that is no number.
QString massText(const platform::Recordset& rs, const char* column) {
    const QString text = kit::Field_Text(rs, column);
    if (text.isEmpty()) return {};
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? platform::vbFormat(value, "#0.00") : QString();
}

// Row index of a level in the tables (high, optimal, low).
int rowOf(int level) { return 2 - level; }

void drawPartFat(const char* name, platform::Canvas& target, platform::Recordset& rs, const Part_Fat_Kind& kind) {
    kit::SectionRun run(name, &target);
    const auto store = [&](F field, const QString& text) {
        if (kind.storeExport) EZA_Data_For_Interface.set(field, text);
    };
    const QString font = EZA_Font_Name(strMultiCountry, kind.japanSheet);
    run.step([&] {
        target.SetFontName(font);
        target.SetFontSize(8);
        target.SetFontBold(true);
    });
    const auto marks = [&](const char* column, bool lean) {
        int levels[5];
        levelsOf(kit::Field_Is_Null(rs, column) ? QString() : kit::Field_Text(rs, column), levels);
        for (int k = 0; k < 5; ++k) {
            run.step([&] {
                const Segment& s = kSegments[k];
                const Mark_Place& p = lean ? s.lean : s.fat;
                const int row = rowOf(levels[k]);
                target.SetCurrentX((kind.german ? p.xGerman : p.x) + kind.dx);
                target.SetCurrentY((kind.german ? p.yGerman[row] : p.y[row]) + kind.dy);
                target.Print(QStringLiteral("v"));
                const Word& w = (lean ? kLeanWords : kFatWords)[levels[k]];
                store(lean ? s.leanWord : s.fatWord,
                      GetString_ofINI(lean ? "INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE" : "INI_CONTROL_TARGET", w.key,
                                      w.fallback));
            });
        }
    };
    run.step([&] { marks("muscle_grade_i", true); });
    run.step([&] { marks("right_hand_mbf_judge", false); });

    float dx2 = kind.dx, dy2 = kind.dy;
    const bool shiftedModel = strSelectMachine == QLatin1String("EZA 461") ||
                              strSelectMachine == QLatin1String("TRELLIMAR 527") ||
                              (kind.japanSheet && strSelectMachine == QLatin1String("BREV 240"));
    // In JAPAN the value rows of these models stand 1.5 mm higher.
    if (Country_Is("JAPAN") && shiftedModel) dy2 = kind.dy - 1.5f;
    if (kind.german) {
        dx2 = kind.dx + 1;
        dy2 = kind.dy + 11.5f;
    }
    const auto row = [&](float y, bool lean) {
        for (const Value_Column& c : kValueColumns) {
            run.step([&] {
                const QString text = massText(rs, lean ? c.leanColumn : c.fatColumn);
                Print_Align_Text(target, text, c.x + dx2, y + dy2, 11, 2, 1, 9, font, false);
                store(lean ? c.leanField : c.fatField, text);
            });
        }
    };
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
    });
    row(189, false);
    row(kind.german ? 195 : 194, true);
}

// The standard sheet's offsets by country.
Part_Fat_Kind standardKind(bool storeExport) {
    Part_Fat_Kind k{0, 0, Country_Is("GERMAN"), false, storeExport};
    if (Country_Is("KOREA")) {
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
