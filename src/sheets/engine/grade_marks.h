#pragma once
// The segment grade marks of the sheets' body figure: the analyser's grade
// characters (one per segment, "1" low, "2" optimal, anything else high) each
// tick a "v" into one of the three rows of the segment's box, the grade's word
// goes into the export record, and the segments' masses are printed in rows
// under the figure. A model's block is one layout table (where each segment's
// grade character sits, the mark places, the words, the mass rows, fonts and
// export fields); what varies by country or model comes as offsets.
#include "foundation/export_records.h"

#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// Levels of a grade, as indices of the tables below.
enum Grade_Level : uint8_t { Grade_Low, Grade_Optimal, Grade_High };

// Character `position` (1-based) of the trimmed text of `column`.
struct Grade_Char {
    const char* column = nullptr;
    uint8_t position = 0;
};

// How a grade text is read. `minLength` 0: a blank text grades every segment
// optimal. Otherwise a text is used only when it is longer than `minLength`, and
// its segments get no mark when it is not. A blank or missing character is high.
struct Grade_Text_Rule {
    uint8_t minLength = 0;
};

// The level of one segment from its row; false when it has no grade.
bool Grade_Level_Of(const platform::Recordset& rs, const Grade_Char& grade, const Grade_Text_Rule& rule,
                    Grade_Level& level);

struct Grade_Word {
    const char* section = nullptr;  // of Language.ini; nullptr: `fallback` is the word in every country
    const char* key = nullptr;
    const char* fallback = "";
};
QString Grade_Word_Text(const Grade_Word& word);

// One segment's marks: its grade, the column x and the row y by level (low,
// optimal, high), and the export field of its word.
struct Grade_Mark {
    Grade_Char grade{};
    float x = 0;
    std::array<float, 3> y{};
    int wordField = -1;
};
// One grade kind (lean or fat) of the five segments, in the order they are printed.
struct Grade_Mark_Set {
    std::array<Grade_Mark, 5> segments{};
    Grade_Text_Rule rule{};
    std::array<Grade_Word, 3> words{};  // by level
};

// A mass cell: its column (Null, blank or no number: empty), x and export field.
struct Grade_Value {
    const char* column = nullptr;
    float x = 0;
    int field = -1;
    float wideX = 0, wideAbove = 0;  // a mass above `wideAbove` stands at `wideX` (wideAbove 0: never)
    bool plainField = false;         // the field takes the number's shortest text ("25.4"), not the printed one
    // The mask of the cell's text and field (nullptr: "#0.00"); a Padded cell of
    // its own mask prints its number through "#0.00" again before the padding.
    const char* mask = nullptr;
};
struct Grade_Value_Row {
    std::array<Grade_Value, 5> cells{};
    float y = 0;
};
// The masses as "#0.00", right-aligned in boxes `width` mm wide (Boxed),
// padded to five characters ("@@@@@", Padded) or as they are at their x (Plain).
enum class Grade_Value_Kind : uint8_t { Boxed, Padded, Plain };

struct Grade_Marks_Layout {
    bool validOnly = false;      // nothing at all for a `pbf_rate` below 3
    double markSize = 8;         // the marks' font, bold
    std::array<Grade_Mark_Set, 2> sets{};  // lean, then fat; a set without a column is left out
    Grade_Value_Kind valueKind = Grade_Value_Kind::Boxed;
    float valueWidth = 11;
    double valueSize = 9;        // the masses' font, not bold
    const char* valueFace = nullptr;  // the masses' face; nullptr: the face the block was given
    std::array<Grade_Value_Row, 2> values{};  // a row without columns is left out
    FixedFieldRecord* record = nullptr;        // nullptr writes no export field
};

// What the procedure works out by country or model: the marks' offset and the mass rows' offset.
struct Grade_Offsets {
    float dx = 0, dy = 0, valueDx = 0, valueDy = 0;
};

// The block for the current row of `rs`: marks (with their words) and masses, in
// the font `face` (empty keeps the target's face).
void Draw_Grade_Marks(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                      const Grade_Marks_Layout& layout, const Grade_Offsets& offsets, const QString& face);

}  // namespace kit
