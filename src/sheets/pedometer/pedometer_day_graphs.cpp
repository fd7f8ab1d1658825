// The two single-day bands of the pedometer sheet: the period's day of the
// largest activity energy (upper band) and the day nearest its average (lower
// band). Both print the day's date, its steps, AEE and DEE on a grid placed by
// the text's length, the nine intensity levels as bars with their total, the
// event markers and the day's 24-hour strip; one table per band holds where.
#include "database/database_files.h"
#include "foundation/dates.h"
#include "foundation/export_records.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "sheets/pedometer/pedometer_sections.h"
#include "sheets/pedometer/pedometer_strip.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using platform::vbRGB;

// Where a band draws, and the export fields it fills on screen.
struct Day_Band {
    double dateY;                  // the "( date )" label
    std::array<double, 3> valueY;  // steps, AEE, DEE
    std::array<double, 9> levelY;  // the bars of levels 1 to 9
    double totalY;
    double markerRow;
    int16_t stripKind;
    Lifecorder_Field dateField, stepsField, aeeField, deeField, totalField, level1Field;
    bool totalFieldPlain;  // the total's field as a plain number text, else "#0.0"
};

constexpr Day_Band kMaxDayBand{
    .dateY = 97,
    .valueY = {103, 113, 123},
    .levelY = {135.8, 131.5, 127.1, 122.8, 118.4, 114.3, 109.9, 105.4, 101},
    .totalY = 133,
    .markerRow = 141,
    .stripKind = kLifeCorderStripMaxDay,
    .dateField = Lifecorder_Field::max_day_date,
    .stepsField = Lifecorder_Field::max_day_step_count,
    .aeeField = Lifecorder_Field::max_day_aee,
    .deeField = Lifecorder_Field::max_day_dee,
    .totalField = Lifecorder_Field::max_day_intensity_total,
    .level1Field = Lifecorder_Field::max_day_intensity1,
    .totalFieldPlain = false,
};

constexpr Day_Band kAverageDayBand{
    .dateY = 144,
    .valueY = {150, 160, 170},
    .levelY = {182.6, 178.3, 173.9, 169.6, 165.4, 161.1, 156.7, 152.4, 148},
    .totalY = 180,
    .markerRow = 187.5,
    .stripKind = kLifeCorderStripAverageDay,
    .dateField = Lifecorder_Field::avg_day_date,
    .stepsField = Lifecorder_Field::avg_day_step_count,
    .aeeField = Lifecorder_Field::avg_day_aee,
    .deeField = Lifecorder_Field::avg_day_dee,
    .totalField = Lifecorder_Field::avg_day_intensity_total,
    .level1Field = Lifecorder_Field::avg_day_intensity1,
    .totalFieldPlain = true,
};

// The right end of a level's value: the day frames end inside the printable
// width of an A4 sheet, so a bar of nearly all the minutes is cut short.
constexpr double kLevelTextRight = 202.4;

// The bars' colours by level group (1-3, 4-6, 7-9): in colour, and in greys.
constexpr std::array<platform::VbColor, 3> kLevelColours{vbRGB(57, 186, 164), vbRGB(242, 236, 60),
                                                         vbRGB(204, 75, 142)};
constexpr std::array<platform::VbColor, 3> kLevelGreys{vbRGB(230, 230, 230), vbRGB(201, 202, 201),
                                                       vbRGB(114, 113, 114)};

// Both bands' offset by country, on screen and on paper.
struct Offset {
    double dx = 0, dy = 0;
};
Offset bandOffset(bool printer) {
    if (Country_Is("JAPAN")) return {};
    if (Country_Is("CHINA")) return {printer ? 0.1 : 0.2, 0};
    if (Country_Is("ENGLISH") || Country_Is("GERMAN")) return {printer ? 0.6 : 0.2, 0.2};
    return {printer ? 0.45 : 0.2, 0.2};
}

QString faceName() {
    if (Country_Is("JAPAN")) return QStringLiteral("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return QStringLiteral("arial");
    return QStringLiteral("굴림");
}

void setFont(platform::Canvas& target, double size, bool bold) {
    target.SetFontName(faceName());
    target.SetFontSize(size);
    target.SetFontBold(bold);
}

// A date text of the sheet (ISO or the display format); invalid when none.
QDate dateOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
    return iso.isValid() ? iso : Read_Date_Text(t);
}

// The period's two ends: the sheet date (today when it is none) and 13 or 29 days before.
std::pair<QDate, QDate> periodOf(const ModResultPrintLifeCorder::LifeCorder_Period& p) {
    const QDate sheet = dateOf(p.strSheetDate);
    const QDate last = sheet.isValid() ? sheet : QDate::currentDate();
    return {last.addDays(p.tf15Day ? -13 : -29), last};
}

platform::Recordset openRows(const QString& sql, const platform::DbParams& params) {
    Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
    return objLifeCorderDB.OpenRecordset(sql, params);
}

// The x of a day value by its length; past five characters each one more
// starts 2 mm further left.
double valueX(qsizetype length) {
    static constexpr double kByLength[] = {162.5, 160.5, 158.5, 156.5, 155};
    if (length < 1) return kByLength[0];
    if (length <= 5) return kByLength[length - 1];
    return 155 - 2.0 * static_cast<double>(length - 5);
}

double totalX(qsizetype length) {
    static constexpr double kByLength[] = {162.5, 160.5, 158.5, 156.5, 155.5};
    if (length < 1) return kByLength[0];
    return kByLength[std::min<qsizetype>(length, 5) - 1];
}

QString wholeText(const platform::Recordset& rs, const char* column) {
    const platform::DbValue v = rs.Fields(column);
    return v.IsNull() ? QString() : platform::vbFormat(v.toDouble(), "###0");
}

// What a band draws with: target, offset, record (null on paper), colours.
struct Band_Run {
    kit::SectionRun& run;
    platform::Canvas& target;
    const Day_Band& band;
    Offset offset;
    bool printer;
    FixedFieldRecord* record;  // null on paper
    bool colour;               // level colours and marker in colour
};

void store(const Band_Run& b, Lifecorder_Field field, const QString& text) {
    if (b.record) b.record->setAt(static_cast<int>(field), text.trimmed());
}

void printDate(const Band_Run& b, const platform::Recordset& day) {
    b.run.step([&] {
        setFont(b.target, 8, true);
        const platform::DbValue v = day.Fields("lc_data_date");
        const QString date = v.IsNull() ? QString() : platform::vbFormatDate(v.toDate(), strDateFormat);
        Print_Text_At(b.target, 30 + b.offset.dx, b.band.dateY + b.offset.dy, "( " + date + " )");
        store(b, b.band.dateField, date);
    });
}

// Steps, AEE and DEE on the length grid; gives the DEE text as printed.
QString printValues(const Band_Run& b, const platform::Recordset& day) {
    static constexpr const char* kColumns[] = {"lc_data_step_count", "lc_data_aee", "lc_data_dee"};
    const std::array<Lifecorder_Field, 3> fields{b.band.stepsField, b.band.aeeField, b.band.deeField};
    b.run.step([&] { setFont(b.target, 9, false); });
    QString dee;
    for (size_t r = 0; r < 3; ++r)
        b.run.step([&] {
            const QString text = wholeText(day, kColumns[r]);
            Print_Text_At(b.target, valueX(text.size()) + b.offset.dx, b.band.valueY[r] + b.offset.dy, text);
            store(b, fields[r], text);
            if (r == 2) dee = text;
        });
    return dee;
}

// The nine levels: each level that holds minutes a bar of its share of the day
// (74 x 0.4 mm for the whole) with its hours beside it; then their total.
void drawLevels(const Band_Run& b, const platform::Recordset& day) {
    std::array<double, 9> n{};
    b.run.step([&] {
        for (size_t k = 0; k < 9; ++k) {
            const platform::DbValue v = day.Fields("lc_data_intensity" + QString::number(k + 1));
            n[k] = v.IsNull() ? 0 : v.toDouble();
        }
    });
    double all = 0;
    for (const double v : n) all += v;
    const double x0 = 172 + b.offset.dx;
    double total = 0;
    b.run.step([&] { setFont(b.target, 7, false); });
    for (int k = 8; k >= 0; --k) {
        if (n[static_cast<size_t>(k)] == 0) continue;
        b.run.step([&] {
            const double hours = n[static_cast<size_t>(k)] / 15;
            const QString text = platform::vbFormat(hours, "#0.0");
            // The bar's share of 29.6 mm, cut short where its value would run past
            // the day frame's right end (a level of nearly all the day's minutes).
            const double length = std::min(0.4 * 74 * n[static_cast<size_t>(k)] / all,
                                            kLevelTextRight - 1.5 - b.target.TextWidth(text) - x0);
            const double y = b.band.levelY[static_cast<size_t>(k)] + b.offset.dy;
            const platform::VbColor fill = (b.colour ? kLevelColours : kLevelGreys)[static_cast<size_t>(k / 3)];
            b.target.LineFilledBox(x0, y, x0 + length, y + 3, fill);
            b.target.LineBox(x0, y, x0 + length, y + 3, platform::vbBlack);
            Print_Text_At(b.target, x0 + length + 1.5, y, text);
            store(b, static_cast<Lifecorder_Field>(static_cast<int>(b.band.level1Field) + k), text);
            total += std::round(hours * 10) / 10;
        });
    }
    b.run.step([&] {
        total = std::round(total * 10) / 10;
        setFont(b.target, 9, false);
        const QString text = platform::vbFormat(total, "##0.0");
        Print_Text_At(b.target, totalX(text.size()) + b.offset.dx, b.band.totalY + b.offset.dy, text);
        store(b, b.band.totalField, b.band.totalFieldPlain ? platform::vbCStr(total) : platform::vbFormat(total, "#0.0"));
    });
}

void markers(const Band_Run& b, const platform::Recordset& day) {
    LifeCorder_Event_Markers(b.run, b.target, day, b.band.markerRow, b.offset.dx, b.offset.dy, b.colour);
}

void strip(const Band_Run& b, platform::Recordset& day) {
    b.run.step([&] {
        b.printer ? REAL_LifeCorder_24Hours_Graph_Display_Data(day, b.band.stripKind)
                  : LifeCorder_24Hours_Graph_Display_Data(day, b.band.stripKind);
    });
}

const char* const kDayColumns = "*";

// The maximum-energy day: among the period's days of 50 steps or more, the
// newest of those with the largest AEE.
void drawMaxDay(const char* name, platform::Canvas& target, const ModResultPrintLifeCorder::LifeCorder_Period& p,
                bool printer) {
    kit::SectionRun run(name, &target);
    const Band_Run b{run,     target, kMaxDayBand, bandOffset(printer),
                     printer, printer ? nullptr : &Lifecorder_Data_For_Interface, !printer || tfResultPrintColor};
    run.step([&] { target.SetFillStyle(platform::vbFSTransparent); });
    platform::Recordset day;
    const bool read = run.step([&] {
        const auto [start, last] = periodOf(p);
        const QString where = "lc_data_torvanel_id = ? AND lc_data_cpu_no = ? AND lc_data_date BETWEEN ? AND ? "
                              "AND lc_data_step_count >= 50";
        const QString id = p.strMemberID.trimmed(), cpu = p.strCPUNo.trimmed();
        day = openRows(QString("SELECT %1 FROM life_corder_record_data WHERE %2 AND lc_data_aee = "
                               "(SELECT MAX(lc_data_aee) FROM life_corder_record_data WHERE %2) "
                               "ORDER BY lc_data_date DESC, simple_index DESC LIMIT 1")
                           .arg(kDayColumns, where),
                       {id, cpu, start, last, id, cpu, start, last});
    });
    if (!read || !day.IsOpen() || day.IsEOF()) return;
    printDate(b, day);
    printValues(b, day);
    markers(b, day);
    drawLevels(b, day);
    strip(b, day);
}

// The day nearest the period's average AEE (the typical day of the pedometer's
// number work), with the hand-over to the analyser pages on screen.
void drawAverageDay(const char* name, platform::Canvas& target, const ModResultPrintLifeCorder::LifeCorder_Period& p,
                    bool printer, int32_t memberIndex, platform::Recordset* rsMember) {
    kit::SectionRun run(name, &target);
    const Band_Run b{run,     target, kAverageDayBand, bandOffset(printer),
                     printer, printer ? nullptr : &Lifecorder_Data_For_Interface, !printer || tfResultPrintColor};
    const bool handOver = !printer && rsMember && !tfLifeCorderFirstDraw;
    LifeCorder_Typical_Day typical;
    run.step([&] {
        typical = Get_LifeCorder_Typical_Day(name, p.strMemberID, p.strCPUNo, p.strSheetDate, p.tf15Day,
                                             p.strFirstDate, p.strLastDate);
    });
    if (!typical.formed) return;
    if (typical.average == 0) {
        for (const double y : {150, 160, 170, 180})
            run.step([&] { Print_Text_At(target, 162.5 + b.offset.dx, y + b.offset.dy, "0"); });
        if (handOver) ModResultPrintLifeCorder::LifeCorder_Hand_Over_No_Average_Day(run, memberIndex, *rsMember);
        return;
    }
    platform::Recordset chosen;
    if (!run.step([&] {
            chosen = openRows(QString("SELECT %1 FROM life_corder_record_data WHERE simple_index = ?").arg(kDayColumns),
                              {typical.key});
        }) ||
        chosen.IsEOF())
        return;
    printDate(b, chosen);
    QDate date;
    run.step([&] { date = chosen.Fields("lc_data_date").toDate(); });
    strip(b, chosen);
    platform::Recordset day;
    if (!run.step([&] {
            day = openRows(QString("SELECT %1 FROM life_corder_record_data WHERE lc_data_torvanel_id = ? AND "
                                   "lc_data_cpu_no = ? AND lc_data_date = ? ORDER BY simple_index LIMIT 1")
                               .arg(kDayColumns),
                           {p.strMemberID.trimmed(), p.strCPUNo.trimmed(), date});
        }) ||
        day.IsEOF())
        return;
    const QString dee = printValues(b, day);
    if (handOver) ModResultPrintLifeCorder::LifeCorder_Hand_Over_Chosen_Day(run, dee, memberIndex, *rsMember);
    markers(b, day);
    drawLevels(b, day);
}

}  // namespace

namespace ModResultPrintLifeCorder {

void Picture_Print_LifeCorder_Max_DEE_Graph(const LifeCorder_Period& p) {
    drawMaxDay("Picture_Print_LifeCorder_Max_DEE_Graph", LifeCorder_Target(), p, false);
}
void REAL_Picture_Print_LifeCorder_Max_DEE_Graph(const LifeCorder_Period& p) {
    drawMaxDay("REAL_Picture_Print_LifeCorder_Max_DEE_Graph", Sheet_Printer(), p, true);
}
void Picture_Print_LifeCorder_Average_Graph(const LifeCorder_Period& p, int32_t lngMemberIndex,
                                            platform::Recordset& rsMember) {
    drawAverageDay("Picture_Print_LifeCorder_Average_Graph", LifeCorder_Target(), p, false, lngMemberIndex,
                   &rsMember);
}
void REAL_Picture_Print_LifeCorder_Average_Graph(const LifeCorder_Period& p) {
    drawAverageDay("REAL_Picture_Print_LifeCorder_Average_Graph", Sheet_Printer(), p, true, 0, nullptr);
}

}  // namespace ModResultPrintLifeCorder
