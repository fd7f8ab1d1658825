#include "layout_check.h"

#include "foundation/language_ini.h"
#include "platform/canvas_painter.h"
#include "platform/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QColor>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace layout_check {

namespace {

// A device of that resolution for font metrics.
QImage& metricsDevice(double dpi) {
    static std::map<int, QImage> devices;
    const int key = static_cast<int>(std::lround(dpi));
    auto it = devices.find(key);
    if (it == devices.end()) {
        QImage image(1, 1, QImage::Format_RGB32);
        const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
        it = devices.emplace(key, image).first;
    }
    return it->second;
}

// Texts may graze a line or another text by this much (mm): half a line width,
// and the glyphs' antialiased edge.
constexpr double kGraze = 0.12;

bool crosses(const QLineF& line, const QRectF& box) {
    const QRectF inner = box.adjusted(kGraze, kGraze, -kGraze, -kGraze);
    if (inner.width() <= 0 || inner.height() <= 0) return false;
    // Clip the segment to the box (Liang-Barsky).
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - inner.left(), inner.right() - line.x1(), line.y1() - inner.top(),
                         inner.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool overlap(const QRectF& a, const QRectF& b) {
    return a.adjusted(kGraze, kGraze, -kGraze, -kGraze).intersects(b.adjusted(kGraze, kGraze, -kGraze, -kGraze));
}

// A caption and a text side by side on one line closer than a thin space read as
// one word ("タンパク質適正").
constexpr double kWordSpace = 0.3;
bool runsInto(const QRectF& a, const QRectF& b) {
    const double common = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (common < 0.5 * std::min(a.height(), b.height())) return false;
    const double gap = std::max(b.left() - a.right(), a.left() - b.right());
    return gap < kWordSpace && gap > -kGraze * 2;
}

// "(x1, y1)-(x2, y2)" in millimetres to a tenth.
QString corners(double x1, double y1, double x2, double y2) {
    return QString("(%1, %2)-(%3, %4)").arg(x1, 0, 'f', 1).arg(y1, 0, 'f', 1).arg(x2, 0, 'f', 1).arg(y2, 0, 'f', 1);
}

QString place(const QRectF& box) { return corners(box.left(), box.top(), box.right(), box.bottom()); }

QString lineText(const QLineF& l) { return "line " + corners(l.x1(), l.y1(), l.x2(), l.y2()); }

bool wholeMatch(const QString& pattern, const QString& text) {
    if (pattern.isEmpty()) return true;
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

bool allowed(const Page& page, const QString& text, Allowance::What what, const QString& other) {
    for (const Allowance& a : page.allowances)
        if ((a.what & what) && wholeMatch(a.text, text) && wholeMatch(a.other, other)) return true;
    return false;
}

}  // namespace

Font_Canvas::Font_Canvas(double dpi, QSizeF deviceMm)
    : platform::RecordingCanvas(static_cast<int>(std::lround(deviceMm.width() / 25.4 * dpi)),
                                static_cast<int>(std::lround(deviceMm.height() / 25.4 * dpi)), dpi),
      device_(metricsDevice(dpi)) {
    // The fonts the page and printer canvases draw with.
    platform::installCountryFontSubstitutions();
    // The device lies on an A4 sheet: on paper the printable area, where the
    // type shrinks with the page as on the printer canvas.
    SetPaperMm(QSizeF(210, 297));
    SetScaleMode(platform::vbMillimeters);
    SetScaleWidth(210);
    SetScaleHeight(297);
}

QSizeF Printable_Area_Mm() {
    static const QSizeF area = [] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    }();
    return area;
}

const platform::Picture* Font_Canvas::Picture_Of_Call(size_t call) const {
    const auto it = pictures_.find(call);
    if (it == pictures_.end() || call >= Ops().size() || Ops()[call].kind != platform::CanvasOp::Image) return nullptr;
    return &it->second;
}

void Font_Canvas::render(const platform::CanvasOp& op) {
    if (op.kind == platform::CanvasOp::Image && op.picture && !op.picture->IsNull()) pictures_[Ops().size()] = *op.picture;
    else pictures_.erase(Ops().size());  // a call after Clear() takes the place of an older one
    platform::RecordingCanvas::render(op);
}

void Paint_Page(QPainter& painter, const platform::RecordingCanvas& page) {
    const auto* kept = dynamic_cast<const Font_Canvas*>(&page);
    const std::vector<platform::CanvasOp>& ops = page.Ops();
    for (size_t n = 0; n < ops.size(); ++n) {
        if (ops[n].kind == platform::CanvasOp::Background) continue;
        if (ops[n].kind != platform::CanvasOp::Image || !kept) {
            platform::Paint_Canvas_Op(painter, ops[n]);
            continue;
        }
        platform::CanvasOp op = ops[n];
        op.picture = kept->Picture_Of_Call(n);
        platform::Paint_Canvas_Op(painter, op);
    }
}

QRectF Picture_Box(const platform::RecordingCanvas& page, size_t call) {
    const platform::CanvasOp& op = page.Ops().at(call);
    const double mmX = 210.0 / page.DeviceWidth(), mmY = 297.0 / page.DeviceHeight();
    const QRectF device = op.device.normalized();
    const auto toMm = [&](const QRectF& r) { return QRectF(r.left() * mmX, r.top() * mmY, r.width() * mmX, r.height() * mmY); };
    const auto* kept = dynamic_cast<const Font_Canvas*>(&page);
    const platform::Picture* picture = kept ? kept->Picture_Of_Call(call) : nullptr;
    const QRect pixels = device.toAlignedRect();
    // A raster picture without transparency covers its whole box.
    if (!picture || pixels.isEmpty() || (!picture->IsVector() && !picture->Image().hasAlphaChannel())) return toMm(device);
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        picture->Draw(painter, device.translated(-pixels.topLeft()));
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return toMm(QRectF(device.topLeft(), QSizeF()));  // paints nothing
    return toMm(QRectF(pixels.left() + left, pixels.top() + top, right - left + 1, bottom - top + 1));
}

QSizeF Font_Canvas::measure(const QString& text, const platform::CanvasFont& font) const {
    return platform::Measure_Canvas_Text(text, font, const_cast<QImage*>(&device_));
}

std::optional<QRectF> Font_Canvas::measureInk(const QString& text, const platform::CanvasFont& font) const {
    return platform::Measure_Canvas_Ink(text, font, const_cast<QImage*>(&device_));
}

QRectF Ink_Box(const platform::CanvasOp& op, const platform::Canvas& canvas) {
    platform::installCountryFontSubstitutions();
    QImage& device = metricsDevice(canvas.DpiX());
    const QFontMetricsF fm(platform::toQFont(op.font), &device);
    QRectF ink = fm.tightBoundingRect(op.text);
    ink.translate(op.device.left(), op.device.top() + fm.ascent());
    const double mmX = 210.0 / canvas.DeviceWidth(), mmY = 297.0 / canvas.DeviceHeight();
    return {ink.left() * mmX, ink.top() * mmY, ink.width() * mmX, ink.height() * mmY};
}

QString Layout_Folder() { return QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/../tools/picgen/layouts/"); }

QString Picture_Of(const QString& file) {
    for (const char* ending : {" BLACK DE2.SVG", " BLACK.SVG", ".SVG", ".JPG"})
        if (file.endsWith(QLatin1String(ending))) {
            QString name = file.chopped(static_cast<qsizetype>(std::strlen(ending)));
            if (QLatin1String(ending) == QLatin1String(" BLACK DE2.SVG")) name += " DE2";
            return name;
        }
    return file;
}

QString Layout_File_Of(const QString& picture, const QString& country) {
    // Every layout of the folder is read once a country, into the pictures the
    // country's edition draws (the last file in the folder's order wins).
    static std::map<QString, std::map<QString, QString>> editions;
    auto edition = editions.find(country);
    if (edition == editions.end()) {
        std::map<QString, QString> files;
        for (const QFileInfo& f : QDir(Layout_Folder()).entryInfoList({"*.layout"}, QDir::Files)) {
            picgen::Picture_Layout layout;
            QString error;
            if (picgen::Read_Layout(f.filePath(), country, layout, error) && picgen::Layout_In_Edition(layout, country))
                files[layout.name] = f.fileName();
        }
        edition = editions.emplace(country, std::move(files)).first;
    }
    const auto found = edition->second.find(picture);
    return found == edition->second.end() ? QString() : found->second;
}

picgen::Layout_Target Target_Of(const QString& file) {
    return file.endsWith(QLatin1String(".SVG")) ? picgen::Layout_Target::Paper : picgen::Layout_Target::Screen;
}

Background Background_Of(const picgen::Picture_Layout& layout, const QString& country, picgen::Layout_Target target) {
    Background bg;
    bg.name = layout.name;
    for (const picgen::Layout_Step& step : layout.steps)
        if (step.kind == picgen::Layout_Step::Frame && picgen::On_Target(step, target))
            bg.frames.push_back(QRectF(QPointF(step.numbers[0], step.numbers[1]), QPointF(step.numbers[2], step.numbers[3]))
                                    .normalized());
    // The captions measured as the target draws them: the paper's type at the
    // printer's resolution, where it runs a little wider than on screen.
    Font_Canvas canvas(target == picgen::Layout_Target::Paper ? 300 : 96);
    picgen::Draw_Layout(layout, canvas, country, false,
                        [](const QString& section, const QString& key, const QString& text) {
                            return GetString_ofINI(section, key, text);
                        },
                        target);
    for (const platform::CanvasOp& op : canvas.Ops()) {
        switch (op.kind) {
        case platform::CanvasOp::Line: bg.lines.emplace_back(op.x1, op.y1, op.x2, op.y2); break;
        case platform::CanvasOp::FilledBox: {
            // Ticks and strokes drawn as thin boxes are lines; fields and bars are fills.
            const double w = std::abs(op.x2 - op.x1), h = std::abs(op.y2 - op.y1);
            if (w <= 0.4) bg.lines.emplace_back((op.x1 + op.x2) / 2, op.y1, (op.x1 + op.x2) / 2, op.y2);
            else if (h <= 0.4) bg.lines.emplace_back(op.x1, (op.y1 + op.y2) / 2, op.x2, (op.y1 + op.y2) / 2);
            else bg.fills.push_back({QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized(),
                                     platform::vbColorToQColor(op.color)});
            break;
        }
        case platform::CanvasOp::Box:
            bg.lines.emplace_back(op.x1, op.y1, op.x2, op.y1);
            bg.lines.emplace_back(op.x1, op.y2, op.x2, op.y2);
            bg.lines.emplace_back(op.x1, op.y1, op.x1, op.y2);
            bg.lines.emplace_back(op.x2, op.y1, op.x2, op.y2);
            break;
        case platform::CanvasOp::Text:
            if (!op.text.trimmed().isEmpty())
                bg.captions.push_back({op.text, Ink_Box(op, canvas), platform::vbColorToQColor(op.color)});
            break;
        default: break;
        }
    }
    return bg;
}

Background Background_Of(const QString& layoutFile, const QString& country, picgen::Layout_Target target) {
    if (layoutFile.isEmpty()) return {};
    // A shipped layout reads and draws the same every time: once a process.
    static std::map<std::tuple<QString, QString, picgen::Layout_Target>, Background> read;
    const auto key = std::make_tuple(layoutFile, country, target);
    if (const auto it = read.find(key); it != read.end()) return it->second;
    picgen::Picture_Layout layout;
    QString error;
    if (!picgen::Read_Layout(Layout_Folder() + layoutFile, country, layout, error)) {
        Background bg;
        bg.error = error;
        return bg;
    }
    return read[key] = Background_Of(layout, country, target);
}

const char* Rule_Name(Rule rule) {
    switch (rule) {
    case Rule::Framed: return "framed";
    case Rule::Clear: return "clear";
    case Rule::Frames: return "frames";
    case Rule::Background: return "background";
    case Rule::Script: return "script";
    case Rule::Comment: return "comment";
    case Rule::Values: return "values";
    case Rule::Export: return "export";
    case Rule::Words: return "words";
    case Rule::Filled: return "filled";
    case Rule::Grid: return "grid";
    case Rule::Edge: return "edge";
    case Rule::Breaks: return "breaks";
    case Rule::Paper: return "paper";
    case Rule::Rows: return "rows";
    case Rule::Sections: return "sections";
    case Rule::Bare: return "bare";
    case Rule::Reference: return "reference";
    }
    return "";
}

QString Problem::line() const { return QString("[%1] %2 %3: %4").arg(Rule_Name(rule), page, country, text); }

namespace {

enum class Script { None, Latin, Hangul, Kana, Han };

Script scriptOf(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7))
        return Script::Latin;
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
        return Script::Hangul;
    if ((c >= 0x3040 && c <= 0x30FF && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return Script::Kana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF))
        return Script::Han;
    return Script::None;
}

const char* scriptName(Script s) {
    switch (s) {
    case Script::Latin: return "Latin";
    case Script::Hangul: return "Hangul";
    case Script::Kana: return "Japanese";
    case Script::Han: return "Chinese";
    case Script::None: break;
    }
    return "";
}

bool scriptReads(Script s, const QString& country) {
    if (s == Script::None) return true;
    if (country == QLatin1String("KOREA")) return s == Script::Hangul;
    if (country == QLatin1String("JAPAN")) return s == Script::Kana || s == Script::Han;
    if (country == QLatin1String("CHINA")) return s == Script::Han;
    return s == Script::Latin;
}

// The units and abbreviations a page of any country prints in Latin letters (also
// right after a number: "4.0kg", "5K", "11yrs", the frequency "1M"), the Roman
// numerals of the obesity classes, and the "v" that marks a judgement's cell.
const QRegularExpression& unitsAndAbbreviations() {
    static const QRegularExpression re(
        "(?<![A-Za-z])(kg|cm2?|m2?|lb|lbs|in|ft|kcal|mmHg|bpm|kHz|Hz|K|BMI|BMR|PBF|WHR|VFA|V\\.S\\.R\\.|VSR|ECW|ICW|"
        "TBW|ECF|ICF|BCM|LBM|SLM|SMM|FFM|MBF|SYS|DIA|PRP|P\\.R\\.P|ID|No|STD|Std|cal|kJ|Ohm|L|R|H|W|mm|sec|min|ml|dl|"
        "mg|mmol|g|v|V|I|II|III|yrs|(?<=[0-9])M)(?![A-Za-z])");
    return re;
}

}  // namespace

QString Script_Fault(const QString& text, const QString& country, const QStringList& own) {
    QString rest = text;
    for (const QString& o : own)
        if (!o.isEmpty()) rest.replace(o, " ");
    rest.replace(unitsAndAbbreviations(), " ");
    const QList<uint> codes = rest.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const Script s = scriptOf(codes[i]);
        if (scriptReads(s, country)) continue;
        // The word (a run of the same script) that does not read.
        qsizetype from = i, to = i;
        while (from > 0 && scriptOf(codes[from - 1]) == s) --from;
        while (to + 1 < codes.size() && scriptOf(codes[to + 1]) == s) ++to;
        const char32_t* data = reinterpret_cast<const char32_t*>(codes.constData());
        return QString("%1 word \"%2\"").arg(scriptName(s), QString::fromUcs4(data + from, to - from + 1));
    }
    return {};
}

namespace {

// Relative luminance and contrast ratio of two colours (1 to 21).
double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// A fill a text reads on whatever its place (a pale field), and one it must
// stay off unless it is its title (a bar, a mark).
bool isBar(const QColor& c) { return contrast(c, Qt::white) >= 1.4; }
// A text reads on a colour with this contrast.
constexpr double kReadable = 3.0;

bool inside(const QRectF& inner, const QRectF& outer, double slack = 0.3) {
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

// Two frames cut across each other: they share more than an edge and neither
// holds the other.
bool cutsAcross(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    if (common.width() <= 0.4 || common.height() <= 0.4) return false;
    return !inside(a, b) && !inside(b, a);
}

// A text made only of brackets, spaces and punctuation ("(   )", "/", "--"); a
// percent sign is a unit.
bool bareText(const QString& text) {
    if (text.trimmed().isEmpty()) return false;
    for (const QChar c : text)
        if ((!c.isSpace() && !c.isPunct()) || c == QLatin1Char('%')) return false;
    return true;
}

bool hasLetters(const QString& text) {
    for (const uint c : text.toUcs4())
        if (scriptOf(c) != Script::None) return true;
    return false;
}

// A word of letters alone (no figures or signs): two such texts side by side
// with no space between them read as one ("NiedrigNiedrig").
bool isWord(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() < 2) return false;
    for (const uint c : t.toUcs4())
        if (scriptOf(c) == Script::None) return false;
    return true;
}

// A value and a bracketed range side by side with no space between them read as
// one figure ("188.8[79.1~96.6]").
bool valueAndRange(const QString& a, const QString& b) {
    static const QRegularExpression number("^[+-]?\\d+([.,]\\d+)?$");
    const QString x = a.trimmed(), y = b.trimmed();
    return (number.match(x).hasMatch() && y.startsWith('[')) || (number.match(y).hasMatch() && x.startsWith('['));
}

// A value and the unit printed as a text of its own beside it, with no space
// between them, read as one ("156.1lbs.").
bool valueAndUnit(const QString& a, const QString& b) {
    static const QRegularExpression number("^[+-]?\\d+([.,]\\d+)?$");
    const auto unit = [](const QString& t) { return !t.isEmpty() && t.front().isLetter(); };
    const QString x = a.trimmed(), y = b.trimmed();
    return (number.match(x).hasMatch() && unit(y)) || (number.match(y).hasMatch() && unit(x));
}

// A drawn shape of the page or the background, in millimetres.
struct Shape {
    QRectF box;
    QColor colour;
    int order = -1;  // place in the page's calls; -1 the background
    QString name;    // a picture's name
};

// The frames a page has: the background's outlines, the page's own outlined
// boxes and its larger fills, each with whether a title or a caption names it.
struct Frame {
    QRectF box;
    bool named = false;
};

}  // namespace

Problems_List Problems(const Page& page) {
    Problems_List problems;
    const auto report = [&](Rule rule, const QString& text) { problems.push_back({rule, page.name, page.country, text}); };
    const Background empty;
    const Background& bg = page.background ? *page.background : empty;
    const double mmX = 210.0 / page.drawn->DeviceWidth(), mmY = 297.0 / page.drawn->DeviceHeight();
    const auto mm = [&](const QRectF& device) {
        return QRectF(device.left() * mmX, device.top() * mmY, device.width() * mmX, device.height() * mmY);
    };

    std::vector<Shape> texts, pictures, fills, outlines;
    std::vector<QString> textStrings;
    std::vector<QLineF> lines = bg.lines;
    const std::vector<platform::CanvasOp>& ops = page.drawn->Ops();
    for (size_t n = 0; n < ops.size(); ++n) {
        const platform::CanvasOp& op = ops[n];
        const int order = static_cast<int>(n);
        switch (op.kind) {
        case platform::CanvasOp::Text:
            if (op.text.trimmed().isEmpty()) break;
            texts.push_back({Ink_Box(op, *page.drawn), platform::vbColorToQColor(op.color), order, op.text});
            break;
        case platform::CanvasOp::Image: {
            const QRectF box = Picture_Box(*page.drawn, n);
            if (!box.isEmpty()) pictures.push_back({box, QColor(), order, op.text});
            break;
        }
        case platform::CanvasOp::Line: {
            const QPointF a(op.from.x() * mmX, op.from.y() * mmY), b(op.to.x() * mmX, op.to.y() * mmY);
            if (a != b) lines.emplace_back(a, b);
            break;
        }
        case platform::CanvasOp::FilledBox: {
            const QRectF box = mm(op.device).normalized();
            if (box.width() <= 0.4) lines.emplace_back(box.center().x(), box.top(), box.center().x(), box.bottom());
            else if (box.height() <= 0.4) lines.emplace_back(box.left(), box.center().y(), box.right(), box.center().y());
            else fills.push_back({box, platform::vbColorToQColor(op.color), order, {}});
            break;
        }
        case platform::CanvasOp::Box: {
            const QRectF box = mm(op.device).normalized();
            if (op.fillStyle != platform::vbFSTransparent)
                fills.push_back({box, platform::vbColorToQColor(op.fillColor), order, {}});
            lines.emplace_back(box.topLeft(), box.topRight());
            lines.emplace_back(box.bottomLeft(), box.bottomRight());
            lines.emplace_back(box.topLeft(), box.bottomLeft());
            lines.emplace_back(box.topRight(), box.bottomRight());
            if (box.width() >= 2 && box.height() >= 2) outlines.push_back({box, platform::vbColorToQColor(op.color), order, {}});
            break;
        }
        case platform::CanvasOp::Ellipse:
            if (op.fillStyle != platform::vbFSTransparent)
                fills.push_back({mm(op.device).normalized(), platform::vbColorToQColor(op.fillColor), order, {}});
            break;
        default: break;
        }
    }
    // The page's own tables and boxes drawn as lines: a rectangle whose four sides
    // the page's lines cover is a frame of the page.
    {
        std::vector<QLineF> across, down;
        for (size_t n = bg.lines.size(); n < lines.size(); ++n) {
            const QLineF& l = lines[n];
            if (std::abs(l.dy()) < 0.05 && std::abs(l.dx()) >= 2)
                across.emplace_back(std::min(l.x1(), l.x2()), l.y1(), std::max(l.x1(), l.x2()), l.y1());
            else if (std::abs(l.dx()) < 0.05 && std::abs(l.dy()) >= 2)
                down.emplace_back(l.x1(), std::min(l.y1(), l.y2()), l.x1(), std::max(l.y1(), l.y2()));
        }
        const auto side = [&](double x, double top, double bottom) {
            for (const QLineF& v : down)
                if (std::abs(v.x1() - x) <= 0.5 && v.y1() <= top + 0.5 && v.y2() >= bottom - 0.5) return true;
            return false;
        };
        std::vector<QRectF> boxes;
        for (size_t i = 0; i < across.size(); ++i)
            for (size_t j = 0; j < across.size(); ++j) {
                const QLineF &a = across[i], &b = across[j];
                if (b.y1() - a.y1() < 2 || std::abs(a.x1() - b.x1()) > 0.5 || std::abs(a.x2() - b.x2()) > 0.5) continue;
                if (side(a.x1(), a.y1(), b.y1()) && side(a.x2(), a.y1(), b.y1()))
                    boxes.push_back(QRectF(QPointF(a.x1(), a.y1()), QPointF(a.x2(), b.y1())));
            }
        // The rows of one table are one frame: boxes of the same sides that meet merge.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < boxes.size() && !merged; ++i)
                for (size_t j = i + 1; j < boxes.size() && !merged; ++j)
                    if (std::abs(boxes[i].left() - boxes[j].left()) <= 0.5 &&
                        std::abs(boxes[i].right() - boxes[j].right()) <= 0.5 &&
                        boxes[i].top() <= boxes[j].bottom() + 0.5 && boxes[j].top() <= boxes[i].bottom() + 0.5) {
                        boxes[i] = boxes[i].united(boxes[j]);
                        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                        merged = true;
                    }
        }
        for (const QRectF& b : boxes) outlines.push_back({b, QColor(), -1, {}});
    }
    // The page's own white fills clear a place (they erase), they are no bars.
    std::vector<Shape> bars;
    for (const Shape& f : fills)
        if (isBar(f.colour)) bars.push_back(f);

    // ---- background ----
    if (!bg.error.isEmpty()) report(Rule::Background, "the background cannot be read: " + bg.error);
    else if (bg.name.isEmpty()) report(Rule::Background, "the page is drawn without a background");
    if (texts.empty()) report(Rule::Background, "the page draws no text");

    // ---- clear: the background itself ----
    for (const Caption& c : bg.captions)
        for (const Shape& b : fills)
            if (overlap(b.box, c.box) && !allowed(page, c.text, Allowance::Boxes, "")) {
                report(Rule::Clear, "background caption \"" + c.text + "\" at " + place(c.box) +
                                        " is painted over by a box or mark at " + place(b.box));
                break;
            }
    for (const Caption& c : bg.captions)
        for (const Shape& p : pictures)
            if (overlap(p.box, c.box) && !allowed(page, c.text, Allowance::Pictures, p.name)) {
                report(Rule::Clear, "background caption \"" + c.text + "\" at " + place(c.box) +
                                        " is covered by the picture \"" + p.name + "\" at " + place(p.box));
                break;
            }
    for (size_t i = 0; i < bg.captions.size(); ++i) {
        const Caption& c = bg.captions[i];
        const QString what = "background caption \"" + c.text + "\" at " + place(c.box);
        for (const QLineF& line : bg.lines)
            if (crosses(line, c.box)) {
                report(Rule::Clear, what + " crosses the " + lineText(line));
                break;
            }
        for (size_t j = i + 1; j < bg.captions.size(); ++j)
            if (overlap(c.box, bg.captions[j].box))
                report(Rule::Clear, what + " overlaps the caption \"" + bg.captions[j].text + "\"");
        // A name that fills its cell from the line on its left to the one on its
        // right, with less than 0.4 mm on either side, reads as squeezed in.
        if (hasLetters(c.text)) {
            constexpr double kCellMargin = 0.4;
            double left = -1e9, right = 1e9;
            const double middle = c.box.center().y();
            for (const QLineF& l : bg.lines) {
                if (std::abs(l.dx()) > 0.05 || middle < std::min(l.y1(), l.y2()) || middle > std::max(l.y1(), l.y2()))
                    continue;
                if (l.x1() <= c.box.center().x()) left = std::max(left, l.x1());
                else right = std::min(right, l.x1());
            }
            if (c.box.left() - left < kCellMargin && right - c.box.right() < kCellMargin)
                report(Rule::Clear, what + " fills its cell from the line at x " + QString::number(left, 'f', 1) +
                                        " to the one at x " + QString::number(right, 'f', 1));
        }
        for (const Fill& f : bg.fills)
            if (overlap(f.box, c.box) && isBar(f.colour) &&
                (!inside(c.box, f.box) || contrast(c.colour, f.colour) < kReadable)) {
                report(Rule::Clear, what + " stands on the filled bar at " + place(f.box) +
                                        (inside(c.box, f.box) ? " in a colour that does not read on it" : ""));
                break;
            }
    }

    // ---- clear: the page's texts ----
    const QRectF sheet(0, 0, 210, 297);
    // Fills: the background's bars, the page's bars and marks, and whatever the
    // page paints after the text (which hides it); gathered once for every text.
    std::vector<Shape> under;
    for (const Fill& f : bg.fills) under.push_back({f.box, f.colour, -1, {}});
    under.insert(under.end(), fills.begin(), fills.end());
    for (size_t i = 0; i < texts.size(); ++i) {
        const Shape& d = texts[i];
        const QString& text = d.name;
        const QString what = "\"" + text + "\" at " + place(d.box);
        if (!sheet.contains(d.box))
            report(page.paper ? Rule::Paper : Rule::Clear,
                   what + (page.paper ? " stands past the printable area of the paper" : " leaves the page"));
        for (const QLineF& line : lines)
            if (crosses(line, d.box) && !allowed(page, text, Allowance::Lines, "")) {
                report(Rule::Clear, what + " crosses the " + lineText(line));
                break;
            }
        for (const Caption& c : bg.captions)
            if (overlap(c.box, d.box) && !allowed(page, text, Allowance::Captions, c.text))
                report(Rule::Clear, what + " overlaps the caption \"" + c.text + "\" at " + place(c.box));
            else if (runsInto(c.box, d.box) && !allowed(page, text, Allowance::Captions, c.text))
                report(Rule::Clear, what + " runs into the caption \"" + c.text + "\" at " + place(c.box) +
                                        " with no space between them");
        for (const Shape& p : pictures)
            if (overlap(p.box, d.box) && !allowed(page, text, Allowance::Pictures, p.name))
                report(Rule::Clear, what + " is covered by the picture \"" + p.name + "\" at " + place(p.box));
        // A fill under the text is read only where no fill painted after it, and
        // before the text, holds the whole text (a title bar over a cleared box).
        const auto hidden = [&](const Shape& f) {
            for (const Shape& g : under)
                if (g.order > f.order && g.order < d.order && inside(d.box, g.box, 0.1)) return true;
            return false;
        };
        for (const Shape& f : under) {
            if (!overlap(f.box, d.box) || allowed(page, text, Allowance::Boxes, "")) continue;
            if (f.order > d.order) {
                report(Rule::Clear, what + " is painted over by a box at " + place(f.box));
                break;
            }
            if (hidden(f)) continue;
            const bool title = inside(d.box, f.box, 0.1);
            if ((isBar(f.colour) && !title) || contrast(d.colour, f.colour) < kReadable) {
                report(Rule::Clear, what + " stands on the filled bar at " + place(f.box) +
                                        (title ? " in a colour that does not read on it" : ""));
                break;
            }
        }
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Shape& e = texts[j];
            if (e.name == text && std::abs(e.box.left() - d.box.left()) < 0.01 &&
                std::abs(e.box.top() - d.box.top()) < 0.01)
                continue;  // printed twice in place
            if (overlap(e.box, d.box) && !allowed(page, text, Allowance::Texts, e.name) &&
                !allowed(page, e.name, Allowance::Texts, text))
                report(Rule::Clear, what + " overlaps \"" + e.name + "\" at " + place(e.box));
            else if (runsInto(e.box, d.box) &&  // (the places first: the word tests cost more)
                     ((isWord(text) && isWord(e.name)) || valueAndRange(text, e.name) || valueAndUnit(text, e.name)) &&
                     !allowed(page, text, Allowance::Texts, e.name) && !allowed(page, e.name, Allowance::Texts, text))
                report(Rule::Clear, what + " runs into \"" + e.name + "\" at " + place(e.box) +
                                        " with no space between them");
        }
    }

    // ---- frames ----
    std::vector<Frame> frames;
    for (const QRectF& f : bg.frames) frames.push_back({f});
    for (const Shape& o : outlines) frames.push_back({o.box});
    for (const Fill& f : bg.fills)
        if (f.box.width() >= 4 && f.box.height() >= 4) frames.push_back({f.box});
    for (const Shape& f : fills)
        if (f.box.width() >= 4 && f.box.height() >= 4 && f.colour != QColor(Qt::white)) frames.push_back({f.box});
    // Title bars: filled bars with a caption or a text in them.
    std::vector<QRectF> titleBars;
    const auto holdsLabel = [&](const QRectF& box) {
        for (const Caption& c : bg.captions)
            if (hasLetters(c.text) && inside(c.box, box)) return true;
        for (const Shape& t : texts)
            if (hasLetters(t.name) && inside(t.box, box)) return true;
        return false;
    };
    for (const Fill& f : bg.fills)
        if (isBar(f.colour) && holdsLabel(f.box)) titleBars.push_back(f.box);
    for (const Shape& f : bars)
        if (holdsLabel(f.box)) titleBars.push_back(f.box);
    for (Frame& f : frames) {
        f.named = holdsLabel(f.box);
        for (const QRectF& t : titleBars)
            if (!f.named && t.bottom() <= f.box.top() + 0.3 && t.bottom() >= f.box.top() - 3 &&
                t.intersected(f.box.adjusted(0, -4, 0, 0)).width() >= 0.5 * f.box.width())
                f.named = true;
    }
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j)
            if (cutsAcross(frames[i].box, frames[j].box))
                report(Rule::Frames, "the frame at " + place(frames[i].box) + " cuts across the frame at " +
                                         place(frames[j].box));

    // ---- framed ----
    const auto framed = [&](const QRectF& box) {
        for (const Free_Area& a : page.free)
            if (a.picture.isEmpty() && inside(box, a.box)) return true;
        for (const Frame& f : frames)
            if (f.named && inside(box, f.box)) return true;
        return false;
    };
    for (const Shape& t : texts)
        if (!framed(t.box)) report(Rule::Framed, "\"" + t.name + "\" at " + place(t.box) + " stands in no named frame");
    const auto freePicture = [&](const QString& name) {
        for (const Free_Area& a : page.free)
            if (!a.picture.isEmpty() && name.endsWith(a.picture, Qt::CaseInsensitive)) return true;
        return false;
    };
    for (const Shape& p : pictures)
        if (!framed(p.box) && !freePicture(p.name))
            report(Rule::Framed, "the picture \"" + p.name + "\" at " + place(p.box) + " stands in no named frame");
    for (const Shape& b : bars)
        if (!framed(b.box)) {
            bool frame = false;  // a filled frame of its own (a title bar, a panel) names itself
            for (const QRectF& t : titleBars) frame = frame || t == b.box;
            if (!frame) report(Rule::Framed, "the bar or mark at " + place(b.box) + " stands in no named frame");
        }

    // ---- script ----
    for (const Caption& c : bg.captions)
        if (const QString fault = Script_Fault(c.text, page.country); !fault.isEmpty())
            report(Rule::Script, "background caption \"" + c.text + "\": " + fault);
    for (const Shape& t : texts)
        if (const QString fault = Script_Fault(t.name, page.country, page.own); !fault.isEmpty())
            report(Rule::Script, "\"" + t.name + "\" at " + place(t.box) + ": " + fault);

    // ---- comment ----
    const bool latin = scriptReads(Script::Latin, page.country);
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString& text = texts[i].name;
        if (text.contains('|')) report(Rule::Comment, "\"" + text + "\" prints \"|\"");
        if (!latin || !page.corpus || i + 1 >= texts.size()) continue;
        // A line whose last word the next line carries on.
        const QString a = text.trimmed(), b = texts[i + 1].name.trimmed();
        if (a.isEmpty() || b.isEmpty() || !a.back().isLetter() || !b.front().isLetter()) continue;
        if (texts[i + 1].box.top() <= texts[i].box.top()) continue;  // not the next line
        if (a.size() + b.size() < 6) continue;
        if (page.corpus->contains(a + b) && !page.corpus->contains(a + QLatin1Char(' ') + b))
            report(Rule::Comment, "\"" + a + "\" / \"" + b + "\" breaks a word between two lines");
    }

    // ---- values ----
    if (page.fullMeasurement) {
        static const QRegularExpression emptyRange("^\\[?\\s*0+[.,]0+\\s*[~-]\\s*0+[.,]0+\\s*\\]?$|^00[.,]0$");
        for (const Shape& t : texts)
            if (emptyRange.match(t.name.trimmed()).hasMatch())
                report(Rule::Values, "\"" + t.name + "\" at " + place(t.box) + " shows limits the analyser did not send");
    }


    // ---- words ----
    // A text stands round a word or value: a caption or another text lies within its
    // width on its line (the bracket printed round the background's type word).
    const auto onlyOf = [](const QString& text, const char* brackets) {
        const QString t = text.trimmed();
        return !t.isEmpty() && std::all_of(t.begin(), t.end(), [&](QChar c) {
            return c.isSpace() || (c.toLatin1() != 0 && std::strchr(brackets, c.toLatin1()) != nullptr);
        });
    };
    const auto enclosesSomething = [&](size_t self) {
        QRectF box = texts[self].box;
        // A bracket drawn in two parts: the opening and the nearest closing on its line.
        const bool opens = onlyOf(texts[self].name, "(["), closes = onlyOf(texts[self].name, ")]");
        std::optional<QRectF> partner;
        for (size_t j = 0; j < texts.size() && (opens || closes); ++j) {
            const QRectF& b = texts[j].box;
            const bool sameLine = std::min(box.bottom(), b.bottom()) - std::max(box.top(), b.top()) > 0;
            if (j == self || !sameLine) continue;
            if (opens && onlyOf(texts[j].name, ")]") && b.left() > box.right() && (!partner || b.left() < partner->left()))
                partner = b;
            if (closes && onlyOf(texts[j].name, "([") && b.right() < box.left() && (!partner || b.right() > partner->right()))
                partner = b;
        }
        if (partner) box = box.united(*partner);
        const auto within = [&](const QRectF& b) {
            const double common = std::min(box.bottom(), b.bottom()) - std::max(box.top(), b.top());
            return b.left() >= box.left() - 0.1 && b.right() <= box.right() + 0.1 &&
                   common >= 0.5 * std::min(box.height(), b.height());
        };
        for (const Caption& c : bg.captions)
            if (within(c.box)) return true;
        for (size_t j = 0; j < texts.size(); ++j) {
            if (j == self || bareText(texts[j].name)) continue;
            if (within(texts[j].box)) return true;
            // A piece of a text drawn in parts: the ")" after a raised "2", a note's mark.
            const QRectF& b = texts[j].box;
            const double gap = std::max(b.left() - box.right(), box.left() - b.right());
            const double common = std::min(box.bottom(), b.bottom()) - std::max(box.top(), b.top());
            if (gap < 2.5 && common > 0) return true;
        }
        return false;
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const Shape& t = texts[i];
        const QString s = t.name.trimmed();
        const QString what = "\"" + t.name + "\" at " + place(t.box);
        // (A "/" with a space beside it parts two texts: "L1 / Kim Minsu".)
        if (s.size() > 1 && ((s.startsWith('/') && !s[1].isSpace()) || (s.endsWith('/') && !s[s.size() - 2].isSpace())))
            report(Rule::Words, what + " begins or ends with \"/\"");
        // (A dash stands for a value the page has not got; "※" marks a note.)
        else if (bareText(s) && s.count('-') != s.size() && s != QString::fromUtf8("※") && !enclosesSomething(i))
            report(Rule::Words, what + " is only brackets and punctuation, round nothing");
    }
    // A value that carries its unit ("84.5cm") with the same unit standing just
    // before it (on its line, or a little lower as a unit under a caption's end)
    // reads as the unit printed twice ("cm84.5cm"). A value's box may start with
    // the blank of its sign.
    static const QRegularExpression valueWithUnit("\\d([a-zA-Z%]+)$");
    const auto unitBefore = [&](const QRectF& value, const QString& unit) -> const QRectF* {
        const auto before = [&](const QRectF& b) {
            const double common = std::min(value.bottom(), b.bottom()) - std::max(value.top(), b.top());
            return common > -0.5 && b.left() < value.left() && b.right() <= value.left() + 1.5 &&
                   value.left() - b.right() < 3;
        };
        for (const Caption& c : bg.captions)
            if (c.text.trimmed() == unit && before(c.box)) return &c.box;
        for (const Shape& t : texts)
            if (t.name.trimmed() == unit && before(t.box)) return &t.box;
        return nullptr;
    };
    for (const Shape& t : texts) {
        const QRegularExpressionMatch m = valueWithUnit.match(t.name.trimmed());
        if (!m.hasMatch()) continue;
        if (const QRectF* unit = unitBefore(t.box, m.captured(1)))
            report(Rule::Words, "\"" + t.name + "\" at " + place(t.box) + " carries its unit, which stands just before it at " +
                                    place(*unit));
    }

    // ---- filled ----
    // What the page or the background puts inside a box, but for the given captions.
    const auto holdsItem = [&](const QRectF& box, const std::vector<size_t>& titles) {
        const QRectF in = box.adjusted(0.3, 0.3, -0.3, -0.3);
        for (const Shape& t : texts)
            if (in.contains(t.box.center())) return true;
        for (const Shape& p : pictures)
            if (in.intersects(p.box)) return true;
        for (const Shape& f : fills)
            if (f.colour != QColor(Qt::white) && in.contains(f.box.center())) return true;
        for (size_t n = bg.lines.size(); n < lines.size(); ++n)
            if (in.contains((lines[n].p1() + lines[n].p2()) / 2)) return true;
        for (size_t c = 0; c < bg.captions.size(); ++c)
            if (std::find(titles.begin(), titles.end(), c) == titles.end() && in.contains(bg.captions[c].box.center()))
                return true;
        return false;
    };
    // A frame's title: the captions on a title bar inside it, else (named from outside
    // by a bar above it) none, else its topmost caption.
    const auto titlesOf = [&](const QRectF& box) {
        std::vector<size_t> titles;
        for (size_t c = 0; c < bg.captions.size(); ++c)
            for (const QRectF& t : titleBars)
                if (inside(t, box) && inside(bg.captions[c].box, t)) titles.push_back(c);
        if (!titles.empty()) return titles;
        for (const QRectF& t : titleBars)
            if (t.bottom() <= box.top() + 0.3 && t.bottom() >= box.top() - 3 &&
                t.intersected(box.adjusted(0, -4, 0, 0)).width() >= 0.5 * box.width())
                return titles;
        std::optional<size_t> top;
        for (size_t c = 0; c < bg.captions.size(); ++c)
            if (hasLetters(bg.captions[c].text) && inside(bg.captions[c].box, box) &&
                (!top || bg.captions[c].box.top() < bg.captions[*top].box.top()))
                top = c;
        if (top) titles.push_back(*top);
        return titles;
    };
    if (page.fullMeasurement)
        for (size_t i = 0; i < bg.frames.size(); ++i) {
            const QRectF& box = bg.frames[i];
            if (!frames[i].named || box.width() < 4 || box.height() < 4) continue;
            const std::vector<size_t> titles = titlesOf(box);
            // The column captions of a table: the captions over its first line across,
            // each heading what stands below it between the lines down beside it.
            double firstAcross = box.bottom();
            for (const QLineF& l : bg.lines)
                if (std::abs(l.dy()) < 0.05 && l.y1() > box.top() + 1 && l.y1() < firstAcross &&
                    std::min(l.x1(), l.x2()) <= box.left() + 0.5 && std::max(l.x1(), l.x2()) >= box.right() - 0.5)
                    firstAcross = l.y1();
            for (size_t c = 0; c < bg.captions.size() && firstAcross < box.bottom(); ++c) {
                const Caption& k = bg.captions[c];
                if (!hasLetters(k.text) || !inside(k.box, box) || k.box.bottom() > firstAcross + 0.3 ||
                    std::find(titles.begin(), titles.end(), c) != titles.end())
                    continue;
                bool onBar = false;  // a caption on a bar is a title
                for (const QRectF& t : titleBars) onBar = onBar || inside(k.box, t);
                if (onBar) continue;
                double left = box.left(), right = box.right();
                for (const QLineF& l : bg.lines)
                    if (std::abs(l.dx()) < 0.05 && std::min(l.y1(), l.y2()) <= firstAcross + 0.5 &&
                        std::max(l.y1(), l.y2()) > firstAcross + 2) {
                        if (l.x1() <= k.box.center().x() && l.x1() > left) left = l.x1();
                        if (l.x1() > k.box.center().x() && l.x1() < right) right = l.x1();
                    }
                const QRectF column(QPointF(left, firstAcross), QPointF(right, box.bottom()));
                if (!holdsItem(column, {}))
                    report(Rule::Filled, "the column caption \"" + k.text + "\" at " + place(k.box) +
                                             " heads nothing in its column " + place(column));
            }
            // A box to write in, titled with the sheet's note word: tall enough to write
            // in, or with a line across to write on (a strip with only its note word
            // reads as an empty frame).
            const QString note = GetString_ofINI("INI_SHEET_BACKGROUND", "strMeasureNote", "Note");
            if (titles.size() == 1 && bg.captions[titles[0]].text == note) {
                bool writeOn = box.height() >= 15;
                for (const QLineF& l : bg.lines)
                    writeOn = writeOn || (std::abs(l.dy()) < 0.05 && box.adjusted(0.5, 0.5, -0.5, -0.5).contains(l.p1()) &&
                                          box.adjusted(0.5, 0.5, -0.5, -0.5).contains(l.p2()) &&
                                          std::abs(l.dx()) >= 0.5 * box.width());
                if (writeOn) continue;
            }
            // One of a row of like boxes, the box of the class the value falls in is filled.
            bool sibling = false;
            for (size_t j = 0; j < bg.frames.size() && !sibling; ++j) {
                const QRectF& o = bg.frames[j];
                if (j == i || std::abs(o.top() - box.top()) > 0.3 || std::abs(o.height() - box.height()) > 0.3 ||
                    std::abs(o.width() - box.width()) > 0.5 * box.width())
                    continue;
                sibling = holdsItem(o, titlesOf(o));
            }
            if (sibling) continue;
            // A band that titles the frame of its section right under it.
            bool band = false;
            for (size_t j = 0; j < bg.frames.size() && !band && box.height() <= 10; ++j) {
                const QRectF& o = bg.frames[j];
                band = j != i && o.top() >= box.bottom() - 0.3 && o.top() <= box.bottom() + 3 &&
                       o.left() < box.right() && o.right() > box.left();
            }
            if (band) continue;
            // A frame the page titles itself: a short word alone in it is its title.
            std::vector<const Shape*> alone;
            for (const Shape& t : texts)
                if (box.adjusted(0.3, 0.3, -0.3, -0.3).contains(t.box.center())) alone.push_back(&t);
            bool barAbove = false;
            for (const QRectF& t : titleBars)
                barAbove = barAbove || (t.bottom() <= box.top() + 0.3 && t.bottom() >= box.top() - 3 &&
                                        t.intersected(box.adjusted(0, -4, 0, 0)).width() >= 0.5 * box.width());
            const bool onlyTitle = titles.empty() && !barAbove && alone.size() == 1 &&
                                   box.height() >= 12 && alone[0]->name.trimmed().size() >= 3 &&
                                   alone[0]->name.trimmed().size() <= 30 &&
                                   !alone[0]->name.contains(QRegularExpression("\\d")) && [&] {
                                       // nothing but that text: no picture, mark, line or caption
                                       for (const Shape& p : pictures)
                                           if (box.intersects(p.box)) return false;
                                       for (const Shape& f : fills)
                                           if (f.colour != QColor(Qt::white) && box.contains(f.box.center())) return false;
                                       for (size_t n = bg.lines.size(); n < lines.size(); ++n)
                                           if (box.contains((lines[n].p1() + lines[n].p2()) / 2)) return false;
                                       for (const Caption& k : bg.captions)
                                           if (box.contains(k.box.center())) return false;
                                       return true;
                                   }();
            if (onlyTitle) {
                report(Rule::Filled, "the frame at " + place(box) + " holds only its title \"" + alone[0]->name + "\"");
                continue;
            }
            if (!holdsItem(box, titles)) {
                QStringList named;
                for (const size_t c : titles) named << bg.captions[c].text;
                if (allowed(page, named.join(' '), Allowance::Empty, page.name)) continue;
                report(Rule::Filled, "the frame at " + place(box) +
                                         (named.isEmpty() ? QString() : " titled \"" + named.join(' ') + "\"") +
                                         " holds nothing");
            }
        }

    // A title band of the background carries its title.
    for (const Fill& f : bg.fills) {
        if (f.box.width() < 10 || f.box.height() < 4 || contrast(f.colour, Qt::white) < kReadable) continue;
        if (!holdsItem(f.box, {}))
            report(Rule::Filled, "the title bar at " + place(f.box) + " carries no title");
    }

    // ---- grid ----
    // A grid: lines of the background down of one length and lines across of one
    // length that cut each other, at least two of each inside the other's span.
    struct Run {
        double at, from, to;
    };
    struct Bundle {
        double from, to;
        std::vector<double> at;
    };
    const auto bundles = [](const std::vector<Run>& runs) {
        std::vector<Bundle> out;
        for (const Run& r : runs) {
            auto it = std::find_if(out.begin(), out.end(), [&](const Bundle& b) {
                return std::abs(b.from - r.from) <= 0.3 && std::abs(b.to - r.to) <= 0.3;
            });
            if (it == out.end()) out.push_back({r.from, r.to, {r.at}});
            else if (std::none_of(it->at.begin(), it->at.end(), [&](double a) { return std::abs(a - r.at) <= 0.3; }))
                it->at.push_back(r.at);
        }
        return out;
    };
    std::vector<Run> downRuns, acrossRuns;
    for (const QLineF& l : bg.lines) {
        if (std::abs(l.dx()) < 0.05 && std::abs(l.dy()) >= 2)
            downRuns.push_back({l.x1(), std::min(l.y1(), l.y2()), std::max(l.y1(), l.y2())});
        else if (std::abs(l.dy()) < 0.05 && std::abs(l.dx()) >= 2)
            acrossRuns.push_back({l.y1(), std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2())});
    }
    const std::vector<Bundle> downs = bundles(downRuns), acrosses = bundles(acrossRuns);
    const auto between = [](const Bundle& b, double from, double to) {
        std::vector<double> at{from, to};
        for (const double a : b.at)
            if (a > from + 0.5 && a < to - 0.5) at.push_back(a);
        std::sort(at.begin(), at.end());
        return at;
    };
    for (const Bundle& down : downs)
        for (const Bundle& across : acrosses) {
            const std::vector<double> xs = between(down, across.from, across.to), ys = between(across, down.from, down.to);
            if (xs.size() < 4 || ys.size() < 4) continue;
            const QRectF grid(QPointF(xs.front(), ys.front()), QPointF(xs.back(), ys.back()));
            // A grid named along its edges (a caption over or under each column and
            // beside each row) marks a cell and leaves the others empty; so does a
            // chart, whose scale numbers stand at the ends of its lines and name the
            // columns and rows beside them.
            static const QRegularExpression scaleNumber("^\\d+$");
            bool chart = false;  // an edge named by a scale number: a chart, whose cells hold no names
            const auto captionNear = [&](const QRectF& band) {
                const QRectF withLines = band.adjusted(-0.5, -0.5, 0.5, 0.5);
                for (const Caption& k : bg.captions) {
                    if (hasLetters(k.text) && band.contains(k.box.center())) return true;
                    if (k.text.contains(scaleNumber) && withLines.contains(k.box.center())) return chart = true;
                }
                return false;
            };
            bool edgesNamed = true;
            for (size_t c = 0; c + 1 < xs.size() && edgesNamed; ++c)
                edgesNamed = captionNear(QRectF(QPointF(xs[c], grid.top() - 5), QPointF(xs[c + 1], grid.top()))) ||
                             captionNear(QRectF(QPointF(xs[c], grid.bottom()), QPointF(xs[c + 1], grid.bottom() + 5)));
            for (size_t r = 0; r + 1 < ys.size() && edgesNamed; ++r)
                edgesNamed = captionNear(QRectF(QPointF(grid.left() - 12, ys[r]), QPointF(grid.left(), ys[r + 1]))) ||
                             captionNear(QRectF(QPointF(grid.right(), ys[r]), QPointF(grid.right() + 12, ys[r + 1])));
            QStringList empty, broken;
            bool anyNamed = false;  // a cell of the grid holds a lettered text
            for (size_t c = 0; c + 1 < xs.size(); ++c)
                for (size_t r = 0, namedAbove = 0; r + 1 < ys.size(); ++r) {
                    const QRectF cell = QRectF(QPointF(xs[c], ys[r]), QPointF(xs[c + 1], ys[r + 1]))
                                            .adjusted(0.2, 0.2, -0.2, -0.2);
                    std::vector<std::pair<QString, QRectF>> named;  // the lettered texts of the cell
                    bool any = false;
                    const auto take = [&](const QString& text, const QRectF& box) {
                        if (!cell.contains(box.center())) return;
                        any = true;
                        if (hasLetters(text)) named.emplace_back(text, box);
                    };
                    for (const Caption& k : bg.captions) take(k.text, k.box);
                    for (const Shape& t : texts) take(t.name, t.box);
                    // The corner of a table with headers both ways may stay empty, and so
                    // may the cells under a name that stands for a block of them.
                    if (!any && page.fullMeasurement && !edgesNamed && (c > 0 || r > 0) && !namedAbove)
                        empty << place(cell);
                    if (!named.empty()) anyNamed = true;
                    if (!named.empty()) namedAbove = 1;
                    else if (any) namedAbove = 0;
                    // A name carried on under itself, centred on the same line of the cell
                    // (a cell of more texts holds a list).
                    bool split = named.size() != 2;
                    for (const auto& [upper, upperBox] : named)
                        for (const auto& [lower, lowerBox] : named)
                            if (!split && lowerBox.top() >= upperBox.bottom() - 0.1 &&
                                lowerBox.top() - upperBox.bottom() < 1.5 &&
                                std::abs(lowerBox.center().x() - upperBox.center().x()) < 3) {
                                broken << "\"" + upper + "\" / \"" + lower + "\" in " + place(cell);
                                split = true;
                            }
                }
            // Named along its edges by captions or not, a grid whose cells hold no name
            // at all (a body-type grid with a mark alone) leaves the reader to work out
            // what the marked cell means; a chart's scale numbers say it.
            if (page.fullMeasurement && !anyNamed && !(edgesNamed && chart))
                report(Rule::Grid, "no cell of the grid at " + place(grid) + " holds a name");
            if (!empty.isEmpty())
                report(Rule::Grid, QString("%1 of the %2 cells of the grid at %3 hold no text: %4")
                                       .arg(empty.size())
                                       .arg((xs.size() - 1) * (ys.size() - 1))
                                       .arg(place(grid), empty.mid(0, 4).join(", ") + (empty.size() > 4 ? ", ..." : "")));
            for (const QString& b : broken) report(Rule::Grid, "a name of the grid at " + place(grid) + " breaks over two lines: " + b);
        }

    // ---- edge ----
    // Within the graze the clear rule lets pass, a text's top still keeps off a
    // frame's top edge and off the bar above it, and its foot off a frame's top
    // edge and off the bar below it: touching them, it reads as struck through.
    {
        constexpr double kTouch = 0.15;
        enum Side { FrameTop, BarBottom, BarTop };
        struct Edge {
            double y, from, to;
            Side side;
        };
        std::vector<Edge> edges;
        for (const QRectF& f : bg.frames) edges.push_back({f.top(), f.left(), f.right(), FrameTop});
        for (const Shape& o : outlines) edges.push_back({o.box.top(), o.box.left(), o.box.right(), FrameTop});
        const auto barEdges = [&](const QRectF& b) {
            edges.push_back({b.bottom(), b.left(), b.right(), BarBottom});
            edges.push_back({b.top(), b.left(), b.right(), BarTop});
        };
        for (const Fill& f : bg.fills)
            if (isBar(f.colour)) barEdges(f.box);
        for (const Shape& f : bars) barEdges(f.box);
        for (const Shape& d : texts) {
            if (d.box.height() <= 0.5) continue;
            const QString what = "\"" + d.name + "\" at " + place(d.box);
            for (const Edge& e : edges) {
                const double common = std::min(e.to, d.box.right()) - std::max(e.from, d.box.left());
                if (common <= kGraze) continue;
                const bool topOn = d.box.top() >= e.y - kGraze && d.box.top() < e.y + kTouch && d.box.bottom() > e.y + kTouch;
                const bool footOn =
                    d.box.bottom() <= e.y + kGraze && d.box.bottom() > e.y - kTouch && d.box.top() < e.y - kTouch;
                // (A value set on a bar below it, its foot clear of the bar, reads.)
                const bool footIn = footOn && d.box.bottom() > e.y + 0.05;
                const bool bar = e.side != FrameTop;
                if (!(e.side == FrameTop ? topOn || footOn : e.side == BarBottom ? topOn : footIn)) continue;
                if (allowed(page, d.name, bar ? Allowance::Boxes : Allowance::Lines, "")) continue;
                report(Rule::Edge, what + (e.side == FrameTop ? (topOn ? " touches with its top" : " stands with its foot on")
                                                              : (topOn ? " touches with its top the bar above it"
                                                                       : " crosses with its foot into the bar below it")) +
                                       (bar ? QString(", at y %1").arg(e.y, 0, 'f', 2)
                                            : QString(" the top edge of the frame at y %1").arg(e.y, 0, 'f', 2)));
                break;
            }
        }
        // Nor does a line down (a scale's tick, a table's column line) end on a
        // text's foot or top: the text reads as cut by it, or as run into the
        // column under it.
        for (const Shape& d : texts) {
            if (d.box.height() <= 0.5 || d.box.width() <= 0.5) continue;
            for (const QLineF& l : lines) {
                if (std::abs(l.dx()) > 0.01 || l.x1() <= d.box.left() + kGraze || l.x1() >= d.box.right() - kGraze)
                    continue;
                const double top = std::min(l.y1(), l.y2()), bottom = std::max(l.y1(), l.y2());
                const bool underFoot = top >= d.box.bottom() - kGraze && top < d.box.bottom() + kTouch && bottom > d.box.bottom() + kTouch;
                const bool overTop = bottom <= d.box.top() + kGraze && bottom > d.box.top() - kTouch && top < d.box.top() - kTouch;
                if (!underFoot && !overTop) continue;
                if (allowed(page, d.name, Allowance::Lines, "")) continue;
                report(Rule::Edge, "\"" + d.name + "\" at " + place(d.box) + (underFoot ? " stands on the end of the " : " has over its top the end of the ") +
                                       lineText(l));
                break;
            }
        }
        // Nor does a text begin on a frame's left edge or end on its right one: a
        // first letter on the line reads as cut by it.
        struct FrameSide {
            double x, from, to;  // a frame's line down from y `from` to `to`
            bool left;           // its left edge, else its right one
        };
        std::vector<FrameSide> sides;
        const auto frameSides = [&](const QRectF& f) {
            sides.push_back({f.left(), f.top(), f.bottom(), true});
            sides.push_back({f.right(), f.top(), f.bottom(), false});
        };
        for (const QRectF& f : bg.frames) frameSides(f);
        for (const Shape& o : outlines) frameSides(o.box);
        for (const Shape& d : texts) {
            if (d.box.width() <= 0.5) continue;
            for (const FrameSide& e : sides) {
                const double common = std::min(e.to, d.box.bottom()) - std::max(e.from, d.box.top());
                if (common <= kGraze) continue;
                const bool leftOn = e.left && d.box.left() >= e.x - kGraze && d.box.left() < e.x + kTouch &&
                                    d.box.right() > e.x + kTouch;
                const bool rightOn = !e.left && d.box.right() <= e.x + kGraze && d.box.right() > e.x - kTouch &&
                                     d.box.left() < e.x - kTouch;
                if (!leftOn && !rightOn) continue;
                if (allowed(page, d.name, Allowance::Lines, "")) continue;
                report(Rule::Edge, "\"" + d.name + "\" at " + place(d.box) +
                                       (leftOn ? " begins on the left edge" : " ends on the right edge") +
                                       QString(" of the frame at x %1").arg(e.x, 0, 'f', 2));
                break;
            }
        }
    }

    // ---- breaks ----
    // A line does not end with an opening bracket, nor begin with a closing mark,
    // unless another text or caption carries it on right beside it on its line.
    {
        static const QString opening = QString::fromUtf8("([（［「【");
        static const QString closing = QString::fromUtf8(")]）］」】,.;:!?、。，．：；！？");
        const auto besideOnLine = [&](size_t self, bool after) {
            const QRectF& b = texts[self].box;
            const auto beside = [&](const QRectF& o) {
                const double common = std::min(b.bottom(), o.bottom()) - std::max(b.top(), o.top());
                if (common < 0.4 * std::min(b.height(), o.height())) return false;
                const double gap = after ? o.left() - b.right() : b.left() - o.right();
                return gap > -0.5 && gap < 2.0;
            };
            for (size_t j = 0; j < texts.size(); ++j)
                if (j != self && beside(texts[j].box)) return true;
            for (const Caption& c : bg.captions)
                if (beside(c.box)) return true;
            return false;
        };
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString s = texts[i].name.trimmed();
            if (s.size() < 2 || bareText(s)) continue;
            const QString what = "\"" + texts[i].name + "\" at " + place(texts[i].box);
            if (opening.contains(s.back()) && !besideOnLine(i, true))
                report(Rule::Breaks, what + " ends its line with the opening \"" + s.back() + "\"");
            const bool decimal = s.front() == QLatin1Char('.') && s[1].isDigit();  // ".88"
            if (closing.contains(s.front()) && !decimal && !besideOnLine(i, false))
                report(Rule::Breaks, what + " begins its line with \"" + s.front() + "\"");
        }
        // Nor is a number or an ID (digits and capitals, no blank or point) broken over
        // two lines: its second part starting under the first, at its x, on the next
        // line, reads as a number of its own.
        static const QRegularExpression code("^[0-9A-Z]*[0-9][0-9A-Z]*$");
        for (const Shape& upper : texts)
            for (const Shape& lower : texts) {
                const QString a = upper.name.trimmed(), b = lower.name.trimmed();
                if (&upper == &lower || a.size() + b.size() < 8 || !code.match(a).hasMatch() || !code.match(b).hasMatch())
                    continue;
                const double h = upper.box.height();
                if (std::abs(lower.box.left() - upper.box.left()) < 0.5 && std::abs(lower.box.height() - h) < 0.25 * h &&
                    lower.box.top() >= upper.box.bottom() - 0.1 && lower.box.top() < upper.box.bottom() + 0.5 * h)
                    report(Rule::Breaks, "\"" + a + "\" / \"" + b + "\" at " + place(upper.box.united(lower.box)) +
                                             " breaks a number over two lines");
            }
    }

    // ---- paper ----
    // (The texts are read with the clear rule's page edge.) The pictures and marks
    // of a printed page stay inside the printable area too, and so do the frames,
    // boxes, fills and lines of its background and its own: a frame past it is
    // printed open on that side.
    if (page.paper) {
        const QRectF printable = sheet.adjusted(-kGraze, -kGraze, kGraze, kGraze);
        const auto past = [&](const QRectF& box) {
            return " stands past the printable area of the paper (right edge " + QString::number(box.right(), 'f', 1) +
                   ", bottom edge " + QString::number(box.bottom(), 'f', 1) + " of " +
                   QString::number(sheet.width(), 'f', 0) + " x " + QString::number(sheet.height(), 'f', 0) + ")";
        };
        for (const Shape& p : pictures)
            if (!printable.contains(p.box)) report(Rule::Paper, "the picture \"" + p.name + "\" at " + place(p.box) + past(p.box));
        for (const Shape& f : fills)
            if (f.colour != QColor(Qt::white) && !printable.contains(f.box))
                report(Rule::Paper, "the bar or mark at " + place(f.box) + past(f.box));
        // Each shape once: a frame's sides are not reported again as lines. (A line's
        // box has no width or height, which QRectF::contains never holds.)
        const auto within = [](const QRectF& outer, const QRectF& box) {
            return box.left() >= outer.left() && box.right() <= outer.right() && box.top() >= outer.top() &&
                   box.bottom() <= outer.bottom();
        };
        std::vector<QRectF> reported;
        const auto outside = [&](const QRectF& box, const QString& what) {
            if (within(printable, box)) return;
            for (const QRectF& r : reported)
                if (within(r.adjusted(-0.01, -0.01, 0.01, 0.01), box)) return;
            reported.push_back(box);
            report(Rule::Paper, what + " at " + place(box) + past(box));
        };
        for (const QRectF& f : bg.frames) outside(f, "the background's frame");
        for (const Shape& o : outlines) outside(o.box, "the page's box");
        for (const Fill& f : bg.fills)
            if (f.colour != QColor(Qt::white)) outside(f.box, "the background's fill");
        for (size_t n = 0; n < lines.size(); ++n)
            outside(QRectF(lines[n].p1(), lines[n].p2()).normalized(),
                    n < bg.lines.size() ? QStringLiteral("the background's line") : QStringLiteral("the page's line"));
    }

    // ---- rows ----
    // The rows of a table of the background (a frame cut from edge to edge by lines
    // across): on a full measurement no row stays empty, and a row whose only
    // texts are captions at its start (a row caption) has its value beside them.
    if (page.fullMeasurement)
        for (const QRectF& box : bg.frames) {
            if (box.width() < 20 || box.height() < 8) continue;
            std::vector<double> ys{box.top(), box.bottom()};
            for (const QLineF& l : bg.lines)
                if (std::abs(l.dy()) < 0.05 && l.y1() > box.top() + 1 && l.y1() < box.bottom() - 1 &&
                    std::min(l.x1(), l.x2()) <= box.left() + 0.5 && std::max(l.x1(), l.x2()) >= box.right() - 0.5)
                    ys.push_back(l.y1());
            std::sort(ys.begin(), ys.end());
            ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return std::abs(a - b) <= 0.3; }), ys.end());
            if (ys.size() < 3) continue;  // no line across: no table
            // A table of marks (the class a value falls in marked in one of its rows)
            // holds no text of the page: its other rows stay empty.
            // In a table of classes (a judgement's "v" marks the class a value falls in)
            // the row captions are the classes, most of them unmarked.
            bool mustFill = false, classes = false;
            for (const Shape& t : texts)
                if (box.contains(t.box.center())) {
                    const QString name = t.name.trimmed();
                    mustFill = mustFill || name.size() > 1;
                    classes = classes || (name.size() == 1 && name[0].isLetter());
                }
            // A list of measurements by date (a date column's caption heads it) keeps
            // the rows of the earlier ones empty until they are taken.
            static const QStringList dateKeys{"strChangeDate", "strBcDate", "strPracticalDate"};
            for (const Caption& k : bg.captions)
                for (const QString& key : dateKeys)
                    if (box.contains(k.box.center()) && k.box.bottom() <= ys[1] + 0.3 &&
                        k.text == GetString_ofINI("INI_SHEET_BACKGROUND", key, "Date"))
                        mustFill = false;
            for (size_t r = 0; r + 1 < ys.size(); ++r) {
                if (ys[r + 1] - ys[r] < 2) continue;
                const QRectF row = QRectF(QPointF(box.left(), ys[r]), QPointF(box.right(), ys[r + 1])).adjusted(0.3, 0.3, -0.3, -0.3);
                bool drawn = false;  // by the page
                for (const Shape& t : texts) drawn = drawn || row.contains(t.box.center());
                for (const Shape& p : pictures) drawn = drawn || row.intersects(p.box);
                for (const Shape& f : fills) drawn = drawn || (f.colour != QColor(Qt::white) && row.contains(f.box.center()));
                for (size_t n = bg.lines.size(); n < lines.size(); ++n)
                    drawn = drawn || row.contains((lines[n].p1() + lines[n].p2()) / 2);
                if (drawn) continue;
                QStringList captions;
                bool atStart = true;
                for (const Caption& k : bg.captions)
                    if (row.contains(k.box.center())) {
                        captions << k.text;
                        atStart = atStart && k.box.center().x() < box.left() + 0.4 * box.width();
                    }
                // A row for the clinic's notes is there to write in.
                const QStringList noteWords{GetString_ofINI("INI_SHEET_BACKGROUND", "strMemo", "Notes"),
                                            GetString_ofINI("INI_SHEET_BACKGROUND", "strMeasureNote", "Note")};
                const bool notes = !captions.isEmpty() && std::all_of(captions.begin(), captions.end(), [&](const QString& c) {
                    return noteWords.contains(c);
                });
                if (captions.isEmpty() && mustFill)
                    report(Rule::Rows, "the row " + place(row) + " of the table at " + place(box) + " is empty");
                else if (!captions.isEmpty() && atStart && !classes && !notes)
                    report(Rule::Rows, "the row caption \"" + captions.join(' ') + "\" at " + place(row) +
                                           " has nothing beside it");
            }
        }
    std::vector<QRectF> inked;
    for (const std::vector<Shape>* shapes : {&texts, &pictures, &fills, &outlines})
        for (const Shape& s : *shapes)
            if (s.colour != QColor(Qt::white)) inked.push_back(s.box);
    const Problems_List covered = Cover_Problems(page, inked, lines);
    problems.insert(problems.end(), covered.begin(), covered.end());
    return problems;
}

namespace {

bool drawing(const platform::CanvasOp& op) {
    switch (op.kind) {
    case platform::CanvasOp::Text:
    case platform::CanvasOp::Line:
    case platform::CanvasOp::Box:
    case platform::CanvasOp::FilledBox:
    case platform::CanvasOp::Ellipse:
    case platform::CanvasOp::Point:
    case platform::CanvasOp::Image: return true;
    default: return false;
    }
}

bool samePaint(const platform::CanvasOp& a, const platform::CanvasOp& b) {
    return a.kind == b.kind && a.device == b.device && a.from == b.from && a.to == b.to && a.text == b.text &&
           a.color == b.color && a.font == b.font && a.fillStyle == b.fillStyle && a.fillColor == b.fillColor &&
           a.drawWidth == b.drawWidth && a.drawStyle == b.drawStyle && a.startAngle == b.startAngle &&
           a.endAngle == b.endAngle;
}

// The picture a call of the page paints: the one its Font_Canvas kept (the call
// records a pointer that may be gone), none for another canvas.
const platform::Picture* keptPicture(const platform::RecordingCanvas& page, const platform::CanvasOp& op) {
    const auto* kept = dynamic_cast<const Font_Canvas*>(&page);
    if (!kept || op.kind != platform::CanvasOp::Image) return nullptr;
    return kept->Picture_Of_Call(static_cast<size_t>(&op - page.Ops().data()));
}

// Two pictures paint the same: both none, or the same kind, size and pixels (a
// drawing by its name).
bool samePicture(const platform::Picture* a, const platform::Picture* b) {
    if (!a || !b) return !a && !b;
    if (a->IsVector() != b->IsVector() || a->PixelSize() != b->PixelSize()) return false;
    return a->IsVector() ? a->Name() == b->Name() : a->Image() == b->Image();
}

// Paints the page on white into the image, which is kept from one comparison
// to the next: a page-sized buffer is made once and cleared, not made afresh.
void paintInto(QImage& image, const platform::RecordingCanvas& page) {
    if (image.size() != QSize(page.DeviceWidth(), page.DeviceHeight()))
        image = QImage(page.DeviceWidth(), page.DeviceHeight(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint_Page(painter, page);
}

}  // namespace

QStringList Page_Differences(const platform::RecordingCanvas& a, const platform::RecordingCanvas& b) {
    std::vector<const platform::CanvasOp*> first, second;
    for (const platform::CanvasOp& op : a.Ops())
        if (drawing(op)) first.push_back(&op);
    for (const platform::CanvasOp& op : b.Ops())
        if (drawing(op)) second.push_back(&op);
    bool same = first.size() == second.size();
    for (size_t i = 0; same && i < first.size(); ++i)
        same = samePaint(*first[i], *second[i]) && samePicture(keptPicture(a, *first[i]), keptPicture(b, *second[i]));
    if (same) return {};
    static QImage one, two;
    paintInto(one, a);
    paintInto(two, b);
    if (one == two) return {};
    // Where they differ, and the texts there that only one of them prints.
    QRect where;
    for (int y = 0; y < std::min(one.height(), two.height()); ++y) {
        const QRgb* first = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const QRgb* second = reinterpret_cast<const QRgb*>(two.constScanLine(y));
        for (int x = 0; x < std::min(one.width(), two.width()); ++x)
            if (first[x] != second[x]) where |= QRect(x, y, 1, 1);
    }
    const double mmX = 210.0 / a.DeviceWidth(), mmY = 297.0 / a.DeviceHeight();
    QStringList differences{"the pages differ within " + corners(where.left() * mmX, where.top() * mmY,
                                                                 (where.right() + 1) * mmX, (where.bottom() + 1) * mmY)};
    const auto only = [&](const platform::RecordingCanvas& inPage, const std::vector<const platform::CanvasOp*>& in,
                          const platform::RecordingCanvas& otherPage, const std::vector<const platform::CanvasOp*>& other,
                          const QString& which) {
        for (const platform::CanvasOp* op : in) {
            const bool image = op->kind == platform::CanvasOp::Image;
            if (!image && (op->kind != platform::CanvasOp::Text || op->text.trimmed().isEmpty())) continue;
            if (!op->device.intersects(QRectF(where))) continue;  // painted over on both
            bool found = false;
            for (const platform::CanvasOp* o : other)
                found = found || (samePaint(*op, *o) && (!image || samePicture(keptPicture(inPage, *op), keptPicture(otherPage, *o))));
            if (found) continue;
            if (image) differences << which + " paints the picture \"" + op->text + "\" at " + place(Picture_Box(inPage, static_cast<size_t>(op - inPage.Ops().data())));
            else differences << which + " prints \"" + op->text + "\" at " + place(Ink_Box(*op, a));
        }
    };
    only(a, first, b, second, "only the first");
    only(b, second, a, first, "only the second");
    return differences;
}

}  // namespace layout_check
