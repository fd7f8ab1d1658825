// The KOREA segmental lean rows at the foot of QALM 610 page 1 (y 240 to 284):
// per segment a black bar of its lean mass on the segment's limits with the mass
// in kg, and a grey bar of that mass in percent of the segment's standard for the
// measured weight with the percentage; three compact label rows (70 to 150) above
// the arms, the legs and the trunk. One procedure for every target; no export field.
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/text_placement.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <utility>

namespace {

using kit::Segment_Row;

// The grey bar and its percentage stand 0.9 mm lower than the rows' own places:
// there the "g" of the mass's "kg" above reached into the grey bar.
const Segment_Row kRows[] = {
    {"left_hand_muscle", &MeasureInfo_SLM_PART_Arm, 244, 245, 243.5f, 246.9f, 247.9f, 246.4f},
    {"right_hand_muscle", &MeasureInfo_SLM_PART_Arm, 253, 254, 252.5f, 255.9f, 256.9f, 255.4f},
    {"left_foot_muscle", &MeasureInfo_SLM_PART_Foot, 262, 263, 261.5f, 264.9f, 265.9f, 264.4f},
    {"right_foot_muscle", &MeasureInfo_SLM_PART_Foot, 271, 272, 270.5f, 273.9f, 274.9f, 273.4f},
    {"trunk_muscle", &MeasureInfo_SLM_PART_Trunk, 280, 281, 279.5f, 282.9f, 283.9f, 282.4f},
};

constexpr kit::Segment_Scale kScale{.origin = 29.3f, .zero = 29.3f, .full = 124,
                                    .mapper = Get_Segmental_Analysis_Geaph_Width_QALM610, .unit = " kg"};

// The label rows: row y and the y of its "(%)".
constexpr std::pair<float, float> kScaleRows[] = {{240, 240.8f}, {258, 258.8f}, {276.3f, 277.1f}};

}  // namespace

namespace ModResultPrintQALM610KOR {
void Picture_Print_Measure_Segmental_Analysis(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Segmental_Analysis", &target);
    run.step([&] {
        target.SetFontSize(7);
        target.SetFontBold(false);
    });
    kit::Draw_Segment_Rows(run, target, rs, kRows, kScale, nullptr);
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    for (const auto& row : kScaleRows) {
        const float y = row.first, unitY = row.second;
        run.step([&] { Graph_Graduation_Mark_Adult_QALM610(41, y, 70, 1, 1, intTarget); });
        run.step([&] { Print_Text_At(target, 124, unitY, "(%)"); });
    }
}
}  // namespace ModResultPrintQALM610KOR
