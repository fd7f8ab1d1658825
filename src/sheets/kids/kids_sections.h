#pragma once
// The sections of the children's sheet of SUVO RUNO and RUNO 627, each with its
// printer twin. Each takes the record set standing on the newest measurement;
// the screen sections draw on page 1 (the export picture during an export run)
// and fill RUNO_Measure_Data_For_Interface, the twins draw on the printer. The
// body-composition section fills the limit records the later sections read.
#include <QString>

#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace ModResultPrintRuno {
void Picture_Print_Member_Info_Runo_Series(platform::Recordset& rs, int16_t intUnused);
void Picture_Print_Member_Info_SUVORUNO_ENG(platform::Recordset& rs, int16_t intUnused);
void Picture_Print_Member_Info_RUNO627_ENG(platform::Recordset& rs, int16_t intUnused);
void Picture_Print_Measure_Body_Composition_Runo_Series(platform::Recordset& rs);
void Picture_Print_Measure_Graph_Runo_Series(platform::Recordset& rs);
void Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series(platform::Recordset& rs);
void Picture_Print_Measure_Body_Composition_Detail_SUVORUNO(platform::Recordset& rs);
void Picture_Print_Measure_Part_Body_SUVORUNO(platform::Recordset& rs);
void PicTure_Print_Kids_Line(platform::Recordset& rs);
void Load_Make_JPG_For_Kids();
}  // namespace ModResultPrintRuno

namespace ModResultPrintRunoReal {
void REAL_Picture_Print_Member_Info_Runo_Series(platform::Recordset& rs, int16_t intUnused);
void REAL_Picture_Print_Member_Info_RUNO627_ENG(platform::Recordset& rs, int16_t intUnused);
void REAL_Picture_Print_Measure_Body_Composition_Runo_Series(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Graph_Runo_Series(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Composition_Detail_SUVORUNO(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Body_SUVORUNO(platform::Recordset& rs);
void REAL_PicTure_Print_Kids_Line(platform::Recordset& rs);
void REAL_Load_Make_JPG_For_Kids();
// The PLUSOMRE 414 chart on paper: the member's points and history on the chart
// canvas, then Real_Load_Make_JPG_For_OMRE_Kids.
void REAL_PicTure_Print_OMRE_Kids_Line(platform::Recordset& rs);
// The PLUSOMRE 414 chart canvas on the printer page at (5.4, 231), 122.2 x 60.1 mm.
void Real_Load_Make_JPG_For_OMRE_Kids();
}  // namespace ModResultPrintRunoReal

// The growth chart's helpers.
// The row of the history plot for a percentile (0 outside 0..100).
int16_t Get_YPosition_Height_And_Weight(float sngPercent);
// An arrow of three strokes in the target's fore colour: the shaft from (x, y)
// down `length`, the barbs `head` long and `width` apart at its tip.
void Draw_Up_Down_Arrow(platform::Canvas& objTarget, float x, float y, float sngLength, float sngHead,
                        float sngWidth, bool tfUp);
// The percentile ranks of the newest measurement in words and the history of up
// to six children's measurements on the chart of the current target; fills the
// two growth fields of the export record on every call.
void Runo_Height_Weight_Graph_Draw(platform::Recordset& rs);
// The growth chart's percentile of a stored rank (tenths of a percent), whole.
int Kids_Percentile_Of(float stored);
// The star mark of the body-type matrix and the ohm sign beside the impedance, in the IMAGE folder.
QString Kids_Star_Mark_Path();
QString Kids_Ohm_Mark_Path();
// "MAKE RUNO.JPG" in the IMAGE folder: the last printed chart.
QString Kids_Make_Runo_Path();
