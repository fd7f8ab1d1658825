// The abdominal analysis of PYRANO DORE page 1 (lower left), drawn when the
// measurement has a waist-hip or visceral-subcutaneous ratio: the visceral-fat
// level bar, the ratio bar, the bracket around the background's fat-type word
// and the waist line through the kit's abdominal block, then the comment column
// to the right from the comment database. The main page shows the W.H.R., or
// the V.S.R. without one; KOREA and ENGLISH always the W.H.R., judged against
// the sex's range for their comments. Only the main and KOREA pictures store
// fields (55, 102 to 107).
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/engine/third_page_words.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

using F = PYRANOPLUS_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Scale_Knots kRatioScale{{27.4f, 38.5f, 47, 55.5f, 80}, true};

// The fat-type bracket in two parts round the background's type words: the
// blanks of one "(        )" text are too narrow in the sheet faces to take
// a word. The openings stand at their places, the closings after the words.
constexpr float kMainSubcutaneousClose = 32.6f, kMainVisceralClose = 60.5f;
constexpr float kKoreaSubcutaneousClose = 33.5f, kKoreaVisceralClose = 62.1f;

// ---- The bars ----

// The main page on the screen: size 7, the level and ratio bars from 27.4 mm,
// the ratio's caption under its name at 15.5 mm, the waist line at y 229.
constexpr kit::Abdominal_Bars kMainBars{
    .fontSize = 7,
    .levelLabels = {{{38.5f, "5"}, {49.5f, "9"}, {55, "11"}, {68.5f, "16"}}},
    .levelLabelY = 240,
    .start = 27.4f,
    .levelMapper = VFA_Level_Graph_PYRANO,
    .mapper = ModResultPrintPYRANO::Get_WHR_VFA_Geaph_Width_PYRANO,
    .level = {.barY = 243.5f, .textY = 243, .valueField = f(F::vfa_level), .barField = f(F::vfa_level_bar)},
    .ratio = {.barY = 253, .textShift = 1, .rateEnd = 80, .textY = 252.5,
              .labels = {.lowX = {36.3, 36.3}, .topX = {52.8, 52.8}, .y = 249.5},
              .valueField = f(F::whr_rate), .barField = f(F::whr_bar)},
    .caption = {.x = 15.5f, .y = 253},
    .waist = {.size = 9, .fixedSize = 6, .labelX = 36.5f, .sexX = 56.5f, .fixedX = 15.5f, .valueX = 45, .y = 229,
              .fixedY = 257, .minAge = 18, .field = f(F::waist_measurement)},
    .record = &PYRANOPLUS_Measure_Data_For_Interface,
    .levelFields = kit::Ab_Level_Fields::ClampedTimesFive,
    .area = kit::Ab_Area::None,
    .vsrLabelFormat = {kit::Ab_Format::Printed},
    .massesShown = false,
    .bracket = {.form = {.text = "(", .visceralX = 47.4f, .subcutaneousX = 20, .y = 278.7, .size = 7,
                         .closingText = ")", .visceralClosingX = kMainVisceralClose,
                         .subcutaneousClosingX = kMainSubcutaneousClose},
                .in = {{{.country = "JAPAN", .text = "(", .visceralX = 47.4f, .subcutaneousX = 20, .y = 278.7,
                         .size = 7, .visceralWord = "内臓脂肪型", .subcutaneousWord = "皮下脂肪型",
                         .closingText = ")", .visceralClosingX = kMainVisceralClose,
                         .subcutaneousClosingX = kMainSubcutaneousClose},
                        // ETC COUNTRY's background has the English word, which ends further right.
                        {.country = "ETC COUNTRY", .text = "(", .visceralX = 47.4f, .subcutaneousX = 20, .y = 278.7,
                         .size = 7, .closingText = ")", .visceralClosingX = kMainVisceralClose,
                         .subcutaneousClosingX = 33.9f}}},
                .field = f(F::abdominal_type)},
};

constexpr kit::Abdominal_Bars kMainBarsPrinter = [] {
    kit::Abdominal_Bars a = kMainBars;
    a.waist.size = 8;
    a.bracket.form.visceralX = a.bracket.in[0].visceralX = a.bracket.in[1].visceralX = 48.2f;
    a.bracket.form.subcutaneousX = a.bracket.in[0].subcutaneousX = 20.3f;
    // ETC COUNTRY's English word stands wider on paper: its bracket opens further left.
    a.bracket.in[1].subcutaneousX = 19.6f;
    a.record = nullptr;
    return a;
}();

// KOREA and ENGLISH: the W.H.R. always, its caption straight after the value,
// no waist line.
constexpr kit::Abdominal_Bars kWhrBars = [] {
    kit::Abdominal_Bars a = kMainBars;
    a.ratioChoice = kit::Ab_Ratio_Choice::WhrOnly;
    a.caption = {.afterValue = true};
    a.waistShown = false;
    a.bracket = {};
    return a;
}();

constexpr kit::Abdominal_Bars kKoreaBars = [] {
    kit::Abdominal_Bars a = kWhrBars;
    a.bracket = {.form = {.text = "(", .visceralX = 50, .subcutaneousX = 21.5f, .y = 278.7, .size = 7,
                          .visceralWord = "내장형", .subcutaneousWord = "피하형", .closingText = ")",
                          .visceralClosingX = kKoreaVisceralClose, .subcutaneousClosingX = kKoreaSubcutaneousClose},
                 .field = f(F::abdominal_type)};
    return a;
}();

// On paper the scale and the limits are 5 pt, the level and the value 7 pt,
// the bracket opening further left.
constexpr kit::Abdominal_Bars kKoreaBarsPrinter = [] {
    kit::Abdominal_Bars a = kKoreaBars;
    a.fontSize = 5;
    a.labelSize = 5;
    a.valueSize = 7;
    a.bracket.form.visceralX = 49, a.bracket.form.subcutaneousX = 20.5f;
    a.record = nullptr;
    return a;
}();

// The bracket in two parts around the type word, at y 278.
constexpr kit::Abdominal_Bars kEnglishBars = [] {
    kit::Abdominal_Bars a = kWhrBars;
    a.bracket = {.form = {.text = "(", .visceralX = 48, .subcutaneousX = 16, .y = 278, .size = 7,
                          .closingText = ")", .visceralClosingX = 59.6f, .subcutaneousClosingX = 35.0f}};
    a.record = nullptr;
    return a;
}();

// ---- The comment column ----

// The level the comments take: as stored, or 1 for a Null column (the clamped 0).
int16_t commentLevel(const platform::Recordset& rs) {
    if (kit::Field_Is_Null(rs, "whr_level")) return 1;
    return static_cast<int16_t>(kit::Field_Whole(rs, "whr_level"));
}
// The level as the bar shows it, clamped to 1..20.
int16_t clampedLevel(const platform::Recordset& rs) {
    const int level = kit::Field_Whole(rs, "whr_level");
    return static_cast<int16_t>(level > 20 ? 20 : level <= 0 ? 1 : level);
}
// The W.H.R. to three decimals at most; 0 for Null or blank.
float whrOf(const platform::Recordset& rs) {
    if (kit::Field_Text(rs, "whr_rate").isEmpty()) return 0;
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(kit::Field_Single(rs, "whr_rate"), "#0.00#")).value_or(0));
}
// 1 below the sex's low limit, 3 above its top limit, else 2.
int whrJudge(const platform::Recordset& rs, float whr) {
    const MeasureInfo_Limit_Structure& l =
        kit::Field_Text(rs, "sex") == QLatin1String("1") ? kit::kWhrLimitsMale : kit::kWhrLimitsFemale;
    return whr < l.low_limit ? 1 : whr > l.top_limit ? 3 : 2;
}

void setSize(platform::Canvas& target, double size) {
    target.SetFontSize(size);
    target.SetFontBold(false);
}

// The main page: the title, fixed comment 2 and the level comment in slices of 33.
void mainComments(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, bool printer) {
    run.step([&] {
        target.SetFontSize(12);
        target.SetFontBold(true);
        kit::Print_At(target, 90, 236, GetString_ofINI("INI_JPN_RESULT_PAGE", "strSecondPageMVF", ""));
    });
    const double size = printer ? 8 : 9;
    run.step([&] {
        setSize(target, size);
        kit::Print_Slices(target, Get_DP_SECOND_FIXED_COMMENT(2), 90.5, 242, 33, 4);
    });
    run.step([&] {
        const QString comment = Get_DP_WHR_LEVEL_COMMENT(commentLevel(rs));
        kit::Print_Slices(target, comment, 90.5, 260, 33, 4);
        if (!printer) PYRANOPLUS_Measure_Data_For_Interface.set(F::abdominal_comment, comment);
    });
}

// KOREA: the level comment and the W.H.R. sentence in slices of 38 (paper 40);
// the screen stores both in one field with its commas made code 0.
void koreaComments(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, bool printer) {
    const int width = printer ? 40 : 38;
    QString level;
    run.step([&] {
        setSize(target, printer ? 8 : 9);
        level = Get_DP_WHR_LEVEL_COMMENT(commentLevel(rs));
        kit::Print_Slices(target, level, 90.5, 237, width, 4);
    });
    run.step([&] {
        const float whr = whrOf(rs);
        const QString sentence = Get_DP_WHR_SECOND_COMMENT(0) + " " + platform::vbFormat(whr, "#0.00") + " " +
                                 Get_DP_WHR_SECOND_COMMENT(static_cast<int16_t>(whrJudge(rs, whr)));
        if (!printer)
            PYRANOPLUS_Measure_Data_For_Interface.set(
                F::abdominal_comment,
                QString(level.trimmed() + " " + sentence.trimmed()).replace(QChar(','), QChar(0)));
        kit::Print_Slices(target, sentence, 90.5, 258, width, 4);
    });
}

// ENGLISH: the title, fixed comment 5 and the filled-in template (six blanks
// take the W.H.R., four the level) wrapped to 107 mm, then the advice of the level band and the judgement, a line a piece.
void englishComments(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs) {
    run.step([&] {
        setSize(target, 8);
        kit::Print_At(target, 88, 236, GetString_ofINI("INI_JPN_RESULT_PAGE", "strSecondPageMVF", ""));
    });
    run.step([&] { Print_Align_Text(target, Get_DP_SECOND_FIXED_COMMENT(5), 88, 240, 107, 1, 1, 8, "", false); });
    const float whr = whrOf(rs);
    run.step([&] {
        QString text = Get_DP_Abodominal_Fat_FIXED_COMMENT(0, -1);
        text.replace(QStringLiteral("      "), " " + platform::vbCStr(whr));
        text.replace(QStringLiteral("    "), " " + QString::number(clampedLevel(rs)) + " ");
        // The shipped template names its places instead.
        text.replace(QStringLiteral("%WHR"), platform::vbCStr(whr));
        text.replace(QStringLiteral("%LEVEL"), QString::number(clampedLevel(rs)));
        Print_Align_Text(target, text, 88, 258, 107, 1, 1, 8, "", false);
    });
    run.step([&] {
        const int16_t level = commentLevel(rs);
        const int band = level <= 4 ? 1 : level <= 8 ? 2 : level <= 10 ? 3 : 4;
        const QString advice =
            Get_DP_Abodominal_Fat_FIXED_COMMENT(static_cast<int16_t>(3 * (band - 1) + whrJudge(rs, whr)), -1);
        if (!advice.contains(QChar('|'))) return;
        setSize(target, 8);
        kit::Print_Pieces(target, advice, 88, 261, 3);
    });
}

enum class Column : uint8_t { Main, Korea, English };

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Abdominal_Bars& bars,
          Column column, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    kit::Draw_Abdominal_Bars(run, target, rs, bars);
    switch (column) {
    case Column::Main: mainComments(run, target, rs, printer); break;
    case Column::Korea: koreaComments(run, target, rs, printer); break;
    case Column::English: englishComments(run, target, rs); break;
    }
}

}  // namespace

namespace ModResultPrintPYRANO {
float Get_WHR_VFA_Geaph_Width_PYRANO(float max, float top, float standard, float low, float min, float value) {
    return kit::Scale_Position(kRatioScale, "Get_WHR_VFA_Geaph_Width_PYRANO", max, top, standard, low, min, value);
}
void Picture_Print_Measure_Abdominal_Analysis_PYRANO(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Abdominal_Analysis_PYRANO", Sheet_Page1_Target(), rs, kMainBars, Column::Main,
         false);
}
void Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR", Sheet_Page1_Target(), rs, kKoreaBars, Column::Korea,
         false);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO", Sheet_Printer(), rs, kMainBarsPrinter,
         Column::Main, true);
}
void REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR", Sheet_Printer(), rs, kKoreaBarsPrinter,
         Column::Korea, true);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG(platform::Recordset& rs, int16_t intTarget) {
    draw("Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG", Pyrano_ENG_Target(intTarget), rs, kEnglishBars,
         Column::English, intTarget == 2);
}
}  // namespace ModResultPrintPYRANOENG
