#pragma once
// The bar rows of a result sheet's weight-muscle-fat graph, written once for
// every model: per row a black bar from the scale origin to the end the weight
// scale mapper gives on the row's limit record, the value just right of it, and
// on screen the export fields of value and bar percentage.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "sheets/engine/body_composition.h"

#include <cstdint>
#include <span>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// What a row's bar maps: the value as printed, or (the fat-mass rows whose
// limit record holds percentages) the printed mass in percent of the standard
// weight of MeasureInfo_Weight, cut to one decimal. A standard weight of 0 logs
// the failed division and maps 0, or, with `...OrNone`, draws neither bar nor
// text and leaves the bar field blank (the value field keeps the text).
enum class Bar_Value : uint8_t { Printed, PercentOfStandardWeight, PercentOfStandardWeightOrNone };

struct Bar_Row {
    const char* column;
    const char* mask;
    Limit_Record record;
    float top, bottom, labelY;
    int valueField = -1, barField = -1;
    double fontSize = 0;                     // of the value text; 0 keeps the target's
    float (*valueMapper)(float) = nullptr;   // maps the value alone (fixed limits) instead of the record
    Bar_Value value = Bar_Value::Printed;
    bool nullDrawn = false;    // a Null value draws the bar of 0 without a text, whatever the scale says
    bool emptyIsNone = false;  // an empty (not Null) text stays empty and is treated as Null
    // The value at a fixed column (x, labelY) instead of just right of the bar (0: at the bar).
    float valueX = 0;
    // The normal range "(" low " ~ " top ")" of the row's record through `rangeMask`
    // at (rangeX, rangeY) after the value, with its two export fields (nullptr: none).
    const char* rangeMask = nullptr;
    float rangeX = 0, rangeY = 0;
    int lowField = -1, topField = -1;
    // A Null value is shown as "0" with its bar, as an empty text is.
    bool nullAsZero = false;
    // A 0 (or Null) is a value the analyser's record does not carry (the column
    // keeps the 0 the measurement is saved with): the row draws nothing.
    bool zeroIsUnsent = false;
    // The value in the member's display unit (`Get_lb` with one decimal) before its mask.
    bool displayUnit = false;
};

using Bar_Mapper = float (*)(float max, float top, float standard, float low, float min, float value);

// A model's bar geometry: where the bars start, the span the export percentage
// is taken over, the mapper of the bar ends and the rows' vertical offset.
struct Bar_Scale {
    float origin = 31;
    float zero = 31, full = 114.4f;
    Bar_Mapper mapper = nullptr;  // nullptr: Get_Geaph_Width
    float dy = 0;
    bool nullDrawn = false;       // a Null value: empty text, the bar of 0 (else neither bar nor text)
    bool endShifted = false;      // the bar's end takes dx too (else only its start and its text)
};

// Draws the rows with origin 31 + dx; export fields go into `record` unless null.
void Draw_Bar_Rows(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                   std::span<const Bar_Row> rows, float dx, FixedFieldRecord* record);
// The same on a model's own geometry; every x takes dx, every y the scale's dy.
void Draw_Bar_Rows(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                   std::span<const Bar_Row> rows, const Bar_Scale& scale, float dx, FixedFieldRecord* record);

// ---- Segmental lean rows ----
// Per segment a black bar of its lean mass (shown "#0.00") on the segment's own
// limit record and, where the row has one, a grey bar of that mass in percent of
// the record's standard for the measured weight (rounded to a whole number, half
// to even) on the fixed limits 60 / 90 / 100 / 110 / 150. A Null lean mass draws
// neither bar and blanks the row's fields; a standard of 0 draws no percent bar
// and blanks its fields.
struct Segment_Row {
    const char* column;                       // lean mass column of the row (unless `held`)
    const MeasureInfo_Part_Structure* limits;
    float top, bottom;                        // the lean bar
    float labelY;                             // top of the lean text
    float percentTop = 0, percentBottom = 0;  // the percent bar; none when both are 0
    float percentLabelY = 0;
    int valueField = -1, barField = -1;       // the lean text and its bar's percentage
    const float* held = nullptr;              // a value kept by the sheet instead of the column
    int percentField = -1, percentBarField = -1;  // the percent text and its bar's percentage
    float textSize = 0;                       // the lean text's size where its cell needs a smaller one (0: the target's)
};

// Where the lean text goes: just right of the bar's end (followed by `unit`),
// centred on `textX` before the bar (in lines of `textWidth`), or nowhere.
enum class Segment_Text : uint8_t { AtBarEnd, Centred, None };

struct Segment_Scale {
    double origin;           // where the bars start
    float zero, full;        // the span of the export percentage
    Bar_Mapper mapper;       // the segments' mapper, also of the percent bar
    Segment_Text text = Segment_Text::AtBarEnd;
    const char* unit = "";   // after the lean text at the bar's end (" kg")
    float textX = 0, textWidth = 0;
    const char* percentUnit = " %";
    float exportShift = 0;   // added to a bar's end for its export percentage
};

void Draw_Segment_Rows(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                       std::span<const Segment_Row> rows, const Segment_Scale& scale, FixedFieldRecord* record);

// ---- Column bars ----
// Bars that rise from a common baseline: a black box from the baseline up to the
// y its mapper gives (a falling scale, e.g. Get_Geaph_Height_SUVO_RUNO), the top
// and low limits ("##0.0") beside the bar, the value below it, and on screen the
// value, the two limits and the bar's whole percent of baseline to maximum. A Null
// value draws no bar and no value, and blanks its value and bar fields.
struct Column_Bar {
    const char* column;
    const char* mask;
    Limit_Record record;
    float left, right;          // the box's sides
    float limitLabelX;          // the top and low limit labels
    float valueX, valueY;       // the value text
    int valueField = -1, lowField = -1, topField = -1, barField = -1;
};

struct Column_Scale {
    float baseline;             // y of the bars' foot
    float full;                 // y of the maximum, the other end of the export percentage
    Bar_Mapper mapper;
    float topLabelY, lowLabelY;
    double limitSize = 8, valueSize = 9;
};

void Draw_Column_Bars(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                      std::span<const Column_Bar> bars, const Column_Scale& scale, FixedFieldRecord* record);

}  // namespace kit
