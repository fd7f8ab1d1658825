#include "sheets/engine/font_by_country.h"

#include "database/settings.h"
#include "platform/canvas.h"

namespace kit {

namespace {
bool inCountry(const char* country) { return country && Country_Is(country); }
}  // namespace

void Set_Font_By_Country(platform::Canvas& target, const Font_By_Country& font) {
    const char* face = font.face;
    for (const In_Country_Text& c : font.faceIn)
        if (inCountry(c.country)) face = c.text;
    if (face) target.SetFontName(QString::fromUtf8(face));
    double size = font.size;
    for (const In_Country& c : font.sizeIn)
        if (inCountry(c.country)) size = c.value;
    if (size > 0) target.SetFontSize(size);
    Bold bold = font.bold;
    for (const char* country : font.boldIn)
        if (inCountry(country)) bold = font.boldThere;
    if (bold != Bold::Keep) target.SetFontBold(bold == Bold::On);
}

}  // namespace kit
