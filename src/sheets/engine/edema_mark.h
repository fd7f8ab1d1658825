#pragma once
// The edema judgement of a result sheet, written once and fed by a layout table
// per procedure: a title and the three class words ("OPTIMAL", "LOW EDEMA",
// "EDEMA") and a mark picture under the word of the analyser's class, or, where
// the layout says so, the measured edema value in the place of the class. The
// class code goes into the export record.
#include "foundation/export_records.h"
#include "sheets/engine/control_target_panel.h"

#include <array>
#include <cstdint>
#include <span>

namespace platform {
class Canvas;
class Picture;
class Recordset;
}

namespace kit {

class SectionRun;

struct Em_Word {
    const char* key = nullptr;       // of INI_EDEMA_JUDGE_FOR_INTERFACE
    const char* fallback = nullptr;  // the text when Language.ini has none
    double x = 0, size = 8;
};

inline constexpr double kEdemaWordGap = 0.8, kSmallestEdemaWord = 4.5;

struct Edema_Mark {
    // The face by country; nullptr keeps the target's.
    const char* font = nullptr;
    std::array<In_Country_Text, 2> fontIn{};
    QString (*fontOf)() = nullptr;  // a face worked out by the family, in place of the two above

    double titleX = 0, titleY = 0, titleSize = 8;
    bool boldOff = true;  // the title and words not bold (false: bold as the target has it)
    std::array<Em_Word, 3> words{};
    // The first word's x in a country whose words are longer: it starts nearer
    // the title so it keeps its size (none: at its x everywhere).
    std::array<In_Country, 2> firstWordXIn{};
    double wordsY = 0;
    In_Country wordsYIn{};  // the words' y in one country (a taller face clear of the mark under them)
    // Each word keeps short of the next one's x by `kEdemaWordGap` (the last one
    // within `lastWordRoom` of its x; 0: as wide as it is), its size brought
    // down in half points (not under `kSmallestEdemaWord`) where it is wider.
    double lastWordRoom = 0;
    double sizeAfter = 0;  // the size set after the words (0: none)

    // The mark picture (`Edema_Mark_Picture`): the x of each class, its top and size.
    std::array<float, 3> markX{};
    double markY = 0, markWidth = 6, markHeight = 8;

    // Layouts whose title and words are left out (only the size and bold are set),
    // and those that print the measured edema value in the class's place instead
    // of the mark; nullptr: never.
    bool (*noWords)() = nullptr;
    bool (*valueInstead)() = nullptr;
    std::array<float, 3> valueX{};
    double valueY = 0;

    FixedFieldRecord* record = nullptr;  // nullptr writes no field
    int codeField = -1;   // the class code ("0" for one that is not 1 to 3 and marked)
    int valueField = -1;  // the measured value when it is printed instead and not 0
};

// The mark: a filled dot in a 6 x 8 mm cell (at 96 dpi), the picture
// "imgBodyTypeMarkNUVAAndNUVEK".
const platform::Picture& Edema_Mark_Picture();

struct Em_Patch {
    enum What : uint8_t {
        BoldOff,     // flag
        WordPlace,   // word `slot` at x value in size value2
        SizeAfter,   // value
        ValueX,      // the value's x of each class: value, value2, value3
        NoExport,
    } what;
    int slot = 0;
    double value = 0, value2 = 0, value3 = 0;
    bool flag = false;
};
constexpr Edema_Mark Patched(Edema_Mark layout, std::span<const Em_Patch> patches) {
    for (const Em_Patch& p : patches) {
        switch (p.what) {
        case Em_Patch::BoldOff: layout.boldOff = p.flag; break;
        case Em_Patch::WordPlace:
            layout.words[static_cast<size_t>(p.slot)].x = p.value;
            layout.words[static_cast<size_t>(p.slot)].size = p.value2;
            break;
        case Em_Patch::SizeAfter: layout.sizeAfter = p.value; break;
        case Em_Patch::ValueX:
            layout.valueX = {static_cast<float>(p.value), static_cast<float>(p.value2), static_cast<float>(p.value3)};
            break;
        case Em_Patch::NoExport: layout.record = nullptr; break;
        }
    }
    return layout;
}

// The judgement of `layout` on `target` for the current row of `rs` (nothing but
// the title's look-up for a closed record set).
void Draw_Edema_Mark(SectionRun& run, platform::Canvas& target, platform::Recordset& rs, const Edema_Mark& layout);

// The edema judgement as one line: the title, a colon with `blanks` blanks on
// each side and the word of the analyser's class (1 "OPTIMAL", 2 "LOW EDEMA",
// 3 "EDEMA"), not bold; another class prints nothing and is stored as "0".
struct Edema_Line {
    const char* font = kCountryFaceElsewhere;  // the face, or that of its country in fontIn
    std::array<In_Country_Text, 4> fontIn = kCountryFaces;
    double size = 9;
    Panel_Place place;  // of the line, by country
    int blanks = 1;
    FixedFieldRecord* record = nullptr;  // nullptr writes no field
    int codeField = -1;                  // the class as one digit
    // Where set, this mark at the class's x of `markX` on the line's y, in
    // place of the line (a background that prints the words itself).
    const char* mark = nullptr;
    std::array<float, 3> markX{};
};
inline constexpr Edema_Line Without_Export(Edema_Line line) {
    line.record = nullptr;
    return line;
}
// Nothing is drawn or stored for a closed record set.
void Draw_Edema_Line(const char* name, platform::Canvas& target, platform::Recordset& rs, const Edema_Line& line);

}  // namespace kit
