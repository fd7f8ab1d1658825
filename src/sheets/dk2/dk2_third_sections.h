#pragma once
// The sections of the DELKAR DORE II third page (segmental fat, body balance,
// abdominal fat) in their KOREA, ENGLISH/GERMAN and CHINA layouts, and what they
// share with the same three sections of the Japanese second page. Each reads the current row of the record set and the segment limit
// records page 1 of the same measurement filled. The CHINA procedures take the
// target code: 2 the page-3 picture, any other value the printer.
#include <QString>

#include <cstdint>
#include <span>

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
// Prints `text` with its top left corner at (x, y).
void Print_At(platform::Canvas& target, double x, double y, const QString& text);
// Prints `text` in slices of `width` characters, each trimmed, from (x, y) one
// `step` lower each; stops at the first empty slice or once the printed slices
// add up to the text's length.
void Print_Slices(platform::Canvas& target, const QString& text, double x, double y, int width, double step);
// The same with the first lines cut at `leadWidths` and every further one at `width`.
void Print_Slices(platform::Canvas& target, const QString& text, double x, double y,
                  std::span<const int> leadWidths, int width, double step);
// Prints each "|"-separated piece of `text` on its own line from (x, y), `step` apart.
void Print_Pieces(platform::Canvas& target, const QString& text, double x, double y, double step);

// A limb value as the balance and segment sections read it: Null or blank is
// 0, else the number rounded to two decimals.
float Two_Decimals(const platform::Recordset& rs, const char* column);

// The balance ratio right / left x 200 cut to a whole number; an error
// (division by zero) for a left value of 0.
float Balance_Ratio(float right, float left);
bool Arms_Balanced(float ratio);
bool Legs_Balanced(float ratio);
// The body-type cell of the fat_xy code (":" or ";" is column 10).
struct Body_Type_Cell {
    int16_t x = 0, y = 0;
};
Body_Type_Cell Body_Type_Cell_Of(const QString& fatXY);

// Abdominal class 1 (below), 2 (normal) or 3 (above) from the waist-hip ratio,
// or from the VSR when no ratio was measured.
int16_t Abdominal_Class(float whr, float vsr, bool male);
// The comment number 3 x level group + class of the non-Korean layouts.
int16_t Abdominal_Comment_Number(int16_t level, int16_t abdominalClass);

}  // namespace third_page
