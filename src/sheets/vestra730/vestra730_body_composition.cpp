// The body-composition table of the VESTRA 730 sheet: weight and standard
// weight, then for a valid measurement lean body mass, muscle, body water,
// protein, mineral (printed in two cells of the background's table) and body fat
// mass (in three), each value with its word, without ranges. Protein, mineral
// and fat values of four characters stand a millimetre further left. The table
// fills the limit records the later sections read, BMI and percent body fat last;
// the printer twin is the same table and writes no export field.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/vestra730/vestra730_entries.h"
#include "sheets/vestra730/vestra730_sections.h"

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using F = VESTRA730_Field;

constexpr int f(F field) { return static_cast<int>(field); }

// Weight, lean mass, muscle, water, protein and mineral take the limits computed on
// the standard weight (kit::computed); body fat the analyser's standard range.
constexpr const auto& kBodyFatLimits = kit::computed::BodyFatStandard;
// After the last quantity.
constexpr const auto& kScaleLimits = kit::computed::Scales;

constexpr Cell_Copy kMineralCopies[] = {{{104, 176.5f}, {103.5f, 181.5f}}};
constexpr Cell_Copy kBodyFatCopies[] = {{{77.5f, 194}, {77, 199}}, {{104, 194}, {103.5f, 199}}};

// The value mask of every row.
constexpr const char* kMask = "##0.0";

constexpr Body_Row kRows[] = {
    {.column = "weight", .mask = kMask, .record = Limit_Record::Weight, .value = {25.5f, 160}, .word = {26, 165},
     .valueField = f(F::weight), .limits = kit::computed::Weight, .noRange = true, .wordField = f(F::weight_judge)},
    {.column = "lbm_quantity", .mask = kMask, .record = Limit_Record::LBM, .value = {51.5f, 160}, .word = {52, 165},
     .valueField = f(F::lbm_quantity), .limits = kit::computed::LBM, .validOnly = true, .noRange = true,
     .wordField = f(F::lbm_judge)},
    {.column = "muscle_quantity", .mask = kMask, .record = Limit_Record::SLM, .value = {76.5f, 160},
     .word = {77, 165}, .valueField = f(F::muscle_quantity), .limits = kit::computed::SLM, .validOnly = true,
     .noRange = true, .wordField = f(F::muscle_judge)},
    {.column = "tbw_quantity", .mask = kMask, .record = Limit_Record::TBW, .value = {103, 144},
     .word = {103.5f, 149}, .valueField = f(F::tbw_quantity), .limits = kit::computed::TBW, .validOnly = true,
     .noRange = true, .wordField = f(F::tbw_judge)},
    {.column = "protein_quantity", .mask = kMask, .record = Limit_Record::PROTEIN, .value = {104.5f, 160},
     .word = {104, 165}, .valueField = f(F::protein_quantity), .limits = kit::computed::PROTEIN, .validOnly = true,
     .noRange = true, .wordField = f(F::protein_judge), .shortLength = 4, .shortDx = -1},
    {.column = "mineral_quantity", .mask = kMask, .record = Limit_Record::MINERAL, .value = {77.5f, 176.5f},
     .word = {77, 181.5f}, .valueField = f(F::mineral_quantity), .limits = kit::computed::MINERAL, .validOnly = true,
     .noRange = true, .wordField = f(F::mineral_judge), .copies = kMineralCopies, .shortLength = 4, .shortDx = -1},
    {.column = "mbf_quantity", .mask = kMask, .record = Limit_Record::BODYFAT, .value = {52.5f, 194},
     .word = {52, 199}, .valueField = f(F::mbf_quantity), .limits = kBodyFatLimits, .validOnly = true,
     .noRange = true, .wordField = f(F::mbf_judge), .copies = kBodyFatCopies, .shortLength = 4, .shortDx = -1},
    {.limits = kScaleLimits},
};

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    const kit::Body_Composition_Block block{
        .rows = kRows,
        .standardWeight = kit::Place{25.5f, 176.5f},
        .standardField = f(F::std_weight),
        .valid = valid,
        .valueSize = 11,
        .wordSize = 10,
        .standardMask = kMask,
        .wordsWithoutSlash = true,
        .englishWordWidth = 7,
        .englishWordDx = -3.5f,
    };
    run.step([&] { target.SetFontName(VESTRA730_Font_Name(strMultiCountry)); });
    kit::Draw_Body_Composition(run, target, rs, block, 0, 0, record);
}

}  // namespace

namespace ModResultPrintVESTRA {
void Picture_Print_Measure_Body_Composition_VESTRA730(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_VESTRA730", Sheet_Page1_Target(), rs,
         &VESTRA730_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintVESTRA

namespace ModResultPrintVESTRAReal {
void REAL_Picture_Print_Measure_Body_Composition_VESTRA730(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_VESTRA730", Sheet_Printer(), rs, nullptr);
}
}  // namespace ModResultPrintVESTRAReal
