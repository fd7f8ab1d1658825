/*
 * Draws the horizontal bars of a graph from a table of rows, each with its value text, optional
 * normal range and export fields. For each row the value is formatted first, the bar's end is then
 * mapped from that text, and box, text, range and export follow from the two. These stages are
 * separate steps sharing `text` and `end`, so a stage that fails leaves their starting values for
 * the next ones. Rows without a drawable value are sorted out before any drawing.
 */
#include "sheets/engine/bar_graph.h"

#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"

namespace kit {

void Draw_Bar_Rows(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                   std::span<const Bar_Row> rows, float dx, FixedFieldRecord* record) {
    // The default scale starts the bars at 31, uses Get_Geaph_Width and has no vertical offset.
    Draw_Bar_Rows(run, target, rs, rows, Bar_Scale{}, dx, record);
}

void Draw_Bar_Rows(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                   std::span<const Bar_Row> rows, const Bar_Scale& scale, float dx, FixedFieldRecord* record) {
    const Bar_Mapper mapper = scale.mapper ? scale.mapper : Get_Geaph_Width;
    const float dy = scale.dy;
    for (const Bar_Row& row : rows) {
        // nullAsZero overrides both tests, so such a row is never treated as Null, even with
        // emptyIsNone set.
        const bool isNull = !row.nullAsZero && (Field_Is_Null(rs, row.column) ||
                                                (row.emptyIsNone && Field_Text(rs, row.column).isEmpty()));
        // A Null value has no number: its row shows neither bar nor value, or
        // on a scale (or row) that draws it, the bar of 0 without a text. A value
        // the record does not carry (0, Null or empty) shows neither on any scale.
        const bool unsent = row.zeroIsUnsent && Field_Val(rs, row.column) == 0;
        if (unsent || (isNull && !scale.nullDrawn && !row.nullDrawn)) {
            if (record) {
                // Both fields are written as blanks, so the export tells a missing value from a
                // measured 0.
                record->setAt(row.valueField, QString());
                record->setAt(row.barField, QString());
            }
            continue;
        }
        // This is what is printed if the next step does not replace it: "0" for an empty stored
        // text, nothing for a Null.
        QString text = isNull ? QString() : QStringLiteral("0");
        run.step([&] {
            const QString stored = Field_Text(rs, row.column);
            if (stored.isEmpty()) return;
            const float value = static_cast<float>(Field_Val(rs, row.column));
            text = platform::vbFormat(row.displayUnit ? Get_lb(value, 1) : value, row.mask);
        });
        float end = 0;
        if (row.value == Bar_Value::Printed) {
            run.step([&] {
                // Reads the printed text back, so bar and number agree: 62.34 shown as "62.3" is
                // mapped as 62.3. An empty text maps as 0.
                const float value = static_cast<float>(platform::vbCDbl(text).value_or(0));
                // The limit indexes run from 4 down to 0 because the mapper takes the maximum
                // first and the minimum last.
                end = row.valueMapper ? row.valueMapper(value)
                                      : mapper(Limit_Field(row.record, 4), Limit_Field(row.record, 3),
                                               Limit_Field(row.record, 2), Limit_Field(row.record, 1),
                                               Limit_Field(row.record, 0), value);
            });
        } else {
            const float standard = MeasureInfo_Weight.standard;
            if (standard == 0 && row.value == Bar_Value::PercentOfStandardWeightOrNone) {
                if (record) {
                    record->setAt(row.valueField, text);
                    record->setAt(row.barField, QString());
                }
                // Goes on to the next row, so the normal range and its fields are passed over as
                // well.
                continue;
            }
            // The percentage is a step of its own: a failed division maps 0.
            float percent = 0;
            run.step([&] {
                // Raised by hand because a floating-point division by 0 would give infinity or NaN
                // instead of stopping the step.
                if (standard == 0) throw SheetError(11, "Division by zero");
                const float mass = static_cast<float>(platform::vbCDbl(text).value_or(0));
                // A mass of 13 on a standard of 60 is 21.67 percent, cut to 21.6.
                percent = Set_Decimal_Point_Cut_Off(mass / standard * 100, 1);
            });
            run.step([&] {
                end = mapper(Limit_Field(row.record, 4), Limit_Field(row.record, 3), Limit_Field(row.record, 2),
                             Limit_Field(row.record, 1), Limit_Field(row.record, 0), percent);
            });
        }
        // The mapper knows nothing of dx. Unless endShifted is set, dx moves the bar's start but
        // leaves its end where the mapper put it.
        run.step([&] { target.LineFilledBox(scale.origin + dx, row.top + dy, scale.endShifted ? end + dx : end,
                                               row.bottom + dy); });
        run.step([&] {
            if (row.fontSize > 0) target.SetFontSize(row.fontSize);
            // With an end of 60 and a dx of 2 the text starts at 63; a fixed valueX replaces the
            // 61 before dx is added.
            target.SetCurrentX((row.valueX != 0 ? row.valueX : end + 1) + dx);
            target.SetCurrentY(row.labelY + dy);
            target.Print(text);
        });
        if (row.rangeMask)
            run.step([&] {
                // Index 1 is the record's low limit and index 3 its top, the same order as in the
                // mapper calls.
                const QString low = platform::vbFormat(Limit_Field(row.record, 1), row.rangeMask);
                const QString top = platform::vbFormat(Limit_Field(row.record, 3), row.rangeMask);
                target.SetCurrentX(row.rangeX + dx);
                target.SetCurrentY(row.rangeY + dy);
                target.Print("(" + low + " ~ " + top + ")");
                if (record) {
                    record->setAt(row.lowField, low);
                    record->setAt(row.topField, top);
                }
            });
        if (record)
            run.step([&] {
                record->setAt(row.valueField, text);
                // Span and end all take dx, whether or not the drawn end did, so the exported
                // percentage is measured within one shifted frame.
                record->setAt(row.barField, QString::number(Graph_Width_Rate_For_Interface(
                                                scale.zero + dx, scale.full + dx, end + dx)));
            });
    }
}

}  // namespace kit
