// The body-composition table of QALM 810 page 1 (upper left): weight, lean body
// mass, soft lean mass, total body water, protein, mineral and body fat mass with
// their ranges and words (in JAPAN the beauty weight, in GERMAN the two water
// values under the table), on the screen (filling export fields 8 to 30) and on
// the printer. It fills the limit records the later sections of both pages read.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using kit::Place;
using F = CORVA_NIL_810_Field;

constexpr int f(F field) { return static_cast<int>(field); }

constexpr const auto& kBodyFatLimits = kit::computed::BodyFatStandard;
constexpr auto kUnprintedLimits = kit::Joined(kit::computed::BCM, kit::computed::Scales);

// The mineral value is printed again in the row above; the body fat mass in the
// two rows above (the staircase of the table).
constexpr Cell_Copy kMineralCopies[] = {{{68.2f, 91.2f}, {}, false}};
constexpr Cell_Copy kBodyFatCopies[] = {{{97.2f, 77.2f}, {}, false}, {{97.2f, 91.2f}, {}, false}};

enum Row : int { Weight, Lbm, Slm, Tbw, Protein, Mineral, BodyFat, Unprinted, RowCount };
using Rows = std::array<Body_Row, RowCount>;

// The rows with the words where KOREA, CHINA and the other countries print them.
constexpr Rows kRows{{
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0",
     .value = {10.2f, 63.2f}, .range = {9.6f, 67.2f}, .word = {17, 59.7f}, .valueField = f(F::weight),
     .lowField = f(F::weight_low_limit), .topField = f(F::weight_top_limit), .limits = kit::computed::Weight,
     .printMask = "##0.0"},
    {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .value = {10.2f, 77.2f},
     .range = {9.6f, 81.2f}, .word = {22, 73.7f}, .valueField = f(F::lbm_quantity), .lowField = f(F::lbm_low_limit),
     .topField = f(F::lbm_top_limit), .limits = kit::computed::LBM, .printMask = "##0.0"},
    {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .value = {10.2f, 91.2f},
     .range = {9.6f, 95.2f}, .word = {19, 87.7f}, .valueField = f(F::muscle_quantity),
     .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = kit::computed::SLM,
     .printMask = "##0.0"},
    {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .value = {10.2f, 105.2f},
     .range = {9.6f, 109.2f}, .word = {22, 101.7f}, .valueField = f(F::tbw_quantity), .lowField = f(F::tbw_low_limit),
     .topField = f(F::tbw_top_limit), .limits = kit::computed::TBW, .printMask = "##0.0"},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {39.2f, 105.2f},
     .range = {38.6f, 109.2f}, .word = {48, 101.7f}, .valueField = f(F::protein_quantity),
     .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit), .limits = kit::computed::PROTEIN,
     .printMask = "##0.0"},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {68.2f, 105.2f},
     .range = {67.6f, 109.2f}, .word = {77, 101.7f}, .valueField = f(F::mineral_quantity),
     .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit), .limits = kit::computed::MINERAL,
     .copies = kMineralCopies, .printMask = "##0.0"},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {97.2f, 105.2f},
     .range = {96.6f, 109.2f}, .word = {109, 101.7f}, .valueField = f(F::mbf_quantity),
     .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kBodyFatLimits,
     .copies = kBodyFatCopies, .printMask = "##0.0"},
    {.limits = kUnprintedLimits},
}};

// The words of JAPAN, ENGLISH and GERMAN: 0.5 mm higher, the first four at x 22,
// protein and mineral at the country's own x.
constexpr Rows wordsWest(Rows rows, float proteinX, float mineralX) {
    rows[Weight].word = {22, 59.2f};
    rows[Lbm].word = {22, 73.2f};
    rows[Slm].word = {22, 87.2f};
    rows[Tbw].word = {22, 101.2f};
    rows[Protein].word = {proteinX, 101.2f};
    rows[Mineral].word = {mineralX, 101.2f};
    rows[BodyFat].word = {109, 101.2f};
    return rows;
}
constexpr Rows kRowsJapan = wordsWest(kRows, 52, 81);
constexpr Rows kRowsEnglish = wordsWest(kRows, 48, 77);
constexpr Rows kRowsGerman = wordsWest(kRows, 49, 80);

// GERMAN: the intra- and extracellular water under the table.
constexpr kit::Suffixed_Value kWaters[] = {{"bcm_in_water", "##0.0", {20.8f, 114.6f}, " Kg"},
                                           {"bcm_out_water", "##0.0", {50.8f, 114.6f}, " Kg"}};

const Rows& rowsOf(bool printer) {
    if (Country_Is("JAPAN")) return kRowsJapan;
    // On paper the ENGLISH words of protein and mineral stand where JAPAN's do.
    if (Country_Is("ENGLISH")) return printer ? kRowsJapan : kRowsEnglish;
    if (Country_Is("GERMAN")) return kRowsGerman;
    return kRows;
}

struct Offset {
    float dx, dy;
};
Offset offsetOf(bool printer) {
    if (Country_Is("KOREA") || Country_Is("JAPAN")) return {3, 0};
    if (Country_Is("ENGLISH")) return {3, printer ? 0 : -0.5f};
    if (Country_Is("GERMAN")) return {3, printer ? 0.5f : 0};
    return {0, 0.5f};
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    const bool japan = Country_Is("JAPAN");
    const bool west = Country_Is("ENGLISH") || Country_Is("GERMAN");
    const bool asianBold = !japan && !west;
    run.step([&] {
        target.SetFontName(japan ? QString::fromUtf8("ＭＳ ゴシック") : west ? QStringLiteral("arial")
                                                                          : QString::fromUtf8("굴림"));
    });
    const double size = asianBold || printer ? 8 : 9;
    const kit::Body_Composition_Block block{.rows = rowsOf(printer),
                                            .standardWeight = Place{39.2f, 63.2f},
                                            .standardField = f(F::std_weight),
                                            .beautyWeight = japan,
                                            .beautyCaption = {67.2f, 59.4f},
                                            .beautyValue = {67.6f, 63.2f},
                                            .beautyField = f(F::beauty_weight),
                                            .beautyStoredWhenShown = false,
                                            .beautyCaptionSize = printer ? 7.0 : 8.0,
                                            .beautyValueSize = printer ? 8.0 : 9.0,
                                            .beautyCaptionBold = true,
                                            .beautyCaptionWhenNull = true,
                                            .trailing = Country_Is("GERMAN") ? std::span<const kit::Suffixed_Value>(kWaters)
                                                                             : std::span<const kit::Suffixed_Value>(),
                                            .valueSize = size,
                                            .wordSize = size,
                                            .bold = asianBold};
    const Offset o = offsetOf(printer);
    kit::Draw_Body_Composition(run, target, rs, block, o.dx, o.dy,
                               printer ? nullptr : &CORVA_NIL_810_Data_For_Interface);
}

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Body_Composition_QALM810(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_QALM810", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Body_Composition_QALM810(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_QALM810", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintQALM810Real
