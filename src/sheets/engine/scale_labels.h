#pragma once
// The values of the nine labels of a graph row's scale, as pure functions; a
// sheet formats them (plain number, shortest text or a mask) and places them
// with its own ticks (scale_marks.h). Arithmetic is single precision, as the
// sheets print it, except the BMI labels, which are taken from the table cells.
#include <QString>

#include <cstdint>

struct MeasureInfo_Limit_Structure;

namespace kit {

// Point i (0..8) of an adult scale: row kinds 3 and 4 (percent body fat, fat
// mass) count start + 2.5 i up to point 4 and then 5 i for sex 1, start + 5 i for
// any other sex; every other row kind (1 weight, 5 muscle) counts start + 10 i.
float Adult_Label_Value(int16_t start, int16_t kind, int16_t sex, int i);
void Adult_Label_Values(int16_t start, int16_t kind, int16_t sex, float (&labels)[9]);

// How the two labels between minimum and low limit are counted: down from the
// low limit (low - 2 x (low - min) / 3, low - (low - min) / 3) or up from the
// minimum (min + (low - min) / 3, min + 2 x (low - min) / 3). The two give the
// same numbers but for the last bit, which a cut can show.
enum class Thirds : uint8_t { DownFromLow, UpFromMin };

// The labels of a children's scale from its limit record: two thirds below the
// low limit, low, standard, top, three quarters above the top and the maximum.
// The five in between are cut (truncated) to `digits` decimals.
void Limit_Label_Values(const MeasureInfo_Limit_Structure& record, Thirds thirds, int16_t digits,
                        float (&labels)[9]);

// The children's percent-fat labels of an age: the adult fat series of the sex
// (10, 12.5, ... 40 for sex 1; 10, 15, ... 50 else) less (21 - age) x 0.5 for an
// age above 4, less 8 for younger members.
void Age_Shift_Label_Values(int16_t sex, int16_t age, float (&labels)[9]);

// The BMI labels of an age (capped at 18 here, not in the caller's variable)
// from the children's BMI tables of `set` ("INTERNAL", else the default set):
// low - 4, low - 2, low, middle, high, high + 2.5, + 5, + 7.5, + 10.
void BMI_Label_Values(const QString& set, int16_t age, double (&labels)[9]);

// A number as the runtime prints it: a blank in front of a non-negative one,
// the shortest text after it (" 70", " 12.5", "-4").
QString Printed_Value(float value);

}  // namespace kit
