#pragma once
// The control-target panel the OMRE 414 sheet and the SUVO 582 sheet share in
// KOREA (lower right, x 138 to 198, y 229.5 to 261): fat mass, muscle mass and
// weight with their ranges, bars and control amounts, the fat and muscle rows
// only for a valid measurement, then the fixed comment under the table. The two
// sheets differ in their export record and its field numbers, which have the
// same names.
#include "foundation/export_records.h"
#include "sheets/engine/control_target_panel.h"

template <class Field>
constexpr kit::Control_Target_Panel Omre_Suvo_Control_Target(FixedFieldRecord* record) {
    using kit::Column_Source;
    using kit::Limit_Record;
    using kit::Limit_Source;
    constexpr auto field = [](Field f) { return static_cast<int>(f); };
    return kit::Control_Target_Panel{
        // The title on a bar across the frame's top (x 131.5 to 205 from y 222.4), as the
        // page's other sections have theirs.
        .title = {.key = "strControlTargetTitle", .x = 133.7, .y = 223.0, .size = 7, .bold = true,
                  .bar = {131.7, 222.6, 204.8, 227.4}},
        .rules = {{
            {138, 229.5, 198, 229.5}, {138, 261, 198, 261}, {138, 229.5, 138, 261}, {198, 229.5, 198, 261},
            {153, 229.5, 153, 261},   {183, 229.5, 183, 261}, {153, 235.5, 183, 235.5}, {138, 240, 198, 240},
            {163, 229.5, 163, 240},   {173, 229.5, 173, 240}, {138, 247, 198, 247},     {138, 254, 198, 254},
        }},
        .headings = {
            .size = 8,
            .items = {{
                {.key = "strControlTargetItem", .x = 141.5, .y = 233.23},
                // Each row's word and its "(kg)" stand 0.6 to 0.7 mm higher than the row's
                // values: in the Korean and Chinese faces the unit under the word reached
                // the rule under the row.
                {.key = "strControlTargetMBF", .x = 140, .y = 240.0},
                {.key = "strControlTargetMuscle", .x = 141.4, .y = 247.1},
                {.key = "strControlTargetWeight ", .x = 141.4, .y = 253.4},
                {.key = "strControlTargetLow", .x = 155.3, .y = 230.98},
                {.key = "strControlTargetOptimal", .x = 165.3, .y = 230.98},
                {.key = "strControlTargetUpper", .x = 175.3, .y = 230.98},
                {.key = "strControlTargetControl", .x = 186.5, .y = 233.23},
                {.key = "strControlTargetFirst", .x = 154.64, .y = 236.41},
                {.key = "strControlTargetSecond", .x = 164.64, .y = 236.41},
                {.key = "strControlTargetFirst", .x = 174.64, .y = 236.41},
            }},
        },
        .units = {.x = 143.14, .size = 7, .y = {243.3, 250.3, 257.4}},
        .numbers = {.size = 8, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
        .rows = {{
            {.value = Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 186.5, .y = 241,
             .control = {.tenths = Column_Source("mbf_control_value", "#0.0"), .mask = "##0.0", .x = 185.9, .y = 244,
                         .field = field(Field::mbf_control)},
             .range = {{
                 {.source = Column_Source("mbf_standard_under", "#0.0"), .mask = "#0.0", .x = 158, .y = 241,
                  .field = field(Field::control_mbf_low_limit)},
                 {.source = Column_Source("mbf_standard", "#0.0"), .mask = "#0.0", .x = 166, .y = 241,
                  .field = field(Field::control_mbf_standard)},
                 {.source = Column_Source("mbf_standard_over", "#0.0"), .mask = "#0.0", .x = 174, .y = 241,
                  .field = field(Field::control_mbf_top_limit)},
             }},
             .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = Limit_Record::MBF, .barY = 244.5f,
             .barField = field(Field::control_mbf_bar), .validOnly = true},
            {.value = Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 186.5, .y = 248,
             .control = {.kind = kit::Ct_Control::Muscle, .mask = "##0.0", .x = 185.9, .y = 251,
                         .field = field(Field::muscle_control)},
             .range = {{
                 {.source = Limit_Source(Limit_Record::SLM, 1), .mask = "#0.0", .x = 158, .y = 248,
                  .field = field(Field::control_muscle_low_limit)},
                 {.source = Limit_Source(Limit_Record::SLM, 2), .mask = "#0.0", .x = 166, .y = 248,
                  .field = field(Field::control_muscle_standard)},
                 {.source = Limit_Source(Limit_Record::SLM, 3), .mask = "#0.0", .x = 174, .y = 248,
                  .field = field(Field::control_muscle_top_limit)},
             }},
             .barLimits = Limit_Record::SLM, .barY = 251.5f, .barField = field(Field::control_muscle_bar), .validOnly = true},
            {.value = Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 186.5, .y = 255,
             .control = {.tenths = Column_Source("weight_control_value", "#0.0"), .mask = "##0.0", .x = 185.9, .y = 258,
                         .field = field(Field::weight_control)},
             .range = {{
                 {.source = Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 163, .y = 255,
                  .suffix = " (STD)", .field = field(Field::control_std_weight)},
             }},
             .barLimits = Limit_Record::Weight, .barY = 258.5f, .barField = field(Field::control_weight_bar)},
        }},
        .bars = {.start = 153, .shift = 56, .end = 183, .marks = {{{163, 163.2}, {173, 173.2}}},
                 .noFatBarWithoutStandard = true},
        .record = record,
        .comment = {.key = "strControlTargetFixedComment", .x = 130, .y = 263, .step = 3.5, .size = 7},
        .validColumn = "pbf_rate",
    };
}

// On paper: no export field, the fixed comment in 5 pt from x 137, the title bar
// grey while colour printing is off.
constexpr kit::Control_Target_Panel Omre_Suvo_Control_Target_On_Paper(kit::Control_Target_Panel p) {
    p.record = nullptr;
    p.title.bar = kit::On_Paper(p.title.bar);
    p.comment.x = 137;
    p.comment.size = 5;
    return p;
}
