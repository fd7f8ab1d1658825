// The body-composition table of SUVO 582 page 1 (CHINA: its words further
// right and higher, BMI from the age table, no country offsets): the
// weight with its range, word and the standard weight always, in JAPAN the
// beauty weight, and for a valid measurement lean body mass, soft lean mass,
// body water, protein, mineral (in two cells) and body fat mass (in three), each
// with its range and word. Every limit is computed on the standard weight; for
// the analyser models (the model setting exactly as stored) the row's own
// limits replace the computed ones where they are not Null. BMI (from the row,
// its standard the midpoint), percent body fat and fat mass in percent are
// filled last for the later sections. On screen the values go into SUVO export
// fields 8 to 30.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_sections.h"

#include <array>

namespace {

using kit::Body_Row;
using kit::Cell_Copy;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using SF = SUVO_Field;

constexpr int suvoField(SF field) { return static_cast<int>(field); }

constexpr uint8_t kSuvoEnds = Levels({0, 1, 3, 4});
constexpr uint8_t kSuvoRange = Levels({1, 3});

// Each record's fills: computed first, then (analyser models only) the row's own limits.
constexpr Limit_Op kSuvoWeight[] = {
    kit::computed::Weight[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::Weight, .item = "weight", .levels = kSuvoEnds},
};
constexpr Limit_Op kSuvoLbm[] = {
    kit::computed::LBM[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::LBM, .item = "lbm", .levels = kSuvoRange},
};
constexpr Limit_Op kSuvoSlm[] = {
    kit::computed::SLM[0],
    kit::computed::SLM[1],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::SLM, .item = "muscle", .levels = kSuvoEnds},
};
constexpr Limit_Op kSuvoTbw[] = {
    kit::computed::TBW[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::TBW, .item = "tbw", .levels = kSuvoEnds},
};
constexpr Limit_Op kSuvoProtein[] = {
    kit::computed::PROTEIN[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::PROTEIN, .item = "protein", .levels = kSuvoRange},
};
constexpr Limit_Op kSuvoMineral[] = {
    kit::computed::MINERAL[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::MINERAL, .item = "mineral", .levels = kSuvoRange},
};
// BMI from the row for every model; the fat-mass record stays computed.
constexpr Limit_Op kSuvoScale[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::BMI, .item = "bmi", .levels = kSuvoEnds},
    {.kind = Limit_Op::Midpoint, .record = Limit_Record::BMI, .decimals = 2},
    {.kind = Limit_Op::Computed, .record = Limit_Record::PBFRATE, .item = "PBFRATE", .levels = Levels({0, 1, 2, 3, 4})},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::PBFRATE, .item = "pbf", .levels = kSuvoEnds},
    {.kind = Limit_Op::Computed, .record = Limit_Record::MBF, .item = "MBF", .levels = Levels({0, 1, 2, 3, 4})},
};

// The fills of a record: the whole list for an analyser model, else its computed part.
struct SuvoLimits {
    std::span<const Limit_Op> device, computed;
};
template <size_t N>
constexpr SuvoLimits suvoLimits(const Limit_Op (&ops)[N], size_t computedCount) {
    return {std::span<const Limit_Op>(ops, N), std::span<const Limit_Op>(ops, computedCount)};
}
constexpr SuvoLimits kSuvoWeightLimits = suvoLimits(kSuvoWeight, 1), kSuvoLbmLimits = suvoLimits(kSuvoLbm, 1),
                     kSuvoSlmLimits = suvoLimits(kSuvoSlm, 2), kSuvoTbwLimits = suvoLimits(kSuvoTbw, 1),
                     kSuvoProteinLimits = suvoLimits(kSuvoProtein, 1),
                     kSuvoMineralLimits = suvoLimits(kSuvoMineral, 1);
// The scale records: without the percent-fat columns, the BMI fills, PBFRATE and MBF.
constexpr Limit_Op kSuvoScaleComputed[] = {kSuvoScale[0], kSuvoScale[1], kSuvoScale[2], kSuvoScale[4]};
// CHINA: the five BMI levels from the age table in place of the row's.
constexpr Limit_Op kSuvoScaleChina[] = {{.kind = Limit_Op::BmiTable, .record = Limit_Record::BMI}, kSuvoScale[2],
                                        kSuvoScale[3], kSuvoScale[4]};
constexpr Limit_Op kSuvoScaleChinaComputed[] = {kSuvoScaleChina[0], kSuvoScale[2], kSuvoScale[4]};

// CHINA's judgement words by row (weight to body fat): x, and y on screen (0.2 mm lower on paper).
constexpr kit::Place kSuvoChinaWords[7] = {{27, 72.2f},    {27, 85.9f},    {27, 99.9f}, {27, 113.9f},
                                           {55.5f, 113.9f}, {85, 113.9f}, {115, 113.9f}};

constexpr Cell_Copy kSuvoMineralCopies[] = {{{70.6f, 104.2f}, {}, false}};
constexpr Cell_Copy kSuvoBodyFatCopies[] = {{{100.6f, 90.2f}, {}, false}, {{100.6f, 104.2f}, {}, false}};

constexpr const char* kSuvoMask = "##0.0";

constexpr std::array<Body_Row, 8> suvoRows(bool device) {
    const auto pick = [device](const SuvoLimits& l) { return device ? l.device : l.computed; };
    return {{
        {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0",
         .value = {11, 76.5f}, .range = {11, 80.5f}, .word = {22, 73}, .valueField = suvoField(SF::weight),
         .lowField = suvoField(SF::weight_low_limit), .topField = suvoField(SF::weight_top_limit),
         .limits = pick(kSuvoWeightLimits)},
        {.column = "lbm_quantity", .mask = kSuvoMask, .record = Limit_Record::LBM, .value = {11, 90},
         .range = {11, 94}, .word = {22, 86.7f}, .valueField = suvoField(SF::lbm_quantity),
         .lowField = suvoField(SF::lbm_low_limit), .topField = suvoField(SF::lbm_top_limit),
         .limits = pick(kSuvoLbmLimits), .validOnly = true},
        {.column = "muscle_quantity", .mask = kSuvoMask, .record = Limit_Record::SLM, .value = {11, 104.2f},
         .range = {11, 108.7f}, .word = {22, 100.7f}, .valueField = suvoField(SF::muscle_quantity),
         .lowField = suvoField(SF::muscle_low_limit), .topField = suvoField(SF::muscle_top_limit),
         .limits = pick(kSuvoSlmLimits), .validOnly = true},
        {.column = "tbw_quantity", .mask = kSuvoMask, .record = Limit_Record::TBW, .value = {11, 118.2f},
         .range = {11, 122.2f}, .word = {22, 114.7f}, .valueField = suvoField(SF::tbw_quantity),
         .lowField = suvoField(SF::tbw_low_limit), .topField = suvoField(SF::tbw_top_limit),
         .limits = pick(kSuvoTbwLimits), .validOnly = true},
        {.column = "protein_quantity", .mask = kSuvoMask, .record = Limit_Record::PROTEIN, .value = {40.7f, 118.2f},
         .range = {39.2f, 122.2f}, .word = {50.5f, 114.7f}, .valueField = suvoField(SF::protein_quantity),
         .lowField = suvoField(SF::protein_low_limit), .topField = suvoField(SF::protein_top_limit),
         .limits = pick(kSuvoProteinLimits), .validOnly = true},
        {.column = "mineral_quantity", .mask = kSuvoMask, .record = Limit_Record::MINERAL, .value = {70.6f, 118.2f},
         .range = {69.1f, 122.2f}, .word = {80, 114.7f}, .valueField = suvoField(SF::mineral_quantity),
         .lowField = suvoField(SF::mineral_low_limit), .topField = suvoField(SF::mineral_top_limit),
         .limits = pick(kSuvoMineralLimits), .validOnly = true, .copies = kSuvoMineralCopies},
        {.column = "mbf_quantity", .mask = kSuvoMask, .record = Limit_Record::BODYFAT, .value = {100.6f, 118.2f},
         .range = {99.1f, 122.2f}, .word = {110, 114.7f}, .valueField = suvoField(SF::mbf_quantity),
         .lowField = suvoField(SF::mbf_low_limit), .topField = suvoField(SF::mbf_top_limit),
         .limits = kit::computed::BodyFatStandard, .validOnly = true, .copies = kSuvoBodyFatCopies},
        {.limits = device ? std::span<const Limit_Op>(kSuvoScale) : std::span<const Limit_Op>(kSuvoScaleComputed)},
    }};
}
constexpr std::array<Body_Row, 8> kSuvoDeviceRows = suvoRows(true);
constexpr std::array<Body_Row, 8> kSuvoComputedRows = suvoRows(false);

// The models whose rows carry the analyser's own limits, compared exactly as stored.
bool suvoDeviceModel() {
    for (const char* model : {"SUVO 582 DORE", "VESTRA 730 DORE", "PLUSOMRE 414", "SUVO RUNO"})
        if (strSelectMachine == QLatin1String(model)) return true;
    return false;
}

QString suvoCompositionFace() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

void drawSuvoComposition(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer,
                         bool china) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    const bool japan = !china && Country_Is("JAPAN"), english = !china && Country_Is("ENGLISH");
    const bool device = suvoDeviceModel();
    std::array<Body_Row, 8> rows = device ? kSuvoDeviceRows : kSuvoComputedRows;
    if (china) {
        for (size_t i = 0; i < 7; ++i)
            rows[i].word = {kSuvoChinaWords[i].x, kSuvoChinaWords[i].y + (printer ? 0.2f : 0)};
        rows[7].limits = device ? std::span<const Limit_Op>(kSuvoScaleChina)
                                : std::span<const Limit_Op>(kSuvoScaleChinaComputed);
    }
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    const kit::Body_Composition_Block block{
        .rows = rows,
        .standardWeight = kit::Place{japan ? (printer ? 40.0f : 41.2f) : 42.2f, 76.5f},
        .standardField = printer ? -1 : suvoField(SF::std_weight),
        .beautyWeight = japan,
        .beautyCaption = {68, 72.5f},
        .beautyValue = {70, 76.5f},
        .beautyField = printer ? -1 : suvoField(SF::beauty_weight),
        .beautyCaptionSize = printer ? 7.0 : 7.5,
        .valid = valid,
        .standardMask = "#00.0",
        .printedWithoutSlash = true,  // each word stands alone over its value
    };
    run.step([&] {
        target.SetFontName(china ? QString::fromUtf8("굴림") : suvoCompositionFace());
        target.SetFontBold(false);
    });
    // The first line that holds: SUVO RUNO, ENGLISH, JAPAN, every other country.
    float dx = 0, dy = printer ? -0.5f : 0;
    if (strSelectMachine.trimmed().toUpper() == QLatin1String("SUVO RUNO"))
        dx = 1, dy = 0;
    else if (english)
        dx = 2.5f, dy = printer ? 0 : -0.5f;
    else if (japan)
        dx = 2, dy = 0;
    kit::Draw_Body_Composition(run, target, rs, block, dx, dy, printer ? nullptr : &SUVO_Measure_Data_For_Interface);
}

}  // namespace

namespace ModResultPrintSUVO582 {
void Picture_Print_Measure_Body_Composition_SUVO582(platform::Recordset& rs) {
    drawSuvoComposition("Picture_Print_Measure_Body_Composition_SUVO582", Sheet_Page1_Target(), rs, false, false);
}
void Picture_Print_Measure_Body_Composition_SUVO582_CHN(platform::Recordset& rs) {
    drawSuvoComposition("Picture_Print_Measure_Body_Composition_SUVO582_CHN", Sheet_Page1_Target(), rs, false, true);
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Measure_Body_Composition_SUVO582(platform::Recordset& rs) {
    drawSuvoComposition("REAL_Picture_Print_Measure_Body_Composition_SUVO582", Sheet_Printer(), rs, true, false);
}
void REAL_Picture_Print_Measure_Body_Composition_SUVO582_CHN(platform::Recordset& rs) {
    drawSuvoComposition("REAL_Picture_Print_Measure_Body_Composition_SUVO582_CHN", Sheet_Printer(), rs, true, true);
}
}  // namespace ModResultPrintSUVO582Real
