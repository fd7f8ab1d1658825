#pragma once
// The normal ranges every result sheet shows its quantities against: five
// limits a quantity, level 0 the bar's left end, 1 the low limit, 2 the
// standard, 3 the high limit, 4 the bar's right end. Pure functions of their
// arguments (and of the analyser model for the muscle bar ends); the sheets
// store the results in the limit records of foundation/measure_records.h.
#include <QString>

#include <cstdint>

// The age term added to the lean factors and taken from the fat fractions:
// 0 over 20, (21 - age) x 0.005 from 5 to 20, 0.08 under 5.
float Get_Age_Control_Value(int16_t intAge);

// One limit of `strItem` ("WEIGHT", "LBM", "SLM", "TBW", "PROTEIN", "MINERAL",
// "PBFRATE", "MBF", the six segment items, "BCM", "BONESLIM"; trimmed and
// upper-cased) at `intLevel` for sex "1" (male) or any other (female), computed
// on the base mass and cut to the item's decimals. `intMassFlag` -1 asks for the
// fat limits in kg, any other value in percent. 0 for an unknown item or a
// level the item has no factor for.
float Get_Measure_Data_Limit_Value(const QString& strSex, int16_t intAge, float sngBase, int16_t intLevel,
                                   const QString& strItem, int16_t intMassFlag);

// The body-mass-index limit of the age (capped at 18) at the level, from the
// "INTERNAL" tables (the set compared ignoring case) or the external ones;
// rounded to two decimals. 0 for a negative age or a level outside 0..4.
float Get_BMI_Limit_Value(const QString& strApplyBMI, int16_t intAge, int16_t intLevel);

// The extrapolated ends of the muscle bar for "SLM" (and "LBM" on MIRDA 4.4 DORE;
// the item compared exactly): level 0 from the low limit and the standard,
// level 4 from the high limit and the standard, cut to one decimal; 0 otherwise.
float Get_MIN_MAX_Muscle_And_Cell(const QString& strItem, int16_t intLevel, float sngLimit, float sngStandard);
