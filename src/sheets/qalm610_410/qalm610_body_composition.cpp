// The body-composition table of QALM 610 page 1 (upper left): weight, lean body
// mass, soft lean mass, total body water, protein, mineral and body fat mass with
// their ranges and words, the standard weight and, in JAPAN, the beauty weight.
// Outside KOREA a screen procedure (export fields 8 to 30) and its printer twin;
// in KOREA one procedure for both target codes, which writes the fields on every
// call and also fills the three segment records the segmental rows read.
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using kit::Place;
using F = CORVANIL610_Field;

constexpr int f(F field) { return static_cast<int>(field); }

constexpr auto kUnprintedLimits = kit::Joined(kit::computed::BCM, kit::computed::Scales);
// KOREA also fills the segment records.
constexpr auto kUnprintedLimitsKorea = kit::Joined(kit::computed::BCM, kit::computed::Scales, kit::computed::Segments);

// The mineral value is printed again on the soft-lean-mass line, the body fat
// mass on the lean-body-mass and soft-lean-mass lines (the staircase of the table).
constexpr Cell_Copy kMineralCopies[] = {{{75.2f, 101.2f}, {}, false}};
constexpr Cell_Copy kBodyFatCopies[] = {{{103.7f, 86.7f}, {}, false}, {{103.7f, 101.2f}, {}, false}};

enum Row : int { Weight, Lbm, Slm, Tbw, Protein, Mineral, BodyFat, Unprinted, RowCount };
using Rows = std::array<Body_Row, RowCount>;

constexpr Rows kRows{{
    {.column = "weight", .mask = "##0.0", .record = Limit_Record::Weight, .rangeMask = "##0.0",
     .value = {17.2f, 72.8f}, .range = {16.6f, 76.3f}, .word = {28, 68.8f}, .valueField = f(F::weight),
     .lowField = f(F::weight_low_limit), .topField = f(F::weight_top_limit), .limits = kit::computed::Weight},
    {.column = "lbm_quantity", .mask = "##0.0", .record = Limit_Record::LBM, .value = {17.2f, 86.8f},
     .range = {16.6f, 90.1f}, .word = {28, 83}, .valueField = f(F::lbm_quantity), .lowField = f(F::lbm_low_limit),
     .topField = f(F::lbm_top_limit), .limits = kit::computed::LBM},
    {.column = "muscle_quantity", .mask = "##0.0", .record = Limit_Record::SLM, .value = {17.2f, 101.2f},
     .range = {16.6f, 104.5f}, .word = {28, 97}, .valueField = f(F::muscle_quantity),
     .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = kit::computed::SLM},
    {.column = "tbw_quantity", .mask = "##0.0", .record = Limit_Record::TBW, .value = {17.2f, 114.7f},
     .range = {16.6f, 118.5f}, .word = {28, 110.5f}, .valueField = f(F::tbw_quantity),
     .lowField = f(F::tbw_low_limit), .topField = f(F::tbw_top_limit), .limits = kit::computed::TBW},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {46.2f, 114.7f},
     .range = {45.6f, 118.5f}, .word = {55, 110.5f}, .valueField = f(F::protein_quantity),
     .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit), .limits = kit::computed::PROTEIN},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {75.2f, 114.7f},
     .range = {74.6f, 118.5f}, .word = {84, 110.5f}, .valueField = f(F::mineral_quantity),
     .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit), .limits = kit::computed::MINERAL,
     .copies = kMineralCopies},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {103.7f, 114.7f},
     .range = {103.1f, 118.5f}, .word = {116, 110.5f}, .valueField = f(F::mbf_quantity),
     .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kit::computed::BodyFatStandard,
     .copies = kBodyFatCopies},
    {.limits = kUnprintedLimits},
}};

// JAPAN: the words of lean body mass and soft lean mass 0.5 mm higher.
constexpr Rows japanWords(Rows rows) {
    rows[Lbm].word.y = 82.5f;
    rows[Slm].word.y = 96.5f;
    return rows;
}
constexpr Rows withSegments(Rows rows) {
    rows[Unprinted].limits = kUnprintedLimitsKorea;
    return rows;
}
constexpr Rows kRowsJapan = japanWords(kRows);
constexpr Rows kRowsKorea = withSegments(kRows);
constexpr Rows kRowsKoreaJapan = withSegments(kRowsJapan);

// `paper`: the printer twin's differences (0.5 mm up in every country, 8 pt, the
// beauty caption in 7 pt); the KOREA procedure draws as the screen on both targets.
void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool paper, bool korea,
          FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    const bool japan = Country_Is("JAPAN"), english = Country_Is("ENGLISH");
    run.step([&] {
        target.SetFontName(japan     ? QString::fromUtf8("ＭＳ ゴシック")
                           : english ? QStringLiteral("arial")
                                     : QString::fromUtf8("굴림"));
    });
    const double size = japan && !paper ? 9 : 8;
    const kit::Body_Composition_Block block{
        .rows = korea ? (japan ? kRowsKoreaJapan : kRowsKorea) : (japan ? kRowsJapan : kRows),
        .standardWeight = Place{46.2f, 72.8f},
        .standardField = f(F::std_weight),
        .beautyWeight = japan,
        .beautyCaption = {72.6f, 68.8f},
        .beautyValue = {74.6f, 72.8f},
        .beautyField = f(F::beauty_weight),
        .beautyStoredWhenShown = true,
        .beautyCaptionSize = paper ? 7.0 : 8.0,
        .beautyValueSize = size,
        .valueSize = size,
        .wordSize = size,
        .standardMask = "##0.0",
        .printedWithoutSlash = true,  // each word stands alone over its value
        .bold = false};
    const float dx = japan ? -1.5f : -3.5f;
    const float dy = english && !paper ? -1.0f : -0.5f;
    kit::Draw_Body_Composition(run, target, rs, block, dx, dy, record);
}

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Body_Composition_QALM610(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_QALM610", Sheet_Page1_Target(), rs, false, false,
         &CORVANIL610_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Body_Composition_QALM610(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_QALM610", Sheet_Printer(), rs, true, false, nullptr);
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
void Picture_Print_Measure_Body_Composition_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    draw("Picture_Print_Measure_Body_Composition_QALM610_KOR", Target_Of(intTarget), rs, false, true,
         &CORVANIL610_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintQALM610KOR
