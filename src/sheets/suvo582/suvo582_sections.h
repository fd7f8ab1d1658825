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
// The graph's scale rows: an adult row of nine labels counting from `start` by
// row kind (1 weight, 3 percent fat, 5 muscle) and sex, its ticks from x (moved
// on 9.4 mm a label); the children's percent-fat row of the age; the BMI row
// from the five BMI limits.
void Graph_Graduation_Mark_Adult_SUVO582(float& x, float y, int16_t start, uint8_t kind, int16_t sex);
void Graph_Graduation_Mark_Kids_SUVO582(float y, int16_t sex, int16_t age);
void Graph_Graduation_Mark_BMI_SUVO582(float y);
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
void REAL_Graph_Graduation_Mark_Adult_SUVO582(float& x, float y, int16_t start, uint8_t kind, int16_t sex);
void REAL_Graph_Graduation_Mark_Kids_SUVO582(float y, int16_t sex, int16_t age);
void REAL_Graph_Graduation_Mark_BMI_SUVO582(float y);
}  // namespace ModResultPrintSUVO582Real

// The x of a bar end of the SUVO 582 graph for the limits (maximum, top,
// standard, low, minimum) and the value, before the section's offset.
float Get_Geaph_Width_SUVO582(float max, float top, float standard, float low, float min, float value);
