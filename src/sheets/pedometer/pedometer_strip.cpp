// The 24-hour activity strip, the event-time axis and the event markers.
#include "sheets/pedometer/pedometer_strip.h"

#include "foundation/export_records.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/picture.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "sheets/pedometer/pedometer_sections.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTime>

#include <array>
#include <cmath>

namespace {

// 720 steps of two minutes make 1440 minutes, and at 0.173 mm each they span about 124.6 mm; the
// bar of noon, step 360, stands at 11.5 + 62.28 = 73.78 mm before the country offset.
constexpr int kSteps = 720;           // two-minute steps of a day
constexpr double kStripLeft = 11.5;   // x of the first bar
constexpr double kStripStep = 0.173;  // mm a step

// What the graph kind chooses.
struct Strip_Kind {
    // The lift is added to a computed top, while the baseline is already a page position, so the
    // two move together: the average day's foot is 139 + 46.8 = 185.8.
    double lift;      // added to the bar's top (the lower strip)
    double baseline;  // the bars' foot
    platform::VbColor colour;
    Lifecorder_Field field;
};
constexpr Strip_Kind kMaxDayStrip{0, 139, platform::vbRGB(0, 0, 255), Lifecorder_Field::max_day_activity};
constexpr Strip_Kind kAverageDayStrip{46.8, 185.8, platform::vbRGB(224, 18, 121), Lifecorder_Field::avg_day_activity};

const Strip_Kind& kindOf(int16_t graphKind) {
    // Any kind other than -1 draws as the maximum-energy day.
    return graphKind == kLifeCorderStripAverageDay ? kAverageDayStrip : kMaxDayStrip;
}

// The strip's own country offset.
struct Offset {
    double dx, dy;
};
Offset stripOffset() {
    if (Country_Is("JAPAN")) return {0, 0};
    if (Country_Is("CHINA")) return {0.1, 0.2};
    return {0.4, 0.5};
}

// A code element read as the runtime reads a whole number; a text that is none
// is a type mismatch.
int16_t codeOf(const QString& element) {
    // Two different failures come out of here: a text that is no number gives error 13, and a
    // number that does not fit 16 bits, such as 40000, gives error 6. The caller's step catches
    // either for the one element.
    const std::optional<double> value = platform::vbCDbl(element.trimmed(), QLatin1Char('.'));
    if (!value) throw kit::SheetError(13, "Type mismatch");
    const std::optional<int16_t> whole = platform::vbCInt(*value);
    if (!whole) throw kit::SheetError(6, "Overflow");
    return *whole;
}

void drawStrip(const char* name, platform::Canvas& target, platform::Recordset& rs, int16_t graphKind,
               bool toRecord, std::optional<platform::VbColor> colourOverride) {
    kit::SectionRun run(name, &target);
    const Strip_Kind& kind = kindOf(graphKind);
    const Offset offset = stripOffset();
    // Starts as true so that a failing end test counts as the end and nothing is drawn; `last` in
    // the loop follows the same rule.
    bool atEnd = true;
    run.step([&] { atEnd = rs.IsEOF(); });
    if (atEnd) return;
    // Lives across the rows: each row with codes writes from slot 0 up, which is how the last row
    // comes to show. Slots that no row fills stay 0 and are still drawn.
    std::array<float, kSteps> intensity{};
    while (true) {
        bool last = true;
        run.step([&] { last = rs.IsEOF(); });
        if (last) break;
        QString text;
        run.step([&] {
            const platform::DbValue am = rs.Fields("lc_data_12hour_am");
            text = am.IsNull() ? QString() : am.toText().trimmed();
        });
        run.step([&] {
            const platform::DbValue pm = rs.Fields("lc_data_12hour_pm");
            // The afternoon codes follow the morning's in one list, so with 360 in each half the
            // element index is the two-minute step of the day. A Null afternoon empties the whole
            // text, and the row then adds no codes.
            text = pm.IsNull() ? QString() : text + "|" + pm.toText().trimmed();
        });
        // Each row replaces the text of the one before, so the field ends up with the last row's,
        // even when that is empty.
        if (toRecord) run.step([&] { Lifecorder_Data_For_Interface.set(kind.field, text.trimmed()); });
        if (!text.isEmpty()) {
            const QStringList elements = text.split('|');
            // An element that is not a number leaves its slot at the element before it.
            float held = 0;
            for (qsizetype j = 0; j < elements.size() && j < kSteps; ++j) {
                run.step([&] { held = Get_LifeCorder_Activity_Intensity(codeOf(elements[j])); });
                intensity[static_cast<size_t>(j)] = held;
            }
        }
        // Without this exit a failing move would read the same row forever.
        if (!run.step([&] { rs.MoveNext(); })) break;
    }
    const platform::VbColor colour = colourOverride.value_or(kind.colour);
    // One step covers all the bars, so an error at one of them also drops those after it.
    run.step([&] {
        for (int i = 0; i < kSteps; ++i) {
            const double x = kStripLeft + kStripStep * i + offset.dx;
            const double top = Get_LifeCorder_Activity_YPosition(intensity[static_cast<size_t>(i)]) + kind.lift;
            // Left and right are the same x: a bar is as thin as the target's line, and neighbours
            // stand 0.173 mm apart.
            target.LineFilledBox(x, top + offset.dy, x, kind.baseline + offset.dy, colour);
        }
    });
}

// A number part of the event-time axis; 0 (and a logged error) for one that is none.
double partOf(const QVariant& value, bool& ok) {
    // The decimal sign is fixed to a point, whatever the country's settings; the caller logs the
    // error when `ok` comes back false.
    const std::optional<double> number = platform::vbCDbl(value.toString().trimmed(), QLatin1Char('.'));
    ok = number.has_value();
    return number.value_or(0);
}

// The marker: a pole along its left edge (the event's time) with a pennant.
QImage markerImage(QColor colour) {
    // At the 4 x 2 mm it is painted in, 48 x 24 pixels give 12 to the millimetre on both axes, so
    // the pennant keeps its shape. A change of either size needs the other changed in proportion.
    QImage image(48, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(0, 0, 5, 24));
    p.drawPolygon(QPolygonF({QPointF(5, 0), QPointF(46, 7), QPointF(5, 15)}));
    // The painter must let go of the image before it is returned.
    p.end();
    return image;
}

}  // namespace

void LifeCorder_24Hours_Graph_Display_Data(platform::Recordset& rs, int16_t intGraphKind) {
    drawStrip("LifeCorder_24Hours_Graph_Display_Data", ModResultPrintLifeCorder::LifeCorder_Target(), rs,
              intGraphKind, true, std::nullopt);
}

void REAL_LifeCorder_24Hours_Graph_Display_Data(platform::Recordset& rs, int16_t intGraphKind) {
    drawStrip("REAL_LifeCorder_24Hours_Graph_Display_Data", Sheet_Printer(), rs, intGraphKind, false,
              tfResultPrintColor ? std::nullopt : std::optional<platform::VbColor>(platform::vbBlack));
}

float Get_X_Position_For_EventTime(const QVariant& varHour, const QVariant& varMinute) {
    const char* const name = "Get_X_Position_For_EventTime";
    Fill_LogSave("FUNCTIOM", name, 4);
    bool ok = false;
    const double hour = partOf(varHour, ok);
    float base = 0;
    // For 14:30 the hour gives 56.6 + 5.2 * 5 = 82.6 and the minutes add 2.6, so x is 85.2. A bad
    // hour leaves the base at 0, and the minutes are still added.
    if (ok) base = hour < 10 ? static_cast<float>(9.2 + 5.2 * hour) : static_cast<float>(56.6 + 5.2 * (hour - 9));
    else RunTimeErr_LogSave(name, Error_Text(13, "Type mismatch"));
    const double minute = partOf(varMinute, ok);
    float part = 0;
    if (!ok) RunTimeErr_LogSave(name, Error_Text(13, "Type mismatch"));
    else if (minute != 0) {
        const float share = static_cast<float>(5.2 * minute / 60);
        // Rounds to hundredths of a millimetre by way of text: 7 minutes are 0.6067 mm and count
        // as 0.61. Writing and reading both use the point, since a decimal comma would end the
        // number early.
        part = static_cast<float>(platform::vbVal(platform::vbFormat(share, "#0.00", QLatin1Char('.'))));
    }
    return base + part;
}

const platform::Picture& LifeCorder_Event_Time_Picture(int index) {
    // Both pictures are built on the first call and live until the program ends, so callers may
    // keep the reference.
    static const platform::Picture colour =
        platform::Picture::FromImage(markerImage(QColor(232, 96, 16)), "imgEventTime(0)");
    static const platform::Picture blackAndWhite =
        platform::Picture::FromImage(markerImage(Qt::black), "imgEventTime(1)");
    return index == 1 ? blackAndWhite : colour;
}

void LifeCorder_Event_Markers(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                              double markerRow, double dx, double dy, bool colour) {
    const QString noEvent = platform::vbFormatTime(QTime(23, 59, 59), strTimeFormat);
    const platform::Picture& marker = LifeCorder_Event_Time_Picture(colour ? 0 : 1);
    // Each slot has its own step, so an unreadable time costs only its own marker.
    for (int n = 1; n <= 10; ++n)
        run.step([&] {
            const platform::DbValue value = rs.Fields("lc_data_event" + QString::number(n));
            if (value.IsNull()) return;
            const QTime time = value.toTime();
            if (!time.isValid()) throw kit::SheetError(13, "Type mismatch");
            // The times are compared as formatted texts, so strTimeFormat decides how exactly: in
            // a format without seconds the whole minute 23:59 counts as no event.
            if (platform::vbFormatTime(time, strTimeFormat) == noEvent) return;
            const float x = Get_X_Position_For_EventTime(time.hour(), time.minute());
            // x is the picture's left edge, where the pole stands, so the marker is not centred on
            // the time.
            target.PaintPicture(marker, x + dx, markerRow + dy, 4, 2);
        });
}
