#pragma once
// The calculations of the food and exercise guidance page: the body case of a
// measurement, its daily calorie target, the food-menu picture of that target and
// the five-exercise plan. The Korean second pages of other sheets (QALM 810,
// QALM 610, OBRU, MIRDA, PYRANO) call them too, so their signatures are fixed.
//
// Body case, from fat excess = mbf_quantity - mbf_standard and muscle excess =
// muscle_quantity - MeasureInfo_SLM.standard (singles, unrounded):
//   1 fat > 0, muscle >= 0     2 fat > 0, muscle < 0     (lose body fat)
//   3 fat = 0, muscle >= 0     4 fat = 0, muscle < 0     (keep / gain muscle)
//   5 fat < 0, muscle >= 0     6 fat < 0, muscle < 0     (keep / gain muscle)
//   0 no measurement row.
#include <QString>

#include <cstdint>

namespace platform {
class Recordset;
}

// The fat and the muscle excess of the last body-case computation, "#0.0" with
// the sign kept; read by the food-target sections.
extern QString strFoodMenuFatDifference;
extern QString strFoodMenuMuscleDifference;

// The body case 0 to 6 of the current row (callers stand on the last row).
int16_t Get_Calculation_Food_Menu(platform::Recordset& rsMemberMeasure);
// The QALM 810 body case: 1 when the fat mass is above MeasureInfo_BODYFAT.top_limit,
// else 4 when the muscle mass is below MeasureInfo_SLM.standard, else 3 (0 without a row).
int16_t Get_Calculation_Food_Menu_810(platform::Recordset& rsMemberMeasure);
// The daily calorie target in kcal: the pedometer average while the member has
// pedometer data, else the row's calory; -220 for cases 1 and 2, +704 for cases
// 4 and 6, unchanged otherwise; 0 when there is no base figure (may be negative).
int16_t Get_Calory_Calculation_According_SelectBodyCase(platform::Recordset& rsMemberMeasure, int16_t intBodyCase);
// The food-menu picture of a daily calorie target: "a" (plain paper) or "n"
// (pre-printed paper) + band + ".JPG", the band 1000 to 3000 in steps of 100,
// each band holding the 100 values up to its x50 (1051..1150 -> 1100).
QString Get_Display_Image_Name(int32_t lngCalory);

// The exercise energy of a body case: 330 kcal for cases 1, 2, 3 and 5, 264 for
// 4 and 6, 0 otherwise.
double Exercise_Energy_Of_Case(int16_t intBodyCase);

// The plan of five exercises of a body case, rows 1 to 5. Cases 3 and 5 name
// their exercises but give every number 0.
// The energy of each row in whole kcal.
void Get_Exercise_Consumption_Calory(int16_t& intOut1, int16_t& intOut2, int16_t& intOut3, int16_t& intOut4,
                                     int16_t& intOut5, int16_t intBodyCase);
// The exercise names from Language.ini [EXERCISE_HELPER].
void Get_Exercise_Helper_Exhortation(QString& strName1, QString& strName2, QString& strName3, QString& strName4,
                                     QString& strName5, int16_t intBodyCase);
// The minutes of each row for a body weight in kg, formatted "##" (empty when
// they round to 0). A weight of 0 is a division by zero (kit::SheetError 11),
// raised to the caller before any output is set.
void Get_Exercise_Helper_Exhortation_Time(QString& strOut1, QString& strOut2, QString& strOut3, QString& strOut4,
                                          QString& strOut5, int16_t intBodyCase, float sngWeight);
