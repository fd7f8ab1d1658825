// The measurement graph of QALM 610 page 1 (y 139 to 179): bars of weight, BMI,
// percent body fat, fat mass (mapped as a percentage of the standard weight) and
// muscle on the QALM 810 bar scale moved 2.7 mm right (bars from x 29, ends up to
// 116.3), each value just right of its bar, and above each bar its nine scale
// labels with ticks and its unit, drawn by the QALM 810 scale procedures. The
// screen and KOREA procedures write export fields 31 to 40 (KOREA on both target
// codes). Also here: the KOREA scale copies that take a target code, and the
// compact label row of the KOREA segmental rows.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"

#include <functional>
#include <utility>


#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_labels.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

using kit::Bar_Row;
using kit::Limit_Record;
using F = CORVANIL610_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// The whole graph stands 2.7 mm right of the QALM 810 one.
constexpr float kShift = 2.7f;

constexpr Bar_Row weight{"weight", "#00.0", Limit_Record::Weight, 144, 145, 143, f(F::graph_weight),
                         f(F::graph_weight_bar)};
constexpr Bar_Row bmi{"bmi", "#0.0", Limit_Record::BMI, 152.5f, 153.5f, 151.7f, f(F::graph_bmi), f(F::graph_bmi_bar)};
constexpr Bar_Row pbf{"pbf_rate", "#0.0", Limit_Record::PBFRATE, 161.1f, 162.1f, 160.2f, f(F::graph_pbf),
                      f(F::graph_pbf_bar)};
constexpr Bar_Row mbf(float top) {
    return {"mbf_quantity", "#0.0", Limit_Record::MBF, top, 170.5f, 168.6f, f(F::graph_mbf), f(F::graph_mbf_bar), 0,
            nullptr, kit::Bar_Value::PercentOfStandardWeight};
}
// An empty muscle text stays empty, as a Null one (no "0" for it).
constexpr Bar_Row muscle(float top) {
    return {.column = "muscle_quantity", .mask = "#0.0", .record = Limit_Record::SLM, .top = top, .bottom = 179,
            .labelY = 177.2f, .valueField = f(F::graph_muscle), .barField = f(F::graph_muscle_bar),
            .emptyIsNone = true};
}
constexpr Bar_Row kRows[] = {weight, bmi, pbf, mbf(169.5f), muscle(178)};
// The fat-mass and muscle bars 0.2 mm taller (see tallerBars).
constexpr Bar_Row kRowsTall[] = {weight, bmi, pbf, mbf(169.3f), muscle(177.8f)};

constexpr kit::Bar_Scale kScale{.origin = 26.3f, .zero = 26.3f, .full = 113.6f, .mapper = Get_Geaph_Width_QALM810,
                                .nullDrawn = true, .endShifted = true};

// JAPAN and ENGLISH draw the two lower bars taller, on paper GERMAN too.
bool tallerBars(bool paper) {
    return Country_Is("JAPAN") || Country_Is("ENGLISH") || (paper && Country_Is("GERMAN"));
}

QString faceOf(bool paper) {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH") || (paper && Country_Is("GERMAN"))) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

// The scale procedures of one drawing: adult, children's and BMI rows.
struct Marks {
    std::function<void(float, float, int16_t, uint8_t, int16_t)> adult;
    std::function<void(float, uint8_t)> kids;
    std::function<void(float, int16_t)> bmi;
};

// `paper`: the printer twin (its font and bar heights); the KOREA procedure draws as the screen.
void drawGraph(const char* name, platform::Canvas& target, platform::Recordset& rs, bool paper, const Marks& marks,
               FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    run.step([&] {
        target.SetFontName(faceOf(paper));
        if (!paper && Country_Is("JAPAN")) target.SetFontBold(false);
    });
    if (tallerBars(paper))
        kit::Draw_Bar_Rows(run, target, rs, kRowsTall, kScale, kShift, record);
    else
        kit::Draw_Bar_Rows(run, target, rs, kRows, kScale, kShift, record);

    int16_t sex = 1, age = 0;
    run.step([&] {
        if (kit::Field_Is_Null(rs, "sex")) return;
        if (platform::vbCDbl(kit::Field_Text(rs, "sex"))) sex = static_cast<int16_t>(kit::Field_Whole(rs, "sex"));
    });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    const float x0 = 39.6f;
    const auto unit = [&](float y) { run.step([&] { Print_Text_At(target, 119.8, y, "(%)"); }); };
    run.step([&] { marks.adult(x0, 139, 70, 1, sex); });
    unit(140);
    if (age > 0) {
        run.step([&] { marks.bmi(147.7f, age); });
        run.step([&] {
            // "(kg/m²)" in three pieces, the small 2 between.
            Print_Text_At(target, 121.8, 148.7, "(kg/m");
            target.SetFontSize(3);
            Print_Text_At(target, 127.2, 148.7, "2");
            target.SetFontSize(6);
            Print_Text_At(target, 128.3, 148.7, ")");
        });
        for (const auto& row : {std::pair<uint8_t, float>{3, 156.2f}, {4, 164.7f}}) {
            const uint8_t kind = row.first;
            const float y = row.second;
            run.step([&] {
                if (age > 20)
                    marks.adult(x0, y, 10, kind, sex);
                else
                    marks.kids(y, kind);
            });
            unit(y + 1);
        }
    }
    run.step([&] { marks.adult(x0, 173, 70, 5, sex); });
    unit(174);
}

bool onPrinter(int16_t intTarget) { return intTarget == 2 && !tfResultDrawForInterface; }

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Graph_QALM610(platform::Recordset& rs) {
    using namespace ModResultPrintQALM810;
    const Marks marks{Graph_Graduation_Mark_Adult_QALM810, Graph_Graduation_Mark_Kids_QALM810,
                      Graph_Graduation_Mark_BMI_QALM810};
    drawGraph("Picture_Print_Measure_Graph_QALM610", Sheet_Page1_Target(), rs, false, marks,
              &CORVANIL610_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Graph_QALM610(platform::Recordset& rs) {
    using namespace ModResultPrintQALM810Real;
    const Marks marks{REAL_Graph_Graduation_Mark_Adult_QALM810, REAL_Graph_Graduation_Mark_Kids_QALM810,
                      REAL_Graph_Graduation_Mark_BMI_QALM810};
    drawGraph("REAL_Picture_Print_Measure_Graph_QALM610", Sheet_Printer(), rs, true, marks, nullptr);
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
// The KOREA copies are the QALM 810 rows on the target of the code (the export
// picture during an export run, whatever the code).
void Graph_Graduation_Mark_Adult_QALM610_KOR(float x0, float y, int16_t start, uint8_t kind, int16_t sex,
                                             int16_t intTarget) {
    kit::SectionRun run("Graph_Graduation_Mark_Adult_QALM610_KOR");
    run.step([&] {
        if (onPrinter(intTarget))
            ModResultPrintQALM810Real::REAL_Graph_Graduation_Mark_Adult_QALM810(x0, y, start, kind, sex);
        else
            ModResultPrintQALM810::Graph_Graduation_Mark_Adult_QALM810(x0, y, start, kind, sex);
    });
}
void Graph_Graduation_Mark_Kids_QALM610_KOR(float y, uint8_t kind, int16_t intTarget) {
    kit::SectionRun run("Graph_Graduation_Mark_Kids_QALM610_KOR");
    run.step([&] {
        if (onPrinter(intTarget))
            ModResultPrintQALM810Real::REAL_Graph_Graduation_Mark_Kids_QALM810(y, kind);
        else
            ModResultPrintQALM810::Graph_Graduation_Mark_Kids_QALM810(y, kind);
    });
}
void Graph_Graduation_Mark_BMI_QALM610_KOR(float y, int16_t age, int16_t intTarget) {
    kit::SectionRun run("Graph_Graduation_Mark_BMI_QALM610_KOR");
    run.step([&] {
        if (onPrinter(intTarget))
            ModResultPrintQALM810Real::REAL_Graph_Graduation_Mark_BMI_QALM810(y, age);
        else
            ModResultPrintQALM810::Graph_Graduation_Mark_BMI_QALM810(y, age);
    });
}

void Graph_Graduation_Mark_Adult_QALM610(float x0, float y, int16_t start, uint8_t kind, int16_t sex,
                                         int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Graph_Graduation_Mark_Adult_QALM610");
    for (int i = 0; i < 9; ++i)
        run.step([&] {
            Print_Text_At(target, x0 + 10 * i - 1.7, y + 0.7,
                          kit::Printed_Value(kit::Adult_Label_Value(start, kind, sex, i)));
        });
}

void Picture_Print_Measure_Graph_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    const Marks marks{
        [intTarget](float x0, float y, int16_t start, uint8_t kind, int16_t sex) {
            Graph_Graduation_Mark_Adult_QALM610_KOR(x0, y, start, kind, sex, intTarget);
        },
        [intTarget](float y, uint8_t kind) { Graph_Graduation_Mark_Kids_QALM610_KOR(y, kind, intTarget); },
        [intTarget](float y, int16_t age) { Graph_Graduation_Mark_BMI_QALM610_KOR(y, age, intTarget); }};
    drawGraph("Picture_Print_Measure_Graph_QALM610_KOR", Target_Of(intTarget), rs, false, marks,
              &CORVANIL610_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintQALM610KOR
