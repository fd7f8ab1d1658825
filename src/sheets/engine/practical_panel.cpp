/*
 * Draws the weight line, the four body parts with value and range, the share bar and an optional
 * impedance line from one measurement row and a Practical_Panel table. Draw_Practical first reads
 * the columns into locals, then reserves the places of the bar and the legend squares, and then
 * prints from top texts down to the bar. Its steps share those locals, the list of boxes that
 * texts must keep clear of, and the target's current font and colour, so their order matters.
 * Practical_List_Limits supplies ranges for tables with a limit-list column, and Practical_Shares
 * turns the four printed parts into bar lengths.
 */
#include "sheets/engine/practical_panel.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <QStringList>

#include <cmath>

namespace kit {

namespace {

QString practicalText(const char* key) { return GetString_ofINI("INI_PRACTICAL", key, QString()); }

// The column rounded through a mask and read back (0 for Null).
float masked(const platform::Recordset& rs, const char* column, const char* mask) {
    if (Field_Is_Null(rs, column)) return 0;
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(Field_Single(rs, column), mask)).value_or(0));
}

// A null record or a negative field number means no export, so callers can pass a table's fields
// without testing them first.
void setField(FixedFieldRecord* record, int field, const QString& text) {
    if (record && field >= 0) record->setAt(field, text);
}

// A text omitted in this country adds no box to keepOff. The callers rely on this: they compare
// the list's size before and after to learn whether ink was added.
void printText(platform::Canvas& target, const Pr_Text& t, const QString& text, Clear_Boxes& keepOff) {
    if (In_This_Country(t.omitIn)) return;
    Print_Clear(target, Value_In(t.x, t.xIn), Value_In(t.y, t.yIn), text, keepOff);
}

// The room the lines over the colour bar keep above its top edge: a foot on the
// bar's outline reads as underlined.
constexpr double kBarRoom = 0.3;

// Both arrays share one index with the table's parts, the texts, the values and the shares. Index
// 3 must stay the fat part, because the range lookup and the share calculation treat it specially.
const char* const kItems[4] = {"TBW", "PROTEIN", "MINERAL", "MBF"};
const char* const kColumns[4] = {"tbw_quantity", "protein_quantity", "mineral_quantity", "mbf_quantity"};

}  // namespace

// Cutting the first three and giving the remainder to the fourth keeps the total at exactly 100.
// Values 40, 10, 4 and 16 sum to 70 and give 57, 14 and 5, so the last gets 24 although its own
// quotient is 22.86. Four zeros give 0, 0, 0 and 100, without a division by zero.
void Practical_Shares(const float (&values)[4], int (&shares)[4]) {
    const float sum = values[0] + values[1] + values[2] + values[3];
    for (int i = 0; i < 3; ++i) shares[i] = sum == 0 ? 0 : static_cast<int>(std::trunc(values[i] / sum * 100));
    shares[3] = 100 - shares[0] - shares[1] - shares[2];
}

// A list beginning "385|470" gives 38.5 and 47.0 as the first part's low and top. All eight
// outputs are written, whatever the length of the list.
void Practical_List_Limits(const QString& list, float (&limits)[8]) {
    const QStringList elements = list.isEmpty() ? QStringList() : list.split(QLatin1Char('|'));
    const int count = static_cast<int>(elements.size());
    for (int k = 0; k < 8; ++k) {
        limits[k] = 0;
        // With five elements only indexes 0 to 3 are read, since index 4 needs a sixth. Index 7
        // has its own bound because k + 2 would ask for nine elements. The test also keeps
        // elements[k] within the list.
        if (count < (k < 7 ? k + 2 : 8)) continue;
        const QString element = elements[k].trimmed();
        if (element.isEmpty()) continue;
        limits[k] = static_cast<float>(platform::vbCDbl(element).value_or(0) / 10);
    }
}

void Draw_Practical(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                    const Practical_Panel& panel) {
    if (!Has_Row(rs)) return;
    const Pr_Weight& w = panel.weight;
    QString sex, weightText;
    int16_t age = 0;
    float weight = 0;
    QString texts[4];
    bool valid = true;
    if (panel.validColumn) run.step([&] { valid = Field_Val(rs, panel.validColumn) >= 3; });
    run.step([&] { sex = Field_Text(rs, "sex"); });
    run.step([&] { age = static_cast<int16_t>(Field_Whole(rs, "age")); });
    // A text weight that is blank becomes "0", while Null leaves weightText empty. That difference
    // is how the part steps below recognise a Null weight, so the two must not be merged.
    run.step([&] {
        if (!w.asText) {
            weight = Field_Single(rs, "weight");
        } else if (!Field_Is_Null(rs, "weight")) {
            weightText = Field_Text(rs, "weight");
            if (weightText.isEmpty()) weightText = "0";
            weight = static_cast<float>(platform::vbVal(weightText));
        }
    });
    // The mask pads to two digits, so 8.4 is held as "08.4", and Null stays an empty text. The
    // shares are later computed from this rounded text, not from the stored number.
    run.step([&] {
        texts[0] = Field_Is_Null(rs, "tbw_quantity") ? QString()
                                                     : platform::vbFormat(Field_Single(rs, "tbw_quantity"), "#00.0");
    });
    for (int i = 1; i < 4; ++i) run.step([&] { texts[i] = Field_Text(rs, kColumns[i]); });
    // The limits stay 0 when the list column is Null, so the ranges then print as "[0.0-0.0]".
    float listLimits[8] = {};
    if (panel.limitListColumn)
        run.step([&] {
            if (!Field_Is_Null(rs, panel.limitListColumn))
                Practical_List_Limits(Field_Text(rs, panel.limitListColumn), listLimits);
        });

    // With a null record every setField call below does nothing, which keeps an invalid
    // measurement out of the export, its impedance included.
    FixedFieldRecord* const record = valid ? panel.record : nullptr;
    // The texts keep clear of the colour bar, whatever its parts' lengths (those
    // over it by `kBarRoom`), and of the legend squares.
    Clear_Boxes keepOff;
    // The shares always total 100, so the bar's full width is known before they are computed: at
    // 0.633 per percent it is 63.3 wide.
    const double barRight = valid ? panel.barX + panel.percentWidth * 100 : panel.emptyBarRight;
    if (barRight > panel.barX && panel.barBottom > panel.barTop)
        keepOff.push_back(QRectF(QPointF(panel.barX, panel.barTop - kBarRoom), QPointF(barRight, panel.barBottom)));
    if (panel.squareSize > 0 && valid)
        for (const Pr_Part& part : panel.parts) {
            const Panel_Point move = In_This_Country(part.movedIn) ? part.moved : Panel_Point{};
            // This position must be computed as in the part step that draws the square; otherwise
            // texts would avoid a place where no square stands.
            const double x = part.square.x + move.x + Value_In(0, panel.squareDxIn), y = part.square.y + move.y;
            const double h = panel.squareHeight > 0 ? panel.squareHeight : panel.squareSize;
            keepOff.push_back(QRectF(x, y, panel.squareSize, h));
        }
    const bool colour = panel.colours == Pr_Colours::Always || tfResultPrintColor;
    target.SetForeColor(platform::vbBlack);
    if (panel.impedance.shown)
        run.step([&] {
            const Pr_Impedance& line = panel.impedance;
            Set_Panel_Font(target, line.font);
            const QString number = Field_Text(rs, "impedance");
            Print_Clear(target, Value_In(line.x, line.xIn), Value_In(line.y, line.yIn),
                        Sheet_Word(Text_In(line.caption, std::span(&line.captionIn, 1))) + number, keepOff);
            setField(record, line.field, number);
        });
    // Builds the whole line in one place because it is used twice, first measured for the title
    // and then printed. With the default table texts a weight of 72.46 follows the label as "[
    // 72.5 ]".
    const auto weightLine = [&] {
        const QString number = !valid && !w.shownWhenInvalid ? QString::fromUtf8(w.invalidNumber)
                               : w.asText ? QString::fromUtf8(w.open) + platform::vbFormat(weightText, w.mask)
                                          : QString::fromUtf8(w.open) + platform::vbFormat(weight, w.mask);
        return practicalText(w.label.key) + number + QString::fromUtf8(w.close);
    };
    // The ink of a text at its place, measured in the font it is printed in.
    const auto inkAt = [&](Clear_Boxes& boxes, const QString& text, double x, double y) {
        if (const std::optional<QRectF> ink = target.TextInk(text); ink && !ink->isEmpty())
            boxes.push_back(ink->translated(x, y));
    };
    const bool weightShown = !In_This_Country(w.label.omitIn);
    bool onBar = false;
    run.step([&] {
        // The title keeps off the weight line and its unit beside it as well.
        Clear_Boxes forTitle = keepOff;
        // The weight font is set only for measuring. The former font is put back so that the
        // title's font is applied to the same starting font as without the measurement.
        const platform::CanvasFont font = target.Font();
        Set_Panel_Font(target, w.font);
        if (weightShown) inkAt(forTitle, weightLine(), Value_In(w.label.x, w.label.xIn), Value_In(w.label.y, w.label.yIn));
        if (w.unit) inkAt(forTitle, QString::fromUtf8(w.unit), w.unitX, w.unitY);
        target.SetFont(font);
        Set_Panel_Font(target, panel.titleFont);
        // The bar goes with its title: none where the title is not printed.
        onBar = !In_This_Country(panel.title.omitIn) && Paint_Title_Bar(target, panel.titleBar, colour);
        const size_t before = forTitle.size();
        printText(target, panel.title, practicalText(panel.title.key), forTitle);
        target.SetForeColor(platform::vbBlack);
        if (forTitle.size() > before) keepOff.push_back(forTitle.back());  // the title's ink, not the weight's
    });
    run.step([&] {
        Set_Panel_Font(target, w.font);
        // The unit is measured into a copy so that the label avoids it. The label's own ink then
        // joins keepOff, and the unit is printed clear of that without having to avoid itself.
        Clear_Boxes forLabel = keepOff;
        if (w.unit) inkAt(forLabel, QString::fromUtf8(w.unit), w.unitX, w.unitY);
        const size_t before = forLabel.size();
        const bool white = onBar && w.onTitleBar;
        if (white) target.SetForeColor(platform::vbWhite);
        printText(target, w.label, weightLine(), forLabel);
        if (forLabel.size() > before) keepOff.push_back(forLabel.back());
        if (w.unit) Print_Clear(target, w.unitX, w.unitY, QString::fromUtf8(w.unit), keepOff);
        if (white) target.SetForeColor(platform::vbBlack);
        // The part steps below set no font themselves and depend on this one.
        Set_Panel_Font(target, panel.partFont);
    });
    float values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Pr_Part& part = panel.parts[i];
        run.step([&] {
            // Stored before the range is worked out, so an error further down does not remove the
            // part from the bar. An empty text counts as 0.
            values[i] = static_cast<float>(platform::vbVal(texts[i]));
            const Panel_Point move = In_This_Country(part.movedIn) ? part.moved : Panel_Point{};
            if (panel.squareSize > 0 && valid) {
                const double x = part.square.x + move.x + Value_In(0, panel.squareDxIn), y = part.square.y + move.y;
                const double h = panel.squareHeight > 0 ? panel.squareHeight : panel.squareSize;
                target.LineFilledBox(x, y, x + panel.squareSize, y + h, colour ? part.color : part.gray);
                target.LineBox(x, y, x + panel.squareSize, y + h, platform::vbBlack);
            }
            if (!valid) {
                Print_Clear(target, part.label.x + move.x, part.label.y + move.y, practicalText(part.key), keepOff);
                return;
            }
            // Ranges looked up by weight need one, whereas those from the analyser's list do not.
            // The throw comes before any printing, so this part shows neither value nor range and
            // writes no range fields.
            if (w.asText && weightText.isEmpty() && !w.nullRangesOnZero && !panel.limitListColumn)
                throw SheetError(94, "Invalid use of Null");
            float low = 0, top = 0;
            if (panel.limitListColumn) {
                low = listLimits[2 * i];
                top = listLimits[2 * i + 1];
            } else if (i == 3 && weight == MeasureInfo_Weight.standard) {
                low = masked(rs, panel.fatLowColumn, "#0.0");
                top = masked(rs, panel.fatTopColumn, "#0.0");
            } else {
                const int16_t mass = i == 3 ? -1 : 0;
                // The fourth argument chooses the end of the range, 1 for the low limit and 3 for
                // the top.
                low = Get_Measure_Data_Limit_Value(sex, age, weight, 1, kItems[i], mass);
                top = Get_Measure_Data_Limit_Value(sex, age, weight, 3, kItems[i], mass);
            }
            const QString value = platform::vbFormat(texts[i], "#0.0");
            const QString lowText = platform::vbFormat(low, "#0.0"), topText = platform::vbFormat(top, "#0.0");
            Print_Clear(target, part.label.x + move.x, part.label.y + move.y, practicalText(part.key) + ":" + value,
                        keepOff);
            Print_Clear(target, part.range.x + move.x, part.range.y + move.y, "[" + lowText + "-" + topText + "]",
                        keepOff);
            // A TBW of 8.4 prints as "8.4" but is exported as "08.4" when the table asks for the
            // text as read.
            setField(record, part.valueField, panel.valueFieldsAsRead ? texts[i] : value);
            setField(record, part.lowField, lowText);
            setField(record, part.topField, topText);
        });
    }
    if (!valid) {
        run.step([&] { target.LineBox(panel.barX, panel.barTop, panel.emptyBarRight, panel.barBottom, platform::vbBlack); });
        return;
    }
    run.step([&] {
        int shares[4];
        Practical_Shares(values, shares);
        // Without this flag an empty part simply counts as 0 and the other parts divide the bar
        // among themselves.
        if (panel.nullPartFailsShares && (texts[0].isEmpty() || texts[1].isEmpty() || texts[2].isEmpty() || texts[3].isEmpty()))
            shares[0] = shares[1] = shares[2] = 0, shares[3] = 100;
        target.SetFillStyle(platform::vbFSTransparent);
        double x = panel.barX;
        for (int i = 0; i < 4; ++i) {
            const Pr_Part& part = panel.parts[i];
            // Each segment starts where the previous one ended. From barX 10 at 0.633 per percent,
            // a first share of 57 ends at about 46.1, and the fourth ends at the barRight reserved
            // above.
            const double end = x + panel.percentWidth * shares[i];
            target.LineFilledBox(x, panel.barTop, end, panel.barBottom, colour ? part.color : part.gray);
            target.LineBox(x, panel.barTop, end, panel.barBottom, platform::vbBlack);
            setField(record, part.shareField, QString::number(shares[i]));
            x = end;
        }
    });
}

void Draw_Practical(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Practical_Panel& panel) {
    SectionRun run(name, &target);
    Draw_Practical(run, target, rs, panel);
}

}  // namespace kit
