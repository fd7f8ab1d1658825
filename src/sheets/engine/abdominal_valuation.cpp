/*
 * Grades abdominal fat from a measurement row, marks the matching boxes and prints the sentence
 * and comments in a Korean or an English layout. Both drawers first read the two ratios and, when
 * both are 0, print only the not-measured comment. Otherwise Print_Valuation_Ticks fills in the
 * rest of the reading and returns the class that selects the texts after it. Font size and weight
 * carry over from one print to the next, so the order of the calls is part of the layout.
 */
#include "sheets/engine/abdominal_valuation.h"

#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/third_page_words.h"

namespace kit {

namespace {

// Gives an index into the five type words. The last one catches what the ranges leave over, which
// is a negative level or one above 15.
QString typeWord(const Korean_Valuation& k, int16_t level) {
    const int group = level >= 0 && level <= 4     ? 0
                      : level >= 5 && level <= 8   ? 1
                      : level >= 9 && level <= 10  ? 2
                      : level >= 11 && level <= 15 ? 3
                                                   : 4;
    return QString::fromUtf8(k.typeWords[group]);
}

// Both limits belong to the middle word: for a man 50 and 100 still give 적정, 49 gives 이하 and 101
// gives 이상. For a woman the middle runs from 40 to 80.
QString areaWord(int16_t vfa, bool male) {
    const int low = male ? 50 : 40, high = male ? 100 : 80;
    if (vfa < low) return QString::fromUtf8("이하");
    if (vfa > high) return QString::fromUtf8("이상");
    return QString::fromUtf8("적정");
}

}  // namespace

// The waist-hip ratio wins whenever it is not 0; the VSR limits are the same for both sexes.
// Limits count as normal: a man's 0.90 is class 2 and 0.92 is class 3, while a woman's 0.86 is
// already 3. The limits are floats like the readings, so a stored 0.9 compares equal to its limit.
int16_t Abdominal_Class(float whr, float vsr, bool male) {
    if (whr != 0) {
        const float low = male ? 0.75f : 0.7f, high = male ? 0.9f : 0.85f;
        return whr < low ? 1 : whr > high ? 3 : 2;
    }
    return vsr < 0.323f ? 1 : vsr > 0.399f ? 3 : 2;
}

// Gives 1 to 12 for classes 1 to 3. Level 9 with class 2 is group 2, so 3 * 2 + 2 = 8.
int16_t Abdominal_Comment_Number(int16_t level, int16_t abdominalClass) {
    const int group = level <= 4 ? 0 : level <= 8 ? 1 : level <= 10 ? 2 : 3;
    return static_cast<int16_t>(3 * group + abdominalClass);
}

// Fills only what measured() needs; level, area and sex keep their defaults until
// Print_Valuation_Ticks reads them.
Abdominal_Reading Read_Abdominal_Ratios(const platform::Recordset& rs) {
    Abdominal_Reading r;
    r.whr = static_cast<float>(Field_Val(rs, "whr_rate"));
    r.vsr = static_cast<float>(Field_Val(rs, "vsr"));
    return r;
}

// The ratios in r must be filled before the call, since the class is worked out from them. Level,
// sex and, if asked for, area are written back into r for the caller's sentence.
int16_t Print_Valuation_Ticks(platform::Canvas& target, const platform::Recordset& rs, Abdominal_Reading& r,
                              const Valuation_Ticks& b, bool readVfa, const QString& mark) {
    r.level = static_cast<int16_t>(Field_Whole(rs, "whr_level"));
    if (readVfa) r.vfa = static_cast<int16_t>(Field_Whole(rs, "vfa"));
    // Level 8 still takes the first box, level 9 the second.
    Print_At(target, b.levelX[r.level <= 8 ? 0 : 1], b.levelY, mark);
    r.male = Field_Text(rs, "sex") == QLatin1String("1");
    const int16_t abdominalClass = Abdominal_Class(r.whr, r.vsr, r.male);
    Print_At(target, b.classX[abdominalClass - 1], b.classY, mark);
    return abdominalClass;
}

void Draw_Korean_Valuation(platform::Canvas& target, const platform::Recordset& rs, const Korean_Valuation& k) {
    if (k.startSize) {
        target.SetFontBold(false);
        target.SetFontSize(*k.startSize);
    } else {
        target.SetFontBold(true);  // in the size the section before left
    }
    Abdominal_Reading r = Read_Abdominal_Ratios(rs);
    if (!r.measured()) {
        if (k.notMeasuredSize) target.SetFontSize(*k.notMeasuredSize);
        // With a start size the weight is not bold at this point and is set either way. Without
        // one the section is already bold, so only turning it off needs a call.
        if (k.startSize)
            target.SetFontBold(k.notMeasuredBold);
        else if (!k.notMeasuredBold)
            target.SetFontBold(false);
        Print_At(target, k.notMeasured.x, k.notMeasured.y, Get_DP_SECOND_FIXED_COMMENT(4));
        return;
    }
    if (k.startSize) target.SetFontBold(true);
    Valuation_Ticks ticks = k.ticks;
    // Works on a copy because the layout table is const. A ratio of 0 here means the class comes
    // from the VSR, and only the class 1 box moves.
    if (k.vsrLowX && r.whr == 0) ticks.classX[0] = *k.vsrLowX;
    const bool withArea = k.form == Valuation_Sentence::WithArea;
    // The area is read only for the sentence that prints it.
    const int16_t abdominalClass = Print_Valuation_Ticks(target, rs, r, ticks, withArea);
    const QString judgement = Get_DP_Abodominal_Fat_FIXED_COMMENT(abdominalClass, 0);
    // The "|" marks where Print_Pieces breaks the text: before the judgement in the form with the
    // area, after the level clause in the other.
    const QString sentence =
        withArea ? QString::fromUtf8("고객님은 현재 내장지방레벨이 ") + platform::vbFormat(int(r.level), "#0") +
                       QString::fromUtf8(" 단계로 ") + typeWord(k, r.level) + QString::fromUtf8(k.areaJoin) +
                       QString::number(r.vfa) + QString::fromUtf8(k.areaUnit) + areaWord(r.vfa, r.male) +
                       QString::fromUtf8("에 속하며, 복부비만율(W.H.R.)이 ") + platform::vbFormat(r.whr, "#0.00") +
                       QString::fromUtf8("(으)로|") + judgement + QString::fromUtf8("입니다.")
                 : QString::fromUtf8("고객은 현재 내장 지방 레벨이 ") + QString::number(r.level) +
                       QString::fromUtf8("단계로 ") + typeWord(k, r.level) + QString::fromUtf8(" 이고,|") +
                       QString::fromUtf8("복부비만율(W.H.R.)이 ") + platform::vbFormat(r.whr, "#0.00") +
                       QString::fromUtf8("(으)로 ") + judgement + QString::fromUtf8("입니다.");
    target.SetFontSize(k.sentenceSize);
    target.SetFontBold(false);
    Print_Pieces(target, sentence, k.sentence.x, k.sentence.y, k.sentenceStep);
    // Classes 2 and 3 share one height and one slice length.
    const int byClass = abdominalClass == 1 ? 0 : 1;
    if (k.comments.section) {
        const QString comment = GetString_ofINI(k.comments.section, k.comments.keys[abdominalClass - 1], QString());
        // A missing key gives an empty text, which holds no "|" and so prints nothing.
        if (comment.contains(QLatin1Char('|')))
            Print_Pieces(target, comment, k.commentX, k.commentY[byClass], k.comments.step);
    } else {
        const QString comment = Get_DP_Abodominal_Fat_FIXED_COMMENT(abdominalClass, -1);
        if (!comment.isEmpty())
            Print_Slices(target, comment, k.commentX, k.commentY[byClass], k.commentSlice[byClass], 4);
    }
    // Without a size of its own, fixed comment 3 keeps the sentence's size.
    if (k.fixedSize) target.SetFontSize(*k.fixedSize);
    Print_At(target, k.fixed.x, k.fixed.y, Get_DP_SECOND_FIXED_COMMENT(3));
    if (!k.withClosing) return;
    target.SetFontSize(k.closingSize);
    const QString closing = Get_DP_SECOND_FIXED_COMMENT(5);
    if (!closing.isEmpty()) Print_Slices(target, closing, k.closing.x, k.closing.y, 85, 4);
}

void Draw_English_Valuation(platform::Canvas& target, const platform::Recordset& rs, const English_Valuation& e) {
    if (e.startSize) target.SetFontSize(*e.startSize);
    target.SetFontBold(true);
    Abdominal_Reading r = Read_Abdominal_Ratios(rs);
    if (!r.measured()) {
        target.SetFontSize(e.notMeasuredSize);
        Print_At(target, e.notMeasured.x, e.notMeasured.y, Get_DP_SECOND_FIXED_COMMENT(4));
        return;
    }
    // The English sentence has no area, so vfa is not read and stays 0.
    const int16_t abdominalClass = Print_Valuation_Ticks(target, rs, r, e.ticks, false);
    target.SetFontSize(e.sentenceSize);
    target.SetFontBold(false);
    // The sentence as Language.ini words it, the level at %1 and the ratio at %2.
    const QString sentence = GetString_ofINI("INI_JPN_RESULT_PAGE", "strVisceralWhrSentence",
                                             "Your visceral fat level is %1 steps and W.H.R. is %2.");
    // Both values go in through one arg call, which replaces the two markers in a single pass.
    Print_At(target, e.sentence.x, e.sentence.y,
             sentence.arg(platform::vbFormat(int(r.level), "#0"), platform::vbFormat(r.whr, "#0.00")));
    // Here the comment depends on level and class together: level 12 with class 3 asks for number
    // 12. The Korean layout asks by class alone.
    const QString comment = Get_DP_Abodominal_Fat_FIXED_COMMENT(Abdominal_Comment_Number(r.level, abdominalClass), -1);
    if (!comment.isEmpty()) Print_Pieces(target, comment, e.comment.x, e.comment.y, 3.5);
}

}  // namespace kit
