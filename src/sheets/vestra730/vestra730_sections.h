#pragma once
// The sections of the VESTRA 730 sheet, each with its printer twin. Each takes
// the record set standing on the measurement; the screen sections draw on page
// 1 (the export picture during an export run) and fill
// VESTRA730_Measure_Data_For_Interface, the twins draw on the printer and write
// no export field.
#include <QString>

#include <cstdint>

namespace platform {
class Recordset;
}

// The bar ends of the graph (31.5 / 53.5 / 60 / 67.5 / 96 mm) and of the
// waist-hip bar (146.3 / 159.7 / 168.2 / 176.7 / 193 mm).
float Get_Geaph_Width_VESTRA730(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_VESTRA730(float max, float top, float standard, float low, float min, float value);

namespace ModResultPrintVESTRA {
void Picture_Print_Logo_VESTRA730(const QString& strLogoPath);
void Picture_Print_Member_Info_VESTRA730(platform::Recordset& rs, int16_t intPage);
// Fills the limit records the graph, control-target and practical sections read.
void Picture_Print_Measure_Body_Composition_VESTRA730(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_VESTRA730(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_VESTRA730_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Practical_VESTRA730(platform::Recordset& rs);
void Picture_Print_Measure_Practical_VESTRA730_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Graph_VESTRA730(platform::Recordset& rs);
void Graph_Graduation_Mark_Adult_VESTRA730(float x, float y, int16_t start, int16_t kind, int16_t sex, bool compact);
void Graph_Graduation_Mark_Kids_VESTRA730(float y, int16_t kind, int16_t sex, int16_t age);
void Graph_Graduation_Mark_BMI_VESTRA730(float y, int16_t age);
void Picture_Print_Measure_Abdominal_Analysis_VESTRA730(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_VESTRA730(platform::Recordset& rs);
}  // namespace ModResultPrintVESTRA

namespace ModResultPrintVESTRAReal {
void REAL_Picture_Print_Logo_VESTRA730(const QString& strLogoPath);
void REAL_Picture_Print_Member_Info_VESTRA730(platform::Recordset& rs, int16_t intPage);
void REAL_Picture_Print_Measure_Body_Composition_VESTRA730(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_VESTRA730(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_VESTRA730_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_VESTRA730(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_VESTRA730_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_VESTRA730(platform::Recordset& rs);
void REAL_Graph_Graduation_Mark_Adult_VESTRA730(float x, float y, int16_t start, int16_t kind, int16_t sex,
                                                bool compact);
void REAL_Graph_Graduation_Mark_Kids_VESTRA730(float y, int16_t kind, int16_t sex, int16_t age);
void REAL_Graph_Graduation_Mark_BMI_VESTRA730(float y, int16_t age);
void REAL_Picture_Print_Measure_Abdominal_Analysis_VESTRA730(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_VESTRA730(platform::Recordset& rs);
}  // namespace ModResultPrintVESTRAReal
