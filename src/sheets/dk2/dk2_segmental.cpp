// DELKAR DORE II page 1: the segmental analysis. Per segment a black bar of its
// lean mass on the segment's own scale and a grey bar of that mass as a
// percentage of its standard for the weight, then the segments' ECF and ECW
// values and the percentage scale labels, on the screen and on the printer.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <array>
#include <cmath>
#include <span>

namespace {

using F = DELKARPLUSII_Field;

constexpr int f(F field) { return static_cast<int>(field); }

// A segment's two bars: the lean bar at `barY` (its text half a millimetre
// higher at the bar's end, `lift` more where the face inks lower), the percent bar
// two millimetres lower; the lean field is followed by its bar, percent and percent bar.
constexpr kit::Segment_Row segmentRow(const char* lean, const MeasureInfo_Part_Structure* limits, float barY,
                                      F leanField, float lift = 0) {
    return {.column = lean,
            .limits = limits,
            .top = barY,
            .bottom = barY + 1,
            .labelY = barY - 0.5f - lift,
            .percentTop = barY + 2,
            .percentBottom = barY + 3,
            .percentLabelY = barY + 1.5f,
            .valueField = f(leanField),
            .barField = f(leanField) + 1,
            .percentField = f(leanField) + 2,
            .percentBarField = f(leanField) + 3};
}
const kit::Segment_Row kBars[] = {
    segmentRow("left_hand_muscle", &MeasureInfo_SLM_PART_Arm, 244, F::left_hand_muscle),
    segmentRow("right_hand_muscle", &MeasureInfo_SLM_PART_Arm, 253, F::right_hand_muscle),
    segmentRow("left_foot_muscle", &MeasureInfo_SLM_PART_Foot, 262, F::left_foot_muscle),
    segmentRow("right_foot_muscle", &MeasureInfo_SLM_PART_Foot, 271, F::right_foot_muscle),
    segmentRow("trunk_muscle", &MeasureInfo_SLM_PART_Trunk, 280, F::trunk_muscle),
};
// The Korean, Japanese and Chinese faces ink lower, so there the lean texts stand
// higher and end above the percent bar under them.
std::array<kit::Segment_Row, 5> lifted(float lift) {
    std::array<kit::Segment_Row, 5> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i] = kBars[i];
        rows[i].labelY -= lift;
    }
    return rows;
}
const std::array<kit::Segment_Row, 5> kBarsKorea = lifted(0.4f), kBarsJapan = lifted(0.5f);
// In the Chinese face a trunk mass at the scale's end would reach the "(%)" over it:
// there it is set a point smaller, unlifted, between that caption and the percent bar.
const std::array<kit::Segment_Row, 5> kBarsChina = [] {
    std::array<kit::Segment_Row, 5> rows = lifted(0.7f);
    rows[4].labelY = kBars[4].labelY;
    rows[4].textSize = 6;
    return rows;
}();

// The segments' fluid values.
struct Fluid {
    const char *ecf, *ecw;
    float y;
    F ecfField, ecwField;
};
constexpr Fluid kFluids[] = {
    {"left_hand_edema_ecf", "left_hand_edema_ecw", 245, F::left_hand_edema_ecf, F::left_hand_edema_ecw},
    {"right_hand_edema_ecf", "right_hand_edema_ecw", 252, F::right_hand_edema_ecf, F::right_hand_edema_ecw},
    {"left_foot_edema_ecf", "left_foot_edema_ecw", 261, F::left_foot_edema_ecf, F::left_foot_edema_ecw},
    {"right_foot_edema_ecf", "right_foot_edema_ecw", 270, F::right_foot_edema_ecf, F::right_foot_edema_ecw},
    {"trunk_ecf", "trunk_ecw", 279, F::trunk_ecf, F::trunk_ecw},
};
constexpr float kScaleEnd = 84;
constexpr float kLabelRowsY[3] = {240, 258, 276.3f};
constexpr float kCaptionY[3] = {240.8f, 258.8f, 277.1f};

QString formatted(const platform::Recordset& rs, const char* column, const char* mask) {
    if (kit::Field_Is_Null(rs, column)) return QString();
    return platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), mask);
}

void segmental(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const bool plain = strMultiCountry == QLatin1String("JAPAN") || strMultiCountry == QLatin1String("ENGLISH") ||
                       strMultiCountry == QLatin1String("GERMAN") || strMultiCountry == QLatin1String("CHINA");
    const float dx = printer || plain ? 0 : -0.6f;
    FixedFieldRecord* record = printer ? nullptr : &DELKARPLUSII_Measure_Data_For_Interface;
    target.SetFontSize(7);
    // The bars start 0.6 mm further left on some screens; the export percentages
    // take the bar ends shifted the same way.
    const kit::Segment_Scale scale{.origin = 25 + dx,
                                   .zero = 25 + dx,
                                   .full = kScaleEnd + dx,
                                   .mapper = Get_Segmental_Analysis_Geaph_Width,
                                   .percentUnit = "%",
                                   .exportShift = dx};
    using Rows = std::span<const kit::Segment_Row>;
    // ETC COUNTRY prints in KOREA's face.
    const bool koreanFace = strMultiCountry == QLatin1String("KOREA") || strMultiCountry == QLatin1String("ETC COUNTRY");
    const Rows rows = koreanFace                                  ? Rows(kBarsKorea)
                      : strMultiCountry == QLatin1String("JAPAN") ? Rows(kBarsJapan)
                      : strMultiCountry == QLatin1String("CHINA") ? Rows(kBarsChina)
                                                                  : Rows(kBars);
    kit::Draw_Segment_Rows(run, target, rs, rows, scale, record);
    target.SetFontSize(8);
    for (const bool ecw : {false, true})
        for (const Fluid& s : kFluids)
            run.step([&] {
                const QString text = formatted(rs, ecw ? s.ecw : s.ecf, "#0.000");
                if (!text.isEmpty()) Print_Text_At(target, ecw ? 111 : 96, s.y, text);
                if (record) record->setAt(f(ecw ? s.ecwField : s.ecfField), text);
            });
    target.SetFontSize(6);
    target.SetFontBold(false);
    // The label rows are drawn whatever the fluid values (the rows' kind needs none).
    for (const float y : kLabelRowsY)
        run.step([&] {
            float x = 30.5f;
            kit::Graduation_Adult(target, x, y, 70, -1);
        });
    if (!printer)
        for (const float y : kCaptionY) run.step([&] { Print_Text_At(target, 88, y, "(%)"); });
}

}  // namespace

namespace ModResultPrintDK2 {
void Picture_Print_Measure_Segmental_Analysis(platform::Recordset& rs) {
    segmental("Picture_Print_Measure_Segmental_Analysis", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Measure_Segmental_Analysis(platform::Recordset& rs) {
    segmental("REAL_Picture_Print_Measure_Segmental_Analysis", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintDK2Real
