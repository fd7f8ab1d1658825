/*
 * Turns drawing calls in scale units into CanvasOp records and hands each to the back end's
 * render(). A call copies the current pen, fill and font through stateOp() and adds its place in
 * pixels through ToDevice(); text and shape calls also move the current point. Text is measured in
 * the same drawnFont() it is drawn in, so layout and output agree. The conversions use the scale
 * and device size of the moment, so the scale has to be set before anything is measured or drawn.
 */
#include "platform/canvas.h"

#include <QColor>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace platform {

QColor vbColorToQColor(VbColor color) {
    // Red is the low byte: 0x0000FF gives QColor(255, 0, 0).
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
                  static_cast<int>(color >> 16 & 0xFF));
}

QFont toQFont(const CanvasFont& font) {
    QFont f(font.name);
    // Qt accepts only point sizes above 0, so zero or a negative size becomes 1 point.
    f.setPointSizeF(font.size > 0 ? font.size : 1);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethru);
    return f;
}

namespace {

// Units of a scale mode in one inch, horizontally and vertically.
bool unitsPerInch(int16_t mode, double& x, double& y) {
    switch (mode) {
    case vbTwips: x = y = 1440; return true;
    case vbPoints: x = y = 72; return true;
    case vbCharacters: x = 12, y = 6; return true;  // 120 x 240 twips a character
    case vbInches: x = y = 1; return true;
    case vbMillimeters: x = y = 25.4; return true;
    case vbCentimeters: x = y = 2.54; return true;
    // Pixels and the user scale have no fixed size in inches; x and y are left as they were.
    default: return false;
    }
}

}  // namespace

Canvas::Canvas(int width, int height, double dpiX, double dpiY)
    : deviceWidth_(width), deviceHeight_(height), dpiX_(dpiX), dpiY_(dpiY) {
    applyUnitScale();
}

Canvas::~Canvas() = default;

void Canvas::applyUnitScale() {
    // A unit scale starts at the top-left corner, so an origin left over from a user scale is
    // dropped.
    scaleLeft_ = scaleTop_ = 0;
    double ux = 0, uy = 0;
    if (unitsPerInch(scaleMode_, ux, uy)) {
        // Pixels to inches to units: 2100 pixels at 254 dpi in millimetres give 2100 / 254 * 25.4
        // = 210.
        scaleWidth_ = deviceWidth_ / dpiX_ * ux;
        scaleHeight_ = deviceHeight_ / dpiY_ * uy;
    } else {  // pixels
        scaleWidth_ = deviceWidth_;
        scaleHeight_ = deviceHeight_;
    }
}

void Canvas::SetScaleMode(int16_t mode) {
    scaleMode_ = mode;
    if (mode != vbUser) applyUnitScale();
}

void Canvas::SetScaleLeft(double v) { scaleMode_ = vbUser, scaleLeft_ = v; }
void Canvas::SetScaleTop(double v) { scaleMode_ = vbUser, scaleTop_ = v; }
void Canvas::SetScaleWidth(double v) {
    // ToDevice divides by the width, so 0 is refused and the mode stays as it was too.
    if (v == 0) return;
    scaleMode_ = vbUser, scaleWidth_ = v;
}
void Canvas::SetScaleHeight(double v) {
    // Refused for the same reason as a zero width, here for the vertical division.
    if (v == 0) return;
    scaleMode_ = vbUser, scaleHeight_ = v;
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    // An empty range would make a zero width or height; the whole call is then ignored. A reversed
    // range is allowed: with y1 = 100 and y2 = 0 the height is -100, y = 100 falls on the top edge
    // and y = 0 on the bottom.
    if (x1 == x2 || y1 == y2) return;
    scaleMode_ = vbUser;
    scaleLeft_ = x1, scaleTop_ = y1, scaleWidth_ = x2 - x1, scaleHeight_ = y2 - y1;
}

void Canvas::resizeDevice(int width, int height, double dpiX, double dpiY) {
    deviceWidth_ = width, deviceHeight_ = height, dpiX_ = dpiX, dpiY_ = dpiY;
    // A user scale keeps its numbers, so the same coordinates spread over the new device size.
    if (scaleMode_ != vbUser) applyUnitScale();
}

void Canvas::SetPaperMm(QSizeF paperMm) { paperMm_ = paperMm; }

double Canvas::TypeScale() const {
    if (scaleMode_ != vbUser || paperMm_.isEmpty() || dpiX_ <= 0 || dpiY_ <= 0) return 1;
    // Device size in millimetres against the paper. 4800 pixels at 600 dpi are 203.2 mm, on 210 mm
    // paper 0.968; 6600 pixels down are 279.4 mm, on 297 mm 0.941. The smaller, 0.941, is used,
    // and 9 point type is drawn at about 8.5.
    const double across = deviceWidth_ / dpiX_ * 25.4 / paperMm_.width();
    const double down = deviceHeight_ / dpiY_ * 25.4 / paperMm_.height();
    const double factor = std::min(across, down);
    // Type is only ever shrunk; a device as large as the paper or larger keeps the size.
    return factor > 0 && factor < 1 ? factor : 1;
}

CanvasFont Canvas::drawnFont() const {
    const double factor = TypeScale();
    if (factor == 1) return font_;
    CanvasFont font = font_;
    font.size *= factor;
    return font;
}

// The result is negative in a scale that runs backwards, so the text functions take its absolute
// value.
double Canvas::PixelsToScaleX(double pixels) const { return pixels * scaleWidth_ / deviceWidth_; }
double Canvas::PixelsToScaleY(double pixels) const { return pixels * scaleHeight_ / deviceHeight_; }

QPointF Canvas::ToDevice(double x, double y) const {
    // The exact inverse needs scaleWidth_ and scaleHeight_ other than 0, which the setters keep.
    return {(x - scaleLeft_) * deviceWidth_ / scaleWidth_, (y - scaleTop_) * deviceHeight_ / scaleHeight_};
}

CanvasOp Canvas::stateOp(CanvasOp::Kind kind) const {
    CanvasOp op;
    op.kind = kind;
    op.color = foreColor_;
    // The font at the type scale, not font_ itself, so that back ends need not apply the factor
    // again.
    op.font = drawnFont();
    op.fillStyle = fillStyle_;
    op.fillColor = fillColor_;
    op.drawWidth = drawWidth_;
    op.drawStyle = drawStyle_;
    return op;
}

QRectF Canvas::deviceBox(double x1, double y1, double x2, double y2, bool atLeastOnePixel) const {
    // Corners may come in any order, and a reversed scale swaps them as well; normalized() makes
    // width and height positive.
    QRectF r = QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized();
    if (atLeastOnePixel) {
        // Widened to the right and downwards; the top-left corner stays.
        if (r.width() < 1) r.setWidth(1);
        if (r.height() < 1) r.setHeight(1);
    }
    return r;
}

// ---- text ----

double Canvas::TextWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : text.split('\n')) {
        QString l = line;
        // A CR LF pair leaves its carriage return at the end of the line after the split; it must
        // not count in the width.
        if (l.endsWith('\r')) l.chop(1);
        widest = std::max(widest, measure(l, drawnFont()).width());
    }
    return std::abs(PixelsToScaleX(widest));
}

double Canvas::TextHeight(const QString& text) const {
    // A line feed at the end counts as one more line: "a" followed by one is two lines high, and
    // empty text is one.
    const int lines = static_cast<int>(text.count('\n')) + 1;
    return std::abs(PixelsToScaleY(measure(QStringLiteral("X"), drawnFont()).height() * lines));
}

std::optional<QRectF> Canvas::TextInk(const QString& text) const {
    const std::optional<QRectF> ink = measureInk(text, drawnFont());
    if (!ink) return std::nullopt;
    // Widths and heights as TextWidth gives them (a scale may run either way).
    const double sx = std::abs(PixelsToScaleX(1)), sy = std::abs(PixelsToScaleY(1));
    return QRectF(ink->left() * sx, ink->top() * sy, ink->width() * sx, ink->height() * sy);
}

std::optional<QRectF> Canvas::measureInk(const QString&, const CanvasFont&) const { return std::nullopt; }

void Canvas::Print(const QString& text) {
    // One line, the most common: no split (a graph prints thousands of values),
    // and its height is the one its own measure gives.
    if (!text.contains('\n')) {
        // The height must be added before currentX_ is reset, as the line is drawn at the old
        // position.
        currentY_ += printLine(text, currentX_, currentY_);
        currentX_ = scaleLeft_;
        return;
    }
    const QStringList lines = text.split('\n');
    double y = currentY_;
    // Only the first line starts at the current point; the following ones start at the left edge
    // of the scale.
    for (int i = 0; i < lines.size(); ++i) y += printLine(lines[i], i == 0 ? currentX_ : scaleLeft_, y);
    currentX_ = scaleLeft_;
    currentY_ = y;
}

double Canvas::printLine(QString line, double x, double y) {
    if (line.endsWith('\r')) line.chop(1);
    // A blank line draws nothing but still takes a line's height. The carriage return is removed
    // first, so a line holding nothing else counts as blank.
    if (line.isEmpty()) return TextHeight();
    CanvasOp op = stateOp(CanvasOp::Text);
    op.x1 = x, op.y1 = y;
    const QSizeF size = measure(line, drawnFont());
    const double lineHeight = std::abs(PixelsToScaleY(size.height()));
    // Moved only after measuring, since the line is empty or unspecified afterwards.
    op.text = std::move(line);
    // The corner is converted from scale units, but the size is already in pixels and must not be
    // converted again.
    op.device = QRectF(ToDevice(x, y), size);
    op.x2 = x + std::abs(PixelsToScaleX(size.width()));
    op.y2 = y + lineHeight;
    render(op);
    return lineHeight;
}

void Canvas::PrintInline(const QString& text) {
    if (text.isEmpty()) return;
    CanvasOp op = stateOp(CanvasOp::Text);
    op.x1 = currentX_, op.y1 = currentY_;
    op.text = text;
    // The text is measured and drawn in one piece, without splitting at line feeds as Print does.
    const QSizeF size = measure(text, drawnFont());
    op.device = QRectF(ToDevice(currentX_, currentY_), size);
    op.x2 = currentX_ + std::abs(PixelsToScaleX(size.width()));
    op.y2 = currentY_ + TextHeight();
    render(op);
    currentX_ = op.x2;
}

// ---- lines and shapes ----

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<VbColor> color) {
    CanvasOp op = stateOp(CanvasOp::Line);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = color.value_or(foreColor_);
    op.from = ToDevice(x1, y1);
    op.to = ToDevice(x2, y2);
    op.device = QRectF(op.from, op.to).normalized();
    // An invisible line is not drawn, yet the current point moves, so a chain of LineTo calls goes
    // on from the right place.
    if (drawStyle_ != vbInvisible) render(op);
    currentX_ = x2, currentY_ = y2;
}

void Canvas::LineTo(double x2, double y2, std::optional<VbColor> color) { Line(currentX_, currentY_, x2, y2, color); }

void Canvas::LineBox(double x1, double y1, double x2, double y2, std::optional<VbColor> color) {
    CanvasOp op = stateOp(CanvasOp::Box);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = color.value_or(foreColor_);
    // The outline keeps its true size, even 0 pixels wide; only the filled box is widened here.
    op.device = deviceBox(x1, y1, x2, y2, false);
    render(op);
    currentX_ = x2, currentY_ = y2;
}

void Canvas::LineFilledBox(double x1, double y1, double x2, double y2, std::optional<VbColor> color) {
    CanvasOp op = stateOp(CanvasOp::FilledBox);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = color.value_or(foreColor_);
    op.device = deviceBox(x1, y1, x2, y2, true);
    // Its edge is drawn with the pen: a wider pen makes the box larger by the
    // pen's width less one pixel, half on each side.
    if (drawWidth_ > 1) {
        // A pen of 3 gives (3 - 1) / 2 = 1 pixel on each side, so a 10 x 10 box becomes 12 x 12.
        const double grow = (drawWidth_ - 1) / 2.0;
        op.device.adjust(-grow, -grow, grow, grow);
    }
    render(op);
    currentX_ = x2, currentY_ = y2;
}

void Canvas::Circle(double x, double y, double radius, std::optional<VbColor> color, double start, double end,
                    double aspect) {
    CanvasOp op = stateOp(CanvasOp::Ellipse);
    // x2 and y2 carry the radius and the aspect here, not a second corner.
    op.x1 = x, op.y1 = y, op.x2 = radius, op.y2 = aspect;
    op.color = color.value_or(foreColor_);
    const double rx = std::abs(radius * deviceWidth_ / scaleWidth_);
    // Corrected for unequal resolutions so that a circle stays round on paper: at 600 x 1200 dpi a
    // horizontal radius of 60 pixels becomes 120 down.
    const double ry = rx * dpiY_ / dpiX_ * std::abs(aspect);
    const QPointF c = ToDevice(x, y);
    op.device = QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    op.startAngle = start, op.endAngle = end;
    op.stamped = stampedCircles_;
    render(op);
    currentX_ = x, currentY_ = y;
}

void Canvas::PSet(double x, double y, std::optional<VbColor> color) {
    CanvasOp op = stateOp(CanvasOp::Point);
    op.x1 = x, op.y1 = y;
    op.color = color.value_or(foreColor_);
    // A point is given in `from`; `device` stays empty.
    op.from = ToDevice(x, y);
    render(op);
    currentX_ = x, currentY_ = y;
}

// ---- pictures ----

void Canvas::PaintPicture(const Picture& picture, double x, double y, std::optional<double> width,
                          std::optional<double> height) {
    if (picture.IsNull()) return;
    const QSize px = picture.PixelSize();
    // 96 picture pixels make one inch, so on a 600 dpi device they cover 600 pixels. The sign of
    // the scale is kept, so the picture still extends right and down in a reversed scale.
    const double w = width ? *width : PixelsToScaleX(px.width() / 96.0 * dpiX_);
    const double h = height ? *height : PixelsToScaleY(px.height() / 96.0 * dpiY_);
    CanvasOp op = stateOp(CanvasOp::Image);
    op.x1 = x, op.y1 = y, op.x2 = x + w, op.y2 = y + h;
    op.text = picture.Name();
    // Points at the caller's picture, so a back end that needs it after render() must keep its own
    // copy.
    op.picture = &picture;
    op.device = QRectF(ToDevice(x, y), ToDevice(x + w, y + h));
    render(op);
}

void Canvas::SetPicture(const Picture& picture) {
    picture_ = picture;
    CanvasOp op = stateOp(CanvasOp::Background);
    op.text = picture.Name();
    // Points at the member assigned above, not at the argument, so the pointer does not depend on
    // the caller's object.
    op.picture = &picture_;
    render(op);
}

void Canvas::Cls() {
    CanvasOp op = stateOp(CanvasOp::Clear);
    op.color = backColor_;
    render(op);
    // This is (0, 0) in scale units, the top-left corner only while scaleLeft_ and scaleTop_ are
    // 0.
    currentX_ = currentY_ = 0;
}

void Canvas::NewPage() {
    // Scale, font, colours and pen carry over to the next page; only the current point is reset.
    render(stateOp(CanvasOp::NewPage));
    currentX_ = currentY_ = 0;
}

void Canvas::EndDoc() {
    render(stateOp(CanvasOp::EndDoc));
    currentX_ = currentY_ = 0;
}

void Canvas::KillDoc() {
    render(stateOp(CanvasOp::KillDoc));
    currentX_ = currentY_ = 0;
}

void Canvas::Note(const QString& text) {
    CanvasOp op = stateOp(CanvasOp::Note);
    op.text = text;
    render(op);
}

}  // namespace platform
