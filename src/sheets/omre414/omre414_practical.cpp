// The practical panel of the OMRE 414 sheet (lower right, from y 275): the
// weight after its label, the four parts of the body with their ranges on the
// measured weight (the analyser's fat range when the weight is the standard
// weight) and the bar of their shares from x 137. An invalid measurement shows
// the labels and the empty bar. The screen writes fields 73 to 84; on paper the
// colours follow the colour-printing setting.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_sections.h"

namespace {

using F = OMRE414_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}}};

constexpr kit::Pr_Part part(const char* key, float x, F low, F share, platform::VbColor color,
                            platform::VbColor gray) {
    return {.key = key, .label = {x, 283}, .range = {x, 286}, .color = color, .gray = gray, .lowField = f(low),
            .topField = f(low) + 1, .shareField = f(share)};
}

constexpr kit::Practical_Panel kScreen{
    // The title and the weight line in white on a bar across the frame's top (x 131.5
    // to 205 from y 271.2), as the page's other sections have their titles.
    .titleFont = {.size = 7, .bold = Panel_Font::On, .name = "굴림", .nameIn = kFaces},
    .title = {.key = "strPracticalTitle", .x = 133.7, .y = 271.8},
    .titleBar = {131.7, 271.4, 204.8, 276.2},
    .weight = {.font = {.size = 8, .bold = Panel_Font::Off},
               .asText = true,
               .nullRangesOnZero = true,
               .label = {.key = "strPracticalWeight", .x = 183, .y = 271.7},
               .open = "",
               .mask = "##.0",
               .close = "[kg]",
               .invalidNumber = "    ",
               .unit = nullptr,
               .onTitleBar = true},
    .partFont = {.size = 7},
    .parts = {{
        part("strPracticalTBW", 137, F::practical_tbw_low_limit, F::tbw_share, platform::vbRGB(0, 181, 163),
             platform::vbRGB(114, 113, 114)),
        part("strPracticalProtein", 154, F::practical_protein_low_limit, F::protein_share,
             platform::vbRGB(173, 133, 188), platform::vbRGB(201, 202, 202)),
        part("strPracticalMineral", 169.5f, F::practical_mineral_low_limit, F::mineral_share,
             platform::vbRGB(241, 93, 90), platform::vbRGB(239, 239, 239)),
        part("strPracticalMBF", 185, F::practical_mbf_low_limit, F::mbf_share, platform::vbRGB(253, 187, 62),
             platform::vbRGB(159, 159, 159)),
    }},
    .fatLowColumn = "mbf_standard_under",
    .fatTopColumn = "mbf_standard_over",
    .barX = 137,
    .barTop = 279,
    .barBottom = 282,
    .validColumn = "pbf_rate",
    .emptyBarRight = 200,
    .record = &OMRE414_Measure_Data_For_Interface,
};

constexpr kit::Practical_Panel kPrinter = [] {
    kit::Practical_Panel p = kScreen;
    p.colours = kit::Pr_Colours::PrintColourSetting;  // the title bar's colour too
    p.record = nullptr;
    return p;
}();

}  // namespace

namespace ModResultPrintOMRE414 {
void Picture_Print_Measure_Practical_OMRE414(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_OMRE414", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Measure_Practical_OMRE414(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_OMRE414", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintOMRE414Real
