// The body-composition table of the OMRE 414 sheet: the weight with its range,
// word and the standard weight always, then for a valid measurement lean body
// mass, muscle, body water, protein, mineral (in two cells of the background's
// table) and body fat mass (in three), each with its range and word. Every
// limit is computed on the standard weight and then replaced by what the
// analyser sent where it sent it; BMI, percent body fat and fat mass as a
// percentage are filled last for the later sections. The printer twin is the
// same table with the weight and standard in "#00.0", one millimetre higher on
// pre-printed paper, and writes no export field.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_sections.h"

#include <array>

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Limit_Record;
using F = OMRE414_Field;

constexpr int f(F field) { return static_cast<int>(field); }

namespace limits = kit::analyser_over_computed;

// The mineral value printed again in the muscle row, the fat mass in the lean
// and muscle rows (the value alone).
constexpr Cell_Copy kMineralCopies[] = {{{70.6f, 104.2f}, {}, false}};
constexpr Cell_Copy kBodyFatCopies[] = {{{100.6f, 90.2f}, {}, false}, {{100.6f, 104.2f}, {}, false}};

constexpr const char* kMask = "##0.0";
constexpr const char* kPlain = kit::kPlainNumber;

constexpr std::array<Body_Row, 8> kRows{{
    {.column = "weight", .mask = kMask, .record = Limit_Record::Weight, .rangeMask = "#00.0", .value = {11, 76.5f},
     .range = {11, 80.5f}, .word = {22, 73}, .lowField = f(F::weight_low_limit), .topField = f(F::weight_top_limit),
     .limits = limits::Weight, .fieldMask = kPlain},
    {.column = "lbm_quantity", .mask = kMask, .record = Limit_Record::LBM, .value = {11, 90}, .range = {11, 94},
     .word = {22, 86.7f}, .valueField = f(F::lbm_quantity), .lowField = f(F::lbm_low_limit),
     .topField = f(F::lbm_top_limit), .limits = limits::LBM, .validOnly = true, .fieldMask = kPlain},
    {.column = "muscle_quantity", .mask = kMask, .record = Limit_Record::SLM, .value = {11, 104.2f},
     .range = {11, 108.7f}, .word = {22, 100.7f}, .valueField = f(F::muscle_quantity),
     .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = limits::SLM, .validOnly = true,
     .fieldMask = kPlain},
    {.column = "tbw_quantity", .mask = kMask, .record = Limit_Record::TBW, .value = {11, 118.2f},
     .range = {11, 122.2f}, .word = {22, 114.7f}, .valueField = f(F::tbw_quantity), .lowField = f(F::tbw_low_limit),
     .topField = f(F::tbw_top_limit), .limits = limits::TBW, .validOnly = true, .fieldMask = kPlain},
    {.column = "protein_quantity", .mask = kMask, .record = Limit_Record::PROTEIN, .value = {40.7f, 118.2f},
     .range = {39.2f, 122.2f}, .word = {50.5f, 114.7f}, .valueField = f(F::protein_quantity),
     .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit), .limits = limits::PROTEIN,
     .validOnly = true, .fieldMask = kPlain},
    {.column = "mineral_quantity", .mask = kMask, .record = Limit_Record::MINERAL, .value = {70.6f, 118.2f},
     .range = {69.1f, 122.2f}, .word = {80, 114.7f}, .valueField = f(F::mineral_quantity),
     .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit), .limits = limits::MINERAL,
     .validOnly = true, .copies = kMineralCopies, .fieldMask = kPlain},
    {.column = "mbf_quantity", .mask = kMask, .record = Limit_Record::BODYFAT, .value = {100.6f, 118.2f},
     .range = {99.1f, 122.2f}, .word = {110, 114.7f}, .valueField = f(F::mbf_quantity),
     .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kit::computed::BodyFatStandard,
     .validOnly = true, .copies = kBodyFatCopies, .fieldMask = kPlain},
    {.limits = limits::Scale},
}};

constexpr kit::Row_Patch kPrinterPatches[] = {{.row = 0, .what = kit::Row_Patch::Mask, .mask = "#00.0"}};
constexpr auto kPrinterRows = kit::Patched(kRows, kPrinterPatches);

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    const kit::Body_Composition_Block block{
        .rows = printer ? std::span<const Body_Row>(kPrinterRows) : std::span<const Body_Row>(kRows),
        .standardWeight = kit::Place{42.2f, 76.5f},
        .standardField = printer ? -1 : f(F::std_weight),
        .standardFieldMask = kPlain,
        .valid = valid,
        .standardMask = printer ? "#00.0" : kMask,
        .printedWithoutSlash = true,  // each word stands alone over its value
    };
    run.step([&] { target.SetFontName(OMRE414_Font_Name()); });
    const float dy = printer && !tfResultPaperNormal ? -1.0f : 0.0f;
    kit::Draw_Body_Composition(run, target, rs, block, 0, dy,
                               printer ? nullptr : &OMRE414_Measure_Data_For_Interface);
}

}  // namespace

namespace ModResultPrintOMRE414 {
void Picture_Print_Measure_Body_Composition_OMRE414(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_OMRE414", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Measure_Body_Composition_OMRE414(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_OMRE414", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintOMRE414Real
