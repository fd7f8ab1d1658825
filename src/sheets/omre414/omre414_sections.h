#pragma once
// The sections of the OMRE 414 sheet, each with its printer twin. Each takes the
// record set standing on the newest measurement; the screen sections draw on
// page 1 (the export picture during an export run) and fill
// OMRE414_Measure_Data_For_Interface, the twins draw on the printer. The
// body-composition section fills the limit records the later sections read.
#include <QString>

#include <cstdint>

namespace platform {
class Recordset;
}

namespace ModResultPrintOMRE414 {
void Picture_Print_Member_Info_OMRE414(platform::Recordset& rs, int16_t intUnused);
void Picture_Print_Measure_Body_Composition_OMRE414(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_OMRE414(platform::Recordset& rs);
void Picture_Print_Measure_Practical_OMRE414(platform::Recordset& rs);
void Picture_Print_Measure_Graph_OMRE414(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_OMRE414(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_OMRE414(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_OMRE414(platform::Recordset& rs);
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Member_Info_OMRE414(platform::Recordset& rs, int16_t intUnused);
void REAL_Picture_Print_Measure_Body_Composition_OMRE414(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_OMRE414(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_OMRE414(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_OMRE414(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_OMRE414(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_OMRE414(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_OMRE414(platform::Recordset& rs);
}  // namespace ModResultPrintOMRE414Real

// "굴림" in every country but JAPAN, which has "ＭＳ ゴシック".
QString OMRE414_Font_Name();
