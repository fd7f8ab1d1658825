#pragma once
// The sections of the DELKAR DORE II sheet, page 1 (also page 1 of DELKAR DORE in
// JAPAN) and the Japanese second page, each with its printer twin. Each takes
// the record set standing on the measurement; the screen sections of page 1
// draw on page 1 (the export picture during an export run), those of page 2 on
// page 2, the twins on the printer. Their order in the entries is binding: the
// body-composition section fills the limit records the later ones read.
namespace platform {
class Recordset;
}

namespace ModResultPrintDK2 {
void Picture_Print_Measure_Body_Composition(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_CHN(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_For_Child(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset& rs);
void Picture_Print_Measure_Graph(platform::Recordset& rs);
void Picture_Print_Measure_Nutritional_Assessment(platform::Recordset& rs);
void Picture_Print_Measure_Target_To_Control(platform::Recordset& rs);
void Picture_Print_Measure_EDEMA_Judge(platform::Recordset& rs);
void Picture_Print_Measure_Segmental_Analysis(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs);
void Picture_Print_Measure_Prediction_Of_Abdominal_Fat(platform::Recordset& rs);
void Picture_Print_Measure_Study_Item(platform::Recordset& rs);
void Picture_Print_Measure_Control_target(platform::Recordset& rs);
void Picture_Print_Measure_Practical(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data(platform::Recordset& rs);
// Japanese second page.
void Picture_Print_Measure_Part_Fat_Judge(platform::Recordset& rs);
void Picture_Print_Measure_Body_Balance_Judge(platform::Recordset& rs);
void Picture_Print_Measure_Body_Abdominal_fat(platform::Recordset& rs);
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Measure_Body_Composition(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_CHN(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_For_Child(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Nutritional_Assessment(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Target_To_Control(platform::Recordset& rs);
void REAL_Picture_Print_Measure_EDEMA_Judge(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Segmental_Analysis(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Study_Item(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Balance_Judge(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Abdominal_fat(platform::Recordset& rs);
}  // namespace ModResultPrintDK2Real
