// The body-composition block of DELKAR DORE II page 1 in its three layouts:
// K (KOREA, JAPAN), C (CHINA) and E (every other country), each on the screen
// and on the printer. The block fills the limit records every later section of
// the sheet reads.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

namespace {

using kit::Body_Row;
using kit::Levels;
using kit::Limit_Base;
using kit::Limit_Op;
using kit::Limit_Record;
using kit::Place;
using kit::Row_Judge;
using kit::Row_Patch;
using F = DELKARPLUSII_Field;

// The row tables hold record fields as plain integers, so the enumerators are converted at compile
// time.
constexpr int f(F field) { return static_cast<int>(field); }

// ---- The limits each row fills before it is drawn, in the sheet's order ----

constexpr const auto& kWeightLimits = kit::computed::Weight;
// Like the weight limits above, most of these names are references to the engine's shared tables
// and not copies, so an edit in kit::computed reaches this sheet too. Only the bone_slim and body
// fat limits are written out here.
constexpr const auto& kLbmLimits = kit::computed::LBM;
constexpr const auto& kSlmLimits = kit::computed::SLM;
constexpr const auto& kTbwLimits = kit::computed::TBW;
constexpr const auto& kProteinLimits = kit::computed::PROTEIN;
// Computed on the muscle as its base, whose own row stands earlier in kRows. Keep that order when
// rows are moved.
constexpr Limit_Op kBoneLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::BONESLIM, .item = "BONESLIM", .levels = Levels({1, 3}),
     .base = Limit_Base::Muscle},
};
constexpr const auto& kMineralLimits = kit::computed::MINERAL;
// Body fat is the one row whose limits come from stored columns of the measurement, under the item
// mbf, and are not computed.
constexpr Limit_Op kBodyFatLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::BODYFAT, .item = "mbf"},
};
constexpr const auto& kBcmLimits = kit::computed::BCM;
// These limits belong to no printed row. They hang on the last, empty row so that the block still
// fills them for the sections drawn after it.
constexpr auto kUnprintedLimits = kit::Joined(kit::computed::Scales, kit::computed::Segments);

// ---- Rows: what each prints and stores; the places are set per layout ----

enum Row : int { Weight, Lbm, Slm, Tbw, Protein, Bone, Mineral, BodyFat, Bcm, Icw, Ecw, Unprinted, RowCount };
using Rows = std::array<Body_Row, RowCount>;

// Entries stand in the order of enum Row, and each layout lists its places in the same order, so
// adding or moving a row means changing the enum, this table and the three layouts together. An
// entry left out at the end would still compile, as an empty row. Bcm and Unprinted have no column
// and only carry limits. The masks of Bone, Icw and Ecw and the judge of the two waters are
// defaults that withPlaces replaces for each layout.
constexpr Rows kRows{{
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0",
     .valueField = f(F::weight), .lowField = f(F::weight_low_limit), .topField = f(F::weight_top_limit),
     .limits = kWeightLimits},
    {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .valueField = f(F::lbm_quantity),
     .lowField = f(F::lbm_low_limit), .topField = f(F::lbm_top_limit), .limits = kLbmLimits},
    {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .valueField = f(F::muscle_quantity),
     .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = kSlmLimits},
    {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .valueField = f(F::tbw_quantity),
     .lowField = f(F::tbw_low_limit), .topField = f(F::tbw_top_limit), .limits = kTbwLimits},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN,
     .valueField = f(F::protein_quantity), .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit),
     .limits = kProteinLimits},
    // bone_slim is the skeletal muscle mass (judged on 0.45 to 0.55 of the soft
    // lean mass), captioned so on the background.
    {.column = "bone_slim", .mask = "##0.0", .judgeStored = true, .record = Limit_Record::BONESLIM,
     .valueField = f(F::bone_slim), .lowField = f(F::bone_slim_low_limit), .topField = f(F::bone_slim_top_limit),
     .exportStored = true, .limits = kBoneLimits},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL,
     .valueField = f(F::mineral_quantity), .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit),
     .limits = kMineralLimits},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .valueField = f(F::mbf_quantity),
     .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kBodyFatLimits},
    {.limits = kBcmLimits},
    {.column = "bcm_in_water", .mask = "##0.0", .judgeStored = true, .lowColumn = "icw_low", .topColumn = "icw_top",
     .judge = Row_Judge::FixedBalance, .valueField = f(F::bcm_in_water), .lowField = f(F::icw_low),
     .topField = f(F::icw_top), .exportStored = true},
    {.column = "bcm_out_water", .mask = "##0.0", .judgeStored = true, .lowColumn = "ecw_low", .topColumn = "ecw_top",
     .judge = Row_Judge::FixedBalance, .valueField = f(F::bcm_out_water), .lowField = f(F::ecw_low),
     .topField = f(F::ecw_top), .exportStored = true},
    {.limits = kUnprintedLimits},
}};

// One printed row's value, range and judgement places.
struct Row_Places {
    // The layouts fill these by position as value, range, word. All three have the same type, so a
    // swapped pair compiles and only shows on the sheet.
    Place value, range, word;
};
// Every country layout has one entry for each Row. The rows that only carry limits get an empty
// entry, which keeps the later indexes in step.
struct Layout {
    std::array<Row_Places, RowCount> rows;
    // Not part of any row: block() passes it on separately, so withPlaces leaves it alone.
    Place standardWeight;
};

// Works on its own copy of the shared rows, so kRows stays the common start of all layouts. The
// places come from the layout; the other arguments carry what else differs by country, namely how
// the waters are judged and the masks of Bone and the waters.
constexpr Rows withPlaces(Rows rows, const Layout& layout, Row_Judge water, const char* boneMask,
                          const char* waterMask) {
    // Both arrays are sized by RowCount, so one index serves both, and the empty entries simply
    // copy empty places.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].value = layout.rows[i].value;
        rows[i].range = layout.rows[i].range;
        rows[i].word = layout.rows[i].word;
    }
    rows[Bone].mask = boneMask;
    for (Row r : {Icw, Ecw}) {
        rows[r].judge = water;
        rows[r].mask = waterMask;
    }
    return rows;
}

// The rows of body fat and the two waters keep their y whatever the country.
constexpr Place fixedY(float x, float y) { return {x, y, true}; }

// ---- Layout E (every country but KOREA, JAPAN and CHINA) ----

constexpr Layout kLayoutE{
    .rows = {{
        {{10.2f, 63.5f}, {18, 63.5f}, {23, 58.5f}},
        {{10.2f, 73.2f}, {18, 73.2f}, {19, 68.7f}},
        {{10.2f, 83.2f}, {18, 83.2f}, {19, 78.2f}},
        {{10.2f, 93.2f}, {18, 93.2f}, {19, 88.4f}},
        {{56.7f, 93.2f}, {55.2f, 96.7f}, {65, 88.4f}},
        {{39.2f, 83.2f}, {47.2f, 83.2f}, {49, 78.2f}},
        {{79.6f, 83.2f}, {78.1f, 86.7f}, {86, 83.2f}},
        {fixedY(100.6f, 78.2f), fixedY(102.1f, 81.7f), fixedY(109, 78.2f)},
        {},
        {fixedY(10.2f, 102.2f), fixedY(8.7f, 105.7f), fixedY(19, 98.9f)},
        {fixedY(33, 102.2f), fixedY(31.5f, 105.7f), fixedY(42.5f, 98.9f)},
        {},
    }},
    .standardWeight = {39.7f, 63.5f},
};
// The waters are judged as FixedBalance here, as LimitWord in layout K and as BalanceWord in
// layout C.
constexpr Rows kRowsE = withPlaces(kRows, kLayoutE, Row_Judge::FixedBalance, "##0.0", "##0.0");
// Only places that differ on paper are listed. The body fat value, for example, goes from 100.6,
// 78.2 on the screen to 103.6, 73.2 on paper. Its patches use fixedY like the layout entries they
// replace, so the row still ignores the country's y shift.
constexpr Row_Patch kPrinterE[] = {
    {Weight, Row_Patch::Word, {19, 58.5f}},
    {Mineral, Row_Patch::Word, {88, 78.2f}},
    {BodyFat, Row_Patch::Value, fixedY(103.6f, 73.2f)},
    {BodyFat, Row_Patch::Range, fixedY(102.1f, 76.7f)},
    {BodyFat, Row_Patch::Word, fixedY(114, 69)},
};
// Built from the screen rows, so a change in kLayoutE also moves the paper output, except at the
// places kPrinterE replaces.
constexpr Rows kRowsEPrinter = kit::Patched(kRowsE, std::span<const Row_Patch>(kPrinterE));

// ---- Layout K (KOREA and JAPAN) ----

constexpr Layout kLayoutK{
    .rows = {{
        {{10.2f, 63.5f}, {18, 63.5f}, {22, 59.5f}},
        {{10.2f, 73.2f}, {18, 73.2f}, {22, 69.2f}},
        {{10.2f, 83.2f}, {18, 83.2f}, {22, 79.4f}},
        {{10.2f, 93.2f}, {18, 93.2f}, {22, 89.4f}},
        {{56.7f, 93.2f}, {55.2f, 96.7f}, {66.5f, 89.4f}},
        {{39.2f, 83.2f}, {47.2f, 83.2f}, {50, 79.4f}},
        {{79.6f, 83.2f}, {78.1f, 86.7f}, {89, 79.4f}},
        {fixedY(103.6f, 73.2f), fixedY(102.1f, 76.7f), fixedY(113, 69.2f)},
        {},
        {fixedY(10.2f, 102.2f), fixedY(8.7f, 105.7f), fixedY(23, 99.4f)},
        {fixedY(33, 102.2f), fixedY(31.5f, 105.7f), fixedY(46.5f, 99.4f)},
        {},
    }},
    .standardWeight = {39.7f, 63.5f},
};
// These are the screen rows for both countries. The differences between KOREA and JAPAN appear
// only in the printer patches, the offset and the beauty weight.
constexpr Rows kRowsK = withPlaces(kRows, kLayoutK, Row_Judge::LimitWord, "#0.0", "#0.0");
// On paper the skeletal muscle keeps two integer digits and the waters print as stored.
#define TV_PRINTER_K(lbmWordY, fatWordY, waterWordY)                                             \
    {Lbm, Row_Patch::ValueAndRange, {0, 73.9f}}, {Lbm, Row_Patch::Word, {22, lbmWordY}},           \
        {BodyFat, Row_Patch::Word, fixedY(113, fatWordY)}, {Icw, Row_Patch::Word, fixedY(23, waterWordY)}, \
        {Ecw, Row_Patch::Word, fixedY(46.5f, waterWordY)}, {Bone, Row_Patch::Mask, {}, "#00.0"},     \
        {Icw, Row_Patch::Mask, {}, nullptr}, {Ecw, Row_Patch::Mask, {}, nullptr}
// The fat word at 69.2 and the water words at 99.4 repeat the screen's y, so for KOREA only the
// lbm places and the masks really change: the lbm word goes from 69.2 to 69.9.
constexpr Row_Patch kPrinterKKorea[] = {TV_PRINTER_K(69.9f, 69.2f, 99.4f)};
// JAPAN takes the same patches with its words set slightly higher up: lbm 69.4 against 69.9, fat
// 68.9 against 69.2, waters 99 against 99.4.
constexpr Row_Patch kPrinterKJapan[] = {TV_PRINTER_K(69.4f, 68.9f, 99)};
#undef TV_PRINTER_K
constexpr Rows kRowsKPrinterKorea = kit::Patched(kRowsK, std::span<const Row_Patch>(kPrinterKKorea));
constexpr Rows kRowsKPrinterJapan = kit::Patched(kRowsK, std::span<const Row_Patch>(kPrinterKJapan));

// ---- Layout C (CHINA) ----

constexpr Layout kLayoutC{
    .rows = {{
        {{9.2f, 62.5f}, {17, 62.5f}, {21, 58.5f}},
        {{9.2f, 72.2f}, {17, 72.2f}, {21, 68.2f}},
        {{9.2f, 82.2f}, {17, 82.2f}, {21, 78.4f}},
        {{9.2f, 92.2f}, {17, 92.2f}, {21, 88.4f}},
        {{55.7f, 92.2f}, {55.2f, 95.7f}, {65.5f, 88.4f}},
        {{39.5f, 82.2f}, {46.2f, 82.2f}, {49, 78.4f}},
        {{78.6f, 82.2f}, {78.1f, 85.7f}, {88, 78.4f}},
        {{102.6f, 73.2f}, {102.1f, 76.7f}, {114, 68.5f}},
        {},
        {{10.2f, 102.2f}, {9.7f, 105.7f}, {22, 99}},
        {{33, 102.2f}, {32.5f, 105.7f}, {44.5f, 99}},
        {},
    }},
    .standardWeight = {39.7f, 62.5f},
};
// No place in this layout uses fixedY, which makes no difference while the CHINA procedures pass a
// zero offset. A shift added there would move body fat and the waters in y as well.
constexpr Rows kRowsC = withPlaces(kRows, kLayoutC, Row_Judge::BalanceWord, "#0.0", "#0.0");
// A single patch: the word of the second water goes from x 44.5 to 45.5 on paper.
constexpr Row_Patch kPrinterC[] = {{Ecw, Row_Patch::Word, {45.5f, 99}}};
constexpr Rows kRowsCPrinter = kit::Patched(kRowsC, std::span<const Row_Patch>(kPrinterC));

// Pass the layout the rows were built from, since the standard weight place is read from it and
// nothing checks that the two match. The beauty weight places are the same for every layout and
// matter only when the flag is set, which only the JAPAN calls do.
kit::Body_Composition_Block block(const Rows& rows, const Layout& layout, bool beauty) {
    return {.rows = rows,
            .standardWeight = layout.standardWeight,
            .standardField = f(F::std_weight),
            .beautyWeight = beauty,
            .beautyCaption = {58.2f, 59.2f},
            .beautyValue = {58.2f, 63.5f},
            .beautyField = f(F::beauty_weight)};
}

// Shift of the whole block against the layout's places. Places made with fixedY keep their y, so
// only dx applies to them.
struct Offset {
    float dx, dy;
};
// Takes no printer flag because the shift is the same on both targets: none for ENGLISH, -1 and
// -0.5 for every other country of layout E.
Offset offsetE() { return Country_Is("ENGLISH") ? Offset{0, 0} : Offset{-1, -0.5f}; }
// KOREA is shifted on both targets, by a further half unit in y on paper. The last line serves
// JAPAN, which is shifted on paper only.
Offset offsetK(bool printer) {
    if (Country_Is("KOREA")) return printer ? Offset{-1, -1} : Offset{-1, -0.5f};
    return printer ? Offset{0, -0.5f} : Offset{0, 0};
}

// Shared by all six procedures, which differ only in the arguments. With a closed recordset it
// returns before the engine call, so nothing is drawn and no limit record is filled. A null record
// means that no export fields are to be stored.
void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Body_Composition_Block& table,
          Offset offset, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    kit::Draw_Body_Composition(run, target, rs, table, offset.dx, offset.dy, record);
}

FixedFieldRecord* exportRecord() { return &DELKARPLUSII_Measure_Data_For_Interface; }

}  // namespace

namespace ModResultPrintDK2 {

// One table serves both countries here. JAPAN differs by the beauty weight and, through offsetK,
// by the missing shift.
void Picture_Print_Measure_Body_Composition(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition", Sheet_Page1_Target(), rs,
         block(kRowsK, kLayoutK, Country_Is("JAPAN")), offsetK(false), exportRecord());
}

void Picture_Print_Measure_Body_Composition_CHN(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_CHN", Sheet_Page1_Target(), rs, block(kRowsC, kLayoutC, false),
         {0, 0}, exportRecord());
}

void Picture_Print_Measure_Body_Composition_ENG(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_ENG", Sheet_Page1_Target(), rs, block(kRowsE, kLayoutE, false),
         offsetE(), exportRecord());
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

// Passes a null export record, so printing in layout K does not store the export fields. The CHN
// and ENG printer procedures do pass the record.
void REAL_Picture_Print_Measure_Body_Composition(platform::Recordset& rs) {
    // Read once, so that the patched rows and the beauty weight follow the same country.
    const bool japan = Country_Is("JAPAN");
    draw("REAL_Picture_Print_Measure_Body_Composition", Sheet_Printer(), rs,
         block(japan ? kRowsKPrinterJapan : kRowsKPrinterKorea, kLayoutK, japan), offsetK(true), nullptr);
}

void REAL_Picture_Print_Measure_Body_Composition_CHN(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_CHN", Sheet_Printer(), rs, block(kRowsCPrinter, kLayoutC, false),
         {0, 0}, exportRecord());
}

void REAL_Picture_Print_Measure_Body_Composition_ENG(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_ENG", Sheet_Printer(), rs, block(kRowsEPrinter, kLayoutE, false),
         offsetE(), exportRecord());
}

}  // namespace ModResultPrintDK2Real
