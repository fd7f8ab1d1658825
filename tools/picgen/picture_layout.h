#pragma once
// The pictures of the installation (sheet backgrounds and the like), each drawn
// from a layout description through the program's canvas: the screen and export
// background as a JPEG picture of an A4 page at 96 dpi (794 x 1123), the print
// background as an SVG drawing of the same base name, and its black-and-white
// variant (" BLACK" before the extension, or before a final " DE2").
//
// A layout file holds one directive a line, lengths in millimetres of the A4
// page, "#" starts a remark:
//
//   picture "DELKAR II MAIN"        the base name of the files made
//   editions KOREA JAPAN            the picture is made only for editions of these
//                                     countries (default: every edition)
//   include dk2_page1.inc           the directives of another file of the folder
//   include blood_line.inc at 151 209.1
//                                   the same, its places taken from (151, 209.1)
//   if country KOREA JAPAN          the lines up to "else" or "end" hold in these
//   else / end                        countries of the edition
//   if target screen|paper          the lines up to "else" or "end" are drawn only
//                                     on that picture: the screen and export JPEG,
//                                     or the paper's SVG (where a sheet prints
//                                     elsewhere than it draws on screen)
//   font 8 bold                     size in points and weight of the texts that follow
//   face "Simsun"                   font name (default: the edition country's sheet font)
//   color 0 0 0                     colour of texts, frames and lines
//   width 0.2                       line width in mm of frames and lines
//   fill x1 y1 x2 y2 r g b          a field filled in that colour
//   frame x1 y1 x2 y2               the outline of a box
//   line x1 y1 x2 y2                a line
//   hlines x1 x2 y...               horizontal lines at each y
//   vlines y1 y2 x...               vertical lines at each x
//   ticks x0 step count y1 y2       count ticks (0.15 mm wide) from x0 at step
//   text x y left|center|right SECTION/key "English text"
//                                   a caption, its top at y; the Language.ini key
//                                   ("-" for none) may translate it
//   circle x y r                    a circle outline
//
// Adding a picture is adding a layout file.
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {
class Canvas;
}

namespace picgen {

// The picture a step is drawn on: both, or only the screen's (JPEG) or the paper's (SVG).
enum class Layout_Target { Both, Screen, Paper };

// One drawing step of a layout.
struct Layout_Step {
    enum Kind { Font, Face, Color, Width, Fill, Frame, Line, HLines, VLines, Ticks, Text, Circle } kind;
    std::vector<double> numbers;
    QString align, key, text;  // Text; Face uses text
    bool bold = false;         // Font
    Layout_Target target = Layout_Target::Both;
};

// Whether the step is drawn on the picture of `target` (Screen or Paper).
bool On_Target(const Layout_Step& step, Layout_Target target);

struct Picture_Layout {
    QString name;  // base file name, e.g. "DELKAR II MAIN"
    QStringList editions;  // the edition countries that ship it; empty: every edition
    std::vector<Layout_Step> steps;
};

// Steps of a layout made by code (the food menus, the drawn pictures).
Layout_Step Number_Step(Layout_Step::Kind kind, std::vector<double> numbers);
Layout_Step Font_Step(double size, bool bold);
Layout_Step Color_Step(int r, int g, int b);
// A caption; `key` is "SECTION/key" of Language.ini or "-" for the text as it stands.
Layout_Step Text_Step(double x, double y, const QString& align, const QString& key, const QString& text);

// Whether an edition of that country ships the picture.
bool Layout_In_Edition(const Picture_Layout& layout, const QString& country);

// Reads a layout for the edition's country (which picks the "if country" lines).
// False with `error` ("file:line: ...") when it cannot be read.
bool Read_Layout(const QString& path, const QString& country, Picture_Layout& layout, QString& error);

// Draws the layout on a canvas whose scale is the A4 page in millimetres. With
// `blackAndWhite` every colour becomes its grey. Texts of Language.ini keys come
// through `caption` (section, key, English text) so the tool can read the
// installation's file. `target` picks the steps of "if target" (Screen or Paper).
using Caption_Lookup = std::function<QString(const QString& section, const QString& key, const QString& text)>;
void Draw_Layout(const Picture_Layout& layout, platform::Canvas& canvas, const QString& country, bool blackAndWhite,
                 const Caption_Lookup& caption, Layout_Target target = Layout_Target::Screen);

// The file names of a picture: "NAME.JPG", "NAME.SVG" and the black-and-white "NAME BLACK.SVG"
// ("... BLACK DE2.SVG" for a name ending in " DE2").
QString Jpeg_Name(const QString& name);
QString Svg_Name(const QString& name);
QString Black_Svg_Name(const QString& name);

// Writes the three files of a layout into `folder`; false with `error` set.
bool Write_Picture_Files(const Picture_Layout& layout, const QString& folder, const QString& country,
                         const Caption_Lookup& caption, QString& error);

}  // namespace picgen
