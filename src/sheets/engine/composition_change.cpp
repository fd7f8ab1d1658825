/*
 * Draws a person's recent measurements either as dated rows under the body age or, when the block
 * has a dot table, as joined dots alone. Both ways start at the record set's last row and step
 * backwards, so the newest entry is placed first and the older ones go upwards or to the left. The
 * record set is left on another row afterwards, so whatever needs the current row must be read
 * before the walk.
 */
#include "sheets/engine/composition_change.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <algorithm>

namespace kit {

namespace {

constexpr int kRowsShown = 5;
// With the default bottom of 269.9 and no offset the rows stand at 269.9, 262.9, 256.9, 250.9 and
// 244.9.
constexpr float kFirstStep = 7, kStep = 6;

// Weight, fat mass and muscle mass: column, mask, x after the date's.
struct Item {
    const char* column;
    const char* mask;
    float dx;
};
// The offsets count from the date's x, so moving the date moves the whole row.
constexpr Item kItems[] = {{"weight", "#00.0", 18}, {"mbf_quantity", "#0.0", 33}, {"muscle_quantity", "#0.0", 49}};

// The date as "YY.MM.DD" (or the German short date); empty for Null.
QString dateText(const platform::Recordset& rs, bool germanShortDate) {
    if (Field_Is_Null(rs, "received_date")) return QString();
    QString format = QStringLiteral("YY.MM.DD");
    // The replacement works on a copy, leaving the global format unchanged; a format "dd.mm.yyyy"
    // would give "dd.mm.yy".
    if (germanShortDate && Country_Is("GERMAN")) format = QString(strShortDateFormat).replace("yyyy", "yy");
    return platform::vbFormatDate(rs.Fields("received_date").toDate(), format);
}

// Draws each series in a full backward walk of its own. A series without a column is skipped; one
// with a column needs `limits` or `weightLimits`, and the table needs its `height` function.
void drawDots(SectionRun& run, platform::Canvas& target, platform::Recordset& rs, const Change_Dots& dots) {
    int count = 0;
    run.step([&] { count = rs.RecordCount(); });
    if (count < 1) return;
    for (const Change_Series& s : dots.series) {
        if (!s.column) continue;
        run.step([&] { rs.MoveLast(); });
        // Few rows start further left: with the defaults 10 rows put the newest dot at 152 + 2 x
        // 10 = 172, while 24 or more put it at 200.
        float x = std::min(dots.firstX + dots.step * static_cast<float>(count), dots.lastX);
        float lastX = 0, lastY = 0;
        for (int i = 0; i < count && i < dots.points && !rs.IsBOF() && !rs.IsEOF(); ++i) {
            run.step([&] {
                // The value goes through the mask and back, so the dot shows the rounded figure;
                // an empty field is plotted as 0, not left out.
                const float value =
                    Field_Text(rs, s.column).isEmpty()
                        ? 0.f
                        : static_cast<float>(platform::vbCDbl(platform::vbFormat(Field_Single(rs, s.column), s.mask))
                                                 .value_or(0));
                float h = 0;
                if (s.weightLimits) {
                    const auto& l = *s.weightLimits;
                    h = dots.height(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, value);
                } else {
                    const auto& l = *s.limits;
                    h = dots.height(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, value);
                }
                const float y = s.base - h;
                // Style 0 fills the dot; style 1 below turns filling off for the line. Both are
                // set again for each point.
                target.SetFillStyle(0);
                target.SetDrawWidth(1);
                target.SetFillColor(platform::vbBlack);
                target.Circle(x, y, dots.radius, platform::vbBlack);
                // The first dot is the newest and has nothing to join; each later one is linked to
                // the newer dot on its right.
                if (i > 0) {
                    target.SetFillStyle(1);
                    target.Line(lastX, lastY, x, y);
                }
                lastX = x, lastY = y;
            });
            x -= dots.step;
            run.step([&] { rs.MovePrevious(); });
        }
    }
}

}  // namespace

void Draw_Composition_Change(SectionRun& run, platform::Canvas& target, platform::Recordset& rs,
                             const Composition_Change& block, bool printer) {
    if (block.dots) {
        drawDots(run, target, rs, *block.dots);
        return;
    }
    const Change_Offset o = block.offset ? block.offset(printer) : Change_Offset{};
    int age = 0;
    // Read before MoveLast below, while the record set still stands on the shown measurement.
    run.step([&] { age = Field_Whole(rs, "body_age"); });
    run.step([&] {
        Set_Panel_Font(target, block.ageFont);
        Print_Text_At(target, block.ageX + o.dx, block.ageY + o.dy, Printed_Number(age));
        if (block.record && block.ageField >= 0) block.record->setAt(block.ageField, QString::number(age));
    });
    run.step([&] { target.SetFontSize(block.rowSize); });
    int count = 0;
    run.step([&] {
        rs.MoveLast();
        count = rs.RecordCount();
    });
    float y = block.bottomY + o.dy;
    const float x0 = block.dateX + o.dx;
    for (int i = 0; i < count && i < kRowsShown && !rs.IsBOF() && !rs.IsEOF(); ++i) {
        run.step([&] { Print_Text_At(target, x0, y, dateText(rs, block.germanShortDate)); });
        for (const Item& item : kItems)
            run.step([&] {
                // A Null leaves just this column blank; the row's other figures are still printed.
                if (Field_Is_Null(rs, item.column)) return;
                Print_Text_At(target, x0 + item.dx, y,
                              platform::vbFormat(static_cast<float>(Field_Val(rs, item.column)), item.mask));
            });
        run.step([&] { rs.MovePrevious(); });
        y -= i == 0 ? kFirstStep : kStep;
    }
    // The note takes the place of the second row, 7 above the newest: 262.9 with the default
    // bottom.
    if (block.aloneKey && count == 1)
        run.step([&] {
            Draw_No_History_Note(target, x0, block.bottomY + o.dy - kFirstStep, block.aloneKey, block.aloneText);
        });
}

void Draw_No_History_Note(platform::Canvas& target, float x, float y, const char* key, const char* text) {
    // The colour is put back at the end, so text drawn after the note does not turn grey.
    const platform::VbColor colour = target.ForeColor();
    target.SetForeColor(platform::vbRGB(110, 110, 110));
    Print_Text_At(target, x, y, GetString_ofINI("RESULT_PAPER_COMMENT", key, text));
    target.SetForeColor(colour);
}

}  // namespace kit
