// The "Practical" panel of DELKAR DORE page 1, one of the three switchable bottom
// panels: the kit's practical drawer with this sheet's places. The impedance
// line comes first in the face the page holds and goes into no field; on screen
// a weight equal to the standard weight takes the analyser's fat limits, on
// paper the stored standard range.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = DELKARPLUS_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Pr_Part delkarPracticalPart(const char* key, float x, F value, F share, platform::VbColor color,
                                           platform::VbColor gray) {
    return {.key = key, .label = {x, 243}, .range = {x, 246}, .color = color, .gray = gray,
            .valueField = f(value), .lowField = f(value) + 1, .topField = f(value) + 2, .shareField = f(share)};
}

// The impedance line at (136.4, 255), the title on the bar of the panel frame's head
// row (as the control target's), the weight at y 230, the bar from x 134 at y 237 to
// 240, the four parts at y 243 and 246.
constexpr kit::Practical_Panel kDelkarPracticalScreen{
    .impedance = {.shown = true, .font = {.size = 9, .bold = kit::Panel_Font::Off}, .x = 136.4, .y = 255},
    .titleFont = {.size = 9, .bold = kit::Panel_Font::On, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
    .title = {.key = "strPracticalTitle", .x = 129, .y = 218.6},
    .titleBar = kDelkarPanelTitleBar,
    .weight = {.font = {.size = 9, .bold = kit::Panel_Font::Off}, .asText = true,
               .label = {.key = "strPracticalWeight", .x = 135, .y = 230}, .unitX = 190, .unitY = 230},
    .partFont = {.size = 8},
    .parts = {{
        delkarPracticalPart("strPracticalTBW", 132, F::practical_tbw, F::tbw_share, platform::vbRGB(0, 181, 163),
                            platform::vbRGB(114, 113, 114)),
        delkarPracticalPart("strPracticalProtein", 150, F::practical_protein, F::protein_share,
                            platform::vbRGB(173, 133, 188), platform::vbRGB(201, 202, 202)),
        delkarPracticalPart("strPracticalMineral", 167.5f, F::practical_mineral, F::mineral_share,
                            platform::vbRGB(241, 93, 90), platform::vbRGB(239, 239, 239)),
        delkarPracticalPart("strPracticalMBF", 185, F::practical_mbf, F::mbf_share, platform::vbRGB(253, 187, 62),
                            platform::vbRGB(159, 159, 159)),
    }},
    .barX = 134,
    .barTop = 237,
    .barBottom = 240,
    .record = &DELKARPLUS_Measure_Data_For_Interface,
};
constexpr kit::Practical_Panel delkarPracticalPrinter() {
    kit::Practical_Panel p = kDelkarPracticalScreen;
    p.fatLowColumn = "mbf_standard_under";
    p.fatTopColumn = "mbf_standard_over";
    p.colours = kit::Pr_Colours::PrintColourSetting;
    p.record = nullptr;
    return p;
}
constexpr kit::Practical_Panel kDelkarPracticalPrinter = delkarPracticalPrinter();

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Practical_DELKAR(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_DELKAR", Sheet_Page1_Target(), rs, kDelkarPracticalScreen);
}
}  // namespace ModResultPrintDELKAR
namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Practical_DELKAR(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_DELKAR", Sheet_Printer(), rs,
                        kDelkarPracticalPrinter);
}
}  // namespace ModResultPrintDELKARReal
