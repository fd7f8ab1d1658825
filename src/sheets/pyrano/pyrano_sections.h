#pragma once
// The sections of PYRANO DORE page 1. The main page (every country but KOREA and
// ENGLISH, and every export outside KOREA) and the KOREA page call the screen
// procedures and their printer twins; the ENGLISH page calls single procedures
// with a target code (2 the printer, any other value the picture).
// Each takes the record set standing on the measurement; the screen sections
// draw on page 1 (the export picture during an export run). The sections after
// the body composition read the limit records it filled.
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace ModResultPrintPYRANO {
void Picture_Print_Member_Info_PYRANO(platform::Recordset& rs, int16_t intPageFlag);
void Picture_Print_Measure_Body_Composition_PYRANO(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_PYRANO_KOR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_PYRANO(platform::Recordset& rs);
void Picture_Print_Measure_Graph_PYRANO(platform::Recordset& rs);
void Graph_Graduation_Mark_Adult_PYRANO(float x, float y, int16_t intStart, uint8_t byteKind, int16_t intSex,
                                        int16_t intMode);
void Graph_Graduation_Mark_Kids_PYRANO(float y, uint8_t byteKind);
void Graph_Graduation_Mark_BMI_PYRANO(float y, int16_t intAge);
void Picture_Print_Measure_Blood_Data_PYRANO(platform::Recordset& rs);
// The end x in mm of a control-target bar for `value` on the scale of the five
// limits (maximum, top, standard, low, minimum), knots at 63.5 to 109 mm.
float Get_Xposition_Measure_Control_Target_PYRANO(float max, float top, float standard, float low, float min,
                                                  float value);
void Picture_Print_Measure_Nutritional_Assessment_PYRANO(platform::Recordset& rs);
void Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR(platform::Recordset& rs);
void Picture_Print_Measure_Study_Item_PYRANO(platform::Recordset& rs);
void Picture_Print_Measure_Practical_PYRANO(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_PYRANO(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_PYRANO(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_PYRANO(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(platform::Recordset& rs);
// The end x in mm of an abdominal ratio bar on the scale of the five limits
// (maximum, top, standard, low, minimum), knots at 27.4 to 80 mm.
float Get_WHR_VFA_Geaph_Width_PYRANO(float max, float top, float standard, float low, float min, float value);
// Page 2 (KOREA): the goal of the body case, its amount, the daily energy target
// and the exercise energy at x 165, y 36 to 54.
void Picture_Print_Food_Standard_Target_PYRANO_KOR(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Member_Info_PYRANO(platform::Recordset& rs, int16_t intPageFlag);
void REAL_Picture_Print_Measure_Body_Composition_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_PYRANO_KOR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_PYRANO(platform::Recordset& rs);
void REAL_Graph_Graduation_Mark_Adult_PYRANO(float x, float y, int16_t intStart, uint8_t byteKind, int16_t intSex,
                                             int16_t intMode);
void REAL_Graph_Graduation_Mark_Kids_PYRANO(float y, uint8_t byteKind);
void REAL_Graph_Graduation_Mark_BMI_PYRANO(float y, int16_t intAge);
void REAL_Picture_Print_Measure_Blood_Data_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Study_Item_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(platform::Recordset& rs);
void REAL_Picture_Print_Food_Standard_Target_PYRANO_KOR(platform::Recordset& rs, int16_t intBodyCase);
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
// The canvas of a target code: 2 the printer, else page 1 (the export picture
// during an export run).
platform::Canvas& Pyrano_ENG_Target(int16_t intTarget);

void Picture_Print_Measure_Body_Composition_Pyrano_ENG(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Graph_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget);
void Graph_Graduation_Mark_Adult_PYRANO_ENG(int16_t intTarget, float x, float y, int16_t intStart, uint8_t byteKind,
                                            int16_t intSex, int16_t intMode);
void Graph_Graduation_Mark_Kids_PYRANO_ENG(int16_t intTarget, float y, uint8_t byteKind);
void Graph_Graduation_Mark_BMI_PYRANO_ENG(int16_t intTarget, float y, int16_t intAge);
void Picture_Print_Measure_Blood_Data_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Nutritional_Assessment_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Study_Item_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Practical_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Control_target_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG(platform::Recordset& rs, int16_t intTarget);
}  // namespace ModResultPrintPYRANOENG
