// The practical panel of QALM 610 page 1 (bottom right, one of the two
// switchable panels): the impedance line, the weight, the four parts of the body
// with their ranges and legend squares, and the bar that splits the body into
// them. Only the JAPAN screen procedure fills export fields 71 to 87.
#include "foundation/export_records.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = CORVANIL610_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr platform::VbColor kColours[4] = {platform::vbRGB(0, 181, 163), platform::vbRGB(173, 133, 188),
                                           platform::vbRGB(241, 93, 90), platform::vbRGB(253, 187, 62)};
constexpr platform::VbColor kGreys[4] = {platform::vbRGB(114, 113, 114), platform::vbRGB(201, 202, 202),
                                         platform::vbRGB(239, 239, 239), platform::vbRGB(159, 159, 159)};
constexpr const char* kKeys[4] = {"strPracticalTBW", "strPracticalProtein", "strPracticalMineral", "strPracticalMBF"};
constexpr F kValueFields[4] = {F::practical_tbw, F::practical_protein, F::practical_mineral, F::practical_mbf};
constexpr F kShareFields[4] = {F::tbw_share, F::protein_share, F::mineral_share, F::mbf_share};

// The parts: label x, square x, the label row y and the range 3 mm below it,
// the squares `squareDy` below the label row.
constexpr std::array<kit::Pr_Part, 4> parts(std::array<float, 4> labelX, std::array<float, 4> squareX, float y,
                                            float squareDy) {
    std::array<kit::Pr_Part, 4> p{};
    for (int i = 0; i < 4; ++i)
        p[i] = {.key = kKeys[i], .label = {labelX[i], y}, .range = {labelX[i], y + 3},
                .square = {squareX[i], y + squareDy}, .color = kColours[i], .gray = kGreys[i],
                .valueField = f(kValueFields[i]), .lowField = f(kValueFields[i]) + 1,
                .topField = f(kValueFields[i]) + 2, .shareField = f(kShareFields[i])};
    return p;
}

// The title: "ＭＳ ゴシック" bold in JAPAN, "arial" in ENGLISH, "굴림" elsewhere.
constexpr Panel_Font titleFont(double size) {
    return {.size = size, .bold = Panel_Font::Off, .boldIn = {"JAPAN"}, .boldThere = Panel_Font::On, .name = "굴림",
            .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}}};
}

// Outside KOREA: the title in 8-point bold on a bar across the frame's top (x 132
// to 205 from y 183.7), as the page's other sections have theirs; the impedance
// line at (175, 192) (JAPAN from x 162, room for its longer word before the frame),
// the weight at y 196, the bar from x 135 at y 200 to 203, the parts at y 206 and
// 209; the legend squares half a millimetre further left in ENGLISH.
constexpr kit::Practical_Panel kScreen{
    .impedance = {.shown = true, .font = {.size = 8, .bold = Panel_Font::Off}, .x = 175, .y = 192,
                  .xIn = {"JAPAN", 162}},
    .titleFont = [] {
        Panel_Font font = titleFont(8);
        font.bold = Panel_Font::On;
        return font;
    }(),
    .title = {.key = "strPracticalTitle", .x = kQalm610PanelTitleX, .y = kQalm610PanelTitleY},
    .titleBar = kQalm610PanelTitleBar,
    .weight = {.font = {.size = 9, .bold = Panel_Font::Off}, .asText = true, .nullRangesOnZero = true,
               .label = {.key = "strPracticalWeight", .x = 136, .y = 196}, .unitX = 191, .unitY = 196},
    .partFont = {.size = 7},
    .squareSize = 1,
    .parts = parts({135, 152, 168, 183}, {133.5f, 150.5f, 166.5f, 181.5f}, 206, 1),
    .squareDxIn = {"ENGLISH", -0.5},
    .fatLowColumn = "mbf_standard_under",
    .fatTopColumn = "mbf_standard_over",
    .barX = 135,
    .barTop = 200,
    .barBottom = 203,
    .nullPartFailsShares = true,
};

// On paper: the squares at one place in every country, the colours by the
// colour-printing setting, the weight and parts a size smaller outside ENGLISH.
constexpr kit::Practical_Panel kPrinter = [] {
    kit::Practical_Panel p = kScreen;
    p.weight.font.size = 8, p.weight.font.sizeIn = {{{"ENGLISH", 9}}};
    p.partFont = {.size = 6, .sizeIn = {{{"ENGLISH", 7}}}};
    p.squareDxIn = {};
    p.colours = kit::Pr_Colours::PrintColourSetting;
    return p;
}();

// JAPAN on screen: the impedance line larger, the weight, parts and bar moved,
// and the export fields.
constexpr kit::Practical_Panel kJapan = [] {
    kit::Practical_Panel p = kScreen;
    p.impedance.font.sizeIn = {{{"JAPAN", 10}}};
    p.impedance.field = f(F::impedance);
    p.weight.label.x = 135.5;
    p.weight.unitX = 190.5;
    p.parts = parts({134.5f, 152.5f, 170, 186.5f}, {133, 151, 168.5f, 185}, 206, 1);
    p.squareDxIn = {};
    p.barX = 134.5;
    p.record = &CORVANIL610_Measure_Data_For_Interface;
    return p;
}();

// KOREA: lower on the page, the title and the weight between blanks in white on a
// bar across the top of the panel's column of the frame (x 136 to 205 from y 240.4;
// the unit at x 195, clear of a weight of three digits), the impedance line under
// it, the squares 2 mm wide; in colour on every target. The parts and
// their squares stand 3.8 mm right of their places (the first label at 136.8): a
// leg's mass of two digits at the end of its bar reaches x 134.5, just under the
// first square.
constexpr kit::Practical_Panel kKorea = [] {
    kit::Practical_Panel p = kScreen;
    p.impedance.y = 247.4, p.impedance.yIn = {};
    p.title.x = 138, p.title.y = 241.8;
    p.titleBar = {136, 241.2, 204.8, 246.2};
    p.weight.label.x = 174, p.weight.label.y = 241.5;
    p.weight.open = " ", p.weight.close = " ";
    p.weight.unitX = 195, p.weight.unitY = 241.5;
    p.weight.onTitleBar = true;
    p.squareSize = 2;
    p.parts = parts({136.8f, 153.8f, 170.8f, 186.3f}, {134.6f, 151.6f, 168.6f, 184.1f}, 260, 0);
    p.squareDxIn = {};
    p.barX = 133, p.barTop = 254, p.barBottom = 257;
    return p;
}();

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Practical_QALM610(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_QALM610", Sheet_Page1_Target(), rs, kScreen);
}
void Picture_Print_Measure_Practical_QALM610_JPN(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_QALM610_JPN", Sheet_Page1_Target(), rs, kJapan);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Practical_QALM610(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_QALM610", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
void Picture_Print_Measure_Practical_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_QALM610_KOR", Target_Of(intTarget), rs, kKorea);
}
}  // namespace ModResultPrintQALM610KOR
