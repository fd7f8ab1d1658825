#pragma once
// The five sections of the food and exercise guidance page, each with its
// printer twin: the screen sections draw on page 2 of the sheet window, the twins
// on the printer. The page entry calls them in this order after the body case;
// the PYRANO DORE Korean second page calls the nutrition, menu and exercise ones.
// Positions are millimetres of the A4 page; the fixed texts are Korean.
#include <cstdint>

namespace platform {
class Recordset;
}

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
