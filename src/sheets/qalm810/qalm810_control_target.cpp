// The control-target panel of QALM 810 page 1 (bottom right, x 136 to 196,
// y 229.5 to 261) with the impedance line under it, on the screen (filling its
// export fields) and on the printer.
#include "foundation/export_records.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using F = CORVA_NIL_810_Field;
using kit::Column_Source;
using kit::Limit_Record;
using kit::Limit_Source;

// Describes the whole control-target panel as one constant table, from rules and headings to three
// rows of values, ranges and bars, and leaves the drawing to the kit. The paper table is derived
// from the screen table at compile time by a short list of patches, so the two share every
// coordinate no patch touches. Numbers come either straight from columns of the record set or from
// the shared limit records. The body-composition section sets up the weight and soft-lean-mass
// limits used here, so it has to run earlier in the same page run. The two entry points differ
// only in name, target canvas and table.
constexpr int f(F field) { return static_cast<int>(field); }

// x of a heading in ENGLISH and in GERMAN.
constexpr std::array<kit::In_Country, 2> elsewhere(double english, double german) {
    // The first argument is ENGLISH and the second GERMAN; both are doubles, so swapping them
    // still compiles. The "Item" heading shows the use: elsewhere(139.5, 138.5) repeats its plain
    // x of 139.5 for ENGLISH and moves only GERMAN, 1 mm to the left.
    return {{{"ENGLISH", english}, {"GERMAN", german}}};
}
// The controls stand half a millimetre higher in ENGLISH and GERMAN.
constexpr std::array<kit::In_Country, 2> raised(double y) { return {{{"ENGLISH", y - 0.5}, {"GERMAN", y - 0.5}}}; }

constexpr kit::Control_Target_Panel kScreen{
    .title = {.key = "strControlTargetTitle", .x = kQalm810PanelTitleX, .y = kQalm810PanelTitleY, .size = 8,
              .omitIn = "GERMAN", .bold = true, .bar = kQalm810PanelTitleBar},
    .rules = {{
        {136, 229.5, 196, 229.5}, {136, 261, 196, 261}, {136, 229.5, 136, 261}, {196, 229.5, 196, 261},
        {151, 229.5, 151, 261},   {181, 229.5, 181, 261}, {151, 235.5, 181, 235.5}, {136, 240, 196, 240},
        {161, 229.5, 161, 240},   {171, 229.5, 171, 240}, {136, 247, 196, 247},     {136, 254, 196, 254},
    }},
    .headings = {
        .size = 8,
        .items = {{
            {.key = "strControlTargetItem", .x = 139.5, .y = 233.23, .xIn = elsewhere(139.5, 138.5)},
            {.key = "strControlTargetMBF", .x = 138, .y = 240.7, .xIn = elsewhere(138, 137)},
            {.key = "strControlTargetMuscle", .x = 139.4, .y = 247.8, .xIn = elsewhere(139.4, 137.1)},
            {.key = "strControlTargetWeight ", .x = 139.4, .y = 254.7, .xIn = elsewhere(139.4, 138.4)},
            {.key = "strControlTargetLow", .x = 153.3, .y = 230.98, .xIn = elsewhere(152.3, 152.3)},
            {.key = "strControlTargetOptimal", .x = 163.3, .y = 230.98, .xIn = elsewhere(161.6, 161.9),
             .literal = {"GERMAN", "Normal"}},
            {.key = "strControlTargetUpper", .x = 173.3, .y = 230.98, .xIn = elsewhere(172.5, 172.5)},
            {.key = "strControlTargetControl", .x = 184.5, .y = 233.23, .xIn = elsewhere(184.5, 183.5)},
            {.key = "strControlTargetFirst", .x = 152.64, .y = 236.41, .xIn = elsewhere(154, 152)},
            {.key = "strControlTargetSecond", .x = 162.64, .y = 236.41, .xIn = elsewhere(164, 161.7)},
            {.key = "strControlTargetFirst", .x = 172.64, .y = 236.41, .xIn = elsewhere(174, 171.5)},
        }},
        .ruleMargin = 0.3,
    },
    .units = {.x = 141.14, .size = 7, .y = {244, 251, 258}},
    .numbers = {.size = 8,
                .name = "굴림",
                .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}, {"GERMAN", "arial"}}}},
    .rows = {{
        {.value = Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 184.5, .y = 241,
         .control = {.tenths = Column_Source("mbf_control_value", "#0.0"), .x = 183.9, .y = 244, .yIn = raised(244),
                     .field = f(F::mbf_control)},
         .range = {{
             {.source = Column_Source("mbf_standard_under", "#0.0"), .mask = "#0.0", .x = 156, .y = 241,
              .field = f(F::control_mbf_low_limit)},
             {.source = Column_Source("mbf_standard", "#0.0"), .mask = "#0.0", .x = 164, .y = 241,
              .field = f(F::control_mbf_standard)},
             {.source = Column_Source("mbf_standard_over", "#0.0"), .mask = "#0.0", .x = 172, .y = 241,
              .field = f(F::control_mbf_top_limit)},
         }},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = Limit_Record::MBF, .barY = 244.5f,
         .barField = f(F::control_mbf_bar)},
        {.value = Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 184.5, .y = 248,
         .control = {.kind = kit::Ct_Control::Muscle, .x = 183.9, .y = 251, .yIn = raised(251),
                     .field = f(F::muscle_control)},
         .range = {{
             {.source = Limit_Source(Limit_Record::SLM, 1), .mask = "#0.0", .x = 156, .y = 248,
              .field = f(F::control_muscle_low_limit)},
             {.source = Limit_Source(Limit_Record::SLM, 2), .mask = "#0.0", .x = 164, .y = 248,
              .field = f(F::control_muscle_standard)},
             {.source = Limit_Source(Limit_Record::SLM, 3), .mask = "#0.0", .x = 172, .y = 248,
              .field = f(F::control_muscle_top_limit)},
         }},
         .barLimits = Limit_Record::SLM, .barY = 251.5f, .barField = f(F::control_muscle_bar)},
        {.value = Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 184.5, .y = 255,
         .control = {.tenths = Column_Source("weight_control_value", "#0.0"), .mask = "##0.0", .x = 183.9, .y = 258,
                     .yIn = raised(258), .field = f(F::weight_control)},
         .range = {{
             {.source = Limit_Source(Limit_Record::Weight, 2), .mask = "#00.0", .x = 161, .y = 255,
              .suffix = " (STD)", .suffixIn = {{{"GERMAN", " (Norm)"}}}, .field = f(F::control_std_weight)},
         }},
         .barLimits = Limit_Record::Weight, .barY = 258.5f, .barField = f(F::control_weight_bar)},
    }},
    .bars = {.start = 151, .shift = 54, .end = 181, .marks = {{{161, 161.15}, {171, 171}}},
             .noFatBarWithoutStandard = true},
    .impedance = {.column = "impedance", .caption = "Impedance : ", .captionIn = {"GERMAN", "Impendanz : "},
                  .x = 136.4, .y = 262.5, .field = f(F::impedance)},
    .record = &CORVA_NIL_810_Data_For_Interface,
};

// On paper: smaller texts, the rules as thin boxes, the Upper heading and the
// controls at one place in every country, the title bar grey while colour printing
// is off, and no export field.
constexpr kit::Ct_Patch kPrinterDifferences[] = {
    {.what = kit::Ct_Patch::NoExport},
    {.what = kit::Ct_Patch::TitleBarOnPaper},
    {.what = kit::Ct_Patch::Rules, .ruleKind = kit::Ct_Rule_Kind::Box},
    {.what = kit::Ct_Patch::HeadingSize, .value = 7},
    {.what = kit::Ct_Patch::NumberSize, .value = 7},
    {.what = kit::Ct_Patch::HeadingXEverywhere, .slot = kit::Ct_Upper, .value = 173.3},
    {.what = kit::Ct_Patch::ControlYEverywhere},
};
constexpr kit::Control_Target_Panel kPrinter = kit::Patched(kScreen, kPrinterDifferences);

}  // namespace

namespace ModResultPrintQALM810 {
// The page entry calls this through its panel table when the panel choice is 1, so the signature
// has to match the entry's Section pointer type.
void Picture_Print_Measure_Control_target_QALM810(platform::Recordset& rs) {
    // Unlike the neighbouring sections, no SectionRun is opened here; the procedure name is handed
    // to the kit call instead.
    kit::Draw_Control_Target("Picture_Print_Measure_Control_target_QALM810", Sheet_Page1_Target(), rs, kScreen);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
// On paper the entry picks this panel from the window's selected display option, not from the
// row's own panel choice.
void REAL_Picture_Print_Measure_Control_target_QALM810(platform::Recordset& rs) {
    // The printer canvas belongs with kPrinter: with kScreen the print run would also write the
    // export fields and use the larger screen texts.
    kit::Draw_Control_Target("REAL_Picture_Print_Measure_Control_target_QALM810", Sheet_Printer(), rs, kPrinter);
}
}  // namespace ModResultPrintQALM810Real
