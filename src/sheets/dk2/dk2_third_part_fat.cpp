// The segmental fat section of the DELKAR DORE II third page and of the
// Japanese second page: for each of the five segments a tick for its lean-mass
// band and one for its percent-fat band, the table of segment values and a
// square for its ECW ratio against the analyser's edema range. One drawer fed
// by a layout table per country and target.
#include "database/settings.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

#include <array>
#include <optional>

namespace {

enum Segment { LeftArm, RightArm, Trunk, LeftLeg, RightLeg, SegmentCount };
// The tick column of a segment (left limbs, right limbs, trunk) and its row group.
enum Column { LeftSide, RightSide, Middle };
enum Group { Arms, Body, Legs };
// Bands of a value against its record, and edema positions, as indices.
enum Band { Low, Normal, High };

struct Segment_Columns {
    const char* lean;
    const char* fat;
    const char* ecw;
    Column column;
    Group group;
};
constexpr std::array<Segment_Columns, SegmentCount> kSegments{{
    {"left_hand_muscle", "left_hand_bmf", "left_hand_edema_ecw", LeftSide, Arms},
    {"right_hand_muscle", "right_hand_mbf", "right_hand_edema_ecw", RightSide, Arms},
    {"trunk_muscle", "trunk_mbf", "trunk_ecw", Middle, Body},
    {"left_foot_muscle", "left_foot_mbf", "left_foot_edema_ecw", LeftSide, Legs},
    {"right_foot_muscle", "right_foot_mbf", "right_foot_edema_ecw", RightSide, Legs},
}};
// The order the ticks are printed in.
constexpr Segment kTickOrder[] = {LeftArm, RightArm, LeftLeg, RightLeg, Trunk};

MeasureInfo_Part_Structure& leanRecord(Segment s) {
    if (s == Trunk) return MeasureInfo_SLM_PART_Trunk;
    return kSegments[s].group == Arms ? MeasureInfo_SLM_PART_Arm : MeasureInfo_SLM_PART_Foot;
}

enum class Square_Colour { Red, PrintColour };
// How the trunk's lean-mass cell is written: masked "#0.00" like the other
// cells, or as the plain number (24.5, and 0 when Null).
enum class Trunk_Cell { Masked, Number };

// Where one layout puts its marks (mm). Tick rows are high / normal / low from
// the top; square rows below / within / above.
struct Part_Fat_Layout {
    std::array<double, 3> leanX, fatX;     // by Column
    std::array<std::array<double, 3>, 3> tickY;  // by Group, then High, Normal, Low
    std::array<double, 3> tableY;          // fat, lean, ECW rows
    std::array<double, SegmentCount> valueX, ecwX;  // table columns of the mass rows and the ECW row
    std::array<double, SegmentCount> squareX;
    std::array<std::array<double, 3>, SegmentCount> squareY;  // below, within, above
    Square_Colour squares;
    Trunk_Cell trunkLean = Trunk_Cell::Masked;
};

constexpr std::array<double, SegmentCount> kValueX{22.0, 33.5, 44.5, 56.5, 68.5};
constexpr std::array<double, SegmentCount> kEcwX{21.5, 33.0, 44.5, 56.5, 68.5};
constexpr std::array<std::array<double, 3>, SegmentCount> kKoreaSquareY{{
    {70.5, 77.0, 82.3}, {70.3, 76.8, 82.1}, {79.4, 85.8, 91.3}, {97.9, 104.2, 109.8}, {97.9, 104.4, 109.8}}};

constexpr Part_Fat_Layout kKoreaScreen{
    .leanX = {23.4, 62.3, 42.9},
    .fatX = {13.9, 52.9, 33.5},
    .tickY = {{{68.7, 73.5, 78.5}, {77.6, 82.5, 87.5}, {96.1, 100.9, 106.0}}},
    .tableY = {128.0, 133.0, 138.0},
    .valueX = kValueX,
    .ecwX = kEcwX,
    .squareX = {20.3, 59.3, 39.9, 20.3, 59.3},
    .squareY = kKoreaSquareY,
    .squares = Square_Colour::Red,
};
// On paper every tick and square of the KOREA layout lies 0.5 mm further right.
constexpr Part_Fat_Layout shiftedRight(Part_Fat_Layout l, double dx) {
    for (double& x : l.leanX) x += dx;
    for (double& x : l.fatX) x += dx;
    for (double& x : l.squareX) x += dx;
    return l;
}
constexpr Part_Fat_Layout withPrintColour(Part_Fat_Layout l) {
    l.squares = Square_Colour::PrintColour;
    return l;
}
constexpr Part_Fat_Layout kKoreaPaper = withPrintColour(shiftedRight(kKoreaScreen, 0.5));

constexpr Part_Fat_Layout kEnglishScreen{
    .leanX = {25.3, 65.8, 45.0},
    .fatX = {11.0, 51.8, 31.3},
    .tickY = {{{73.8, 77.3, 80.6}, {87.3, 90.7, 93.9}, {102.2, 105.6, 109.0}}},
    .tableY = {129.5, 135.0, 140.0},
    .valueX = kValueX,
    .ecwX = kEcwX,
    .squareX = {20.8, 61.8, 40.8, 20.8, 61.8},
    .squareY = {{{73.5, 80.0, 85.8}, {73.3, 79.8, 85.6}, {86.4, 93.3, 99.3}, {101.9, 108.2, 114.3},
                 {101.9, 108.4, 114.3}}},
    .squares = Square_Colour::Red,
};
constexpr Part_Fat_Layout kEnglishPaper = withPrintColour(kEnglishScreen);

// CHINA: the KOREA paper columns with ticks 0.5 mm higher, the same on both
// targets, squares always red.
constexpr Part_Fat_Layout kChina{
    .leanX = {23.9, 62.8, 43.4},
    .fatX = {14.4, 53.4, 34.0},
    .tickY = {{{68.2, 73.0, 78.0}, {77.1, 82.0, 87.0}, {95.6, 100.4, 105.5}}},
    .tableY = {128.0, 133.0, 138.0},
    .valueX = kValueX,
    .ecwX = kEcwX,
    .squareX = {20.8, 59.8, 40.4, 20.8, 59.8},
    .squareY = kKoreaSquareY,
    .squares = Square_Colour::Red,
};

// JAPAN second page: the CHINA columns with the KOREA tick rows, one table
// column per segment for all three rows, the same on both targets.
constexpr std::array<double, SegmentCount> kJapanValueX{20.6, 32.2, 44.2, 55.8, 67.6};
constexpr Part_Fat_Layout kJapan{
    .leanX = {23.9, 62.8, 43.4},
    .fatX = {14.4, 53.4, 34.0},
    .tickY = kKoreaScreen.tickY,
    .tableY = {128.0, 133.0, 138.0},
    .valueX = kJapanValueX,
    .ecwX = kJapanValueX,
    .squareX = {20.8, 59.8, 40.4, 20.8, 59.8},
    .squareY = kKoreaSquareY,
    .squares = Square_Colour::PrintColour,
    .trunkLean = Trunk_Cell::Number,
};

// A segment value read for its table cell: the masked text ("" for Null) and
// the number that text reads back as (0 for Null).
struct Cell {
    QString text;
    float value = 0;
    bool present = false;
};
Cell readCell(const platform::Recordset& rs, const char* column, const char* mask) {
    Cell c;
    if (kit::Field_Is_Null(rs, column) || kit::Field_Text(rs, column).isEmpty()) return c;
    c.text = platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), mask);
    c.value = static_cast<float>(platform::vbCDbl(c.text).value_or(0));
    c.present = true;
    return c;
}
// A whole-body mass in "#0.0" read back; 0 for Null.
float oneDecimal(const platform::Recordset& rs, const char* column) {
    if (kit::Field_Is_Null(rs, column)) return 0;
    const QString text = platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), "#0.0");
    return static_cast<float>(platform::vbCDbl(text).value_or(0));
}

Band bandOf(float value, float low, float top) {
    if (value < low) return Low;
    if (value <= top) return Normal;
    return High;
}
// Tick rows run high, normal, low from the top.
int tickRow(Band b) { return b == High ? 0 : b == Normal ? 1 : 2; }

void tick(platform::Canvas& target, double x, double y) { third_page::Print_At(target, x, y, QStringLiteral("v")); }

void drawPartFat(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                 const Part_Fat_Layout& layout, bool printer) {
    run.step([&] { target.SetFontBold(true); });
    std::array<Cell, SegmentCount> lean, fat, ecw;
    for (Segment s : kTickOrder) {
        run.step([&] {
            lean[s] = readCell(rs, kSegments[s].lean, "#0.00");
            const MeasureInfo_Part_Structure& r = leanRecord(s);
            const Band b = bandOf(lean[s].value, r.low_limit, r.top_limit);
            tick(target, layout.leanX[kSegments[s].column], layout.tickY[kSegments[s].group][tickRow(b)]);
        });
    }
    float lbm = 0, muscle = 0;
    run.step([&] { lbm = oneDecimal(rs, "lbm_quantity"); });
    run.step([&] { muscle = oneDecimal(rs, "muscle_quantity"); });
    for (Segment s : kTickOrder) {
        run.step([&] {
            fat[s] = readCell(rs, kSegments[s].fat, "#0.00");
            // Without both masses or a whole-body muscle mass there is no percent to
            // judge, and no fat tick.
            if (!fat[s].present || !lean[s].present || muscle == 0) return;
            const float pbf = Calculation_Body_Part_PBF(fat[s].value, lean[s].value, muscle,
                                                        platform::DbValue::fromReal(lbm));
            const Band b = bandOf(pbf, MeasureInfo_MBF.low_limit, MeasureInfo_MBF.top_limit);
            tick(target, layout.fatX[kSegments[s].column], layout.tickY[kSegments[s].group][tickRow(b)]);
        });
    }
    run.step([&] { target.SetFontSize(9); });
    const auto row = [&](double y, const std::array<double, SegmentCount>& xs, const auto& textOf) {
        for (int s = 0; s < SegmentCount; ++s)
            run.step([&] { third_page::Print_At(target, xs[s], y, platform::vbFormat(textOf(s), "@@@@@")); });
    };
    row(layout.tableY[0], layout.valueX, [&](int s) { return fat[s].text; });
    // The trunk is held as a number: a Null trunk prints as 0.00 (plain: 0).
    const auto trunkText = [&] {
        return layout.trunkLean == Trunk_Cell::Number ? platform::vbCStr(lean[Trunk].value)
                                                      : platform::vbFormat(lean[Trunk].value, "#0.00");
    };
    row(layout.tableY[1], layout.valueX, [&](int s) { return s == Trunk ? trunkText() : lean[s].text; });
    for (int s = 0; s < SegmentCount; ++s)
        run.step([&] { ecw[s] = readCell(rs, kSegments[s].ecw, "#0.000"); });
    row(layout.tableY[2], layout.ecwX, [&](int s) { return ecw[s].text; });

    float low = 0, top = 0;
    run.step([&] { low = static_cast<float>(kit::Field_Val(rs, "bujong_judge_low")); });
    run.step([&] { top = static_cast<float>(kit::Field_Val(rs, "bujong_judge_top")); });
    const platform::VbColor colour =
        layout.squares == Square_Colour::PrintColour && printer && !tfResultPrintColor ? platform::vbBlack
                                                                                        : platform::vbRed;
    for (int s = 0; s < SegmentCount; ++s) {
        run.step([&] {
            if (!ecw[s].present) return;  // no ratio, no square
            const float e = ecw[s].value;
            const int position = e < low ? 0 : e > top ? 2 : 1;
            const double x = layout.squareX[s], y = layout.squareY[s][position];
            target.LineFilledBox(x, y, x + 1.5, y + 1.5, colour);
        });
    }
}

void partFat(const char* name, platform::Canvas& target, platform::Recordset& rs, const Part_Fat_Layout& layout,
             bool printer) {
    kit::SectionRun run(name, &target);
    drawPartFat(run, target, rs, layout, printer);
}

}  // namespace

namespace ModResultPrintDK2 {

void Picture_Print_Measure_Part_Fat_Judge_KOR(platform::Recordset& rs) {
    partFat("Picture_Print_Measure_Part_Fat_Judge_KOR", Sheet_Page_Canvas(Sheet_Page::Third), rs, kKoreaScreen,
            false);
}
void Picture_Print_Measure_Part_Fat_Judge_ENG(platform::Recordset& rs) {
    partFat("Picture_Print_Measure_Part_Fat_Judge_ENG", Sheet_Page_Canvas(Sheet_Page::Third), rs, kEnglishScreen,
            false);
}
void Picture_Print_Measure_Part_Fat_Judge_CHN(platform::Recordset& rs, int16_t intTarget) {
    partFat("Picture_Print_Measure_Part_Fat_Judge_CHN", third_page::Target_Of_Code(intTarget), rs, kChina,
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
    partFat("REAL_Picture_Print_Measure_Part_Fat_Judge_KOR", Sheet_Printer(), rs, kKoreaPaper, true);
}
void REAL_Picture_Print_Measure_Part_Fat_Judge_ENG(platform::Recordset& rs) {
    partFat("REAL_Picture_Print_Measure_Part_Fat_Judge_ENG", Sheet_Printer(), rs, kEnglishPaper, true);
}

}  // namespace ModResultPrintDK2Real
