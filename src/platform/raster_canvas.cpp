#include "platform/raster_canvas.h"

#include "platform/canvas_painter.h"
#include "platform/fonts.h"

#include <QColorSpace>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>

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

namespace {

// ---- pages drawn once ----
//
// A page whose calls are those of a page made before (the same calls in the
// same order, on the same blank or the same pictures, at the same size and
// resolution) is that page: the picture made then is taken again instead of
// decoding the background and painting every call anew. A sheet window opened
// again on an unchanged measurement draws its pages once. A picture is known by
// its file as it stands (its size and time of change) or by its pixels: a
// picture made anew with the same pixels (the condensed growth chart) is the same.
struct Picture_Key {
    QString name;
    qint64 size = -1, inode = 0, changedSeconds = 0, changedNanoseconds = 0;
    QImage pixels;  // shared with the picture; compared by content
    bool operator==(const Picture_Key& other) const {
        return name == other.name && size == other.size && inode == other.inode &&
               changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds &&
               pixels == other.pixels;
    }
};

Picture_Key keyOf(const Picture& picture) {
    Picture_Key key;
    if (picture.IsNull()) return key;
    key.name = picture.Name();
    struct stat file {};
    if (!key.name.isEmpty() && ::stat(QFile::encodeName(key.name).constData(), &file) == 0 && S_ISREG(file.st_mode)) {
        key.size = file.st_size;
        key.inode = static_cast<qint64>(file.st_ino);
        key.changedSeconds = file.st_mtim.tv_sec;
        key.changedNanoseconds = file.st_mtim.tv_nsec;
    } else if (!picture.IsVector()) {
        key.pixels = picture.Image();
    }
    return key;
}

bool sameCall(const CanvasOp& a, const CanvasOp& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.device == b.device &&
           a.from == b.from && a.to == b.to && a.startAngle == b.startAngle && a.endAngle == b.endAngle &&
           a.text == b.text && a.color == b.color && a.font == b.font && a.fillStyle == b.fillStyle &&
           a.fillColor == b.fillColor && a.drawWidth == b.drawWidth && a.drawStyle == b.drawStyle &&
           a.stamped == b.stamped;
}

struct Page_Call {
    CanvasOp op;  // its picture pointer is not kept: the picture is known by its key
    Picture_Key picture;
    VbColor backColor;
};

struct Made_Page {
    QSize blank;
    double dpi;
    std::vector<Page_Call> calls;
    QImage image, background;
    Picture backgroundPicture;
};

constexpr size_t kMadePages = 8;

std::vector<Made_Page>& madePages() {
    thread_local std::vector<Made_Page> pages;
    return pages;
}

}  // namespace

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
    // The same calls as a page made before: that page. Only pages on a
    // background picture are kept (the sheets' pages, the export picture).
    std::vector<Page_Call> calls;
    if (pictureFirst) calls.reserve(kept.size());
    for (const Kept_Op& k : kept) {
        if (!pictureFirst) break;
        calls.push_back({k.op, keyOf(k.picture), k.backColor});
        calls.back().op.picture = nullptr;
    }
    const auto sameCalls = [&](const Made_Page& page) {
        if (page.blank != blankSize_ || page.dpi != DpiX() || page.calls.size() != calls.size()) return false;
        for (size_t k = 0; k < calls.size(); ++k) {
            const Page_Call& a = page.calls[k];
            const Page_Call& b = calls[k];
            if (a.backColor != b.backColor || !(a.picture == b.picture) || !sameCall(a.op, b.op)) return false;
        }
        return true;
    };
    std::vector<Made_Page>& pages = madePages();
    for (auto page = pages.begin(); pictureFirst && page != pages.end(); ++page) {
        if (!sameCalls(*page)) continue;
        image_ = page->image;
        background_ = page->background;
        backgroundPicture_ = page->backgroundPicture;
        std::rotate(pages.begin(), page, page + 1);  // the most recent first
        return;
    }
    if (!pictureFirst) image_ = blankImage(blankSize_.width(), blankSize_.height(), DpiX());
    for (Kept_Op& k : kept) {
        if (k.op.picture) k.op.picture = &k.picture;
        paint(k.op, k.backColor);
    }
    if (!pictureFirst) return;
    flush();
    if (pages.size() >= kMadePages) pages.pop_back();
    pages.insert(pages.begin(), Made_Page{blankSize_, DpiX(), std::move(calls), image_, background_, backgroundPicture_});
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
