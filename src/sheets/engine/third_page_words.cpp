#include "sheets/engine/third_page_words.h"

#include "platform/canvas.h"
#include "sheets/engine/sheet_row.h"

#include <QStringList>

namespace kit {

void Print_At(platform::Canvas& target, double x, double y, const QString& text) {
    target.SetCurrentX(x);
    target.SetCurrentY(y);
    target.Print(text);
}

void Print_Slices(platform::Canvas& target, const QString& text, double x, double y, int width, double step) {
    Print_Slices(target, text, x, y, {}, width, step);
}

void Print_Slices(platform::Canvas& target, const QString& text, double x, double y,
                  std::span<const int> leadWidths, int width, double step) {
    qsizetype printed = 0, start = 0;
    for (size_t k = 0; printed < text.size(); ++k) {
        const int w = k < leadWidths.size() ? leadWidths[k] : width;
        const QString slice = Trim_Blanks(text.mid(start, w));
        if (slice.isEmpty()) break;
        Print_At(target, x, y + step * static_cast<double>(k), slice);
        printed += slice.size();
        start += w;
    }
}

void Print_Pieces(platform::Canvas& target, const QString& text, double x, double y, double step) {
    const QStringList pieces = text.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < pieces.size(); ++i) Print_At(target, x, y + step * static_cast<double>(i), pieces[i]);
}

}  // namespace kit
