/*
 * Prints texts at fixed places on a sheet page, one line below another at a constant step.
 * Comment_Lines chooses the breaks of the sliced texts by character count, and only
 * Print_Slices_Within also measures the result, to pick a smaller font. Print_Pieces breaks at "|"
 * alone.
 */
#include "sheets/engine/third_page_words.h"

#include "platform/canvas.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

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
    // k counts the lines already made, across "|" too: with leadWidths of 20 and 30 and a width of
    // 40, the third line is the first cut at 40.
    const QStringList lines = Comment_Lines(text, [&](const QString&, int k) {
        return static_cast<size_t>(k) < leadWidths.size() ? leadWidths[static_cast<size_t>(k)] : width;
    });
    for (qsizetype k = 0; k < lines.size(); ++k)
        Print_At(target, x, y + step * static_cast<double>(k), Trim_Blanks(lines[k]));
}

void Print_Slices_Within(platform::Canvas& target, const QString& text, double x, double y, int width, double step,
                         double right) {
    const QStringList lines = Comment_Lines(text, [&](const QString&, int) { return qsizetype(width); });
    const auto tooWide = [&] {
        for (const QString& line : lines)
            if (x + target.TextWidth(Trim_Blanks(line)) > right) return true;
        return false;
    };
    // The breaks depend on characters, not size, so lines is cut once. From 9 points it tries down
    // to 7, then prints even if still too wide; the reduced size stays on the canvas.
    for (double size = target.FontSize(); size > 7 && tooWide();) target.SetFontSize(size -= 0.5);
    Print_Slices(target, text, x, y, width, step);
}

void Print_Pieces(platform::Canvas& target, const QString& text, double x, double y, double step) {
    const QStringList pieces = text.split(QLatin1Char('|'));
    // An empty piece keeps its row: in "a||b" the b stands two steps below the a.
    for (qsizetype i = 0; i < pieces.size(); ++i) Print_At(target, x, y + step * static_cast<double>(i), pieces[i]);
}

}  // namespace kit
