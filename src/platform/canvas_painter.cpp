#include "platform/canvas_painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace platform {

namespace {

Qt::PenStyle penStyle(int16_t drawStyle) {
    switch (drawStyle) {
    case vbDash: return Qt::DashLine;
    case vbDot: return Qt::DotLine;
    case vbDashDot: return Qt::DashDotLine;
    case vbDashDotDot: return Qt::DashDotDotLine;
    case vbInvisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QPen linePen(const CanvasOp& op) {
    QPen pen(vbColorToQColor(op.color));
    pen.setWidthF(op.drawWidth);
    pen.setStyle(penStyle(op.drawStyle));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The pens of the calls are kept while the calls keep their colour, width and
// style, and set on the painter only where it holds another: a graph draws
// thousands of lines and texts in one colour, and a pen made and set for each
// costs more than a short line.
const QPen& Line_Pen(const CanvasOp& op) {
    thread_local QPen pen;
    thread_local VbColor color = 0;
    thread_local int width = -1;
    thread_local int16_t style = 0;
    if (width != op.drawWidth || color != op.color || style != op.drawStyle) {
        pen = linePen(op);
        color = op.color, width = op.drawWidth, style = op.drawStyle;
    }
    return pen;
}

// The pen a text is drawn in: its colour, as QPainter::setPen(QColor) makes it.
const QPen& Text_Pen(VbColor color) {
    thread_local QPen pen;
    thread_local VbColor kept = 0;
    thread_local bool made = false;
    if (!made || kept != color) pen = QPen(vbColorToQColor(color)), kept = color, made = true;
    return pen;
}

// Equal pens kept share their data: most comparisons end at two pointers.
void Use_Pen(QPainter& p, const QPen& pen) {
    if (!(p.pen() == pen)) p.setPen(pen);
}

QBrush fillBrush(const CanvasOp& op) {
    const QColor c = vbColorToQColor(op.fillColor);
    switch (op.fillStyle) {
    case vbFSSolid: return QBrush(c);
    case vbHorizontalLine: return QBrush(c, Qt::HorPattern);
    case vbVerticalLine: return QBrush(c, Qt::VerPattern);
    case vbUpwardDiagonal: return QBrush(c, Qt::BDiagPattern);
    case vbDownwardDiagonal: return QBrush(c, Qt::FDiagPattern);
    case vbCross: return QBrush(c, Qt::CrossPattern);
    case vbDiagonalCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return Qt::NoBrush;
    }
}

// Qt angles: sixteenths of a degree, counter-clockwise from three o'clock, as
// the runtime's radians are.
int qtAngle(double radians) { return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16)); }

// ---- texts drawn again ----
//
// A text drawn a second time in one font on one picture is drawn from its laid
// out glyphs, kept, rather than laid out and shaped again: a graph prints the same
// few values at thousands of points. The glyphs are those the text's own drawing
// places (their positions measured from the baseline), so the pixels are the same.
// Kept only where that holds: on pictures (a PDF also carries the characters of a
// drawn text), in fonts without lines, for texts of one left-to-right line in
// sizes whose glyphs the picture's glyph cache holds.

struct Kept_Text {
    enum State { SeenOnce, LaidOut, Refused } state = SeenOnce;
    QList<QGlyphRun> runs;
};

bool Text_Can_Be_Kept(const QString& text) {
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (u < 0x20 || u == 0x7F) return false;
        switch (ch.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDF:
        case QChar::DirPDI: return false;
        default: break;
        }
    }
    return true;
}

Kept_Text Lay_Out_Text(const QString& text, const QFont& font, QPaintDevice* device) {
    Kept_Text kept;
    kept.state = Kept_Text::Refused;
    if (!Text_Can_Be_Kept(text)) return kept;
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return kept;
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();  // lays the line out, without a width
    if (layout.lineCount() != 1 || layout.lineAt(0).textLength() != text.size()) return kept;
    kept.runs = layout.glyphRuns();
    // Positions from the baseline, so that a run is drawn at the point the text is.
    const qreal ascent = layout.lineAt(0).ascent();
    for (QGlyphRun& run : kept.runs) {
        if (run.underline() || run.overline() || run.strikeOut()) {
            kept.runs.clear();
            return kept;
        }
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions) at.ry() -= ascent;
        run.setPositions(positions);
    }
    kept.state = Kept_Text::LaidOut;
    return kept;
}

// Glyphs larger than this many pixels are not drawn from the glyph cache, and a
// drawn text takes another road there.
constexpr double kMostKeptTextPixels = 48;

// ---- fonts made once ----
//
// A canvas font on devices of one kind and resolution is made once: its Qt font,
// metrics and ascent, with the widths and inks of the texts measured in it and
// the texts drawn in it. A sheet goes back and forth between a few fonts (a bold
// label, a plain value) and every one keeps its work. Bounded: past so many
// fonts or texts the kept ones go.
struct Device_Font {
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;
    double ascent = 0;
    bool keepsTexts = false;
    QHash<QString, double> widths;
    QHash<QString, QRectF> inks;
    QHash<QString, Kept_Text> texts;  // seen once in this font (no glyphs yet) and seen again
};

struct Device_Font_Key {
    CanvasFont font;
    int dpi;
    int devType;
    bool operator==(const Device_Font_Key&) const = default;
};

constexpr size_t kKeptFonts = 64;
constexpr int kKeptTexts = 4096;

Device_Font& Font_On(const CanvasFont& font, QPaintDevice* device) {
    thread_local std::vector<std::pair<Device_Font_Key, std::unique_ptr<Device_Font>>> fonts;
    thread_local size_t last = 0;
    const Device_Font_Key key{font, device ? device->logicalDpiY() : 0, device ? device->devType() : -1};
    if (last < fonts.size() && fonts[last].first == key) return *fonts[last].second;
    for (size_t k = 0; k < fonts.size(); ++k)
        if (fonts[k].first == key) return *fonts[last = k].second;
    if (fonts.size() >= kKeptFonts) fonts.clear();
    auto made = std::make_unique<Device_Font>();
    made->font = toQFont(font);
    made->metrics = device ? std::make_unique<QFontMetricsF>(made->font, device)
                           : std::make_unique<QFontMetricsF>(made->font);
    made->ascent = made->metrics->ascent();
    made->keepsTexts = device && device->devType() == QInternal::Image && !font.underline && !font.strikethru &&
                       font.size * key.dpi / 72.0 <= kMostKeptTextPixels;
    fonts.emplace_back(key, std::move(made));
    last = fonts.size() - 1;
    return *fonts.back().second;
}

// ---- stamped circles ----
//
// A small whole circle of a canvas that stamps its circles (the points of a
// graph) is a kept picture of the circle, drawn once for each place within a
// pixel to 1/kStampSteps of a pixel and laid over the picture, rather than an
// outline and a fill drawn each time. Its edge lies up to 1/(2 kStampSteps) of a
// pixel from the drawn circle's, and its pixels are laid on in one pass where the
// drawn circle lays fill and outline on one after the other, so pixels of the rim
// can differ from a drawn circle's by a few levels.
constexpr int kStampSteps = 16;
constexpr double kMostStampedPixels = 16;

struct Stamp_Key {
    VbColor color, fillColor;
    int drawWidth;
    int16_t fillStyle;
    qint64 width, height;  // in 1/1024 pixel
    int stepX, stepY;
    bool operator==(const Stamp_Key&) const = default;
};

size_t qHash(const Stamp_Key& k, size_t seed = 0) {
    return qHashMulti(seed, k.color, k.fillColor, k.drawWidth, k.fillStyle, k.width, k.height, k.stepX, k.stepY);
}

bool Stampable(const QPainter& p, const CanvasOp& op) {
    return op.stamped && op.startAngle == 0 && op.endAngle == 0 && op.drawStyle == vbSolid &&
           (op.fillStyle == vbFSSolid || op.fillStyle == vbFSTransparent) && op.device.width() <= kMostStampedPixels &&
           op.device.height() <= kMostStampedPixels && p.device() && p.device()->devType() == QInternal::Image &&
           p.transform().type() == QTransform::TxNone;
}

// The whole pixel at or left of `at` and the step of the rest.
void Pixel_And_Step(double at, int& pixel, int& step) {
    const double whole = std::floor(at);
    pixel = static_cast<int>(whole);
    step = static_cast<int>(std::lround((at - whole) * kStampSteps));
    if (step == kStampSteps) ++pixel, step = 0;
}

void Stamp_Circle(QPainter& p, const CanvasOp& op) {
    thread_local QHash<Stamp_Key, QImage> stamps;
    constexpr int kKeptStamps = 4096;
    int x = 0, y = 0;
    Stamp_Key key{op.color, op.fillColor, op.drawWidth, op.fillStyle, std::llround(op.device.width() * 1024),
                  std::llround(op.device.height() * 1024), 0, 0};
    Pixel_And_Step(op.device.left(), x, key.stepX);
    Pixel_And_Step(op.device.top(), y, key.stepY);
    // Room for the outline's half width and its smoothing around the circle.
    const int margin = op.drawWidth + 1;
    auto stamp = stamps.constFind(key);
    if (stamp == stamps.constEnd()) {
        if (stamps.size() >= kKeptStamps) stamps.clear();
        const QSize size(static_cast<int>(std::ceil(op.device.width())) + 2 * margin + 1,
                         static_cast<int>(std::ceil(op.device.height())) + 2 * margin + 1);
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter on(&picture);
        on.setRenderHint(QPainter::Antialiasing);
        on.setPen(linePen(op));
        on.setBrush(fillBrush(op));
        on.drawEllipse(QRectF(margin + static_cast<double>(key.stepX) / kStampSteps,
                              margin + static_cast<double>(key.stepY) / kStampSteps, op.device.width(),
                              op.device.height()));
        on.end();
        stamp = stamps.insert(key, picture);
    }
    p.drawImage(QPoint(x - margin, y - margin), *stamp);
}

}  // namespace

QSizeF Measure_Canvas_Text(const QString& text, const CanvasFont& font, QPaintDevice* device) {
    // The widths of the texts are kept with their font: a graph measures the
    // same few values at thousands of points.
    Device_Font& f = Font_On(font, device);
    auto kept = f.widths.constFind(text);
    if (kept == f.widths.constEnd()) {
        if (f.widths.size() >= kKeptTexts) f.widths.clear();
        kept = f.widths.insert(text, f.metrics->horizontalAdvance(text));
    }
    return {*kept, f.metrics->height()};
}

QRectF Measure_Canvas_Ink(const QString& text, const CanvasFont& font, QPaintDevice* device) {
    Device_Font& f = Font_On(font, device);
    auto kept = f.inks.constFind(text);
    if (kept == f.inks.constEnd()) {
        if (f.inks.size() >= kKeptTexts) f.inks.clear();
        kept = f.inks.insert(text, f.metrics->tightBoundingRect(text).translated(0, f.ascent));
    }
    return *kept;
}

void Paint_Canvas_Op(QPainter& p, const CanvasOp& op) {
    switch (op.kind) {
    case CanvasOp::Text: {
        QPaintDevice* device = p.device();
        Device_Font& f = Font_On(op.font, device);
        if (!(p.font() == f.font)) p.setFont(f.font);
        Use_Pen(p, Text_Pen(op.color));
        const QPointF baseline(op.device.left(), op.device.top() + f.ascent);
        if (f.keepsTexts && p.transform().type() == QTransform::TxNone) {
            auto kept = f.texts.find(op.text);
            if (kept == f.texts.end()) {
                if (f.texts.size() >= kKeptTexts) f.texts.clear();
                f.texts.insert(op.text, Kept_Text{});
            } else {
                if (kept->state == Kept_Text::SeenOnce) *kept = Lay_Out_Text(op.text, f.font, device);
                if (kept->state == Kept_Text::LaidOut) {
                    for (const QGlyphRun& run : kept->runs) p.drawGlyphRun(baseline, run);
                    break;
                }
            }
        }
        p.drawText(baseline, op.text);
        break;
    }
    case CanvasOp::Line:
        Use_Pen(p, Line_Pen(op));
        if (op.from == op.to)
            p.drawPoint(op.from);
        else
            p.drawLine(op.from, op.to);
        break;
    case CanvasOp::Box:
        Use_Pen(p, Line_Pen(op));
        p.setBrush(fillBrush(op));
        p.drawRect(op.device);
        p.setBrush(Qt::NoBrush);
        break;
    case CanvasOp::FilledBox:
        p.fillRect(op.device, vbColorToQColor(op.color));
        break;
    case CanvasOp::Ellipse: {
        if (Stampable(p, op)) {
            Stamp_Circle(p, op);
            break;
        }
        // Pen, brush and the smoothing hint are put back by hand: a save and
        // restore of the whole painter state costs more than the circle of a
        // graph point.
        const bool smooth = p.testRenderHint(QPainter::Antialiasing);
        const QPen pen = p.pen();
        const QBrush brush = p.brush();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(linePen(op));
        p.setBrush(fillBrush(op));
        if (op.startAngle == 0 && op.endAngle == 0) {
            p.drawEllipse(op.device);
        } else {
            const int start = qtAngle(std::abs(op.startAngle));
            int span = qtAngle(std::abs(op.endAngle)) - start;
            if (span <= 0) span += 360 * 16;
            if (op.startAngle < 0 || op.endAngle < 0)
                p.drawPie(op.device, start, span);
            else
                p.drawArc(op.device, start, span);
        }
        p.setBrush(brush);
        p.setPen(pen);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        break;
    }
    case CanvasOp::Point: {
        const double w = std::max(1, op.drawWidth);
        p.fillRect(QRectF(op.from.x() - w / 2, op.from.y() - w / 2, w, w), vbColorToQColor(op.color));
        break;
    }
    case CanvasOp::Image:
        if (op.picture) op.picture->Draw(p, op.device);
        break;
    default:
        break;
    }
}

}  // namespace platform
