// The abdominal block of QALM 610 page 1: the visceral-fat level bar with its
// number, the fat-type bracket over the background's type words, the W.H.R. bar
// (or the V.S.R. bar of a measurement without a W.H.R.) with its reference
// values, and the waist with its texts. Outside KOREA the block is at the lower
// left (screen procedure with export fields 94 to 99, printer twin without); in
// KOREA the bars stand at the right and the procedure writes the fields on
// every target. The entries draw it only for a measured W.H.R. or V.S.R.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = CORVANIL610_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// The brackets' texts: 11 blanks; 8 in JAPAN; 30 in ENGLISH.
constexpr const char* kBracket = "(           )";
constexpr const char* kBracketJapan = "(        )";
constexpr const char* kBracketEnglish = "(                              )";

// Outside KOREA, with the bars' start (25.4, 0.4 mm further left outside ENGLISH
// and JAPAN) and the rows' shift dy (0.5 mm down in JAPAN) written in; the
// brackets of the three country groups are the printer's when `printer`.
constexpr kit::Abdominal_Bars outside(float start, float dy, bool printer) {
    kit::Abdominal_Bars a{
        .fontSize = 7,
        .start = start,
        .levelMapper = VFA_Level_Graph_QALM610,
        .mapper = Get_WHR_VFA_Geaph_Width_QALM610,
        .level = {.barY = 243.5f + dy, .textY = 243 + dy, .valueField = f(F::vfa_level),
                  .barField = f(F::vfa_level_bar)},
        .ratio = {.barY = 253 + dy, .textShift = 1, .rateEnd = 76, .textY = 252.5 + dy,
                  .labels = {.lowX = {34.3, 34.3}, .topX = {50.8, 50.8}, .y = 249.5 + dy},
                  .valueField = f(F::whr_rate), .barField = f(F::whr_bar)},
        .caption = {.x = 14.5f, .y = 253 + dy, .omitIn = {"ENGLISH"}, .omitWhrOnly = true},
        .waist = {.size = 9, .fixedSize = 6, .labelX = 36.5f, .sexX = 56.5f, .fixedX = 15.5f, .valueX = 45, .y = 229,
                  .fixedY = 257, .field = f(F::waist_measurement)},
        .record = &CORVANIL610_Measure_Data_For_Interface,
        .levelFields = kit::Ab_Level_Fields::ClampedTimesFive,
        .area = kit::Ab_Area::None,
        .massesShown = false,
        .vsrLabelDx = -2,
        .bracket = {.form = {.text = kBracket, .visceralX = 44, .subcutaneousX = 17, .y = 279, .size = 8},
                    .in = {{{.country = "JAPAN", .text = kBracketJapan, .visceralX = 45, .subcutaneousX = 17,
                             .y = 279 + dy, .size = 8, .visceralWord = "内臓脂肪型",
                             .subcutaneousWord = "皮下脂肪型"},
                            {.country = "ENGLISH", .text = kBracketEnglish, .visceralX = 40.4f,
                             .subcutaneousX = 13, .y = 278.7, .size = 7},
                            // ETC COUNTRY's background has ENGLISH's words: ENGLISH's bracket.
                            {.country = "ETC COUNTRY", .text = kBracketEnglish, .visceralX = 40.4f,
                             .subcutaneousX = 13, .y = 278.7, .size = 7}}},
                    .afterSize = 7,
                    .field = f(F::abdominal_type)},
    };
    if (!printer) return a;
    // On paper: the brackets further right and without the shift, the W.H.R.
    // value and the captions' x unshifted, the waist texts smaller, no field.
    a.bracket.form.visceralX = 45.7f, a.bracket.form.subcutaneousX = 18.5f;
    a.bracket.in[0].visceralX = 46.2f, a.bracket.in[0].subcutaneousX = 18.5f, a.bracket.in[0].y = 279;
    a.bracket.in[0].visceralWord = a.bracket.in[0].subcutaneousWord = nullptr;
    a.bracket.in[1].visceralX = 41.4f, a.bracket.in[1].subcutaneousX = 14, a.bracket.in[1].y = 278.5;
    a.bracket.in[2] = a.bracket.in[1], a.bracket.in[2].country = "ETC COUNTRY";
    a.ratio.textY = 252.5;
    a.caption.x = 14;
    a.waist.size = 8;
    a.record = nullptr;
    return a;
}

constexpr kit::Abdominal_Bars kScreen = outside(25.0f, 0, false);
constexpr kit::Abdominal_Bars kScreenEnglish = outside(25.4f, 0, false);
constexpr kit::Abdominal_Bars kScreenJapan = outside(25.4f, 0.5f, false);
constexpr kit::Abdominal_Bars kPrinter = outside(25.0f, 0, true);
constexpr kit::Abdominal_Bars kPrinterEnglish = outside(25.4f, 0, true);
constexpr kit::Abdominal_Bars kPrinterJapan = outside(25.4f, 0.5f, true);

// KOREA: the level and ratio rows at the right, the bracket under them (its x by
// target), no W.H.R. caption; the V.S.R. as the W.H.R., captioned at the left of its row.
constexpr kit::Abdominal_Bars korea(bool printer) {
    kit::Abdominal_Bars a = outside(144.5f, 0, false);
    a.levelMapper = VFA_Level_Graph_QALM610_KOR;
    a.mapper = Get_WHR_VFA_Geaph_Width_QALM610_KOR;
    a.level.barY = 188, a.level.textY = 187.5;
    a.ratio.barY = 197.5f, a.ratio.textY = 197, a.ratio.rateEnd = 194;
    a.ratio.labels = {.lowX = {154.3, 154.3}, .topX = {170.8, 170.8}, .y = 194};
    a.caption = {.x = 133.5f, .y = 197.5, .omitIn = {"KOREA"}, .omitWhrOnly = true};
    a.bracket = {.form = {.text = kBracket, .visceralX = printer ? 165.0f : 163.0f,
                          .subcutaneousX = printer ? 138.0f : 136.5f, .y = 223, .size = 8},
                 .afterSize = 7};
    return a;
}
constexpr kit::Abdominal_Bars kKoreaScreen = korea(false);
constexpr kit::Abdominal_Bars kKoreaPrinter = korea(true);

const kit::Abdominal_Bars& byCountry(const kit::Abdominal_Bars& japan, const kit::Abdominal_Bars& english,
                                     const kit::Abdominal_Bars& other) {
    return Country_Is("JAPAN") ? japan : Country_Is("ENGLISH") ? english : other;
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Abdominal_Bars& layout) {
    kit::SectionRun run(name, &target);
    kit::Draw_Abdominal_Bars(run, target, rs, layout);
}

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Abdominal_Analysis_QALM610(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Abdominal_Analysis_QALM610", Sheet_Page1_Target(), rs,
         byCountry(kScreenJapan, kScreenEnglish, kScreen));
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM610(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Abdominal_Analysis_QALM610", Sheet_Printer(), rs,
         byCountry(kPrinterJapan, kPrinterEnglish, kPrinter));
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
void Picture_Print_Measure_Abdominal_Analysis_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    draw("Picture_Print_Measure_Abdominal_Analysis_QALM610_KOR", target, rs,
         &target == &Sheet_Printer() ? kKoreaPrinter : kKoreaScreen);
}
}  // namespace ModResultPrintQALM610KOR
