#pragma once
// The sections of the SUVO 582 sheet: each reads the newest row of the record
// set and draws its block on the page (or the export picture), its REAL_ twin
// on the printer.
#include <cstdint>

namespace platform {
class Recordset;
}  // namespace platform

namespace ModResultPrintSUVO582 {
void Picture_Print_Member_Info_SUVO582(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_SUVO582(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_SUVO582_CHN(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_SUVO582(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_SUVO582JP(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_SUVO582_CHN(platform::Recordset& rs);
void Picture_Print_Measure_Practical_SUVO582(platform::Recordset& rs);
void Picture_Print_Measure_Practical_SUVO582JP(platform::Recordset& rs);
void Picture_Print_Measure_Graph_SUVO582(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_SUVO582(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_SUVO582JP(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_SUVO582(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_SUVO582(platform::Recordset& rs);
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Member_Info_SUVO582(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_SUVO582(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_SUVO582_CHN(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_SUVO582(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_SUVO582JP(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_SUVO582_CHN(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_SUVO582(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_SUVO582JP(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_SUVO582(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582JP(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_SUVO582(platform::Recordset& rs);
}  // namespace ModResultPrintSUVO582Real

// The x of a bar end of the SUVO 582 graph for the limits (maximum, top,
// standard, low, minimum) and the value, before the section's offset.
float Get_Geaph_Width_SUVO582(float max, float top, float standard, float low, float min, float value);
