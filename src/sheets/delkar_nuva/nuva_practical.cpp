// The practical block of the NUVA and NUVEK sheet outside JAPAN (lower right,
// from y 274) on the kit's practical drawer: the weight after its label, the four
// parts of the body with the ranges the analyser sent with the measurement, a
// grey key square before each label and the bar of their shares from x 137, all
// in grey. An invalid measurement shows the labels and the empty bar and writes
// no field. No impedance line. The screen writes fields 95 to 106; the printer
// draws its rows a size smaller.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = NUVA_Field;
using kit::Panel_Font;
constexpr int nuvaPrField(F field) { return static_cast<int>(field); }

constexpr std::array<kit::In_Country_Text, 4> kNuvaPracticalFaces{{{"ENGLISH", "arial"}}};

constexpr kit::Pr_Part nuvaPracticalPart(const char* key, float x, float squareX, F low, F share,
                                         platform::VbColor grey) {
    return {.key = key, .label = {x, 283}, .range = {x, 286}, .square = {squareX, 283.8f}, .color = grey,
            .gray = grey, .lowField = nuvaPrField(low), .topField = nuvaPrField(low) + 1,
            .shareField = nuvaPrField(share)};
}

constexpr kit::Practical_Panel kNuvaPracticalScreen{
    .titleFont = kit::Country_Font(10, Panel_Font::On, kNuvaPracticalFaces, "굴림"),
    .title = {.key = "strPracticalTitle", .x = 128, .y = 274},
    .weight = {.font = {.size = 7, .bold = Panel_Font::Off},
               .asText = true,
               .label = {.key = "strPracticalWeight", .x = 185, .y = 275},
               .open = " ",
               .mask = "##.0",
               .close = "[kg]",
               .unit = nullptr,
               .shownWhenInvalid = true},
    .partFont = {.size = 7},
    .squareSize = 1,
    .squareHeight = 1.2f,
    .parts = {{
        nuvaPracticalPart("strPracticalTBW", 137, 135.5f, F::practical_tbw_low_limit, F::tbw_share,
                          platform::vbRGB(114, 113, 114)),
        nuvaPracticalPart("strPracticalProtein", 154, 152.5f, F::practical_protein_low_limit, F::protein_share,
                          platform::vbRGB(201, 202, 202)),
        nuvaPracticalPart("strPracticalMineral", 169.5f, 168, F::practical_mineral_low_limit, F::mineral_share,
                          platform::vbRGB(239, 239, 239)),
        nuvaPracticalPart("strPracticalMBF", 185, 183.5f, F::practical_mbf_low_limit, F::mbf_share,
                          platform::vbRGB(159, 159, 159)),
    }},
    .limitListColumn = "practical_limit_data_nuva_nuvek",
    .barX = 137,
    .barTop = 279,
    .barBottom = 282,
    .validColumn = "pbf_rate",
    .emptyBarRight = 200,
    .nullPartFailsShares = true,
    .record = &NUVA_Data_For_Interface,
};

constexpr kit::Practical_Panel kNuvaPracticalPrinter = [] {
    kit::Practical_Panel p = kit::Without_Export(kNuvaPracticalScreen);
    p.partFont.size = 6;
    return p;
}();

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Practical_NUVA(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_NUVA", Sheet_Page1_Target(), rs, kNuvaPracticalScreen);
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Practical_NUVA(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_NUVA", Sheet_Printer(), rs, kNuvaPracticalPrinter);
}
}  // namespace ModResultPrintNUVAReal
