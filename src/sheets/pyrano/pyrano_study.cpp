// The study-item panel of PYRANO DORE page 1 (lower right, in the practical
// panel's place): the right and left impedances at the six frequencies, the
// last one captioned "600K", with two lines of explanation. The picture stores
// the two rows in fields 96 and 97; the printer twin and the ENGLISH page
// (higher on its page, with fixed texts) store nothing.
#include "foundation/export_records.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/study_panel.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

using F = PYRANOPLUS_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}}};
constexpr std::array<float, 6> kValueX{148, 157, 166, 175, 184, 193};

// The table under the title place, its rules at y `top` + 3 and x 147.5, the
// rows at `top`, `top` + 5 and `top` + 10.
constexpr kit::Study_Panel table(float top, kit::Study_Panel p) {
    p.rules = {{{135, top + 3, 199, top + 3}, {147.5, top - 1, 147.5, top + 13}}};
    p.ruleKind = kit::Sd_Rule_Kind::Line;
    p.labelFont = {.size = 9, .bold = Panel_Font::Off};
    p.labels = {{{"Freq.", 135, top}, {"Rt.Imp.", 135, top + 5}, {"Lt.Imp.", 135, top + 10}}};
    p.headers = {{{{"1K", "5K", "50K", "250K", "550K", "600K"}, {149, 158, 167, 176, 185, 194}, top}}};
    p.cells = {{
        {{"right_impedance_1k", "right_impedance_5k", "right_impedance_50k", "right_impedance_250k",
          "right_impedance_550k", "right_impedance_1m"},
         kValueX, top + 5, f(F::right_impedance_list)},
        {{"left_impedance_1k", "left_impedance_5k", "left_impedance_50k", "left_impedance_250k",
          "left_impedance_550k", "left_impedance_1m"},
         kValueX, top + 10, f(F::left_impedance_list)},
    }};
    return p;
}

// The title in JAPAN only; the explanation in 6 pt there, else 7.7 pt.
constexpr kit::Study_Panel kScreen = table(
    192, {.titleFont = {.size = 11, .bold = Panel_Font::On, .name = "굴림", .nameIn = kFaces},
          .title = {.text = "strStudyItemTitle ", .x = 135, .y = 184.5, .onlyIn = "JAPAN"},
          .font = {.size = 7.7, .sizeIn = {{{"JAPAN", 6}}}, .bold = Panel_Font::Off, .name = "굴림", .nameIn = kFaces},
          .comments = {{{.text = "strStudyItmeQ_M_TImpeComment1", .x = 133, .y = 206},
                        {.text = "strStudyItmeQ_M_TImpeComment2", .x = 133, .y = 209}}},
          .record = &PYRANOPLUS_Measure_Data_For_Interface});

// On paper the explanation starts at x 135 in 6 pt in every country.
constexpr kit::Study_Panel kPrinter = [] {
    kit::Study_Panel p = kScreen;
    p.font.size = 6;
    p.font.sizeIn = {};
    for (kit::Sd_Text& c : p.comments) c.x = 135;
    p.record = nullptr;
    return p;
}();

// ENGLISH: the heading "[Multi Frequency]" in the weight the canvas has, the
// fixed explanation above it, the table 22 mm higher.
constexpr kit::Study_Panel kEnglish = table(
    170, {.titleFont = {.size = 9, .name = "굴림"},
          .title = {.text = "[Multi Frequency]", .x = 133, .y = 166, .literal = true},
          .font = {.size = 7.7, .bold = Panel_Font::Off},
          .comments = {{{.text = "Numeric values of impedance are encrypted to", .x = 144, .y = 159, .literal = true},
                        {.text = "be used by R&D division", .x = 144, .y = 162, .literal = true}}}});

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Measure_Study_Item_PYRANO(platform::Recordset& rs) {
    kit::Draw_Study("Picture_Print_Measure_Study_Item_PYRANO", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Study_Item_PYRANO(platform::Recordset& rs) {
    kit::Draw_Study("REAL_Picture_Print_Measure_Study_Item_PYRANO", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Picture_Print_Measure_Study_Item_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Study("Picture_Print_Measure_Study_Item_PYRANO_ENG", Pyrano_ENG_Target(intTarget), rs, kEnglish);
}
}  // namespace ModResultPrintPYRANOENG
