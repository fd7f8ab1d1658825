// The "Study" panel of DELKAR DORE page 1, one of the three switchable bottom
// panels: the impedance and reactance of both sides at six frequencies and the
// five segment impedances, in the kit's study table with this sheet's places;
// the screen stores each row's list in the export record.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/study_panel.h"

namespace {

using F = DELKARPLUS_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::In_Country_Text, 4> kDelkarJapanFace{{{"JAPAN", "ＭＳ ゴシック"}}};
constexpr std::array<const char*, 6> kDelkarFrequencies{"1K", "5K", "50K", "250K", "550K", "1M"};
constexpr std::array<float, 6> kDelkarFrequencyX{146.5, 155.5, 164.5, 173.5, 182.5, 191.5};
constexpr std::array<float, 6> kDelkarFrequencyValueX{145.5, 154.5, 163.5, 172.5, 181.5, 190.5};
constexpr std::array<float, 6> kDelkarSegmentX{146.5, 156.5, 166.5, 176.5, 186.5};
constexpr std::array<float, 6> kDelkarSegmentValueX{147, 157, 167, 177, 187};

// The table at x 134.5 to 196.5, y 227 to 261, the title above it on the bar of the
// panel frame's head row (as the control target's), the comments below.
constexpr kit::Study_Panel kDelkarStudyScreen{
    .titleFont = {.size = 9, .bold = kit::Panel_Font::On, .name = "굴림", .nameIn = kDelkarJapanFace},
    .title = {.text = "strStudyItemTitle ", .x = 129, .y = 218.6},
    .titleBar = kDelkarPanelTitleBar,
    .commentFont = {.size = 7, .bold = kit::Panel_Font::Off, .name = "굴림", .nameIn = {{{"JAPAN", "MS UI Gothic"}}}},
    .comments = {{
        // The Korean first line (with its bracketed unit) stands taller than the 2.7 mm
        // between the two lines: there it starts 0.6 mm higher, clear of the second.
        {.text = "strStudyItme_DP_DK2_ImpeComment1", .x = 135, .y = 262.8, .yIn = {"KOREA", 262.2}},
        {.text = "strStudyItme_DP_DK2_ImpeComment2", .x = 135, .y = 265.5},
    }},
    .rules = {{
        {134.5, 230, 196.5, 230}, {134.5, 244, 196.5, 244}, {134.5, 257, 196.5, 257},
        {144.5, 227, 144.5, 238}, {144.5, 241, 144.5, 252}, {144.5, 254, 144.5, 261},
    }},
    .ruleKind = kit::Sd_Rule_Kind::Line,
    .labelFont = {.size = 8, .bold = kit::Panel_Font::Off, .name = "굴림", .nameIn = kDelkarJapanFace},
    .labels = {{
        {"Freq.", 136, 227}, {"Rt.Imp.", 134.5, 231}, {"Lt.Imp.", 134.5, 235}, {"Freq.", 136, 241},
        {"Rt.Xc", 135.5, 245}, {"Lt.Xc", 135.5, 249}, {"Seg.", 136.8, 254}, {"Imp.", 136.8, 258},
    }},
    .numberFont = {.name = "굴림체"},
    .headers = {{
        {kDelkarFrequencies, kDelkarFrequencyX, 227},
        {kDelkarFrequencies, kDelkarFrequencyX, 241},
        {{"R.arm", "L.arm", "R.leg", "L.leg", "Trunk"}, kDelkarSegmentX, 254},
    }},
    .cells = {{
        {{"right_impedance_1k", "right_impedance_5k", "right_impedance_50k", "right_impedance_250k",
          "right_impedance_550k", "right_impedance_1m"},
         kDelkarFrequencyValueX, 231, f(F::right_impedance_list)},
        {{"left_impedance_1k", "left_impedance_5k", "left_impedance_50k", "left_impedance_250k",
          "left_impedance_550k", "left_impedance_1m"},
         kDelkarFrequencyValueX, 235, f(F::left_impedance_list)},
        {{"right_reactance_1k", "right_reactance_5k", "right_reactance_50k", "right_reactance_250k",
          "right_reactance_550k", "right_reactance_1m"},
         kDelkarFrequencyValueX, 245, f(F::right_reactance_list)},
        {{"left_reactance_1k", "left_reactance_5k", "left_reactance_50k", "left_reactance_250k",
          "left_reactance_550k", "left_reactance_1m"},
         kDelkarFrequencyValueX, 249, f(F::left_reactance_list)},
        {{"right_impedance_hand", "left_impedance_hand", "right_impedance_foot", "left_impedance_foot",
          "trunk_impedance"},
         kDelkarSegmentValueX, 258, f(F::segment_impedance_list)},
    }},
    .separator = ",",
    .record = &DELKARPLUS_Measure_Data_For_Interface,
};

// On paper the comments are in the title's face at size 5, the title bar grey while
// colour printing is off, and no field is written.
constexpr kit::Study_Panel delkarStudyPrinter() {
    kit::Study_Panel p = kDelkarStudyScreen;
    p.titleBar = kit::On_Paper(p.titleBar);
    p.commentFont = {.size = 5, .bold = kit::Panel_Font::Off, .name = "굴림", .nameIn = kDelkarJapanFace};
    p.record = nullptr;
    return p;
}
constexpr kit::Study_Panel kDelkarStudyPrinter = delkarStudyPrinter();

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Study_Item_DELKAR(platform::Recordset& rs) {
    kit::Draw_Study("Picture_Print_Measure_Study_Item_DELKAR", Sheet_Page1_Target(), rs, kDelkarStudyScreen);
}
}  // namespace ModResultPrintDELKAR
namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Study_Item_DELKAR(platform::Recordset& rs) {
    kit::Draw_Study("REAL_Picture_Print_Measure_Study_Item_DELKAR", Sheet_Printer(), rs, kDelkarStudyPrinter);
}
}  // namespace ModResultPrintDELKARReal
