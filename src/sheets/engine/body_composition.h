#pragma once
// The body-composition block of a result sheet, written once for every model:
// for each row the measured value, its normal range "[low~top]" and a judgement
// word, with the limit records filled on the way (foundation/measure_records.h)
// for the sections drawn after it, and the model's export fields written at the
// step the value is drawn. A model's section is a table of rows (places, masks,
// the limits each row fills first, the judgement kind, the export fields); its
// printer twin is the same table with the printer's differences patched in.
#include "foundation/export_records.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// A place on the page in millimetres; a fixed y takes no vertical offset.
struct Place {
    float x = 0, y = 0;
    bool yFixed = false;
};

// The limit records a body-composition block fills.
enum class Limit_Record : uint8_t {
    Weight, LBM, SLM, TBW, PROTEIN, BONESLIM, MINERAL, BODYFAT, BCM, BMI, PBFRATE, MBF, Arm, Foot, Trunk,
};
// The field of a limit record at a level 0..4 (min, low, standard, top, max).
float& Limit_Field(Limit_Record record, int level);

// The mass a computed limit is taken on: the standard weight (the standard of
// the weight record), the soft lean mass or the weight, both rounded to one decimal.
enum class Limit_Base : uint8_t { Standard, Muscle, Weight };

// One fill of a limit record.
struct Limit_Op {
    enum Kind : uint8_t {
        Computed,        // the levels of `levels` from the limit function of `item` on `base`
        FromColumns,     // the analyser's limits <item>_min_limit ... <item>_max_limit, one decimal, 0 for
                         // Null: the levels of `levels`, all five when it is empty
        OverColumns,     // the same columns replace the levels of `levels` where they are not Null
        Midpoint,        // standard = low + (top - low) / 2, cut to `decimals`
        MuscleEnds,      // levels 0 and 4 extrapolated from low, standard and top ("SLM")
        SegmentEnds,     // min = low - (standard - low) x a, max = top + (top - standard) x b, two decimals
        SegmentWeight,   // weight_standard: level 2 of `item` on the measured weight
        BmiTable,        // the five BMI levels of the age
    };
    Kind kind;
    Limit_Record record;
    const char* item = "";
    uint8_t levels = 0;  // bit n for level n
    Limit_Base base = Limit_Base::Standard;
    float a = 0, b = 0;
    uint8_t decimals = 1;  // Midpoint
};
constexpr uint8_t Levels(std::initializer_list<int> levels) {
    uint8_t bits = 0;
    for (int l : levels) bits = static_cast<uint8_t>(bits | 1u << l);
    return bits;
}

// How a row's value is judged.
enum class Row_Judge : uint8_t {
    LimitWord,     // "/Low", "/Optimal", "/Upper" as translated
    BalanceWord,   // "/UnBalan", "/Balan" as translated
    FixedBalance,  // "/Unbalan." outside the range, "/Balan." inside, never translated
};

// One row of the block. A row without a column prints nothing and only fills
// its limit records.
struct Body_Row {
    const char* column = nullptr;   // the measured value
    const char* mask = nullptr;     // value mask; nullptr prints the stored text
    bool judgeStored = false;       // judge the stored number instead of the printed text's
    Limit_Record record = Limit_Record::Weight;  // the range judged against ...
    const char* lowColumn = nullptr;             // ... or the analyser's own range in two columns
    const char* topColumn = nullptr;
    const char* rangeMask = "#0.0";
    Row_Judge judge = Row_Judge::LimitWord;
    Place value, range, word;
    // Export fields (0-based; -1 none): the value (the printed text, or the stored
    // text with exportStored) and the range ends in the range mask.
    int valueField = -1, lowField = -1, topField = -1;
    bool exportStored = false;
    std::span<const Limit_Op> limits;  // filled before the row is read
    bool validOnly = false;            // drawn and stored only for a valid measurement (limits always filled)
};

// The whole block. The first row is the weight; the standard weight and the
// beauty weight, where the table has them, follow it before the other rows.
struct Body_Composition_Block {
    std::span<const Body_Row> rows;
    std::optional<Place> standardWeight;
    int standardField = -1;
    bool beautyWeight = false;
    Place beautyCaption, beautyValue;
    int beautyField = -1;
    bool beautyStoredWhenShown = false;  // the beauty field keeps its text unless the value is shown
    bool valid = true;                   // the measurement is valid (rows with validOnly are drawn)
};

// The block of `table` on `target`, shifted by dx (every x) and dy (every y that
// is not fixed); export fields go into `record` unless it is null.
void Draw_Body_Composition(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                           const Body_Composition_Block& table, float dx, float dy, FixedFieldRecord* record);

// A printer table from its screen table: places and masks replaced row by row.
struct Row_Patch {
    int row;
    enum What : uint8_t { Value, Range, Word, ValueAndRange, Mask } what;
    Place place{};
    const char* mask = nullptr;
};
template <size_t N>
constexpr std::array<Body_Row, N> Patched(std::array<Body_Row, N> rows, std::span<const Row_Patch> patches) {
    for (const Row_Patch& p : patches) {
        Body_Row& r = rows[static_cast<size_t>(p.row)];
        switch (p.what) {
        case Row_Patch::Value: r.value = p.place; break;
        case Row_Patch::Range: r.range = p.place; break;
        case Row_Patch::Word: r.word = p.place; break;
        case Row_Patch::ValueAndRange:
            r.value.y = p.place.y;
            r.range.y = p.place.y;
            break;
        case Row_Patch::Mask: r.mask = p.mask; break;
        }
    }
    return rows;
}

}  // namespace kit
