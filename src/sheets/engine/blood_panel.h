#pragma once
// The blood-pressure values of a result sheet: systolic and diastolic pressure,
// pulse and P.R.P. from the blood-pressure monitor, printed into the boxes of
// the page background and copied into the model's export record. A reading of 0
// (or none) prints nothing. One drawer for every family; a procedure is a
// `Blood_Panel` table, its printer twin a copy without the export record.
#include "foundation/export_records.h"
#include "sheets/engine/panel_tables.h"

#include <array>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// A value in drawing order: its column, where it stands (its y by country
// before the shift), its export field.
struct Bp_Value {
    const char* column = nullptr;
    float x = 0, y = 0;
    In_Country yIn{};
    int field = -1;
};

struct Blood_Panel {
    Panel_Font font{};
    const char* mask = nullptr;  // the stored text through this mask (nullptr: as stored)
    std::array<Bp_Value, 4> values{};
    Panel_Place move{};  // the block's shift, by country
    // A value that one country neither reads nor prints (its field is blanked).
    In_Country_Text skipIn{};  // text: the column
    bool exportPrintedOnly = false;  // a value not printed leaves its field as it was
    bool exportStored = false;       // the field takes the trimmed stored text, not the masked one
    bool rowRequired = true;         // false: drawn (and failing step by step) without a row
    FixedFieldRecord* record = nullptr;
};

// The values of `panel` on `target` for the current row of `rs`, each a step of `run`.
void Draw_Blood(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, const Blood_Panel& panel);

// The same in the error scope of the procedure `name` (each step logged under it).
void Draw_Blood(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Blood_Panel& panel);

}  // namespace kit
