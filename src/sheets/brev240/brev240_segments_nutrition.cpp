// The segmental table of the BREV 240 sheet (five segments, four numbers each,
// centred in the background's 12 mm cells) and its nutritional assessment (a
// "V" in the shortage, optimal or develop column of protein, mineral, body-cell
// mass and the two waters).
//
// The segment waters come from the segment-water columns, except in JAPAN,
// where the analyser's link fills those columns with the water limits; the
// trunk's lean, fat and extracellular water come from trunk_muscle, trunk_mbf
// and trunk_ecw. A cell the analyser sent no value for stays empty, and so does
// a water cell of 0: the BREV 240 record carries no segment waters, so the
// columns keep the 0 the measurement is saved with, which read as measured.
// The nutrition marks of the two waters judge the record's icf and ecf.
#include "foundation/settings_values.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/brev240/brev240_sections.h"
#include "sheets/engine/nutrition_rows.h"
#include "sheets/engine/panel_tables.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

namespace {

// A segment: where its cells stand and the columns of water, lean, fat and
// extracellular water (top to bottom, 6 mm apart).
struct Segment_Cells {
    float x, y;
    const char* columns[4];
};
// In drawing order: left arm, right arm, left leg, right leg, trunk.
constexpr Segment_Cells kSegments[] = {
    {39, 187, {"left_hand_water", "left_hand_muscle", "left_hand_bmf", "left_hand_edema_ecw"}},
    {97, 187, {"rigth_hand_water", "right_hand_muscle", "right_hand_mbf", "right_hand_edema_ecw"}},
    {39, 255, {"left_foot_water", "left_foot_muscle", "left_foot_mbf", "left_foot_edema_ecw"}},
    {97, 255, {"right_foot_water", "right_foot_muscle", "right_foot_mbf", "right_foot_edema_ecw"}},
    {69, 221, {"trunk_water", "trunk_muscle", "trunk_mbf", "trunk_ecw"}},
};
constexpr float kCellStep = 6, kCellWidth = 12;
// The country whose segment-water columns hold the water limits.
constexpr const char* kWaterLimitsIn = "JAPAN";

// A cell's text: the column in "#0.0" (a leading zero, "02.9", reads as a
// misprint), nothing when it is Null or no number, or 0 in a column the analyser
// never sends.
QString cellText(const platform::Recordset& rs, const char* column, bool unsent) {
    if (!column || kit::Field_Is_Null(rs, column)) return {};
    const auto value = platform::vbCDbl(kit::Field_Text(rs, column));
    if (!value || (unsent && *value == 0)) return {};
    return platform::vbFormat(static_cast<float>(*value), "#0.0");
}

// The marks' face; the size stays what the earlier sections left.
constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

}  // namespace

namespace ModResultPrintBrev240 {

void Picture_Print_Measure_Segmental_Analysis_Brev240(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Segmental_Analysis_Brev240", &target);
    if (!kit::Has_Row(rs)) return;
    bool valid = false;
    run.step([&] { valid = kit::Field_Val(rs, "pbf_rate") >= 3; });
    if (!valid) return;
    run.step([&] { target.SetFontSize(8); });
    const bool waterLimits = Country_Is(kWaterLimitsIn);
    for (const Segment_Cells& s : kSegments)
        for (int i = 0; i < 4; ++i)
            run.step([&] {
                const char* column = i == 0 && waterLimits ? nullptr : s.columns[i];
                const QString text = cellText(rs, column, i == 0);
                if (text.isEmpty()) return;
                // Centred in the cell: the drawer centres on the x it is given.
                Print_Align_Text(target, text, s.x + kCellWidth / 2,
                                 s.y + kCellStep * static_cast<float>(i),
                                 kCellWidth, 2, 1, 0, QString(), false);
            });
}

void Picture_Print_Measure_Nutritional_Assessment_Brev240(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Nutritional_Assessment_Brev240", &target);
    if (!kit::Has_Row(rs)) return;
    // The waters are judged against the analyser's own ranges (Null is 0).
    static MeasureInfo_Limit_Structure icw{}, ecw{};
    run.step([&] {
        icw.low_limit = kit::Field_Single(rs, "icw_low");
        icw.top_limit = kit::Field_Single(rs, "icw_top");
        ecw.low_limit = kit::Field_Single(rs, "ecw_low");
        ecw.top_limit = kit::Field_Single(rs, "ecw_top");
    });
    const kit::Nutrition_Panel first{
        .markFont = {.name = kit::kCountryFaceElsewhere, .nameIn = kFaces},
        .mark = "V",
        .items = {{{.column = "protein_quantity", .limits = &MeasureInfo_PROTEIN, .x = 0, .y = 73},
                   {.column = "mineral_quantity", .limits = &MeasureInfo_MINERAL, .x = 0, .y = 79},
                   {.column = "bcm", .limits = &MeasureInfo_BCM, .x = 0, .y = 85}}},
        .judged = {{{160, 0}, {176.5f, 0}, {194, 0}}},
        .energy = {.drawn = false},
    };
    kit::Nutrition_Panel waters = first;
    waters.items = {{{.column = "icf", .limits = &icw, .x = 0, .y = 111},
                     {.column = "ecf", .limits = &ecw, .x = 0, .y = 117},
                     {}}};
    kit::Draw_Nutrition(run, target, rs, first);
    kit::Draw_Nutrition(run, target, rs, waters);
}

}  // namespace ModResultPrintBrev240
