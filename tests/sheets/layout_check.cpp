#include "layout_check.h"

#include "foundation/language_ini.h"
#include "platform/canvas_painter.h"
#include "platform/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace layout_check {

namespace {

// A device of that resolution for font metrics.
QImage& metricsDevice(double dpi) {
    static std::map<int, QImage> devices;
    const int key = static_cast<int>(std::lround(dpi));
    auto it = devices.find(key);
    if (it == devices.end()) {
        QImage image(1, 1, QImage::Format_RGB32);
        const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
        it = devices.emplace(key, image).first;
    }
    return it->second;
}

// Texts may graze a line or another text by this much (mm): half a line width,
// and the glyphs' antialiased edge.
constexpr double kGraze = 0.12;

bool crosses(const QLineF& line, const QRectF& box) {
    const QRectF inner = box.adjusted(kGraze, kGraze, -kGraze, -kGraze);
    if (inner.width() <= 0 || inner.height() <= 0) return false;
    // Clip the segment to the box (Liang-Barsky).
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - inner.left(), inner.right() - line.x1(), line.y1() - inner.top(),
                         inner.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool overlap(const QRectF& a, const QRectF& b) {
    return a.adjusted(kGraze, kGraze, -kGraze, -kGraze).intersects(b.adjusted(kGraze, kGraze, -kGraze, -kGraze));
}

// "(x1, y1)-(x2, y2)" in millimetres to a tenth.
QString corners(double x1, double y1, double x2, double y2) {
    return QString("(%1, %2)-(%3, %4)").arg(x1, 0, 'f', 1).arg(y1, 0, 'f', 1).arg(x2, 0, 'f', 1).arg(y2, 0, 'f', 1);
}

QString place(const QRectF& box) { return corners(box.left(), box.top(), box.right(), box.bottom()); }

QString lineText(const QLineF& l) { return "line " + corners(l.x1(), l.y1(), l.x2(), l.y2()); }

bool wholeMatch(const QString& pattern, const QString& text) {
    if (pattern.isEmpty()) return true;
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

bool allowed(const Page& page, const QString& text, Allowance::What what, const QString& other) {
    for (const Allowance& a : page.allowances)
        if ((a.what & what) && wholeMatch(a.text, text) && wholeMatch(a.other, other)) return true;
    return false;
}

struct Drawn {
    QString text;
    QRectF box;
};

}  // namespace

Font_Canvas::Font_Canvas(double dpi)
    : platform::RecordingCanvas(static_cast<int>(std::lround(210 / 25.4 * dpi)),
                                static_cast<int>(std::lround(297 / 25.4 * dpi)), dpi),
      device_(metricsDevice(dpi)) {
    // The fonts the page and printer canvases draw with.
    platform::installCountryFontSubstitutions();
    SetScaleMode(platform::vbMillimeters);
    SetScaleWidth(210);
    SetScaleHeight(297);
}

QSizeF Font_Canvas::measure(const QString& text, const platform::CanvasFont& font) const {
    return platform::Measure_Canvas_Text(text, font, const_cast<QImage*>(&device_));
}

std::optional<QRectF> Font_Canvas::measureInk(const QString& text, const platform::CanvasFont& font) const {
    return platform::Measure_Canvas_Ink(text, font, const_cast<QImage*>(&device_));
}

QRectF Ink_Box(const platform::CanvasOp& op, const platform::Canvas& canvas) {
    platform::installCountryFontSubstitutions();
    QImage& device = metricsDevice(canvas.DpiX());
    const QFontMetricsF fm(platform::toQFont(op.font), &device);
    QRectF ink = fm.tightBoundingRect(op.text);
    ink.translate(op.device.left(), op.device.top() + fm.ascent());
    const double mmX = 210.0 / canvas.DeviceWidth(), mmY = 297.0 / canvas.DeviceHeight();
    return {ink.left() * mmX, ink.top() * mmY, ink.width() * mmX, ink.height() * mmY};
}

QString Layout_Folder() { return QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/../tools/picgen/layouts/"); }

QString Picture_Of(const QString& file) {
    for (const char* ending : {" BLACK DE2.SVG", " BLACK.SVG", ".SVG", ".JPG"})
        if (file.endsWith(QLatin1String(ending))) {
            QString name = file.chopped(static_cast<qsizetype>(std::strlen(ending)));
            if (QLatin1String(ending) == QLatin1String(" BLACK DE2.SVG")) name += " DE2";
            return name;
        }
    return file;
}

QString Layout_File_Of(const QString& picture, const QString& country) {
    static std::map<std::pair<QString, QString>, QString> files;
    const auto key = std::make_pair(picture, country);
    if (auto it = files.find(key); it != files.end()) return it->second;
    QString found;
    for (const QFileInfo& f : QDir(Layout_Folder()).entryInfoList({"*.layout"}, QDir::Files)) {
        picgen::Picture_Layout layout;
        QString error;
        if (picgen::Read_Layout(f.filePath(), country, layout, error) && layout.name == picture &&
            picgen::Layout_In_Edition(layout, country))
            found = f.fileName();
    }
    return files[key] = found;
}

Background Background_Of(const picgen::Picture_Layout& layout, const QString& country) {
    Background bg;
    bg.name = layout.name;
    Font_Canvas canvas;
    picgen::Draw_Layout(layout, canvas, country, false,
                        [](const QString& section, const QString& key, const QString& text) {
                            return GetString_ofINI(section, key, text);
                        });
    for (const platform::CanvasOp& op : canvas.Ops()) {
        switch (op.kind) {
        case platform::CanvasOp::Line: bg.lines.emplace_back(op.x1, op.y1, op.x2, op.y2); break;
        case platform::CanvasOp::FilledBox: {
            // Ticks and strokes drawn as thin boxes are lines; fields are not.
            const double w = std::abs(op.x2 - op.x1), h = std::abs(op.y2 - op.y1);
            if (w <= 0.4) bg.lines.emplace_back((op.x1 + op.x2) / 2, op.y1, (op.x1 + op.x2) / 2, op.y2);
            else if (h <= 0.4) bg.lines.emplace_back(op.x1, (op.y1 + op.y2) / 2, op.x2, (op.y1 + op.y2) / 2);
            break;
        }
        case platform::CanvasOp::Box:
            bg.lines.emplace_back(op.x1, op.y1, op.x2, op.y1);
            bg.lines.emplace_back(op.x1, op.y2, op.x2, op.y2);
            bg.lines.emplace_back(op.x1, op.y1, op.x1, op.y2);
            bg.lines.emplace_back(op.x2, op.y1, op.x2, op.y2);
            break;
        case platform::CanvasOp::Text:
            if (!op.text.trimmed().isEmpty()) bg.captions.push_back({op.text, Ink_Box(op, canvas)});
            break;
        default: break;
        }
    }
    return bg;
}

Background Background_Of(const QString& layoutFile, const QString& country) {
    if (layoutFile.isEmpty()) return {};
    picgen::Picture_Layout layout;
    QString error;
    if (!picgen::Read_Layout(Layout_Folder() + layoutFile, country, layout, error)) {
        Background bg;
        bg.error = error;
        return bg;
    }
    return Background_Of(layout, country);
}

QStringList Problems(const Page& page) {
    QStringList problems;
    const QString where = page.name + " " + page.country + ": ";
    std::vector<Drawn> drawn, pictures, boxes;
    const double mmX = 210.0 / page.drawn->DeviceWidth(), mmY = 297.0 / page.drawn->DeviceHeight();
    for (const platform::CanvasOp& op : page.drawn->Ops()) {
        if (op.kind == platform::CanvasOp::Text && !op.text.trimmed().isEmpty())
            drawn.push_back({op.text, Ink_Box(op, *page.drawn)});
        if (op.kind == platform::CanvasOp::Image)
            pictures.push_back({op.text, QRectF(op.device.left() * mmX, op.device.top() * mmY,
                                                op.device.width() * mmX, op.device.height() * mmY)});
        if (op.kind == platform::CanvasOp::FilledBox || op.kind == platform::CanvasOp::Ellipse)
            boxes.push_back({QString(), QRectF(op.device.left() * mmX, op.device.top() * mmY,
                                               op.device.width() * mmX, op.device.height() * mmY)});
    }
    if (page.background && !page.background->error.isEmpty())
        problems << where + "the background cannot be read: " + page.background->error;
    // Bars and boxes the page paints over the background's captions.
    if (page.background)
        for (const Caption& c : page.background->captions)
            for (const Drawn& b : boxes)
                if (overlap(b.box, c.box) && !allowed(page, c.text, Allowance::Boxes, "")) {
                    problems << where + "background caption \"" + c.text + "\" at " + place(c.box) +
                                    " is painted over by a box or mark at " + place(b.box);
                    break;
                }

    // The background itself: its captions clear of its lines and of each other.
    if (page.background) {
        const std::vector<Caption>& captions = page.background->captions;
        for (size_t i = 0; i < captions.size(); ++i) {
            const QString what = where + "background caption \"" + captions[i].text + "\" at " + place(captions[i].box);
            for (const QLineF& line : page.background->lines)
                if (crosses(line, captions[i].box)) {
                    problems << what + " crosses the " + lineText(line);
                    break;
                }
            for (size_t j = i + 1; j < captions.size(); ++j)
                if (overlap(captions[i].box, captions[j].box))
                    problems << what + " overlaps the caption \"" + captions[j].text + "\"";
        }
    }
    const QRectF sheet(0, 0, 210, 297);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        const QString what = where + "\"" + d.text + "\" at " + place(d.box);
        if (!sheet.contains(d.box)) problems << what + " leaves the page";
        if (page.background) {
            for (const QLineF& line : page.background->lines)
                if (crosses(line, d.box) && !allowed(page, d.text, Allowance::Lines, "")) {
                    problems << what + " crosses the " + lineText(line);
                    break;
                }
            for (const Caption& c : page.background->captions)
                if (overlap(c.box, d.box) && !allowed(page, d.text, Allowance::Captions, c.text))
                    problems << what + " overlaps the caption \"" + c.text + "\" at " + place(c.box);
        }
        for (const Drawn& p : pictures)
            if (overlap(p.box, d.box) && !allowed(page, d.text, Allowance::Pictures, p.text))
                problems << what + " is covered by the picture \"" + p.text + "\" at " + place(p.box);
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& e = drawn[j];
            if (e.text == d.text && std::abs(e.box.left() - d.box.left()) < 0.01 &&
                std::abs(e.box.top() - d.box.top()) < 0.01)
                continue;  // printed twice in place
            if (overlap(e.box, d.box) && !allowed(page, d.text, Allowance::Texts, e.text) &&
                !allowed(page, e.text, Allowance::Texts, d.text))
                problems << what + " overlaps \"" + e.text + "\" at " + place(e.box);
        }
    }
    return problems;
}

}  // namespace layout_check
