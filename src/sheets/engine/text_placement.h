#pragma once
// Text placed into a box of a sheet page, so the sections need not measure text
// themselves. Both work on any canvas (page picture, export picture, printer);
// lengths are in the canvas's scale units (millimetres on the sheets).
#include <QString>

#include <cstdint>

namespace platform {
class Canvas;
}

// Prints `text` with its top left at (x, y), where printing goes on afterwards.
void Print_Text_At(platform::Canvas& target, double x, double y, const QString& text);

// Prints `strText` from the top `y`, broken into lines no wider than `sngWidth`
// (character by character, words are not kept whole), each line aligned on `x`
// by `intHAlign`: 1 its left edge, 2 its centre, 3 its right edge at x (any other
// value: left edge at x). `intVAlign` is 1 (top) on every sheet. The font name
// (when not empty) and size (when not 0) and the bold state apply to this text
// only; the canvas's font is put back afterwards. A width narrower than one
// character still prints one character a line. With `tfKeepWords` a line ends
// at its last blank instead, so a word is cut only when it is wider than a line.
void Print_Align_Text(platform::Canvas& objTarget, const QString& strText, float x, float y, float sngWidth,
                      int16_t intHAlign, int16_t intVAlign, float sngFontSize, const QString& strFontName,
                      bool tfBold, bool tfKeepWords = false);

// Prints the paragraph `strText` from (x, y) in lines of about `intLineLength`
// characters: a line cut inside a word runs on to the end of that word, a
// CR LF inside a line ends it there, and each following line starts `curLineStep`
// below where printing left the current point. `strText` is empty afterwards.
// Errors pass to the caller.
void Call_AutoStringToPrint(double x, double y, int16_t intLineLength, double curLineStep, QString& strText,
                            platform::Canvas& objTarget);
