// The two day-by-day graphs of the pedometer sheet: activity energy (with the
// target line and, for the VUVI pedometer, the weight line) and step counts.
// Each stored day of the period is a column (the stored days, not the
// calendar): a bar against a five-step scale, the day's value above it and the
// day's label under it. The columns, the scale labels and the day labels are
// one pattern; `Week_Graph` holds what differs between the graphs, `Week_Paint`
// what differs between screen and paper.
#include "sheets/pedometer/pedometer_week_graphs.h"

#include "database/database_files.h"
#include "foundation/dates.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/panel_tables.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "sheets/pedometer/pedometer_sections.h"
#include "sheets/pedometer/pedometer_sheet_texts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <vector>

using namespace ModResultPrintLifeCorder;

namespace {

// ---- the period's rows ----

struct Week_Span {
    QDate start, last;
};

// The sheet date (today when it is no date) and the 14 or 30 days up to it.
Week_Span weekSpanOf(const LifeCorder_Period& p) {
    const QDate sheet = Read_Date_Text(p.strSheetDate);
    const QDate last = sheet.isValid() ? sheet : QDate::currentDate();
    return {last.addDays(p.tf15Day ? -13 : -29), last};
}

const QString kPeriodRows = QStringLiteral(
    " FROM life_corder_record_data WHERE lc_data_torvanel_id = ? AND lc_data_cpu_no = ? "
    "AND lc_data_date BETWEEN ? AND ?");

platform::DbParams periodParams(const QString& id, const QString& cpu, const QDate& start, const QDate& end) {
    return {id.trimmed(), cpu.trimmed(), start, end};
}

// A stored number as a whole 32-bit value; none for Null, an empty text or a
// value outside 32 bits.
std::optional<int32_t> weekWhole(const platform::DbValue& v) {
    if (v.IsNull() || v.toText().trimmed().isEmpty()) return std::nullopt;
    const double real = v.toDouble();
    if (!std::isfinite(real) || real < INT32_MIN || real > INT32_MAX) return std::nullopt;
    const qint64 whole = v.toLong();
    if (whole < INT32_MIN || whole > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(whole);
}

std::optional<float> weekReal(const platform::DbValue& v) {
    if (v.IsNull() || v.toText().trimmed().isEmpty()) return std::nullopt;
    const double real = v.toDouble();
    if (!std::isfinite(real)) return std::nullopt;
    return static_cast<float>(real);
}

// One aggregate over the period's rows, traced and logged under `name`; none
// when there is no row, the value is Null or empty, or the query fails.
std::optional<platform::DbValue> periodAggregate(const char* name, const char* aggregate, const QString& id,
                                                 const QString& cpu, const QDate& start, const QDate& end) {
    kit::SectionRun run(name);
    std::optional<platform::DbValue> value;
    run.step([&] {
        const QString sql = QStringLiteral("SELECT %1 AS extreme").arg(QLatin1String(aggregate)) + kPeriodRows;
        const platform::DbParams params = periodParams(id, cpu, start, end);
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        platform::Recordset rs = objLifeCorderDB.OpenRecordset(sql, params);
        if (!rs.IsEOF()) value = rs.Fields("extreme");
        rs.Close();
    });
    return value;
}

// A stored day of the period; a Null value carries the previous day's.
struct Week_Day {
    QDate date;  // invalid when Null
    int32_t value = 0;
    float weight = 0;
};
struct Week_Rows {
    std::vector<Week_Day> days;
    int32_t target = 0;  // the newest day's target AEE
};

// ---- what differs between the graphs and between the targets ----

struct Week_Offset {
    const char* country;  // nullptr: every other country
    float dx, dy, sx;     // sx: the scale labels' own further shift
};

struct Week_Graph {
    const char* column;            // the day's value
    bool weightAndTarget;          // read the weight and the target AEE too
    std::array<float, 5> scaleY;   // the five scale values, top down
    std::array<float, 5> scaleYEnglish;
    float zeroLabelY;              // the scale's "0"
    float foot;                    // the bars' foot
    float zeroValueY;              // the value of a day of 0
    float labelY;                  // the day labels
    std::array<float, 5> valueDx;  // the value's x from the bar's left edge by its length 1 to 5 (longer: as 5)
    Lifecorder_Field daysField, firstField, lastField, valuesField;
};

constexpr Week_Graph kAeeGraph{
    .column = "lc_data_aee",
    .weightAndTarget = true,
    .scaleY = {200.3f, 206, 213.75f, 221.6f, 229.25f},
    .scaleYEnglish = {197.5f, 204, 212.5f, 220.5f, 229.25f},
    .zeroLabelY = 237.25f,
    .foot = 238,
    .zeroValueY = 235,
    .labelY = 239,
    .valueDx = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
    .daysField = Lifecorder_Field::aee_graph_days,
    .firstField = Lifecorder_Field::aee_graph_first_date,
    .lastField = Lifecorder_Field::aee_graph_last_date,
    .valuesField = Lifecorder_Field::aee_graph_values,
};

constexpr Week_Graph kStepGraph{
    .column = "lc_data_step_count",
    .weightAndTarget = false,
    .scaleY = {250.2f, 256, 263.9f, 271.5f, 279},
    .scaleYEnglish = {250.2f, 256, 263.9f, 271.5f, 279},
    .zeroLabelY = 287,
    .foot = 288,
    .zeroValueY = 285.5f,
    .labelY = 289,
    .valueDx = {0.5f, 0, -0.5f, -1.5f, -2.5f},
    .daysField = Lifecorder_Field::step_graph_days,
    .firstField = Lifecorder_Field::step_graph_first_date,
    .lastField = Lifecorder_Field::step_graph_last_date,
    .valuesField = Lifecorder_Field::step_graph_values,
};

constexpr Week_Offset kAeeScreenOffsets[] = {
    {"JAPAN", 0, 0, 0}, {"CHINA", 0.1f, 0, 0}, {"ENGLISH", 0.4f, 0.6f, -0.4f}, {"GERMAN", 0.4f, 0.6f, -0.4f},
    {nullptr, 0.4f, 0.6f, -0.4f}};
constexpr Week_Offset kAeePrinterOffsets[] = {
    {"JAPAN", 0, 0, 0}, {"CHINA", 0.1f, 0, 0}, {"ENGLISH", 0.7f, 0.6f, -0.4f}, {"GERMAN", 0.7f, 0.6f, -0.4f},
    {nullptr, 0.7f, 0.4f, -0.4f}};
constexpr Week_Offset kStepScreenOffsets[] = {{"JAPAN", 0, 0, 0}, {"CHINA", 0.1f, 0, 0}, {nullptr, 0, 0.7f, 0}};
constexpr Week_Offset kStepPrinterOffsets[] = {{"JAPAN", 0, 0, 0}, {"CHINA", 0.1f, 0, 0}, {nullptr, -0.3f, 0.2f, 0}};

struct Week_Paint {
    std::span<const Week_Offset> offsets;
    platform::VbColor below, atOrAbove;  // bars below the target and at or above it
    float thinTop;                       // a bar whose top lies below the foot starts here (0: where it lies)
    platform::VbColor targetLine;
    bool exports;                        // fills the export record
};

using platform::vbRGB;
constexpr Week_Paint kAeeScreen{kAeeScreenOffsets, vbRGB(214, 182, 169), vbRGB(235, 135, 179), 237.9f,
                                vbRGB(255, 0, 0), true};
constexpr Week_Paint kAeePrinter{kAeePrinterOffsets, vbRGB(214, 182, 169), vbRGB(235, 135, 179), 237.7f,
                                 vbRGB(255, 0, 0), false};
constexpr Week_Paint kAeePrinterGrey{kAeePrinterOffsets, vbRGB(159, 159, 159), vbRGB(202, 202, 202), 237.7f,
                                     vbRGB(0, 0, 0), false};
constexpr Week_Paint kStepScreen{kStepScreenOffsets, vbRGB(63, 171, 212), vbRGB(63, 171, 212), 0, 0, true};
constexpr Week_Paint kStepPrinter{kStepPrinterOffsets, vbRGB(63, 171, 212), vbRGB(63, 171, 212), 0, 0, false};
constexpr Week_Paint kStepPrinterGrey{kStepPrinterOffsets, vbRGB(100, 100, 100), vbRGB(100, 100, 100), 0, 0,
                                      false};

const Week_Offset& offsetHere(std::span<const Week_Offset> offsets) {
    for (const Week_Offset& o : offsets)
        if (!o.country || Country_Is(o.country)) return o;
    return offsets.back();
}

// Both graphs' texts: 7 pt regular, the face by country.
constexpr std::array<kit::In_Country_Text, 4> kWeekFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};
void setWeekFont(platform::Canvas& c) {
    kit::Set_Panel_Font(c, kit::Country_Font(7, kit::Panel_Font::Off, kWeekFaces, "굴림"));
}

// ---- the shared pattern ----

double round2(double v) { return std::round(v * 100) / 100; }

// The columns of n days: bars w wide, column i's from X(i) to X(i) + w; the
// weight points p apart from x 11.3. The columns fill 190 mm but where the last
// bar would reach `right` (the VUVI pedometer's weight labels, which stand at
// the graph's end: a month's columns); there bars and points close up in
// proportion so the last bar ends before it.
struct Week_Columns {
    int n;
    double w, p;
    double x(int i) const { return 11.3 + w * (2 * i - 1); }
};
Week_Columns columnsOf(int n, double right = 0) {
    Week_Columns cols{n, round2(190.0 / (2 * n + 1)), round2(190.0 / (n + 1))};
    if (right > 0 && 11.3 + cols.w * 2 * n > right) {
        const double width = (right - 11.3) / (2 * n) * (2 * n + 1);  // of the 190 the columns may take
        cols.w = std::floor(width / (2 * n + 1) * 100) / 100;
        cols.p = std::floor(width / (n + 1) * 100) / 100;
    }
    return cols;
}

// The period's days, oldest first (a failing query throws).
Week_Rows readWeekDays(const Week_Graph& g, const LifeCorder_Period& p, const Week_Span& span) {
    QString columns = QStringLiteral("lc_data_date, ") + QLatin1String(g.column);
    if (g.weightAndTarget) columns += QStringLiteral(", lc_data_weight, lc_data_target_aee");
    const QString sql = "SELECT " + columns + kPeriodRows + " ORDER BY lc_data_date";
    const platform::DbParams params = periodParams(p.strMemberID, p.strCPUNo, span.start, span.last);
    Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
    Week_Rows rows;
    Week_Day previous;
    for (platform::Recordset rs = objLifeCorderDB.OpenRecordset(sql, params); !rs.IsEOF(); rs.MoveNext()) {
        Week_Day d;
        d.date = rs.Fields("lc_data_date").IsNull() ? QDate() : rs.Fields("lc_data_date").toDate();
        d.value = weekWhole(rs.Fields(g.column)).value_or(previous.value);
        if (g.weightAndTarget) {
            d.weight = weekReal(rs.Fields("lc_data_weight")).value_or(previous.weight);
            rows.target = weekWhole(rs.Fields("lc_data_target_aee")).value_or(0);
        }
        rows.days.push_back(d);
        previous = d;
    }
    return rows;
}

// The scale labels' left edge by the text's length.
double scaleLabelLeft(const QString& text) {
    switch (text.size()) {
    case 4: return 6;
    case 3: return 7;
    case 2: return 8;
    case 1: return 9;
    default: return 5;
    }
}

// The five scale values (top down) and the baseline's "0"; false after an error.
bool printWeekScale(kit::SectionRun& run, platform::Canvas& c, const Week_Graph& g,
                    const std::array<int32_t, 5>& values, double xShift, double dy) {
    const std::array<float, 5>& ys = Country_Is("ENGLISH") ? g.scaleYEnglish : g.scaleY;
    bool ok = true;
    for (size_t k = 0; k < values.size(); ++k)
        ok = run.step([&] {
            const QString text = platform::vbFormat(values[k], "####0");
            Print_Text_At(c, scaleLabelLeft(text) + xShift, ys[k] + dy, text);
        }) && ok;
    return run.step([&] { Print_Text_At(c, 9 + xShift, g.zeroLabelY + dy, "0"); }) && ok;
}

// The label of column i of n: "M/D" and the weekday name, a blank between them so
// the weekday does not read as part of the day ("4-23 Tue"), on every column of a
// period under 15 days, else on columns 1, 8, 15, 22 and 29; none without a date.
void printWeekDayLabel(platform::Canvas& c, const QDate& date, int i, int n, double left, double y) {
    if (!date.isValid()) return;
    if (n >= 15 && i != 1 && i != 8 && i != 15 && i != 22 && i != 29) return;
    const QString monthDay = QString::number(date.month()) + strDateSeparator + QString::number(date.day());
    const double x = monthDay.size() == 3 ? left + 1.2 : monthDay.size() == 4 ? left + 1 : left - 0.5;
    Print_Text_At(c, x, y, monthDay + ' ' + Get_WeekDay(static_cast<int16_t>(date.dayOfWeek() % 7 + 1)));
}

// The day columns: each day's bar (none for 0), `afterBar` (the weight point),
// its value and its label; the values joined by "|" into the export field. A
// value keeps clear of the strokes in `keepOff` (the target line, the weight
// points, the bars), moved up or down by at most `shift`; its ink joins `keepOff`.
void drawWeekColumns(kit::SectionRun& run, platform::Canvas& c, const Week_Graph& g, const Week_Paint& paint,
                     const Week_Offset& off, const Week_Rows& rows, const Week_Columns& cols, int32_t threshold,
                     const std::function<float(int32_t)>& top,
                     const std::function<void(int i, const Week_Day&)>& afterBar, Clear_Boxes& keepOff,
                     double shift = kClearShift) {
    QStringList values;
    for (int i = 1; i <= cols.n; ++i) {
        const Week_Day& d = rows.days[static_cast<size_t>(i - 1)];
        const double left = cols.x(i);
        values << QString::number(d.value);
        double valueY = g.zeroValueY;
        if (d.value != 0)
            run.step([&] {
                const double barTop = top(d.value);
                valueY = barTop - 4;
                const double from = paint.thinTop != 0 && barTop > g.foot ? paint.thinTop : barTop;
                c.LineFilledBox(left + off.dx, from + off.dy, left + cols.w + off.dx, g.foot + off.dy,
                                d.value < threshold ? paint.below : paint.atOrAbove);
            });
        if (afterBar) run.step([&] { afterBar(i, d); });
        run.step([&] {
            const QString text = QString::number(d.value);
            const double dx = g.valueDx[static_cast<size_t>(std::clamp<qsizetype>(text.size(), 1, 5) - 1)];
            Print_Clear(c, left + dx + off.dx, valueY + off.dy, text, keepOff, -1, kSmallestClearSize, shift);
        });
        run.step([&] { printWeekDayLabel(c, d.date, i, cols.n, left + off.dx, g.labelY + off.dy); });
    }
    if (paint.exports)
        run.step([&] {
            Lifecorder_Data_For_Interface.set(g.valuesField, values.join('|'));
            Lifecorder_Data_For_Interface.set(g.daysField, QString::number(cols.n));
        });
}

void exportSpan(kit::SectionRun& run, const Week_Graph& g, const Week_Paint& paint, const Week_Span& span,
                bool& ok) {
    if (!paint.exports) return;
    ok = run.step([&] {
             Lifecorder_Data_For_Interface.set(g.firstField, platform::vbFormatDate(span.start, strShortDateFormat));
             Lifecorder_Data_For_Interface.set(g.lastField, platform::vbFormatDate(span.last, strShortDateFormat));
         }) && ok;
}

// ---- activity energy and weight ----

struct Scale_Row {
    int32_t from;
    std::array<int32_t, 5> values;
};
// By the target AEE (the period's maximum below it), then by the maximum.
constexpr Scale_Row kByTarget[] = {
    {1000, {1250, 1000, 750, 500, 250}}, {801, {1000, 800, 600, 400, 200}}, {451, {750, 600, 450, 300, 150}},
    {201, {500, 400, 300, 200, 100}},    {51, {100, 80, 60, 40, 20}},        {11, {75, 60, 45, 30, 15}},
    {6, {10, 8, 6, 4, 2}},               {2, {5, 4, 3, 2, 1}}};
constexpr Scale_Row kByMaximum[] = {
    {1501, {2500, 2000, 1500, 1000, 500}}, {1001, {1750, 1400, 1050, 700, 350}}, {701, {1000, 800, 600, 400, 200}},
    {451, {750, 600, 450, 300, 150}},      {201, {500, 400, 300, 200, 100}},      {51, {100, 80, 60, 40, 20}},
    {11, {75, 60, 45, 30, 15}},            {6, {10, 8, 6, 4, 2}},                 {2, {5, 4, 3, 2, 1}},
    {1, {0, 0, 0, 0, 0}}};
constexpr std::array<int32_t, 5> kAeeScaleWithoutDays{500, 400, 300, 200, 100};

std::array<int32_t, 5> aeeScaleOf(int32_t cmax, int32_t target) {
    // A period without energy (or with none above 0) keeps the plain scale.
    if (cmax <= 0) return kAeeScaleWithoutDays;
    const std::span<const Scale_Row> rows =
        cmax < target ? std::span<const Scale_Row>(kByTarget) : std::span<const Scale_Row>(kByMaximum);
    const int32_t by = cmax < target ? target : cmax;
    for (const Scale_Row& r : rows)
        if (by >= r.from) return r.values;
    return {0, 0, 0, 0, 0};
}

// The weight scale: the points' upper, middle and lower values and the step.
struct Weight_Scale {
    bool flat;  // one weight only: every point on the top line
    double step;
    float upper, middle, lower;
};
Weight_Scale weightScaleOf(float wmax, float wmin) {
    if (wmax == wmin) return {true, 1, wmax, wmax, wmax};
    double range = platform::vbRound(static_cast<double>(wmax) - wmin, 1);
    if (static_cast<qint64>(platform::vbRound(range)) % 2 != 0) range += 1;
    const double step = range / 2;
    return {false, step, wmax, static_cast<float>(wmax - step), static_cast<float>(wmax - 2 * step)};
}

// The graph's frame ends inside the printable width of an A4 sheet, so the
// weight labels end at x 201.7 (with the country's shift) instead of starting
// at x 203, on screen and paper alike.
constexpr double kWeightTextRight = 201.7;
constexpr double kWeightLegendRight = 201.8;
// The target line's end, and the room it leaves before the weight labels.
constexpr double kTargetLineRight = 201.3;
constexpr double kTargetLineGap = 0.8;
// The title bar over the graph, whose foot the day values keep under.
constexpr double kGraphTop = 194.8;
// How far a day's value moves up or down off a line or weight point.
constexpr double kValueShift = 3;

struct Weight_Label {
    double steps;  // the value is wmax + steps x step
    float y;
};
constexpr Weight_Label kWeightLabels[] = {{-3, 228.25f}, {-2, 220.6f}, {-1, 212.75f}, {0, 205}, {1, 198.3f}};
QString weightLabelText(float wmax, const Weight_Scale& scale, const Weight_Label& l) {
    return platform::vbFormat(static_cast<double>(wmax) + l.steps * scale.step, "##0.0");
}

// The left edge of the widest weight label (without the country's shift).
double weightLabelsLeft(const platform::Canvas& c, float wmax, const Weight_Scale& scale) {
    double left = kWeightTextRight - c.TextWidth("0");
    for (const Weight_Label& l : kWeightLabels)
        left = std::min(left, kWeightTextRight - c.TextWidth(weightLabelText(wmax, scale, l)));
    return left;
}

// Where the day columns end (no country shift) for the VUVI pedometer, before
// its weight labels; 0 for the other kinds. The step graph's columns stand
// under the energy graph's.
double weekColumnsRight(kit::SectionRun& run, const platform::Canvas& c, float wmax, float wmin) {
    if (strLifeCorderSelect != "VUVI") return 0;
    double right = 0;
    run.step([&] { right = weightLabelsLeft(c, wmax, weightScaleOf(wmax, wmin)) - kTargetLineGap; });
    return right;
}

// Prints the weight scale's unit and labels, adding the labels' ink to `inks`;
// the labels' leftmost left edge.
double printWeightLabels(kit::SectionRun& run, platform::Canvas& c, const Week_Offset& off, float wmax,
                         const Weight_Scale& scale, Clear_Boxes& inks) {
    double leftmost = kWeightTextRight + off.dx;
    const auto label = [&](double y, const QString& text) {
        const double x = kWeightTextRight + off.dx - c.TextWidth(text);
        leftmost = std::min(leftmost, x);
        Print_Text_At(c, x, y, text);
        if (const std::optional<QRectF> ink = c.TextInk(text); ink && !ink->isEmpty())
            inks.push_back(ink->translated(x, y));
    };
    // The background's title bar names the energy scale alone (one picture serves
    // every pedometer kind); the weight scale's unit goes at the bar's right end.
    run.step([&] {
        const double size = c.FontSize();
        const platform::VbColor colour = c.ForeColor();
        c.SetFontSize(5.5);
        c.SetForeColor(vbRGB(255, 255, 255));
        const QString unit = GetString_ofINI("INI_SHEET_BACKGROUND", "strWeightLegend", "weight (kg)");
        Print_Text_At(c, kWeightLegendRight - c.TextWidth(unit), 191.9, unit);
        c.SetFontSize(size);
        c.SetForeColor(colour);
    });
    run.step([&] { label(236.25 + off.dy, "0"); });
    for (const Weight_Label& l : kWeightLabels)
        run.step([&] { label(l.y + off.dy, weightLabelText(wmax, scale, l)); });
    return leftmost;
}

void drawAeeAndWeight(const char* name, const LifeCorder_Period& p, bool printer) {
    platform::Canvas& c = printer ? Sheet_Printer() : LifeCorder_Target();
    kit::SectionRun run(name, &c);
    const Week_Paint& paint = !printer ? kAeeScreen : tfResultPrintColor ? kAeePrinter : kAeePrinterGrey;
    const Week_Offset& off = offsetHere(paint.offsets);
    Week_Span span;
    bool ok = run.step([&] {
        setWeekFont(c);
        span = weekSpanOf(p);
    });
    exportSpan(run, kAeeGraph, paint, span, ok);
    if (!ok) return;
    const float wmax = Get_Max_Min_LifeCorder_Weight(p.strMemberID, p.strCPUNo, span.start, span.last, true);
    const float wmin = Get_Max_Min_LifeCorder_Weight(p.strMemberID, p.strCPUNo, span.start, span.last, false);
    std::optional<Week_Rows> rows;
    run.step([&] { rows = readWeekDays(kAeeGraph, p, span); });
    if (!rows || rows->days.empty()) return;
    const int n = static_cast<int>(rows->days.size());
    const Week_Columns cols = columnsOf(n, weekColumnsRight(run, c, wmax, wmin));

    const bool weight = strLifeCorderSelect == "VUVI";
    const Weight_Scale wscale = weightScaleOf(wmax, wmin);
    // The target line stops short of the weight labels, which stand at its end;
    // the values keep clear of the labels (a month's last value is wider than its bar).
    double targetRight = kTargetLineRight + off.dx;
    Clear_Boxes keepOff{QRectF(QPointF(0, kGraphTop - 4), QPointF(210, kGraphTop))};
    if (weight)
        targetRight = std::min(targetRight, printWeightLabels(run, c, off, wmax, wscale, keepOff) - kTargetLineGap);

    std::array<int32_t, 5> s{};
    run.step([&] {
        s = aeeScaleOf(Get_Max_AEE_VALUE(p.strMemberID, p.strCPUNo, span.start, span.last), rows->target);
    });
    printWeekScale(run, c, kAeeGraph, s, off.dx + off.sx, off.dy);

    const auto top = [&](int32_t v) { return Get_AEE_Graph_Y_Position(v, s[0], s[1], s[2], s[3], s[4]); };
    constexpr platform::VbColor kWeightGrey = vbRGB(75, 75, 75);
    // The weight points (no country offset), worked out before the columns.
    std::vector<QPointF> points;
    if (weight)
        run.step([&] {
            for (int i = 1; i <= n; ++i) {
                const float w = rows->days[static_cast<size_t>(i - 1)].weight;
                points.emplace_back(11.3 + cols.p * i,
                                    wscale.flat ? 207
                                                : Get_WEIGHT_Graph_Y_Position(w, wscale.upper, wscale.lower,
                                                                              wscale.middle));
            }
        });
    if (points.size() != rows->days.size()) points.clear();  // none after an error
    const int16_t fillStyle = c.FillStyle();
    const platform::VbColor fillColor = c.FillColor();
    const auto weightPoint = [&](int i, const Week_Day&) {
        const QPointF& at = points[static_cast<size_t>(i - 1)];
        c.SetFillStyle(platform::vbFSSolid);
        c.SetFillColor(kWeightGrey);
        c.Circle(at.x(), at.y(), 0.5, kWeightGrey);
    };
    // The target line is drawn after the columns; the values keep clear of it, of
    // the weight points, of the bars and of the title bar.
    if (rows->target != 0)
        run.step([&] {
            const double y = top(rows->target) + off.dy;
            Add_Clear_Rule(keepOff, 11.3 + off.dx, y, targetRight, y);
        });
    for (int i = 1; i <= n; ++i)
        if (const int32_t v = rows->days[static_cast<size_t>(i - 1)].value; v != 0)
            run.step([&] {
                const double from = std::min<double>(top(v), kAeeGraph.foot);
                keepOff.emplace_back(QPointF(cols.x(i) + off.dx, from + off.dy),
                                     QPointF(cols.x(i) + cols.w + off.dx, kAeeGraph.foot + off.dy));
            });
    // (a point a little larger than it is drawn: a value just under it reads as cut by it)
    for (const QPointF& at : points) keepOff.emplace_back(at - QPointF(0.7, 0.7), at + QPointF(0.7, 0.7));
    const size_t strokes = keepOff.size();
    drawWeekColumns(run, c, kAeeGraph, paint, off, *rows, cols, rows->target, top,
                    !points.empty() ? std::function<void(int, const Week_Day&)>(weightPoint) : nullptr, keepOff,
                    kValueShift);
    c.SetFillStyle(fillStyle);
    c.SetFillColor(fillColor);
    // The weight line joins the points, breaking off round the values that stand on it.
    const std::span<const QRectF> values = std::span<const QRectF>(keepOff).subspan(strokes);
    for (size_t k = 1; k < points.size(); ++k)
        run.step([&] {
            Line_Clear(c, points[k - 1].x(), points[k - 1].y(), points[k].x(), points[k].y(), kWeightGrey, values);
        });

    if (rows->target != 0)
        run.step([&] {
            const double y = top(rows->target) + off.dy;
            c.SetDrawStyle(platform::vbDot);
            c.Line(11.3 + off.dx, y, targetRight, y, paint.targetLine);
        });
    if (paint.exports)
        run.step([&] {
            Lifecorder_Data_For_Interface.set(Lifecorder_Field::target_aee, QString::number(rows->target));
        });
}

// ---- step counts ----

struct Gap_Row {
    int32_t upTo, gap;
};
constexpr Gap_Row kGaps[] = {
    {900, 200},     {1100, 250},    {2250, 500},    {4500, 1000},   {9000, 2000},   {13500, 3000},  {18000, 4000},
    {22500, 5000},  {27000, 6000},  {31000, 7000},  {36000, 8000},  {40000, 9000},  {45000, 10000}, {49500, 11000},
    {54000, 12000}, {58000, 13000}, {63000, 14000}, {67000, 15000}, {72000, 16000}, {75000, 17000}, {81000, 18000},
    {85000, 19000}, {90000, 20000}, {94000, 21000}, {98000, 22000}, {102000, 23000}, {106000, 24000},
    {110000, 25000}};

// The scale's gap by the largest count; 0 above the table (every value 0).
int32_t stepGapOf(int32_t largest) {
    for (const Gap_Row& r : kGaps)
        if (largest <= r.upTo) return r.gap;
    return 0;
}

void drawStepCounts(const char* name, const LifeCorder_Period& p, bool printer) {
    platform::Canvas& c = printer ? Sheet_Printer() : LifeCorder_Target();
    kit::SectionRun run(name, &c);
    const Week_Paint& paint = !printer ? kStepScreen : tfResultPrintColor ? kStepPrinter : kStepPrinterGrey;
    const Week_Offset& off = offsetHere(paint.offsets);
    Week_Span span;
    bool ok = run.step([&] { span = weekSpanOf(p); });
    exportSpan(run, kStepGraph, paint, span, ok);
    int32_t g = 0;
    if (ok) {
        const int32_t largest = Get_Max_Step_Count(p.strMemberID, p.strCPUNo, span.start, span.last);
        // The scale is printed in the font the graph above left on the target.
        if (largest != 0) {
            g = stepGapOf(largest);
            ok = printWeekScale(run, c, kStepGraph, {5 * g, 4 * g, 3 * g, 2 * g, g}, off.dx, off.dy);
        }
    }
    if (!ok) return;
    std::optional<Week_Rows> rows;
    run.step([&] { rows = readWeekDays(kStepGraph, p, span); });
    if (!rows || rows->days.empty()) return;
    run.step([&] {
        c.SetDrawStyle(platform::vbSolid);
        setWeekFont(c);
    });
    const auto top = [g](int32_t v) {
        return Get_StepCount_Graph_Y_Position_Step_Count(v, 5 * g, 4 * g, 3 * g, 2 * g, g, g);
    };
    double right = 0;
    if (strLifeCorderSelect == "VUVI")
        right = weekColumnsRight(run, c, Get_Max_Min_LifeCorder_Weight(p.strMemberID, p.strCPUNo, span.start, span.last, true),
                                 Get_Max_Min_LifeCorder_Weight(p.strMemberID, p.strCPUNo, span.start, span.last, false));
    Clear_Boxes keepOff;
    drawWeekColumns(run, c, kStepGraph, paint, off, *rows, columnsOf(static_cast<int>(rows->days.size()), right), 0,
                    top, nullptr, keepOff);
}

}  // namespace

int32_t Get_Max_AEE_VALUE(const QString& strMemberID, const QString& strCpuNo, const QDate& start,
                          const QDate& end) {
    const auto v = periodAggregate("Get_Max_AEE_VALUE", "MAX(lc_data_aee)", strMemberID, strCpuNo, start, end);
    return v ? weekWhole(*v).value_or(0) : 0;
}

float Get_Max_Min_LifeCorder_Weight(const QString& strMemberID, const QString& strCpuNo, const QDate& start,
                                    const QDate& end, bool tfMax) {
    const auto v = periodAggregate("Get_Max_Min_LifeCorder_Weight",
                                   tfMax ? "MAX(lc_data_weight)" : "MIN(lc_data_weight)", strMemberID, strCpuNo,
                                   start, end);
    return v ? weekReal(*v).value_or(0) : 0;
}

int32_t Get_Max_Step_Count(const QString& strMemberID, const QString& strCpuNo, const QDate& start,
                           const QDate& end) {
    const auto v =
        periodAggregate("Get_Max_Step_Count", "MAX(lc_data_step_count)", strMemberID, strCpuNo, start, end);
    return v ? weekWhole(*v).value_or(0) : 0;
}

namespace ModResultPrintLifeCorder {

void Picture_Print_AEE_And_Weight_Graph(const LifeCorder_Period& p) {
    drawAeeAndWeight("Picture_Print_AEE_And_Weight_Graph", p, false);
}
void REAL_Picture_Print_AEE_And_Weight_Graph(const LifeCorder_Period& p) {
    drawAeeAndWeight("REAL_Picture_Print_AEE_And_Weight_Graph", p, true);
}
void Picture_Print_Step_Count_Graph(const LifeCorder_Period& p) {
    drawStepCounts("Picture_Print_Step_Count_Graph", p, false);
}
void REAL_Picture_Print_Step_Count_Graph(const LifeCorder_Period& p) {
    drawStepCounts("REAL_Picture_Print_Step_Count_Graph", p, true);
}

}  // namespace ModResultPrintLifeCorder
