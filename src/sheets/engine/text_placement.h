#pragma once
// Text placed into a box of a sheet page, so the sections need not measure text
// themselves. Both work on any canvas (page picture, export picture, printer);
// lengths are in the canvas's scale units (millimetres on the sheets).
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace platform {
class Canvas;
}

// A comment cut into lines: "|" ends a line (and is never printed); a line ends
// where `longest` says (the most characters of the rest that fit line n, at
// least one), moved back to the last blank where it would cut inside a word,
// run on to the word's end where the word alone is longer than the line. Words
// are runs of anything but blanks; Chinese and Japanese characters may be cut
// between any two, but a closing sign ("。", "、", "）", "」", ...) never starts
// a line: it hangs at the end of the line before; a small kana ("ょ", "ッ") or
// the long-vowel mark never starts one either (the character before it goes
// down with it), an opening bracket never ends one, and such a text's last line
// is never one character alone. Lines are trimmed; empty ones are left out.
QStringList Comment_Lines(const QString& text, const std::function<qsizetype(const QString& rest, int line)>& longest);

// Prints `text` with its top left at (x, y), where printing goes on afterwards.
void Print_Text_At(platform::Canvas& target, double x, double y, const QString& text);

// Prints `strText` from the top `y`, broken into lines no wider than `sngWidth`
// (as Comment_Lines breaks them), each line aligned on `x`
// by `intHAlign`: 1 its left edge, 2 its centre, 3 its right edge at x (any other
// value: left edge at x). `intVAlign` is 1 (top) on every sheet. The font name
// (when not empty) and size (when not 0) and the bold state apply to this text
// only; the canvas's font is put back afterwards. A width narrower than one
// character still prints one character a line.
void Print_Align_Text(platform::Canvas& objTarget, const QString& strText, float x, float y, float sngWidth,
                      int16_t intHAlign, int16_t intVAlign, float sngFontSize, const QString& strFontName,
                      bool tfBold);

// Prints the paragraph `strText` from (x, y) in lines of about `intLineLength`
// characters: a line cut inside a word runs on to the end of that word, a
// CR LF or a "|" inside a line ends it there (the "|" not printed), and each following line starts `curLineStep`
// below where printing left the current point. `strText` is empty afterwards.
// Errors pass to the caller.
void Call_AutoStringToPrint(double x, double y, int16_t intLineLength, double curLineStep, QString& strText,
                            platform::Canvas& objTarget);

// ---- Texts kept clear of the strokes a section draws itself ----

// The boxes a section's texts keep off, in scale units: its rules (as 0.1 thick
// boxes), its bars and the inked boxes of the texts it has printed.
using Clear_Boxes = std::vector<QRectF>;
void Add_Clear_Rule(Clear_Boxes& boxes, double x1, double y1, double x2, double y2);

// How far a text's ink keeps off a box, and the smallest size a text is brought down to.
inline constexpr double kClearance = 0.1;
inline constexpr double kSmallestClearSize = 5;

// Where and how large `text` is printed so that its ink keeps `kClearance` off
// every box of `keepOff`: at (x, y) in the current size where it already does;
// else the nearest place that does, moved left (not before `leftmost`, a cell's
// left edge; x itself: not moved) or up or down by at most `shift` (`kClearShift`
// unless told), first in the current size, then in each half-point step down to
// `smallest`. Where nothing clears it (or the canvas cannot tell ink) it keeps
// its place and size.
inline constexpr double kClearShift = 1;
struct Clear_Place {
    double x = 0, y = 0, size = 0;
};
Clear_Place Clear_Place_Of(platform::Canvas& target, const QString& text, double x, double y,
                           std::span<const QRectF> keepOff, double leftmost, double smallest = kSmallestClearSize,
                           double shift = kClearShift);

// Prints `text` at its clear place (the canvas's size put back afterwards) and
// adds its ink to `keepOff`.
void Print_Clear(platform::Canvas& target, double x, double y, const QString& text, Clear_Boxes& keepOff,
                 double leftmost = -1, double smallest = kSmallestClearSize, double shift = kClearShift);

// Draws the line from (x1, y1) to (x2, y2) in `colour` but for the stretches
// that come within `kClearance` of a box of `keepOff` (the texts printed over a
// chart's series): the line breaks off round each text, so it never runs
// through one.
void Line_Clear(platform::Canvas& target, double x1, double y1, double x2, double y2, uint32_t colour,
                std::span<const QRectF> keepOff);
