// The lower sections of the BREV 240 sheet: the control-target box (x 136 to
// 196, y 229.5 to 261, with the impedance line under it), its only bottom
// panel, and the blood-pressure values. The same table on both targets; the
// sheet writes no export record.
#include "sheets/brev240/brev240_sections.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/control_target_panel.h"

namespace {

using kit::Column_Source;
using kit::Limit_Record;
using kit::Limit_Source;

// "ＭＳ ゴシック" in JAPAN, "arial" in ENGLISH, "굴림" everywhere else.
constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

// x of a heading in ENGLISH.
constexpr std::array<kit::In_Country, 2> english(double x) { return {{{"ENGLISH", x}}}; }
// The controls stand half a millimetre higher in ENGLISH.
constexpr std::array<kit::In_Country, 2> raised(double y) { return {{{"ENGLISH", y - 0.5}}}; }

constexpr kit::Control_Target_Panel kPanel{
    .title = {.key = "strControlTargetTitle", .x = 136, .y = 224, .size = 11},
    .rules = kit::kRules_136_196,
    .headings = {
        .size = 8,
        .items = {{
            {.key = "strControlTargetItem", .x = 139.5, .y = 233.23},
            // The row headings stand 0.8 mm above their places: the unit under
            // each in its 7 mm row then clears the row's rule also in the
            // taller Korean face.
            {.key = "strControlTargetMBF", .x = 138, .y = 239.9},
            {.key = "strControlTargetMuscle", .x = 139.4, .y = 247},
            {.key = "strControlTargetWeight ", .x = 139.4, .y = 253.9},
            {.key = "strControlTargetLow", .x = 153.3, .y = 230.98, .xIn = english(152.3)},
            {.key = "strControlTargetOptimal", .x = 163.3, .y = 230.98, .xIn = english(161.6)},
            {.key = "strControlTargetUpper", .x = 173.3, .y = 230.98, .xIn = english(172.5)},
            {.key = "strControlTargetControl", .x = 184.5, .y = 233.23},
            {.key = "strControlTargetFirst", .x = 152.64, .y = 236.41, .xIn = english(154)},
            {.key = "strControlTargetSecond", .x = 162.64, .y = 236.41, .xIn = english(164)},
            {.key = "strControlTargetFirst", .x = 172.64, .y = 236.41, .xIn = english(174)},
        }},
    },
    .units = {.x = 141.14, .size = 7, .y = {244, 251, 258}},
    .numbers = {.size = 8, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}}},
    .rows = {{
        {.value = Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 184.5, .y = 241,
         .control = {.tenths = Column_Source("mbf_control_value", "#0.0"), .x = 183.9, .y = 244, .yIn = raised(244)},
         .range = {{
             {.source = Column_Source("mbf_low_limit", "#0.0"), .mask = "#0.0", .x = 156, .y = 241},
             {.source = Column_Source("mbf_standard", "#0.0"), .mask = "#0.0", .x = 164, .y = 241},
             {.source = Column_Source("mbf_top_limit", "#0.0"), .mask = "#0.0", .x = 172, .y = 241},
         }},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = Limit_Record::MBF, .barY = 244.5f},
        {.value = Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 184.5, .y = 248,
         .control = {.kind = kit::Ct_Control::Muscle, .x = 183.9, .y = 251, .yIn = raised(251)},
         .range = {{
             {.source = Limit_Source(Limit_Record::SLM, 1), .mask = "#0.0", .x = 156, .y = 248},
             {.source = Limit_Source(Limit_Record::SLM, 2), .mask = "#0.0", .x = 164, .y = 248},
             {.source = Limit_Source(Limit_Record::SLM, 3), .mask = "#0.0", .x = 172, .y = 248},
         }},
         .barLimits = Limit_Record::SLM, .barY = 251.5f},
        {.value = Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 184.5, .y = 255,
         .control = {.tenths = Column_Source("weight_control_value", "#0.0"), .mask = "##0.0", .x = 183.9, .y = 258,
                     .yIn = raised(258)},
         .range = {{
             {.source = Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 161, .y = 255, .suffix = " (STD)"},
         }},
         .barLimits = Limit_Record::Weight, .barY = 258.5f},
    }},
    .bars = {.start = 151, .shift = 54, .end = 181, .marks = {{{161, 161.15}, {171, 171}}}},
    .impedance = {.column = "impedance", .caption = "Impedance : ", .x = 136.4, .y = 262.5},
};

constexpr kit::Blood_Panel kBlood{
    .font = {.size = 8, .sizeIn = {{{"JAPAN", 9}, {"ENGLISH", 9}}}, .name = kit::kCountryFaceElsewhere,
             .nameIn = kFaces},
    .values = {{
        {.column = "sys", .x = 157, .y = 269.5f},
        {.column = "pulse", .x = 157, .y = 276},
        {.column = "dias", .x = 191, .y = 269.5f},
        {.column = "prp", .x = 189, .y = 276},
    }},
};

}  // namespace

namespace ModResultPrintBrev240 {

void Picture_Print_Measure_Control_target_Brev240(platform::Recordset& rs, int16_t intTarget, int16_t) {
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_Brev240", Target_Of(intTarget), rs, kPanel);
}

void Picture_Print_Measure_Blood_Data_Brev240(platform::Recordset& rs, int16_t intTarget) {
    kit::Draw_Blood("Picture_Print_Measure_Blood_Data_Brev240", Target_Of(intTarget), rs, kBlood);
}

}  // namespace ModResultPrintBrev240
