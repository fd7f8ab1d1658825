// The body-composition change of the BREV 240 sheet (x 154 to 200 mm): body
// water (base y 167) and weight (base y 207) of the last measurements, at most
// 24, as dots joined by lines, the newest at the right, on the kit's change
// block. It walks the record set back from its last row, so it is the sheet's
// last section. The water's standard is 0 on this sheet, so a water within its
// range stands in the 10 to 15 mm band.
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "sheets/brev240/brev240_sections.h"
#include "sheets/engine/composition_change.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"

namespace {

const kit::Change_Dots kDots{
    .series = {{{.column = "tbw_quantity", .mask = "#00.0", .base = 167, .limits = &MeasureInfo_TBW},
                {.column = "weight", .mask = "#00.0", .base = 207, .weightLimits = &MeasureInfo_Weight}}},
    .height = Get_Geaph_Height_Brev240,
};

}  // namespace

namespace ModResultPrintBrev240 {

void Picture_Print_Measure_Body_Composition_Change_Brev240(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Body_Composition_Change_Brev240", &target);
    run.step([&] {
        target.SetFontBold(false);
        target.SetFontSize(6);
    });
    kit::Draw_Composition_Change(run, target, rs, kit::Composition_Change{.dots = &kDots}, intTarget == kPrinter);
}

}  // namespace ModResultPrintBrev240
