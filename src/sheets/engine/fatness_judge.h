#pragma once
// The fatness judgement of the Korean guidance pages: a "v" in the row (below,
// within, above the normal range) of weight, body fat mass and muscle mass, each
// with its difference to the standard, and one in the BMI's four rows (below,
// normal, up to two above the upper limit, beyond). The table itself belongs to
// the page background. One drawer fed by a table per layout; it reads the
// weight, muscle and BMI limit records page 1 of the same measurement filled
// (and the body-fat record where a table takes its limits from there).
#include "sheets/engine/panel_tables.h"

#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}  // namespace platform

namespace kit {

// How a row prints its difference to the standard ("#0.0"): with "+" before a
// positive one; always without a sign; without a sign in the within row only
// (a negative difference keeps its "-" in the other rows).
enum class Fj_Difference_Form : uint8_t { Plus, Absolute, AbsoluteWithin };
class SectionRun;

struct Fj_Row {
    double markX;
    std::array<double, 3> markY;  // below, within, above
    double differenceX, differenceDy;
    Fj_Difference_Form differenceForm = Fj_Difference_Form::Plus;
    double withinWordX = 0;  // the side word of the within row (0: none)
};
// Where the body-fat row takes its low and top limits: the analyser's
// mbf_standard_under and _over columns, or the body-fat limit record.
enum class Fj_Fat_Limits : uint8_t { StandardColumns, BodyFatRecord };
// The side words of the within row in a country: above the standard, at or below it.
struct Fj_Within_Words {
    const char* country = nullptr;
    const char* above = nullptr;
    const char* atOrBelow = nullptr;
};
struct Fatness_Judge {
    Panel_Font font;
    Fj_Row weight, fat, muscle;
    double bmiX;
    std::array<double, 4> bmiY;
    Fj_Fat_Limits fatLimits = Fj_Fat_Limits::StandardColumns;
    // A value equal to its top limit is above the range, and a BMI of the top
    // limit plus 2 is in the fourth row.
    bool topLimitAbove = false;
    std::array<Fj_Within_Words, 2> withinWords{};  // none elsewhere
};
// The row (0 below, 1 within, 2 above) of a value against its limits; a limit
// itself is within (with `topLimitAbove` the top limit is above).
int Fatness_Row(float value, float low, float top, bool topLimitAbove = false);
// The BMI row 0 to 3: below the low limit, below the top limit, up to and
// including top + 2 (with `topLimitAbove` below it), above.
int Fatness_Bmi_Row(float bmi, float low, float top, bool topLimitAbove = false);
// A difference as the row's form prints it in the row `at` (0 below, 1 within, 2 above).
QString Fatness_Difference_Text(float difference, Fj_Difference_Form form, int at);
// Under the procedure's name on `target` for the current row.
void Draw_Fatness_Judge(const char* name, platform::Canvas& target, platform::Recordset& rs, const Fatness_Judge& f);
// The same steps in the error scope of a procedure that draws more around them
// (a page whose marks and comments are one procedure).
void Draw_Fatness_Judge(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                        const Fatness_Judge& f);

}  // namespace kit
