// The body-composition table of the EZA sheet: weight with the standard weight
// (and in JAPAN the beauty weight), then lean body mass, muscle, body water,
// protein, mineral and body fat mass for a valid measurement. The limits are
// computed from the standard weight and replaced by the analyser's limit columns
// that are present; the table fills the limit records the graph and the later
// sections read. One table of rows serves the standard sheet, its printer twin
// and (with its own places, without protein and mineral, BMI from the tables)
// the JAPAN sheet.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/eza/eza_sections.h"

namespace {

using kit::Body_Row;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using kit::Place;
using F = EZA_Field;

constexpr int f(F field) { return static_cast<int>(field); }

// ---- The limits each row fills before it is read, in the sheet's order ----

constexpr Limit_Op kWeightLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::Weight, .item = "WEIGHT", .levels = Levels({0, 1, 3, 4})},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::Weight, .item = "weight", .levels = Levels({0, 1, 3, 4})},
};
// The order matters: the computed values go in first as a fallback, then the columns that are
// present overwrite them. Reversed, the computed limits would win over the analyser's. Levels 1
// and 3 are the low and top of the range.
constexpr Limit_Op kLbmLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::LBM, .item = "LBM", .levels = Levels({1, 3})},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::LBM, .item = "lbm", .levels = Levels({1, 3})},
};
// The column step leaves out level 2, so the middle value comes from the steps before it even when
// the analyser sent its own limits. The column prefix is "muscle" while the computed item is
// "SLM".
constexpr Limit_Op kSlmLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::SLM, .item = "SLM", .levels = Levels({1, 2, 3})},
    {.kind = Limit_Op::MuscleEnds, .record = Limit_Record::SLM, .item = "SLM"},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::SLM, .item = "muscle", .levels = Levels({0, 1, 3, 4})},
};
// Levels 0 and 4 are named only in the column step, so the computed fallback covers just 1, 2 and
// 3 here; muscle has a MuscleEnds step in between, body water has none.
constexpr Limit_Op kTbwLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::TBW, .item = "TBW", .levels = Levels({1, 2, 3})},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::TBW, .item = "tbw", .levels = Levels({0, 1, 3, 4})},
};
constexpr Limit_Op kProteinLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::PROTEIN, .item = "PROTEIN", .levels = Levels({1, 3})},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::PROTEIN, .item = "protein", .levels = Levels({1, 3})},
};
constexpr Limit_Op kMineralLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::MINERAL, .item = "MINERAL", .levels = Levels({1, 3})},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::MINERAL, .item = "mineral", .levels = Levels({1, 3})},
};
// Unlike the rows above, fat mass has no computed fallback: its limits come from the mbf columns
// alone. The unprinted steps read the same columns again into the separate MBF record.
constexpr Limit_Op kBodyFatLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::BODYFAT, .item = "mbf", .levels = Levels({1, 2, 3})},
};
// BMI, percent body fat and fat mass: filled for the graph, not printed here.
#define TV_PBF_AND_MBF_LIMITS                                                                                   \
    {.kind = Limit_Op::Computed, .record = Limit_Record::PBFRATE, .item = "PBFRATE", .levels = Levels({0, 1, 3, 4})}, \
        {.kind = Limit_Op::OverColumns, .record = Limit_Record::PBFRATE, .item = "pbf", .levels = Levels({0, 1, 3, 4})}
// The steps that load BMI and PBFRATE name levels 0, 1, 3 and 4 but not the middle one. Each
// Midpoint therefore follows them, so that it works from the final limits and not from computed
// ones that a column is about to replace.
constexpr Limit_Op kUnprintedLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::BMI, .item = "bmi", .levels = Levels({0, 1, 3, 4})},
    {.kind = Limit_Op::Midpoint, .record = Limit_Record::BMI, .decimals = 2},
    TV_PBF_AND_MBF_LIMITS,
    {.kind = Limit_Op::Midpoint, .record = Limit_Record::PBFRATE, .decimals = 1},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::MBF, .item = "mbf"},
};
// The JAPAN sheet: BMI from the children's and adults' tables, the percent-fat
// standard of the limit function (no midpoint).
constexpr Limit_Op kUnprintedLimitsJapan[] = {
    {.kind = Limit_Op::BmiTable, .record = Limit_Record::BMI},
    {.kind = Limit_Op::Computed, .record = Limit_Record::PBFRATE, .item = "PBFRATE", .levels = Levels({2})},
    TV_PBF_AND_MBF_LIMITS,
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::MBF, .item = "mbf"},
};
#undef TV_PBF_AND_MBF_LIMITS

// ---- Rows ----

enum Row : int { Weight, Lbm, Slm, Tbw, Protein, Mineral, BodyFat, Unprinted, RowCount };
using Rows = std::array<Body_Row, RowCount>;

// Builds a row that is drawn only for a valid measurement. The span does not own its steps, so
// pass one of the constant arrays above and never a temporary.
constexpr Body_Row mass(const char* column, Limit_Record record, F value, F low, F top,
                        std::span<const Limit_Op> limits, Place at, Place range, Place word) {
    return {.column = column, .mask = "##0.0", .record = record, .value = at, .range = range, .word = word,
            .valueField = f(value), .lowField = f(low), .topField = f(top), .limits = limits, .validOnly = true};
}

// The entries must stay in the order of the Row enum, because japanRows picks them by that index.
// Weight is written out rather than built by mass since it is not tied to a valid measurement and
// has another mask: 5.2 gives "05.2" with "#00.0" but "5.2" with "##0.0". The last entry has no
// column or place and exists only to run its limit steps.
constexpr Rows kStandardRows{{
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0",
     .value = {11, 76.5f}, .range = {11, 80.5f}, .word = {22, 73}, .valueField = f(F::weight),
     .lowField = f(F::weight_low_limit), .topField = f(F::weight_top_limit), .limits = kWeightLimits},
    mass("lbm_quantity", Limit_Record::LBM, F::lbm_quantity, F::lbm_low_limit, F::lbm_top_limit, kLbmLimits,
         {11, 90}, {11, 94}, {22, 86.7f}),
    mass("muscle_quantity", Limit_Record::SLM, F::muscle_quantity, F::muscle_low_limit, F::muscle_top_limit,
         kSlmLimits, {11, 104.2f}, {11, 108.7f}, {22, 100.7f}),
    mass("tbw_quantity", Limit_Record::TBW, F::tbw_quantity, F::tbw_low_limit, F::tbw_top_limit, kTbwLimits,
         {11, 118.2f}, {11, 122.2f}, {22, 114.7f}),
    mass("protein_quantity", Limit_Record::PROTEIN, F::protein_quantity, F::protein_low_limit, F::protein_top_limit,
         kProteinLimits, {40.7f, 118.2f}, {39.2f, 122.2f}, {51.5f, 114.7f}),
    mass("mineral_quantity", Limit_Record::MINERAL, F::mineral_quantity, F::mineral_low_limit, F::mineral_top_limit,
         kMineralLimits, {70.6f, 104.2f}, {69.1f, 108.7f}, {80, 100.7f}),
    mass("mbf_quantity", Limit_Record::BODYFAT, F::mbf_quantity, F::mbf_low_limit, F::mbf_top_limit, kBodyFatLimits,
         {97.6f, 94}, {97.6f, 98.5f}, {108.5f, 86.7f}),
    {.limits = kUnprintedLimits},
}};

// The JAPAN sheet: its own places; protein and mineral neither filled nor printed.
constexpr Rows japanRows() {
    // Starting from a copy keeps the columns, masks, export fields and limit steps common to both
    // sheets, so a change to those in the standard rows reaches this sheet too.
    Rows rows = kStandardRows;
    rows[Weight].value = {13, 77};
    rows[Weight].range = {13, 81};
    rows[Weight].word = {24, 73.5f};
    rows[Lbm].value = {13, 90.5f};
    rows[Lbm].range = {13, 94.5f};
    rows[Lbm].word = {24, 87.2f};
    rows[Slm].value = {13, 104.7f};
    rows[Slm].range = {13, 109.2f};
    rows[Slm].word = {24, 101.2f};
    rows[Tbw].value = {13, 118.7f};
    rows[Tbw].range = {13, 122.7f};
    rows[Tbw].word = {24, 115.2f};
    // The two rows are emptied, not removed, so that BodyFat and Unprinted keep their indices.
    rows[Protein] = {};
    rows[Mineral] = {};
    rows[BodyFat].value = {102.6f, 90.5f};
    rows[BodyFat].range = {101.1f, 94.5f};
    rows[BodyFat].word = {112, 87.2f};
    rows[Unprinted].limits = kUnprintedLimitsJapan;
    return rows;
}
constexpr Rows kJapanRows = japanRows();

struct Offset {
    float dx, dy;
};
// The shift of the standard sheet's whole block for the country. ENGLISH, for example, takes the
// weight value from 11, 76.5 to 13, 77, which is the place the JAPAN sheet has written into its
// own row.
Offset countryOffset() {
    for (const char* c : {"KOREA", "JAPAN", "GERMAN", "ETC COUNTRY"})
        if (strMultiCountry == QLatin1String(c)) return {2, 1};
    for (const char* c : {"ENGLISH", "CHINA"})
        if (strMultiCountry == QLatin1String(c)) return {2, 0.5f};
    // A country in neither list prints at the places exactly as the rows give them.
    return {0, 0};
}

// Shared by all three entry points: japanSheet picks the rows, places and font, and record is the
// export record to fill, or null for none.
void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool japanSheet, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    // With a closed recordset nothing is drawn and no limit step runs.
    if (!rs.IsOpen()) return;
    // Starts as false so that a check that fails to finish counts as not valid, which leaves out
    // the mass rows and the beauty weight.
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    // This tests the country, not the sheet, so the standard sheet also shows the beauty weight
    // when the country is JAPAN.
    const bool japan = strMultiCountry == QLatin1String("JAPAN");
    const kit::Body_Composition_Block block{
        .rows = japanSheet ? kJapanRows : kStandardRows,
        .standardWeight = japanSheet ? Place{44.2f, 77} : Place{42.2f, 76.5f},
        .standardField = f(F::std_weight),
        .beautyWeight = japan && valid,
        .beautyCaption = japanSheet ? Place{70.6f, 73} : Place{68.6f, 72.5f},
        .beautyValue = japanSheet ? Place{72.6f, 77} : Place{70.6f, 76.5f},
        .beautyField = f(F::beauty_weight),
        .beautyStoredWhenShown = true,
        .valid = valid,
    };
    run.step([&] { target.SetFontName(EZA_Font_Name(strMultiCountry, japanSheet)); });
    // The JAPAN sheet's places are already final; adding the country's shift would move them
    // twice.
    const Offset o = japanSheet ? Offset{0, 0} : countryOffset();
    kit::Draw_Body_Composition(run, target, rs, block, o.dx, o.dy, record);
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Body_Composition_EZA(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_EZA", Sheet_Page1_Target(), rs, false, &EZA_Data_For_Interface);
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
// Same rows and shift as on screen, but the null record keeps printing from writing export fields.
void REAL_Picture_Print_Measure_Body_Composition_EZA(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_EZA", Sheet_Printer(), rs, false, nullptr);
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
// The number in target selects the canvas, and the export record is passed whichever one it is.
void Picture_Print_Measure_Body_Composition_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    draw("Picture_Print_Measure_Body_Composition_EZA461_JPN", EZA461_JPN_Target(target), rs, true,
         &EZA_Data_For_Interface);
}
}  // namespace ModResultPrintEZA461JPN
