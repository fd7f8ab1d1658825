#pragma once
// The food standard target of the Korean guidance pages: the weight, fat mass and
// muscle mass with their distance from the standard, the basal metabolism and the
// daily energy; then by the body case's plan (lose fat, keep, gain muscle) the
// amount to change at 0.5 kg a week with the weeks it takes, and the daily energy
// plan (eat less or more, spend more by exercise) with the intake target. One
// drawer fed by a table per procedure; it leaves the plan's texts in the
// food-target memory, which the pedometer sheet prints again with its own energy.
#include "sheets/engine/panel_tables.h"

#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}  // namespace platform

// The food-target memory: the plan's group (1 lose fat, 2 gain muscle, 3 keep),
// its daily exercise figure and its texts in the order they are printed, as the
// last food standard target drawn with a memory left them (nothing clears them).
extern int16_t intFoodTargetGroup;
extern QString strFoodTargetValue;
extern QString strFoodTargetText1, strFoodTargetText2, strFoodTargetText3, strFoodTargetText4, strFoodTargetText5,
    strFoodTargetText6, strFoodTargetText7;

namespace kit {

// Whose standard a row's difference is taken from.
enum class Ft_Standard : uint8_t { Weight, BodyFat, Slm };
struct Ft_Row {
    const char* column;
    const char* mask;
    Ft_Standard standard;
    double y;
};

// A text of the plan at its place; the intake target (the energy plus the plan's
// offset, then "kcal") where `intake` is set.
struct Ft_Text {
    const char* text = nullptr;
    double x = 0, y = 0;
    bool intake = false;
};
enum class Ft_Amount : uint8_t { FatExcess, Keep, MuscleShort };
struct Ft_Plan {
    int16_t group;
    std::array<int16_t, 2> cases;
    Ft_Amount amount;
    const char* pace;  // kg a week
    Ft_Text headline;  // the daily exercise figure
    std::array<Ft_Text, 7> texts;  // in 8 pt, not bold; the first without text ends them
    int intakeOffset;
    std::array<const char*, 7> memory;  // the memory's texts (its value is the headline)
};
// The plans of the Korean pages: lose fat (cases 1, 2), keep (3, 5), gain muscle (4, 6).
inline constexpr const std::array<Ft_Plan, 3> kFoodTargetPlans{{
    {.group = 1,
     .cases = {1, 2},
     .amount = Ft_Amount::FatExcess,
     .pace = "0.5",
     .headline = {"550", 165, 192},
     .texts = {{{"220kcal", 138, 206},
                {"줄인다.", 138, 209},
                {"330kcal", 138, 223.5},
                {"소모한다.", 138, 226.5},
                {nullptr, 177, 207.5, true},
                {"330kcal", 177, 225}}},
     .intakeOffset = -220,
     .memory = {"220kcal", "줄인다.", "330kcal", "소모한다.", "330kcal", "", ""}},
    {.group = 3,
     .cases = {3, 5},
     .amount = Ft_Amount::Keep,
     .pace = "0",
     .headline = {"0", 167, 192},
     .texts = {{{"0kcal", 140, 207.5},
                {"0kcal", 140, 223.5},
                {"소모한다.", 138, 226.5},
                {"현재 섭취 ", 177, 206},
                {"수준 유지 ", 177, 209},
                {"현재활동수준 ", 175, 223.5},
                {"유지 및 향상 ", 175, 226.5}}},
     .intakeOffset = 0,
     .memory = {"0kcal", "0kcal", "소모한다. ", "현재 섭취 ", "수준 유지 ", "현재활동수준 ", "유지 및 향상 "}},
    {.group = 2,
     .cases = {4, 6},
     .amount = Ft_Amount::MuscleShort,
     .pace = "0.5",
     .headline = {"440", 165, 192},
     .texts = {{{"704kcal", 138, 206},
                {"늘린다.", 138, 209},
                {"264kcal", 138, 223.5},
                {"소모한다.", 138, 226.5},
                {nullptr, 177, 207.5, true},
                {"264kcal", 177, 225}}},
     .intakeOffset = 704,
     .memory = {"704kcal", "늘린다.", "264kcal", "소모한다.", "264kcal", "", ""}},
}};

struct Food_Target {
    Panel_Font font;  // the face by country, 9 pt bold
    double valueX, differenceX;
    std::array<Ft_Row, 3> rows;  // weight, fat mass, muscle mass
    double bmrX, bmrY, energyX, energyY;
    double amountX;
    std::array<double, 3> amountY;  // amount, pace, weeks
    double headlineEnergyX = 140, headlineY = 192;
    const std::array<Ft_Plan, 3>* plans = &kFoodTargetPlans;
    // The fat row's difference is the body case's fat excess, not one to MeasureInfo_BODYFAT.
    bool fatDifferenceOfCase = false;
    // With pedometer data the energy figure of the left block is printed only in KOREA.
    bool averageOnlyInKorea = false;
    // The plan from the headline on needs an energy figure (pedometer average or `calory`).
    bool planNeedsEnergy = false;
    bool keepsMemory = true;
};
// Under the procedure's name on `target` for the current row and `bodyCase`; a
// case outside the plans draws the left block alone and leaves the memory.
void Draw_Food_Target(const char* name, platform::Canvas& target, platform::Recordset& rs, int16_t bodyCase,
                      const Food_Target& t);

// A difference "#0.0" with "+" above 0 ("0.0" at 0, a minus sign below).
QString Signed_Difference(float difference);

}  // namespace kit
