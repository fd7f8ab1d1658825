/*
 * Marks whether a person's arms and legs are balanced and prints the comment blocks that go with
 * the result, all placed by a Body_Balance table. Draw_Body_Balance opens the error scope and
 * wraps it in Steps, which every helper takes, so the table alone decides whether an error ends
 * one step or the whole section. drawBalance reads the four limb values, judges the pair means,
 * forms the ratios, prints the marks and then the blocks. The arm and leg limit records are shared
 * globals that must be filled before this section runs.
 */
#include "sheets/engine/body_balance.h"

#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"
#include "sheets/engine/third_page_words.h"

#include <utility>

namespace kit {

namespace {

// Runs the steps of a section in its error scope, or bare when it has none.
struct Steps {
    SectionRun& run;
    bool ownErrorScope;
    template <class Step>
    bool operator()(Step&& s) const {
        if (ownErrorScope) return run.step(std::forward<Step>(s));
        // Run bare, an error leaves the step and drawBalance with it, so nothing after it is
        // printed.
        std::forward<Step>(s)();
        return true;
    }
};

void setFont(platform::Canvas& target, const Balance_Font& f) {
    target.SetFontSize(f.size);
    target.SetFontBold(f.bold);
}

void printLines(platform::Canvas& target, const Body_Balance& l, const QString& text, const Balance_Block& b,
                const Balance_Font& font) {
    switch (l.rule) {
    case Balance_Line_Rule::Slices:
        Print_Slices(target, text, b.x, b.y, b.leadWidths, b.sliceWidth > 0 ? b.sliceWidth : l.sliceWidth, 4);
        break;
    case Balance_Line_Rule::Pieces:
        // With piecesNeedBar a text without "|" prints nothing at all.
        if (l.piecesNeedBar && !text.contains(QLatin1Char('|'))) break;
        // The body-type block is recognised by its address: b has to be l.bodyType itself, as a
        // copy of it would get the step 3.5 instead of bodyTypeStep.
        Print_Pieces(target, text, b.x, b.y, &b == &l.bodyType ? l.bodyTypeStep.value_or(3.5) : 3.5);
        break;
    case Balance_Line_Rule::Wrapped:
        Print_Align_Text(target, text, static_cast<float>(b.x), static_cast<float>(b.y), 111, 1, 1,
                         static_cast<float>(font.size), QStringLiteral("Simsun"), font.bold);
        break;
    }
}

// A block's comment in the comment font (the wrapped rule brings its own). An
// empty comment prints nothing; the font is still set where the layout says so.
void printComment(const Steps& step, platform::Canvas& target, const Body_Balance& l, const Balance_Block& b,
                  const QString& comment, const Balance_Font& font, bool setsFont = true) {
    if (comment.isEmpty() && !l.commentFontWhenEmpty) return;
    step([&] {
        if (l.rule != Balance_Line_Rule::Wrapped && setsFont) setFont(target, font);
        if (!comment.isEmpty()) printLines(target, l, comment, b, font);
    });
}

void printTitle(const Steps& step, platform::Canvas& target, const Body_Balance& l, const Balance_Title& t) {
    // The key wins where a title has both a key and a text.
    if (!t.text && !t.iniKey) return;
    step([&] {
        setFont(target, l.titleFont);
        const QString title = t.iniKey ? GetString_ofINI("INI_JPN_RESULT_PAGE", t.iniKey, QString())
                                       : Sheet_Word(t.text);
        Print_At(target, t.x, t.y, title);
    });
}

void printBlock(const Steps& step, platform::Canvas& target, const Body_Balance& l, const Balance_Block& b,
                const QString& comment, const Balance_Font& font) {
    printTitle(step, target, l, b.title);
    printComment(step, target, l, b, comment, font);
}

// A balance ratio of the pair, or none (logged under the procedure's name) when
// the left value is 0.
std::optional<float> ratio(const Steps& step, float right, float left) {
    std::optional<float> r;
    // In an error scope the division error ends only this step and r stays empty; run bare, it
    // passes through to the caller of the section.
    step([&] { r = Balance_Ratio(right, left); });
    return r;
}

QString edemaNote(const Balance_Edema_Note& e) {
    return GetString_ofINI("INI_BODY_TYPE_EDEMA", e.key, QString::fromUtf8(e.fallback));
}

// The body-type block: its title, then the comment of the body-type cell or,
// for an edema measurement where the layout has one, the edema note.
void printBodyType(const Steps& step, platform::Canvas& target, const platform::Recordset& rs,
                   const Body_Balance& l) {
    printTitle(step, target, l, l.bodyType.title);
    const Balance_Font font = l.bodyTypeFont.value_or(l.commentFont);
    bool edema = false;
    // Read only where the layout has an edema note. If the step fails, edema stays false and the
    // ordinary comment is printed.
    if (l.edema) step([&] { edema = Field_Whole(rs, "bujong_judge") == 3; });
    // The one-line note goes round printComment, so neither the line rule nor the block's widths
    // apply to it.
    if (edema && l.edema->onePiece) {
        step([&] {
            if (l.edema->font.name || l.edema->font.size != 0)
                Set_Panel_Font(target, l.edema->font);
            else
                setFont(target, font);
            Print_At(target, l.bodyType.x, l.bodyType.y + l.edema->dy, edemaNote(*l.edema));
        });
        return;
    }
    QString comment;
    if (edema)
        comment = edemaNote(*l.edema);
    else
        step([&] {
            const QString code = Trim_Blanks(Field_Text(rs, "fat_xy"));
            if (l.poundRecord) {
                // The pound record's code is the cell index 0 to 19 of its own 4 x 5
                // chart, which runs through the body types 1 to 20 in their order (a
                // code that is no number stands for the first cell).
                bool number = false;
                const int index = code.toInt(&number);
                // Code "0" gives body type 1 and code "19" gives body type 20.
                comment = Get_Body_Fat_TYPE_DP_Judge_Comment(static_cast<int16_t>(number ? index + 1 : 1));
                return;
            }
            const Body_Type_Codes cell = Body_Type_Codes_Of(code);
            comment = Get_Body_Type_From_FATTYPE(cell.head, cell.tail);
        });
    printComment(step, target, l, l.bodyType, comment, font);
}

// The body-type block and the BMI comment of a layout without limbs.
void drawComments(const Steps& step, platform::Canvas& target, const platform::Recordset& rs,
                  const Body_Balance& l) {
    printBodyType(step, target, rs, l);
    QString bmi;
    step([&] {
        // The section name alone decides the source; a key without a section is ignored.
        bmi = l.bmiKey.section ? GetString_ofINI(l.bmiKey.section, l.bmiKey.key, QString())
                               : Get_DP_SECOND_FIXED_COMMENT(1);
    });
    printTitle(step, target, l, l.bmi.title);
    printComment(step, target, l, l.bmi, bmi, l.commentFont, !l.bmiFontKept);
}

void drawBalance(const Steps& step, platform::Canvas& target, const platform::Recordset& rs,
                 const Body_Balance& l) {
    if (!l.limbs) {
        drawComments(step, target, rs, l);
        return;
    }
    float leftArm = 0, rightArm = 0, leftLeg = 0, rightLeg = 0;
    const bool pounds = l.poundRecord;
    // Each limb is read in its own step: in an error scope a failed read leaves that limb at 0 and
    // the others are still read. A left limb of 0 then has no ratio and its pair is marked
    // unbalanced.
    step([&] { leftArm = Two_Decimals(rs, pounds ? "left_hand_bmf" : "left_hand_muscle"); });
    step([&] { rightArm = Two_Decimals(rs, pounds ? "right_hand_mbf" : "right_hand_muscle"); });
    step([&] { leftLeg = Two_Decimals(rs, pounds ? "left_foot_mbf" : "left_foot_muscle"); });
    step([&] { rightLeg = Two_Decimals(rs, pounds ? "right_foot_mbf" : "right_foot_muscle"); });
    const MeasureInfo_Part_Structure& arms = pounds ? MeasureInfo_LBM_PART_Arm : MeasureInfo_SLM_PART_Arm;
    const MeasureInfo_Part_Structure& legs = pounds ? MeasureInfo_LBM_PART_Foot : MeasureInfo_SLM_PART_Foot;
    const float armMean = Set_Decimal_Point_Cut_Off((leftArm + rightArm) / 2, 2);
    const float legMean = Set_Decimal_Point_Cut_Off((leftLeg + rightLeg) / 2, 2);
    // Judged even where judgeRows is absent, because the segmental comment below takes both judges
    // as well.
    const int16_t armJudge =
        Get_Compare_Measure_Data_Judge(arms.low_limit, arms.top_limit, armMean);
    const int16_t legJudge = Get_Compare_Measure_Data_Judge(legs.low_limit, legs.top_limit, legMean);
    const QString mark = QString::fromUtf8(l.mark);
    if (l.judgeRows) {
        // The judge is used directly as the index into the three rows, so it has to stay within 0
        // to 2.
        step([&] { Print_At(target, l.armX, l.judgeRows->y[static_cast<size_t>(armJudge)], mark); });
        step([&] { Print_At(target, l.legX, l.judgeRows->y[static_cast<size_t>(legJudge)], mark); });
    }
    // Formed after the development marks, so that without an error scope a left value of 0 ends
    // the section with those marks already printed.
    const std::optional<float> armRatio = ratio(step, rightArm, leftArm);
    const std::optional<float> legRatio = ratio(step, rightLeg, leftLeg);
    // A missing ratio counts as unbalanced, which also keeps the optional from being read while
    // empty.
    const bool armsBalanced = armRatio && Arms_Balanced(*armRatio);
    const bool legsBalanced = legRatio && Legs_Balanced(*legRatio);

    step([&] { Print_At(target, l.armX, armsBalanced ? l.balancedY : l.unbalancedY, mark); });
    step([&] { Print_At(target, l.legX, legsBalanced ? l.balancedY : l.unbalancedY, mark); });

    printBodyType(step, target, rs, l);
    printBlock(step, target, l, l.bmi, Get_DP_SECOND_FIXED_COMMENT(1), l.commentFont);
    printBlock(step, target, l, l.segmental, Get_Body_Growth_Grade(armJudge, legJudge, armsBalanced, legsBalanced),
               l.commentFont);
    if (l.abdominal) printBlock(step, target, l, *l.abdominal, Get_DP_SECOND_FIXED_COMMENT(2), l.commentFont);
    if (l.closing) printBlock(step, target, l, *l.closing, Get_DP_SECOND_FIXED_COMMENT(3), l.commentFont);
}

}  // namespace

void Draw_Body_Balance(const char* name, platform::Canvas& target, platform::Recordset& rs, const Body_Balance& l) {
    SectionRun run(name, &target);
    drawBalance(Steps{run, l.ownErrorScope}, target, rs, l);
}


// The rounding is done by formatting the number and reading the text back: 2.346 becomes "2.35"
// and then 2.35. A text that does not read back as a number gives 0.
float Two_Decimals(const platform::Recordset& rs, const char* column) {
    if (Field_Text(rs, column).isEmpty()) return 0;
    const QString text = platform::vbFormat(static_cast<float>(Field_Val(rs, column)), "#0.00");
    return static_cast<float>(platform::vbCDbl(text).value_or(0));
}

float Balance_Ratio(float right, float left) {
    // A left value of 0 leaves the ratio undefined: tested before dividing.
    if (left == 0) throw SheetError(11, "Division by zero");
    // Equal sides give 200. A right value of 3 and a left of 4 give 0.75 x 200 = 150, outside the
    // range of both arms and legs.
    return Set_Decimal_Point_Cut_Off(right / left * 200.0f, 0);
}
// Both ends count as balanced. 190 to 210 lets the right arm differ from the left by 5 percent of
// the left.
bool Arms_Balanced(float ratio) { return ratio >= 190 && ratio <= 210; }
// Half the tolerance of the arms, 2.5 percent either way: a ratio of 192 is balanced for arms but
// not for legs.
bool Legs_Balanced(float ratio) { return ratio >= 195 && ratio <= 205; }

}  // namespace kit
