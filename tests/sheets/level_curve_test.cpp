// The visceral-fat level mappers of the abdominal blocks: the clamped level left
// in the caller's variable and the bar end, worked out from each sheet's stated
// pieces (base + slope x (level - knot)) or its table of ends.
#include "sheets/engine/level_curve.h"

#include <gtest/gtest.h>

namespace {

using Level_Mapper = float (*)(int16_t&);

TEST(LevelCurve, EachSheetsLevelScale) {
    const struct {
        const char* name;
        Level_Mapper mapper;
        int16_t level, clamped;
        float end;
    } cases[] = {
        // QALM 810: 26.3 + 4.675 L, 45 + 4.75 (L - 4), 64 + 4.75 (L - 8), 73.5 + 4.8 (L - 10), 97.5 + 3.9 (L - 15).
        {"qalm810 zero", VFA_Level_Graph_QALM810, 0, 1, 30.975f},
        {"qalm810 second piece", VFA_Level_Graph_QALM810, 6, 6, 54.5f},
        {"qalm810 fourth piece", VFA_Level_Graph_QALM810, 12, 12, 83.1f},
        {"qalm810 last piece", VFA_Level_Graph_QALM810, 18, 18, 109.2f},
        {"qalm810 above 20", VFA_Level_Graph_QALM810, 25, 20, 117},
        // QALM 610, its KOREA edition and QALM 410: ends at levels 0, 4, 8, 10, 15, 20.
        {"qalm610 zero", VFA_Level_Graph_QALM610, 0, 1, 27.925f},
        {"qalm610 negative", VFA_Level_Graph_QALM610, -4, 1, 27.925f},
        {"qalm610 third piece", VFA_Level_Graph_QALM610, 9, 9, 48.9f},
        {"qalm610 at 20", VFA_Level_Graph_QALM610, 20, 20, 76},
        {"qalm610 korea fourth piece", VFA_Level_Graph_QALM610_KOR, 12, 12, 176.1f},
        {"qalm610 korea above 20", VFA_Level_Graph_QALM610_KOR, 30, 20, 197},
        {"qalm610 korea knot 8", VFA_Level_Graph_QALM610_KOR, 8, 8, 165.5f},
        {"qalm410 zero", VFA_Level_Graph_QALM410, 0, 1, 32.3f},
        {"qalm410 last piece", VFA_Level_Graph_QALM410, 17, 17, 81.16f},
        {"qalm410 above 20", VFA_Level_Graph_QALM410, 21, 20, 88},
        // SUVO 582 JAPAN: 32 + 2.55 L, 42.2 + 2.65 (L - 4), 52.8 + 2.7 (L - 8), 58.2 + 2.6 (L - 10), 71.2 + 2.76 (L - 15).
        {"suvo582jp level 1", VFA_Level_Graph_SUVO582JP, 1, 1, 34.55f},
        {"suvo582jp second piece", VFA_Level_Graph_SUVO582JP, 6, 6, 47.5f},
        {"suvo582jp third piece", VFA_Level_Graph_SUVO582JP, 9, 9, 55.5f},
        {"suvo582jp last piece", VFA_Level_Graph_SUVO582JP, 17, 17, 76.72f},
        {"suvo582jp at 20", VFA_Level_Graph_SUVO582JP, 20, 20, 85},
        // OBRU: slopes 2.6, 2.5, 2.6, 2.46, 1.94 from 20.4; level 1 gives 23.0.
        {"obru zero", VFA_Level_Graph_OBRU, 0, 1, 23.0f},
        {"obru negative", VFA_Level_Graph_OBRU, -1, 1, 23.0f},
        {"obru low knot", VFA_Level_Graph_OBRU, 4, 4, 30.8f},
        {"obru top knot", VFA_Level_Graph_OBRU, 10, 10, 46},
        {"obru fourth piece", VFA_Level_Graph_OBRU, 12, 12, 50.92f},
        {"obru last piece", VFA_Level_Graph_OBRU, 18, 18, 64.12f},
        {"obru above 20", VFA_Level_Graph_OBRU, 25, 20, 68},
        // MIRDA: 27.5 + 4.75 L, 46.5 + 5 (L - 4), 66.5 + 4.75 (L - 8), 76 + 4.8 (L - 10), 100 + 5 (L - 15);
        // only the top clamp, so level 0 stays 0 with the empty bar and a negative level extrapolates.
        {"mirda zero", VFA_Level_Graph_MIRDA, 0, 0, 27.5f},
        {"mirda negative", VFA_Level_Graph_MIRDA, -2, -2, 18},
        {"mirda second piece", VFA_Level_Graph_MIRDA, 6, 6, 56.5f},
        {"mirda third piece", VFA_Level_Graph_MIRDA, 9, 9, 71.25f},
        {"mirda fourth piece", VFA_Level_Graph_MIRDA, 12, 12, 85.6f},
        {"mirda at 20", VFA_Level_Graph_MIRDA, 20, 20, 125},
        {"mirda above 20", VFA_Level_Graph_MIRDA, 22, 20, 125},
        // NUVA: 29.3 + 4.675 L, 48 + 4.775 (L - 4), 67.1 + 4.75 (L - 8), 76.6 + 4.78 (L - 10), 100.5 + 3.5 (L - 15).
        {"nuva zero", VFA_Level_Graph_NUVA, 0, 1, 33.975f},
        {"nuva second piece", VFA_Level_Graph_NUVA, 7, 7, 62.325f},
        {"nuva fourth piece", VFA_Level_Graph_NUVA, 12, 12, 86.16f},
        {"nuva last piece", VFA_Level_Graph_NUVA, 17, 17, 107.5f},
        {"nuva above 20", VFA_Level_Graph_NUVA, 40, 20, 118},
        // PYRANO: the sheet's table of the twenty levels.
        {"pyrano zero", VFA_Level_Graph_PYRANO, 0, 1, 30.175f},
        {"pyrano 3", VFA_Level_Graph_PYRANO, 3, 3, 35.725f},
        {"pyrano 5", VFA_Level_Graph_PYRANO, 5, 5, 41.25f},
        {"pyrano 9", VFA_Level_Graph_PYRANO, 9, 9, 52.5f},
        {"pyrano 11", VFA_Level_Graph_PYRANO, 11, 11, 58.0f},
        {"pyrano 14", VFA_Level_Graph_PYRANO, 14, 14, 65.5f},
        {"pyrano 16", VFA_Level_Graph_PYRANO, 16, 16, 70.4f},
        {"pyrano 19", VFA_Level_Graph_PYRANO, 19, 19, 77.6f},
        {"pyrano above 20", VFA_Level_Graph_PYRANO, 21, 20, 80},
    };
    for (const auto& c : cases) {
        int16_t level = c.level;
        EXPECT_NEAR(c.mapper(level), c.end, 1e-4) << c.name;
        EXPECT_EQ(level, c.clamped) << c.name;
    }
}

}  // namespace
