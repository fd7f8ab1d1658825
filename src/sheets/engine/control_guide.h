#pragma once
// The control guide panel of a result sheet, written once and fed by a layout
// table per procedure: weight, fat mass and muscle mass with their differences
// from the standards the body-composition section set, the basal metabolism, the
// energy figure and its caption, the body age and the impedance; then, by the
// measurement's guide mode (0 none, 1 fat, 2 muscle), the control amount in steps
// of 0.5 kg, the energy line and the guide's texts. A printer table is the screen
// table patched with its differences (`Patched`).
#include "foundation/export_records.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/control_target_panel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace platform {
class Canvas;
class Recordset;
}

namespace kit {

class SectionRun;

// A measured quantity: the value through its mask at an x chosen by the text's
// length (5, 4, other characters), its difference from the standard of a limit
// record at the control x.
struct Cg_Quantity {
    const char* column = nullptr;
    const char* mask = "#0.0";
    double y = 0;
    Limit_Record standard = Limit_Record::Weight;
    int field = -1;  // the difference text
};

// A plain text at a place; its mask (nullptr: as stored) and its export field
// (the masked text, or as stored with `fieldRaw`).
struct Cg_Value {
    const char* column = nullptr;
    double x = 0, y = 0;
    const char* mask = "@@@@";
    int field = -1;
    bool fieldRaw = false;
};

// A text of the guide: nothing, a literal, a key of INI_CONTROL_GUIDE_DISPLAY, or
// the intake figure (the base energy plus the mode's offset, at least 0, in digits).
struct Cg_Text {
    enum Kind : uint8_t { None, Literal, Key, Intake } kind = None;
    const char* text = nullptr;  // the literal or key; after the intake figure, its suffix
};
constexpr Cg_Text Lit(const char* text) { return {Cg_Text::Literal, text}; }
constexpr Cg_Text Key(const char* key) { return {Cg_Text::Key, key}; }
constexpr Cg_Text Intake(const char* suffix = "") { return {Cg_Text::Intake, suffix}; }

// A guide item: its text (another in the countries of the table's `swapIn`), at
// (x, y) in `size`, not bold; printed at the point, or, with a width, centred in a
// box of that width through the aligned-text routine (face: the item's, or the
// table's aligned face).
struct Cg_Item {
    Cg_Text text{}, swapped{};
    float x = 0, y = 0, size = 8;
    float width = 0;
    In_Country widthIn{};
    const char* font = nullptr;  // "" for the target's face
};

// An export field of the guide: a + sep + b, each a text as above.
struct Cg_Field {
    int field = -1;
    Cg_Text a{}, b{};
    const char* sep = " ";
    Cg_Text swappedA{}, swappedB{};
};

struct Cg_Mode {
    const char* amountStep = "0.5";  // printed under the amount (mode 0: zeros)
    int energyChange = 0;
    int intakeOffset = 0;
    float countX = 0, countY = 0;  // the number of steps
    std::array<Cg_Item, 10> items{};
    std::array<Cg_Field, 4> fields{};
};

// The energy line: the base energy at (x, y) and the mode's change at its x.
struct Cg_Energy_Place {
    float x = 0, y = 0, changeX = 0, changeXMode0 = 0;
};
struct Cg_Energy_Place_In {
    const char* country = nullptr;
    Cg_Energy_Place place{};
};

struct Control_Guide {
    const char* font = nullptr;     // the panel's face; nullptr keeps the target's
    QString (*fontOf)() = nullptr;  // a face worked out by the family, in place of `font`
    QString (*alignedFontOf)() = nullptr;  // the face of aligned items without one of their own

    std::array<float, 3> valueX{40, 42, 44};  // for texts of 5, 4 and other lengths
    double controlX = 67;
    const char* flipIn = nullptr;  // the country that shows standard minus value
    bool nullAtStandard = true;    // a Null value differs by 0 (false: it counts as 0)
    std::array<Cg_Quantity, 3> quantities{};  // weight, fat mass, muscle mass
    Cg_Value impedance{}, bmr{}, energy{}, bodyAge{};

    // The energy figure's caption of INI_LIFECORDER_CALORY_DISPLAY, left out with a VUVI pedometer.
    double captionX = 0, captionY = 0, captionYPedometer = 0, captionSize = 7;

    double amountX = 111, zeroX = 113;
    const char* stopIn = nullptr;  // the country where the panel ends after the figures
    Cg_Energy_Place energyPlace{};
    std::array<Cg_Energy_Place_In, 3> energyPlaceIn{};
    int energyChangeField = -1;
    std::array<const char*, 2> swapIn{};
    std::array<Cg_Mode, 3> modes{};
    std::array<int, 3> amountFields{-1, -1, -1};  // the amount, the step, the count
    FixedFieldRecord* record = nullptr;  // nullptr writes no field
};

// The panel of `layout` on `target` for the current row of `rs`.
void Draw_Control_Guide(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                        const Control_Guide& layout);

// "+ " or "- " and the difference from the standard in one decimal, right-aligned
// in four places; a difference of 0 is "- ".
QString Control_Guide_Difference(float difference);

struct Cg_Patch {
    enum What : uint8_t {
        NoExport,
        ValueMask,      // of value `slot` (0 impedance, 1 bmr, 2 energy, 3 body age): text
        ValueY,         // of value `slot`: value
        CaptionSize,    // value
        EnergyPlaceY,   // the table's own place: value
        ItemSize,       // item `item` of mode `slot`: value
        ItemWidth,      // ... value, no country width
        ItemFont,       // ... text
        CountPlace,     // mode `slot`: x value, y value2
    } what;
    int slot = 0, item = 0;
    double value = 0, value2 = 0;
    const char* text = nullptr;
};
constexpr Cg_Value& Cg_Value_Slot(Control_Guide& g, int slot) {
    return slot == 0 ? g.impedance : slot == 1 ? g.bmr : slot == 2 ? g.energy : g.bodyAge;
}
constexpr Control_Guide Patched(Control_Guide g, std::span<const Cg_Patch> patches) {
    const auto item = [&g](const Cg_Patch& p) -> Cg_Item& {
        return g.modes[static_cast<size_t>(p.slot)].items[static_cast<size_t>(p.item)];
    };
    for (const Cg_Patch& p : patches) {
        switch (p.what) {
        case Cg_Patch::NoExport: g.record = nullptr; break;
        case Cg_Patch::ValueMask: Cg_Value_Slot(g, p.slot).mask = p.text; break;
        case Cg_Patch::ValueY: Cg_Value_Slot(g, p.slot).y = p.value; break;
        case Cg_Patch::CaptionSize: g.captionSize = p.value; break;
        case Cg_Patch::EnergyPlaceY: g.energyPlace.y = static_cast<float>(p.value); break;
        case Cg_Patch::ItemSize: item(p).size = static_cast<float>(p.value); break;
        case Cg_Patch::ItemWidth:
            item(p).width = static_cast<float>(p.value);
            item(p).widthIn = {};
            break;
        case Cg_Patch::ItemFont: item(p).font = p.text; break;
        case Cg_Patch::CountPlace:
            g.modes[static_cast<size_t>(p.slot)].countX = static_cast<float>(p.value);
            g.modes[static_cast<size_t>(p.slot)].countY = static_cast<float>(p.value2);
            break;
        }
    }
    return g;
}

}  // namespace kit
