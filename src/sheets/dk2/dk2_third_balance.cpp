// The body balance section of the DELKAR DORE II third page: whether the arms
// and the legs are balanced (two ticks), and the comment column on the right
// (body type, BMI, segmental assessment, abdominal analysis). One drawer fed by
// a layout table per country and target.
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <optional>

namespace {

enum class Line_Rule { Slices39, Pieces, Wrapped };

struct Font_Spec {
    double size;
    bool bold;
};

// A block of the comment column: its title (none when text is null) and the
// first line of its comment.
struct Title {
    const char* text = nullptr;  // nullptr: no title; "" the BMI title of Language.ini
    double x = 0, y = 0;
};
struct Block {
    Title title;
    double x = 0, y = 0;
};

struct Balance_Layout {
    double armX, legX;
    double balancedY, unbalancedY;
    Block bodyType, bmi, segmental, abdominal;
    std::optional<Block> closing;
    Font_Spec titleFont;
    Font_Spec commentFont;
    std::optional<Font_Spec> bodyTypeFont;  // where the body-type comment differs
    Line_Rule rule;
    bool edemaText;  // bujong_judge 3 replaces the body-type comment
};

constexpr const char* kBmiTitle = "";

constexpr Balance_Layout kKoreaScreen{
    .armX = 8.3, .legX = 47.5, .balancedY = 169.1, .unbalancedY = 173.4,
    .bodyType = {{}, 92, 65},
    .bmi = {{kBmiTitle, 91.7, 106}, 92, 112},
    .segmental = {{}, 92, 140},
    .abdominal = {{}, 92, 160},
    .closing = {},
    .titleFont = {10, false},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = Line_Rule::Slices39,
    .edemaText = false,
};
constexpr Balance_Layout koreaPaper() {
    Balance_Layout l = kKoreaScreen;
    l.armX = 8.9;
    l.legX = 48.1;
    l.titleFont = {9, false};
    l.commentFont = {8, false};
    return l;
}
constexpr Balance_Layout kKoreaPaper = koreaPaper();

constexpr Balance_Layout kEnglishScreen{
    .armX = 9.3, .legX = 48.3, .balancedY = 169.6, .unbalancedY = 173.7,
    .bodyType = {{"[Body Type]", 91, 63}, 91, 68},
    .bmi = {{kBmiTitle, 91.7, 115}, 91, 119},
    .segmental = {{"[Segmental Assessment]", 91, 145}, 91, 150},
    .abdominal = {{"[Abdominal Analysis]", 91, 182}, 91, 187},
    .closing = Block{{}, 91, 210},
    .titleFont = {10, true},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = Line_Rule::Pieces,
    .edemaText = false,
};
constexpr Balance_Layout englishPaper() {
    Balance_Layout l = kEnglishScreen;
    l.titleFont = {9, true};
    l.commentFont = {8, false};
    l.bodyTypeFont = Font_Spec{7, false};
    return l;
}
constexpr Balance_Layout kEnglishPaper = englishPaper();

constexpr Balance_Layout kChina{
    .armX = 9.3, .legX = 48.3, .balancedY = 168.1, .unbalancedY = 172.4,
    .bodyType = {{"[体型]", 91, 63}, 91, 68},
    .bmi = {{kBmiTitle, 91.7, 110}, 91, 114.5},
    .segmental = {{"[节段性分析]", 91, 145}, 91, 150},
    .abdominal = {{"[腹部肥胖分析]", 91, 182}, 91, 187},
    .closing = {},
    .titleFont = {10, true},
    .commentFont = {10, false},
    .bodyTypeFont = {},
    .rule = Line_Rule::Wrapped,
    .edemaText = true,
};

void setFont(platform::Canvas& target, const Font_Spec& f) {
    target.SetFontSize(f.size);
    target.SetFontBold(f.bold);
}

void printComment(platform::Canvas& target, const Balance_Layout& l, const QString& text, double x, double y,
                  const Font_Spec& font) {
    switch (l.rule) {
    case Line_Rule::Slices39:
        setFont(target, font);
        third_page::Print_Slices(target, text, x, y, 39, 4);
        break;
    case Line_Rule::Pieces:
        setFont(target, font);
        third_page::Print_Pieces(target, text, x, y, 3.5);
        break;
    case Line_Rule::Wrapped:
        Print_Align_Text(target, text, static_cast<float>(x), static_cast<float>(y), 111, 1, 1,
                         static_cast<float>(font.size), QStringLiteral("Simsun"), font.bold);
        break;
    }
}

void printBlock(kit::SectionRun& run, platform::Canvas& target, const Balance_Layout& l, const Block& b,
                const QString& comment, const Font_Spec& font) {
    if (b.title.text)
        run.step([&] {
            setFont(target, l.titleFont);
            const QString title = *b.title.text
                                      ? QString::fromUtf8(b.title.text)
                                      : GetString_ofINI("INI_JPN_RESULT_PAGE", "strSecondPageBMI", QString());
            third_page::Print_At(target, b.title.x, b.title.y, title);
        });
    if (!comment.isEmpty()) run.step([&] { printComment(target, l, comment, b.x, b.y, font); });
}

// A balance ratio of the pair, or none (logged under the procedure's name) when
// the left value is 0.
std::optional<float> ratio(kit::SectionRun& run, float right, float left) {
    std::optional<float> r;
    run.step([&] { r = third_page::Balance_Ratio(right, left); });
    return r;
}

void drawBalance(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                 const Balance_Layout& l) {
    float leftArm = 0, rightArm = 0, leftLeg = 0, rightLeg = 0;
    run.step([&] { leftArm = third_page::Two_Decimals(rs, "left_hand_muscle"); });
    run.step([&] { rightArm = third_page::Two_Decimals(rs, "right_hand_muscle"); });
    run.step([&] { leftLeg = third_page::Two_Decimals(rs, "left_foot_muscle"); });
    run.step([&] { rightLeg = third_page::Two_Decimals(rs, "right_foot_muscle"); });
    const float armMean = Set_Decimal_Point_Cut_Off((leftArm + rightArm) / 2, 2);
    const float legMean = Set_Decimal_Point_Cut_Off((leftLeg + rightLeg) / 2, 2);
    const int16_t armJudge =
        Get_Compare_Measure_Data_Judge(MeasureInfo_SLM_PART_Arm.low_limit, MeasureInfo_SLM_PART_Arm.top_limit, armMean);
    const int16_t legJudge = Get_Compare_Measure_Data_Judge(MeasureInfo_SLM_PART_Foot.low_limit,
                                                            MeasureInfo_SLM_PART_Foot.top_limit, legMean);
    const std::optional<float> armRatio = ratio(run, rightArm, leftArm);
    const std::optional<float> legRatio = ratio(run, rightLeg, leftLeg);
    const bool armsBalanced = armRatio && third_page::Arms_Balanced(*armRatio);
    const bool legsBalanced = legRatio && third_page::Legs_Balanced(*legRatio);

    run.step([&] {
        third_page::Print_At(target, l.armX, armsBalanced ? l.balancedY : l.unbalancedY, QStringLiteral("v"));
    });
    run.step([&] {
        third_page::Print_At(target, l.legX, legsBalanced ? l.balancedY : l.unbalancedY, QStringLiteral("v"));
    });

    QString bodyType;
    run.step([&] {
        const third_page::Body_Type_Cell cell = third_page::Body_Type_Cell_Of(kit::Field_Text(rs, "fat_xy"));
        bodyType = Get_Body_Type_From_FATTYPE(cell.x, cell.y);
    });
    if (l.edemaText)
        run.step([&] {
            if (kit::Field_Whole(rs, "bujong_judge") == 3)
                bodyType = GetString_ofINI("INI_BODY_TYPE_EDEMA", "strBodyTypeEdema  ", QString());
        });
    printBlock(run, target, l, l.bodyType, bodyType, l.bodyTypeFont.value_or(l.commentFont));
    printBlock(run, target, l, l.bmi, Get_DP_SECOND_FIXED_COMMENT(1), l.commentFont);
    printBlock(run, target, l, l.segmental, Get_Body_Growth_Grade(armJudge, legJudge, armsBalanced, legsBalanced),
               l.commentFont);
    printBlock(run, target, l, l.abdominal, Get_DP_SECOND_FIXED_COMMENT(2), l.commentFont);
    if (l.closing) printBlock(run, target, l, *l.closing, Get_DP_SECOND_FIXED_COMMENT(3), l.commentFont);
}

void balance(const char* name, platform::Canvas& target, platform::Recordset& rs, const Balance_Layout& l) {
    kit::SectionRun run(name, &target);
    drawBalance(run, target, rs, l);
}

}  // namespace

namespace third_page {

float Two_Decimals(const platform::Recordset& rs, const char* column) {
    if (kit::Field_Text(rs, column).isEmpty()) return 0;
    const QString text = platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), "#0.00");
    return static_cast<float>(platform::vbCDbl(text).value_or(0));
}

float Balance_Ratio(float right, float left) {
    // A left value of 0 leaves the ratio undefined: tested before dividing.
    if (left == 0) throw kit::SheetError(11, "Division by zero");
    return Set_Decimal_Point_Cut_Off(right / left * 200.0f, 0);
}
bool Arms_Balanced(float ratio) { return ratio >= 190 && ratio <= 210; }
bool Legs_Balanced(float ratio) { return ratio >= 195 && ratio <= 205; }

Body_Type_Cell Body_Type_Cell_Of(const QString& fatXY) {
    const QString code = kit::Trim_Blanks(fatXY);
    if (code.isEmpty()) return {};
    const auto digit = [](QChar c) -> int16_t { return c.isDigit() ? static_cast<int16_t>(c.digitValue()) : 0; };
    const QChar first = code.front();
    Body_Type_Cell cell;
    cell.x = first == QLatin1Char(':') || first == QLatin1Char(';') ? 10 : digit(first);
    cell.y = digit(code.back());
    return cell;
}

}  // namespace third_page

namespace ModResultPrintDK2 {

void Picture_Print_Measure_Body_Balance_Judge_KOR(platform::Recordset& rs) {
    balance("Picture_Print_Measure_Body_Balance_Judge_KOR", Sheet_Page_Canvas(Sheet_Page::Third), rs, kKoreaScreen);
}
void Picture_Print_Measure_Body_Balance_Judge_ENG(platform::Recordset& rs) {
    balance("Picture_Print_Measure_Body_Balance_Judge_ENG", Sheet_Page_Canvas(Sheet_Page::Third), rs,
            kEnglishScreen);
}
void Picture_Print_Measure_Body_Balance_Judge_CHN(platform::Recordset& rs, int16_t intTarget) {
    balance("Picture_Print_Measure_Body_Balance_Judge_CHN", third_page::Target_Of_Code(intTarget), rs, kChina);
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

void REAL_Picture_Print_Measure_Body_Balance_Judge_KOR(platform::Recordset& rs) {
    balance("REAL_Picture_Print_Measure_Body_Balance_Judge_KOR", Sheet_Printer(), rs, kKoreaPaper);
}
void REAL_Picture_Print_Measure_Body_Balance_Judge_ENG(platform::Recordset& rs) {
    balance("REAL_Picture_Print_Measure_Body_Balance_Judge_ENG", Sheet_Printer(), rs, kEnglishPaper);
}

}  // namespace ModResultPrintDK2Real
