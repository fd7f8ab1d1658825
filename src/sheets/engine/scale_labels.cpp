/*
 * Computes the nine numbers printed under a graph row and leaves drawing to the caller. Each row
 * has its own source: a start value, a limit record, an age or the BMI tables. The array functions
 * fill all nine slots from left to right and touch no shared state. Only Printed_Value makes text.
 */
#include "sheets/engine/scale_labels.h"

#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/vbformat.h"
#include "sheets/engine/normal_limits.h"

namespace kit {

float Adult_Label_Value(int16_t start, int16_t kind, int16_t sex, int i) {
    const float s = start, n = static_cast<float>(i);
    if (kind == 3 || kind == 4) {
        // From point 5 the start is no longer added: start 10 gives 10, 12.5, 15, 17.5, 20 and
        // then 25, 30, 35, 40.
        if (sex == 1) return i <= 4 ? s + 2.5f * n : 5.0f * n;
        return s + 5.0f * n;
    }
    return s + 10.0f * n;
}

void Adult_Label_Values(int16_t start, int16_t kind, int16_t sex, float (&labels)[9]) {
    for (int i = 0; i < 9; ++i) labels[i] = Adult_Label_Value(start, kind, sex, i);
}

void Limit_Label_Values(const MeasureInfo_Limit_Structure& r, Thirds thirds, int16_t digits, float (&labels)[9]) {
    const auto cut = [&](float v) { return Set_Decimal_Point_Cut_Off(v, digits); };
    const float below = r.low_limit - r.min_limit, above = r.max_limit - r.top_limit;
    if (thirds == Thirds::DownFromLow) {
        labels[0] = cut(r.low_limit - 2 * below / 3);
        labels[1] = cut(r.low_limit - below / 3);
    } else {
        labels[0] = cut(r.min_limit + below / 3);
        labels[1] = cut(r.min_limit + 2 * below / 3);
    }
    labels[2] = r.low_limit;
    labels[3] = r.standard;
    labels[4] = r.top_limit;
    // With top 20, maximum 30 and one digit the three cuts are 22.5, 25 and 27.5; the maximum
    // itself stays uncut.
    labels[5] = cut(r.top_limit + above / 4);
    labels[6] = cut(r.top_limit + 2 * above / 4);
    labels[7] = cut(r.top_limit + 3 * above / 4);
    labels[8] = r.max_limit;
}

void Age_Shift_Label_Values(int16_t sex, int16_t age, float (&labels)[9]) {
    static constexpr float kMale[9] = {10, 12.5f, 15, 17.5f, 20, 25, 30, 35, 40};
    static constexpr float kFemale[9] = {10, 15, 20, 25, 30, 35, 40, 45, 50};
    // Age 5 gives 16 x 0.5 = 8, so the fixed 8 for younger ages continues the series without a
    // jump. Age 17 gives 2 and age 21 gives 0.
    const float shift = age > 4 ? static_cast<float>(21 - age) * 0.5f : 8;
    for (int i = 0; i < 9; ++i) labels[i] = (sex == 1 ? kMale : kFemale)[i] - shift;
}

void BMI_Label_Values(const QString& set, int16_t age, double (&labels)[9]) {
    const int16_t a = age > 18 ? 18 : age;
    const double low = Get_BMI_Limit_Value(set, a, 1);
    const double middle = Get_BMI_Limit_Value(set, a, 2);
    const double high = Get_BMI_Limit_Value(set, a, 3);
    const double values[9] = {low - 4, low - 2, low, middle, high, high + 2.5, high + 5, high + 7.5, high + 10};
    for (int i = 0; i < 9; ++i) labels[i] = values[i];
}

// Zero counts as non-negative and gives " 0"; a negative number has its minus sign where the blank
// would be.
QString Printed_Value(float value) { return (value >= 0 ? QStringLiteral(" ") : QString()) + platform::vbCStr(value); }

}  // namespace kit
