// The normal-range limits: the worked examples of every limit function, the
// item and level rules, the BMI tables and the muscle bar ends.
#include "database/settings.h"
#include "sheets/engine/normal_limits.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(NormalLimits, AgeTermByAge) {
    const struct {
        int16_t age;
        float term;
    } cases[] = {{-3, 0.08f}, {0, 0.08f}, {4, 0.08f}, {5, 0.08f}, {10, 0.055f}, {20, 0.005f}, {21, 0}, {70, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Get_Age_Control_Value(c.age), c.term) << "age " << c.age;
}

TEST(NormalLimits, LimitsByItemSexAgeAndLevel) {
    const struct {
        const char* sex;
        int16_t age;
        float base;
        const char* item;
        int16_t massFlag;
        std::vector<int16_t> levels;
        std::vector<float> expected;
    } cases[] = {
        // Cut, never rounded: 51.94, 53.62, 55.3.
        {"1", 30, 70, "SLM", 0, {1, 2, 3}, {51.9f, 53.6f, 55.3f}},
        // Age 10 adds 0.055 to the lean factor: 55.79 cut to 55.7.
        {"1", 10, 70, "SLM", 0, {1}, {55.7f}},
        {"0", 40, 60, "PBFRATE", 0, {0, 1, 2, 3, 4}, {5, 20, 25, 30, 50}},
        {"0", 40, 60, "PBFRATE", -1, {0, 1, 2, 3, 4}, {3, 12, 15, 18, 30}},
        {"0", 40, 60, "MBF", 0, {0, 1, 2, 3, 4}, {5, 20, 25, 30, 50}},
        {"1", 10, 70, "PBFRATE", 0, {1}, {9.5f}},
        // The men's lower end is the higher one.
        {"1", 40, 70, "PBFRATE", 0, {0, 4}, {7.5f, 40}},
        // Levels without a factor give 0.
        {"1", 30, 70, "WEIGHT", 0, {0, 1, 2, 3, 4}, {42, 63, 0, 77, 105}},
        {"1", 30, 70, "PROTEIN", 0, {1, 2, 3}, {11.2f, 0, 12.6f}},
        {"1", 30, 70, "BONESLIM", 0, {1, 2, 3}, {31.5f, 0, 38.5f}},
        {"1", 30, 70, "LBM", 0, {0, 4}, {0, 0}},
        // Lower case with blanks is the same item.
        {"1", 30, 70, "slm ", 0, {1}, {51.9f}},
        {"1", 30, 70, "LBMPARTFOOT", 0, {2}, {10.59f}},
        {"1", 30, 100, "SLMPARTTRUNK", 0, {1}, {37.1f}},
        {"1", 30, 100, "TBW", 0, {1, 2, 3}, {57.6f, 59.4f, 61.2f}},
        // Only "1" is male: "M", "", "2" take the women's factors.
        {"M", 30, 100, "MINERAL", 0, {1, 2, 3}, {5.5f, 5.7f, 6}},
        {"", 30, 100, "BCM", 0, {1, 2, 3}, {44, 50, 56}},
        {"1", 30, 100, "BCM", 0, {1, 3}, {52.6f, 61.3f}},
        // The weight, protein and bone limits have no age term.
        {"1", 10, 70, "WEIGHT", 0, {1}, {63}},
        {"1", 30, 0, "SLM", 0, {1, 2, 3}, {0, 0, 0}},
        {"1", 30, 70, "FAT", 0, {1}, {0}},
    };
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_FLOAT_EQ(Get_Measure_Data_Limit_Value(c.sex, c.age, c.base, c.levels[i], c.item, c.massFlag),
                            c.expected[i])
                << c.item << " sex " << c.sex << " age " << c.age << " level " << c.levels[i];
    }
}

TEST(NormalLimits, BmiTablesByAgeAndSet) {
    const struct {
        const char* set;
        int16_t age;
        std::vector<float> levels0to4;
    } cases[] = {
        {"EXTERNAL", 3, {-6, 0, 0, 0, 10}},
        {"EXTERNAL", 12, {9.4f, 15.4f, 18.2f, 21.0f, 31.0f}},
        {"EXTERNAL", 40, {12.5f, 18.5f, 21.75f, 25.0f, 35.0f}},
        {"EXTERNAL", 18, {12.5f, 18.5f, 21.75f, 25.0f, 35.0f}},
        {"INTERNAL", 40, {12.5f, 18.5f, 20.75f, 23.0f, 33.0f}},
        {"internal", 5, {8.2f, 14.2f, 15.35f, 16.5f, 26.5f}},
        {"", 5, {8.1f, 14.1f, 15.5f, 16.9f, 26.9f}},
        {"INTERN", 5, {8.1f, 14.1f, 15.5f, 16.9f, 26.9f}},
        {"EXTERNAL", -1, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        for (int16_t level = 0; level <= 4; ++level)
            EXPECT_FLOAT_EQ(Get_BMI_Limit_Value(c.set, c.age, level), c.levels0to4[static_cast<size_t>(level)])
                << c.set << " age " << c.age << " level " << level;
    EXPECT_EQ(Get_BMI_Limit_Value("EXTERNAL", 30, 5), 0);
}

TEST(NormalLimits, MuscleBarEnds) {
    const QString savedModel = strSelectMachine;
    strSelectMachine = "DELKAR DORE II";
    EXPECT_FLOAT_EQ(Get_MIN_MAX_Muscle_And_Cell("SLM", 0, 50, 52), 29.0f);
    EXPECT_FLOAT_EQ(Get_MIN_MAX_Muscle_And_Cell("SLM", 4, 54, 52), 70.0f);
    EXPECT_EQ(Get_MIN_MAX_Muscle_And_Cell("SLM", 2, 54, 52), 0);
    // Cut to one decimal: 51.9 - 10.5 x 1.7 = 34.05.
    EXPECT_FLOAT_EQ(Get_MIN_MAX_Muscle_And_Cell("SLM", 0, 51.9f, 53.6f), 34.0f);
    // The item is compared exactly.
    EXPECT_EQ(Get_MIN_MAX_Muscle_And_Cell("slm ", 0, 50, 52), 0);
    EXPECT_EQ(Get_MIN_MAX_Muscle_And_Cell("LBM", 0, 50, 52), 0);
    strSelectMachine = "MIRDA 4.4 DORE";
    EXPECT_FLOAT_EQ(Get_MIN_MAX_Muscle_And_Cell("LBM", 0, 50, 52), 29.0f);
    strSelectMachine = savedModel;
}

}  // namespace
