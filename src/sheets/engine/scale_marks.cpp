/*
 * Draws the scale marks under the graph rows. The kit functions take the canvas as a parameter and
 * get their numbers from the label functions, the BMI set in strApplyBMI or the limit record
 * MeasureInfo_MBF, so those globals must be filled before the call. The procedures at the end only
 * choose the page 1 or printer canvas and run the same body inside an error scope, which keeps
 * preview and print alike. Some of them hand a changed x or age back to the caller.
 */
#include "sheets/engine/scale_marks.h"

#include "database/settings.h"
#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace kit {

namespace {

// Nine boxes 0.15 mm wide, centred on columns 40, 49.3 and so on up to 114.4.
void ticks(platform::Canvas& target, float y) {
    for (int i = 0; i < 9; ++i) {
        const float x = kTickX0 + kTickStep * static_cast<float>(i);
        target.LineFilledBox(x - 0.075, y, x + 0.075, y + 0.7);
    }
}

}  // namespace

QString Printed_Number(long long value) { return (value >= 0 ? " " : "") + QString::number(value); }

// Any style but 0 takes the narrow form without ticks. x ends one step past the last label: from
// 40 it becomes 123.7 with style 0 and 99.4 otherwise.
void Graduation_Adult(platform::Canvas& target, float& x, float y, int16_t start, int16_t style) {
    for (int i = 0; i < 9; ++i) {
        // The sum is computed as int, so a start near the int16_t limit does not wrap.
        const QString label = Printed_Number(start + 10 * i);
        if (style == 0) {
            Print_Text_At(target, x - 1.7f, y + 1.3f, label);
            target.LineFilledBox(x - 0.075, y, x + 0.075, y + 0.7);
            x += 9.3f;
        } else {
            Print_Text_At(target, x - 1.7f, y + 0.7f, label);
            x += 6.6f;
        }
    }
}

void Graduation_BMI(platform::Canvas& target, float y, int16_t& age) {
    // The cap is written through the reference, so a caller passing 30 holds 18 afterwards.
    if (age > 18) age = 18;
    double labels[9];
    BMI_Label_Values(strApplyBMI, age, labels);
    ticks(target, y);
    for (int i = 0; i < 9; ++i)
        Print_Text_At(target, 38 + kTickStep * static_cast<float>(i), y + 1.3f, platform::vbFormat(labels[i], "#0.00"));
}

void Graduation_Kids(platform::Canvas& target, float y) {
    float labels[9];
    // Takes the record as it stands at the time of the call; the outer labels are cut to one
    // decimal before vbCStr gives their shortest text.
    Limit_Label_Values(MeasureInfo_MBF, Thirds::DownFromLow, 1, labels);
    ticks(target, y);
    for (int i = 0; i < 9; ++i)
        Print_Text_At(target, 38.3f + kTickStep * static_cast<float>(i), y + 1.3f, platform::vbCStr(labels[i]));
}

void Graduation_Nine(platform::Canvas& target, const Nine_Places& places, float y, const QString (&labels)[9],
                     bool interleaved) {
    // With `ticks` false this draws nothing and the tick positions are never read. The line form
    // ignores tickLeft and tickRight.
    const auto tick = [&](int i) {
        if (places.ticks && places.lineTicks)
            target.Line(places.tick[i], y + places.tickDy, places.tick[i], y + 0.7);
        else if (places.ticks)
            target.LineFilledBox(places.tick[i] + places.tickLeft, y + places.tickDy, places.tick[i] + places.tickRight,
                                 y + 0.7);
    };
    const float labelY = y + places.labelDy;
    for (int i = 0; i < 9; ++i) {
        if (interleaved) Print_Text_At(target, places.label[i], labelY, labels[i]);
        tick(i);
    }
    // A second pass, so that labels drawn here lie over any tick they touch.
    if (!interleaved)
        for (int i = 0; i < 9; ++i) Print_Text_At(target, places.label[i], labelY, labels[i]);
}

void Graduation_Adult_Nine(platform::Canvas& target, float& x, float y, int16_t start, int16_t kind, int16_t sex,
                           float step) {
    // The empty braces keep the defaults of the structure: ticks as boxes, labels 1.3 mm below y.
    Nine_Places places{};
    QString labels[9];
    for (int i = 0; i < 9; ++i) {
        // Each place is computed from the unchanged x, so rounding does not add up from tick to
        // tick.
        places.tick[i] = x + step * static_cast<float>(i);
        places.label[i] = places.tick[i] - 1.7f;
        labels[i] = Printed_Value(Adult_Label_Value(start, kind, sex, i));
    }
    Graduation_Nine(target, places, y, labels, true);
    // Moved only after the drawing: if that throws, x keeps its old value. From 40 with step 9.4
    // the last tick is at 115.2 and x becomes 124.6.
    x += step * 9;
}

}  // namespace kit

namespace {

// Runs the whole drawing as one step: an error is logged under `name`, the remaining marks are
// dropped and the caller goes on. The run gets no target, so the name goes to the trace but not
// onto the canvas as a note. The canvas is fetched before this scope opens, so an error in
// fetching it is not caught here.
template <class Draw>
void guarded(const char* name, platform::Canvas& target, Draw draw) {
    kit::SectionRun run(name);
    run.step([&] { draw(target); });
}

}  // namespace

void Graph_Graduation_Mark_Adult(float& x, float y, int16_t start, int16_t, int16_t, int16_t style) {
    guarded("Graph_Graduation_Mark_Adult", Sheet_Page1_Target(),
            [&](platform::Canvas& t) { kit::Graduation_Adult(t, x, y, start, style); });
}
void Real_Graph_Graduation_Mark_Adult(float& x, float y, int16_t start, int16_t, int16_t, int16_t style) {
    guarded("Real_Graph_Graduation_Mark_Adult", Sheet_Printer(),
            [&](platform::Canvas& t) { kit::Graduation_Adult(t, x, y, start, style); });
}
// The lambda captures by reference, so the capped age reaches the caller of this procedure too.
void Graph_Graduation_Mark_BMI(float y, int16_t& age) {
    guarded("Graph_Graduation_Mark_BMI", Sheet_Page1_Target(),
            [&](platform::Canvas& t) { kit::Graduation_BMI(t, y, age); });
}
void REAL_Graph_Graduation_Mark_BMI(float y, int16_t& age) {
    guarded("REAL_Graph_Graduation_Mark_BMI", Sheet_Printer(),
            [&](platform::Canvas& t) { kit::Graduation_BMI(t, y, age); });
}
void Graph_Graduation_Mark_Kids(float y, int16_t) {
    guarded("Graph_Graduation_Mark_Kids", Sheet_Page1_Target(), [&](platform::Canvas& t) { kit::Graduation_Kids(t, y); });
}
void REAL_Graph_Graduation_Mark_Kids(float y, int16_t) {
    guarded("REAL_Graph_Graduation_Mark_Kids", Sheet_Printer(), [&](platform::Canvas& t) { kit::Graduation_Kids(t, y); });
}
