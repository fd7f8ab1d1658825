#pragma once
// A label for a text that changes a few characters at a time, as a clock's
// "dd/mm/yyyy     hh:mm:ss" does every second. It keeps a picture of what it
// shows; a paint copies the picture. A new text of the old one's shape (the
// same characters but for digits) is drawn into the picture by the characters
// that changed or moved alone, where that gives what a drawing of the whole
// text gives: one glyph a character, each placed by the pair it ends (its
// advance and the pair's kerning), all of which is checked against the text's
// own layout when the picture is drawn whole. The drawings of changed columns
// are kept by what they show and copied when it comes round again (a clock's
// seconds every minute). Otherwise, and after a change of size, font, palette
// or style, the whole text is drawn again as QLabel draws it.
// The label paints its own background, its palette's brush of the background
// role, as a label that fills its background does. Rich text, pictures,
// movies, word wrap, selectable text and shortcuts are left to QLabel.
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPen>
#include <QRawFont>

#include <array>
#include <vector>

namespace platform {

// Whether two texts have the same shape: the same characters but for digits,
// which may differ.
bool Same_Shape(const QString& a, const QString& b);

class TickingLabel : public QLabel {
public:
    explicit TickingLabel(QWidget* parent = nullptr);

    // How often the whole text was drawn into the picture (tests).
    int WholeDrawings() const { return wholeDrawings_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the picture depends on besides the text.
    struct Look {
        QSize size;
        qreal pixelRatio = 0;
        int dpiX = 0, dpiY = 0;
        QFont font;
        qint64 paletteKey = 0;
        QPalette::ColorGroup colorGroup = QPalette::Active;
        bool activeWindow = false;
        const QStyle* style = nullptr;
        Qt::Alignment alignment;
        int margin = 0, indent = 0, frameStyle = 0, lineWidth = 0, midLineWidth = 0;
        QRect contents;
        bool enabled = true;
        QPalette::ColorRole foreground = QPalette::WindowText, background = QPalette::Window;
        bool operator==(const Look& o) const;
    };
    // A character's glyph (of the picture's text; a digit's is the digit's).
    struct Cell {
        int font = -1;  // in fonts_; -1: draws nothing (a blank)
        quint32 glyph = 0;
        qreal baseline = 0;                // from the text line's top
        qreal inkLeft = 0, inkRight = 0;  // what its glyph may cover, from where it starts
    };

    Look currentLook() const;
    bool plainText() const;
    QRect textRect() const;
    int textFlags() const;
    void drawWhole();
    void learnCells();
    void placeCharacters(const QString& text, std::vector<qreal>& places) const;
    void drawCells(QPainter& painter, const std::vector<int>& cells, const QString& text) const;
    void drawChanged();

    QImage picture_;
    QString pictureText_;
    Look look_;
    bool lookMayHaveChanged_ = true;
    bool byCells_ = false;  // the picture takes a text of its shape by its changed digits
    std::vector<Cell> cells_;
    std::vector<qreal> places_;  // where each character of the picture's text starts on the line
    std::vector<qreal> nextPlaces_;
    std::vector<int> touching_;
    std::vector<QRawFont> fonts_;
    int digitFont_ = -1;
    quint32 digitGlyphs_[10] = {};
    qreal digitBaseline_ = 0;
    qreal digitInkLeft_ = 0, digitInkRight_ = 0;
    // From one glyph to the next: where the first starts and the step from
    // each to the next, by the digit of the pair (where one of the two
    // characters is a digit) or by both digits.
    qreal starts_[10] = {};
    std::vector<std::array<qreal, 10>> steps_;
    qreal pairSteps_[10][10] = {};
    QPen textPen_;
    QPointF origin_;  // the top left of the text line
    QRect clip_;      // what a drawing of the text may cover
    QHash<QByteArray, QImage> keptColumns_;  // drawings of changed columns, by what they show
    int wholeDrawings_ = 0;
};

}  // namespace platform
