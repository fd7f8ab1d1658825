// The abdominal fat section of the DELKAR DORE II third page and of the
// Japanese second page: a tick in the visceral-level box, a tick in the
// abdominal-class box, and the comments: on the third page the sentence with
// the measured values and the judgement comment (in KOREA also the fixed
// comments), on the Japanese page the fixed comments and the level comment.
// The procedures have no error handler: an error ends the section and the page
// entry logs it under its own name.
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace {

// The two boxes of the visceral level and the three of the abdominal class.
struct Box_Ticks {
    double levelX[2];
    double levelY;
    double classX[3];
    double classY;
};
constexpr Box_Ticks kKoreaScreenBoxes{{20.7, 45.1}, 226.8, {13.6, 36.2, 57.1}, 262.9};
constexpr Box_Ticks kKoreaPaperBoxes{{21.2, 45.6}, 226.8, {14.1, 36.7, 57.6}, 262.9};
constexpr Box_Ticks kEnglishBoxes{{17, 46.5}, 226.6, {13.5, 38.3, 64}, 246.2};
constexpr Box_Ticks kChinaBoxes{{21.2, 45.6}, 225.8, {14.1, 36.7, 57.6}, 261.9};

// What the section reads of the row.
struct Abdominal_Row {
    float whr = 0, vsr = 0;
    int16_t level = 0, vfa = 0;
    bool male = false;
    bool measured() const { return whr != 0 || vsr != 0; }
};
Abdominal_Row readRatios(const platform::Recordset& rs) {
    Abdominal_Row r;
    r.whr = static_cast<float>(kit::Field_Val(rs, "whr_rate"));
    r.vsr = static_cast<float>(kit::Field_Val(rs, "vsr"));
    return r;
}

// Reads the level and sex, prints both ticks (`mark`) and gives the class.
int16_t printTicks(platform::Canvas& target, const platform::Recordset& rs, Abdominal_Row& r, const Box_Ticks& b,
                   bool readVfa, const QString& mark = QStringLiteral("v")) {
    r.level = static_cast<int16_t>(kit::Field_Whole(rs, "whr_level"));
    if (readVfa) r.vfa = static_cast<int16_t>(kit::Field_Whole(rs, "vfa"));
    third_page::Print_At(target, b.levelX[r.level <= 8 ? 0 : 1], b.levelY, mark);
    r.male = kit::Field_Text(rs, "sex") == QLatin1String("1");
    const int16_t abdominalClass = third_page::Abdominal_Class(r.whr, r.vsr, r.male);
    third_page::Print_At(target, b.classX[abdominalClass - 1], b.classY, mark);
    return abdominalClass;
}

QString visceralTypeWord(int16_t level) {
    if (level >= 0 && level <= 4) return QString::fromUtf8("피하형");
    if (level >= 5 && level <= 8) return QString::fromUtf8("균형형");
    if (level >= 9 && level <= 10) return QString::fromUtf8("경계형");
    if (level >= 11 && level <= 15) return QString::fromUtf8("내장비만");
    return QString::fromUtf8("고도내장비만");
}
QString areaWord(int16_t vfa, bool male) {
    const int low = male ? 50 : 40, high = male ? 100 : 80;
    if (vfa < low) return QString::fromUtf8("이하");
    if (vfa > high) return QString::fromUtf8("이상");
    return QString::fromUtf8("적정");
}

// What the KOREA printer procedure does differently.
struct Korea_Target {
    const Box_Ticks& boxes;
    const char* areaJoin;     // where the sentence breaks around "면적은"
    double sentenceSize;
    int commentSlice;
    double closingSize, closingX;
};
const Korea_Target kKoreaScreen{kKoreaScreenBoxes, "이고,  내장지방|면적은 ", 9, 39, 7.5, 8};
const Korea_Target kKoreaPaper{kKoreaPaperBoxes, "이고, 내장지방 면적은| ", 8, 42, 7, 6};

void abdominalKorea(platform::Canvas& target, const platform::Recordset& rs, const Korea_Target& k) {
    target.SetFontBold(true);  // in the size the body balance section left
    Abdominal_Row r = readRatios(rs);
    if (!r.measured()) {
        third_page::Print_At(target, 91.7, 230, Get_DP_SECOND_FIXED_COMMENT(4));
        return;
    }
    const int16_t abdominalClass = printTicks(target, rs, r, k.boxes, true);
    const QString judgement = Get_DP_Abodominal_Fat_FIXED_COMMENT(abdominalClass, 0);
    const QString sentence = QString::fromUtf8("고객님은 현재 내장지방레벨이 ") + platform::vbFormat(int(r.level), "#0") +
                             QString::fromUtf8(" 단계로 ") + visceralTypeWord(r.level) + QString::fromUtf8(k.areaJoin) +
                             QString::number(r.vfa) + QString::fromUtf8("cm²(으)로 ") + areaWord(r.vfa, r.male) +
                             QString::fromUtf8("에 속하며, 복부비만율(W.H.R.)이 ") + platform::vbFormat(r.whr, "#0.00") +
                             QString::fromUtf8("(으)로|") + judgement + QString::fromUtf8("입니다.");
    target.SetFontSize(k.sentenceSize);
    target.SetFontBold(false);
    third_page::Print_Pieces(target, sentence, 92, 203, 3.5);
    const QString comment = Get_DP_Abodominal_Fat_FIXED_COMMENT(abdominalClass, -1);
    if (!comment.isEmpty()) third_page::Print_Slices(target, comment, 92, 217, k.commentSlice, 4);
    target.SetFontSize(9);
    third_page::Print_At(target, 91.7, 265, Get_DP_SECOND_FIXED_COMMENT(3));
    target.SetFontSize(k.closingSize);
    const QString closing = Get_DP_SECOND_FIXED_COMMENT(5);
    if (!closing.isEmpty()) third_page::Print_Slices(target, closing, k.closingX, 274, 85, 4);
}

void abdominalEnglish(platform::Canvas& target, const platform::Recordset& rs, bool printer) {
    if (printer) target.SetFontSize(9);
    target.SetFontBold(true);
    Abdominal_Row r = readRatios(rs);
    if (!r.measured()) {
        target.SetFontSize(printer ? 8 : 9);
        third_page::Print_At(target, 91, 238.5, Get_DP_SECOND_FIXED_COMMENT(4));
        return;
    }
    const int16_t abdominalClass = printTicks(target, rs, r, kEnglishBoxes, false);
    target.SetFontSize(printer ? 8 : 9);
    target.SetFontBold(false);
    third_page::Print_At(target, 91, 235,
                         "Your visceral fat level is " + platform::vbFormat(int(r.level), "#0") +
                             " steps and W.H.R. is " + platform::vbFormat(r.whr, "#0.00") + ".");
    const QString comment =
        Get_DP_Abodominal_Fat_FIXED_COMMENT(third_page::Abdominal_Comment_Number(r.level, abdominalClass), -1);
    if (!comment.isEmpty()) third_page::Print_Pieces(target, comment, 91, 238.5, 3.5);
}

void abdominalChina(platform::Canvas& target, const platform::Recordset& rs) {
    target.SetFontBold(true);
    Abdominal_Row r = readRatios(rs);
    if (!r.measured()) {
        target.SetFontSize(10);
        third_page::Print_At(target, 91, 238.5, Get_DP_SECOND_FIXED_COMMENT(4));
        return;
    }
    const int16_t abdominalClass = printTicks(target, rs, r, kChinaBoxes, false);
    QString sentence = Get_DP_Abodominal_Fat_FIXED_COMMENT(0, -1);
    sentence.replace(QLatin1String("%LEVEL"), platform::vbFormat(int(r.level), "#0"));
    sentence.replace(QLatin1String("%WHR"), platform::vbFormat(r.whr, "#0.00"));
    target.SetFontSize(10);
    target.SetFontBold(false);
    third_page::Print_At(target, 91, 235, sentence);
    const QString comment =
        Get_DP_Abodominal_Fat_FIXED_COMMENT(third_page::Abdominal_Comment_Number(r.level, abdominalClass), -1);
    if (!comment.isEmpty()) Print_Align_Text(target, comment, 91, 239.5, 111, 1, 1, 10, QStringLiteral("Simsun"), false);
}

// JAPAN second page: the heading and fixed comment 2, then with a ratio measured
// the two marks, the level comment and fixed comment 3, without one fixed comment 4.
void abdominalJapan(platform::Canvas& target, const platform::Recordset& rs, bool printer) {
    target.SetFontBold(true);  // in the size the body balance section left
    Abdominal_Row r = readRatios(rs);
    if (r.measured()) printTicks(target, rs, r, kKoreaPaperBoxes, false, QStringLiteral("V"));
    target.SetFontSize(12);
    target.SetFontBold(true);
    third_page::Print_At(target, 91.7, 203, GetString_ofINI("INI_JPN_RESULT_PAGE", "strSecondPageMVF", QString()));
    target.SetFontSize(printer ? 8 : 9);
    target.SetFontBold(false);
    third_page::Print_Slices(target, Get_DP_SECOND_FIXED_COMMENT(2), 92, 209, 33, 4);
    if (!r.measured()) {
        third_page::Print_At(target, 91.7, 230, Get_DP_SECOND_FIXED_COMMENT(4));
        return;
    }
    third_page::Print_Slices(target, Get_DP_WHR_LEVEL_COMMENT(r.level), 92, 240, 33, 4);
    third_page::Print_At(target, 91.7, 265, Get_DP_SECOND_FIXED_COMMENT(3));
}

// The trace line and the note of a section that has no error scope of its own.
platform::Canvas& opened(const char* name, platform::Canvas& target) {
    kit::SectionRun trace(name, &target);
    return target;
}

}  // namespace

namespace third_page {

int16_t Abdominal_Class(float whr, float vsr, bool male) {
    if (whr != 0) {
        const float low = male ? 0.75f : 0.7f, high = male ? 0.9f : 0.85f;
        return whr < low ? 1 : whr > high ? 3 : 2;
    }
    return vsr < 0.323f ? 1 : vsr > 0.399f ? 3 : 2;
}

int16_t Abdominal_Comment_Number(int16_t level, int16_t abdominalClass) {
    const int group = level <= 4 ? 0 : level <= 8 ? 1 : level <= 10 ? 2 : 3;
    return static_cast<int16_t>(3 * group + abdominalClass);
}

}  // namespace third_page

namespace ModResultPrintDK2 {

void Picture_Print_Measure_Body_Abdominal_fat_KOR(platform::Recordset& rs) {
    abdominalKorea(opened("Picture_Print_Measure_Body_Abdominal_fat_KOR", Sheet_Page_Canvas(Sheet_Page::Third)), rs,
                   kKoreaScreen);
}
void Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs) {
    abdominalEnglish(opened("Picture_Print_Measure_Body_Abdominal_fat_ENG", Sheet_Page_Canvas(Sheet_Page::Third)),
                     rs, false);
}
void Picture_Print_Measure_Body_Abdominal_fat_CHN(platform::Recordset& rs, int16_t intTarget) {
    abdominalChina(opened("Picture_Print_Measure_Body_Abdominal_fat_CHN", third_page::Target_Of_Code(intTarget)), rs);
}

void Picture_Print_Measure_Body_Abdominal_fat(platform::Recordset& rs) {
    abdominalJapan(opened("Picture_Print_Measure_Body_Abdominal_fat", Sheet_Page_Canvas(Sheet_Page::Second)), rs,
                   false);
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

void REAL_Picture_Print_Measure_Body_Abdominal_fat(platform::Recordset& rs) {
    abdominalJapan(opened("REAL_Picture_Print_Measure_Body_Abdominal_fat", Sheet_Printer()), rs, true);
}

void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR(platform::Recordset& rs) {
    abdominalKorea(opened("REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR", Sheet_Printer()), rs, kKoreaPaper);
}
void REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs) {
    abdominalEnglish(opened("REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG", Sheet_Printer()), rs, true);
}

}  // namespace ModResultPrintDK2Real
