#include "sheets/engine/graph_scale.h"

#include "database/settings.h"
#include "foundation/logs.h"
#include "foundation/units.h"
#include "sheets/engine/section_run.h"

#include <cmath>
#include <limits>

namespace kit {

namespace {

// (num / den) x span, or a logged run-time error and 0.
float band(const char* name, float num, float den, float span) {
    try {
        if (den == 0) throw SheetError(11, "Division by zero");
        const float x = num / den * span;
        if (!std::isfinite(x)) throw SheetError(6, "Overflow");
        return x;
    } catch (...) {
        SectionRun::logCurrentError(name);
        return 0;
    }
}

}  // namespace

float Scale_Position(const Scale_Knots& s, const char* name, float max, float top, float standard, float low,
                     float min, float value) {
    const float* k = s.k;
    const bool c = s.clamped;
    const float floor = k[0] + s.lift;
    // A scale whose knots fall (a column's end y) turns every clamp's test round;
    // the clamped places themselves are the same numbers as on a rising scale.
    const bool falls = k[4] < k[0];
    const auto beyond = [falls](float x, float knot) { return falls ? x < knot : x > knot; };
    const auto short_ = [falls](float x, float knot) { return falls ? x > knot : x < knot; };
    const auto atOrShort = [falls](float x, float knot) { return falls ? x >= knot : x <= knot; };
    float x = 0;
    if (value >= max) {
        x = k[4];
    } else if (value > top && value < max) {
        x = k[3] + band(name, value - top, max - top, k[4] - k[3]);
        if (c && beyond(x, k[4])) x = k[4] - 0.4f;
        else if (c && atOrShort(x, k[3])) x = k[3] + 0.2f;
    } else if (value >= standard && value <= top) {
        if (value == top) x = k[3];
        else if (value == standard) x = k[2];
        else {
            x = k[2] + band(name, value - standard, top - standard, k[3] - k[2]);
            if (c && beyond(x, k[3])) x = k[3] - 0.4f;
            else if (c && short_(x, k[2])) x = k[2] + 0.2f;
        }
    } else if (value >= low && value < standard) {
        if (value == low) x = k[1];
        else {
            x = k[1] + band(name, value - low, standard - low, k[2] - k[1]);
            if (c && beyond(x, k[2])) x = k[2] - 0.4f;
            else if (c && short_(x, k[1])) x = k[1] + 0.2f;
        }
    } else if (value > min && value < low) {
        x = k[0] + band(name, value - min, low - min, k[1] - k[0]);
        if (c && beyond(x, k[1])) x = k[1] - 0.4f;
        else if (c && atOrShort(x, floor)) x = floor + 0.2f;
    } else {
        x = c ? floor : k[0];
    }
    return c ? x : Set_Decimal_Point_Cut_Off(x, 1);
}

}  // namespace kit

#define TV_MAPPER(fn, knots)                                                                            \
    float fn(float max, float top, float standard, float low, float min, float value) {                 \
        Fill_LogSave("FUNCTIOM", #fn, 4);                                                                  \
        return kit::Scale_Position(kit::knots, #fn, max, top, standard, low, min, value);               \
    }
TV_MAPPER(Get_Geaph_Width, kWeightScale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width, kWhrVfaScale)
TV_MAPPER(Get_Segmental_Analysis_Geaph_Width, kSegmentalScale)
TV_MAPPER(Get_Xposition_Measure_Control_Target, kControlTargetScale)
TV_MAPPER(Get_VFA_Preciction_Geaph_Point, kVfaPredictionScale)
TV_MAPPER(Get_Geaph_Width_EZA, kEzaScale)
TV_MAPPER(Get_Geaph_Width_EZA461_JPN, kEzaScale)
TV_MAPPER(Get_Geaph_Width_NUVA, kEzaScale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_EZA, kEzaWhrVfaScale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_EZA461_JPN, kEzaWhrVfaScale)
TV_MAPPER(Get_Xposition_Measure_Control_Target_EZA461_JPN, kEzaControlTargetScale)
TV_MAPPER(Get_WAIST_Geaph_Width_EZA, kEzaWaistScale)
TV_MAPPER(Get_WAIST_Geaph_Width_EZA461_JPN, kEzaWaistScale)
TV_MAPPER(Get_Segmental_Analysis_Geaph_Width_QALM610, kQalm610SegmentalScale)
TV_MAPPER(Get_Segmental_Analysis_Geaph_Width_OBRU, kObruSegmentalScale)
TV_MAPPER(Get_Geaph_Width_OBRU, kObruScale)
TV_MAPPER(Get_Geaph_Width_MIRDA, kMirdaScale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_OBRU, kObruWhrVfaScale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_MIRDA, kMirdaWhrScale)
TV_MAPPER(Get_Xposition_Measure_Control_Target_OBRU, kObruControlTargetScale)
TV_MAPPER(Get_Xposition_Measure_Control_Target_MIRDA, kObruControlTargetScale)
TV_MAPPER(Get_Segmental_Analysis_Geaph_Width_inch, kInchSegmentalScale)
TV_MAPPER(Get_Geaph_Height_SUVO_RUNO, kSuvoRunoColumnScale)
TV_MAPPER(Get_Geaph_Height_Brev240, kBrev240HeightScale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_QALM810, kQalm810WhrVfaScale)
TV_MAPPER(Get_Geaph_Width_QALM810, kQalm810Scale)
TV_MAPPER(Get_Xposition_Measure_Control_Target_QALM610, kQalm610ControlTargetScale)
TV_MAPPER(Get_Xposition_Measure_Control_Target_QALM610_KOR, kQalm610ControlTargetScale)
TV_MAPPER(Get_Geaph_Width_OMRE414, kOmre414Scale)
TV_MAPPER(Get_WHR_VFA_Geaph_Width_OMRE414, kOmre414WhrScale)
#undef TV_MAPPER

float Get_Geaph_Width_Percent_EZA(float percent) {
    Fill_LogSave("FUNCTIOM", "Get_Geaph_Width_Percent_EZA", 4);
    return kit::Scale_Position(kit::kEzaScale, "Get_Geaph_Width_Percent_EZA", 150, 110, 100, 90, 60, percent);
}

int16_t Graph_Width_Rate_For_Interface(float low, float high, float value) {
    Fill_LogSave("FUNCTIOM", "Graph_Width_Rate_For_Interface", 4);
    const float rate = kit::band("Graph_Width_Rate_For_Interface", value - low, high - low, 100);
    const float whole = std::trunc(rate);
    if (whole > std::numeric_limits<int16_t>::max() || whole < std::numeric_limits<int16_t>::min()) return 0;
    return static_cast<int16_t>(whole);
}
