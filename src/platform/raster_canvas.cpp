#include "platform/raster_canvas.h"

#include "platform/canvas_painter.h"
#include "platform/fonts.h"

#include <QColorSpace>

#include <cmath>

namespace platform {

namespace {

void setResolution(QImage& image, double dpi) {
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    // Set only where it differs: setting it on shared pixels copies them.
    if (image.dotsPerMeterX() != dotsPerMeter) image.setDotsPerMeterX(dotsPerMeter);
    if (image.dotsPerMeterY() != dotsPerMeter) image.setDotsPerMeterY(dotsPerMeter);
}

QImage blankImage(int width, int height, double dpi, QColor colour = Qt::white) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    setResolution(image, dpi);
    image.fill(colour);
    return image;
}

// The page under a background of `size` pixels. A raster picture that already is
// such a page (opaque, of that size, nothing but pixels) is taken as it is, its
// pixels shared until the page is drawn on: drawn on white it would give the same
// pixels, at the cost of a page more and its filling. Any other is drawn on white.
QImage backgroundPage(const Picture& picture, QSize size, double dpi) {
    if (!picture.IsVector()) {
        const QImage& decoded = picture.Image();
        if (decoded.size() == size && decoded.format() == QImage::Format_RGB32 && decoded.textKeys().isEmpty() &&
            !decoded.colorSpace().isValid()) {
            QImage page = decoded;
            setResolution(page, dpi);
            return page;
        }
    }
    QImage page = blankImage(size.width(), size.height(), dpi);
    QPainter p(&page);
    picture.Draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return page;
}

}  // namespace

// Kept calls beyond this many are painted at once, so that a canvas drawn on
// for long without being looked at holds an image rather than its calls.
constexpr size_t kMostKeptOps = 20000;

RasterCanvas::RasterCanvas(int width, int height, double dpi) : Canvas(width, height, dpi, dpi) {
    installCountryFontSubstitutions();
    image_ = blankImage(1, 1, dpi);
    blankSize_ = QSize(width, height);
}

RasterCanvas::~RasterCanvas() { flush(); }

void RasterCanvas::makeImage() {
    if (made_) return;
    made_ = true;
    image_ = blankImage(blankSize_.width(), blankSize_.height(), DpiX());
    std::vector<Kept_Op> kept;
    kept.swap(kept_);
    for (Kept_Op& k : kept) {
        if (k.op.picture) k.op.picture = &k.picture;
        paint(k.op, k.backColor);
    }
}

QPainter& RasterCanvas::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::TextAntialiasing);
    }
    return *painter_;
}

void RasterCanvas::flush() { painter_.reset(); }

const QImage& RasterCanvas::Image() {
    makeImage();
    flush();
    return image_;
}

void RasterCanvas::Reset(int width, int height) {
    flush();
    picture_ = Picture();
    background_ = QImage();
    kept_.clear();
    made_ = false;
    image_ = blankImage(1, 1, DpiX());
    blankSize_ = QSize(width, height);
    resizeDevice(width, height, DpiX(), DpiY());
    changed();
}

QSizeF RasterCanvas::measure(const QString& text, const CanvasFont& font) const {
    return Measure_Canvas_Text(text, font, const_cast<QImage*>(&image_));
}

void RasterCanvas::render(const CanvasOp& op) {
    switch (op.kind) {
    case CanvasOp::NewPage:
    case CanvasOp::EndDoc:
    case CanvasOp::KillDoc:
    case CanvasOp::Note:
        return;
    default:
        break;
    }
    // A background sets the device's size at once: the calls after it are placed on it.
    if (op.kind == CanvasOp::Background && op.picture && !op.picture->IsNull()) {
        const QSize size = op.picture->PixelSize();
        resizeDevice(std::max(1, size.width()), std::max(1, size.height()), DpiX(), DpiY());
    }
    if (made_) {
        paint(op, BackColor());
    } else {
        kept_.push_back({op, op.picture ? *op.picture : Picture(), BackColor()});
        if (kept_.size() >= kMostKeptOps) makeImage();
    }
    changed();
}

void RasterCanvas::paint(const CanvasOp& op, VbColor backColor) {
    switch (op.kind) {
    case CanvasOp::Background: {
        flush();
        if (!op.picture || op.picture->IsNull()) {
            background_ = QImage();
            image_.fill(vbColorToQColor(backColor));
        } else {
            image_ = backgroundPage(*op.picture, op.picture->PixelSize(), DpiX());
            background_ = image_;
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
    default:
        Paint_Canvas_Op(painter(), op);
        break;
    }
}

}  // namespace platform
