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
};

// Draws the rows with origin 31 + dx; export fields go into `record` unless null.
void Draw_Bar_Rows(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                   std::span<const Bar_Row> rows, float dx, FixedFieldRecord* record);

}  // namespace kit
