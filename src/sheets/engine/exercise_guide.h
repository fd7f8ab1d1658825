#pragma once
// The exercise blocks of the guidance pages: the training heart-rate band with
// the plan of five exercises of the body case (names, minutes, kcal, each column
// skipping its empty rows), and the substitute exercises (the strength list for
// cases above 2, the aerobic list else) with the minutes that spend the case's
// energy at the member's weight. One drawer each, fed by a table per procedure;
// the plan's rows come from the guidance calculations of the DK2 page.
#include "sheets/engine/panel_tables.h"

#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}  // namespace platform

namespace kit {

struct Exercise_Plan {
    Panel_Font startFont{};  // set before the row is read (nothing set by default)
    Panel_Font bandFont;     // of the heart-rate band
    double bandX, bandY;
    Panel_Font rowsFont;  // of the three columns
    double nameX, minutesX, energyX;
    double top, step;  // the first row of each column, the step between printed rows
};
// Under the procedure's name on `target`: the band (220 - age) x 0.6 "~" x 0.75,
// then the names, the minutes (" 분") and the kcal (" kcal") of the case.
void Draw_Exercise_Plan(const QString& name, platform::Canvas& target, platform::Recordset& rs, int16_t bodyCase,
                        const Exercise_Plan& p);

struct Exercise_Change {
    Panel_Font startFont{};  // set before the weight is read
    Panel_Font listFont;     // set after it
    std::array<double, 7> energy;  // kcal to spend, by body case 0 to 6 (0 for any other case)
    double headingX, nameX, minutesX;
    double top, step;
    // Without a body weight the minutes cells show the unit alone; else they stay empty.
    bool unitWithoutWeight = false;
    // A font of the minutes of their own: set after all the names, the minutes
    // then drawn as a column of their own (nothing set by default: each row's
    // minutes follow its name in the list's font).
    Panel_Font minutesFont{};
};
// Under the procedure's name on `target`: the list's heading, its names and, for
// the aerobic list and the strength list of cases 4 and 6, the minutes ("##" + " 분").
void Draw_Exercise_Change(const QString& name, platform::Canvas& target, platform::Recordset& rs, int16_t bodyCase,
                          const Exercise_Change& c);

// The face of the guidance blocks on the DK2 printer: "ＭＳ ゴシック" in JAPAN, "굴림" elsewhere.
inline constexpr std::array<In_Country_Text, 4> kGuidancePrinterFaces{{{"JAPAN", "ＭＳ ゴシック"}}};

}  // namespace kit
