/*
 * Draws the food target in two parts: the measured values with their distance from the standard,
 * then the plan chosen by the body case with its amount, weeks and energy figures. The energy is
 * settled once, as text and as a number, and feeds the left block, the headline and the intake
 * target. The fat and muscle excess come from the food menu's shared strings, which must be filled
 * for the same case before the call. At the end the plan's texts can be left in globals for a
 * later sheet.
 */
#include "sheets/engine/food_target.h"

#include "database/settings.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <cmath>

int16_t intFoodTargetGroup = 0;
QString strFoodTargetValue;
QString strFoodTargetText1, strFoodTargetText2, strFoodTargetText3, strFoodTargetText4, strFoodTargetText5,
    strFoodTargetText6, strFoodTargetText7;

namespace kit {


// The sign follows the unrounded value, so 0.04 prints as "+0.0".
QString Signed_Difference(float difference) {
    const QString text = platform::vbFormat(difference, "#0.0");
    return difference > 0 ? "+" + text : text;
}

namespace {

float standardOf(Ft_Standard s) {
    switch (s) {
    case Ft_Standard::Weight: return MeasureInfo_Weight.standard;
    case Ft_Standard::BodyFat: return MeasureInfo_BODYFAT.standard;
    case Ft_Standard::Slm: return MeasureInfo_SLM.standard;
    }
    return 0;
}

float decimalValue(const QString& text) { return static_cast<float>(platform::vbVal(text, platform::vbDecimalSymbol())); }

// The seven targets match the size of `Ft_Plan::memory` and are overwritten together; the empty
// entries of a shorter plan clear what a longer one left.
void keepMemory(const Ft_Plan& p) {
    intFoodTargetGroup = p.group;
    strFoodTargetValue = QString::fromUtf8(p.headline.text);
    QString* texts[] = {&strFoodTargetText1, &strFoodTargetText2, &strFoodTargetText3, &strFoodTargetText4,
                        &strFoodTargetText5, &strFoodTargetText6, &strFoodTargetText7};
    for (size_t i = 0; i < p.memory.size(); ++i) *texts[i] = QString::fromUtf8(p.memory[i]);
}

}  // namespace

void Draw_Food_Target(const char* name, platform::Canvas& c, platform::Recordset& rs, int16_t bodyCase,
                      const Food_Target& t) {
    SectionRun run(name, &c);
    run.step([&] { Set_Panel_Font(c, t.font); });
    for (const Ft_Row& row : t.rows) {
        QString value;
        run.step([&] {
            if (!Field_Is_Null(rs, row.column)) value = platform::vbFormat(static_cast<float>(Field_Val(rs, row.column)), row.mask);
        });
        run.step([&] { Print_Text_At(c, t.valueX, row.y, value); });
        run.step([&] {
            // The difference is taken from the printed value; a Null value differs by 0.
            float difference = value.isEmpty() ? 0 : decimalValue(value) - standardOf(row.standard);
            // The case's own figure replaces the computed one even when the column is Null.
            if (t.fatDifferenceOfCase && row.standard == Ft_Standard::BodyFat)
                difference = decimalValue(strFoodMenuFatDifference);
            Print_Text_At(c, t.differenceX, row.y, Signed_Difference(difference));
        });
    }
    run.step([&] { Print_Text_At(c, t.bmrX, t.bmrY, Field_Text(rs, "bmr")); });

    // The energy figure: the pedometer average while the member has pedometer data, else the stored `calory`.
    QString energy;
    long long base = 0;  // the energy as a whole number, for the intake target
    run.step([&] {
        // Text and number must come from the same source, or the printed energy and the intake
        // target would disagree.
        energy = tfLifeCorderDataExistState ? Printed_Number(lngLifeCorderAverageCalory) : Field_Text(rs, "calory");
        base = tfLifeCorderDataExistState ? lngLifeCorderAverageCalory : Field_Whole(rs, "calory");
    });
    // This withholds only the print in the left block; `energy` still serves the headline and the
    // intake target.
    if (!(tfLifeCorderDataExistState && t.averageOnlyInKorea && strMultiCountry != QLatin1String("KOREA")))
        run.step([&] { Print_Text_At(c, t.energyX, t.energyY, energy); });

    const Ft_Plan* plan = nullptr;
    for (const Ft_Plan& p : *t.plans)
        if (bodyCase == p.cases[0] || bodyCase == p.cases[1]) plan = &p;
    if (!plan) return;

    run.step([&] { Set_Panel_Font(c, Panel_Font{.size = 9, .bold = Panel_Font::On}); });
    QString amount = QStringLiteral("0.0");
    double kilograms = 0;
    if (plan->amount != Ft_Amount::Keep)
        run.step([&] {
            // The sign is dropped because the plan's texts already say lose or gain: "-3.2"
            // becomes "3.2".
            const QString& excess =
                plan->amount == Ft_Amount::FatExcess ? strFoodMenuFatDifference : strFoodMenuMuscleDifference;
            kilograms = std::fabs(decimalValue(excess));
            amount = platform::vbFormat(kilograms, "#0.0");
        });
    run.step([&] { Print_Text_At(c, t.amountX, t.amountY[0], amount); });
    run.step([&] { Print_Text_At(c, t.amountX, t.amountY[1], QString::fromUtf8(plan->pace)); });
    // The weeks are the kilograms at 0.5 a week: 3.2 kg gives 6.4, printed as "6주". An amount that
    // rounds to "0.0" leaves the weeks empty.
    if (plan->amount == Ft_Amount::Keep)
        run.step([&] { Print_Text_At(c, t.amountX, t.amountY[2], QString::fromUtf8("0주")); });
    else if (amount != QLatin1String("0.0"))
        run.step([&] {
            Print_Text_At(c, t.amountX, t.amountY[2], platform::vbFormat(kilograms / 0.5, "##0") + QString::fromUtf8("주"));
        });

    const bool planDrawn = !t.planNeedsEnergy || lngLifeCorderAverageCalory != 0 || !Field_Text(rs, "calory").isEmpty();
    if (planDrawn) {
        run.step([&] { Print_Text_At(c, t.headlineEnergyX, t.headlineY, energy); });
        run.step([&] { Print_Text_At(c, plan->headline.x, plan->headline.y, QString::fromUtf8(plan->headline.text)); });
        run.step([&] { Set_Panel_Font(c, Panel_Font{.size = 8, .bold = Panel_Font::Off}); });
        for (const Ft_Text& text : plan->texts) {
            // An intake entry has no text either, so both fields are needed to recognise the end
            // of the list.
            if (!text.text && !text.intake) break;
            // With an energy of 2100, the plan of group 1 prints 2100 - 220 = "1880kcal" and that
            // of group 2 prints "2804kcal".
            run.step([&] {
                // Without an energy figure the intake target is the unit alone.
                const QString printed =
                    !text.intake ? QString::fromUtf8(text.text)
                    : energy.trimmed().isEmpty()
                        ? QStringLiteral("kcal")
                        : QString::number(base + plan->intakeOffset) + "kcal";
                Print_Text_At(c, text.x, text.y, printed);
            });
        }
    }
    // The memory is filled even when the missing energy kept the plan from being drawn.
    if (t.keepsMemory) keepMemory(*plan);
}

}  // namespace kit
