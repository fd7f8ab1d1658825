// The practical panel of SUVO 582 page 1 (bottom right, from y 275): the weight
// after its label, total body water, protein, mineral and body fat mass with
// their ranges on the measured weight (the analyser's fat range when the weight
// is the standard weight) and the bar from x 137 that splits the body into the
// four in whole percent (the fat part takes what the cut shares lose). An
// invalid measurement shows the labels and the empty bar. The JAPAN panel has
// its own columns, legend squares and grey bar always; the other one is in
// colour (on paper while colour printing is on). The screen writes SUVO export
// fields 77 to 88.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_sections.h"

namespace {

using SF = SUVO_Field;
constexpr int sf(SF field) { return static_cast<int>(field); }

struct Suvo_Part_Colours {
    platform::VbColor color, gray;
};
constexpr Suvo_Part_Colours kPartColours[4] = {
    {platform::vbRGB(0, 181, 163), platform::vbRGB(114, 113, 114)},
    {platform::vbRGB(173, 133, 188), platform::vbRGB(201, 202, 202)},
    {platform::vbRGB(241, 93, 90), platform::vbRGB(239, 239, 239)},
    {platform::vbRGB(253, 187, 62), platform::vbRGB(159, 159, 159)},
};
constexpr const char* kPartKeys[4] = {"strPracticalTBW", "strPracticalProtein", "strPracticalMineral",
                                      "strPracticalMBF"};
constexpr SF kLowFields[4] = {SF::practical_tbw_low_limit, SF::practical_protein_low_limit,
                              SF::practical_mineral_low_limit, SF::practical_mbf_low_limit};
constexpr SF kShareFields[4] = {SF::tbw_share, SF::protein_share, SF::mineral_share, SF::mbf_share};

// The title and the weight line in white on a bar across the frame's top (x 131.5
// to 205 from y 271.2; GERMAN from x 126.3, y 270.8; JAPAN from x 131.6, y 272.3), as
// the page's other sections have their titles.
constexpr kit::Panel_Title_Bar kTitleBar{.x1 = 131.7, .y1 = 271.4, .x2 = 204.8, .y2 = 276.2,
                                         .in = {{{"GERMAN", 126.5, 271, 204.8, 275.8},
                                                 {"JAPAN", 131.8, 272.5, 204.8, 277.3}}}};

// The panel with its columns' x (labels at y 283, ranges at 286), its face and
// the weight's text between label and number.
constexpr kit::Practical_Panel suvoPractical(const float (&x)[4], const char* face, const char* open) {
    kit::Practical_Panel p{
        .titleFont = {.size = 7, .bold = kit::Panel_Font::On, .name = face},
        .title = {.key = "strPracticalTitle", .x = 133.7, .y = 271.8, .xIn = {"GERMAN", 128.5}, .yIn = {"GERMAN", 271.4}},
        .titleBar = kTitleBar,
        .weight = {.font = {.size = 8, .bold = kit::Panel_Font::Off},
                   .asText = true,
                   .nullRangesOnZero = true,
                   // 5 mm left of x 183, so that the longest line (GERMAN, or an
                   // English label with a three-digit weight) ends inside the
                   // printer's printable width; JAPAN's stands at 179 (below).
                   .label = {.key = "strPracticalWeight", .x = 178, .y = 271.7, .yIn = {"GERMAN", 271.3}},
                   .open = open,
                   .mask = "##.0",
                   .close = "[kg]",
                   .invalidNumber = "    ",
                   .unit = nullptr,
                   .onTitleBar = true},
        .partFont = {.size = 7},
        .fatLowColumn = "mbf_standard_under",
        .fatTopColumn = "mbf_standard_over",
        .barX = 137,
        .barTop = 279,
        .barBottom = 282,
        .validColumn = "pbf_rate",
        .emptyBarRight = 200,
        .nullPartFailsShares = true,
        .record = &SUVO_Measure_Data_For_Interface,
    };
    for (size_t i = 0; i < 4; ++i)
        p.parts[i] = {.key = kPartKeys[i], .label = {x[i], 283}, .range = {x[i], 286},
                      .color = kPartColours[i].color, .gray = kPartColours[i].gray,
                      .lowField = sf(kLowFields[i]), .topField = sf(kLowFields[i]) + 1,
                      .shareField = sf(kShareFields[i])};
    return p;
}

constexpr float kColumns[4] = {137, 159, 174.5f, 190};
constexpr float kJapanColumns[4] = {134, 153, 171.5f, 188};

constexpr kit::Practical_Panel kScreen = suvoPractical(kColumns, "굴림", "");
constexpr kit::Practical_Panel kPrinter = [] {
    kit::Practical_Panel p = kScreen;
    p.colours = kit::Pr_Colours::PrintColourSetting;
    p.record = nullptr;
    return p;
}();

// JAPAN: grey on screen and paper, a 1 x 1.2 mm legend square left of each column;
// the weight line 4 mm left, inside the printable width too.
constexpr kit::Practical_Panel kJapan = [] {
    kit::Practical_Panel p = suvoPractical(kJapanColumns, "ＭＳ ゴシック", " ");
    p.title.y = 272.9;
    p.weight.label.x = 179;
    p.weight.label.y = 272.8;
    constexpr float squareX[4] = {132.5f, 151.5f, 170, 186.5f};
    p.squareSize = 1;
    p.squareHeight = 1.2f;
    for (size_t i = 0; i < 4; ++i) {
        p.parts[i].square = {squareX[i], 283.8f};
        p.parts[i].color = p.parts[i].gray;
    }
    return p;
}();
constexpr kit::Practical_Panel kJapanPrinter = [] {
    kit::Practical_Panel p = kit::Without_Export(kJapan);
    p.titleBar = kit::On_Paper(p.titleBar);
    return p;
}();

}  // namespace

namespace ModResultPrintSUVO582 {
void Picture_Print_Measure_Practical_SUVO582(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_SUVO582", Sheet_Page1_Target(), rs, kScreen);
}
void Picture_Print_Measure_Practical_SUVO582JP(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_SUVO582JP", Sheet_Page1_Target(), rs, kJapan);
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Measure_Practical_SUVO582(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_SUVO582", Sheet_Printer(), rs, kPrinter);
}
void REAL_Picture_Print_Measure_Practical_SUVO582JP(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_SUVO582JP", Sheet_Printer(), rs, kJapanPrinter);
}
}  // namespace ModResultPrintSUVO582Real
