#pragma once
// The sections of page 1 of the OBRU 6.6 DORE and MIRDA 4.4 DORE sheets, each
// with its printer twin, and the scales and mappers their graphs use.
// Each section takes the record set standing on the measurement; the screen
// sections draw on page 1 (the export picture during an export run) and fill the
// model's export record, the twins draw on the printer. They read the limit
// records the body-composition section filled.
#include <QString>

#include <cstdint>

namespace platform {
class Recordset;
}

namespace ModResultPrintOBRU {
void Picture_Print_Member_Info_OBRU(platform::Recordset& rs, bool tfSecondPage);
void Picture_Print_Measure_Body_Composition_KOR_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Together_Judge_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Graph_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Segmental_Analysis_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Study_Item_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Practical_OBRU(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_OBRU(platform::Recordset& rs);
// The nine labels of a graph row (ticks on the graph rows; `segmental` the
// segmental rows' places), of the limit-derived fat scale and of the BMI scale.
void Graph_Graduation_Mark_OBRU(float x, float y, int16_t start, uint8_t kind, int16_t sex, int16_t segmental);
void Graph_Graduation_Mark_Kids_OBRU(float y, uint8_t kind);
void Graph_Graduation_Mark_BMI_OBRU(float y, int16_t age);
// The fat word of a judgement code: 0 "/Low", 1 "/Optimal", 2 "/Upper", else empty.
QString Get_MBF_Judge_String_OBRU(int16_t code);
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Member_Info_OBRU(platform::Recordset& rs, bool tfSecondPage);
void REAL_Picture_Print_Measure_Body_Composition_KOR_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Together_Judge_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Segmental_Analysis_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Study_Item_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_OBRU(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_OBRU(platform::Recordset& rs);
// On paper the third point of each scale stands 0.2 mm further right outside JAPAN.
void REAL_Graph_Graduation_Mark_OBRU(float x, float y, int16_t start, uint8_t kind, int16_t sex, int16_t segmental);
void REAL_Graph_Graduation_Mark_Kids_OBRU(float y, uint8_t kind);
void REAL_Graph_Graduation_Mark_BMI_OBRU(float y, int16_t age);
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
// The logo of page 2 (page -1) on its page picture.
void MIRDA_Picture_Print_Logo(const QString& strLogoPath, int16_t intPage);
void MIRDA_Picture_Print_Member_Info(platform::Recordset& rs, bool tfSecondPage);
void MIRDA_Picture_Print_Measure_Body_Composition(platform::Recordset& rs);
void MIRDA_Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs);
void MIRDA_Picture_Print_Measure_Graph(platform::Recordset& rs);
void MIRDA_Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset& rs);
void MIRDA_Picture_Print_Measure_Control_target(platform::Recordset& rs);
void MIRDA_Picture_Print_Measure_Study_Item(platform::Recordset& rs);
void MIRDA_Picture_Print_Measure_Practical(platform::Recordset& rs);
void MIRDA_Picture_Print_Measure_Blood_Data(platform::Recordset& rs);
void MIRDA_Graph_Graduation_Mark_Adult(float x, float y, int16_t start, uint8_t kind, int16_t sex);
void MIRDA_Graph_Graduation_Mark_Kids(float y, uint8_t kind);
void MIRDA_Graph_Graduation_Mark_BMI(float y, int16_t age);
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
// The logo on paper (page 0 or -1); the 1-bit logo without colour printing.
void REAL_MIRDA_Picture_Print_Logo(const QString& strLogoPath, int16_t intPage);
void REAL_MIRDA_Picture_Print_Member_Info(platform::Recordset& rs, bool tfSecondPage);
void REAL_MIRDA_Picture_Print_Measure_Body_Composition(platform::Recordset& rs);
void REAL_MIRDA_Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs);
void REAL_MIRDA_Picture_Print_Measure_Graph(platform::Recordset& rs);
void REAL_MIRDA_Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset& rs);
void REAL_MIRDA_Picture_Print_Measure_Control_target(platform::Recordset& rs);
void REAL_MIRDA_Picture_Print_Measure_Study_Item(platform::Recordset& rs);
void REAL_MIRDA_Picture_Print_Measure_Practical(platform::Recordset& rs);
void REAL_MIRDA_Picture_Print_Measure_Blood_Data(platform::Recordset& rs);
void REAL_MIRDA_Graph_Graduation_Mark_Adult(float x, float y, int16_t start, uint8_t kind, int16_t sex);
void REAL_MIRDA_Graph_Graduation_Mark_Kids(float y, uint8_t kind);
void REAL_MIRDA_Graph_Graduation_Mark_BMI(float y, int16_t age);
}  // namespace ModResultPrintMIRDAReal
