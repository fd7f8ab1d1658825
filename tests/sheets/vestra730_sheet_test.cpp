// The VESTRA 730 sheet (adult RUNO 627 measurements) on millimetre recording
// canvases: the entry's order and progress, the member header, the graph, the
// body type and comment, the abdominal and blood-pressure boxes, the control
// target and the practical panel. Places, texts and fields are written out by
// hand from the sheet's description, not from the sections' tables.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/vestra730/vestra730_entries.h"
#include "sheets/vestra730/vestra730_sections.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <map>

using platform::CanvasOp;
using platform::RecordingCanvas;
using namespace ModResultPrintVESTRA;
using namespace ModResultPrintVESTRAReal;
using F = VESTRA730_Field;

namespace {

using Row = std::map<QString, QVariant>;

// The sections read and write globals: the country, the machine, the MeasureInfo_ limit records,
// the export record and the comment database. SetUp puts these in a known state. A test then calls
// newMeasure, runs one or more sections on the returned row, and reads back the drawing operations
// from a canvas and the exported values through field. Tests set strMultiCountry freely, because
// the next SetUp returns it to KOREA.
class Vestra730Sheet : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        // The plain section functions draw on page1 and their REAL_ twins on printer, so a test
        // picks its canvas by the function it calls.
        drawOn(page1, printer, &exportPage);
        strSelectMachine = "RUNO 627";
        strMultiCountry = "KOREA";
        member = addMember("000730");
        // The export record outlives a test. Blanking it here and in TearDown keeps a value
        // written by one test from satisfying a field check in the next.
        VESTRA730_Measure_Data_For_Interface_INIT();
        MeasureInfo_Sheet_Limits_Init();
    }
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        // The abdominal test sets these two together. Left set, they would replace the
        // measurement's calory with the pedometer average on a KOREA sheet drawn by a later test.
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        VESTRA730_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    // The canvases cleared and the member's measurements with a new one: a valid
    // male measurement of 35 with these columns changed.
    platform::Recordset newMeasure(const Row& change) {
        // The tests get an invalid measurement from this row by lowering pbf_rate to 2.5 or 2.9.
        // Columns that the sections read but that are missing here, such as fat_xy or whr_rate,
        // must come from the caller's change.
        Row row{{"sex", "1"},           {"age", 35},           {"weight", 70.0},       {"std_weight", 66.0},
                {"pbf_rate", 20.0},     {"bmi", 23.1},         {"lbm_quantity", 56.0}, {"muscle_quantity", 52.5},
                {"tbw_quantity", 40.0}, {"protein_quantity", 11.0}, {"mineral_quantity", 3.9},
                {"mbf_quantity", 14.0}, {"impedance", 480},    {"height", 171.5}};
        // A column in change replaces the default or is added to the row. An empty QVariant stays
        // in the row as a null value, which is how the tests ask for a missing prp or whr_rate.
        for (const auto& [k, v] : change) row[k] = v;
        // All three canvases are emptied, so whatever a check finds afterwards was drawn since
        // this call. A test that draws twice from one row has to clear the page itself.
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        // The first call in a test dates its row 2024-09-01, the second 2024-09-02, and so on. The
        // rising date lets MoveLast below land on the row just added, although the member keeps
        // the earlier ones.
        addMeasure(member, "000730", QDate(2024, 9, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        platform::Recordset rs = measures(member);
        rs.MoveLast();
        return rs;
    }
    // A comment database whose OMRE 414 table holds "comment <n>" for each number.
    static void comments(std::initializer_list<int> numbers, const std::map<int, QString>& texts = {}) {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        // The database is closed before its file is replaced and opened again at the end, so the
        // sections look up comments in the new table and not in one left by an earlier call.
        const QString path = Pyrano_Comment_DataBase_Path();
        QFile::remove(path);
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        db.Execute(platform::Jet_Create_Table_SQL("omre414_comment",
                                                  {{"comment_number", "SHORT"}, {"comment_string", "MEMO"}}));
        // The number goes into both the key and the text, so the printed text itself tells which
        // row a section chose. The texts argument below is for tests that need wording of their
        // own.
        for (int n : numbers) db.Execute("INSERT INTO omre414_comment VALUES (?, ?)", {n, QString("comment %1").arg(n)});
        for (const auto& [n, text] : texts) db.Execute("INSERT INTO omre414_comment VALUES (?, ?)", {n, text});
        db.Close();
        platform::Database_Forget(path);
        Pyrano_Comment_DataBase_Open();
    }
    // Trimming drops the padding of an exported value, so checks compare its content and not its
    // width. A blank field reads as an empty string.
    static QString field(F f) { return VESTRA730_Measure_Data_For_Interface.get(f).trimmed(); }
    // The filled boxes of a canvas whose top is y (to a hundredth of a mm).
    static std::vector<CanvasOp> barsAt(const RecordingCanvas& c, double y) {
        std::vector<CanvasOp> bars;
        // Drawing order is kept, so index 0 is the first box drawn at that height, and the four
        // parts of the practical bar come out from left to right. Only the top edge is compared:
        // height and colour play no part.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 0.01) bars.push_back(op);
        return bars;
    }

    RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    // Counts the measurements added by the running test. GoogleTest builds a new fixture object
    // for each test, so it starts again at 0.
    int day = 0;
};

// Keeps the notes that name an entry, a section or a progress step, in the order they were
// written. Other notes are dropped, so they cannot upset the exact list comparisons.
QStringList ran(const RecordingCanvas& c) {
    QStringList names;
    for (const QString& n : c.Notes())
        if (n.startsWith("Get_Member") || n.startsWith("Picture_") || n.startsWith("REAL_Picture") ||
            n.startsWith("progress"))
            names << n;
    return names;
}

}  // namespace

// Runs the entry with a last argument of 0 for the screen and -1 for paper, then compares the
// complete list of notes. This catches a section that is missing, repeated or out of order. Of the
// seven sections, only the control target and the practical panel change to an _ENG variant.
TEST_F(Vestra730Sheet, EntryDrawsEverySectionInOrderOnScreenAndPaper) {
    for (const char* country : {"KOREA", "ENGLISH"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        const QString eng = QString(country) == "ENGLISH" ? "_ENG" : "";
        const QStringList sections{"Picture_Print_Measure_Body_Composition_VESTRA730",
                                   "Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730",
                                   "Picture_Print_Measure_Control_target_VESTRA730" + eng,
                                   "Picture_Print_Measure_Practical_VESTRA730" + eng,
                                   "Picture_Print_Measure_Graph_VESTRA730",
                                   "Picture_Print_Measure_Abdominal_Analysis_VESTRA730",
                                   "Picture_Print_Measure_Blood_Data_VESTRA730"};
        platform::Recordset rs = newMeasure({});
        // A leftover value is planted because a 0 found afterwards would otherwise not show that
        // the entry blanks the limit records.
        MeasureInfo_BONESLIM.top_limit = 4;
        Get_Member_Result_Print_VESTRA730(0, rs, 0);
        EXPECT_EQ(ran(page1), QStringList({"Get_Member_Result_Print_VESTRA730", "Picture_Print_Member_Info_VESTRA730"}) +
                                  sections);
        EXPECT_EQ(MeasureInfo_BONESLIM.top_limit, 0);  // blanked, and not filled on this sheet
        EXPECT_GT(MeasureInfo_SLM.standard, 0);

        rs = newMeasure({});
        Get_Member_Result_Print_VESTRA730(0, rs, -1);
        QStringList paper{"Get_Member_Result_Print_VESTRA730", "REAL_Picture_Print_Member_Info_VESTRA730",
                          "progress 20"};
        // One value follows each section, after the 20 reported behind the member header. The last
        // step goes from 80 straight to 100, so the list is written out and not computed.
        const int progress[] = {30, 40, 50, 60, 70, 80, 100};
        for (int i = 0; i < sections.size(); ++i)
            paper << "REAL_" + sections[i] << QString("progress %1").arg(progress[i]);
        EXPECT_EQ(ran(printer), paper);
        EXPECT_TRUE(ran(page1).isEmpty());
    }
    // No row: the limit records blank, nothing drawn, not even the logo.
    addLogo();
    // Planted for the same reason as the bone limit above: with an empty recordset the entry still
    // has to blank the records before it leaves.
    MeasureInfo_SLM.standard = 5;
    // This member has no measurement, so the recordset below holds no row at all.
    const qint64 nobody = addMember("000999");
    platform::Recordset empty = measures(nobody);
    page1.Clear();
    Get_Member_Result_Print_VESTRA730(0, empty, 0);
    EXPECT_EQ(MeasureInfo_SLM.standard, 0);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Image).empty());
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
}

// Both positions depend on the value. An age of 45 stands at x 101, while 9 and 100 stand at 103.
// A weight of 99.9 stands at 36.2 and one of 100.0 at 34, further left to make room for the extra
// digit.
TEST_F(Vestra730Sheet, MemberHeaderPlacesAgeAndWeightByTheirLength) {
    struct Case {
        QVariant age, weight;
        double ageX, weightX;
    } cases[] = {{9, 99.9, 103, 36.2}, {100, 100.0, 103, 34}, {45, 70.0, 101, 36.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age.toString().toStdString());
        VESTRA730_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure({{"age", c.age}, {"weight", c.weight}});
        Picture_Print_Member_Info_VESTRA730(rs, 0);
        // The sheet prints one decimal even for a whole weight: 70 has to appear as "70.0", which
        // QVariant's own toString would shorten to "70".
        const QString weight = QString::number(c.weight.toDouble(), 'f', 1);
        // "99.9" stands at 36.2, "100.0" at 34 (a weight over 99).
        expectTexts(page1, {{c.age.toString(), c.ageX, 59}, {weight, c.weightX, 65}, {"/  000730", 95, 47},
                            {"171.5", 34, 59}});
        EXPECT_EQ(page1.FindText("/  000730")->font.bold, true);
        EXPECT_EQ(page1.FindText("/  000730")->font.size, 10);
        EXPECT_EQ(page1.FindText("/  000730")->font.name, QString::fromUtf8("굴림"));
        EXPECT_EQ(field(F::age), c.age.toString());
        EXPECT_EQ(field(F::id_number), "000730");
        EXPECT_EQ(field(F::height), "171.5");
    }
    // The printer twin prints the same and writes nothing.
    VESTRA730_Measure_Data_For_Interface_INIT();
    // The export record was blanked just above, so an age still blank after the printer call shows
    // that the twin leaves the record alone.
    platform::Recordset rs = newMeasure({{"age", 45}});
    REAL_Picture_Print_Member_Info_VESTRA730(rs, 0);
    EXPECT_TRUE(textAt(printer, "45", 101, 59));
    EXPECT_EQ(field(F::age), "");

    // An ID of twenty digits is printed smaller, so it ends inside the member box
    // (x 128) instead of running under the body-type section; the rows after it
    // keep their size.
    for (const bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        auto& target = paper ? printer : page1;
        target.Clear();
        // The ID printed in the header comes from the measurement row, so changing id_number there
        // is enough. The member itself stays 000730.
        rs = newMeasure({{"id_number", "00000000000000000123"}});
        paper ? REAL_Picture_Print_Member_Info_VESTRA730(rs, 0) : Picture_Print_Member_Info_VESTRA730(rs, 0);
        const CanvasOp* id = target.FindText("/  00000000000000000123");
        ASSERT_TRUE(id);
        EXPECT_DOUBLE_EQ(id->x1, 95);
        EXPECT_LT(id->font.size, 10);
        EXPECT_GE(id->font.size, 6);
        // TextWidth measures in the canvas's current font size, which the rows drawn after the ID
        // have changed. The ID's own size is set again first, or the width would be that of
        // another size. The limit of 127.5 leaves half a millimetre before the box edge at 128.
        target.SetFontSize(id->font.size);
        EXPECT_LE(95 + target.TextWidth(id->text), 127.5 + 1e-6);
        ASSERT_TRUE(target.FindText("171.5"));
        EXPECT_EQ(target.FindText("171.5")->font.size, 10);
    }
}

// The first character of fat_xy places the mark across and the second its height: 55 and 52 share
// x 162.245, while :0 and the empty code share y 110.2333. A higher second character puts the mark
// higher on the page, from y 110.2333 for 0 to 73.529 for 5.
TEST_F(Vestra730Sheet, BodyTypeMarkWordAndComment) {
    comments({0, 9, 11, 46, 47, 51, 52, 53, 58, 510});
    // Neighbouring ages test the edges of the age groups. For code 52, a female of 19 gets comment
    // 53 and one of 20 gets 51, and a male of 64 gets 58 and one of 65 gets 510. For code 55 the
    // edge lies a year later: 65 gets 46 and 66 gets 47.
    struct Case {
        const char* code;
        QVariant sex, age, pbf;
        double x, y;
        const char* word;
        int comment;
    } cases[] = {
        {"55", "1", 35, 20.0, 162.245, 73.529, "과지방", 44},
        {":0", "1", 35, 20.0, 189.54, 110.2333, "운동선수형", 9},
        {"", "1", 35, 20.0, 134.9575, 110.2333, "저지방 저체중", 11},
        {"44", "2", 19, 20.0, 158.607, 76.214, "과지방", 42},
        {"52", "2", 19, 20.0, 162.245, 91.433, "적정", 53},
        {"52", "2", 20, 20.0, 162.245, 91.433, "적정", 51},
        {"52", "1", 20, 20.0, 162.245, 91.433, "적정", 52},
        {"52", "1", 64, 20.0, 162.245, 91.433, "적정", 58},
        {"52", "1", 65, 20.0, 162.245, 91.433, "적정", 510},
        {"55", "1", 65, 20.0, 162.245, 73.529, "과지방", 46},
        {"55", "1", 66, 20.0, 162.245, 73.529, "과지방", 47},
        // An invalid measurement keeps its mark; the word and comment 0.
        {"55", "1", 35, 2.5, 162.245, 73.529, "comment0.bmp", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.age.toString().toStdString());
        // Blanked for each case, so that a case whose comment is not in the table cannot pass or
        // fail on the text exported by the case before.
        VESTRA730_Measure_Data_For_Interface_INIT();
        platform::Recordset rs =
            newMeasure({{"fat_xy", c.code}, {"sex", c.sex}, {"age", c.age}, {"pbf_rate", c.pbf}});
        Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(rs);
        const auto mark = textAt(page1, "v", c.x, c.y);
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->font.bold);
        EXPECT_EQ(mark->font.size, 12);
        EXPECT_EQ(field(F::body_type_name), QString::fromUtf8(c.word));
        const QString comment = QString("comment %1").arg(c.comment);
        // Comments 44 and 42 are left out of the table on purpose. They show that a number without
        // a row exports an empty comment, while the mark and the body-type word still appear.
        const bool stored = c.comment != 44 && c.comment != 42;
        EXPECT_EQ(field(F::body_type_comment), stored ? comment : "");
        if (stored) { EXPECT_TRUE(textAt(page1, comment, 10, 231)); }  // KOREA: wrapped from (10, 231)
    }
    // The printer twin: the same mark and comment, nothing exported.
    VESTRA730_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = newMeasure({{"fat_xy", ":0"}});
    REAL_Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(rs);
    EXPECT_TRUE(textAt(printer, "v", 189.54, 110.2333));
    EXPECT_TRUE(textAt(printer, "comment 9", 10, 231));
    EXPECT_EQ(field(F::body_type_name), "");
    // JAPAN slices, ENGLISH pieces, GERMAN none (still exported).
    for (const char* country : {"JAPAN", "ENGLISH", "GERMAN"}) {
        strMultiCountry = country;
        rs = newMeasure({{"fat_xy", ":0"}});
        Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(rs);
        const QString c = country;
        // The comment starts at y 239 in JAPAN and at 234 in ENGLISH. For GERMAN the check is that
        // nothing stands at the ENGLISH place.
        EXPECT_EQ(textAt(page1, "comment 9", 10, c == "JAPAN" ? 239 : 234).has_value(), c != "GERMAN") << country;
        EXPECT_EQ(field(F::body_type_comment), "comment 9");
    }
}

TEST_F(Vestra730Sheet, JapaneseCommentIsSlicedAlikeOnScreenAndPaper) {
    // Printed type scales with the page, so paper slices the comment as the screen does.
    strMultiCountry = "JAPAN";
    const QString comment = QString(40, QChar(0x3042));
    // The number list is empty, so row 9 exists once and holds the long text. Code :0 for a male
    // of 35 leads to comment 9.
    comments({}, {{9, comment}});
    const struct {
        const char* target;
        bool paper;
        int first;
    } cases[] = {{"screen", false, 38}, {"paper", true, 38}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        platform::Recordset rs = newMeasure({{"fat_xy", ":0"}});
        if (c.paper) REAL_Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(rs);
        else Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(rs);
        const RecordingCanvas& drawn = c.paper ? printer : page1;
        // Of the 40 characters, 38 fill the first line at y 239 and the other 2 follow at 243. All
        // characters are the same, so a wrong cut shows up as a line of the wrong length.
        EXPECT_TRUE(textAt(drawn, comment.left(c.first), 10, 239));
        EXPECT_TRUE(textAt(drawn, comment.mid(c.first), 10, 243));
    }
}

TEST_F(Vestra730Sheet, GraphBarsValuesRangesAndScales) {
    // The limits as the body composition leaves them: weight 59.4 / 66 / 72.6 of 66 kg.
    platform::Recordset rs = newMeasure({{"weight", 66.0}});
    // The body composition has to run before the graph: it fills the limit records from which the
    // graph takes its ranges and bar lengths.
    Picture_Print_Measure_Body_Composition_VESTRA730(rs);
    Picture_Print_Measure_Graph_VESTRA730(rs);
    const auto weight = barsAt(page1, 93);
    ASSERT_EQ(weight.size(), 1u);
    EXPECT_NEAR(weight[0].x1, 32.5, 1e-3);
    EXPECT_NEAR(weight[0].x2, 60, 1e-3);  // at the standard
    expectTexts(page1, {{"66.0", 110, 89.5}, {"(59.4 ~ 72.6)", 105, 92.5}, {"23.1", 110, 97.5}, {"20.0", 110, 106},
                        {"52.5", 110, 114.5}, {"(%)", 99.5, 89.7}, {" 70", 37.3, 89.8}, {" 80", 44.4, 89.8}});
    EXPECT_EQ(field(F::graph_weight), "66.0");
    EXPECT_EQ(field(F::graph_weight_low_limit), "59.4");
    EXPECT_EQ(field(F::graph_weight_top_limit), "72.6");
    // The track runs from 32.5 to 96, which is 63.5 mm. A bar ending at 60 covers 27.5 mm of it,
    // or 43.3 percent, exported as 43.
    EXPECT_EQ(field(F::graph_weight_bar), "43");  // (60 - 32.5) / 63.5
    // Ticks are lines 0.7 mm high.
    int ticks = 0;
    // A tick is recognised by its shape: a vertical line from y 88.5 to 89.2. The comparison
    // yields 0 or 1, so the sum is the number of ticks.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Line))
        ticks += std::abs(op.y1 - 88.5) < 1e-3 && std::abs(op.y2 - 89.2) < 1e-3 && op.x1 == op.x2;
    EXPECT_EQ(ticks, 9);

    // Invalid: only weight and BMI; fields 31 to 38 untouched.
    VESTRA730_Measure_Data_For_Interface_INIT();
    rs = newMeasure({{"pbf_rate", 2.9}});
    Picture_Print_Measure_Body_Composition_VESTRA730(rs);
    Picture_Print_Measure_Graph_VESTRA730(rs);
    EXPECT_TRUE(barsAt(page1, 110).empty());
    EXPECT_TRUE(barsAt(page1, 118).empty());
    EXPECT_EQ(field(F::graph_pbf), "");
    EXPECT_EQ(field(F::graph_muscle_bar), "");
    EXPECT_FALSE(field(F::graph_bmi).isEmpty());

    // ENGLISH paper: bars, values and adult scales 0.3 mm right, the "(%)" at 98.3.
    strMultiCountry = "ENGLISH";
    // The same weight as in the first part is used, so the 0.3 mm shift can be read off directly:
    // the bar runs from 32.8 to 60.3 where the screen had 32.5 to 60.
    rs = newMeasure({{"weight", 66.0}});
    REAL_Picture_Print_Measure_Body_Composition_VESTRA730(rs);
    REAL_Picture_Print_Measure_Graph_VESTRA730(rs);
    const auto paper = barsAt(printer, 93);
    ASSERT_EQ(paper.size(), 1u);
    EXPECT_NEAR(paper[0].x1, 32.8, 1e-3);
    EXPECT_NEAR(paper[0].x2, 60.3, 1e-3);
    expectTexts(printer, {{"66.0", 110.3, 89.5}, {"(59.4 ~ 72.6)", 105.3, 92.5}, {"(%)", 98.3, 89.7},
                          {" 70", 37.6, 89.8}});
    EXPECT_EQ(printer.FindText(" 70")->font.size, 4);
}

// The mappers take their limits from the highest to the lowest and the value last, the reverse of
// the order in the MeasureInfo records. The weight limits are 1.5, 1.1, 1, 0.9 and 0.6 times 66.
// Values outside them stop at the ends of the track: 100 gives 96 and 30 gives 32.5.
TEST_F(Vestra730Sheet, GraphMappers) {
    struct Case {
        float value, x;
    } weight[] = {{66, 60}, {72.6f, 67.5f}, {100, 96}, {30, 32.5f}};
    for (const Case& c : weight)
        EXPECT_NEAR(Get_Geaph_Width_VESTRA730(99, 72.6f, 66, 59.4f, 39.6f, c.value), c.x, 1e-3) << c.value;
    // The waist-hip bar: female 0.80 in the standard band; male limits at their knots.
    EXPECT_NEAR(Get_WHR_VFA_Geaph_Width_VESTRA730(1.3f, 0.85f, 0.775f, 0.7f, 0, 0.80f), 171.03, 1e-2);
    // Low 0.75 and top 0.9 lie at 159.7 and 176.7. The female 0.80 above is two thirds of the way
    // from 0.70 to 0.85, so 159.7 + 17 x 2/3 = 171.03. Below the low limit the line starts from
    // 146.3: 146.3 + 13.4 x 0.2 / 0.75 = 149.87. A value of 0 still gets 1 mm, up to 147.3.
    const Case male[] = {{0.9f, 176.7f}, {0.75f, 159.7f}, {1.5f, 193}, {0.2f, 149.87f}, {0, 147.3f}};
    for (const Case& c : male)
        EXPECT_NEAR(Get_WHR_VFA_Geaph_Width_VESTRA730(1.5f, 0.9f, 0.825f, 0.75f, 0, c.value), c.x, 1e-2) << c.value;
}

TEST_F(Vestra730Sheet, AbdominalAndBloodPressureBoxes) {
    platform::Recordset rs = newMeasure({{"sex", "2"}, {"whr_rate", 0.80}, {"bmr", 980}, {"calory", 1520},
                                         {"body_age", 9}, {"sys", "120"}, {"dias", "80"}, {"pulse", "0"},
                                         {"prp", QVariant()}});
    Picture_Print_Measure_Abdominal_Analysis_VESTRA730(rs);
    const auto bar = barsAt(page1, 147);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(bar[0].x1, 146.3, 1e-3);
    EXPECT_NEAR(bar[0].x2, 171.03, 1e-2);
    expectTexts(page1, {{"0.70", 158, 143}, {"0.85", 174, 143}, {" 980", 175.5, 156}, {" 1520", 174, 166},
                        {" 9", 178.5, 176}, {"Impedance : 480", 134, 187},
                        {QString::fromUtf8("1일필요열량은 계산치입니다."), 168, 182}});
    // The ratio is printed 1 mm to the right of the bar's end at 171.03, so it moves with the
    // value. It is printed as "0.80" but exported as "0.8".
    EXPECT_NEAR(page1.FindText("0.80")->x1, 172.03, 1e-2);
    EXPECT_FALSE(page1.FindText("Impedance : 480")->font.bold);
    EXPECT_EQ(field(F::whr_rate), "0.8");
    EXPECT_EQ(field(F::whr_low_limit), "0.70");
    EXPECT_EQ(field(F::whr_top_limit), "0.85");
    // The bar covers 171.03 - 146.3 = 24.73 mm of a track of 46.7 mm ending at 193. That is 52.9
    // percent, cut to 52 and not rounded.
    EXPECT_EQ(field(F::whr_bar), "52");
    EXPECT_EQ(field(F::bmr), "980");
    EXPECT_EQ(field(F::calory), "1520");
    EXPECT_EQ(field(F::body_age), "9");
    EXPECT_EQ(field(F::impedance), "480");
    Picture_Print_Measure_Blood_Data_VESTRA730(rs);
    EXPECT_TRUE(textAt(page1, "120", 153, 205));
    EXPECT_TRUE(textAt(page1, "80", 188.5, 205));
    EXPECT_EQ(page1.FindText("0"), nullptr);  // a pulse of 0 is not printed
    EXPECT_EQ(field(F::sys), "120");
    // Export and print differ here: the pulse of 0 is still exported, while the null prp gives a
    // blank field.
    EXPECT_EQ(field(F::pulse), "0");
    EXPECT_EQ(field(F::prp), "");

    // JAPAN with pedometer data: calory, no note; the bar 0.5 mm left and 10 mm higher.
    strMultiCountry = "JAPAN";
    // The flag and the average are set together and stay set to the end of this test, so the later
    // cases also run with pedometer data present.
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 2345;
    rs = newMeasure({{"sex", "1"}, {"whr_rate", 0.9}, {"calory", 1520}});
    Picture_Print_Measure_Abdominal_Analysis_VESTRA730(rs);
    const auto japan = barsAt(page1, 137);
    ASSERT_EQ(japan.size(), 1u);
    EXPECT_NEAR(japan[0].x1, 145.8, 1e-3);
    EXPECT_NEAR(japan[0].x2, 176.2, 1e-2);
    EXPECT_TRUE(textAt(page1, " 1520", 174, 166));
    // KOREA with pedometer data: its average as text and the pedometer note.
    strMultiCountry = "KOREA";
    // This row has no calory column, so the 2345 checked below can come only from the pedometer
    // average.
    rs = newMeasure({{"whr_rate", 0.9}});
    Picture_Print_Measure_Abdominal_Analysis_VESTRA730(rs);
    EXPECT_TRUE(textAt(page1, "2345", 174, 166));
    EXPECT_TRUE(textAt(page1, QString::fromUtf8("1일필요열량은 라이프코더를 이용한 실제 측정치입니다."), 142, 182));

    // No waist-hip ratio, or an invalid measurement: the impedance alone, in bold.
    for (const Row& change : {Row{{"whr_rate", QVariant()}}, Row{{"whr_rate", 0.9}, {"pbf_rate", 2.9}}}) {
        VESTRA730_Measure_Data_For_Interface_INIT();
        rs = newMeasure(change);
        Picture_Print_Measure_Abdominal_Analysis_VESTRA730(rs);
        // Counting the texts shows that the impedance stands alone: ratio, limits, metabolic rate,
        // calorie figure and note are all gone, even with pedometer data still present.
        EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), 1u);
        EXPECT_TRUE(page1.FindText("Impedance : 480")->font.bold);
        EXPECT_EQ(field(F::bmr), "");
        EXPECT_EQ(field(F::impedance), "480");
    }
}

TEST_F(Vestra730Sheet, ControlTargetRowsBarsAndFields) {
    // The fat bar places the fat mass in percent of the standard weight, cut:
    // 12.4 of 60 is 20.6 on the male percent limits 7.5 / 15 / 17.5 / 20 / 40.
    platform::Recordset rs = newMeasure({{"mbf_quantity", 12.4}, {"weight_control_value", -25},
                                         {"mbf_control_value", 0}, {"mbf_standard_under", 8.7},
                                         {"mbf_standard", 11.0}, {"mbf_standard_over", 14.0},
                                         {"muscle_quantity", 25.0}});
    // The body composition is not run in this test, so the limits are set by hand, and newMeasure
    // leaves them alone. The braced lists below run min, low, standard, top, max. Those for fat
    // are percentages of the standard weight, those for muscle are kilograms.
    MeasureInfo_Weight = {};
    MeasureInfo_Weight.min_limit = 36, MeasureInfo_Weight.low_limit = 54, MeasureInfo_Weight.standard = 60;
    MeasureInfo_Weight.top_limit = 66, MeasureInfo_Weight.max_limit = 90;
    MeasureInfo_MBF = {7.5f, 15, 17.5f, 20, 40};
    MeasureInfo_SLM = {10, 27.3f, 29.0f, 32.0f, 40};
    Picture_Print_Measure_Control_target_VESTRA730(rs);
    const auto fat = barsAt(page1, 244.5);
    ASSERT_FALSE(fat.empty());
    EXPECT_NEAR(fat[0].x1, 153, 1e-3);
    EXPECT_NEAR(fat[0].x2, 173.3, 1e-3);  // 117 + 10 x 0.6 / 20, + 56
    // The track runs from 153 to 183. The bar covers 20.3 mm of its 30, or 67.6 percent, cut to
    // 67.
    EXPECT_EQ(field(F::control_mbf_bar), "67");
    // The control values are stored in tenths of a kilogram, so -25 prints as (-2.5), and zero
    // carries a plus sign. The fat limit 8.7 comes from the measurement row, since the fat record
    // holds percentages. The 60.0 comes from the weight limits and not from the row's std_weight
    // of 66.
    expectTexts(page1, {{"(-2.5)", 185.9, 258}, {"(+0.0)", 185.9, 244}, {"(-2.3)", 185.9, 251},
                        {"12.4", 186.5, 241}, {"70.0", 186.5, 255}, {"8.7", 158, 241}, {"27.3", 158, 248},
                        {"60.0 (STD)", 163, 255}, {"(kg)", 143.14, 243.3}});
    EXPECT_EQ(field(F::weight_control), "-2.5");
    EXPECT_EQ(field(F::mbf_control), "0");
    EXPECT_EQ(field(F::muscle_control), "-2.3");
    EXPECT_EQ(field(F::control_mbf_low_limit), "8.7");
    EXPECT_EQ(field(F::control_mbf_standard), "11");
    EXPECT_EQ(field(F::control_muscle_low_limit), "27.3");
    EXPECT_EQ(field(F::control_std_weight), "60.0");
    // White marks at 163 and 173 over each bar.
    int marks = 0;
    // A box counts as a mark if either its fill or its outline is white. Two marks on each of the
    // three bars make 6.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        marks += op.fillColor == platform::vbRGB(255, 255, 255) || op.color == platform::vbRGB(255, 255, 255);
    EXPECT_EQ(marks, 6);

    // Muscle controls against the range 27.3 / 29.0 / 32.0.
    struct Case {
        // Inside the range, limits included, the control is the distance from the standard: 27.3 -
        // 29.0 = -1.7 and 30.5 - 29.0 = +1.5. Outside it is the distance from the nearer limit:
        // 34.0 - 32.0 = +2.0, and the 25.0 above gave 25.0 - 27.3 = -2.3.
        double muscle;
        const char* text;
    } muscles[] = {{27.3, "(-1.7)"}, {30.5, "(+1.5)"}, {34.0, "(+2.0)"}};
    for (const Case& c : muscles) {
        rs = newMeasure({{"muscle_quantity", c.muscle}});
        Picture_Print_Measure_Control_target_VESTRA730(rs);
        EXPECT_TRUE(textAt(page1, c.text, 185.9, 251)) << c.muscle;
    }

    // Invalid: only the weight row; fields 53 to 62 blank.
    VESTRA730_Measure_Data_For_Interface_INIT();
    rs = newMeasure({{"pbf_rate", 2.9}});
    Picture_Print_Measure_Control_target_VESTRA730(rs);
    EXPECT_TRUE(barsAt(page1, 244.5).empty());
    EXPECT_FALSE(barsAt(page1, 258.5).empty());
    EXPECT_EQ(field(F::mbf_control), "");
    EXPECT_EQ(field(F::control_muscle_bar), "");
    EXPECT_FALSE(field(F::weight_control).isEmpty());

    // ENGLISH: its own places, bars to P + 55, nothing exported.
    VESTRA730_Measure_Data_For_Interface_INIT();
    strMultiCountry = "ENGLISH";
    rs = newMeasure({{"weight_control_value", -25}});
    Picture_Print_Measure_Control_target_VESTRA730_ENG(rs);
    expectTexts(page1, {{"(-2.5)", 188, 260.5}, {"70.0", 189.5, 257.5}, {"[kg]", 197, 228}});
    // The title and the unit caption in white on the bar across the frame's top (from x 127.4, y 227.3).
    EXPECT_EQ(page1.FindText("[kg]")->color, platform::vbWhite);
    EXPECT_EQ(page1.FindText("70.0")->color, platform::vbBlack);
    // The title bar has to be the first filled box drawn, or it would cover the white text set on
    // it. It lies 0.2 mm inside the frame's corner.
    EXPECT_EQ(RecordingCanvas::Describe(page1.OpsOf(CanvasOp::FilledBox).front()),
              "FB (127.6,227.5)-(204.8,232.1) fg=604018");
    // Reading through at(0) makes a missing bar fail the test with an exception, where a plain
    // index into an empty list would be undefined behaviour.
    EXPECT_NEAR(barsAt(page1, 261.5).at(0).x1, 152, 1e-3);
    for (int n = 53; n <= 65; ++n) EXPECT_EQ(VESTRA730_Measure_Data_For_Interface.number(n).trimmed(), "") << n;
    // On paper this panel stands 1 mm further right than on screen: the values move from 188 to
    // 189 and the bar from 152 to 153.
    REAL_Picture_Print_Measure_Control_target_VESTRA730_ENG(rs);
    expectTexts(printer, {{"(-2.5)", 189, 260.5}, {"70.0", 190.5, 257.5}});
    EXPECT_NEAR(barsAt(printer, 261.5).at(0).x1, 153, 1e-3);
}

TEST_F(Vestra730Sheet, PracticalSharesAndRanges) {
    platform::Recordset rs = newMeasure({{"tbw_quantity", 36.0}, {"protein_quantity", 9.8},
                                         {"mineral_quantity", 3.4}, {"mbf_quantity", 15.0}, {"weight", 65.0},
                                         {"std_weight", 65.0}, {"mbf_standard_under", 8.7},
                                         {"mbf_standard_over", 14.0}});
    // Set by hand because the body composition is not run here. It has to equal the weight of 65
    // for the panel to take its fat range from the measurement row.
    MeasureInfo_Weight.standard = 65;
    Picture_Print_Measure_Practical_VESTRA730(rs);
    // The shares are of the four parts' sum, 36.0 + 9.8 + 3.4 + 15.0 = 64.2, and not of the
    // weight: 36.0 / 64.2 is 56.07 percent. Fat alone would be 23.4 percent, but it is given the
    // remainder, 100 - 56 - 15 - 5 = 24, so the four always add up to 100.
    EXPECT_EQ(field(F::tbw_share), "56");
    EXPECT_EQ(field(F::protein_share), "15");
    EXPECT_EQ(field(F::mineral_share), "5");
    EXPECT_EQ(field(F::mbf_share), "24");
    const auto bar = barsAt(page1, 279);
    ASSERT_EQ(bar.size(), 4u);
    // The bar starts at 137 and gives 0.633 mm to each percent, using the whole shares: 137 + 56 x
    // 0.633 = 172.448, then 15, 5 and 24 percent more, ending at 200.3.
    const double ends[] = {172.448, 181.943, 185.108, 200.3};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(bar[i].x2, ends[i], 1e-3) << i;
    // The weight equals the standard weight: the analyser's own fat range.
    expectTexts(page1, {{"[8.7-14.0]", 188.5, 286}, {":36.0", 135, 283}, {"65.0[kg]", 183, 273.3}});
    // The weight line in white on the title bar; in JAPAN the bar starts with its frame at x 132.85.
    EXPECT_EQ(page1.FindText("65.0[kg]")->color, platform::vbWhite);
    EXPECT_EQ(RecordingCanvas::Describe(page1.OpsOf(CanvasOp::FilledBox).front()), "FB (132,273)-(204.8,277.8) fg=604018");
    strMultiCountry = "JAPAN";
    // The same row is drawn again without newMeasure, so the page is cleared by hand. Otherwise
    // the first filled box would still be the KOREA title bar.
    page1.Clear();
    Picture_Print_Measure_Practical_VESTRA730(rs);
    EXPECT_EQ(RecordingCanvas::Describe(page1.OpsOf(CanvasOp::FilledBox).front()),
              "FB (133.05,273)-(204.8,277.8) fg=604018");
}
