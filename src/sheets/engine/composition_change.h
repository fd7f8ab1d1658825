#pragma once
// The body-composition change at the foot of a sheet's page 1: the body age,
// and the shown measurement with up to four before it, each a row of date,
// weight, fat mass and muscle mass, the newest at the bottom. It walks the
// record set back from its last row, so a page draws it last. A model's block is
// one table.
#include "foundation/export_records.h"
#include "sheets/engine/panel_tables.h"

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// A shift of every place of the block.
struct Change_Offset {
    float dx = 0, dy = 0;
};

struct Composition_Change {
    Panel_Font ageFont{};      // of the body age (size 9, the face by country)
    float ageX = 98, ageY = 276.6f;
    double rowSize = 8;        // of the history rows
    float dateX = 64;          // the weight, fat mass and muscle mass 18, 33 and 49 mm right of it
    float bottomY = 269.9f;    // the newest row; the next 7 mm higher, each further one 6 mm
    Change_Offset (*offset)(bool printer) = nullptr;  // by country (nullptr: none)
    bool germanShortDate = false;  // in GERMAN the date in the short-date format with a two-digit year
    FixedFieldRecord* record = nullptr;  // the body age's export record (nullptr: none)
    int ageField = -1;
};

// The block for the record set standing on the shown measurement.
void Draw_Composition_Change(SectionRun& run, platform::Canvas& target, platform::Recordset& rs,
                             const Composition_Change& block, bool printer);

}  // namespace kit
