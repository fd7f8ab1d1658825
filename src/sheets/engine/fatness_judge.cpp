/*
 * Judges weight, fat mass, muscle mass and BMI against their limits and marks the matching row of
 * a preprinted table with a "v"; the first three also print their difference to the standard.
 * Small pure functions choose the row and the difference text. The drawer first reads the record
 * and the limits into local variables, then places marks and texts at the coordinates of the
 * layout table. The limit records are globals that must hold the same measurement before the call.
 */
#include "sheets/engine/fatness_judge.h"

#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/food_target.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <cmath>

namespace kit {

// The low limit is tested first and is within. With limits 40 and 50, a value of 50 gives row 1,
// or row 2 with `topLimitAbove`.
int Fatness_Row(float value, float low, float top, bool topLimitAbove) {
    if (value < low) return 0;
    if (topLimitAbove) return value < top ? 1 : 2;
    return value > top ? 2 : 1;
}

// Unlike in Fatness_Row, a BMI equal to the top limit leaves the normal row in both modes; the
// flag moves only the upper edge. With a top of 25, 25 gives row 2 and 27 gives row 2, or row 3
// with the flag.
int Fatness_Bmi_Row(float bmi, float low, float top, bool topLimitAbove) {
    if (bmi < low) return 0;
    if (bmi < top) return 1;
    if (topLimitAbove) return bmi < top + 2 ? 2 : 3;
    return bmi <= top + 2 ? 2 : 3;
}

// A difference of -1.2 prints as "-1.2" with Plus and "1.2" with Absolute; AbsoluteWithin prints
// "1.2" in row 1 but "-1.2" in rows 0 and 2.
QString Fatness_Difference_Text(float difference, Fj_Difference_Form form, int at) {
    switch (form) {
    case Fj_Difference_Form::Plus: return Signed_Difference(difference);
    case Fj_Difference_Form::Absolute: return platform::vbFormat(std::fabs(difference), "#0.0");
    case Fj_Difference_Form::AbsoluteWithin:
        return platform::vbFormat(at == 1 ? std::fabs(difference) : difference, "#0.0");
    }
    return {};
}

namespace {

// A standard column of the row as it counts: trimmed, formatted "#0.0" and read back.
float oneDecimal(const platform::Recordset& rs, const char* column) {
    // A column of 12.34 counts as 12.3, so the limits and the standard are compared at one
    // decimal.
    const QString text = platform::vbFormat(static_cast<float>(Field_Val(rs, column)), "#0.0");
    return static_cast<float>(platform::vbVal(text, platform::vbDecimalSymbol()));
}

}  // namespace

void Draw_Fatness_Judge(const char* name, platform::Canvas& c, platform::Recordset& rs, const Fatness_Judge& f) {
    SectionRun run(name, &c);
    Draw_Fatness_Judge(run, c, rs, f);
}

// The locals start at 0, and that is what is judged if a read fails and the scope goes on.
void Draw_Fatness_Judge(SectionRun& run, platform::Canvas& c, const platform::Recordset& rs, const Fatness_Judge& f) {
    run.step([&] { Set_Panel_Font(c, f.font); });
    float weight = 0, fat = 0, fatStandard = 0, fatUnder = 0, fatOver = 0, muscle = 0, bmi = 0;
    run.step([&] { weight = Field_Single(rs, "weight"); });
    run.step([&] { fat = Field_Single(rs, "mbf_quantity"); });
    run.step([&] { fatStandard = oneDecimal(rs, "mbf_standard"); });
    // Only the limits change their source here; the standard for the fat difference stays the
    // column's.
    if (f.fatLimits == Fj_Fat_Limits::BodyFatRecord) {
        fatUnder = MeasureInfo_BODYFAT.low_limit;
        fatOver = MeasureInfo_BODYFAT.top_limit;
    } else {
        run.step([&] { fatUnder = oneDecimal(rs, "mbf_standard_under"); });
        run.step([&] { fatOver = oneDecimal(rs, "mbf_standard_over"); });
    }
    run.step([&] { muscle = Field_Single(rs, "muscle_quantity"); });
    run.step([&] { bmi = Field_Single(rs, "BMI"); });

    // The side word of the within row in this country, if it has one.
    const Fj_Within_Words* words = nullptr;
    for (const Fj_Within_Words& w : f.withinWords)
        if (In_This_Country(w.country)) {
            words = &w;
            break;
        }
    const bool topAbove = f.topLimitAbove;
    // `at` indexes three mark places, which fits the 0 to 2 of Fatness_Row. The difference and the
    // side word hang on the mark's y, so moving a mark moves them too.
    const auto judged = [&](const Fj_Row& row, int at, float difference) {
        const double y = row.markY[static_cast<size_t>(at)];
        run.step([&] { Print_Text_At(c, row.markX, y, QStringLiteral("v")); });
        run.step([&] {
            Print_Text_At(c, row.differenceX, y + row.differenceDy,
                          Fatness_Difference_Text(difference, row.differenceForm, at));
        });
        if (at == 1 && words && row.withinWordX != 0)
            run.step([&] {
                Print_Text_At(c, row.withinWordX, y + row.differenceDy,
                              QString::fromUtf8(difference > 0 ? words->above : words->atOrBelow));
            });
    };
    judged(f.weight, Fatness_Row(weight, MeasureInfo_Weight.low_limit, MeasureInfo_Weight.top_limit, topAbove),
           weight - MeasureInfo_Weight.standard);
    judged(f.fat, Fatness_Row(fat, fatUnder, fatOver, topAbove), fat - fatStandard);
    judged(f.muscle, Fatness_Row(muscle, MeasureInfo_SLM.low_limit, MeasureInfo_SLM.top_limit, topAbove),
           muscle - MeasureInfo_SLM.standard);
    run.step([&] {
        // The BMI row runs from 0 to 3 and indexes the four places of `bmiY`.
        const int row = Fatness_Bmi_Row(bmi, MeasureInfo_BMI.low_limit, MeasureInfo_BMI.top_limit, topAbove);
        Print_Text_At(c, f.bmiX, f.bmiY[static_cast<size_t>(row)], QStringLiteral("v"));
    });
}

}  // namespace kit
