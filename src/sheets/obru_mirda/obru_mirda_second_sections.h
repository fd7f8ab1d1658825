#pragma once
// The sections of the KOREA page 2 of the OBRU 6.6 DORE and MIRDA 4.4 DORE
// sheets, each with its printer twin: the screen sections draw on page 2 of the
// sheet window, the twins on the printer. They read the limit records page 1
// left for the same member. Built so far: the fatness judgement and comment and
// the abdominal-fat block, the exercise plan and the substitute list.
#include <cstdint>

namespace platform {
class Recordset;
}

namespace ModResultPrintOBRU {
// The fatness-type sentence, the comment of the type and the two fixed comments.
void Picture_Print_Fatness_Judge_Comment_OBRU(platform::Recordset& rs);
// The marks of weight, fat mass, muscle mass and B.M.I. with the differences from their standards.
void Picture_Print_Fatness_Judge_OBRU(platform::Recordset& rs);
// The abdominal-fat marks, sentence and comments (comment database); no error
// handler of its own: an error ends it and reaches the caller's.
void Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(platform::Recordset& rs);
// The heart-rate band and the five exercises of the body case; the substitute list.
void Picture_Print_Exercise_And_Heartbeat_OBRU(platform::Recordset& rs, int16_t intBodyCase);
void Picture_Print_Exercise_Change_OBRU(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Fatness_Judge_Comment_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Fatness_Judge_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Exercise_And_Heartbeat_OBRU(platform::Recordset& rs, int16_t intBodyCase);
void REAL_Picture_Print_Exercise_Change_OBRU(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
// The marks and differences (the muscle rows 0.3 mm higher), then the comments.
void MIRDA_Picture_Print_Fatness_Judge_Comment(platform::Recordset& rs);
// The abdominal-fat marks, sentence and comments (Language.ini).
void MIRDA_Picture_Print_Abdominal_Fat_Judge_Comment(platform::Recordset& rs);
void MIRDA_Picture_Print_Exercise_And_Heartbeat(platform::Recordset& rs, int16_t intBodyCase);
void MIRDA_Picture_Print_Exercise_Change(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
void MIRDA_REAL_Picture_Print_Fatness_Judge_Comment(platform::Recordset& rs);
void MIRDA_REAL_Picture_Print_Abdominal_Fat_Judge_Comment(platform::Recordset& rs);
void MIRDA_REAL_Picture_Print_Exercise_And_Heartbeat(platform::Recordset& rs, int16_t intBodyCase);
void MIRDA_REAL_Picture_Print_Exercise_Change(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintMIRDAReal
