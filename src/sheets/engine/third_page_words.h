#pragma once
// Comment words placed by hand on a sheet page: a text at its top left corner,
// a long comment cut in slices of a fixed number of characters, a comment
// split at "|" one piece a line. The third-page sections of the sheets print
// their sentences and comments with these.
#include <QString>

#include <span>

namespace platform {
class Canvas;
}

namespace kit {

// Prints `text` with its top left corner at (x, y).
void Print_At(platform::Canvas& target, double x, double y, const QString& text);
// Prints `text` in lines of at most `width` characters, each trimmed, from (x,
// y) one `step` lower each, cut between words and at "|" (Comment_Lines).
void Print_Slices(platform::Canvas& target, const QString& text, double x, double y, int width, double step);
// The same with the first lines cut at `leadWidths` and every further one at `width`.
void Print_Slices(platform::Canvas& target, const QString& text, double x, double y,
                  std::span<const int> leadWidths, int width, double step);
// The same, set smaller (by halves of a point, down to 7) where a line at the size in
// force would end past x `right`.
void Print_Slices_Within(platform::Canvas& target, const QString& text, double x, double y, int width, double step,
                         double right);
// Prints each "|"-separated piece of `text` on its own line from (x, y), `step` apart.
void Print_Pieces(platform::Canvas& target, const QString& text, double x, double y, double step);

}  // namespace kit
