// The body-composition table of DELKAR DORE page 1 (upper left, the staircase
// of the MIRDA sheet at this page's places) on the kit's body-composition
// drawer: weight, lean body mass, soft lean mass and water down the first
// column, protein, mineral (twice) and body fat mass (three times) across, each
// with its range and word. It fills the limit records the later sections and
// pages 2 and 3 read; on screen it writes export fields 8 to 29.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using kit::Place;
using F = DELKARPLUS_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// Body fat takes the analyser's own limits: all five on screen, low and top on paper.
constexpr Limit_Op kBodyFatAll[] = {{.kind = Limit_Op::FromColumns, .record = Limit_Record::BODYFAT, .item = "mbf"}};
constexpr Limit_Op kBodyFatRange[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::BODYFAT, .item = "mbf", .levels = Levels({1, 3})},
};

constexpr Cell_Copy kMineralCopies[] = {{{68.2f, 105.2f}, {}, false}};
constexpr Cell_Copy kBodyFatCopies[] = {{{97.2f, 91.2f}, {}, false}, {{97.2f, 105.2f}, {}, false}};

constexpr Body_Row kScreenRows[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0", .value = {10.2f, 63.2f},
     .range = {9.6f, 67.2f}, .word = {22, 59.7f}, .valueField = f(F::weight), .lowField = f(F::weight_low_limit),
     .topField = f(F::weight_top_limit), .limits = kit::computed::Weight},
    {.column = "lbm_quantity", .mask = "#00.0", .record = Limit_Record::LBM, .value = {10.2f, 77.2f},
     .range = {9.6f, 81.2f}, .word = {22, 73.7f}, .valueField = f(F::lbm_quantity), .lowField = f(F::lbm_low_limit),
     .topField = f(F::lbm_top_limit), .limits = kit::computed::LBM},
    {.column = "muscle_quantity", .mask = "#00.0", .record = Limit_Record::SLM, .value = {10.2f, 91.2f},
     .range = {9.6f, 95.2f}, .word = {22, 87.7f}, .valueField = f(F::muscle_quantity),
     .lowField = f(F::muscle_low_limit), .topField = f(F::muscle_top_limit), .limits = kit::computed::SLM},
    {.column = "tbw_quantity", .mask = "#00.0", .record = Limit_Record::TBW, .value = {10.2f, 105.2f},
     .range = {9.6f, 109.2f}, .word = {22, 101.7f}, .valueField = f(F::tbw_quantity), .lowField = f(F::tbw_low_limit),
     .topField = f(F::tbw_top_limit), .limits = kit::computed::TBW},
    {.column = "protein_quantity", .mask = "##0.0", .record = Limit_Record::PROTEIN, .value = {39.2f, 105.2f},
     .range = {38.6f, 109.2f}, .word = {48, 101.7f}, .valueField = f(F::protein_quantity),
     .lowField = f(F::protein_low_limit), .topField = f(F::protein_top_limit), .limits = kit::computed::PROTEIN},
    {.column = "mineral_quantity", .mask = "##0.0", .record = Limit_Record::MINERAL, .value = {68.2f, 91.2f},
     .range = {67.6f, 109.2f}, .word = {77, 101.7f}, .valueField = f(F::mineral_quantity),
     .lowField = f(F::mineral_low_limit), .topField = f(F::mineral_top_limit), .limits = kit::computed::MINERAL,
     .copies = kMineralCopies},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::BODYFAT, .value = {97.2f, 77.2f},
     .range = {96.6f, 109.2f}, .word = {109, 101.7f}, .valueField = f(F::mbf_quantity),
     .lowField = f(F::mbf_low_limit), .topField = f(F::mbf_top_limit), .limits = kBodyFatAll,
     .copies = kBodyFatCopies},
    {.limits = kit::computed::BCM},
    {.limits = kit::computed::Scales},
};

// On paper the weight and soft-lean-mass words stand further left and the body
// fat record takes only its range.
constexpr kit::Row_Patch kPaperPatches[] = {
    {0, kit::Row_Patch::Word, {17, 59.7f}},
    {2, kit::Row_Patch::Word, {19, 87.7f}},
};
constexpr std::array<Body_Row, std::size(kScreenRows)> paperRows() {
    auto rows = kit::Patched(std::to_array(kScreenRows), kPaperPatches);
    rows[6].limits = kBodyFatRange;
    return rows;
}
constexpr auto kPaperRows = paperRows();

constexpr kit::Body_Composition_Block kScreen{.rows = kScreenRows,
                                              .standardWeight = Place{39.2f, 63.2f},
                                              .standardField = f(F::std_weight),
                                              .valueSize = 9,
                                              .wordSize = 9,
                                              .printedWithoutSlash = true};
constexpr kit::Body_Composition_Block kPaper{.rows = kPaperRows,
                                             .standardWeight = Place{39.2f, 63.2f},
                                             .valueSize = 9,
                                             .wordSize = 9,
                                             .printedWithoutSlash = true};

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Body_Composition_Block& block,
          FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    run.step([&] {
        target.SetFontName(Country_Is("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック") : QString::fromUtf8("굴림"));
    });
    kit::Draw_Body_Composition(run, target, rs, block, 0, 0, record);
}

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Body_Composition_DELKAR(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_DELKAR", Sheet_Page1_Target(), rs, kScreen,
         &DELKARPLUS_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Body_Composition_DELKAR(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_DELKAR", Sheet_Printer(), rs, kPaper, nullptr);
}
}  // namespace ModResultPrintDELKARReal
