#include "sheets/engine/bar_graph.h"

#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"

namespace kit {

void Draw_Bar_Rows(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                   std::span<const Bar_Row> rows, float dx, FixedFieldRecord* record) {
    constexpr float kOrigin = 31, kEnd = 114.4f;
    for (const Bar_Row& row : rows) {
        // A Null value has no number: its row shows neither bar nor value.
        if (Field_Is_Null(rs, row.column)) {
            if (record) {
                record->setAt(row.valueField, QString());
                record->setAt(row.barField, QString());
            }
            continue;
        }
        QString text = "0";
        run.step([&] {
            const QString stored = Field_Text(rs, row.column);
            if (!stored.isEmpty()) text = platform::vbFormat(static_cast<float>(Field_Val(rs, row.column)), row.mask);
        });
        float end = 0;
        run.step([&] {
            const float value = static_cast<float>(platform::vbCDbl(text).value_or(0));
            end = Get_Geaph_Width(Limit_Field(row.record, 4), Limit_Field(row.record, 3), Limit_Field(row.record, 2),
                                  Limit_Field(row.record, 1), Limit_Field(row.record, 0), value);
        });
        run.step([&] { target.LineFilledBox(kOrigin + dx, row.top, end, row.bottom); });
        run.step([&] {
            target.SetCurrentX(end + 1 + dx);
            target.SetCurrentY(row.labelY);
            target.Print(text);
        });
        if (record)
            run.step([&] {
                record->setAt(row.valueField, text);
                record->setAt(row.barField,
                              QString::number(Graph_Width_Rate_For_Interface(kOrigin + dx, kEnd + dx, end + dx)));
            });
    }
}

}  // namespace kit
