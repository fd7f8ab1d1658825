/*
 * Draws the window's pictures in code with QPainter and returns them as QPixmaps, so a running GUI
 * application has to exist before any function here is called. Small builders stack up: a
 * transparent or flat tile first, then a glyph, marker or lamp painted over it by another painter.
 * Make_Short_Button_Image_List puts the button pictures at fixed list positions, and callers
 * depend on those numbers. The band and icon functions work on their own and scale or anchor their
 * shapes to the size they are given. Nothing is kept between calls apart from the constant table
 * of glyph functions.
 */
#include "shell/torvanel_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

using Glyph = std::function<void(QPainter&, const QColor&)>;

// A new QPixmap has undefined contents, so the fill is what makes the area around rounded corners
// and icons see-through.
QPixmap blank(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Render hints belong to one painter, not to the pixmap. A function that opens a second painter on
// a finished tile therefore has to call this again.
void prepare(QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }

// Round caps close the ends of open strokes and also turn a single drawPoint into a visible dot,
// which the exclamation mark of the pedometer icon relies on. The width is in painter units, so a
// scaled painter scales the stroke too.
QPen glyphPen(const QColor& colour, double width = 2.4) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Glyphs of the short buttons, drawn in a 40 x 40 box.
void glyphPortScan(QPainter& p, const QColor& c) {
    p.setPen(glyphPen(c));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 20, 20, 12), 2, 2);  // the connector
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(11 + i * 5, 32), QPointF(11 + i * 5, 36));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper right quarter. Both arcs share the centre (27, 13), with radii 9 and 14, and the
    // dot below sits on that centre; move all three together.
    p.drawArc(QRectF(18, 4, 18, 18), 0 * 16, 90 * 16);  // the search waves
    p.drawArc(QRectF(13, -1, 28, 28), 0 * 16, 90 * 16);
    p.setBrush(c);
    p.drawEllipse(QPointF(27, 13), 2, 2);
}

void glyphMakeLogo(QPainter& p, const QColor& c) {
    p.setPen(glyphPen(c));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5, 9, 22, 22));
    QPainterPath pencil;
    // The outline runs up one long edge, across the blunt end and back down to the tip at (16,
    // 34). closeSubpath joins the tip to the start, so the shape fills without a gap.
    pencil.moveTo(18, 28);
    pencil.lineTo(34, 12);
    pencil.lineTo(38, 16);
    pencil.lineTo(22, 32);
    pencil.lineTo(16, 34);
    pencil.closeSubpath();
    p.setBrush(c);
    p.drawPath(pencil);
}

void glyphTransLogo(QPainter& p, const QColor& c) {
    p.setPen(glyphPen(c));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 8, 18, 16));
    p.drawLine(QPointF(6, 22), QPointF(11, 15));
    p.drawLine(QPointF(11, 15), QPointF(15, 19));
    p.drawLine(QPointF(15, 19), QPointF(20, 13));
    p.drawLine(QPointF(14, 32), QPointF(34, 32));  // the arrow to the analyser
    p.drawLine(QPointF(34, 32), QPointF(29, 27));
    p.drawLine(QPointF(34, 32), QPointF(29, 37));
    p.drawRoundedRect(QRectF(26, 6, 10, 16), 2, 2);
}

void glyphResultPage(QPainter& p, const QColor& c) {
    p.setPen(glyphPen(c));
    p.setBrush(Qt::NoBrush);
    QPainterPath sheet;
    sheet.moveTo(9, 4);
    sheet.lineTo(25, 4);
    sheet.lineTo(32, 11);
    sheet.lineTo(32, 36);
    sheet.lineTo(9, 36);
    sheet.closeSubpath();
    p.drawPath(sheet);
    p.setBrush(c);
    // The three bars stand on one base line at y = 32: 26 + 6, 20 + 12 and 23 + 9. Changing a
    // bar's height means changing its top by the same amount.
    p.drawRect(QRectF(13, 26, 3, 6));
    p.drawRect(QRectF(19, 20, 3, 12));
    p.drawRect(QRectF(25, 23, 3, 9));
    p.drawLine(QPointF(13, 12), QPointF(22, 12));
}

void glyphResultList(QPainter& p, const QColor& c) {
    p.setPen(glyphPen(c));
    for (int i = 0; i < 4; ++i) {
        // The four rows lie at y = 9, 16.5, 24 and 31.5, which keeps dots and strokes inside the
        // 40 unit box.
        const double y = 9 + i * 7.5;
        p.setBrush(c);
        p.drawEllipse(QPointF(8, y), 1.8, 1.8);
        p.drawLine(QPointF(14, y), QPointF(34, y));
    }
}

void glyphGraph(QPainter& p, const QColor& c) {
    p.setPen(glyphPen(c));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(5, 5), QPointF(5, 35));
    p.drawLine(QPointF(5, 35), QPointF(36, 35));
    const QPointF line[] = {{9, 28}, {16, 19}, {22, 24}, {30, 10}, {35, 14}};
    // The count must match the array above, since drawPolyline gets a bare pointer and cannot
    // check it.
    p.drawPolyline(line, 5);
    p.setBrush(c);
    for (const QPointF& pt : line) p.drawEllipse(pt, 1.8, 1.8);
}

void glyphSendInfo(QPainter& p, const QColor& c) {
    p.setPen(glyphPen(c));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, 11), 6, 6);
    QPainterPath body;
    body.moveTo(3, 34);
    body.cubicTo(3, 22, 25, 22, 25, 34);
    p.drawPath(body);
    p.drawLine(QPointF(24, 16), QPointF(37, 16));
    p.drawLine(QPointF(37, 16), QPointF(32, 11));
    p.drawLine(QPointF(37, 16), QPointF(32, 21));
}

void glyphExit(QPainter& p, const QColor& c) {
    p.setPen(glyphPen(c, 3));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 120 degrees and turns 300 degrees to end at 60, leaving a gap of 60
    // degrees centred on the top. The upright stroke at x = 20 passes through the middle of that
    // gap.
    p.drawArc(QRectF(7, 8, 26, 26), 120 * 16, 300 * 16);
    p.drawLine(QPointF(20, 4), QPointF(20, 19));
}

void glyphSearch(QPainter& p, const QColor& c, const QRectF& box) {
    // Only the width of the box sets the scale, for both directions, so callers pass a square. A
    // 20 pixel box gives 0.5, and the pen of 4 units comes out 2 pixels wide.
    const double s = box.width() / 40.0;
    // The shift and scale are undone by restore, so a caller can go on drawing in its own
    // coordinates.
    p.save();
    p.translate(box.topLeft());
    p.scale(s, s);
    p.setPen(glyphPen(c, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(17, 17), 10, 10);
    p.drawLine(QPointF(25, 25), QPointF(35, 35));
    p.restore();
}

// The position in this table is the button index. Button i gets list entries 2i + 1 and 2i + 2, so
// reordering the table moves pictures to other buttons.
const Glyph kShortButtonGlyphs[8] = {glyphPortScan,   glyphMakeLogo, glyphTransLogo, glyphResultPage,
                                     glyphResultList, glyphGraph,    glyphSendInfo,  glyphExit};

// Short button: dark tile with a white glyph; hovered: light tile with a navy glyph.
QPixmap shortButton(int index, bool hover) {
    QPixmap pixmap = blank(kShortButtonSize);
    QPainter p(&pixmap);
    prepare(p);
    // One pixel is left free on each side so that the 1.2 pixel border is not cut at the pixmap's
    // edge.
    const QRectF tile(1, 1, kShortButtonSize.width() - 2, kShortButtonSize.height() - 2);
    p.setPen(QPen(hover ? kAccentColour : QColor(0x3E, 0x63, 0x94), 1.2));
    p.setBrush(hover ? QColor(0xE8, 0xF0, 0xFA) : QColor(0x27, 0x46, 0x6F));
    p.drawRoundedRect(tile, 7, 7);
    // Moves the 40 unit glyph box to x 6 to 46 and y 8 to 48, which centres it in the height of 56
    // and leaves the right part of the tile empty.
    p.translate(6, 8);
    kShortButtonGlyphs[index](p, hover ? kBandColour : QColor(Qt::white));
    return pixmap;
}

// A rounded flat button picture: the text is the title label's, drawn over it.
QPixmap flatButton(const QSize& size, const QColor& fill, const QColor& border) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    prepare(p);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    // The half pixel offset puts the centre of the 1 pixel border on pixel centres, so its
    // straight sides stay sharp under antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5, 5);
    return pixmap;
}

QPixmap listButton(bool hover) {
    QPixmap pixmap = hover ? flatButton(kListButtonSize, kBandColour, kAccentColour)
                           : flatButton(kListButtonSize, QColor(0xDC, 0xE5, 0xF0), QColor(0x9F, 0xB3, 0xCC));
    QPainter p(&pixmap);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? kAccentColour : QColor(0x9F, 0xB3, 0xCC));
    // The marker keeps 8 pixels free above and below, so it is 21 high on a button of 37.
    p.drawRoundedRect(QRectF(6, 8, 4, kListButtonSize.height() - 16), 2, 2);  // the tab marker
    return pixmap;
}

QPixmap portIcon(bool open) {
    QPixmap pixmap = flatButton(kPortIconSize, QColor(0x2B, 0x3F, 0x5C), QColor(0x5A, 0x74, 0x96));
    QPainter p(&pixmap);
    prepare(p);
    p.setPen(QPen(QColor(0xC9, 0xD6, 0xE6), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 5, 14, 8));  // the plug
    p.drawLine(QPointF(9, 13), QPointF(9, 15));
    p.drawLine(QPointF(17, 13), QPointF(17, 15));
    p.drawLine(QPointF(20, 9), QPointF(30, 9));
    p.setPen(QPen(QColor(0, 0, 0, 80), 1));
    // The lamp is the only part that depends on the state: green for open, red for closed.
    p.setBrush(open ? QColor(0x3C, 0xD0, 0x70) : QColor(0xE0, 0x40, 0x40));
    p.drawEllipse(QPointF(39, 9), 5, 5);
    return pixmap;
}

QPixmap searchButton(const QSize& size, bool hover) {
    QPixmap pixmap = hover ? flatButton(size, kBandColour, kAccentColour)
                           : flatButton(size, QColor(0xDC, 0xE5, 0xF0), QColor(0x9F, 0xB3, 0xCC));
    QPainter p(&pixmap);
    prepare(p);
    // The inset is 18 percent of the width on each side. A width of 27 gives 4.86, a glyph box of
    // 17.28 and a scale of 0.432. The box is square by width, so a button much lower than wide
    // would cut the glyph.
    const double inset = size.width() * 0.18;
    glyphSearch(p, hover ? QColor(Qt::white) : kBandColour,
                QRectF(inset, inset, size.width() - 2 * inset, size.width() - 2 * inset));
    return pixmap;
}

QPixmap verifyButton(bool hover) {
    QPixmap pixmap = flatButton(kVerifyButtonSize, hover ? QColor(0x3A, 0x6E, 0xA5) : kBandColour, kAccentColour);
    QPainter p(&pixmap);
    prepare(p);
    // A 20 pixel box 4 from the top is centred in the height of 28.
    glyphSearch(p, QColor(Qt::white), QRectF(5, 4, 20, 20));
    return pixmap;
}

}  // namespace

std::vector<QPixmap> Make_Short_Button_Image_List() {
    std::vector<QPixmap> list(37);
    for (int i = 0; i < 8; ++i) {
        // Normal pictures take the odd entries and hover pictures the even ones: button 0 has 1
        // and 2, button 7 has 15 and 16. Entry 0 stays a null pixmap.
        list[2 * i + 1] = shortButton(i, false);
        list[2 * i + 2] = shortButton(i, true);
    }
    // Two list buttons look alike, so each picture is stored under two numbers. The copies share
    // their pixels, which costs next to nothing.
    list[17] = list[19] = listButton(false);
    list[18] = list[20] = listButton(true);
    list[21] = portIcon(false);
    list[22] = portIcon(true);
    list[23] = searchButton(kSearchButtonSize, false);
    list[24] = searchButton(kSearchButtonSize, true);
    const QColor normalFill(0xE4, 0xEA, 0xF2), normalBorder(0xA9, 0xB9, 0xCD);
    list[25] = flatButton(kMemberButtonSize, normalFill, normalBorder);  // pedometer buttons
    list[26] = flatButton(kMemberButtonSize, normalFill, normalBorder);  // member buttons
    list[27] = flatButton(kMemberButtonSize, QColor(0xC0, 0x39, 0x2B), QColor(0x8E, 0x2A, 0x20));
    list[28] = flatButton(kMemberButtonSize, QColor(0x16, 0x86, 0x8C), QColor(0x0F, 0x5E, 0x62));
    list[29] = flatButton(kMemberButtonSize, QColor(0x5A, 0x6B, 0x80), QColor(0x3E, 0x4B, 0x5C));  // clear
    list[30] = flatButton(kMemberButtonSize, QColor(0x2E, 0x8B, 0x57), QColor(0x20, 0x63, 0x3E));  // insert
    list[31] = flatButton(kMemberButtonSize, QColor(0x2F, 0x6D, 0xB5), QColor(0x21, 0x4E, 0x82));  // update
    list[32] = flatButton(kMemberButtonSize, QColor(0xC0, 0x39, 0x2B), QColor(0x8E, 0x2A, 0x20));  // delete
    list[33] = verifyButton(false);
    list[34] = verifyButton(true);
    list[35] = searchButton(kTelSearchSize, false);
    list[36] = searchButton(kTelSearchSize, true);
    return list;
}

QPixmap Main_Top_Band_Picture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(kBandColour);
    QPainter p(&pixmap);
    // The accent line takes the lowest 3 pixels here, while the bottom band has it in its upper 2.
    // Band_Filler_Picture repeats the same strips so that the line runs on where a filler meets
    // its band.
    p.fillRect(QRect(0, size.height() - 3, size.width(), 3), kAccentColour);
    return pixmap;
}

QPixmap Main_Bottom_Band_Picture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(kBandColour);
    QPainter p(&pixmap);
    prepare(p);
    p.fillRect(QRect(0, 0, size.width(), 2), kAccentColour);
    // The inset behind the two port icons at the right end.
    p.setPen(QPen(QColor(0x3E, 0x63, 0x94), 1));
    p.setBrush(QColor(0x17, 0x2A, 0x45));
    // The inset is anchored to the right edge: 150 wide and starting 160.5 from it, it leaves a
    // margin of 10.5. It reaches down to y = 40.5, so a lower band would cut it off.
    p.drawRoundedRect(QRectF(size.width() - 160.5, 10.5, 150, 30), 6, 6);
    return pixmap;
}

QPixmap Band_Filler_Picture(const QSize& size, bool bottom) {
    QPixmap pixmap(size);
    pixmap.fill(kBandColour);
    QPainter p(&pixmap);
    if (bottom) p.fillRect(QRect(0, 0, size.width(), 2), kAccentColour);
    else p.fillRect(QRect(0, size.height() - 3, size.width(), 3), kAccentColour);
    return pixmap;
}

QPixmap Lifecorder_Icon_Picture(const QSize& size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    prepare(p);
    const double h = size.height();
    p.setPen(QPen(QColor(0x9F, 0xB3, 0xCC), 1.5));
    p.setBrush(QColor(0x2B, 0x3F, 0x5C));
    p.drawRoundedRect(QRectF(h * 0.2, h * 0.1, h * 0.6, h * 0.8), 5, 5);  // the pedometer
    p.setBrush(QColor(0x8F, 0xD1, 0xA8));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(h * 0.3, h * 0.22, h * 0.4, h * 0.25), 2, 2);
    p.setPen(glyphPen(QColor(0xC9, 0xD6, 0xE6), 1.6));
    // Both dashes start at 0.85 or so of the height and end a fixed distance before the right
    // edge, so the picture has to be clearly wider than high.
    p.drawLine(QPointF(h * 0.85, h * 0.55), QPointF(size.width() - 3.0, h * 0.55));  // steps
    p.drawLine(QPointF(h * 0.85, h * 0.72), QPointF(size.width() - 8.0, h * 0.72));
    return pixmap;
}

std::vector<QPixmap> Make_LifeCorder_Image_List(const QSize& size) {
    std::vector<QPixmap> list(6);
    const QPixmap icon = Lifecorder_Icon_Picture(size);
    const double h = size.height();
    const auto badge = [&](const QColor& colour, const std::function<void(QPainter&)>& glyph) {
        // The copy shares its pixels with icon until the painter opens on it; then it gets its
        // own, so every badge starts from the plain icon.
        QPixmap pixmap = icon;
        QPainter p(&pixmap);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(size.width() - h * 0.5, h * 0.05, h * 0.45, h * 0.45));
        p.setPen(glyphPen(Qt::white, 1.8));
        glyph(p);
        return pixmap;
    };
    // This is the centre of the circle that badge draws: its left edge is at width - 0.5h and its
    // diameter 0.45h, so the middle lies at width - 0.275h. With h = 40 the centre is 11 from the
    // right and top, and r is 4.8. Change both places together.
    const double cx = size.width() - h * 0.275, cy = h * 0.275, r = h * 0.12;
    list[1] = icon;
    list[2] = blank(size);  // the blink's dark phase
    list[3] = badge(kAccentColour, [&](QPainter& p) {  // reading: an arrow down
        p.drawLine(QPointF(cx, cy - r), QPointF(cx, cy + r));
        p.drawLine(QPointF(cx - r * 0.8, cy + r * 0.2), QPointF(cx, cy + r));
        p.drawLine(QPointF(cx + r * 0.8, cy + r * 0.2), QPointF(cx, cy + r));
    });
    list[4] = badge(QColor(0x3C, 0xA8, 0x5C), [&](QPainter& p) {  // read: a tick
        p.drawLine(QPointF(cx - r, cy), QPointF(cx - r * 0.2, cy + r * 0.8));
        p.drawLine(QPointF(cx - r * 0.2, cy + r * 0.8), QPointF(cx + r, cy - r * 0.7));
    });
    list[5] = badge(QColor(0xE0, 0x9A, 0x2C), [&](QPainter& p) {  // done: unplug it
        p.drawLine(QPointF(cx, cy - r), QPointF(cx, cy + r * 0.3));
        p.drawPoint(QPointF(cx, cy + r * 0.9));
    });
    return list;
}

QPixmap Blood_Connection_Icon_Picture(const QSize& size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    prepare(p);
    const double h = size.height();
    QPainterPath heart;
    heart.moveTo(h * 0.5, h * 0.85);
    // The two curves mirror each other about x = 0.5h, from the lower point up to the notch and
    // back. The heart fills a square as wide as the height, at the left of the picture.
    heart.cubicTo(h * 0.05, h * 0.55, h * 0.15, h * 0.1, h * 0.5, h * 0.32);
    heart.cubicTo(h * 0.85, h * 0.1, h * 0.95, h * 0.55, h * 0.5, h * 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x50, 0x50));
    p.drawPath(heart);
    p.setPen(glyphPen(Qt::white, 1.6));
    const QPointF pulse[] = {{h * 0.2, h * 0.5}, {h * 0.38, h * 0.5}, {h * 0.46, h * 0.35},
                             {h * 0.56, h * 0.65}, {h * 0.64, h * 0.5}, {h * 0.8, h * 0.5}};
    p.drawPolyline(pulse, 6);
    return pixmap;
}

QPixmap USB_Mode_Icon_Picture(const QSize& size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    prepare(p);
    const double h = size.height();
    p.setPen(QPen(QColor(0x9F, 0xB3, 0xCC), 1.5));
    p.setBrush(QColor(0x2B, 0x3F, 0x5C));
    p.drawRoundedRect(QRectF(4, h * 0.3, size.width() * 0.6, h * 0.4), 4, 4);  // the memory stick
    p.setBrush(QColor(0xC9, 0xD6, 0xE6));
    // The plug starts where the body ends and reaches 4 + 0.85 of the width. At a width of 40 the
    // body spans 4 to 28 and the plug 28 to 38.
    p.drawRect(QRectF(4 + size.width() * 0.6, h * 0.37, size.width() * 0.25, h * 0.26));
    p.setPen(QPen(QColor(0x8F, 0xD1, 0xA8), 1.5));
    p.drawLine(QPointF(12, h * 0.5), QPointF(size.width() * 0.5, h * 0.5));
    return pixmap;
}
