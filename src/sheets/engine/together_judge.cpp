/*
 * Prints a column of judgement marks and three figures for the current database row, and stores
 * the matching words and numbers in an export record when drawing for the page. The row's values
 * are first read into Values, then compared with limits held in shared MeasureInfo globals or in
 * the Together_Judge table, and each outcome is a column number that selects both the x of the "V"
 * and the exported word. The daily energy closes the drawing, because its note changes the font.
 * It depends on the country and on the shared pedometer state.
 */
#include "sheets/engine/together_judge.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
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

#include <cmath>

namespace kit {

namespace {

struct Values {
    float leftArm = 0, rightArm = 0, leftLeg = 0, rightLeg = 0;
    float protein = 0, mineral = 0, bcm = 0;
    int16_t bodyAge = 0, bmr = 0, edema = 0, calory = 0;
};

// The column's number through `mask` (Null or blank: 0).
float masked(const platform::Recordset& rs, const char* column, const char* mask) {
    if (Field_Is_Null(rs, column) || Field_Text(rs, column).isEmpty()) return 0;
    // Formatting and reading back leaves the value with just the decimals of the mask, so 2.346
    // under "#0.00" is judged as 2.35.
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(static_cast<float>(Field_Val(rs, column)), mask)).value_or(0));
}
int16_t leading(const platform::Recordset& rs, const char* column) {
    if (Field_Is_Null(rs, column)) return 0;
    return static_cast<int16_t>(platform::vbRound(platform::vbVal(Field_Text(rs, column))));
}

// Each column has its own step and Values starts at zero, so a column whose read fails stays 0 and
// does not disturb the others.
Values readValues(SectionRun& run, const platform::Recordset& rs) {
    Values v;
    run.step([&] { v.leftArm = masked(rs, "left_hand_muscle", "#0.00"); });
    run.step([&] { v.rightArm = masked(rs, "right_hand_muscle", "#0.00"); });
    run.step([&] { v.leftLeg = masked(rs, "left_foot_muscle", "#0.00"); });
    run.step([&] { v.rightLeg = masked(rs, "right_foot_muscle", "#0.00"); });
    run.step([&] { v.protein = masked(rs, "protein_quantity", "#0.0"); });
    run.step([&] { v.mineral = masked(rs, "mineral_quantity", "#0.0"); });
    run.step([&] { v.bcm = masked(rs, "bcm", "#0.0"); });
    run.step([&] {
        if (Field_Is_Null(rs, "body_age")) return;
        // The whole text has to be a number here, unlike in leading(), which takes the number at
        // the start of the text. Anything else raises error 13.
        const auto age = platform::vbCDbl(Field_Text(rs, "body_age"));
        if (!age) throw SheetError(13, "Type mismatch");
        v.bodyAge = static_cast<int16_t>(platform::vbRound(*age));
    });
    run.step([&] { v.bmr = leading(rs, "bmr"); });
    run.step([&] { v.edema = leading(rs, "bujong_judge"); });
    run.step([&] { v.calory = leading(rs, "calory"); });
    return v;
}

// The x of a number by its count of digits.
float byDigits(long long value, const Digit_Places& p) {
    // The sign is not counted, so -45 takes the place for two digits; 0 counts as one digit, and
    // five or more use otherwise.
    switch (QString::number(std::llabs(value)).size()) {
    case 4: return p.four;
    case 3: return p.three;
    case 2: return p.two;
    case 1: return p.one;
    default: return p.otherwise;
    }
}

// Column 0 below the low limit, 2 above the top limit, 1 otherwise (a limit itself included).
int developmentColumn(float value, const MeasureInfo_Part_Structure& limits) {
    if (value > limits.top_limit) return 2;
    if (value < limits.low_limit) return 0;
    return 1;
}

// Balanced (column 0) or not (1); a left side of 0 is never balanced and divides nothing.
int balanceColumn(float left, float right, const float (&balanced)[2]) {
    if (left == 0) return 1;
    // Equal sides give 200, and a left of 2 with a right of 2.5 gives 250. Both ends of the
    // balanced range count as balanced.
    const float index = Set_Decimal_Point_Cut_Off(right / left * 200, 0);
    return index >= balanced[0] && index <= balanced[1] ? 0 : 1;
}

void drawJudge(const char* name, platform::Canvas& target, platform::Recordset& rs, const Together_Judge& t,
               bool printer) {
    SectionRun run(name, &target);
    if (!Has_Row(rs)) return;
    // The printer never writes the export, even if its table names a record.
    FixedFieldRecord* record = printer ? nullptr : t.record;
    const auto store = [&](int field, const QString& text) {
        if (record && field >= 0) record->setAt(field, text);
    };
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(true);
    });
    const Values v = readValues(run, rs);
    // Column 0, 1 or 2 indexes both row.x and row.words, so the two arrays must keep the same
    // order. The word is looked up only when there is a record, and in a separate step from the
    // mark.
    const auto mark = [&](const Judge_Mark_Row& row, int column) {
        run.step([&] { Print_Text_At(target, row.x[column], row.y, "V"); });
        if (record)
            run.step([&] {
                const Judge_Word& w = *row.words[column];
                store(row.field, GetString_ofINI(w.section, w.key, w.fallback));
            });
    };
    int column = 1;
    run.step([&] {
        // Arms are judged on the mean of both sides: 2.5 and 3.5 are compared with the limits as
        // 3.
        column = developmentColumn(Set_Decimal_Point_Cut_Off((v.leftArm + v.rightArm) / 2, 2), MeasureInfo_SLM_PART_Arm);
    });
    mark(t.armDevelopment, column);
    run.step([&] {
        column = developmentColumn(Set_Decimal_Point_Cut_Off((v.leftLeg + v.rightLeg) / 2, 2), MeasureInfo_SLM_PART_Foot);
    });
    mark(t.legDevelopment, column);
    mark(t.armBalance, balanceColumn(v.leftArm, v.rightArm, t.armBalanced));
    mark(t.legBalance, balanceColumn(v.leftLeg, v.rightLeg, t.legBalanced));
    const auto nutrition = [&](const Judge_Mark_Row& row, const MeasureInfo_Limit_Structure& limits, float value) {
        int judged = 1;
        run.step([&] { judged = Get_Compare_Measure_Data_Judge(limits.low_limit, limits.top_limit, value); });
        // Any result other than 0 or 2 falls into the middle column, so the index stays within the
        // row.
        mark(row, judged == 0 ? 0 : judged == 2 ? 2 : 1);
    };
    nutrition(t.protein, MeasureInfo_PROTEIN, v.protein);
    nutrition(t.mineral, MeasureInfo_MINERAL, v.mineral);
    nutrition(t.bcm, MeasureInfo_BCM, v.bcm);
    // Code 2 marks column 1 and code 3 marks column 2; any other code, including the 0 of a Null,
    // marks column 0.
    mark(t.edema, v.edema == 2 ? 1 : v.edema == 3 ? 2 : 0);

    run.step([&] {
        Print_Text_At(target, byDigits(v.bodyAge, t.age), t.ageY, Printed_Number(v.bodyAge));
        store(t.ageField, QString::number(v.bodyAge));
    });
    run.step([&] {
        Print_Text_At(target, byDigits(v.bmr, t.bmr), t.bmrY, Printed_Number(v.bmr));
        store(t.bmrField, QString::number(v.bmr));
    });
    // The daily energy, last: the analyser's figure, or outside JAPAN the pedometer's average.
    const bool japan = Country_Is("JAPAN"), noted = (t.noteCountry && strMultiCountry == QLatin1String(t.noteCountry));
    // Index into the note's size and place arrays: 0 for the page, 1 for the printer.
    const int side = printer ? 1 : 0;
    // The note's size and plain weight stay on the canvas, so it has to come after the figures,
    // which rely on the bold 9 points set at the start.
    const auto note = [&](const char* text, float x) {
        run.step([&] {
            target.SetFontSize(t.noteSize[side]);
            target.SetFontBold(false);
            Print_Text_At(target, x, t.noteY[side], QString::fromUtf8(text));
        });
    };
    // The row's own figure is used in JAPAN even when pedometer data exists, and elsewhere only
    // when there is none. JAPAN never gets a note.
    if (japan || !tfLifeCorderDataExistState) {
        run.step([&] {
            // On the printer outside JAPAN the figure starts at one fixed x, whatever its number
            // of digits.
            const float x = printer && !japan ? t.printerEnergyX : byDigits(v.calory, t.energy);
            Print_Text_At(target, x, t.energyY, Printed_Number(v.calory));
            store(t.energyField, QString::number(v.calory));
        });
        if (!japan && noted) note(t.calculatedNote, t.calculatedNoteX[side]);
        return;
    }
    run.step([&] {
        // This figure is printed without going through Printed_Number, and it takes its x from a
        // digit table of its own, pedometerEnergy.
        const QString text = QString::number(lngLifeCorderAverageCalory);
        Print_Text_At(target, byDigits(lngLifeCorderAverageCalory, t.pedometerEnergy), t.energyY, text);
        store(t.energyField, text);
    });
    if (noted) note(t.pedometerNote, t.pedometerNoteX[side]);
}

}  // namespace

void Draw_Together_Judge(const char* name, platform::Canvas& target, platform::Recordset& rs,
                         const Together_Judge& table, bool printer) {
    drawJudge(name, target, rs, table, printer);
}

}  // namespace kit
