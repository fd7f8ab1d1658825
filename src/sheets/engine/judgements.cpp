/*
 * Sorts values against a low and a high limit and turns the outcome into a word, a code or a
 * comment number. The codes 0, 1 and 2 from the measure judgement feed the growth grade, which
 * packs two of them and two balance flags into one number for the comment lookup. The body type
 * works alike: a grid position becomes a number, and the number selects the text.
 */
#include "sheets/engine/judgements.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/units.h"
#include "platform/dao.h"
#include "sheets/engine/comment_db.h"

#include <cmath>

namespace {

struct Judge_Words {
    const char* section;
    const char* under;
    const char* upper;
    const char* optimal;
};
constexpr Judge_Words kLimitWords{"INI_LOW_OPTIMAL_TOP_JUDGE", "/Low", "/Upper", "/Optimal"};
// Both sides share one word here, yet judgeWord still looks them up under separate keys.
constexpr Judge_Words kBalanceWords{"INI_LOW_OPTIMAL_TOP_BALAN_JUDGE", "/UnBalan", "/UnBalan", "/Balan"};

QString judgeWord(const Judge_Words& words, float low, float top, float value) {
    if (value < low) return GetString_ofINI(words.section, "strUnderJudge", words.under);
    if (value > top) return GetString_ofINI(words.section, "strUpperJudge", words.upper);
    return GetString_ofINI(words.section, "strOptimalJudge", words.optimal);
}

}  // namespace

QString Get_Compare_Measure_Data_Set_Limit_Judge(float sngLow, float sngTop, float sngValue) {
    Fill_LogSave("FUNCTIOM", "Get_Compare_Measure_Data_Set_Limit_Judge", 4);
    return judgeWord(kLimitWords, sngLow, sngTop, sngValue);
}

QString Get_Compare_Measure_Data_Set_Balan_Limit_Judge(float sngLow, float sngTop, float sngValue) {
    Fill_LogSave("FUNCTIOM", "Get_Compare_Measure_Data_Set_Balan_Limit_Judge", 4);
    return judgeWord(kBalanceWords, sngLow, sngTop, sngValue);
}

int16_t Get_Compare_Measure_Data_Judge(float sngLow, float sngTop, float sngValue) {
    Fill_LogSave("FUNCTIOM", "Get_Compare_Measure_Data_Judge", 4);
    if (sngValue < sngLow) return 0;
    if (sngValue > sngTop) return 2;
    return 1;
}

float Calculation_Body_Part_PBF(float sngPartFat, float sngPartMuscle, float sngBodyMuscle,
                                const platform::DbValue& lbm) {
    Fill_LogSave("FUNCTIOM", "Calculation_Body_Part_PBF", 4);
    // Null is tested before the conversion to a number below.
    if (lbm.IsNull()) {
        RunTimeErr_LogSave("Calculation_Body_Part_PBF", Error_Text(94, "Invalid use of Null"));
        return 0;
    }
    const float lean = lbm.toSingle();
    if (sngBodyMuscle == 0) {
        RunTimeErr_LogSave("Calculation_Body_Part_PBF", Error_Text(11, "Division by zero"));
        return 0;
    }
    // The lean mass is shared out by muscle: lean 50, segment muscle 3 of 30 and fat 1 give 5 + 1
    // = 6, so the result is 16.66..., cut to 16.6.
    const float whole = lean * sngPartMuscle / sngBodyMuscle + sngPartFat;
    // An overflow is caught here as well and logged under the same error as a zero divisor.
    if (whole == 0 || !std::isfinite(whole)) {
        RunTimeErr_LogSave("Calculation_Body_Part_PBF", Error_Text(11, "Division by zero"));
        return 0;
    }
    return Set_Decimal_Point_Cut_Off(100.0f * sngPartFat / whole, 1);
}

int16_t Body_Growth_Grade_Number(int16_t intArmJudge, int16_t intLegJudge, bool tfArmsBalanced,
                                 bool tfLegsBalanced) {
    // The comments are ordered low, high, normal, so code 2 takes index 1, and code 1 or any
    // unknown code takes index 2.
    const auto index = [](int16_t code) { return code == 0 ? 0 : code == 2 ? 1 : 2; };
    // Arm 2, leg 1, arms balanced and legs not give 12 + 8 + 2 + 0 + 1 = 23; the largest sum is 24
    // + 8 + 2 + 1 + 1 = 36.
    return static_cast<int16_t>(12 * index(intArmJudge) + 4 * index(intLegJudge) + 2 * (tfArmsBalanced ? 1 : 0) +
                                (tfLegsBalanced ? 1 : 0) + 1);
}

QString Get_Body_Growth_Grade(int16_t intArmJudge, int16_t intLegJudge, bool tfArmsBalanced, bool tfLegsBalanced) {
    Fill_LogSave("FUNCTIOM", "Get_Body_Growth_Grade", 4);
    return Get_Part_DP_Judge_Comment(Body_Growth_Grade_Number(intArmJudge, intLegJudge, tfArmsBalanced, tfLegsBalanced));
}

int16_t Body_Type_Number(int16_t x, int16_t y) {
    if (y < 0 || y > 9) return 0;
    // This column has its own uneven bands of y (0-1, 2-3, 4-6, 7-8, 9), so the pairing by y / 2
    // used below does not fit it.
    if (x == 10) {
        if (y <= 1) return 16;
        if (y <= 3) return 17;
        if (y <= 6) return 18;
        if (y <= 8) return 19;
        return 20;
    }
    int row = 0;
    if (x >= 0 && x <= 2)
        row = 0;
    else if (x >= 3 && x <= 7)
        row = 1;
    else if (x >= 8 && x <= 9)
        row = 2;
    else
        return 0;
    // Rows of five numbers, two y values to each: x = 5 and y = 7 give 5 + 3 + 1 = 9.
    return static_cast<int16_t>(row * 5 + y / 2 + 1);
}

QString Get_Body_Type_From_FATTYPE(int16_t x, int16_t y) {
    Fill_LogSave("FUNCTIOM", "Get_Body_Type_From_FATTYPE", 4);
    const int16_t number = Body_Type_Number(x, y);
    // This model has its own texts, looked up for KOREA only; elsewhere it gets an empty string.
    if (strSelectMachine.trimmed().toUpper() == QLatin1String("QALM 810")) {
        if (strMultiCountry != QLatin1String("KOREA")) return QString();
        return GetString_ofINI("INI_QALM810_BODY_TYPE_COMMENT", QString("QALM810_%1").arg(number), QString());
    }
    return Get_Body_Fat_TYPE_DP_Judge_Comment(number);
}
