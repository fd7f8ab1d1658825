/*
 * Turns a layout text file into an ordered list of drawing steps and paints that list on a canvas.
 * Reading resolves conditions on the country, includes and shifts at once, but keeps a screen or
 * paper tag on the steps, so one list serves both kinds of output. Draw_Layout then replays the
 * steps in order, with font, colour and line width staying in force until a later step changes
 * them. Write_Picture_Files does this three times per picture: a JPEG for the screen, then a
 * coloured and a grey SVG for paper. Coordinates are millimetres on an A4 page throughout.
 */
#include "picture_layout.h"

#include "platform/canvas_painter.h"
#include "platform/raster_canvas.h"
#include "sheets/dk2/dk2_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <memory>

namespace picgen {

namespace {

// ---- reading --------------------------------------------------------------------

// The words of a line: blank-separated, "..." keeps blanks, "#" outside quotes ends it.
QStringList words(const QString& line, bool& ok) {
    QStringList out;
    QString word;
    bool quoted = false, inWord = false;
    ok = true;
    for (QChar c : line) {
        if (quoted) {
            if (c == '"') {
                // The word is stored at the closing quote even when it is empty, so "" counts as a
                // word: text 10 20 left - "" has the six words that directive needs. A quote
                // opened in the middle of a word continues it, so ab"c d" gives the one word abc
                // d.
                quoted = false;
                out << word;
                word.clear();
                inWord = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == '#') {
            break;
        } else if (c.isSpace()) {
            if (inWord) out << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote drops the unfinished word and clears ok; the words before it are still
    // returned, so the caller has to test ok first.
    if (quoted) ok = false;
    if (inWord && !quoted) out << word;
    return out;
}

// Reads one layout with its includes into the caller's layout and error, which are held by
// reference and must outlive the reader. One reader serves the whole include tree: file() calls
// itself for an include, and the depth, target and shift here describe the file being read at that
// moment.
struct Reader {
    QString country;
    Picture_Layout& layout;
    QString& error;
    int depth = 0;
    // The target of an "include" inside "if target": its file's lines take it.
    Layout_Target included = Layout_Target::Both;
    // The shift of an "include ... at dx dy": the included file's places are
    // relative to it (the shifts of nested includes add up).
    double shiftX = 0, shiftY = 0;

    // The step's places moved by the shift in force.
    void shift(Layout_Step& s) const {
        // Runs once per step, after its numbers have been counted, so the fixed indexes below
        // exist. Only positions move: the colour at the end of a fill, the spacing and count of
        // ticks and the radius of a circle stay as written.
        if (shiftX == 0 && shiftY == 0) return;
        std::vector<double>& n = s.numbers;
        switch (s.kind) {
            case Layout_Step::Fill:
            case Layout_Step::Frame:
            case Layout_Step::Line:
                n[0] += shiftX, n[1] += shiftY, n[2] += shiftX, n[3] += shiftY;
                break;
            case Layout_Step::HLines:
                // The first two numbers are the x ends shared by the lines, the rest are their y
                // places. With a shift of 10 5, "hlines 20 190 50 60" becomes 30 200 55 65. VLines
                // below is the same with the axes exchanged.
                n[0] += shiftX, n[1] += shiftX;
                for (size_t i = 2; i < n.size(); ++i) n[i] += shiftY;
                break;
            case Layout_Step::VLines:
                n[0] += shiftY, n[1] += shiftY;
                for (size_t i = 2; i < n.size(); ++i) n[i] += shiftX;
                break;
            case Layout_Step::Ticks:  // x0 step count y1 y2
                n[0] += shiftX, n[3] += shiftY, n[4] += shiftY;
                break;
            case Layout_Step::Text:
            case Layout_Step::Circle:
                n[0] += shiftX, n[1] += shiftY;
                break;
            default: break;
        }
    }

    // Returns false so that a caller can report and leave in one statement; the first error
    // unwinds through the nested includes up to Read_Layout.
    bool fail(const QString& where, const QString& what) {
        error = where + ": " + what;
        return false;
    }

    // Parses the words from index "from" to the end of the list. A negative count accepts any
    // number of them; otherwise the count must match exactly, which is what lets later code index
    // the numbers without checking.
    bool numbers(const QStringList& w, int from, int count, std::vector<double>& out, const QString& where) {
        if (count >= 0 && w.size() - from != count) return fail(where, QString("%1 wants %2 numbers").arg(w[0]).arg(count));
        for (int i = from; i < w.size(); ++i) {
            bool ok = false;
            out.push_back(w[i].toDouble(&ok));
            if (!ok) return fail(where, "not a number: " + w[i]);
        }
        return true;
    }

    // Checks one directive completely before adding it, so a malformed line leaves no step behind.
    // Directives made only of numbers come from the table, where -1 marks a variable length; font,
    // face and text carry words and are handled apart.
    bool step(const QStringList& w, const QString& where) {
        static const std::pair<const char*, std::pair<Layout_Step::Kind, int>> shapes[] = {
            {"color", {Layout_Step::Color, 3}},   {"width", {Layout_Step::Width, 1}},
            {"fill", {Layout_Step::Fill, 7}},     {"frame", {Layout_Step::Frame, 4}},
            {"line", {Layout_Step::Line, 4}},     {"hlines", {Layout_Step::HLines, -1}},
            {"vlines", {Layout_Step::VLines, -1}}, {"ticks", {Layout_Step::Ticks, 5}},
            {"circle", {Layout_Step::Circle, 3}},
        };
        const QString& d = w[0];
        Layout_Step s{};
        if (d == "font") {
            s.kind = Layout_Step::Font;
            if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "bold"))
                return fail(where, "font wants a size and optionally \"bold\"");
            // Only the directive and the size are passed on, since numbers() would otherwise count
            // "bold" and try to parse it.
            if (!numbers(w.mid(0, 2), 1, 1, s.numbers, where)) return false;
            s.bold = w.size() == 3;
        } else if (d == "face") {
            if (w.size() != 2) return fail(where, "face wants a name");
            s.kind = Layout_Step::Face;
            s.text = w[1];
        } else if (d == "text") {
            if (w.size() != 6) return fail(where, "text wants x, y, alignment, key and text");
            s.kind = Layout_Step::Text;
            if (!numbers(QStringList{w[0], w[1], w[2]}, 1, 2, s.numbers, where)) return false;
            s.align = w[3];
            if (s.align != "left" && s.align != "center" && s.align != "right")
                return fail(where, "alignment is left, center or right");
            s.key = w[4];
            s.text = w[5];
        } else {
            bool known = false;
            for (const auto& [name, shape] : shapes)
                if (d == QLatin1String(name)) {
                    known = true;
                    s.kind = shape.first;
                    if (!numbers(w, 1, shape.second, s.numbers, where)) return false;
                    // Two ends and at least one place: "hlines 20 190 50" draws one line, each
                    // further number adds another.
                    if (shape.second < 0 && s.numbers.size() < 3) return fail(where, d + " wants two ends and a place");
                }
            if (!known) return fail(where, "unknown directive " + d);
        }
        shift(s);
        layout.steps.push_back(s);
        return true;
    }

    bool file(const QString& path) {
        // The top file counts as depth 1, so includes may go seven levels below it; a file that
        // includes itself ends here with an error instead of recursing without end. Failing paths
        // leave the depth raised, which does not matter because the whole read stops.
        if (++depth > 8) return fail(path, "includes nest too deep");
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return fail(path, "cannot read");
        // The condition stack: whether the lines in force are taken, and on which
        // picture ("if target" keeps its lines, tagged with their target).
        struct Condition {
            bool taken, matched;
            Layout_Target target;  // Both for "if country"
        };
        std::vector<Condition> conditions;
        // An inner branch counts only if the branches around it are taken too, so the whole stack
        // is tested, not just its top.
        const auto taking = [&] {
            for (const Condition& c : conditions)
                if (!c.taken) return false;
            return true;
        };
        // The target of the lines in force; nothing when two branches ask for both pictures.
        const auto targetNow = [&](bool& drawn) {
            // Starts from the target inherited through the include, then narrows it by the open
            // "if target" blocks. Paper inside paper stays paper; screen inside paper clears
            // drawn, as no picture could show such a line.
            Layout_Target t = included;
            drawn = true;
            for (const Condition& c : conditions) {
                if (c.target == Layout_Target::Both) continue;
                if (t != Layout_Target::Both && t != c.target) drawn = false;
                t = c.target;
            }
            return t;
        };
        int number = 0;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine());
            ++number;
            const QString where = QString("%1:%2").arg(QFileInfo(path).fileName()).arg(number);
            bool ok = true;
            const QStringList w = words(line, ok);
            if (!ok) return fail(where, "a quote is not closed");
            if (w.isEmpty()) continue;
            // The if, else and end lines are handled before the taking() test, so they are matched
            // up inside skipped branches as well. Otherwise the end of a nested if would close the
            // outer one.
            if (w.size() >= 2 && w[0] == "if" && w[1] == "target") {
                if (w.size() != 3 || (w[2] != "screen" && w[2] != "paper"))
                    return fail(where, "if target wants screen or paper");
                conditions.push_back({true, true, w[2] == "screen" ? Layout_Target::Screen : Layout_Target::Paper});
            } else if (w[0] == "if") {
                if (w.size() < 3 || w[1] != "country") return fail(where, "if wants \"country\" and countries");
                QStringList countries = w.mid(2);
                // Blanks separate words, so a country name with a blank is written with an
                // underscore: NEW_ZEALAND is compared as NEW ZEALAND.
                for (QString& c : countries) c.replace('_', ' ');
                const bool match = countries.contains(country);
                conditions.push_back({match, match, Layout_Target::Both});
            } else if (w[0] == "else") {
                if (conditions.empty()) return fail(where, "else without if");
                Condition& c = conditions.back();
                // A target block is read in both branches, so else switches the tag from screen to
                // paper or back. A country block was decided at its if, and else takes the lines
                // only when that did not match.
                if (c.target != Layout_Target::Both)
                    c.target = c.target == Layout_Target::Screen ? Layout_Target::Paper : Layout_Target::Screen;
                else
                    c.taken = !c.matched;
            } else if (w[0] == "end") {
                if (conditions.empty()) return fail(where, "end without if");
                conditions.pop_back();
            } else if (!taking()) {
                continue;
            } else if (w[0] == "picture") {
                if (w.size() != 2) return fail(where, "picture wants a name");
                layout.name = w[1];
            } else if (w[0] == "editions") {
                if (w.size() < 2) return fail(where, "editions wants a country");
                layout.editions = w.mid(1);
                for (QString& c : layout.editions) c.replace('_', ' ');
            } else if (w[0] == "include") {
                if (w.size() != 2 && (w.size() != 5 || w[2] != "at"))
                    return fail(where, "include wants a file, optionally \"at\" dx dy");
                // The shift and target are saved, changed for the included file and put back, so
                // lines after the include are unaffected. Shifts add up: "at 10 5" inside a file
                // included "at 20 0" places its steps at 30 5. The path is relative to the folder
                // of the including file.
                std::vector<double> at;
                if (w.size() == 5 && !numbers(w, 3, 2, at, where)) return false;
                bool drawn = true;
                const Layout_Target outer = included;
                included = targetNow(drawn);
                if (!drawn) return fail(where, "include inside branches of both targets");
                const double outerX = shiftX, outerY = shiftY;
                if (!at.empty()) shiftX += at[0], shiftY += at[1];
                const bool read = file(QFileInfo(path).dir().filePath(w[1]));
                included = outer;
                shiftX = outerX, shiftY = outerY;
                if (!read) return false;
            } else {
                bool drawn = true;
                const Layout_Target target = targetNow(drawn);
                // The step is parsed even when its targets contradict each other, so that its
                // mistakes are still reported; it is then taken off the list again.
                if (!step(w, where)) return false;
                if (!drawn) layout.steps.pop_back();
                else layout.steps.back().target = target;
            }
        }
        // The stack belongs to one file, so an if must be closed in the file that opened it, and
        // an included file cannot end a block of its includer.
        if (!conditions.empty()) return fail(path, "an if has no end");
        --depth;
        return true;
    }
};

// ---- drawing --------------------------------------------------------------------

platform::VbColor colourOf(const std::vector<double>& n, size_t from, bool blackAndWhite) {
    // The colour starts at index 0 in a color step and at 4 in a fill, after the box. Fractions
    // are cut off. For black and white, qGray weighs the parts as (11r + 16g + 5b) / 32, so 214 40
    // 40 becomes grey 99.
    int r = static_cast<int>(n[from]), g = static_cast<int>(n[from + 1]), b = static_cast<int>(n[from + 2]);
    if (blackAndWhite) r = g = b = qGray(r, g, b);
    return platform::vbRGB(r, g, b);
}

// A horizontal or vertical stroke as a filled box, so that it keeps its width
// in millimetres on any device; other lines as lines of that width.
void stroke(platform::Canvas& c, double x1, double y1, double x2, double y2, double w) {
    // The box is centred on the line: at y = 50 and width 0.2 it reaches from 49.9 to 50.1. A
    // slanted line needs a whole number of pixels, at least one; where a pixel is 210 / 2480 =
    // 0.085 mm, 0.2 mm comes to 2.4 and is rounded to 2. The canvas gets its former draw width
    // back.
    if (y1 == y2) {
        c.LineFilledBox(std::min(x1, x2), y1 - w / 2, std::max(x1, x2), y1 + w / 2);
    } else if (x1 == x2) {
        c.LineFilledBox(x1 - w / 2, std::min(y1, y2), x1 + w / 2, std::max(y1, y2));
    } else {
        const int saved = c.DrawWidth();
        c.SetDrawWidth(std::max(1, static_cast<int>(std::lround(w / std::abs(c.PixelsToScaleX(1))))));
        c.Line(x1, y1, x2, y2);
        c.SetDrawWidth(saved);
    }
}

// A canvas over any paint device (the SVG generator).
class Device_Canvas : public platform::Canvas {
public:
    // Size and resolution are read and painting begins right here, so the device must be fully set
    // up beforehand. It is not owned and must outlive the canvas, whose destruction ends the
    // painting.
    Device_Canvas(QPaintDevice* device)
        : Canvas(device->width(), device->height(), device->logicalDpiX(), device->logicalDpiY()),
          painter_(device), device_(device) {
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

protected:
    void render(const platform::CanvasOp& op) override { platform::Paint_Canvas_Op(painter_, op); }
    QSizeF measure(const QString& text, const platform::CanvasFont& font) const override {
        // Text is measured for the same device it is painted on, so centred and right-aligned
        // captions fit that device's resolution.
        return platform::Measure_Canvas_Text(text, font, device_);
    }

private:
    QPainter painter_;
    QPaintDevice* device_;
};

// Must come before Draw_Layout: it makes one unit a millimetre whatever the pixel size of the
// canvas, and stroke() converts its widths through this scale.
void a4Scale(platform::Canvas& c) {
    c.SetScaleMode(platform::vbMillimeters);
    c.SetScaleWidth(210);
    c.SetScaleHeight(297);
}

}  // namespace

// Whatever the layout held is discarded first. After a failure it may contain the steps read so
// far, so it is usable only when this returns true. The name is required because the output file
// names are built from it.
bool Read_Layout(const QString& path, const QString& country, Picture_Layout& layout, QString& error) {
    layout = Picture_Layout{};
    Reader reader{country, layout, error};
    if (!reader.file(path)) return false;
    if (layout.name.isEmpty()) {
        error = path + ": no picture name";
        return false;
    }
    return true;
}

bool On_Target(const Layout_Step& step, Layout_Target target) {
    return step.target == Layout_Target::Both || step.target == target;
}

void Draw_Layout(const Picture_Layout& layout, platform::Canvas& c, const QString& country, bool blackAndWhite,
                 const Caption_Lookup& caption, Layout_Target target) {
    // Font, colour and width are set afresh, so the result does not depend on what the canvas was
    // used for before. A step for the other target is skipped altogether, including any change of
    // font or colour it would make.
    c.SetFontName(DK2_Page_Font_Name(country));
    c.SetFontSize(8);
    c.SetFontBold(false);
    c.SetForeColor(platform::vbBlack);
    double width = 0.2;
    for (const Layout_Step& s : layout.steps) {
        if (!On_Target(s, target)) continue;
        const std::vector<double>& n = s.numbers;
        switch (s.kind) {
        case Layout_Step::Font:
            c.SetFontSize(n[0]);
            c.SetFontBold(s.bold);
            break;
        case Layout_Step::Face: c.SetFontName(s.text); break;
        case Layout_Step::Color: c.SetForeColor(colourOf(n, 0, blackAndWhite)); break;
        case Layout_Step::Width: width = n[0]; break;
        case Layout_Step::Fill: c.LineFilledBox(n[0], n[1], n[2], n[3], colourOf(n, 4, blackAndWhite)); break;
        case Layout_Step::Frame:
            stroke(c, n[0], n[1], n[2], n[1], width);
            stroke(c, n[0], n[3], n[2], n[3], width);
            stroke(c, n[0], n[1], n[0], n[3], width);
            stroke(c, n[2], n[1], n[2], n[3], width);
            break;
        case Layout_Step::Line: stroke(c, n[0], n[1], n[2], n[3], width); break;
        case Layout_Step::HLines:
            for (size_t i = 2; i < n.size(); ++i) stroke(c, n[0], n[i], n[1], n[i], width);
            break;
        case Layout_Step::VLines:
            for (size_t i = 2; i < n.size(); ++i) stroke(c, n[i], n[0], n[i], n[1], width);
            break;
        case Layout_Step::Ticks:
            // Positions are computed from the index, so rounding does not build up: "ticks 20 5 4
            // 100 102" draws at x = 20, 25, 30 and 35. The given x is the left edge of a mark, and
            // its 0.15 mm thickness ignores the width in force.
            for (int i = 0; i < static_cast<int>(n[2]); ++i) {
                const double x = n[0] + i * n[1];
                c.LineFilledBox(x, n[3], x + 0.15, n[4]);
            }
            break;
        case Layout_Step::Text: {
            QString text = s.text;
            // A key of "-" prints the text as written. Otherwise the key is split at its first
            // slash into section and key for the lookup, with the written text handed along.
            if (s.key != "-") {
                const qsizetype slash = s.key.indexOf('/');
                text = caption(s.key.left(slash), s.key.mid(slash + 1), s.text);
            }
            // The width is taken from the looked-up caption in the current font, so a font step
            // has to precede its text. At x = 105, a caption 40 mm wide starts at 85 when centred
            // and at 65 when right-aligned.
            double x = n[0];
            if (s.align == "center") x -= c.TextWidth(text) / 2;
            if (s.align == "right") x -= c.TextWidth(text);
            c.SetCurrentX(x);
            c.SetCurrentY(n[1]);
            c.Print(text);
            break;
        }
        case Layout_Step::Circle: c.Circle(n[0], n[1], n[2]); break;
        }
    }
}

// Builds a step without the reader's checks. The caller must supply as many numbers as Draw_Layout
// indexes for that kind, such as seven for a fill: the box, then its colour.
Layout_Step Number_Step(Layout_Step::Kind kind, std::vector<double> numbers) {
    Layout_Step s{};
    s.kind = kind;
    s.numbers = std::move(numbers);
    return s;
}
Layout_Step Font_Step(double size, bool bold) {
    Layout_Step s = Number_Step(Layout_Step::Font, {size});
    s.bold = bold;
    return s;
}
Layout_Step Color_Step(int r, int g, int b) { return Number_Step(Layout_Step::Color, {double(r), double(g), double(b)}); }
Layout_Step Text_Step(double x, double y, const QString& align, const QString& key, const QString& text) {
    Layout_Step s = Number_Step(Layout_Step::Text, {x, y});
    s.align = align;
    s.key = key;
    s.text = text;
    return s;
}

// A layout without an editions line belongs to every country; otherwise the name must match
// exactly, including case.
bool Layout_In_Edition(const Picture_Layout& layout, const QString& country) {
    return layout.editions.isEmpty() || layout.editions.contains(country);
}

QString Jpeg_Name(const QString& name) { return name + ".JPG"; }
QString Svg_Name(const QString& name) { return name + ".SVG"; }
QString Black_Svg_Name(const QString& name) {
    // The suffix stays last: "MENU DE2" becomes "MENU BLACK DE2.SVG", not "MENU DE2 BLACK.SVG".
    // The 4 is the length of " DE2" with its blank.
    if (name.endsWith(" DE2")) return name.left(name.size() - 4) + " BLACK DE2.SVG";
    return name + " BLACK.SVG";
}

bool Write_Picture_Files(const Picture_Layout& layout, const QString& folder, const QString& country,
                         const Caption_Lookup& caption, QString& error) {
    const QDir dir(folder);
    platform::RasterCanvas screen;
    a4Scale(screen);
    Draw_Layout(layout, screen, country, false, caption);
    const QString jpeg = dir.filePath(Jpeg_Name(layout.name));
    // The picture is written under a temporary name and renamed when complete, so a half-written
    // file does not carry the final name. The format is named because ".part" does not reveal it.
    // QFile::rename does not overwrite, hence the removal first; its result is ignored since there
    // may be no old file.
    if (!screen.Image().save(jpeg + ".part", "JPG", 90) || !(QFile::remove(jpeg), QFile::rename(jpeg + ".part", jpeg))) {
        error = "cannot write " + jpeg;
        return false;
    }
    for (bool black : {false, true}) {
        const QString svg = dir.filePath(black ? Black_Svg_Name(layout.name) : Svg_Name(layout.name));
        {
            // 300 dots per inch, so that hairlines stay thin on paper.
            QSvgGenerator generator;
            generator.setFileName(svg + ".part");
            generator.setResolution(300);
            // A4 at 300 dots per inch: 210 / 25.4 * 300 is about 2480 and 297 / 25.4 * 300 about
            // 3508. The equal view box makes one SVG unit one dot.
            generator.setSize(QSize(2480, 3508));
            generator.setViewBox(QRect(0, 0, 2480, 3508));
            generator.setTitle(layout.name);
            // Declared after the generator, so it is destroyed first and its painter finishes the
            // SVG while the generator still exists. The enclosing block must close before the
            // rename below, or an incomplete file would be moved.
            Device_Canvas canvas(&generator);
            a4Scale(canvas);
            Draw_Layout(layout, canvas, country, black, caption, Layout_Target::Paper);
        }
        QFile::remove(svg);
        if (!QFile::rename(svg + ".part", svg)) {
            error = "cannot write " + svg;
            return false;
        }
    }
    return true;
}

}  // namespace picgen
