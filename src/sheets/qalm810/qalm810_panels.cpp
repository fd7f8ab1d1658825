// QALM 810 page 1, bottom right: the study-item and practical panels of the
// switchable corner and the blood-pressure values below them; bottom left, the
// edema judgement line. Each on the screen (filling its export fields) and on
// the printer.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/edema_mark.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/study_panel.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using F = CORVA_NIL_810_Field;

constexpr int f(F field) { return static_cast<int>(field); }

// ---- Study items ----

constexpr std::array<const char*, 6> kFrequencies{"1K", "5K", "50K", "250K", "550K", "1M"};
constexpr std::array<float, 6> kFrequencyValueX{146.5f, 155.5f, 164.5f, 173.5f, 182.5f, 191.5f};

// The table at x 135.5 to 197.5, y 230 to 251, the comment lines below it; the
// title on the panel's bar.
constexpr kit::Study_Panel kStudyScreen{
    .titleFont = {.size = 8, .bold = kit::Panel_Font::On},
    .title = {.text = "strStudyItemTitle ", .x = kQalm810PanelTitleX, .y = kQalm810PanelTitleY, .omitIn = "GERMAN"},
    .titleBar = kQalm810PanelTitleBar,
    .font = kit::Country_Font(7.7, kit::Panel_Font::Off),
    .comments = {{
        {.text = "strStudyItmeQ_M_TImpeComment1", .x = 131, .y = 253, .xIn = {"ENGLISH", 137}, .omitIn = "GERMAN"},
        {.text = "strStudyItmeQ_M_TImpeComment2", .x = 131, .y = 256, .xIn = {"ENGLISH", 137}, .omitIn = "GERMAN"},
    }},
    .rules = {{{135.5, 233, 197.5, 233.2}, {135.5, 247, 197.5, 247.2}, {145.5, 230, 145.7, 241},
               {145.5, 244, 145.7, 251}}},
    .labels = {{{"Freq.", 137, 230}, {"Imp.", 137.8, 248}, {"Seg.", 137.8, 244}, {"Rt.Imp.", 135.5, 234},
                {"Lt.Imp.", 135.5, 238}}},
    .numberFont = {.name = "굴림체", .nameIn = kit::kCountryFaces},
    .headers = {{
        {kFrequencies, {147.5f, 156.5f, 165.5f, 174.5f, 183.5f, 192.5f}, 230},
        {{"R.arm", "L.arm", "R.leg", "L.leg", "Trunk"}, {147.5f, 157.5f, 167.5f, 177.5f, 187.5f}, 244},
    }},
    .cells = {{
        {{"right_impedance_1k", "right_impedance_5k", "right_impedance_50k", "right_impedance_250k",
          "right_impedance_550k", "right_impedance_1m"},
         kFrequencyValueX, 234, f(F::right_impedance_list)},
        {{"left_impedance_1k", "left_impedance_5k", "left_impedance_50k", "left_impedance_250k",
          "left_impedance_550k", "left_impedance_1m"},
         kFrequencyValueX, 238, f(F::left_impedance_list)},
        {{"right_impedance_hand", "left_impedance_hand", "right_impedance_foot", "left_impedance_foot",
          "trunk_impedance"},
         {148, 158, 168, 178, 188}, 248, f(F::segment_impedance_list)},
    }},
    .separator = "|",
    .record = &CORVA_NIL_810_Data_For_Interface,
};

// On paper the comment lines are smaller and start at x 135.5 in every country,
// the headers and numbers keep the country face, and the title bar is grey while
// colour printing is off.
constexpr kit::Study_Panel kStudyPrinter = [] {
    kit::Study_Panel p = kStudyScreen;
    p.titleBar = kit::On_Paper(p.titleBar);
    p.commentFont = {.size = 6};
    p.commentFontBack = true;
    for (kit::Sd_Text& c : p.comments) c.x = 135.5, c.xIn = {};
    p.numberFont = {};
    p.record = nullptr;
    return p;
}();

// ---- Practical ----

constexpr kit::Pr_Part practicalPart(const char* key, float x, F value, F share, platform::VbColor color,
                                     platform::VbColor gray) {
    return {.key = key, .label = {x + 2, 243}, .range = {x + 2, 246}, .square = {x, 244}, .color = color,
            .gray = gray, .valueField = f(value), .lowField = f(value) + 1, .topField = f(value) + 2,
            .shareField = f(share)};
}

// The impedance line at y 255, the title on the panel's bar, the weight at y 230,
// the four parts at y 243 and 246 behind their legend squares, the bar from x 134
// at y 237 to 240. In GERMAN protein and fat stand in a second row.
constexpr kit::Practical_Panel kPracticalScreen = [] {
    kit::Practical_Panel p{
        .impedance = {.shown = true, .font = {.size = 8, .bold = kit::Panel_Font::Off}, .x = 135, .y = 255,
                      .yIn = {"GERMAN", 258}, .captionIn = {"GERMAN", "Impendanz : "}},
        .titleFont = kit::Country_Font(8, kit::Panel_Font::On),
        .title = {.key = "strPracticalTitle", .x = kQalm810PanelTitleX, .y = kQalm810PanelTitleY, .omitIn = "GERMAN"},
        .titleBar = kQalm810PanelTitleBar,
        .weight = {.font = {.size = 10, .bold = kit::Panel_Font::Off}, .asText = true, .label = {.key = "strPracticalWeight", .x = 135, .y = 230},
                   .unitX = 190, .unitY = 230},
        .partFont = {.size = 7},
        .squareSize = 1,
        .parts = {{
            practicalPart("strPracticalTBW", 132, F::practical_tbw, F::tbw_share, platform::vbRGB(0, 181, 163),
                          platform::vbRGB(114, 113, 114)),
            practicalPart("strPracticalProtein", 149, F::practical_protein, F::protein_share,
                          platform::vbRGB(173, 133, 188), platform::vbRGB(201, 202, 202)),
            practicalPart("strPracticalMineral", 166, F::practical_mineral, F::mineral_share,
                          platform::vbRGB(241, 93, 90), platform::vbRGB(239, 239, 239)),
            practicalPart("strPracticalMBF", 182, F::practical_mbf, F::mbf_share, platform::vbRGB(253, 187, 62),
                          platform::vbRGB(159, 159, 159)),
        }},
        .fatLowColumn = "mbf_standard_under",
        .fatTopColumn = "mbf_standard_over",
        .barX = 134,
        .barTop = 237,
        .barBottom = 240,
        .record = &CORVA_NIL_810_Data_For_Interface,
    };
    p.parts[1].movedIn = "GERMAN", p.parts[1].moved = {-17, 7};
    p.parts[3].movedIn = "GERMAN", p.parts[3].moved = {-16, 7};
    return p;
}();

// On paper the legend squares stand 0.5 mm further right and the colours follow
// the colour-printing setting.
constexpr kit::Practical_Panel kPracticalPrinter = [] {
    kit::Practical_Panel p = kPracticalScreen;
    for (kit::Pr_Part& part : p.parts) part.square.x += 0.5f;
    p.colours = kit::Pr_Colours::PrintColourSetting;
    p.record = nullptr;
    return p;
}();

// ---- Blood pressure ----

// The values at x 155 and 188.5, y 271 and 277, moved by country; JAPAN's first
// row a millimetre higher.
constexpr kit::Blood_Panel kBloodScreen{
    .font = {.size = 8, .sizeIn = {{{"JAPAN", 9}, {"GERMAN", 9}, {"ENGLISH", 9}}},
             .name = kit::kCountryFaceElsewhere, .nameIn = kit::kCountryFaces},
    .values = {{
        {.column = "sys", .x = 155, .y = 271, .yIn = {"JAPAN", 270}, .field = f(F::sys)},
        {.column = "pulse", .x = 155, .y = 277, .field = f(F::pulse)},
        {.column = "dias", .x = 188.5f, .y = 271, .yIn = {"JAPAN", 270}, .field = f(F::dias)},
        {.column = "prp", .x = 188.5f, .y = 277, .field = f(F::prp)},
    }},
    .move = {-5, 1, {{{"JAPAN", -1, 0}, {"KOREA", -1, 0}, {"GERMAN", -1, -1.2f}}}},
    .record = &CORVA_NIL_810_Data_For_Interface,
};
constexpr kit::Blood_Panel kBloodPrinter = kit::Without_Export(kBloodScreen);

// ---- Edema ----

// "EDEMA Judge   :   OPTIMAL" at (13, 263.5); on paper one blank each side of the colon.
constexpr kit::Edema_Line kEdemaScreen{.place = {13, 263.5f}, .blanks = 3,
                                       .record = &CORVA_NIL_810_Data_For_Interface, .codeField = f(F::edema_judge)};
constexpr kit::Edema_Line kEdemaPrinter = [] {
    kit::Edema_Line line = kit::Without_Export(kEdemaScreen);
    line.blanks = 1;
    return line;
}();

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Study_Item_QALM810(platform::Recordset& rs) {
    kit::Draw_Study("Picture_Print_Measure_Study_Item_QALM810", Sheet_Page1_Target(), rs, kStudyScreen);
}
void Picture_Print_Measure_Practical_QALM810(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_QALM810", Sheet_Page1_Target(), rs, kPracticalScreen);
}
void Picture_Print_Measure_Blood_Data_QALM810(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_QALM810", Sheet_Page1_Target(), rs, kBloodScreen);
}
void Picture_Print_EDEMA_Judge_QALM810(platform::Recordset& rs) {
    kit::Draw_Edema_Line("Picture_Print_EDEMA_Judge_QALM810", Sheet_Page1_Target(), rs, kEdemaScreen);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Study_Item_QALM810(platform::Recordset& rs) {
    kit::Draw_Study("REAL_Picture_Print_Measure_Study_Item_QALM810", Sheet_Printer(), rs, kStudyPrinter);
}
void REAL_Picture_Print_Measure_Practical_QALM810(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_QALM810", Sheet_Printer(), rs, kPracticalPrinter);
}
void REAL_Picture_Print_Measure_Blood_Data_QALM810(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data_QALM810", Sheet_Printer(), rs, kBloodPrinter);
}
void REAL_Picture_Print_EDEMA_Judge_QALM810(platform::Recordset& rs) {
    kit::Draw_Edema_Line("REAL_Picture_Print_EDEMA_Judge_QALM810", Sheet_Printer(), rs, kEdemaPrinter);
}
}  // namespace ModResultPrintQALM810Real
