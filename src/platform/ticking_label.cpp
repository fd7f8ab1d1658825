#include "platform/ticking_label.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <functional>
#include <limits>

namespace platform {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// One line of `text` as a painter's text drawing lays it out.
struct Line_Layout {
    QTextLayout layout;
    QTextLine line;
    Line_Layout(const QString& text, const QFont& font, const QPaintDevice* device) : layout(text, font, device) {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid()) line.setLineWidth(1e6);
        layout.endLayout();
    }
    // Where the cursor stands before character `index`.
    qreal x(int index) const { return line.cursorToX(index); }
    // Where the glyph of each of the `n` characters starts; false where a
    // character has more than one glyph (one without stands at its cursor).
    bool glyphStarts(int n, std::vector<qreal>& starts) const {
        starts.assign(static_cast<size_t>(n), 0);
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() == 1 && runs.front().positions().size() == n) {
            for (int i = 0; i < n; ++i) starts[static_cast<size_t>(i)] = runs.front().positions()[i].x();
            return true;
        }
        for (int i = 0; i < n; ++i) {
            int glyphs = 0;
            starts[static_cast<size_t>(i)] = x(i);
            for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
                glyphs += static_cast<int>(run.positions().size());
                if (!run.positions().isEmpty()) starts[static_cast<size_t>(i)] = run.positions().front().x();
            }
            if (glyphs > 1) return false;
        }
        return true;
    }
};

// `text` with each digit replaced by what `digit` makes of it and its place.
QString withDigits(const QString& text, const std::function<int(int digit, int index)>& digit) {
    QString out = text;
    for (int i = 0; i < out.size(); ++i)
        if (isDigit(out[i])) out[i] = QLatin1Char(static_cast<char>('0' + digit(out[i].unicode() - '0', i)));
    return out;
}

QImage pictureLike(const QImage& model) {
    QImage image(model.size(), model.format());
    image.setDevicePixelRatio(model.devicePixelRatio());
    image.setDotsPerMeterX(model.dotsPerMeterX());
    image.setDotsPerMeterY(model.dotsPerMeterY());
    return image;
}

}  // namespace

bool Same_Shape(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(isDigit(a[i]) && isDigit(b[i]))) return false;
    return true;
}

bool TickingLabel::Look::operator==(const Look& o) const {
    return size == o.size && pixelRatio == o.pixelRatio && dpiX == o.dpiX && dpiY == o.dpiY &&
           paletteKey == o.paletteKey && colorGroup == o.colorGroup && activeWindow == o.activeWindow &&
           style == o.style && alignment == o.alignment && margin == o.margin && indent == o.indent &&
           frameStyle == o.frameStyle && lineWidth == o.lineWidth && midLineWidth == o.midLineWidth &&
           contents == o.contents && enabled == o.enabled && foreground == o.foreground &&
           background == o.background && font == o.font;
}

TickingLabel::TickingLabel(QWidget* parent) : QLabel(parent) {
    // Every paint covers the label with the picture, its background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TickingLabel::Look TickingLabel::currentLook() const {
    Look look;
    look.size = size();
    look.pixelRatio = devicePixelRatioF();
    look.dpiX = logicalDpiX();
    look.dpiY = logicalDpiY();
    look.font = font();
    look.paletteKey = palette().cacheKey();
    look.colorGroup = palette().currentColorGroup();
    look.activeWindow = isActiveWindow();
    look.style = style();
    look.alignment = alignment();
    look.margin = margin();
    look.indent = indent();
    look.frameStyle = frameStyle();
    look.lineWidth = lineWidth();
    look.midLineWidth = midLineWidth();
    look.contents = contentsRect();
    look.enabled = isEnabled();
    look.foreground = foregroundRole();
    look.background = backgroundRole();
    return look;
}

bool TickingLabel::plainText() const {
    // An empty text is also what a label showing a picture or a movie has.
    if (text().isEmpty() || wordWrap() || buddy()) return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) return false;
    const Qt::TextFormat format = textFormat();
    return format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text()));
}

// The rectangle and flags QLabel draws a plain text with.
QRect TickingLabel::textRect() const {
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    int m = indent();
    if (m < 0 && frameWidth()) m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (m > 0) {
        if (align & Qt::AlignLeft) rect.setLeft(rect.left() + m);
        if (align & Qt::AlignRight) rect.setRight(rect.right() - m);
        if (align & Qt::AlignTop) rect.setTop(rect.top() + m);
        if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - m);
    }
    return rect;
}

int TickingLabel::textFlags() const {
    const bool rightToLeft = text().isRightToLeft();
    return int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())) |
           (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
}

void TickingLabel::paintEvent(QPaintEvent* event) {
    if (!plainText()) {
        {
            QPainter painter(this);
            painter.fillRect(event->rect(), palette().brush(backgroundRole()));
        }
        QLabel::paintEvent(event);
        picture_ = QImage();
        return;
    }
    // The look is compared again after a change the label is told of (font,
    // palette, style, size...); what it is not told of is cheap to compare.
    bool lookChanged = lookMayHaveChanged_ || picture_.devicePixelRatio() != devicePixelRatioF() ||
                       look_.alignment != alignment() || look_.margin != margin() || look_.indent != indent() ||
                       look_.colorGroup != palette().currentColorGroup();  // the window (in)active
    if (lookChanged) {
        const Look look = currentLook();
        lookChanged = !(look == look_);
        look_ = look;
        lookMayHaveChanged_ = false;
    }
    const QString shown = text();
    if (picture_.isNull() || lookChanged || !Same_Shape(shown, pictureText_) || (!byCells_ && shown != pictureText_)) {
        drawWhole();
    } else if (shown != pictureText_) {
        drawChanged();
    }
    QPainter painter(this);
    const QRect r = event->rect();
    const qreal ratio = picture_.devicePixelRatio();
    if (ratio == 1.0) painter.drawImage(r.topLeft(), picture_, r);
    else painter.drawImage(QRectF(r), picture_, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

void TickingLabel::changeEvent(QEvent* event) {
    lookMayHaveChanged_ = true;
    QLabel::changeEvent(event);
}

void TickingLabel::resizeEvent(QResizeEvent* event) {
    lookMayHaveChanged_ = true;
    QLabel::resizeEvent(event);
}

void TickingLabel::drawWhole() {
    ++wholeDrawings_;
    const qreal ratio = devicePixelRatioF();
    picture_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    // Text in the picture takes the size it takes on the label.
    picture_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    picture_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    pictureText_ = text();
    keptColumns_.clear();
    {
        QPainter painter(&picture_);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
        drawFrame(&painter);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        QStyleOption option;
        option.initFrom(this);
        style()->drawItemText(&painter, textRect(), textFlags(), option.palette, isEnabled(), pictureText_,
                              foregroundRole());
        const QRectF bounds = painter.boundingRect(QRectF(textRect()), textFlags(), pictureText_);
        origin_ = bounds.topLeft();
        // Inside the frame, which stands inside the contents margins.
        clip_ = frameWidth() > 0 ? contentsRect() : rect();
        if (!QRectF(textRect()).contains(bounds)) clip_ &= textRect();
    }
    learnCells();
}

// Whether a text of the picture's shape can be drawn by its changed digits,
// and what that takes: each character's glyph, and the step from each
// character to the next (its advance with the pair's kerning) for any digits.
void TickingLabel::learnCells() {
    byCells_ = false;
    cells_.clear();
    fonts_.clear();
    const QString& text = pictureText_;
    const int n = static_cast<int>(text.size());
    if (!isEnabled() || text.isRightToLeft() || std::none_of(text.cbegin(), text.cend(), isDigit)) return;
    const QFont shownFont = font();
    const Line_Layout shown(text, shownFont, this);
    if (!shown.line.isValid()) return;

    // Each glyph starts a step from the one before (the first glyph's advance
    // with the pair's kerning), which depends on the two characters: between
    // two digits, from "00" to "99" in a row; between a digit and another
    // character, from the text with all its digits one digit.
    std::vector<qreal> glyphs;
    QString pairs;
    for (int p = 0; p < 100; ++p) pairs += QString::asprintf("%02d", p);
    if (!Line_Layout(pairs, shownFont, this).glyphStarts(static_cast<int>(pairs.size()), glyphs)) return;
    for (int p = 0; p < 100; ++p)
        pairSteps_[p / 10][p % 10] = glyphs[static_cast<size_t>(2 * p + 1)] - glyphs[static_cast<size_t>(2 * p)];
    steps_.assign(static_cast<size_t>(std::max(n - 1, 0)), {});
    for (int d = 0; d < 10; ++d) {
        if (!Line_Layout(withDigits(text, [d](int, int) { return d; }), shownFont, this).glyphStarts(n, glyphs))
            return;
        starts_[d] = glyphs.front();
        for (int i = 0; i + 1 < n; ++i)
            steps_[static_cast<size_t>(i)][d] = glyphs[static_cast<size_t>(i + 1)] - glyphs[static_cast<size_t>(i)];
    }
    // That must place the glyphs of other texts of the shape where their own
    // layout does.
    std::vector<qreal> predicted;
    for (int k = 0; k <= 3; ++k) {
        const QString other = k == 0 ? text : withDigits(text, [k](int d, int i) { return (d + k * (i + 1)) % 10; });
        if (!Line_Layout(other, shownFont, this).glyphStarts(n, glyphs)) return;
        placeCharacters(other, predicted);
        if (predicted != glyphs) return;
    }

    const auto fontIndex = [this](const QRawFont& font) {
        for (size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i] == font) return static_cast<int>(i);
        fonts_.push_back(font);
        return static_cast<int>(fonts_.size() - 1);
    };
    // One glyph a character, or none, standing where the character starts.
    const auto cellOf = [&](const Line_Layout& layout, int index, Cell* cell) {
        const QList<QGlyphRun> runs = layout.layout.glyphRuns(index, 1);
        int glyphs = 0;
        for (const QGlyphRun& run : runs) glyphs += static_cast<int>(run.glyphIndexes().size());
        if (glyphs > 1) return false;
        *cell = Cell{};
        for (const QGlyphRun& run : runs) {
            if (run.glyphIndexes().isEmpty()) continue;
            cell->font = fontIndex(run.rawFont());
            cell->glyph = run.glyphIndexes().front();
            cell->baseline = run.positions().front().y();
            const QRectF ink = run.rawFont().boundingRect(cell->glyph);
            cell->inkLeft = ink.left();
            cell->inkRight = ink.right();
        }
        return true;
    };
    const Line_Layout digits(QStringLiteral("0123456789"), shownFont, this);
    digitInkLeft_ = 0;
    digitInkRight_ = 0;
    for (int d = 0; d < 10; ++d) {
        Cell cell;
        if (!cellOf(digits, d, &cell) || cell.font < 0 || (d > 0 && cell.font != digitFont_)) return;
        digitFont_ = cell.font;
        digitGlyphs_[d] = cell.glyph;
        digitBaseline_ = cell.baseline;
        digitInkLeft_ = std::min(digitInkLeft_, cell.inkLeft);
        digitInkRight_ = std::max(digitInkRight_, cell.inkRight);
    }
    cells_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Cell& cell = cells_[static_cast<size_t>(i)];
        if (!cellOf(shown, i, &cell)) return;
        if (isDigit(text[i]) && (cell.font != digitFont_ || cell.glyph != digitGlyphs_[text[i].unicode() - '0'] ||
                                 cell.baseline != digitBaseline_))
            return;
    }
    placeCharacters(text, places_);

    // The pen of the label's text drawing.
    QStyleOption option;
    option.initFrom(this);
    textPen_ = QPen(option.palette.brush(foregroundRole()), 1);

    // The text drawn by its characters must be the picture.
    QImage check = pictureLike(picture_);
    {
        QPainter painter(&check);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
        drawFrame(&painter);
        painter.setClipRect(clip_);
        std::vector<int> all(cells_.size());
        for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        drawCells(painter, all, text);
    }
    byCells_ = check == picture_;
}

// Where the glyph of each character of a text of the picture's shape starts
// on the line.
void TickingLabel::placeCharacters(const QString& text, std::vector<qreal>& places) const {
    const int n = static_cast<int>(text.size());
    places.resize(static_cast<size_t>(n));
    const auto digitOf = [&](int i) { return isDigit(text[i]) ? text[i].unicode() - '0' : -1; };
    qreal x = 0;
    for (int i = 0; i < n; ++i) {
        const int digit = digitOf(i), before = i > 0 ? digitOf(i - 1) : -1;
        if (i == 0) x = starts_[std::max(digit, 0)];
        else if (digit >= 0 && before >= 0) x += pairSteps_[before][digit];
        else x += steps_[static_cast<size_t>(i - 1)][std::max(digit, before) >= 0 ? std::max(digit, before) : 0];
        places[static_cast<size_t>(i)] = x;
    }
}

// The glyphs of the characters `indexes` of `text`, of the picture's shape.
void TickingLabel::drawCells(QPainter& painter, const std::vector<int>& indexes, const QString& text) const {
    painter.setPen(textPen_);
    for (size_t font = 0; font < fonts_.size(); ++font) {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        for (int i : indexes) {
            const Cell& cell = cells_[static_cast<size_t>(i)];
            const bool digit = isDigit(text[i]);
            if ((digit ? digitFont_ : cell.font) != static_cast<int>(font)) continue;
            glyphs.append(digit ? digitGlyphs_[text[i].unicode() - '0'] : cell.glyph);
            positions.append(QPointF(places_[static_cast<size_t>(i)], cell.baseline));
        }
        if (glyphs.isEmpty()) continue;
        QGlyphRun run;
        run.setRawFont(fonts_[font]);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(origin_, run);
    }
}

// A text of the picture's shape drawn into the picture by the characters that
// changed or moved, with whatever their columns share with the characters
// beside them.
void TickingLabel::drawChanged() {
    const QString text = this->text();
    constexpr qreal kInkMargin = 1;  // a rasterised glyph may colour the pixels its outline touches
    const auto inkOf = [&](const QString& of, int i, qreal x, qreal* left, qreal* right) {
        const bool digit = isDigit(of[i]);
        const Cell& cell = cells_[static_cast<size_t>(i)];
        if (!digit && cell.font < 0) return false;
        *left = origin_.x() + x + (digit ? digitInkLeft_ : cell.inkLeft) - kInkMargin;
        *right = origin_.x() + x + (digit ? digitInkRight_ : cell.inkRight) + kInkMargin;
        return true;
    };
    std::vector<qreal>& places = nextPlaces_;
    placeCharacters(text, places);
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    const auto widen = [&](const QString& of, int i, qreal x) {
        qreal l = 0, r = 0;
        if (!inkOf(of, i, x, &l, &r)) return;
        left = std::min(left, l);
        right = std::max(right, r);
    };
    for (int i = 0; i < text.size(); ++i) {
        const size_t c = static_cast<size_t>(i);
        if (text[i] == pictureText_[i] && places[c] == places_[c]) continue;
        widen(pictureText_, i, places_[c]);
        widen(text, i, places[c]);
    }
    pictureText_ = text;
    places_.swap(places);
    if (left > right) return;
    const QRect columns = QRect(QPoint(static_cast<int>(std::floor(left)), clip_.top()),
                                QPoint(static_cast<int>(std::ceil(right)), clip_.bottom())) &
                          clip_;
    if (columns.isEmpty()) return;
    std::vector<int>& touching = touching_;
    touching.clear();
    for (int i = 0; i < text.size(); ++i) {
        qreal l = 0, r = 0;
        if (inkOf(text, i, places_[static_cast<size_t>(i)], &l, &r) && r >= columns.left() && l <= columns.right() + 1)
            touching.push_back(i);
    }
    // What the columns show depends on nothing but the glyphs that reach into
    // them and where those stand: a drawing of them is kept and copied again
    // (a clock's seconds come round every minute).
    struct Reach {
        int index;
        char16_t character;
        qreal place;
    };
    struct Key {
        int left, width;
        Reach reach[16];
    } key;
    std::memset(&key, 0, sizeof key);  // the padding too: the key is compared as bytes
    const bool keep = picture_.devicePixelRatio() == 1.0 && touching.size() <= std::size(key.reach);
    const QByteArray keyBytes = QByteArray::fromRawData(
        reinterpret_cast<const char*>(&key), static_cast<qsizetype>(offsetof(Key, reach) + touching.size() * sizeof(Reach)));
    if (keep) {
        key.left = columns.left();
        key.width = columns.width();
        for (size_t t = 0; t < touching.size(); ++t) {
            const int i = touching[t];
            key.reach[t] = {i, text[i].unicode(), places_[static_cast<size_t>(i)]};
        }
        const auto kept = keptColumns_.constFind(keyBytes);
        if (kept != keptColumns_.cend()) {
            uchar* to = picture_.bits() + columns.top() * picture_.bytesPerLine() + columns.left() * 4;
            const uchar* from = kept->constBits();
            for (int y = 0; y < columns.height(); ++y, to += picture_.bytesPerLine(), from += kept->bytesPerLine())
                std::memcpy(to, from, static_cast<size_t>(columns.width()) * 4);
            return;
        }
    }
    {
        QPainter painter(&picture_);
        painter.setClipRect(columns);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
        drawCells(painter, touching, text);
    }
    if (keep) {
        constexpr qsizetype kKeptColumns = 256;
        if (keptColumns_.size() >= kKeptColumns) keptColumns_.clear();
        keptColumns_.insert(QByteArray(keyBytes.constData(), keyBytes.size()), picture_.copy(columns));
    }
}

}  // namespace platform
