#pragma once
// Sections of the imperial-unit sheet. Every section takes a target code in
// place of a printer twin: 1 draws on page 1 (the export picture during an
// export run), any other code on the printer, with the same coordinates. Every
// drawing, the printer's too, writes TL520_Measure_Data_For_Interface.
// The logo and the member header are also the BREV 240 sheet's.
#include <QString>

#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace ModResultPrintUSA {

inline constexpr int16_t kPicture = 1;
inline constexpr int16_t kPrinter = 2;
// The canvas of a target code.
platform::Canvas& Target_Of(int16_t code);
// The face of the sheet by country: "ＭＳ ゴシック" in JAPAN, "arial" in ENGLISH, else "굴림".
QString Inch_Font_Name();

// The user's logo stretched into (130, 30) 71 x 22 mm; a missing file draws nothing.
void Picture_Print_Logo_inch(const QString& strLogoPath);
void REAL_Picture_Print_Logo_inch(const QString& strLogoPath);
// Name and ID, date and time, height in feet and inches, weight, age, sex and
// (TRELLIMAR 520) the measuring mode; export fields 1 to 8.
void Picture_Print_Member_Info_inch(platform::Recordset& rs, int16_t intTarget, int16_t intUnused = 0);
// TRELLIMAR 520: the unit labels the background leaves open, pounds or kilograms.
void Picture_Print_Unit_Label_inch(int16_t intTarget);
// The height printed as feet and inches: the whole feet and the inches left.
struct Feet_Inches {
    int feet;
    float inches;
};
Feet_Inches Inch_Feet_Split(float inches);
// "5 ft 11.6 in".
QString Inch_Height_Text(float inches);

void Picture_Print_Measure_Body_Composition_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Body_Composition_DK2_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_ECWTBW_BMR_Impedance(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Graph_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Segmental_Analysis_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Control_target_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Body_Type_Judge_Table_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Body_Type_Judge_Table_QALM810_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Body_Type_Judge_Table_DELKARPLUSII_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Body_Type_Judge_Table_EZA_inch(platform::Recordset& rs, int16_t intTarget);
void Picture_Print_Measure_Study_Item_inch(platform::Recordset& rs, int16_t intTarget);

// Nine scale labels (and, unless compact, ticks) from x; row kind 1 steps 10,
// kinds 3 and 4 the fat steps by sex.
void Graph_Graduation_Mark_Adult_inch(int16_t intTarget, float x, float y, float start, int16_t kind, int16_t sex,
                                      bool compact);
// The children's percent-fat scale, shifted by the age term.
void Graph_Graduation_Mark_Kids_inch(int16_t intTarget, float y, int16_t kind, int16_t sex, int16_t age);
// The B.M.I. scale of the age.
void Graph_Graduation_Mark_BMI_inch(int16_t intTarget, float y, int16_t age);

}  // namespace ModResultPrintUSA

// The bar mappers of the sheet (maximum, top, standard, low, minimum, value).
float Get_Geaph_Width_inch(float max, float top, float standard, float low, float min, float value);
float Get_Xposition_Measure_Control_Target_inch(float max, float top, float standard, float low, float min,
                                                float value);
