// The growth and balance judgement of the DELKAR DORE third page: the
// development mark of arms and of legs (under, normal, over their segment
// ranges), the balance mark of each pair, and the comment column (body type,
// BMI, segmental assessment, abdominal remark; the English layout with headings
// and a closing remark). The kit's body balance with this page's tables. The
// section has no error scope of its own: a left arm or leg of 0 ends it after
// the development marks and the page entry logs the error. No export field.
#include "database/settings.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/body_balance.h"
#include "sheets/engine/sheet_state.h"

namespace {

// Every country but ENGLISH, on the page: the comments in slices of 40
// characters (the segmental one 39), 9 pt, not bold.
constexpr kit::Body_Balance kScreen{
    .armX = 8.9, .legX = 48.1, .balancedY = 172.8, .unbalancedY = 177.3,
    .bodyType = {{}, 91, 62},
    .bmi = {kit::Balance_Bmi_Title(91.7, 91.5), 91, 95.5},
    .segmental = {{}, 91, 137, {}, 39},
    .abdominal = kit::Balance_Block{{}, 91, 155},
    .closing = {},
    .titleFont = {9, false},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = kit::Balance_Line_Rule::Slices,
    .edema = {},
    .sliceWidth = 40,
    .ownErrorScope = false,
    .judgeRows = kit::Balance_Judge_Rows{{148, 143.5, 152.5}},
};
// On paper the comment column is 8 pt.
constexpr kit::Body_Balance paper() {
    kit::Body_Balance l = kScreen;
    l.titleFont = {8, false};
    l.commentFont = {8, false};
    return l;
}
constexpr kit::Body_Balance kPaper = paper();

// ENGLISH (on the page only): bold 10 pt headings, the comments split at "|".
constexpr kit::Body_Balance kEnglish{
    .armX = 9.5, .legX = 48.7, .balancedY = 167.8, .unbalancedY = 172.3,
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
    .ownErrorScope = false,
    .judgeRows = kit::Balance_Judge_Rows{{143, 138.5, 147.5}},
};

// The same page in CHINA, whose comments come without "|": wrapped in the column,
// the BMI comment 1 mm lower, clear of its heading in the taller face.
constexpr kit::Body_Balance englishWrapped() {
    kit::Body_Balance l = kEnglish;
    l.rule = kit::Balance_Line_Rule::Wrapped;
    l.bmi.y += 1;
    return l;
}
constexpr kit::Body_Balance kEnglishWrapped = englishWrapped();

}  // namespace

namespace ModResultPrintDELKAR {

void Picture_Print_Measure_Body_Growth_Judge_DELKAR(platform::Recordset& rs) {
    kit::Draw_Body_Balance("Picture_Print_Measure_Body_Growth_Judge_DELKAR", Sheet_Page_Canvas(Sheet_Page::Third), rs,
                           kScreen);
}
void Picture_Print_Measure_Body_Growth_Judge_DELKAR_ENG(platform::Recordset& rs) {
    kit::Draw_Body_Balance("Picture_Print_Measure_Body_Growth_Judge_DELKAR_ENG", Sheet_Page_Canvas(Sheet_Page::Third),
                           rs, Country_Is("CHINA") ? kEnglishWrapped : kEnglish);
}

}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {

void REAL_Picture_Print_Measure_Body_Growth_Judge_DELKAR(platform::Recordset& rs) {
    kit::Draw_Body_Balance("REAL_Picture_Print_Measure_Body_Growth_Judge_DELKAR", Sheet_Printer(), rs, kPaper);
}

}  // namespace ModResultPrintDELKARReal
