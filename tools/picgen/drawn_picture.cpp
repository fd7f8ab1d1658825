/*
 * Turns the tables of a Drawn_Picture into a list of layout steps and plays them onto a pixel
 * canvas to make the JPEG files. Drawn_Picture_Layout does the translation, and both drawing and
 * the edition test start from its result. Write_Drawn_Picture redraws the picture for each of its
 * files, in that file's tone. Colour, width and font are steps of their own that hold for the
 * steps after them, so the order of the list matters as much as its contents.
 */
#include "drawn_picture.h"

#include "platform/raster_canvas.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <vector>

namespace picgen {

namespace {

constexpr auto numbers = Number_Step;
constexpr auto font = Font_Step;
Layout_Step colour(Rgb c) { return Color_Step(c.r, c.g, c.b); }
Layout_Step text(double x, double y, const char* align, const char* key, const char* value) {
    return Text_Step(x, y, QString::fromLatin1(align), QString::fromLatin1(key), QString::fromUtf8(value));
}

// A line through the centres of the pixels it names.
void line(std::vector<Layout_Step>& s, double x1, double y1, double x2, double y2, Rgb c, double width) {
    // Sets the colour and width anew each time, so a line doesn't depend on what was drawn before
    // it; the colour stays in force for steps that follow.
    s.push_back(colour(c));
    s.push_back(numbers(Layout_Step::Width, {width}));
    s.push_back(numbers(Layout_Step::Line, {x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5}));
}

}  // namespace

Picture_Layout Drawn_Picture_Layout(const Drawn_Picture& picture) {
    Picture_Layout layout;
    layout.name = QString::fromUtf8(picture.name);
    if (picture.editions) {
        layout.editions = QString::fromLatin1(picture.editions).split(' ', Qt::SkipEmptyParts);
        // Done after the split, since a blank put in earlier would cut the name in two: "JAPAN
        // ETC_COUNTRY" gives "JAPAN" and "ETC COUNTRY".
        for (QString& c : layout.editions) c.replace('_', ' ');  // "ETC_COUNTRY", as in a layout
    }
    std::vector<Layout_Step>& s = layout.steps;
    for (const Drawn_Fill& f : picture.fills)
        s.push_back(numbers(Layout_Step::Fill, {f.x1, f.y1, f.x2, f.y2, double(f.colour.r), double(f.colour.g),
                                                double(f.colour.b)}));
    for (const Drawn_Line& l : picture.lines) line(s, l.x1, l.y1, l.x2, l.y2, l.colour, l.width);
    for (const Drawn_Scale& scale : picture.scales) {
        const double at = scale.line;
        // The grid goes first so that the scale line and its strokes lie over it. As 0 stands for
        // no grid, a grid line cannot end at coordinate 0.
        for (const Drawn_Mark& m : scale.marks)
            if (scale.gridTo != 0) {
                if (scale.vertical)
                    line(s, at, m.at, scale.gridTo, m.at, scale.gridColour, 1);
                else
                    line(s, m.at, at, m.at, scale.gridTo, scale.gridColour, 1);
            }
        // Must come after the grid lines: it brings back scale.colour, which the labels below use
        // without a colour step of their own.
        if (scale.vertical)
            line(s, at, scale.from, at, scale.to, scale.colour, 1);
        else
            line(s, scale.from, at, scale.to, at, scale.colour, 1);
        s.push_back(font(scale.fontSize, false));
        const double gap = 2;
        for (const Drawn_Mark& m : scale.marks) {
            if (scale.markLength != 0 && scale.vertical)
                line(s, at - scale.markLength, m.at, at, m.at, scale.colour, 1);
            else if (scale.markLength != 0)
                line(s, m.at, at, m.at, at + scale.markLength, scale.colour, 1);
            if (!m.label) continue;
            // A label beside its mark: left of a vertical scale, its middle on the
            // mark's row (a line of text is about 1.2 times the size in pixels at
            // 96 dpi, 4/3 pixel a point); under a horizontal one, centred.
            const double textHeight = scale.fontSize * 4 / 3 * 1.2;
            // For example, 7 points give a text height of 11.2 pixels, so the label of a mark on
            // row 194 starts at 188.4; with the scale at x 765 and strokes of 4 its right edge is
            // at 759.
            if (scale.vertical)
                s.push_back(text(at - scale.markLength - gap, m.at - textHeight / 2, "right", "-", m.label));
            else
                s.push_back(text(m.at, at + scale.markLength + gap, "center", "-", m.label));
        }
    }
    for (const Drawn_Text& t : picture.texts) {
        s.push_back(colour(t.colour));
        s.push_back(font(t.size, t.bold));
        s.push_back(text(t.x, t.y, t.align, t.key, t.text));
    }
    return layout;
}

QImage Draw_Drawn_Picture(const Drawn_Picture& picture, bool grey, const QString& country,
                          const Caption_Lookup& caption) {
    platform::RasterCanvas canvas(picture.width, picture.height);
    canvas.SetScaleMode(platform::vbPixels);
    // Parts of the picture that no fill covers stay white.
    canvas.LineFilledBox(0, 0, picture.width, picture.height, platform::vbWhite);
    Draw_Layout(Drawn_Picture_Layout(picture), canvas, country, grey, caption);
    return canvas.Image();
}

bool Drawn_Picture_In_Edition(const Drawn_Picture& picture, const QString& country) {
    return Layout_In_Edition(Drawn_Picture_Layout(picture), country);
}

bool Write_Drawn_Picture(const Drawn_Picture& picture, const QString& folder, const QString& country,
                         const Caption_Lookup& caption, QString& error) {
    for (const Drawn_File& file : picture.files) {
        const QString path = QDir(folder).filePath(QString::fromUtf8(file.name));
        const QImage image = Draw_Drawn_Picture(picture, file.grey, country, caption);
        // The format is named because the ".part" suffix doesn't tell it. A failed save leaves the
        // earlier file in place. The result of remove is dropped, as there may be no file yet; it
        // has to run because QFile::rename doesn't overwrite.
        if (!image.save(path + ".part", "JPG", 90) || !(QFile::remove(path), QFile::rename(path + ".part", path))) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

std::span<const Drawn_Picture* const> Drawn_Pictures() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<const Drawn_Picture*> all = [] {
        std::vector<const Drawn_Picture*> pictures;
        for (std::span<const Drawn_Picture* const> family : {Kids_Growth_Charts(), Kids_Marks()})
            pictures.insert(pictures.end(), family.begin(), family.end());
        return pictures;
    }();
    return all;
}

}  // namespace picgen
