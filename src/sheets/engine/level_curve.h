#pragma once
// The visceral-fat level scales of the abdominal blocks: a level from 1 to 20
// becomes the x in mm of its bar's end. Every scale is linear between the bar
// ends at the levels 0, 4, 8, 10, 15 and 20; one kernel serves them all and each
// named level mapper is a table of its six ends.
#include <cstdint>

namespace kit {

// The levels at which a scale's ends are fixed.
inline constexpr int16_t kLevelKnots[6] = {0, 4, 8, 10, 15, 20};

struct Level_Curve {
    float x[6];               // bar end (mm) at the levels of kLevelKnots
    bool raisedToOne = true;  // a level of 0 or below becomes 1 (else only the top clamp)
};

// The page sheets' own scale (20.4 ... 74 mm) and its QALM 810 JAPAN edition (to 70 mm).
inline constexpr Level_Curve kVfaLevelScale{{20.4f, 30, 40.5f, 46.5f, 58, 74}};
inline constexpr Level_Curve kVfaLevelScaleQalm810Japan{{20.4f, 30, 40.5f, 46.5f, 58, 70}};
inline constexpr Level_Curve kEzaLevelScale{{29.3f, 48, 67.1f, 76.6f, 100.5f, 118}};
inline constexpr Level_Curve kQalm810LevelScale{{26.3f, 45, 64, 73.5f, 97.5f, 117}};
inline constexpr Level_Curve kQalm610LevelScale{{25.4f, 35.5f, 45.9f, 51.9f, 63.6f, 76}};
inline constexpr Level_Curve kQalm610KoreaLevelScale{{144.5f, 154.7f, 165.5f, 171.5f, 183, 197}};
inline constexpr Level_Curve kQalm410LevelScale{{29.2f, 41.6f, 54.3f, 60.7f, 76.6f, 88}};
inline constexpr Level_Curve kSuvo582JapanLevelScale{{32, 42.2f, 52.8f, 58.2f, 71.2f, 85}};
inline constexpr Level_Curve kObruLevelScale{{20.4f, 30.8f, 40.8f, 46, 58.3f, 68}};
inline constexpr Level_Curve kMirdaLevelScale{{27.5f, 46.5f, 66.5f, 76, 100, 125}, false};
inline constexpr Level_Curve kPyranoLevelScale{{27.4f, 38.5f, 49.5f, 55.5f, 68, 80}};

// Clamps `level` in place (above 20 to 20; 0 or below to 1 unless the curve keeps
// it) and returns x(a) + (level - a) x (x(b) - x(a)) / (b - a) on the piece whose
// upper knot b is the first at or above the level (the first piece below 0).
float Level_Position(const Level_Curve& curve, int16_t& level);

}  // namespace kit

// The named level mappers: the level is clamped in the caller's variable, the
// bar end in mm comes back. Each writes its name to the trace log.
float VFA_Level_Graph(int16_t& level);  // 70 at level 20 for the QALM 810 in JAPAN, else 74
float VFA_Level_Graph_EZA(int16_t& level);
float VFA_Level_Graph_EZA461_JPN(int16_t& level);
float VFA_Level_Graph_QALM810(int16_t& level);
float VFA_Level_Graph_QALM610(int16_t& level);
float VFA_Level_Graph_QALM610_KOR(int16_t& level);
float VFA_Level_Graph_QALM410(int16_t& level);
float VFA_Level_Graph_SUVO582JP(int16_t& level);
float VFA_Level_Graph_OBRU(int16_t& level);
float VFA_Level_Graph_MIRDA(int16_t& level);  // no lower clamp: a level below 1 stays and extrapolates
float VFA_Level_Graph_NUVA(int16_t& level);
float VFA_Level_Graph_PYRANO(int16_t& level);
