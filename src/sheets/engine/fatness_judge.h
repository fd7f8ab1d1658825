#pragma once
// The fatness judgement of the Korean guidance pages: a "v" in the row (below,
// within, above the normal range) of weight, body fat mass and muscle mass, each
// with its difference to the standard, and one in the BMI's four rows (below,
// normal, up to two above the upper limit, beyond). The table itself belongs to
// the page background. One drawer fed by a table per layout; it reads the
// weight, muscle and BMI limit records page 1 of the same measurement filled.
#include "sheets/engine/panel_tables.h"

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}  // namespace platform

namespace kit {

class SectionRun;

struct Fj_Row {
    double markX;
    std::array<double, 3> markY;  // below, within, above
    double differenceX, differenceDy;
};
struct Fatness_Judge {
    Panel_Font font;
    Fj_Row weight, fat, muscle;
    double bmiX;
    std::array<double, 4> bmiY;
};
// The row (0 below, 1 within, 2 above) of a value against its limits; a limit itself is within.
int Fatness_Row(float value, float low, float top);
// The BMI row 0 to 3: below the low limit, up to the top limit, up to and including top + 2, above.
int Fatness_Bmi_Row(float bmi, float low, float top);
// Under the procedure's name on `target` for the current row.
void Draw_Fatness_Judge(const char* name, platform::Canvas& target, platform::Recordset& rs, const Fatness_Judge& f);
// The same steps in the error scope of a procedure that draws more around them
// (a page whose marks and comments are one procedure).
void Draw_Fatness_Judge(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                        const Fatness_Judge& f);

}  // namespace kit
