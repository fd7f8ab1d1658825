#pragma once
// The bar rows of a result sheet's weight-muscle-fat graph, written once for
// every model: per row a black bar from the scale origin to the end the weight
// scale mapper gives on the row's limit record, the value just right of it, and
// on screen the export fields of value and bar percentage.
#include "foundation/export_records.h"
#include "sheets/engine/body_composition.h"

#include <span>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

struct Bar_Row {
    const char* column;
    const char* mask;
    Limit_Record record;
    float top, bottom, labelY;
    int valueField = -1, barField = -1;
    double fontSize = 0;                     // of the value text; 0 keeps the target's
    float (*valueMapper)(float) = nullptr;   // maps the value alone (fixed limits) instead of the record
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

}  // namespace kit
