// The practical panel of PYRANO DORE page 1 (lower right, in the study panel's
// place): the four parts of the body with their ranges on the measured weight
// and the bar of their shares. The picture stores fields 79 to 95; the printer
// twin and the ENGLISH page (higher on its page) store nothing.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

using F = PYRANOPLUS_Field;
using kit::Panel_Font;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}}};

constexpr kit::Pr_Part part(const char* key, float x, float valueY, float rangeY, F value, F share,
                            platform::VbColor color, platform::VbColor gray) {
    return {.key = key, .label = {x, valueY}, .range = {x, rangeY}, .color = color, .gray = gray,
            .valueField = f(value), .lowField = f(value) + 1, .topField = f(value) + 2, .shareField = f(share)};
}

constexpr std::array<kit::Pr_Part, 4> parts(float valueY, float rangeY) {
    return {{
        part("strPracticalTBW", 135, valueY, rangeY, F::practical_tbw, F::tbw_share, platform::vbRGB(0, 181, 163),
             platform::vbRGB(114, 113, 114)),
        part("strPracticalProtein", 152, valueY, rangeY, F::practical_protein, F::protein_share,
             platform::vbRGB(173, 133, 188), platform::vbRGB(201, 202, 202)),
        part("strPracticalMineral", 168, valueY, rangeY, F::practical_mineral, F::mineral_share,
             platform::vbRGB(241, 93, 90), platform::vbRGB(239, 239, 239)),
        part("strPracticalMBF", 183, valueY, rangeY, F::practical_mbf, F::mbf_share, platform::vbRGB(253, 187, 62),
             platform::vbRGB(159, 159, 159)),
    }};
}

// The title on its bar across the frame's top (y 183.8 to 188.8, as the page's
// other sections have theirs), the impedance line at (175, 191) (JAPAN from x 162,
// room for its longer word before the frame), the weight at y 195.7 (0.3 mm up:
// its brackets' ink would touch the bar's top), the parts at y 206 and 209, the bar
// from x 135 at y 200 to 203.
constexpr kit::Practical_Panel kScreen{
    .impedance = {.shown = true, .font = {.size = 8, .bold = Panel_Font::Off}, .x = 175, .y = 191,
                  .xIn = {"JAPAN", 162}, .field = f(F::impedance)},
    .titleFont = {.size = 8, .bold = Panel_Font::On, .name = "굴림", .nameIn = kFaces},
    .title = {.key = "strPracticalTitle", .x = 133, .y = 184.6},
    .titleBar = {131.2, 183.8, 204.8, 188.8},
    .weight = {.font = {.size = 9, .bold = Panel_Font::Off}, .asText = true, .nullRangesOnZero = true,
               .label = {.key = "strPracticalWeight", .x = 136, .y = 195.7f}, .unitX = 191, .unitY = 195.7f},
    .partFont = {.size = 7, .bold = Panel_Font::Off},
    .parts = parts(206, 209),
    .barX = 135,
    .barTop = 200,
    .barBottom = 203,
    .record = &PYRANOPLUS_Measure_Data_For_Interface,
};

// On paper the parts are smaller and the colours follow the colour-printing setting.
constexpr kit::Practical_Panel kPrinter = [] {
    kit::Practical_Panel p = kScreen;
    p.partFont.size = 6;
    p.colours = kit::Pr_Colours::PrintColourSetting;
    p.record = nullptr;
    return p;
}();

constexpr kit::Practical_Panel kEnglish = [] {
    kit::Practical_Panel p = kScreen;
    p.impedance.font.size = 7.5;
    p.impedance.x = 179, p.impedance.y = 166;
    p.title.x = 134.4, p.title.y = 158.5;
    p.titleBar.x1 = 132.9, p.titleBar.y1 = 157.7, p.titleBar.y2 = 162.7;
    p.weight.label.y = 169.7f, p.weight.unitY = 169.7f;
    p.parts = parts(177.5f, 180.5f);
    p.barTop = 174, p.barBottom = 177;
    p.record = nullptr;
    return p;
}();

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Measure_Practical_PYRANO(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_PYRANO", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Measure_Practical_PYRANO(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_PYRANO", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintPYRANOReal

namespace ModResultPrintPYRANOENG {
void Picture_Print_Measure_Practical_PYRANO_ENG(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_PYRANO_ENG", Pyrano_ENG_Target(intTarget), rs, kEnglish);
}
}  // namespace ModResultPrintPYRANOENG
