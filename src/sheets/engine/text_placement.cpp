#include "sheets/engine/text_placement.h"

#include "foundation/logs.h"
#include "platform/canvas.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"

#include <algorithm>
#include <optional>

namespace {

// The longest beginning of `text` (at least one character) no wider than `width`.
qsizetype fittingLength(const platform::Canvas& target, const QString& text, double width) {
    qsizetype lo = 1, hi = text.size();
    while (lo < hi) {  // widths grow with the length: the last length that fits
        const qsizetype mid = (lo + hi + 1) / 2;
        if (target.TextWidth(text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Chinese and Japanese characters (and their full-width signs), between which a line may end.
bool cutAnywhere(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFF60) ||
           (u >= 0x3000 && u <= 0x303F);
}

bool blank(QChar c) { return c.isSpace(); }

// Closing signs that may not start a line: they hang at the end of the line before.
bool closing(QChar c) {
    static const QString signs = QString::fromUtf8("。、，．・：；！？）」』】〕〉》｝］’”,.:;!?)]}");
    return signs.contains(c);
}

// Small kana, the long-vowel mark and the repeat marks: they belong to the
// character before them and may not start a line either; that character goes
// down with them.
bool smallKana(QChar c) {
    static const QString signs = QString::fromUtf8("ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々ｧｨｩｪｫｯｬｭｮｰ");
    return signs.contains(c);
}

// Opening brackets that may not end a line: they go down with what they open.
bool opening(QChar c) {
    static const QString signs = QString::fromUtf8("（「『【〔〈《｛［‘“([{");
    return signs.contains(c);
}

// A line ending before `at` would split a word.
bool insideWord(const QString& text, qsizetype at) {
    if (at <= 0 || at >= text.size()) return false;
    const QChar before = text[at - 1], after = text[at];
    return !blank(before) && !blank(after) && !cutAnywhere(before) && !cutAnywhere(after);
}

QString withoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && blank(line.back())) line.chop(1);
    return line;
}

QString withoutLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    return text.mid(i);
}

}  // namespace

QStringList Comment_Lines(const QString& text, const std::function<qsizetype(const QString& rest, int line)>& longest) {
    QStringList lines;
    const QStringList pieces = text.split(QLatin1Char('|'));
    for (const QString& piece : pieces) {
        // A text without "|" that fits keeps its blanks (a number's leading one).
        QString rest = pieces.size() > 1 ? piece.trimmed() : piece;
        while (!rest.isEmpty()) {
            qsizetype cut = std::clamp<qsizetype>(longest(rest, static_cast<int>(lines.size())), 1, rest.size());
            if (insideWord(rest, cut)) {
                qsizetype back = cut;
                while (back > 0 && insideWord(rest, back)) --back;
                if (back > 0) {
                    cut = back;
                } else {  // one word longer than the line: it runs on to its end
                    while (cut < rest.size() && insideWord(rest, cut)) ++cut;
                }
            }
            // A Chinese or Japanese text does not end in a line of one character
            // (and its closing signs): the character before it goes down too.
            if (cut > 1 && cut < rest.size() && cutAnywhere(rest[cut]) && cutAnywhere(rest[cut - 1]) &&
                !closing(rest[cut])) {
                qsizetype end = cut + 1;
                while (end < rest.size() && closing(rest[end])) ++end;
                if (end == rest.size()) --cut;
            }
            // A small kana would start the next line: the character it belongs to
            // goes down with it (where that leaves the line something).
            if (cut < rest.size()) {
                qsizetype back = cut;
                while (back > 1 && smallKana(rest[back]) && !blank(rest[back - 1])) --back;
                if (!smallKana(rest[back])) cut = back;
            }
            // An opening bracket would end this line: it goes down with what it opens.
            if (cut < rest.size()) {
                qsizetype back = cut;
                while (back > 1 && opening(rest[back - 1])) --back;
                if (!opening(rest[back - 1])) cut = back;
            }
            // A closing sign (or a small kana no step back could keep) would start
            // the next line: it stays on this one, past its end.
            while (cut < rest.size() && (closing(rest[cut]) || smallKana(rest[cut])) && !blank(rest[cut - 1])) ++cut;
            if (cut >= rest.size()) {
                lines << rest;
                break;
            }
            const QString line = withoutTrailingBlanks(rest.left(cut));
            rest = withoutLeadingBlanks(rest.mid(cut));
            if (!line.isEmpty()) lines << line;
        }
    }
    return lines;
}

void Print_Align_Text(platform::Canvas& objTarget, const QString& strText, float x, float y, float sngWidth,
                      int16_t intHAlign, int16_t intVAlign, float sngFontSize, const QString& strFontName,
                      bool tfBold) {
    kit::SectionRun run("Print_Align_Text");
    const platform::CanvasFont saved = objTarget.Font();
    const QString errorName = "Print_Align_Text_Error";
    (void)intVAlign;  // the sheets always place the text by its top
    const auto logged = [&](auto&& step) {
        try {
            step();
        } catch (...) {
            kit::SectionRun::logCurrentError(errorName);
        }
    };
    logged([&] {
        if (!strFontName.isEmpty()) objTarget.SetFontName(strFontName);
        if (sngFontSize != 0) objTarget.SetFontSize(sngFontSize);
        objTarget.SetFontBold(tfBold);
    });
    logged([&] {
        if (strText.isEmpty()) return;
        const double lineHeight = objTarget.TextHeight(strText);
        const QStringList lines = Comment_Lines(strText, [&](const QString& rest, int) {
            return objTarget.TextWidth(rest) <= sngWidth ? rest.size() : fittingLength(objTarget, rest, sngWidth);
        });
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString& line = lines[n];
            const double w = objTarget.TextWidth(line);
            double left = x;
            if (intHAlign == 2) left = x - w / 2;
            if (intHAlign == 3) left = x - w;
            objTarget.SetCurrentX(left);
            objTarget.SetCurrentY(y + static_cast<double>(n) * lineHeight);
            objTarget.Print(line);
        }
    });
    objTarget.SetFont(saved);
}

void Call_AutoStringToPrint(double x, double y, int16_t intLineLength, double curLineStep, QString& strText,
                            platform::Canvas& objTarget) {
    Fill_LogSave("FUNCTIOM", "Call_AutoStringToPrint", 4);
    objTarget.SetCurrentX(x);
    objTarget.SetCurrentY(y);
    const qsizetype length = intLineLength < 1 ? 1 : intLineLength;
    QString rest = strText;
    rest.replace(QLatin1Char('|'), QLatin1String("\r\n"));  // a "|" ends a line as a CR LF does
    strText.clear();
    while (true) {
        QString line;
        if (rest.size() <= length) {
            line = rest;
            rest.clear();
        } else {
            line = rest.left(length);
            rest = rest.mid(length);
            if (!line.endsWith(QLatin1Char(' '))) {
                const qsizetype crlf = line.indexOf(QLatin1String("\r\n"));
                const qsizetype blank = rest.indexOf(QLatin1Char(' '));
                if (crlf >= 0) {
                    rest = line.mid(crlf + 2) + rest;
                    line = kit::Trim_Blanks(line.left(crlf));
                } else if (blank >= 0) {
                    line += kit::Trim_Blanks(rest.left(blank + 1));
                    rest = rest.mid(blank + 1);
                } else {
                    line += rest;
                    rest.clear();
                }
            }
        }
        objTarget.Print(line);
        if (rest.isEmpty()) break;
        objTarget.SetCurrentX(x);
        objTarget.SetCurrentY(objTarget.CurrentY() + curLineStep);
    }
}

void Print_Text_At(platform::Canvas& target, double x, double y, const QString& text) {
    target.SetCurrentX(x);
    target.SetCurrentY(y);
    target.Print(text);
}

void Add_Clear_Rule(Clear_Boxes& boxes, double x1, double y1, double x2, double y2) {
    const double half = 0.05;
    boxes.push_back(QRectF(QPointF(std::min(x1, x2) - half, std::min(y1, y2) - half),
                           QPointF(std::max(x1, x2) + half, std::max(y1, y2) + half)));
}

namespace {

// The ink of the text at (x, y) in the current size touches a box.
bool inkTouches(const platform::Canvas& target, const QString& text, double x, double y,
                std::span<const QRectF> keepOff, bool& known) {
    const std::optional<QRectF> ink = target.TextInk(text);
    known = ink.has_value();
    if (!ink || ink->isEmpty()) return false;
    const QRectF placed = ink->translated(x, y).adjusted(-kClearance, -kClearance, kClearance, kClearance);
    for (const QRectF& box : keepOff)
        if (placed.intersects(box)) return true;
    return false;
}

}  // namespace

Clear_Place Clear_Place_Of(platform::Canvas& target, const QString& text, double x, double y,
                           std::span<const QRectF> keepOff, double leftmost, double smallest, double shift) {
    const double size = target.FontSize();
    const Clear_Place kept{x, y, size};
    bool known = false;
    if (text.trimmed().isEmpty() || !inkTouches(target, text, x, y, keepOff, known) || !known) return kept;
    // The places tried at each size, nearest first: left in tenths of a
    // millimetre to `leftmost`, then up and down by up to `shift`.
    std::vector<QPointF> places{{x, y}};
    for (double left = x - 0.1; leftmost < x && left >= leftmost - 1e-9; left -= 0.1) places.emplace_back(left, y);
    for (double d = 0.1; d <= shift + 1e-9; d += 0.1) {
        places.emplace_back(x, y - d);
        places.emplace_back(x, y + d);
    }
    Clear_Place found = kept;
    bool clear = false;
    for (double s = size; !clear && s >= smallest - 1e-9; s -= 0.5) {
        target.SetFontSize(s);
        for (const QPointF& p : places)
            if (!inkTouches(target, text, p.x(), p.y(), keepOff, known)) {
                found = {p.x(), p.y(), s};
                clear = true;
                break;
            }
    }
    target.SetFontSize(size);
    return found;
}

void Print_Clear(platform::Canvas& target, double x, double y, const QString& text, Clear_Boxes& keepOff,
                 double leftmost, double smallest, double shift) {
    const double size = target.FontSize();
    const Clear_Place place =
        Clear_Place_Of(target, text, x, y, keepOff, leftmost < 0 ? x : leftmost, smallest, shift);
    if (place.size != size) target.SetFontSize(place.size);
    Print_Text_At(target, place.x, place.y, text);
    if (const std::optional<QRectF> ink = target.TextInk(text); ink && !ink->isEmpty())
        keepOff.push_back(ink->translated(place.x, place.y));
    if (place.size != size) target.SetFontSize(size);
}

void Line_Clear(platform::Canvas& target, double x1, double y1, double x2, double y2, uint32_t colour,
                std::span<const QRectF> keepOff) {
    // The stretches of the line (as parts t of 0 to 1) inside each box, by cutting
    // the line with the box's four sides; what is left of 0 to 1 is drawn.
    const double dx = x2 - x1, dy = y2 - y1;
    std::vector<std::pair<double, double>> hidden;
    for (const QRectF& raw : keepOff) {
        const QRectF box = raw.adjusted(-kClearance, -kClearance, kClearance, kClearance);
        double from = 0, to = 1;
        const auto cut = [&](double p, double q) {  // keeps the part where p * t <= q
            if (p == 0) return q >= 0;
            const double t = q / p;
            if (p < 0) from = std::max(from, t);
            else to = std::min(to, t);
            return from <= to;
        };
        if (cut(-dx, x1 - box.left()) && cut(dx, box.right() - x1) && cut(-dy, y1 - box.top()) &&
            cut(dy, box.bottom() - y1) && from < to)
            hidden.emplace_back(from, to);
    }
    std::sort(hidden.begin(), hidden.end());
    double at = 0;
    const auto draw = [&](double a, double b) {
        if (b > a) target.Line(x1 + dx * a, y1 + dy * a, x1 + dx * b, y1 + dy * b, colour);
    };
    for (const auto& [from, to] : hidden) {
        draw(at, from);
        at = std::max(at, to);
    }
    draw(at, 1);
}
