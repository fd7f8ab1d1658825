/*
 * Maps a level to a bar end by linear interpolation in a table of six knots. The named mappers log
 * their name, choose a curve and pass the caller's level on by reference, so the clamped level is
 * what the caller holds afterwards.
 */
#include "sheets/engine/level_curve.h"

#include "database/settings.h"
#include "foundation/logs.h"

namespace kit {

float Level_Position(const Level_Curve& curve, int16_t& level) {
    if (level > 20) level = 20;
    // Without this clamp a level of -2 stays and runs off the first piece: 27.5 - 2 * 19 / 4 = 18
    // on kMirdaLevelScale.
    if (curve.raisedToOne && level <= 0) level = 1;
    // Level 12 on kVfaLevelScale stops at piece 4 (10 to 15): 46.5 + 2 * 11.5 / 5 = 51.1.
    int piece = 1;
    while (piece < 5 && level > kLevelKnots[piece]) ++piece;
    const float a = kLevelKnots[piece - 1], b = kLevelKnots[piece];
    const float xa = curve.x[piece - 1], xb = curve.x[piece];
    return xa + (static_cast<float>(level) - a) * (xb - xa) / (b - a);
}

}  // namespace kit

float VFA_Level_Graph(int16_t& level) {
    Fill_LogSave("FUNCTIOM", "VFA_Level_Graph", 4);
    const bool japan810 = strSelectMachine == QLatin1String("QALM 810") && strMultiCountry == QLatin1String("JAPAN");
    return kit::Level_Position(japan810 ? kit::kVfaLevelScaleQalm810Japan : kit::kVfaLevelScale, level);
}

#define TV_LEVEL_MAPPER(fn, curve)                    \
    float fn(int16_t& level) {                        \
        Fill_LogSave("FUNCTIOM", #fn, 4);             \
        return kit::Level_Position(kit::curve, level); \
    }
TV_LEVEL_MAPPER(VFA_Level_Graph_EZA, kEzaLevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_EZA461_JPN, kEzaLevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_QALM810, kQalm810LevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_QALM610, kQalm610LevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_QALM610_KOR, kQalm610KoreaLevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_QALM410, kQalm410LevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_SUVO582JP, kSuvo582JapanLevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_OBRU, kObruLevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_MIRDA, kMirdaLevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_NUVA, kEzaLevelScale)
TV_LEVEL_MAPPER(VFA_Level_Graph_PYRANO, kPyranoLevelScale)
#undef TV_LEVEL_MAPPER
