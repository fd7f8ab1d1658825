// The control guide panel of the NUVA and NUVEK sheet in JAPAN: weight, fat and
// muscle with their differences from the standards, the basal metabolism, the
// energy figure, the body age and the impedance, then the fat guide, the muscle
// guide or the general guide texts, on the screen (filling export fields 69 to
// 83) and on the printer.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/control_guide.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = NUVA_Field;
using kit::Intake;
using kit::Key;
using kit::Lit;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Cg_Item at(kit::Cg_Text text, float x, float y, float size = 8) {
    return {.text = text, .x = x, .y = y, .size = size};
}
// A guide with a control amount: its energy figures and its first guide line.
constexpr kit::Cg_Mode amountMode(int change, int offset, const char* upper, const char* key, const char* lower,
                                  const char* upperField, const char* lowerField) {
    return {.energyChange = change,
            .intakeOffset = offset,
            .countX = 111,
            .countY = 259,
            .items = {{at(Lit(upper), 138.5f, 254), at(Key(key), 138.5f, 257.5f), at(Lit(lower), 138.5f, 275.5f),
                       at(Key("strControlGuide2"), 138.5f, 279), at(Intake("kcal"), 182, 255.5f, 9),
                       at(Lit(lower), 182, 277.5f, 9)}},
            .fields = {{{.field = f(F::control_guide_text_1), .a = Lit(upperField)},
                        {.field = f(F::control_guide_text_2), .a = Intake()},
                        {.field = f(F::control_guide_text_3), .a = Lit(lowerField)},
                        {.field = f(F::control_guide_text_4), .a = Lit(lowerField)}}}};
}

constexpr kit::Control_Guide kScreen{
    .font = "ＭＳ ゴシック",
    .nullAtStandard = false,
    .quantities = {{{"weight", "#00.0", 242.5, kit::Limit_Record::Weight, f(F::weight_control)},
                    {"mbf_quantity", "#0.0", 251, kit::Limit_Record::BODYFAT, f(F::mbf_control)},
                    {"muscle_quantity", "#0.0", 259, kit::Limit_Record::SLM, f(F::muscle_control)}}},
    .impedance = {.column = "impedance", .x = 72, .y = 276.2, .field = f(F::impedance), .fieldRaw = true},
    .bmr = {.column = "bmr", .x = 47, .y = 267.5, .field = f(F::bmr)},
    .energy = {.x = 107, .y = 267.5, .field = f(F::calory)},
    .bodyAge = {.column = "body_age", .x = 36, .y = 276.2, .field = f(F::body_age)},
    .captionX = 11,
    .captionY = 285.5,
    .captionYPedometer = 285.5,
    .energyPlace = {154, 235.8f, 172, 175},
    .energyChangeField = f(F::guide_kcal),
    .modes = {{{.energyChange = 0,
                .items = {{at(Lit("0 kcal"), 138.5f, 254), at(Key("strControlGuide3"), 138.5f, 257.5f),
                           at(Lit("0 kcal"), 138.5f, 275.5f), at(Key("strControlGuide2"), 138.5f, 279),
                           at(Key("strControlGuide4"), 181, 254), at(Key("strControlGuide5"), 181, 257.5f),
                           at(Key("strControlGuide6"), 178, 275.5f), at(Key("strControlGuide7"), 178, 279)}},
                .fields = {{{.field = f(F::control_guide_text_1), .a = Lit("0")},
                            {.field = f(F::control_guide_text_3), .a = Lit("0")}}}},
               amountMode(550, -220, "220kcal", "strControlGuide1", "330kcal", "220", "330"),
               amountMode(440, 704, "704kcal", "strControlGuide3", "264kcal", "704", "264")}},
    .amountFields = {f(F::control_guide_value_1), f(F::control_guide_value_2), f(F::control_guide_value_3)},
    .record = &NUVA_Data_For_Interface,
};

// On paper: the four figures as stored, the caption in 6 points, and without a
// guide the two "0 kcal" lines and their texts in 7 points, the further lines in 6.
constexpr kit::Cg_Patch kPrinterDifferences[] = {
    {.what = kit::Cg_Patch::NoExport},
    {.what = kit::Cg_Patch::ValueMask, .slot = 0},
    {.what = kit::Cg_Patch::ValueMask, .slot = 1},
    {.what = kit::Cg_Patch::ValueMask, .slot = 2},
    {.what = kit::Cg_Patch::ValueMask, .slot = 3},
    {.what = kit::Cg_Patch::CaptionSize, .value = 6},
    {.what = kit::Cg_Patch::ItemSize, .slot = 0, .item = 0, .value = 7},
    {.what = kit::Cg_Patch::ItemSize, .slot = 0, .item = 1, .value = 7},
    {.what = kit::Cg_Patch::ItemSize, .slot = 0, .item = 2, .value = 7},
    {.what = kit::Cg_Patch::ItemSize, .slot = 0, .item = 3, .value = 7},
    {.what = kit::Cg_Patch::ItemSize, .slot = 0, .item = 4, .value = 6},
    {.what = kit::Cg_Patch::ItemSize, .slot = 0, .item = 5, .value = 6},
    {.what = kit::Cg_Patch::ItemSize, .slot = 0, .item = 6, .value = 6},
    {.what = kit::Cg_Patch::ItemSize, .slot = 0, .item = 7, .value = 6},
};
constexpr kit::Control_Guide kPrinter = kit::Patched(kScreen, kPrinterDifferences);

void guide(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Control_Guide& layout) {
    kit::SectionRun run(name, &target);
    kit::Draw_Control_Guide(run, target, rs, layout);
}

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Control_Guide_NUVA(platform::Recordset& rs) {
    guide("Picture_Print_Measure_Control_Guide_NUVA", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Control_Guide_NUVA(platform::Recordset& rs) {
    guide("REAL_Picture_Print_Measure_Control_Guide_NUVA", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintNUVAReal
