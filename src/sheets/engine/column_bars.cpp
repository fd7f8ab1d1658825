// The column bars of the bar-graph kinds (declared in bar_graph.h).
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

namespace kit {

// Draws one vertical bar per entry of `bars`, with its value, its upper and lower limit labels and
// its export fields. The value is formatted first, and that text then drives the bar, the printed
// figure and the stored value, so the three agree. A Null value leaves out bar and figure, while
// both limit labels are still printed and stored.
void Draw_Column_Bars(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                      std::span<const Column_Bar> bars, const Column_Scale& scale, FixedFieldRecord* record) {
    const auto setField = [record](int field, const QString& text) {
        if (record) record->setAt(field, text);
    };
    for (const Column_Bar& bar : bars) {
        QString text;
        if (!Field_Is_Null(rs, bar.column))
            run.step([&] { text = platform::vbFormat(static_cast<float>(Field_Val(rs, bar.column)), bar.mask); });
        const bool drawn = !text.isEmpty();
        float end = 0;
        if (drawn) {
            run.step([&] {
                // The bar's end comes from the formatted text, not the raw field: with a
                // one-decimal mask 23.46 is drawn as 23.5, as printed. The mapper takes the limits
                // from index 4 down to 0; 3 and 1 are the labelled ones.
                const float value = static_cast<float>(platform::vbCDbl(text).value_or(0));
                end = scale.mapper(Limit_Field(bar.record, 4), Limit_Field(bar.record, 3), Limit_Field(bar.record, 2),
                                   Limit_Field(bar.record, 1), Limit_Field(bar.record, 0), value);
            });
            run.step([&] { target.LineFilledBox(bar.left, end, bar.right, scale.baseline); });
        }
        const QString top = platform::vbFormat(Limit_Field(bar.record, 3), "##0.0");
        const QString low = platform::vbFormat(Limit_Field(bar.record, 1), "##0.0");
        run.step([&] {
            target.SetFontSize(scale.limitSize);
            Print_Text_At(target, bar.limitLabelX, scale.topLabelY, top);
            Print_Text_At(target, bar.limitLabelX, scale.lowLabelY, low);
        });
        if (drawn)
            run.step([&] {
                target.SetFontSize(scale.valueSize);
                Print_Text_At(target, bar.valueX, bar.valueY, text);
            });
        run.step([&] {
            setField(bar.valueField, text);
            setField(bar.lowField, low);
            setField(bar.topField, top);
            // Without a bar `end` is still 0 and means nothing, so the field is stored empty.
            setField(bar.barField, drawn ? QString::number(Graph_Width_Rate_For_Interface(scale.baseline, scale.full, end))
                                         : QString());
        });
    }
}

}  // namespace kit
