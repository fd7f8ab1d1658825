// The three columns of the children's sheet: body weight always, body fat mass
// and muscle mass for a valid measurement, each rising from the baseline 148.2
// against its limits, with the top and low limits beside it and the value under
// it; the screen fills export fields 15 to 26.
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/kids/kids_sections.h"

namespace {

using kit::Column_Bar;
using kit::Limit_Record;
using F = RUNO_Field;

constexpr Column_Bar kBars[] = {
    {.column = "weight", .mask = "#00.0", .record = Limit_Record::Weight, .left = 32, .right = 38,
     .limitLabelX = 24, .valueX = 30, .valueY = 151.4f, .valueField = static_cast<int>(F::graph_weight),
     .lowField = static_cast<int>(F::graph_weight_low_limit), .topField = static_cast<int>(F::graph_weight_top_limit),
     .barField = static_cast<int>(F::graph_weight_bar)},
    {.column = "mbf_quantity", .mask = "##0.0", .record = Limit_Record::MBF, .left = 64, .right = 70,
     .limitLabelX = 55.5f, .valueX = 61.5f, .valueY = 151.4f, .valueField = static_cast<int>(F::graph_mbf),
     .lowField = static_cast<int>(F::graph_mbf_low_limit), .topField = static_cast<int>(F::graph_mbf_top_limit),
     .barField = static_cast<int>(F::graph_mbf_bar)},
    {.column = "muscle_quantity", .mask = "#0.0", .record = Limit_Record::SLM, .left = 95, .right = 101,
     .limitLabelX = 86.5f, .valueX = 93, .valueY = 151.3f, .valueField = static_cast<int>(F::graph_muscle),
     .lowField = static_cast<int>(F::graph_muscle_low_limit),
     .topField = static_cast<int>(F::graph_muscle_top_limit), .barField = static_cast<int>(F::graph_muscle_bar)},
};

constexpr kit::Column_Scale kScale{.baseline = 148.2f, .full = 110, .mapper = Get_Geaph_Height_SUVO_RUNO,
                                   .topLabelY = 122.3f, .lowLabelY = 135};

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    run.step([&] { target.SetFontBold(false); });
    std::span<const Column_Bar> bars(kBars);
    // An invalid measurement shows the weight alone.
    if (!kit::Body_Fat_Valid(rs)) bars = bars.first(1);
    kit::Draw_Column_Bars(run, target, rs, bars, kScale, record);
}

}  // namespace

namespace ModResultPrintRuno {
void Picture_Print_Measure_Graph_Runo_Series(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Graph_Runo_Series", Sheet_Page1_Target(), rs, &RUNO_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintRuno

namespace ModResultPrintRunoReal {
void REAL_Picture_Print_Measure_Graph_Runo_Series(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Graph_Runo_Series", Sheet_Printer(), rs, nullptr);
}
}  // namespace ModResultPrintRunoReal
