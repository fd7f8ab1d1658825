#pragma once
// The sections of the DELKAR DORE II third page (segmental fat, body balance,
// abdominal fat) in their KOREA, ENGLISH/GERMAN and CHINA layouts, and what they
// share with the same three sections of the Japanese second page. Each reads the current row of the record set and the segment limit
// records page 1 of the same measurement filled. The CHINA procedures take the
// target code: 2 the page-3 picture, any other value the printer.
#include "sheets/engine/abdominal_valuation.h"
#include "sheets/engine/body_balance.h"
#include "sheets/engine/third_page_words.h"

#include <QString>

#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace ModResultPrintDK2 {
void Picture_Print_Measure_Part_Fat_Judge_KOR(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Part_Fat_Judge_CHN(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Body_Balance_Judge_KOR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Balance_Judge_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Body_Balance_Judge_CHN(platform::Recordset& rs, int16_t intTarget);
// The abdominal sections have no error handler: an error reaches the page entry.
void Picture_Print_Measure_Body_Abdominal_fat_KOR(platform::Recordset& rs);
void Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs);
void Picture_Print_Measure_Body_Abdominal_fat_CHN(platform::Recordset& rs, int16_t intTarget);
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Measure_Part_Fat_Judge_KOR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Part_Fat_Judge_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Balance_Judge_KOR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Balance_Judge_ENG(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR(platform::Recordset& rs);
void REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG(platform::Recordset& rs);
}  // namespace ModResultPrintDK2Real

namespace third_page {

// The target of a CHINA procedure's code.
platform::Canvas& Target_Of_Code(int16_t intTarget);

// The words, the balance rules and the abdominal rules the sections draw with
// are the kit's.
using kit::Print_At;
using kit::Print_Pieces;
using kit::Print_Slices;
using kit::Two_Decimals;
using kit::Balance_Ratio;
using kit::Arms_Balanced;
using kit::Legs_Balanced;
using kit::Abdominal_Class;
using kit::Abdominal_Comment_Number;

// The body-type cell of the fat_xy code (":" or ";" is column 10).
struct Body_Type_Cell {
    int16_t x = 0, y = 0;
};
Body_Type_Cell Body_Type_Cell_Of(const QString& fatXY);

}  // namespace third_page
