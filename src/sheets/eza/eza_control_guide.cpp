// The control guide panel at the foot of EZA page 1: weight, fat mass and muscle
// mass with their differences from the standards the body-composition section
// set, the basal metabolism, the energy figure, the body age and the impedance,
// then the guide of the measurement's guide mode (a control amount in steps of
// 0.5 kg and two lines of energy advice). The JAPAN sheet draws four values only.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/control_guide.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"


namespace {

using F = EZA_Field;

QString masked(const QString& text, const char* mask) { return platform::vbFormat(text, mask); }

// The panel's own font by country, and the font of its aligned texts.
QString surfaceFont(bool japanSheet) {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return japanSheet ? "arial" : "MS Sans Serif";
    if (Country_Is("CHINA")) return "Simsun";
    if (Country_Is("GERMAN") && !japanSheet) return "arial";
    return QString::fromUtf8("굴림체");
}
QString alignedFont() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return "MS Sans Serif";
    if (Country_Is("CHINA")) return "Simsun";
    return "Gulim";
}

QString surfaceFontOfSheet() { return surfaceFont(false); }

using kit::Intake;
using kit::Key;
using kit::Lit;
constexpr int f(F field) { return static_cast<int>(field); }

// The guide texts of a mode: two pairs of lines in the middle column, a literal
// and a Language.ini text each (the text first in ENGLISH and CHINA), then the
// right column. The pairs' lines stand 2.5 mm apart: at 7 points, as on paper,
// so that on the screen too the upper line's foot keeps off the lower one.
constexpr std::array<kit::Cg_Item, 10> guideLines(const char* literal1, const char* key1, const char* literal2,
                                                  std::array<kit::Cg_Item, 4> right) {
    return {{{.text = Lit(literal1), .swapped = Key(key1), .x = 143, .y = 241, .size = 7, .width = 26},
             {.text = Key(key1), .swapped = Lit(literal1), .x = 143, .y = 243.5f, .size = 7, .width = 26},
             {.text = Lit(literal2), .swapped = Key("strControlGuide2"), .x = 143, .y = 255, .size = 7, .width = 26},
             {.text = Key("strControlGuide2"), .swapped = Lit(literal2), .x = 143, .y = 257.5f, .size = 7, .width = 26},
             right[0], right[1], right[2], right[3]}};
}
constexpr kit::Cg_Field lineField(F field, const char* literal, const char* key) {
    return {.field = f(field), .a = Lit(literal), .b = Key(key), .swappedA = Key(key), .swappedB = Lit(literal)};
}
// A guide mode with a control amount: the intake figure and a fixed figure on the right.
constexpr kit::Cg_Mode amountMode(int change, int offset, const char* literal1, const char* key1,
                                  const char* literal2, const char* lowerRight, const char* lowerExport,
                                  const char* upperSeparator, float countX, float countY) {
    return {.energyChange = change,
            .intakeOffset = offset,
            .countX = countX,
            .countY = countY,
            .items = guideLines(literal1, key1, literal2,
                                {{{.text = Intake("kcal"), .x = 187.5f, .y = 242, .size = 9, .width = 26},
                                  {.text = Lit(lowerRight), .x = 187.5f, .y = 256, .size = 9, .width = 26}}}),
            .fields = {{lineField(F::control_guide_text_1, literal1, key1),
                        {.field = f(F::control_guide_text_2), .a = Intake(), .b = Lit("kcal"), .sep = upperSeparator},
                        lineField(F::control_guide_text_3, literal2, "strControlGuide2"),
                        {.field = f(F::control_guide_text_4), .a = Lit(lowerExport)}}}};
}

constexpr kit::Cg_Item rightLine(const char* key, float y, float width, kit::In_Country widthIn = {}) {
    return {.text = Key(key), .x = 187.5f, .y = y, .size = 5.5f, .width = width, .widthIn = widthIn, .font = "Arial"};
}
constexpr kit::Cg_Mode kNoGuide{
    .energyChange = 0,
    .items = guideLines("0 kcal", "strControlGuide3", "0 kcal",
                        {{rightLine("strControlGuide4", 241, 30), rightLine("strControlGuide5", 243.5f, 26),
                          rightLine("strControlGuide6", 255, 26),
                          rightLine("strControlGuide7", 257.5f, 26, {"ENGLISH", 27})}}),
    .fields = {{lineField(F::control_guide_text_1, "0 kcal", "strControlGuide3"),
                {.field = f(F::control_guide_text_2), .a = Key("strControlGuide4"), .b = Key("strControlGuide5")},
                lineField(F::control_guide_text_3, "0 kcal", "strControlGuide2"),
                {.field = f(F::control_guide_text_4), .a = Key("strControlGuide6"), .b = Key("strControlGuide7")}}},
};

constexpr kit::Control_Guide kScreen{
    .fontOf = surfaceFontOfSheet,
    .alignedFontOf = alignedFont,
    .flipIn = "GERMAN",
    .quantities = {{{"weight", "#00.0", 241.5, kit::Limit_Record::Weight, f(F::weight_control)},
                    {"mbf_quantity", "#0.0", 250, kit::Limit_Record::BODYFAT, f(F::mbf_control)},
                    {"muscle_quantity", "#0.0", 258, kit::Limit_Record::SLM, f(F::muscle_control)}}},
    .impedance = {.column = "impedance", .x = 72, .y = 275.5, .field = f(F::impedance), .fieldRaw = true},
    .bmr = {.column = "bmr", .x = 47, .y = 267, .field = f(F::bmr)},
    .energy = {.x = 107, .y = 267, .field = f(F::calory)},
    .bodyAge = {.column = "body_age", .x = 32, .y = 275.5, .field = f(F::body_age)},
    .captionX = 11,
    .captionY = 290,
    .captionYPedometer = 289,
    .stopIn = "GERMAN",
    // KOREA, and any other country as KOREA.
    .energyPlace = {145, 232, 168, 168},
    .energyPlaceIn = {{{"JAPAN", {155, 232, 174, 174}},
                       {"ENGLISH", {184, 231.5f, 156, 156}},
                       {"CHINA", {147, 231.5f, 177, 178}}}},
    .energyChangeField = f(F::guide_kcal),
    .swapIn = {"ENGLISH", "CHINA"},
    .modes = {{kNoGuide,
               amountMode(550, -220, "220 kcal", "strControlGuide1", "330 kcal", "330 kcal", "330 Kcal", " ", 109, 258),
               amountMode(440, 704, "704 kcal", "strControlGuide3", "264 kcal", "264 kcal", "264 kcal", "", 108,
                          258.5f)}},
    .amountFields = {f(F::control_guide_value_1), f(F::control_guide_value_2), f(F::control_guide_value_3)},
    .record = &EZA_Data_For_Interface,
};

// On paper: the figures a little higher, the muscle
// guide's count in line with the fat guide's, the right column of the case
// without a guide in the aligned face and all four lines 26 mm wide.
constexpr kit::Cg_Patch kPrinterDifferences[] = {
    {.what = kit::Cg_Patch::NoExport},
    {.what = kit::Cg_Patch::ValueY, .slot = 1, .value = 266.7},
    {.what = kit::Cg_Patch::ValueY, .slot = 2, .value = 266.7},
    {.what = kit::Cg_Patch::EnergyPlaceY, .value = 231.5},
    {.what = kit::Cg_Patch::CountPlace, .slot = 2, .value = 109, .value2 = 258},
    {.what = kit::Cg_Patch::ItemWidth, .slot = 0, .item = 4, .value = 26},
    {.what = kit::Cg_Patch::ItemWidth, .slot = 0, .item = 7, .value = 26},
    {.what = kit::Cg_Patch::ItemFont, .slot = 0, .item = 4},
    {.what = kit::Cg_Patch::ItemFont, .slot = 0, .item = 5},
    {.what = kit::Cg_Patch::ItemFont, .slot = 0, .item = 6},
    {.what = kit::Cg_Patch::ItemFont, .slot = 0, .item = 7},
};
constexpr kit::Control_Guide kPrinter = kit::Patched(kScreen, kPrinterDifferences);

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Control_Guide_EZA(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run("Picture_Print_Measure_Control_Guide_EZA", &target);
    kit::Draw_Control_Guide(run, target, rs, kScreen);
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Measure_Control_Guide_EZA(platform::Recordset& rs) {
    // Its errors are logged under the name the error log has always used for it.
    platform::Canvas& target = Sheet_Printer();
    kit::SectionRun run("Real_Picture_Print_Measure_Control_Guide_EZA", &target);
    kit::Draw_Control_Guide(run, target, rs, kPrinter);
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Measure_Control_Guide_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    platform::Canvas& t = EZA461_JPN_Target(target);
    kit::SectionRun run("Picture_Print_Measure_Control_Guide_EZA461_JPN", &t);
    run.step([&] {
        t.SetFontName(surfaceFont(true));
        t.SetFontSize(9);
    });
    const auto right = [&](const char* column, float y, F field, bool maskedStore) {
        run.step([&] {
            const QString text = kit::Field_Text(rs, column);
            Print_Align_Text(t, masked(text, "@@@@"), 178, y, 30, 3, 1, 0, QString(), false);
            EZA_Data_For_Interface.set(field, maskedStore ? masked(text, "@@@@") : text);
        });
    };
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    if (valid) {
        right("bmr", 235.8f, F::bmr, true);
        right("calory", 241.3f, F::calory, true);
        right("body_age", 246.8f, F::body_age, true);
    }
    right("impedance", 252.3f, F::impedance, false);
}
}  // namespace ModResultPrintEZA461JPN
