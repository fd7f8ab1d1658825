#pragma once
// The sections of the QALM 810 guidance page (page 2, KOREA): the screen
// procedures draw on page 2 of the sheet window, their REAL_ twins on the
// printer. The page writes no export field.
#include <cstdint>

namespace platform {
class Recordset;
}

namespace ModResultPrintQALM810 {
// The body-type comment (or the edema note) and the BMI comment, from x 92.
void Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810(platform::Recordset& rs);
// The marks of the visceral level and the abdominal band, the sentence and the band's comment.
// No error scope of its own: an error reaches the page entry.
void Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810(platform::Recordset& rs);
// The marks of weight, fat mass, muscle mass and BMI with the three differences.
void Picture_Print_Fatness_Judge_Comment_QALM810(platform::Recordset& rs);
// The food standard target of the body case; leaves the food-target memory.
void Picture_Print_Food_Standard_Target_QALM810(platform::Recordset& rs, int16_t intBodyCase);
void Picture_Print_Exercise_And_Heartbeat_QALM810(platform::Recordset& rs, int16_t intBodyCase);
void Picture_Print_Exercise_Change_QALM810(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Fatness_Judge_Comment_QALM810(platform::Recordset& rs);
// The same block; it leaves the food-target memory as it was.
void REAL_Picture_Print_Food_Standard_Target_QALM810(platform::Recordset& rs, int16_t intBodyCase);
void REAL_Picture_Print_Exercise_And_Heartbeat_QALM810(platform::Recordset& rs, int16_t intBodyCase);
void REAL_Picture_Print_Exercise_Change_QALM810(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintQALM810Real
