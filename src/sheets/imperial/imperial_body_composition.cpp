// The body-composition block of the imperial-unit sheet: weight, lean mass,
// total, intracellular and extracellular water, their difference and body fat
// mass, each with its range and judgement word; and the limit records the later
// sections draw their bars from. DELKAR DORE II sends most of its limits, which
// the value record's filler has stored already. The block is the kit's, on this
// sheet's table: masses in the member's display unit, the range printed in the
// value's text.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/imperial/imperial_record.h"
#include "sheets/imperial/imperial_sections.h"

#include <array>

namespace ModResultPrintUSA {

namespace {

using kit::Body_Row;
using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;

constexpr uint8_t kAll = Levels({0, 1, 2, 3, 4});
constexpr uint8_t kEnds = Levels({0, 1, 3, 4});
constexpr Inch_Measure_Data_Structure& d = Inch_Measure_Data;

// The weight limits on the standard weight, replaced by those the analyser sends (not 0).
constexpr Limit_Op kWeightLimits[] = {
    {.kind = Limit_Op::StandardDisplay, .record = Limit_Record::Weight},
    {.kind = Limit_Op::Computed, .record = Limit_Record::Weight, .item = "WEIGHT", .levels = kEnds,
     .displayUnit = true},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::Weight, .item = "weight", .levels = kEnds,
     .displayUnit = true, .mask = "#00.0", .nonZero = true},
};
constexpr Limit_Op kDk2WeightLimits[] = {
    {.kind = Limit_Op::StandardDisplay, .record = Limit_Record::Weight},
};
// The lean-mass record is the value record's.
constexpr Limit_Op kLeanLimits[] = {
    {.kind = Limit_Op::Held, .record = Limit_Record::LBM, .levels = kAll,
     .held = {&d.lbm_min_limit, &d.lbm_low_limit, &d.lbm_standard, &d.lbm_top_limit, &d.lbm_max_limit}},
};
// The water range computed, its ends from the value record where the analyser sent them.
constexpr Limit_Op kWaterLimits[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::TBW, .item = "TBW", .levels = Levels({1, 2, 3}),
     .displayUnit = true},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::TBW, .item = "tbw", .levels = Levels({1, 3}),
     .mask = "#00.0", .nonZero = true, .held = {nullptr, &d.tbw_low, nullptr, &d.tbw_top, nullptr}},
};
constexpr Limit_Op kFatComputed{.kind = Limit_Op::Computed, .record = Limit_Record::MBF, .item = "MBF",
                                .levels = kAll, .displayUnit = true};
// The analyser's five fat limits (the models that send them) ...
constexpr Limit_Op kFatFromColumns[] = {
    kFatComputed,
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::MBF, .item = "mbf", .displayUnit = true,
     .mask = "##0.0"},
};
// ... or its standard range, the ends as computed.
constexpr Limit_Op kFatStandardColumns[] = {
    kFatComputed,
    {.kind = Limit_Op::StandardColumns, .record = Limit_Record::MBF, .item = "mbf", .displayUnit = true,
     .mask = "##0.0"},
};
// The records of the graph's scales.
constexpr Limit_Op kScaleLimits[] = {
    {.kind = Limit_Op::BmiTable, .record = Limit_Record::BMI},
    {.kind = Limit_Op::Computed, .record = Limit_Record::PBFRATE, .item = "PBFRATE", .levels = kAll},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::PBFRATE, .item = "pbf", .levels = kEnds,
     .mask = "#00.0", .nonZero = true},
    {.kind = Limit_Op::Midpoint, .record = Limit_Record::PBFRATE, .fromTop = true},
    {.kind = Limit_Op::WaistHip, .record = Limit_Record::WHR},
};
constexpr Limit_Op kDk2ScaleLimits[] = {
    {.kind = Limit_Op::BmiTable, .record = Limit_Record::BMI},
    {.kind = Limit_Op::WaistHip, .record = Limit_Record::WHR},
};

// One lean segment record: low, standard and top on the standard weight, the
// weight standard on the measured weight, the ends 10.5 below and `upper` times
// the upper half above, then the analyser's own (not 0); a sent top moves the
// standard to the middle of the range.
constexpr std::array<Limit_Op, 5> segment(Limit_Record record, const char* item, const char* columns,
                                          const char* topColumn, float upper) {
    return {{
        {.kind = Limit_Op::SegmentWeight, .record = record, .item = item, .displayUnit = true},
        {.kind = Limit_Op::Computed, .record = record, .item = item, .levels = Levels({1, 2, 3}), .decimals = 2,
         .displayUnit = true},
        {.kind = Limit_Op::SegmentEnds, .record = record, .a = 10.5f, .b = upper},
        {.kind = Limit_Op::OverColumns, .record = record, .item = columns, .levels = kEnds, .displayUnit = true,
         .mask = "#00.0", .nonZero = true, .shortNames = true},
        {.kind = Limit_Op::Midpoint, .record = record, .fromTop = true, .whenSent = topColumn},
    }};
}
constexpr std::array<Limit_Op, 15> segments() {
    const std::array<Limit_Op, 5> parts[] = {
        segment(Limit_Record::LbmArm, "LBMPARTARM", "lbm_hand", "lbm_hand_top", 8.2f),
        segment(Limit_Record::LbmFoot, "LBMPARTFOOT", "lbm_foot", "lbm_foot_top", 5.6f),
        segment(Limit_Record::LbmTrunk, "LBMPARTTRUNK", "lbm_trunk", "lbm_trunk_top", 5.6f),
    };
    std::array<Limit_Op, 15> all{};
    size_t at = 0;
    for (const auto& part : parts)
        for (const Limit_Op& op : part) all[at++] = op;
    return all;
}
constexpr std::array<Limit_Op, 15> kSegmentLimits = segments();
// DELKAR DORE II sends the segment limits: only the weight standards, on the
// weight in the display unit.
constexpr Limit_Op kDk2SegmentLimits[] = {
    {.kind = Limit_Op::SegmentWeight, .record = Limit_Record::LbmArm, .item = "LBMPARTARM",
     .base = kit::Limit_Base::WeightDisplay, .displayUnit = true},
    {.kind = Limit_Op::SegmentWeight, .record = Limit_Record::LbmFoot, .item = "LBMPARTFOOT",
     .base = kit::Limit_Base::WeightDisplay, .displayUnit = true},
    {.kind = Limit_Op::SegmentWeight, .record = Limit_Record::LbmTrunk, .item = "LBMPARTTRUNK",
     .base = kit::Limit_Base::WeightDisplay, .displayUnit = true},
};

constexpr kit::Note_Line kInvalidNote[] = {
    {"Your percent body fat is less than 3%. ", 140, 7, 70},
    {"This case only weight, Body Mass index and", 140, 11, 70},
    {"Body type are displayed. ", 140, 15, 72},
};

// The rows: value and range at 9 points, the word at 8; the kept values are
// judged as they are, the waters against their ranges as printed. Export fields
// are 0-based.
enum Row : size_t { Weight, Lean, Water, Icw, Ecw, Difference, Fat, Scales, Segments, Row_Count };
constexpr std::array<Body_Row, Row_Count> kRows{{
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .rangeMask = "#00.0", .value = {11, 69},
     .word = {22, 65}, .valueField = 7, .lowField = 8, .topField = 9, .limits = kWeightLimits, .displayUnit = true,
     .nullJudged = true},
    {.mask = "##0.0", .judgeStored = true, .record = Limit_Record::LBM, .value = {11, 80.5f}, .word = {22, 76.5f},
     .valueField = 11, .lowField = 12, .topField = 13, .limits = kLeanLimits, .validOnly = true, .held = &d.lbm},
    {.mask = "##0.0", .judgeStored = true, .record = Limit_Record::TBW, .value = {11, 92}, .word = {22, 88},
     .valueField = 14, .lowField = 15, .topField = 16, .limits = kWaterLimits, .validOnly = true, .held = &d.tbw,
     .nullColumn = "tbw_quantity", .nullJudged = true},
    {.mask = "#0.0", .judgeStored = true, .value = {11, 103.5f}, .word = {22, 99.5f}, .valueField = 17,
     .lowField = 18, .topField = 19, .validOnly = true, .held = &d.icw, .heldLow = &d.icw_low, .heldTop = &d.icw_top,
     .judgeOnPrintedRange = true},
    {.mask = "#0.0", .judgeStored = true, .value = {41, 103.5f}, .word = {52, 99.5f}, .valueField = 20,
     .lowField = 21, .topField = 22, .validOnly = true, .held = &d.ecw, .heldLow = &d.ecw_low, .heldTop = &d.ecw_top,
     .judgeOnPrintedRange = true},
    // Lean mass less water, the value alone.
    {.mask = "#0.0", .judge = kit::Row_Judge::None, .value = {72, 92}, .valueField = 23, .validOnly = true,
     .noRange = true, .held = &d.lbm, .heldMinus = &d.tbw, .plus = 0.001f},
    {.column = "mbf_quantity", .mask = "##0.0", .judgeStored = true, .record = Limit_Record::MBF,
     .value = {98.1f, 80.5f}, .word = {112, 76.5f}, .valueField = 24, .lowField = 25, .topField = 26,
     .limits = kFatStandardColumns, .validOnly = true, .displayUnit = true, .nullJudged = true},
    {.limits = kScaleLimits},
    {.limits = kSegmentLimits},
}};

bool modelIs(std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (strSelectMachine == QLatin1String(m)) return true;
    return false;
}

void drawBodyComposition(const char* name, platform::Recordset& rs, int16_t intTarget, bool dk2) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    std::array<Body_Row, Row_Count> rows = kRows;
    kit::Body_Composition_Block block{.standardWeight = kit::Place{57, 69},
                                      .standardField = 10,
                                      .valueSize = 9,
                                      .wordSize = 8,
                                      .rangeJoined = true,
                                      .standardDisplayed = true,
                                      .invalidNote = kInvalidNote};
    if (Sends_Eza_Record() || modelIs({"TRELLIMAR 520", "QALM 410", "SUVO 582 DORE"}))
        rows[Fat].limits = kFatFromColumns;
    if (dk2) {
        // The value record's filler stored the weight, water, fat and segment
        // limits; only the lean and water rows are exported.
        rows[Weight].limits = kDk2WeightLimits;
        rows[Water].limits = {};
        rows[Fat].limits = {};
        rows[Fat].word.x = 110;
        rows[Scales].limits = kDk2ScaleLimits;
        rows[Segments].limits = kDk2SegmentLimits;
        for (const Row r : {Weight, Icw, Ecw, Difference, Fat})
            rows[r].valueField = rows[r].lowField = rows[r].topField = -1;
        block.standardField = -1;
    }
    block.rows = rows;
    run.step([&] { block.valid = kit::Field_Val(rs, "pbf_rate") >= 3; });
    run.step([&] { target.SetFontName(Inch_Font_Name()); });
    kit::Draw_Body_Composition(run, target, rs, block, 0, 0, &TL520_Measure_Data_For_Interface);
}

}  // namespace

void Picture_Print_Measure_Body_Composition_inch(platform::Recordset& rs, int16_t intTarget) {
    drawBodyComposition("Picture_Print_Measure_Body_Composition_inch", rs, intTarget, false);
}

void Picture_Print_Measure_Body_Composition_DK2_inch(platform::Recordset& rs, int16_t intTarget) {
    drawBodyComposition("Picture_Print_Measure_Body_Composition_DK2_inch", rs, intTarget, true);
}

}  // namespace ModResultPrintUSA
