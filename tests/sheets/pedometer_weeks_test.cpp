// The pedometer sheet's two day-by-day graphs: activity energy with the target
// line and the weight line, and step counts, on the recording canvas.
#include "layout_check.h"
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/settings_values.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pedometer/pedometer_sections.h"
#include "sheets/pedometer/pedometer_week_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ModResultPrintLifeCorder;
using platform::CanvasOp;
using platform::vbRGB;

namespace {

// An energy bar takes its colour from the day's target: a day that equals the target already
// counts as reached.
constexpr platform::VbColor kBelow = vbRGB(214, 182, 169), kAtOrAbove = vbRGB(235, 135, 179);
// Colours of the step bars and of the weight series. On black-and-white paper the step bars are
// expected in grey instead.
constexpr platform::VbColor kSteps = vbRGB(63, 171, 212), kWeight = vbRGB(75, 75, 75);

// X(i) and the bar width of n columns, as the layout gives them.
double barWidth(int n) { return std::round(190.0 / (2 * n + 1) * 100) / 100; }
// n bars and the n + 1 gaps round them share 190 mm in equal widths, starting at x 11.3. For n = 5
// the width is 190 / 11 = 17.27, so column 1 starts at 28.57 and column 5 at 11.3 + 9 x 17.27 =
// 166.73. i counts from 1.
double columnX(int i, int n) { return 11.3 + barWidth(n) * (2 * i - 1); }

// Stores days for one member and one pedometer, draws the graphs and reads back the canvas and the
// export record. The Picture_Print functions draw on the sheet's target and fill the record; the
// REAL_ ones draw on the printer canvas and leave the record blank. Settings, canvases and record
// are shared state, so tests with several cases clear the canvas, and where it matters the record,
// before each one.
class PedometerWeeks : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        // The order must follow the members of the struct below: kind, short date, separator,
        // colour.
        kept = {strLifeCorderSelect, strShortDateFormat, strDateSeparator, tfResultPrintColor};
        // The day labels under the columns take their weekday names from this file, as in "4/6
        // Sat".
        writeLanguageIni("[WEEK_DAY]\r\nstrSunday=Sun\r\nstrMonday=Mon\r\nstrTuesday=Tue\r\nstrWednesday=Wed\r\n"
                         "strThursday=Thu\r\nstrFriday=Fri\r\nstrSaturday=Sat\r\n");
        strMultiCountry = "JAPAN";  // no offsets
        // With this kind there is no weight scale or line; the tests that need them switch to
        // "VUVI".
        strLifeCorderSelect = "VANTU";
        strShortDateFormat = "yyyy-mm-dd";
        strDateSeparator = "/";
        tfResultPrintColor = true;
        // The second canvas receives what the REAL_ functions print. The first is not looked at;
        // the screen graphs go to page, which is set as their target below.
        drawOn(unused, printer);
        page.SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.picLifeCorderResult = &page;
        // The pedometer that the days belong to. day() stores the same member and, unless told
        // otherwise, the same device number.
        objLifeCorderDB.Execute("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no) VALUES ('000123', 'A12345')");
        // Several tests expect a field to be blank, so the record must not carry values from an
        // earlier test.
        Lifecorder_Data_For_Interface_INIT();
    }
    // The four settings are process-wide and go back before the base class cleans up.
    void TearDown() override {
        strLifeCorderSelect = kept.kind;
        strShortDateFormat = kept.shortDate;
        strDateSeparator = kept.separator;
        tfResultPrintColor = kept.color;
        SheetFixture::TearDown();
    }

    // A stored day of member 000123; a default DbParam stores Null.
    static void day(const QDate& date, platform::DbParam aee, platform::DbParam steps = 5000,
                    platform::DbParam weight = 70, platform::DbParam target = 300, const QString& cpu = "A12345") {
        // The bound values follow the column list and not the parameters of day(): the device
        // number comes first although it is the last parameter. By default a day has 5000 steps, a
        // weight of 70 and a target of 300.
        objLifeCorderDB.Execute(
            "INSERT INTO life_corder_record_data (linfo_index, lc_data_torvanel_id, lc_data_cpu_no, lc_data_date, "
            "lc_data_aee, lc_data_step_count, lc_data_weight, lc_data_target_aee) "
            "VALUES (1, '000123', ?, ?, ?, ?, ?, ?)",
            {cpu, date, aee, steps, weight, target});
    }
    static QDate april(int d) { return QDate(2013, 4, d); }
    // The sheet's period values for a sheet of 2013-04-19 (14 days: 04-06 to 04-19).
    static LifeCorder_Period period(bool tf15Day = true, const QString& sheetDate = "2013/04/19") {
        // The blanks round the two numbers are part of the test: the graphs find the stored rows
        // only if they trim them.
        return {" 000123 ", "A12345 ", sheetDate, tf15Day, "2013/03/01", sheetDate};
    }
    // Trimmed, so a field that holds nothing but blanks compares equal to "".
    static QString field(Lifecorder_Field f) { return Lifecorder_Data_For_Interface.get(f).trimmed(); }

    static std::vector<CanvasOp> boxes(const platform::RecordingCanvas& c) { return c.OpsOf(CanvasOp::FilledBox); }
    // The filled box with that corner; none when the canvas drew none there.
    static std::optional<CanvasOp> boxAt(const platform::RecordingCanvas& c, double x1, double y1) {
        // Returns the first box whose top left corner lies within 0.001 mm. For a bar that corner
        // is its left edge and its top, so a bar of the wrong height is reported as missing.
        for (const CanvasOp& op : boxes(c))
            if (std::abs(op.x1 - x1) < 0.001 && std::abs(op.y1 - y1) < 0.001) return op;
        return std::nullopt;
    }
    static void expectBox(const platform::RecordingCanvas& c, double x1, double y1, double x2, double y2,
                          platform::VbColor color) {
        const std::optional<CanvasOp> op = boxAt(c, x1, y1);
        // The dump lists what was drawn instead. The assertion also leaves the helper before op is
        // used.
        ASSERT_TRUE(op) << "box at " << x1 << "," << y1 << "\n" << c.Dump().toStdString();
        EXPECT_NEAR(op->x2, x2, 0.001);
        EXPECT_NEAR(op->y2, y2, 0.001);
        EXPECT_EQ(op->color, color);
    }

    // page is the screen sheet and printer the paper; unused fills a place in drawOn().
    platform::RecordingCanvas page, printer, unused;
    struct {
        QString kind, shortDate, separator;
        bool color = true;
    } kept;
};

// A period is 14 or 30 days long and ends on the sheet date. When no row falls into it, both
// graphs draw nothing but still report the period they looked at.
TEST_F(PedometerWeeks, APeriodWithoutStoredDaysDrawsNothingAndExportsOnlyItsDates) {
    day(QDate(2013, 3, 1), 500);                       // before either period
    day(april(10), 500, 5000, 70, 300, "B99999");     // another pedometer
    // With this kind the weight scale and points would appear too if the graph went on without
    // days, so their absence is covered as well.
    strLifeCorderSelect = "VUVI";
    const QDate today = QDate::currentDate();
    // Both ends count: 04-19 minus 13 days is 04-06, and minus 29 days is 03-21. An empty sheet
    // date falls back to the current date.
    const struct {
        bool tf15Day;
        QString sheetDate, start, last;
    } cases[] = {
        {true, "2013/04/19", "2013-04-06", "2013-04-19"},
        {false, "2013/04/19", "2013-03-21", "2013-04-19"},
        {true, "", today.addDays(-13).toString(Qt::ISODate), today.toString(Qt::ISODate)},  // no date: today
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        page.Clear();
        // Otherwise the dates of the previous case would still stand in the record and could hide
        // a missing write.
        Lifecorder_Data_For_Interface_INIT();
        Picture_Print_AEE_And_Weight_Graph(period(c.tf15Day, c.sheetDate));
        Picture_Print_Step_Count_Graph(period(c.tf15Day, c.sheetDate));
        EXPECT_TRUE(page.Texts().isEmpty()) << page.Dump().toStdString();
        EXPECT_TRUE(boxes(page).empty());
        EXPECT_TRUE(page.OpsOf(CanvasOp::Ellipse).empty());
        // The record carries the dates in the form 2013-04-06, although the sheet date came in
        // with slashes.
        EXPECT_EQ(field(Lifecorder_Field::aee_graph_first_date), c.start);
        EXPECT_EQ(field(Lifecorder_Field::aee_graph_last_date), c.last);
        EXPECT_EQ(field(Lifecorder_Field::step_graph_first_date), c.start);
        EXPECT_EQ(field(Lifecorder_Field::step_graph_last_date), c.last);
        // The day count, the values and the target stay blank rather than 0, which separates "no
        // days" from "days of 0".
        for (Lifecorder_Field f : {Lifecorder_Field::aee_graph_days, Lifecorder_Field::aee_graph_values,
                                   Lifecorder_Field::target_aee, Lifecorder_Field::step_graph_days,
                                   Lifecorder_Field::step_graph_values})
            EXPECT_EQ(field(f), "");
    }
}

// While the largest day lies below the target, the target picks the scale; from the target upwards
// the largest day does. Target 300 with maximum 250 gives 500 down to 100 in steps of 100, while
// target 100 with maximum 150 gives 100 down to 20.
TEST_F(PedometerWeeks, EnergyScaleIsChosenByTheTargetBelowItElseByTheMaximum) {
    const struct {
        const char* what;
        // Stored with each day of the case; the scale is expected to follow it when the days stay
        // below it.
        int target;
        std::vector<int> aees;
        std::array<const char*, 5> scale;
    } cases[] = {
        {"target 300, maximum 250: by the target", 300, {250, 100}, {"500", "400", "300", "200", "100"}},
        {"target 1000, maximum 900: by the target", 1000, {900}, {"1250", "1000", "750", "500", "250"}},
        {"target 100, maximum 150: by the maximum", 100, {150, 20}, {"100", "80", "60", "40", "20"}},
        {"maximum 1600", 300, {1600}, {"2500", "2000", "1500", "1000", "500"}},
        {"maximum 1001", 300, {1001}, {"1750", "1400", "1050", "700", "350"}},
        {"maximum 5 at target 5", 5, {5}, {"5", "4", "3", "2", "1"}},
        {"maximum 1 without a target", 0, {1}, {"0", "0", "0", "0", "0"}},
        {"every day 0", 300, {0, 0}, {"500", "400", "300", "200", "100"}},
    };
    // The five scale labels from top to bottom. The distances are not quite equal, so the
    // positions are listed and not computed.
    constexpr double kY[] = {200.3, 206, 213.75, 221.6, 229.25};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // day() only adds rows, so a larger value from the last case would otherwise pick the
        // scale.
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        // Days from 04-10 on lie inside the 14 days that end on 04-19.
        for (size_t i = 0; i < c.aees.size(); ++i) day(april(10 + static_cast<int>(i)), c.aees[i], 5000, 70, c.target);
        Picture_Print_AEE_And_Weight_Graph(period());
        // The foot of the scale has its "0" in each case, whatever the five labels above it read.
        std::vector<Mark> marks{{"0", 9, 237.25}};
        for (size_t k = 0; k < 5; ++k) {
            const QString text = c.scale[k];
            // Right-aligned by counting 1 mm per character: "500" starts at 7 and "1250" at 6.
            marks.push_back({text, 10.0 - text.size(), kY[k]});  // 5 characters at 5 ... 1 at 9
        }
        expectTexts(page, marks);
    }
}

// Values between two scale marks are placed in proportion, and a bar's top stands 1 mm below the
// label of the same value: 400 has its label at 206 and its top at 207. Screen, colour paper and
// black-and-white paper share these positions and differ in the colours and in the height of a
// very thin bar.
TEST_F(PedometerWeeks, EnergyBarsValuesAndTargetLineOnScreenAndPaper) {
    // Target 300, largest 400: scale 500 ... 100.
    const int aees[] = {400, 0, 2, 200, 300};
    // Five stored days from 04-06 on, so the graph has five columns and not fourteen.
    for (int i = 0; i < 5; ++i) day(april(6 + i), aees[i]);
    const auto x = [](int i) { return columnX(i, 5); };
    const double w = barWidth(5);
    // thinTop is the top given to a bar too low to be seen: 0.1 mm above the foot on screen, 0.3
    // mm on paper.
    const struct {
        const char* what;
        bool printer, color;
        platform::VbColor below, atOrAbove, line;
        double thinTop;
    } cases[] = {
        {"screen", false, true, kBelow, kAtOrAbove, vbRGB(255, 0, 0), 237.9},
        {"colour paper", true, true, kBelow, kAtOrAbove, vbRGB(255, 0, 0), 237.7},
        {"black-and-white paper", true, false, vbRGB(159, 159, 159), vbRGB(202, 202, 202), vbRGB(0, 0, 0), 237.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingCanvas& canvas = c.printer ? printer : page;
        canvas.Clear();
        // Cleared for the paper runs above all: their fields must read blank, which would prove
        // nothing after the screen run had filled them.
        Lifecorder_Data_For_Interface_INIT();
        tfResultPrintColor = c.color;
        c.printer ? REAL_Picture_Print_AEE_And_Weight_Graph(period()) : Picture_Print_AEE_And_Weight_Graph(period());
        // 400 is above the target of 300 and takes the "reached" colour; the foot of the energy
        // bars is 238.
        expectBox(canvas, x(1), 207, x(1) + w, 238, c.atOrAbove);
        EXPECT_FALSE(boxAt(canvas, x(2), 238)) << "a day of 0 has no bar";
        expectBox(canvas, x(3), c.thinTop, x(3) + w, 238, c.below);  // its top 238.09 lies below the foot
        // 200 is below the target and has its top at the 200 mark, 221.6 + 1.
        expectBox(canvas, x(4), 222.6, x(4) + w, 238, c.below);
        // 300 equals the target, so it takes the same colour as the day above it, and its top is
        // the height of the target line.
        expectBox(canvas, x(5), 214.75, x(5) + w, 238, c.atOrAbove);
        // A value stands 4 mm above its computed top: 207 gives 203. For the day of 2 that is the
        // uncorrected 238.09, so its text is at 234.09 while its bar starts higher. A 0 has a
        // fixed place at 235.
        expectTexts(canvas, {{"400", x(1) + 0.5, 203},
                             {"0", x(2) + 0.5, 235},
                             {"2", x(3) + 0.5, 234.09},
                             {"200", x(4) + 0.5, 218.6},
                             {"300", x(5) + 0.5, 210.75}});
        const std::vector<CanvasOp> lines = canvas.OpsOf(CanvasOp::Line);
        // The pedometer kind is "VANTU", so no weight line adds to the count and the single line
        // must be the target's.
        ASSERT_EQ(lines.size(), 1u) << canvas.Dump().toStdString();
        EXPECT_NEAR(lines[0].x1, 11.3, 0.001);
        EXPECT_NEAR(lines[0].x2, 201.3, 0.001);
        // The target of 300 falls on a scale mark, 213.75 + 1. The line runs the full 190 mm, from
        // 11.3 to 201.3.
        EXPECT_NEAR(lines[0].y1, 214.75, 0.001);
        EXPECT_NEAR(lines[0].y2, 214.75, 0.001);
        EXPECT_EQ(lines[0].color, c.line);
        EXPECT_EQ(lines[0].drawStyle, platform::vbDot);
        // The canvas keeps this style for whatever is drawn next; the step graph has to set its
        // own solid style again.
        EXPECT_EQ(canvas.DrawStyle(), platform::vbDot) << "the dotted style stays";
        // Paper runs do not write the export record; the screen run below fills it.
        if (c.printer) {
            EXPECT_EQ(field(Lifecorder_Field::aee_graph_values), "");
            EXPECT_EQ(field(Lifecorder_Field::aee_graph_first_date), "");
        } else {
            // One entry per column in date order, joined by a bar; a day of 0 is kept, so the
            // entries match the day count.
            EXPECT_EQ(field(Lifecorder_Field::aee_graph_values), "400|0|2|200|300");
            EXPECT_EQ(field(Lifecorder_Field::aee_graph_days), "5");
            EXPECT_EQ(field(Lifecorder_Field::target_aee), "300");
        }
    }
}

// While the export flag is set, the same two functions draw on the export picture and leave the
// screen page empty.
TEST_F(PedometerWeeks, DuringAnExportRunTheGraphsDrawOnTheExportPicture) {
    day(april(6), 120, 4000);
    platform::RecordingCanvas exportPicture;
    exportPicture.SetScaleMode(platform::vbMillimeters);
    Sheet_Targets.picLifecorderForInterface = &exportPicture;
    // The target has to be set before drawing starts; this flag then makes the graphs choose it
    // over the page.
    tfResultDrawForInterface = true;
    Picture_Print_AEE_And_Weight_Graph(period());
    Picture_Print_Step_Count_Graph(period());
    EXPECT_TRUE(page.Texts().isEmpty());
    // 120 lies a fifth of the way from the 100 mark (230.25) to the 200 mark (222.6): 230.25 -
    // 1.53 = 228.72, and the text 4 mm higher is at 224.72. A count of four characters starts 1.5
    // mm left of its bar.
    expectTexts(exportPicture, {{"120", columnX(1, 1) + 0.5, 224.72}, {"4000", columnX(1, 1) - 1.5, 253}});
    EXPECT_EQ(field(Lifecorder_Field::aee_graph_values), "120");
    EXPECT_EQ(field(Lifecorder_Field::step_graph_values), "4000");
}

// A Null target counts as 0. That removes the line, yet each day is then at or above the target,
// so the bar takes the "reached" colour.
TEST_F(PedometerWeeks, WithoutATargetThereIsNoLineAndTheFieldSaysZero) {
    day(april(6), 120, 5000, 70, nullptr);
    Picture_Print_AEE_And_Weight_Graph(period());
    EXPECT_TRUE(page.OpsOf(CanvasOp::Line).empty());
    EXPECT_EQ(field(Lifecorder_Field::target_aee), "0");
    // Largest 120 at or above the target 0: by the maximum, 100 ... 20; 120 stands at the top.
    expectBox(page, columnX(1, 1), 199.3, columnX(1, 1) + barWidth(1), 238, kAtOrAbove);
}

// A column exists for each stored day, not for each calendar day. In these cases up to fourteen
// columns are all labelled; with fifteen or thirty the labels come at the first column and then at
// each seventh one after it.
TEST_F(PedometerWeeks, ColumnsAreTheStoredDaysAndTheirLabelsFollowOneRule) {
    struct Case {
        const char* what;
        bool tf15Day;
        const char* sheetDate;
        std::vector<QDate> dates;
        std::vector<int> labelled;  // 1-based columns with a label
    };
    std::vector<QDate> fourteen, fifteen, thirty;
    // 04-06 to 04-19, which fills the 14-day period exactly.
    for (int d = 0; d < 14; ++d) fourteen.push_back(april(6).addDays(d));
    // Starts a day earlier, so it needs the 30-day period to be seen whole.
    for (int d = 0; d < 15; ++d) fifteen.push_back(april(5).addDays(d));
    for (int d = 0; d < 30; ++d) thirty.push_back(QDate(2013, 3, 21).addDays(d));
    std::vector<int> every14;
    for (int i = 1; i <= 14; ++i) every14.push_back(i);
    const Case cases[] = {
        {"two stored days of the 14: two columns", true, "2013/04/19", {april(6), april(10)}, {1, 2}},
        {"14 days: every column", true, "2013/04/19", fourteen, every14},
        {"15 stored days of 30: columns 1, 8, 15", false, "2013/04/19", fifteen, {1, 8, 15}},
        {"30 days: columns 1, 8, 15, 22, 29", false, "2013/04/19", thirty, {1, 8, 15, 22, 29}},
        {"December: 4 and 5 characters", true, "2013/12/19", {QDate(2013, 12, 6), QDate(2013, 12, 10)}, {1, 2}},
    };
    // Qt numbers Monday 1 to Sunday 7; the remainder by 7 used below turns Sunday into 0 and
    // leaves the others as they are.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        // 100 against the default target of 300 puts each energy bar's top on the 100 mark,
        // 230.25, which is the height looked for below.
        for (const QDate& d : c.dates) day(d, 100, 500);
        const LifeCorder_Period p = period(c.tf15Day, c.sheetDate);
        Picture_Print_AEE_And_Weight_Graph(p);
        Picture_Print_Step_Count_Graph(p);
        const int n = static_cast<int>(c.dates.size());
        for (int i = 1; i <= n; ++i) {
            const QDate& d = c.dates[static_cast<size_t>(i - 1)];
            // Without leading zeros, so the text has three to five characters: "4/6", "4/10",
            // "12/10".
            const QString monthDay = QString("%1/%2").arg(d.month()).arg(d.day());
            const QString label = monthDay + " " + kDays[d.dayOfWeek() % 7];
            // The start moves left as the month and day grow longer, which keeps the label near
            // its narrow column.
            const double x = columnX(i, n) + (monthDay.size() == 3 ? 1.2 : monthDay.size() == 4 ? 1 : -0.5);
            const bool shown = std::find(c.labelled.begin(), c.labelled.end(), i) != c.labelled.end();
            // The same label stands under both graphs, at 239 and at 289. For a column outside the
            // list the check demands that it is missing, so an extra label fails too.
            for (double y : {239.0, 289.0})
                EXPECT_EQ(textAt(page, label, x, y).has_value(), shown) << label.toStdString() << " at " << y;
            // Each column has its bar in both graphs.
            EXPECT_TRUE(boxAt(page, columnX(i, n), 230.25)) << "energy bar " << i;
        }
    }
    // The widths of the worked examples of the page's columns.
    EXPECT_NEAR(barWidth(14), 6.55, 1e-9);
    EXPECT_NEAR(barWidth(30), 3.11, 1e-9);
}

// The second label from the top is the largest weight and the others lie whole steps away from it.
// With 70.4 and 66.1 the step is 4.3 / 2 = 2.15: 70.4 - 3 x 2.15 = 63.95 prints as "64.0", and
// 70.4 + 2.15 as "72.6".
TEST_F(PedometerWeeks, WeightScaleAndLineOfTheVuviPedometer) {
    struct Case {
        const char* what;
        std::vector<double> weights;
        std::array<const char*, 5> labels;  // wmax - 3 steps ... wmax + 1 step
        // The largest weight has its point at 207 and a weight two steps lower at 222.6, the
        // heights of the corresponding labels plus 2.
        std::vector<double> pointY;
    };
    const Case cases[] = {
        {"70.4 and 66.1: range 4.3, step 2.15", {70.4, 66.1}, {"64.0", "66.1", "68.3", "70.4", "72.6"}, {207, 222.6}},
        {"range 2.6 rounds to 3: 3.6, step 1.8", {70, 67.4}, {"64.6", "66.4", "68.2", "70.0", "71.8"}, {207, 218.6}},
        {"one weight: steps of 1, every point on the top line", {70, 70, 70}, {"67.0", "68.0", "69.0", "70.0", "71.0"},
         {207, 207, 207}},
    };
    // From bottom to top, the reverse of the energy scale's list, to match the order of the labels
    // above.
    constexpr double kY[] = {228.25, 220.6, 212.75, 205, 198.3};
    strLifeCorderSelect = "VUVI";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        for (size_t i = 0; i < c.weights.size(); ++i) day(april(6 + static_cast<int>(i)), 100, 5000, c.weights[i]);
        Picture_Print_AEE_And_Weight_Graph(period());
        // The labels end at x 201.7, inside the graph's frame and the printable width.
        std::vector<Mark> marks{{"0", 201.7 - page.TextWidth("0"), 236.25}};
        // These labels are right-aligned by their measured width, unlike the energy scale, which
        // counts 1 mm per character.
        for (size_t k = 0; k < 5; ++k) marks.push_back({c.labels[k], 201.7 - page.TextWidth(c.labels[k]), kY[k]});
        expectTexts(page, marks);
        // The weight scale's unit, white on the title bar's right end.
        const CanvasOp* unit = page.FindText("weight (kg)");
        // The text is found by its wording through a pointer, so its absence must stop the test
        // before the pointer is used.
        ASSERT_TRUE(unit);
        EXPECT_NEAR(unit->y1, 191.9, 1e-6);
        EXPECT_EQ(unit->font.size, 5.5);
        EXPECT_GT(unit->x1, 187.0) << "right of the energy scale's unit";
        EXPECT_LT(unit->x1, 201.8 - 5);
        EXPECT_EQ(unit->color, vbRGB(255, 255, 255));
        const int n = static_cast<int>(c.weights.size());
        // The points are spaced by n + 1 equal parts of the 190 mm: for two weights 63.33, which
        // puts them at 74.63 and 137.96.
        const double pitch = std::round(190.0 / (n + 1) * 100) / 100;
        const std::vector<CanvasOp> points = page.OpsOf(CanvasOp::Ellipse);
        ASSERT_EQ(points.size(), c.pointY.size()) << page.Dump().toStdString();
        std::vector<CanvasOp> joins;
        // The target line is a line as well; the colour keeps it out of the joins.
        for (const CanvasOp& op : page.OpsOf(CanvasOp::Line))
            if (op.color == kWeight) joins.push_back(op);
        ASSERT_EQ(joins.size(), c.pointY.size() - 1);
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x1, 11.3 + pitch * static_cast<double>(i + 1), 0.001);
            EXPECT_NEAR(points[i].y1, c.pointY[i], 0.001);
            // For an ellipse the recorded x2 holds the radius, here half a millimetre.
            EXPECT_NEAR(points[i].x2, 0.5, 1e-9);
            EXPECT_EQ(points[i].color, kWeight);
            EXPECT_EQ(points[i].fillStyle, platform::vbFSSolid);
            EXPECT_EQ(points[i].fillColor, kWeight);
            if (i > 0) {
                // Join i - 1 runs from point i - 1 to point i, so the weights are connected in
                // date order.
                EXPECT_NEAR(joins[i - 1].x1, points[i - 1].x1, 0.001);
                EXPECT_NEAR(joins[i - 1].y2, points[i].y1, 0.001);
            }
        }
        // Unlike the dotted line style, which stays, the solid fill must not leak into what is
        // drawn afterwards.
        EXPECT_EQ(page.FillStyle(), platform::vbFSTransparent) << "the fill style is put back";
    }
    // Another kind of pedometer: no weight labels, points or line.
    strLifeCorderSelect = "VANTU";
    // The stored days are still those of the last case, so the missing weight series comes from
    // the pedometer kind alone.
    page.Clear();
    Picture_Print_AEE_And_Weight_Graph(period());
    EXPECT_TRUE(page.OpsOf(CanvasOp::Ellipse).empty());
    // The weight scale has a "0" of its own at the right-hand edge; the energy scale's "0" on the
    // left is not meant here.
    EXPECT_FALSE(textAt(page, "0", 201.7 - page.TextWidth("0"), 236.25));
    EXPECT_FALSE(page.FindText("weight (kg)"));
}

TEST_F(PedometerWeeks, VuviValuesStandClearOfTheWeightSeriesAndTheTargetLineOfItsLabels) {
    // An uneven fortnight whose values fall on the weight line and its points
    // (a value lifted off a point, the line breaking off round a value), drawn
    // with the screen's fonts and checked against the glyphs' ink.
    for (int d = 0; d < 14; ++d) {
        // Gives 0, 4, 8, 1, 5, 9 and so on, so neighbouring days jump: energy between 180 and 430,
        // weight between 68 and 71.
        const int wave = (d * 37) % 11;
        day(april(6 + d), 180 + wave * 25, 5000, 68 + wave % 4);
    }
    strLifeCorderSelect = "VUVI";
    // The country changes the fonts and shifts the graph, but not the weight points, so the
    // clearances have to be checked for each.
    for (const char* country : {"JAPAN", "ENGLISH", "KOREA"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        // A canvas that measures with real fonts. The boxes compared below are those of the
        // printed glyphs, not nominal text sizes.
        layout_check::Font_Canvas fonts;
        fonts.SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.picLifeCorderResult = &fonts;
        Picture_Print_AEE_And_Weight_Graph(period());
        // fonts ends with this pass of the loop; the sheet target must not keep pointing at it.
        Sheet_Targets.picLifeCorderResult = &page;

        std::vector<QRectF> values, labels;  // the ink of the day values and of the weight labels
        // Starts to the right of the labels, so the first one found replaces it.
        double labelsLeft = 210;
        for (const CanvasOp& op : fonts.OpsOf(CanvasOp::Text)) {
            const QRectF ink = layout_check::Ink_Box(op, fonts);
            // Texts are told apart by place: beyond x 195 stands the weight side. A text above y
            // 195 there belongs to the title bar and must not count towards the labels' left edge.
            if (op.x1 > 195) {
                labels.push_back(ink);
                if (op.y1 > 195) labelsLeft = std::min(labelsLeft, op.x1);
            } else if (op.x1 > 11.3 && op.y1 > 195 && op.y1 < 236) {
                // What is left between the scale on the left and the foot of the graph is the day
                // values; the date labels at 239 lie below the limit.
                values.push_back(ink);
            }
        }
        ASSERT_EQ(values.size(), 14u);
        // Walks along the segment in steps of 1/500 of its length and reports whether a sampled
        // point lies inside the ink.
        const auto onStroke = [](const QRectF& ink, QPointF a, QPointF b) {
            for (double t = 0; t <= 1; t += 0.002)
                if (ink.contains(a + (b - a) * t)) return true;
            return false;
        };
        std::vector<CanvasOp> weight, target;
        // Weight pieces and target line are separated by colour, since both are recorded as lines.
        for (const CanvasOp& op : fonts.OpsOf(CanvasOp::Line)) (op.color == kWeight ? weight : target).push_back(op);
        ASSERT_EQ(target.size(), 1u);
        // The target line ends before the weight labels and crosses none.
        EXPECT_NEAR(target[0].x2, labelsLeft - 0.8, 1e-6);
        // The dotted line must not run through a weight label at any height, even though it
        // already stops before the leftmost one.
        for (const QRectF& l : labels)
            EXPECT_FALSE(onStroke(l, {target[0].x1, target[0].y1}, {target[0].x2, target[0].y2}));
        const std::vector<CanvasOp> points = fonts.OpsOf(CanvasOp::Ellipse);
        ASSERT_EQ(points.size(), 14u);
        // Each day value must keep clear of four things: the weight points (1 mm squares round
        // their centres), the pieces of the weight line, the target line and the bars.
        for (const QRectF& v : values) {
            for (const CanvasOp& p : points)
                EXPECT_FALSE(v.intersects(QRectF(p.x1 - 0.5, p.y1 - 0.5, 1, 1))) << "a value on a weight point";
            for (const CanvasOp& l : weight)
                EXPECT_FALSE(onStroke(v, {l.x1, l.y1}, {l.x2, l.y2})) << "a value on the weight line";
            EXPECT_FALSE(onStroke(v, {target[0].x1, target[0].y1}, {target[0].x2, target[0].y2}));
            for (const CanvasOp& b : boxes(fonts))
                EXPECT_FALSE(v.intersects(QRectF(QPointF(b.x1, b.y1), QPointF(b.x2, b.y2)))) << "a value on a bar";
        }
        // The line joins every point to the next, broken only under a value.
        ASSERT_GT(weight.size(), 13u) << "the line breaks off round some value";
        // Follows the line from each point to the next. Where a piece is missing, a value has to
        // be the reason, and the last piece must arrive at the next point. The walk relies on the
        // pieces being drawn from left to right.
        for (size_t k = 1; k < points.size(); ++k) {
            const QPointF a(points[k - 1].x1, points[k - 1].y1), b(points[k].x1, points[k].y1);
            double reached = 0;  // how far along a to b the pieces drawn so far run
            for (const CanvasOp& l : weight) {
                const QPointF from(l.x1, l.y1), to(l.x2, l.y2);
                // Pieces that lie wholly outside the stretch between these two points belong to
                // another join.
                if (to.x() <= a.x() || from.x() >= b.x()) continue;
                // Positions along the join as fractions, 0 at a and 1 at b, taken from x, which
                // grows from point to point.
                const double t0 = (from.x() - a.x()) / (b.x() - a.x()), t1 = (to.x() - a.x()) / (b.x() - a.x());
                // The piece starts later than the line had reached, so there is a gap. Its
                // midpoint must fall on a value's ink widened by 0.2 mm on each side.
                if (t0 > reached + 1e-9) {
                    const QPointF gap = a + (b - a) * ((reached + t0) / 2);
                    bool underValue = false;
                    for (const QRectF& v : values) underValue = underValue || v.adjusted(-0.2, -0.2, 0.2, 0.2).contains(gap);
                    EXPECT_TRUE(underValue) << "a gap at " << gap.x() << "," << gap.y();
                }
                reached = std::max(reached, t1);
            }
            // Less than 1 would mean that the line stops short of the next point, which the gap
            // check above cannot see because no further piece follows.
            EXPECT_NEAR(reached, 1, 1e-9) << "the join to point " << k + 1;
        }
    }
}

TEST_F(PedometerWeeks, AMonthOfVuviColumnsClosesUpBeforeTheWeightLabelsInBothGraphs) {
    // 30 days: the bars of 3.11 mm would end at x 198.2, under the weight labels
    // ("64.0" ... "72.6", ending at x 201.7). With the VUVI pedometer the bars and
    // points close up so the last bar ends 0.8 mm before the widest label; the
    // step graph's columns stand under the energy graph's. A fortnight keeps its
    // columns, and so does a month of the other pedometer.
    for (int d = 0; d < 30; ++d) day(QDate(2013, 3, 21).addDays(d), 100, 500, d % 2 ? 70.4 : 66.1);
    // Energy bars stand on 238 and step bars on 288. The foot is exact here because the country
    // set in SetUp shifts nothing.
    const auto barsAt = [](const platform::RecordingCanvas& c, double foot) {
        std::vector<CanvasOp> bars;
        for (const CanvasOp& op : boxes(c))
            if (std::abs(op.y2 - foot) < 0.001) bars.push_back(op);
        return bars;
    };
    for (const char* kind : {"VUVI", "VANTU"}) {
        SCOPED_TRACE(kind);
        strLifeCorderSelect = kind;
        // The 30 stored days stay the same; with the fortnight only the last 14 of them fall into
        // the period.
        for (const bool fortnight : {false, true}) {
            page.Clear();
            const LifeCorder_Period p = period(fortnight);
            Picture_Print_AEE_And_Weight_Graph(p);
            Picture_Print_Step_Count_Graph(p);
            const int n = fortnight ? 14 : 30;
            const std::vector<CanvasOp> energy = barsAt(page, 238), steps = barsAt(page, 288);
            // The sizes are asserted first, because the loop and back() below index both lists.
            ASSERT_EQ(energy.size(), static_cast<size_t>(n));
            ASSERT_EQ(steps.size(), static_cast<size_t>(n));
            for (size_t i = 0; i < energy.size(); ++i) {
                // The two graphs are separate drawings, so the step graph has to close up by the
                // same amount although it has no weight labels itself.
                EXPECT_NEAR(steps[i].x1, energy[i].x1, 1e-9);
                EXPECT_NEAR(steps[i].x2, energy[i].x2, 1e-9);
            }
            const std::vector<CanvasOp> points = page.OpsOf(CanvasOp::Ellipse);
            if (std::string(kind) == "VUVI" && !fortnight) {
                // The left edge of a weight label: the labels end at 201.7 and are as wide as the
                // font makes them.
                const double labels = 201.7 - page.TextWidth("64.0");
                EXPECT_LE(energy.back().x2, labels - 0.8 + 1e-9);
                // (the bar width cut to hundredths, 60 of them to the last bar's end)
                EXPECT_GT(energy.back().x2, labels - 0.8 - 0.61) << "closed up no more than it takes";
                // Bars and points close up alike: the last point stays over the last bar.
                ASSERT_EQ(points.size(), 30u);
                const double w = energy.back().x2 - energy.back().x1;
                // The last point may lie at most one bar width left of the last bar's start and
                // must stay left of its end.
                EXPECT_GT(points.back().x1, energy.back().x1 - w);
                EXPECT_LT(points.back().x1, energy.back().x2);
            } else {
                // In the other three combinations the columns must be exactly those of the plain
                // layout.
                EXPECT_NEAR(energy.back().x1, columnX(n, n), 1e-9);
                EXPECT_NEAR(energy.back().x2, columnX(n, n) + barWidth(n), 1e-9);
            }
        }
    }
}

// Each country has one shift for the energy graph, a further one for its scale labels and another
// for the step graph, and screen and paper differ. KOREA moves the energy bars by 0.4, 0.6 on
// screen and by 0.7, 0.4 on paper. The weight points keep their place throughout.
TEST_F(PedometerWeeks, CountryOffsetsMoveEverythingButTheWeightPoints) {
    // One day: 300 of target 300 (scale 500 ... 100, its bar from 214.75), 4000 steps (scale 5000 ... 1000,
    // its bar from 257), weight on the top line.
    day(april(10), 300, 4000);
    strLifeCorderSelect = "VUVI";
    const struct {
        const char* country;
        bool printer;
        // sx comes on top of dx and applies to the energy scale's labels alone, not to the bars or
        // the weight labels.
        double dx, dy, sx;      // the energy graph
        double stepDx, stepDy;  // the step graph
    } cases[] = {
        {"JAPAN", false, 0, 0, 0, 0, 0},           {"CHINA", false, 0.1, 0, 0, 0.1, 0},
        {"ENGLISH", false, 0.4, 0.6, -0.4, 0, 0.7}, {"KOREA", false, 0.4, 0.6, -0.4, 0, 0.7},
        {"CHINA", true, 0.1, 0, 0, 0.1, 0},         {"GERMAN", true, 0.7, 0.6, -0.4, -0.3, 0.2},
        {"KOREA", true, 0.7, 0.4, -0.4, -0.3, 0.2},
    };
    // With a single column the width is 190 / 3 = 63.33 and the bar starts at 74.63.
    const double x = columnX(1, 1), w = barWidth(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.printer ? " paper" : " screen"));
        strMultiCountry = c.country;
        platform::RecordingCanvas& canvas = c.printer ? printer : page;
        canvas.Clear();
        if (c.printer) {
            REAL_Picture_Print_AEE_And_Weight_Graph(period());
            REAL_Picture_Print_Step_Count_Graph(period());
        } else {
            Picture_Print_AEE_And_Weight_Graph(period());
            Picture_Print_Step_Count_Graph(period());
        }
        // For ENGLISH on screen the top is expected at 214.75 + 0.6 = 215.35, with the foot moved
        // by the same amount, so the bar keeps its height.
        expectBox(canvas, x + c.dx, 214.75 + c.dy, x + w + c.dx, 238 + c.dy, kAtOrAbove);
        expectBox(canvas, x + c.stepDx, 257 + c.stepDy, x + w + c.stepDx, 288 + c.stepDy, kSteps);
        // ENGLISH has its top energy label 2.8 mm higher than the other countries, before the
        // shift is added.
        const double s1y = std::string(c.country) == "ENGLISH" ? 197.5 : 200.3;
        // The weight label ends at x 201.7 with the country's shift, on screen and paper.
        expectTexts(canvas, {{"70.0", 201.7 + c.dx - canvas.TextWidth("70.0"), 205 + c.dy}});
        // On the scale the two shifts can cancel: ENGLISH puts "500" at 7 + 0.4 - 0.4 = 7, while
        // GERMAN paper has it at 7.3. The step graph has no such second shift.
        expectTexts(canvas, {{"500", 7 + c.dx + c.sx, s1y + c.dy},
                             {"0", 9 + c.dx + c.sx, 237.25 + c.dy},
                             {"5000", 6 + c.stepDx, 250.2 + c.stepDy},
                             {"0", 9 + c.stepDx, 287 + c.stepDy},
                             {"4000", x - 1.5 + c.stepDx, 253 + c.stepDy}});
        const std::vector<CanvasOp> points = canvas.OpsOf(CanvasOp::Ellipse);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_NEAR(points[0].x1, 106.3, 0.001);  // 11.3 + 95
        EXPECT_NEAR(points[0].y1, 207, 0.001);
    }
}

// The top of the scale is five gaps. 9000 steps still fit under 5 x 2000 = 10000, while 9001
// already takes a gap of 3000. The smallest gap is 200, also for a single step. Above 110000 there
// is no gap left to choose, and the five labels read 0.
TEST_F(PedometerWeeks, StepScaleGapByTheLargestCount) {
    const struct {
        int largest;
        int gap;
    } cases[] = {{9000, 2000}, {9001, 3000}, {900, 200}, {1, 200}, {1100, 250}, {64208, 15000},
                 {110000, 25000}, {110001, 0}};
    constexpr double kY[] = {250.2, 256, 263.9, 271.5, 279};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largest);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        day(april(8), 100, c.largest);
        // A second, tiny day shows that the largest count picks the gap and not the last one.
        day(april(9), 100, 1);
        Picture_Print_Step_Count_Graph(period());
        std::vector<Mark> marks{{"0", 9, 287}};
        for (int k = 0; k < 5; ++k) {
            const QString text = QString::number((5 - k) * c.gap);
            // One millimetre per character, as on the energy scale, but from five characters on
            // the start stays at 5, so "125000" is not moved further left.
            marks.push_back({text, text.size() >= 5 ? 5.0 : 10.0 - text.size(), kY[k]});
        }
        expectTexts(page, marks);
    }
}

// Step bars work like the energy bars but have one colour and no minimum height. 64208 lies 4208 /
// 15000 of the way from the 60000 mark (257) to the top mark (249.2), which gives 257 - 2.19 =
// 254.81.
TEST_F(PedometerWeeks, StepBarsAndCountsOnScreenAndPaper) {
    // Largest 64208: gap 15000, scale 75000 ... 15000.
    const int counts[] = {7, 0, 64208, 30000};
    for (int i = 0; i < 4; ++i) day(april(6 + i), 100, counts[i]);
    // Four columns: the width is 190 / 9 = 21.11.
    const auto x = [](int i) { return columnX(i, 4); };
    const double w = barWidth(4);
    for (const bool printerRun : {false, true}) {
        for (const bool color : {true, false}) {
            // Leaves three runs: the screen in colour and the paper in both settings.
            if (!printerRun && !color) continue;
            SCOPED_TRACE(printerRun ? (color ? "colour paper" : "black-and-white paper") : "screen");
            platform::RecordingCanvas& canvas = printerRun ? printer : page;
            canvas.Clear();
            canvas.SetDrawStyle(platform::vbDot);  // as the energy graph leaves it
            Lifecorder_Data_For_Interface_INIT();
            tfResultPrintColor = color;
            printerRun ? REAL_Picture_Print_Step_Count_Graph(period()) : Picture_Print_Step_Count_Graph(period());
            const platform::VbColor bar = color ? kSteps : vbRGB(100, 100, 100);
            // 7 steps round down to no height at all, but the box is still drawn, with its top on
            // its foot; a count of 0 draws none.
            expectBox(canvas, x(1), 288, x(1) + w, 288, bar);
            EXPECT_FALSE(boxAt(canvas, x(2), 288)) << "a day of 0 has no bar";
            expectBox(canvas, x(3), 254.81, x(3) + w, 288, bar);
            expectBox(canvas, x(4), 272.5, x(4) + w, 288, bar);
            // The dotted style set above must not reach the bars.
            for (const CanvasOp& op : boxes(canvas)) EXPECT_EQ(op.drawStyle, platform::vbSolid);
            // The start moves left with the length of the count: 0.5 right of the bar's edge for
            // one character, 2.5 left of it for five. The height is 4 mm above the top, and a 0
            // stands at 285.5.
            expectTexts(canvas, {{"7", x(1) + 0.5, 284},
                                 {"0", x(2) + 0.5, 285.5},
                                 {"64208", x(3) - 2.5, 250.81},
                                 {"30000", x(4) - 2.5, 268.5}});
            // As with the energy graph, only the screen run fills the record.
            EXPECT_EQ(field(Lifecorder_Field::step_graph_values), printerRun ? "" : "7|0|64208|30000");
            EXPECT_EQ(field(Lifecorder_Field::step_graph_days), printerRun ? "" : "4");
        }
    }
}

// Days exist but their largest count is 0, so there is nothing to scale. The columns keep their
// zeros and day labels, which sets this apart from a period without days, where nothing is drawn.
TEST_F(PedometerWeeks, DaysWithoutStepsShowTheirZerosWithoutAScale) {
    day(april(6), 100, 0);
    day(april(7), 100, 0);
    Picture_Print_Step_Count_Graph(period());
    // The foot label of the scale; it would be the first sign that a scale was drawn after all.
    EXPECT_FALSE(textAt(page, "0", 9, 287)) << page.Dump().toStdString();
    EXPECT_TRUE(boxes(page).empty());
    expectTexts(page, {{"0", columnX(1, 2) + 0.5, 285.5},
                       {"0", columnX(2, 2) + 0.5, 285.5},
                       {"4/6 Sat", columnX(1, 2) + 1.2, 289},
                       {"4/7 Sun", columnX(2, 2) + 1.2, 289}});
    // The zeros are exported, where a period without stored days leaves the field blank.
    EXPECT_EQ(field(Lifecorder_Field::step_graph_values), "0|0");
}

// Each graph sets a font for the country, but the step graph prints its scale before it does so.
// Drawn after the energy graph, the scale takes the font left there; drawn alone, it shows the
// font the canvas had.
TEST_F(PedometerWeeks, FontsByCountryAndTheStepScaleInTheFontTheEnergyGraphLeft) {
    day(april(6), 100, 9000);
    const struct {
        const char* country;
        const char* face;
    } cases[] = {{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}, {"GERMAN", "굴림"}, {"KOREA", "굴림"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        page.Clear();
        // A face, size and weight that neither graph uses, so a text printed before the font is
        // set gives itself away.
        page.SetFont({.name = "Courier", .size = 12, .bold = true});
        Picture_Print_AEE_And_Weight_Graph(period());
        Picture_Print_Step_Count_Graph(period());
        for (const QString& text : page.Texts()) {
            const CanvasOp* op = page.FindText(text);
            EXPECT_EQ(op->font.name, QString::fromUtf8(c.face)) << text.toStdString();
            EXPECT_EQ(op->font.size, 7);
            EXPECT_FALSE(op->font.bold);
        }
    }
    // Drawn alone, the step graph prints its scale in the target's font, its counts in its own.
    strMultiCountry = "KOREA";
    page.Clear();
    // The canvas font that the scale is expected to pick up when no energy graph has run before.
    page.SetFont({.name = "Courier", .size = 12, .bold = true});
    Picture_Print_Step_Count_Graph(period());
    // The largest count is 9000, so the gap is 2000 and the top label 10000.
    ASSERT_TRUE(page.FindText("10000"));
    EXPECT_EQ(page.FindText("10000")->font.name, "Courier");
    ASSERT_TRUE(page.FindText("9000"));
    EXPECT_EQ(page.FindText("9000")->font.name, "굴림");
}

// A Null in the list of days repeats the day before it, and at the start of the list it counts as
// 0. The extremes ignore Null values and read 0 when there is nothing to compare.
TEST_F(PedometerWeeks, NullValuesCarryThePreviousDayAndTheExtremesReadZero) {
    // Energy, steps and weight are Null on the first day, so at this point the period has a row
    // but no values.
    day(april(6), nullptr, nullptr, nullptr);
    EXPECT_EQ(Get_Max_AEE_VALUE("000123", "A12345", april(6), april(19)), 0);
    EXPECT_EQ(Get_Max_Step_Count("000123", "A12345", april(6), april(19)), 0);
    EXPECT_EQ(Get_Max_Min_LifeCorder_Weight("000123", "A12345", april(6), april(19), true), 0.0f);
    day(april(7), 150, 800, 71.5);
    day(april(8), nullptr, nullptr, nullptr);
    // Blanks round the member or device number do not matter to the queries either.
    EXPECT_EQ(Get_Max_AEE_VALUE(" 000123 ", "A12345", april(6), april(19)), 150);
    EXPECT_EQ(Get_Max_Step_Count("000123", " A12345", april(6), april(19)), 800);
    // The days without a weight must not pull the result down to 0 once one weight is stored.
    EXPECT_EQ(Get_Max_Min_LifeCorder_Weight("000123", "A12345", april(6), april(19), false), 71.5f);
    EXPECT_EQ(Get_Max_AEE_VALUE("000123", "A12345", april(9), april(19)), 0) << "no day in the period";
    Picture_Print_AEE_And_Weight_Graph(period());
    Picture_Print_Step_Count_Graph(period());
    // 04-06 has no day before it and gives 0; 04-08 repeats the 150 of 04-07.
    EXPECT_EQ(field(Lifecorder_Field::aee_graph_values), "0|150|150");
    EXPECT_EQ(field(Lifecorder_Field::step_graph_values), "0|800|800");
    // A closed pedometer file: the extremes read 0 and the graphs draw nothing.
    LifeCorder_DataBase_Close();
    page.Clear();
    // The same days gave 150 while the file was open. A closed file has to end in 0 and an empty
    // page, not in an error.
    EXPECT_EQ(Get_Max_AEE_VALUE("000123", "A12345", april(6), april(19)), 0);
    Picture_Print_AEE_And_Weight_Graph(period());
    Picture_Print_Step_Count_Graph(period());
    EXPECT_TRUE(page.Texts().isEmpty()) << page.Dump().toStdString();
}

}  // namespace
