// The body-composition tables of PYRANO DORE page 1, each filling the limit
// records the later sections of the page read:
// - the main page (every country but KOREA and ENGLISH): weight, standard and
//   beauty weight, lean mass, muscle, water, protein, mineral, body fat mass and
//   the two water compartments judged on the analyser's own water ranges; on
//   paper every place is 0.8 mm further left and 0.4 mm higher (the water words
//   0.2 mm, the lean-mass and fat words 0.6 mm);
// - the KOREA and ENGLISH pages: the staircase, the mineral value printed twice
//   and the body fat mass three times; the same places on both targets, the
//   bottom row's words at y 110 in KOREA and 110.5 in ENGLISH. Only the KOREA
//   screen procedure stores export fields (ENGLISH is never exported).
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using kit::Place;
using F = PYRANOPLUS_Field;

// The row tables hold plain integers for export fields, so the enumerator is cast here; being
// constexpr, it can be used inside the compile-time tables below.
constexpr int f(F field) { return static_cast<int>(field); }

// Body fat is the one printed row whose limit record is filled by a FromColumns entry; the others
// use kit::computed tables or, for the water compartments, name their low and top columns
// themselves. Both page layouts share this entry, so a change here reaches the main page and the
// staircase alike.
constexpr Limit_Op kBodyFatColumns[] = {{.kind = Limit_Op::FromColumns, .record = Limit_Record::BODYFAT, .item = "mbf"}};
// Only the main table refers to this entry, in a row without a column: it is there to fill
// BONESLIM from the muscle base, not to print a value.
constexpr Limit_Op kBoneLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::BONESLIM, .item = "BONESLIM", .levels = Levels({1, 3}),
     .base = kit::Limit_Base::Muscle},
};
// A reference, not a copy: it can be constexpr because it binds to an object with static storage.
// The main table gives it a row of its own ahead of the water compartments.
constexpr const auto& kBcmLimits = kit::computed::BCM;
// The main page also fills the segment records.
constexpr auto kMainUnprintedLimits = kit::Joined(kit::computed::Scales, kit::computed::Segments);

// ---- main page ----

enum Main_Row : int { MWeight, MLbm, MSlm, MTbw, MProtein, MBone, MMineral, MBodyFat, MBcm, MIcw, MEcw, MUnprinted, MainRowCount };
using Main_Rows = std::array<Body_Row, MainRowCount>;

// The first column's ranges stand 0.8 mm right of where a weight of 100 kg or more
// ends (x 23.2), so that the two read as two.
constexpr Main_Rows kMainRows{{
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0",
     .value = {15, 72.9f}, .range = {24, 72.9f}, .word = {26.8f, 68.9f}, .valueField = f(F::weight),
     .lowField = f(F::weight_low_limit), .topField = f(F::weight_top_limit), .limits = kit::computed::Weight},
    {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .value = {15, 82.6f},
     .range = {24, 82.6f}, .word = {26.8f, 78.8f}, .valueField = f(F::lbm_quantity),
     .lowField = f(F::lbm_low_limit), .topField = f(F::lbm_top_limit), .limits = kit::computed::LBM},
    {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .value = {15, 92.6f},
     .range = {24, 92.6f}, .word = {26.8f, 88.8f}, .valueField = f(F::muscle_quantity),
     .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = kit::computed::SLM},
    {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .value = {15, 102.6f},
     .range = {24, 102.6f}, .word = {26.8f, 98.8f}, .valueField = f(F::tbw_quantity),
     .lowField = f(F::tbw_low_limit), .topField = f(F::tbw_top_limit), .limits = kit::computed::TBW},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {61.5f, 102.6f},
     .range = {60, 106.1f}, .word = {71.3f, 98.8f}, .valueField = f(F::protein_quantity),
     .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit), .limits = kit::computed::PROTEIN},
    {.limits = kBoneLimits},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {84.4f, 92.6f},
     .range = {82.9f, 96.1f}, .word = {93.8f, 88.8f}, .valueField = f(F::mineral_quantity),
     .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit), .limits = kit::computed::MINERAL},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {108.4f, 82.6f},
     .range = {106.9f, 86.1f}, .word = {117.8f, 78.8f}, .valueField = f(F::mbf_quantity),
     .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kBodyFatColumns},
    {.limits = kBcmLimits},
    // The water compartments are judged on the analyser's own ranges.
    {.column = "bcm_in_water", .mask = "##0.0", .lowColumn = "icw_low", .topColumn = "icw_top", .value = {15, 111.3f},
     .range = {13.5f, 114.6f}, .word = {27.8f, 108.6f}, .valueField = f(F::bcm_in_water), .lowField = f(F::icw_low),
     .topField = f(F::icw_top)},
    {.column = "bcm_out_water", .mask = "##0.0", .lowColumn = "ecw_low", .topColumn = "ecw_top",
     .value = {37.8f, 111.3f}, .range = {36.3f, 114.6f}, .word = {51.3f, 108.6f}, .valueField = f(F::bcm_out_water),
     .lowField = f(F::ecw_low), .topField = f(F::ecw_top)},
    {.limits = kMainUnprintedLimits},
}};

// On paper the block moves 0.8 mm left and 0.4 mm up (the entry's offsets); these
// words stand at their own height.
constexpr kit::Row_Patch kMainPrinterWords[] = {
    {MLbm, kit::Row_Patch::Word, {26.8f, 78.2f, true}},
    {MBodyFat, kit::Row_Patch::Word, {117.8f, 78.2f, true}},
    {MIcw, kit::Row_Patch::Word, {27.8f, 108.4f, true}},
    {MEcw, kit::Row_Patch::Word, {51.3f, 108.4f, true}},
};
// A copy of the main table in which only four word places differ. Patches find their row by its
// Main_Row number, so the enum and the table must keep the same order. The lean-mass word goes
// from y 78.8 to 78.2 and the intracellular one from 108.6 to 108.4; these are final heights, so
// the block's 0.4 mm shift must not be added to them.
constexpr Main_Rows kMainPrinterRows = kit::Patched(kMainRows, kMainPrinterWords);

// Draws the main page for both targets. The printer flag picks the row table, the offsets and
// whether a record is passed for export, so it has to agree with the canvas the caller hands in.
void drawMain(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    // With a closed recordset the font stays as it was, nothing is drawn or exported, and this
    // call leaves the limit records untouched.
    if (!rs.IsOpen()) return;
    // The face is set on the canvas before the rows are drawn because the block below names none.
    run.step([&] {
        target.SetFontName(Country_Is("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック") : QString::fromUtf8("굴림"));
    });
    // Both choices are static tables of the same type, so the conditional yields one of them and
    // not a temporary. The standard weight shares the height of the weight value, y 72.9, and the
    // beauty caption stands 4.3 mm above its own value.
    const kit::Body_Composition_Block block{.rows = printer ? kMainPrinterRows : kMainRows,
                                            .standardWeight = Place{44, 72.9f},
                                            .standardField = f(F::std_weight),
                                            .beautyWeight = true,
                                            .beautyCaption = {63, 68.6f},
                                            .beautyValue = {63, 72.9f},
                                            .beautyField = f(F::beauty_weight),
                                            .beautyStoredWhenShown = true};
    // The offsets apply to the block as a whole: the weight value at (15, 72.9) lands at (14.2,
    // 72.5) on paper. The printer passes a null record, so only the picture hands over export
    // fields.
    kit::Draw_Body_Composition(run, target, rs, block, printer ? -0.8f : 0, printer ? -0.4f : 0,
                               printer ? nullptr : &PYRANOPLUS_Measure_Data_For_Interface);
}

// ---- KOREA and ENGLISH pages: the staircase ----

constexpr Cell_Copy kMineralCopies[] = {{{73.2f, 100.7f}, {}, false}};
// With the row's own place at y 114.2 these make three prints in one column at x 101.7, level with
// the lean-mass row (86.3), the muscle row (100.7) and the bottom row.
constexpr Cell_Copy kBodyFatCopies[] = {{{101.7f, 86.2f}, {}, false}, {{101.7f, 100.7f}, {}, false}};

// StairRowCount sizes the table, so a row added to stairRows needs its enumerator here. Too many
// rows would not compile, but too few would compile and leave default rows at the end.
enum Stair_Row : int { SWeight, SLbm, SSlm, STbw, SProtein, SMineral, SBodyFat, SUnprinted, StairRowCount };
using Stair_Rows = std::array<Body_Row, StairRowCount>;

// Unlike the main page, the staircase fills no segment records here, and the BCM limits share the
// last row with the scales.
constexpr auto kStairUnprintedLimits = kit::Joined(kit::computed::BCM, kit::computed::Scales);

// Builds the table for both countries from the three numbers that differ. The word height applies
// to all four bottom-row entries; every other place is shared, so editing a literal moves KOREA
// and ENGLISH together, on screen and paper.
constexpr Stair_Rows stairRows(float bottomWordY, float proteinWordX, float mineralWordX) {
    // Each range starts 0.6 mm left of its value and 3.3 to 3.8 mm below it; keep that when moving
    // a row. The fat row has a separate mask for its stored field, so the export text can differ
    // from the printed "##0.0".
    return {{
        {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0",
         .value = {15.2f, 72.3f}, .range = {14.6f, 75.8f}, .word = {26, 68.3f}, .valueField = f(F::weight),
         .lowField = f(F::weight_low_limit), .topField = f(F::weight_top_limit), .limits = kit::computed::Weight},
        {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .value = {15.2f, 86.3f},
         .range = {14.6f, 89.6f}, .word = {26, 82.5f}, .valueField = f(F::lbm_quantity),
         .lowField = f(F::lbm_low_limit), .topField = f(F::lbm_top_limit), .limits = kit::computed::LBM},
        {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .value = {15.2f, 100.7f},
         .range = {14.6f, 104}, .word = {26, 96.5f}, .valueField = f(F::muscle_quantity),
         .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = kit::computed::SLM},
        {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .value = {15.2f, 114.2f},
         .range = {14.6f, 118}, .word = {26, bottomWordY}, .valueField = f(F::tbw_quantity),
         .lowField = f(F::tbw_low_limit), .topField = f(F::tbw_top_limit), .limits = kit::computed::TBW},
        {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {44.2f, 114.2f},
         .range = {43.6f, 118}, .word = {proteinWordX, bottomWordY}, .valueField = f(F::protein_quantity),
         .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit), .limits = kit::computed::PROTEIN},
        {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {73.2f, 114.2f},
         .range = {72.6f, 118}, .word = {mineralWordX, bottomWordY}, .valueField = f(F::mineral_quantity),
         .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit), .limits = kit::computed::MINERAL,
         .copies = kMineralCopies},
        {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {101.7f, 114.2f},
         .range = {101.1f, 118}, .word = {114, bottomWordY}, .valueField = f(F::mbf_quantity),
         .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kBodyFatColumns,
         .copies = kBodyFatCopies, .fieldMask = kit::kPlainNumber},
        {.limits = kStairUnprintedLimits},
    }};
}
// Protein and mineral words stand 8.8 mm right of their values: 53 against 44.2 and 82 against
// 73.2.
constexpr Stair_Rows kKoreaRows = stairRows(110, 53, 82);
// Here the same two words stand 10.8 mm right of their values, as the water word does (26 against
// 15.2).
constexpr Stair_Rows kEnglishRows = stairRows(110.5f, 55, 84);

// Draws either staircase page. Nothing here tests the country or the target: the caller's rows
// decide the layout, and a null record means no export fields are stored.
void drawStaircase(const char* name, platform::Canvas& target, platform::Recordset& rs, const Stair_Rows& rows,
                   FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    run.step([&] { target.SetFontName(QString::fromUtf8("굴림")); });
    // Beauty weight is not set for this block, and values and words are given size 8 explicitly,
    // where the main page keeps the block's defaults.
    const kit::Body_Composition_Block block{.rows = rows,
                                            .standardWeight = Place{44.2f, 72.3f},
                                            .standardField = f(F::std_weight),
                                            .standardFieldMask = kit::kPlainNumber,
                                            .valueSize = 8,
                                            .wordSize = 8};
    // Zero offsets: the places in the table are the final ones on both screen and paper.
    kit::Draw_Body_Composition(run, target, rs, block, 0, 0, record);
}

}  // namespace

namespace ModResultPrintPYRANO {
// The country is not checked here, so the caller has to choose between this and the KOR procedure.
void Picture_Print_Measure_Body_Composition_PYRANO(platform::Recordset& rs) {
    drawMain("Picture_Print_Measure_Body_Composition_PYRANO", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Body_Composition_PYRANO_KOR(platform::Recordset& rs) {
    drawStaircase("Picture_Print_Measure_Body_Composition_PYRANO_KOR", Sheet_Page1_Target(), rs, kKoreaRows,
                  &PYRANOPLUS_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Body_Composition_PYRANO(platform::Recordset& rs) {
    drawMain("REAL_Picture_Print_Measure_Body_Composition_PYRANO", Sheet_Printer(), rs, true);
}
// Uses the same rows as the picture, so a place changed for the screen also changes on paper.
void REAL_Picture_Print_Measure_Body_Composition_PYRANO_KOR(platform::Recordset& rs) {
    drawStaircase("REAL_Picture_Print_Measure_Body_Composition_PYRANO_KOR", Sheet_Printer(), rs, kKoreaRows, nullptr);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
// The target number only selects the canvas; the rows and the null record are the same for
// whichever one it gives.
void Picture_Print_Measure_Body_Composition_Pyrano_ENG(platform::Recordset& rs, int16_t intTarget) {
    drawStaircase("Picture_Print_Measure_Body_Composition_Pyrano_ENG", Pyrano_ENG_Target(intTarget), rs, kEnglishRows,
                  nullptr);
}
}  // namespace ModResultPrintPYRANOENG
