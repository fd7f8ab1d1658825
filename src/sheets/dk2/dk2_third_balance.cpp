// The body balance section of the DELKAR DORE II third page and of the
// Japanese second page on the kit's balance drawer: one layout table per
// country and target.
#include "sheets/dk2/dk2_sections.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "foundation/locale.h"
#include "sheets/engine/body_balance.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

namespace {

// Base table for KOREA: the paper table is copied from it, so an edit here reaches both targets
// unless koreaPaper() overrides the field. The body type, segmental and abdominal blocks have an
// empty title and the BMI block has one.
constexpr kit::Body_Balance kKoreaScreen{
    .armX = 8.3, .legX = 47.5, .balancedY = 169.1, .unbalancedY = 173.4,
    .bodyType = {{}, 92, 65},
    .bmi = {kit::Balance_Bmi_Title(91.7, 106), 92, 112},
    .segmental = {{}, 92, 140},
    .abdominal = kit::Balance_Block{{}, 92, 160},
    .closing = {},
    .titleFont = {10, false},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = kit::Balance_Line_Rule::Slices,
    .edema = {},
};
// Works on a copy, so the screen table keeps its values, and runs at compile time. Rows and text
// positions are inherited.
constexpr kit::Body_Balance koreaPaper() {
    kit::Body_Balance l = kKoreaScreen;
    // Both mark columns move 0.6 mm right on paper, 8.3 to 8.9 and 47.5 to 48.1, while the
    // comments stay at x 92.
    l.armX = 8.9;
    l.legX = 48.1;
    l.titleFont = {9, false};
    l.commentFont = {8, false};
    return l;
}
constexpr kit::Body_Balance kKoreaPaper = koreaPaper();

// Serves GERMAN as well as ENGLISH, since the page's country table gives both the same procedures.
// Unlike the KOREA and CHINA tables it fills the closing block.
constexpr kit::Body_Balance kEnglishScreen{
    .armX = 9.3, .legX = 48.3, .balancedY = 169.6, .unbalancedY = 173.7,
    .bodyType = {{"[Body Type]", 91, 63}, 91, 68},
    .bmi = {kit::Balance_Bmi_Title(91.7, 115), 91, 119},
    .segmental = {{"[Segmental Assessment]", 91, 145}, 91, 150},
    .abdominal = kit::Balance_Block{{"[Abdominal Analysis]", 91, 182}, 91, 187},
    .closing = kit::Balance_Block{{}, 91, 210},
    .titleFont = {10, true},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = kit::Balance_Line_Rule::Pieces,
    .edema = {},
};
// Titles and comments lose one point on paper. The marks stay where the screen has them, unlike in
// koreaPaper().
constexpr kit::Body_Balance englishPaper() {
    kit::Body_Balance l = kEnglishScreen;
    l.titleFont = {9, true};
    l.commentFont = {8, false};
    // The screen table leaves this font empty; paper gives the body type its own 7 pt.
    l.bodyTypeFont = kit::Balance_Font{7, false};
    return l;
}
constexpr kit::Body_Balance kEnglishPaper = englishPaper();

// One table for picture and printer, so any change here moves both. The name in the edema note
// ends in two blanks that are part of the string passed on; trimming them changes it.
constexpr kit::Body_Balance kChina{
    .armX = 9.3, .legX = 48.3, .balancedY = 168.1, .unbalancedY = 172.4,
    .bodyType = {{"[体型]", 91, 63}, 91, 68},
    .bmi = {kit::Balance_Bmi_Title(91.7, 110), 91, 114.5},
    .segmental = {{"[节段性分析]", 91, 145}, 91, 150},
    .abdominal = kit::Balance_Block{{"[腹部肥胖分析]", 91, 182}, 91, 187},
    .closing = {},
    .titleFont = {10, true},
    .commentFont = {10, false},
    .bodyTypeFont = {},
    .rule = kit::Balance_Line_Rule::Wrapped,
    .edema = kit::Balance_Edema_Note{"strBodyTypeEdema  ", "", false},
};

// JAPAN second page: titles from Language.ini, comments in slices of 33 (fixed
// comment 1 with longer third and fourth lines), the edema note in one line.
constexpr int kJapanBmiWidths[] = {33, 33, 41, 38};
// The abdominal block stays empty because abdominalJapan draws that part of the page itself. That
// function sets bold but no size before its two marks, so the font size left here affects them.
// The mark positions equal those of the KOREA paper table.
constexpr kit::Body_Balance kJapanScreen{
    .armX = 8.9, .legX = 48.1, .balancedY = 169.1, .unbalancedY = 173.4,
    .bodyType = {{nullptr, 91.7, 64, "strSecondPageFatType"}, 92, 70},
    .bmi = {kit::Balance_Bmi_Title(91.7, 126), 92, 132, kJapanBmiWidths},
    .segmental = {{nullptr, 91.7, 160, "strSecondPagePartJudge"}, 92, 166},
    .abdominal = {},
    .closing = {},
    .titleFont = {12, true},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = kit::Balance_Line_Rule::Slices,
    .edema = kit::Balance_Edema_Note{"strBodyTypeSECONDEdema  ", "浮腫の場合は体型判定をしません。", true},
    .mark = "V",
    .sliceWidth = 33,
    .ownErrorScope = false,
    .commentFontWhenEmpty = true,
};
// Paper differs in the comment size alone, 8 instead of 9 pt; titles stay at 12 and the slice
// widths are kept.
constexpr kit::Body_Balance japanPaper() {
    kit::Body_Balance l = kJapanScreen;
    l.commentFont = {8, false};
    return l;
}
constexpr kit::Body_Balance kJapanPaper = japanPaper();

// The DELKAR DORE II third page: the record of a member kept in pounds (whose
// printed page 1 is the imperial sheet) carries the limbs' lean masses in pounds
// where it keeps them.
void thirdBalance(const char* name, platform::Canvas& target, platform::Recordset& rs, kit::Body_Balance l) {
    // Set on the by-value copy, since the layout tables are constants shared by all members. The
    // flag is read at every call, and the page entry tests the same flag before it fills the pound
    // limits, so it must not change between the two.
    l.poundRecord = tfCurrentIsKgLb;
    kit::Draw_Body_Balance(name, target, rs, l);
}

}  // namespace

namespace third_page {

// Blanks are trimmed before the kit splits the code; head becomes x and tail becomes y. The braces
// reject a narrowing conversion, so wider code fields would stop this compiling.
Body_Type_Cell Body_Type_Cell_Of(const QString& fatXY) {
    const kit::Body_Type_Codes codes = kit::Body_Type_Codes_Of(kit::Trim_Blanks(fatXY));
    return {codes.head, codes.tail};
}

}  // namespace third_page

namespace ModResultPrintDK2 {

void Picture_Print_Measure_Body_Balance_Judge_KOR(platform::Recordset& rs) {
    thirdBalance("Picture_Print_Measure_Body_Balance_Judge_KOR", Sheet_Page_Canvas(Sheet_Page::Third), rs, kKoreaScreen);
}
void Picture_Print_Measure_Body_Balance_Judge_ENG(platform::Recordset& rs) {
    thirdBalance("Picture_Print_Measure_Body_Balance_Judge_ENG", Sheet_Page_Canvas(Sheet_Page::Third), rs,
                 kEnglishScreen);
}
// Both targets come through here, so CHINA has no REAL_ counterpart; the page entry's wrappers
// pass 2 for the picture and 1 for the printer.
void Picture_Print_Measure_Body_Balance_Judge_CHN(platform::Recordset& rs, int16_t intTarget) {
    thirdBalance("Picture_Print_Measure_Body_Balance_Judge_CHN", third_page::Target_Of_Code(intTarget), rs, kChina);
}

// Goes straight to the kit instead of through thirdBalance, so poundRecord keeps the table's own
// value even for a member kept in pounds.
void Picture_Print_Measure_Body_Balance_Judge(platform::Recordset& rs) {
    kit::Draw_Body_Balance("Picture_Print_Measure_Body_Balance_Judge", Sheet_Page_Canvas(Sheet_Page::Second), rs, kJapanScreen);
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

// Bypasses thirdBalance like the screen version, so both targets treat the record alike.
void REAL_Picture_Print_Measure_Body_Balance_Judge(platform::Recordset& rs) {
    kit::Draw_Body_Balance("REAL_Picture_Print_Measure_Body_Balance_Judge", Sheet_Printer(), rs, kJapanPaper);
}

void REAL_Picture_Print_Measure_Body_Balance_Judge_KOR(platform::Recordset& rs) {
    thirdBalance("REAL_Picture_Print_Measure_Body_Balance_Judge_KOR", Sheet_Printer(), rs, kKoreaPaper);
}
void REAL_Picture_Print_Measure_Body_Balance_Judge_ENG(platform::Recordset& rs) {
    thirdBalance("REAL_Picture_Print_Measure_Body_Balance_Judge_ENG", Sheet_Printer(), rs, kEnglishPaper);
}

}  // namespace ModResultPrintDK2Real
