#include "platform/canvas_painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <memory>
#include <numbers>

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

}  // namespace

QSizeF Measure_Canvas_Text(const QString& text, const CanvasFont& font, QPaintDevice* device) {
    // Metrics of the last font are kept: the sheets measure many texts in one font.
    thread_local CanvasFont lastFont;
    thread_local QPaintDevice* lastDevice = nullptr;
    thread_local int lastDpi = 0;
    thread_local std::unique_ptr<QFontMetricsF> metrics;
    // and so are the widths of the texts measured in it (a graph measures the
    // same few values at thousands of points), up to a bound.
    thread_local QHash<QString, double> widths;
    constexpr int kKeptWidths = 4096;
    const int dpi = device ? device->logicalDpiY() : 0;
    if (!metrics || !(lastFont == font) || lastDevice != device || lastDpi != dpi) {
        metrics = device ? std::make_unique<QFontMetricsF>(toQFont(font), device)
                         : std::make_unique<QFontMetricsF>(toQFont(font));
        lastFont = font, lastDevice = device, lastDpi = dpi;
        widths.clear();
    }
    auto kept = widths.constFind(text);
    if (kept == widths.constEnd()) {
        if (widths.size() >= kKeptWidths) widths.clear();
        kept = widths.insert(text, metrics->horizontalAdvance(text));
    }
    return {*kept, metrics->height()};
}

void Paint_Canvas_Op(QPainter& p, const CanvasOp& op) {
    switch (op.kind) {
    case CanvasOp::Text: {
        // The font and its ascent are kept while the texts come in one font on
        // one device: a graph prints a value at each of thousands of points.
        thread_local CanvasFont lastFont;
        thread_local QPaintDevice* lastDevice = nullptr;
        thread_local int lastDpi = 0;
        thread_local std::unique_ptr<QFont> font;
        thread_local double ascent = 0;
        QPaintDevice* device = p.device();
        const int dpi = device ? device->logicalDpiY() : 0;
        if (!font || !(lastFont == op.font) || lastDevice != device || lastDpi != dpi) {
            font = std::make_unique<QFont>(toQFont(op.font));
            ascent = QFontMetricsF(*font, device).ascent();
            lastFont = op.font, lastDevice = device, lastDpi = dpi;
        }
        if (!(p.font() == *font)) p.setFont(*font);
        p.setPen(vbColorToQColor(op.color));
        p.drawText(QPointF(op.device.left(), op.device.top() + ascent), op.text);
        break;
    }
    case CanvasOp::Line:
        p.setPen(linePen(op));
        if (op.from == op.to)
            p.drawPoint(op.from);
        else
            p.drawLine(op.from, op.to);
        break;
    case CanvasOp::Box:
        p.setPen(linePen(op));
        p.setBrush(fillBrush(op));
        p.drawRect(op.device);
        p.setBrush(Qt::NoBrush);
        break;
    case CanvasOp::FilledBox:
        p.fillRect(op.device, vbColorToQColor(op.color));
        break;
    case CanvasOp::Ellipse: {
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
