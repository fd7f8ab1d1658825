#pragma once
// What the kit's layout tables share: a number or a text that one country has
// in place of the table's own, and a font set by country.
#include <array>
#include <cstdint>
#include <span>

namespace platform {
class Canvas;
}

namespace kit {

// A number or a text that one country has in place of the table's own; an
// entry without a country matches none.
struct In_Country {
    const char* country = nullptr;
    double value = 0;
};
struct In_Country_Text {
    const char* country = nullptr;
    const char* text = nullptr;
};

// A place or a shift in mm; one that one country has instead; a place with its
// countries' places (the first entry of the current country, else its own).
struct Panel_Point {
    float x = 0, y = 0;
};
struct In_Country_Point {
    const char* country = nullptr;
    float x = 0, y = 0;
};
struct Panel_Place {
    float x = 0, y = 0;
    std::array<In_Country_Point, 4> in{};
};
Panel_Point Place_Here(const Panel_Place& place);

// True when `country` is set and is the current country.
bool In_This_Country(const char* country);
// The first entry's value (text) for the current country, else the table's own.
double Value_In(double value, std::span<const In_Country> by);
inline double Value_In(double value, const In_Country& by) { return Value_In(value, std::span(&by, 1)); }
const char* Text_In(const char* text, std::span<const In_Country_Text> by);
// True when the current country is one of `countries`.
bool Country_Among(std::span<const char* const> countries);

// The faces most sheets take by country: "ＭＳ ゴシック" in JAPAN, "arial" in
// ENGLISH and GERMAN, "굴림" everywhere else.
inline constexpr std::array<In_Country_Text, 4> kCountryFaces{
    {{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}, {"GERMAN", "arial"}}};
inline constexpr const char* kCountryFaceElsewhere = "굴림";

// A font a table sets: the size (0 keeps the target's, by country), the bold
// state (kept unless set; `boldThere` in the countries of `boldIn`) and the face
// (nullptr keeps the target's, by country).
struct Panel_Font {
    double size = 0;
    std::array<In_Country, 3> sizeIn{};
    enum Bold : uint8_t { Keep, Off, On } bold = Keep;
    std::array<const char*, 3> boldIn{};
    Bold boldThere = On;
    const char* name = nullptr;
    std::array<In_Country_Text, 4> nameIn{};
};
// The font with the faces of `kCountryFaces`, or of a sheet's own `faces` and
// its face `elsewhere`.
constexpr Panel_Font Country_Font(double size, Panel_Font::Bold bold = Panel_Font::Keep,
                                  const std::array<In_Country_Text, 4>& faces = kCountryFaces,
                                  const char* elsewhere = kCountryFaceElsewhere) {
    return {.size = size, .bold = bold, .name = elsewhere, .nameIn = faces};
}
// The face of `faces` for `country` (not the current one), else `elsewhere`.
const char* Country_Face(const char* country, const std::array<In_Country_Text, 4>& faces, const char* elsewhere);
void Set_Panel_Font(platform::Canvas& target, const Panel_Font& font);

// A box one country has in place of the table's own.
struct In_Country_Box {
    const char* country = nullptr;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A bar a panel paints behind its title, in the colour of the page's other
// section bars (`gray` where the panel's colours are grey), the title on it in
// white; none where x2 is not past x1. The bar is the panel's own: a switch to
// another panel clears it with the panel.
struct Panel_Title_Bar {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // platform::VbColor (0x00BBGGRR): the section bars' RGB 24, 64, 96 and its grey
    uint32_t color = 0x604018, gray = 0x373737;
    // On paper: grey while colour printing is off, as the paper background's bars are.
    bool printColourSetting = false;
    // The places countries have instead (the first entry of the current country).
    std::array<In_Country_Box, 2> in{};
};
// The bar with the place of the current country.
Panel_Title_Bar Bar_Here(const Panel_Title_Bar& bar);
// The bar on paper: grey while colour printing is off.
constexpr Panel_Title_Bar On_Paper(Panel_Title_Bar bar) {
    bar.printColourSetting = true;
    return bar;
}
// Paints the bar (`colour`: in its colour, else grey) and sets the white fore
// colour for the title; true when there is a bar (the caller sets black again).
bool Paint_Title_Bar(platform::Canvas& target, const Panel_Title_Bar& bar, bool colour = true);

// A panel's printer twin where it differs only in writing no export field.
template <class Panel>
constexpr Panel Without_Export(Panel panel) {
    panel.record = nullptr;
    return panel;
}

}  // namespace kit
