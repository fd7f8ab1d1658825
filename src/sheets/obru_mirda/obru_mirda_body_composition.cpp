// The body-composition tables of the OBRU and MIRDA pages on the kit's
// body-composition drawer. The staircase of the general OBRU layout and of MIRDA
// prints mineral in two cells and body fat mass in three (one range and word
// each); the OBRU JAPAN layout prints every quantity once with the beauty weight
// and the intracellular and extracellular water, and fills the export fields.
// Every table fills the limit records the later sections read, the segment
// records (OBRU) and the BMI and percent-fat records last.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using kit::Place;

// ---- Limits ----

constexpr Limit_Op kLbmThree[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::LBM, .item = "LBM", .levels = Levels({1, 2, 3})},
};
// The MIRDA form of the lean-mass limits: levels 1 to 3 are computed as in kLbmThree, then a
// second operation works on the same LBM record. The operations are listed in that order; keep the
// ends after the computed levels.
constexpr Limit_Op kLbmWithEnds[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::LBM, .item = "LBM", .levels = Levels({1, 2, 3})},
    {.kind = Limit_Op::MuscleEnds, .record = Limit_Record::LBM, .item = "LBM"},
};
// Body fat takes its limits from the standard columns of the item "mbf" instead of a computation,
// and names levels 1 and 3 alone. Both staircase layouts share it.
constexpr Limit_Op kBodyFatRange[] = {
    {.kind = Limit_Op::StandardColumns, .record = Limit_Record::BODYFAT, .item = "mbf", .levels = Levels({1, 3})},
};
// Used by the JAPAN table alone, as a row of its own just ahead of mineral. It prints nothing and
// computes levels 1 and 3 of BONESLIM on the muscle base.
constexpr Limit_Op kBoneMineral[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::BONESLIM, .item = "BONESLIM", .levels = Levels({1, 3}),
     .base = kit::Limit_Base::Muscle},
};
// A reference to the kit's list, not a copy, so a change there reaches all three tables.
constexpr const auto& kBcm = kit::computed::BCM;
// After the last quantity: BMI and percent fat; on OBRU the arm, leg and trunk records.
constexpr const auto& kMirdaTail = kit::computed::Scales;
// Joined at compile time, the scales first and the segments behind them. MIRDA stops after the
// scales.
constexpr auto kObruTail = kit::Joined(kit::computed::Scales, kit::computed::Segments);

// ---- OBRU, every country but JAPAN ----

constexpr Cell_Copy kMineralCopies[] = {{{72.2f, 274.4f}, {}, false}};
// Further cells for the same body fat mass, 14 mm apart below the row's own value at y 246.4. They
// hold no range place, because the range and the word are printed once, by the row itself. MIRDA
// uses the same cells, so moving one moves it on both sheets.
constexpr Cell_Copy kBodyFatCopies[] = {{{103.2f, 260.4f}, {}, false}, {{103.2f, 274.4f}, {}, false}};

// The lines stand 14 mm apart (232.4, 246.4, 260.4, 274.4) with the range 4 mm under the value.
// Mineral and body fat start higher up but keep range and word at the bottom cell: body fat has
// its value at 246.4 and its range at 278.4. Rows without a column print nothing and just run
// their limits. No row names an export field, in keeping with the null record the callers pass.
constexpr Body_Row kObruRows[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0", .value = {12.2f, 232.4f},
     .range = {11.6f, 236.4f}, .word = {19, 228.9f}, .limits = kit::computed::Weight},
    {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .value = {12.2f, 246.4f},
     .range = {11.6f, 250.4f}, .word = {24, 242.9f}, .limits = kLbmThree},
    {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .value = {12.2f, 260.4f},
     .range = {11.6f, 264.4f}, .word = {21, 256.9f}, .limits = kit::computed::SLM},
    {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .value = {12.2f, 274.4f},
     .range = {11.6f, 278.4f}, .word = {24, 270.9f}, .limits = kit::computed::TBW},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {41.2f, 274.4f},
     .range = {40.6f, 278.4f}, .word = {50, 270.9f}, .limits = kit::computed::PROTEIN},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {72.2f, 260.4f},
     .range = {71.6f, 278.4f}, .word = {81, 270.9f}, .limits = kit::computed::MINERAL, .copies = kMineralCopies},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {103.2f, 246.4f},
     .range = {102.6f, 278.4f}, .word = {115, 270.9f}, .limits = kBodyFatRange, .copies = kBodyFatCopies},
    {.limits = kBcm},
    {.limits = kObruTail},
};

// ---- OBRU in JAPAN: every place below the block's origin at y 173 ----

using OF = OBRU66_Field;
// Named apart from mf() below, as both model enums are used in this file.
constexpr int of(OF field) { return static_cast<int>(field); }
// Added to each y of the JAPAN tables and of japanBlock(), so the whole layout moves with this one
// number. The weight, for example, stands at 173 + 63.5 = 236.5.
constexpr float B = 173;

// Same source as kBodyFatRange but with no levels named, which leaves the choice to the
// operation's default.
constexpr Limit_Op kBodyFatJapan[] = {
    {.kind = Limit_Op::StandardColumns, .record = Limit_Record::BODYFAT, .item = "mbf"},
};

// The position of a row matters beyond the drawing order: kJapanPaper addresses rows by index,
// counting the limit-only rows as well. Weight is 0, BONESLIM 5, mineral 6, BCM 8, the two waters
// 9 and 10, and the tail 11. Inserting or moving a row means renumbering the patches, or a word
// lands on another quantity. The waters have no limit record and no limit operations; their range
// comes from the two columns each row names.
constexpr Body_Row kJapanRows[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0",
     .value = {10.2f, B + 63.5f}, .range = {18, B + 63.5f}, .word = {22, B + 59}, .valueField = of(OF::weight),
     .lowField = of(OF::weight_low_limit), .topField = of(OF::weight_top_limit), .limits = kit::computed::Weight},
    {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .value = {10.2f, B + 74.2f},
     .range = {18, B + 74.2f}, .word = {22, B + 69.7f}, .valueField = of(OF::lbm_quantity),
     .lowField = of(OF::lbm_low_limit), .topField = of(OF::lbm_top_limit), .limits = kit::computed::LBM},
    {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .value = {10.2f, B + 84.2f},
     .range = {18, B + 84.2f}, .word = {22, B + 79.9f}, .valueField = of(OF::muscle_quantity),
     .lowField = of(OF::muscle_low_limit), .topField = of(OF::muscle_top_limit), .limits = kit::computed::SLM},
    {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .value = {10.2f, B + 94.2f},
     .range = {18, B + 94.2f}, .word = {22, B + 90.4f}, .valueField = of(OF::tbw_quantity),
     .lowField = of(OF::tbw_low_limit), .topField = of(OF::tbw_top_limit), .limits = kit::computed::TBW},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {58.5f, B + 93.2f},
     .range = {57.2f, B + 96.7f}, .word = {68.5f, B + 90.2f}, .valueField = of(OF::protein_quantity),
     .lowField = of(OF::protein_low_limit), .topField = of(OF::protein_top_limit), .limits = kit::computed::PROTEIN},
    {.limits = kBoneMineral},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {83.5f, B + 83.2f},
     .range = {81.5f, B + 86.7f}, .word = {92.5f, B + 79.9f}, .valueField = of(OF::mineral_quantity),
     .lowField = of(OF::mineral_low_limit), .topField = of(OF::mineral_top_limit), .limits = kit::computed::MINERAL},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {107.6f, B + 73.2f},
     .range = {106.1f, B + 76.7f}, .word = {117, B + 69.7f}, .valueField = of(OF::mbf_quantity),
     .lowField = of(OF::mbf_low_limit), .topField = of(OF::mbf_top_limit), .limits = kBodyFatJapan},
    {.limits = kBcm},
    // The waters are judged on the stored number against the analyser's own range.
    {.column = "bcm_in_water", .mask = "##0.0", .judgeStored = true, .lowColumn = "icw_low", .topColumn = "icw_top",
     .value = {10.2f, B + 103.7f}, .range = {8.7f, B + 106.6f}, .word = {23.5f, B + 100.8f},
     .valueField = of(OF::bcm_in_water), .lowField = of(OF::icw_low), .topField = of(OF::icw_top)},
    {.column = "bcm_out_water", .mask = "##0.0", .judgeStored = true, .lowColumn = "ecw_low", .topColumn = "ecw_top",
     .value = {34, B + 103.7f}, .range = {32.5f, B + 106.6f}, .word = {47.5f, B + 100.8f},
     .valueField = of(OF::bcm_out_water), .lowField = of(OF::ecw_low), .topField = of(OF::ecw_top)},
    {.limits = kObruTail},
};

// On paper the words stand a little higher.
constexpr kit::Row_Patch kJapanPaper[] = {
    {0, kit::Row_Patch::Word, {22, B + 58.5f}},     {1, kit::Row_Patch::Word, {22, B + 69.2f}},
    {2, kit::Row_Patch::Word, {22, B + 79.5f}},     {3, kit::Row_Patch::Word, {22, B + 90}},
    {4, kit::Row_Patch::Word, {68.5f, B + 90}},     {6, kit::Row_Patch::Word, {92.5f, B + 79.5f}},
    {7, kit::Row_Patch::Word, {117, B + 69.2f}},    {9, kit::Row_Patch::Word, {23.5f, B + 100.3f}},
    {10, kit::Row_Patch::Word, {47.5f, B + 100.3f}},
};
// A patched copy, so the screen rows stay as they are; values, ranges and limits are shared and
// only the word places differ. The built-in array is turned into a std::array first because a
// built-in one cannot be handed over or returned by value. Being a constant at namespace scope, it
// outlives the span that japanBlock() makes of it.
constexpr auto kJapanPaperRows = kit::Patched(std::to_array(kJapanRows), kJapanPaper);

// ---- MIRDA ----

using MF = MIRDA44_Field;
// Gives the MIRDA enum's value as the plain number that the rows and setAt take.
constexpr int mf(MF field) { return static_cast<int>(field); }

// The same staircase cells as kObruRows, with the words at slightly different places and with
// export fields added. Where a row has a print mask or a field mask, the sheet, the judgement and
// the export need not use the same text, so change one mask without assuming the others follow.
// The lean-mass row runs kLbmWithEnds, and the table closes with the scales, without segment
// records.
constexpr Body_Row kMirdaRows[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0", .value = {12.2f, 232.4f},
     .range = {11.6f, 236.4f}, .word = {24, 228.8f}, .valueField = mf(MF::weight),
     .lowField = mf(MF::weight_low_limit), .topField = mf(MF::weight_top_limit), .limits = kit::computed::Weight,
     .fieldMask = "#0.0"},
    {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .value = {12.2f, 246.4f},
     .range = {11.6f, 250.4f}, .word = {24, 242.8f}, .valueField = mf(MF::lbm_quantity),
     .lowField = mf(MF::lbm_low_limit), .topField = mf(MF::lbm_top_limit), .limits = kLbmWithEnds,
     .printMask = "##0.0"},
    {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .value = {12.2f, 260.4f},
     .range = {11.6f, 264.4f}, .word = {24, 256.8f}, .valueField = mf(MF::muscle_quantity),
     .lowField = mf(MF::muscle_low_limit), .topField = mf(MF::muscle_top_limit), .limits = kit::computed::SLM,
     .printMask = "##0.0"},
    {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .value = {12.2f, 274.4f},
     .range = {11.6f, 278.4f}, .word = {24, 270.8f}, .valueField = mf(MF::tbw_quantity),
     .lowField = mf(MF::tbw_low_limit), .topField = mf(MF::tbw_top_limit), .limits = kit::computed::TBW,
     .printMask = "##0.0"},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {41.2f, 274.4f},
     .range = {40.6f, 278.4f}, .word = {50, 270.7f}, .valueField = mf(MF::protein_quantity),
     .lowField = mf(MF::protein_low_limit), .topField = mf(MF::protein_top_limit), .limits = kit::computed::PROTEIN},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {72.2f, 260.4f},
     .range = {71.6f, 278.4f}, .word = {81, 270.7f}, .valueField = mf(MF::mineral_quantity),
     .lowField = mf(MF::mineral_low_limit), .topField = mf(MF::mineral_top_limit), .limits = kit::computed::MINERAL,
     .copies = kMineralCopies},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {103.2f, 246.4f},
     .range = {102.6f, 278.4f}, .word = {115, 270.7f}, .valueField = mf(MF::mbf_quantity),
     .lowField = mf(MF::mbf_low_limit), .topField = mf(MF::mbf_top_limit), .limits = kBodyFatRange,
     .copies = kBodyFatCopies, .fieldMask = kit::kPlainNumber},
    {.limits = kBcm},
    {.limits = kMirdaTail},
};

// The face for MIRDA, looked up at each call because the country is a run-time setting. The OBRU
// entry points pass a fixed face instead, as each of their layouts belongs to one side of the
// JAPAN split.
QString font() {
    return Country_Is("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック") : QString::fromUtf8("굴림");
}

// Shared by all six entry points. A closed record set ends it before the font is touched, so
// nothing is printed and no limit record is filled by this call. The face is set ahead of the
// table, which brings sizes but no face of its own. A null record means no export.
void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Body_Composition_Block& block,
          const QString& face, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    run.step([&] { target.SetFontName(face); });
    kit::Draw_Body_Composition(run, target, rs, block, 0, 0, record);
}

// One size serves values and words alike: the callers pass 9 for the screen and 8 for paper. The
// standard weight stands on the line of the weight, 29 mm to its right, and has no export field in
// this layout.
kit::Body_Composition_Block obruBlock(double size) {
    return {.rows = kObruRows,
            .standardWeight = Place{41.2f, 232.4f},
            .valueSize = size,
            .wordSize = size,
            .printedWithoutSlash = true};
}

// Paper differs in the word places, in the beauty weight's caption (y 231.5 at 7 point against
// 231.7 at 8 point) and in its value, 0.3 mm further left. The field numbers stay in the block for
// paper too; it is the null record from the printer's caller that stops the export.
kit::Body_Composition_Block japanBlock(bool paper) {
    // Both branches are turned into spans explicitly, since a std::array and a built-in array have
    // no common type for the conditional.
    return {.rows = paper ? std::span<const Body_Row>(kJapanPaperRows) : std::span<const Body_Row>(kJapanRows),
            .standardWeight = Place{41, B + 63.5f},
            .standardField = of(OF::std_weight),
            .beautyWeight = true,
            .beautyCaption = {58.2f, paper ? B + 58.5f : B + 58.7f},
            .beautyValue = {paper ? 58.2f : 58.5f, B + 63.5f},
            .beautyField = of(OF::beauty_weight),
            .beautyStoredWhenShown = true,
            .beautyCaptionSize = paper ? 7.0 : 8.0,
            .valueSize = 9,
            .wordSize = 8,
            .printedWithoutSlash = true};
}

// A constant, unlike the OBRU blocks, because the screen and paper share each place and size; the
// two differ in target and record alone.
constexpr kit::Body_Composition_Block kMirdaBlock{.rows = kMirdaRows,
                                                  .standardWeight = Place{42.2f, 232.4f},
                                                  .standardField = mf(MF::std_weight),
                                                  .standardFieldMask = kit::kPlainNumber,
                                                  .valueSize = 9,
                                                  .wordSize = 9,
                                                  .printedWithoutSlash = true};

// Adds one field that no row supplies, a literal "0" that goes into the export whatever was
// measured.
void drawMirda(const char* name, platform::Canvas& target, platform::Recordset& rs, FixedFieldRecord* record) {
    draw(name, target, rs, kMirdaBlock, font(), record);
    // draw() does not report whether it ran, so the open test is repeated here; otherwise a closed
    // record set would still change the export record. The field is written after the table,
    // outside any step.
    if (record && rs.IsOpen()) record->setAt(mf(MF::fixed_zero), "0");
}

}  // namespace

namespace ModResultPrintOBRU {
// Passes no record although it draws on the screen, so this layout leaves the OBRU export fields
// untouched.
void Picture_Print_Measure_Body_Composition_KOR_OBRU(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_KOR_OBRU", Sheet_Page1_Target(), rs, obruBlock(9),
         QString::fromUtf8("굴림"), nullptr);
}
// The one OBRU entry point that exports; the record passed here is what brings the field numbers
// in kJapanRows and japanBlock() into use.
void Picture_Print_Measure_Body_Composition_OBRU(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_OBRU", Sheet_Page1_Target(), rs, japanBlock(false),
         QString::fromUtf8("ＭＳ ゴシック"), &OBRU66_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
// The screen layout in 8 point. The limit operations belong to the rows, so a print run fills the
// limit records again for the printer sections after it.
void REAL_Picture_Print_Measure_Body_Composition_KOR_OBRU(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_KOR_OBRU", Sheet_Printer(), rs, obruBlock(8),
         QString::fromUtf8("굴림"), nullptr);
}
// Takes the paper rows and the smaller caption, and with the null record leaves the fields of the
// screen run alone.
void REAL_Picture_Print_Measure_Body_Composition_OBRU(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_OBRU", Sheet_Printer(), rs, japanBlock(true),
         QString::fromUtf8("ＭＳ ゴシック"), nullptr);
}
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Measure_Body_Composition(platform::Recordset& rs) {
    drawMirda("MIRDA_Picture_Print_Measure_Body_Composition", Sheet_Page1_Target(), rs,
              &MIRDA44_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
// The null record also skips the fixed "0", so a print changes nothing in the MIRDA export.
void REAL_MIRDA_Picture_Print_Measure_Body_Composition(platform::Recordset& rs) {
    drawMirda("REAL_MIRDA_Picture_Print_Measure_Body_Composition", Sheet_Printer(), rs, nullptr);
}
}  // namespace ModResultPrintMIRDAReal
