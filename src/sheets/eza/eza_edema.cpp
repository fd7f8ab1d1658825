// The edema blocks at the foot of the standard EZA sheet: the analyser's edema
// class as a mark in one of three boxes (or, in KOREA, the measured edema value
// in the box of the class), and in KOREA the extracellular water of the five
// segments under the segmental block.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/edema_mark.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

namespace {

using F = EZA_Field;
bool isModel(const char* model) { return strSelectMachine == QLatin1String(model); }

// The class mark, or in KOREA on EZA 868 and TRELLIMAR 527 the measured value
// in the class's place; on EZA 868 in KOREA without the title and words. The
// class words stand 7 mm apart: in 7 points they ran into each other.
bool koreanValue() { return Country_Is("KOREA") && (isModel("EZA 868") || isModel("TRELLIMAR 527")); }

constexpr kit::Edema_Mark kJudgeScreen{
    .fontOf = [] { return EZA_Font_Name(strMultiCountry); },
    .titleX = 87,
    .titleY = 276.2,
    .titleSize = 8,
    .boldOff = false,
    .words = {{{"strOPTIMALJudge", "OPTIMAL", 98, 4.5},
               {"strLowEDEMAJudge", "LOW EDEMA", 105.2, 4.5},
               {"strEDEMAJudge", "EDEMA", 118, 4.5}}},
    .wordsY = 273,
    // The Japanese words ink 2.4 mm down at 4.5 points: raised, they end above the mark's cell.
    .wordsYIn = {"JAPAN", 272.5},
    .sizeAfter = 7.5,
    .markX = {98, 108.2f, 118},
    .markY = 275,
    .noWords = [] { return Country_Is("KOREA") && isModel("EZA 868"); },
    .valueInstead = koreanValue,
    .valueX = {98, 108.2f, 118},
    .valueY = 277.5,
    .record = &EZA_Data_For_Interface,
    .codeField = static_cast<int>(F::edema_judge_code),
    .valueField = static_cast<int>(F::edema),
};
constexpr kit::Em_Patch kJudgePrinterDifferences[] = {
    {.what = kit::Em_Patch::NoExport},
    {.what = kit::Em_Patch::BoldOff, .flag = true},
    {.what = kit::Em_Patch::WordPlace, .slot = 1, .value = 105.5, .value2 = 4.5},
    {.what = kit::Em_Patch::SizeAfter, .value = 8},
    {.what = kit::Em_Patch::ValueX, .value = 97.5, .value2 = 107.7, .value3 = 117.5},
};
constexpr kit::Edema_Mark kJudgePrinter = kit::Patched(kJudgeScreen, kJudgePrinterDifferences);

void drawEdemaJudge(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Edema_Mark& l) {
    kit::SectionRun run(name, &target);
    kit::Draw_Edema_Mark(run, target, rs, l);
}

struct Edema_Segment {
    const char* column;
    float x;
    F field;
};
constexpr Edema_Segment kEdemaSegments[5] = {
    {"left_hand_edema_ecw", 148.5f, F::left_hand_edema_ecw}, {"right_hand_edema_ecw", 160, F::right_hand_edema_ecw},
    {"trunk_ecw", 171.5f, F::trunk_ecw},                     {"left_foot_edema_ecw", 183, F::left_foot_edema_ecw},
    {"right_foot_edema_ecw", 195, F::right_foot_edema_ecw},
};

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_EDEMA_Judge_EZA(platform::Recordset& rs) {
    drawEdemaJudge("Picture_Print_EDEMA_Judge_EZA", Sheet_Page1_Target(), rs, kJudgeScreen);
}

void Picture_Print_Measure_Part_Edema_EZA(platform::Recordset& rs, int16_t target) {
    platform::Canvas& canvas = target == 1 ? Sheet_Page1_Target() : Sheet_Printer();
    kit::SectionRun run("Picture_Print_Measure_Part_Edema_EZA", &canvas);
    const QString font = EZA_Font_Name(strMultiCountry);
    run.step([&] {
        canvas.SetFontName(font);
        canvas.SetFontSize(7);
        canvas.SetFontBold(true);
        // The row's title in the 5 points of the mass rows' captions above it.
        if (Country_Is("KOREA") && isModel("TRELLIMAR 527"))
            Print_Align_Text(canvas,
                             GetString_ofINI("INI_EDEMA_JUDGE_FOR_INTERFACE", "strEdemaJudgeTitle_1", "EDEMA Judge"),
                             136, 197.5, 11, 2, 1, 5, font, false);
    });
    QString texts[5];
    float values[5] = {};
    for (int i = 0; i < 5; ++i)
        run.step([&] {
            const QString text = kit::Field_Text(rs, kEdemaSegments[i].column);
            if (text.isEmpty()) return;
            bool ok = false;
            const float value = text.toFloat(&ok);
            if (!ok) return;
            texts[i] = platform::vbFormat(value, "#0.000");
            values[i] = value;
        });
    run.step([&] {
        canvas.SetFontSize(9);
        canvas.SetFontBold(false);
    });
    const float y = target == 1 ? 197.4f : 197.2f;
    for (int i = 0; i < 5; ++i)
        run.step([&] {
            const Edema_Segment& s = kEdemaSegments[i];
            if (!texts[i].isEmpty() && values[i] != 0)
                Print_Align_Text(canvas, texts[i], s.x, y, 11, 2, 1, 9, font, false);
            EZA_Data_For_Interface.set(s.field, texts[i]);
        });
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void Real_Picture_Print_EDEMA_Judge_EZA(platform::Recordset& rs) {
    drawEdemaJudge("Real_Picture_Print_EDEMA_Judge_EZA", Sheet_Printer(), rs, kJudgePrinter);
}
}  // namespace ModResultPrintEZACommonReal
