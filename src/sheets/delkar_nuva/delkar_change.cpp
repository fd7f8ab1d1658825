// The body-composition change at the foot of DELKAR DORE page 1 (x 64 to 118):
// the body age (export field 74 on screen) and the shown measurement with up to
// four before it, on the kit's change block. It walks the record set back, so
// the entry draws it last. On paper ENGLISH prints in arial.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/composition_change.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

constexpr std::array<kit::In_Country_Text, 4> kScreenFaces{{{"JAPAN", "ＭＳ ゴシック"}}};
constexpr std::array<kit::In_Country_Text, 4> kPaperFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

constexpr kit::Composition_Change kScreen{
    .ageFont = kit::Country_Font(9, kit::Panel_Font::Keep, kScreenFaces),
    .record = &DELKARPLUS_Measure_Data_For_Interface,
    .ageField = static_cast<int>(DELKARPLUS_Field::body_age),
};
constexpr kit::Composition_Change kPaper{.ageFont = kit::Country_Font(9, kit::Panel_Font::Keep, kPaperFaces)};

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Composition_Change& block,
          bool printer) {
    kit::SectionRun run(name, &target);
    kit::Draw_Composition_Change(run, target, rs, block, printer);
}

}  // namespace

namespace ModResultPrintDELKAR {
void Picture_Print_Measure_Body_Composition_Change_DELKAR(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_Change_DELKAR", Sheet_Page1_Target(), rs, kScreen, false);
}
}  // namespace ModResultPrintDELKAR

namespace ModResultPrintDELKARReal {
void REAL_Picture_Print_Measure_Body_Composition_Change_DELKAR(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_Change_DELKAR", Sheet_Printer(), rs, kPaper, true);
}
}  // namespace ModResultPrintDELKARReal
