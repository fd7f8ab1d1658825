// The study-item panel of QALM 610 page 1 (bottom right, one of the two
// switchable panels): the right- and left-side impedances at six frequencies in
// a small table with two comment lines under it and, in JAPAN, a title. The
// screen procedure and the KOREA one (on every target) join each row into export
// fields 88 and 89; the printer twin writes nothing.
#include "foundation/export_records.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/study_panel.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = CORVANIL610_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};
constexpr const char* kFaceElsewhere = "굴림";

// The columns of a row, 9 mm apart from x0.
constexpr std::array<float, 6> steps(float x0) { return {x0, x0 + 9, x0 + 18, x0 + 27, x0 + 36, x0 + 45}; }

// The table with its row heads at x0 and its first rows at y0 (label row), its
// rule from x0 to x0 + 64 at y0 + 4 and at x0 + 12.5 from y0 - 1 to y0 + 13, and
// its comment lines at (cx, cy) and (cx, cy + 3).
constexpr kit::Study_Panel panel(float x0, float y0, float cx, float cy) {
    return {
        // (the title, JAPAN's only, on the bar across the frame's top as the practical panel's)
        .titleFont = {.size = 8, .bold = Panel_Font::On, .name = kFaceElsewhere, .nameIn = kFaces},
        .title = {.text = "strStudyItemTitle ", .x = kQalm610PanelTitleX, .y = kQalm610PanelTitleY, .onlyIn = "JAPAN"},
        .titleBar = kQalm610PanelTitleBar,
        .font = {.size = 8, .bold = Panel_Font::Off, .name = kFaceElsewhere, .nameIn = kFaces},
        .commentFont = {.size = 7, .sizeIn = {{{"JAPAN", 6}, {"ENGLISH", 7.7}}}, .bold = Panel_Font::Off},
        .commentFontBack = true,
        .comments = {{{.text = "strStudyItmeQ_M_TImpeComment1", .x = cx, .y = cy},
                      {.text = "strStudyItmeQ_M_TImpeComment2", .x = cx, .y = cy + 3}}},
        .rules = {{{x0, y0 + 4, x0 + 64, y0 + 4}, {x0 + 12.5, y0 - 1, x0 + 12.5, y0 + 13}}},
        .labels = {{{"Freq.", x0, y0}, {"Rt.Imp.", x0, y0 + 5}, {"Lt.Imp.", x0, y0 + 10}}},
        .headers = {{{{"1K", "5K", "50K", "250K", "550K", "600K"}, steps(x0 + 14), y0}}},
        .cells = {{
            {{"right_impedance_1k", "right_impedance_5k", "right_impedance_50k", "right_impedance_250k",
              "right_impedance_550k", "right_impedance_1m"},
             steps(x0 + 13), y0 + 5, f(F::right_impedance_list)},
            {{"left_impedance_1k", "left_impedance_5k", "left_impedance_50k", "left_impedance_250k",
              "left_impedance_550k", "left_impedance_1m"},
             steps(x0 + 13), y0 + 10, f(F::left_impedance_list)},
        }},
        .record = &CORVANIL610_Measure_Data_For_Interface,
    };
}

constexpr kit::Study_Panel kScreen = panel(133, 192, 133, 206);

// On paper the comments of the other countries are 7.7 high, as in ENGLISH.
constexpr kit::Study_Panel kPrinter = [] {
    kit::Study_Panel p = kit::Without_Export(kScreen);
    p.commentFont.size = 7.7;
    p.titleBar = kit::On_Paper(p.titleBar);
    return p;
}();

// KOREA: no title; the table 1.8 mm right and 57 mm lower, the comments under it
// at the same x: a leg's mass of two digits at the end of its bar, left of the
// panel, reaches x 134.5 at the height of the last row and the first comment.
constexpr kit::Study_Panel kKorea = [] {
    kit::Study_Panel p = panel(134.8f, 249, 134.8f, 263);
    p.title = {};
    p.commentFont.sizeIn = {};
    return p;
}();

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Study_Item_QALM610(platform::Recordset& rs) {
    kit::Draw_Study("Picture_Print_Measure_Study_Item_QALM610", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Study_Item_QALM610(platform::Recordset& rs) {
    kit::Draw_Study("REAL_Picture_Print_Measure_Study_Item_QALM610", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
void Picture_Print_Measure_Study_Item_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Study("Picture_Print_Measure_Study_Item_QALM610_KOR", Target_Of(intTarget), rs, kKorea);
}
}  // namespace ModResultPrintQALM610KOR
