// The practical panel of QALM 410 page 1 (bottom right, x 137 to 200): the
// weight, then total body water, protein, mineral and body fat mass with their
// ranges on the measured weight (the analyser's fat range when the weight is
// the standard weight) behind legend squares, and the bar that splits the body
// into the four in whole percent. An invalid measurement shows the labels and
// the empty bar only. ENGLISH stands 1 mm higher (not the squares), JAPAN moves
// the title and the weight line. The SUVO 582 sheet draws it too (ENGLISH).
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = SUVO_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// JAPAN "ＭＳ ゴシック", ENGLISH "arial", every other country "굴림".
constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

constexpr kit::Pr_Part part(const char* key, float x, float squareX, platform::VbColor color, F low, F share) {
    return {.key = key, .label = {x, 283}, .range = {x, 286}, .square = {squareX, 283.8f}, .color = color,
            .gray = color, .lowField = f(low), .topField = f(low) + 1, .shareField = f(share)};
}

// The title and the weight line in white on a bar across the frame's top (x 126.3
// to 205 from y 270.8; JAPAN from x 131.6, y 272.3), as the page's other sections
// have their titles.
constexpr kit::Panel_Title_Bar kTitleBar{
    .x1 = 126.5, .y1 = 271, .x2 = 204.8, .y2 = 275.8, .in = {{{"JAPAN", 131.8, 272.5, 204.8, 277.3}}}};

constexpr kit::Practical_Panel kScreen{
    .titleFont = kit::Country_Font(7, kit::Panel_Font::On, kFaces),
    .title = {.key = "strPracticalTitle", .x = 128.5, .y = 271.4, .xIn = {"JAPAN", 133.8}, .yIn = {"JAPAN", 272.9}},
    .titleBar = kTitleBar,
    .weight = {.font = {.size = 7, .sizeIn = {{{"JAPAN", 8}}}, .bold = kit::Panel_Font::Off},
               .asText = true,
               .nullRangesOnZero = true,
               // 3 mm left of x 185 (JAPAN 183), so that a three-digit weight ends
               // inside the printer's printable width.
               .label = {.key = "strPracticalWeight", .x = 182, .y = 271.5, .xIn = {"JAPAN", 180}, .yIn = {"JAPAN", 272.8}},
               .open = " ",
               .mask = "##.0",
               .close = "[kg]",
               .invalidNumber = "    ",
               .unit = nullptr,
               .onTitleBar = true},
    .partFont = {.size = 7},
    .squareSize = 1,
    .squareHeight = 1.2f,
    .parts = {{
        part("strPracticalTBW", 137, 135.5f, platform::vbRGB(114, 113, 114), F::practical_tbw_low_limit, F::tbw_share),
        part("strPracticalProtein", 154, 152.5f, platform::vbRGB(201, 202, 202), F::practical_protein_low_limit,
             F::protein_share),
        part("strPracticalMineral", 169.5f, 168, platform::vbRGB(239, 239, 239), F::practical_mineral_low_limit,
             F::mineral_share),
        part("strPracticalMBF", 185, 183.5f, platform::vbRGB(159, 159, 159), F::practical_mbf_low_limit,
             F::mbf_share),
    }},
    .fatLowColumn = "mbf_standard_under",
    .fatTopColumn = "mbf_standard_over",
    .barX = 137,
    .barTop = 279,
    .barBottom = 282,
    .validColumn = "pbf_rate",
    .emptyBarRight = 200,
    .record = &SUVO_Measure_Data_For_Interface,
};

// ENGLISH: every text under the title bar and the bar 1 mm higher, the legend
// squares where they are.
constexpr kit::Practical_Panel english(kit::Practical_Panel p) {
    for (kit::Pr_Part& part : p.parts) {
        part.label.y -= 1;
        part.range.y -= 1;
    }
    p.barTop -= 1;
    p.barBottom -= 1;
    return p;
}
// On paper the parts in 6 pt, the title bar grey while colour printing is off,
// and no export field.
constexpr kit::Practical_Panel onPaper(kit::Practical_Panel p) {
    p.partFont.size = 6;
    p.titleBar = kit::On_Paper(p.titleBar);
    p.record = nullptr;
    return p;
}
constexpr kit::Practical_Panel kEnglish = english(kScreen);
constexpr kit::Practical_Panel kPrinter = onPaper(kScreen);
constexpr kit::Practical_Panel kEnglishPrinter = onPaper(kEnglish);

}  // namespace

namespace ModResultPrintQALM410 {
void Picture_Print_Measure_Practical_QALM410(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_QALM410", Sheet_Page1_Target(), rs,
                        Country_Is("ENGLISH") ? kEnglish : kScreen);
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Measure_Practical_QALM410(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_QALM410", Sheet_Printer(), rs,
                        Country_Is("ENGLISH") ? kEnglishPrinter : kPrinter);
}
}  // namespace ModResultPrintQALM410Real
