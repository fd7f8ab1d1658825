// OBRU and MIRDA page 1, lower right: the control target (always drawn) and the
// two panels of the switchable corner, the study items and the practical panel;
// each on the screen (filling its export fields) and on the printer.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/study_panel.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

using OF = OBRU66_Field;
using MF = MIRDA44_Field;
using kit::Column_Source;
using kit::Limit_Record;
using kit::Limit_Source;

constexpr int f(OF field) { return static_cast<int>(field); }
constexpr int f(MF field) { return static_cast<int>(field); }

// Both sheets: "ＭＳ ゴシック" in JAPAN, "굴림" everywhere else.
constexpr std::array<kit::In_Country_Text, 4> kJapanFace{{{"JAPAN", "ＭＳ ゴシック"}}};
constexpr kit::Panel_Font sheetFont(double size, kit::Panel_Font::Bold bold = kit::Panel_Font::Keep) {
    return kit::Country_Font(size, bold, kJapanFace, "굴림");
}

// ---- Control target ----

// Fat mass, muscle mass and weight with their controls, ranges and bars; the
// fat control step under the bars. The rows' values stand 12 and 10 mm apart,
// each row's control and bar 3 mm under its value, the ranges 11 mm apart; the
// places, masks and bars differ by model, the rest is the same table.
struct Ct_Model {
    float valueX, controlX, top, rangeTop, stdY, barStart, barShift, barHeight;
    kit::Ct_Mapper mapper;
    const char* weightMask;
    const char* pad;  // MIRDA right-aligns control amounts and the fat range in four places
    bool stdInField;  // OBRU's standard-weight field carries " (STD)"
    double stepX, stepY;
};

template <class F>
constexpr kit::Control_Target_Panel controlTarget(const Ct_Model& m, FixedFieldRecord* record) {
    const float muscleY = m.top + 12, weightY = m.top + 22, rangeMuscle = m.rangeTop + 11, stdY = m.stdY;
    return {
        .headings = {},
        .units = {.text = nullptr},
        .numbers = {.size = 8, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
        .rows = {{
            {.value = Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = m.valueX, .y = m.top,
             .control = {.tenths = Column_Source("mbf_control_value", "#0.0"), .mask = "##0.0", .pad = m.pad,
                         .x = m.controlX, .y = m.top + 3, .field = f(F::mbf_control)},
             .range = {{
                 {.source = Column_Source("mbf_standard_under", "#0.0"), .mask = "#0.0", .x = 155, .y = m.rangeTop,
                  .field = f(F::control_mbf_low_limit), .pad = m.pad},
                 {.source = Column_Source("mbf_standard", "#0.0"), .mask = "#0.0", .x = 165, .y = m.rangeTop,
                  .field = f(F::control_mbf_standard), .pad = m.pad},
                 {.source = Column_Source("mbf_standard_over", "#0.0"), .mask = "#0.0", .x = 177, .y = m.rangeTop,
                  .field = f(F::control_mbf_top_limit), .pad = m.pad},
             }},
             .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = Limit_Record::MBF, .barY = m.top + 3,
             .barField = f(F::control_mbf_bar)},
            {.value = Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = m.valueX, .y = muscleY,
             .control = {.kind = kit::Ct_Control::Muscle, .mask = "##0.0", .pad = m.pad, .x = m.controlX,
                         .y = muscleY + 3, .field = f(F::muscle_control)},
             .range = {{
                 {.source = Limit_Source(Limit_Record::SLM, 1), .mask = "#0.0", .x = 155, .y = rangeMuscle,
                  .field = f(F::control_muscle_low_limit)},
                 {.source = Limit_Source(Limit_Record::SLM, 2), .mask = "#0.0", .x = 165, .y = rangeMuscle,
                  .field = f(F::control_muscle_standard)},
                 {.source = Limit_Source(Limit_Record::SLM, 3), .mask = "#0.0", .x = 177, .y = rangeMuscle,
                  .field = f(F::control_muscle_top_limit)},
             }},
             .barLimits = Limit_Record::SLM, .barY = muscleY + 3, .barField = f(F::control_muscle_bar)},
            {.value = Column_Source("weight", m.weightMask), .mask = m.weightMask, .x = m.valueX, .y = weightY,
             .control = {.kind = kit::Ct_Control::OverStandard, .mask = "##0.0", .pad = m.pad, .x = m.controlX,
                         .y = weightY + 3, .field = f(F::weight_control)},
             .range = {{
                 {.source = Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 164, .y = stdY,
                  .suffix = " (STD)", .field = f(F::control_std_weight), .fieldWithSuffix = m.stdInField},
             }},
             .barLimits = Limit_Record::Weight, .barY = weightY + 3, .barField = f(F::control_weight_bar)},
        }},
        .bars = {.mapper = m.mapper, .start = m.barStart, .shift = m.barShift, .end = 189.5f,
                 .height = m.barHeight},
        .impedance = {.column = "mbf_control_step", .x = m.stepX, .y = m.stepY, .field = f(F::mbf_control_step)},
        .record = record,
    };
}

// OBRU: values at x 193.5 from y 189, bars from 149.7 to half a millimetre past the mapper's end.
constexpr kit::Control_Target_Panel kObruTarget = controlTarget<OF>(
    {193.5f, 191.5f, 189, 187, 208.5f, 149.7f, 0.5f, 1, Get_Xposition_Measure_Control_Target_OBRU, "##0.0", nullptr,
     true, 175.5, 220},
    &OBRU66_Measure_Data_For_Interface);
// On paper the high ends of the ranges stand half a millimetre further right.
constexpr kit::Control_Target_Panel kObruTargetPrinter = [] {
    kit::Control_Target_Panel p = kObruTarget;
    p.rows[0].range[2].x = 177.5;
    p.rows[1].range[2].x = 177.5;
    p.record = nullptr;
    return p;
}();

// MIRDA: values at x 192.5 from y 175 in size 9 (the ranges in 8), bars 1.5 mm high from 149.2.
constexpr kit::Control_Target_Panel kMirdaTarget = [] {
    kit::Control_Target_Panel p = controlTarget<MF>(
        {192.5f, 191.9f, 175, 174, 195, 149.2f, 0, 1.5f, Get_Xposition_Measure_Control_Target_MIRDA, "#00.0",
         "@@@@", false, 176, 206.5},
        &MIRDA44_Measure_Data_For_Interface);
    p.numbers.size = 9, p.numbers.controlSize = 9, p.numbers.rangeSize = 8, p.numbers.lineSize = 9;
    return p;
}();
// On paper the controls stand half a millimetre lower in size 8, the ranges in
// size 7, the step half a millimetre higher.
constexpr kit::Control_Target_Panel kMirdaTargetPrinter = [] {
    kit::Control_Target_Panel p = kMirdaTarget;
    for (kit::Ct_Row& row : p.rows) row.control.y += 0.5;
    p.numbers.controlSize = 8, p.numbers.rangeSize = 7;
    p.impedance.y = 206;
    p.record = nullptr;
    return p;
}();

// ---- Study items ----

// The bar across the bottom panel's top (y 236.2 to 241.2, inside its frame, where the
// panel switch clears it): the study and practical titles in 8-point bold on it, as
// the page's other sections have theirs.
constexpr kit::Panel_Title_Bar kPanelTitleBar{137.3, 236.2, 204.8, 241.2};

// OBRU: the impedances of both sides at six frequencies and of the five segments;
// the title on the panel's bar, the segments' heading in its bold black.
constexpr kit::Study_Panel kObruStudy{
    .titleFont = sheetFont(8, kit::Panel_Font::On),
    .title = {.text = "[Multi Frequency]", .x = 139.1, .y = 237, .literal = true},
    .titleBar = kPanelTitleBar,
    .subtitle = {.text = "[Segmental Impedance]", .x = 140, .y = 252, .literal = true},
    .font = sheetFont(8, kit::Panel_Font::Off),
    .commentFont = {.size = 6},
    .comments = {{
        {.text = "strStudyItmeQ_M_TImpeComment1", .x = 140, .y = 261},
        {.text = "strStudyItmeQ_M_TImpeComment2", .x = 140, .y = 263.5},
    }},
    .rules = {{{140, 244.5, 197.5, 244.5}, {140, 258, 197.5, 258}, {148.5, 242, 148.5, 251},
               {148.5, 255, 148.5, 261}}},
    // The Japanese words stand taller than the Latin ones: in JAPAN the labels are a
    // size smaller and the frequency row's label a little higher, between the title
    // and the rule under it.
    .labelFont = {.size = 7, .sizeIn = {{{"JAPAN", 6}}}},
    .labels = {{{.text = "Freq.", .x = 140, .y = 242, .yIn = {"JAPAN", 241.6}}, {"Rt.Imp.", 139.5, 245}, {"Lt.Imp.", 139.5, 248.5}, {"Imp.", 140, 255.5},
                {"Seg.", 140, 258.5}}},
    .headers = {{
        {{"R.arm", "L.arm", "R.leg", "L.leg", "Trunk"}, {152.5f, 162.5f, 172.5f, 182.5f, 192.5f}, 255.5},
        {{"1K", "5K", "50K", "250K", "550K", "1M"}, {152.5f, 160.5f, 168.5f, 176.5f, 184.5f, 192.5f}, 242},
    }},
    .cells = {{
        {{"right_impedance_1k", "right_impedance_5k", "right_impedance_50k", "right_impedance_250k",
          "right_impedance_550k", "right_impedance_1m"},
         {151.5f, 159.5f, 167.5f, 175.5f, 183.5f, 191.5f}, 245, f(OF::right_impedance_list)},
        {{"left_impedance_1k", "left_impedance_5k", "left_impedance_50k", "left_impedance_250k",
          "left_impedance_550k", "left_impedance_1m"},
         {151.5f, 159.5f, 167.5f, 175.5f, 183.5f, 191.5f}, 248.5, f(OF::left_impedance_list)},
        {{"right_impedance_hand", "left_impedance_hand", "right_impedance_foot", "left_impedance_foot",
          "trunk_impedance"},
         {152.5f, 162.5f, 172.5f, 182.5f, 192.5f}, 258.5, f(OF::segment_impedance_list)},
    }},
    .record = &OBRU66_Measure_Data_For_Interface,
};
// On paper the comment lines are smaller and half a millimetre lower, the title bar
// grey while colour printing is off.
constexpr kit::Study_Panel kObruStudyPrinter = [] {
    kit::Study_Panel p = kObruStudy;
    p.titleBar = kit::On_Paper(p.titleBar);
    p.commentFont = {.size = 5.5};
    p.comments[0].y = 261.5, p.comments[1].y = 264;
    p.record = nullptr;
    return p;
}();

// MIRDA: the impedances of both sides at four frequencies, in "굴림체"; the title on
// the panel's bar.
constexpr kit::Study_Panel kMirdaStudy{
    .titleFont = sheetFont(8, kit::Panel_Font::On),
    .title = {.text = "[Multi Frequency]", .x = 139.1, .y = 237, .literal = true},
    .titleBar = kPanelTitleBar,
    .commentFont = {.size = 7.1, .bold = kit::Panel_Font::Off},
    .comments = {{
        {.text = "strStudyItmeQ_M_TImpeComment1", .x = 138, .y = 260},
        {.text = "strStudyItmeQ_M_TImpeComment2", .x = 138, .y = 263},
    }},
    .rules = {{{140, 248, 197.5, 248.2}, {154.5, 245, 154.7, 256}}},
    .labelFont = {.size = 9},
    .labels = {{{"Freq.", 140, 244}, {"Rt.Imp.", 139.5, 249}, {"Lt.Imp.", 139.5, 253.5}}},
    .numberFont = {.name = "굴림체"},
    .headers = {{{{"5K", "50K", "250K", "550K"}, {157.5f, 165.5f, 174.5f, 183.5f}, 245}}},
    .cells = {{
        {{"right_impedance_5k", "right_impedance_50k", "right_impedance_250k", "right_impedance_550k"},
         {155.5f, 164.5f, 173.5f, 182.5f}, 249, f(MF::right_impedance_list)},
        {{"left_impedance_5k", "left_impedance_50k", "left_impedance_250k", "left_impedance_550k"},
         {155.5f, 164.5f, 173.5f, 182.5f}, 253, f(MF::left_impedance_list)},
    }},
    .record = &MIRDA44_Measure_Data_For_Interface,
};
// On paper the comments start at x 141 in size 6, the numbers take the country's face.
constexpr kit::Study_Panel kMirdaStudyPrinter = [] {
    kit::Study_Panel p = kMirdaStudy;
    p.titleBar = kit::On_Paper(p.titleBar);
    p.commentFont = {.size = 6, .bold = kit::Panel_Font::Off};
    for (kit::Sd_Text& c : p.comments) c.x = 141;
    p.numberFont = {.name = "굴림체", .nameIn = kJapanFace};
    p.record = nullptr;
    return p;
}();

// ---- Practical ----

template <class F>
constexpr kit::Pr_Part practicalPart(const char* key, float x, F value, F share, platform::VbColor color,
                                     platform::VbColor gray) {
    return {.key = key, .label = {x, 253}, .range = {x, 256}, .color = color, .gray = gray,
            .valueField = f(value), .lowField = f(value) + 1, .topField = f(value) + 2, .shareField = f(share)};
}

// The impedance line at (138, 261), the title on its bar across the panel's top
// (y 236.2 to 241.2, inside its frame, as the page's other sections have theirs) and the weight at y 244,
// the bar from x 139 at y 248 to 251, the four parts at y 253 and 256.
template <class F>
constexpr kit::Practical_Panel practical(float proteinX, float mineralX, double partSize,
                                         FixedFieldRecord* record) {
    return {
        .impedance = {.shown = true, .font = {.size = 9, .bold = kit::Panel_Font::Off}, .x = 138, .y = 261,
                      .field = f(F::impedance)},
        .titleFont = sheetFont(8, kit::Panel_Font::On),
        .title = {.key = "strPracticalTitle", .x = 139.1, .y = 237},
        .titleBar = kPanelTitleBar,
        .weight = {.font = sheetFont(10, kit::Panel_Font::Off), .asText = true, .nullRangesOnZero = true,
                   .label = {.key = "strPracticalWeight", .x = 140, .y = 244}, .unitX = 190,
                   .unitY = 244},
        .partFont = {.size = partSize},
        .parts = {{
            practicalPart("strPracticalTBW", 139, F::practical_tbw, F::tbw_share, platform::vbRGB(0, 181, 163),
                          platform::vbRGB(114, 113, 114)),
            practicalPart("strPracticalProtein", proteinX, F::practical_protein, F::protein_share,
                          platform::vbRGB(173, 133, 188), platform::vbRGB(201, 202, 202)),
            practicalPart("strPracticalMineral", mineralX, F::practical_mineral, F::mineral_share,
                          platform::vbRGB(241, 93, 90), platform::vbRGB(239, 239, 239)),
            practicalPart("strPracticalMBF", 187, F::practical_mbf, F::mbf_share, platform::vbRGB(253, 187, 62),
                          platform::vbRGB(159, 159, 159)),
        }},
        .fatLowColumn = "mbf_standard_under",
        .fatTopColumn = "mbf_standard_over",
        .barX = 139,
        .barTop = 248,
        .barBottom = 251,
        .valueFieldsAsRead = true,
        .record = record,
    };
}

// In JAPAN its rows are 7 point: in the wider face a weight range of three digits
// at 7.5 point would run into the protein row.
constexpr kit::Practical_Panel kObruPractical = [] {
    kit::Practical_Panel p = practical<OF>(155.5f, 172.2f, 7.5, &OBRU66_Measure_Data_For_Interface);
    p.partFont.sizeIn = {{{"JAPAN", 7}}};
    return p;
}();
// On paper the rows are smaller (smaller still in JAPAN) and the colours follow the colour-printing setting.
constexpr kit::Practical_Panel kObruPracticalPrinter = [] {
    kit::Practical_Panel p = kObruPractical;
    p.partFont = {.size = 7, .sizeIn = {{{"JAPAN", 6.5}}}};
    p.colours = kit::Pr_Colours::PrintColourSetting;
    p.record = nullptr;
    return p;
}();
// MIRDA's panel follows the colour-printing setting on the screen too. In JAPAN its
// rows are 7 point: the mineral row's 7.5-point text would run into the fat row.
constexpr kit::Practical_Panel kMirdaPractical = [] {
    kit::Practical_Panel p = practical<MF>(156, 173, 7.5, &MIRDA44_Measure_Data_For_Interface);
    p.partFont.sizeIn = {{{"JAPAN", 7}}};
    p.colours = kit::Pr_Colours::PrintColourSetting;
    return p;
}();
constexpr kit::Practical_Panel kMirdaPracticalPrinter = [] {
    kit::Practical_Panel p = kMirdaPractical;
    p.partFont = {.size = 6};
    p.record = nullptr;
    return p;
}();

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Measure_Control_target_OBRU(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_OBRU", Sheet_Page1_Target(), rs, kObruTarget);
}
void Picture_Print_Measure_Study_Item_OBRU(platform::Recordset& rs) {
    kit::Draw_Study("Picture_Print_Measure_Study_Item_OBRU", Sheet_Page1_Target(), rs, kObruStudy);
}
void Picture_Print_Measure_Practical_OBRU(platform::Recordset& rs) {
    kit::Draw_Practical("Picture_Print_Measure_Practical_OBRU", Sheet_Page1_Target(), rs, kObruPractical);
}
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Measure_Control_target_OBRU(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_OBRU", Sheet_Printer(), rs,
                             kObruTargetPrinter);
}
void REAL_Picture_Print_Measure_Study_Item_OBRU(platform::Recordset& rs) {
    kit::Draw_Study("REAL_Picture_Print_Measure_Study_Item_OBRU", Sheet_Printer(), rs, kObruStudyPrinter);
}
void REAL_Picture_Print_Measure_Practical_OBRU(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_Picture_Print_Measure_Practical_OBRU", Sheet_Printer(), rs, kObruPracticalPrinter);
}
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Measure_Control_target(platform::Recordset& rs) {
    kit::Draw_Control_Target("MIRDA_Picture_Print_Measure_Control_target", Sheet_Page1_Target(), rs, kMirdaTarget);
}
void MIRDA_Picture_Print_Measure_Study_Item(platform::Recordset& rs) {
    kit::Draw_Study("MIRDA_Picture_Print_Measure_Study_Item", Sheet_Page1_Target(), rs, kMirdaStudy);
}
void MIRDA_Picture_Print_Measure_Practical(platform::Recordset& rs) {
    kit::Draw_Practical("MIRDA_Picture_Print_Measure_Practical", Sheet_Page1_Target(), rs, kMirdaPractical);
}
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
void REAL_MIRDA_Picture_Print_Measure_Control_target(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_MIRDA_Picture_Print_Measure_Control_target", Sheet_Printer(), rs,
                             kMirdaTargetPrinter);
}
void REAL_MIRDA_Picture_Print_Measure_Study_Item(platform::Recordset& rs) {
    kit::Draw_Study("REAL_MIRDA_Picture_Print_Measure_Study_Item", Sheet_Printer(), rs, kMirdaStudyPrinter);
}
void REAL_MIRDA_Picture_Print_Measure_Practical(platform::Recordset& rs) {
    kit::Draw_Practical("REAL_MIRDA_Picture_Print_Measure_Practical", Sheet_Printer(), rs, kMirdaPracticalPrinter);
}
}  // namespace ModResultPrintMIRDAReal
