// The control-target panel of SUVO 582 page 1 (lower right): fat mass, muscle
// mass and weight with their ranges, bars on the control scale and control
// amounts (the fat and muscle rows only for a valid measurement), then the fixed
// comment under the table ("|" parts one under another). KOREA frames it at x 138
// to 198 from y 229.5; JAPAN 1 mm further left and 3 mm lower with a wider control
// column, larger words and one "[kg]" over the table; CHINA moves a few words and,
// on screen, the values and controls 0.5 mm higher. The screen writes SUVO export
// fields 64 to 76; on paper the fixed comment (KOREA, CHINA) is smaller.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre_suvo_control_target.h"
#include "sheets/suvo582/suvo582_sections.h"

namespace {

// ---- KOREA: the table shared with the OMRE 414 sheet, on the SUVO record ----

constexpr kit::Control_Target_Panel kKorea =
    Omre_Suvo_Control_Target<SUVO_Field>(&SUVO_Measure_Data_For_Interface);

// ---- JAPAN: the KOREA frame 1 mm left and 3 mm lower, a 20 mm control column ----

constexpr kit::Control_Target_Panel japan(bool printer) {
    kit::Control_Target_Panel p = kKorea;
    // the title and the unit caption on the bar of the frame's top (x 131.6 to 205 from y 226.7)
    p.title.y = 227.3;
    p.title.bar = {.x1 = 131.8, .y1 = 226.9, .x2 = 204.8, .y2 = 231.7, .printColourSetting = printer};
    p.rules = {{
        {137, 232.5, 202, 232.5}, {137, 264, 202, 264}, {137, 232.5, 137, 264}, {202, 232.5, 202, 264},
        {152, 232.5, 152, 264},   {182, 232.5, 182, 264}, {152, 238.5, 182, 238.5}, {137, 243, 202, 243},
        {162, 232.5, 162, 243},   {172, 232.5, 172, 243}, {137, 250, 202, 250},     {137, 257, 202, 257},
    }};
    p.headings.size = printer ? 8 : 9;
    p.headings.items = {{
        {.key = "strControlTargetItem", .x = 142, .y = 236.23},
        {.key = "strControlTargetMBF", .x = 140.4, .y = 245.7},
        {.key = "strControlTargetMuscle", .x = 140.4, .y = 252.8},
        {.key = "strControlTargetWeight ", .x = 141.5, .y = 259.7},
        {.key = "strControlTargetLow", .x = 154.3, .y = 233.98},
        {.key = "strControlTargetOptimal", .x = 164.3, .y = 233.98},
        {.key = "strControlTargetUpper", .x = 174.3, .y = 233.98},
        {.key = "strControlTargetControl", .x = 182.5, .y = 236.23},
        {.key = "strControlTargetFirst", .x = 153.3, .y = 239.41},
        {.key = "strControlTargetSecond", .x = 163.3, .y = 239.41},
        {.key = "strControlTargetFirst", .x = 173.3, .y = 239.41},
    }};
    p.units = {.text = "[kg]", .x = 197, .size = 7, .y = {227.4}, .lines = 1, .onTitleBar = true};
    p.numbers.name = "ＭＳ ゴシック";
    const double valueY[3] = {244, 251, 258};
    for (size_t i = 0; i < 3; ++i) {
        kit::Ct_Row& row = p.rows[i];
        row.x = 189.5;
        row.y = valueY[i];
        row.control.x = 188;
        row.control.y = valueY[i] + 3;
        row.barY = static_cast<float>(valueY[i] + 3.5);
        if (i < 2)
            for (size_t k = 0; k < 3; ++k) {
                row.range[k].x = 157 + 8.0 * static_cast<double>(k);
                row.range[k].y = valueY[i];
            }
    }
    p.rows[2].range[0].x = 162;
    p.rows[2].range[0].y = 258;
    p.bars.start = 152;
    p.bars.shift = 55;
    p.bars.end = 182;
    p.bars.marks = {{{162, 162.2}, {172, 172.2}}};
    p.comment = {.key = "strControlTargetFixedComment", .x = 137, .y = 265, .step = 2.3, .size = 6};
    if (printer) p.record = nullptr;
    return p;
}

// ---- CHINA: the KOREA panel with a few words moved ----

constexpr kit::Control_Target_Panel china(bool printer) {
    kit::Control_Target_Panel p = printer ? Omre_Suvo_Control_Target_On_Paper(kKorea) : kKorea;
    auto& h = p.headings.items;
    h[kit::Ct_Item].x = 142.5;
    h[kit::Ct_Fat_Name].x = printer ? 138 : 139;
    h[kit::Ct_Fat_Name].size = printer ? 8 : 7.5;
    h[kit::Ct_Muscle_Name].size = 8;
    h[kit::Ct_Control_Heading].x = 187.5;
    h[kit::Ct_First_Under_Low].x = 153.5;
    h[kit::Ct_First_Under_Low].size = printer ? 6 : 7;
    h[kit::Ct_Second].x = 163.5;
    h[kit::Ct_First_Under_Upper].x = 173.5;
    if (!printer)
        for (kit::Ct_Row& row : p.rows) {
            row.y -= 0.5;
            row.control.y -= 0.5;
        }
    p.rows[2].range[0].x = 158;
    return p;
}

constexpr kit::Control_Target_Panel kKoreaPrinter = Omre_Suvo_Control_Target_On_Paper(kKorea);
constexpr kit::Control_Target_Panel kJapan = japan(false), kJapanPrinter = japan(true);
constexpr kit::Control_Target_Panel kChina = china(false), kChinaPrinter = china(true);

void drawSuvoControlTarget(const char* name, platform::Canvas& target, platform::Recordset& rs,
                           const kit::Control_Target_Panel& panel) {
    kit::SectionRun run(name, &target);
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
        target.SetDrawWidth(1);
    });
    kit::Draw_Control_Target(run, target, rs, panel);
}

}  // namespace

namespace ModResultPrintSUVO582 {
void Picture_Print_Measure_Control_target_SUVO582(platform::Recordset& rs) {
    drawSuvoControlTarget("Picture_Print_Measure_Control_target_SUVO582", Sheet_Page1_Target(), rs, kKorea);
}
void Picture_Print_Measure_Control_target_SUVO582JP(platform::Recordset& rs) {
    drawSuvoControlTarget("Picture_Print_Measure_Control_target_SUVO582JP", Sheet_Page1_Target(), rs, kJapan);
}
void Picture_Print_Measure_Control_target_SUVO582_CHN(platform::Recordset& rs) {
    drawSuvoControlTarget("Picture_Print_Measure_Control_target_SUVO582_CHN", Sheet_Page1_Target(), rs, kChina);
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Measure_Control_target_SUVO582(platform::Recordset& rs) {
    drawSuvoControlTarget("REAL_Picture_Print_Measure_Control_target_SUVO582", Sheet_Printer(), rs, kKoreaPrinter);
}
void REAL_Picture_Print_Measure_Control_target_SUVO582JP(platform::Recordset& rs) {
    drawSuvoControlTarget("REAL_Picture_Print_Measure_Control_target_SUVO582JP", Sheet_Printer(), rs, kJapanPrinter);
}
void REAL_Picture_Print_Measure_Control_target_SUVO582_CHN(platform::Recordset& rs) {
    drawSuvoControlTarget("REAL_Picture_Print_Measure_Control_target_SUVO582_CHN", Sheet_Printer(), rs,
                          kChinaPrinter);
}
}  // namespace ModResultPrintSUVO582Real
