// The body-composition table of the NUVA and NUVEK sheet (upper left) on the
// kit's body-composition drawer: weight and standard weight (and in JAPAN the
// beauty weight) on top, then lean body mass, soft lean mass and water down the
// first column, protein, mineral (twice) and body fat mass (three times) across,
// each with its range and word. Below 3 % body fat only the weight row is drawn;
// the limit records the graph, the control target and the control guide read
// are filled either way, computed ones replaced by the analyser's limit columns.
// The rows move by country; on screen it writes export fields 8 to 30.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using F = NUVA_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// The analyser's limit columns <item>_min_limit ... over the computed levels.
constexpr Limit_Op over(Limit_Record record, const char* item, uint8_t levels) {
    return {.kind = Limit_Op::OverColumns, .record = record, .item = item, .levels = levels};
}
constexpr uint8_t kEnds = Levels({0, 1, 3, 4});
constexpr uint8_t kRange = Levels({1, 3});

constexpr Limit_Op kWeightOver[] = {over(Limit_Record::Weight, "weight", kEnds)};
constexpr Limit_Op kLbmOver[] = {over(Limit_Record::LBM, "lbm", kRange)};
constexpr Limit_Op kSlmOver[] = {over(Limit_Record::SLM, "muscle", kEnds)};
constexpr Limit_Op kTbwOver[] = {over(Limit_Record::TBW, "tbw", kEnds)};
constexpr Limit_Op kProteinOver[] = {over(Limit_Record::PROTEIN, "protein", kRange)};
constexpr Limit_Op kMineralOver[] = {over(Limit_Record::MINERAL, "mineral", kRange)};
constexpr auto kWeightLimits = kit::Joined(kit::computed::Weight, kWeightOver);
constexpr auto kLbmLimits = kit::Joined(kit::computed::LBM, kLbmOver);
constexpr auto kSlmLimits = kit::Joined(kit::computed::SLM, kSlmOver);
constexpr auto kTbwLimits = kit::Joined(kit::computed::TBW, kTbwOver);
constexpr auto kProteinLimits = kit::Joined(kit::computed::PROTEIN, kProteinOver);
constexpr auto kMineralLimits = kit::Joined(kit::computed::MINERAL, kMineralOver);
// BMI by age, percent fat computed and replaced by the analyser's, the fat-mass
// record all five from the analyser's columns.
constexpr Limit_Op kScaleLimits[] = {
    {.kind = Limit_Op::BmiTable, .record = Limit_Record::BMI},
    {.kind = Limit_Op::Computed, .record = Limit_Record::PBFRATE, .item = "PBFRATE", .levels = Levels({0, 1, 2, 3, 4})},
    over(Limit_Record::PBFRATE, "pbf", kEnds),
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::MBF, .item = "mbf"},
};

constexpr Cell_Copy kMineralCopies[] = {{{72.6f, 118.2f}, {}, false}};
constexpr Cell_Copy kBodyFatCopies[] = {{{102.6f, 104.2f}, {}, false}, {{102.6f, 118.2f}, {}, false}};

constexpr Body_Row kRows[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0", .value = {13, 76.5f},
     .range = {13, 80.5f}, .word = {24, 73}, .valueField = f(F::weight), .lowField = f(F::weight_low_limit),
     .topField = f(F::weight_top_limit), .limits = kWeightLimits},
    {.column = "lbm_quantity", .mask = "##0.0", .record = Limit_Record::LBM, .value = {13, 90}, .range = {13, 94},
     .word = {24, 86.7f}, .valueField = f(F::lbm_quantity), .lowField = f(F::lbm_low_limit),
     .topField = f(F::lbm_top_limit), .limits = kLbmLimits, .validOnly = true},
    {.column = "muscle_quantity", .mask = "##0.0", .record = Limit_Record::SLM, .value = {13, 104.2f},
     .range = {13, 108.7f}, .word = {24, 100.7f}, .valueField = f(F::muscle_quantity),
     .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = kSlmLimits, .validOnly = true},
    {.column = "tbw_quantity", .mask = "##0.0", .record = Limit_Record::TBW, .value = {13, 118.2f},
     .range = {13, 122.2f}, .word = {24, 114.7f}, .valueField = f(F::tbw_quantity), .lowField = f(F::tbw_low_limit),
     .topField = f(F::tbw_top_limit), .limits = kTbwLimits, .validOnly = true},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {42.7f, 118.2f},
     .range = {41.2f, 122.2f}, .word = {52.5f, 114.7f}, .valueField = f(F::protein_quantity),
     .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit), .limits = kProteinLimits,
     .validOnly = true},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {72.6f, 104.2f},
     .range = {71.1f, 122.2f}, .word = {82, 114.7f}, .valueField = f(F::mineral_quantity),
     .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit), .limits = kMineralLimits,
     .validOnly = true, .copies = kMineralCopies},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {102.6f, 90.2f},
     .range = {101.1f, 122.2f}, .word = {112, 114.7f}, .valueField = f(F::mbf_quantity),
     .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kit::computed::BodyFatStandard,
     .validOnly = true, .copies = kBodyFatCopies},
    {.limits = kScaleLimits},
};

constexpr kit::Body_Composition_Block kBlock{.rows = kRows,
                                             .standardWeight = kit::Place{44.2f, 76.5f},
                                             .standardField = f(F::std_weight),
                                             .beautyCaption = {70.6f, 72.5f},
                                             .beautyValue = {72.6f, 76.5f},
                                             .beautyField = f(F::beauty_weight),
                                             .beautyStoredWhenShown = true,
                                             .valueSize = 9,
                                             .wordSize = 8,
                                             .printedWithoutSlash = true};

// Every y moves by country: up in ENGLISH and KOREA, down elsewhere.
float countryDy() {
    if (Country_Is("ENGLISH")) return -3.3f;
    if (Country_Is("KOREA")) return -2.3f;
    return 1;
}

QString nuvaCompositionFace() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    kit::Body_Composition_Block block = kBlock;
    run.step([&] { block.valid = kit::Body_Fat_Valid(rs); });
    block.beautyWeight = Country_Is("JAPAN") && block.valid;
    run.step([&] { target.SetFontName(nuvaCompositionFace()); });
    kit::Draw_Body_Composition(run, target, rs, block, 0, countryDy(), record);
}

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Body_Composition_NUVA(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_NUVA", Sheet_Page1_Target(), rs, &NUVA_Data_For_Interface);
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Body_Composition_NUVA(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_NUVA", Sheet_Printer(), rs, nullptr);
}
}  // namespace ModResultPrintNUVAReal
