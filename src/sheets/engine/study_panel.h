#pragma once
// The study-item panel of a result sheet: the raw impedances (and reactances)
// of the measurement in a small table of rows of cells under their headers, with
// the row labels, the rules, a title and two comment lines; each row of cells is
// joined into its export field. One drawer for every family; a procedure is a
// `Study_Panel` table, its printer twin a copy with the printer's differences and
// no export record.
#include "foundation/export_records.h"
#include "sheets/engine/panel_tables.h"

#include <array>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// A text at its place (x by country), not printed in `omitIn`, and where
// `onlyIn` names a country, only there.
struct Sd_Text {
    const char* text = nullptr;  // a key of INI_STUDY_ITEM for the title and comments, else the text itself
    double x = 0, y = 0;
    In_Country xIn{};
    In_Country yIn{};
    const char* omitIn = nullptr;
    const char* onlyIn = nullptr;
    bool literal = false;  // the title or a comment is this text, not a key's
};

// A rule from (x1, y1) to (x2, y2), drawn as a filled box or as a line.
struct Sd_Rule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
enum class Sd_Rule_Kind : uint8_t { Box, Line };

// A row of cells: each column read as a 16-bit whole number (0 for Null),
// printed with the blank of a non-negative number at its x, and joined by the
// panel's separator into `field`.
struct Sd_Cells {
    std::array<const char*, 6> columns{};  // nullptr ends the row
    std::array<float, 6> x{};
    float y = 0;
    int field = -1;
};
// A row of headers at one y.
struct Sd_Headers {
    std::array<const char*, 6> texts{};  // nullptr ends the row
    std::array<float, 6> x{};
    float y = 0;
};

struct Study_Panel {
    Panel_Font titleFont{};
    Sd_Text title{};
    Panel_Title_Bar titleBar{};  // the title on a bar of its own (none: on the page)
    Sd_Text subtitle{};          // a second heading in the title's font (a literal text)
    Panel_Font font{};           // the comments, labels, headers and cells
    Panel_Font commentFont{};    // the comments (then `font` again where `commentFontBack`)
    bool commentFontBack = false;
    std::array<Sd_Text, 2> comments{};
    std::array<Sd_Rule, 6> rules{};
    Sd_Rule_Kind ruleKind = Sd_Rule_Kind::Box;
    Panel_Font labelFont{};      // set after the rules
    std::array<Sd_Text, 10> labels{};
    bool labelsAsWritten = false;  // labels and headers printed as written, not as Language.ini words them
    Panel_Font numberFont{};     // set before the headers
    std::array<Sd_Headers, 3> headers{};
    std::array<Sd_Cells, 5> cells{};
    const char* separator = ",";
    FixedFieldRecord* record = nullptr;
};

// The panel of `panel` on `target` for the current row of `rs` (nothing without a row).
void Draw_Study(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, const Study_Panel& panel);

// The same in the error scope of the procedure `name` (each step logged under it).
void Draw_Study(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Study_Panel& panel);

}  // namespace kit
