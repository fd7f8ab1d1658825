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
// The scale labels of the graph rows: the adult labels from a start (row kind 1
// weight, 3 percent body fat, 5 muscle; sex 1 male) with ticks 9.4 mm apart
// from x, the children's percent-fat labels of the sex and age, the BMI labels
// of the age. y is the ticks' top; the labels stand 1.3 mm under it.
void Graph_Graduation_Mark_Adult_OMRE414(float x, float y, int16_t start, int16_t kind, int16_t sex);
void Graph_Graduation_Mark_Kids_OMRE414(float y, int16_t sex, int16_t age);
void Graph_Graduation_Mark_BMI_OMRE414(float y, int16_t age);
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
void REAL_Graph_Graduation_Mark_Adult_OMRE414(float x, float y, int16_t start, int16_t kind, int16_t sex);
void REAL_Graph_Graduation_Mark_Kids_OMRE414(float y, int16_t sex, int16_t age);
void REAL_Graph_Graduation_Mark_BMI_OMRE414(float y, int16_t age);
}  // namespace ModResultPrintOMRE414Real

// "굴림" in every country but JAPAN, which has "ＭＳ ゴシック".
QString OMRE414_Font_Name();

namespace kit {
struct Body_Type_Cell;
}
// The body type: the lower-left corner of the matrix mark for the code's head
// and tail, the type (1-9) of a cell, and its name (KOREA only, else empty).
void OMRE414_Body_Type_Mark_At(int16_t head, int16_t tail, float& x, float& y);
int OMRE414_Body_Type_Of(const kit::Body_Type_Cell& cell);
QString OMRE414_Body_Type_Name(int type);
