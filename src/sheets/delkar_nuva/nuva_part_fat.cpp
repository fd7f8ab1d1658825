// The segmental judgement of the NUVA and NUVEK sheet (right, under the body
// type): the analyser's grade characters tick a "v" into the lean column
// (shortage, optimal, develop) and the fat column (low, optimal, upper) of each
// segment, the marks moved by country and model; on the JAPAN NUVA sheet the ten
// segmental masses follow in two rows under the figure. On screen the words (and
// the masses where printed) go into export fields 45 to 64.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/grade_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = NUVA_Field;
constexpr int f(F field) { return static_cast<int>(field); }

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

// The rows' y by level (low, optimal, high) of the arms, the legs and the trunk.
constexpr std::array<float, 3> kArmY{142, 135.8f, 129.5f};
constexpr std::array<float, 3> kLegY{172.8f, 166.6f, 160.4f};
constexpr std::array<float, 3> kTrunkY{156.4f, 150.2f, 144};

constexpr kit::Grade_Mark_Set marks(const char* column, float leftX, float rightX, float trunkX,
                                    const std::array<kit::Grade_Word, 3>& words, std::array<F, 5> fields) {
    return {.segments = {{{{column, 1}, leftX, kArmY, f(fields[0])},
                          {{column, 2}, rightX, kArmY, f(fields[1])},
                          {{column, 3}, leftX, kLegY, f(fields[2])},
                          {{column, 4}, rightX, kLegY, f(fields[3])},
                          {{column, 5}, trunkX, kTrunkY, f(fields[4])}}},
            .words = words};
}

// A mass of 10.00 or more (five characters) starts at the first x.
constexpr kit::Grade_Value mass(const char* column, float wideX, float x, F field) {
    return {.column = column, .x = x, .field = f(field), .wideX = wideX, .wideAbove = 9.995f};
}

constexpr kit::Grade_Marks_Layout kScreen{
    .markSize = 8,
    .sets = {{marks("muscle_grade_i", 142.8f, 190, 167.5f, kLeanWords,
                    {F::left_hand_muscle_judge, F::right_hand_muscle_judge, F::left_foot_muscle_judge,
                     F::right_foot_muscle_judge, F::trunk_muscle_judge}),
              marks("right_hand_mbf_judge", 134, 181, 158.8f, kFatWords,
                    {F::left_hand_mbf_judge, F::right_hand_mbf_judge, F::left_foot_mbf_judge,
                     F::right_foot_mbf_judge, F::trunk_mbf_judge})}},
    .valueKind = kit::Grade_Value_Kind::Plain,
    .valueSize = 9,
    .record = &NUVA_Data_For_Interface,
};

// The JAPAN NUVA sheet adds the masses: fat above, lean below.
constexpr kit::Grade_Marks_Layout withMasses(kit::Grade_Marks_Layout l) {
    l.values = {{{.cells = {{mass("left_hand_bmf", 144.6f, 146.4f, F::left_hand_bmf),
                             mass("right_hand_mbf", 156.4f, 158, F::right_hand_mbf),
                             mass("trunk_mbf", 168, 169.6f, F::trunk_mbf),
                             mass("left_foot_mbf", 179.5f, 181.1f, F::left_foot_mbf),
                             mass("right_foot_mbf", 191.5f, 193.1f, F::right_foot_mbf)}},
                  .y = 189},
                 {.cells = {{mass("left_hand_muscle", 144.6f, 146.4f, F::left_hand_muscle),
                             mass("right_hand_muscle", 156.4f, 158, F::right_hand_muscle),
                             mass("trunk_muscle", 168, 169.6f, F::trunk_muscle),
                             mass("left_foot_muscle", 179.5f, 181.1f, F::left_foot_muscle),
                             mass("right_foot_muscle", 191.5f, 193.1f, F::right_foot_muscle)}},
                  .y = 194}}};
    return l;
}
// On paper the trunk's fat mark stands further left and nothing is exported.
constexpr kit::Grade_Marks_Layout onPaper(kit::Grade_Marks_Layout l) {
    l.sets[1].segments[4].x = 158.4f;
    l.record = nullptr;
    return l;
}
constexpr kit::Grade_Marks_Layout kScreenMasses = withMasses(kScreen);
constexpr kit::Grade_Marks_Layout kPaper = onPaper(kScreen);
constexpr kit::Grade_Marks_Layout kPaperMasses = onPaper(kScreenMasses);

// The marks' offset by country and model, on screen and on paper.
kit::Grade_Offsets offsets(bool printer) {
    if (Country_Is("JAPAN")) {
        if (strSelectMachine == QLatin1String("NUVA")) return {0.2f, printer ? -0.2f : 0.f};
        if (strSelectMachine == QLatin1String("NUVEK")) return {0.2f, printer ? 7.3f : 7.5f};
        return {};
    }
    if (printer) return {0.2f, 7.3f};
    if (Country_Is("ENGLISH")) return {0.2f, 7};
    return {0, 7.8f};
}

QString nuvaMarkFace() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

void judge(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    const bool masses = Country_Is("JAPAN") && strSelectMachine == QLatin1String("NUVA");
    const kit::Grade_Marks_Layout& layout =
        printer ? (masses ? kPaperMasses : kPaper) : (masses ? kScreenMasses : kScreen);
    kit::Draw_Grade_Marks(run, target, rs, layout, offsets(printer), nuvaMarkFace());
}

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Part_Fat_Judge_NUVA(platform::Recordset& rs) {
    judge("Picture_Print_Measure_Part_Fat_Judge_NUVA", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Part_Fat_Judge_NUVA(platform::Recordset& rs) {
    judge("REAL_Picture_Print_Measure_Part_Fat_Judge_NUVA", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintNUVAReal
