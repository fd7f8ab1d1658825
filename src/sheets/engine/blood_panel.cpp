/*
 * Prints the readings of one recordset row in the order of a Blood_Panel table, each as its own
 * step so that a failing one does not stop the next, and copies them to the table's export record.
 */
#include "sheets/engine/blood_panel.h"

#include "database/settings.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <cstring>

namespace kit {

void Draw_Blood(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, const Blood_Panel& panel) {
    if (panel.rowRequired && !Has_Row(rs)) return;
    run.step([&] { Set_Panel_Font(target, panel.font); });
    const Panel_Point move = Place_Here(panel.move);
    const char* skipped = Text_In(nullptr, std::span(&panel.skipIn, 1));
    for (const Bp_Value& v : panel.values) {
        QString text, stored;
        bool printed = false;
        if (!skipped || std::strcmp(skipped, v.column) != 0)
            run.step([&] {
                if (Field_Is_Null(rs, v.column)) return;
                text = Field_Text(rs, v.column);
                // Kept before the mask is applied, for exportStored.
                stored = text;
                if (panel.mask) text = platform::vbFormat(text, panel.mask);
                // No reading: the text's number rounded to a whole number is 0.
                if (platform::vbRound(platform::vbVal(text)) == 0) return;
                Print_Text_At(target, v.x + move.x, Value_In(v.y, v.yIn) + move.y, text);
                printed = true;
            });
        // A skipped, Null or zero reading also gets here, with printed false. Unless
        // exportPrintedOnly holds it back, the field is then overwritten: with an empty text when
        // skipped or Null, with the zero's own text otherwise.
        if (panel.record && v.field >= 0 && (printed || !panel.exportPrintedOnly)) panel.record->setAt(v.field, panel.exportStored ? stored : text);
    }
}

void Draw_Blood(const char* name, platform::Canvas& target, const platform::Recordset& rs, const Blood_Panel& panel) {
    SectionRun run(name, &target);
    Draw_Blood(run, target, rs, panel);
}

}  // namespace kit
