// The abdominal-fat block of the OBRU and MIRDA page 2: a "v" in the level
// column and in the ratio column, the sentence of the level, its type and the
// ratio's judgement, and the comments. OBRU judges the W.H.R. (the V.S.R. without
// one) by the kit's abdominal class, with its words and comments from the
// comment database; it has no error handler of its own, so an error ends it and
// reaches the page entry. MIRDA judges the W.H.R. alone with Language.ini texts.
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/abdominal_valuation.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/third_page_words.h"
#include "sheets/obru_mirda/obru_mirda_second_sections.h"

#include <QStringList>

#include <cmath>

namespace {

// The screen side draws on the page 2 canvas, while the printer side uses whatever page the
// printer is on, so the page has to be chosen before the call.
platform::Canvas& target(bool printer) { return printer ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::Second); }

// The ratio columns' x: under, optimal, over.
constexpr double kClassX[3] = {14, 36.5, 57.5};

// Bands are closed at both ends: 8 is still the second word, 9 the third. A level outside 0 to 15,
// negative ones included, falls through to the last word.
const char* obruTypeWord(int level) {
    if (level >= 0 && level <= 4) return "피하형";
    if (level >= 5 && level <= 8) return "균형형";
    if (level >= 9 && level <= 10) return "경계형";
    if (level >= 11 && level <= 15) return "내장비만";
    return "고도내장비만";
}

// The font is set before the row check, so an empty recordset still leaves the target's font
// changed. With a row, either ratio being non-zero brings the marks, sentence and comment; the
// fixed comment at the end is drawn in both cases.
void obru(bool printer, platform::Recordset& rs) {
    platform::Canvas& c = target(printer);
    if (printer) c.SetFontName(QString::fromUtf8("굴림"));
    c.SetFontBold(false);
    c.SetFontSize(9);
    if (!kit::Has_Row(rs)) return;
    const float whr = static_cast<float>(kit::Field_Val(rs, "whr_rate"));
    const float vsr = static_cast<float>(kit::Field_Val(rs, "vsr"));
    int16_t fixedNumber = 4;
    double fixedY = 150;
    if (whr != 0 || vsr != 0) {
        c.SetFontBold(true);
        // With the default rounding mode halves go to the even number, so 8.5 becomes 8 and keeps
        // the left mark, while 9.5 becomes 10.
        const int level = static_cast<int>(std::nearbyint(kit::Field_Val(rs, "mvf_level")));
        // nearbyint does the rounding and llround only converts: 100.5 gives 100, where llround
        // alone would give 101.
        const long long area = std::llround(std::nearbyint(kit::Field_Val(rs, "vfa")));
        const bool japan = strMultiCountry == QLatin1String("JAPAN");
        const bool male = kit::Field_Text(rs, "sex") == QLatin1String("1");
        kit::Print_At(c, (level > 8 ? 45.5 : 21.2) - (japan ? 0.5 : 0), 166.5, QStringLiteral("v"));
        // Used below as a one-based index into kClassX, so it must be 1 to 3; class 2 puts the
        // mark at 36.5 before the country shift.
        const int16_t abdominalClass = kit::Abdominal_Class(whr, vsr, male);
        const QString judgement = Get_DP_Abodominal_Fat_FIXED_COMMENT(abdominalClass, 0);
        const double limit = male ? 100 : 80;
        // Both limits belong to the middle word: for a male 50 and 100 are still "적정", 49 is "이하"
        // and 101 is "이상". For the other sex the band is 40 to 80.
        const char* areaWord = area < limit / 2 ? "이하" : area > limit ? "이상" : "적정";
        const double classX = kClassX[abdominalClass - 1];
        kit::Print_At(c, japan ? classX - 0.5 : classX + 0.2, 196.5, QStringLiteral("v"));
        const QString sentence = QString::fromUtf8("고객님은 현재 내장지방레벨이 ") + platform::vbFormat(level, "#0") +
                                 QString::fromUtf8(" 단계로 ") + QString::fromUtf8(obruTypeWord(level)) +
                                 QString::fromUtf8(printer ? "이고,  내장지방 면적은|" : "이고,  내장지방 면적은| ") +
                                 QString::number(area) + QString::fromUtf8("cm²(으)로 ") + QString::fromUtf8(areaWord) +
                                 QString::fromUtf8("에 속하며, 복부비만율(W.H.R.)이 ") + platform::vbFormat(whr, "#0.00") +
                                 QString::fromUtf8("(으)로|") + judgement + QString::fromUtf8("입니다.");
        c.SetFontSize(printer ? 8 : 9);
        c.SetFontBold(false);
        kit::Print_Pieces(c, sentence, 90, 143, 3.5);
        const QString comment = Get_DP_Abodominal_Fat_FIXED_COMMENT(abdominalClass, -1);
        if (!comment.isEmpty()) kit::Print_Slices(c, comment, 90, printer ? 156 : 155, printer ? 44 : 40, 4);
        fixedNumber = 3;
        fixedY = 200;
    }
    // Without a ratio this is comment 4 at y 150, in the space the sentence would take; after a
    // judgement it is comment 3 at y 200, below the rest.
    kit::Print_At(c, 90, fixedY, Get_DP_SECOND_FIXED_COMMENT(fixedNumber));
}

// Values shared between steps are declared outside them with defaults, so a later step reads a
// defined value even if an earlier one assigned nothing.
void mirda(const char* name, bool printer, platform::Recordset& rs) {
    platform::Canvas& c = target(printer);
    kit::SectionRun run(name, &c);
    if (!kit::Has_Row(rs)) return;
    const char* const section = "MIRDA_SECOND_PAGE_COMMENT";
    float whr = 0;
    run.step([&] { whr = static_cast<float>(kit::Field_Val(rs, "whr_rate")); });
    // Zero means no ratio: one sentence is printed in the target's current font and no mark is
    // drawn.
    if (whr == 0) {
        run.step([&] { kit::Print_At(c, 90, 150, GetString_ofINI("MIRDA_FIX_COMMENT", "strMIRDAFixCommentNotJudge", QString())); });
        return;
    }
    float low = 0, top = 0;  // a Null sex judges every ratio over
    run.step([&] {
        if (kit::Field_Is_Null(rs, "sex")) return;
        const bool male = kit::Field_Text(rs, "sex") == QLatin1String("1");
        // The limits are floats because the ratio is one. A ratio of 0.85 held as float is
        // slightly above the double 0.85 and would be judged over at the limit itself.
        low = male ? 0.75f : 0.7f;
        top = male ? 0.9f : 0.85f;
    });
    int level = 0;
    // The fraction is dropped, not rounded as in the OBRU block: 8.9 stays 8 here and keeps the
    // left mark.
    run.step([&] { level = static_cast<int>(std::trunc(kit::Field_Val(rs, "mvf_level"))); });
    run.step([&] {
        c.SetFontName(QStringLiteral("MS Sans Serif"));
        c.SetFontBold(true);
        c.SetFontSize(8.25);
        // A level below 1 is marked in the right column together with those above 8, matching type
        // 5 below.
        kit::Print_At(c, level < 1 || level > 8 ? 45.5 : 21.2, 166.5, QStringLiteral("v"));
    });
    const int type = level >= 1 && level <= 4 ? 1 : level >= 5 && level <= 8 ? 2 : level >= 9 && level <= 10 ? 3
                   : level >= 11 && level <= 15 ? 4 : 5;
    // One index picks both the mark's column and the word in the text keys. Limits count as
    // optimal: a male 0.90 gives 1, and 0.92 gives 2, so x 57.5 and "Over".
    const int judged = whr < low ? 0 : whr > top ? 2 : 1;
    const char* const words[3] = {"Under", "Optimal", "Over"};
    run.step([&] { kit::Print_At(c, kClassX[judged], 196.5, QStringLiteral("v")); });
    // Replaces the mark's bold face; the text steps below set no font and rely on this one.
    run.step([&] {
        c.SetFontName(QString::fromUtf8("굴림"));
        c.SetFontBold(false);
        c.SetFontSize(printer ? 8 : 9);
    });
    run.step([&] {
        // Level 7 is type 2 and reads "strMIRDAAbdominalFatType2". If that text is empty, the
        // ratio line below is skipped too.
        const QString typeText = GetString_ofINI(section, "strMIRDAAbdominalFatType" + QString::number(type), QString());
        if (typeText.isEmpty()) return;
        kit::Print_At(c, 90, 143, QString::fromUtf8("고객은 현재 내장 지방 레벨이 ") + QString::number(level) +
                                      QString::fromUtf8("단계로 ") + typeText + QString::fromUtf8(" 이고,"));
        kit::Print_At(c, 90, 146.5,
                      QString::fromUtf8("복부비만율(W.H.R.)이 ") + platform::vbFormat(whr, "#0.00") + QString::fromUtf8("(으)로 ") +
                          GetString_ofINI(section, QString("strMIRDAAbdominalFatType") + words[judged], QString()) +
                          QString::fromUtf8("입니다."));
    });
    run.step([&] {
        const QString comment =
            GetString_ofINI(section, QString("strMIRDAAbdominalFatComment") + words[judged], QString());
        // Only a text holding at least one "|" is printed, so a one-line comment needs the
        // separator to appear.
        if (comment.contains(QLatin1Char('|'))) kit::Print_Pieces(c, comment, 90, 152, 3.5);
    });
    run.step([&] { kit::Print_At(c, 90, 200, GetString_ofINI("MIRDA_FIX_COMMENT", "strMIRDAFixCommentVFALevel", QString())); });
}

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(platform::Recordset& rs) { obru(false, rs); }
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(platform::Recordset& rs) { obru(true, rs); }
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Abdominal_Fat_Judge_Comment(platform::Recordset& rs) {
    mirda("MIRDA_Picture_Print_Abdominal_Fat_Judge_Comment", false, rs);
}
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
// Paper differs from the screen only in the target, the 8-point text and the run's name.
void MIRDA_REAL_Picture_Print_Abdominal_Fat_Judge_Comment(platform::Recordset& rs) {
    mirda("MIRDA_REAL_Picture_Print_Abdominal_Fat_Judge_Comment", true, rs);
}
}  // namespace ModResultPrintMIRDAReal
