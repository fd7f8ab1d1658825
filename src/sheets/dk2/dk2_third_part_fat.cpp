// The segmental fat section of the DELKAR DORE II third page and of the
// Japanese second page: for each of the five segments a tick for its lean-mass
// band and one for its percent-fat band, the table of segment values and a
// square for its ECW ratio against the analyser's edema range: the kit's
// segment judgements with a layout table per country and target.
#include "sheets/dk2/dk2_sections.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "foundation/locale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/segment_judgements.h"
#include "sheets/engine/sheet_state.h"

#include <array>

namespace {

using kit::Per_Segment;
using Rows = std::array<std::array<double, 3>, kit::Seg_Count>;

// Per segment (left arm, right arm, trunk, left leg, right leg) from the x of
// the left limbs, the right limbs and the trunk.
constexpr Per_Segment byColumn(double left, double right, double middle) { return {left, right, middle, left, right}; }
// Tick rows (high, normal, low from the top) per segment from the arms', body's and legs' rows.
constexpr Rows byGroup(std::array<double, 3> arms, std::array<double, 3> body, std::array<double, 3> legs) {
    return {arms, arms, body, legs, legs};
}

// Where one layout puts its marks (mm): ticks bold, the table at 9 pt, and a
// square per segment for its ECW ratio (rows below / within / above).
constexpr kit::Segment_Judge_Layout layout(Per_Segment leanX, Per_Segment fatX, Rows tickY,
                                           std::array<double, 3> tableY, Per_Segment valueX, Per_Segment ecwX,
                                           Per_Segment squareX, Rows squareY, kit::Square_Colour squares,
                                           kit::Trunk_Cell trunkLean = kit::Trunk_Cell::Masked) {
    return {.markFont = {.bold = kit::Panel_Font::On},
            .lean = {.x = leanX, .y = tickY},
            .fat = {.x = fatX, .y = tickY},
            .fatNeedsMasses = true,
            .tableFont = {.size = 9},
            .valueX = valueX,
            .ecwX = ecwX,
            .fatRowY = tableY[0],
            .leanRowY = tableY[1],
            .ecwRowY = tableY[2],
            .trunkLean = trunkLean,
            .squares = true,
            .squareX = squareX,
            .squareY = squareY,
            .squareColour = squares};
}

constexpr Per_Segment kValueX{22.0, 33.5, 44.5, 56.5, 68.5};
constexpr Per_Segment kEcwX{21.5, 33.0, 44.5, 56.5, 68.5};
constexpr Rows kKoreaSquareY{{{70.5, 77.0, 82.3}, {70.3, 76.8, 82.1}, {79.4, 85.8, 91.3}, {97.9, 104.2, 109.8},
                              {97.9, 104.4, 109.8}}};
constexpr Rows kKoreaTickY = byGroup({68.7, 73.5, 78.5}, {77.6, 82.5, 87.5}, {96.1, 100.9, 106.0});

constexpr kit::Segment_Judge_Layout kKoreaScreen =
    layout(byColumn(23.4, 62.3, 42.9), byColumn(13.9, 52.9, 33.5), kKoreaTickY, {128.0, 133.0, 138.0}, kValueX,
           kEcwX, {20.3, 59.3, 39.9, 20.3, 59.3}, kKoreaSquareY, kit::Square_Colour::Red);
// On paper every tick and square of the KOREA layout lies 0.5 mm further right.
constexpr kit::Segment_Judge_Layout shiftedRight(kit::Segment_Judge_Layout l, double dx) {
    for (double& x : l.lean.x) x += dx;
    for (double& x : l.fat.x) x += dx;
    for (double& x : l.squareX) x += dx;
    return l;
}
constexpr kit::Segment_Judge_Layout withPrintColour(kit::Segment_Judge_Layout l) {
    l.squareColour = kit::Square_Colour::PrintColour;
    return l;
}
constexpr kit::Segment_Judge_Layout kKoreaPaper = withPrintColour(shiftedRight(kKoreaScreen, 0.5));

constexpr kit::Segment_Judge_Layout kEnglishScreen =
    layout(byColumn(25.3, 65.8, 45.0), byColumn(11.0, 51.8, 31.3),
           byGroup({73.8, 77.3, 80.6}, {87.3, 90.7, 93.9}, {102.2, 105.6, 109.0}), {129.5, 135.0, 140.0}, kValueX,
           kEcwX, {20.8, 61.8, 40.8, 20.8, 61.8},
           {{{73.5, 80.0, 85.8}, {73.3, 79.8, 85.6}, {86.4, 93.3, 99.3}, {101.9, 108.2, 114.3},
             {101.9, 108.4, 114.3}}},
           kit::Square_Colour::Red);
constexpr kit::Segment_Judge_Layout kEnglishPaper = withPrintColour(kEnglishScreen);

// CHINA: the KOREA paper columns with ticks 0.5 mm higher, the same on both
// targets, squares always red.
constexpr kit::Segment_Judge_Layout kChina =
    layout(byColumn(23.9, 62.8, 43.4), byColumn(14.4, 53.4, 34.0),
           byGroup({68.2, 73.0, 78.0}, {77.1, 82.0, 87.0}, {95.6, 100.4, 105.5}), {128.0, 133.0, 138.0}, kValueX,
           kEcwX, {20.8, 59.8, 40.4, 20.8, 59.8}, kKoreaSquareY, kit::Square_Colour::Red);

// JAPAN second page: the CHINA columns with the KOREA tick rows, one table
// column per segment for all three rows, the same on both targets.
constexpr Per_Segment kJapanValueX{20.6, 32.2, 44.2, 55.8, 67.6};
constexpr kit::Segment_Judge_Layout kJapan =
    layout(byColumn(23.9, 62.8, 43.4), byColumn(14.4, 53.4, 34.0), kKoreaTickY, {128.0, 133.0, 138.0}, kJapanValueX,
           kJapanValueX, {20.8, 59.8, 40.4, 20.8, 59.8}, kKoreaSquareY, kit::Square_Colour::PrintColour,
           kit::Trunk_Cell::Number);

// The record of a member kept in pounds (whose printed page 1 is the imperial
// sheet) carries the segments' lean masses in pounds where it keeps them.
constexpr kit::Segment_Judge_Layout inPounds(kit::Segment_Judge_Layout l) {
    l.poundRecord = true;
    return l;
}

void partFat(const char* name, platform::Canvas& target, platform::Recordset& rs,
             const kit::Segment_Judge_Layout& layout, bool printer) {
    kit::SectionRun run(name, &target);
    kit::Draw_Segment_Judgements(run, target, rs, layout, printer);
}
// The DELKAR DORE II third page: the layout for the member's record.
void thirdPartFat(const char* name, platform::Canvas& target, platform::Recordset& rs,
                  const kit::Segment_Judge_Layout& layout, bool printer) {
    partFat(name, target, rs, tfCurrentIsKgLb ? inPounds(layout) : layout, printer);
}

}  // namespace

namespace ModResultPrintDK2 {

void Picture_Print_Measure_Part_Fat_Judge_KOR(platform::Recordset& rs) {
    thirdPartFat("Picture_Print_Measure_Part_Fat_Judge_KOR", Sheet_Page_Canvas(Sheet_Page::Third), rs, kKoreaScreen,
                 false);
}
void Picture_Print_Measure_Part_Fat_Judge_ENG(platform::Recordset& rs) {
    thirdPartFat("Picture_Print_Measure_Part_Fat_Judge_ENG", Sheet_Page_Canvas(Sheet_Page::Third), rs, kEnglishScreen,
                 false);
}
void Picture_Print_Measure_Part_Fat_Judge_CHN(platform::Recordset& rs, int16_t intTarget) {
    thirdPartFat("Picture_Print_Measure_Part_Fat_Judge_CHN", third_page::Target_Of_Code(intTarget), rs, kChina,
                 intTarget != 2);
}

void Picture_Print_Measure_Part_Fat_Judge(platform::Recordset& rs) {
    partFat("Picture_Print_Measure_Part_Fat_Judge", Sheet_Page_Canvas(Sheet_Page::Second), rs, kJapan, false);
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

void REAL_Picture_Print_Measure_Part_Fat_Judge(platform::Recordset& rs) {
    partFat("REAL_Picture_Print_Measure_Part_Fat_Judge", Sheet_Printer(), rs, kJapan, true);
}

void REAL_Picture_Print_Measure_Part_Fat_Judge_KOR(platform::Recordset& rs) {
    thirdPartFat("REAL_Picture_Print_Measure_Part_Fat_Judge_KOR", Sheet_Printer(), rs, kKoreaPaper, true);
}
void REAL_Picture_Print_Measure_Part_Fat_Judge_ENG(platform::Recordset& rs) {
    thirdPartFat("REAL_Picture_Print_Measure_Part_Fat_Judge_ENG", Sheet_Printer(), rs, kEnglishPaper, true);
}

}  // namespace ModResultPrintDK2Real
