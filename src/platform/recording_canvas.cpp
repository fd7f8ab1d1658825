/*
 * Keeps each drawing call as a value in one growing list and answers questions about it
 * afterwards. Drawing reaches render(), which appends; the lookups scan the list from the oldest
 * call on, and Dump() turns it into text through Describe(). Layout decisions rest on measure(),
 * whose arithmetic uses only the font size and the resolution.
 */
#include "platform/recording_canvas.h"

namespace platform {

namespace {

// Works on UTF-16 units. Surrogates fall outside these ranges, so a character stored as a pair
// counts as two narrow halves, one em together.
bool isWide(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3) ||
           (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
           (u >= 0xFFE0 && u <= 0xFFE6);
}

// Eight significant digits without trailing zeros: 244.0 gives "244", 1.0/3 gives "0.33333333".
QString number(double v) { return QString::number(v, 'g', 8); }

QString colour(VbColor c) { return QString("%1").arg(c, 6, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

RecordingCanvas::RecordingCanvas(int width, int height, double dpi) : Canvas(width, height, dpi, dpi) {}

QSizeF RecordingCanvas::measure(const QString& text, const CanvasFont& font) const {
    const double em = font.size * DpiY() / 72.0;
    double width = 0;
    for (QChar c : text) width += isWide(c) ? em : em / 2;
    return {width, em * 1.2};
}

void RecordingCanvas::render(const CanvasOp& op) {
    CanvasOp kept = op;
    // The record drops its picture; Describe() identifies pictures by `text` alone.
    kept.picture = nullptr;
    ops_.push_back(kept);
}

std::vector<CanvasOp> RecordingCanvas::OpsOf(CanvasOp::Kind kind) const {
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : ops_)
        if (op.kind == kind) found.push_back(op);
    return found;
}

QStringList RecordingCanvas::Texts() const {
    QStringList texts;
    for (const CanvasOp& op : ops_)
        if (op.kind == CanvasOp::Text) texts << op.text;
    return texts;
}

// The pointer leads into ops_, so a later render() or Clear() can invalidate it; OpsOf() returns
// copies instead.
const CanvasOp* RecordingCanvas::FindText(const QString& text) const {
    for (const CanvasOp& op : ops_)
        if (op.kind == CanvasOp::Text && op.text == text) return &op;
    return nullptr;
}

QStringList RecordingCanvas::Notes() const {
    QStringList notes;
    for (const CanvasOp& op : ops_)
        if (op.kind == CanvasOp::Note) notes << op.text;
    return notes;
}

QString RecordingCanvas::Describe(const CanvasOp& op) {
    const QString box = QString("(%1,%2)-(%3,%4)").arg(number(op.x1), number(op.y1), number(op.x2), number(op.y2));
    switch (op.kind) {
    case CanvasOp::Text:
        return QString("T \"%1\" @(%2,%3) %4 %5 bold=%6 fg=%7")
            .arg(op.text, number(op.x1), number(op.y1), op.font.name, number(op.font.size))
            .arg(op.font.bold ? 1 : 0)
            .arg(colour(op.color));
    case CanvasOp::Line: return QString("L %1 fg=%2 w=%3").arg(box, colour(op.color)).arg(op.drawWidth);
    case CanvasOp::Box:
        return QString("B %1 fg=%2 fill=%3/%4").arg(box, colour(op.color)).arg(op.fillStyle).arg(colour(op.fillColor));
    case CanvasOp::FilledBox: return QString("FB %1 fg=%2").arg(box, colour(op.color));
    case CanvasOp::Ellipse:
        // For an ellipse x2 is printed as the radius, not as a corner.
        return QString("C (%1,%2) r=%3 fg=%4").arg(number(op.x1), number(op.y1), number(op.x2), colour(op.color));
    case CanvasOp::Point: return QString("P (%1,%2) fg=%3").arg(number(op.x1), number(op.y1), colour(op.color));
    case CanvasOp::Image: return QString("IMG \"%1\" %2").arg(op.text, box);
    case CanvasOp::Background: return QString("PICTURE \"%1\"").arg(op.text);
    case CanvasOp::Clear: return QStringLiteral("CLS");
    case CanvasOp::NewPage: return QStringLiteral("NEWPAGE");
    case CanvasOp::EndDoc: return QStringLiteral("ENDDOC");
    case CanvasOp::KillDoc: return QStringLiteral("KILLDOC");
    case CanvasOp::Note: return "NOTE " + op.text;
    }
    return {};
}

QString RecordingCanvas::Dump() const {
    QStringList lines;
    for (const CanvasOp& op : ops_) lines << Describe(op);
    return lines.join('\n');
}

}  // namespace platform
