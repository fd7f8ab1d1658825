// The growth-chart pictures of the children's sheet of SUVO RUNO and RUNO 627,
// 1120 x 352 pixels: "KIDS_MAN" for boys and "KIDS_WOMAN" for girls, each in
// colour (screen, export, colour printing) and in greys ("_BLACK" for
// black-and-white printing, "_EXCLUSIVE" for pre-printed paper).
//
// The sheet draws on them in pixels: the height and weight percentiles after the
// two captions of the header band (from x 227 and 597 at y 27), the analyser's
// two points on the chart panel at the left, the history of up to six
// measurements in the plot at the right (columns at x 785 to 1025, 0 % on row
// 194 up to 100 % on row 65, ten rows of 13 pixels), their dates under it from
// y 220, and four lines of explanation from x 755 at y 250 to 310 (a box that the
// JAPAN and ETC COUNTRY editions' charts leave out: their sheets print no lines there).
// A legend over the plot names the history's marks, the height's dot and the
// weight's square.
//
// The PLUSOMRE 414 children's page has the chart panel alone on a narrower
// picture, 684 x 352 pixels: "OMRE KIDS MAN LINE" and "OMRE KIDS WOMAN LINE",
// in colour only (its printout pastes the window's chart). The percentiles
// follow the same captions; the history and the explanation lie right of it.
#include "drawn_picture.h"

#include <array>

namespace picgen {

namespace {

// The rows of the percentiles 0, 10, ..., 100 in the history plot: 0 on row 194,
// the upper edge of each band of ten 13 rows higher from 182 on.
constexpr Drawn_Mark kPercentRows[] = {
    {194, "0"},  {182, "10"}, {169, "20"}, {156, "30"}, {143, "40"},  {130, "50"},
    {117, "60"}, {104, "70"}, {91, "80"},  {78, "90"},  {65, "100"},
};
// The history columns, newest first.
constexpr Drawn_Mark kHistoryColumns[] = {{785, nullptr}, {833, nullptr}, {881, nullptr},
                                          {929, nullptr}, {979, nullptr}, {1025, nullptr}};
// The grid of the chart panel, on which the analyser places its two points.
constexpr Drawn_Mark kPanelRows[] = {{94, nullptr},  {128, nullptr}, {162, nullptr},
                                     {196, nullptr}, {230, nullptr}, {264, nullptr}, {298, nullptr}};
constexpr Drawn_Mark kPanelColumns[] = {{89, nullptr},  {148, nullptr}, {207, nullptr}, {266, nullptr},
                                        {325, nullptr}, {384, nullptr}, {443, nullptr}, {502, nullptr},
                                        {561, nullptr}, {620, nullptr}, {679, nullptr}};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{60, 60, 60};

struct Chart_Colours {
    Rgb dark, light, grid;
};

struct Chart {
    std::array<Drawn_Fill, 5> fills;
    std::array<Drawn_Line, 8> lines;
    std::array<Drawn_Scale, 4> scales;
    std::array<Drawn_Text, 7> texts;
};

// `explained`: the box of the four explanation lines, which the sheet leaves empty
// in JAPAN and ETC COUNTRY (there the box is white, without its frame).
constexpr Chart chart(Chart_Colours c, const char* titleKey, const char* title, bool explained) {
    const Rgb box = explained ? c.light : kWhite, boxLine = explained ? c.dark : kWhite;
    return {
        .fills = {{
            {0, 0, 1120, 352, kWhite},
            {10, 12, 740, 50, c.light},     // header band: the percentiles follow its captions
            {30, 60, 738, 336, kWhite},     // chart panel
            {765, 214, 1050, 236, c.light},  // dates of the history
            {748, 244, 1112, 336, box},  // explanation
        }},
        .lines = {{
            {30, 60, 738, 60, c.dark},
            {30, 336, 738, 336, c.dark},
            {30, 60, 30, 336, c.dark},
            {738, 60, 738, 336, c.dark},
            {748, 244, 1112, 244, boxLine},
            {748, 336, 1112, 336, boxLine},
            {748, 244, 748, 336, boxLine},
            {1112, 244, 1112, 336, boxLine},
        }},
        .scales = {{
            {.vertical = true, .line = 30, .from = 60, .to = 336, .markLength = 0, .marks = kPanelRows,
             .colour = c.dark, .gridTo = 738, .gridColour = c.grid},
            {.vertical = false, .line = 336, .from = 30, .to = 738, .markLength = 0, .marks = kPanelColumns,
             .colour = c.dark, .gridTo = 60, .gridColour = c.grid},
            {.vertical = true, .line = 765, .from = 60, .to = 200, .markLength = 4, .marks = kPercentRows,
             .colour = kInk, .fontSize = 7, .gridTo = 1045, .gridColour = c.grid},
            {.vertical = false, .line = 200, .from = 765, .to = 1045, .markLength = 4, .marks = kHistoryColumns,
             .colour = kInk, .gridTo = 60, .gridColour = c.grid},
        }},
        .texts = {{
            {30, 27, "left", "INI_SHEET_BACKGROUND/strHeightPercentile", "Height percentile", 12, true, c.dark},
            {400, 27, "left", "INI_SHEET_BACKGROUND/strWeightPercentile", "Weight percentile", 12, true, c.dark},
            {775, 27, "left", "INI_SHEET_BACKGROUND/strPercentileHistory", "Percentile history", 10, true, c.dark},
            {759, 46, "right", "-", "%", 7, false, kInk},
            {40, 318, "left", titleKey, title, 9, true, c.dark},
            {1045, 46, "right", "INI_SHEET_BACKGROUND/strHistoryOrder", "newest first", 7, false, kInk},
            // the history's points: the height a round dot, the weight a square
            {790, 46, "left", "INI_SHEET_BACKGROUND/strHistoryLegend", "\u25CF height  \u25A0 weight", 7, false, kInk},
        }},
    };
}

constexpr Chart_Colours kBoysColours{{30, 53, 87}, {222, 232, 245}, {205, 215, 232}};
constexpr Chart_Colours kGirlsColours{{120, 30, 60}, {248, 226, 232}, {236, 205, 215}};
constexpr const char* kBoysTitleKey = "INI_SHEET_BACKGROUND/strGrowthBoy";
constexpr const char* kGirlsTitleKey = "INI_SHEET_BACKGROUND/strGrowthGirl";
constexpr Chart kBoys = chart(kBoysColours, kBoysTitleKey, "Growth chart (boys)", true);
constexpr Chart kGirls = chart(kGirlsColours, kGirlsTitleKey, "Growth chart (girls)", true);
constexpr Chart kBoysPlain = chart(kBoysColours, kBoysTitleKey, "Growth chart (boys)", false);
constexpr Chart kGirlsPlain = chart(kGirlsColours, kGirlsTitleKey, "Growth chart (girls)", false);
// The editions whose sheets print the explanation lines, and those that do not.
constexpr const char* kExplained = "KOREA ENGLISH CHINA GERMAN";
constexpr const char* kUnexplained = "JAPAN ETC_COUNTRY";

constexpr Drawn_File kBoysFiles[] = {{"KIDS_MAN.JPG"}, {"KIDS_MAN_BLACK.JPG", true}, {"KIDS_MAN_EXCLUSIVE.JPG", true}};
constexpr Drawn_File kGirlsFiles[] = {
    {"KIDS_WOMAN.JPG"}, {"KIDS_WOMAN_BLACK.JPG", true}, {"KIDS_WOMAN_EXCLUSIVE.JPG", true}};

constexpr Drawn_Picture kidsChart(const char* name, std::span<const Drawn_File> files, const Chart& c,
                                  const char* editions) {
    return {.name = name, .width = 1120, .height = 352, .files = files, .fills = c.fills, .lines = c.lines,
            .scales = c.scales, .texts = c.texts, .editions = editions};
}
constexpr Drawn_Picture kKidsMan = kidsChart("KIDS_MAN", kBoysFiles, kBoys, kExplained);
constexpr Drawn_Picture kKidsWoman = kidsChart("KIDS_WOMAN", kGirlsFiles, kGirls, kExplained);
constexpr Drawn_Picture kKidsManPlain = kidsChart("KIDS_MAN without explanation", kBoysFiles, kBoysPlain, kUnexplained);
constexpr Drawn_Picture kKidsWomanPlain =
    kidsChart("KIDS_WOMAN without explanation", kGirlsFiles, kGirlsPlain, kUnexplained);

// The narrower chart: the header band and the chart panel up to x 674, the
// panel's grid columns that fall inside it.
constexpr Drawn_Mark kLinePanelColumns[] = {{89, nullptr},  {148, nullptr}, {207, nullptr}, {266, nullptr},
                                            {325, nullptr}, {384, nullptr}, {443, nullptr}, {502, nullptr},
                                            {561, nullptr}, {620, nullptr}};

struct Line_Chart {
    std::array<Drawn_Fill, 3> fills;
    std::array<Drawn_Line, 4> lines;
    std::array<Drawn_Scale, 2> scales;
    std::array<Drawn_Text, 3> texts;
};

constexpr Line_Chart lineChart(Chart_Colours c, const char* titleKey, const char* title) {
    return {
        .fills = {{
            {0, 0, 684, 352, kWhite},
            {10, 12, 674, 50, c.light},  // header band: the percentiles follow its captions
            {30, 60, 674, 336, kWhite},  // chart panel
        }},
        .lines = {{
            {30, 60, 674, 60, c.dark},
            {30, 336, 674, 336, c.dark},
            {30, 60, 30, 336, c.dark},
            {674, 60, 674, 336, c.dark},
        }},
        .scales = {{
            {.vertical = true, .line = 30, .from = 60, .to = 336, .markLength = 0, .marks = kPanelRows,
             .colour = c.dark, .gridTo = 674, .gridColour = c.grid},
            {.vertical = false, .line = 336, .from = 30, .to = 674, .markLength = 0, .marks = kLinePanelColumns,
             .colour = c.dark, .gridTo = 60, .gridColour = c.grid},
        }},
        .texts = {{
            {30, 27, "left", "INI_SHEET_BACKGROUND/strHeightPercentile", "Height percentile", 12, true, c.dark},
            {400, 27, "left", "INI_SHEET_BACKGROUND/strWeightPercentile", "Weight percentile", 12, true, c.dark},
            {40, 318, "left", titleKey, title, 9, true, c.dark},
        }},
    };
}

constexpr Line_Chart kBoysLine = lineChart({{30, 53, 87}, {222, 232, 245}, {205, 215, 232}},
                                           "INI_SHEET_BACKGROUND/strGrowthBoy", "Growth chart (boys)");
constexpr Line_Chart kGirlsLine = lineChart({{120, 30, 60}, {248, 226, 232}, {236, 205, 215}},
                                            "INI_SHEET_BACKGROUND/strGrowthGirl", "Growth chart (girls)");
constexpr Drawn_File kBoysLineFiles[] = {{"OMRE KIDS MAN LINE.JPG"}};
constexpr Drawn_File kGirlsLineFiles[] = {{"OMRE KIDS WOMAN LINE.JPG"}};

constexpr Drawn_Picture kOmreKidsMan{.name = "OMRE KIDS MAN LINE", .width = 684, .height = 352,
                                     .files = kBoysLineFiles, .fills = kBoysLine.fills, .lines = kBoysLine.lines,
                                     .scales = kBoysLine.scales, .texts = kBoysLine.texts};
constexpr Drawn_Picture kOmreKidsWoman{.name = "OMRE KIDS WOMAN LINE", .width = 684, .height = 352,
                                       .files = kGirlsLineFiles, .fills = kGirlsLine.fills, .lines = kGirlsLine.lines,
                                       .scales = kGirlsLine.scales, .texts = kGirlsLine.texts};

constexpr const Drawn_Picture* kCharts[] = {&kKidsMan,      &kKidsWoman,   &kKidsManPlain,
                                            &kKidsWomanPlain, &kOmreKidsMan, &kOmreKidsWoman};

}  // namespace

std::span<const Drawn_Picture* const> Kids_Growth_Charts() { return kCharts; }

}  // namespace picgen
