// The two bottom panels of the VESTRA 730 sheet, both always drawn.
//
// The control target (x 138 to 198, y 229.5 to 261; ENGLISH x 137 to 202, y
// 232.5 to 264): per row (fat mass, muscle mass, weight) the measured value,
// the control amount, the normal range and a bar on the control scale (+56 mm,
// ENGLISH screen +55) with white marks at the low and top limits, then the
// fixed comment, every "|" piece a line. The fat and muscle rows are drawn only
// for a valid measurement. On screen outside ENGLISH fields 53 to 65, the
// amounts and the fat range as plain number texts.
//
// The practical panel (y 274 to 286): the weight, then total body water,
// protein, mineral and body fat mass with their ranges on the measured weight
// (the analyser's fat range at the standard weight) and the bar splitting the
// body into the four in whole percent; ENGLISH in greys with legend squares.
// On screen outside ENGLISH fields 66 to 77.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/vestra730/vestra730_sections.h"

namespace {

using kit::Ct_Heading;
using kit::Ct_Source;
using kit::Limit_Record;
using F = VESTRA730_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// ---- Control target ----

// The places of one of the four procedures.
struct Ct_Geometry {
    std::array<kit::Ct_Rule, 12> rules;
    kit::Panel_Point title;
    kit::Panel_Title_Bar bar;  // across the frame's top, under the title
    // Item, fat, muscle, weight, low, optimal, upper, control, the three sub-headings: place and size.
    struct Word {
        double x, y, size;
    } words[kit::Ct_Heading_Count];
    bool englishUnits;  // one "[kg]" over the table (else "(kg)" under each row name)
    double valueX, controlX;
    double valueY[3], controlY[3];
    double rangeX[3], rangeY[2];
    double standardX, standardY;
    float barStart, barShift, barEnd, barY[3];
    double markX[2];
    kit::Ct_Comment comment;
};

constexpr const char* kHeadingKeys[kit::Ct_Heading_Count] = {
    "strControlTargetItem",  "strControlTargetMBF",     "strControlTargetMuscle", "strControlTargetWeight ",
    "strControlTargetLow",   "strControlTargetOptimal", "strControlTargetUpper",  "strControlTargetControl",
    "strControlTargetFirst", "strControlTargetSecond",  "strControlTargetFirst",
};

constexpr Ct_Geometry kGeneral{
    .rules = {{{138, 229.5, 198, 229.5}, {138, 240, 198, 240}, {138, 247, 198, 247}, {138, 254, 198, 254},
               {138, 261, 198, 261}, {153, 235.5, 183, 235.5}, {138, 229.5, 138, 261}, {153, 229.5, 153, 261},
               {183, 229.5, 183, 261}, {198, 229.5, 198, 261}, {163, 229.5, 163, 240}, {173, 229.5, 173, 240}}},
    // (the frame from x 131.8, JAPAN 132.85, at y 223.9)
    .title = {134, 224.5},
    .bar = {.x1 = 132, .y1 = 224.1, .x2 = 204.8, .y2 = 228.9, .in = {{{"JAPAN", 133.05, 224.1, 204.8, 228.9}}}},
    // The row headings 0.7 mm (the weight's 0.8 mm) above their places and the units
    // under them higher too: each unit in its 7 mm row then clears the row's rule
    // also in the taller Asian faces.
    .words = {{141.5, 233.23, 8}, {140, 240.0, 8}, {141.4, 247.1, 8}, {141.4, 253.9, 8}, {155.3, 230.98, 8},
              {165.3, 230.98, 8}, {175.3, 230.98, 8}, {186.5, 233.23, 8}, {154.64, 236.41, 8},
              {164.64, 236.41, 8}, {174.64, 236.41, 8}},
    .englishUnits = false,
    .valueX = 186.5,
    .controlX = 185.9,
    .valueY = {241, 248, 255},
    .controlY = {244, 251, 258},
    .rangeX = {158, 166, 174},
    .rangeY = {241, 248},
    .standardX = 163,
    .standardY = 255,
    .barStart = 153,
    .barShift = 56,
    .barEnd = 183,
    .barY = {244.5f, 251.5f, 258.5f},
    .markX = {163, 173},
    .comment = {.key = "strControlTargetFixedComment", .x = 130, .y = 263, .step = 3.5, .size = 7},
};

// The ENGLISH frame: box, the bar columns, the heading's columns, the rules under the headings and rows.
constexpr std::array<kit::Ct_Rule, 12> englishRules(double left, double right, double bar1, double bar2) {
    return {{{left, 232.5, right, 232.5}, {left, 264, right, 264}, {left, 232.5, left, 264},
             {right, 232.5, right, 264}, {bar1, 232.5, bar1, 264}, {bar2, 232.5, bar2, 264},
             {bar1 + 10, 232.5, bar1 + 10, 243}, {bar1 + 20, 232.5, bar1 + 20, 243}, {bar1, 238.5, bar2, 238.5},
             {left, 243, right, 243}, {left, 250, right, 250}, {left, 257, right, 257}}};
}

constexpr Ct_Geometry kEnglish{
    .rules = englishRules(137, 202, 152, 182),
    // (the frame from x 127.4 at y 227.3, the table from y 232.5)
    .title = {129.6, 227.8},
    .bar = {127.6, 227.5, 204.8, 232.1},
    .words = {{140.5, 236.23, 8}, {138, 245.7, 8}, {140.4, 252.8, 8}, {139.5, 259.7, 8}, {153.3, 233.98, 7},
              {162.5, 233.98, 7}, {174.3, 233.98, 7}, {186, 236.23, 8}, {154.64, 239.41, 7},
              {164.64, 239.41, 7}, {174.64, 239.41, 7}},
    .englishUnits = true,
    .valueX = 189.5,
    .controlX = 188,
    .valueY = {243.5, 250.5, 257.5},
    .controlY = {246.5, 253.5, 260.5},
    .rangeX = {157, 165, 173},
    .rangeY = {244, 251},
    .standardX = 162,
    .standardY = 258,
    .barStart = 152,
    .barShift = 55,
    .barEnd = 182,
    .barY = {247.5f, 254.5f, 261.5f},
    .markX = {162, 172},
    .comment = {.key = "strControlTargetFixedComment", .x = 137, .y = 265, .step = 2.3, .size = 6},
};

constexpr Ct_Geometry englishPaper() {
    Ct_Geometry g = kEnglish;
    g.rules = englishRules(138, 203, 153, 183);
    g.words[kit::Ct_Item] = {141.5, 236.23, 8};
    g.words[kit::Ct_Fat_Name] = {139, 245.7, 8};
    g.words[kit::Ct_Muscle_Name] = {141.4, 252.8, 8};
    g.words[kit::Ct_Weight_Name] = {140.5, 259.7, 8};
    g.words[kit::Ct_Low] = {154.3, 233.98, 7};
    g.words[kit::Ct_Optimal] = {163.5, 233.98, 7};
    g.words[kit::Ct_Upper] = {175.3, 233.98, 7};
    g.words[kit::Ct_Control_Heading] = {187, 236.23, 8};
    g.words[kit::Ct_First_Under_Low] = {155.64, 239.41, 7};
    g.words[kit::Ct_Second] = {165.64, 239.41, 7};
    g.words[kit::Ct_First_Under_Upper] = {175.64, 239.41, 7};
    g.valueX = 190.5;
    g.controlX = 189;
    g.rangeX[0] = 158, g.rangeX[1] = 166, g.rangeX[2] = 174;
    g.standardX = 163;
    g.barStart = 153, g.barShift = 56, g.barEnd = 183;
    g.markX[0] = 163, g.markX[1] = 173;
    g.comment.size = 5;
    return g;
}
constexpr Ct_Geometry kEnglishPaper = englishPaper();

kit::Control_Target_Panel controlPanel(const Ct_Geometry& g, bool english, bool printer) {
    kit::Control_Target_Panel p{};
    // The title on the bar across the frame's top, as the page's other sections have theirs.
    p.title = {.key = "strControlTargetTitle", .x = g.title.x, .y = g.title.y, .size = 7, .bold = true,
               .bar = printer ? kit::On_Paper(g.bar) : g.bar};
    if (!english) p.title.xIn = {"JAPAN", g.title.x + 1.05};
    p.rules = g.rules;
    p.headings.size = 8;
    for (size_t i = 0; i < kit::Ct_Heading_Count; ++i)
        p.headings.items[i] = Ct_Heading{.key = kHeadingKeys[i], .x = g.words[i].x, .y = g.words[i].y,
                                         .size = g.words[i].size};
    if (!english) {
        p.headings.subSizeIn = {"CHINA", printer ? 6.0 : 7.0};
        p.headings.subDxIn = {"CHINA", -1};
        // The German control heading fills its cell: further left it ends clear of the rule.
        p.headings.items[kit::Ct_Control_Heading].xIn = {{{"GERMAN", g.words[kit::Ct_Control_Heading].x - 1.9}}};
    }
    if (g.englishUnits)
        p.units = {.text = "[kg]", .x = 197, .size = 7, .y = {228}, .lines = 1, .onTitleBar = true};
    else
        p.units = {.text = "(kg)", .x = 143.14, .size = 7, .y = {243.3, 250.3, 258}, .lines = 3};
    p.numbers = {.size = 8, .name = "arial"};
    if (!english) p.numbers.nameIn = {{{"JAPAN", "ＭＳ ゴシック"}, {"KOREA", "굴림"}, {"CHINA", "Simsun"}}};
    const auto control = [&](kit::Ct_Control::Kind kind, const char* tenths, int r, F field) {
        return kit::Ct_Control{.kind = kind,
                               .tenths = kit::Column_Source(tenths, "#0.0"),
                               .mask = "##0.0",
                               .x = g.controlX,
                               .y = g.controlY[r],
                               .field = f(field),
                               .fieldAsNumber = true};
    };
    const auto range = [&](Ct_Source source, int r, int i, F field, bool asNumber) {
        return kit::Ct_Range{.source = source, .mask = "#0.0", .x = g.rangeX[i], .y = g.rangeY[r],
                             .field = f(field), .fieldAsNumber = asNumber};
    };
    p.rows[0] = {.value = kit::Column_Source("mbf_quantity", "#0.0"),
                 .x = g.valueX,
                 .y = g.valueY[0],
                 .control = control(kit::Ct_Control::Tenths, "mbf_control_value", 0, F::mbf_control),
                 .range = {{range(kit::Column_Source("mbf_standard_under", "#0.0"), 0, 0, F::control_mbf_low_limit, true),
                            range(kit::Column_Source("mbf_standard", "#0.0"), 0, 1, F::control_mbf_standard, true),
                            range(kit::Column_Source("mbf_standard_over", "#0.0"), 0, 2, F::control_mbf_top_limit,
                                  true)}},
                 .barValue = kit::Ct_Bar_Value::PercentOfStandard,
                 .barLimits = Limit_Record::MBF,
                 .barY = g.barY[0],
                 .barField = f(F::control_mbf_bar),
                 .validOnly = true};
    p.rows[1] = {.value = kit::Column_Source("muscle_quantity", "#0.0"),
                 .x = g.valueX,
                 .y = g.valueY[1],
                 .control = control(kit::Ct_Control::Muscle, nullptr, 1, F::muscle_control),
                 .range = {{range(kit::Limit_Source(Limit_Record::SLM, 1), 1, 0, F::control_muscle_low_limit, false),
                            range(kit::Limit_Source(Limit_Record::SLM, 2), 1, 1, F::control_muscle_standard, false),
                            range(kit::Limit_Source(Limit_Record::SLM, 3), 1, 2, F::control_muscle_top_limit,
                                  false)}},
                 .barLimits = Limit_Record::SLM,
                 .barY = g.barY[1],
                 .barField = f(F::control_muscle_bar),
                 .validOnly = true};
    const kit::Ct_Range standard{.source = kit::Limit_Source(Limit_Record::Weight, 2),
                                 .mask = "#00.0",
                                 .x = g.standardX,
                                 .y = g.standardY,
                                 .suffix = " (STD)",
                                 .field = f(F::control_std_weight)};
    p.rows[2] = {.value = kit::Column_Source("weight", "#00.0"),
                 .mask = "#00.0",
                 .x = g.valueX,
                 .y = g.valueY[2],
                 .control = control(kit::Ct_Control::Tenths, "weight_control_value", 2, F::weight_control),
                 .range = {{standard}},
                 .barLimits = Limit_Record::Weight,
                 .barY = g.barY[2],
                 .barField = f(F::control_weight_bar)};
    p.bars = {.mapper = Get_Xposition_Measure_Control_Target,
              .start = g.barStart,
              .shift = g.barShift,
              .end = g.barEnd,
              .marks = {{{g.markX[0], g.markX[0] + 0.2}, {g.markX[1], g.markX[1] + 0.2}}},
              .noFatBarWithoutStandard = true};
    p.record = english || printer ? nullptr : &VESTRA730_Measure_Data_For_Interface;
    p.validColumn = "pbf_rate";
    p.comment = g.comment;
    if (printer && !english) p.comment.size = 6;
    return p;
}

// ---- Practical ----

constexpr platform::VbColor kColours[4] = {platform::vbRGB(0, 181, 163), platform::vbRGB(173, 133, 188),
                                          platform::vbRGB(241, 93, 90), platform::vbRGB(253, 187, 62)};
constexpr platform::VbColor kGreys[4] = {platform::vbRGB(114, 113, 114), platform::vbRGB(201, 202, 202),
                                        platform::vbRGB(239, 239, 239), platform::vbRGB(159, 159, 159)};
constexpr const char* kPartKeys[4] = {"strPracticalTBW", "strPracticalProtein", "strPracticalMineral",
                                      "strPracticalMBF"};
constexpr F kLowFields[4] = {F::practical_tbw_low_limit, F::practical_protein_low_limit,
                             F::practical_mineral_low_limit, F::practical_mbf_low_limit};
constexpr F kShareFields[4] = {F::tbw_share, F::protein_share, F::mineral_share, F::mbf_share};

constexpr std::array<kit::In_Country_Text, 4> kFaces{
    {{"JAPAN", "ＭＳ ゴシック"}, {"KOREA", "굴림"}, {"CHINA", "Simsun"}}};

// The panel with its parts at x (the legend squares 1.5 mm before them in ENGLISH).
constexpr kit::Practical_Panel practical(bool english, const float (&x)[4], double partSize, bool colourSetting) {
    kit::Practical_Panel p{};
    // The title and the weight line in white on a bar across the frame's top (from
    // y 272.8; x 131.8, JAPAN 132.85, ENGLISH 127.4), as the page's other sections
    // have their titles.
    p.titleFont = english ? kit::Country_Font(7, kit::Panel_Font::On, {}, "arial")
                          : kit::Country_Font(7, kit::Panel_Font::On, kFaces, "arial");
    p.title = {.key = "strPracticalTitle", .x = english ? 129.6 : 134.0, .y = 273.4};
    if (!english) p.title.xIn = {"JAPAN", 135.05};
    p.titleBar = english ? kit::Panel_Title_Bar{127.6, 273, 204.8, 277.8}
                         : kit::Panel_Title_Bar{.x1 = 132, .y1 = 273, .x2 = 204.8, .y2 = 277.8,
                                                .in = {{{"JAPAN", 133.05, 273, 204.8, 277.8}}}};
    if (colourSetting) p.titleBar.printColourSetting = true;
    // (ETC COUNTRY's English words at ENGLISH's 7 points: at 8 a three-digit weight
    // reached the frame)
    p.weight = {.font = {.size = english ? 7.0 : 8.0, .sizeIn = {{{"ETC COUNTRY", 7.0}}}, .bold = kit::Panel_Font::Off},
                .asText = true,
                .nullRangesOnZero = true,
                // (the German word and a three-digit weight end inside the 205 mm margin)
                .label = {.key = "strPracticalWeight", .x = english ? 185.0 : 183.0, .y = english ? 273.6 : 273.3,
                          .xIn = {"GERMAN", 180.5}},
                .open = english ? " " : "",
                .mask = "##.0",
                .close = "[kg]",
                .invalidNumber = "    ",
                .unit = nullptr,
                .onTitleBar = true};
    p.partFont = {.size = partSize};
    p.squareSize = english ? 1 : 0;
    p.squareHeight = english ? 1.2f : 0;
    const float squareX[4] = {135.5f, 152.5f, 168, 183.5f};
    for (size_t i = 0; i < 4; ++i)
        p.parts[i] = {.key = kPartKeys[i],
                      .label = {x[i], 283},
                      .range = {x[i], 286},
                      .square = {squareX[i], 283.8f},
                      .color = english ? kGreys[i] : kColours[i],
                      .gray = kGreys[i],
                      .lowField = f(kLowFields[i]),
                      .topField = f(kLowFields[i]) + 1,
                      .shareField = f(kShareFields[i])};
    p.fatLowColumn = "mbf_standard_under";
    p.fatTopColumn = "mbf_standard_over";
    p.barX = 137;
    p.barTop = 279;
    p.barBottom = 282;
    p.validColumn = "pbf_rate";
    p.emptyBarRight = 200;
    p.colours = colourSetting ? kit::Pr_Colours::PrintColourSetting : kit::Pr_Colours::Always;
    return p;
}

constexpr float kScreenX[4] = {135, 153, 171, 188.5f};
constexpr float kEnglishX[4] = {137, 154, 169.5f, 185};

kit::Practical_Panel practicalScreen() {
    kit::Practical_Panel p = practical(false, kScreenX, 8, false);
    // In the wider Japanese face a range of two three-digit limits at 8 points
    // reaches the next part's range 18 mm on.
    p.partFont.sizeIn = {{{"JAPAN", 7.5}}};
    p.record = &VESTRA730_Measure_Data_For_Interface;
    return p;
}

}  // namespace

namespace ModResultPrintVESTRA {
void Picture_Print_Measure_Control_target_VESTRA730(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_VESTRA730", Sheet_Page1_Target(), rs,
                             controlPanel(kGeneral, false, false));
}
void Picture_Print_Measure_Control_target_VESTRA730_ENG(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_VESTRA730_ENG", Sheet_Page1_Target(), rs,
                             controlPanel(kEnglish, true, false));
}
void Picture_Print_Measure_Practical_VESTRA730(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_VESTRA730", Sheet_Page1_Target(), rs, practicalScreen());
}
void Picture_Print_Measure_Practical_VESTRA730_ENG(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_VESTRA730_ENG", Sheet_Page1_Target(), rs,
                        practical(true, kEnglishX, 7, false));
}
}  // namespace ModResultPrintVESTRA

namespace ModResultPrintVESTRAReal {
void REAL_Picture_Print_Measure_Control_target_VESTRA730(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_VESTRA730", Sheet_Printer(), rs,
                             controlPanel(kGeneral, false, true));
}
void REAL_Picture_Print_Measure_Control_target_VESTRA730_ENG(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_VESTRA730_ENG", Sheet_Printer(), rs,
                             controlPanel(kEnglishPaper, true, true));
}
void REAL_Picture_Print_Measure_Practical_VESTRA730(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_VESTRA730", Sheet_Printer(), rs,
                        practical(false, kEnglishX, 6, true));
}
void REAL_Picture_Print_Measure_Practical_VESTRA730_ENG(platform::Recordset& rs) {
    // (its parts grey in every case, its title bar grey while colour printing is off)
    kit::Practical_Panel panel = practical(true, kEnglishX, 6, false);
    panel.titleBar = kit::On_Paper(panel.titleBar);
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_VESTRA730_ENG", Sheet_Printer(), rs, panel);
}
}  // namespace ModResultPrintVESTRAReal
