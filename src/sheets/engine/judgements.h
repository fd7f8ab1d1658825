#pragma once
// Judging a measured value against its normal range, and the shared judgement
// texts of the sheets: the judgement and balance words, the judgement code, a
// segment's percent body fat, the segmental growth-grade comment and the body
// type of the body-fat code. A value equal to a limit lies within the range.
#include <QString>

#include <cstdint>

namespace platform {
class DbValue;
}

// "/Low" below the low limit, else "/Upper" above the high limit, else
// "/Optimal", each as Language.ini translates it.
QString Get_Compare_Measure_Data_Set_Limit_Judge(float sngLow, float sngTop, float sngValue);
// The same tests with the balance words: "/UnBalan" outside, "/Balan" inside.
QString Get_Compare_Measure_Data_Set_Balan_Limit_Judge(float sngLow, float sngTop, float sngValue);
// 0 below the low limit, else 2 above the high limit, else 1.
int16_t Get_Compare_Measure_Data_Judge(float sngLow, float sngTop, float sngValue);

// 100 x fat / (lean body mass x segment muscle / whole-body muscle + fat), cut
// to one decimal; 0 (logged) for a whole-body muscle of 0 or a Null lean mass.
float Calculation_Body_Part_PBF(float sngPartFat, float sngPartMuscle, float sngBodyMuscle,
                                const platform::DbValue& lbm);

// The growth-grade comment of the arm and leg judgement codes and whether each
// pair is balanced (number 1 to 36 of the segmental comments).
QString Get_Body_Growth_Grade(int16_t intArmJudge, int16_t intLegJudge, bool tfArmsBalanced, bool tfLegsBalanced);
// The growth-grade number the comment is looked up by.
int16_t Body_Growth_Grade_Number(int16_t intArmJudge, int16_t intLegJudge, bool tfArmsBalanced,
                                 bool tfLegsBalanced);

// The body-type text of the body-fat code's x (0..10) and y (0..9).
QString Get_Body_Type_From_FATTYPE(int16_t x, int16_t y);
// The body-type number 1 to 20 of the grid; 0 outside it.
int16_t Body_Type_Number(int16_t x, int16_t y);
