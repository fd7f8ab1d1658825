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

// True when the pixels already are a page under a picture of `size` pixels:
// opaque, of that size, nothing but pixels. Drawn on white they would give the
// same pixels, at the cost of a page more and its filling.
bool isPage(const QImage& pixels, QSize size) {
    return pixels.size() == size && pixels.format() == QImage::Format_RGB32 && pixels.textKeys().isEmpty() &&
           !pixels.colorSpace().isValid();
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
    std::vector<Kept_Op> kept;
    kept.swap(kept_);
    // A picture set as the background first makes the page itself.
    const bool pictureFirst =
        !kept.empty() && kept.front().op.kind == CanvasOp::Background && !kept.front().picture.IsNull();
    if (!pictureFirst) image_ = blankImage(blankSize_.width(), blankSize_.height(), DpiX());
    for (Kept_Op& k : kept) {
        if (k.op.picture) k.op.picture = &k.picture;
        paint(k.op, k.backColor);
    }
}

// The page becomes the picture, at the canvas's resolution. A raster picture
// whose pixels already are such a page becomes it as it is (decoded for the page
// alone where nobody had it decoded, so drawing on it copies nothing), and Cls
// takes its pixels again; any other is drawn on white, and Cls goes back to that.
void RasterCanvas::setBackground(const Picture& picture) {
    const QSize size = picture.PixelSize();
    QImage pixels = picture.Image_To_Draw_On();
    if (isPage(pixels, size)) {
        backgroundPicture_ = picture;
        image_ = std::move(pixels);
    } else {
        background_ = blankImage(size.width(), size.height(), DpiX());
        QPainter p(&background_);
        picture.Draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
        p.end();
        image_ = background_;
    }
    setResolution(image_, DpiX());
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
    backgroundPicture_ = Picture();
    kept_.clear();
    made_ = false;
    image_ = blankImage(1, 1, DpiX());
    blankSize_ = QSize(width, height);
    resizeDevice(width, height, DpiX(), DpiY());
    changed();
}

std::optional<QRectF> RasterCanvas::measureInk(const QString& text, const CanvasFont& font) const {
    return Measure_Canvas_Ink(text, font, const_cast<QImage*>(&image_));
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
        background_ = QImage();
        backgroundPicture_ = Picture();
        if (!op.picture || op.picture->IsNull())
            image_.fill(vbColorToQColor(backColor));
        else
            setBackground(*op.picture);
        break;
    }
    case CanvasOp::Clear:
        flush();
        if (!backgroundPicture_.IsNull())
            setBackground(backgroundPicture_);
        else if (background_.isNull())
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
