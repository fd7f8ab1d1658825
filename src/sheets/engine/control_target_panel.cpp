#include "sheets/engine/control_target_panel.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"
#include "sheets/engine/third_page_words.h"

#include <cmath>
#include <optional>

namespace kit {

namespace {

// How far inside a cell's left rule its heading starts.
constexpr double kCellInset = 0.3;

QString panelText(const char* key) { return GetString_ofINI("INI_CONTROL_TARGET", key, QString()); }

// A column of the row: through its mask and read back, or as stored; 0 for Null.
// A display-unit column is converted (and cut) instead; a held value is read
// where it is kept.
float columnValue(const platform::Recordset& rs, const Ct_Source& source) {
    if (source.kind == Ct_Source::Held)
        return source.nullColumn && Field_Is_Null(rs, source.nullColumn) ? 0.0f : *source.held;
    if (source.displayUnit) {
        if (Field_Is_Null(rs, source.column)) return 0;
        const float value = Get_lb(Field_Single(rs, source.column) * source.factor, 1);
        return source.cutDecimals ? Set_Decimal_Point_Cut_Off(value, source.cutDecimals) : value;
    }
    if (!source.readMask) return Field_Single(rs, source.column);
    if (Field_Is_Null(rs, source.column)) return 0;
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(Field_Single(rs, source.column), source.readMask)).value_or(0));
}

QString padded(const QString& text, const char* pad) { return pad ? platform::vbFormat(text, pad) : text; }

// "(+" or "(-", the amount without its sign, ")".
QString controlText(float amount, const char* mask, const char* pad = nullptr) {
    const float magnitude = std::fabs(amount);
    const QString number = mask ? platform::vbFormat(magnitude, mask) : platform::vbCStr(magnitude);
    return (amount < 0 ? "(-" : "(+") + padded(number, pad) + ")";
}

// The muscle mass against its range, rounded to one decimal before its sign is read.
float muscleControl(float m, const MeasureInfo_Limit_Structure& l) {
    const float difference = m < l.low_limit ? m - l.low_limit : m > l.top_limit ? m - l.top_limit : m - l.standard;
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(difference, "#0.0")).value_or(0));
}

void setField(FixedFieldRecord* record, int field, const QString& text) {
    if (record && field >= 0) record->setAt(field, text);
}

// A number of the row at x, y: centred in lines of `width` where it is given,
// else kept clear of the panel's rules, bars and texts before it.
void printNumber(platform::Canvas& target, double x, double y, double width, const QString& text, Clear_Boxes& keepOff) {
    if (width > 0)
        Print_Align_Text(target, text, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), 2, 1,
                         0, QString(), false);
    else
        Print_Clear(target, x, y, text, keepOff);
}

// How far beyond a bar's band the numbers keep off it, on top of the clearance
// every text keeps: a number closer above a bar reads as underlined.
constexpr double kBarMargin = 0.4;

// What the panel's texts keep clear of before any is printed: its rules (also
// those the background draws for it) and the band of every bar it may draw,
// whatever the bar's length, widened by `kBarMargin` above and below.
Clear_Boxes panelStrokes(const Control_Target_Panel& panel, const bool (&shown)[3]) {
    Clear_Boxes boxes;
    for (const Ct_Rule& l : panel.rules)
        if (l.x1 != l.x2 || l.y1 != l.y2) Add_Clear_Rule(boxes, l.x1, l.y1, l.x2, l.y2);
    const Ct_Bars& bars = panel.bars;
    const double right = bars.end > bars.start ? bars.end : bars.start + 30;
    for (int r = 0; r < 3; ++r)
        if (shown[r] && panel.rows[r].barY > 0)
            boxes.push_back(QRectF(QPointF(bars.start, panel.rows[r].barY - kBarMargin),
                                   QPointF(right, panel.rows[r].barY + bars.height + kBarMargin)));
    return boxes;
}

// The left edge of the cell at (x, y): the nearest vertical rule at or left of
// x across y (or so close right of it that a text at x would touch it), a little
// inside it (x itself where no rule is there).
double cellLeft(const Control_Target_Panel& panel, double x, double y, double margin = 0) {
    const double inset = kCellInset + margin;
    double left = -1;
    for (const Ct_Rule& l : panel.rules)
        if (l.x1 == l.x2 && l.y1 != l.y2 && l.x1 < x + inset && std::min(l.y1, l.y2) <= y &&
            y <= std::max(l.y1, l.y2))
            left = std::max(left, l.x1 + inset);
    return left < 0 ? x : left;
}

// The y at which `text` (in the current size) at (x, y) ends its ink clear above
// the nearest horizontal rule under its top: y itself where it already does, where
// no rule is under it, or where the canvas cannot tell ink.
double aboveRuleUnder(const Control_Target_Panel& panel, platform::Canvas& target, const QString& text, double x,
                      double y) {
    const std::optional<QRectF> ink = target.TextInk(text);
    if (!ink || ink->isEmpty()) return y;
    const QRectF at = ink->translated(x, y);
    double under = 0;
    for (const Ct_Rule& l : panel.rules)
        if (l.y1 == l.y2 && l.x1 != l.x2 && std::min(l.x1, l.x2) < at.right() && at.left() < std::max(l.x1, l.x2) &&
            l.y1 > at.top() && (under == 0 || l.y1 < under))
            under = l.y1;
    const double lowest = under - 0.05 - kClearance - 0.2;  // the rule's half width, the clearance, a margin
    return under > 0 && at.bottom() > lowest ? y - (at.bottom() - lowest) : y;
}

// True when the title is printed on a bar of its own.
bool titleOnBar(const Ct_Title& title) {
    const Panel_Title_Bar bar = Bar_Here(title.bar);
    return title.key && !In_This_Country(title.omitIn) && bar.x2 > bar.x1;
}

// Where the unit captions go and the ink they take there, so the row names
// printed before them leave them their room.
Clear_Boxes unitPlaces(const Control_Target_Panel& panel, platform::Canvas& target, std::array<double, 3>& y) {
    Clear_Boxes boxes;
    const double size = target.FontSize();
    target.SetFontSize(panel.units.size);
    const QString text = QString::fromUtf8(panel.units.text);
    for (int i = 0; i < panel.units.lines && i < 3; ++i) {
        const size_t n = static_cast<size_t>(i);
        // (on the title's bar no rule stands under it)
        y[n] = panel.units.onTitleBar && titleOnBar(panel.title)
                   ? panel.units.y[n]
                   : aboveRuleUnder(panel, target, text, panel.units.x, panel.units.y[n]);
        if (const std::optional<QRectF> ink = target.TextInk(text); ink && !ink->isEmpty())
            boxes.push_back(ink->translated(panel.units.x, y[n]));
    }
    target.SetFontSize(size);
    return boxes;
}

// A range number of the row: a column read before the drawing, else its record or held value.
float rangeValue(const platform::Recordset& rs, const Ct_Range& range, float read) {
    const Ct_Source& s = range.source;
    if (s.kind == Ct_Source::Column) return read;
    if (s.kind == Ct_Source::Held) return columnValue(rs, s);
    return Limit_Field(s.record, s.level);
}

// The row's amount against its own range: above the top, inside from the low end, below it.
float rowRangeControl(float value, float low, float middle, float top) {
    if (value > top) return value - top;
    if (value >= low) return value - middle;
    return value - low;
}

// The row's date in the display format; empty for Null.
QString dateOf(const platform::Recordset& rs) {
    if (Field_Is_Null(rs, "received_date")) return QString();
    return platform::vbFormatDate(rs.Fields("received_date").toDate(), strDateFormat);
}

void printDate(platform::Canvas& target, const Ct_History& h, const Panel_Point& at, const QString& date) {
    target.SetFontSize(h.dateSize);
    target.SetFontBold(false);
    if (!date.isEmpty()) Print_Text_At(target, at.x, at.y, date);
}

// A column's x by the size of the value: below 10, below 100, any other; without
// places given, `x`.
double placeBySize(const std::array<double, 3>& places, double x, float value) {
    if (places[0] == 0 && places[1] == 0 && places[2] == 0) return x;
    return value < 10 ? places[0] : value < 100 ? places[1] : places[2];
}

// The previous row's date and values, read from a copy of the record set.
void drawPrevious(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                  const Control_Target_Panel& panel, Clear_Boxes& keepOff) {
    const Ct_History& h = panel.history;
    long position = 0;
    run.step([&] { position = rs.AbsolutePosition(); });
    if (position <= 0) return;
    platform::Recordset previous = rs;
    if (!run.step([&] { previous.MovePrevious(); })) return;
    run.step([&] {
        printDate(target, h, h.previousDate, dateOf(previous));
        target.SetFontSize(Value_In(panel.numbers.size, panel.numbers.sizeIn));
        Set_Panel_Font(target, panel.numbers.style);
    });
    for (int r = 0; r < 3; ++r)
        run.step([&] {
            const Ct_Row& row = panel.rows[r];
            const char* mask = h.previousMask[r] ? h.previousMask[r] : row.mask;
            const float v = columnValue(previous, row.value);
            Print_Clear(target, placeBySize(h.previousBySize, h.previousX, v), row.y,
                        padded(platform::vbFormat(v, mask), row.pad), keepOff);
        });
}

void drawPanel(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
               const Control_Target_Panel& panel) {
    if (!Has_Row(rs)) return;
    FixedFieldRecord* const record = panel.record;
    bool valid = true;
    if (panel.validColumn) run.step([&] { valid = Field_Val(rs, panel.validColumn) >= 3; });
    const auto shown = [&](int r) { return valid || !panel.rows[r].validOnly; };
    const bool rowsShown[3] = {shown(0), shown(1), shown(2)};
    Clear_Boxes keepOff = panelStrokes(panel, rowsShown);

    // The row's numbers; a column that cannot be read stays 0.
    float values[3] = {}, tenths[3] = {}, ranges[3][3] = {};
    for (int r = 0; r < 3; ++r) run.step([&] { values[r] = columnValue(rs, panel.rows[r].value); });
    for (int r = 0; r < 3; ++r)
        if (panel.rows[r].control.kind == Ct_Control::Tenths)
            run.step([&] { tenths[r] = columnValue(rs, panel.rows[r].control.tenths); });
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3; ++i) {
            const Ct_Range& range = panel.rows[r].range[i];
            if ((range.mask || panel.rows[r].control.kind == Ct_Control::RowRange ||
                 panel.rows[r].control.kind == Ct_Control::RowMiddle) &&
                range.source.kind == Ct_Source::Column && range.source.column)
                run.step([&] { ranges[r][i] = columnValue(rs, range.source); });
        }

    if (panel.title.key) run.step([&] {
        target.SetFontSize(panel.title.size);
        target.SetFontBold(panel.title.bold);
        if (!In_This_Country(panel.title.omitIn)) {
            const bool onBar = Paint_Title_Bar(target, panel.title.bar);
            Print_Clear(target, Value_In(panel.title.x, panel.title.xIn), panel.title.y, panelText(panel.title.key), keepOff);
            if (onBar) target.SetForeColor(platform::vbBlack);
        }
        if (panel.title.bold) target.SetFontBold(false);
    });
    run.step([&] {
        for (const Ct_Rule& l : panel.rules) {
            if (panel.ruleKind == Ct_Rule_Kind::None) break;
            if (l.x1 == l.x2 && l.y1 == l.y2) continue;  // an unused entry
            if (panel.ruleKind == Ct_Rule_Kind::Line)
                target.Line(l.x1, l.y1, l.x2, l.y2);
            else if (l.y1 == l.y2)
                target.LineFilledBox(l.x1, l.y1, l.x2, l.y1 + 0.1);
            else
                target.LineFilledBox(l.x1, l.y1, l.x1 + 0.1, l.y2);
        }
    });
    // A unit caption under a row's name ends above the rule under it; the names leave it that room.
    std::array<double, 3> unitY = panel.units.y;
    Clear_Boxes forHeadings = keepOff;
    // The headings keep the table's margin off its rules: a heading against a rule reads as struck through.
    if (const double m = panel.headings.ruleMargin; m > 0)
        for (const Ct_Rule& l : panel.rules)
            if (l.x1 != l.x2 || l.y1 != l.y2)
                forHeadings.push_back(QRectF(QPointF(std::min(l.x1, l.x2) - m, std::min(l.y1, l.y2) - m),
                                             QPointF(std::max(l.x1, l.x2) + m, std::max(l.y1, l.y2) + m)));
    if (panel.units.text) run.step([&] {
        const Clear_Boxes units = unitPlaces(panel, target, unitY);
        forHeadings.insert(forHeadings.end(), units.begin(), units.end());
    });
    run.step([&] {
        const Ct_Headings& h = panel.headings;
        const auto print = [&](const Ct_Heading& item, double dx) {
            const char* literal = Text_In(nullptr, std::span(&item.literal, 1));
            if (!literal && !item.key) return;
            if (item.size > 0) target.SetFontSize(item.size);
            // A heading starts inside its cell, clear of the rule on its left (where
            // the canvas tells ink; elsewhere the table's place stands).
            const QString text = literal ? QString::fromUtf8(literal) : panelText(item.key);
            const double x = Value_In(item.x, item.xIn) + dx, left = cellLeft(panel, x, item.y, h.ruleMargin);
            const bool inked = target.TextInk(text).has_value();
            const size_t before = forHeadings.size();
            Print_Clear(target, inked ? std::max(x, left) : x, item.y, text, forHeadings, left);
            if (forHeadings.size() > before) keepOff.push_back(forHeadings.back());
        };
        target.SetFontSize(Value_In(h.size, h.sizeIn));
        if (panel.title.bold) target.SetFontBold(false);
        for (int i = 0; i < kCtFirstSubHeading; ++i) print(h.items[i], 0);
        if (In_This_Country(h.subSizeIn.country)) target.SetFontSize(h.subSizeIn.value);
        const double dx = Value_In(0, h.subDxIn);
        for (int i = kCtFirstSubHeading; i < Ct_Heading_Count; ++i) print(h.items[i], dx);
    });
    if (panel.units.text) run.step([&] {
        target.SetFontSize(panel.units.size);
        const bool onBar = panel.units.onTitleBar && titleOnBar(panel.title);
        if (onBar) target.SetForeColor(platform::vbWhite);
        for (int i = 0; i < panel.units.lines && i < 3; ++i)
            Print_Clear(target, panel.units.x, unitY[static_cast<size_t>(i)], panel.units.text, keepOff);
        if (onBar) target.SetForeColor(platform::vbBlack);
    });
    run.step([&] {
        const Ct_Number_Font& font = panel.numbers;
        const double size = Value_In(font.size, font.sizeIn);
        target.SetFontSize(size);
        if (font.name) target.SetFontName(QString::fromUtf8(Text_In(font.name, font.nameIn)));
        if (panel.history.shown) {
            printDate(target, panel.history, panel.history.currentDate, dateOf(rs));
            target.SetFontSize(size);
        }
        Set_Panel_Font(target, font.style);
        // The control amount under each value needs its room as well: the value
        // keeps off the place an amount of that size takes clear of the strokes.
        Clear_Boxes forValues = keepOff;
        const double valueSize = target.FontSize();
        if (font.controlSize > 0) target.SetFontSize(font.controlSize);
        for (int r = 0; r < 3; ++r) {
            const Ct_Control& c = panel.rows[r].control;
            if (!shown(r) || c.width > 0) continue;
            const QString sample = controlText(-88.8f, c.mask, c.pad);
            const double y = Value_In(c.y, c.yIn);
            const Clear_Place place = Clear_Place_Of(target, sample, c.x, y, keepOff, c.x);
            const double size = target.FontSize();
            target.SetFontSize(place.size);
            if (const std::optional<QRectF> ink = target.TextInk(sample); ink && !ink->isEmpty())
                forValues.push_back(ink->translated(place.x, place.y));
            target.SetFontSize(size);
        }
        target.SetFontSize(valueSize);
        for (int r = 0; r < 3; ++r)
            if (shown(r)) {
                const size_t before = forValues.size();
                printNumber(target, placeBySize(panel.history.currentBySize, panel.rows[r].x, values[r]),
                            panel.rows[r].y, panel.rows[r].width,
                            padded(platform::vbFormat(values[r], panel.rows[r].mask), panel.rows[r].pad), forValues);
                if (forValues.size() > before) keepOff.push_back(forValues.back());
            }
    });
    if (panel.history.shown) drawPrevious(run, target, rs, panel, keepOff);
    run.step([&] {
        if (panel.numbers.controlSize > 0) target.SetFontSize(panel.numbers.controlSize);
        for (int r = 0; r < 3; ++r) {
            if (!shown(r)) continue;
            const Ct_Row& row = panel.rows[r];
            const Ct_Control& c = row.control;
            const auto own = [&](int i) { return rangeValue(rs, row.range[i], ranges[r][i]); };
            float amount = c.kind == Ct_Control::Muscle         ? muscleControl(values[r], MeasureInfo_SLM)
                           : c.kind == Ct_Control::OverStandard ? values[r] - MeasureInfo_Weight.standard
                           : c.kind == Ct_Control::RowRange     ? rowRangeControl(values[r], own(0), own(1), own(2))
                           : c.kind == Ct_Control::RowMiddle    ? values[r] - own(1)
                                                                : tenths[r] / 10;
            if (c.deviceTenths && !Field_Is_Null(rs, c.deviceTenths)) {
                const float device = Get_lb(
                    Set_Decimal_Point_Cut_Off(Field_Single(rs, c.deviceTenths) / 10 + 0.0001f, 1), 1);
                amount = static_cast<float>(platform::vbCDbl(platform::vbFormat(device, "#0.0")).value_or(0));
            }
            const QString text = c.kind == Ct_Control::OverStandard && amount == 0 ? QString::fromUtf8(c.zeroText)
                                                                                   : controlText(amount, c.mask, c.pad);
            printNumber(target, c.x, Value_In(c.y, c.yIn), c.width, text, keepOff);
            setField(record, c.field, c.fieldAsNumber ? platform::vbCStr(amount) : text);
        }
    });
    run.step([&] {
        if (panel.numbers.rangeSize > 0) target.SetFontSize(panel.numbers.rangeSize);
        Set_Panel_Font(target, panel.numbers.style);
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 3; ++i) {
                const Ct_Range& range = panel.rows[r].range[i];
                if (!range.mask || !shown(r)) continue;
                const float v = rangeValue(rs, range, ranges[r][i]);
                const QString text = platform::vbFormat(v, range.mask);
                const QString suffix = QString::fromUtf8(Text_In(range.suffix, range.suffixIn));
                Print_Clear(target, Value_In(range.x, range.xIn), range.y, padded(text, range.pad) + suffix, keepOff);
                setField(record, range.field,
                         range.fieldAsNumber ? platform::vbCStr(v) : range.fieldWithSuffix ? text + suffix : text);
            }
    });

    // The fat bar places the fat mass as a percentage of the standard weight; without
    // a standard weight that fails (logged) and the bar stands for 0 or is left out.
    float barValues[3] = {values[0], values[1], values[2]};
    bool barShown[3] = {true, true, true};
    for (int r = 0; r < 3; ++r)
        if (panel.rows[r].barValue == Ct_Bar_Value::Source && shown(r))
            run.step([&] { barValues[r] = columnValue(rs, panel.rows[r].barSource); });
    for (int r = 0; r < 3; ++r) {
        if (panel.rows[r].barValue != Ct_Bar_Value::PercentOfStandard || !shown(r)) continue;
        barValues[r] = 0;
        const bool done = run.step([&] {
            if (MeasureInfo_Weight.standard == 0) throw SheetError(11, "Division by zero");
            barValues[r] = Set_Decimal_Point_Cut_Off(values[r] / MeasureInfo_Weight.standard * 100, 1);
        });
        if (!done && panel.bars.noFatBarWithoutStandard) barShown[r] = false;
    }
    const Ct_Bars& bars = panel.bars;
    for (int r = 0; r < 3; ++r) {
        const Ct_Row& row = panel.rows[r];
        if (!shown(r)) continue;
        if (!barShown[r]) {
            setField(record, row.barField, QString());
            continue;
        }
        run.step([&] {
            const Limit_Record l = row.barLimits;
            const float x = bars.mapper(Limit_Field(l, 4), Limit_Field(l, 3), Limit_Field(l, 2), Limit_Field(l, 1),
                                        Limit_Field(l, 0), barValues[r]);
            target.LineFilledBox(bars.start, row.barY, x + bars.shift, row.barY + bars.height);
            setField(record, row.barField,
                     QString::number(
                         Graph_Width_Rate_For_Interface(static_cast<float>(bars.start), bars.end, x + bars.shift)));
        });
    }
    if (panel.impedance.column)
        run.step([&] {
            const Ct_Impedance& line = panel.impedance;
            if (line.validOnly && !valid) return;
            if (panel.numbers.lineSize > 0) target.SetFontSize(panel.numbers.lineSize);
            const QString number = line.whole ? QString::number(Field_Whole(rs, line.column))
                                              : platform::vbCStr(Field_Single(rs, line.column));
            const QString text = Sheet_Word(Text_In(line.caption, std::span(&line.captionIn, 1))) + number;
            if (line.width > 0)
                Print_Align_Text(target, text, static_cast<float>(line.x), static_cast<float>(line.y),
                                 static_cast<float>(line.width), 2, 1, line.size, QString(), false);
            else
                Print_Clear(target, line.x, line.y, text, keepOff);
            setField(record, line.field, number);
        });
    run.step([&] {
        target.SetForeColor(platform::vbRGB(255, 255, 255));
        for (int r = 0; r < 3; ++r) {
            if (!shown(r)) continue;
            const Ct_Row& row = panel.rows[r];
            for (const Ct_Mark& m : bars.marks) {
                if (m.x1 == 0 && m.x2 == 0) continue;
                if (row.markLines) target.Line(m.x1, row.barY, m.x1, row.barY + bars.height);
                else target.LineFilledBox(m.x1, row.barY, m.x2, row.barY + bars.height);
            }
        }
        target.SetForeColor(platform::vbRGB(0, 0, 0));
    });
    if (panel.comment.key)
        run.step([&] {
            const Ct_Comment& c = panel.comment;
            target.SetFontSize(c.size);
            const QString text = GetString_ofINI("INI_TOTAL_JUDGE", c.key, QString());
            if (c.twoPiecesAtLeast && !text.contains(QLatin1Char('|'))) return;
            if (!text.isEmpty()) Print_Pieces(target, text, c.x, c.y, c.step);
        });
}

}  // namespace

void Draw_Control_Target(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Control_Target_Panel& panel) {
    drawPanel(run, target, rs, panel);
}

void Draw_Control_Target(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Control_Target_Panel& panel) {
    SectionRun run(name, &target);
    Draw_Control_Target(run, target, rs, panel);
}

}  // namespace kit
