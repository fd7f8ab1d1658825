// DELKAR DORE II page 1, bottom right: the three switchable panels (study items,
// control target, practical) and the blood-pressure block below them, each on
// the screen (filling its export fields) and on the printer.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/study_panel.h"

namespace {

using F = DELKARPLUSII_Field;

constexpr int f(F field) { return static_cast<int>(field); }

// ---- Study items ----

// The bar across the top of the switchable panel's frame (x 135 to 204 from y 227.5,
// over its white head, where the panel switch clears it), in the page's section bars'
// colour (RGB 30, 53, 87): each of the three panels prints its title on it in
// 8-point bold, as the page's other sections have theirs; on paper grey while
// colour printing is off.
constexpr kit::Panel_Title_Bar kTitleBar{.x1 = 135.2, .y1 = 227.7, .x2 = 203.8, .y2 = 232.7, .color = 0x57351E};
constexpr double kTitleX = 137.2, kTitleY = 228.2;

constexpr std::array<const char*, 6> kFrequencies{"1K", "5K", "50K", "250K", "550K", "1M"};
constexpr std::array<float, 6> kFrequencyX{149, 158, 167, 176, 185, 194};
constexpr std::array<float, 6> kFrequencyValueX{148, 157, 166, 175, 184, 193};
constexpr std::array<float, 6> kSegmentX{149, 159, 169, 179, 189};

// The table at x 139 to 200.5, y 236 to 264, under the title, the two comment lines below it.
constexpr kit::Study_Panel kStudyScreen{
    .titleFont = {.size = 8, .bold = kit::Panel_Font::On},
    .title = {.text = "strStudyItemTitle ", .x = kTitleX, .y = kTitleY},
    .titleBar = kTitleBar,
    // The two notes under the table in 6 points, 2.9 mm apart, between the last
    // row's labels and the field's lower edge at y 270.
    .commentFont = {.size = 6, .bold = kit::Panel_Font::Off},
    .comments = {{
        {.text = "strStudyItme_DP_DK2_ImpeComment1", .x = 137, .y = 264.1},
        {.text = "strStudyItme_DP_DK2_ImpeComment2", .x = 137, .y = 267},
    }},
    .rules = {{
        {139, 238.9f, 200.5, 238.9f + 0.1f}, {139, 250.0f, 200.5, 250.0f + 0.1f}, {139, 260.5f, 200.5, 260.5f + 0.1f},
        {147.5, 236, 147.5, 245}, {147.5, 247, 147.5, 256}, {147.5, 258, 147.5, 264},
    }},
    .labelFont = {.size = 7},
    .labels = {{
        {"Freq.", 140, 236}, {"Rt.Imp.", 138.5, 240}, {"Lt.Imp.", 138.5, 243}, {"Freq.", 140, 247},
        {"Rt.Xc", 139.5, 251}, {"Lt.Xc", 139.5, 254}, {"Seg.", 140.8, 258}, {"Imp.", 140.8, 261},
    }},
    .headers = {{
        {kFrequencies, kFrequencyX, 236},
        {kFrequencies, kFrequencyX, 247},
        {{"R.arm", "L.arm", "R.leg", "L.leg", "Trunk"}, kSegmentX, 258},
    }},
    .cells = {{
        {{"right_impedance_1k", "right_impedance_5k", "right_impedance_50k", "right_impedance_250k",
          "right_impedance_550k", "right_impedance_1m"},
         kFrequencyValueX, 240, f(F::right_impedance_list)},
        {{"left_impedance_1k", "left_impedance_5k", "left_impedance_50k", "left_impedance_250k",
          "left_impedance_550k", "left_impedance_1m"},
         kFrequencyValueX, 243, f(F::left_impedance_list)},
        {{"right_reactance_1k", "right_reactance_5k", "right_reactance_50k", "right_reactance_250k",
          "right_reactance_550k", "right_reactance_1m"},
         kFrequencyValueX, 251, f(F::right_reactance_list)},
        {{"left_reactance_1k", "left_reactance_5k", "left_reactance_50k", "left_reactance_250k",
          "left_reactance_550k", "left_reactance_1m"},
         kFrequencyValueX, 254, f(F::left_reactance_list)},
        {{"right_impedance_hand", "left_impedance_hand", "right_impedance_foot", "left_impedance_foot",
          "trunk_impedance"},
         kSegmentX, 261, f(F::segment_impedance_list)},
    }},
    .separator = ",",
    .record = &DELKARPLUSII_Measure_Data_For_Interface,
};

// On paper the comment lines are smaller, start at x 140 and stand at one height in every country.
constexpr kit::Study_Panel kStudyPrinter = [] {
    kit::Study_Panel p = kStudyScreen;
    p.titleBar = kit::On_Paper(p.titleBar);
    p.commentFont.size = 5;
    for (kit::Sd_Text& c : p.comments) c.x = 140, c.yIn = {};
    p.record = nullptr;
    return p;
}();


// ---- Control target ----

// The panel in its frame at x 140 to 200, y 236.5 to 268, the title above it.
constexpr kit::Control_Target_Panel kControlScreen{
    .title = {.key = "strControlTargetTitle", .x = kTitleX, .y = kTitleY, .size = 8, .bold = true, .bar = kTitleBar},
    .rules = {{
        {140, 236.5, 200, 236.5}, {140, 268, 200, 268}, {140, 236.5, 140, 268}, {200, 236.5, 200, 268},
        {155, 236.5, 155, 268},   {185, 236.5, 185, 268}, {155, 242.5, 185, 242.5}, {140, 247, 200, 247},
        {165, 236.5, 165, 247},   {175, 236.5, 175, 247}, {140, 254, 200, 254},     {140, 261, 200, 261},
    }},
    .headings = {
        .size = 8,
        .sizeIn = {"ENGLISH", 7},
        .subSizeIn = {"CHINA", 7},
        // No sub-heading shift in CHINA: 1 mm left puts the outer ones across the zone rules
        // (the first into the item column, the third into the middle zone).
        .items = {{
            {.key = "strControlTargetItem", .x = 143.5, .y = 240.23},
            {.key = "strControlTargetMBF", .x = 143.5, .y = 247.7},
            {.key = "strControlTargetMuscle", .x = 143.4, .y = 254.8},
            {.key = "strControlTargetWeight ", .x = 142.4, .y = 261.7},
            {.key = "strControlTargetLow", .x = 156.3, .y = 237.98},
            {.key = "strControlTargetOptimal", .x = 167.3, .y = 237.98, .xIn = {{{"ENGLISH", 165.8}}}},
            {.key = "strControlTargetUpper", .x = 175.3, .y = 237.98},
            {.key = "strControlTargetControl", .x = 188.5, .y = 240.23},
            {.key = "strControlTargetFirst", .x = 155.34, .y = 243.41},
            {.key = "strControlTargetSecond", .x = 166.64, .y = 243.41},
            {.key = "strControlTargetFirst", .x = 175.04, .y = 243.41},
        }},
        .ruleMargin = 0.3,
    },
    .units = {.x = 145.14, .size = 7, .y = {251, 258, 265}},
    .numbers = {.size = 8, .sizeIn = {"ENGLISH", 7}},
    .rows = {{
        {.value = kit::Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 188.5, .y = 248,
         .control = {.tenths = kit::Column_Source("mbf_control_value"), .x = 187.9, .y = 251,
                     .field = f(F::mbf_control)},
         .range = {{
             {.source = kit::Column_Source("mbf_low_limit"), .mask = "#0.0", .x = 160, .y = 248,
              .field = f(F::control_mbf_low_limit)},
             {.source = kit::Column_Source("mbf_standard"), .mask = "#0.0", .x = 168, .y = 248,
              .field = f(F::control_mbf_standard)},
             {.source = kit::Column_Source("mbf_top_limit"), .mask = "#0.0", .x = 176, .y = 248,
              .field = f(F::control_mbf_top_limit)},
         }},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = kit::Limit_Record::MBF, .barY = 251.5f,
         .barField = f(F::control_mbf_bar)},
        {.value = kit::Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 188.5, .y = 255,
         .control = {.kind = kit::Ct_Control::Muscle, .x = 187.9, .y = 258, .field = f(F::muscle_control)},
         .range = {{
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 1), .mask = "#0.0", .x = 160, .y = 255,
              .field = f(F::control_muscle_low_limit)},
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 2), .mask = "#0.0", .x = 168, .y = 255,
              .field = f(F::control_muscle_standard)},
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 3), .mask = "#0.0", .x = 176, .y = 255,
              .field = f(F::control_muscle_top_limit)},
         }},
         .barLimits = kit::Limit_Record::SLM, .barY = 258.5f, .barField = f(F::control_muscle_bar)},
        {.value = kit::Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 188.5, .y = 262,
         .control = {.tenths = kit::Column_Source("weight_control_value"), .mask = "##0.0", .x = 187.9, .y = 265,
                     .field = f(F::weight_control)},
         .range = {{
             {.source = kit::Limit_Source(kit::Limit_Record::Weight, 2), .mask = "#00.0", .x = 163, .y = 262,
              .xIn = {"CHINA", 160}, .suffix = " (STD)", .suffixIn = {{{"CHINA", " (标准体重)"}}},
              .field = f(F::control_std_weight)},
         }},
         .barLimits = kit::Limit_Record::Weight, .barY = 265.5f, .barField = f(F::control_weight_bar)},
    }},
    .bars = {.start = 155, .shift = 58, .end = 185, .marks = {{{165, 165.15}, {175, 175}}}},
    .record = &DELKARPLUSII_Measure_Data_For_Interface,
};

// The printer moves five labels (the sub-headings' size in CHINA with them), greys
// the title bar while colour printing is off and writes no export field.
constexpr kit::Ct_Patch kControlPrinterDifferences[] = {
    {.what = kit::Ct_Patch::TitleBarOnPaper},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_Fat_Name, .value = 142},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_Weight_Name, .value = 143.4},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_Low, .value = 157.3},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_Upper, .value = 177.3},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_First_Under_Low, .value = 156.64},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_First_Under_Upper, .value = 176.64},
    {.what = kit::Ct_Patch::SubHeadingSizeIn, .value = 6, .country = "CHINA"},
    {.what = kit::Ct_Patch::NoExport},
};
constexpr kit::Control_Target_Panel kControlPrinter = kit::Patched(kControlScreen, kControlPrinterDifferences);

// ---- Practical ----

constexpr kit::Pr_Part practicalPart(const char* key, float x, F value, F share, platform::VbColor color,
                                     platform::VbColor gray) {
    return {.key = key, .label = {x, 250}, .range = {x, 253}, .color = color, .gray = gray, .valueField = f(value),
            .lowField = f(value) + 1, .topField = f(value) + 2, .shareField = f(share)};
}

// The title on the panel's bar, the weight at y 237, the four parts at y 250 and
// 253, the bar from x 137.3 at y 244 to 247.
constexpr kit::Practical_Panel kPracticalScreen{
    .titleFont = {.size = 8, .bold = kit::Panel_Font::On},
    .title = {.key = "strPracticalTitle", .x = kTitleX, .y = kTitleY},
    .titleBar = kTitleBar,
    .weight = {.font = {.bold = kit::Panel_Font::Off}, .label = {.key = "strPracticalWeight", .x = 138.3, .y = 237},
               .unitX = 193.3, .unitY = 237},
    .parts = {{
        practicalPart("strPracticalTBW", 137.3f, F::practical_tbw, F::tbw_share, platform::vbRGB(0, 181, 163),
                      platform::vbRGB(114, 113, 114)),
        practicalPart("strPracticalProtein", 154.3f, F::practical_protein, F::protein_share,
                      platform::vbRGB(173, 133, 188), platform::vbRGB(201, 202, 202)),
        practicalPart("strPracticalMineral", 169.8f, F::practical_mineral, F::mineral_share,
                      platform::vbRGB(241, 93, 90), platform::vbRGB(239, 239, 239)),
        practicalPart("strPracticalMBF", 185.3f, F::practical_mbf, F::mbf_share, platform::vbRGB(253, 187, 62),
                      platform::vbRGB(159, 159, 159)),
    }},
    .barX = 137.3,
    .barTop = 244,
    .barBottom = 247,
    .record = &DELKARPLUSII_Measure_Data_For_Interface,
};

// On paper the colours follow the colour-printing setting.
constexpr kit::Practical_Panel kPracticalPrinter = [] {
    kit::Practical_Panel p = kPracticalScreen;
    p.colours = kit::Pr_Colours::PrintColourSetting;
    p.record = nullptr;
    return p;
}();

// ---- Blood pressure ----

constexpr kit::Blood_Panel kBloodScreen{
    .font = {.size = 8},
    .values = {{
        {.column = "sys", .x = 157, .y = 271, .field = f(F::sys)},
        {.column = "pulse", .x = 157, .y = 277, .field = f(F::pulse)},
        {.column = "dias", .x = 188.5f, .y = 271, .field = f(F::dias)},
        {.column = "prp", .x = 188.5f, .y = 277, .field = f(F::prp)},
    }},
    .record = &DELKARPLUSII_Measure_Data_For_Interface,
};
constexpr kit::Blood_Panel kBloodPrinter = kit::Without_Export(kBloodScreen);

}  // namespace

namespace ModResultPrintDK2 {
void Picture_Print_Measure_Study_Item(platform::Recordset& rs) {
    kit::Draw_Study("Picture_Print_Measure_Study_Item", Sheet_Page1_Target(), rs, kStudyScreen);
}
void Picture_Print_Measure_Control_target(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target", Sheet_Page1_Target(), rs, kControlScreen);
}
void Picture_Print_Measure_Practical(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical", Sheet_Page1_Target(), rs, kPracticalScreen);
}
void Picture_Print_Measure_Blood_Data(platform::Recordset& rs) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data", Sheet_Page1_Target(), rs, kBloodScreen);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Measure_Study_Item(platform::Recordset& rs) {
    kit::Draw_Study("REAL_Picture_Print_Measure_Study_Item", Sheet_Printer(), rs, kStudyPrinter);
}
void REAL_Picture_Print_Measure_Control_target(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target", Sheet_Printer(), rs, kControlPrinter);
}
void REAL_Picture_Print_Measure_Practical(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical", Sheet_Printer(), rs, kPracticalPrinter);
}
void REAL_Picture_Print_Measure_Blood_Data(platform::Recordset& rs) {
    kit::Draw_Blood("REAL_Picture_Print_Measure_Blood_Data", Sheet_Printer(), rs, kBloodPrinter);
}
}  // namespace ModResultPrintDK2Real
