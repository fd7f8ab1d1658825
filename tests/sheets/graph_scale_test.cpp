// The scale mappers: every named mapper at its knots, bands, clamps and floor,
// the visceral-fat level scale and the export record's bar percentage.
#include "database/settings.h"
#include "sheets/engine/graph_scale.h"

#include <gtest/gtest.h>

namespace {

using Mapper = float (*)(float, float, float, float, float, float);

// The fields run from highest to lowest, in the order of a mapper's first five arguments; the
// measured value goes in as the sixth. The tables brace-initialise this struct by position, so
// moving a field would silently hand limits to the wrong knots.
struct Limits {
    float max, top, standard, low, min;
};

// A value inside a band is placed proportionally between the two knots around it: 75 lies halfway
// from standard 70 (67.9) to top 80 (77.2) and gives 72.55. The low band runs down to a minimum
// knot of 31.1, since 45 gives 44.85, halfway to 58.6. The floor sits above that knot: a value at
// the minimum gives 32.1, and 30.01 gives 32.3 where plain interpolation would give about 31.11.
TEST(GraphScale, MappersByBandClampAndFloor) {
    // The bands have different widths (20, 10, 10 and 30), so a mapper that used the wrong band's
    // width would miss the in-band values.
    constexpr Limits kAdult{100, 80, 70, 60, 30};
    // Stands for a record whose limits were never filled. The maximum is then 0, so a value of 0
    // or more counts as at the maximum and gets the highest knot, with no division by an empty
    // band.
    constexpr Limits kZero{0, 0, 0, 0, 0};
    // The minimum here is 0, so the value 0 lands on the lowest knot, 82. The value 60 is 0.4 of
    // the way from low 50 to standard 75, a position that needs the cut to one decimal.
    constexpr Limits kVfa{200, 100, 75, 50, 0};
    const struct {
        const char* name;
        Mapper mapper;
        Limits limits;
        float value, expected;
    } cases[] = {
        // Knots, bands and both clamps of the weight scale.
        {"standard", Get_Geaph_Width, kAdult, 70, 67.9f},
        {"high", Get_Geaph_Width, kAdult, 80, 77.2f},
        {"low", Get_Geaph_Width, kAdult, 60, 58.6f},
        {"maximum", Get_Geaph_Width, kAdult, 100, 114.4f},
        {"above maximum", Get_Geaph_Width, kAdult, 150, 114.4f},
        {"minimum", Get_Geaph_Width, kAdult, 30, 32.1f},
        {"below minimum", Get_Geaph_Width, kAdult, 0, 32.1f},
        {"standard band", Get_Geaph_Width, kAdult, 75, 72.55f},
        {"high band", Get_Geaph_Width, kAdult, 90, 95.8f},
        {"low band", Get_Geaph_Width, kAdult, 45, 44.85f},
        {"just above minimum", Get_Geaph_Width, kAdult, 30.01f, 32.3f},
        {"never filled", Get_Geaph_Width, kZero, 12, 114.4f},
        // The QALM 810 measurement graph: its knots, both clamps and the floor.
        {"qalm810 maximum", Get_Geaph_Width_QALM810, kAdult, 100, 113.6f},
        {"qalm810 high", Get_Geaph_Width_QALM810, kAdult, 80, 79.1f},
        {"qalm810 standard", Get_Geaph_Width_QALM810, kAdult, 70, 68.55f},
        {"qalm810 low", Get_Geaph_Width_QALM810, kAdult, 60, 58},
        {"qalm810 zero", Get_Geaph_Width_QALM810, kAdult, 0, 27.4f},
        {"qalm810 just above minimum", Get_Geaph_Width_QALM810, kAdult, 30.01f, 27.6f},
        {"qalm810 high band", Get_Geaph_Width_QALM810, kAdult, 90, 96.35f},
        {"qalm810 low band", Get_Geaph_Width_QALM810, kAdult, 45, 42.2f},
        // Each table's own knots.
        {"whr standard", Get_WHR_VFA_Geaph_Width, kAdult, 70, 39.1f},
        {"whr floor", Get_WHR_VFA_Geaph_Width, kAdult, 10, 21.4f},
        {"segment low", Get_Segmental_Analysis_Geaph_Width, kAdult, 60, 43.8f},
        {"segment maximum", Get_Segmental_Analysis_Geaph_Width, kAdult, 120, 84},
        {"percent standard", Get_Segmental_Analysis_Geaph_Width, {150, 110, 100, 90, 60}, 100, 50.1f},
        {"control high", Get_Xposition_Measure_Control_Target, kAdult, 80, 117},
        {"control floor", Get_Xposition_Measure_Control_Target, kAdult, 30, 98},
        // The prediction graph: no clamps, its floor is the minimum knot, cut to 1 decimal.
        {"prediction floor", Get_VFA_Preciction_Geaph_Point, kVfa, 0, 82},
        {"prediction maximum", Get_VFA_Preciction_Geaph_Point, kVfa, 300, 115},
        {"prediction cut", Get_VFA_Preciction_Geaph_Point, kVfa, 60, 93.4f},
        {"prediction high band", Get_VFA_Preciction_Geaph_Point, kVfa, 150, 112.2f},
        // The EZA scale: knots 29.3 / 60.5 / 71.75 / 82 / 118, floor 30.3.
        {"eza maximum", Get_Geaph_Width_EZA, kAdult, 100, 118},
        {"eza high", Get_Geaph_Width_EZA, kAdult, 80, 82},
        {"eza standard", Get_Geaph_Width_EZA, kAdult, 70, 71.75f},
        {"eza low", Get_Geaph_Width_EZA, kAdult, 60, 60.5f},
        {"eza minimum", Get_Geaph_Width_EZA, kAdult, 30, 30.3f},
        {"eza high band", Get_Geaph_Width_EZA, kAdult, 90, 100},
        {"eza just above minimum", Get_Geaph_Width_EZA, kAdult, 30.01f, 30.5f},
        {"eza just below maximum", Get_Geaph_Width_EZA, kAdult, 99.99f, 117.982f},
        {"eza never filled", Get_Geaph_Width_EZA, kZero, 0, 118},
        {"eza japan low band", Get_Geaph_Width_EZA461_JPN, kAdult, 65, 66.125f},
        {"eza equal limits", Get_Geaph_Width_EZA, {100, 70, 70, 60, 30}, 70, 82},
        // The EZA abdominal scales: ratio and VFA 29 / 48 / 62.3 / 76.5 / 115, waist 29 / 53.75 / 76.5 / 95.75 / 115.
        {"eza whr top", Get_WHR_VFA_Geaph_Width_EZA, kAdult, 80, 76.5f},
        {"eza whr low", Get_WHR_VFA_Geaph_Width_EZA461_JPN, kAdult, 60, 48},
        {"eza whr floor", Get_WHR_VFA_Geaph_Width_EZA, kAdult, 10, 30},
        {"eza whr high band", Get_WHR_VFA_Geaph_Width_EZA, kAdult, 90, 95.75f},
        {"eza waist maximum", Get_WAIST_Geaph_Width_EZA, kAdult, 160, 115},
        {"eza waist standard", Get_WAIST_Geaph_Width_EZA461_JPN, kAdult, 70, 76.5f},
        {"eza waist low band", Get_WAIST_Geaph_Width_EZA, kAdult, 65, 65.125f},
        // The JAPAN control target scale: 34.4 / 54.2 / 64.05 / 73.9 / 93.9, floor 35.4.
        {"target halfway low to standard", Get_Xposition_Measure_Control_Target_EZA461_JPN, kAdult, 65, 59.125f},
        {"target maximum", Get_Xposition_Measure_Control_Target_EZA461_JPN, kAdult, 100, 93.9f},
        {"target floor", Get_Xposition_Measure_Control_Target_EZA461_JPN, kAdult, 30, 35.4f},
        {"target standard", Get_Xposition_Measure_Control_Target_EZA461_JPN, kAdult, 70, 64.05f},
        {"target never filled", Get_Xposition_Measure_Control_Target_EZA461_JPN, kZero, 5, 93.9f},
    };
    // One loop serves mappers with different knots because they share a signature. The row's name
    // is printed on failure, as the numbers alone would not tell which scale missed.
    for (const auto& c : cases) {
        const Limits& l = c.limits;
        // The limits are passed one by one in the order of the struct. The small tolerance absorbs
        // single-precision rounding in the interpolation; it is far below the 0.1 or more that
        // separates the floor values from their knots.
        EXPECT_NEAR(c.mapper(l.max, l.top, l.standard, l.low, l.min, c.value), c.expected, 1e-4) << c.name;
    }
}

// The column scales: the kids' bar end y (maximum 110, top 122.8, standard 129.15,
// low 135.5, minimum 148.2, floor 149.2 below the baseline) and the BREV 240
// history height (0 / 5 / 10 / 15 / 20, floor 0).
TEST(ColumnScales, ValuesByBandOnFallingAndLiftlessScales) {
    // On the bar scale a larger value gives a smaller y: 35 is halfway from 30 (122.8) to 40 (110)
    // and gives 116.4. The band above the minimum still aims at 148.2, so 15 gives 141.85, while
    // 10 itself drops to the floor of 149.2. The height scale rises instead and has no such step:
    // 10 gives 0 and 15 gives 2.5.
    constexpr Limits kLimits{40, 30, 25, 20, 10};
    const struct {
        const char* name;
        Mapper mapper;
        Limits limits;
        float value, expected;
    } cases[] = {
        {"column maximum", Get_Geaph_Height_SUVO_RUNO, kLimits, 40, 110},
        {"column above maximum", Get_Geaph_Height_SUVO_RUNO, kLimits, 52, 110},
        {"column top", Get_Geaph_Height_SUVO_RUNO, kLimits, 30, 122.8f},
        {"column standard", Get_Geaph_Height_SUVO_RUNO, kLimits, 25, 129.15f},
        {"column low", Get_Geaph_Height_SUVO_RUNO, kLimits, 20, 135.5f},
        {"column minimum", Get_Geaph_Height_SUVO_RUNO, kLimits, 10, 149.2f},
        {"column below minimum", Get_Geaph_Height_SUVO_RUNO, kLimits, 3, 149.2f},
        {"column halfway top to maximum", Get_Geaph_Height_SUVO_RUNO, kLimits, 35, 116.4f},
        {"column halfway standard to top", Get_Geaph_Height_SUVO_RUNO, kLimits, 27.5f, 125.975f},
        {"column halfway low to standard", Get_Geaph_Height_SUVO_RUNO, kLimits, 22.5f, 132.325f},
        {"column halfway minimum to low", Get_Geaph_Height_SUVO_RUNO, kLimits, 15, 141.85f},
        {"column record never filled", Get_Geaph_Height_SUVO_RUNO, {0, 0, 0, 0, 0}, 7, 110},
        {"height maximum", Get_Geaph_Height_Brev240, kLimits, 41, 20},
        {"height top", Get_Geaph_Height_Brev240, kLimits, 30, 15},
        {"height standard", Get_Geaph_Height_Brev240, kLimits, 25, 10},
        {"height low", Get_Geaph_Height_Brev240, kLimits, 20, 5},
        {"height minimum", Get_Geaph_Height_Brev240, kLimits, 10, 0},
        {"height halfway minimum to low", Get_Geaph_Height_Brev240, kLimits, 15, 2.5f},
        {"height halfway top to maximum", Get_Geaph_Height_Brev240, kLimits, 35, 17.5f},
        {"height halfway low to standard", Get_Geaph_Height_Brev240, kLimits, 22.5f, 7.5f},
    };
    // The same call order as for the widths, which shows that a falling scale needs no reversed
    // limits: the direction lies in the mapper's knots.
    for (const auto& c : cases) {
        const Limits& l = c.limits;
        EXPECT_NEAR(c.mapper(l.max, l.top, l.standard, l.low, l.min, c.value), c.expected, 1e-4) << c.name;
    }
}

// The argument is a percentage, with no limits passed in. The results match the EZA knots at 150,
// 110, 100, 90 and 60 percent: 75 is halfway from 60 to 90 and gives 44.9, the middle of 29.3 and
// 60.5. Percentages beyond either end stay at 118 or at the floor of 30.3.
TEST(GraphScale, PercentOfStandardOnTheEzaScale) {
    const std::pair<float, float> cases[] = {{150, 118}, {200, 118}, {110, 82}, {100, 71.75f},
                                             {90, 60.5f}, {60, 30.3f}, {30, 30.3f}, {75, 44.9f}};
    for (const auto& [percent, x] : cases) EXPECT_NEAR(Get_Geaph_Width_Percent_EZA(percent), x, 1e-4) << percent;
}

TEST(GraphScale, EqualLimitsPlaceAValueAtItsKnot) {
    // A value on two equal limits takes the higher knot: the equality rules come
    // before any division by the empty band.
    EXPECT_FLOAT_EQ(Get_Geaph_Width(100, 70, 70, 60, 30, 70), 77.2f);
    // Standard and low coincide at 60 here, so the result must be the standard knot 67.9 and not
    // the low knot 58.6.
    EXPECT_FLOAT_EQ(Get_Geaph_Width(100, 80, 60, 60, 30, 60), 67.9f);
    // With five equal limits the maximum knot wins over the others, so the comparisons have to run
    // from the top down.
    EXPECT_FLOAT_EQ(Get_Segmental_Analysis_Geaph_Width(5, 5, 5, 5, 5, 5), 84);
}

// The level is brought into 1 to 20 and written back through the argument, so a caller sees the
// clamped number too. Between the tested levels the scale is linear in pieces: 12 lies two fifths
// of the way from 10 (46.5) to 15 (58) and gives 51.1. The model and country are globals the
// mapper depends on, so they are saved here and put back at the end.
TEST(GraphScale, VisceralFatLevelIsClampedInPlace) {
    const QString savedModel = strSelectMachine, savedCountry = strMultiCountry;
    strSelectMachine = "QALM 410";
    strMultiCountry = "KOREA";
    const struct {
        int16_t level, clamped;
        float end;
    } cases[] = {{0, 1, 22.8f}, {-3, 1, 22.8f}, {4, 4, 30}, {8, 8, 40.5f}, {10, 10, 46.5f},
                 {12, 12, 51.1f}, {15, 15, 58}, {20, 20, 74}, {25, 20, 74}};
    for (const auto& c : cases) {
        // A fresh copy is needed because the call overwrites its argument. The clamped level can
        // be checked only after the call.
        int16_t level = c.level;
        EXPECT_NEAR(VFA_Level_Graph(level), c.end, 1e-4) << c.level;
        EXPECT_EQ(level, c.clamped);
    }
    strSelectMachine = "QALM 810";
    strMultiCountry = "JAPAN";
    // With the other model and country the top level ends at 70 instead of 74, so these globals
    // must be set before the call.
    int16_t level = 25;
    EXPECT_FLOAT_EQ(VFA_Level_Graph(level), 70);
    strSelectMachine = savedModel;
    strMultiCountry = savedCountry;
}

// The lowest levels advance by 4.675 for each level: level 1 gives 33.975, and three steps later
// level 4 gives 48. Levels outside 1 to 20 are clamped in the argument as well as in the result.
TEST(GraphScale, EzaVisceralFatLevel) {
    const struct {
        int16_t level, clamped;
        float end;
    } cases[] = {{0, 1, 33.975f}, {-3, 1, 33.975f}, {4, 4, 48}, {8, 8, 67.1f},
                 {10, 10, 76.6f}, {15, 15, 100.5f}, {20, 20, 118}, {25, 20, 118}};
    for (const auto& c : cases) {
        // Each mapper gets its own variable. With a shared one, the second call would receive a
        // level already clamped by the first and its own clamping would go untested.
        int16_t level = c.level, japan = c.level;
        EXPECT_NEAR(VFA_Level_Graph_EZA(level), c.end, 1e-3) << c.level;
        EXPECT_NEAR(VFA_Level_Graph_EZA461_JPN(japan), c.end, 1e-3) << c.level;
        EXPECT_EQ(level, c.clamped);
        EXPECT_EQ(japan, c.clamped);
    }
}

// The rate is the value's share of the span from low to high: (17.99 - 10) / 10 is 79.9 percent
// and gives 79. A value below the low end stays negative, so 5 gives -50. An empty span gives 0,
// and so does a result that does not fit 16 bits, such as 1000 over a span of 0.0001.
TEST(GraphScale, BarPercentDropsTheFraction) {
    const struct {
        float low, high, value;
        int16_t rate;
    } cases[] = {{10, 20, 17.99f, 79}, {10, 20, 5, -50}, {10, 10, 12, 0}, {31, 114.4f, 70.96f, 47},
                 {25, 84, 54.5f, 50}, {0, 0.0001f, 1000, 0}};
    for (const auto& c : cases) EXPECT_EQ(Graph_Width_Rate_For_Interface(c.low, c.high, c.value), c.rate) << c.value;
}

}  // namespace
