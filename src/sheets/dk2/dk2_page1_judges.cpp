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

// The column in `mask` read back; 0 for Null or a blank text.
float rounded(const platform::Recordset& rs, const char* column, const char* mask) {
    if (kit::Field_Text(rs, column).isEmpty()) return 0;
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), mask)).value_or(0));
}

// The leading number of the column rounded to a whole number (halves to even); 0 for Null
// and for a number past 32 bits.
long long whole(const platform::Recordset& rs, const char* column) {
    return platform::vbCLng(kit::Field_Val(rs, column)).value_or(0);
}

// The words of judgements 0, 1 and 2 in section INI_JPN_RESULT_PAGE.
struct Judge_Words {
    const char* key[3];
    const char* word[3];
};
constexpr Judge_Words kPartWords{{"strPartSLMJudgeLow", "strPartSLMJudgeOptimal", "strPartSLMJudgeTop"},
                                 {"Under", "Optimal", "Well"}};
constexpr Judge_Words kWeightWords{{"strJudgeLowWeight", "strJudgeOptimal", "strJudgeOverWeight"},
                                   {"Low Weight", "Optimal", "Over Weight"}};
QString judgeWord(const Judge_Words& words, int code) {
    return GetString_ofINI("INI_JPN_RESULT_PAGE", words.key[code], words.word[code]);
}

// ---- Nutritional assessment ----

struct Nutrient {
    const char* column;
    const MeasureInfo_Limit_Structure* limits;
    float x;
    F field;
};
const Nutrient kNutrients[] = {
    {"protein_quantity", &MeasureInfo_PROTEIN, 136.3f, F::protein_judge},
    {"mineral_quantity", &MeasureInfo_MINERAL, 160.5f, F::mineral_judge},
    {"bcm", &MeasureInfo_BCM, 181.6f, F::bcm_judge},
};
constexpr float kNutrientRowY[3] = {132.3f, 137.4f, 142.6f};

void nutrition(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const float dx = Country_Is("JAPAN") ? 0 : printer ? -0.3f : Country_Is("ENGLISH") ? 0 : -0.5f;
    target.SetFontSize(9);
    target.SetFontBold(true);
    for (const Nutrient& n : kNutrients)
        run.step([&] {
            const int code = Get_Compare_Measure_Data_Judge(n.limits->low_limit, n.limits->top_limit,
                                                            rounded(rs, n.column, "#0.0"));
            Print_Text_At(target, n.x + dx, kNutrientRowY[code], "v");
            if (!printer) exportRecord().set(n.field, "(" + judgeWord(kPartWords, code) + ")");
        });
    run.step([&] {
        const QString bmr = kit::Printed_Number(whole(rs, "bmr"));
        Print_Text_At(target, 150, 148, bmr);
        if (!printer) exportRecord().set(F::bmr, bmr.trimmed());
    });
    run.step([&] {
        const bool vuvi = strLifeCorderSelect == QLatin1String("VUVI");
        QString calory, caption;
        double captionX = 173, valueX = 187;
        if (vuvi || !tfLifeCorderDataExistState) {
            calory = kit::Printed_Number(whole(rs, "calory"));
            if (vuvi || printer) valueX = 185;
            if (!vuvi) caption = GetString_ofINI("INI_LIFECORDER_CALORY_DISPLAY", "strBCACalory", "");
        } else {
            calory = printer ? QString::number(lngLifeCorderAverageCalory)
                             : kit::Printed_Number(lngLifeCorderAverageCalory);
            captionX = 143;
            caption = GetString_ofINI("INI_LIFECORDER_CALORY_DISPLAY", "strLifeCorderCalory", "");
        }
        Print_Text_At(target, valueX, 148, calory);
        if (!printer) exportRecord().set(F::calory, calory.trimmed());
        if (!vuvi) {
            target.SetFontSize(printer ? 6 : 7);
            target.SetFontBold(false);
            if (!caption.isEmpty()) Print_Text_At(target, captionX, 157, caption);
        }
    });
    target.SetFontSize(9);
    target.SetFontBold(true);
    run.step([&] {
        const QString age = kit::Printed_Number(kit::Field_Whole(rs, "body_age"));
        Print_Text_At(target, 154, 153, age);
        if (!printer) exportRecord().set(F::body_age, age.trimmed());
    });
    run.step([&] {
        const QString impedance = kit::Printed_Number(whole(rs, "impedance"));
        Print_Text_At(target, 187, 153, impedance);
        if (!printer) exportRecord().set(F::impedance, impedance.trimmed());
    });
}

// ---- Target to control ----

struct Target_Row {
    const char *column, *mask;
    // The standard and range: a limit record, or the analyser's own columns.
    const kit::Limit_Record* limits;
    const char *standardColumn, *lowColumn, *topColumn;
    const Judge_Words* words;
    float markX, textX;
    F field;
};
constexpr kit::Limit_Record kWeightRecord = kit::Limit_Record::Weight, kMuscleRecord = kit::Limit_Record::SLM;
const Target_Row kTargetRows[] = {
    {"weight", "#00.0", &kWeightRecord, nullptr, nullptr, nullptr, &kWeightWords, 136.5f, 146.8f,
     F::weight_judge},
    {"mbf_quantity", "#0.0", nullptr, "mbf_standard", "mbf_low_limit", "mbf_top_limit", &kPartWords, 160.5f, 167.8f,
     F::mbf_judge},
    {"muscle_quantity", "#0.0", &kMuscleRecord, nullptr, nullptr, nullptr, &kPartWords, 181.6f, 189.4f,
     F::muscle_judge},
};
constexpr float kTargetMarkY[3] = {168, 173, 178}, kTargetTextY[3] = {168.5f, 173.5f, 179};

void targetToControl(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const float dx = Country_Is("JAPAN") || Country_Is("ENGLISH") ? 0 : printer ? -0.3f : -0.5f;
    for (const Target_Row& r : kTargetRows)
        run.step([&] {
            const float value = rounded(rs, r.column, r.mask);
            const float standard = r.limits ? kit::Limit_Field(*r.limits, 2) : rounded(rs, r.standardColumn, "##0.0");
            const float low = r.limits ? kit::Limit_Field(*r.limits, 1) : rounded(rs, r.lowColumn, "##0.0");
            const float top = r.limits ? kit::Limit_Field(*r.limits, 3) : rounded(rs, r.topColumn, "##0.0");
            const QString difference =
                (value > standard ? "+" : "-") + platform::vbFormat(std::abs(value - standard), "##0.0").trimmed();
            const int code = Get_Compare_Measure_Data_Judge(low, top, value);
            Print_Text_At(target, r.markX + dx, kTargetMarkY[code], "v");
            Print_Text_At(target, r.textX, kTargetTextY[code], difference);
            if (!printer) exportRecord().set(r.field, difference + judgeWord(*r.words, code));
        });
}

// ---- Edema ----

struct Edema_Zone {
    QPointF value;
    const char* limitColumn;
    QPointF limit;
    QRectF square;
    const char *key, *word;
};
const Edema_Zone kEdemaZones[3] = {
    {{169.5, 211.5}, "bujong_judge_low", {140.5, 208}, QRectF(QPointF(166, 212.1), QPointF(168, 214.1)),
     "strOPTIMALJudge", "OPTIMAL"},
    {{154, 201.5}, "bujong_judge_top", {146, 193}, QRectF(QPointF(156.7, 199), QPointF(158.7, 201)),
     "strLowEDEMAJudge", "LOW EDEMA"},
    {{178.2, 199.5}, "bujong_judge_top", {146, 193}, QRectF(QPointF(174.7, 200.1), QPointF(176.7, 202.1)),
     "strEDEMAJudge", "EDEMA"},
};

void edema(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    QString value;
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "edema"))
            value = platform::vbFormat(static_cast<float>(kit::Field_Val(rs, "edema")), "#0.000");
    });
    const int code = static_cast<int>(whole(rs, "bujong_judge"));
    const Edema_Zone* zone = code >= 1 && code <= 3 ? &kEdemaZones[code - 1] : nullptr;
    if (zone) {
        run.step([&] { Print_Text_At(target, zone->value.x(), zone->value.y(), value); });
        run.step([&] {
            const float limit = kit::Field_Is_Null(rs, zone->limitColumn) ? 0 : rounded(rs, zone->limitColumn, "#0.000");
            Print_Text_At(target, zone->limit.x(), zone->limit.y(), platform::vbFormat(limit, "#0.000"));
        });
        run.step([&] {
            const QRectF& s = zone->square;
            target.LineFilledBox(s.left(), s.top(), s.right(), s.bottom());
        });
    }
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
    nutrition("Picture_Print_Measure_Nutritional_Assessment", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Target_To_Control(platform::Recordset& rs) {
    targetToControl("Picture_Print_Measure_Target_To_Control", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_EDEMA_Judge(platform::Recordset& rs) {
    edema("Picture_Print_Measure_EDEMA_Judge", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Measure_Nutritional_Assessment(platform::Recordset& rs) {
    nutrition("REAL_Picture_Print_Measure_Nutritional_Assessment", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Target_To_Control(platform::Recordset& rs) {
    targetToControl("REAL_Picture_Print_Measure_Target_To_Control", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_EDEMA_Judge(platform::Recordset& rs) {
    edema("REAL_Picture_Print_Measure_EDEMA_Judge", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintDK2Real
