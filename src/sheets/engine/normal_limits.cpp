/*
 * Computes the limits of body quantities from constant tables. For most quantities a row is found
 * by item name, sex and level pick its factor, and the row's formula combines that with the base
 * mass and, for lean and fat items, an age term. BMI limits come from text tables indexed by age,
 * and the ends of the muscle bar are extrapolated from limits the caller passes in. No results are
 * kept between calls, and an unknown item or a failed calculation returns 0.
 */
#include "sheets/engine/normal_limits.h"

#include "database/settings.h"
#include "foundation/logs.h"
#include "foundation/units.h"
#include "platform/vbformat.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

namespace {

// The factors of one item by level, for sex "1" and for any other sex; an
// empty level has no factor (0).
struct Level_Factor {
    std::optional<float> male, female;
};
constexpr Level_Factor both(float f) { return {f, f}; }
constexpr Level_Factor mf(float m, float f) { return {m, f}; }
constexpr Level_Factor none() { return {}; }

enum class Formula : uint8_t {
    Plain,      // f x base
    Lean,       // (f + a) x base
    Water,      // (f + a) x base x 0.72
    Fat,        // mass flag -1: base x (f / 100 - a); otherwise f - 100 x a
    Segment,    // base x (f + a) x share
};

struct Limit_Item {
    const char* name;
    std::array<Level_Factor, 5> levels;
    Formula formula;
    int16_t decimals;
    // Read by the Segment formula only. Twice the arm and foot shares plus the trunk share, 2 x
    // (0.0665 + 0.1835) + 0.5, make 1.
    float share = 0;
};

constexpr std::array<Level_Factor, 5> kLbm{none(), mf(0.8f, 0.7f), mf(0.825f, 0.75f), mf(0.85f, 0.8f), none()};
constexpr std::array<Level_Factor, 5> kSlm{none(), mf(0.742f, 0.645f), mf(0.766f, 0.6925f), mf(0.79f, 0.74f),
                                           none()};
// These are percentages, unlike the fractions in the other tables, so the Fat formula has to scale
// by 100 to bring them and the age term together.
constexpr std::array<Level_Factor, 5> kFat{mf(7.5f, 5), mf(15, 20), mf(17.5f, 25), mf(20, 30), mf(40, 50)};

constexpr Limit_Item kItems[] = {
    {"WEIGHT", {both(0.6f), both(0.9f), none(), both(1.1f), both(1.5f)}, Formula::Plain, 1},
    {"LBM", kLbm, Formula::Lean, 1},
    {"SLM", kSlm, Formula::Lean, 1},
    {"TBW", kLbm, Formula::Water, 1},
    {"PROTEIN", {none(), mf(0.16f, 0.14f), none(), mf(0.18f, 0.16f), none()}, Formula::Plain, 1},
    {"MINERAL", {none(), mf(0.058f, 0.055f), mf(0.059f, 0.0575f), both(0.06f), none()}, Formula::Plain, 1},
    {"PBFRATE", kFat, Formula::Fat, 1},
    {"MBF", kFat, Formula::Fat, 1},
    {"SLMPARTARM", kSlm, Formula::Segment, 2, 0.0665f},
    {"SLMPARTFOOT", kSlm, Formula::Segment, 2, 0.1835f},
    {"SLMPARTTRUNK", kSlm, Formula::Segment, 2, 0.5f},
    {"LBMPARTARM", kLbm, Formula::Segment, 2, 0.0665f},
    {"LBMPARTFOOT", kLbm, Formula::Segment, 2, 0.1835f},
    {"LBMPARTTRUNK", kLbm, Formula::Segment, 2, 0.5f},
    {"BCM", {none(), mf(0.5267f, 0.44f), mf(0.57f, 0.5f), mf(0.6133f, 0.56f), none()}, Formula::Plain, 1},
    {"BONESLIM", {none(), both(0.45f), none(), both(0.55f), none()}, Formula::Plain, 1},
};

// The result points into the constant table, so it stays valid and is not to be freed; nullptr
// means the name is unknown.
const Limit_Item* findItem(const QString& item) {
    const QString key = item.trimmed().toUpper();
    for (const Limit_Item& it : kItems)
        if (key == QLatin1String(it.name)) return &it;
    return nullptr;
}

// The BMI tables by age 0 to 18, as the program has always kept them: texts
// with "." as the decimal sign whatever the locale.
constexpr const char* kExternalBmi[3] = {
    "0|0|0|0|0|14.10|14.10|14.10|14.2|14.4|14.6|15.0|15.4|16.0|16.5|17.1|17.7|18.5|18.5",
    "0|0|0|0|0|15.5|15.55|15.75|16.05|16.50|17.0|17.6|18.2|18.9|19.55|20.25|20.95|21.75|21.75",
    "0|0|0|0|0|16.9|17.0|17.4|17.9|18.6|19.4|20.2|21.0|21.8|22.6|23.4|24.2|25.0|25.0",
};
constexpr const char* kInternalBmi[3] = {
    "0|0|0|0|0|14.2|14.0|14.2|14.4|14.6|14.7|15.3|15.5|16.3|16.8|17.1|17.5|18.2|18.5",
    "0|0|0|0|0|15.35|15.15|15.60|15.95|16.55|16.65|17.70|18.25|18.90|19.35|19.55|20.00|20.50|20.75",
    "0|0|0|0|0|16.5|16.3|17.0|17.5|18.5|18.6|20.1|21.0|21.5|21.9|22.0|22.5|22.8|23.0",
};

}  // namespace

float Get_Age_Control_Value(int16_t intAge) {
    Fill_LogSave("FUNCTIOM", "Get_Age_Control_Value", 4);
    if (intAge > 20) return 0;
    // The branches meet at age 5: 16 x 0.005 = 0.08, the value of the younger ages. Age 20 still
    // gives 0.005 before the term drops to 0.
    if (intAge >= 5) return static_cast<float>(21 - intAge) * 0.005f;
    return 0.08f;
}

float Get_Measure_Data_Limit_Value(const QString& strSex, int16_t intAge, float sngBase, int16_t intLevel,
                                   const QString& strItem, int16_t intMassFlag) {
    Fill_LogSave("FUNCTIOM", "Get_Measure_Data_Limit_Value", 4);
    const Limit_Item* item = findItem(strItem);
    if (!item) return 0;
    const bool male = strSex == QLatin1String("1");
    float f = 0;
    // A level outside 0 to 4 is treated like an empty one: f stays 0. A Plain item then gives 0,
    // while the formulas with an age term still apply that term.
    if (intLevel >= 0 && intLevel <= 4) {
        const Level_Factor& lf = item->levels[static_cast<size_t>(intLevel)];
        f = (male ? lf.male : lf.female).value_or(0.0f);
    }
    const float a = Get_Age_Control_Value(intAge);
    float value = 0;
    switch (item->formula) {
    case Formula::Plain: value = f * sngBase; break;
    case Formula::Lean: value = (f + a) * sngBase; break;
    case Formula::Water: value = (f + a) * sngBase * 0.72f; break;
    // For a male of 10 at level 3, f is 20 and a is 11 x 0.005 = 0.055. That gives 20 - 5.5 = 14.5
    // percent, or with flag -1 and a base of 60 about 60 x (0.2 - 0.055) = 8.7.
    case Formula::Fat: value = intMassFlag == -1 ? sngBase * (f / 100.0f - a) : f - 100.0f * a; break;
    case Formula::Segment: value = sngBase * (f + a) * item->share; break;
    }
    // Catches a product beyond the range of float as well as a base that is infinite or not a
    // number, before the value reaches the decimal cut.
    if (!std::isfinite(value)) {
        RunTimeErr_LogSave("Get_Measure_Data_Limit_Value", Error_Text(6, "Overflow"));
        return 0;
    }
    return Set_Decimal_Point_Cut_Off(value, item->decimals);
}

float Get_BMI_Limit_Value(const QString& strApplyBMI, int16_t intAge, int16_t intLevel) {
    Fill_LogSave("FUNCTIOM", "Get_BMI_Limit_Value", 4);
    if (intAge < 0) {
        // The table has no cell before age 0.
        RunTimeErr_LogSave("Get_BMI_Limit_Value", Error_Text(9, "Subscript out of range"));
        return 0;
    }
    // Each table text has 19 cells, so this cap and the rejection of negative ages above keep the
    // index inside the split list.
    const int age = intAge > 18 ? 18 : intAge;
    const bool internal = strApplyBMI.compare(QLatin1String("INTERNAL"), Qt::CaseInsensitive) == 0;
    const char* const* tables = internal ? kInternalBmi : kExternalBmi;
    int table = 0;
    double shift = 0;
    switch (intLevel) {
    // The bar's ends reuse the low and high tables with a shift. At age 10 in the external set,
    // level 0 is 14.6 - 6 = 8.6 and level 4 is 19.4 + 10 = 29.4.
    case 0: table = 0; shift = -6; break;
    case 1: table = 0; break;
    case 2: table = 1; break;
    case 3: table = 2; break;
    case 4: table = 2; shift = 10; break;
    default: return 0;
    }
    const QStringList cells = QString::fromLatin1(tables[table]).split(QLatin1Char('|'));
    const double cell = platform::vbVal(cells[age]);
    return static_cast<float>(platform::vbRound(cell + shift, 2));
}

float Get_MIN_MAX_Muscle_And_Cell(const QString& strItem, int16_t intLevel, float sngLimit, float sngStandard) {
    Fill_LogSave("FUNCTIOM", "Get_MIN_MAX_Muscle_And_Cell", 4);
    const bool muscle = strItem == QLatin1String("SLM") ||
                        (strItem == QLatin1String("LBM") && strSelectMachine == QLatin1String("MIRDA 4.4 DORE"));
    if (!muscle) return 0;
    float value = 0;
    // sngLimit is the low limit here and the high limit at level 4. With a standard of 42, a low
    // limit of 40 gives 40 - 10.5 x 2 = 19, and a high limit of 44 gives 44 + 8 x 2 = 60.
    if (intLevel == 0)
        value = sngLimit - 10.5f * (sngStandard - sngLimit);
    else if (intLevel == 4)
        value = sngLimit + 8.0f * (sngLimit - sngStandard);
    else
        return 0;
    return Set_Decimal_Point_Cut_Off(value, 1);
}
