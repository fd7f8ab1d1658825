/*
 * Resolves a font table against the current country, where the first matching entry wins and the
 * table's own value is the fallback, and sets on the canvas only what the result names.
 */
#include "sheets/engine/font_by_country.h"

#include "database/settings.h"
#include "platform/canvas.h"

namespace kit {

bool Is_Country(const char* country) { return country && Country_Is(country); }

double Value_In_Country(double value, std::span<const In_Country> by) {
    for (const In_Country& c : by)
        if (Is_Country(c.country)) return c.value;
    return value;
}

const char* Text_In_Country(const char* text, std::span<const In_Country_Text> by) {
    for (const In_Country_Text& c : by)
        if (Is_Country(c.country)) return c.text;
    return text;
}

void Set_Font_By_Country(platform::Canvas& target, const Font_By_Country& font) {
    if (const char* face = Text_In_Country(font.face, font.faceIn)) target.SetFontName(QString::fromUtf8(face));
    if (const double size = Value_In_Country(font.size, font.sizeIn); size > 0) target.SetFontSize(size);
    Bold bold = font.bold;
    // A match replaces the bold state even when `boldThere` is Keep, which then leaves the target
    // as it was.
    for (const char* country : font.boldIn)
        if (Is_Country(country)) bold = font.boldThere;
    if (bold != Bold::Keep) target.SetFontBold(bold == Bold::On);
}

}  // namespace kit
