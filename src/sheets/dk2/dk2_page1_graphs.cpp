// DELKAR DORE II page 1: the body-type mark on the background's grid (or the
// Korean children's height and weight marks) and the weight-muscle-fat graph
// with its scale labels, each on the screen and on the printer.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/body_type_grid.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace {

using F = DELKARPLUSII_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// ---- Body type ----

constexpr kit::Body_Type_Grid kGrid{
    .x = {135.3f, 141.125f, 146.95f, 152.775f, 156.27f, 159.265f, 162.76f, 165.755f, 169.25f, 177.9875f, 186.725f,
          204.2f},
    .y = {119.1f, 112.89f, 106.68f, 100.47f, 94.26f, 88.05f, 81.84f, 75.63f, 69.42f, 63.21f, 57},
    .y10 = {119.1f, 112.89f, 106.68f, 100.47f, 94.26f, 90.12f, 84.98f, 81.84f, 75.63f, 69.42f, 57},
    .edema = {.font = {.size = 6.5}, .x = 158, .y = 53.1, .japaneseDefault = true},
    .record = &DELKARPLUSII_Measure_Data_For_Interface,
    .nameField = f(F::body_type_name),
};
// Only the flag changes in the copy. The grid lines, the export record and its field stay those of
// kGrid, so both targets share one set of coordinates.
constexpr kit::Body_Type_Grid paperGrid(kit::Body_Type_Grid grid) {
    grid.printer = true;
    return grid;
}
constexpr kit::Body_Type_Grid kPaperGrid = paperGrid(kGrid);

void bodyTypeGrid(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    kit::Draw_Body_Type_Grid(run, target, rs, printer ? kPaperGrid : kGrid);
}

// A Null column gives 0, otherwise the value in "#00.0" read back.
float oneDecimal(const platform::Recordset& rs, const char* column) {
    // Zero is a usable number for the callers, so a Null height or weight does not stop the
    // section.
    if (kit::Field_Is_Null(rs, column)) return 0;
    // Formatting and reading back rounds to one decimal: 172.34 becomes "172.3" and then 172.3. A
    // text that does not read as a number gives 0.
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)),
                                                                  "#00.0"))
                                  .value_or(0));
}

// Prints two marks above the same age position, one for the height and one for the weight. Each
// has its own step, so a failure in one does not keep the other from being drawn.
void childMarks(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    // Any text other than "1" takes the girls' scale.
    const bool boy = kit::Field_Text(rs, "sex") == QLatin1String("1");
    const int age = kit::Field_Whole(rs, "age");
    const float weight = oneDecimal(rs, "weight"), height = oneDecimal(rs, "height");
    // The top values are where a scale starts: a boy's height of 185 has no distance from the
    // start, and lower heights are placed further down. Origin and correction fit the weight scale
    // of each sex.
    const float topHeight = boy ? 185 : 175, topWeight = boy ? 85 : 75, origin = boy ? 77.6f : 78.7235f,
                correction = boy ? 1.1f : 0;
    // Each year is 3.43 wide and counting starts at age 2. Age 2 gives 139.5 and age 10 gives
    // 166.94.
    const float x = 140.4f + 3.43f * static_cast<float>(age - 2) - 0.9f;
    // The screen is always in colour; paper follows the print colour setting and otherwise uses
    // black.
    const bool color = !printer || tfResultPrintColor;
    const QString mark(QChar(7));
    run.step([&] {
        // For a boy of height 150 the y is 61 + 0.4183 * 35 - 1.1, about 74.54.
        target.SetForeColor(color ? platform::vbRGB(0, 0, 255) : platform::vbBlack);
        Print_Text_At(target, x, 61 + 0.4183f * (topHeight - height) - 1.1f, mark);
    });
    run.step([&] {
        // For a boy of weight 45 the y is 77.6 + 0.4183 * 40 - 1.1, about 93.23.
        target.SetForeColor(color ? platform::vbRGB(255, 0, 0) : platform::vbBlack);
        Print_Text_At(target, x, origin + 0.4183f * (topWeight - weight) - correction, mark);
    });
    // Outside the steps, so black is restored for the next section even if a mark failed.
    target.SetForeColor(platform::vbBlack);
}

// ---- Weight-muscle-fat graph ----

constexpr kit::Bar_Row kGraphRows[] = {
    {"weight", "#00.0", kit::Limit_Record::Weight, 134.5f, 135.7f, 133.5f, f(F::graph_weight), f(F::graph_weight_bar)},
    {"bmi", "#0.0", kit::Limit_Record::BMI, 143.3f, 144.5f, 142.5f, f(F::graph_bmi), f(F::graph_bmi_bar)},
    {"pbf_rate", "#0.0", kit::Limit_Record::PBFRATE, 151.5f, 152.7f, 150.7f, f(F::graph_pbf), f(F::graph_pbf_bar)},
    {"muscle_quantity", "#0.0", kit::Limit_Record::SLM, 160, 161.2f, 159.2f, f(F::graph_muscle),
     f(F::graph_muscle_bar)},
};

// Draws the bars first and then the scales with their unit labels. Only the screen call hands over
// the export record, so printing stores no graph fields.
void graph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    // Shifts the bars and labels by half a unit on the KOREA screen and nowhere else.
    const float o = !printer && Country_Is("KOREA") ? -0.5f : 0;
    target.SetFontBold(false);
    kit::Draw_Bar_Rows(run, target, rs, kGraphRows, o, printer ? nullptr : &DELKARPLUSII_Measure_Data_For_Interface);
    // Stays 0 if the age cannot be read, which leaves out the two scales that depend on it.
    int16_t age = 0;
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    // The bars were drawn by engine code in between, so size and weight are set again for the
    // labels.
    target.SetFontSize(6);
    target.SetFontBold(false);
    float x = 40;
    run.step([&] { kit::Graduation_Adult(target, x, 129.7f, 70, 0); });
    run.step([&] { Print_Text_At(target, 117.1 + o, 131.1, "(%)"); });
    // Without a positive age the BMI and kids scales and their units are skipped, while the first
    // and last scales are still drawn.
    if (age > 0) {
        run.step([&] { kit::Graduation_BMI(target, 138, age); });
        // The unit is put together from three pieces because the raised 2 needs a smaller font.
        // Size 6 must come back before the closing bracket, and the labels after it rely on it
        // too.
        run.step([&] {
            Print_Text_At(target, 119.1 + o, 139, "(kg/m");
            target.SetFontSize(3);
            Print_Text_At(target, 124.8 + o, 139, "2");
            target.SetFontSize(6);
            Print_Text_At(target, 125.6 + o, 139, ")");
        });
        run.step([&] { kit::Graduation_Kids(target, 146.5f); });
        run.step([&] { Print_Text_At(target, 117.1 + o, 147.9, "(%)"); });
    }
    // The start is set again for the last scale, this time with the shift: 39.5 on the KOREA
    // screen and 40 elsewhere.
    x = 40 + o;
    run.step([&] { kit::Graduation_Adult(target, x, 154.8f, 70, 0); });
    run.step([&] { Print_Text_At(target, 117.1 + o, 156, "(%)"); });
}

}  // namespace

namespace ModResultPrintDK2 {
void Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset& rs) {
    bodyTypeGrid("Picture_Print_Measure_Body_Type_Judge_Table", Sheet_Page1_Target(), rs, false);
}
// The page calls this in place of the judge table, never together with it.
void Picture_Print_Measure_Body_Type_For_Child(platform::Recordset& rs) {
    childMarks("Picture_Print_Measure_Body_Type_For_Child", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Graph(platform::Recordset& rs) {
    graph("Picture_Print_Measure_Graph", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
// The target and the printer flag are given separately here and in the next two procedures, so
// they must be kept in agreement.
void REAL_Picture_Print_Measure_Body_Type_Judge_Table(platform::Recordset& rs) {
    bodyTypeGrid("REAL_Picture_Print_Measure_Body_Type_Judge_Table", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Body_Type_For_Child(platform::Recordset& rs) {
    childMarks("REAL_Picture_Print_Measure_Body_Type_For_Child", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Graph(platform::Recordset& rs) {
    graph("REAL_Picture_Print_Measure_Graph", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintDK2Real
