#pragma once
// The nutritional-assessment rows of a result sheet: a mark in the judgement
// column (low, optimal, high) of each mass against its limit record, an
// optional edema row, the figures under them (basal metabolism and the like) and
// the energy figure with its caption, which is the measured energy or, when the
// member has pedometer data, the pedometer's average. One drawer for every
// family; a procedure is a `Nutrition_Panel` table, its printer twin a copy with
// the printer's differences and no export record.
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

// A judged mass: its column (read to one decimal; Null or blank is 0), its
// limits (low and top), where its row or column starts, its export field.
struct Nt_Item {
    const char* column = nullptr;  // nullptr: no such row
    const MeasureInfo_Limit_Structure* limits = nullptr;
    float x = 0, y = 0;
    int field = -1;
};

// The word a judgement (0, 1, 2) exports, in Language.ini section `section`,
// between `open` and `close`; without a section the fixed text of `words`.
struct Nt_Words {
    const char* section = nullptr;
    std::array<const char*, 3> keys{}, words{};
    const char* open = "";
    const char* close = "";
};

// The edema row: the state code of `column` (1, 2, 3) ticks the first, the
// second or the third column, the third after the consultation text (where the
// table has one, and only in `consultIn` where that is set) at the first column's x
// and `consultY` (not shifted down). Not drawn in `omitIn`. The state's word (of 1,
// 2, 3) goes into `field`.
struct Nt_Edema {
    const char* column = nullptr;  // nullptr: no edema row
    float x = 0, y = 0;
    std::array<const char*, 5> omitIn{};
    const char* consultText = nullptr;
    const char* consultIn = nullptr;  // nullptr: in every country that draws the row
    float consultY = 0;
    int field = -1;
    Nt_Words words{};
    bool blankOtherwise = false;  // a state other than 1 to 3 blanks the field (else it keeps its text)
};

// A whole-number figure printed with the blank of a non-negative number; the
// export field takes its digits. `Rounded` reads 32 bits, `Whole` 16 (0 beyond).
enum class Nt_Read : uint8_t { Rounded, Whole };
struct Nt_Figure {
    const char* column = nullptr;
    Nt_Read read = Nt_Read::Rounded;
    float x = 0, y = 0;
    In_Country yIn{};
    int field = -1;
    bool afterEnergy = false;  // printed after the energy, in `afterFont`
};

// The energy figure. With the pedometer kind "VUVI" (where the table follows
// that rule) it is the stored `calory` at `vuvi` without a caption; otherwise
// the stored `calory` at `measured` with the measured caption, or, when the
// member has pedometer data, the pedometer's average at `average` with the
// average caption. A caption is the text of its key (or the table's literal
// text), printed in `captionFont`, only when it is not empty and, where the
// table names one, only in `captionOnlyIn`.
struct Nt_Energy {
    Panel_Point measured{}, vuvi{}, average{};
    bool vuviRule = true;
    bool averageBlank = true;  // the average with the leading blank of a printed number
    bool pedometer = true;     // false: always the stored `calory` at `measured`
    int field = -1;
    Panel_Font captionFont{.size = 7, .bold = Panel_Font::Off};
    const char* captionSection = "INI_LIFECORDER_CALORY_DISPLAY";
    const char* measuredKey = "strBCACalory";
    const char* averageKey = "strLifeCorderCalory";
    const char* measuredText = nullptr;  // in place of the key's text
    const char* averageText = nullptr;
    const char* captionOnlyIn = nullptr;
    Panel_Place measuredCaption{}, averageCaption{};
    bool drawn = true;  // false: the panel has no energy figure
};

struct Nutrition_Panel {
    Panel_Font markFont{};
    const char* mark = "v";
    std::array<Nt_Item, 3> items{};
    std::array<Panel_Point, 3> judged{};  // added to an item's place for judgement 0, 1, 2
    Panel_Place shift{};  // of the marks, by country
    bool shiftFigures = false;  // the shift moves the figures and the energy too
    Nt_Words words{};
    Nt_Edema edema{};
    Panel_Font figureFont{};  // set after the marks
    std::array<Nt_Figure, 3> figures{};
    Nt_Energy energy{};
    Panel_Font afterFont{};   // set before the figures after the energy
    // The figures and the energy through this mask ("@@@@": right-aligned in four
    // places) in place of the printed number's blank (nullptr: none).
    const char* figureMask = nullptr;
    FixedFieldRecord* record = nullptr;  // nullptr: no word looked up, no field written
};

// The rows of `panel` on `target` for the current row of `rs` (nothing without
// a row), each mark, figure and the energy a step of `run`.
void Draw_Nutrition(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                    const Nutrition_Panel& panel);

// The same in the error scope of the procedure `name` (each step logged under it).
void Draw_Nutrition(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Nutrition_Panel& panel);

}  // namespace kit
