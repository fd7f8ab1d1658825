#pragma once
// The computed segment judgements of the sheets' body figure: for the five
// segments the lean mass (two decimals) is judged against the segment's lean
// limit record and the segment's percent fat (from its fat and lean masses, the
// whole-body muscle and the lean body mass) against the fat limits; each band is
// shown as a "v" in its row of the segment's box (or as its word), its word goes
// into the export record, and the masses (and the ECW ratios with their edema
// squares, where a sheet has them) are printed in a table under the figure. A
// model's block is one layout table.
#include "foundation/export_records.h"
#include "sheets/engine/panel_tables.h"
#include "sheets/engine/grade_marks.h"

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// The segments in the tables' order; the columns and the limit record of each are fixed:
// left arm, right arm (`MeasureInfo_SLM_PART_Arm`), trunk (`..._Trunk`), left leg, right leg (`..._Foot`).
enum Judged_Segment : uint8_t { Seg_Left_Arm, Seg_Right_Arm, Seg_Trunk, Seg_Left_Leg, Seg_Right_Leg, Seg_Count };

using Per_Segment = std::array<double, Seg_Count>;
inline constexpr std::array<int, Seg_Count> kNoFields{-1, -1, -1, -1, -1};

// How a band is shown: a "v" at the segment's x and the band's row y (top, middle,
// bottom: high, normal, low), or its word right-aligned in six characters.
enum class Judge_Show : uint8_t { Tick, Word };

// One judgement kind (lean or fat) of the five segments.
struct Judge_Marks {
    Per_Segment x{};
    std::array<std::array<double, 3>, Seg_Count> y{};  // by segment: top, middle, bottom row
    std::array<Grade_Word, 3> words{};                // by band: low, normal, high
    std::array<int, Seg_Count> wordFields = kNoFields;
    Per_Segment topX{};  // the top row's x where it differs from `x` (0: `x`)
};

// How the trunk's lean cell is written: "#0.00" (0.00 when missing), as the plain
// number, or as the other segments' cells (empty when missing).
enum class Trunk_Cell : uint8_t { Masked, Number, AsOthers };
enum class Square_Colour : uint8_t { Red, PrintColour };

struct Segment_Judge_Layout {
    // The lean limit records (low, standard, top) from the standard weight, sex
    // and age before the segments of each record are judged; otherwise as the
    // sheet filled them.
    bool fillLimits = false;
    Panel_Font markFont{};
    Judge_Show show = Judge_Show::Tick;
    Judge_Marks lean{}, fat{};
    bool withFat = true;
    // No fat band without both segment masses and a whole-body muscle mass.
    bool fatNeedsMasses = false;
    Panel_Font tableFont{};
    Per_Segment valueX{}, ecwX{};
    double fatRowY = 0, leanRowY = 0, ecwRowY = 0;  // 0: no such row
    Trunk_Cell trunkLean = Trunk_Cell::Masked;
    std::array<int, Seg_Count> fatFields = kNoFields, leanFields = kNoFields;  // the masses as "#0.00"
    // The text mask a shown word goes through, and the one of the table's cells
    // (nullptr: printed as they are at their x); a fat cell's own mask by segment
    // (nullptr: the cells' one) and the fat row's own x (all 0: `valueX`).
    const char* wordPad = "@@@@@@";
    // The room of a shown word from its x (0: any width): a wider word is printed smaller.
    double wordRoom = 0;
    const char* cellPad = "@@@@@";
    std::array<const char*, Seg_Count> fatPads{};
    Per_Segment fatX{};
    // By segment, how much further left a lean cell of 10 or more stands.
    Per_Segment leanLeftFromTen{};
    // The mask the whole-body lean body mass and soft lean mass are read through
    // for the fat bands.
    const char* wholeBodyMask = "#0.0";
    // A 1.5 mm square for the segment's ECW ratio below, within or above the
    // analyser's edema range (`bujong_judge_low` .. `_top`).
    bool squares = false;
    Per_Segment squareX{};
    std::array<std::array<double, 3>, Seg_Count> squareY{};
    Square_Colour squareColour = Square_Colour::Red;
    FixedFieldRecord* record = nullptr;  // nullptr writes no export field
    // The record of a member kept in pounds that the imperial sheet reads: the
    // segments' lean masses stand in their fat columns and are judged against the
    // lean-part records that sheet fills; it carries no segment fat mass or ECW
    // ratio, so no fat band, fat cell, ECW cell or square is printed.
    bool poundRecord = false;
};

// The block for the current row of `rs`; `printer` chooses the square colour of paper.
void Draw_Segment_Judgements(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                             const Segment_Judge_Layout& layout, bool printer);

}  // namespace kit
