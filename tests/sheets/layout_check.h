#pragma once
// The layout check every sheet page gets: a page drawn on a recording canvas
// that measures its texts with the real fonts is laid over the geometry of its
// background (the picture generator's layout: its frames, fills, lines and
// captions) and read as a reader reads it. Each problem is named with the rule
// it breaks, the page, the country, the text, its place and what it hits:
//
//   framed      every text, value, mark and bar stands inside a frame (the
//               background's or the page's own) that a title bar or a caption
//               names, or inside a free area listed with its reason;
//   clear       texts stay on the page, clear of every line, frame edge,
//               caption, picture and other text, and of every filled bar unless
//               they are its title in a colour that reads on it; nothing is
//               painted over a caption or a text (a picture by its opaque
//               part);
//   frames      no frame cuts across another;
//   background  the page has its background in the country, and draws texts;
//   script      every lettered text is in the script of the country (a short
//               list of units and abbreviations aside);
//   comment     no "|" is printed; a Latin comment line breaks between words;
//   values      no range or scale of limits the analyser did not send
//               ("[0.0~0.0]") stands on a page of a full measurement;
//   export      page 1 of the export picture is page 1 of the sheet window,
//               on the same background (checked beside the page, see
//               Page_Differences);
//   words       no text begins or ends with "/" (a judgement word that lost
//               its value); no text is made only of brackets, spaces and
//               punctuation unless it stands round a word or value ("(  )");
//               no value carrying its unit has that unit just before it
//               ("cm 84.5cm");
//   filled      on a page of a full measurement, every titled frame of the
//               background holds something besides its title, and every
//               column caption of a table heads something in its column;
//   grid        every cell of a grid the background draws (a frame cut by
//               lines from edge to edge both ways) holds a text, and a cell's
//               name stands on one line;
//   edge        no text's top touches or crosses a frame's top edge or a filled
//               bar above it (nor its foot a frame's top edge or a bar below it)
//               by less than the graze the clear rule lets pass;
//   breaks      no line ends with an opening bracket ("(", "[", "（") or begins
//               with a closing mark (")", "]", ",", "。") that belongs to the
//               line before;
//   paper       on a printed page, every text, picture and mark, and every
//               frame, box, fill and line of the background and of the page,
//               stands inside the printer's printable area, which the page's
//               210 x 297 mm are scaled onto (the type shrinks with the page, as
//               the printer canvas draws it);
//   rows        in a table of the background (a frame cut by lines across from
//               edge to edge) no row is empty, and no row caption stands alone
//               without a value, mark or picture beside it;
//   sections    on a page of a full measurement, something besides the header
//               (the logo and the member's line) is drawn: a page the program
//               shows or prints is not a header alone (layout_rules_cover.cpp);
//   bare        no large part of the sheet is left bare: neither a frame of the
//               background nor a caption, nor anything the page draws, stands
//               in it (layout_rules_cover.cpp).
//
// Overlaps a sheet makes on purpose (a mark in a cell, the raised "2" of a unit)
// are allowed by name.
#include "picture_layout.h"

#include "platform/picture.h"
#include "platform/recording_canvas.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QPainter;

namespace layout_check {

// A recording canvas of an A4 page that measures texts with the fonts the
// screen or the printer uses, so that centred and right-aligned texts land
// where they land on the page. In millimetre scale (0, 0)-(210, 297) over a
// device of `deviceMm` (the whole A4 sheet on screen; the printable area on paper,
// see Printable_Area_Mm). It keeps the pictures the page paints (logos, marks, menus), so that they are
// painted in the page's pictures and their painted parts are read by the rules.
class Font_Canvas : public platform::RecordingCanvas {
public:
    explicit Font_Canvas(double dpi = 96, QSizeF deviceMm = QSizeF(210, 297));

    // The picture the call at that place of Ops() painted; nullptr when it is no
    // picture call or its picture was null.
    const platform::Picture* Picture_Of_Call(size_t call) const;

protected:
    void render(const platform::CanvasOp& op) override;
    QSizeF measure(const QString& text, const platform::CanvasFont& font) const override;
    std::optional<QRectF> measureInk(const QString& text, const platform::CanvasFont& font) const override;

private:
    QImage device_;
    std::map<size_t, platform::Picture> pictures_;
};

// The printable area of an A4 page on the print target (a PDF file through the
// printer dialog), in millimetres: the device the printer canvas draws on.
QSizeF Printable_Area_Mm();

// Replays every drawing call of the page on the painter, with the pictures a
// Font_Canvas kept.
void Paint_Page(QPainter& painter, const platform::RecordingCanvas& page);

// The part of a picture call's box the picture paints (its opaque pixels'
// bounds), in millimetres of the page; the whole box when the page kept no
// picture for the call.
QRectF Picture_Box(const platform::RecordingCanvas& page, size_t call);

// The inked box of a drawn text in millimetres of the page (the glyphs' tight
// bounds placed at the text's top-left corner, as the canvases paint it).
QRectF Ink_Box(const platform::CanvasOp& text, const platform::Canvas& canvas);

// What a background puts on the page.
struct Caption {
    QString text;
    QRectF box;  // inked box, mm
    QColor colour;
};
struct Fill {
    QRectF box;  // mm
    QColor colour;
};
struct Background {
    QString name;                 // the picture's base name
    QString error;                // why its layout could not be read ("" when it was)
    std::vector<QLineF> lines;    // lines, frame edges and ticks, mm
    std::vector<QRectF> frames;   // outlined boxes, mm
    std::vector<Fill> fills;      // filled fields and bars, mm
    std::vector<Caption> captions;
};
// The background of a layout file of tools/picgen/layouts in an edition's country
// (captions through the installation's Language.ini), as its screen or paper
// picture draws it. An empty file name is a page without background.
Background Background_Of(const QString& layoutFile, const QString& country,
                         picgen::Layout_Target target = picgen::Layout_Target::Screen);
Background Background_Of(const picgen::Picture_Layout& layout, const QString& country,
                         picgen::Layout_Target target = picgen::Layout_Target::Screen);
// The target a background file is drawn for: the paper's SVG, else the screen's JPEG.
picgen::Layout_Target Target_Of(const QString& file);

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
    enum What { Lines = 1, Captions = 2, Texts = 4, Pictures = 8, Boxes = 16, Anything = 31, Empty = 32 };
    QString text;   // regular expression of the drawn text
    int what = Anything;
    QString other;  // regular expression of the caption, text or picture it may touch ("" any)
    // Empty (never part of Anything): the frame titled `text` may hold nothing on the
    // pages whose name matches `other` (a measurement the sheet leaves it empty for).
};

// A part of a page whose texts need no frame, with the reason (the member's
// header, the comment column), or a picture that needs none wherever it stands
// (the clinic's logo).
struct Free_Area {
    QRectF box;       // mm
    QString reason;
    QString picture;  // a picture whose name ends so, in place of the box
};

// The rules, in the order of the list above, and the comparison with the
// pictures of an earlier revision (when asked for).
enum class Rule {
    Framed, Clear, Frames, Background, Script, Comment, Values, Export, Words, Filled, Grid, Edge, Breaks, Paper, Rows,
    Sections, Bare, Reference
};
const char* Rule_Name(Rule rule);

struct Problem {
    Rule rule;
    QString page;     // the page's name
    QString country;
    QString text;     // what is wrong, with texts and places
    QString line() const;  // "[rule] page country: text"
};
using Problems_List = std::vector<Problem>;

struct Page {
    QString name;     // e.g. "DELKAR DORE II page 1 screen"
    QString country;
    const Background* background = nullptr;  // nullptr or empty name: drawn without background
    const platform::RecordingCanvas* drawn = nullptr;
    std::vector<Allowance> allowances;
    std::vector<Free_Area> free;
    QStringList own;           // texts of the member and the model, in any script (name, ID)
    const QString* corpus = nullptr;  // the shipped comments and texts, one a line
    bool fullMeasurement = true;      // the analyser sent every column: empty limits are faults
    bool paper = false;               // printed: drawn on the printable area (Printable_Area_Mm)
    bool wholeSheet = true;           // the background lays out the whole sheet (a fragment: no bare rule)
};

// Every problem of the page.
Problems_List Problems(const Page& page);
// The problems of the rules of what a page covers (sections, bare), which
// Problems includes: `inked` holds the boxes of the page's texts, pictures, fills
// and boxes, `lines` the lines of the background and of the page, in mm.
Problems_List Cover_Problems(const Page& page, const std::vector<QRectF>& inked, const std::vector<QLineF>& lines);

// What differs between two drawings of one page, pixel for pixel, each
// difference a line ("" when they paint the same): the calls compared first
// (a picture call by the picture a Font_Canvas kept), the painted pages, with
// their pictures, where the calls differ.
QStringList Page_Differences(const platform::RecordingCanvas& a, const platform::RecordingCanvas& b);

// The script rule alone, for a text of a country: "" when it reads, else what
// is wrong ("Latin word \"Weight\"").
QString Script_Fault(const QString& text, const QString& country, const QStringList& own = {});

}  // namespace layout_check
