// The abdominal fat section of the DELKAR DORE II third page and of the
// Japanese second page: a tick in the visceral-level box, a tick in the
// abdominal-class box, and the comments: on the third page the sentence with
// the measured values and the judgement comment (in KOREA also the fixed
// comments), on the Japanese page the fixed comments and the level comment.
// KOREA and ENGLISH are tables of the kit's valuation drawers.
// The procedures have no error handler: an error ends the section and the page
// entry logs it under its own name.
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "sheets/engine/abdominal_valuation.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/engine/third_page_words.h"

namespace {

constexpr kit::Valuation_Ticks kKoreaScreenBoxes{{20.7, 45.1}, 226.8, {13.6, 36.2, 57.1}, 262.9};
constexpr kit::Valuation_Ticks kKoreaPaperBoxes{{21.2, 45.6}, 226.8, {14.1, 36.7, 57.6}, 262.9};
constexpr kit::Valuation_Ticks kEnglishBoxes{{17, 46.5}, 226.6, {13.5, 38.3, 64}, 246.2};
constexpr kit::Valuation_Ticks kChinaBoxes{{21.2, 45.6}, 225.8, {14.1, 36.7, 57.6}, 261.9};

constexpr kit::Korean_Valuation kKoreaScreen{
    .ticks = kKoreaScreenBoxes,
    .notMeasured = {91.7, 230},
    .notMeasuredBold = true,
    .typeWords = {"피하형", "균형형", "경계형", "내장비만", "고도내장비만"},
    .areaJoin = "이고,  내장지방|면적은 ",
    .sentenceSize = 9,
    .sentence = {92, 203},
    .commentSlice = {39, 39},
    .commentX = 92,
    .commentY = {217, 217},
    .fixedSize = 9,
    .fixed = {91.7, 265},
    .closingSize = 7.5,
    .closing = {8, 274},
};
constexpr kit::Korean_Valuation koreaPaper() {
    kit::Korean_Valuation k = kKoreaScreen;
    k.ticks = kKoreaPaperBoxes;
    k.areaJoin = "이고, 내장지방 면적은| ";
    k.sentenceSize = 8;
    k.commentSlice[0] = k.commentSlice[1] = 42;
    k.closingSize = 7;
    k.closing.x = 6;
    return k;
}
constexpr kit::Korean_Valuation kKoreaPaper = koreaPaper();

constexpr kit::English_Valuation kEnglishScreen{
    .ticks = kEnglishBoxes,
    .startSize = {},
    .notMeasuredSize = 9,
    .notMeasured = {91, 238.5},
    .sentenceSize = 9,
    .sentence = {91, 235},
    .comment = {91, 238.5},
};
constexpr kit::English_Valuation englishPaper() {
    kit::English_Valuation e = kEnglishScreen;
    e.startSize = 9;
    e.notMeasuredSize = e.sentenceSize = 8;
    return e;
}
constexpr kit::English_Valuation kEnglishPaper = englishPaper();

void abdominalChina(platform::Canvas& target, const platform::Recordset& rs) {
    target.SetFontBold(true);
    kit::Abdominal_Reading r = kit::Read_Abdominal_Ratios(rs);
    if (!r.measured()) {
        target.SetFontSize(10);
        kit::Print_At(target, 91, 238.5, Get_DP_SECOND_FIXED_COMMENT(4));
        return;
    }
    const int16_t abdominalClass = kit::Print_Valuation_Ticks(target, rs, r, kChinaBoxes, false);
    QString sentence = Get_DP_Abodominal_Fat_FIXED_COMMENT(0, -1);
    sentence.replace(QLatin1String("%LEVEL"), platform::vbFormat(int(r.level), "#0"));
    sentence.replace(QLatin1String("%WHR"), platform::vbFormat(r.whr, "#0.00"));
    target.SetFontSize(10);
    target.SetFontBold(false);
    kit::Print_At(target, 91, 235, sentence);
    const QString comment =
        Get_DP_Abodominal_Fat_FIXED_COMMENT(kit::Abdominal_Comment_Number(r.level, abdominalClass), -1);
    if (!comment.isEmpty()) Print_Align_Text(target, comment, 91, 239.5, 111, 1, 1, 10, QStringLiteral("Simsun"), false);
}

// JAPAN second page: the heading and fixed comment 2, then with a ratio measured
// the two marks, the level comment and fixed comment 3, without one fixed comment 4.
void abdominalJapan(platform::Canvas& target, const platform::Recordset& rs, bool printer) {
    target.SetFontBold(true);  // in the size the body balance section left
    kit::Abdominal_Reading r = kit::Read_Abdominal_Ratios(rs);
    if (r.measured()) kit::Print_Valuation_Ticks(target, rs, r, kKoreaPaperBoxes, false, QStringLiteral("V"));
    target.SetFontSize(12);
    target.SetFontBold(true);
    kit::Print_At(target, 91.7, 203, GetString_ofINI("INI_JPN_RESULT_PAGE", "strSecondPageMVF", QString()));
    target.SetFontSize(printer ? 8 : 9);
    target.SetFontBold(false);
    kit::Print_Slices(target, Get_DP_SECOND_FIXED_COMMENT(2), 92, 209, 33, 4);
    if (!r.measured()) {
        kit::Print_At(target, 91.7, 230, Get_DP_SECOND_FIXED_COMMENT(4));
        return;
    }
    kit::Print_Slices(target, Get_DP_WHR_LEVEL_COMMENT(r.level), 92, 240, 33, 4);
    kit::Print_At(target, 91.7, 265, Get_DP_SECOND_FIXED_COMMENT(3));
}

}  // namespace

namespace ModResultPrintDK2 {

void Picture_Print_Measure_Body_Abdominal_fat_KOR(platform::Recordset& rs) {
    kit::Draw_Korean_Valuation(
        kit::Opened_Section("Picture_Print_Measure_Body_Abdominal_fat_KOR", Sheet_Page_Canvas(Sheet_Page::Third)),
        rs, kKoreaScreen);
}
void Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs) {
    kit::Draw_English_Valuation(
        kit::Opened_Section("Picture_Print_Measure_Body_Abdominal_fat_ENG", Sheet_Page_Canvas(Sheet_Page::Third)),
        rs, kEnglishScreen);
}
void Picture_Print_Measure_Body_Abdominal_fat_CHN(platform::Recordset& rs, int16_t intTarget) {
    abdominalChina(kit::Opened_Section("Picture_Print_Measure_Body_Abdominal_fat_CHN", third_page::Target_Of_Code(intTarget)),
                   rs);
}

void Picture_Print_Measure_Body_Abdominal_fat(platform::Recordset& rs) {
    abdominalJapan(kit::Opened_Section("Picture_Print_Measure_Body_Abdominal_fat", Sheet_Page_Canvas(Sheet_Page::Second)),
                   rs, false);
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

void REAL_Picture_Print_Measure_Body_Abdominal_fat(platform::Recordset& rs) {
    abdominalJapan(kit::Opened_Section("REAL_Picture_Print_Measure_Body_Abdominal_fat", Sheet_Printer()), rs, true);
}

void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR(platform::Recordset& rs) {
    kit::Draw_Korean_Valuation(kit::Opened_Section("REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR", Sheet_Printer()),
                               rs, kKoreaPaper);
}
void REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs) {
    kit::Draw_English_Valuation(kit::Opened_Section("REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG", Sheet_Printer()),
                                rs, kEnglishPaper);
}

}  // namespace ModResultPrintDK2Real
