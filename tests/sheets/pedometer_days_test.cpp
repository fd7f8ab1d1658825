// The single-day bands of the pedometer sheet (the day of the largest activity
// energy and the day nearest the average), their 24-hour strips and event
// markers, on recording canvases with expectations written from the sheet's
// layout (places in mm, fields of the pedometer export record).
#include "sheets/sheet_fixture.h"

#include "database/database_files.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pedometer/pedometer_sections.h"
#include "sheets/pedometer/pedometer_strip.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using ModResultPrintLifeCorder::LifeCorder_Period;
using platform::CanvasOp;
using platform::RecordingCanvas;

// Every test date falls in April 2013, inside the recorded span that period() states by default,
// so a test names a day by its number alone.
QDate april(int d) { return QDate(2013, 4, d); }

// "c|c|...|c": `count` codes.
QString codes(int count, const QString& code) { return QStringList(count, code).join('|'); }

// Fixture for the pedometer bands. The drawing routines reach their canvases, settings and export
// fields through globals, so SetUp points those globals at three recording canvases and TearDown
// puts the changed settings back. Tests store days with day(), draw with the period from period(),
// then read back the recorded operations and the export fields.
class PedometerDays : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        // The braces fill the members of kept in declaration order: time format, print colour,
        // first draw. Reordering that struct without this line would restore the two flags the
        // wrong way round.
        kept = {strTimeFormat, tfResultPrintColor, tfLifeCorderFirstDraw};
        strTimeFormat = "hh:mm:ss";
        strMultiCountry = "JAPAN";  // no offsets unless a test sets a country
        tfResultPrintColor = true;
        tfLifeCorderFirstDraw = true;
        // All expected places are in mm, so each canvas must be in millimetre scale before
        // anything is drawn on it.
        for (RecordingCanvas* c : {&page, &printer, &exportPage}) c->SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.picLifeCorderResult = &page;
        Sheet_Targets.picLifecorderForInterface = &exportPage;
        Sheet_Targets.Printer = &printer;
        // The device row carries the same member and pedometer numbers that day() writes and
        // period() asks for; the three must stay in step.
        objLifeCorderDB.Execute("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no) VALUES ('000123', 'A12345')");
        // Starting from blank export fields lets a test read a blank field as one the drawing did
        // not write.
        Lifecorder_Data_For_Interface_INIT();
    }
    // The settings are globals that outlive the test object, so they are put back here before the
    // base fixture's own clean-up.
    void TearDown() override {
        strTimeFormat = kept.timeFormat;
        tfResultPrintColor = kept.printColour;
        tfLifeCorderFirstDraw = kept.firstDraw;
        SheetFixture::TearDown();
    }

    // A stored day of member 000123 on pedometer A12345 (DEE 1000 + AEE); further
    // columns as given (an invalid QVariant for Null).
    static void day(const QDate& date, int aee, int steps = 5000, const std::map<QString, QVariant>& more = {}) {
        // Defaults go in first and the caller's columns overwrite them by key, so a test can
        // replace even a default, for example pass a Null lc_data_dee. With aee 100 the stored DEE
        // is 1100, which ties a printed DEE to its row.
        std::map<QString, QVariant> row{{"linfo_index", 1},          {"lc_data_torvanel_id", "000123"},
                                        {"lc_data_cpu_no", "A12345"}, {"lc_data_date", date},
                                        {"lc_data_aee", aee},         {"lc_data_dee", 1000 + aee},
                                        {"lc_data_step_count", steps}};
        for (const auto& [column, value] : more) row[column] = value;
        QStringList names, marks;
        platform::DbParams values;
        for (const auto& [column, value] : row) {
            names << column;
            marks << "?";
            values.emplace_back(value);
        }
        // Names, marks and values were filled in one pass over the map, so the n-th mark belongs
        // to the n-th column. The values are bound, which lets an invalid QVariant arrive as Null.
        objLifeCorderDB.Execute(
            "INSERT INTO life_corder_record_data (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
    }
    static platform::Recordset rowsOf(const QString& where = "1 = 1") {
        // The rows come in simple_index order, which the strip tests rely on when a later row has
        // to be read over an earlier one.
        return objLifeCorderDB.OpenRecordset("SELECT * FROM life_corder_record_data WHERE " + where +
                                             " ORDER BY simple_index");
    }
    // The 14 days up to 2013-04-19, days recorded from 03-01 to 04-30.
    static LifeCorder_Period period(const QString& sheetDate = "2013/04/19", const QString& first = "2013/03/01",
                                    const QString& last = "2013/04/30") {
        // The numbers are padded with blanks on purpose: the stored ones have none, so a day is
        // found only if the routines trim them. With the default sheet date the 14 days run from
        // 2013-04-06 to 2013-04-19, both included.
        return {" 000123 ", " A12345 ", sheetDate, true, first, last};
    }
    // Export fields are compared without their surrounding blanks, so a field of blanks only
    // counts as empty.
    static QString field(Lifecorder_Field f) { return Lifecorder_Data_For_Interface.get(f).trimmed(); }
    static std::vector<CanvasOp> ops(const RecordingCanvas& c, CanvasOp::Kind kind) { return c.OpsOf(kind); }
    // The boxes of the strip (zero-width filled boxes).
    static std::vector<CanvasOp> stripBars(const RecordingCanvas& c) {
        // Strip bars and level bars are both filled boxes on the same canvas; width alone
        // separates them. A strip bar has equal x1 and x2, so this split holds as long as no level
        // bar is drawn with zero width.
        std::vector<CanvasOp> bars;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (op.x1 == op.x2) bars.push_back(op);
        return bars;
    }
    // The level bars (filled boxes of some width).
    static std::vector<CanvasOp> levelBars(const RecordingCanvas& c) {
        std::vector<CanvasOp> bars;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (op.x1 != op.x2) bars.push_back(op);
        return bars;
    }

    RecordingCanvas page, printer, exportPage;
    // The globals' values from before the test, filled in SetUp and written back in TearDown.
    struct {
        QString timeFormat;
        bool printColour = true, firstDraw = true;
    } kept;
};

// ---- The event-time axis and the markers ------------------------------------------

TEST(PedometerEventTime, HoursStandOnTheAxisWithTheTenOClockStep) {
    struct Case {
        QVariant hour, minute;
        float mm;
    };
    // An hour is 5.2 mm and a minute a sixtieth of that, starting at 9.2, with 0.6 mm more from
    // ten o'clock on. So 9:59 gives 9.2 + 46.8 + 5.11 = 61.11, and 12:15 gives 9.2 + 62.4 + 1.3 +
    // 0.6 = 73.5. With "x" as the hour the whole hour part is 0 mm, the 9.2 start included, which
    // leaves 2.6 where 0:30 gives 11.8.
    const Case cases[] = {
        {9, 59, 61.11f}, {10, 0, 61.8f}, {0, 0, 9.2f}, {23, 59, 134.51f}, {0, 30, 11.8f}, {9, 0, 56.0f},
        {"12", "15", 73.5f},  // parts given as texts
        {"x", 30, 2.6f},             // a part that is no number counts 0
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Get_X_Position_For_EventTime(c.hour, c.minute), c.mm, 1e-4)
            << c.hour.toString().toStdString() << ":" << c.minute.toString().toStdString();
}

// Five event columns are given and three markers are expected. 23:59:59 is the mark for no event
// and Null is skipped too, while 23:59:00 is a real event. Seconds do not move a marker: 00:00:30
// stands at 9.2 like midnight.
TEST_F(PedometerDays, MarkersStandAtEventTimesAndSkipTheNoEventMark) {
    day(april(10), 100, 5000,
        {{"lc_data_event1", "09:59:00"}, {"lc_data_event2", "23:59:59"}, {"lc_data_event3", QVariant()},
         {"lc_data_event4", "00:00:30"}, {"lc_data_event10", "23:59:00"}});
    platform::Recordset rs = rowsOf();
    kit::SectionRun run("markers", &page);
    LifeCorder_Event_Markers(run, page, rs, 141, 0.2, 0.2, true);
    // The arguments after the rows are the band's marker height and the x and y offsets, so the
    // marker lands at 187.5 + 0.2 = 187.7. The last argument picks the picture: true gives
    // imgEventTime(0), false imgEventTime(1).
    LifeCorder_Event_Markers(run, printer, rs, 187.5, 0.45, 0.2, false);
    struct Seen {
        double x, y;
        QString name;
    };
    // Checks the 4 by 2 mm size of each marker while collecting it. EXPECT is used because ASSERT
    // needs a function that returns void, and this lambda returns the list.
    const auto seen = [](const RecordingCanvas& c) {
        std::vector<Seen> s;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Image)) {
            EXPECT_NEAR(op.x2 - op.x1, 4, 1e-9);
            EXPECT_NEAR(op.y2 - op.y1, 2, 1e-9);
            s.push_back({op.x1, op.y1, op.text});
        }
        return s;
    };
    const std::vector<Seen> onPage = seen(page), onPaper = seen(printer);
    // The counts are asserted, not just expected, because the loop below indexes both lists up to
    // 2.
    ASSERT_EQ(onPage.size(), 3u);
    ASSERT_EQ(onPaper.size(), 3u);
    // The order follows the event columns 1, 4 and 10, not the time of day.
    const double xs[] = {61.11, 9.2, 134.51};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(onPage[i].x, xs[i] + 0.2, 1e-4) << i;
        EXPECT_NEAR(onPage[i].y, 141.2, 1e-9);
        EXPECT_EQ(onPage[i].name, "imgEventTime(0)");
        EXPECT_NEAR(onPaper[i].x, xs[i] + 0.45, 1e-4) << i;
        EXPECT_NEAR(onPaper[i].y, 187.7, 1e-9);
        EXPECT_EQ(onPaper[i].name, "imgEventTime(1)");
    }
    // The two markers differ and are 2:1 pictures.
    const platform::Picture& colour = LifeCorder_Event_Time_Picture(0);
    const platform::Picture& grey = LifeCorder_Event_Time_Picture(1);
    EXPECT_EQ(colour.PixelSize().width(), 2 * colour.PixelSize().height());
    EXPECT_NE(colour.Name(), grey.Name());
}

// ---- The 24-hour strip ------------------------------------------------------------

TEST_F(PedometerDays, StripDrawsOneBarPerTwoMinutesFromTheCodes) {
    struct Case {
        const char* what;
        int16_t kind;
        const char* country;
        QString am, pm;
        double firstTop, lastTop, bottom, dx, dy;
        Lifecorder_Field field;
    };
    // 360 codes for each half day make 720, one for every two minutes of 24 hours.
    const QString full = codes(360, "10");
    // A bar's top falls with its code: 10 reaches 104.3, 2 gives 135.3, 1 gives 137.1, and 11 to
    // 15 stay on the 139 baseline. The lower strip adds 46.8, so code 10 stands at 151.1 and the
    // baseline at 185.8. The third case puts a different code at each end to show that the first
    // bar comes from the morning text and the 720th from the afternoon text.
    const Case cases[] = {
        {"a full day of code 10, upper strip", kLifeCorderStripMaxDay, "JAPAN", full, full, 104.3, 104.3, 139, 0, 0,
         Lifecorder_Field::max_day_activity},
        {"the lower strip 46.8 mm down, offsets elsewhere", kLifeCorderStripAverageDay, "KOREA", full, full, 151.1,
         151.1, 185.8, 0.4, 0.5, Lifecorder_Field::avg_day_activity},
        {"codes 11 to 15 on the baseline, code 1 at 0.5", kLifeCorderStripMaxDay, "CHINA", "1|" + codes(359, "11"),
         codes(359, "15") + "|2", 137.1, 135.3, 139, 0.1, 0.2, Lifecorder_Field::max_day_activity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // rowsOf() reads the whole table, so the previous case's day has to go before this one is
        // stored.
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        strMultiCountry = c.country;
        day(april(10), 100, 5000, {{"lc_data_12hour_am", c.am}, {"lc_data_12hour_pm", c.pm}});
        platform::Recordset rs = rowsOf();
        LifeCorder_24Hours_Graph_Display_Data(rs, c.kind);
        const std::vector<CanvasOp> bars = stripBars(page);
        ASSERT_EQ(bars.size(), 720u);
        EXPECT_NEAR(bars.front().x1, 11.5 + c.dx, 1e-9);
        // Neighbouring bars are 0.173 mm apart: 11.5 + 719 * 0.173 = 135.887.
        EXPECT_NEAR(bars.back().x1, 135.887 + c.dx, 1e-6);
        EXPECT_NEAR(bars.front().y1, c.firstTop + c.dy, 1e-4);
        EXPECT_NEAR(bars.back().y1, c.lastTop + c.dy, 1e-4);
        // Only the case starting with "1|" changes level at the second bar: its code 11 drops to
        // the baseline at 139. In the other cases the second bar is as high as the first.
        EXPECT_NEAR(bars[1].y1, (c.kind == kLifeCorderStripMaxDay && c.am.startsWith("1|") ? 139 : c.firstTop) + c.dy,
                    1e-4);
        for (const CanvasOp& op : bars) EXPECT_NEAR(op.y2, c.bottom + c.dy, 1e-4);
        EXPECT_EQ(bars.front().color, c.kind == kLifeCorderStripMaxDay ? platform::vbRGB(0, 0, 255)
                                                                       : platform::vbRGB(224, 18, 121));
        // The field holds both halves joined by "|" and cut at 2000 characters. The full day of
        // 10s is 1079 + 1 + 1079 = 2159 characters, so it is cut although all 720 bars are drawn.
        EXPECT_EQ(field(c.field), (c.am + "|" + c.pm).left(2000));
    }
}

TEST_F(PedometerDays, StripTextEdges) {
    struct Case {
        const char* what;
        QVariant am, pm;
        QString expectedField;     // the export text
        int raisedBars;            // bars above the baseline
        double lastTop;            // the 720th bar's top
    };
    const QString longDay = codes(800, "10");
    // The two Nulls differ: without an afternoon neither field nor raised bars result, without a
    // morning the afternoon is still drawn and the field keeps its leading "|". In the last case
    // "x" repeats the 10 before it, so 10, 10, 3 and 1 give four raised bars.
    const Case cases[] = {
        {"no afternoon: the field blank, the baseline only", codes(360, "10"), QVariant(), "", 0, 139},
        {"no morning: the afternoon's codes from the first step", QVariant(), codes(2, "10"), "|10|10", 2, 139},
        {"past 720 codes: the rest dropped, the field cut at 2000", longDay, "10", longDay.left(2000), 720, 104.3},
        {"an element that is no number keeps the one before", "10|x|3", "1", "10|x|3|1", 4, 139},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        day(april(10), 100, 5000, {{"lc_data_12hour_am", c.am}, {"lc_data_12hour_pm", c.pm}});
        platform::Recordset rs = rowsOf();
        LifeCorder_24Hours_Graph_Display_Data(rs, kLifeCorderStripMaxDay);
        const std::vector<CanvasOp> bars = stripBars(page);
        ASSERT_EQ(bars.size(), 720u);
        int raised = 0;
        // The y axis grows downward, so a raised bar has a top smaller than 139. A code 0 bar,
        // lying on the baseline, is not counted.
        for (const CanvasOp& op : bars) raised += op.y1 < 139 ? 1 : 0;
        EXPECT_EQ(raised, c.raisedBars);
        EXPECT_NEAR(bars.back().y1, c.lastTop, 1e-4);
        EXPECT_EQ(field(Lifecorder_Field::max_day_activity), c.expectedField);
    }
    // "10|x|3|1": the second step stands with the first, at 104.3.
    EXPECT_NEAR(stripBars(page)[1].y1, 104.3, 1e-4);
}

TEST_F(PedometerDays, StripOfNoRowDrawsNothingAndLeavesTheField) {
    // The field is given a text first, because a blank one could not tell "left alone" from
    // "cleared".
    Lifecorder_Data_For_Interface.set(Lifecorder_Field::avg_day_activity, "kept");
    // No day has been stored in this test, so the recordset has no row.
    platform::Recordset rs = rowsOf();
    LifeCorder_24Hours_Graph_Display_Data(rs, kLifeCorderStripAverageDay);
    EXPECT_TRUE(page.OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_EQ(field(Lifecorder_Field::avg_day_activity), "kept");
}

// The rows share one set of codes and the strip is drawn once, after the last row: 720 bars, not
// 1440. A short later row therefore overwrites only the steps it has codes for.
TEST_F(PedometerDays, StripShowsTheLastOfSeveralRowsAndPrintsBlackWithoutColour) {
    day(april(10), 100, 5000, {{"lc_data_12hour_am", codes(360, "10")}, {"lc_data_12hour_pm", "0"}});
    day(april(11), 100, 5000, {{"lc_data_12hour_am", "3"}, {"lc_data_12hour_pm", "0"}});
    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour);
        printer.Clear();
        tfResultPrintColor = colour;
        // The rows are opened anew for each pass, since the strip reads through to the last row.
        platform::Recordset rs = rowsOf();
        REAL_LifeCorder_24Hours_Graph_Display_Data(rs, kLifeCorderStripAverageDay);
        const std::vector<CanvasOp> bars = stripBars(printer);
        ASSERT_EQ(bars.size(), 720u);
        // The second row ("3|0") parsed over the first: steps 0 and 1 from it, the rest still the first day's 10s.
        EXPECT_NEAR(bars[0].y1, 131.2 + 46.8, 1e-4);
        EXPECT_NEAR(bars[1].y1, 185.8, 1e-4);
        EXPECT_NEAR(bars[2].y1, 104.3 + 46.8, 1e-4);
        EXPECT_EQ(bars[0].color, colour ? platform::vbRGB(224, 18, 121) : platform::vbBlack);
    }
    EXPECT_EQ(field(Lifecorder_Field::avg_day_activity), "") << "the printer writes no field";
}

// ---- The maximum-energy day -------------------------------------------------------

TEST_F(PedometerDays, MaxDayIsTheNewestOfTheLargestAeeWithFiftySteps) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int>> days;  // April day, AEE, steps
        const char* date;                             // "" for none
        double stripTop = 0;                          // the chosen day's strip at 00:00
    };
    // The day chosen has the largest AEE among days of at least 50 steps within the 14 days; on
    // equal AEE the later date wins, even if it was not stored last. 49 steps exclude a day and 50
    // admit it. April 5 and 20 lie one day outside the window on either side, so April 6 wins with
    // only 100.
    const Case cases[] = {
        {"no day of 50 steps: the band stays empty", {{10, 900, 49}, {11, 100, 0}}, ""},
        {"a tie: the newer day", {{10, 500, 5000}, {12, 500, 5000}, {11, 400, 5000}}, "2013/04/12", 137.1},
        {"49 steps with the top AEE: the next best", {{10, 900, 49}, {11, 300, 50}, {12, 200, 5000}}, "2013/04/11", 139},
        {"outside the 14 days: not seen", {{5, 900, 5000}, {20, 900, 5000}, {6, 100, 5000}}, "2013/04/06", 119.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        // Without this a date left by the previous case could pass for this one's, and the blank
        // check of the empty case would fail.
        Lifecorder_Data_For_Interface_INIT();
        // Each day's strip shows its own code all day: day d code d mod 11.
        for (const auto& [d, aee, steps] : c.days)
            day(april(d), aee, steps,
                {{"lc_data_12hour_am", codes(360, QString::number(d % 11))}, {"lc_data_12hour_pm", "0"}});
        // The strip's height identifies the day: April 12 has code 12 mod 11 = 1 and its top at
        // 137.1, April 11 code 0 on the baseline at 139, April 6 code 6 at 119.7. A strip taken
        // from another row than the date label would show here.
        ModResultPrintLifeCorder::Picture_Print_LifeCorder_Max_DEE_Graph(period());
        if (!*c.date) {
            EXPECT_TRUE(page.Texts().isEmpty());
            EXPECT_TRUE(page.OpsOf(CanvasOp::FilledBox).empty());
            // Fields 34 to 48 are the maximum day's block of the export record; a band without a
            // day must leave all of them blank.
            for (int n = 34; n <= 48; ++n) EXPECT_EQ(Lifecorder_Data_For_Interface.number(n).trimmed(), "") << n;
            continue;
        }
        expectTexts(page, {{QString("( %1 )").arg(c.date), 30, 97}});
        EXPECT_EQ(field(Lifecorder_Field::max_day_date), c.date);
        const std::vector<CanvasOp> bars = stripBars(page);
        ASSERT_EQ(bars.size(), 720u);
        EXPECT_NEAR(bars.front().y1, c.stripTop, 1e-4) << "the strip shows the same day";
    }
}

TEST_F(PedometerDays, DayValuesStandOnTheLengthGrid) {
    strMultiCountry = "KOREA";  // on screen +0.2, +0.2; on paper +0.45, +0.2
    // A five-digit and a one-digit value check both ends of the length grid: 64208 starts at 155
    // and 7 at 162.5, before the country's offset. The Null DEE must leave its field blank instead
    // of writing 0.
    day(april(10), 7, 64208, {{"lc_data_dee", QVariant()}});
    ModResultPrintLifeCorder::Picture_Print_LifeCorder_Max_DEE_Graph(period());
    expectTexts(page, {{"( 2013/04/10 )", 30.2, 97.2}, {"64208", 155.2, 103.2}, {"7", 162.7, 113.2}});
    EXPECT_EQ(field(Lifecorder_Field::max_day_step_count), "64208");
    EXPECT_EQ(field(Lifecorder_Field::max_day_aee), "7");
    EXPECT_EQ(field(Lifecorder_Field::max_day_dee), "");
    const CanvasOp* date = page.FindText("( 2013/04/10 )");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->font.size, 8);
    EXPECT_TRUE(date->font.bold);
    EXPECT_EQ(date->font.name, "굴림");
    // This operation is the step count's text; it shows the values' font, 9 points and not bold,
    // against the date's bold 8.
    const CanvasOp* aee = page.FindText("64208");
    ASSERT_NE(aee, nullptr);
    EXPECT_EQ(aee->font.size, 9);
    EXPECT_FALSE(aee->font.bold);
    // The printer: its own offsets, no field.
    Lifecorder_Data_For_Interface_INIT();
    ModResultPrintLifeCorder::REAL_Picture_Print_LifeCorder_Max_DEE_Graph(period());
    expectTexts(printer, {{"( 2013/04/10 )", 30.45, 97.2}, {"64208", 155.45, 103.2}, {"7", 162.95, 113.2}});
    // The fields were blanked just before the printer run, so a blank date means the printing
    // routine wrote none.
    EXPECT_EQ(field(Lifecorder_Field::max_day_date), "");
}

// A level bar's length: its share of 29.6 mm, cut short so that its value, 1.5 mm
// right of it, ends by x 202.4 (the day frame's right end, inside the printable
// width); the value's width in the levels' 7 points (the total after them is in 9).
double levelBarLength(platform::RecordingCanvas& canvas, double x0, double share, const QString& text) {
    // The canvas's own font size is put back after measuring, so that the helper leaves the canvas
    // as it found it.
    const double size = canvas.FontSize();
    canvas.SetFontSize(7);
    const double width = canvas.TextWidth(text);
    canvas.SetFontSize(size);
    // From x0 172 at most 202.4 - 1.5 - 172 = 28.9 mm remain, less the width of the value. A bar
    // of the full 29.6 mm is therefore cut whatever its text, while one of 29.6 / 3 = 9.87 mm
    // normally keeps its length.
    return std::min(share, 202.4 - 1.5 - width - x0);
}

TEST_F(PedometerDays, LevelBarsShowEachLevelsShareAndTheRoundedTotal) {
    struct Case {
        const char* what;
        std::array<int, 9> n;                          // levels 1 to 9
        std::vector<std::tuple<int, double, QString>>  // level, bar length, text
            bars;
        QString total;
        double totalX;
    };
    // A level's value is its count divided by 15, to one decimal: 30 gives 2.0, 14 gives 0.9 and 1
    // gives 0.1. The total adds the rounded values: three levels of 1 show 0.3, where 3 / 15 would
    // show 0.2. The bars are listed from level 9 down, the order in which they are drawn, and a
    // level of 0 has none. The total starts 2 mm further left for a fourth character.
    const Case cases[] = {
        {"all levels 0: no bar, 0.0", {}, {}, "0.0", 158.5},
        {"one level holds the whole total: its bar cut short, its value ending at x 202.4", {0, 0, 0, 0, 30, 0, 0, 0, 0}, {{5, 29.6, "2.0"}}, "2.0", 158.5},
        {"three levels of 1: each 0.1, total 0.3",
         {1, 0, 0, 0, 0, 0, 0, 1, 1},
         {{9, 29.6 / 3, "0.1"}, {8, 29.6 / 3, "0.1"}, {1, 29.6 / 3, "0.1"}},
         "0.3",
         158.5},
        {"14 shows 0.9, with 150 beside it", {14, 150, 0, 0, 0, 0, 0, 0, 0}, {{2, 29.6 * 150 / 164, "10.0"}, {1, 29.6 * 14 / 164, "0.9"}},
         "10.9", 156.5},
    };
    // Indexed by level - 1: level 1 is the lowest row at 135.8 and level 9 the highest at 101. The
    // spacing is uneven, so the rows cannot be computed from a single step.
    const double rowY[] = {135.8, 131.5, 127.1, 122.8, 118.4, 114.3, 109.9, 105.4, 101};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        Lifecorder_Data_For_Interface_INIT();
        std::map<QString, QVariant> levels;
        for (int k = 1; k <= 9; ++k) levels["lc_data_intensity" + QString::number(k)] = c.n[k - 1];
        day(april(10), 100, 5000, levels);
        ModResultPrintLifeCorder::Picture_Print_LifeCorder_Max_DEE_Graph(period());
        const std::vector<CanvasOp> bars = levelBars(page);
        const std::vector<CanvasOp> outlines = page.OpsOf(CanvasOp::Box);
        // Each level has a filled bar and a black outline of the same length. Both counts are
        // asserted because the loop indexes the two lists and the expected bars together.
        ASSERT_EQ(bars.size(), c.bars.size());
        ASSERT_EQ(outlines.size(), c.bars.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            const auto& [level, length, text] = c.bars[i];
            SCOPED_TRACE(level);
            const double y = rowY[level - 1];
            EXPECT_NEAR(bars[i].x1, 172, 1e-9);
            // The expected end is worked out with the page's own text metrics, as the cut depends
            // on how wide the value is.
            EXPECT_NEAR(bars[i].x2, 172 + levelBarLength(page, 172, length, text), 1e-4);
            EXPECT_NEAR(bars[i].y1, y, 1e-9);
            EXPECT_NEAR(bars[i].y2, y + 3, 1e-9);
            EXPECT_NEAR(outlines[i].x2, bars[i].x2, 1e-9);
            EXPECT_EQ(outlines[i].color, platform::vbBlack);
            EXPECT_EQ(outlines[i].fillStyle, platform::vbFSTransparent);
            // Three levels share a colour: 7 to 9, 4 to 6 and 1 to 3.
            EXPECT_EQ(bars[i].color, level >= 7   ? platform::vbRGB(204, 75, 142)
                                     : level >= 4 ? platform::vbRGB(242, 236, 60)
                                                  : platform::vbRGB(57, 186, 164));
            // 1.5 mm right of its bar.
            const double drawn = levelBarLength(page, 172, length, text);
            expectTexts(page, {{text, 172 + drawn + 1.5, y}});
            // Level k is written to export field 39 + k, so levels 1 to 9 fill fields 40 to 48.
            EXPECT_EQ(Lifecorder_Data_For_Interface.number(39 + level).trimmed(), text);
        }
        expectTexts(page, {{c.total, c.totalX, 133}});
        EXPECT_EQ(field(Lifecorder_Field::max_day_intensity_total), c.total);
        for (int k = 1; k <= 9; ++k)
            if (c.n[k - 1] == 0) { EXPECT_EQ(Lifecorder_Data_For_Interface.number(39 + k).trimmed(), "") << k; }
    }
}

TEST_F(PedometerDays, BlackAndWhitePaperTakesTheGreysAndTheGreyMarker) {
    // One day serves both bands, as it is at once the largest and the nearest to the average.
    // Levels 1, 5 and 9 take one level from each colour group.
    day(april(10), 100, 5000,
        {{"lc_data_intensity1", 15}, {"lc_data_intensity5", 15}, {"lc_data_intensity9", 15},
         {"lc_data_event1", "10:00:00"}});
    tfResultPrintColor = false;
    ModResultPrintLifeCorder::REAL_Picture_Print_LifeCorder_Max_DEE_Graph(period());
    ModResultPrintLifeCorder::REAL_Picture_Print_LifeCorder_Average_Graph(period());
    const std::vector<CanvasOp> bars = levelBars(printer);
    ASSERT_EQ(bars.size(), 6u);  // levels 9, 5, 1 of each band
    const platform::VbColor greys[] = {platform::vbRGB(114, 113, 114), platform::vbRGB(201, 202, 201),
                                       platform::vbRGB(230, 230, 230)};
    // Both bands draw levels 9, 5 and 1 in that order, so the three greys repeat and i % 3 picks
    // the right one.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(bars[i].color, greys[i % 3]) << i;
    const std::vector<CanvasOp> markers = printer.OpsOf(CanvasOp::Image);
    ASSERT_EQ(markers.size(), 2u);
    for (const CanvasOp& m : markers) {
        EXPECT_EQ(m.text, "imgEventTime(1)");
        EXPECT_NEAR(m.x1, 61.8, 1e-4);
    }
    // The maximum band is printed first, so its marker comes first. The event at 10:00 stands at
    // 61.8 in both bands, as JAPAN adds no offset.
    EXPECT_NEAR(markers[0].y1, 141, 1e-9);
    EXPECT_NEAR(markers[1].y1, 187.5, 1e-9);
    for (const CanvasOp& bar : stripBars(printer)) ASSERT_EQ(bar.color, platform::vbBlack);
}

// ---- The average day --------------------------------------------------------------

TEST_F(PedometerDays, AverageDayIsTheOneNearestTheRoundedAverage) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int>> days;  // April day, AEE, steps (in insertion order)
        const char* date;
        QString aee;
        const char* first = "2013/03/01";  // the recorded days' ends
        const char* last = "2013/04/30";
    };
    // W is the average AEE rounded half to even, hence 250.5 to 250 but 251.5 to 252. A day
    // exactly on W wins, the latest date first, even if stored earliest. Otherwise the nearest day
    // wins, and at equal distance the one stored later: 103 and 97 are both 3 from 100, and
    // swapping them swaps the result. In the last case the days at the recorded ends, 100 and 900,
    // drop out and only 200 remains.
    const Case cases[] = {
        {"250.5 gives W 250", {{10, 250, 5000}, {11, 251, 5000}}, "2013/04/10", "250"},
        {"251.5 gives W 252", {{10, 251, 5000}, {11, 252, 5000}}, "2013/04/11", "252"},
        {"two days on W: the newer", {{12, 300, 5000}, {10, 300, 5000}, {11, 300, 5000}}, "2013/04/12", "300"},
        {"W - 3 and W + 3: the higher row number", {{10, 103, 5000}, {11, 97, 5000}}, "2013/04/11", "97"},
        {"W + 3 and W - 3: the higher row number", {{10, 97, 5000}, {11, 103, 5000}}, "2013/04/11", "103"},
        {"49 steps on W does not count", {{10, 200, 49}, {11, 190, 5000}, {12, 210, 5000}}, "2013/04/12", "210"},
        {"the first and last recorded days are left out",
         {{6, 100, 5000}, {7, 200, 5000}, {19, 900, 5000}},
         "2013/04/07",
         "200",
         "2013/04/06",
         "2013/04/19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        page.Clear();
        Lifecorder_Data_For_Interface_INIT();
        // The order of storing sets the row numbers that decide between equally distant days, so
        // the order within a case matters.
        for (const auto& [d, aee, steps] : c.days) day(april(d), aee, steps);
        platform::Recordset member;
        ModResultPrintLifeCorder::Picture_Print_LifeCorder_Average_Graph(period("2013/04/19", c.first, c.last), 0,
                                                                         member);
        // The AEE starts at 162.5 for one digit and 2 mm further left for each further one, so a
        // three-digit value stands at 158.5.
        expectTexts(page, {{QString("( %1 )").arg(c.date), 30, 144}, {c.aee, 162.5 - 2 * (c.aee.size() - 1), 160}});
        EXPECT_EQ(field(Lifecorder_Field::avg_day_date), c.date);
        EXPECT_EQ(field(Lifecorder_Field::avg_day_aee), c.aee);
        // DEE was stored as 1000 + AEE, so this shows that both values come from the same row.
        EXPECT_EQ(field(Lifecorder_Field::avg_day_dee), QString::number(1000 + c.aee.toInt()));
        EXPECT_EQ(stripBars(page).size(), 720u);
    }
}

TEST_F(PedometerDays, AverageDayWithoutAQualifyingDayPrintsZerosAndNothingElse) {
    strMultiCountry = "ENGLISH";  // +0.2, +0.2
    // The only day has 49 steps, one too few to qualify.
    day(april(10), 900, 49);
    platform::Recordset member;
    ModResultPrintLifeCorder::Picture_Print_LifeCorder_Average_Graph(period(), 0, member);
    // The whole list is compared, so a date label or an intensity total drawn as well would fail
    // here. The maximum band differs: without a day it draws no text at all.
    EXPECT_EQ(page.Texts(), (QStringList{"0", "0", "0", "0"}));
    expectTexts(page, {{"0", 162.7, 150.2}, {"0", 162.7, 160.2}, {"0", 162.7, 170.2}, {"0", 162.7, 180.2}});
    EXPECT_TRUE(page.OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_TRUE(page.OpsOf(CanvasOp::Image).empty());
    // Fields 49 to 63 are the average day's block. They stay blank although zeros are drawn, so
    // the export can tell no day from a day of zeros.
    for (int n = 49; n <= 63; ++n) EXPECT_EQ(Lifecorder_Data_For_Interface.number(n).trimmed(), "") << n;
    // No first recorded day: the average cannot be formed, nothing is drawn.
    page.Clear();
    // An empty first recorded day stops the routine before the zeros, unlike a period that merely
    // has no qualifying day.
    ModResultPrintLifeCorder::Picture_Print_LifeCorder_Average_Graph(period("2013/04/19", ""), 0, member);
    EXPECT_TRUE(page.Texts().isEmpty());
}

TEST_F(PedometerDays, AverageDayValuesLevelsAndMarkersOnScreenAndPaper) {
    strMultiCountry = "CHINA";  // screen +0.2, 0; paper +0.1, 0
    // The second event is the no-event mark, so one marker is expected. Levels 3 and 7 lie in
    // different colour groups and leave the other seven levels without a bar.
    day(april(10), 100, 48207,
        {{"lc_data_intensity3", 150}, {"lc_data_intensity7", 37}, {"lc_data_event1", "09:59:00"},
         {"lc_data_event2", "23:59:59"}});
    platform::Recordset member;
    ModResultPrintLifeCorder::Picture_Print_LifeCorder_Average_Graph(period(), 0, member);
    // 37 / 15 = 2.47 shows 2.5, 150 / 15 = 10.0: the total 12.5.
    const double all = 187;
    // The average band is not the maximum band moved by one distance: level rows and strip lie
    // 46.8 mm lower (level 7 at 109.9 and 156.7), date and total 47 mm (133 and 180), the markers
    // 46.5 mm (141 and 187.5). A change of layout has to treat them separately.
    expectTexts(page, {{"( 2013/04/10 )", 30.2, 144},
                       {"48207", 155.2, 150},
                       {"100", 158.7, 160},
                       {"1100", 156.7, 170},
                       {"2.5", 172.2 + levelBarLength(page, 172.2, 29.6 * 37 / all, "2.5") + 1.5, 156.7},
                       {"10.0", 172.2 + levelBarLength(page, 172.2, 29.6 * 150 / all, "10.0") + 1.5, 173.9},
                       {"12.5", 156.7, 180}});
    EXPECT_EQ(field(Lifecorder_Field::avg_day_intensity_total), "12.5");
    EXPECT_EQ(field(Lifecorder_Field::avg_day_intensity3), "10.0");
    EXPECT_EQ(field(Lifecorder_Field::avg_day_intensity7), "2.5");
    EXPECT_EQ(field(Lifecorder_Field::avg_day_intensity1), "");
    EXPECT_EQ(field(Lifecorder_Field::avg_day_step_count), "48207");
    const std::vector<CanvasOp> markers = page.OpsOf(CanvasOp::Image);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NEAR(markers[0].x1, 61.11 + 0.2, 1e-4);
    EXPECT_NEAR(markers[0].y1, 187.5, 1e-9);
    EXPECT_EQ(markers[0].text, "imgEventTime(0)");
    // The strip in its own CHINA offset, the date label as on screen.
    EXPECT_NEAR(stripBars(page).front().x1, 11.6, 1e-9);
    ModResultPrintLifeCorder::REAL_Picture_Print_LifeCorder_Average_Graph(period());
    // The same places as on screen with CHINA's paper offset of 0.1 in place of 0.2: the date at
    // 30.1 and the five-digit step count at 155.1.
    expectTexts(printer, {{"( 2013/04/10 )", 30.1, 144}, {"48207", 155.1, 150}, {"12.5", 156.6, 180}});
    const CanvasOp* date = printer.FindText("( 2013/04/10 )");
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(date->font.bold);
    EXPECT_EQ(date->font.size, 8);
}

TEST_F(PedometerDays, AllLevelsZeroGiveTheTotalZeroAndItsPlainField) {
    day(april(10), 100);
    platform::Recordset member;
    ModResultPrintLifeCorder::Picture_Print_LifeCorder_Average_Graph(period(), 0, member);
    expectTexts(page, {{"0.0", 158.5, 180}});
    EXPECT_TRUE(levelBars(page).empty());
    // The text drawn is "0.0" but the field holds "0". The maximum band writes "0.0" to its own
    // field in the same situation, so the two must not be merged without keeping this difference.
    EXPECT_EQ(field(Lifecorder_Field::avg_day_intensity_total), "0");
}

TEST_F(PedometerDays, HandOverOnlyOnScreenAfterThePeriodWasSwitched) {
    // The hand-over sets the analyser pages' calorie: the chosen day's energy, or
    // 0 without an average day; left alone, the value stays as it was.
    const QString keptModel = strSelectMachine, keptKind = strLifeCorderSelect;
    strSelectMachine = "PLUSOMRE 414";  // a page-1 figure without a page redrawn
    strLifeCorderSelect = "LIFECORDER";
    strMultiCountry = "ENGLISH";
    tfLifeCorderDataExistState = true;
    // A value that none of the outcomes can produce: the hand-over gives 1100 or 0, so 777 still
    // standing means that it did not run.
    constexpr int32_t kUntouched = 777;
    struct Case {
        const char* what;
        bool withDay, firstDraw, printer;
        int32_t calory;
    };
    // Only a screen draw after the first one hands over. With a day it passes that day's DEE, 1000
    // + 100 = 1100; without one it passes 0, so a value from an earlier period does not stay
    // behind. Paper passes nothing, even after a switch.
    const Case cases[] = {
        {"first draw, a day", true, true, false, kUntouched},
        {"switched, a day", true, false, false, 1100},
        {"switched, no day", false, false, false, 0},
        {"first draw, no day", false, true, false, kUntouched},
        {"paper, switched", true, false, true, kUntouched},
    };
    platform::Recordset member;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        if (c.withDay) day(april(10), 100);
        // Set again for each case, as the case before may have changed it.
        lngLifeCorderAverageCalory = kUntouched;
        tfLifeCorderFirstDraw = c.firstDraw;
        if (c.printer) ModResultPrintLifeCorder::REAL_Picture_Print_LifeCorder_Average_Graph(period());
        else ModResultPrintLifeCorder::Picture_Print_LifeCorder_Average_Graph(period(), 0, member);
        EXPECT_EQ(lngLifeCorderAverageCalory, c.calory);
    }
    // The fixture's TearDown does not put these two globals back, so the test does it itself.
    strSelectMachine = keptModel;
    strLifeCorderSelect = keptKind;
}

TEST_F(PedometerDays, ExportRunDrawsOnTheExportPicture) {
    day(april(10), 100, 5000, {{"lc_data_12hour_am", "5"}, {"lc_data_12hour_pm", "6"}});
    // With this flag set the same screen routines choose the export picture as their target. It is
    // cleared again before the checks.
    tfResultDrawForInterface = true;
    platform::Recordset member;
    ModResultPrintLifeCorder::Picture_Print_LifeCorder_Max_DEE_Graph(period());
    ModResultPrintLifeCorder::Picture_Print_LifeCorder_Average_Graph(period(), 0, member);
    tfResultDrawForInterface = false;
    EXPECT_TRUE(page.Texts().isEmpty());
    EXPECT_NE(exportPage.FindText("( 2013/04/10 )"), nullptr);
    // Two bands with one strip each: 2 * 720 bars.
    EXPECT_EQ(stripBars(exportPage).size(), 1440u);
    // Both bands chose the only stored day, so both fields hold the same morning and afternoon
    // codes joined by "|".
    EXPECT_EQ(field(Lifecorder_Field::max_day_activity), "5|6");
    EXPECT_EQ(field(Lifecorder_Field::avg_day_activity), "5|6");
}

}  // namespace
