#pragma once
// The body-type grid of the sheets' 11 x 10 chart: the analyser's code
// (`fat_xy`) names a column (0-10) and a row (0-9) of the background's grid,
// the section marks that cell with a 2 mm filled square and, while the sheet is
// drawn for the export, stores the cell's body-type name; an edema judgement
// (`bujong_judge` 3) prints a note instead. A model's grid is one layout table
// (cell borders, country offsets, the note's font and place, the export field).
#include "foundation/export_records.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/panel_tables.h"

#include <array>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// Column from the code's first character (":" and ";" are 10, a digit its
// value, anything else 0), row from its last character; an empty code has none.
struct Grid_Cell {
    int column = 0, row = 0;
};
bool Body_Type_Grid_Cell_Of(const QString& fatXy, Grid_Cell& cell);

// The body-type name of a cell: Language.ini [INI_QALM810_BODY_TYPE_COMMENT] with
// the built-in English name as its default; a cell outside the grid has none.
QString Body_Type_Grid_Name(const Grid_Cell& cell);

// The edema note: [INI_BODY_TYPE_EDEMA] "strBodyTypeEdema  " (default empty, in
// JAPAN the Japanese note where `japaneseDefault`), printed at its place by
// country in its font; an empty note prints nothing.
struct Grid_Edema_Note {
    Panel_Font font{};
    double x = 0, y = 0;
    std::array<In_Country, 2> xIn{}, yIn{};
    bool japaneseDefault = false;
    bool exported = false;  // the note goes into the name field on every screen drawing
};

// The body-type names of the OBRU and MIRDA sheets: [INI_OBRU_BODY_TYPE_COMMENT]
// by column group (0; 1-2; 3-7; 8; 9-10) and row pair.
QString Body_Type_Grid_Name_OBRU(const Grid_Cell& cell);

// Which names a grid exports.
enum class Grid_Names : uint8_t { Qalm810, Obru };

struct Body_Type_Grid {
    std::array<float, 12> x{};          // column borders, left to right
    std::array<float, 11> y{}, y10{};   // row borders from the bottom; y10 for column 10
    std::array<const char*, 4> offsetIn{};  // the countries where every border is shifted by dx, dy
    float dx = 0, dy = 0;
    Grid_Edema_Note edema{};
    bool printer = false;  // red only with colour printing; no export field
    FixedFieldRecord* record = nullptr;  // the name field's record, written while drawing for the export
    int nameField = -1;
    // The mark's centre given by column and row (instead of the borders' midpoints).
    bool centres = false;
    std::array<float, 11> markX{};
    std::array<float, 10> markY{}, markY10{};  // markY10 for column 10
    Grid_Names names = Grid_Names::Qalm810;
    bool colourOptionEverywhere = false;  // red only with colour printing, on screen too
    bool edemaTest = true;                // false: the mark whatever `bujong_judge` holds
};

// The grid's mark (or the edema note) for the current row of `rs`; nothing without a row.
void Draw_Body_Type_Grid(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Body_Type_Grid& grid);

}  // namespace kit
