// The segmental lean bars and the control-target box of the imperial-unit sheet.
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"
#include "sheets/imperial/imperial_record.h"
#include "sheets/imperial/imperial_sections.h"

#include <cmath>

namespace ModResultPrintUSA {

namespace {

using kit::Limit_Record;

// The lean masses of the value record, centred before the bars from x 37.9;
// the export percentage spans 37.9 to 118.
constexpr kit::Segment_Scale kSegmentScale{.origin = 37.9,
                                           .zero = 37.9f,
                                           .full = 118,
                                           .mapper = Get_Segmental_Analysis_Geaph_Width_inch,
                                           .text = kit::Segment_Text::Centred,
                                           .textX = 31.55f,
                                           .textWidth = 12};

// Both arms share one limit record, both legs another.
constexpr kit::Segment_Row kSegmentRows[] = {
    {.column = nullptr, .limits = &MeasureInfo_LBM_PART_Arm, .top = 178.5f, .bottom = 179.5f, .labelY = 176.7f,
     .valueField = 35, .barField = 36, .held = &Inch_Measure_Data.left_hand_lbm},
    {.column = nullptr, .limits = &MeasureInfo_LBM_PART_Arm, .top = 184.7f, .bottom = 185.7f, .labelY = 182.9f,
     .valueField = 37, .barField = 38, .held = &Inch_Measure_Data.right_hand_lbm},
    {.column = nullptr, .limits = &MeasureInfo_LBM_PART_Foot, .top = 190.9f, .bottom = 191.9f, .labelY = 189.1f,
     .valueField = 39, .barField = 40, .held = &Inch_Measure_Data.left_foot_lbm},
    {.column = nullptr, .limits = &MeasureInfo_LBM_PART_Foot, .top = 197.1f, .bottom = 198.1f, .labelY = 195.3f,
     .valueField = 41, .barField = 42, .held = &Inch_Measure_Data.right_foot_lbm},
    {.column = nullptr, .limits = &MeasureInfo_LBM_PART_Trunk, .top = 203.3f, .bottom = 204.3f, .labelY = 201.5f,
     .valueField = 43, .barField = 44, .held = &Inch_Measure_Data.trunk_lbm},
};

// The control-target box: the background carries its frame, headings and units.
// Values and controls are centred on x 67.7; the bars run from x 21.2 with white
// marks at the low and top limits (hairlines on the weight bar). Masses are in
// the member's display unit; the fat range columns are chosen by model.
constexpr kit::Ct_Control rangeControl(double y, kit::Ct_Control::Kind kind = kit::Ct_Control::RowRange) {
    // The y given is that of the control line itself, three millimetres under its row's value in
    // each use: 231.5 goes with 234.5, 239 with 242, 245.7 with 248.7. Moving a row means moving
    // both numbers and its barY.
    return {.kind = kind, .mask = "##0.0", .x = 67.7, .y = y, .width = 14.5};
}
// Sets neither width nor suffix, so it suits the fat and lean rows. The weight row spells its one
// range entry out because it needs a wider mask and the " (STD)" suffix.
constexpr kit::Ct_Range rangeAt(kit::Ct_Source source, double x, double y) {
    return {.source = source, .mask = "#0.0", .x = x, .y = y};
}

// Row order is fixed: Picture_Print_Measure_Control_target_inch changes rows by index, 0 fat, 1
// lean, 2 weight. Held sources keep addresses in Inch_Measure_Data, so the numbers are those the
// record holds at drawing time and it has to be filled before the section runs. Fat, lean and the
// control step carry validOnly; the weight row does not.
constexpr kit::Control_Target_Panel kControlTarget{
    .ruleKind = kit::Ct_Rule_Kind::None,
    .units = {.text = nullptr},
    .numbers = {.size = 8},
    .rows = {{
        {.value = kit::Display_Source("mbf_quantity"), .x = 67.7, .y = 231.5, .control = rangeControl(234.5),
         .range = {{rangeAt(kit::Display_Source("mbf_standard_under"), 25, 231),
                    rangeAt(kit::Display_Source("mbf_standard"), 38, 231),
                    rangeAt(kit::Display_Source("mbf_standard_over"), 51, 231)}},
         .barLimits = Limit_Record::MBF, .barY = 235, .validOnly = true, .width = 14.5},
        {.value = kit::Held_Source(&Inch_Measure_Data.lbm, "lbm_quantity"), .x = 67.7, .y = 239,
         .control = rangeControl(242),
         .range = {{rangeAt(kit::Held_Source(&Inch_Measure_Data.lbm_low_limit), 25, 238),
                    rangeAt(kit::Held_Source(&Inch_Measure_Data.lbm_standard), 38, 238),
                    rangeAt(kit::Held_Source(&Inch_Measure_Data.lbm_top_limit), 51, 238)}},
         .barLimits = Limit_Record::LBM, .barY = 242.5f, .validOnly = true, .width = 14.5},
        {.value = kit::Display_Source("weight"), .x = 67.7, .y = 245.7,
         .control = rangeControl(248.7, kit::Ct_Control::RowMiddle),
         .range = {{{},
                    {.source = kit::Limit_Source(Limit_Record::WeightDisplay, 2), .mask = "#00.0", .x = 34,
                     .y = 245.5, .suffix = " (STD)"}}},
         .barLimits = Limit_Record::WeightDisplay, .barY = 249, .width = 14.5, .markLines = true},
    }},
    .bars = {.mapper = Get_Xposition_Measure_Control_Target_inch, .start = 21.2, .end = 60.5f,
             .marks = {{{33.8, 34.0}, {47.7, 47.9}}}},
    // The fat control step under the box.
    .impedance = {.column = "mbf_control_step", .x = 55.5, .y = 253, .width = 5, .size = 8, .whole = true,
                  .validOnly = true},
    .validColumn = "pbf_rate",
};

}  // namespace

// The rows hold pointers to the lean masses and to the arm, leg and trunk limit records, not
// copies, so all of these must be current for the member in rs before the call.
void Picture_Print_Measure_Segmental_Analysis_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Segmental_Analysis_inch", &target);
    // The open test comes first, so no field is read from a closed recordset. Below 3 percent body
    // fat the whole section stays blank, scale labels included: 2.9 returns, 3.0 draws.
    if (!rs.IsOpen() || kit::Field_Val(rs, "pbf_rate") < 3) return;
    run.step([&] { target.SetFontSize(7); });
    kit::Draw_Segment_Rows(run, target, rs, kSegmentRows, kSegmentScale, &TL520_Measure_Data_For_Interface);
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    // One scale per limit record, each above its bars: 174.7 over the arms (first bar at 178.5),
    // 186.7 over the legs (190.9), 199.3 over the trunk (203.3). The second number puts "(%)" 0.8
    // lower than the labels' y.
    for (const std::pair<float, float>& rowY : {std::pair{174.7f, 175.5f}, {186.7f, 187.5f}, {199.3f, 200.1f}})
        run.step([&] {
            // Kind 1 steps by 10, so the nine labels run 70, 80 up to 150. The sex argument
            // matters to the fat kinds 3 and 4; compact leaves out the ticks.
            Graph_Graduation_Mark_Adult_inch(intTarget, 47.33f, rowY.first, 70, 1, 1, true);
            Print_Text_At(target, 121, rowY.second, "(%)");
        });
}

// Adapts the panel to the model first and draws it once at the end. Unlike the segmental section
// it does not return on a low pbf_rate, but leaves that to the validOnly flags of the panel.
void Picture_Print_Measure_Control_target_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Control_target_inch", &target);
    if (!rs.IsOpen()) return;
    // A local copy, so one model's changes never reach kControlTarget or the next call.
    kit::Control_Target_Panel panel = kControlTarget;
    const bool dk2 = strSelectMachine == QLatin1String("DELKAR DORE II");
    // A reference into the copy; the entries stand at x 25, 38 and 51, and only their sources
    // change below, not mask or place.
    std::array<kit::Ct_Range, 3>& fatRange = panel.rows[0].range;
    // Tested before dk2, so its columns win for the range if both hold, while the control and bar
    // changes further down still follow dk2. The middle entry keeps mbf_standard.
    if (Sends_Eza_Record()) {
        fatRange[0].source = kit::Display_Source("mbf_low_limit");
        fatRange[2].source = kit::Display_Source("mbf_top_limit");
    } else if (dk2) {
        fatRange[0].source = kit::Display_Source("mbf_standard");
        fatRange[1].source = kit::Display_Source("trunk_water", 10);
    }
    // The analysers that send their own amounts to change by.
    if (dk2 || strSelectMachine == QLatin1String("TRELLIMAR 520")) {
        // These columns hold tenths: the children's detail section divides mbf_control_value by 10
        // too, so 25 stands for 2.5.
        panel.rows[0].control.deviceTenths = "mbf_control_value";
        panel.rows[1].control.deviceTenths = "lbm_control_value";
        panel.rows[2].control.deviceTenths = "weight_control_value";
    }
    // DELKAR DORE II places its fat bar by the fat share it sends, on its own record.
    if (dk2) {
        // Bar value, source and limits change together, since a fat share cannot be placed on the
        // MBF limits. The number printed in the row remains mbf_quantity.
        panel.rows[0].barValue = kit::Ct_Bar_Value::Source;
        panel.rows[0].barSource = {
            .column = "left_foot_edema_ecw", .displayUnit = true, .factor = 100, .cutDecimals = 1};
        panel.rows[0].barLimits = Limit_Record::BODYFAT;
    }
    run.step([&] {
        target.SetFontSize(8);
        target.SetFontName(Inch_Font_Name());
    });
    kit::Draw_Control_Target(run, target, rs, panel);
}

}  // namespace ModResultPrintUSA
