#pragma once
// Sections of the BREV 240 sheet (members kept in kilograms). Every section
// takes a target code in place of a printer twin: 1 draws on page 1, 2 on the
// printer, with the same coordinates. The sheet writes no export record. The
// logo and the member header are the imperial sheet's (imperial_sections.h).
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace ModResultPrintBrev240 {

inline constexpr int16_t kPicture = 1;
inline constexpr int16_t kPrinter = 2;
// The canvas of a target code.
platform::Canvas& Target_Of(int16_t code);

// Ten quantities with their ranges and words and the standard weight; fills the
// limit records the later sections read.
void Picture_Print_Measure_Body_Composition_Brev240(platform::Recordset& rs, int16_t intTarget, int16_t intUnused = 0);
// Bars of weight, fat mass, percent body fat and muscle with their scales.
void Picture_Print_Measure_Graph_Brev240(platform::Recordset& rs, int16_t intTarget);
// Water and weight of the last (at most 24) measurements as dots joined by lines.
void Picture_Print_Measure_Body_Composition_Change_Brev240(platform::Recordset& rs, int16_t intTarget);
// Water, lean, fat and extracellular water of the five segments.
void Picture_Print_Measure_Segmental_Analysis_Brev240(platform::Recordset& rs, int16_t intTarget);
// A "V" in the shortage, optimal or develop column of five masses.
void Picture_Print_Measure_Nutritional_Assessment_Brev240(platform::Recordset& rs, int16_t intTarget);
// The bottom panel, always the control target.
void Picture_Print_Measure_Control_target_Brev240(platform::Recordset& rs, int16_t intTarget, int16_t intUnused = 0);
void Picture_Print_Measure_Blood_Data_Brev240(platform::Recordset& rs, int16_t intTarget);

}  // namespace ModResultPrintBrev240

// The sheet's bar mapper (knots 28, 59.8, 70.4, 81, 118 mm) and its history-point
// height mapper (0 to 20 mm); arguments maximum, top, standard, low, minimum, value.
float Get_Geaph_Width_Brev240(float max, float top, float standard, float low, float min, float value);
