#pragma once
// The sections of the QALM 610 and QALM 410 sheets. The QALM 610 sections outside
// KOREA take the record set, their printer twins carry the prefix REAL_; the KOREA
// sections are single procedures that take a target code after the record set
// (1 the page picture, or the export picture during an export run; 2 the printer).
#include "sheets/engine/panel_tables.h"

#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}  // namespace platform

// The bar across the top of the QALM 610 switchable panel's frame outside KOREA (x 132
// to 205 from y 183.7; the panel switch clears it): the practical title, and JAPAN's
// study title, in 8-point bold on it, as the page's other sections have theirs.
inline constexpr kit::Panel_Title_Bar kQalm610PanelTitleBar{132.2, 183.9, 204.8, 188.9};
inline constexpr double kQalm610PanelTitleX = 134.2, kQalm610PanelTitleY = 184.5;

namespace ModResultPrintQALM610 {
// The member block on page 1, or on page 2 with `tfSecondPage` (the export picture during an export run).
void Picture_Print_Member_Info_QALM610(platform::Recordset& rs, bool tfSecondPage);
void Picture_Print_Measure_Body_Composition_QALM610(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_QALM610(platform::Recordset& rs);
void Picture_Print_Measure_Graph_QALM610(platform::Recordset& rs);
void Picture_Print_Measure_Nutritional_Assessment_QALM610(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_QALM610(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_QALM610(platform::Recordset& rs);
void Picture_Print_Measure_Study_Item_QALM610(platform::Recordset& rs);
void Picture_Print_Measure_Practical_QALM610(platform::Recordset& rs);
// The JAPAN practical panel; screen only, printing uses the general one.
void Picture_Print_Measure_Practical_QALM610_JPN(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_QALM610(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_QALM610(platform::Recordset& rs);
void Picture_Print_EDEMA_Judge_QALM610(platform::Recordset& rs);
}  // namespace ModResultPrintQALM610
namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Member_Info_QALM610(platform::Recordset& rs, bool tfSecondPage);
void REAL_Picture_Print_Measure_Body_Composition_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Nutritional_Assessment_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Study_Item_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM610(platform::Recordset& rs);
void REAL_Picture_Print_EDEMA_Judge_QALM610(platform::Recordset& rs);
}  // namespace ModResultPrintQALM610Real
namespace ModResultPrintQALM610KOR {
// The canvas of a target code: the export picture during an export run whatever
// the code, the printer for 2, else the page-1 picture.
platform::Canvas& Target_Of(int16_t intTarget);
// Target: the export picture during an export run, page 2 with `tfSecondPage`, the
// printer for target code 2, else page 1; fills the export fields on every call.
void Picture_Print_Member_Info_QALM610_KOR(platform::Recordset& rs, bool tfSecondPage, int16_t intTarget);
void Picture_Print_Measure_Body_Composition_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Body_Type_Judge_Table_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Graph_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Nutritional_Assessment_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_EDEMA_Judge_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Control_target_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Study_Item_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Practical_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Blood_Data_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Abdominal_Analysis_QALM610_KOR(platform::Recordset& rs, int16_t intTarget);
// The QALM 810 scale rows of the graph on the target of the code.
void Graph_Graduation_Mark_Adult_QALM610_KOR(float x0, float y, int16_t start, uint8_t kind, int16_t sex,
                                             int16_t intTarget);
void Graph_Graduation_Mark_Kids_QALM610_KOR(float y, uint8_t kind, int16_t intTarget);
void Graph_Graduation_Mark_BMI_QALM610_KOR(float y, int16_t age, int16_t intTarget);
// A compact row of adult labels without ticks, 10 mm apart from x0 - 1.7 and
// 0.7 mm below y, in the caller's font (the segmental rows' scale).
void Graph_Graduation_Mark_Adult_QALM610(float x0, float y, int16_t start, uint8_t kind, int16_t sex,
                                         int16_t intTarget);
// The segmental lean rows, drawn last; reads the segment records the body composition fills.
void Picture_Print_Measure_Segmental_Analysis(platform::Recordset& rs, int16_t intTarget);
}  // namespace ModResultPrintQALM610KOR
namespace qalm610 {
// The Language.ini keys of a body-type cell: the digit of `strQALM610FatType<n>`
// and the suffix of `strQALM610FatTypeComment<suffix>`, by column (0-10), row
// (0-9) and age (the columns 3 to 7 of the two lowest rows part at 18).
struct Body_Type_Keys {
    int word;
    const char* comment;
};
Body_Type_Keys Body_Type_Keys_Of(int head, int tail, int age);
}  // namespace qalm610
namespace ModResultPrintQALM410 {
void Picture_Print_Member_Info_QALM410(platform::Recordset& rs, bool tfPage);
// The segmental lean grades (nothing for an invalid measurement).
void Picture_Print_Measure_Part_Fat_Judge_QALM410(platform::Recordset& rs);
// The body composition; fills the limit records the later sections read.
void Picture_Print_Measure_Body_Composition_QALM410(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_QALM410(platform::Recordset& rs);
void Picture_Print_Measure_Control_target_QALM410(platform::Recordset& rs);
void Picture_Print_Measure_Practical_QALM410(platform::Recordset& rs);
void Picture_Print_Measure_Graph_QALM410(platform::Recordset& rs);
// The abdominal block in JAPAN, and in every other country.
void Picture_Print_Measure_Abdominal_Analysis_QALM410(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_QALM410(platform::Recordset& rs);
void Picture_Print_EDEMA_Judge_QALM410(platform::Recordset& rs);
// The graph's scale rows on page 1 (the export picture during an export run), in
// the caller's font: adult labels with ticks from x0, the children's fat labels
// of the age, the BMI labels of the age.
void Graph_Graduation_Mark_Adult_QALM410(float x0, float y, int16_t start, uint8_t kind, int16_t sex);
void Graph_Graduation_Mark_Kids_QALM410(float y, int16_t sex, int16_t age);
void Graph_Graduation_Mark_BMI_QALM410(float y, int16_t age);
}  // namespace ModResultPrintQALM410
namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Member_Info_QALM410(platform::Recordset& rs, bool tfPage);
void REAL_Picture_Print_Measure_Part_Fat_Judge_QALM410(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_QALM410(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM410(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_target_QALM410(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_QALM410(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_QALM410(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_QALM410(platform::Recordset& rs);
void REAL_Picture_Print_EDEMA_Judge_QALM410(platform::Recordset& rs);
void REAL_Graph_Graduation_Mark_Adult_QALM410(float x0, float y, int16_t start, uint8_t kind, int16_t sex);
void REAL_Graph_Graduation_Mark_Kids_QALM410(float y, int16_t sex, int16_t age);
void REAL_Graph_Graduation_Mark_BMI_QALM410(float y, int16_t age);
}  // namespace ModResultPrintQALM410Real

// The QALM 410 graph's bar mapper (knots 29.2 / 60.5 / 71.15 / 81.8 / 118 mm).
float Get_Geaph_Width_QALM410(float max, float top, float standard, float low, float min, float value);
// The W.H.R. and V.S.R. bar mappers of the abdominal blocks: QALM 610 (25.4 to 76 mm),
// QALM 610 in KOREA (144.5 to 194 mm) and QALM 410 (29.2 to 80 mm). Their level
// mappers are VFA_Level_Graph_QALM610, _QALM610_KOR and _QALM410 of level_curve.h.
float Get_WHR_VFA_Geaph_Width_QALM610(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_QALM610_KOR(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_QALM410(float max, float top, float standard, float low, float min, float value);
