// The shared judgements: words and codes at and around the limits, with and
// without Language.ini texts, a segment's percent body fat, the growth-grade
// number and the body type of the body-fat code.
#include "support/install_fixture.h"

#include "database/settings.h"
#include "platform/dao.h"
#include "sheets/engine/judgements.h"

namespace {

// The model and country are globals that outlive a test, so the fixture saves them and puts them
// back; a test may then set them freely.
class Judgements : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        savedModel = strSelectMachine;
        savedCountry = strMultiCountry;
    }
    void TearDown() override {
        strSelectMachine = savedModel;
        strMultiCountry = savedCountry;
        InstallFixture::TearDown();
    }
    QString savedModel, savedCountry;
};

TEST_F(Judgements, WordsAndCodesAtTheLimits) {
    // Both limits belong to the optimal range: with 40 to 50, the values 40 and 50 give code 1,
    // 39.9 gives 0 and 50.1 gives 2. The balance word does not tell low from high; both are
    // "/UnBalan".
    const struct {
        float low, top, value;
        const char* word;
        const char* balance;
        int16_t code;
    } cases[] = {
        {40, 50, 40, "/Optimal", "/Balan", 1},   {40, 50, 50, "/Optimal", "/Balan", 1},
        {40, 50, 39.9f, "/Low", "/UnBalan", 0},  {40, 50, 50.1f, "/Upper", "/UnBalan", 2},
        // A low limit above the high limit: the low test wins.
        {50, 40, 45, "/Low", "/UnBalan", 0},     {0, 0, 0, "/Optimal", "/Balan", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Get_Compare_Measure_Data_Set_Limit_Judge(c.low, c.top, c.value), c.word);
        EXPECT_EQ(Get_Compare_Measure_Data_Set_Balan_Limit_Judge(c.low, c.top, c.value), c.balance);
        EXPECT_EQ(Get_Compare_Measure_Data_Judge(c.low, c.top, c.value), c.code);
    }
}

TEST_F(Judgements, WordsComeFromLanguageIni) {
    // The second section has no strUpperJudge on purpose, for the check of the default below. The
    // slash is part of each text and is returned with it.
    writeLanguageIni("[INI_LOW_OPTIMAL_TOP_JUDGE]\nstrUnderJudge=/Niedrig\nstrUpperJudge=/Hoch\nstrOptimalJudge=/Gut\n"
                     "[INI_LOW_OPTIMAL_TOP_BALAN_JUDGE]\nstrUnderJudge=/Unter\nstrOptimalJudge=/Ausgeglichen\n");
    EXPECT_EQ(Get_Compare_Measure_Data_Set_Limit_Judge(40, 50, 39.9f), "/Niedrig");
    EXPECT_EQ(Get_Compare_Measure_Data_Set_Limit_Judge(40, 50, 50.1f), "/Hoch");
    EXPECT_EQ(Get_Compare_Measure_Data_Set_Limit_Judge(40, 50, 45), "/Gut");
    EXPECT_EQ(Get_Compare_Measure_Data_Set_Balan_Limit_Judge(40, 50, 39.9f), "/Unter");
    // A key that is missing keeps its default.
    EXPECT_EQ(Get_Compare_Measure_Data_Set_Balan_Limit_Judge(40, 50, 50.1f), "/UnBalan");
    EXPECT_EQ(Get_Compare_Measure_Data_Set_Balan_Limit_Judge(40, 50, 45), "/Ausgeglichen");
}

TEST_F(Judgements, SegmentPercentBodyFat) {
    // The result fits 3.0 * 50 / 30 = 5.0 of lean mass for the segment, then 1.2 / (1.2 + 5.0) =
    // 19.35 percent, cut to one decimal. Rounding would give 19.4.
    EXPECT_FLOAT_EQ(Calculation_Body_Part_PBF(1.2f, 3.0f, 30.0f, platform::DbValue::fromReal(50)), 19.3f);
    // No whole-body muscle or no lean mass: 0, not an infinity.
    EXPECT_EQ(Calculation_Body_Part_PBF(1.2f, 3.0f, 0, platform::DbValue::fromReal(50)), 0);
    // An empty database value counts as no lean mass.
    EXPECT_EQ(Calculation_Body_Part_PBF(1.2f, 3.0f, 30.0f, platform::DbValue()), 0);
    EXPECT_EQ(Calculation_Body_Part_PBF(0, 0, 30.0f, platform::DbValue::fromReal(50)), 0);
}

TEST_F(Judgements, GrowthGradeNumbers) {
    // The cases fit 4 * (3 * arm + leg) + 2 * arms + legs + 1, where grades 0, 2, 1 rank as 0, 1,
    // 2 and other grades rank like 1. So {2, 2, false, true} is 4 * 4 + 0 + 1 + 1 = 18, and {7,
    // -1} without flags is 4 * 8 + 1 = 33.
    const struct {
        int16_t arm, leg;
        bool arms, legs;
        int16_t number;
    } cases[] = {
        {0, 0, false, false, 1}, {1, 1, true, true, 36}, {1, 0, true, false, 27},
        {2, 2, false, true, 18}, {0, 2, true, true, 8},  {7, -1, false, false, 33},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Body_Growth_Grade_Number(c.arm, c.leg, c.arms, c.legs), c.number) << c.arm << " " << c.leg;
}

TEST_F(Judgements, BodyTypeGrid) {
    // Four bands of x (0-2, 3-7, 8-9, 10) hold five types each, and y picks one of the five. For
    // {8, 4} that is two full bands, 10, plus the third row: 13. An x outside 0 to 10 or a y
    // outside 0 to 9 gives 0.
    const struct {
        int16_t x, y, type;
    } cases[] = {
        {0, 0, 1},  {2, 9, 5},   {3, 0, 6},   {5, 3, 7},   {7, 9, 10},  {8, 4, 13}, {9, 9, 15},
        {10, 0, 16}, {10, 3, 17}, {10, 6, 18}, {10, 7, 19}, {10, 9, 20}, {11, 0, 0}, {-1, 0, 0},
        {5, 10, 0}, {5, -1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Body_Type_Number(c.x, c.y), c.type) << c.x << "," << c.y;
}

TEST_F(Judgements, Qalm810BodyTypeTextsByCountry) {
    writeLanguageIni("[INI_QALM810_BODY_TYPE_COMMENT]\nQALM810_7=Muscular\n");
    // The leading space and the small letters are deliberate: the model must still be recognised.
    strSelectMachine = " qalm 810";
    strMultiCountry = "KOREA";
    // Position (5, 3) is type 7 in the grid, so the text comes from key QALM810_7. Position (0, 0)
    // is type 1, which has no key here and gives an empty text.
    EXPECT_EQ(Get_Body_Type_From_FATTYPE(5, 3), "Muscular");
    EXPECT_EQ(Get_Body_Type_From_FATTYPE(0, 0), "");
    strMultiCountry = "JAPAN";
    // The text is still in the file; the country alone makes the result empty.
    EXPECT_EQ(Get_Body_Type_From_FATTYPE(5, 3), "");
}

}  // namespace
