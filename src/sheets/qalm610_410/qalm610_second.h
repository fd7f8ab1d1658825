#pragma once
// The sections of the QALM 610 guidance page (page 2, KOREA): the screen
// procedures draw on page 2 of the sheet window, their REAL_ twins on the
// printer; both leave the food-target memory. The page writes no export field.
#include <cstdint>

namespace platform {
class Recordset;
}

namespace ModResultPrintQALM610 {
// The marks of the visceral level and the abdominal band, the two-line sentence and the band's comment.
void Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610(platform::Recordset& rs);
// The marks of weight, fat mass, muscle mass and BMI side by side, with the three differences.
void Picture_Print_Fatness_Judge_Comment_QALM610(platform::Recordset& rs);
void Picture_Print_Food_Standard_Target_QALM610(platform::Recordset& rs, int16_t intBodyCase);
void Picture_Print_Exercise_And_Heartbeat_QALM610(platform::Recordset& rs, int16_t intBodyCase);
void Picture_Print_Exercise_Change_QALM610(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Fatness_Judge_Comment_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Food_Standard_Target_QALM610(platform::Recordset& rs, int16_t intBodyCase);
void REAL_Picture_Print_Exercise_And_Heartbeat_QALM610(platform::Recordset& rs, int16_t intBodyCase);
void REAL_Picture_Print_Exercise_Change_QALM610(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintQALM610Real
