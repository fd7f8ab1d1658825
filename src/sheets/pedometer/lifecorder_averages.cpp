/*
 * Finds the day of a 14-day or 30-day window whose AEE lies nearest the window's average, reads
 * that day's DEE, and turns pedometer and weight values into heights on the sheet's graphs. The
 * DEE function first calls the typical-day search, which loads candidates from the LifeCorder
 * database, averages them and picks one; when no day meets the average exactly, the ranking also
 * goes into a shared grid. The graph functions need nothing from that search: apart from a log
 * entry they work on their arguments alone. The last function hands the DEE function to a sheet
 * port and has to run before the port can reach it.
 */
#include "sheets/pedometer/lifecorder_averages.h"

#include "database/database_files.h"
#include "foundation/dates.h"
#include "foundation/interface_state.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// A candidate day of the average.
struct Candidate {
    qint64 key = 0;  // simple_index
    QDate date;
    // Kept apart from aee because 0 is also a real AEE: a day without one stays a candidate but
    // takes no part in the average.
    bool hasAee = false;
    qint64 aee = 0;
};

// A date text as the program writes dates; invalid when it is none.
QDate dateOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    // Only the first ten characters are tried as ISO, so "2024-03-05 10:20" gives 5 March 2024;
    // other forms go to Read_Date_Text.
    const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
    return iso.isValid() ? iso : Read_Date_Text(t);
}

double round2(double value) { return platform::vbRound(value, 2); }

// A stored number as the 32-bit value its column holds; none for one outside
// that range (a text or real number of the file that is no such value).
std::optional<int32_t> longField(const platform::DbValue& value) {
    if (value.IsNull()) return std::nullopt;
    const double real = value.toDouble();
    // The range is tested on the real number first, then again on the whole number, so the cast at
    // the end cannot change the value.
    if (!std::isfinite(real) || real < INT32_MIN || real > INT32_MAX) return std::nullopt;
    const qint64 whole = value.toLong();
    if (whole < INT32_MIN || whole > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(whole);
}

// One band of a graph: the value's place between its lower and upper line.
float bandPosition(double value, double lowerValue, double divisor, double lowerLine, double upperLine) {
    const double height = round2(std::abs(lowerLine - upperLine));
    const double offset = divisor == 0 ? 0 : round2(height * (value - lowerValue) / divisor);
    return static_cast<float>(lowerLine - offset);
}

// A day's distance from the average; a day without AEE ranks last.
qint64 distanceOf(const Candidate& c, qint64 average) { return c.hasAee ? std::llabs(c.aee - average) : LLONG_MAX; }

// The interface drawing and the result page each have their own grid, and the flag decides which
// one the ranking overwrites.
platform::FlexGrid* workTable() {
    return tfResultDrawForInterface ? frmTorvanel.GridApproximationForLifeCorder : pResultPageApproximationGrid;
}

// The candidates ranked by distance to the average, then by row key; the
// ranking is written into the work table.
std::vector<Candidate> rankByDistance(std::vector<Candidate> days, qint64 average) {
    const auto distance = [average](const Candidate& c) { return distanceOf(c, average); };
    std::stable_sort(days.begin(), days.end(), [&](const Candidate& a, const Candidate& b) {
        if (distance(a) != distance(b)) return distance(a) < distance(b);
        return a.key < b.key;
    });
    if (platform::FlexGrid* grid = workTable()) {
        grid->Clear();
        grid->setFixedRows(0);
        grid->setFixedCols(0);
        grid->setCols(5);
        grid->setRows(static_cast<int>(days.size()));
        for (int r = 0; r < static_cast<int>(days.size()); ++r) {
            const Candidate& c = days[static_cast<size_t>(r)];
            grid->setTextMatrix(r, 0, c.hasAee ? QString::number(distance(c)) : QString());
            grid->setTextMatrix(r, 1, QString::number(c.key));
            grid->setTextMatrix(r, 2, c.date.toString(Qt::ISODate));
            grid->setTextMatrix(r, 3, c.hasAee ? QString::number(c.aee) : QString("99999"));
            grid->setTextMatrix(r, 4, QString::number(average));
        }
    }
    return days;
}

// The chosen day: the latest of those exactly on the average, else the nearest
// (of equally near ones, the highest row key).
Candidate chosenDay(const std::vector<Candidate>& days, qint64 average) {
    const Candidate* exact = nullptr;
    for (const Candidate& c : days)
        if (c.hasAee && c.aee == average && (!exact || c.date > exact->date)) exact = &c;
    if (exact) return *exact;
    const std::vector<Candidate> ranked = rankByDistance(days, average);
    // Equal distances stand in rising key order, so the last of the leading ties has the highest
    // key. With average 200, AEE 190 (key 5) and AEE 210 (key 9) are both 10 away, and key 9 wins.
    size_t i = 0;
    while (i + 1 < ranked.size() && distanceOf(ranked[i + 1], average) == distanceOf(ranked[i], average)) ++i;
    return ranked[i];
}

}  // namespace

LifeCorder_Typical_Day Get_LifeCorder_Typical_Day(const char* logName, const QString& strMemberID,
                                                  const QString& strCpuNo, const QString& strDate, bool tf15Day,
                                                  const QString& strFirstDate, const QString& strLastDate) {
    LifeCorder_Typical_Day typical;
    const QDate firstRecorded = dateOf(strFirstDate);
    if (!firstRecorded.isValid()) return typical;
    const QDate sheetDate = dateOf(strDate);
    const QDate end = sheetDate.isValid() ? sheetDate : QDate::currentDate();
    // BETWEEN includes both ends, so -29 gives 30 dates and -13 gives 14.
    const QDate start = end.addDays(tf15Day ? -13 : -29);
    const QDate lastGiven = dateOf(strLastDate);
    const QDate lastRecorded = lastGiven.isValid() ? lastGiven : QDate::currentDate();
    try {
        const QString sql =
            "SELECT simple_index, lc_data_date, lc_data_aee FROM life_corder_record_data "
            "WHERE lc_data_torvanel_id = ? AND lc_data_cpu_no = ? AND lc_data_step_count >= 50 "
            "AND lc_data_date BETWEEN ? AND ? AND lc_data_date <> ? AND lc_data_date <> ? "
            "ORDER BY lc_data_aee, lc_data_date";
        // The values follow the order of the question marks in the query. The first and last
        // recorded days are passed last, as the two dates the query leaves out.
        const platform::DbParams params = {strMemberID.trimmed(), strCpuNo.trimmed(), start, end, firstRecorded,
                                           lastRecorded};
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        std::vector<Candidate> days;
        qint64 sum = 0, counted = 0;
        for (platform::Recordset rs = objLifeCorderDB.OpenRecordset(sql, params); !rs.IsEOF(); rs.MoveNext()) {
            // An AEE outside the column's 32 bits counts as none, so the sum and
            // the distances stay within their range.
            const std::optional<int32_t> aee = longField(rs.Fields("lc_data_aee"));
            Candidate c{rs.Fields("simple_index").toLong(), rs.Fields("lc_data_date").toDate(), aee.has_value(),
                        aee.value_or(0)};
            if (c.hasAee) {
                sum += c.aee;
                ++counted;
            }
            days.push_back(c);
        }
        // Set once the query has been read, even when it found no day, so a caller can tell an
        // empty window from a missing first date or a database error.
        typical.formed = true;
        if (counted == 0) return typical;
        // Days without AEE are not in the divisor: 500, 610 and 700 beside one empty day give 1810
        // / 3, rounded to 603. An average of 0 ends the search without a chosen day.
        typical.average = static_cast<qint64>(platform::vbRound(static_cast<double>(sum) / counted));
        if (typical.average == 0) return typical;
        const Candidate chosen = chosenDay(days, typical.average);
        typical.key = chosen.key;
        typical.date = chosen.date;
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(logName, Error_Text(e.number, e.description));
        // Clears whatever was already filled in, formed included, so a failed read never returns
        // half a result.
        typical = {};
    }
    return typical;
}

int32_t Get_DATA_DEE_LifeCorder_Average_Graph(const QString& strMemberID, const QString& strCpuNo,
                                              const QString& strDate, bool tf15Day, const QString& strFirstDate,
                                              const QString& strLastDate) {
    const char* const name = "Get_DATA_DEE_LifeCorder_Average_Graph";
    Fill_LogSave("FUNCTIOM", name, 4);
    const LifeCorder_Typical_Day typical =
        Get_LifeCorder_Typical_Day(name, strMemberID, strCpuNo, strDate, tf15Day, strFirstDate, strLastDate);
    // A nonzero average means a day was chosen, so typical.date is set for the query below.
    if (typical.average == 0) return 0;
    try {
        const QString deeSql = "SELECT lc_data_dee FROM life_corder_record_data "
                               "WHERE lc_data_torvanel_id = ? AND lc_data_cpu_no = ? AND lc_data_date = ? LIMIT 1";
        const platform::DbParams deeParams = {strMemberID.trimmed(), strCpuNo.trimmed(), typical.date};
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(deeSql, deeParams), 1);
        const platform::Recordset dee = objLifeCorderDB.OpenRecordset(deeSql, deeParams);
        // No row, a null and a value outside 32 bits all give 0, the same answer as no typical
        // day.
        return dee.IsEOF() ? 0 : longField(dee.Fields("lc_data_dee")).value_or(0);
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        return 0;
    }
}

float Get_LifeCorder_Activity_YPosition(float sngIntensity) {
    Fill_LogSave("FUNCTIOM", "Get_LifeCorder_Activity_YPosition", 4);
    struct Level {
        float intensity, position;
    };
    // The exact comparison below works because 0.5 and the whole numbers are exact in a float, and
    // Get_LifeCorder_Activity_Intensity returns just these. Another intensity, such as 1.5, gets
    // the position of 0.
    static constexpr Level kLevels[] = {{0, 139},     {0.5f, 137.1f}, {1, 135.3f}, {2, 131.2f},
                                        {3, 127.3f},  {4, 123.7f},    {5, 119.7f}, {6, 116},
                                        {7, 111.8f},  {8, 107.9f},    {9, 104.3f}};
    for (const Level& l : kLevels)
        if (l.intensity == sngIntensity) return l.position;
    return 139;
}

float Get_AEE_Graph_Y_Position(int32_t v, int32_t first, int32_t second, int32_t third, int32_t fourth,
                               int32_t fifth) {
    Fill_LogSave("FUNCTIOM", "Get_AEE_Graph_Y_Position", 4);
    // The band widths in 64 bits: limits far apart do not overflow.
    const auto width = [](int32_t upper, int32_t lower) { return static_cast<double>(int64_t{upper} - lower); };
    // The limits must fall from first to fifth, since the first test that holds picks the band.
    // With fifth at 100, a value of 50 lies half way up the 8 mm band, at 234.25; a value above
    // first stays on the top line.
    if (v <= fifth) return bandPosition(v, 0, fifth, 238.25, 230.25);
    if (v <= fourth) return bandPosition(v, fifth, width(fourth, fifth), 230.25, 222.6);
    if (v <= third) return bandPosition(v, fourth, width(third, fourth), 222.6, 214.75);
    if (v <= second) return bandPosition(v, third, width(second, third), 214.75, 207);
    if (v <= first) return bandPosition(v, second, width(first, second), 207, 199.3);
    return 199.3f;
}

float Get_WEIGHT_Graph_Y_Position(float sngWeight, float sngMax, float sngMin, float sngMiddle) {
    Fill_LogSave("FUNCTIOM", "Get_WEIGHT_Graph_Y_Position", 4);
    // The three scale values are answered before the formula because it rounds to whole
    // millimetres: the maximum would come out as 222.6 - 16 = 206.6, off its line at 207.
    if (sngWeight == sngMax) return 207;
    if (sngWeight == sngMiddle) return 214.75f;
    if (sngWeight == sngMin) return 222.6f;
    const double range = round2(std::abs(static_cast<double>(sngMax) - sngMin));
    // A scale without range: above it on the top line, below it on the bottom line.
    if (range == 0) return sngWeight > sngMax ? 207.0f : 222.6f;
    // On a scale from 60 to 80, a weight of 75 gives 15.6 * 15 / 20 = 11.7, rounded to 12, and so
    // 210.6.
    const double millimetres = std::round(15.6 * (static_cast<double>(sngWeight) - sngMin) / range);
    return static_cast<float>(222.6 - millimetres);
}

float Get_StepCount_Graph_Y_Position_Step_Count(int32_t v, int32_t first, int32_t second, int32_t third,
                                                int32_t fourth, int32_t fifth, int32_t gap) {
    Fill_LogSave("FUNCTIOM", "Get_StepCount_Graph_Y_Position_Step_Count", 4);
    // Values above the scale are held on the top line, so the last return below only meets values
    // from second to first.
    if (v > first || v > 100000) return 249.2f;
    // Every band divides by the same gap, so the limits have to stand one gap apart. With limits
    // 2000 to 10000 and gap 2000, 5000 steps lie half way between 272.5 and 264.9, at 268.7.
    if (v <= fifth) return bandPosition(v, 0, gap, 288, 280.3);
    if (v <= fourth) return bandPosition(v, fifth, gap, 280.3, 272.5);
    if (v <= third) return bandPosition(v, fourth, gap, 272.5, 264.9);
    if (v <= second) return bandPosition(v, third, gap, 264.9, 257);
    return bandPosition(v, second, gap, 257, 249.2);
}

float Get_LifeCorder_Activity_Intensity(int16_t intLevel) {
    Fill_LogSave("FUNCTIOM", "Get_LifeCorder_Activity_Intensity", 4);
    if (intLevel == 1) return 0.5f;
    // Code 1 is the half step, so later codes run one ahead of their intensity: 2 gives 1 and 10
    // gives 9. Code 0 and codes outside the range give 0.
    if (intLevel >= 2 && intLevel <= 10) return static_cast<float>(intLevel - 1);
    return 0;
}

int16_t Get_LifeCorder_ReActivity_Intensity(const QString& strIntensity) {
    Fill_LogSave("FUNCTIOM", "Get_LifeCorder_ReActivity_Intensity", 4);
    // The place in this table is the code, the reverse of Get_LifeCorder_Activity_Intensity, so
    // the order must not change. The text must match exactly: "1.0" finds nothing and gives 15,
    // which is no level's code.
    static const QString kTexts[] = {"0", "0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int16_t code = 0; code <= 10; ++code)
        if (strIntensity == kTexts[code]) return code;
    return 15;
}

void Connect_Pedometer_Sheet_Port() { Sheet_Pedometer_Average_DEE = Get_DATA_DEE_LifeCorder_Average_Graph; }
