// The body-composition table of QALM 410 page 1 (upper left, the SUVO grid):
// the weight with its range, word and the standard weight always, in JAPAN the
// beauty weight, and for a valid measurement lean body mass, soft lean mass,
// body water, protein, mineral (in two cells) and body fat mass (in three), each
// with its range and word. Every limit is computed on the standard weight and
// then replaced by the analyser's own limit where the row holds one; BMI,
// percent body fat and fat mass in percent are filled last for the later
// sections. On screen the values go into SUVO export fields 8 to 30.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <array>

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Limit_Record;
using F = SUVO_Field;

constexpr int f(F field) { return static_cast<int>(field); }

namespace limits = kit::analyser_over_computed;

// The mineral value printed again in the muscle row, the fat mass in the lean
// and muscle rows (the value alone).
constexpr Cell_Copy kMineralCopies[] = {{{70.6f, 104.2f}, {}, false}};
constexpr Cell_Copy kBodyFatCopies[] = {{{100.6f, 90.2f}, {}, false}, {{100.6f, 104.2f}, {}, false}};

constexpr const char* kMask = "##0.0";

constexpr std::array<Body_Row, 8> kRows{{
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0", .value = {11, 76.5f},
     .range = {11, 80.5f}, .word = {22, 73}, .valueField = f(F::weight), .lowField = f(F::weight_low_limit),
     .topField = f(F::weight_top_limit), .limits = limits::Weight},
    {.column = "lbm_quantity", .mask = kMask, .record = Limit_Record::LBM, .value = {11, 90}, .range = {11, 94},
     .word = {22, 86.7f}, .valueField = f(F::lbm_quantity), .lowField = f(F::lbm_low_limit),
     .topField = f(F::lbm_top_limit), .limits = limits::LBM, .validOnly = true},
    {.column = "muscle_quantity", .mask = kMask, .record = Limit_Record::SLM, .value = {11, 104.2f},
     .range = {11, 108.7f}, .word = {22, 100.7f}, .valueField = f(F::muscle_quantity),
     .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = limits::SLM, .validOnly = true},
    {.column = "tbw_quantity", .mask = kMask, .record = Limit_Record::TBW, .value = {11, 118.2f},
     .range = {11, 122.2f}, .word = {22, 114.7f}, .valueField = f(F::tbw_quantity), .lowField = f(F::tbw_low_limit),
     .topField = f(F::tbw_top_limit), .limits = limits::TBW, .validOnly = true},
    {.column = "protein_quantity", .mask = kMask, .record = Limit_Record::PROTEIN, .value = {40.7f, 118.2f},
     .range = {39.2f, 122.2f}, .word = {50.5f, 114.7f}, .valueField = f(F::protein_quantity),
     .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit), .limits = limits::PROTEIN,
     .validOnly = true},
    {.column = "mineral_quantity", .mask = kMask, .record = Limit_Record::MINERAL, .value = {70.6f, 118.2f},
     .range = {69.1f, 122.2f}, .word = {80, 114.7f}, .valueField = f(F::mineral_quantity),
     .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit), .limits = limits::MINERAL,
     .validOnly = true, .copies = kMineralCopies},
    {.column = "mbf_quantity", .mask = kMask, .record = Limit_Record::BODYFAT, .value = {100.6f, 118.2f},
     .range = {99.1f, 122.2f}, .word = {110, 114.7f}, .valueField = f(F::mbf_quantity),
     .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kit::computed::BodyFatStandard,
     .validOnly = true, .copies = kBodyFatCopies},
    {.limits = limits::Scale},
}};

QString faceOf() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

// JAPAN stands where the table says; every other country 2 mm right and, on
// screen, 0.5 (KOREA) or 0.8 mm higher; on paper JAPAN and KOREA 0.5 mm higher.
void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    const bool japan = Country_Is("JAPAN"), korea = Country_Is("KOREA");
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    const kit::Body_Composition_Block block{
        .rows = kRows,
        .standardWeight = kit::Place{42.2f, 76.5f},
        .standardField = printer ? -1 : f(F::std_weight),
        .beautyWeight = japan,
        .beautyCaption = {69.6f, 72.5f},
        .beautyValue = {70.6f, 76.5f},
        .beautyField = printer ? -1 : f(F::beauty_weight),
        .beautyCaptionSize = printer ? 7.0 : 8.0,
        .valid = valid,
        .standardMask = "#00.0",
        .printedWithoutSlash = true,  // each word stands alone over its value
    };
    run.step([&] {
        target.SetFontName(faceOf());
        target.SetFontBold(false);
    });
    const float dx = japan ? 0 : 2;
    const float dy = japan ? (printer ? -0.5f : 0) : korea ? -0.5f : -0.8f;
    kit::Draw_Body_Composition(run, target, rs, block, dx, dy, printer ? nullptr : &SUVO_Measure_Data_For_Interface);
}

}  // namespace

namespace ModResultPrintQALM410 {
void Picture_Print_Measure_Body_Composition_QALM410(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_QALM410", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Measure_Body_Composition_QALM410(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_QALM410", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintQALM410Real
