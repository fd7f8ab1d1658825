// The segmental lean judgement of PYRANO DORE page 1 (upper right): the five
// segments' lean masses against limits worked out from the standard weight,
// the judgement word of each at y 177 and its mass at y 170 (a millimetre
// further left from 10 kg). The picture stores fields 56 to 65. The ENGLISH
// page also judges each segment's percent fat and shows both judgements as "v"
// in the background's grid, with the masses under it; it stores nothing.
#include "foundation/export_records.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/segment_judgements.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

using F = PYRANOPLUS_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }
using Rows = std::array<std::array<double, 3>, kit::Seg_Count>;

constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}}};

constexpr std::array<kit::Grade_Word, 3> kLeanWords{{
    {"INI_JPN_RESULT_PAGE", "strPartSLMJudgeLow", "Low"},
    {"INI_JPN_RESULT_PAGE", "strPartSLMJudgeOptimal", "Normal"},
    {"INI_JPN_RESULT_PAGE", "strPartSLMJudgeTop", "Top"},
}};

// Every band's word on the one line at y 177.
constexpr std::array<double, 3> kWordLine{177, 177, 177};

// Words and masses 9 pt in the country's face, bold in JAPAN only.
constexpr Panel_Font kScreenFont{.size = 9, .bold = Panel_Font::Off, .boldIn = {"JAPAN"}, .name = "굴림",
                                 .nameIn = kFaces};

constexpr kit::Segment_Judge_Layout kMain{
    .fillLimits = true,
    .markFont = kScreenFont,
    .show = kit::Judge_Show::Word,
    .lean = {.x = {145, 155.7, 166.8, 178, 189.1},
             .y = {kWordLine, kWordLine, kWordLine, kWordLine, kWordLine},
             .words = kLeanWords,
             .wordFields = {f(F::left_hand_muscle_judge), f(F::right_hand_muscle_judge), f(F::trunk_muscle_judge),
                            f(F::left_foot_muscle_judge), f(F::right_foot_muscle_judge)}},
    .withFat = false,
    .tableFont = kScreenFont,
    .valueX = {144.6, 155.7, 166.8, 178, 189.1},
    .leanRowY = 170,
    .leanFields = {f(F::left_hand_muscle), f(F::right_hand_muscle), f(F::trunk_muscle), f(F::left_foot_muscle),
                   f(F::right_foot_muscle)},
    .wordPad = nullptr,
    // The words stand 11.1 mm apart: each ends before the next one.
    .wordRoom = 10.6,
    .cellPad = nullptr,
    .leanLeftFromTen = {1, 1, 1, 1, 1},
    .record = &PYRANOPLUS_Measure_Data_For_Interface,
};

// On paper the words keep the font the section before left; the masses are
// 8 pt (JAPAN 9) in the country's face with the bold state kept.
constexpr kit::Segment_Judge_Layout kMainPrinter = [] {
    kit::Segment_Judge_Layout l = kMain;
    l.markFont = {};
    l.tableFont = {.size = 8, .sizeIn = {{{"JAPAN", 9}}}, .name = "굴림", .nameIn = kFaces};
    l.record = nullptr;
    return l;
}();

// Rows by segment (left arm, right arm, trunk, left leg, right leg), each high, normal, low.
constexpr Rows kEnglishRows{{{106.5, 110.4, 114.3},
                             {106.5, 110.4, 114.3},
                             {114.8, 118.6, 122.6},
                             {127.2, 130.9, 135.0},
                             {127.2, 130.9, 135.0}}};

constexpr kit::Segment_Judge_Layout kEnglish{
    .fillLimits = true,
    .markFont = {.size = 8, .bold = Panel_Font::On, .name = "굴림", .nameIn = kFaces},
    .lean = {.x = {147.3, 181.3, 164.0, 147.3, 181.3}, .y = kEnglishRows},
    .fat = {.x = {140.3, 174.3, 157.0, 140.3, 174.3}, .y = kEnglishRows},
    .tableFont = {.size = 9, .bold = Panel_Font::Off},
    .valueX = {144.6, 155.7, 167, 178, 189.1},
    .fatRowY = 145.7,
    .leanRowY = 149.5,
    .trunkLean = kit::Trunk_Cell::AsOthers,
    .fatPads = {"@@@@", "@@@@", "@@@@@", "@@@@", "@@@@"},
    .fatX = {145.6, 156.7, 167, 179, 190.1},
    .wholeBodyMask = "#0.00",
};

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Segment_Judge_Layout& l,
          bool printer) {
    kit::SectionRun run(name, &target);
    kit::Draw_Segment_Judgements(run, target, rs, l, printer);
}

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Measure_Part_Fat_Judge_PYRANO(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Part_Fat_Judge_PYRANO", Sheet_Page1_Target(), rs, kMain, false);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO", Sheet_Printer(), rs, kMainPrinter, true);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget) {
    draw("Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG", Pyrano_ENG_Target(intTarget), rs, kEnglish,
         intTarget == 2);
}
}  // namespace ModResultPrintPYRANOENG
