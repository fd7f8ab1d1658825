// The segmental lean rows of the bar-graph kinds (declared in bar_graph.h).
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

namespace kit {

namespace {

constexpr platform::VbColor kPercentGrey = platform::vbRGB(180, 180, 180);

// A null record or a negative field number means no export, so callers need not test for either.
void setField(FixedFieldRecord* record, int field, const QString& text) {
    if (record && field >= 0) record->setAt(field, text);
}

}  // namespace

// Handles each row on its own, and each drawing or export action in its own step, so an error is
// logged and the next action or row still runs. The percent bar with its text and export is a
// single step: an error there skips the rest of it.
void Draw_Segment_Rows(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                       std::span<const Segment_Row> rows, const Segment_Scale& scale, FixedFieldRecord* record) {
    for (const Segment_Row& row : rows) {
        QString text;
        // A held value wins over the recordset column. A null column, or a read that fails, leaves
        // the text empty and leads to the blank row below.
        if (row.held) text = platform::vbFormat(*row.held, "#0.00");
        else if (!Field_Is_Null(rs, row.column))
            run.step([&] { text = platform::vbFormat(static_cast<float>(Field_Val(rs, row.column)), "#0.00"); });
        // A lean mass without a number shows no bars and exports none.
        if (text.isEmpty()) {
            for (const int field : {row.valueField, row.barField, row.percentField, row.percentBarField})
                setField(record, field, QString());
            continue;
        }
        // The bar is measured from the printed text, not from the stored value, so bar and number
        // agree: 2.456 is drawn as 2.46.
        const float lean = static_cast<float>(platform::vbCDbl(text).value_or(0));
        const MeasureInfo_Part_Structure& l = *row.limits;
        if (scale.text == Segment_Text::Centred)
            run.step([&] {
                Print_Align_Text(target, text, scale.textX, row.labelY, scale.textWidth, 2, 1, 0, QString(), false);
            });
        // Declared outside the steps because the bar, the text at its end and the export all use
        // it.
        float end = 0;
        run.step([&] { end = scale.mapper(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, lean); });
        run.step([&] { target.LineFilledBox(scale.origin, row.top, end, row.bottom); });
        if (scale.text == Segment_Text::AtBarEnd)
            run.step([&] {
                // The size is put back afterwards, so a row's own text size does not carry over to
                // later text.
                const double size = target.FontSize();
                if (row.textSize > 0) target.SetFontSize(row.textSize);
                Print_Text_At(target, end + 1, row.labelY, text + QString::fromUtf8(scale.unit));
                target.SetFontSize(size);
            });
        // exportShift goes into the exported rate only; the drawn bar ends at `end` itself.
        run.step([&] {
            setField(record, row.valueField, text);
            setField(record, row.barField,
                     QString::number(
                         Graph_Width_Rate_For_Interface(scale.zero, scale.full, end + scale.exportShift)));
        });
        // Both edges at 0 mark a row without a percent bar; its percent fields in the record are
        // left as they were, not blanked.
        if (row.percentTop == 0 && row.percentBottom == 0) continue;
        // Without a standard for the weight there is no percentage to show.
        if (l.weight_standard == 0) {
            setField(record, row.percentField, QString());
            setField(record, row.percentBarField, QString());
            continue;
        }
        run.step([&] {
            // Percent of the weight's standard, rounded to a whole number: lean 2.75 against 2.5
            // gives 110.
            const double percent = platform::vbRound(static_cast<double>(lean) / l.weight_standard * 100);
            // The same mapper with fixed limits in the order maximum, top, standard, low, minimum,
            // so 110 percent ends where a lean mass at its top limit would.
            const float x = scale.mapper(150, 110, 100, 90, 60, static_cast<float>(percent));
            target.LineFilledBox(scale.origin, row.percentTop, x, row.percentBottom, kPercentGrey);
            // Written without a cut to an integer type: a stored lean mass may be any single-precision value.
            const QString percentText = platform::vbFormat(percent, "0");
            Print_Text_At(target, x + 1, row.percentLabelY, percentText + QString::fromUtf8(scale.percentUnit));
            setField(record, row.percentField, percentText);
            setField(record, row.percentBarField,
                     QString::number(Graph_Width_Rate_For_Interface(scale.zero, scale.full, x + scale.exportShift)));
        });
    }
}

}  // namespace kit
