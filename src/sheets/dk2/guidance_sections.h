#pragma once
// The five sections of the food and exercise guidance page, each with its
// printer twin: the screen sections draw on page 2 of the sheet window, the twins
// on the printer. The page entry calls them in this order after the body case;
// the PYRANO DORE Korean second page calls the nutrition, menu and exercise ones.
// Positions are millimetres of the A4 page; the fixed texts are Korean.
#include "sheets/engine/panel_tables.h"

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace ModResultPrintDK2 {
// Where the exercise plan stands and the fonts it sets: the font set first, the
// heart-rate band's font and place, the three columns and their first line.
// The defaults are the guidance page's screen.
struct Exercise_Plan_Layout {
    kit::Panel_Font first{};
    kit::Panel_Font band{.size = 17};
    double bandX = 14.7, bandY = 267;
    double nameX = 68.5, minutesX = 104, energyX = 119.4, top = 253.5, step = 6.8;
};
// The substitute list: the font set first, then the names' and the minutes'
// fonts, the places, the energy to spend by body case (0 to 6), and whether a
// member without weight gets the minutes' unit alone on each line (else nothing).
struct Exercise_Change_Layout {
    kit::Panel_Font first{.size = 8};
    kit::Panel_Font names{}, minutes{};
    double headingX = 140.3, nameX = 156.8, minutesX = 189.5, top = 253.3, step = 5.5;
    std::array<double, 7> energy{0, 224.4, 168.3, 168.3, 179.52, 168.3, 179.52};
    bool unitWithoutWeight = false;
};
// The plan and the substitute list of `layout` on `target` in the error scope of `name`.
void Draw_Exercise_And_Heartbeat(const char* name, platform::Canvas& target, platform::Recordset& rs,
                                 int16_t intBodyCase, const Exercise_Plan_Layout& layout);
void Draw_Exercise_Change(const char* name, platform::Canvas& target, platform::Recordset& rs, int16_t intBodyCase,
                          const Exercise_Change_Layout& layout);
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2 {
// The goal of the body case, by how many kg, the exercise energy and the daily
// calorie target, on the line y 56.1 (the calorie figure not in JAPAN).
void Picture_Print_Food_Standard_Target(platform::Recordset& rs, int16_t intBodyCase);
// The nutrition advice of the body case, Language.ini [NUTRITION_GUIDE], its lines
// separated by "|", from (13, 73.7) 3.5 mm apart.
void Picture_Print_Food_Nutrition_Guide(int16_t intBodyCase);
// The food-menu picture of the daily calorie target at (30, 95), 168.2 x 139.5 mm.
void Picture_Print_Food_Menu_Guide(platform::Recordset& rs, int16_t intBodyCase);
// The training heart-rate band and the plan of five exercises with minutes and energy.
void Picture_Print_Exercise_And_Heartbeat(platform::Recordset& rs, int16_t intBodyCase);
// The substitute exercises (strength list for cases above 2, aerobic list else)
// with the minutes that spend the same energy.
void Picture_Print_Exercise_Change(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Food_Standard_Target(platform::Recordset& rs, int16_t intBodyCase);
void REAL_Picture_Print_Food_Nutrition_Guide(int16_t intBodyCase);
void REAL_Picture_Print_Food_Menu_Guide(platform::Recordset& rs, int16_t intBodyCase);
void REAL_Picture_Print_Exercise_And_Heartbeat(platform::Recordset& rs, int16_t intBodyCase);
void REAL_Picture_Print_Exercise_Change(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintDK2Real
