#pragma once
// A font change of a section by country: a face, a size and the bold state,
// each with the countries that have another one. The tables of the section
// drawers hold one per place a section changes its font.
#include "sheets/engine/control_target_panel.h"

#include <array>
#include <cstdint>
#include <span>

namespace platform {
class Canvas;
}

namespace kit {

// The country is the current one (nullptr is none); the value or text of the
// first entry for the current country, else the table's own.
bool Is_Country(const char* country);
double Value_In_Country(double value, std::span<const In_Country> by);
const char* Text_In_Country(const char* text, std::span<const In_Country_Text> by);

enum class Bold : uint8_t { Keep, On, Off };

struct Font_By_Country {
    const char* face = nullptr;  // nullptr keeps the target's face
    std::array<In_Country_Text, 3> faceIn{};
    double size = 0;  // 0 keeps the target's size
    std::array<In_Country, 3> sizeIn{};
    Bold bold = Bold::Keep;
    std::array<const char*, 3> boldIn{};  // the countries where `boldThere` holds instead
    Bold boldThere = Bold::Keep;
};

// Face, then size, then bold.
void Set_Font_By_Country(platform::Canvas& target, const Font_By_Country& font);

}  // namespace kit
