#pragma once
// The sections of QALM 810 page 1, each with its printer twin.
// Each takes the record set standing on the measurement; the screen sections of
// page 1 draw on page 1 (the export picture during an export run), the twins on
// the printer. They read the limit records the body-composition section filled.
#include "sheets/engine/panel_tables.h"

#include <cstdint>

namespace platform {
class Recordset;
}

// The bar across the top of the page-1 switchable panel's frame (x 128.5 to 205 from
// y 216.5; the panel switch clears it): each of the three panels prints its title on
// it, in 8-point bold as the page's other sections have theirs. GERMAN prints no
// panel title: the background's own bar there names the place.
inline constexpr kit::Panel_Title_Bar kQalm810PanelTitleBar{128.7, 216.7, 204.8, 221.7};
inline constexpr double kQalm810PanelTitleX = 130.7, kQalm810PanelTitleY = 217.3;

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

// The graph's scale rows (the QALM 610 graphs use them too): nine labels with
// their ticks at y. Adult: from the first tick x0, counted up from start by row
// kind (1 weight, 3 percent body fat, 4 fat mass, 5 muscle) and sex (1 male).
// Children's: from the limits of the percent-body-fat (kind 3) or fat-mass (4)
// record. BMI: from the children's BMI tables of the age (adults read age 18).
void Graph_Graduation_Mark_Adult_QALM810(float x0, float y, int16_t start, uint8_t kind, int16_t sex);
void Graph_Graduation_Mark_Kids_QALM810(float y, uint8_t kind);
void Graph_Graduation_Mark_BMI_QALM810(float y, int16_t age);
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
void REAL_Graph_Graduation_Mark_Adult_QALM810(float x0, float y, int16_t start, uint8_t kind, int16_t sex);
void REAL_Graph_Graduation_Mark_Kids_QALM810(float y, uint8_t kind);
void REAL_Graph_Graduation_Mark_BMI_QALM810(float y, int16_t age);
}  // namespace ModResultPrintQALM810Real
