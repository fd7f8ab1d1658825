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
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <cmath>

namespace {

using F = DELKARPLUSII_Field;

struct Segment {
    const char *lean, *ecf, *ecw;
    const MeasureInfo_Part_Structure* limits;
    float barY, fluidY;
    F leanField, ecfField, ecwField;  // the lean field is followed by its bar, percent and percent bar
};
const Segment kSegments[] = {
    {"left_hand_muscle", "left_hand_edema_ecf", "left_hand_edema_ecw", &MeasureInfo_SLM_PART_Arm, 244, 245,
     F::left_hand_muscle, F::left_hand_edema_ecf, F::left_hand_edema_ecw},
    {"right_hand_muscle", "right_hand_edema_ecf", "right_hand_edema_ecw", &MeasureInfo_SLM_PART_Arm, 253, 252,
     F::right_hand_muscle, F::right_hand_edema_ecf, F::right_hand_edema_ecw},
    {"left_foot_muscle", "left_foot_edema_ecf", "left_foot_edema_ecw", &MeasureInfo_SLM_PART_Foot, 262, 261,
     F::left_foot_muscle, F::left_foot_edema_ecf, F::left_foot_edema_ecw},
    {"right_foot_muscle", "right_foot_edema_ecf", "right_foot_edema_ecw", &MeasureInfo_SLM_PART_Foot, 271, 270,
     F::right_foot_muscle, F::right_foot_edema_ecf, F::right_foot_edema_ecw},
    {"trunk_muscle", "trunk_ecf", "trunk_ecw", &MeasureInfo_SLM_PART_Trunk, 280, 279, F::trunk_muscle, F::trunk_ecf,
     F::trunk_ecw},
};
constexpr float kScaleEnd = 84;
constexpr float kLabelRowsY[3] = {240, 258, 276.3f};
constexpr float kCaptionY[3] = {240.8f, 258.8f, 277.1f};

QString formatted(const platform::Recordset& rs, const char* column, const char* mask) {
    if (kit::Field_Is_Null(rs, column)) return QString();
    return platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), mask);
}

void setField(FixedFieldRecord* record, F field, int offset, const QString& text) {
    if (record) record->setAt(static_cast<int>(field) + offset, text);
}

void segmentBars(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, const Segment& s,
                 float dx, FixedFieldRecord* record) {
    const float x0 = 25 + dx;
    const QString leanText = formatted(rs, s.lean, "#0.00");
    setField(record, s.leanField, 0, leanText);
    // A Null lean mass has no number: the segment shows no bars and exports none.
    if (leanText.isEmpty()) {
        for (int i = 1; i <= 3; ++i) setField(record, s.leanField, i, QString());
        return;
    }
    const float lean = static_cast<float>(platform::vbCDbl(leanText).value_or(0));
    const MeasureInfo_Part_Structure& l = *s.limits;
    run.step([&] {
        const float end = Get_Segmental_Analysis_Geaph_Width(l.max_limit, l.top_limit, l.standard, l.low_limit,
                                                             l.min_limit, lean);
        target.LineFilledBox(x0, s.barY, end, s.barY + 1);
        Print_Text_At(target, end + 1, s.barY - 0.5, leanText);
        setField(record, s.leanField, 1, QString::number(Graph_Width_Rate_For_Interface(x0, kScaleEnd + dx, end + dx)));
    });
    run.step([&] {
        // Without a standard for the weight there is no percentage to show.
        if (l.weight_standard == 0) {
            setField(record, s.leanField, 2, QString());
            setField(record, s.leanField, 3, QString());
            return;
        }
        const double percent = platform::vbRound(static_cast<double>(lean) / l.weight_standard * 100);
        const float end = Get_Segmental_Analysis_Geaph_Width(150, 110, 100, 90, 60, static_cast<float>(percent));
        target.LineFilledBox(x0, s.barY + 2, end, s.barY + 3, platform::vbRGB(180, 180, 180));
        // Written without a cut to an integer type: a stored lean mass may be any single-precision value.
        const QString percentText = platform::vbFormat(percent, "0");
        Print_Text_At(target, end + 1, s.barY + 1.5, percentText + "%");
        setField(record, s.leanField, 2, percentText);
        setField(record, s.leanField, 3, QString::number(Graph_Width_Rate_For_Interface(x0, kScaleEnd + dx, end + dx)));
    });
}

void segmental(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const bool plain = strMultiCountry == QLatin1String("JAPAN") || strMultiCountry == QLatin1String("ENGLISH") ||
                       strMultiCountry == QLatin1String("GERMAN") || strMultiCountry == QLatin1String("CHINA");
    const float dx = printer || plain ? 0 : -0.6f;
    FixedFieldRecord* record = printer ? nullptr : &DELKARPLUSII_Measure_Data_For_Interface;
    target.SetFontSize(7);
    for (const Segment& s : kSegments) segmentBars(run, target, rs, s, dx, record);
    target.SetFontSize(8);
    for (const bool ecw : {false, true})
        for (const Segment& s : kSegments)
            run.step([&] {
                const QString text = formatted(rs, ecw ? s.ecw : s.ecf, "#0.000");
                if (!text.isEmpty()) Print_Text_At(target, ecw ? 111 : 96, s.fluidY, text);
                setField(record, ecw ? s.ecwField : s.ecfField, 0, text);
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
