#include "platform/raster_canvas.h"

#include "platform/canvas_painter.h"
#include "platform/fonts.h"

#include <cmath>

namespace platform {

namespace {

QImage blankImage(int width, int height, double dpi, QColor colour = Qt::white) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(colour);
    return image;
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height, double dpi) : Canvas(width, height, dpi, dpi) {
    installCountryFontSubstitutions();
    image_ = blankImage(width, height, dpi);
}

RasterCanvas::~RasterCanvas() { flush(); }

QPainter& RasterCanvas::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::TextAntialiasing);
    }
    return *painter_;
}

void RasterCanvas::flush() { painter_.reset(); }

const QImage& RasterCanvas::Image() {
    flush();
    return image_;
}

void RasterCanvas::Reset(int width, int height) {
    flush();
    picture_ = Picture();
    background_ = QImage();
    image_ = blankImage(width, height, DpiX());
    resizeDevice(width, height, DpiX(), DpiY());
    changed();
}

QSizeF RasterCanvas::measure(const QString& text, const CanvasFont& font) const {
    return Measure_Canvas_Text(text, font, const_cast<QImage*>(&image_));
}

void RasterCanvas::render(const CanvasOp& op) {
    switch (op.kind) {
    case CanvasOp::Background: {
        flush();
        if (!op.picture || op.picture->IsNull()) {
            background_ = QImage();
            image_.fill(vbColorToQColor(BackColor()));
        } else {
            const QSize size = op.picture->PixelSize();
            image_ = blankImage(size.width(), size.height(), DpiX());
            QPainter p(&image_);
            op.picture->Draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
            p.end();
            background_ = image_;
            resizeDevice(image_.width(), image_.height(), DpiX(), DpiY());
        }
        break;
    }
    case CanvasOp::Clear:
        flush();
        if (background_.isNull())
            image_.fill(vbColorToQColor(op.color));
        else
            image_ = background_;
        break;
    case CanvasOp::NewPage:
    case CanvasOp::EndDoc:
    case CanvasOp::KillDoc:
    case CanvasOp::Note:
        return;
    default:
        Paint_Canvas_Op(painter(), op);
        break;
    }
    changed();
}

}  // namespace platform
