// The Control target panel of the NUVA and NUVEK sheet outside JAPAN (bottom
// right) on the kit's control-target drawer: fat mass, muscle and weight with
// their ranges, bars, measured values and signed control amounts, white cuts at
// the band borders and the fixed comment under the table. Below 3 % body fat the
// fat and muscle rows stay empty. On paper everything but the title, the unit
// and the comment stands a millimetre further right. On screen it writes export
// fields 69 to 71 and 85 to 94.
#include "foundation/export_records.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/sheet_state.h"

namespace {

using F = NUVA_Field;
using kit::Limit_Record;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Ct_Control control(const char* column, double x, double y, F field) {
    return {.tenths = kit::Column_Source(column), .mask = "##0.0", .x = x, .y = y, .field = f(field)};
}

// The table at x 137 to 202, y 232.5 to 264, the title above it on the left.
constexpr kit::Control_Target_Panel kScreen{
    .title = {.key = "strControlTargetTitle", .x = 128, .y = 228, .size = 10, .bold = true},
    .rules = {{
        {137, 232.5, 202, 232.5}, {137, 243, 202, 243},     {137, 250, 202, 250},     {137, 257, 202, 257},
        {137, 264, 202, 264},     {137, 232.5, 137, 264},   {202, 232.5, 202, 264},   {152, 232.5, 152, 264},
        {182, 232.5, 182, 264},   {152, 238.5, 182, 238.5}, {162, 232.5, 162, 243},   {172, 232.5, 172, 243},
    }},
    .headings = {
        .size = 8,
        .items = {{
            {.key = "strControlTargetItem", .x = 141.5, .y = 236.23},
            {.key = "strControlTargetMBF", .x = 138.5, .y = 245.7},
            {.key = "strControlTargetMuscle", .x = 140, .y = 252.8},
            {.key = "strControlTargetWeight ", .x = 141.5, .y = 259.7},
            {.key = "strControlTargetLow", .x = 154.3, .y = 233.98, .size = 7},
            {.key = "strControlTargetOptimal", .x = 164.3, .y = 233.98},
            {.key = "strControlTargetUpper", .x = 174.3, .y = 233.98},
            {.key = "strControlTargetControl", .x = 187.5, .y = 236.23, .size = 8},
            {.key = "strControlTargetFirst", .x = 153.64, .y = 239.41, .size = 7},
            {.key = "strControlTargetSecond", .x = 163.64, .y = 239.41},
            {.key = "strControlTargetFirst", .x = 173.64, .y = 239.41},
        }},
    },
    .units = {.text = "[kg]", .x = 197, .size = 7, .y = {229.5}, .lines = 1},
    .numbers = {.size = 8, .name = "굴림", .nameIn = {{{"ENGLISH", "arial"}}}},
    .rows = {{
        {.value = kit::Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 189.5, .y = 243.5,
         .control = control("mbf_control_value", 188, 246.5, F::mbf_control),
         .range = {{
             {.source = kit::Column_Source("mbf_standard_under", "#0.0"), .mask = "#0.0", .x = 157, .y = 244,
              .field = f(F::control_mbf_low_limit)},
             {.source = kit::Column_Source("mbf_standard", "#0.0"), .mask = "#0.0", .x = 165, .y = 244,
              .field = f(F::control_mbf_standard)},
             {.source = kit::Column_Source("mbf_standard_over", "#0.0"), .mask = "#0.0", .x = 173, .y = 244,
              .field = f(F::control_mbf_top_limit)},
         }},
         .barLimits = Limit_Record::MBF, .barY = 247.5f, .barField = f(F::control_mbf_bar), .validOnly = true},
        {.value = kit::Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 189.5, .y = 250.5,
         .control = {.kind = kit::Ct_Control::Muscle, .mask = "##0.0", .x = 188, .y = 253.5,
                     .field = f(F::muscle_control)},
         .range = {{
             {.source = kit::Limit_Source(Limit_Record::SLM, 1), .mask = "#0.0", .x = 157, .y = 251,
              .field = f(F::control_muscle_low_limit)},
             {.source = kit::Limit_Source(Limit_Record::SLM, 2), .mask = "#0.0", .x = 165, .y = 251,
              .field = f(F::control_muscle_standard)},
             {.source = kit::Limit_Source(Limit_Record::SLM, 3), .mask = "#0.0", .x = 173, .y = 251,
              .field = f(F::control_muscle_top_limit)},
         }},
         .barLimits = Limit_Record::SLM, .barY = 254.5f, .barField = f(F::control_muscle_bar), .validOnly = true},
        {.value = kit::Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 189.5, .y = 257.5,
         .control = control("weight_control_value", 188, 260.5, F::weight_control),
         .range = {{
             {.source = kit::Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 162, .y = 258,
              .suffix = " (STD)", .field = f(F::control_std_weight), .fieldWithSuffix = true},
         }},
         .barLimits = Limit_Record::Weight, .barY = 261.5f, .barField = f(F::control_weight_bar)},
    }},
    .bars = {.start = 152, .shift = 55, .end = 182, .marks = {{{162, 162.2}, {172, 172.2}}}},
    .record = &NUVA_Data_For_Interface,
    .comment = {.key = "strControlTargetFixedComment", .x = 137, .y = 265, .step = 2.3, .size = 6,
                .twoPiecesAtLeast = true},
    .validColumn = "pbf_rate",
};

// On paper: the frame, bars and cuts and most texts a millimetre further right,
// the row labels and headings at places of their own, the comment smaller.
constexpr kit::Control_Target_Panel printer() {
    kit::Control_Target_Panel p = kScreen;
    for (kit::Ct_Rule& r : p.rules) r.x1 += 1, r.x2 += 1;
    const double headingX[kit::Ct_Heading_Count] = {142.5, 139.5, 141.4, 142.5, 155.5, 165.5,
                                                    175.3, 189,   154.64, 164.64, 174.64};
    const double headingY[kit::Ct_Heading_Count] = {236.23, 245.2,  252.3,  259.2,  233.98, 233.98,
                                                    233.98, 236.23, 239.41, 239.41, 239.41};
    for (int i = 0; i < kit::Ct_Heading_Count; ++i) {
        p.headings.items[static_cast<size_t>(i)].x = headingX[i];
        p.headings.items[static_cast<size_t>(i)].y = headingY[i];
    }
    for (kit::Ct_Row& row : p.rows) {
        row.x = 190.5;
        row.control.x = 189;
        for (kit::Ct_Range& range : row.range) range.x += 1;
    }
    p.bars = {.start = 153, .shift = 56, .end = 183, .marks = {{{163, 163.2}, {173, 173.2}}}};
    p.comment.size = 5;
    p.record = nullptr;
    return p;
}
constexpr kit::Control_Target_Panel kPrinter = printer();

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Control_target_NUVA(platform::Recordset& rs) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_NUVA", Sheet_Page1_Target(),
                             static_cast<const platform::Recordset&>(rs), kScreen);
}
}  // namespace ModResultPrintNUVA
namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Control_target_NUVA(platform::Recordset& rs) {
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_NUVA", Sheet_Printer(),
                             static_cast<const platform::Recordset&>(rs), kPrinter);
}
}  // namespace ModResultPrintNUVAReal
