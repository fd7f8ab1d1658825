#pragma once
// The body-composition block of a result sheet, written once for every model:
// for each row the measured value, its normal range "[low~top]" and a judgement
// word, with the limit records filled on the way (foundation/measure_records.h)
// for the sections drawn after it, and the model's export fields written at the
// step the value is drawn. A model's section is a table of rows (places, masks,
// the limits each row fills first, the judgement kind, the export fields, the
// cells where a value is printed again); its printer twin is the same table with
// the printer's differences patched in.
#include "foundation/export_records.h"

#include <algorithm>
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
// WeightDisplay is the weight record with its standard in the member's display
// unit (`standard_display`, pounds or kilograms) at level 2; Arm, Foot and Trunk
// are the soft-lean segment records, LbmArm, LbmFoot and LbmTrunk the lean ones.
enum class Limit_Record : uint8_t {
    Weight, LBM, SLM, TBW, PROTEIN, BONESLIM, MINERAL, BODYFAT, BCM, BMI, PBFRATE, MBF, Arm, Foot, Trunk,
    WHR, WeightDisplay, LbmArm, LbmFoot, LbmTrunk,
};
// The field of a limit record at a level 0..4 (min, low, standard, top, max).
float& Limit_Field(Limit_Record record, int level);

// The mass a computed limit is taken on: the standard weight (the standard of
// the weight record), the soft lean mass or the weight, both rounded to one decimal.
// WeightDisplay: the weight in the member's display unit (`Get_lb`, one decimal).
enum class Limit_Base : uint8_t { Standard, Muscle, Weight, WeightDisplay };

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
        StandardColumns, // low, standard and top from <item>_standard_under, <item>_standard and
                         // <item>_standard_over, one decimal, 0 for Null (the levels of `levels`,
                         // all three when it is empty)
        BmiTable,        // the five BMI levels of the age
        Column,          // the levels of `levels` from the one column `item`, one decimal, 0 for Null
        Held,            // the levels of `levels` from the values the sheet keeps (`held`)
        StandardDisplay, // the weight record's standard_display: `std_weight` in the display unit, one decimal
        WaistHip,        // the fixed waist-hip limits by sex (0 / 0.75 / 0.825 / 0.90 / 1.5 for men,
                         // 0 / 0.70 / 0.775 / 0.85 / 1.3 for women)
    };
    Kind kind;
    Limit_Record record;
    const char* item = "";
    uint8_t levels = 0;  // bit n for level n
    Limit_Base base = Limit_Base::Standard;
    float a = 0, b = 0;
    uint8_t decimals = 1;  // Midpoint; the decimals of `displayUnit`
    // Computed, the columns and SegmentWeight: the number in the member's display
    // unit (`Get_lb` with `decimals`).
    bool displayUnit = false;
    // FromColumns, OverColumns and StandardColumns: the mask a column is read back
    // through (nullptr: one decimal).
    const char* mask = nullptr;
    // OverColumns: a column of 0 keeps its level too; the columns are named
    // <item>_min, _low, _top, _max; where a column is sent, the level takes the
    // held value of that level instead of the column's (through `mask`).
    bool nonZero = false;
    bool shortNames = false;
    std::array<const float*, 5> held{};
    // Midpoint: standard = top - (top - low) / 2 instead, and only where the column
    // `whenSent` is neither Null nor 0 (nullptr: always).
    bool fromTop = false;
    const char* whenSent = nullptr;
};
constexpr uint8_t Levels(std::initializer_list<int> levels) {
    uint8_t bits = 0;
    for (int l : levels) bits = static_cast<uint8_t>(bits | 1u << l);
    return bits;
}

// The limits most sheets compute on the standard weight, one array a record.
namespace computed {
inline constexpr Limit_Op Weight[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::Weight, .item = "WEIGHT", .levels = Levels({0, 1, 3, 4})},
};
inline constexpr Limit_Op LBM[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::LBM, .item = "LBM", .levels = Levels({1, 3})},
};
inline constexpr Limit_Op SLM[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::SLM, .item = "SLM", .levels = Levels({1, 2, 3})},
    {.kind = Limit_Op::MuscleEnds, .record = Limit_Record::SLM, .item = "SLM"},
};
inline constexpr Limit_Op TBW[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::TBW, .item = "TBW", .levels = Levels({1, 2, 3})},
};
inline constexpr Limit_Op PROTEIN[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::PROTEIN, .item = "PROTEIN", .levels = Levels({1, 3})},
};
inline constexpr Limit_Op MINERAL[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::MINERAL, .item = "MINERAL", .levels = Levels({1, 3})},
};
// Body fat takes the analyser's standard range (`mbf_standard_under` .. `_over`).
inline constexpr Limit_Op BodyFatStandard[] = {
    {.kind = Limit_Op::StandardColumns, .record = Limit_Record::BODYFAT, .item = "mbf"},
};
inline constexpr Limit_Op BCM[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::BCM, .item = "BCM", .levels = Levels({1, 2, 3})},
};
// The records the graphs' percentage scales read: BMI by age, percent fat and fat mass.
inline constexpr Limit_Op Scales[] = {
    {.kind = Limit_Op::BmiTable, .record = Limit_Record::BMI},
    {.kind = Limit_Op::Computed, .record = Limit_Record::PBFRATE, .item = "PBFRATE", .levels = Levels({0, 1, 2, 3, 4})},
    {.kind = Limit_Op::Computed, .record = Limit_Record::MBF, .item = "MBF", .levels = Levels({0, 1, 2, 3, 4})},
};
// The arm, leg and trunk records: low, standard and top on the standard weight,
// the weight standard on the measured weight, the ends 10.5 below and 8.2 (arm)
// or 5.6 (leg, trunk) times the upper half above.
inline constexpr Limit_Op Segments[] = {
    {.kind = Limit_Op::Computed, .record = Limit_Record::Arm, .item = "SLMPARTARM", .levels = Levels({1, 2, 3})},
    {.kind = Limit_Op::SegmentWeight, .record = Limit_Record::Arm, .item = "SLMPARTARM"},
    {.kind = Limit_Op::SegmentEnds, .record = Limit_Record::Arm, .a = 10.5f, .b = 8.2f},
    {.kind = Limit_Op::Computed, .record = Limit_Record::Foot, .item = "SLMPARTFOOT", .levels = Levels({1, 2, 3})},
    {.kind = Limit_Op::SegmentWeight, .record = Limit_Record::Foot, .item = "SLMPARTFOOT"},
    {.kind = Limit_Op::SegmentEnds, .record = Limit_Record::Foot, .a = 10.5f, .b = 5.6f},
    {.kind = Limit_Op::Computed, .record = Limit_Record::Trunk, .item = "SLMPARTTRUNK", .levels = Levels({1, 2, 3})},
    {.kind = Limit_Op::SegmentWeight, .record = Limit_Record::Trunk, .item = "SLMPARTTRUNK"},
    {.kind = Limit_Op::SegmentEnds, .record = Limit_Record::Trunk, .a = 10.5f, .b = 5.6f},
};
}  // namespace computed

// The computed limits, then the analyser's own where the row carries them (the
// sheets of QALM 410 and OMRE 414).
namespace analyser_over_computed {
inline constexpr uint8_t kEnds = Levels({0, 1, 3, 4});
inline constexpr uint8_t kRange = Levels({1, 3});

inline constexpr Limit_Op Weight[] = {
    computed::Weight[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::Weight, .item = "weight", .levels = kEnds},
};
inline constexpr Limit_Op LBM[] = {
    computed::LBM[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::LBM, .item = "lbm", .levels = kRange},
};
// The standard stays computed; the ends are replaced where the analyser sent them.
inline constexpr Limit_Op SLM[] = {
    computed::SLM[0],
    computed::SLM[1],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::SLM, .item = "muscle", .levels = kEnds},
};
// Minimum and maximum stay 0 unless the analyser sent them.
inline constexpr Limit_Op TBW[] = {
    computed::TBW[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::TBW, .item = "tbw", .levels = kEnds},
};
inline constexpr Limit_Op PROTEIN[] = {
    computed::PROTEIN[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::PROTEIN, .item = "protein", .levels = kRange},
};
inline constexpr Limit_Op MINERAL[] = {
    computed::MINERAL[0],
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::MINERAL, .item = "mineral", .levels = kRange},
};
// The BMI, percent-fat and fat-mass limits after the quantities; the fat-mass record stays computed.
inline constexpr Limit_Op Scale[] = {
    {.kind = Limit_Op::BmiTable, .record = Limit_Record::BMI},
    {.kind = Limit_Op::Computed, .record = Limit_Record::PBFRATE, .item = "PBFRATE", .levels = Levels({0, 1, 2, 3, 4})},
    {.kind = Limit_Op::OverColumns, .record = Limit_Record::PBFRATE, .item = "pbf", .levels = kEnds},
    {.kind = Limit_Op::Computed, .record = Limit_Record::MBF, .item = "MBF", .levels = Levels({0, 1, 2, 3, 4})},
};
}  // namespace analyser_over_computed

// Limit lists one after another, in their order, as one list for a row.
template <std::size_t... N>
constexpr std::array<Limit_Op, (N + ...)> Joined(const Limit_Op (&... lists)[N]) {
    std::array<Limit_Op, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(lists, lists + N, all.begin() + at), at += N), ...);
    return all;
}

// How a row's value is judged.
enum class Row_Judge : uint8_t {
    None,          // no word
    LimitWord,     // "/Low", "/Optimal", "/Upper" as translated
    BalanceWord,   // "/UnBalan", "/Balan" as translated
    FixedBalance,  // "/Unbalan." outside the range, "/Balan." inside (the country's words by Sheet_Word)
};

// A further cell where a row's value and word are printed again, the same texts.
struct Cell_Copy {
    Place value, word;
    bool withWord = true;  // false: the value alone is printed again
};

// An export mask that stands for the number's own shortest text.
inline constexpr const char kPlainNumber[] = "";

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
    bool noRange = false;              // no "[low~top]" is printed
    int wordField = -1;                // export field of the word (without the English padding)
    std::span<const Cell_Copy> copies; // the value and word printed again at these places
    // A value text of exactly `shortLength` characters stands `shortDx` further
    // right, in every cell of the row (0: no such rule).
    uint8_t shortLength = 0;
    float shortDx = 0;
    // The value text (and its export) is read back as a number and printed with
    // this mask, in every cell of the row (nullptr: printed as it is).
    const char* printMask = nullptr;
    // The mask of the range ends in their export fields (nullptr: the range mask;
    // kPlainNumber: the number's shortest text, without a leading blank).
    const char* fieldMask = nullptr;
    // A value the sheet keeps instead of a column (its text empty while `nullColumn`
    // is Null), less the kept value `heldMinus` plus `plus` where that is given.
    const float* held = nullptr;
    const char* nullColumn = nullptr;
    const float* heldMinus = nullptr;
    float plus = 0;
    // The column's number in the member's display unit (`Get_lb`, one decimal) before its mask.
    bool displayUnit = false;
    // The range from two values the sheet keeps instead of the record.
    const float* heldLow = nullptr;
    const float* heldTop = nullptr;
    bool judgeOnPrintedRange = false;  // judged against the range ends as printed (read back)
    bool nullJudged = false;           // a value without a number is judged as 0: its word is printed
    // A column the model's analyser never sends: its 0 (the value a measurement is
    // saved with) is printed and judged like a Null column, and no range stands
    // beside it (its export fields keep the range).
    bool zeroIsUnsent = false;
};

// A line of text at (x, y) in lines of `width`.
struct Note_Line {
    const char* text;
    float x, y, width;
};

// A value of the block printed after its rows, with a text behind it (" Kg").
struct Suffixed_Value {
    const char* column;
    const char* mask;
    Place at;
    const char* suffix = "";
};

// The whole block. The first row is the weight; the standard weight and the
// beauty weight, where the table has them, follow it before the other rows.
struct Body_Composition_Block {
    std::span<const Body_Row> rows;
    std::optional<Place> standardWeight;
    int standardField = -1;
    const char* standardFieldMask = nullptr;  // of the standard's export (nullptr: standardMask; kPlainNumber)
    bool beautyWeight = false;
    Place beautyCaption, beautyValue;
    int beautyField = -1;
    bool beautyStoredWhenShown = false;  // the beauty field keeps its text unless the value is shown
    // The caption's size and weight (bold, then back to regular) and the value's size.
    double beautyCaptionSize = 8, beautyValueSize = 9;
    bool beautyCaptionBold = false;
    // A Null beauty weight shows the caption with no value and leaves the field as it was.
    bool beautyCaptionWhenNull = false;
    // Values printed after the rows: the column in its mask (empty for Null) and a suffix.
    std::span<const Suffixed_Value> trailing;
    bool valid = true;                   // the measurement is valid (rows with validOnly are drawn)
    double valueSize = 9, wordSize = 8;  // points of the values (and the standard weight) and of the words
    const char* standardMask = "#00.0";
    bool wordsWithoutSlash = false;  // every "/" is taken out of the words, printed and stored
    // The words stand alone in their cells: printed without "/", stored with it (the export
    // record keeps the analyser's form). No sheet prints the "/" before a word.
    bool printedWithoutSlash = true;
    // In ENGLISH the words are right-aligned in this many characters (0: as they
    // are; a longer word stays whole) and every word x moves by englishWordDx.
    int englishWordWidth = 0;
    float englishWordDx = 0;
    bool bold = false;  // the values and words in bold
    // The range stands in the value's text: value + " [" + low + "~" + top + "]" at the value place.
    bool rangeJoined = false;
    // The standard weight printed in the member's display unit (standard_display);
    // its export field keeps the standard as sent.
    bool standardDisplayed = false;
    // Lines printed after the weight rows for a measurement that is not valid
    // (left, top, in the target's size and face, not bold).
    std::span<const Note_Line> invalidNote;
};

// A measurement is valid for the rows drawn only then when its percent body fat
// (`pbf_rate`, 0 for Null) is 3 or more.
bool Body_Fat_Valid(const platform::Recordset& rs);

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
