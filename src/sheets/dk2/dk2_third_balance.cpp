// The body balance section of the DELKAR DORE II third page and of the
// Japanese second page: whether the arms and the legs are balanced (two ticks),
// and the comment column on the right (body type, BMI, segmental assessment
// and, on the third page, abdominal analysis). One drawer fed by a layout table
// per country and target.
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <optional>
#include <span>
#include <utility>

namespace {

enum class Line_Rule { Slices, Pieces, Wrapped };

struct Font_Spec {
    double size;
    bool bold;
};

// A block of the comment column: its title (none when it has neither a text
// nor a key of section INI_JPN_RESULT_PAGE) and the first line of its comment.
struct Title {
    const char* text = nullptr;
    double x = 0, y = 0;
    const char* iniKey = nullptr;  // the title read from Language.ini, empty by default
};
struct Block {
    Title title;
    double x = 0, y = 0;
    std::span<const int> leadWidths{};  // slice lengths of the first lines, where they differ
};

// The note printed in place of the body-type comment when the analyser judged
// edema (bujong_judge 3): its key of INI_BODY_TYPE_EDEMA and the text without one.
struct Edema_Note {
    const char* key;
    const char* fallback;
    bool onePiece;  // printed as one line rather than by the comment rule
};

struct Balance_Layout {
    double armX, legX;
    double balancedY, unbalancedY;
    Block bodyType, bmi, segmental;
    std::optional<Block> abdominal, closing;
    Font_Spec titleFont;
    Font_Spec commentFont;
    std::optional<Font_Spec> bodyTypeFont;  // where the body-type comment differs
    Line_Rule rule;
    std::optional<Edema_Note> edema;
    const char* mark = "v";
    int sliceWidth = 39;  // of Line_Rule::Slices
    // Without an error scope of its own the first error ends the section and
    // reaches the page entry.
    bool ownErrorScope = true;
    bool commentFontWhenEmpty = false;  // the comment font is set for an empty comment too
};

constexpr Title bmiTitle(double x, double y) { return {nullptr, x, y, "strSecondPageBMI"}; }

constexpr Balance_Layout kKoreaScreen{
    .armX = 8.3, .legX = 47.5, .balancedY = 169.1, .unbalancedY = 173.4,
    .bodyType = {{}, 92, 65},
    .bmi = {bmiTitle(91.7, 106), 92, 112},
    .segmental = {{}, 92, 140},
    .abdominal = Block{{}, 92, 160},
    .closing = {},
    .titleFont = {10, false},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = Line_Rule::Slices,
    .edema = {},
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
    .bmi = {bmiTitle(91.7, 115), 91, 119},
    .segmental = {{"[Segmental Assessment]", 91, 145}, 91, 150},
    .abdominal = Block{{"[Abdominal Analysis]", 91, 182}, 91, 187},
    .closing = Block{{}, 91, 210},
    .titleFont = {10, true},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = Line_Rule::Pieces,
    .edema = {},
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
    .bmi = {bmiTitle(91.7, 110), 91, 114.5},
    .segmental = {{"[节段性分析]", 91, 145}, 91, 150},
    .abdominal = Block{{"[腹部肥胖分析]", 91, 182}, 91, 187},
    .closing = {},
    .titleFont = {10, true},
    .commentFont = {10, false},
    .bodyTypeFont = {},
    .rule = Line_Rule::Wrapped,
    .edema = Edema_Note{"strBodyTypeEdema  ", "", false},
};

// JAPAN second page: titles from Language.ini, comments in slices of 33 (fixed
// comment 1 with longer third and fourth lines), the edema note in one line.
constexpr int kJapanBmiWidths[] = {33, 33, 41, 38};
constexpr Balance_Layout kJapanScreen{
    .armX = 8.9, .legX = 48.1, .balancedY = 169.1, .unbalancedY = 173.4,
    .bodyType = {{nullptr, 91.7, 64, "strSecondPageFatType"}, 92, 70},
    .bmi = {bmiTitle(91.7, 126), 92, 132, kJapanBmiWidths},
    .segmental = {{nullptr, 91.7, 160, "strSecondPagePartJudge"}, 92, 166},
    .abdominal = {},
    .closing = {},
    .titleFont = {12, true},
    .commentFont = {9, false},
    .bodyTypeFont = {},
    .rule = Line_Rule::Slices,
    .edema = Edema_Note{"strBodyTypeSECONDEdema  ", "浮腫の場合は体型判定をしません。", true},
    .mark = "V",
    .sliceWidth = 33,
    .ownErrorScope = false,
    .commentFontWhenEmpty = true,
};
constexpr Balance_Layout japanPaper() {
    Balance_Layout l = kJapanScreen;
    l.commentFont = {8, false};
    return l;
}
constexpr Balance_Layout kJapanPaper = japanPaper();

// Runs the steps of a section in its error scope, or bare when it has none.
struct Steps {
    kit::SectionRun& run;
    bool ownErrorScope;
    template <class Step>
    bool operator()(Step&& s) const {
        if (ownErrorScope) return run.step(std::forward<Step>(s));
        std::forward<Step>(s)();
        return true;
    }
};

void setFont(platform::Canvas& target, const Font_Spec& f) {
    target.SetFontSize(f.size);
    target.SetFontBold(f.bold);
}

void printLines(platform::Canvas& target, const Balance_Layout& l, const QString& text, const Block& b,
                const Font_Spec& font) {
    switch (l.rule) {
    case Line_Rule::Slices:
        third_page::Print_Slices(target, text, b.x, b.y, b.leadWidths, l.sliceWidth, 4);
        break;
    case Line_Rule::Pieces:
        third_page::Print_Pieces(target, text, b.x, b.y, 3.5);
        break;
    case Line_Rule::Wrapped:
        Print_Align_Text(target, text, static_cast<float>(b.x), static_cast<float>(b.y), 111, 1, 1,
                         static_cast<float>(font.size), QStringLiteral("Simsun"), font.bold);
        break;
    }
}

// A block's comment in the comment font (the wrapped rule brings its own). An
// empty comment prints nothing; the font is still set where the layout says so.
void printComment(const Steps& step, platform::Canvas& target, const Balance_Layout& l, const Block& b,
                  const QString& comment, const Font_Spec& font) {
    if (comment.isEmpty() && !l.commentFontWhenEmpty) return;
    step([&] {
        if (l.rule != Line_Rule::Wrapped) setFont(target, font);
        if (!comment.isEmpty()) printLines(target, l, comment, b, font);
    });
}

void printTitle(const Steps& step, platform::Canvas& target, const Balance_Layout& l, const Title& t) {
    if (!t.text && !t.iniKey) return;
    step([&] {
        setFont(target, l.titleFont);
        const QString title = t.iniKey ? GetString_ofINI("INI_JPN_RESULT_PAGE", t.iniKey, QString())
                                       : QString::fromUtf8(t.text);
        third_page::Print_At(target, t.x, t.y, title);
    });
}

void printBlock(const Steps& step, platform::Canvas& target, const Balance_Layout& l, const Block& b,
                const QString& comment, const Font_Spec& font) {
    printTitle(step, target, l, b.title);
    printComment(step, target, l, b, comment, font);
}

// A balance ratio of the pair, or none (logged under the procedure's name) when
// the left value is 0.
std::optional<float> ratio(const Steps& step, float right, float left) {
    std::optional<float> r;
    step([&] { r = third_page::Balance_Ratio(right, left); });
    return r;
}

QString edemaNote(const Edema_Note& e) {
    return GetString_ofINI("INI_BODY_TYPE_EDEMA", e.key, QString::fromUtf8(e.fallback));
}

// The body-type block: its title, then the comment of the body-type cell or,
// for an edema measurement where the layout has one, the edema note.
void printBodyType(const Steps& step, platform::Canvas& target, const platform::Recordset& rs,
                   const Balance_Layout& l) {
    printTitle(step, target, l, l.bodyType.title);
    const Font_Spec font = l.bodyTypeFont.value_or(l.commentFont);
    bool edema = false;
    if (l.edema) step([&] { edema = kit::Field_Whole(rs, "bujong_judge") == 3; });
    if (edema && l.edema->onePiece) {
        step([&] {
            setFont(target, font);
            third_page::Print_At(target, l.bodyType.x, l.bodyType.y, edemaNote(*l.edema));
        });
        return;
    }
    QString comment;
    if (edema)
        comment = edemaNote(*l.edema);
    else
        step([&] {
            const third_page::Body_Type_Cell cell = third_page::Body_Type_Cell_Of(kit::Field_Text(rs, "fat_xy"));
            comment = Get_Body_Type_From_FATTYPE(cell.x, cell.y);
        });
    printComment(step, target, l, l.bodyType, comment, font);
}

void drawBalance(const Steps& step, platform::Canvas& target, const platform::Recordset& rs,
                 const Balance_Layout& l) {
    float leftArm = 0, rightArm = 0, leftLeg = 0, rightLeg = 0;
    step([&] { leftArm = third_page::Two_Decimals(rs, "left_hand_muscle"); });
    step([&] { rightArm = third_page::Two_Decimals(rs, "right_hand_muscle"); });
    step([&] { leftLeg = third_page::Two_Decimals(rs, "left_foot_muscle"); });
    step([&] { rightLeg = third_page::Two_Decimals(rs, "right_foot_muscle"); });
    const float armMean = Set_Decimal_Point_Cut_Off((leftArm + rightArm) / 2, 2);
    const float legMean = Set_Decimal_Point_Cut_Off((leftLeg + rightLeg) / 2, 2);
    const int16_t armJudge =
        Get_Compare_Measure_Data_Judge(MeasureInfo_SLM_PART_Arm.low_limit, MeasureInfo_SLM_PART_Arm.top_limit, armMean);
    const int16_t legJudge = Get_Compare_Measure_Data_Judge(MeasureInfo_SLM_PART_Foot.low_limit,
                                                            MeasureInfo_SLM_PART_Foot.top_limit, legMean);
    const std::optional<float> armRatio = ratio(step, rightArm, leftArm);
    const std::optional<float> legRatio = ratio(step, rightLeg, leftLeg);
    const bool armsBalanced = armRatio && third_page::Arms_Balanced(*armRatio);
    const bool legsBalanced = legRatio && third_page::Legs_Balanced(*legRatio);

    const QString mark = QString::fromUtf8(l.mark);
    step([&] { third_page::Print_At(target, l.armX, armsBalanced ? l.balancedY : l.unbalancedY, mark); });
    step([&] { third_page::Print_At(target, l.legX, legsBalanced ? l.balancedY : l.unbalancedY, mark); });

    printBodyType(step, target, rs, l);
    printBlock(step, target, l, l.bmi, Get_DP_SECOND_FIXED_COMMENT(1), l.commentFont);
    printBlock(step, target, l, l.segmental, Get_Body_Growth_Grade(armJudge, legJudge, armsBalanced, legsBalanced),
               l.commentFont);
    if (l.abdominal) printBlock(step, target, l, *l.abdominal, Get_DP_SECOND_FIXED_COMMENT(2), l.commentFont);
    if (l.closing) printBlock(step, target, l, *l.closing, Get_DP_SECOND_FIXED_COMMENT(3), l.commentFont);
}

void balance(const char* name, platform::Canvas& target, platform::Recordset& rs, const Balance_Layout& l) {
    kit::SectionRun run(name, &target);
    drawBalance(Steps{run, l.ownErrorScope}, target, rs, l);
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

void Picture_Print_Measure_Body_Balance_Judge(platform::Recordset& rs) {
    balance("Picture_Print_Measure_Body_Balance_Judge", Sheet_Page_Canvas(Sheet_Page::Second), rs, kJapanScreen);
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

void REAL_Picture_Print_Measure_Body_Balance_Judge(platform::Recordset& rs) {
    balance("REAL_Picture_Print_Measure_Body_Balance_Judge", Sheet_Printer(), rs, kJapanPaper);
}

void REAL_Picture_Print_Measure_Body_Balance_Judge_KOR(platform::Recordset& rs) {
    balance("REAL_Picture_Print_Measure_Body_Balance_Judge_KOR", Sheet_Printer(), rs, kKoreaPaper);
}
void REAL_Picture_Print_Measure_Body_Balance_Judge_ENG(platform::Recordset& rs) {
    balance("REAL_Picture_Print_Measure_Body_Balance_Judge_ENG", Sheet_Printer(), rs, kEnglishPaper);
}

}  // namespace ModResultPrintDK2Real
