/*
 * Resolves a layout table's country variants against the current country, then sets the font or
 * paints the title bar that results. The lookups walk their entries in order and stop at the first
 * match, so an earlier entry hides a later one for the same country.
 */
#include "sheets/engine/panel_tables.h"

#include "database/settings.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"

#include <QString>

#include <cstring>

namespace kit {

bool In_This_Country(const char* country) { return country && Country_Is(country); }

double Value_In(double value, std::span<const In_Country> by) {
    for (const In_Country& c : by)
        if (In_This_Country(c.country)) return c.value;
    return value;
}

const char* Text_In(const char* text, std::span<const In_Country_Text> by) {
    for (const In_Country_Text& c : by)
        if (In_This_Country(c.country)) return c.text;
    return text;
}

bool Country_Among(std::span<const char* const> countries) {
    for (const char* c : countries)
        if (In_This_Country(c)) return true;
    return false;
}

Panel_Point Place_Here(const Panel_Place& place) {
    for (const In_Country_Point& p : place.in)
        if (In_This_Country(p.country)) return {p.x, p.y};
    return {place.x, place.y};
}

// `nameIn` counts only when `name` is set, while `sizeIn` can supply a size even where the table's
// own is 0.
void Set_Panel_Font(platform::Canvas& target, const Panel_Font& font) {
    if (font.name) target.SetFontName(QString::fromUtf8(Text_In(font.name, font.nameIn)));
    if (const double size = Value_In(font.size, font.sizeIn); size != 0) target.SetFontSize(size);
    Panel_Font::Bold bold = font.bold;
    // Entries carry no state of their own, so a match at any position gives `boldThere`.
    for (const char* country : font.boldIn)
        if (In_This_Country(country)) bold = font.boldThere;
    if (bold != Panel_Font::Keep) target.SetFontBold(bold == Panel_Font::On);
}

// Compares exactly, case included, with the country passed in.
const char* Country_Face(const char* country, const std::array<In_Country_Text, 4>& faces, const char* elsewhere) {
    for (const In_Country_Text& c : faces)
        if (c.country && country && std::strcmp(c.country, country) == 0) return c.text;
    return elsewhere;
}

Panel_Title_Bar Bar_Here(const Panel_Title_Bar& bar) {
    Panel_Title_Bar here = bar;
    for (const In_Country_Box& b : bar.in)
        if (In_This_Country(b.country)) {
            here.x1 = b.x1, here.y1 = b.y1, here.x2 = b.x2, here.y2 = b.y2;
            break;
        }
    return here;
}

bool Paint_Title_Bar(platform::Canvas& target, const Panel_Title_Bar& placed, bool colour) {
    const Panel_Title_Bar bar = Bar_Here(placed);
    // Tested after the country's box is applied, so an empty box there drops the bar and leaves
    // the fore colour alone.
    if (bar.x2 <= bar.x1) return false;
    // The setting can only turn colour off; a caller's grey stays grey.
    if (bar.printColourSetting && !tfResultPrintColor) colour = false;
    target.LineFilledBox(bar.x1, bar.y1, bar.x2, bar.y2, colour ? bar.color : bar.gray);
    target.SetForeColor(platform::vbWhite);
    return true;
}

}  // namespace kit

// The header writes these colours as hex with blue highest: 24, 64, 96 is 0x18, 0x40, 0x60, hence
// 0x604018.
static_assert(kit::Panel_Title_Bar{}.color == platform::vbRGB(24, 64, 96) &&
              kit::Panel_Title_Bar{}.gray == platform::vbRGB(55, 55, 55));
