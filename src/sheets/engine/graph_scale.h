#pragma once
// Scale mappers of the result sheets: a value on a printed five-graduation scale
// (graph minimum, low limit, standard, high limit, graph maximum at fixed places
// on the A4 page) becomes a horizontal position in mm from the page's left edge.
// One kernel serves every scale; each named mapper is a table of its knots.
// The export record's bar percentage lives here too; the visceral-fat level
// scales are in level_curve.h.
#include "sheets/engine/level_curve.h"

#include <cstdint>

namespace kit {

// Page positions (mm) of minimum, low limit, standard, high limit and maximum;
// a clamped scale keeps its marks inside their bands, and a value at or below the
// minimum sits `lift` past the minimum's knot. Knots may fall (y of a column's
// end, which rises up the page as the value grows).
struct Scale_Knots {
    float k[5];
    bool clamped;
    float lift = 1;
};

inline constexpr Scale_Knots kWeightScale{{31.1f, 58.6f, 67.9f, 77.2f, 114.4f}, true};
inline constexpr Scale_Knots kWhrVfaScale{{20.4f, 30.8f, 39.1f, 47.4f, 68.8f}, true};
inline constexpr Scale_Knots kSegmentalScale{{25, 43.8f, 50.1f, 56.5f, 84}, true};
inline constexpr Scale_Knots kControlTargetScale{{97, 107, 112, 117, 127}, true};
inline constexpr Scale_Knots kVfaPredictionScale{{82, 89.5f, 99.4f, 109.5f, 115}, false};
inline constexpr Scale_Knots kEzaScale{{29.3f, 60.5f, 71.75f, 82, 118}, true};
inline constexpr Scale_Knots kEzaWhrVfaScale{{29, 48, 62.3f, 76.5f, 115}, true};
inline constexpr Scale_Knots kEzaControlTargetScale{{34.4f, 54.2f, 64.05f, 73.9f, 93.9f}, true};
inline constexpr Scale_Knots kEzaWaistScale{{29, 53.75f, 76.5f, 95.75f, 115}, true};
inline constexpr Scale_Knots kQalm610SegmentalScale{{29, 60.2f, 71.1f, 82, 124}, true};
inline constexpr Scale_Knots kObruSegmentalScale{{55, 79, 87.5f, 96, 129}, true};
inline constexpr Scale_Knots kObruScale{{33, 59, 72.4f, 85.8f, 122}, true};
inline constexpr Scale_Knots kMirdaScale{{33.2f, 59.5f, 71.8f, 86, 120}, true, 0.8f};
inline constexpr Scale_Knots kObruWhrVfaScale{{20.4f, 30.8f, 38.4f, 46, 68}, true};
inline constexpr Scale_Knots kMirdaWhrScale{{27.5f, 46.5f, 61.2f, 76, 120}, true};
inline constexpr Scale_Knots kObruControlTargetScale{{149.2f, 162.5f, 169.2f, 176, 189.5f}, true};
inline constexpr Scale_Knots kInchSegmentalScale{{37.9f, 64.2f, 74.75f, 85.3f, 118}, true};
// Columns: the y of a kids' bar end (baseline 148.2) and the height of a BREV 240 history point.
inline constexpr Scale_Knots kSuvoRunoColumnScale{{148.2f, 135.5f, 129.15f, 122.8f, 110}, true};
inline constexpr Scale_Knots kBrev240HeightScale{{0, 5, 10, 15, 20}, true, 0};
inline constexpr Scale_Knots kQalm810WhrVfaScale{{26.3f, 45, 59.25f, 73.5f, 117}, true};
inline constexpr Scale_Knots kQalm810Scale{{26.4f, 58, 68.55f, 79.1f, 113.6f}, true};
inline constexpr Scale_Knots kQalm610ControlTargetScale{{60.8f, 75.1f, 82.4f, 89.7f, 104.3f}, true};
inline constexpr Scale_Knots kOmre414Scale{{31.8f, 60, 69.5f, 79, 116.5f}, true};
inline constexpr Scale_Knots kOmre414WhrScale{{31.8f, 45.1f, 53.7f, 62.3f, 83}, true};

// The position of `value` on `knots` for the limits (maximum, high, standard, low,
// minimum). A run-time error (equal adjacent limits, an overflow) is logged under
// `name` and the value so far becomes 0. An unclamped scale is cut to 1 decimal.
float Scale_Position(const Scale_Knots& knots, const char* name, float max, float top, float standard, float low,
                     float min, float value);

}  // namespace kit

// The named mappers (maximum, high limit, standard, low limit, minimum, value).
float Get_Geaph_Width(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width(float max, float top, float standard, float low, float min, float value);
float Get_Segmental_Analysis_Geaph_Width(float max, float top, float standard, float low, float min, float value);
float Get_Xposition_Measure_Control_Target(float max, float top, float standard, float low, float min, float value);
float Get_VFA_Preciction_Geaph_Point(float max, float top, float standard, float low, float min, float value);
float Get_Geaph_Width_EZA(float max, float top, float standard, float low, float min, float value);
float Get_Geaph_Width_EZA461_JPN(float max, float top, float standard, float low, float min, float value);
// The NUVA and NUVEK graph: the EZA scale.
float Get_Geaph_Width_NUVA(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_EZA(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_EZA461_JPN(float max, float top, float standard, float low, float min, float value);
float Get_Xposition_Measure_Control_Target_EZA461_JPN(float max, float top, float standard, float low, float min,
                                                      float value);
float Get_WAIST_Geaph_Width_EZA(float max, float top, float standard, float low, float min, float value);
float Get_WAIST_Geaph_Width_EZA461_JPN(float max, float top, float standard, float low, float min, float value);
float Get_Segmental_Analysis_Geaph_Width_QALM610(float max, float top, float standard, float low, float min,
                                                float value);
float Get_Segmental_Analysis_Geaph_Width_OBRU(float max, float top, float standard, float low, float min, float value);
float Get_Geaph_Width_OBRU(float max, float top, float standard, float low, float min, float value);
float Get_Geaph_Width_MIRDA(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_OBRU(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_MIRDA(float max, float top, float standard, float low, float min, float value);
float Get_Xposition_Measure_Control_Target_OBRU(float max, float top, float standard, float low, float min,
                                                float value);
float Get_Xposition_Measure_Control_Target_MIRDA(float max, float top, float standard, float low, float min,
                                                 float value);
float Get_Segmental_Analysis_Geaph_Width_inch(float max, float top, float standard, float low, float min, float value);
float Get_Geaph_Height_SUVO_RUNO(float max, float top, float standard, float low, float min, float value);
float Get_Geaph_Height_Brev240(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_QALM810(float max, float top, float standard, float low, float min, float value);
float Get_Geaph_Width_QALM810(float max, float top, float standard, float low, float min, float value);
float Get_Geaph_Width_OMRE414(float max, float top, float standard, float low, float min, float value);
float Get_WHR_VFA_Geaph_Width_OMRE414(float max, float top, float standard, float low, float min, float value);
// The bars of the QALM 610 control-target panels, outside KOREA and in KOREA (the same scale).
float Get_Xposition_Measure_Control_Target_QALM610(float max, float top, float standard, float low, float min,
                                                   float value);
float Get_Xposition_Measure_Control_Target_QALM610_KOR(float max, float top, float standard, float low, float min,
                                                       float value);
// The EZA scale for a value in percent of its standard (fixed limits 60, 90, 100, 110, 150).
float Get_Geaph_Width_Percent_EZA(float percent);

// (value - low) / (high - low) x 100 with the fraction dropped; 0 for a zero
// range or a result beyond 16 bits.
int16_t Graph_Width_Rate_For_Interface(float low, float high, float value);
