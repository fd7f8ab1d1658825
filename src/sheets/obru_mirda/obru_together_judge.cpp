// The together judgement of the OBRU page: the development and left/right
// balance of arms and legs, protein, mineral, body cell mass and edema as a "V"
// in the background's column of the result, then body age, basal metabolic rate
// and the daily energy (the pedometer's average where the member has one, with
// its note in KOREA). The words go only into the export record, on screen.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

#include <cmath>

namespace {

using F = OBRU66_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// A judgement's word: its Language.ini section and key with the default.
struct Word {
    const char* section;
    const char* key;
    const char* fallback;
};
constexpr Word kShortage{"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strSHORTAGEJudge", "SHORTAGE"};
constexpr Word kOptimal{"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strOPTIMALJudge", "OPTIMAL"};
constexpr Word kDevelop{"INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE", "strDEVELOPJudge", "DEVELOP"};
constexpr Word kBalan{"INI_BALAN_UNBALAN_JUDGE", "strBalanJudge", "Balan"};
constexpr Word kUnBalan{"INI_BALAN_UNBALAN_JUDGE", "strUnBalanJudge", "UnBalan"};
constexpr Word kEdemaOptimal{"INI_EDEMA_JUDGE_FOR_INTERFACE", "strOPTIMALJudge", "OPTIMAL"};
constexpr Word kLowEdema{"INI_EDEMA_JUDGE_FOR_INTERFACE", "strLowEDEMAJudge", "LOW EDEMA"};
constexpr Word kEdema{"INI_EDEMA_JUDGE_FOR_INTERFACE", "strEDEMAJudge", "EDEMA"};

// A row of marks: up to three columns (x, word) at one y, and its export field.
struct Mark_Row {
    float y;
    float x[3];
    const Word* words[3];
    int field;
};
// Shortage, optimal, develop.
constexpr float kThreeColumns[3] = {38, 52, 66};
constexpr Mark_Row kArmDevelopment{64, {38, 52, 66}, {&kShortage, &kOptimal, &kDevelop}, f(F::upper_muscle_judge)};
constexpr Mark_Row kLegDevelopment{72, {38, 52, 66}, {&kShortage, &kOptimal, &kDevelop}, f(F::lower_muscle_judge)};
constexpr Mark_Row kArmBalance{64, {104, 120}, {&kBalan, &kUnBalan}, f(F::arm_balance_judge)};
constexpr Mark_Row kLegBalance{72, {104, 120}, {&kBalan, &kUnBalan}, f(F::leg_balance_judge)};
constexpr Mark_Row kProtein{85, {38, 52, 66}, {&kShortage, &kOptimal, &kDevelop}, f(F::protein_judge)};
constexpr Mark_Row kMineral{92.5f, {38, 52, 66}, {&kShortage, &kOptimal, &kDevelop}, f(F::mineral_judge)};
constexpr Mark_Row kBcm{100, {38, 52, 66}, {&kShortage, &kOptimal, &kDevelop}, f(F::bcm_judge)};
constexpr Mark_Row kEdemaRow{102, {88, 104, 120}, {&kEdemaOptimal, &kLowEdema, &kEdema}, f(F::edema_judge)};
static_assert(kThreeColumns[1] == 52);

// The limb ranges counted as balanced (right / left x 200, cut to a whole number).
constexpr float kArmBalanced[2] = {190, 210}, kLegBalanced[2] = {195, 205};

// Column 0 below the low limit, 2 above the top limit, 1 otherwise (a limit itself included).
int developmentColumn(float value, const MeasureInfo_Part_Structure& limits) {
    if (value > limits.top_limit) return 2;
    if (value < limits.low_limit) return 0;
    return 1;
}

// Balanced (column 0) or not (1); a left side of 0 is never balanced.
int balanceColumn(float left, float right, const float (&balanced)[2]) {
    if (left == 0) return 1;
    const float index = Set_Decimal_Point_Cut_Off(right / left * 200, 0);
    return index >= balanced[0] && index <= balanced[1] ? 0 : 1;
}

struct Values {
    float leftArm = 0, rightArm = 0, leftLeg = 0, rightLeg = 0;
    float protein = 0, mineral = 0, bcm = 0;
    int16_t bodyAge = 0, bmr = 0, edema = 0, calory = 0;
};

// The column's number through `mask` (Null or blank: 0).
float masked(const platform::Recordset& rs, const char* column, const char* mask) {
    if (kit::Field_Is_Null(rs, column) || kit::Field_Text(rs, column).isEmpty()) return 0;
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), mask)).value_or(0));
}
int16_t leading(const platform::Recordset& rs, const char* column) {
    if (kit::Field_Is_Null(rs, column)) return 0;
    return static_cast<int16_t>(platform::vbRound(platform::vbVal(kit::Field_Text(rs, column))));
}

Values readValues(kit::SectionRun& run, const platform::Recordset& rs) {
    Values v;
    run.step([&] { v.leftArm = masked(rs, "left_hand_muscle", "#0.00"); });
    run.step([&] { v.rightArm = masked(rs, "right_hand_muscle", "#0.00"); });
    run.step([&] { v.leftLeg = masked(rs, "left_foot_muscle", "#0.00"); });
    run.step([&] { v.rightLeg = masked(rs, "right_foot_muscle", "#0.00"); });
    run.step([&] { v.protein = masked(rs, "protein_quantity", "#0.0"); });
    run.step([&] { v.mineral = masked(rs, "mineral_quantity", "#0.0"); });
    run.step([&] { v.bcm = masked(rs, "bcm", "#0.0"); });
    run.step([&] {
        if (kit::Field_Is_Null(rs, "body_age")) return;
        const auto age = platform::vbCDbl(kit::Field_Text(rs, "body_age"));
        if (!age) throw kit::SheetError(13, "Type mismatch");
        v.bodyAge = static_cast<int16_t>(platform::vbRound(*age));
    });
    run.step([&] { v.bmr = leading(rs, "bmr"); });
    run.step([&] { v.edema = leading(rs, "bujong_judge"); });
    run.step([&] { v.calory = leading(rs, "calory"); });
    return v;
}

// The x of a number by its count of digits; `otherwise` for any other count.
float byDigits(int digits, float four, float three, float two, float one, float otherwise) {
    switch (digits) {
    case 4: return four;
    case 3: return three;
    case 2: return two;
    case 1: return one;
    default: return otherwise;
    }
}
int digitsOf(long long value) { return static_cast<int>(QString::number(std::llabs(value)).size()); }

void drawJudge(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* record = printer ? nullptr : &OBRU66_Measure_Data_For_Interface;
    const auto store = [&](int field, const QString& text) {
        if (record) record->setAt(field, text);
    };
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(true);
    });
    const Values v = readValues(run, rs);
    const auto mark = [&](const Mark_Row& row, int column) {
        run.step([&] { Print_Text_At(target, row.x[column], row.y, "V"); });
        if (record)
            run.step([&] {
                const Word& w = *row.words[column];
                store(row.field, GetString_ofINI(w.section, w.key, w.fallback));
            });
    };
    int column = 1;
    run.step([&] {
        column = developmentColumn(Set_Decimal_Point_Cut_Off((v.leftArm + v.rightArm) / 2, 2), MeasureInfo_SLM_PART_Arm);
    });
    mark(kArmDevelopment, column);
    run.step([&] {
        column = developmentColumn(Set_Decimal_Point_Cut_Off((v.leftLeg + v.rightLeg) / 2, 2), MeasureInfo_SLM_PART_Foot);
    });
    mark(kLegDevelopment, column);
    mark(kArmBalance, balanceColumn(v.leftArm, v.rightArm, kArmBalanced));
    mark(kLegBalance, balanceColumn(v.leftLeg, v.rightLeg, kLegBalanced));
    const auto nutrition = [&](const Mark_Row& row, const MeasureInfo_Limit_Structure& limits, float value) {
        int judged = 1;
        run.step([&] { judged = Get_Compare_Measure_Data_Judge(limits.low_limit, limits.top_limit, value); });
        mark(row, judged == 0 ? 0 : judged == 2 ? 2 : 1);
    };
    nutrition(kProtein, MeasureInfo_PROTEIN, v.protein);
    nutrition(kMineral, MeasureInfo_MINERAL, v.mineral);
    nutrition(kBcm, MeasureInfo_BCM, v.bcm);
    mark(kEdemaRow, v.edema == 2 ? 1 : v.edema == 3 ? 2 : 0);

    run.step([&] {
        Print_Text_At(target, byDigits(digitsOf(v.bodyAge), 108.8f, 108.8f, 110.5f, 112.5f, 108.8f), 80,
                      kit::Printed_Number(v.bodyAge));
        store(f(F::body_age), QString::number(v.bodyAge));
    });
    run.step([&] {
        Print_Text_At(target, byDigits(digitsOf(v.bmr), 107, 108.8f, 107, 107, 107), 86, kit::Printed_Number(v.bmr));
        store(f(F::bmr), QString::number(v.bmr));
    });
    // The daily energy, last: the analyser's figure, or outside JAPAN the pedometer's average.
    const bool japan = Country_Is("JAPAN"), korea = Country_Is("KOREA");
    const auto note = [&](const char* text, float x, float y) {
        run.step([&] {
            target.SetFontSize(printer ? 6 : 7);
            target.SetFontBold(false);
            Print_Text_At(target, x, y, QString::fromUtf8(text));
        });
    };
    if (japan || !tfLifeCorderDataExistState) {
        run.step([&] {
            const float x = printer && !japan ? 107 : byDigits(digitsOf(v.calory), 107, 108.8f, 107, 107, 107);
            Print_Text_At(target, x, 93, kit::Printed_Number(v.calory));
            store(f(F::calory), QString::number(v.calory));
        });
        if (!japan && korea) note("1일필요열량은 계산치입니다.", 98, printer ? 108 : 107);
        return;
    }
    run.step([&] {
        const QString text = QString::number(lngLifeCorderAverageCalory);
        Print_Text_At(target, byDigits(digitsOf(lngLifeCorderAverageCalory), 108.3f, 110.1f, 108.3f, 108.3f, 108.3f),
                      93, text);
        store(f(F::calory), text);
    });
    if (korea) note("1일필요열량은 라이프코더를 이용한 실제 측정치입니다.", printer ? 75 : 70, printer ? 108 : 107);
}

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Measure_Together_Judge_OBRU(platform::Recordset& rs) {
    drawJudge("Picture_Print_Measure_Together_Judge_OBRU", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintOBRU
namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Measure_Together_Judge_OBRU(platform::Recordset& rs) {
    drawJudge("REAL_Picture_Print_Measure_Together_Judge_OBRU", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintOBRUReal
