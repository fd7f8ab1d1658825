// DELKAR DORE II page 1: the nutritional assessment, the target to control and
// the edema gauge, each a "v" (or a square) in the row of its judgement with
// its values beside it, on the screen and on the printer. Only the screen
// sections read the judgement words and fill the export record.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/nutrition_rows.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <QPointF>
#include <QRectF>

#include <cmath>

namespace {

using F = DELKARPLUSII_Field;
ExportRecord<F>& exportRecord() { return DELKARPLUSII_Measure_Data_For_Interface; }
// The engine's panel tables hold export fields as plain integers, so each enum value goes through
// this cast when it is put into a table.
constexpr int f(F field) { return static_cast<int>(field); }

// The column in `mask` read back; 0 for Null or a blank text.
float rounded(const platform::Recordset& rs, const char* column, const char* mask) {
    // The blank test comes before the conversion, so an empty column never reaches the formatting
    // below and simply counts as 0.
    if (kit::Field_Text(rs, column).isEmpty()) return 0;
    // The number goes through its own printed text and back, so later comparisons work on the
    // digits a reader sees: 12.34 with mask "#0.0" becomes "12.3" and then 12.3. Text that does
    // not parse as a number gives 0.
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), mask)).value_or(0));
}

// The leading number of the column rounded to a whole number (halves to even); 0 for Null
// and for a number past 32 bits.
long long whole(const platform::Recordset& rs, const char* column) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return platform::vbCLng(kit::Field_Val(rs, column)).value_or(0);
}

// The words of judgements 0, 1 and 2 in section INI_JPN_RESULT_PAGE.
constexpr kit::Nt_Words kPartWords{.section = "INI_JPN_RESULT_PAGE",
                                   .keys = {"strPartSLMJudgeLow", "strPartSLMJudgeOptimal", "strPartSLMJudgeTop"},
                                   .words = {"Under", "Optimal", "Well"}};
// The same three codes as in kPartWords, worded for body weight; only the weight row of
// kTargetRows uses them.
constexpr kit::Nt_Words kWeightWords{.section = "INI_JPN_RESULT_PAGE",
                                     .keys = {"strJudgeLowWeight", "strJudgeOptimal", "strJudgeOverWeight"},
                                     .words = {"Low Weight", "Optimal", "Over Weight"}};
// `code` indexes both arrays unchecked, so it must be 0, 1 or 2. The English word is passed along
// with the key.
QString judgeWord(const kit::Nt_Words& words, int code) {
    return GetString_ofINI(words.section, words.keys[code], words.words[code]);
}

// ---- Nutritional assessment ----

using kit::Panel_Font;

// The marks stand in the column of their mass, on the row of their judgement,
// half a millimetre further left outside JAPAN and ENGLISH.
constexpr kit::Nutrition_Panel kNutritionScreen{
    .markFont = {.size = 9, .bold = Panel_Font::On},
    .items = {{
        {.column = "protein_quantity", .limits = &MeasureInfo_PROTEIN, .x = 136.3f, .field = f(F::protein_judge)},
        {.column = "mineral_quantity", .limits = &MeasureInfo_MINERAL, .x = 160.5f, .field = f(F::mineral_judge)},
        {.column = "bcm", .limits = &MeasureInfo_BCM, .x = 181.6f, .field = f(F::bcm_judge)},
    }},
    .judged = {{{0, 132.3f}, {0, 137.4f}, {0, 142.6f}}},
    .shift = {.x = -0.5f, .in = {{{"JAPAN"}, {"ENGLISH"}}}},
    .words = {.section = kPartWords.section, .keys = kPartWords.keys, .words = kPartWords.words, .open = "(",
              .close = ")"},
    .figures = {{
        {.column = "bmr", .x = 150, .y = 148, .field = f(F::bmr)},
        {.column = "body_age", .read = kit::Nt_Read::Whole, .x = 154, .y = 153, .field = f(F::body_age),
         .afterEnergy = true},
        {.column = "impedance", .x = 187, .y = 153, .field = f(F::impedance), .afterEnergy = true},
    }},
    .energy = {.measured = {187, 148}, .vuvi = {185, 148}, .average = {187, 148}, .field = f(F::calory),
               .measuredCaption = {173, 157}, .averageCaption = {143, 157}},
    .afterFont = {.size = 9, .bold = Panel_Font::On},
    .record = &DELKARPLUSII_Measure_Data_For_Interface,
};

// On paper the marks move 0.3 mm left outside JAPAN, the measured energy stands
// at 185, the pedometer average has no leading blank and the caption is smaller.
constexpr kit::Nutrition_Panel kNutritionPrinter = [] {
    // Starts from a copy of the screen panel, so a change there reaches the paper too unless it is
    // overridden below.
    kit::Nutrition_Panel p = kNutritionScreen;
    // Replaces the country list as well as the distance: ENGLISH, unshifted on the screen, moves
    // 0.3 mm left on paper.
    p.shift = {.x = -0.3f, .in = {{{"JAPAN"}}}};
    p.energy.measured.x = 185;
    p.energy.averageBlank = false;
    p.energy.captionFont.size = 6;
    p.record = nullptr;
    return p;
}();

// ---- Target to control ----

struct Target_Row {
    // The mask sets the precision at which the measured value is compared, not only how it looks.
    const char *column, *mask;
    // The standard and range: a limit record, or the analyser's own columns.
    const kit::Limit_Record* limits;
    // Read only when `limits` is null; a row must fill either `limits` or all three of these
    // columns.
    const char *standardColumn, *lowColumn, *topColumn;
    const kit::Nt_Words* words;
    // `markX` is moved by the country shift, `textX` is not.
    float markX, textX;
    F field;
};
// Named constants because the rows below keep pointers to them and need objects that outlive the
// table.
constexpr kit::Limit_Record kWeightRecord = kit::Limit_Record::Weight, kMuscleRecord = kit::Limit_Record::SLM;
// Weight and muscle take their limits from the shared limit records, so those must already be
// filled for this measurement. Only the fat row reads its limits from the record set.
const Target_Row kTargetRows[] = {
    {"weight", "#00.0", &kWeightRecord, nullptr, nullptr, nullptr, &kWeightWords, 136.5f, 146.8f,
     F::weight_judge},
    {"mbf_quantity", "#0.0", nullptr, "mbf_standard", "mbf_low_limit", "mbf_top_limit", &kPartWords, 160.5f, 167.8f,
     F::mbf_judge},
    {"muscle_quantity", "#0.0", &kMuscleRecord, nullptr, nullptr, nullptr, &kPartWords, 181.6f, 189.4f,
     F::muscle_judge},
};
// Both arrays are indexed by the judgement code 0 to 2. The difference text stands 0.5 below its
// mark in the first two rows and 1 below in the third.
constexpr float kTargetMarkY[3] = {168, 173, 178}, kTargetTextY[3] = {168.5f, 173.5f, 179};

// Serves both targets: `printer` selects the country shift and suppresses the export, while the
// calculation and the other positions are shared.
void targetToControl(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    // Without a row nothing is drawn and the export fields keep what they held.
    if (!kit::Has_Row(rs)) return;
    // JAPAN and ENGLISH stay unshifted on both targets. Elsewhere the weight mark at 136.5 lands
    // at 136.0 on the screen and 136.2 on paper.
    const float dx = Country_Is("JAPAN") || Country_Is("ENGLISH") ? 0 : printer ? -0.3f : -0.5f;
    for (const Target_Row& r : kTargetRows)
        run.step([&] {
            const float value = rounded(rs, r.column, r.mask);
            // In a limit record, field 1 is the low limit, 2 the standard and 3 the top limit.
            const float standard = r.limits ? kit::Limit_Field(*r.limits, 2) : rounded(rs, r.standardColumn, "##0.0");
            const float low = r.limits ? kit::Limit_Field(*r.limits, 1) : rounded(rs, r.lowColumn, "##0.0");
            const float top = r.limits ? kit::Limit_Field(*r.limits, 3) : rounded(rs, r.topColumn, "##0.0");
            // The sign comes from the comparison and the digits from the absolute value, so 62.5
            // against 60.0 gives "+2.5" and 57.5 gives "-2.5". An equal value takes the minus
            // branch.
            const QString difference =
                (value > standard ? "+" : "-") + platform::vbFormat(std::abs(value - standard), "##0.0").trimmed();
            // Judged on the rounded value. The code then picks the mark's row, the text's row and
            // the word, so all three agree.
            const int code = Get_Compare_Measure_Data_Judge(low, top, value);
            Print_Text_At(target, r.markX + dx, kTargetMarkY[code], "v");
            Print_Text_At(target, r.textX, kTargetTextY[code], difference);
            // The export text is the signed difference with the word directly after it, with no
            // separator between them.
            if (!printer) exportRecord().set(r.field, difference + judgeWord(*r.words, code));
        });
}

// ---- Edema ----

struct Edema_Zone {
    QPointF value;
    // The column of the limit printed beside the gauge for this zone.
    const char* limitColumn;
    QPointF limit;
    QRectF square;
    const char *key, *word;
};
// Indexed by the stored judgement minus 1. The second and third zones show the same top limit at
// the same place; the squares are 2 by 2.
const Edema_Zone kEdemaZones[3] = {
    {{169.5, 211.5}, "bujong_judge_low", {140.5, 208}, QRectF(QPointF(166, 212.1), QPointF(168, 214.1)),
     "strOPTIMALJudge", "OPTIMAL"},
    {{154, 201.5}, "bujong_judge_top", {146, 193}, QRectF(QPointF(156.7, 199), QPointF(158.7, 201)),
     "strLowEDEMAJudge", "LOW EDEMA"},
    {{178.2, 199.5}, "bujong_judge_top", {146, 193}, QRectF(QPointF(174.7, 200.1), QPointF(176.7, 202.1)),
     "strEDEMAJudge", "EDEMA"},
};

// The value is formatted first because both the drawing and the export use it; it stays empty when
// the column is Null.
void edema(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    QString value;
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "edema"))
            value = platform::vbFormat(static_cast<float>(kit::Field_Val(rs, "edema")), "#0.000");
    });
    // The judgement is taken as stored in the record, not worked out here from the value and the
    // limits.
    const int code = static_cast<int>(whole(rs, "bujong_judge"));
    // Code 2 selects entry 1, with the value at 154, 201.5. Any code outside 1 to 3, including the
    // 0 that stands for Null, leaves the pointer null and the gauge undrawn.
    const Edema_Zone* zone = code >= 1 && code <= 3 ? &kEdemaZones[code - 1] : nullptr;
    if (zone) {
        run.step([&] { Print_Text_At(target, zone->value.x(), zone->value.y(), value); });
        run.step([&] {
            // A Null limit is still printed, as 0.000.
            const float limit = kit::Field_Is_Null(rs, zone->limitColumn) ? 0 : rounded(rs, zone->limitColumn, "#0.000");
            Print_Text_At(target, zone->limit.x(), zone->limit.y(), platform::vbFormat(limit, "#0.000"));
        });
        run.step([&] {
            const QRectF& s = zone->square;
            target.LineFilledBox(s.left(), s.top(), s.right(), s.bottom());
        });
    }
    // Outside the zone test on purpose of the data flow: without a valid judgement the value is
    // still exported, and the judgement field is set to an empty string.
    if (!printer)
        run.step([&] {
            exportRecord().set(F::edema, value.trimmed());
            exportRecord().set(F::edema_judge,
                               zone ? GetString_ofINI("INI_EDEMA_JUDGE_FOR_INTERFACE", zone->key, zone->word) : QString());
        });
}

}  // namespace

namespace ModResultPrintDK2 {
void Picture_Print_Measure_Nutritional_Assessment(platform::Recordset& rs) {
    kit::Draw_Nutrition("Picture_Print_Measure_Nutritional_Assessment", Sheet_Page1_Target(), rs, kNutritionScreen);
}
void Picture_Print_Measure_Target_To_Control(platform::Recordset& rs) {
    targetToControl("Picture_Print_Measure_Target_To_Control", Sheet_Page1_Target(), rs, false);
}
// Reads everything from the record set and does not touch the limit records.
void Picture_Print_Measure_EDEMA_Judge(platform::Recordset& rs) {
    edema("Picture_Print_Measure_EDEMA_Judge", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Measure_Nutritional_Assessment(platform::Recordset& rs) {
    // Runs the same engine routine as the screen section; the two differ only in the target, the
    // traced name and the panel passed.
    kit::Draw_Nutrition("REAL_Picture_Print_Measure_Nutritional_Assessment", Sheet_Printer(), rs, kNutritionPrinter);
}
void REAL_Picture_Print_Measure_Target_To_Control(platform::Recordset& rs) {
    targetToControl("REAL_Picture_Print_Measure_Target_To_Control", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_EDEMA_Judge(platform::Recordset& rs) {
    // With `printer` true the export record is left as it was, so printing does not overwrite what
    // the screen section stored.
    edema("REAL_Picture_Print_Measure_EDEMA_Judge", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintDK2Real
