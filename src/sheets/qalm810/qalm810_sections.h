#pragma once
// The sections of QALM 810 page 1, each with its printer twin. The edema, the
// measurement graph and the body-composition change draw nothing yet
// (qalm810_pending.cpp).
// Each takes the record set standing on the measurement; the screen sections of
// page 1 draw on page 1 (the export picture during an export run), the twins on
// the printer. They read the limit records the body-composition section filled.
namespace platform {
class Recordset;
}

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Study_Item_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN(platform::Recordset& rs);
void Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN(platform::Recordset& rs);
void Picture_Print_Measure_Practical_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Nutritional_Assessment_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_QALM810(platform::Recordset& rs);
void Picture_Print_EDEMA_Judge_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Graph_QALM810(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_Change_QALM810(platform::Recordset& rs);
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Study_Item_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Nutritional_Assessment_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_EDEMA_Judge_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_QALM810(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_Change_QALM810(platform::Recordset& rs);
}  // namespace ModResultPrintQALM810Real
