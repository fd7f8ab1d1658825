#pragma once
// Pictures of the installation that are not A4 pages (charts, line pictures,
// marks), each drawn by code from one small table: its size in pixels, the files
// made from it and their tone, filled fields, lines, scales with their marks and
// labels, and captions. The sheets load such a picture into a canvas of the same
// pixel size and draw on it, or paint it into a box of the page; a new picture
// is a new table in the list of Drawn_Pictures().
//
// Coordinates are pixels of the picture, origin top left, y downwards. A line
// names the pixels it runs through: a one-pixel line from (x, 182) to (x2, 182)
// covers row 182 exactly, as a sheet drawing at that row expects.
#include "picture_layout.h"

#include <QImage>
#include <QString>

#include <span>

namespace picgen {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A file made from the table: in colour, or in greys (black-and-white printing,
// pre-printed paper).
struct Drawn_File {
    const char* name;  // with its extension, e.g. "KIDS_MAN.JPG"
    bool grey = false;
};

struct Drawn_Fill {
    double x1, y1, x2, y2;
    Rgb colour;
};

struct Drawn_Line {
    double x1, y1, x2, y2;
    Rgb colour;
    double width = 1;
};

// A scale: its line, and at each mark a short stroke, a label and optionally a
// grid line across the picture.
struct Drawn_Mark {
    double at;          // y of a vertical scale, x of a horizontal one
    const char* label;  // nullptr: a mark without a label
};
struct Drawn_Scale {
    bool vertical;        // marks along y on the line x = `line`; else along x on y = `line`
    double line;          // the x of a vertical scale, the y of a horizontal one
    double from, to;      // the ends of the scale line along its direction
    double markLength;    // marks reach this far left of a vertical line, below a horizontal one
    std::span<const Drawn_Mark> marks;
    Rgb colour;           // of the line, the marks and the labels
    double fontSize = 8;  // points
    double gridTo = 0;    // where not 0: a grid line from each mark to this x (vertical) or y (horizontal)
    Rgb gridColour{};
};

struct Drawn_Text {
    double x, y;        // the top of the text; x by `align`
    const char* align;  // "left", "center" or "right"
    const char* key;    // "SECTION/key" of Language.ini, or "-" for the text as it stands
    const char* text;   // the English text
    double size;        // points
    bool bold;
    Rgb colour;
};

struct Drawn_Picture {
    const char* name;  // how tests and errors name it
    int width, height;  // pixels at 96 dpi
    std::span<const Drawn_File> files;
    std::span<const Drawn_Fill> fills;    // drawn first, in order
    std::span<const Drawn_Line> lines;    // then the lines
    std::span<const Drawn_Scale> scales;  // then the scales
    std::span<const Drawn_Text> texts;    // the captions last
    const char* editions = nullptr;       // blank-separated edition countries that ship it ("ETC_COUNTRY"
                                          // for a name with a blank); nullptr: every edition
};

// The steps that draw the picture (Draw_Layout on a canvas in pixels of its size).
Picture_Layout Drawn_Picture_Layout(const Drawn_Picture& picture);

// Draws the picture in colour or in greys on a new canvas of its size.
QImage Draw_Drawn_Picture(const Drawn_Picture& picture, bool grey, const QString& country,
                          const Caption_Lookup& caption);

// Whether an edition of that country ships the picture.
bool Drawn_Picture_In_Edition(const Drawn_Picture& picture, const QString& country);

// Writes every file of the picture into `folder`; false with `error` set.
bool Write_Drawn_Picture(const Drawn_Picture& picture, const QString& folder, const QString& country,
                         const Caption_Lookup& caption, QString& error);

// Every drawn picture the installation ships.
std::span<const Drawn_Picture* const> Drawn_Pictures();

// The tables, one list per family.
std::span<const Drawn_Picture* const> Kids_Growth_Charts();
std::span<const Drawn_Picture* const> Kids_Marks();

}  // namespace picgen
