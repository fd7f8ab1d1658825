// The segmental lean block of QALM 610 page 1 outside KOREA (right, y 170 to
// 181): each segment's lean mass judged against the range this section computes
// from the standard weight, sex and age, its word ("Low", "Normal", "Top") on
// the row at y 177 and the masses on the row at y 170. The screen procedure
// stores words and masses in export fields 48 to 57.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/segment_judgements.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = CORVANIL610_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::Grade_Word, 3> kWords{{
    {"INI_JPN_RESULT_PAGE", "strPartSLMJudgeLow", "Low"},
    {"INI_JPN_RESULT_PAGE", "strPartSLMJudgeOptimal", "Normal"},
    {"INI_JPN_RESULT_PAGE", "strPartSLMJudgeTop", "Top"},
}};

constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

// Every word at y 177 whatever its band (8 pt in ENGLISH and GERMAN, whose words
// are longer than the 11.5 mm between them).
constexpr std::array<std::array<double, 3>, kit::Seg_Count> kWordRow{
    {{177, 177, 177}, {177, 177, 177}, {177, 177, 177}, {177, 177, 177}, {177, 177, 177}}};

// x by segment in table order (left arm, right arm, trunk, left leg, right leg).
constexpr kit::Per_Segment kWordX{141, 153, 164, 175.5, 187};
constexpr kit::Per_Segment kWordXJapan{139, 151, 162.5, 174, 186};
// (on paper the trunk's and the left leg's words 0.5 mm further right: the words
// come with leading blanks, and 11 mm apart the blanks reached the word before)
constexpr kit::Per_Segment kWordXJapanPrinter{138, 150, 161.5, 173, 185};
constexpr kit::Per_Segment kWordXEnglish{144, 155, 167, 178.5, 190};
constexpr kit::Per_Segment kMassX{144, 156, 168, 179.5, 191};
constexpr kit::Per_Segment kMassXJapanPrinter{143.5, 155.5, 167.5, 178, 190};

constexpr kit::Segment_Judge_Layout layout(const kit::Per_Segment& wordX, const kit::Per_Segment& massX,
                                           Panel_Font::Bold japanBold, FixedFieldRecord* record) {
    return {
        .fillLimits = true,
        .markFont = {.size = 9, .sizeIn = {{{"ENGLISH", 8}, {"GERMAN", 8}}}, .bold = Panel_Font::Off, .boldIn = {"JAPAN"},
                     .boldThere = japanBold, .name = "굴림", .nameIn = kFaces},
        .show = kit::Judge_Show::Word,
        .lean = {.x = wordX, .y = kWordRow, .words = kWords,
                 .wordFields = {f(F::left_hand_muscle_judge), f(F::right_hand_muscle_judge), f(F::trunk_muscle_judge),
                                f(F::left_foot_muscle_judge), f(F::right_foot_muscle_judge)}},
        .withFat = false,
        .tableFont = {.size = 9, .name = "굴림", .nameIn = kFaces},
        .valueX = massX,
        .leanRowY = 170,
        .leanFields = {f(F::left_hand_muscle), f(F::right_hand_muscle), f(F::trunk_muscle), f(F::left_foot_muscle),
                       f(F::right_foot_muscle)},
        .record = record,
    };
}

constexpr kit::Segment_Judge_Layout kScreen =
    layout(kWordX, kMassX, Panel_Font::Off, &CORVANIL610_Measure_Data_For_Interface);
constexpr kit::Segment_Judge_Layout kScreenJapan =
    layout(kWordXJapan, kMassX, Panel_Font::Off, &CORVANIL610_Measure_Data_For_Interface);
constexpr kit::Segment_Judge_Layout kScreenEnglish =
    layout(kWordXEnglish, kMassX, Panel_Font::Off, &CORVANIL610_Measure_Data_For_Interface);
constexpr kit::Segment_Judge_Layout kPrinter = layout(kWordX, kMassX, Panel_Font::Off, nullptr);
constexpr kit::Segment_Judge_Layout kPrinterJapan = layout(kWordXJapanPrinter, kMassXJapanPrinter, Panel_Font::On, nullptr);
constexpr kit::Segment_Judge_Layout kPrinterEnglish = layout(kWordXEnglish, kMassX, Panel_Font::Off, nullptr);

const kit::Segment_Judge_Layout& byCountry(const kit::Segment_Judge_Layout& japan,
                                           const kit::Segment_Judge_Layout& english,
                                           const kit::Segment_Judge_Layout& other) {
    return Country_Is("JAPAN") ? japan : Country_Is("ENGLISH") ? english : other;
}

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Part_Fat_Judge_QALM610(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run("Picture_Print_Measure_Part_Fat_Judge_QALM610", &target);
    kit::Draw_Segment_Judgements(run, target, rs, byCountry(kScreenJapan, kScreenEnglish, kScreen), false);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Part_Fat_Judge_QALM610(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Printer();
    kit::SectionRun run("REAL_Picture_Print_Measure_Part_Fat_Judge_QALM610", &target);
    kit::Draw_Segment_Judgements(run, target, rs, byCountry(kPrinterJapan, kPrinterEnglish, kPrinter), true);
}
}  // namespace ModResultPrintQALM610Real
