// The abdominal valuation of the DELKAR DORE third page: tables of the kit's
// Korean and English valuation drawers. The block has no error handler and
// writes no export field.
#include "database/settings.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/abdominal_valuation.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

// The paper table inherits these boxes untouched, so moving one moves it on screen and on paper.
// The English table has boxes of its own.
constexpr kit::Valuation_Ticks kKoreaBoxes{{21.2, 45.6}, 235, {14.1, 36.7, 57.6}, 265};

// Paper copies this table too; only sentenceSize, fixed.y, closingSize and closing.y are set apart
// for it.
constexpr kit::Korean_Valuation kKoreaScreen{
    .ticks = kKoreaBoxes,
    .notMeasured = {91.7, 230},
    .notMeasuredBold = false,
    .typeWords = {"피하형", "균형형", "경계형", "내장비만형", "고도내장비만"},
    .areaJoin = "이고,  내장지방|면적은 ",
    .sentenceSize = 9,
    .sentence = {91, 212},
    .commentSlice = {41, 39},
    .commentX = 91,
    .commentY = {224, 227.5},
    .fixedSize = {},
    .fixed = {91.7, 268.8},
    .closingSize = 7.5,
    .closing = {8, 274},
};
constexpr kit::Korean_Valuation koreaPaper() {
    // On paper the fixed text rises from 268.8 to 268 and the closing text sinks from 274 to
    // 274.5, so the gap between them grows from 5.2 to 6.5 mm. Their x stays the screen's.
    kit::Korean_Valuation k = kKoreaScreen;
    k.sentenceSize = 8;
    k.fixed.y = 268;
    k.closingSize = 7;
    k.closing.y = 274.5;
    return k;
}
constexpr kit::Korean_Valuation kKoreaPaper = koreaPaper();

// The comment and the not-measured text share one place, 3.5 mm below the sentence.
constexpr kit::English_Valuation kEnglish{
    .ticks = {{17, 46.5}, 224.6, {13.5, 38.3, 64}, 246.2},
    .startSize = {},
    .notMeasuredSize = 8,
    .notMeasured = {91, 238.5},
    .sentenceSize = 9,
    .sentence = {91, 235},
    .comment = {91, 238.5},
};
// In CHINA the taller face needs the comment a millimetre lower.
constexpr kit::English_Valuation englishChina() {
    kit::English_Valuation l = kEnglish;
    // Only the comment moves, from 238.5 to 239.5; the not-measured text stays at 238.5.
    l.comment.y += 1;
    return l;
}
constexpr kit::English_Valuation kEnglishChina = englishChina();

}  // namespace

namespace ModResultPrintDELKAR {

void Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(platform::Recordset& rs) {
    // The opened section is a temporary handed straight to the drawer, so no local run is needed
    // here.
    kit::Draw_Korean_Valuation(kit::Opened_Section("Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR",
                                                   Sheet_Page_Canvas(Sheet_Page::Third)),
                               rs, kKoreaScreen);
}
void Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs) {
    // The country is looked up on every call, so the table follows the setting in force at that
    // moment.
    kit::Draw_English_Valuation(
        kit::Opened_Section("Picture_Print_Measure_Body_Abdominal_fat_ENG", Sheet_Page_Canvas(Sheet_Page::Third)), rs,
        Country_Is("CHINA") ? kEnglishChina : kEnglish);
}

}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {

// The country is not tested here; choosing the Korean valuation is left to the caller.
void REAL_Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(platform::Recordset& rs) {
    kit::Draw_Korean_Valuation(
        kit::Opened_Section("REAL_Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR", Sheet_Printer()), rs,
        kKoreaPaper);
}

}  // namespace ModResultPrintDELKARReal
