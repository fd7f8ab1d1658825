// The SUVO 582 sheet on millimetre recording canvases: the entry's sections by
// country (with the QALM 410 panels it borrows), its progress on paper, the
// member header and the blood-pressure block. Places, texts and fields are
// written out by hand from the sheet's description, not from the tables.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_entries.h"
#include "sheets/suvo582/suvo582_sections.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cmath>
#include <optional>

using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;

// Each test runs with three recording canvases standing for screen, paper and export picture, and
// with the program's global state put back to known values. The usual pattern is newMeasure, then
// rs.MoveLast(), then one section's function, then checks on the canvas and on the numbered fields
// of the export record. Tests that call the whole entry pass the record set on without moving it.
class Suvo582Sheet : public SheetFixture {
protected:
    void SetUp() override {
        // The base class sets up first and tears down last, so the globals changed below live
        // inside the base fixture's own span. Keep that nesting when adding state here.
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        // Model and country steer offsets, fonts and the choice of sections. Tests assign these
        // globals freely and do not put them back, because SetUp gives the next test this pair
        // again.
        strSelectMachine = "SUVO 582 DORE";
        strMultiCountry = "KOREA";
        // The time format is saved because the header test expects the received time as
        // "09:30:00", while other tests in the same process may want the format they had before.
        savedTime = strTimeFormat;
        strTimeFormat = "hh:nn:ss";
        member = addMember("000582");
        // The export record is global too. Without this call a field filled by an earlier test
        // could make a check here pass or fail for the wrong reason.
        SUVO_Measure_Data_For_Interface_INIT();
    }
    // The database is closed in a loop until IsOpen is false, so it does not matter how many opens
    // are pending. The export flag is cleared here because the export test switches it on and
    // leaves it on.
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        tfResultDrawForInterface = false;
        strTimeFormat = savedTime;
        SUVO_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    // The canvases cleared and the member's measurements with a new one of these columns.
    platform::Recordset newMeasure(const Row& row) {
        // All three canvases are emptied because many tests draw several cases in a row. A text
        // left from the case before would satisfy expectTexts, and would spoil the checks that
        // count texts or expect an empty canvas.
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        // The day counter gives each row a date of its own: the first is 2024-08-01, the second
        // 2024-08-02. The new row is therefore the newest of its member, which is why tests move
        // to the last record before they call a section. Columns given in the row can replace the
        // date, as one header case does with received_date.
        addMeasure(member, "000582", QDate(2024, 8, 1).addDays(day++).toString("yyyy-MM-dd"), "09:30:00", row);
        return measures(member);
    }
    // A comment database whose OMRE 414 table holds these comments.
    static void comments(const std::map<int, QString>& texts) {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        // The order matters: the open database is closed before its file is removed, the new file
        // is written and closed through its own connection, and only then does the program's own
        // function open it. The table is replaced as a whole, so comments from an earlier call are
        // gone.
        const QString path = Pyrano_Comment_DataBase_Path();
        QFile::remove(path);
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        db.Execute(platform::Jet_Create_Table_SQL("omre414_comment",
                                                  {{"comment_number", "SHORT"}, {"comment_string", "MEMO"}}));
        // Numbers and texts go in as parameters, so a text holding "|" or other special characters
        // is stored as given and needs no quoting.
        for (const auto& [n, text] : texts) db.Execute("INSERT INTO omre414_comment VALUES (?, ?)", {n, text});
        db.Close();
        platform::Database_Forget(path);
        Pyrano_Comment_DataBase_Open();
    }
    // The field comes back at its stored width, which is why callers trim it before comparing.
    // Field 31, for instance, is 10 characters long even when it holds "50.0".
    static QString field(int number) { return SUVO_Measure_Data_For_Interface.number(number); }

    RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    // Rises with each newMeasure call and is not reset between the cases of one test, so dates
    // keep climbing and later rows stay the newest.
    int day = 0;
    QString savedTime;
};

// The names of the entry, the sections that ran and the progress stored, in order.
QStringList ran(const RecordingCanvas& c) {
    // Only notes with one of these four beginnings are kept, in the order they were made. Other
    // notes on the canvas do not disturb the comparison of sequences, but a new section named with
    // another prefix would go unseen here.
    QStringList names;
    for (const QString& n : c.Notes())
        if (n.startsWith("Get_") || n.startsWith("Picture_") || n.startsWith("REAL_") || n.startsWith("progress"))
            names << n;
    return names;
}

// Begins with "Get_", so it passes the filter in ran() and heads each expected list.
const QString kEntry = "Get_Member_Result_Print_SUVO582";

}  // namespace

// The table holds the screen names. The paper names follow by putting "REAL_" in front, so one
// list per country checks both runs, and a section added to one run but not the other shows up as
// a difference.
TEST_F(Suvo582Sheet, EachCountryCallsItsSectionsInOrder) {
    const QString member = "Picture_Print_Member_Info_SUVO582";
    const QString composition = "Picture_Print_Measure_Body_Composition_SUVO582";
    const QString bodyType = "Picture_Print_Measure_Body_Type_Judge_Table_SUVO582";
    const QString graph = "Picture_Print_Measure_Graph_SUVO582";
    const QString abdominal = "Picture_Print_Measure_Abdominal_Analysis_SUVO582";
    const QString partFat = "Picture_Print_Measure_Part_Fat_Judge_SUVO582";
    const QString blood = "Picture_Print_Measure_Blood_Data_SUVO582";
    const QString control = "Picture_Print_Measure_Control_target_SUVO582";
    const QString practical = "Picture_Print_Measure_Practical_SUVO582";
    // The two borrowed panels have no SUVO582 suffix, so they are written out whole. GERMAN takes
    // the control target alone, ENGLISH takes both, and JAPAN borrows a third one for its blood
    // data.
    const QString control410 = "Picture_Print_Measure_Control_target_QALM410";
    const QString practical410 = "Picture_Print_Measure_Practical_QALM410";
    const struct {
        const char* country;
        QStringList sections;
    } cases[] = {
        {"KOREA", {member, composition, bodyType, control, practical, graph, abdominal, partFat, blood}},
        {"JAPAN",
         {member, composition, bodyType, control + "JP", practical + "JP", graph, abdominal + "JP", partFat,
          "Picture_Print_Measure_Blood_Data_QALM410"}},
        {"CHINA",
         {member, composition + "_CHN", bodyType, control + "_CHN", practical, graph, abdominal + "_CHN", partFat,
          blood}},
        {"GERMAN", {member, composition, bodyType, control410, practical, graph, abdominal, partFat, blood}},
        {"ENGLISH",
         {member, composition, bodyType, control410, practical410, graph, abdominal, partFat + "_ENG", blood}},
        // Any other country: no control target and no abdominal block.
        {"ETC COUNTRY", {member, composition, bodyType, practical, graph, partFat, blood}},
        {"POLAND", {member, composition, bodyType, practical, graph, partFat, blood}},
    };
    // With a logo present, its note is expected directly after the entry's, before the member
    // header. The next test leaves the logo out and sees neither the note nor a progress for it.
    addLogo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // Screen and paper take the same variants in the same order.
        for (int16_t flag : {0, -1}) {
            // A fresh row for each flag also clears the canvases, so the closing check that the
            // other canvas stayed without notes looks at this run alone.
            platform::Recordset rs = newMeasure({{"sex", "1"}, {"weight", 70.0}, {"pbf_rate", 20.0}});
            Get_Member_Result_Print_SUVO582(0, rs, flag);
            // Flag -1 sends the sheet to paper and 0 to the screen. The paper run is also the one
            // that stores progress.
            const bool onPaper = flag == -1;
            QStringList expected{kEntry, onPaper ? "REAL_Picture_Print_Logo" : "Picture_Print_Logo"};
            for (const QString& s : c.sections) {
                expected << (onPaper ? "REAL_" + s : s);
                // The progress after member header and body composition comes right after them.
                if (onPaper && s == member) expected << "progress 20";
            }
            QStringList got = ran(onPaper ? printer : page1);
            if (onPaper) {  // the other progress values are checked below
                // Of the progress notes only "progress 20" is kept, because the expected list
                // places it after the member header. "progress 30", for example, is dropped here,
                // and a "REAL_" note passes through. The exact string is compared, so "progress
                // 100" is dropped as well.
                QStringList sectionsOnly;
                for (const QString& n : got)
                    if (!n.startsWith("progress") || n == "progress 20") sectionsOnly << n;
                got = sectionsOnly;
            }
            EXPECT_EQ(got, expected) << (onPaper ? "printer" : "screen");
            EXPECT_TRUE(ran(onPaper ? page1 : printer).isEmpty());
        }
    }
}

// Nine progress values from 20 to 100 match the nine places a section can take. This country has
// no control target and no abdominal block, so "progress 50" follows "progress 40" directly and
// "progress 80" follows "progress 70". Someone waiting on the progress thus sees the same steps
// whatever the country.
TEST_F(Suvo582Sheet, PaperStoresEveryProgressEvenForSkippedSections) {
    strMultiCountry = "ETC COUNTRY";  // no logo file: no logo, no progress of its own
    // The row has no measured columns at all. The sections and the progress must still come in
    // full, so neither may depend on a value being there.
    platform::Recordset rs = newMeasure({});
    Get_Member_Result_Print_SUVO582(0, rs, -1);
    const QStringList expected{kEntry,
                               "REAL_Picture_Print_Member_Info_SUVO582",
                               "progress 20",
                               "REAL_Picture_Print_Measure_Body_Composition_SUVO582",
                               "progress 30",
                               "REAL_Picture_Print_Measure_Body_Type_Judge_Table_SUVO582",
                               "progress 40",
                               "progress 50",
                               "REAL_Picture_Print_Measure_Practical_SUVO582",
                               "progress 60",
                               "REAL_Picture_Print_Measure_Graph_SUVO582",
                               "progress 70",
                               "progress 80",
                               "REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582",
                               "progress 90",
                               "REAL_Picture_Print_Measure_Blood_Data_SUVO582",
                               "progress 100"};
    EXPECT_EQ(ran(printer), expected);
}

// An empty record set must not leave the limits of the sheet drawn before, or later code could
// judge a new member by old ranges. The clearing happens in both the screen and the paper run.
TEST_F(Suvo582Sheet, AnEmptyRecordSetBlanksTheLimitsAndDrawsNothing) {
    addLogo();
    for (int16_t flag : {0, -1}) {
        SCOPED_TRACE(flag);
        // Values other than 0 are planted in three different records and three different members,
        // so the zeros checked below can only come from the run itself. They are planted again for
        // each flag because the first run has cleared them.
        MeasureInfo_Weight.top_limit = 71.5f;
        MeasureInfo_BONESLIM.min_limit = 2;
        MeasureInfo_SLM_PART_Trunk.weight_standard = 20;
        // The canvases are cleared by hand because newMeasure, which would do it, would also add a
        // row and the set would no longer be empty.
        page1.Clear();
        printer.Clear();
        platform::Recordset none = measures(member);
        Get_Member_Result_Print_SUVO582(0, none, flag);
        EXPECT_EQ(ran(flag == -1 ? printer : page1), QStringList{kEntry});  // no logo, no progress
        EXPECT_EQ(MeasureInfo_Weight.top_limit, 0);
        EXPECT_EQ(MeasureInfo_BONESLIM.min_limit, 0);
        EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.weight_standard, 0);
    }
}

// The export run uses the same entry with the screen's flag 0. The global switch alone turns the
// drawing from the screen to the export picture, so a forgotten reset would make later screen
// tests find an empty page.
TEST_F(Suvo582Sheet, TheExportRunDrawsOnTheExportPictureAndFillsTheRecord) {
    tfResultDrawForInterface = true;
    strMultiCountry = "GERMAN";
    platform::Recordset rs = newMeasure({{"sys", "121"}, {"weight", 64.2}});
    Get_Member_Result_Print_SUVO582(0, rs, 0);
    const QStringList got = ran(exportPage);
    // An assertion that stops the test is needed here, since front() on an empty list is not
    // allowed.
    ASSERT_FALSE(got.isEmpty());
    EXPECT_EQ(got.front(), kEntry);
    EXPECT_TRUE(got.contains("Picture_Print_Measure_Control_target_QALM410"));
    EXPECT_TRUE(ran(page1).isEmpty());
    // Fields 8 and 59 come from two sections far apart, the weight of the member header and the
    // systolic value of the blood-pressure block. Together they show that the record is filled
    // across the sheet and not just at its start.
    EXPECT_EQ(field(8).trimmed(), "64.2");
    EXPECT_EQ(field(59).trimmed(), "121");
}

TEST_F(Suvo582Sheet, MemberHeaderPlacesItsItemsAndFillsItsFields) {
    using namespace ModResultPrintSUVO582;
    using namespace ModResultPrintSUVO582Real;
    struct Field {
        int number;
        QString text;
    };
    // A case lists only the marks and fields it is about. Other texts may be on the canvas too,
    // but they must share the font, the bold face and the size of 10.
    const struct Case {
        const char* what;
        const char* country;
        Row row;
        bool onPaper;
        const char* font;
        std::vector<Mark> marks;
        std::vector<Field> fields;
    } cases[] = {
        {"every item", "KOREA",
         {{"mname", "Kim"}, {"height", 172.25}, {"weight", 99.0}, {"age", 41}, {"sex", "1"}},
         false, "굴림",
         {{"Kim  /  000582", 34, 35.5}, {"2024/08/01 09:30:00", 34, 41.5}, {"172.3", 34, 47.5},
          {"99.0", 36.2, 53.5}, {"41", 98, 47.5}, {"Male", 98, 53.5}},
         {{1, "2024/08/01"}, {2, "09:30:00"}, {3, "000582"}, {4, "Kim"}, {5, "172.3"}, {6, "41"}, {7, "Male"},
          {8, "99.0"}}},
        {"99.1 is above 99", "JAPAN", {{"weight", 99.1}, {"sex", "0"}}, false, "ＭＳ ゴシック",
         {{"99.1", 34, 53.5}, {"Female", 98, 53.5}}, {{7, "Female"}, {8, "99.1"}}},
        {"99.9", "ENGLISH", {{"weight", 99.9}, {"sex", "2"}}, false, "arial", {{"99.9", 34, 53.5}, {"Female", 98, 53.5}},
         {{8, "99.9"}}},
        {"100.0 on paper, no export", "GERMAN", {{"weight", 100.0}}, true, "굴림", {{"100.0", 34, 53.5}}, {}},
        {"no ID: the name alone", "CHINA", {{"id_number", QVariant()}, {"weight", 12.5}}, false, "굴림",
         {{"Member", 34, 35.5}, {"12.5", 36.2, 53.5}}, {{3, ""}, {4, "Member"}}},
        {"no time: the date alone; no sex: no word and a blank field", "KOREA",
         {{"received_date", "2024-08-01"}, {"received_time", QVariant()}, {"sex", QVariant()}}, false, "굴림", {{"2024/08/01", 34, 41.5}},
         {{1, "2024/08/01"}, {2, ""}, {7, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        strMultiCountry = c.country;
        SUVO_Measure_Data_For_Interface_INIT();
        // The text of a freshly cleared record is kept for the paper case, where the header must
        // leave the export record exactly as it was.
        const QString blank = SUVO_Measure_Data_For_Interface.text();
        // The day counter makes the names H0, H1 and so on. The header still shows 000582, because
        // that is the number newMeasure passes along with the row.
        member = addMember(QString("H%1").arg(day));  // a member of its own: this row is the newest
        platform::Recordset rs = newMeasure(c.row);
        // The section's function works on the record the set stands on and does not look for the
        // newest itself, so the caller has to move there first.
        rs.MoveLast();
        (c.onPaper ? REAL_Picture_Print_Member_Info_SUVO582 : Picture_Print_Member_Info_SUVO582)(rs);
        RecordingCanvas& canvas = c.onPaper ? printer : page1;
        expectTexts(canvas, c.marks);
        const auto texts = canvas.OpsOf(platform::CanvasOp::Text);
        // Without this stop the font checks in the loop below would pass on a page where nothing
        // was drawn.
        ASSERT_FALSE(texts.empty());
        for (const auto& t : texts) {
            EXPECT_EQ(t.font.name, QString::fromUtf8(c.font));
            EXPECT_TRUE(t.font.bold);
            EXPECT_EQ(t.font.size, 10);
        }
        if (c.onPaper) { EXPECT_EQ(SUVO_Measure_Data_For_Interface.text(), blank); }
        for (const Field& f : c.fields) EXPECT_EQ(field(f.number).trimmed(), f.text) << "field " << f.number;
        if (QString(c.what).startsWith("no sex")) {
            for (const auto& t : texts) EXPECT_NE(t.text.trimmed(), "Male");
        }
    }
}

// Fields 59 to 62 hold systolic, diastolic, pulse and prp in that order, while on the page
// systolic and pulse share the left column at x 152 and the other two stand on the right. A value
// of "0" leaves its place on the page blank but is kept in its field, and a Null is blank in both.
TEST_F(Suvo582Sheet, BloodPressureValuesAsStoredAndTheirFields) {
    using namespace ModResultPrintSUVO582;
    using namespace ModResultPrintSUVO582Real;
    const struct Case {
        const char* what;
        const char* country;
        Row row;
        bool onPaper;
        std::vector<Mark> marks;
        std::vector<QString> fields;  // 59 to 62
    } cases[] = {
        {"a full reading", "KOREA", {{"sys", "120"}, {"dias", "80"}, {"pulse", "72"}, {"prp", "8640"}}, false,
         {{"120", 152, 205}, {"72", 152, 214}, {"80", 188.5, 205}, {"8640", 186.5, 214}},
         {"120", "80", "72", "8640"}},
        {"0 not printed, its field kept; Null prp empty", "ENGLISH",
         {{"sys", "118"}, {"dias", "0"}, {"pulse", "66"}}, false, {{"118", 152, 205}, {"66", 152, 214}},
         {"118", "0", "66", ""}},
        {"no reading", "CHINA", {}, false, {}, {"", "", "", ""}},
        {"on paper", "GERMAN", {{"sys", "131"}, {"dias", "85"}, {"pulse", "70"}, {"prp", "9170"}}, true,
         {{"131", 152, 205}, {"9170", 186.5, 214}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        strMultiCountry = c.country;
        SUVO_Measure_Data_For_Interface_INIT();
        // The planted "x" works in both directions. On screen it must give way even when there is
        // no reading, where field 59 ends up blank. On paper it must survive, since that function
        // writes no fields.
        SUVO_Measure_Data_For_Interface.setNumber(59, "x");  // overwritten by the screen block
        // Taken after the "x" is planted, so the comparison for paper covers it.
        const QString before = SUVO_Measure_Data_For_Interface.text();
        platform::Recordset rs = newMeasure(c.row);
        rs.MoveLast();
        (c.onPaper ? REAL_Picture_Print_Measure_Blood_Data_SUVO582 : Picture_Print_Measure_Blood_Data_SUVO582)(rs);
        RecordingCanvas& canvas = c.onPaper ? printer : page1;
        expectTexts(canvas, c.marks);
        const auto texts = canvas.OpsOf(platform::CanvasOp::Text);
        // The count catches texts that the marks do not list, such as a "0" printed by mistake.
        // The paper case lists two of its four values, so its count is given as a number of its
        // own.
        EXPECT_EQ(texts.size(), c.onPaper ? 4u : c.marks.size());
        for (const auto& t : texts) {
            EXPECT_EQ(t.font.name, QString::fromUtf8(QString(c.country) == "ENGLISH" ? "arial" : "굴림"));
            EXPECT_EQ(t.font.size, 8);
        }
        if (c.onPaper) { EXPECT_EQ(SUVO_Measure_Data_For_Interface.text(), before); }
        // The paper case has an empty list of fields, so this loop does nothing for it.
        for (size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(field(59 + int(i)).trimmed(), c.fields[i]) << "field " << 59 + i;
    }
}

// The first character of the code moves the mark sideways and the last one moves it up. "72" puts
// it at x 168.5217, y 77.9333, and "13" at 139.415, 71.6667. A single "5" serves for both, so its
// y is that of ":5". The character ":" follows "9" and stands for the last column, and ";" stays
// in that column. An empty code counts as 0 in both directions.
TEST_F(Suvo582Sheet, BodyTypeMarkMovesWithTheCodeInsideItsCell) {
    using namespace ModResultPrintSUVO582;
    using namespace ModResultPrintSUVO582Real;
    const struct Case {
        const char* code;
        const char* model;
        const char* country;
        bool onPaper;
        double x, y;
        const char* word;
    } cases[] = {
        {":5", "SUVO 582 DORE", "KOREA", false, 188.54, 60.0286, "Obese"},
        {";5", "SUVO 582 DORE", "KOREA", false, 188.54, 60.0286, "Obese"},
        {"", "SUVO 582 DORE", "KOREA", false, 133.9575, 96.7333, "Low fat Low weight"},
        {"", "SUVO RUNO", "KOREA", false, 133.9575, 96.5333, "Low fat Low weight"},
        {"5", "SUVO 582 DORE", "ENGLISH", false, 161.245, 60.0286, "Over fat%"},
        {"39", "SUVO 582 DORE", "KOREA", false, 153.9683, 49.2857, "Over fat%"},
        {"72", "SUVO 582 DORE", "KOREA", false, 168.5217, 77.9333, "Standard"},
        {"81", "SUVO 582 DORE", "KOREA", false, 177.62, 90.4667, "Athletic"},
        {"13", "SUVO 582 DORE", "KOREA", false, 139.415, 71.6667, "Low weight"},
        // JAPAN on screen: 1.2 mm further right, not for SUVO RUNO nor on paper.
        {":5", "SUVO 582 DORE", "JAPAN", false, 189.74, 60.0286, "Obese"},
        {":5", "SUVO RUNO", "JAPAN", false, 188.54, 60.0286, "Obese"},
        {":5", "SUVO 582 DORE", "JAPAN", true, 188.54, 60.0286, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.model + " " + c.country + (c.onPaper ? " paper" : ""));
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure({{"fat_xy", c.code}, {"pbf_rate", 20.0}, {"age", 40}});
        rs.MoveLast();
        (c.onPaper ? REAL_Picture_Print_Measure_Body_Type_Judge_Table_SUVO582
                   : Picture_Print_Measure_Body_Type_Judge_Table_SUVO582)(rs);
        // Exactly one filled box may be on the canvas, which also makes the index 0 used below
        // valid.
        const auto marks = (c.onPaper ? printer : page1).OpsOf(platform::CanvasOp::FilledBox);
        ASSERT_EQ(marks.size(), 1u);
        const double size = 2;  // on screen as on paper
        // The smaller x and the larger y are taken, so the expected place is the mark's lower left
        // corner whichever corner the drawing code names first.
        EXPECT_NEAR(std::min(marks[0].x1, marks[0].x2), c.x, 1e-3);
        EXPECT_NEAR(std::max(marks[0].y1, marks[0].y2), c.y, 1e-3);
        EXPECT_NEAR(std::abs(marks[0].x2 - marks[0].x1), size, 1e-3);
        EXPECT_NEAR(std::abs(marks[0].y2 - marks[0].y1), size, 1e-3);
        // Field 48 gets the cell's name on screen. On paper the expected word is empty, because
        // the record was cleared above and the paper function writes nothing into it.
        EXPECT_EQ(field(48).trimmed(), c.word);
    }
}

// The comment is chosen by the cell of the body-type table and by age. Cell "50" gives comment 71
// at 17 and comment 7 at 18, and a missing age counts as the younger side. Percent fat has to be
// 3.0 or more: at 2.9 or Null the comment is left out, yet the mark is still drawn.
TEST_F(Suvo582Sheet, BodyTypeCommentByAgeAndCountry) {
    using namespace ModResultPrintSUVO582;
    writeLanguageIni("[INI_TOTAL_JUDGE]\r\nstrTotalJudgeCommnetTitle=Total judgement\r\n"
                     "strJudgeFixedComment=Fixed line\r\n");
    // Two words of 42 characters, each with a space after it, make 86 characters, so the "CD"
    // added to comment 3 must begin a third line in the KOREA layout. A wrap at the wrong place
    // would change one of the three expected lines.
    const QString long86 = QString("A").repeated(42) + " " + QString("B").repeated(42) + " ";
    comments({{46, "c46"}, {510, "c510"}, {68, "c68"}, {23, "c23"}, {13, "c13"}, {71, "c71"}, {7, "c7"},
              {3, long86 + "CD"}, {8, "First|Second"}, {9, "Wrapped text"}});
    // The comment number by cell and age (Null sex counts as male).
    const struct {
        const char* code;
        // Age and percent fat are variants, so that an empty one can stand for a Null column.
        QVariant age;
        QVariant pbf;
        QString comment;
    } numbers[] = {
        {"59", 65, 20.0, "c46"}, {"53", 65, 20.0, "c510"}, {"95", 65, 20.0, "c68"}, {"13", 65, 20.0, "c23"},
        {"00", 65, 20.0, "c13"}, {"50", 17, 20.0, "c71"},  {"50", 18, 20.0, "c7"},  {"50", QVariant(), 20.0, "c71"},
        {"50", 18, 3.0, "c7"},   {"50", 18, 2.9, ""},      {"50", 18, QVariant(), ""},
    };
    strMultiCountry = "KOREA";
    for (const auto& n : numbers) {
        SCOPED_TRACE(std::string(n.code) + " " + n.age.toString().toStdString() + " " + n.pbf.toString().toStdString());
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure({{"fat_xy", n.code}, {"age", n.age}, {"pbf_rate", n.pbf}, {"sex", QVariant()}});
        rs.MoveLast();
        Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(rs);
        // Field 63 is compared with the whole comment, so the empty string expected for 2.9 and
        // for Null means that nothing was stored.
        EXPECT_EQ(field(63).trimmed(), n.comment);
        EXPECT_EQ(page1.OpsOf(platform::CanvasOp::FilledBox).size(), 1u);  // the mark in any case
    }
    // The comment's lines by country.
    const struct {
        const char* country;
        const char* code;
        std::vector<Mark> marks;
        double titleY;
    } layouts[] = {
        {"KOREA", "09", {{QString("A").repeated(42), 10, 232}, {QString("B").repeated(42), 10, 236}, {"CD", 10, 240}},
         227},
        // Lines of 38 characters: a longer word runs on to its end.
        {"JAPAN", "09", {{QString("A").repeated(42), 10, 242}, {QString("B").repeated(42), 10, 246}}, 235},
        {"ENGLISH", "82", {{"First", 10, 234}, {"Second", 10, 238}}, 227},
        {"GERMAN", "82", {{"First", 10, 234}, {"Second", 10, 238}}, 227},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.country);
        strMultiCountry = l.country;
        platform::Recordset rs = newMeasure({{"fat_xy", l.code}, {"age", 40}, {"pbf_rate", 20.0}});
        rs.MoveLast();
        Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(rs);
        std::vector<Mark> marks = l.marks;
        // Title and fixed line come from the language file written at the start and belong to each
        // layout, so they are added here and not repeated in the table.
        marks.push_back({"Total judgement", 10, l.titleY});
        marks.push_back({"Fixed line", 10, 285});
        expectTexts(page1, marks);
        const auto* title = page1.FindText("Total judgement");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->font.bold);
        EXPECT_EQ(title->font.size, 12);
    }
    // Any other country: the title and the fixed line only.
    strMultiCountry = "ETC COUNTRY";
    platform::Recordset rs = newMeasure({{"fat_xy", "82"}, {"age", 40}, {"pbf_rate", 20.0}});
    rs.MoveLast();
    Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(rs);
    // The two texts are the title and the fixed line. The comment is still chosen and stored in
    // field 63 with its "|" in place, although this country does not print it.
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Text).size(), 2u);
    EXPECT_EQ(field(63).trimmed(), "First|Second");
    // CHINA: one wrapped paragraph in Simsun.
    strMultiCountry = "CHINA";
    rs = newMeasure({{"fat_xy", "81"}, {"age", 40}, {"pbf_rate", 20.0}});
    rs.MoveLast();
    Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(rs);
    // The text is found as one piece, which it would not be if it had been split into separate
    // lines.
    const auto* china = page1.FindText("Wrapped text");
    ASSERT_NE(china, nullptr) << page1.Dump().toStdString();
    EXPECT_EQ(china->font.name, "Simsun");
    // JAPAN: lines of 38 wide characters, smaller than 9 points so that they end inside the frame (x 131.2).
    const QString wide = QString::fromUtf8("体").repeated(38);
    // The new table holds comment 3 alone, with 76 wide characters and no space. It must break
    // into two equal lines of 38, which is why both lines are looked up by the same text.
    comments({{3, wide + wide}});
    strMultiCountry = "JAPAN";
    rs = newMeasure({{"fat_xy", "09"}, {"age", 40}, {"pbf_rate", 20.0}});
    rs.MoveLast();
    Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(rs);
    for (const double y : {242.0, 246.0}) {
        std::optional<platform::CanvasOp> line;
        for (const platform::CanvasOp& op : page1.OpsOf(platform::CanvasOp::Text))
            if (op.text == wide && op.y1 == y) line = op;
        ASSERT_TRUE(line) << page1.Dump().toStdString();
        EXPECT_LT(line->font.size, 9);
        // TextWidth measures with the canvas's current font, so the name and size of the line that
        // was found are set first. The line starts at x 10 and may end at 130.2 at most, 1 mm
        // short of the frame.
        page1.SetFontName(line->font.name);
        page1.SetFontSize(line->font.size);
        EXPECT_LE(10 + page1.TextWidth(wide), 130.2 + 1e-6);
    }
}

namespace {
// A valid male measurement of 35 with these columns changed.
Row suvoAdult(const Row& change) {
    // The changes are written over the defaults last, so a test can replace any column, and an
    // empty QVariant turns one into Null. The defaults agree with each other: 20 % of 70.0 is the
    // body fat mass of 14.0, which leaves the 56.0 of lbm_quantity.
    Row row{{"sex", "1"},           {"age", 35},                {"weight", 70.0},           {"std_weight", 66.0},
            {"pbf_rate", 20.0},     {"lbm_quantity", 56.0},     {"muscle_quantity", 52.5}, {"tbw_quantity", 40.0},
            {"protein_quantity", 11.0}, {"mineral_quantity", 3.9}, {"mbf_quantity", 14.0}};
    for (const auto& [k, v] : change) row[k] = v;
    return row;
}
}  // namespace

// The model name is compared as stored, with no trimming and no change of case: "suvo 582 dore "
// with its trailing space gets computed limits like a foreign model. For the two analyser models
// each limit is decided on its own, so a sent top of 80.0 stands beside a computed low of 59.4.
TEST_F(Suvo582Sheet, BodyCompositionLimitsFromTheAnalyserOnlyForItsModels) {
    using namespace ModResultPrintSUVO582;
    const struct {
        const char* model;
        const char* range;  // the weight's range
    } cases[] = {
        // Only the top sent: the low stays the computed 0.9 x 66.
        {"SUVO 582 DORE", "[59.4~80.0]"},
        {"SUVO RUNO", "[59.4~80.0]"},
        // Not an analyser model as stored: every limit computed (top 1.1 x 66).
        {"suvo 582 dore ", "[59.4~72.6]"},
        {"QALM 410", "[59.4~72.6]"},
    };
    strMultiCountry = "KOREA";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        strSelectMachine = c.model;
        // The limit records are global and outlive a case. Clearing them makes sure that a top
        // limit of 80 or 33 was set in this case and not left by the one before.
        MeasureInfo_Sheet_Limits_Init();
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(suvoAdult({{"weight_top_limit", 80.0}, {"weight_low_limit", QVariant()},
                                                       {"pbf_top_limit", 33.0}, {"bmi_top_limit", 25.0}}));
        rs.MoveLast();
        Picture_Print_Measure_Body_Composition_SUVO582(rs);
        const bool device = QString(c.model) != "QALM 410" && QString(c.model) != "suvo 582 dore ";
        // SUVO RUNO prints this whole block 1 mm further right, so all expected x values share the
        // shift.
        const double dx = QString(c.model) == "SUVO RUNO" ? 1 : 0;
        expectTexts(page1, {{"70.0", 11 + dx, 76.5}, {c.range, 11 + dx, 80.5}, {"66.0", 42.2 + dx, 76.5},
                            {"56.0", 11 + dx, 90}, {"14.0", 100.6 + dx, 90.2}, {"3.9", 70.6 + dx, 104.2}});
        EXPECT_FLOAT_EQ(MeasureInfo_Weight.low_limit, 59.4f);
        EXPECT_FLOAT_EQ(MeasureInfo_Weight.top_limit, device ? 80 : 72.6f);
        // Two truth values are compared, so the check works both ways: the limit must be 33 for an
        // analyser model and must be something else for the others.
        EXPECT_EQ(MeasureInfo_PBFRATE.top_limit == 33.0f, device);
        // BMI from the row for every model: a Null low gives 0 and the standard the midpoint.
        EXPECT_EQ(MeasureInfo_BMI.low_limit, 0);
        EXPECT_FLOAT_EQ(MeasureInfo_BMI.top_limit, 25);
        // The midpoint of 0 and 25 is 12.5. A Null low is therefore taken as a real 0 in the sum
        // and not skipped.
        EXPECT_FLOAT_EQ(MeasureInfo_BMI.standard, 12.5f);
        EXPECT_EQ(field(8).trimmed(), "70.0");
        EXPECT_EQ(field(9).trimmed(), "59.4");
        EXPECT_EQ(field(11).trimmed(), "66.0");
        EXPECT_EQ(field(13).trimmed(), "56.0");
    }
}

// A percent fat below 3 marks the measurement as invalid for printing, but the limit records are
// filled all the same, so code that reads them afterwards still finds ranges. The limit itself,
// 3.0, counts as valid.
TEST_F(Suvo582Sheet, BodyCompositionOfAnInvalidMeasurementAndTheCountryOffsets) {
    using namespace ModResultPrintSUVO582;
    using namespace ModResultPrintSUVO582Real;
    // Below 3 % fat: the weight line and the standard only, fields 13 on untouched, the records filled.
    strMultiCountry = "KOREA";
    platform::Recordset rs = newMeasure(suvoAdult({{"pbf_rate", 2.9}}));
    rs.MoveLast();
    Picture_Print_Measure_Body_Composition_SUVO582(rs);
    expectTexts(page1, {{"70.0", 11, 76.5}, {"66.0", 42.2, 76.5}});
    EXPECT_EQ(page1.FindText("56.0"), nullptr);
    EXPECT_EQ(field(13).trimmed(), "");
    EXPECT_GT(MeasureInfo_LBM.low_limit, 0);
    EXPECT_GT(MeasureInfo_MBF.standard, 0);
    // 3 % exactly prints every row.
    rs = newMeasure(suvoAdult({{"pbf_rate", 3.0}}));
    rs.MoveLast();
    Picture_Print_Measure_Body_Composition_SUVO582(rs);
    EXPECT_TRUE(textAt(page1, "56.0", 11, 90));

    // The shifts are easiest to read against KOREA on screen, with the weight at x 11, y 76.5 and
    // the standard at x 42.2. ENGLISH moves both by 2.5 mm. JAPAN moves the standard to 43.2 on
    // screen but to 42 on paper. KOREA's line is 0.5 mm higher on paper, while ENGLISH has its
    // higher line on screen.
    const struct {
        const char* country;
        bool onPaper;
        Row change;
        std::vector<Mark> marks;
    } cases[] = {
        {"KOREA", true, {}, {{"70.0", 11, 76}, {"66.0", 42.2, 76}}},
        {"ENGLISH", false, {}, {{"70.0", 13.5, 76}, {"66.0", 44.7, 76}}},
        {"ENGLISH", true, {}, {{"70.0", 13.5, 76.5}}},
        {"JAPAN", false, {{"beauty_weight", 52.5}},
         {{"66.0", 43.2, 76.5}, {"Beauty Weight", 70, 72.5}, {"52.5", 72, 76.5}}},
        {"JAPAN", true, {{"beauty_weight", 52.5}}, {{"66.0", 42, 76.5}, {"Beauty Weight", 70, 72.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.onPaper ? " paper" : ""));
        strMultiCountry = c.country;
        rs = newMeasure(suvoAdult(c.change));
        rs.MoveLast();
        (c.onPaper ? REAL_Picture_Print_Measure_Body_Composition_SUVO582
                   : Picture_Print_Measure_Body_Composition_SUVO582)(rs);
        expectTexts(c.onPaper ? printer : page1, c.marks);
    }
    // The last case of the table was JAPAN on paper, so the printer still holds its caption. This
    // check has to come before the next newMeasure, which clears the canvas.
    const auto* caption = printer.FindText("Beauty Weight");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->font.size, 7);
    // JAPAN: a beauty weight of 0 is stored, not printed.
    SUVO_Measure_Data_For_Interface_INIT();
    rs = newMeasure(suvoAdult({{"beauty_weight", 0}}));
    rs.MoveLast();
    Picture_Print_Measure_Body_Composition_SUVO582(rs);
    EXPECT_EQ(page1.FindText("Beauty Weight"), nullptr);
    // A stored 0 reads "00.0" here, which keeps it apart from a field that was never filled and
    // reads empty.
    EXPECT_EQ(field(12).trimmed(), "00.0");
}

// In CHINA the BMI limits depend on age and on the strApplyBMI setting. At 10 years the tops are
// 19.4 and 18.6 for EXTERNAL and INTERNAL. The beauty weight has no part in this variant, neither
// on the page nor in field 12.
TEST_F(Suvo582Sheet, ChinaBodyCompositionTakesTheAgeTablesBmiAndMovesItsWords) {
    using namespace ModResultPrintSUVO582;
    using namespace ModResultPrintSUVO582Real;
    strMultiCountry = "CHINA";
    // The setting is a global that the fixture does not restore, so the test does it itself. The
    // checks up to that point are EXPECTs, which do not leave the test early, so the restoring
    // line is reached even when one fails.
    const QString savedBmi = strApplyBMI;
    const struct {
        const char* apply;
        QVariant age;
        // Order: minimum, low, standard, top, maximum. In each row the minimum is the low less 6,
        // the standard is the midpoint of low and top, and the maximum is the top plus 10. For
        // 18.5 and 25 that gives 12.5, 21.75 and 35. With no age, low and top are 0, and the same
        // sums give -6, 0 and 10.
        std::array<float, 5> bmi;
    } cases[] = {
        {"EXTERNAL", 35, {12.5f, 18.5f, 21.75f, 25, 35}},
        {"INTERNAL", 18, {12.5f, 18.5f, 20.75f, 23, 33}},
        {"EXTERNAL", 10, {8.6f, 14.6f, 17, 19.4f, 29.4f}},
        {"INTERNAL", 10, {8.7f, 14.7f, 16.65f, 18.6f, 28.6f}},
        {"EXTERNAL", QVariant(), {-6, 0, 0, 0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.apply) + " " + c.age.toString().toStdString());
        strApplyBMI = c.apply;
        // The row's BMI limits are not read.
        platform::Recordset rs = newMeasure(suvoAdult({{"age", c.age}, {"bmi_low_limit", 1.0}, {"bmi_top_limit", 2.0}}));
        rs.MoveLast();
        Picture_Print_Measure_Body_Composition_SUVO582_CHN(rs);
        EXPECT_NEAR(MeasureInfo_BMI.min_limit, c.bmi[0], 1e-4);
        EXPECT_NEAR(MeasureInfo_BMI.low_limit, c.bmi[1], 1e-4);
        EXPECT_NEAR(MeasureInfo_BMI.standard, c.bmi[2], 1e-4);
        EXPECT_NEAR(MeasureInfo_BMI.top_limit, c.bmi[3], 1e-4);
        EXPECT_NEAR(MeasureInfo_BMI.max_limit, c.bmi[4], 1e-4);
    }
    strApplyBMI = savedBmi;
    // The words 5 mm further right and higher; values and ranges in their places; paper 0.5 mm higher.
    // A word is a text without digits (printed without its "/").
    const auto wordsAt = [](const RecordingCanvas& canvas, double x, double y) {
        // The printed words are found by their place and not by their wording, and counted. A
        // result of 1 shows both that a word is there and that it was not drawn twice.
        int n = 0;
        for (const auto& t : canvas.OpsOf(platform::CanvasOp::Text))
            if (!t.text.isEmpty() && !t.text.contains(QRegularExpression("[0-9/]")) && std::abs(t.x1 - x) < 1e-3 &&
                std::abs(t.y1 - y) < 1e-3)
                ++n;
        return n;
    };
    platform::Recordset rs = newMeasure(suvoAdult({}));
    rs.MoveLast();
    Picture_Print_Measure_Body_Composition_SUVO582_CHN(rs);
    expectTexts(page1, {{"70.0", 11, 76.5}, {"66.0", 42.2, 76.5}, {"56.0", 11, 90}});
    EXPECT_EQ(wordsAt(page1, 27, 72.2), 1);
    EXPECT_EQ(wordsAt(page1, 27, 113.9), 1);
    EXPECT_EQ(wordsAt(page1, 115, 113.9), 1);
    // The words are added to a block that begins in the usual font, so the first text drawn is
    // checked for it.
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Text).front().font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(field(12).trimmed(), "");
    rs = newMeasure(suvoAdult({{"beauty_weight", 50.0}}));
    rs.MoveLast();
    REAL_Picture_Print_Measure_Body_Composition_SUVO582_CHN(rs);
    expectTexts(printer, {{"70.0", 11, 76}});
    EXPECT_EQ(wordsAt(printer, 27, 71.9), 1);  // 72.4 - 0.5
    EXPECT_EQ(wordsAt(printer, 55.5, 113.6), 1);
    EXPECT_EQ(printer.FindText("50.0"), nullptr);
}

TEST(Suvo582GraphMapper, ValuesOnTheFiveKnotsAndInsideTheirSegments) {
    // Limits: min 30, low 50, standard 60, top 70, max 100.
    const struct {
        float value, x;
    } cases[] = {
        {50, 60},      {60, 69.5f},  {70, 79},       {100, 116.5f}, {140, 116.5f}, {30, 32.8f}, {10, 32.8f},
        {30.01f, 33},  {55, 64.75f}, {65, 74.25f},   {85, 97.75f},  {40, 45.9f},   {49.99f, 59.9859f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The limits go in from the largest to the smallest, the reverse of the order in the
        // records, and the value comes last. All six are floats, so a swapped pair would compile
        // without complaint.
        EXPECT_NEAR(Get_Geaph_Width_SUVO582(100, 70, 60, 50, 30, c.value), c.x, 1e-3);
    }
    // A standard equal to the top lands on the top knot; limits left at 0 put a value at the maximum.
    EXPECT_NEAR(Get_Geaph_Width_SUVO582(100, 60, 60, 50, 30, 60), 79, 1e-3);
    EXPECT_NEAR(Get_Geaph_Width_SUVO582(0, 0, 0, 0, 0, 12.5f), 116.5, 1e-3);
}

namespace {

// The graph's limit records: weight 30 / 50 / 60 / 70 / 100, BMI 15 / 18.5 /
// 21.75 / 25 / 30, percent fat 5 / 10 / 15 / 20 / 45, muscle 20 / 40 / 45 / 50 / 70.
void setGraphLimits() {
    // The weight's five limits are set by name and its other members are left alone. The three
    // records below are replaced as a whole, and their values go by position: minimum, low,
    // standard, top, maximum.
    MeasureInfo_Weight.min_limit = 30, MeasureInfo_Weight.low_limit = 50, MeasureInfo_Weight.standard = 60;
    MeasureInfo_Weight.top_limit = 70, MeasureInfo_Weight.max_limit = 100;
    MeasureInfo_BMI = {15, 18.5f, 21.75f, 25, 30};
    MeasureInfo_PBFRATE = {5, 10, 15, 20, 45};
    MeasureInfo_SLM = {20, 40, 45, 50, 70};
}

// The filled box with that top-left corner, to a thousandth of a mm.
std::optional<platform::CanvasOp> boxAt(const RecordingCanvas& c, double x1, double y1) {
    // The small tolerance absorbs the rounding of float offsets added to the coordinates. An empty
    // result means that no box starts there, which tests use for checking absence as well as
    // presence.
    for (const auto& op : c.OpsOf(platform::CanvasOp::FilledBox))
        if (std::abs(op.x1 - x1) < 1e-3 && std::abs(op.y1 - y1) < 1e-3) return op;
    return std::nullopt;
}

}  // namespace

// Values sitting exactly on a limit must end on that limit's knot: a weight of 50 is the low and
// ends at x 60, a BMI of 25 is the top and ends at 79. The value is printed 1 mm to the right of
// the bar's end, so it moves with the bar.
TEST_F(Suvo582Sheet, GraphBarsEndOnTheKnotsAndFillTheirFields) {
    using namespace ModResultPrintSUVO582;
    const struct Case {
        const char* what;
        Row row;
        float ends[4];          // weight, BMI, percent fat, muscle
        // The fields come in pairs, the value and then a whole percentage. The percentages match
        // the bar's length over the full 84.7 mm, cut and not rounded: a bar ending at 60 is 28.2
        // mm long, 33.3 %, stored as 33, and one ending at 79 gives 55.7 %, stored as 55.
        const char* fields[8];  // 31 to 38
    } cases[] = {
        {"values on low, top, standard and maximum",
         {{"weight", 50.0}, {"bmi", 25.0}, {"pbf_rate", 15.0}, {"muscle_quantity", 70.0}, {"age", 35}},
         {60, 79, 69.5f, 116.5f},
         {"50.0", "33", "25.0", "55", "15.0", "44", "70.0", "100"}},
        {"at the minimum, at and over the maximum",
         {{"weight", 30.0}, {"bmi", 30.0}, {"pbf_rate", 5.0}, {"muscle_quantity", 120.0}, {"age", 35}},
         {32.8f, 116.5f, 32.8f, 116.5f},
         {"30.0", "1", "30.0", "100", "5.0", "1", "120.0", "100"}},
        {"just above the minimum; a three-digit weight",
         {{"weight", 100.0}, {"bmi", 15.1}, {"pbf_rate", 5.1}, {"muscle_quantity", 20.1}, {"age", 35}},
         {116.5f, 33, 33, 33},
         {"100.0", "100", "15.1", "1", "5.1", "1", "20.1", "1"}},
    };
    // Each bar is 1.2 mm high and its text starts 0.7 mm above the bar's top. The lowest bar is 8
    // mm below its neighbour and not 8.5, so the rows cannot be computed from one step.
    const float tops[4] = {156.5f, 165, 173.5f, 181.5f}, bottoms[4] = {157.7f, 166.2f, 174.7f, 182.7f};
    const float textY[4] = {155.8f, 164.3f, 172.8f, 180.8f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(c.row);
        rs.MoveLast();
        // The graph reads the global limit records and does not work them out itself. On a full
        // sheet the body composition has filled them before, so here they must be set before the
        // drawing.
        setGraphLimits();
        Picture_Print_Measure_Graph_SUVO582(rs);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const auto bar = boxAt(page1, 31.8, tops[i]);
            // The next lines read through the optional, so the test has to stop when the bar is
            // missing.
            ASSERT_TRUE(bar);
            EXPECT_NEAR(bar->x2, c.ends[i], 1e-3);
            EXPECT_NEAR(bar->y2, bottoms[i], 1e-3);
            expectTexts(page1, {{c.fields[2 * i], c.ends[i] + 1, textY[i]}});
        }
        for (int i = 0; i < 8; ++i) EXPECT_EQ(field(31 + i).trimmed(), c.fields[i]) << "field " << 31 + i;
        EXPECT_EQ(SUVO_Measure_Data_For_Interface.number(31).size(), 10);
    }
}

// Screen and paper have separate shifts for the same model and country: KOREA has 0 and 0.7,
// ENGLISH 0.7 and 0.9. SUVO RUNO differs from the other model in JAPAN, with 0.7 against 0.5.
// Paper also draws the whole graph 0.3 mm higher.
TEST_F(Suvo582Sheet, GraphOffsetsByModelAndCountryOnScreenAndPaper) {
    using namespace ModResultPrintSUVO582;
    using namespace ModResultPrintSUVO582Real;
    const struct Case {
        const char* model;
        const char* country;
        float screen, paper;
    } cases[] = {
        {"SUVO 582 DORE", "KOREA", 0, 0.7f},        {"SUVO 582 DORE", "ETC COUNTRY", 0, 0.7f},
        {"SUVO 582 DORE", "ENGLISH", 0.7f, 0.9f},   {"SUVO 582 DORE", "JAPAN", 0.5f, 0.5f},
        {"SUVO 582 DORE", "CHINA", 0.5f, 0.7f},     {"SUVO 582 DORE", "GERMAN", 0.7f, 0.9f},
        {"SUVO RUNO", "JAPAN", 0.7f, 0.7f},         {"PLUSOMRE 414", "ENGLISH", 0.7f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country);
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure({{"weight", 50.0}, {"bmi", 25.0}, {"pbf_rate", 15.0},
                                             {"muscle_quantity", 70.0}, {"age", 35}});
        rs.MoveLast();
        setGraphLimits();
        // Both versions draw from the same record and the same limits. They go to different
        // canvases, so one row serves both checks.
        Picture_Print_Measure_Graph_SUVO582(rs);
        REAL_Picture_Print_Measure_Graph_SUVO582(rs);
        for (const bool paper : {false, true}) {
            SCOPED_TRACE(paper ? "paper" : "screen");
            const RecordingCanvas& canvas = paper ? printer : page1;
            const float dx = paper ? c.paper : c.screen, dy = paper ? -0.3f : 0;
            // The bar's start and end, its value, the first adult tick and the unit take dx.
            const auto bar = boxAt(canvas, 31.8 + dx, 156.5 + dy);
            ASSERT_TRUE(bar);
            EXPECT_NEAR(bar->x2, 60 + dx, 1e-3);
            expectTexts(canvas, {{"50.0", 61 + dx, 155.8 + dy},
                                 {" 70", 39.5 + dx, 153.3 + dy},
                                 {"(%)", 121.1 + dx, 153.2 + dy},
                                 {"(kg/m", 121.1 + dx, 161.4 + dy},
                                 {"2", 126.6 + dx, 161.4 + dy},
                                 {")", 127.6 + dx, 161.4 + dy}});
            // The tick is 0.15 mm wide and centred on its place, so its left edge is 0.075 mm
            // before x 41.2.
            EXPECT_TRUE(boxAt(canvas, 41.2 + dx - 0.075, 152 + dy));
        }
    }
}

// The adult percent-fat row begins at 21, while 20 still gets the children's row with its own
// labels and places. A missing age removes the BMI and the fat row but not the muscle row. A
// percent fat below 3 removes the fat and the muscle row but keeps the BMI row.
TEST_F(Suvo582Sheet, GraphScaleRowsByAgeSexAndValidity) {
    using namespace ModResultPrintSUVO582;
    const QStringList maleFat{" 10", " 12.5", " 15", " 17.5", " 20", " 25", " 30", " 35", " 40"};
    const QStringList femaleFat{" 10", " 15", " 20", " 25", " 30", " 35", " 40", " 45", " 50"};
    const QStringList boyOf20{"9.5", "12.0", "14.5", "17.0", "19.5", "24.5", "29.5", "34.5", "39.5"};
    const QStringList girlOf12{"5.5", "10.5", "15.5", "20.5", "25.5", "30.5", "35.5", "40.5", "45.5"};
    // The labels are worked out from the limits. The stretch from the minimum 15 to the low 18.5
    // is cut into thirds, giving 16.16 and 17.33, and the stretch from the top 25 to the maximum
    // 30 into quarters of 1.25. The first value is 16.166..., so the decimals are cut off and not
    // rounded.
    const QStringList bmi{"16.16", "17.33", "18.50", "21.75", "25.00", "26.25", "27.50", "28.75", "30.00"};
    const QStringList hundreds{" 70", " 80", " 90", " 100", " 110", " 120", " 130", " 140", " 150"};
    // The adult row moves by an even 9.4 mm. These two rows have 9.5 mm steps around the standard,
    // so their labels drift from the adult places from the fourth one on, 67.8 against 67.7. The
    // BMI labels stand 0.3 mm left of the children's.
    constexpr float kKidsX[9] = {39.5f, 48.9f, 58.3f, 67.8f, 77.3f, 86.7f, 96.1f, 105.5f, 114.9f};
    constexpr float kBmiX[9] = {39.2f, 48.6f, 58, 67.5f, 77, 86.4f, 95.8f, 105.2f, 114.6f};
    const struct Case {
        const char* what;
        Row row;
        QStringList fat;  // the percent-fat row at y 169.8; empty: none
        bool adultFat;    // at the adult places (else the children's)
        bool bmiRow, muscleRow;
    } cases[] = {
        {"a man of 21", {{"sex", "1"}, {"age", 21}, {"pbf_rate", 18.0}}, maleFat, true, true, true},
        {"a woman of 40", {{"sex", "0"}, {"age", 40}, {"pbf_rate", 28.0}}, femaleFat, true, true, true},
        {"a boy of 20", {{"sex", "1"}, {"age", 20}, {"pbf_rate", 18.0}}, boyOf20, false, true, true},
        {"a girl of 12", {{"sex", "2"}, {"age", 12}, {"pbf_rate", 22.0}}, girlOf12, false, true, true},
        {"no sex counts as male", {{"age", 30}, {"pbf_rate", 18.0}}, maleFat, true, true, true},
        {"no age: no BMI and no fat row", {{"sex", "1"}, {"pbf_rate", 18.0}}, {}, true, false, true},
        {"fat 2.9: no fat and no muscle row", {{"sex", "1"}, {"age", 35}, {"pbf_rate", 2.9}}, {}, true, true,
         false},
        {"fat 3.0 is valid", {{"sex", "1"}, {"age", 35}, {"pbf_rate", 3.0}}, maleFat, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SUVO_Measure_Data_For_Interface_INIT();
        // Marks the fields of the fat and muscle bars. When the measurement is invalid those bars
        // are skipped and the "x" has to stay, so a blank or a 0 written there would be noticed.
        for (int n = 35; n <= 38; ++n) SUVO_Measure_Data_For_Interface.setNumber(n, "x");
        Row row = c.row;
        // Weight, BMI and muscle are the same in each case, so that age, sex and percent fat alone
        // decide which rows appear.
        row["weight"] = 60.0, row["bmi"] = 22.0, row["muscle_quantity"] = 45.0;
        platform::Recordset rs = newMeasure(row);
        rs.MoveLast();
        setGraphLimits();
        Picture_Print_Measure_Graph_SUVO582(rs);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(i);
            expectTexts(page1, {{hundreds[i], 39.5 + 9.4 * i, 153.3}});
            if (!c.fat.isEmpty())
                expectTexts(page1, {{c.fat[i], c.adultFat ? 39.5 + 9.4 * i : kKidsX[i], 169.8}});
            // The presence of the text is compared with the flag, so a row that should be missing
            // is checked as strictly as one that should be there.
            EXPECT_EQ(textAt(page1, bmi[i], kBmiX[i], 161.5).has_value(), c.bmiRow);
            EXPECT_EQ(textAt(page1, hundreds[i], 39.5 + 9.4 * i, 178.3).has_value(), c.muscleRow);
        }
        EXPECT_EQ(page1.FindText("(kg/m") != nullptr, c.bmiRow);
        // One condition governs the muscle row, the fat bar, the muscle bar and their fields, so
        // the muscle row's flag stands for a valid percent fat below.
        const bool valid = c.muscleRow;
        EXPECT_TRUE(boxAt(page1, 31.8, 165));  // the BMI bar is drawn whatever the age
        EXPECT_EQ(boxAt(page1, 31.8, 173.5).has_value(), valid);
        EXPECT_EQ(boxAt(page1, 31.8, 181.5).has_value(), valid);
        EXPECT_EQ(field(35).trimmed() == "x", !valid);
        EXPECT_EQ(field(38).trimmed() == "x", !valid);
    }
}

// The rows' functions are called directly with their height, without a record set. The boxes are
// expected at exactly the y passed in, on paper too, so the 0.3 mm paper shift is not added by
// these functions.
TEST_F(Suvo582Sheet, GraphTicksOfTheChildrenAndBmiRowsMoveByCountryTheirLabelsDoNot) {
    using namespace ModResultPrintSUVO582;
    using namespace ModResultPrintSUVO582Real;
    const struct Case {
        const char* model;
        const char* country;
        float kids, bmi;  // the rows' tick offsets
    } cases[] = {
        {"SUVO 582 DORE", "ENGLISH", 0, 0.7f}, {"SUVO 582 DORE", "JAPAN", 0.5f, 0.5f},
        {"SUVO RUNO", "KOREA", 0.7f, 0.7f},    {"SUVO 582 DORE", "KOREA", 0, 0},
        {"SUVO 582 DORE", "CHINA", 0, 0},
    };
    // The third, fourth and fifth ticks, 60, 69.5 and 79, are the knots where the graph's mapper
    // puts low, standard and top. A bar that ends on a limit therefore ends on a tick.
    constexpr float kTicks[9] = {41.2f, 50.6f, 60, 69.5f, 79, 88.4f, 97.8f, 107.2f, 116.6f};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country);
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        setGraphLimits();
        for (const bool paper : {false, true}) {
            RecordingCanvas& canvas = paper ? printer : page1;
            // Cleared by hand because no newMeasure is called here, and ticks of the model before
            // would otherwise still be found.
            canvas.Clear();
            (paper ? REAL_Graph_Graduation_Mark_Kids_SUVO582 : Graph_Graduation_Mark_Kids_SUVO582)(168.5f, 1, 20);
            (paper ? REAL_Graph_Graduation_Mark_BMI_SUVO582 : Graph_Graduation_Mark_BMI_SUVO582)(160.2f);
            for (int i = 0; i < 9; ++i) {
                SCOPED_TRACE(i);
                const auto kidsTick = boxAt(canvas, kTicks[i] + c.kids - 0.075, 168.5);
                ASSERT_TRUE(kidsTick);
                EXPECT_NEAR(kidsTick->x2, kTicks[i] + c.kids + 0.075, 1e-3);
                EXPECT_NEAR(kidsTick->y2, 169.2, 1e-3);
                EXPECT_TRUE(boxAt(canvas, kTicks[i] + c.bmi - 0.075, 160.2));
            }
            // The label places carry neither offset, so they are the same for all five cases on
            // screen and on paper, even where the ticks above them move by 0.7 mm.
            expectTexts(canvas, {{"9.5", 39.5, 169.8}, {"39.5", 114.9, 169.8}, {"16.16", 39.2, 161.5},
                                 {"30.00", 114.6, 161.5}});
        }
    }
    // Limits left at 0 give nine labels "0.00".
    MeasureInfo_BMI = {};
    page1.Clear();
    Graph_Graduation_Mark_BMI_SUVO582(160.2f);
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Text).size(), 9u);
    for (const auto& t : page1.OpsOf(platform::CanvasOp::Text)) EXPECT_EQ(t.text, "0.00");
}

TEST_F(Suvo582Sheet, GraphAdultRowMovesItsStartAlong) {
    using namespace ModResultPrintSUVO582;
    float x = 41.2f;
    Graph_Graduation_Mark_Adult_SUVO582(x, 152, 70, 1, 1);
    EXPECT_NEAR(x, 41.2 + 9 * 9.4, 1e-3);
    // Each label comes before its tick, at 1.7 mm left of it.
    const auto& ops = page1.Ops();
    std::vector<platform::CanvasOp> drawn;
    for (const auto& op : ops)
        if (op.kind == platform::CanvasOp::Text || op.kind == platform::CanvasOp::FilledBox) drawn.push_back(op);
    // Nine labels and nine ticks make 18 operations. The test stops here if the number is wrong,
    // because the loop below reads up to index 17.
    ASSERT_EQ(drawn.size(), 18u);
    for (int i = 0; i < 9; ++i) {
        // Labels have the even places and ticks the odd ones, which fixes the drawing order as
        // well as the positions. The label's 39.5 and the tick's 41.2 are the 1.7 mm apart.
        EXPECT_EQ(drawn[2 * i].kind, platform::CanvasOp::Text);
        EXPECT_NEAR(drawn[2 * i].x1, 39.5 + 9.4 * i, 1e-3);
        EXPECT_EQ(drawn[2 * i + 1].kind, platform::CanvasOp::FilledBox);
        EXPECT_NEAR(drawn[2 * i + 1].x1, 41.2 + 9.4 * i - 0.075, 1e-3);
    }
}
