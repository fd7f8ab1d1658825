#pragma once
// The layout check every sheet page gets: a page drawn on a recording canvas
// that measures its texts with the real fonts is compared with the geometry of
// its background (the picture generator's layout: its lines, frames and
// captions). A text that leaves the page, crosses a line or a frame edge of the
// background, or overlaps a caption, another text or a picture the page draws is a problem, named with the
// page, the country, the text, its place and what it hits. Overlaps a sheet
// makes on purpose (a mark in a cell, a sign over a caption) are allowed by name.
// A bar or box the page paints over a caption of the background is a problem too
// (for a caption, `text` of its allowance names the caption).
#include "picture_layout.h"

#include "platform/recording_canvas.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace layout_check {

// A recording canvas of an A4 page that measures texts with the fonts the
// screen or the printer uses, so that centred and right-aligned texts land
// where they land on the page. In millimetre scale (0, 0)-(210, 297).
class Font_Canvas : public platform::RecordingCanvas {
public:
    explicit Font_Canvas(double dpi = 96);

protected:
    QSizeF measure(const QString& text, const platform::CanvasFont& font) const override;
    std::optional<QRectF> measureInk(const QString& text, const platform::CanvasFont& font) const override;

private:
    QImage device_;
};

// The inked box of a drawn text in millimetres of the page (the glyphs' tight
// bounds placed at the text's top-left corner, as the canvases paint it).
QRectF Ink_Box(const platform::CanvasOp& text, const platform::Canvas& canvas);

// What a background puts on the page.
struct Caption {
    QString text;
    QRectF box;  // inked box, mm
};
struct Background {
    QString name;                 // the picture's base name
    QString error;                // why its layout could not be read ("" when it was)
    std::vector<QLineF> lines;    // lines, frame edges and ticks, mm
    std::vector<Caption> captions;
};
// The background of a layout file of tools/picgen/layouts in an edition's country
// (captions through the installation's Language.ini). An empty file name is a
// page without background.
Background Background_Of(const QString& layoutFile, const QString& country);
Background Background_Of(const picgen::Picture_Layout& layout, const QString& country);

// The folder of the layout files.
QString Layout_Folder();
// The picture name of a background file ("DELKAR II MAIN.JPG", "... BLACK.SVG",
// "... BLACK DE2.SVG").
QString Picture_Of(const QString& file);
// The layout file (in Layout_Folder) that draws the picture in an edition of the
// country; "" when none does.
QString Layout_File_Of(const QString& picture, const QString& country);

// An overlap a page makes on purpose: a drawn text (whole match of `text`)
// may touch what `what` allows.
struct Allowance {
    enum What { Lines = 1, Captions = 2, Texts = 4, Pictures = 8, Boxes = 16, Anything = 31 };
    QString text;   // regular expression of the drawn text
    int what = Anything;
    QString other;  // regular expression of the caption, text or picture it may touch ("" any)
};

struct Page {
    QString name;     // e.g. "DELKAR DORE II page 1 screen"
    QString country;
    const Background* background = nullptr;
    const platform::RecordingCanvas* drawn = nullptr;
    std::vector<Allowance> allowances;
};

// Every problem of the page, one line each.
QStringList Problems(const Page& page);

}  // namespace layout_check
