#pragma once
// The scale labels under a sheet's bars: nine whole-number labels (with ticks on
// the graph rows), the body-mass-index labels of the member's age, and labels
// interpolated from a limit record. Each draws on the canvas it is given; the
// named screen procedures draw on page 1, their printer twins on the printer.
#include <QString>

#include <cstdint>

namespace platform {
class Canvas;
}

namespace kit {

// A whole number as the runtime prints it: a blank in front of a non-negative one.
QString Printed_Number(long long value);

// The tick columns of the graph rows: 40 + 9.3 i mm.
inline constexpr float kTickX0 = 40, kTickStep = 9.3f;

// Nine labels start, start + 10, ... from x (advanced in place): style 0 with
// ticks 9.3 mm apart, style -1 labels only 6.6 mm apart.
void Graduation_Adult(platform::Canvas& target, float& x, float y, int16_t start, int16_t style);
// The nine BMI labels of the age (capped at 18 in place) with their ticks.
void Graduation_BMI(platform::Canvas& target, float y, int16_t& age);
// Nine labels from the five levels of the percent-body-fat record, with ticks.
void Graduation_Kids(platform::Canvas& target, float y);

// Nine labels under a graph row at places of a model's own: ticks (0.15 mm wide,
// 0.7 mm high from y) centred on `tick`, labels with their top-left corner at
// (label, y + labelDy). All ticks first, then all labels, or, with `interleaved`,
// each label followed by its tick.
struct Nine_Places {
    float tick[9];
    float label[9];
    float labelDy = 1.3f;  // the labels' top below y
    bool ticks = true;     // false: labels alone
    // The tick's sides from its x (a zero-width tick where both are the same).
    double tickLeft = -0.075, tickRight = 0.075;
    bool lineTicks = false;  // each tick a vertical line at its x instead of a box
    float tickDy = 0;        // the ticks' top below y (their foot stays at y + 0.7)
};
void Graduation_Nine(platform::Canvas& target, const Nine_Places& places, float y, const QString (&labels)[9],
                     bool interleaved = false);

// The nine labels of an adult scale row (`Adult_Label_Value` by row kind and
// sex, printed as the runtime prints a number), each followed by its tick: the
// ticks from x at `step` mm, each label 1.7 mm left of its tick. x is left one
// step after the last tick.
void Graduation_Adult_Nine(platform::Canvas& target, float& x, float y, int16_t start, int16_t kind, int16_t sex,
                           float step = 9.4f);

}  // namespace kit

// The screen procedures and their printer twins. Row kind and sex code are
// taken for the callers' sake; the row kinds passed need neither.
void Graph_Graduation_Mark_Adult(float& x, float y, int16_t start, int16_t kind, int16_t sex, int16_t style);
void Real_Graph_Graduation_Mark_Adult(float& x, float y, int16_t start, int16_t kind, int16_t sex, int16_t style);
void Graph_Graduation_Mark_BMI(float y, int16_t& age);
void REAL_Graph_Graduation_Mark_BMI(float y, int16_t& age);
void Graph_Graduation_Mark_Kids(float y, int16_t kind);
void REAL_Graph_Graduation_Mark_Kids(float y, int16_t kind);
