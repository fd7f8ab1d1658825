// The rules of what a page covers (layout_check.h): a page carries values in its
// sections, not only its header, and leaves no large part of the sheet bare where
// its background has no frame.
#include "layout_check.h"

#include "platform/canvas.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace layout_check {

namespace {

// A bare part of the sheet: at least this many millimetres each way and this
// many square millimetres (a tenth of the sheet). A frame's margin, the gap
// between two frames and the strip under the last frame are narrower.
constexpr int kBareMinSide = 30;
constexpr double kBareArea = 6000;

// The sections that draw a page's header: the clinic's logo and the member's
// line (name, ID, date, height, weight, age, sex), by the names they note.
bool headerSection(const QString& note) {
    static const QRegularExpression header("(^|_)(Picture_Print_Logo|Picture_Print_Member_Info)");
    return header.match(note).hasMatch();
}

// A call that puts ink on the page: a text, a line, a mark, a bar or a picture (a
// white box only erases).
bool inks(const platform::CanvasOp& op) {
    switch (op.kind) {
    case platform::CanvasOp::Text: return !op.text.trimmed().isEmpty();
    case platform::CanvasOp::FilledBox: return op.color != platform::vbWhite;
    case platform::CanvasOp::Line:
    case platform::CanvasOp::Box:
    case platform::CanvasOp::Ellipse:
    case platform::CanvasOp::Point:
    case platform::CanvasOp::Image: return true;
    default: return false;
    }
}

// The sheet in cells of two millimetres, each marked where the background or the
// page puts something. (Plain arrays: the check runs in a debug build, where the
// rule reads every cell of every page.)
class Sheet_Cells {
public:
    static constexpr int kCell = 2;  // mm
    static constexpr int kWidth = 210 / kCell, kHeight = 297 / kCell + 1;

    Sheet_Cells() { std::memset(used_, 0, sizeof used_); }

    void mark(const QRectF& mm) {
        const QRectF b(mm.normalized().topLeft() / kCell, mm.normalized().bottomRight() / kCell);
        if (b.right() < 0 || b.bottom() < 0 || b.left() > kWidth || b.top() > kHeight) return;
        const int x1 = std::clamp(static_cast<int>(std::floor(b.left())), 0, kWidth - 1);
        const int x2 = std::clamp(static_cast<int>(std::ceil(b.right())) - 1, x1, kWidth - 1);
        const int y1 = std::clamp(static_cast<int>(std::floor(b.top())), 0, kHeight - 1);
        const int y2 = std::clamp(static_cast<int>(std::ceil(b.bottom())) - 1, y1, kHeight - 1);
        for (int y = y1; y <= y2; ++y) std::memset(used_[y] + x1, 1, static_cast<size_t>(x2 - x1 + 1));
    }
    void mark(const QLineF& line) { mark(QRectF(line.p1(), line.p2()).normalized().adjusted(-0.1, -0.1, 0.1, 0.1)); }

    // The largest empty rectangle at least `minSide` mm wide and high, in mm (an
    // empty rectangle when there is none): every maximal empty rectangle is the
    // widest one over some cell's column of empty cells, found row by row.
    QRectF largestEmpty(int minSide) const {
        const int minWidth = (minSide + kCell - 1) / kCell, minHeight = minWidth;
        int heights[kWidth + 1] = {};
        int stack[kWidth + 1];
        QRectF best;
        int bestArea = 0;
        for (int y = 0; y < kHeight; ++y) {
            const unsigned char* row = used_[y];
            for (int x = 0; x < kWidth; ++x) heights[x] = row[x] ? 0 : heights[x] + 1;
            int top = 0;  // the stack's size
            for (int x = 0; x <= kWidth; ++x) {
                const int h = heights[x];  // heights[kWidth] stays 0: it empties the stack
                while (top > 0 && heights[stack[top - 1]] >= h) {
                    const int height = heights[stack[--top]];
                    const int left = top > 0 ? stack[top - 1] + 1 : 0;
                    const int width = x - left;
                    if (width >= minWidth && height >= minHeight && width * height > bestArea) {
                        bestArea = width * height;
                        best = QRectF(left * kCell, (y + 1 - height) * kCell, width * kCell, height * kCell);
                    }
                }
                stack[top++] = x;
            }
        }
        return best;
    }

private:
    unsigned char used_[kHeight][kWidth];
};

QString placeOf(const QRectF& box) {
    return QString("(%1, %2)-(%3, %4)")
        .arg(box.left(), 0, 'f', 0)
        .arg(box.top(), 0, 'f', 0)
        .arg(box.right(), 0, 'f', 0)
        .arg(box.bottom(), 0, 'f', 0);
}

}  // namespace

Problems_List Cover_Problems(const Page& page, const std::vector<QRectF>& inked, const std::vector<QLineF>& lines) {
    Problems_List problems;
    const auto report = [&](Rule rule, const QString& text) { problems.push_back({rule, page.name, page.country, text}); };

    // ---- sections: something drawn besides the header ----
    if (page.fullMeasurement) {
        bool inHeader = false, content = false;
        for (const platform::CanvasOp& op : page.drawn->Ops()) {
            if (op.kind == platform::CanvasOp::Note) {
                if (!op.text.startsWith(QLatin1String("progress "))) inHeader = headerSection(op.text);
                continue;
            }
            if (!inHeader && inks(op)) {
                content = true;
                break;
            }
        }
        if (!content)
            report(Rule::Sections, "the page carries only its header (the logo and the member's line): no section "
                                   "draws a value on it");
    }

    // ---- bare: no large empty part of the sheet outside the background's frames ----
    if (page.wholeSheet && page.background && !page.background->name.isEmpty()) {
        const Background& bg = *page.background;
        Sheet_Cells cells;
        for (const QRectF& f : bg.frames) cells.mark(f);
        for (const Fill& f : bg.fills) cells.mark(f.box);
        for (const Caption& c : bg.captions) cells.mark(c.box);
        for (const QRectF& box : inked) cells.mark(box);
        for (const QLineF& l : lines) cells.mark(l);
        const QRectF bare = cells.largestEmpty(kBareMinSide);
        if (!bare.isEmpty() && bare.width() * bare.height() >= kBareArea)
            report(Rule::Bare, "the part " + placeOf(bare) + " of the sheet is bare: no frame of the background, "
                                                               "caption or drawing stands in it");
    }
    return problems;
}

}  // namespace layout_check
