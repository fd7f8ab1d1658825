// The growth-chart pictures of the children's sheet of SUVO RUNO and RUNO 627,
// 1120 x 352 pixels: "KIDS_MAN" for boys and "KIDS_WOMAN" for girls, each in
// colour (screen, export, colour printing) and in greys ("_BLACK" for
// black-and-white printing, "_EXCLUSIVE" for pre-printed paper).
//
// The sheet draws on them in pixels: the height and weight percentiles after the
// two captions of the header band (from x 227 and 597 at y 27), the analyser's
// height point on the panel's height chart and its weight point on the weight
// chart (both over the age, see below), the history of up to six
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
// The chart panel, on which the analyser places its two points: a height chart
// at the left (x 30 - 350) and a weight chart at the right (x 358 - 674), each a
// grid over the ages 2 to 18, 16 pixels a year (the height chart's from x 78, the
// weight chart's from x 404), and over 80 to 190 cm or 0 to 110 kg, 2 pixels a
// centimetre or kilogram (y 296 up to 76). Both pictures, the sheet's and the
// narrower PLUSOMRE 414 one, have the panel where the analyser places its points.
constexpr Drawn_Mark kHeightRows[] = {{296, "80"},  {276, nullptr}, {256, "100"}, {236, nullptr},
                                      {216, "120"}, {196, nullptr}, {176, "140"}, {156, nullptr},
                                      {136, "160"}, {116, nullptr}, {96, "180"},  {76, nullptr}};
constexpr Drawn_Mark kWeightRows[] = {{296, "0"},  {276, nullptr}, {256, "20"}, {236, nullptr},
                                      {216, "40"}, {196, nullptr}, {176, "60"}, {156, nullptr},
                                      {136, "80"}, {116, nullptr}, {96, "100"}, {76, nullptr}};
constexpr Drawn_Mark kHeightAges[] = {{78, "2"},   {94, nullptr},  {110, "4"},  {126, nullptr}, {142, "6"},
                                      {158, nullptr}, {174, "8"},  {190, nullptr}, {206, "10"}, {222, nullptr},
                                      {238, "12"}, {254, nullptr}, {270, "14"}, {286, nullptr}, {302, "16"},
                                      {318, nullptr}, {334, "18"}};
constexpr Drawn_Mark kWeightAges[] = {{404, "2"},  {420, nullptr}, {436, "4"},  {452, nullptr}, {468, "6"},
                                      {484, nullptr}, {500, "8"},  {516, nullptr}, {532, "10"}, {548, nullptr},
                                      {564, "12"}, {580, nullptr}, {596, "14"}, {612, nullptr}, {628, "16"},
                                      {644, nullptr}, {660, "18"}};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{60, 60, 60};

struct Chart_Colours {
    Rgb dark, light, grid;
};

template <class T, size_t N, size_t M>
constexpr std::array<T, N + M> join(const std::array<T, N>& a, const std::array<T, M>& b) {
    std::array<T, N + M> out{};
    for (size_t i = 0; i < N; ++i) out[i] = a[i];
    for (size_t i = 0; i < M; ++i) out[N + i] = b[i];
    return out;
}

// The header band's captions (the percentiles follow them) and the two charts of
// the panel, with their scales, axis titles and the chart's title, common to both
// pictures; `bandEnd` is where the header band ends.
struct Panel {
    std::array<Drawn_Fill, 3> fills;
    std::array<Drawn_Line, 8> lines;
    std::array<Drawn_Scale, 4> scales;
    std::array<Drawn_Text, 7> texts;
};

constexpr Panel panel(Chart_Colours c, const char* titleKey, const char* title, double bandEnd) {
    return {
        .fills = {{
            {10, 12, bandEnd, 50, c.light},
            {30, 60, 350, 336, kWhite},
            {358, 60, 674, 336, kWhite},
        }},
        .lines = {{
            {30, 60, 350, 60, c.dark},
            {30, 336, 350, 336, c.dark},
            {30, 60, 30, 336, c.dark},
            {350, 60, 350, 336, c.dark},
            {358, 60, 674, 60, c.dark},
            {358, 336, 674, 336, c.dark},
            {358, 60, 358, 336, c.dark},
            {674, 60, 674, 336, c.dark},
        }},
        .scales = {{
            {.vertical = true, .line = 78, .from = 76, .to = 296, .markLength = 4, .marks = kHeightRows,
             .colour = kInk, .fontSize = 7, .gridTo = 334, .gridColour = c.grid},
            {.vertical = false, .line = 296, .from = 78, .to = 334, .markLength = 4, .marks = kHeightAges,
             .colour = kInk, .fontSize = 7, .gridTo = 76, .gridColour = c.grid},
            {.vertical = true, .line = 404, .from = 76, .to = 296, .markLength = 4, .marks = kWeightRows,
             .colour = kInk, .fontSize = 7, .gridTo = 660, .gridColour = c.grid},
            {.vertical = false, .line = 296, .from = 404, .to = 660, .markLength = 4, .marks = kWeightAges,
             .colour = kInk, .fontSize = 7, .gridTo = 76, .gridColour = c.grid},
        }},
        .texts = {{
            {30, 27, "left", "INI_SHEET_BACKGROUND/strHeightPercentile", "Height percentile", 12, true, c.dark},
            {400, 27, "left", "INI_SHEET_BACKGROUND/strWeightPercentile", "Weight percentile", 12, true, c.dark},
            {36, 62, "left", "INI_SHEET_BACKGROUND/strGrowthHeightAxis", "Height (cm)", 7, true, kInk},
            {364, 62, "left", "INI_SHEET_BACKGROUND/strGrowthWeightAxis", "Weight (kg)", 7, true, kInk},
            {334, 318, "right", "INI_SHEET_BACKGROUND/strGrowthAgeAxis", "Age (years)", 7, false, kInk},
            {660, 318, "right", "INI_SHEET_BACKGROUND/strGrowthAgeAxis", "Age (years)", 7, false, kInk},
            {36, 317, "left", titleKey, title, 9, true, c.dark},
        }},
    };
}

struct Chart {
    std::array<Drawn_Fill, 6> fills;
    std::array<Drawn_Line, 12> lines;
    std::array<Drawn_Scale, 6> scales;
    std::array<Drawn_Text, 11> texts;
};

// The sheet's chart: the panel, then the history plot at the right with its dates
// and the box of the four explanation lines. `explained`: that box, which the
// sheet leaves empty in JAPAN and ETC COUNTRY (there it is white, without its frame).
constexpr Chart chart(Chart_Colours c, const char* titleKey, const char* title, bool explained) {
    const Rgb box = explained ? c.light : kWhite, boxLine = explained ? c.dark : kWhite;
    const Panel p = panel(c, titleKey, title, 740);
    return {
        .fills = join(join(std::array<Drawn_Fill, 1>{{{0, 0, 1120, 352, kWhite}}}, p.fills),
                      std::array<Drawn_Fill, 2>{{
                          {765, 214, 1050, 236, c.light},  // dates of the history
                          {748, 244, 1112, 336, box},      // explanation
                      }}),
        .lines = join(p.lines, std::array<Drawn_Line, 4>{{
                                   {748, 244, 1112, 244, boxLine},
                                   {748, 336, 1112, 336, boxLine},
                                   {748, 244, 748, 336, boxLine},
                                   {1112, 244, 1112, 336, boxLine},
                               }}),
        .scales = join(p.scales, std::array<Drawn_Scale, 2>{{
                                     {.vertical = true, .line = 765, .from = 60, .to = 200, .markLength = 4,
                                      .marks = kPercentRows, .colour = kInk, .fontSize = 7, .gridTo = 1045,
                                      .gridColour = c.grid},
                                     {.vertical = false, .line = 200, .from = 765, .to = 1045, .markLength = 4,
                                      .marks = kHistoryColumns, .colour = kInk, .gridTo = 60, .gridColour = c.grid},
                                 }}),
        .texts = join(p.texts,
                      std::array<Drawn_Text, 4>{{
                          {775, 27, "left", "INI_SHEET_BACKGROUND/strPercentileHistory", "Percentile history", 10, true,
                           c.dark},
                          {759, 46, "right", "-", "%", 7, false, kInk},
                          {1045, 46, "right", "INI_SHEET_BACKGROUND/strHistoryOrder", "newest first", 7, false, kInk},
                          // the history's points: the height a round dot, the weight a square
                          {790, 46, "left", "INI_SHEET_BACKGROUND/strHistoryLegend", "\u25CF height  \u25A0 weight", 7,
                           false, kInk},
                      }}),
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

// The narrower chart: the panel alone, its header band up to x 674.
struct Line_Chart {
    std::array<Drawn_Fill, 4> fills;
    std::array<Drawn_Line, 8> lines;
    std::array<Drawn_Scale, 4> scales;
    std::array<Drawn_Text, 7> texts;
};

constexpr Line_Chart lineChart(Chart_Colours c, const char* titleKey, const char* title) {
    const Panel p = panel(c, titleKey, title, 674);
    return {.fills = join(std::array<Drawn_Fill, 1>{{{0, 0, 684, 352, kWhite}}}, p.fills),
            .lines = p.lines, .scales = p.scales, .texts = p.texts};
}

constexpr Line_Chart kBoysLine = lineChart(kBoysColours, kBoysTitleKey, "Growth chart (boys)");
constexpr Line_Chart kGirlsLine = lineChart(kGirlsColours, kGirlsTitleKey, "Growth chart (girls)");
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
