#pragma once
// The drawing surface of the program: one interface with the state and the
// drawing calls of a picture box or the printer of the original runtime, and
// three back ends behind it (raster_canvas.h for page pictures and JPEG files,
// printer_canvas.h for printers and PDF files, recording_canvas.h for tests).
//
// The state lives here and is kept between calls, as the sheets rely on it: the
// scale, the current point, the font, the colours, the draw width and style and
// the fill style. Coordinates are in the scale's units (millimetres on the
// sheets); text is placed by its top-left corner; font sizes are physical points
// whatever the scale, except where a user scale maps the page onto a device
// smaller than the paper (a printer's printable area): there the type shrinks
// with the page (TypeScale), so that the printed page is the screen page made
// smaller; a box or line is never thinner than one device pixel.
// Colours are the runtime's 0x00BBGGRR values (vbRGB).
#include "platform/picture.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

using VbColor = uint32_t;
constexpr VbColor vbRGB(int r, int g, int b) {
    return static_cast<VbColor>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}
inline constexpr VbColor vbBlack = 0x000000;
inline constexpr VbColor vbWhite = 0xFFFFFF;
inline constexpr VbColor vbRed = 0x0000FF;
inline constexpr VbColor vbBlue = 0xFF0000;
QColor vbColorToQColor(VbColor color);

// ScaleMode values.
enum : int16_t {
    vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4,
    vbInches = 5, vbMillimeters = 6, vbCentimeters = 7,
};
// FillStyle values: solid, transparent and six hatches.
enum : int16_t {
    vbFSSolid = 0, vbFSTransparent = 1, vbHorizontalLine = 2, vbVerticalLine = 3,
    vbUpwardDiagonal = 4, vbDownwardDiagonal = 5, vbCross = 6, vbDiagonalCross = 7,
};
// DrawStyle values.
enum : int16_t {
    vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5, vbInsideSolid = 6,
};

// The font of a canvas. The name is kept as the program gives it (a Windows
// family name such as "굴림"); the back ends map it to an installed font.
struct CanvasFont {
    QString name = QStringLiteral("arial");
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    bool operator==(const CanvasFont&) const = default;
};
// The Qt font of a canvas font, in points.
QFont toQFont(const CanvasFont& font);

// One drawing call as the back ends receive it: where it lies in the scale's
// units and on the device, with the state it is drawn in.
struct CanvasOp {
    enum Kind {
        Text, Line, Box, FilledBox, Ellipse, Point, Image, Background, Clear, NewPage, EndDoc, KillDoc, Note,
    };
    Kind kind = Text;
    // Scale units: a text's top-left corner, a line's ends, a box's corners, an
    // ellipse's centre and radius (x2 = radius), a picture's place.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Device pixels.
    QRectF device;         // box, picture, ellipse bounds, text box
    QPointF from, to;      // line ends
    double startAngle = 0, endAngle = 0;  // ellipse arc in radians; both 0 draws the whole ellipse
    QString text;          // text, picture name, note
    VbColor color = vbBlack;  // text, line or outline colour
    CanvasFont font;
    int16_t fillStyle = vbFSTransparent;
    VbColor fillColor = vbBlack;
    int drawWidth = 1;
    int16_t drawStyle = vbSolid;
    const Picture* picture = nullptr;  // Image, Background
    bool stamped = false;  // Ellipse: may be laid on as a kept picture (SetStampedCircles)
};

class Canvas {
public:
    // A device of `width` x `height` pixels at `dpi` dots per inch. The scale
    // starts in pixels, as a fresh picture box's does.
    Canvas(int width, int height, double dpiX, double dpiY);
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // ---- device and scale ----
    int DeviceWidth() const { return deviceWidth_; }
    int DeviceHeight() const { return deviceHeight_; }
    double DpiX() const { return dpiX_; }
    double DpiY() const { return dpiY_; }

    int16_t ScaleMode() const { return scaleMode_; }
    // A unit mode puts the origin at the top-left corner and measures the device
    // in that unit; vbUser keeps the current scale.
    void SetScaleMode(int16_t mode);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    // Each of these switches to the user scale.
    void SetScaleLeft(double v);
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);
    // Scale (x1, y1)-(x2, y2): (x1, y1) is the top-left corner of the device and
    // (x2, y2) its bottom-right corner.
    void Scale(double x1, double y1, double x2, double y2);
    // A length of the device in pixels as scale units and back.
    double PixelsToScaleX(double pixels) const;
    double PixelsToScaleY(double pixels) const;
    QPointF ToDevice(double x, double y) const;
    // The paper the device lies on, in millimetres, where the device is only a
    // part of it (the printable area of a printer); empty: the device is the page.
    void SetPaperMm(QSizeF paperMm);
    QSizeF PaperMm() const { return paperMm_; }
    // The factor the type is drawn and measured at: in a user scale on a device
    // smaller than its paper, the device's size against the paper's (the smaller
    // of across and down); 1 otherwise.
    double TypeScale() const;

    // ---- state ----
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    const CanvasFont& Font() const { return font_; }
    void SetFont(const CanvasFont& font) { font_ = font; }
    QString FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    bool FontUnderline() const { return font_.underline; }
    void SetFontName(const QString& name) { font_.name = name; }
    void SetFontSize(double points) { font_.size = points; }
    void SetFontBold(bool bold) { font_.bold = bold; }
    void SetFontItalic(bool italic) { font_.italic = italic; }
    void SetFontUnderline(bool underline) { font_.underline = underline; }
    void SetFontStrikethru(bool strike) { font_.strikethru = strike; }

    VbColor ForeColor() const { return foreColor_; }
    VbColor BackColor() const { return backColor_; }
    VbColor FillColor() const { return fillColor_; }
    int16_t FillStyle() const { return fillStyle_; }
    int DrawWidth() const { return drawWidth_; }
    int16_t DrawStyle() const { return drawStyle_; }
    void SetForeColor(VbColor c) { foreColor_ = c; }
    void SetBackColor(VbColor c) { backColor_ = c; }
    void SetFillColor(VbColor c) { fillColor_ = c; }
    void SetFillStyle(int16_t s) { fillStyle_ = s; }
    void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    void SetDrawStyle(int16_t s) { drawStyle_ = s; }

    // ---- text ----
    // Print text: draws it with its top-left corner at the current point, then
    // moves the current point to the left edge of the scale, one text height down.
    void Print(const QString& text);
    // Print text; (with the semicolon): the current point moves right by the
    // text's width and stays on the line.
    void PrintInline(const QString& text);
    // In scale units, in the current font.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("X")) const;
    // The box the glyphs of `text` ink when it is printed in the current font
    // with its top left at (0, 0), in scale units; none where the back end does
    // not draw with fonts (the recording canvas's fixed metrics).
    std::optional<QRectF> TextInk(const QString& text) const;

    // ---- lines, boxes, ellipses ----
    // Line (x1, y1)-(x2, y2), colour: without a colour the fore colour. The
    // current point moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<VbColor> color = {});
    // Line -(x2, y2): from the current point.
    void LineTo(double x2, double y2, std::optional<VbColor> color = {});
    // Line ..., B: the outline in the colour, the inside filled by the fill style
    // and fill colour.
    void LineBox(double x1, double y1, double x2, double y2, std::optional<VbColor> color = {});
    // Line ..., BF: filled in the colour (not the fill colour). A box narrower or
    // lower than a device pixel still covers one pixel.
    void LineFilledBox(double x1, double y1, double x2, double y2, std::optional<VbColor> color = {});
    // Circle (x, y), radius, colour, start, end, aspect: the radius in horizontal
    // scale units; the vertical radius is radius x aspect of the same length; a
    // start and end (radians) draw an arc. Filled by the fill style.
    void Circle(double x, double y, double radius, std::optional<VbColor> color = {}, double start = 0,
                double end = 0, double aspect = 1);
    // Small whole circles drawn on a picture from now on are laid on as a kept
    // picture of the circle, placed to 1/16 of a pixel (thousands of graph points):
    // pixels of their rims may differ from a drawn circle's by a few levels.
    void SetStampedCircles(bool on) { stampedCircles_ = on; }
    bool StampedCircles() const { return stampedCircles_; }
    // PSet (x, y), colour: one point of the draw width.
    void PSet(double x, double y, std::optional<VbColor> color = {});

    // ---- pictures ----
    // PaintPicture picture, x, y, width, height: without a size the picture keeps
    // its own physical size (pixels at 96 dpi).
    void PaintPicture(const Picture& picture, double x, double y, std::optional<double> width = {},
                      std::optional<double> height = {});
    // The Picture property: a picture box shows it under its drawing and, with
    // AutoSize, takes its size; setting it erases the drawing. The printer
    // ignores it.
    void SetPicture(const Picture& picture);
    const Picture& GetPicture() const { return picture_; }
    // Cls: erases the drawing back to the picture (or the back colour) and puts
    // the current point at the scale's origin.
    void Cls();

    // ---- documents (the printer) ----
    void NewPage();
    void EndDoc();
    void KillDoc();

    // A note in the record of a recording canvas (the name of the section that
    // draws next, a progress value); the other back ends ignore it.
    void Note(const QString& text);

protected:
    // Back-end hooks. `render` draws one call; `measure` gives a text's size in
    // device pixels in a font, its height the font's line height whatever the text.
    virtual void render(const CanvasOp& op) = 0;
    virtual QSizeF measure(const QString& text, const CanvasFont& font) const = 0;
    // The inked box of a text in device pixels from its top left; none by default.
    virtual std::optional<QRectF> measureInk(const QString& text, const CanvasFont& font) const;
    // A new device size (a picture's AutoSize, a printer's page set-up): the
    // scale keeps its mode and, in unit modes, is measured again.
    void resizeDevice(int width, int height, double dpiX, double dpiY);

    Picture picture_;

private:
    CanvasOp stateOp(CanvasOp::Kind kind) const;
    // The font as drawn: the current font at the type scale.
    CanvasFont drawnFont() const;
    // Draws one line of Print at (x, y) (a line feed's carriage return dropped);
    // its height in scale units.
    double printLine(QString line, double x, double y);
    QRectF deviceBox(double x1, double y1, double x2, double y2, bool atLeastOnePixel) const;
    void applyUnitScale();

    int deviceWidth_, deviceHeight_;
    double dpiX_, dpiY_;
    int16_t scaleMode_ = vbPixels;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    double currentX_ = 0, currentY_ = 0;
    CanvasFont font_;
    VbColor foreColor_ = vbBlack, backColor_ = vbWhite, fillColor_ = vbBlack;
    int16_t fillStyle_ = vbFSTransparent;
    int drawWidth_ = 1;
    int16_t drawStyle_ = vbSolid;
    bool stampedCircles_ = false;
    QSizeF paperMm_;
};

}  // namespace platform
