#pragma once
// The sections of the EZA sheet (EZA 461, EZA 868, TRELLIMAR 527): the standard
// sheet's screen procedures (page 1, or the export picture during an export
// run) with their printer twins, and the JAPAN sheet's procedures, one per
// section with a target (1 the picture, 2 the printer). Each takes the record set
// standing on the measurement. Their order in the entries is binding: the
// body-composition section fills the limit records the later ones read.
#include "sheets/engine/panel_tables.h"

#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

// The faces of the sheet by country, "굴림" elsewhere: the standard sheet's, and
// the JAPAN sheet's (which differ for ENGLISH and GERMAN).
inline constexpr std::array<kit::In_Country_Text, 4> kEzaFaces{
    {{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "MS Sans Serif"}, {"GERMAN", "arial"}, {"CHINA", "Simsun"}}};
inline constexpr std::array<kit::In_Country_Text, 4> kEzaJapanSheetFaces{
    {{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}, {"GERMAN", "굴림"}, {"CHINA", "Simsun"}}};
inline constexpr const char* kEzaFaceElsewhere = "굴림";

// The sheet's font by country: the standard sheet's, or with `japanSheet` the
// JAPAN sheet's.
QString EZA_Font_Name(const QString& country, bool japanSheet = false);

// The `columns` (a SELECT list) of the member's measurements up to the shown one
// of `rs`, newest first, at most two.
platform::Recordset EZA_Last_Two_Measures(const platform::Recordset& rs, const char* columns);

// The Japanese captions of the abdominal block (JAPAN only) for the graph or the
// text layout and the ratio kind ("WHR", "VSR", "None" or empty).
void Draw_EZA_Result_Page(platform::Canvas& target, bool graphLayout, const QString& ratioKind);

namespace ModResultPrintEZACommon {
void Picture_Print_Member_Info_EZA(platform::Recordset& rs, int16_t flag);
void Picture_Print_Measure_Body_Composition_EZA(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_EZA(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_EZA(platform::Recordset& rs);
void Picture_Print_Measure_Graph_EZA(platform::Recordset& rs);
void Picture_Print_Measure_Abdominal_Analysis_EZA(platform::Recordset& rs);
void Picture_Print_Measure_Control_Guide_EZA(platform::Recordset& rs);
void Picture_Print_Measure_Blood_Data_EZA(platform::Recordset& rs);
void Picture_Print_EDEMA_Judge_EZA(platform::Recordset& rs);
// Target 1 the picture, 2 the printer.
void Picture_Print_Measure_Part_Edema_EZA(platform::Recordset& rs, int16_t target);
void Picture_Print_Body_Fat_Change_EZA(platform::Recordset& rs);

// The scales under the graph rows (first point x, row y, start, row kind 1
// weight / 3 percent body fat / 5 muscle, sex code 1 male).
void Graph_Graduation_Mark_Adult_EZA(float x, float y, int16_t start, uint8_t kind, int16_t sex);
void Graph_Graduation_Mark_Adult_PBF_EZA(float y);
void Graph_Graduation_Mark_BMI_EZA(float y);
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Member_Info_EZA(platform::Recordset& rs, int16_t flag);
void REAL_Picture_Print_Measure_Body_Composition_EZA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_EZA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_EZA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_EZA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Abdominal_Analysis_EZA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Control_Guide_EZA(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Blood_Data_EZA(platform::Recordset& rs);
void Real_Picture_Print_EDEMA_Judge_EZA(platform::Recordset& rs);
void Real_Picture_Print_Body_Fat_Change_EZA(platform::Recordset& rs);

void REAL_Graph_Graduation_Mark_Adult_EZA(float x, float y, int16_t start, uint8_t kind, int16_t sex);
void REAL_Graph_Graduation_Mark_Adult_PBF_EZA(float y);
void REAL_Graph_Graduation_Mark_BMI_EZA(float y);
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Member_Info_EZA461_JPN(platform::Recordset& rs, int16_t target, int16_t flag);
void Picture_Print_Measure_Body_Composition_EZA461_JPN(platform::Recordset& rs, int16_t target);
void Picture_Print_Measure_Body_Type_Judge_Table_EZA461_JPN(platform::Recordset& rs, int16_t target);
void Picture_Print_Measure_Part_Fat_Judge_EZA461_JPN(platform::Recordset& rs, int16_t target);
void Picture_Print_Measure_Graph_EZA461_JPN(platform::Recordset& rs, int16_t target);
void Picture_Print_Measure_Abdominal_Analysis_EZA461_JPN(platform::Recordset& rs, int16_t target);
void Picture_Print_Measure_Control_target_EZA461_JPN(platform::Recordset& rs, int16_t target);
void Picture_Print_Measure_Control_Guide_EZA461_JPN(platform::Recordset& rs, int16_t target);
void Picture_Print_Measure_Blood_Data_EZA461_JPN(platform::Recordset& rs, int16_t target);
void Picture_Print_Body_Fat_Change_EZA461_JPN(platform::Recordset& rs, int16_t target);

void Graph_Graduation_Mark_Adult_EZA461_JPN(int16_t target, float x, float y, int16_t start, uint8_t kind,
                                            int16_t sex);
void Graph_Graduation_Mark_BMI_EZA461_JPN(int16_t target, float y, int16_t age);
void Graph_Graduation_Mark_Kids_EZA461_JPN(int16_t target, float y, int16_t sex, int16_t age);
}  // namespace ModResultPrintEZA461JPN

// The target of a JAPAN-sheet procedure: the export picture during an export
// run, else the printer for target 2 and page 1 for any other.
platform::Canvas& EZA461_JPN_Target(int16_t target);
