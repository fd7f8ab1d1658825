// The frame of the pedometer sheet on recording canvases: the first and last
// pedometer day, the entry's order and its empty record set, the member header,
// and the activity-energy attainment with its practical block.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/recording_canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "sheets/pedometer/pedometer_attainment.h"
#include "sheets/pedometer/pedometer_sections.h"
#include "sheets/pedometer/pedometer_sheet_entries.h"

#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

using platform::CanvasOp;
using platform::RecordingCanvas;
using namespace ModResultPrintLifeCorder;
using F = Lifecorder_Field;

namespace {

// Keeps the state that the tests share: three recording canvases registered in Sheet_Targets as
// screen, export picture and printer, and one member stored in both databases under pedometer
// A12345. A test adds its own measurements and pedometer days, calls the sheet's procedures, and
// then reads the result back in two places: the operations recorded on a canvas and the fields of
// Lifecorder_Data_For_Interface. Both are global to the procedures under test, so a test that
// draws more than once has to clear them between runs.
class PedometerFrame : public SheetFixture {
protected:
    // Saves the globals before anything changes them, so that TearDown can put them back whatever
    // a test did in between.
    void SetUp() override {
        SheetFixture::SetUp();
        savedColour = tfResultPrintColor;
        savedSeparator = strDateSeparator;
        // The expected dates are written with slashes, such as 2013/04/03, so the separator must
        // not depend on the surroundings.
        strDateSeparator = "/";
        // The positions the tests expect, such as 7.1 or 62.5, are millimetres on the canvas.
        for (RecordingCanvas* c : {&screen, &printer, &exportPicture}) c->SetScaleMode(platform::vbMillimeters);
        // These are addresses of members of this fixture object. GoogleTest builds a new object
        // for each test, so they have to be set again every time.
        Sheet_Targets.picLifeCorderResult = &screen;
        Sheet_Targets.picLifecorderForInterface = &exportPicture;
        Sheet_Targets.Printer = &printer;
        // The country shifts positions and chooses fonts. The tests that compare countries
        // overwrite this value; the others count on KOREA.
        strMultiCountry = "KOREA";
        tfLifeCorder15Day = true;
        // The member has two keys: this number is the pindex the measurements are stored under,
        // while the text 000123 is the ID the pedometer tables use.
        member = addMember("000123");
        objTodayMeasureDB.Execute("UPDATE member_info SET lifecorder_cpuno = 'A12345' WHERE pindex = ?", {member});
        objLifeCorderDB.Execute("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no) VALUES ('000123', 'A12345')");
        // Starts from a blank record, so that a field filled by an earlier test cannot satisfy a
        // check in this one.
        Lifecorder_Data_For_Interface_INIT();
    }
    // Undoes what outlives a test: one test switches the print colour off, and one sets
    // MeasureInfo_Weight.standard to 65, which the structure's init call clears. This comes before
    // the base class takes its own part down.
    void TearDown() override {
        tfResultPrintColor = savedColour;
        strDateSeparator = savedSeparator;
        MeasureInfo_Weight_Structure_Init();
        SheetFixture::TearDown();
    }

    // A stored pedometer day of member 000123 (pedometer A12345 unless told);
    // an invalid QVariant for a Null column.
    static void day(const QVariant& date, double aee, int steps = 5000, int dee = 2000, const QVariant& target = 300,
                    const QString& id = "000123", const QString& cpu = "A12345") {
        // The helper takes steps before dee, but the column list has dee before steps, so the
        // bound values swap the two. Keep them in step with the columns when adding one, since two
        // swapped numbers would be stored without an error.
        objLifeCorderDB.Execute(
            "INSERT INTO life_corder_record_data (linfo_index, lc_data_torvanel_id, lc_data_cpu_no, lc_data_date, "
            "lc_data_aee, lc_data_dee, lc_data_step_count, lc_data_target_aee) VALUES (1, ?, ?, ?, ?, ?, ?, ?)",
            {id, cpu, date.isValid() ? platform::DbParam(date) : platform::DbParam(), aee, dee, steps,
             target.isValid() ? platform::DbParam(target) : platform::DbParam()});
    }
    static QDate april(int d) { return QDate(2013, 4, d); }
    // Trimmed because the expected values are written without padding; a check through this helper
    // says nothing about the width of a field.
    static QString field(F f) { return Lifecorder_Data_For_Interface.get(f).trimmed(); }
    // Uses strDateFormat because Get_Start_Last_Measure_Date formats its result with it too.
    static QString today() { return platform::vbFormatDate(QDate::currentDate(), strDateFormat); }

    // The period of the sheet dated 2013-04-19 with its first and last pedometer days.
    static LifeCorder_Period period(const QString& first = "2013/03/01", const QString& last = "2013/04/30",
                                    bool days14 = true) {
        // The default first and last days, 1 March and 30 April, fall on no day that the tests
        // store, so nothing is left out of an average unless a test passes other dates. With
        // days14 the current period is 04-06 to 04-19, otherwise it is the 30 days from 03-21 to
        // 04-19.
        LifeCorder_Period p;
        p.strMemberID = "000123";
        p.strCPUNo = "A12345";
        p.strSheetDate = "2013/04/19";
        p.tf15Day = days14;
        p.strFirstDate = first;
        p.strLastDate = last;
        return p;
    }

    RecordingCanvas screen, printer, exportPicture;
    qint64 member = 0;
    bool savedColour = true;
    QString savedSeparator;
};

}  // namespace

// The first day is the earliest one with a dee above zero, the last day simply the latest one
// stored.
TEST_F(PedometerFrame, FirstDaySkipsDaysWithoutEnergyLastDayDoesNot) {
    day(april(1), 0, 5000, 0);
    // This day has an aee of 100 but a dee of 0 and is still passed over, which shows that dee
    // decides and makes 3 April the first day.
    day(april(2), 100, 5000, 0);
    day(april(3), 100, 5000, 1500);
    day(april(10), 100, 5000, 1600);
    day(april(12), 0, 5000, 0);  // the last stored day has no energy
    // The two foreign rows lie outside the member's own days, one before and one after. Without
    // the filter on the ID the first day would become 1 March, and without the one on the CPU
    // number the last day would become 1 May.
    day(QDate(2013, 3, 1), 100, 5000, 1000, 300, "000999");   // another member
    day(QDate(2013, 5, 1), 100, 5000, 1000, 300, "000123", "B99999");  // another pedometer
    struct Case {
        const char* what;
        const char* id;
        const char* cpu;
        bool first;
        QString expected;
    } cases[] = {
        {"first with energy", "000123", "A12345", true, "2013/04/03"},
        {"last whatever its energy", "000123", "A12345", false, "2013/04/12"},
        {"member ID and CPU number trimmed", " 000123 ", " A12345 ", true, "2013/04/03"},
        {"no CPU number: no first", "000123", "", true, ""},
        {"no CPU number: no last", "000123", "", false, ""},
        {"a member without days", "000777", "A12345", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Get_Start_Last_Measure_Date(c.id, c.cpu, c.first), c.expected);
    }
    // The same 12 April must now read 12.04.2013: the result follows the global format and has no
    // fixed pattern of its own.
    strDateFormat = "dd.mm.yyyy";
    EXPECT_EQ(Get_Start_Last_Measure_Date("000123", "A12345", false), "12.04.2013");
    // With no first day the typical day of the sheet window counts nothing.
    EXPECT_EQ(Get_DATA_DEE_LifeCorder_Average_Graph("000123", "A12345", "19.04.2013", true,
                                                    Get_Start_Last_Measure_Date("000123", "", true),
                                                    Get_Start_Last_Measure_Date("000123", "", false)),
              0);
}

// The row keeps the helper's dee of 2000, so it qualifies as a first day and only its date is in
// question.
TEST_F(PedometerFrame, NullOrUnreadableDateGivesToday) {
    struct Case {
        const char* what;
        QVariant date;
    } cases[] = {{"a Null date", QVariant()}, {"a text that is no date", QVariant("someday")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves one row per case; otherwise the Null date of the first case would still be there
        // in the second.
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        day(c.date, 100);
        EXPECT_EQ(Get_Start_Last_Measure_Date("000123", "A12345", true), today());
    }
}

TEST_F(PedometerFrame, EmptyRecordSetDrawsNothingAndBlanksTheRecord) {
    addLogo();
    // Two fields are filled beforehand, so that a blank record at the end proves the entry cleared
    // it and not merely that nobody wrote to it.
    Lifecorder_Data_For_Interface.set(F::mname, "left over");
    Lifecorder_Data_For_Interface.set(F::step_graph_values, "left over");
    platform::Recordset none = measures(member);  // no measurement stored
    // The last argument selects the target: 0 draws on the screen, -1 on the printer. Both ways
    // have to cope with a record set without rows.
    Get_Member_LifeCorder_Result_Print(static_cast<int32_t>(member), none, 0);
    Get_Member_LifeCorder_Result_Print(static_cast<int32_t>(member), none, -1);
    EXPECT_EQ(Lifecorder_Data_For_Interface.text().trimmed(), "");
    EXPECT_TRUE(screen.OpsOf(CanvasOp::Text).empty()) << screen.Dump().toStdString();
    EXPECT_TRUE(screen.OpsOf(CanvasOp::Image).empty());
    EXPECT_TRUE(printer.OpsOf(CanvasOp::Text).empty()) << printer.Dump().toStdString();
}

TEST_F(PedometerFrame, EntryCallsTheSectionsInOrderWithProgressOnPaper) {
    addMeasure(member, "000123", "2013-04-19", "10:00:00", {{"weight", 70.0}});
    // The procedures of the page in their order; the sections' notes that a
    // canvas shows must come in this order, each once.
    const auto inOrder = [](const RecordingCanvas& c, const QStringList& expected, const QStringList& required) {
        // Collects the expected notes in the order the canvas recorded them, repeats included. The
        // list wanted then holds the same names once each in page order, so a swap (A, C, B) or a
        // repeat (A, A) makes the two differ.
        QStringList seen;
        for (const QString& note : c.Notes())
            if (expected.contains(note)) seen << note;
        QStringList wanted;
        for (const QString& name : expected)
            if (seen.contains(name)) wanted << name;
        EXPECT_EQ(seen, wanted) << c.Notes().join("\n").toStdString();
        // A name that is expected but not required may be missing. This test stores no pedometer
        // day, and the graph sections are left free to leave no note.
        for (const QString& name : required) EXPECT_TRUE(seen.contains(name)) << name.toStdString();
    };
    // Every run gets a newly opened record set, so that none depends on where the run before left
    // the cursor.
    platform::Recordset rs = measures(member);
    Get_Member_LifeCorder_Result_Print(static_cast<int32_t>(member), rs, 0);
    inOrder(screen,
            {"Get_Member_LifeCorder_Result_Print", "Picture_Print_Member_Info_LifeCorder",
             "PicTure_Print_LifeCorder_Data_AEE_Attainment", "Picture_Print_LifeCorder_Max_DEE_Graph",
             "Picture_Print_LifeCorder_Average_Graph", "Picture_Print_AEE_And_Weight_Graph",
             "Picture_Print_Step_Count_Graph"},
            {"Get_Member_LifeCorder_Result_Print", "Picture_Print_Member_Info_LifeCorder",
             "PicTure_Print_LifeCorder_Data_AEE_Attainment"});
    EXPECT_EQ(field(F::weight), "70.0");
    // Checked before the paper run below, while any note on the printer could only come from a run
    // with mode 0.
    EXPECT_TRUE(printer.Notes().isEmpty());
    // An export run draws on the export picture and fills the record there too.
    screen.Clear();
    // Without this reset the weight of the screen run would still be in the record and the check
    // after the export run would pass on it.
    Lifecorder_Data_For_Interface_INIT();
    // The flag is global and redirects a run with mode 0 from the screen to the export picture. It
    // is switched off right after the call so that the paper run is not affected.
    tfResultDrawForInterface = true;
    rs = measures(member);
    Get_Member_LifeCorder_Result_Print(static_cast<int32_t>(member), rs, 0);
    tfResultDrawForInterface = false;
    EXPECT_TRUE(screen.Notes().isEmpty());
    EXPECT_TRUE(exportPicture.FindText("Member  /  000123"));
    EXPECT_EQ(field(F::weight), "70.0");
    rs = measures(member);
    Get_Member_LifeCorder_Result_Print(static_cast<int32_t>(member), rs, -1);
    // The progress steps are notes on the printer canvas itself, so one list shows how they
    // interleave with the sections. All of them are required, even those that follow a graph
    // section which may leave no note of its own.
    inOrder(printer,
            {"REAL_Picture_Print_Member_Info_LifeCorder", "progress 20", "progress 30",
             "REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment", "progress 40",
             "REAL_Picture_Print_LifeCorder_Max_DEE_Graph", "progress 50",
             "REAL_Picture_Print_LifeCorder_Average_Graph", "progress 60", "REAL_Picture_Print_AEE_And_Weight_Graph",
             "progress 80", "REAL_Picture_Print_Step_Count_Graph", "progress 100"},
            {"REAL_Picture_Print_Member_Info_LifeCorder", "REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment",
             "progress 20", "progress 30", "progress 40", "progress 50", "progress 60", "progress 80",
             "progress 100"});
}

TEST_F(PedometerFrame, MemberHeaderByCountryAndSex) {
    // The name and ID parts react differently to a Null: without an ID the slash goes too and only
    // Member is left, without a name the slash stays in front of the ID. A missing time leaves the
    // bare date, a missing date leaves the time with its leading blank. Sex 1 is Male; 0, 2 and F
    // are Female.
    struct Case {
        const char* country;
        // Holds only what differs from the common row in the loop; an invalid QVariant stores a
        // Null.
        std::map<QString, QVariant> row;
        const char* font;
        QString name, when, sex;
    } cases[] = {
        {"JAPAN", {{"mname", " Kim "}, {"sex", "1"}}, "ＭＳ ゴシック", "Kim  /  000123", "2013/04/19 10:00:00", "Male"},
        {"ENGLISH", {{"sex", "0"}, {"id_number", QVariant()}}, "arial", "Member", "2013/04/19 10:00:00", "Female"},
        {"GERMAN", {{"sex", "2"}, {"mname", QVariant()}}, "굴림", "  /  000123", "2013/04/19 10:00:00", "Female"},
        {"KOREA", {{"sex", "F"}, {"received_time", QVariant()}}, "굴림", "Member  /  000123", "2013/04/19", "Female"},
        {"CHINA", {{"sex", QVariant()}, {"received_date", QVariant()}}, "굴림", "Member  /  000123", " 10:00:00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // Leaves the case's own measurement as the only one the record set can deliver.
        objTodayMeasureDB.Execute("DELETE FROM member_data");
        // The values test the rounding to one decimal: 172.46 becomes 172.5, and 101.25, which a
        // double holds exactly, becomes 101.3, so a half goes up and not to the even digit. The
        // blanks around the age must disappear.
        std::map<QString, QVariant> row{{"height", 172.46}, {"weight", 101.25}, {"age", " 45 "}};
        for (const auto& [k, v] : c.row) row[k] = v;
        addMeasure(member, "000123", "2013-04-19", "10:00:00", row);
        platform::Recordset rs = measures(member);
        screen.Clear();
        printer.Clear();
        Lifecorder_Data_For_Interface_INIT();
        Picture_Print_Member_Info_LifeCorder(rs);
        // Works on the same record set as the screen procedure before it, which therefore has to
        // leave the row readable.
        REAL_Picture_Print_Member_Info_LifeCorder(rs);
        std::vector<Mark> marks{{c.name, 48, 25.5}, {c.when, 7.1, 38.3}, {"172.5", 48, 38.3},
                                {"101.3", 70, 38.3}, {"45", 91, 38.3}};
        // A Null sex has no text to look for, so it gets no mark.
        if (!c.sex.isEmpty()) marks.push_back({c.sex, 110, 38.3});
        expectTexts(screen, marks);
        expectTexts(printer, marks);
        for (const CanvasOp& op : screen.OpsOf(CanvasOp::Text)) {
            EXPECT_EQ(op.font.name, QString::fromUtf8(c.font));
            EXPECT_EQ(op.font.size, 9);
            EXPECT_FALSE(op.font.bold);
        }
        // The one case that overrides id_number stores a Null, so its presence is enough to expect
        // a blank field. mname is overridden both with a Null and with a padded name, so there the
        // value has to be looked at as well.
        const QString id = c.row.count("id_number") ? "" : "000123";
        const QString name = c.row.count("mname") ? (c.row.at("mname").isValid() ? "Kim" : "") : "Member";
        EXPECT_EQ(field(F::id_number), id);
        EXPECT_EQ(field(F::mname), name);
        EXPECT_EQ(field(F::received_date), c.row.count("received_date") ? "" : "2013/04/19");
        EXPECT_EQ(field(F::received_time), c.row.count("received_time") ? "" : "10:00:00");
        EXPECT_EQ(field(F::height), "172.5");
        EXPECT_EQ(field(F::weight), "101.3");
        EXPECT_EQ(field(F::age), "45");
        EXPECT_EQ(field(F::sex), c.sex);
    }
    // The printer twin writes no field.
    Lifecorder_Data_For_Interface_INIT();
    platform::Recordset rs = measures(member);
    REAL_Picture_Print_Member_Info_LifeCorder(rs);
    EXPECT_EQ(Lifecorder_Data_For_Interface.text().trimmed(), "");
}

// Covers the average aee of both periods and its share of the target. The share is the rounded
// average over the target of the latest counting day in the period, in percent.
TEST_F(PedometerFrame, AttainmentAveragesAndTargets) {
    struct Day {
        int d;  // April; 0 and less count back into March (0 is 03-31)
        double aee;
        int steps;
        int target;
    };
    // The expected texts are padded on the left to four characters, and 12500 shows that a longer
    // one is not cut. A dash stands for a value that cannot be worked out. In the case with both
    // periods the previous days, 200 and 300, average 250, and the later day's target of 480 gives
    // 52 %; the earlier target of 400 would have given 62.5 %.
    struct Case {
        const char* what;
        std::vector<Day> days;
        LifeCorder_Period p;
        QString current, currentShare, previous, previousShare;
    } cases[] = {
        // 251.46 is the text 251.5 and prints 252; the share divides 251: 83.67 %.
        {"the worked example", {{12, 251.46, 5000, 300}}, period(), " 252", "  84", "-", "-"},
        // 250.46 prints 251 (through 250.5) but the share divides 250.
        {"the share of the average rounded straight", {{12, 250.46, 5000, 2}}, period(), " 251", "12500", "-", "-"},
        {"99.96 prints 100; no target: no share", {{12, 99.96, 5000, 0}}, period(), " 100", "-", "-", "-"},
        // Current 04-06 to 04-19, previous 03-23 to 04-05.
        {"both periods", {{10, 100, 5000, 400}, {-8, 200, 5000, 400}, {5, 300, 5000, 480}}, period(), " 100",
         "  25", " 250", "  52"},
        {"the first and last pedometer days count for no average, the last one's target does",
         {{10, 100, 5000, 0}, {18, 900, 5000, 999}, {19, 900, 5000, 500}}, period("2013/04/18", "2013/04/19"),
         " 100", "  20", "-", "-"},
        // 30 days: current 03-21 to 04-19, previous 02-19 to 03-20.
        {"the 30-day period", {{-10, 100, 5000, 200}, {-12, 300, 5000, 0}}, period("2013/01/01", "2013/05/01", false),
         " 100", "  50", " 300", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objLifeCorderDB.Execute("DELETE FROM life_corder_record_data");
        // Counts from 31 March: 12 is 12 April, -8 is 23 March. The days 5 and -8 are thus the two
        // ends of the previous 14-day period and prove that both ends belong to it.
        for (const Day& d : c.days) day(QDate(2013, 3, 31).addDays(d.d), d.aee, d.steps, 2000, d.target);
        screen.Clear();
        Lifecorder_Data_For_Interface_INIT();
        platform::Recordset rs = measures(member);  // no measurement: no practical block
        PicTure_Print_LifeCorder_Data_AEE_Attainment(c.p, rs);
        // A dash is drawn 2 mm to the right of where a number would start, at 72 instead of 70 and
        // at 47 instead of 45.
        const auto shown = [&](const QString& text, double x, double y) {
            return text == "-" ? Mark{"-", x + 2, y} : Mark{text, x, y};
        };
        expectTexts(screen, {shown(c.current, 70, 67), shown(c.currentShare, 70, 74), shown(c.previous, 45, 67),
                             shown(c.previousShare, 45, 74)});
        EXPECT_EQ(field(F::current_avg_aee), c.current.trimmed());
        EXPECT_EQ(field(F::current_attainment), c.currentShare.trimmed());
        EXPECT_EQ(field(F::before_avg_aee), c.previous.trimmed());
        EXPECT_EQ(field(F::before_attainment), c.previousShare.trimmed());
        // All cases have a current average, so the font checked here is the one for numbers. A
        // dash in the same place has a different size, as the test without a counting day shows.
        const std::optional<CanvasOp> average = textAt(screen, c.current, 70, 67);
        ASSERT_TRUE(average);
        EXPECT_EQ(average->font.name, QString::fromUtf8("굴림체"));
        EXPECT_EQ(average->font.size, 10);
        EXPECT_TRUE(average->font.bold);
    }
}

// The sheet date is the last day of the current period, and the previous period of equal length
// ends the day before the current one begins. Thirty days back from 04-19 therefore give 03-21,
// and the thirty before that 02-19 to 03-20.
TEST_F(PedometerFrame, PeriodTextsByCountry) {
    struct Case {
        const char* country;
        // Shift to the right that the country adds to both texts, on top of 62.5 and 37.5.
        double dx;
        const char* current;
        const char* previous;
        bool days14;
    } cases[] = {
        {"JAPAN", 0, "04/06 ~ 04/19", "03/23 ~ 04/05", true},
        {"CHINA", 0.1, "04/06 - 04/19", "03/23 - 04/05", true},
        {"ENGLISH", 0.8, "03/21 - 04/19", "02/19 - 03/20", false},
    };
    platform::Recordset rs = measures(member);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        screen.Clear();
        // A made-up face shows that the period texts set only their size and take over whatever
        // face the canvas has at that moment.
        screen.SetFontName("header face");
        // First and last day are empty here, so the periods come from the sheet date and the
        // length alone.
        PicTure_Print_LifeCorder_Data_AEE_Attainment(period("", "", c.days14), rs);
        expectTexts(screen, {{c.current, 62.5 + c.dx, 61}, {c.previous, 37.5 + c.dx, 61}});
        const CanvasOp* text = screen.FindText(c.current);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->font.name, "header face");
        EXPECT_EQ(text->font.size, 7.5);
        EXPECT_EQ(field(F::current_period), c.current);
    }
}

TEST_F(PedometerFrame, NoDayOfFiftyStepsLeavesTheCurrentFieldsBlank) {
    // One step below the limit: with 49 steps the day counts for nothing, although it has both an
    // aee of 500 and a target.
    day(april(12), 500, 49);
    addMeasure(member, "000123", "2013-04-19", "10:00:00", {{"weight", 70.0}, {"std_weight", 65.0}});
    platform::Recordset rs = measures(member);
    PicTure_Print_LifeCorder_Data_AEE_Attainment(period(), rs);
    expectTexts(screen, {{"-", 72, 67}, {"-", 72, 74}, {"-", 47, 67}, {"-", 47, 74}, {"-", 47, 81.5}});
    const std::optional<CanvasOp> dash = textAt(screen, "-", 72, 67);
    ASSERT_TRUE(dash);
    EXPECT_EQ(dash->font.size, 7.5);  // still the period texts' font
    // On the sheet both periods show dashes, but in the record they differ: the current fields
    // stay blank while the previous ones hold the dash itself.
    EXPECT_EQ(field(F::current_avg_aee), "");
    EXPECT_EQ(field(F::current_attainment), "");
    for (F f : {F::before_period, F::before_avg_aee, F::before_attainment, F::before_pbf}) EXPECT_EQ(field(f), "-");
}

TEST_F(PedometerFrame, PracticalRowsAndBars) {
    day(april(12), 300);
    MeasureInfo_Weight.standard = 65;
    // Falls into the previous period, 03-23 to 04-05, and so fills the lower row. Its Null
    // pbf_rate is what puts the dash at 47.
    addMeasure(member, "000123", "2013-04-01", "09:00:00",
               {{"weight", 102.0}, {"tbw_quantity", 50.0}, {"protein_quantity", "14"}, {"mineral_quantity", "5"},
                {"mbf_quantity", "33"}, {"pbf_rate", QVariant()}, {"sex", "1"}, {"age", 40}});
    addMeasure(member, "000123", "2013-04-19", "10:00:00",
               {{"weight", 70.0}, {"std_weight", 65.0}, {"tbw_quantity", 40.26}, {"protein_quantity", " 11.04 "},
                {"mineral_quantity", "3.6"}, {"mbf_quantity", "15.2"}, {"pbf_rate", "21.7"}, {"sex", "1"},
                {"age", 40}, {"mbf_standard_under", "10.04"}, {"mbf_standard_over", "14.0"}});
    platform::Recordset rs = measures(member);
    PicTure_Print_LifeCorder_Data_AEE_Attainment(period(), rs);
    // Switched off for the paper run only: the bars are expected in colour on the screen and in
    // grey on the printer.
    tfResultPrintColor = false;
    rs = measures(member);
    REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment(period(), rs);
    // KOREA adds 0.5 to the rows' x.
    expectTexts(screen, {{"65.0", 154.5, 60}, {"12.0", 194.5, 60},
                         {"13/04/19", 140.5, 73.5}, {"70.0", 154.5, 70}, {"40.3", 164.5, 70}, {"11.0", 175.5, 70},
                         {"3.6", 185.5, 70}, {"15.2", 194.5, 70}, {"21.7", 70, 81.5},
                         {"13/04/01", 140.5, 83.5}, {"102.0", 153, 80}, {"50.0", 164.5, 80}, {"-", 47, 81.5}});
    // On paper the date stands half a millimetre further right and is one point smaller than on
    // the screen. The weight 102.0 starts at 153 on both, 1.5 mm left of the two-digit weights, to
    // make room for its extra digit.
    expectTexts(printer, {{"13/04/19", 141, 73.5}, {"102.0", 153, 80}, {"21.7", 70, 81.5}});
    EXPECT_EQ(textAt(screen, "13/04/19", 140.5, 73.5)->font.size, 7);
    EXPECT_EQ(textAt(printer, "13/04/19", 141, 73.5)->font.size, 6);
    // The standard row: water is the standard weight less protein, mineral and the
    // analyser's fat range (10.0 and 14.0 halved), cut to two decimals.
    const auto at = [&](double x, double y) {
        // Looks a text up by its place, because the standard row's water, protein and mineral are
        // checked by their sum and not one by one. An empty place is reported as a failure and
        // counts as 0.
        for (const CanvasOp& op : screen.OpsOf(CanvasOp::Text))
            if (std::abs(op.x1 - x) < 0.001 && std::abs(op.y1 - y) < 0.001) return op.text.toDouble();
        ADD_FAILURE() << "nothing at " << x << "," << y;
        return 0.0;
    };
    // The three texts and the fat of 12.0 must add up to the standard weight. With one decimal
    // each, the sum can only miss 65.0 by a tenth or more, so this tolerance accepts no difference
    // and merely absorbs floating-point noise.
    EXPECT_NEAR(at(164.5, 60) + at(175.5, 60) + at(185.5, 60) + 12.0, 65.0, 0.051);
    EXPECT_EQ(field(F::std_mbf), "12.0");
    EXPECT_EQ(field(F::std_weight), "65.0");
    // The record takes the values as drawn: 40.26 is stored as 40.3, and the padded 11.04 as 11.0.
    const QStringList current{field(F::current_date), field(F::current_weight), field(F::current_tbw),
                              field(F::current_protein), field(F::current_mineral), field(F::current_mbf),
                              field(F::current_pbf)};
    EXPECT_EQ(current, QStringList({"13/04/19", "70.0", "40.3", "11.0", "3.6", "15.2", "21.7"}));
    EXPECT_EQ(field(F::before_date), "13/04/01");
    EXPECT_EQ(field(F::before_pbf), "-");
    // The current row's bar: 57, 15 and 5 whole percent of 70.1, the fat the rest (23).
    struct Segment {
        // The bar runs from 94 to 134, which is 0.4 mm for each percent. Water ends at 94 + 57 *
        // 0.4 = 116.8, protein at 122.8 and mineral at 124.8, and fat fills up to 134. The
        // percentages are cut, not rounded: 11.0 of 70.1 is 15.69 % and counts as 15.
        double left, right;
        platform::VbColor colour, grey;
    } segments[] = {{94, 116.8, platform::vbRGB(19, 99, 148), platform::vbRGB(114, 113, 114)},
                    {116.8, 122.8, platform::vbRGB(168, 192, 208), platform::vbRGB(201, 202, 202)},
                    {122.8, 124.8, platform::vbRGB(203, 208, 213), platform::vbRGB(239, 239, 239)},
                    {124.8, 134, platform::vbRGB(98, 147, 192), platform::vbRGB(159, 159, 160)}};
    for (const Segment& seg : segments) {
        for (const auto& [canvas, colour] : {std::pair{&screen, seg.colour}, std::pair{&printer, seg.grey}}) {
            bool found = false;
            // The edges are sums of fractions and get a tolerance, while the height and the colour
            // must match exactly.
            for (const CanvasOp& op : canvas->OpsOf(CanvasOp::FilledBox))
                found = found || (std::abs(op.x1 - seg.left) < 0.001 && std::abs(op.x2 - seg.right) < 0.001 &&
                                  op.y1 == 70 && op.y2 == 73 && op.color == colour);
            EXPECT_TRUE(found) << seg.left << "-" << seg.right << "\n" << canvas->Dump().toStdString();
        }
    }
}

TEST_F(PedometerFrame, PreviousRowIsThePeriodsLastMeasurement) {
    day(april(12), 300);
    addMeasure(member, "000123", "2013-04-19", "10:00:00", {{"weight", 70.0}, {"std_weight", 65.0}});
    // In the previous period: the last by date and time, of two at the same time the later stored.
    addMeasure(member, "000123", "2013-04-02", "09:00:00", {{"weight", 81.0}, {"pbf_rate", "21.0"}});
    // Same date and time as the row before, so only the order of storing separates them and 82.0
    // must win.
    addMeasure(member, "000123", "2013-04-02", "09:00:00", {{"weight", 82.0}, {"pbf_rate", "22.0"}});
    // Stored later than 82.0 but an hour earlier in the day: the order of storing matters only
    // when date and time are equal.
    addMeasure(member, "000123", "2013-04-02", "08:00:00", {{"weight", 83.0}, {"pbf_rate", "23.0"}});
    // Stored last and with the latest time of day, yet on an earlier date, so the date has to be
    // compared before the time.
    addMeasure(member, "000123", "2013-03-30", "11:00:00", {{"weight", 84.0}, {"pbf_rate", "24.0"}});
    platform::Recordset rs = measures(member);
    PicTure_Print_LifeCorder_Data_AEE_Attainment(period(), rs);
    EXPECT_EQ(field(F::before_date), "13/04/02");
    EXPECT_EQ(field(F::before_weight), "82.0");
    EXPECT_EQ(field(F::before_pbf), "22.0");
    expectTexts(screen, {{"13/04/02", 140.5, 83.5}, {"82.0", 154.5, 80}, {"22.0", 45, 81.5}});
}

TEST_F(PedometerFrame, PreviousPeriodWithoutMeasurement) {
    day(april(12), 300);
    addMeasure(member, "000123", "2013-04-19", "10:00:00",
               {{"weight", 70.0}, {"std_weight", 65.0}, {"pbf_rate", QVariant()}});
    platform::Recordset rs = measures(member);
    PicTure_Print_LifeCorder_Data_AEE_Attainment(period(), rs);
    // Missing values of the previous row get a dash in each of its five columns, and the fat rate
    // gets one in both periods.
    expectTexts(screen, {{"-", 72, 81.5}, {"-", 47, 81.5}, {"-", 156, 80}, {"-", 166, 80}, {"-", 176, 80},
                         {"-", 186, 80}, {"-", 196, 80}});
    // The current fat rate is drawn as a dash but stays blank in the record, whereas the previous
    // one is stored as a dash.
    EXPECT_EQ(field(F::current_pbf), "");
    EXPECT_EQ(field(F::before_pbf), "-");
    // The weight alone: the current row has no bar (the standard row's stays).
    for (const CanvasOp& op : screen.OpsOf(CanvasOp::FilledBox)) EXPECT_NE(op.y1, 70) << op.x1;
    // Guards the loop above, which would also pass if no box had been drawn at all.
    EXPECT_FALSE(screen.OpsOf(CanvasOp::FilledBox).empty());
    for (F f : {F::before_date, F::before_weight, F::before_tbw, F::before_protein, F::before_mineral, F::before_mbf})
        EXPECT_EQ(field(f), "");
    // A measurement outside the current period: no practical block at all.
    objTodayMeasureDB.Execute("UPDATE member_data SET received_date = '2013-05-01'");
    // Canvas and record still hold the first call's result, which would hide that the second call
    // leaves the block out.
    screen.Clear();
    Lifecorder_Data_For_Interface_INIT();
    PicTure_Print_LifeCorder_Data_AEE_Attainment(period(), rs);
    // The call above drew this dash for the missing previous measurement, so its absence now shows
    // that the practical block was not started.
    EXPECT_FALSE(textAt(screen, "-", 47, 81.5));
    EXPECT_EQ(field(F::before_pbf), "");
    EXPECT_EQ(field(F::std_weight), "");
}

TEST_F(PedometerFrame, TargetOfThePeriod) {
    day(april(10), 100, 5000, 2000, 300);
    // Lies between the two usable days with the highest target, so it would show up as 900 if the
    // step limit were not applied when the 12th is excluded.
    day(april(11), 100, 49, 2000, 900);   // too few steps
    day(april(12), 100, 5000, 2000, 450);
    // As the latest qualifying day it decides the result even without a target: the answer is 0,
    // and the search does not fall back to the 450 of the day before.
    day(april(13), 100, 5000, 2000, QVariant());
    struct Case {
        const char* what;
        QDate excluded, from, to;
        // 0 stands both for a Null target and for a range without a qualifying day; the caller
        // cannot tell the two apart.
        int32_t target;
    } cases[] = {
        {"the latest qualifying day", april(1), april(1), april(12), 450},
        {"the excluded day is skipped", april(12), april(1), april(12), 300},
        {"a Null target", april(1), april(1), april(13), 0},
        {"no day", april(1), april(20), april(30), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The blanks around the ID and the CPU number are deliberate, since both have to be
        // trimmed before the days are looked up.
        EXPECT_EQ(Get_Target_Aee_Last_Value(" 000123", "A12345 ", c.excluded, c.from, c.to), c.target);
    }
}
