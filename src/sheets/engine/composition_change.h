#pragma once
// The body-composition change at the foot of a sheet's page 1: the body age,
// and the shown measurement with up to four before it, each a row of date,
// weight, fat mass and muscle mass, the newest at the bottom. It walks the
// record set back from its last row, so a page draws it last. A model's block is
// one table.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "sheets/engine/panel_tables.h"

#include <array>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// The history as dot series in place of the rows: per series a filled dot for
// each of the last measurements, newest at the right, joined by lines; a
// point's y is its base less the height `height` maps the value to on the
// series' limits.
struct Change_Series {
    const char* column;
    const char* mask;
    float base;
    const MeasureInfo_Limit_Structure* limits = nullptr;
    const MeasureInfo_Weight_Structure* weightLimits = nullptr;  // in place of `limits`
};
struct Change_Dots {
    std::array<Change_Series, 2> series{};
    float (*height)(float max, float top, float standard, float low, float min, float value) = nullptr;
    int points = 24;             // at most this many measurements
    float firstX = 152, step = 2, lastX = 200;  // the newest at firstX + step x rows, at most lastX
    float radius = 0.4f;
};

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
    const Change_Dots* dots = nullptr;  // the history as dot series (no body age, no rows)
    // Where the shown measurement has none before it: this note (key of
    // RESULT_PAPER_COMMENT and its default) in grey in the row over the newest,
    // so the empty rows read as no history (nullptr: nothing).
    const char* aloneKey = nullptr;
    const char* aloneText = nullptr;
};

// The block for the record set standing on the shown measurement.
void Draw_Composition_Change(SectionRun& run, platform::Canvas& target, platform::Recordset& rs,
                             const Composition_Change& block, bool printer);

// The note that the shown measurement has none before it (key of
// RESULT_PAPER_COMMENT and its default), in grey at (x, y) in the canvas's font;
// the change block's and the families' own change lines print it alike.
void Draw_No_History_Note(platform::Canvas& target, float x, float y, const char* key, const char* text);

}  // namespace kit
