// The body-composition table of the BREV 240 sheet (upper left): weight and
// standard weight, lean mass, muscle, water, protein, skeletal muscle, mineral, fat mass
// and the two waters, each with its range and word. The analyser sends most
// limits with the measurement; the muscle standard, the skeletal muscle and the BCM limits
// are computed. Fat mass fills two records from the same columns: BODYFAT for
// the word here, MBF for the graph's and the control target's bars.
//
// The analyser's record carries the two waters as icf and ecf, beside their
// ranges icw_low/icw_top and ecw_low/ecw_top, and no skeletal muscle (bone_slim,
// judged on 0.45 to 0.55 of the soft lean mass): it stays the 0 a measurement is
// saved with, so its row prints no value, no range and no word ("0.0 Low" read
// as a measured mass); its computed range goes into
// the export fields.
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/brev240/brev240_sections.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"

namespace {

using kit::Body_Row;
using kit::Levels;
using kit::Limit_Base;
using kit::Limit_Op;
using kit::Limit_Record;

constexpr Limit_Op kWeightLimits[] = {
    {.kind = Limit_Op::Column, .record = Limit_Record::Weight, .item = "std_weight", .levels = Levels({2})},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::Weight, .item = "weight", .levels = Levels({0, 1, 3, 4})},
};
constexpr Limit_Op kLbmLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::LBM, .item = "lbm", .levels = Levels({1, 3})},
};
constexpr Limit_Op kMuscleLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::SLM, .item = "SLM", .levels = Levels({2})},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::SLM, .item = "muscle", .levels = Levels({0, 1, 3, 4})},
};
// The standard of the water stays 0.
constexpr Limit_Op kWaterLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::TBW, .item = "tbw", .levels = Levels({0, 1, 3, 4})},
};
constexpr Limit_Op kProteinLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::PROTEIN, .item = "protein", .levels = Levels({1, 3})},
};
constexpr Limit_Op kBoneLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::BONESLIM, .item = "BONESLIM", .levels = Levels({1, 3}),
     .base = Limit_Base::Muscle},
};
constexpr Limit_Op kMineralLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::MINERAL, .item = "mineral", .levels = Levels({1, 3})},
};
constexpr Limit_Op kBodyFatLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::BODYFAT, .item = "mbf"},
};
constexpr Limit_Op kBcmLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::BCM, .item = "BCM", .levels = Levels({1, 2, 3})},
};
// After the last quantity: percent body fat (its standard the middle of its range, cut) and fat mass.
constexpr Limit_Op kScaleLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::PBFRATE, .item = "pbf", .levels = Levels({0, 1, 3, 4})},
    {.kind = Limit_Op::Midpoint, .record = Limit_Record::PBFRATE},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::MBF, .item = "mbf"},
};

// The ranges of the first column stand 1.2 mm right of where a weight of 100 kg
// or more ends (x 20.4), so that the two read as two.
constexpr Body_Row kRows[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0",
     .value = {12.2f, 71.5f}, .range = {21.2f, 71.5f}, .word = {21, 66.5f}, .limits = kWeightLimits},
    {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .value = {12.2f, 80.7f},
     .range = {21.2f, 80.7f}, .word = {21, 76.2f}, .limits = kLbmLimits},
    {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .value = {12.2f, 90},
     .range = {21.2f, 90}, .word = {21, 85.5f}, .limits = kMuscleLimits},
    {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .value = {12.2f, 99.2f},
     .range = {21.2f, 99.2f}, .word = {19, 94.6f}, .limits = kWaterLimits},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {58.7f, 98.2f},
     .range = {57.2f, 101.7f}, .word = {67, 94.7f}, .limits = kProteinLimits},
    {.column = "bone_slim", .mask = "##0.0", .record = Limit_Record::BONESLIM, .value = {43.2f, 90},
     .range = {51.2f, 90}, .word = {53, 85.5f}, .limits = kBoneLimits, .zeroIsUnsent = true},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {81.6f, 90},
     .range = {81.1f, 93.7f}, .word = {90, 85.7f}, .limits = kMineralLimits},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {104.1f, 80.2f},
     .range = {104.1f, 83.7f}, .word = {114, 76}, .limits = kBodyFatLimits},
    {.limits = kBcmLimits},
    // The waters' ranges stand 0.6 mm under their places: 2.5 mm under the value,
    // the 9 pt value's figures would touch the range's brackets.
    {.column = "icf", .mask = "##0.0", .lowColumn = "icw_low", .topColumn = "icw_top",
     .judge = kit::Row_Judge::FixedBalance, .value = {10.2f, 106.5f}, .range = {10.7f, 109.6f}, .word = {21, 103.9f}},
    {.column = "ecf", .mask = "##0.0", .lowColumn = "ecw_low", .topColumn = "ecw_top",
     .judge = kit::Row_Judge::FixedBalance, .value = {34, 106.5f}, .range = {34, 109.6f}, .word = {42.5f, 103.9f}},
    {.limits = kScaleLimits},
};

constexpr kit::Body_Composition_Block kBlock{
    .rows = kRows,
    .standardWeight = kit::Place{43.7f, 71.5f},
    .valueSize = 9,
    .wordSize = 8,
    .standardMask = "#00.0",
};

}  // namespace

namespace ModResultPrintBrev240 {

void Picture_Print_Measure_Body_Composition_Brev240(platform::Recordset& rs, int16_t intTarget, int16_t) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Body_Composition_Brev240", &target);
    if (!rs.IsOpen()) return;
    run.step([&] { target.SetFontBold(false); });
    kit::Draw_Body_Composition(run, target, rs, kBlock, 0, 0, nullptr);
}

}  // namespace ModResultPrintBrev240
