// The edema judgement at the foot of the NUVA and NUVEK sheet: the title and the
// three class words, the mark under the word of the analyser's class, and the
// class code in the export record.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/edema_mark.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

constexpr kit::Edema_Mark kScreen{
    .font = "굴림",
    .fontIn = {{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}},
    .titleX = 86,
    .titleY = 276.2,
    .titleSize = 8,
    .words = {{{"strOPTIMALJudge", "OPTIMAL", 98, 8},
               {"strLowEDEMAJudge", "LOW EDEMA", 105.2, 7.5},
               {"strEDEMAJudge", "EDEMA", 118, 8}}},
    // The German "Normal" and the English "OPTIMAL" start 3 mm nearer the title
    // (whose line is under theirs), so they keep a size near the others'.
    .firstWordXIn = {{{"GERMAN", 95}, {"ENGLISH", 95}}},
    .wordsY = 273,
    .lastWordRoom = 8.5,  // the edema frame ends at x 126.8, before the practical block
    .markX = {98, 108.2f, 118},
    .markY = 275,
    .record = &NUVA_Data_For_Interface,
    .codeField = static_cast<int>(NUVA_Field::edema_judge_code),
};
constexpr kit::Em_Patch kPrinterDifferences[] = {
    {.what = kit::Em_Patch::NoExport},
    {.what = kit::Em_Patch::WordPlace, .slot = 1, .value = 105.9, .value2 = 6},
};
constexpr kit::Edema_Mark kPrinter = kit::Patched(kScreen, kPrinterDifferences);

void judge(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Edema_Mark& layout) {
    kit::SectionRun run(name, &target);
    kit::Draw_Edema_Mark(run, target, rs, layout);
}

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_EDEMA_Judge_NUVA(platform::Recordset& rs) {
    judge("Picture_Print_EDEMA_Judge_NUVA", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void Real_Picture_Print_EDEMA_Judge_NUVA(platform::Recordset& rs) {
    judge("Real_Picture_Print_EDEMA_Judge_NUVA", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintNUVAReal
