/*
 * Paints on the canvas of a Logo_Editor and turns mouse presses, drags and releases into strokes,
 * shapes, fills and selections. A left press starts the action, drags extend or redraw it and the
 * release ends it; a drag or release without such a press is ignored. Shapes and polygons are
 * redrawn from a copy of the canvas taken when they began, so just their latest form shows.
 * Finished changes go through SetImageBuffer, which records the canvas for undo and sets the
 * changed flag. Polygons, text and selections are still open at the release and are recorded
 * later, when closed or placed.
 */
#include "logoeditor/logo_paint.h"

#include "foundation/logo_files.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <vector>

const QRgb kLogoPalette[26] = {
    qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(128, 0, 0),
    qRgb(255, 0, 0),     qRgb(128, 128, 0),   qRgb(255, 255, 0),   qRgb(0, 128, 0),     qRgb(0, 255, 0),
    qRgb(0, 128, 128),   qRgb(0, 255, 255),   qRgb(0, 0, 128),     qRgb(0, 0, 255),     qRgb(128, 0, 128),
    qRgb(255, 0, 255),   qRgb(64, 64, 0),     qRgb(255, 255, 192), qRgb(0, 64, 0),      qRgb(128, 255, 128),
    qRgb(128, 128, 255), qRgb(192, 255, 255), qRgb(64, 0, 64),     qRgb(255, 128, 255), qRgb(128, 64, 0),
    qRgb(255, 128, 0),
};

namespace {

constexpr double kPi = 3.14159265358979;

// Logo_Set_Dot_Size keeps dotSize within 0 to 7, which gives widths of 1 to 8 pixels.
int penWidth(const Logo_Editor& e) { return e.dotSize + 1; }

// A painter without smoothing: the logo is a 1-bit picture in the end.
struct Pen_Painter : QPainter {
    Pen_Painter(QImage& image, QRgb color, int width) : QPainter(&image) {
        setRenderHint(QPainter::Antialiasing, false);
        QPen pen{QColor(color)};
        // Width 0 is Qt's cosmetic pen, which is one pixel wide.
        pen.setWidth(width <= 1 ? 0 : width);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        setPen(pen);
        // Shapes start as outlines; a caller that wants them filled sets a brush afterwards.
        setBrush(Qt::NoBrush);
    }
};

// The box from a to b with both corners.
QRect boxOf(QPoint a, QPoint b) {
    // The size is the plain difference, without adding 1, because a Qt outline reaches one pixel
    // past the rectangle's width and height. From (2,3) to (10,8) the box is 8 by 5, and a
    // one-pixel pen paints columns 2 to 10 and rows 3 to 8.
    return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

// The tools listed here get a canvas copy in bandBase on the press and are redrawn from it on each
// drag and on the release. A tool added here also needs a case in drawShape, which draws a tool it
// doesn't know as a rounded box.
bool isBandTool(int tool) {
    return tool == kToolLine || tool == kToolRectangle || tool == kToolEllipse || tool == kToolArrow ||
           tool == kToolRoundedRectangle;
}

// A box, ellipse or rounded box by the fill option, or the line and arrow.
void drawShape(const Logo_Editor& e, QImage& image, QPoint s, QPoint t) {
    const int w = penWidth(e);
    switch (e.tool) {
    case kToolLine: {
        Pen_Painter p(image, e.foreColor, w);
        p.drawLine(s, t);
        return;
    }
    case kToolArrow: DrawArrow(image, s, t, e.foreColor, w); return;
    default: break;
    }
    if (e.tool == kToolRectangle && s == t) return;
    if (e.tool == kToolEllipse && s.x() == t.x()) return;
    // Fill option 0 draws just the outline in the fore colour, 2 draws outline and inside in the
    // fill colour, and other values draw a fore colour outline around a filled inside.
    Pen_Painter p(image, e.fillOption == 2 ? e.fillColor : e.foreColor, w);
    if (e.fillOption != 0) p.setBrush(QColor(e.fillColor));
    const QRect box = boxOf(s, t);
    if (e.tool == kToolRectangle) p.drawRect(box);
    else if (e.tool == kToolEllipse) p.drawEllipse(box);
    else p.drawRoundedRect(box, 5, 5);
}

// Starts again from the canvas as it was before the polygon, so a moved corner, a new colour or a
// new width applies to all edges and leaves no old lines behind. With a single corner there is no
// edge yet and the canvas just returns to that copy.
void drawPolygonEdges(Logo_Editor& e) {
    e.canvas = e.polygonBase;
    if (e.polygon.size() < 2) return;
    Pen_Painter p(e.canvas, e.foreColor, penWidth(e));
    p.drawPolyline(e.polygon);
}

// Replaces the open edges with the finished polygon: drawPolygon joins the last corner to the
// first and applies the fill option. The inner block ends the painter before SetImageBuffer
// records the canvas.
void closePolygon(Logo_Editor& e) {
    e.canvas = e.polygonBase;
    {
        Pen_Painter p(e.canvas, e.fillOption == 2 ? e.fillColor : e.foreColor, penWidth(e));
        if (e.fillOption != 0) p.setBrush(QColor(e.fillColor));
        p.drawPolygon(e.polygon);
    }
    e.polygonActive = false;
    e.polygon.clear();
    SetImageBuffer(e);
}

// The box lies above and to the right of the point, and its outline is as thick as the box is
// wide, so the strokes meet in the middle and no brush is needed. At width 4 the box is 4 by 4 and
// the stroke adds 2 on each side, which clears about 8 by 8 pixels.
void eraserBox(Logo_Editor& e, QPoint at) {
    const int w = penWidth(e);
    Pen_Painter p(e.canvas, kLogoBackground, w);
    p.drawRect(QRect(at.x(), at.y() - w, w, w));
}

void pencilTo(Logo_Editor& e, QPoint from, QPoint to) {
    Pen_Painter p(e.canvas, e.foreColor, penWidth(e));
    if (from == to) p.drawPoint(to);
    else p.drawLine(from, to);
}

// The pencil joins e.last to the new point, so Logo_Press sets e.last to the pressed point first,
// which gives a single dot, and Logo_Drag moves e.last on just after stamping.
void stamp(Logo_Editor& e, QPoint at) {
    if (e.tool == kToolAirBrush) DrawAirBrush(e.canvas, at, penWidth(e), e.foreColor);
    else if (e.tool == kToolBrush) DrawBrush(e.canvas, at, e.brushShape, penWidth(e), e.foreColor);
    else if (e.tool == kToolEraser) eraserBox(e, at);
    else if (e.tool == kToolPencil) pencilTo(e, e.last, at);
}

}  // namespace

void Logo_Editor_Init(Logo_Editor& e, const QSize& size) {
    e = Logo_Editor{};
    e.canvas = QImage(size, QImage::Format_RGB32);
    e.canvas.fill(kLogoBackground);
    Logo_Undo_Reset(e.undo, e.canvas);
}

// Keeps the tool, colours, font and pen size, unlike Logo_Editor_Init, which puts the whole editor
// back to its defaults. The undo record restarts from the blank canvas.
void Logo_Editor_New(Logo_Editor& e) {
    e.canvas.fill(kLogoBackground);
    e.changed = false;
    e.polygonActive = false;
    e.polygon.clear();
    e.selectionShown = false;
    e.selectBand.reset();
    e.drawing = false;
    Logo_Undo_Reset(e.undo, e.canvas);
}

// The canvas is cleared before loading, so a picture that can't be loaded returns false and leaves
// a blank logo, not the earlier one.
bool Logo_Editor_Open(Logo_Editor& e, const QString& path) {
    Logo_Editor_New(e);
    const QImage picture = Load_Picture_Into(path, e.canvas.size());
    if (picture.isNull()) return false;
    e.canvas = picture.convertToFormat(QImage::Format_RGB32);
    Logo_Undo_Reset(e.undo, e.canvas);
    return true;
}

// Shift alone makes the box square by cutting the longer side to the shorter: from (10,10) to
// (30,50) the result is (30,30). Ctrl alone makes a line or arrow vertical or horizontal,
// whichever is nearer: the same points give (10,50). With both keys or neither, the point is
// unchanged.
QPoint AdjustP2(QPoint s, QPoint p, Qt::KeyboardModifiers keys, bool lineOrArrow) {
    const bool shift = keys.testFlag(Qt::ShiftModifier), ctrl = keys.testFlag(Qt::ControlModifier);
    const int dx = std::abs(p.x() - s.x()), dy = std::abs(p.y() - s.y());
    if (shift && !ctrl) {
        if (dy >= dx) return {p.x(), p.y() > s.y() ? s.y() + dx : s.y() - dx};
        return {p.x() > s.x() ? s.x() + dy : s.x() - dy, p.y()};
    }
    if (ctrl && !shift && lineOrArrow) return dy >= dx ? QPoint(s.x(), p.y()) : QPoint(p.x(), s.y());
    return p;
}

void Logo_Press(Logo_Editor& e, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    Q_UNUSED(keys);
    if (button == Qt::RightButton) {
        if (e.tool == kToolPickColor && e.canvas.rect().contains(at)) e.fillColor = e.canvas.pixel(at);
        return;
    }
    if (button != Qt::LeftButton) return;
    e.drawing = true;
    e.start = e.end = e.last = at;
    switch (e.tool) {
    case kToolSelect:
        // A selection still floating from before is pasted first, since the new one will overwrite
        // its picture.
        PlaceSelection(e);
        e.selectBand = QRect(at, at);
        break;
    case kToolPickColor:
        if (e.canvas.rect().contains(at)) e.foreColor = e.canvas.pixel(at);
        break;
    // The fill happens on the press, but its undo step is recorded on the release.
    case kToolFill: Flood_Fill(e.canvas, at, e.foreColor); break;
    case kToolPolygon:
        if (!e.polygonActive) {
            e.polygonActive = true;
            // This copy must be taken before any edge is drawn, as drawPolygonEdges and
            // closePolygon both start from it.
            e.polygonBase = e.canvas;
            e.polygon = QPolygon{at};
        } else {
            e.polygon << at;
            drawPolygonEdges(e);
        }
        break;
    case kToolText: break;  // the window shows its text box
    default:
        if (isBandTool(e.tool)) e.bandBase = e.canvas;
        else stamp(e, at);
        break;
    }
}

void Logo_Drag(Logo_Editor& e, QPoint at, Qt::KeyboardModifiers keys) {
    if (!e.drawing) return;
    if (e.tool == kToolSelect) {
        e.end = AdjustP2(e.start, at, keys, false);
        e.selectBand = QRect(e.start, e.end).normalized();
    } else if (e.tool == kToolPolygon) {
        // The first drag after the opening press adds the second corner; later drags move the
        // newest corner, which follows the mouse until the next press adds another.
        if (e.polygon.size() < 2) e.polygon << at;
        else e.polygon.back() = at;
        drawPolygonEdges(e);
    } else if (isBandTool(e.tool)) {
        e.end = AdjustP2(e.start, at, keys, e.tool == kToolLine || e.tool == kToolArrow);
        e.canvas = e.bandBase;
        drawShape(e, e.canvas, e.start, e.end);
    } else if (e.tool != kToolText && e.tool != kToolPickColor && e.tool != kToolFill) {
        stamp(e, at);
    }
    e.last = at;
}

void Logo_Release(Logo_Editor& e, QPoint at, Qt::KeyboardModifiers keys) {
    if (!e.drawing) return;
    e.drawing = false;
    if (e.tool == kToolSelect) {
        e.selectBand.reset();
        // A band under 2 pixels in either direction counts as a click and selects nothing.
        if (std::abs(at.x() - e.start.x()) < 2 || std::abs(at.y() - e.start.y()) < 2) {
            e.selectionShown = false;
            e.selectionOverSource = false;
            return;
        }
        const QPoint t = AdjustP2(e.start, at, keys, false);
        // Takes just the pixels strictly between the two corners: a band from (10,10) to (20,16)
        // selects 9 by 5 pixels starting at (11,11).
        const QRect inside(std::min(e.start.x(), t.x()) + 1, std::min(e.start.y(), t.y()) + 1,
                           std::abs(t.x() - e.start.x()) - 1, std::abs(t.y() - e.start.y()) - 1);
        e.selection = e.canvas.copy(inside);
        e.selectionAt = inside.topLeft();
        e.selectionShown = !inside.isEmpty();
        // True while the selected pixels are still in their place on the canvas.
        // Logo_Selection_Press uses it to decide whether to clear them, and PlaceSelection to
        // decide whether anything changed.
        e.selectionOverSource = true;
        return;
    }
    // A polygon is recorded by closePolygon and text by Logo_Place_Text, not on each release.
    if (e.tool == kToolPolygon || e.tool == kToolText) return;
    if (isBandTool(e.tool)) {
        e.end = AdjustP2(e.start, at, keys, e.tool == kToolLine || e.tool == kToolArrow);
        e.canvas = e.bandBase;
        drawShape(e, e.canvas, e.start, e.end);
    }
    // Recording here makes a whole freehand stroke one undo step.
    SetImageBuffer(e);
}

void Logo_Finish_Figure(Logo_Editor& e) {
    if (e.tool == kToolPolygon && e.polygonActive) closePolygon(e);
    else if (e.tool == kToolSelect) PlaceSelection(e);
}

void Logo_Set_Tool(Logo_Editor& e, int tool) {
    // Has to run before the tool changes, because Logo_Finish_Figure looks at e.tool to know what
    // is open.
    Logo_Finish_Figure(e);
    e.tool = tool;
    if (tool != kToolSelect) PlaceSelection(e);
}

void Logo_Place_Text(Logo_Editor& e, QPoint at, const QString& text) {
    {
        QPainter p(&e.canvas);
        // Whole pixels only: the logo ends as a 1-bit picture.
        p.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = e.font;
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(QColor(e.foreColor));
        p.drawText(QRect(at, e.canvas.size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    }
    SetImageBuffer(e);
}

void Logo_Set_Fore_Color(Logo_Editor& e, QRgb color) {
    e.foreColor = color;
    if (e.tool == kToolPolygon && e.polygonActive) drawPolygonEdges(e);
}

void Logo_Set_Dot_Size(Logo_Editor& e, int index) {
    e.dotSize = std::clamp(index, 0, 7);
    if (e.tool == kToolPolygon && e.polygonActive) drawPolygonEdges(e);
}

QRect Logo_Selection_Rect(const Logo_Editor& e) { return QRect(e.selectionAt, e.selection.size()); }

bool Logo_Selection_Contains(const Logo_Editor& e, QPoint at) {
    return e.selectionShown && Logo_Selection_Rect(e).contains(at);
}

void Logo_Selection_Press(Logo_Editor& e, QPoint at, Qt::KeyboardModifiers keys) {
    e.selectionDragging = true;
    // A plain drag moves the selection, so its old place is cleared on the first grab; with Ctrl
    // the pixels stay and a copy is dragged. The clearing isn't recorded here: it enters the undo
    // record together with the paste in PlaceSelection.
    if (!keys.testFlag(Qt::ControlModifier) && e.selectionOverSource) {
        QPainter p(&e.canvas);
        p.fillRect(Logo_Selection_Rect(e), QColor(kLogoBackground));
        e.selectionOverSource = false;
    }
    // Keeps the grabbed spot under the mouse: a selection at (11,11) grabbed at (15,13) has grip
    // (4,2), so dragging to (30,20) puts it at (26,18).
    e.selectionGrip = at - e.selectionAt;
}

void Logo_Selection_Drag(Logo_Editor& e, QPoint at) {
    if (e.selectionDragging) e.selectionAt = at - e.selectionGrip;
}

void Logo_Selection_Release(Logo_Editor& e) {
    e.selectionOverSource = false;
    e.selectionDragging = false;
}

void PlaceSelection(Logo_Editor& e) {
    if (!e.selectionShown) return;
    e.selectionShown = false;
    {
        QPainter p(&e.canvas);
        p.drawImage(e.selectionAt, e.selection);
    }
    // An untouched selection was pasted back onto its own pixels, so there is no change to record.
    if (!e.selectionOverSource) SetImageBuffer(e);
}

void SetImageBuffer(Logo_Editor& e) {
    Logo_Undo_Record(e.undo, e.canvas);
    e.changed = true;
}

// An open polygon or moved selection is first completed, which records it as a step of its own,
// and the step back then starts from there.
void Logo_Undo(Logo_Editor& e) {
    if (!e.undo.canUndo) return;
    if (e.selectionShown) PlaceSelection(e);
    else Logo_Finish_Figure(e);
    if (e.undo.canUndo) e.canvas = Logo_Undo_Back(e.undo);
}

void Logo_Redo(Logo_Editor& e) {
    if (!e.undo.canRedo) return;
    // A floating selection is dropped, not pasted, so no new step is recorded before going
    // forward.
    e.selectionShown = false;
    e.canvas = Logo_Undo_Forward(e.undo);
    Logo_Finish_Figure(e);
}

// The wings are 10 pixels long, at 45 degrees to the shaft. The arctangent can't tell a direction
// from its opposite, so f carries the sign; a vertical shaft is set to 90 degrees to avoid
// dividing by zero. From (0,0) to (20,0), e is 0 and f is 1, and the wings end at (13,-7) and
// (13,7). When both points are equal, f is 0 and just a dot remains.
void DrawArrow(QImage& image, QPoint a, QPoint b, QRgb color, int width) {
    const double e = b.x() == a.x() ? 90.0 : std::atan(double(b.y() - a.y()) / double(b.x() - a.x())) * 180.0 / kPi;
    int f = 0;
    if (a.x() < b.x()) f = 1;
    else if (b.x() < a.x()) f = -1;
    else if (a.y() < b.y()) f = 1;
    else if (b.y() < a.y()) f = -1;
    const double g = (45.0 + e) * kPi / 180.0, h = (45.0 - e) * kPi / 180.0;
    const QPoint wing1(int(std::nearbyint(b.x() - 10 * std::cos(g) * f)), int(std::nearbyint(b.y() - 10 * std::sin(g) * f)));
    const QPoint wing2(int(std::nearbyint(b.x() - 10 * std::cos(h) * f)), int(std::nearbyint(b.y() + 10 * std::sin(h) * f)));
    Pen_Painter p(image, color, width);
    if (a == b) p.drawPoint(a);
    else p.drawLine(a, b);
    p.drawLine(b, wing1);
    p.drawLine(b, wing2);
}

void DrawBrush(QImage& image, QPoint at, int shape, int penWidthValue, QRgb color) {
    // The pen width scales the shape, while its strokes stay one pixel thin: width 1 gives a reach
    // of 3, so the filled square is 7 by 7.
    const int a = 3 * penWidthValue, x = at.x(), y = at.y();
    Pen_Painter p(image, color, 1);
    switch (shape) {
    case 0: p.fillRect(QRect(x - a, y - a, 2 * a + 1, 2 * a + 1), QColor(color)); break;
    case 1: p.setBrush(QColor(color)); p.drawEllipse(at, a, a); break;
    case 2: p.drawRect(QRect(x - a, y - a, 2 * a, 2 * a)); break;
    case 3: p.drawEllipse(at, a, a); break;
    case 4: p.drawLine(x - a, y, x + a, y); p.drawLine(x, y - a, x, y + a); break;
    case 5: p.drawLine(x - a, y + a, x + a, y - a); p.drawLine(x - a, y - a, x + a, y + a); break;
    case 6: p.drawLine(x - a, y + a, x + a, y - a); break;
    case 7: p.drawLine(x - a, y - a, x + a, y + a); break;
    case 8: p.drawLine(x - a, y, x + a, y); break;
    case 9: p.drawLine(x, y - a, x, y + a); break;
    default: break;
    }
}

void DrawAirBrush(QImage& image, QPoint at, int penWidthValue, QRgb color) {
    const int s = 4 * penWidthValue;
    // Sprays as many dots as a quarter of the square's pixels: width 2 gives an 8 by 8 square and
    // 16 dots, some of which may coincide. Each drag step sprays again, so slow strokes get
    // denser.
    const int n = int(std::nearbyint(s * s * 0.25));
    QRandomGenerator* random = QRandomGenerator::global();
    for (int i = 0; i < n; ++i) {
        const double r1 = random->generateDouble(), r2 = random->generateDouble();
        const QPoint dot(int(at.x() - s / 2.0 + r1 * s), int(at.y() - s / 2.0 + r2 * s));
        if (image.rect().contains(dot)) image.setPixel(dot, color);
    }
}

void Flood_Fill(QImage& image, QPoint at, QRgb color) {
    if (!image.rect().contains(at)) return;
    const QRgb found = image.pixel(at);
    // Without this return, painted pixels would still match the found colour and the loop would
    // never end. The colour is made opaque for the test because pixel() reports full alpha on an
    // RGB32 canvas.
    if (found == (color | 0xFF000000u)) return;
    std::vector<QPoint> todo{at};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // Neighbours are added unchecked and may be listed twice, so the bounds and colour are
        // tested here; a pixel already painted no longer matches. Spreading goes sideways, up and
        // down, so a diagonal line of touching pixels stops it.
        if (!image.rect().contains(p) || image.pixel(p) != found) continue;
        image.setPixel(p, color);
        todo.insert(todo.end(), {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
    }
}
