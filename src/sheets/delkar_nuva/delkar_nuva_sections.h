#pragma once
// The sections of the DELKAR DORE and NUVA sheets built so far, each with its
// printer twin. Each takes the record set standing on the measurement; the
// screen sections draw on page 1 (the export picture during an export run), the
// twins on the printer.
#include "sheets/engine/panel_tables.h"

#include <array>
#include <cstdint>

namespace platform {
class Recordset;
}

// The bar of the DELKAR DORE page-1 switchable panel's head row (y 216.7 to 225,
// inside the frame, where the panel switch clears it): each of the three panels
// prints its title on it, as the page's other sections have theirs.
inline constexpr kit::Panel_Title_Bar kDelkarPanelTitleBar{127, 216.7, 204.8, 225};

// Page 1 of DELKAR DORE outside JAPAN. The body-composition section fills the
// limit records every later section (and pages 2 and 3) read.
namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Body_Composition_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Graph_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Nutritional_Assessment_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Study_Item_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Practical_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_Change_DELKAR(platform::Recordset& rs);

// The graph's scale rows: nine labels with their ticks at y. Adult: ticks from
// x0 9.3 mm apart, counted up from start by row kind (1 weight, 3 percent body
// fat, 4 fat mass, 5 muscle) and sex (1 male). Children's: from the limits of the
// percent-body-fat (kind 3) or fat-mass (4) record. BMI: from the children's BMI
// tables of the age (capped at 18).
void Graph_Graduation_Mark_Adult_DELKAR(float x0, float y, int16_t start, uint8_t kind, int16_t sex);
void Graph_Graduation_Mark_Kids_DELKAR(float y, uint8_t kind);
void Graph_Graduation_Mark_BMI_DELKAR(float y, int16_t age);
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Body_Composition_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Nutritional_Assessment_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Study_Item_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_Change_DELKAR(platform::Recordset& rs);
void REAL_Graph_Graduation_Mark_Adult_DELKAR(float x0, float y, int16_t start, uint8_t kind, int16_t sex);
void REAL_Graph_Graduation_Mark_Kids_DELKAR(float y, uint8_t kind);
void REAL_Graph_Graduation_Mark_BMI_DELKAR(float y, int16_t age);
}  // namespace ModResultPrintDELKARReal

namespace ModResultPrintNUVA {
void Picture_Print_EDEMA_Judge_NUVA(platform::Recordset& rs);
// The graph (weight, BMI, percent body fat, muscle) and its scale rows: adult
// ticks from x0 with the NUVA steps, the children's fat labels by sex and age,
// the BMI labels of the age; kinds and sex as on the DELKAR DORE graph.
void Picture_Print_Measure_Graph_NUVA(platform::Recordset& rs);
// The body-type mark (or the edema note) and, outside JAPAN, the body-type comment.
void Picture_Print_Measure_Body_Type_Judge_Table_NUVA(platform::Recordset& rs);
void Graph_Graduation_Mark_Adult_NUVA(float x0, float y, int16_t start, uint8_t kind, int16_t sex);
void Graph_Graduation_Mark_Kids_NUVA(float y, uint8_t kind, int16_t sex, int16_t age);
void Graph_Graduation_Mark_BMI_NUVA(float y, int16_t age);
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void Real_Picture_Print_EDEMA_Judge_NUVA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_NUVA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_NUVA(platform::Recordset& rs);
void REAL_Graph_Graduation_Mark_Adult_NUVA(float x0, float y, int16_t start, uint8_t kind, int16_t sex);
void REAL_Graph_Graduation_Mark_Kids_NUVA(float y, uint8_t kind, int16_t sex, int16_t age);
void REAL_Graph_Graduation_Mark_BMI_NUVA(float y, int16_t age);
}  // namespace ModResultPrintNUVAReal

// The control guide panel of the NUVA sheet in JAPAN.
namespace ModResultPrintNUVA {
void Picture_Print_Measure_Control_Guide_NUVA(platform::Recordset& rs);
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Control_Guide_NUVA(platform::Recordset& rs);
}  // namespace ModResultPrintNUVAReal

// The abdominal valuation of the DELKAR DORE third page: the Korean layout of
// every country but ENGLISH on the page-3 picture and its printer twin, and the
// English layout on the picture (the third page is printed only in KOREA).
namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs);
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR(platform::Recordset& rs);
}  // namespace ModResultPrintDELKARReal

// The faces of the DELKAR DORE pages by country: "arial" in ENGLISH and GERMAN,
// "Simsun" in CHINA, "굴림" elsewhere.
namespace ModResultPrintDELKAR {
inline constexpr std::array<kit::In_Country_Text, 4> kDelkarPageFaces{
    {{"ENGLISH", "arial"}, {"GERMAN", "arial"}, {"CHINA", "Simsun"}}};
inline constexpr const char* kDelkarPageFaceElsewhere = "굴림";
}  // namespace ModResultPrintDELKAR

// The body-fat judgement and the growth and balance judgement of the DELKAR
// DORE third page, on the page-3 picture (the growth judgement with an English
// layout for ENGLISH) and on the printer. They read the limit records page 1
// filled.
namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Body_Fat_Judge_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Growth_Judge_DELKAR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Growth_Judge_DELKAR_ENG(platform::Recordset& rs);
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Body_Fat_Judge_DELKAR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Growth_Judge_DELKAR(platform::Recordset& rs);
}  // namespace ModResultPrintDELKARReal
// The rest of the NUVA and NUVEK sheet: the member header, the body composition
// (it fills the limit records the later sections read), the segmental marks, the
// abdominal block (JAPAN layout, and the layout of the other countries) and the
// control target, the practical block outside JAPAN, and the blood pressure.
namespace ModResultPrintNUVA {
void Picture_Print_Member_Info_NUVA(platform::Recordset& rs, int16_t intPageFlag);
void Picture_Print_Measure_Body_Composition_NUVA(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_NUVA(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_NUVA(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_NUVA(platform::Recordset& rs);
void Picture_Print_Measure_Practical_NUVA(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_NUVA(platform::Recordset& rs);
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Member_Info_NUVA(platform::Recordset& rs, int16_t intPageFlag);
void REAL_Picture_Print_Measure_Body_Composition_NUVA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_NUVA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_NUVA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_NUVA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_NUVA(platform::Recordset& rs);
}  // namespace ModResultPrintNUVAReal
