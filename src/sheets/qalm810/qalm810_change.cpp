// The body-composition change at the foot of QALM 810 page 1 (x 63 to 115 mm):
// the body age, and up to five measurements, the shown one at the bottom and
// the four before it above, each with date, weight, fat mass and muscle mass.
// It walks the record set back from its last row, so it is the page's last
// section. Nothing goes into the export record.
#include "database/settings.h"
#include "foundation/locale.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/qalm810/qalm810_sections.h"

namespace {

constexpr int kRowsShown = 5;
// The bottom row's top, the step to the second row and to each row above it.
constexpr float kBottomY = 269.9f, kFirstStep = 7, kStep = 6;

// Weight, fat mass and muscle mass: column, mask, x after the date's.
struct Item {
    const char* column;
    const char* mask;
    float dx;
};
constexpr Item kItems[] = {{"weight", "#00.0", 18}, {"mbf_quantity", "#0.0", 33}, {"muscle_quantity", "#0.0", 49}};

struct Offset {
    float dx, dy;
};
Offset offsetOf(bool printer) {
    for (const char* c : {"KOREA", "JAPAN", "ENGLISH", "GERMAN"})
        if (Country_Is(c)) return {printer ? 4.f : 5.f, 0};
    return {0.5f, 1.5f};
}

QString faceOf() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH") || Country_Is("GERMAN")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

// The date as "YY.MM.DD"; in GERMAN the short-date format with a two-digit year.
QString dateText(const platform::Recordset& rs) {
    if (kit::Field_Is_Null(rs, "received_date")) return QString();
    QString format = QStringLiteral("YY.MM.DD");
    if (Country_Is("GERMAN")) format = QString(strShortDateFormat).replace("yyyy", "yy");
    return platform::vbFormatDate(rs.Fields("received_date").toDate(), format);
}

void drawChange(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    const Offset o = offsetOf(printer);
    int age = 0;
    run.step([&] { age = kit::Field_Whole(rs, "body_age"); });
    run.step([&] {
        target.SetFontName(faceOf());
        target.SetFontSize(9);
        Print_Text_At(target, 98 + o.dx, 276.6f + o.dy, kit::Printed_Number(age));
    });
    run.step([&] { target.SetFontSize(7.5); });
    int count = 0;
    run.step([&] {
        rs.MoveLast();
        count = rs.RecordCount();
    });
    float y = kBottomY + o.dy;
    const float x0 = 63.4f + o.dx;
    for (int i = 0; i < count && i < kRowsShown && !rs.IsBOF() && !rs.IsEOF(); ++i) {
        run.step([&] { Print_Text_At(target, x0, y, dateText(rs)); });
        for (const Item& item : kItems)
            run.step([&] {
                if (kit::Field_Is_Null(rs, item.column)) return;
                Print_Text_At(target, x0 + item.dx, y,
                              platform::vbFormat(static_cast<float>(kit::Field_Val(rs, item.column)), item.mask));
            });
        run.step([&] { rs.MovePrevious(); });
        y -= i == 0 ? kFirstStep : kStep;
    }
}

}  // namespace

namespace ModResultPrintQALM810 {
void Picture_Print_Measure_Body_Composition_Change_QALM810(platform::Recordset& rs) {
    drawChange("Picture_Print_Measure_Body_Composition_Change_QALM810", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintQALM810

namespace ModResultPrintQALM810Real {
void REAL_Picture_Print_Measure_Body_Composition_Change_QALM810(platform::Recordset& rs) {
    drawChange("REAL_Picture_Print_Measure_Body_Composition_Change_QALM810", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintQALM810Real
