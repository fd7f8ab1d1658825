// The EZA sheet on recording canvases: the entries' section order, validity and
// print progress, the member header, the body-composition table with its limits
// and export fields, the body-type marks with the previous measurement's square,
// and the muscle-fat graph with its scales.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/dao.h"
#include "database/database_files.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/eza/eza_entries.h"
#include "sheets/eza/eza_sections.h"

#include <QFile>
#include <cmath>
#include <QRegularExpression>
#include <QStringList>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// A valid adult measurement with the analyser's limits.
std::map<QString, QVariant> validRow() {
    // The figures agree with each other: 65.3 kg less 12.0 kg of fat is the 53.3 of lean mass,
    // which is also 39.2 + 10.6 + 3.5, and 12.0 / 65.3 is the 18.4 percent. The standards lie
    // midway between their limits, 66.2 for the weight and 10.6 for the fat. Tests look texts up
    // by these values, so a changed figure must stay distinct from the others on the page.
    return {{"mname", "Kim"},          {"sex", "1"},
            {"age", 35},               {"height", 172.4},
            {"weight", 65.3},          {"std_weight", 66.2},
            {"pbf_rate", 18.4},        {"bmi", 22.0},
            {"lbm_quantity", 53.3},    {"muscle_quantity", 50.1},
            {"tbw_quantity", 39.2},    {"protein_quantity", 10.6},
            {"mineral_quantity", 3.5}, {"mbf_quantity", 12.0},
            {"mbf_low_limit", 8.0},    {"mbf_standard", 10.6},
            {"mbf_top_limit", 13.2},   {"weight_low_limit", 56.3},
            {"weight_top_limit", 76.1}, {"bmi_min_limit", 10.0},
            {"bmi_low_limit", 18.5},   {"bmi_top_limit", 25.0},
            {"bmi_max_limit", 40.0},   {"fat_xy", "53"}};
}

// Takes the row by value, so the caller's map stays as it was. A change replaces a column that is
// there and adds one that is not, which is why it assigns through operator[] instead of inserting:
// insert would keep the old value.
std::map<QString, QVariant> with(std::map<QString, QVariant> row, const std::map<QString, QVariant>& changes) {
    for (const auto& [k, v] : changes) row[k] = v;
    return row;
}

// Points the sheet's three targets at recording canvases and gives each test one member, a comment
// database and an empty export record. A test adds measurements, draws through an entry or calls a
// section directly, then reads the recorded operations and the export fields. Country, model and
// the export flag are globals that the tests set between draws.
class EzaSheet : public SheetFixture {
protected:
    // The base set-up runs first, since the member and the database calls below build on it. The
    // comment database has to be created before it is opened, and the export record is emptied
    // last so that no field of an earlier test remains in it.
    void SetUp() override {
        SheetFixture::SetUp();
        Sheet_Targets.picMemberResult = &page1;
        Sheet_Targets.picMemberResultForInterface = &exportPage;
        Sheet_Targets.Printer = &printer;
        // Millimetres, as the sheet window and the print set their pages, so that
        // texts placed in a box measure as on paper.
        for (RecordingCanvas* c : {&page1, &exportPage, &printer}) c->SetScaleMode(platform::vbMillimeters);
        // The starting point for each test: Korea with the EZA 461, whose sheet has no edema
        // blocks. Tests for another country or model overwrite these two before they draw.
        strSelectMachine = "EZA 461";
        strMultiCountry = "KOREA";
        member = addMember("E461");
        makeCommentDatabase();
        Pyrano_Comment_DataBase_Open();
        EZA_Data_For_Interface_INIT();
    }
    // Closes the comment database until it reports closed, then lets the base class clear up.
    // SetUp deletes and rebuilds that database file for the next test, so it must not be left
    // open.
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        // Left set, this flag would send the next test's screen drawing to the export picture, and
        // its checks on page1 would find nothing.
        tfResultDrawForInterface = false;
        SheetFixture::TearDown();
    }

    // Fixed comments 6 and 7 of the Korean table.
    static void makeCommentDatabase() {
        // A file left by an earlier test is removed first, so that the table is created anew and
        // holds each comment number once.
        const QString path = Pyrano_Comment_DataBase_Path();
        QFile::remove(path);
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        db.Execute(platform::Jet_Create_Table_SQL("delkar_fixed_comment",
                                                  {{"fixed_index_num", "SHORT"}, {"fixed_comment_dp", "MEMO"}}));
        // Each text carries its own number, "comment 6" and "comment 7", so a test can tell which
        // row of the table was printed.
        for (int n : {6, 7})
            db.Execute("INSERT INTO delkar_fixed_comment (fixed_index_num, fixed_comment_dp) VALUES (?, ?)",
                       {n, QString("comment %1").arg(n)});
        // Closed here because SetUp opens the same file again through the program's own function.
        db.Close();
    }

    // Draws the member's newest measurement with `entry` and print flag.
    void draw(Sheet_Entry_Function entry, int16_t flag) {
        // All three canvases are emptied, so that a check sees this draw alone and can also show
        // that the other targets stayed blank. The export record is not emptied here: tests that
        // look for an empty field call EZA_Data_For_Interface_INIT themselves, and others rely on
        // values being kept from one draw to the next.
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        // The record set is opened for every draw, so a measurement added since the last one is in
        // it and becomes the one shown.
        platform::Recordset rs = measures(member);
        // Flag 0 draws on the screen page, or on the export picture while tfResultDrawForInterface
        // is set; flag -1 draws on the printer.
        entry(0, rs, flag);
    }

    // A text that was not printed comes back as (-1, -1). The position check that follows then
    // fails with its label, where a null pointer would end the whole test run.
    static QPointF at(const RecordingCanvas& c, const QString& text) {
        const CanvasOp* op = c.FindText(text);
        return op ? QPointF(op->x1, op->y1) : QPointF(-1, -1);
    }
    // The text's place after the member header (which prints the weight too).
    static QPointF afterHeader(const RecordingCanvas& c, const QString& text) {
        // The limit of 60 mm separates the two prints of the weight: the member header has it at y
        // 53.5, the body-composition table at about y 77.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.text == text && op.y1 > 60) return QPointF(op.x1, op.y1);
        return QPointF(-1, -1);
    }
    // The canvas notes hold section names and progress steps in one list; this keeps the steps,
    // still in the order in which they were reported.
    static QStringList progress(const RecordingCanvas& c) { return c.Notes().filter("progress"); }
    // Fields are padded with blanks to a fixed width, as in "  128     ", so they are compared
    // trimmed. A test that checks the padding itself reads the record directly.
    static QString field(EZA_Field f) { return EZA_Data_For_Interface.get(f).trimmed(); }

    // Sheet_Targets keeps the addresses of these members, so they have to live as long as the
    // fixture does.
    RecordingCanvas page1, exportPage, printer;
    qint64 member = 0;
};

// The tolerance of 0.0001 mm absorbs the difference between float and double arithmetic, yet still
// tells apart offsets as small as the 0.3 mm between screen and paper.
void expectAt(QPointF p, double x, double y, const char* what) {
    EXPECT_NEAR(p.x(), x, 1e-4) << what;
    EXPECT_NEAR(p.y(), y, 1e-4) << what;
}

}  // namespace

// A measurement counts as valid from a body fat rate of 3 upwards, 3 itself included; Null and a
// text that is no number are invalid. Validity decides which sections run and what the table
// prints, while the order of the remaining sections does not change.
TEST_F(EzaSheet, StandardSheetDrawsItsSectionsInOrderByValidity) {
    const struct {
        const char* name;
        QVariant pbf;
        bool valid;
    } cases[] = {{"exactly 3", 3, true}, {"2.9", 2.9, false}, {"Null", QVariant(), false}, {"text", "x", false}};
    // Every case is dated one day after the one before, so the measurement just added is the
    // newest and the one that is drawn.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addMeasure(member, "E461", QString("2024-05-0%1").arg(++n), "10:00:00", with(validRow(), {{"pbf_rate", c.pbf}}));
        draw(Get_Member_Result_Print_EZA, 0);
        // The notes are compared as a whole list, so a section that is added, left out or moved
        // fails the test. The entry's own name comes first, ahead of its sections.
        QStringList expected{"Get_Member_Result_Print_EZA", "Picture_Print_Member_Info_EZA",
                             "Picture_Print_Measure_Body_Composition_EZA",
                             "Picture_Print_Measure_Body_Type_Judge_Table_EZA"};
        // The segmental judgement and the abdominal analysis are the two sections an invalid
        // measurement skips. The graph between them still runs, since its weight and BMI bars do
        // not need the body fat rate.
        if (c.valid) expected << "Picture_Print_Measure_Part_Fat_Judge_EZA";
        expected << "Picture_Print_Measure_Graph_EZA";
        if (c.valid) expected << "Picture_Print_Measure_Abdominal_Analysis_EZA";
        expected << "Picture_Print_Measure_Control_Guide_EZA" << "Picture_Print_Measure_Blood_Data_EZA"
                 << "Picture_Print_Body_Fat_Change_EZA";
        EXPECT_EQ(page1.Notes(), expected);
        // The invalid measurement's two comments, bold 9 point; only the weight line of the table.
        const CanvasOp* six = page1.FindText("comment 6");
        // Has to be an ASSERT: the font checks further down read through this pointer in the
        // invalid cases.
        ASSERT_EQ(six != nullptr, !c.valid);
        EXPECT_EQ(page1.FindText("53.3") != nullptr, c.valid);  // lean body mass
        EXPECT_NE(page1.FindText("65.3"), nullptr);             // weight
        if (c.valid) continue;
        expectAt(at(page1, "comment 6"), 10, 59, "comment 6");
        expectAt(at(page1, "comment 7"), 10, 63, "comment 7");
        EXPECT_TRUE(six->font.bold);
        EXPECT_EQ(six->font.size, 9);
        EXPECT_EQ(six->font.name, QString::fromUtf8("굴림"));
    }
}

// The progress steps must all arrive whatever the sheet leaves out, here the sections of an
// invalid measurement and the German blood-pressure block. The value 40 is reported twice and the
// list expects both.
TEST_F(EzaSheet, PrinterProgressWhateverIsSkipped) {
    addMeasure(member, "E461", "2024-05-01", "10:00:00", with(validRow(), {{"pbf_rate", 2.0}}));
    strMultiCountry = "GERMAN";  // no blood-pressure block, the progress all the same
    draw(Get_Member_Result_Print_EZA, -1);
    EXPECT_EQ(progress(printer), QStringList({"progress 20", "progress 30", "progress 40", "progress 40", "progress 50",
                                              "progress 60", "progress 70", "progress 80", "progress 90",
                                              "progress 100"}));
    // The skipped block must leave no note on the printer although its progress step is reported.
    EXPECT_FALSE(printer.Notes().contains("REAL_Picture_Print_Measure_Blood_Data_EZA"));
    // A print must not touch the screen page.
    EXPECT_TRUE(page1.Notes().isEmpty());

    strMultiCountry = "JAPAN";
    // The JAPAN sheet goes from 80 straight to 100, nine steps where the standard sheet has ten.
    draw(Get_Member_Result_Print_EZA461_JPN, -1);
    EXPECT_EQ(progress(printer), QStringList({"progress 20", "progress 30", "progress 40", "progress 40", "progress 50",
                                              "progress 60", "progress 70", "progress 80", "progress 100"}));
    EXPECT_TRUE(printer.Notes().contains("Picture_Print_Measure_Blood_Data_EZA461_JPN"));
}

// Two blocks with separate conditions. With the EZA 868, Japan gets the judgement alone, Korea the
// judgement and the segment values, and the English sheet neither. The Korean sheet of the EZA 461
// has neither too, so country and model both matter.
TEST_F(EzaSheet, EdemaBlocksByCountryAndModel) {
    const struct {
        const char* country;
        const char* model;
        bool judge, segments;
    } cases[] = {{"JAPAN", "EZA 868", true, false},   {"KOREA", "EZA 868", true, true},
                 {"KOREA", "TRELLIMAR 527", true, true}, {"KOREA", "EZA 461", false, false},
                 {"ENGLISH", "EZA 868", false, false}};
    // One measurement serves all cases, because country and model are read when the sheet is
    // drawn.
    addMeasure(member, "E461", "2024-05-01", "10:00:00", validRow());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.model);
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        draw(Get_Member_Result_Print_EZA, 0);
        EXPECT_EQ(page1.Notes().contains("Picture_Print_EDEMA_Judge_EZA"), c.judge);
        EXPECT_EQ(page1.Notes().contains("Picture_Print_Measure_Part_Edema_EZA"), c.segments);
        // The judgement has a twin for paper with its own name, starting with Real_, whereas the
        // segment block notes the same name on both targets.
        draw(Get_Member_Result_Print_EZA, -1);
        EXPECT_EQ(printer.Notes().contains("Real_Picture_Print_EDEMA_Judge_EZA"), c.judge);
        EXPECT_EQ(printer.Notes().contains("Picture_Print_Measure_Part_Edema_EZA"), c.segments);
    }
}

// With no record the entry notes its own name and stops, without a single progress step. By then
// it has reset the limits to 0 but has not yet touched the adult flag, which depends on the age in
// a record.
TEST_F(EzaSheet, EmptyRecordSetDrawsNothingAndKeepsTheAdultFlag) {
    tfAdultMemberState = true;
    // Set to a value that is not 0, so that the 0 expected after the draw proves the reset.
    MeasureInfo_Weight.low_limit = 9;
    draw(Get_Member_Result_Print_EZA, -1);
    EXPECT_EQ(printer.Notes(), QStringList{"Get_Member_Result_Print_EZA"});
    EXPECT_TRUE(tfAdultMemberState);
    EXPECT_EQ(MeasureInfo_Weight.low_limit, 0);
    // age 17 clears the flag, 18 sets it
    for (const auto& [age, adult] : {std::pair{17, false}, std::pair{18, true}}) {
        // The age doubles as the day of the month, so the second measurement is newer than the
        // first and is the one drawn. The adult flag turns on at 18: 17 gives false, 18 gives
        // true.
        addMeasure(member, "E461", QString("2024-06-%1").arg(age), "10:00:00", with(validRow(), {{"age", age}}));
        draw(Get_Member_Result_Print_EZA, 0);
        EXPECT_EQ(tfAdultMemberState, adult) << age;
    }
}

// The flag moves the drawing from the screen page to the export picture, and the same drawing code
// fills the record as it goes. The numbers arrive as formatted texts, so 8.0 keeps its decimal.
TEST_F(EzaSheet, ExportRunDrawsOnTheExportPictureAndFillsTheRecord) {
    addMeasure(member, "E461", "2024-05-01", "10:00:00", validRow());
    tfResultDrawForInterface = true;
    draw(Get_Member_Result_Print_EZA, 0);
    EXPECT_TRUE(page1.Notes().isEmpty());
    EXPECT_EQ(exportPage.Notes().first(), "Get_Member_Result_Print_EZA");
    EXPECT_EQ(field(EZA_Field::mname), "Kim");
    EXPECT_EQ(field(EZA_Field::id_number), "E461");
    EXPECT_EQ(field(EZA_Field::height), "172.4");
    EXPECT_EQ(field(EZA_Field::weight), "65.3");
    EXPECT_EQ(field(EZA_Field::weight_low_limit), "56.3");  // the analyser's column wins
    EXPECT_EQ(field(EZA_Field::std_weight), "66.2");
    EXPECT_EQ(field(EZA_Field::mbf_low_limit), "8.0");
    EXPECT_EQ(field(EZA_Field::graph_weight), "65.3");
    EXPECT_EQ(field(EZA_Field::graph_bmi), "22.0");
    EXPECT_EQ(field(EZA_Field::graph_pbf), "18.4");
    // The validRow code "53" gives the word "Standard" here, since the row carries no edema
    // judgement that would take its place.
    EXPECT_EQ(field(EZA_Field::body_type_edema), "Standard");
    // The printer fills nothing.
    tfResultDrawForInterface = false;
    // Empties what the export draw has just stored; without it the blank fields expected below
    // could not show that the printer stores nothing.
    EZA_Data_For_Interface_INIT();
    draw(Get_Member_Result_Print_EZA, -1);
    EXPECT_EQ(field(EZA_Field::weight), "");
    EXPECT_EQ(field(EZA_Field::mname), "");
}

// The header stands in other places by country and by the width of the weight: 100.0 starts at x
// 34, while the German 99.9 starts at 40.2. Paper also has its own wording, with two blanks on
// each side of the slash between name and ID.
TEST_F(EzaSheet, MemberHeaderByProcedure) {
    addMeasure(member, "E461", "2024-05-01", "10:00:00", with(validRow(), {{"weight", 100.0}}));
    draw(Get_Member_Result_Print_EZA, 0);
    expectAt(at(page1, "Kim / E461"), 34, 35, "name and ID");
    expectAt(at(page1, "100.0"), 34, 53.5, "weight above 99");
    draw(Get_Member_Result_Print_EZA, -1);
    EXPECT_NE(printer.FindText("Kim  /  E461"), nullptr);
    strMultiCountry = "GERMAN";
    // Dated a day later, so that this measurement of 99.9 kg is drawn and not the one of 100.0 kg.
    addMeasure(member, "E461", "2024-05-02", "10:00:00", with(validRow(), {{"weight", 99.9}}));
    draw(Get_Member_Result_Print_EZA, 0);
    expectAt(at(page1, "99.9"), 40.2, 53.5, "GERMAN weight below 100");
    expectAt(at(page1, "172.4"), 38, 47.5, "GERMAN height");
    // The sex word defaults to the sex code.
    expectAt(at(page1, "1"), 98, 53.5, "sex word");
}

TEST_F(EzaSheet, BodyCompositionPlacesAndInvalidRows) {
    addMeasure(member, "E461", "2024-05-01", "10:00:00", validRow());
    draw(Get_Member_Result_Print_EZA, 0);
    // The weight is printed in the member header as well, so its place is taken from below the
    // header.
    expectAt(afterHeader(page1, "65.3"), 13, 77.5, "KOREA weight");  // (11, 76.5) + (2, 1)
    expectAt(at(page1, "[56.3~76.1]"), 13, 81.5, "weight range");
    expectAt(at(page1, "66.2"), 44.2, 77.5, "standard weight");
    expectAt(at(page1, "12.0"), 99.6, 95, "body fat mass");
    EXPECT_NE(page1.FindText("[8.0~13.2]"), nullptr);
    // (18.5 + 25.0) / 2 = 21.75. The row holds no BMI standard of its own.
    EXPECT_FLOAT_EQ(MeasureInfo_BMI.standard, 21.75f);  // midpoint of the analyser's BMI limits
    // The printer twin draws at the same places; ETC COUNTRY at KOREA's, whose face it prints in.
    draw(Get_Member_Result_Print_EZA, -1);
    expectAt(afterHeader(printer, "65.3"), 13, 77.5, "printer weight");
    strMultiCountry = "ETC COUNTRY";
    draw(Get_Member_Result_Print_EZA, 0);
    expectAt(afterHeader(page1, "65.3"), 13, 77.5, "ETC COUNTRY weight");
    // Invalid: limits still filled for the graph, the masses neither drawn nor exported.
    addMeasure(member, "E461", "2024-05-02", "10:00:00", with(validRow(), {{"pbf_rate", 2.9}}));
    tfResultDrawForInterface = true;
    EZA_Data_For_Interface_INIT();  // as the export run does before it draws
    // This third measurement differs in the body fat rate alone, so the missing lean mass is due
    // to its being invalid and not to a missing column: lbm_quantity is still 53.3.
    draw(Get_Member_Result_Print_EZA, 0);
    EXPECT_EQ(exportPage.FindText("53.3"), nullptr);
    EXPECT_EQ(field(EZA_Field::lbm_quantity), "");
    EXPECT_EQ(field(EZA_Field::weight), "65.3");
    // The muscle limits are computed for an invalid measurement as well. The graph section reads
    // them from this shared structure instead of working them out from the record.
    EXPECT_GT(MeasureInfo_SLM.low_limit, 0);
}

// The JAPAN sheet has a table layout of its own, with a beauty weight column and no protein row.
// It also takes its BMI limits from a table by age, here with an adult of 35.
TEST_F(EzaSheet, JapanSheetBeautyWeightAndBmiTables) {
    strMultiCountry = "JAPAN";
    addMeasure(member, "E461", "2024-05-01", "10:00:00", with(validRow(), {{"beauty_weight", 58.1}}));
    draw(Get_Member_Result_Print_EZA461_JPN, 0);
    expectAt(afterHeader(page1, "65.3"), 13, 77, "weight");
    expectAt(at(page1, "58.1"), 72.6, 77, "beauty weight");
    // The protein mass and the standard fat mass are both 10.6 in this row, so finding the text
    // proves nothing by itself. The check therefore rules it out above y 250 and lets the standard
    // stand further down.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))  // no protein (the fat standard 10.6 stands lower)
        EXPECT_FALSE(op.text == "10.6" && op.y1 < 250) << op.y1;
    EXPECT_EQ(field(EZA_Field::beauty_weight), "58.1");
    EXPECT_FLOAT_EQ(MeasureInfo_BMI.low_limit, 18.5f);  // the adult column of the table
    // Without a beauty weight the field keeps what it held.
    addMeasure(member, "E461", "2024-05-02", "10:00:00", with(validRow(), {{"beauty_weight", 0}}));
    // The record is deliberately not emptied before this draw: the old 58.1 must survive a beauty
    // weight of 0, while the weight is stored again from paper.
    draw(Get_Member_Result_Print_EZA461_JPN, -1);  // the JAPAN sheet stores on paper too
    EXPECT_EQ(printer.FindText("Beauty Weight"), nullptr);
    EXPECT_EQ(field(EZA_Field::beauty_weight), "58.1");
    EXPECT_EQ(field(EZA_Field::weight), "65.3");
}

// Three measurements, of which the middle one is drawn: its code "53" places the dot, and the code
// ":9" of the day before places the square. The code "00" of the evening would put a mark
// elsewhere if it were taken for the previous one.
TEST_F(EzaSheet, BodyTypeDotAndThePreviousMeasurementsSquare) {
    addMeasure(member, "E461", "2024-05-01", "08:00:00", with(validRow(), {{"fat_xy", ":9"}}));
    addMeasure(member, "E461", "2024-05-02", "09:00:00", with(validRow(), {{"fat_xy", "53"}}));
    // A later measurement of the same day is never the previous one.
    addMeasure(member, "E461", "2024-05-02", "18:00:00", with(validRow(), {{"fat_xy", "00"}}));
    platform::Recordset rs = measures(member);
    // The record set stands on its newest row, 18:00, when it is opened; one step back is the row
    // of 09:00.
    rs.MovePrevious();  // stand on 09:00 as the sheet window's record set up to it would
    ModResultPrintEZACommon::Picture_Print_Measure_Body_Type_Judge_Table_EZA(rs);
    const std::vector<CanvasOp> dots = page1.OpsOf(CanvasOp::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x1, 162, 1e-4);
    EXPECT_NEAR(dots[0].y1, 71.55, 1e-4);
    EXPECT_NEAR(dots[0].x2, 1, 1e-4);
    // The square is 2.5 mm on a side, from 189.5 to 192 across and from 47.5 to 50 down.
    const std::vector<CanvasOp> squares = page1.OpsOf(CanvasOp::Box);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_NEAR(squares[0].x1, 189.5, 1e-4);
    EXPECT_NEAR(squares[0].y1, 47.5, 1e-4);
    EXPECT_NEAR(squares[0].x2, 192, 1e-4);
    EXPECT_NEAR(squares[0].y2, 50, 1e-4);
    // The marks need a fill, but the canvas must be handed on with a transparent one, or shapes
    // that later sections draw would come out filled.
    EXPECT_EQ(page1.FillStyle(), platform::vbFSTransparent);
    // The printer's upper band sits 0.3 mm lower.
    ModResultPrintEZACommonReal::REAL_Picture_Print_Measure_Body_Type_Judge_Table_EZA(rs);
    ASSERT_EQ(printer.OpsOf(CanvasOp::Box).size(), 1u);
    EXPECT_NEAR(printer.OpsOf(CanvasOp::Box)[0].y1, 47.8, 1e-4);
}

// The cases build on each other: each adds the next day's measurement, and the case before it
// becomes the previous one. That is why "83" gets no square, as the row before it has a Null code.
// Moving a case changes the squares expected of the one that follows.
TEST_F(EzaSheet, BodyTypeNamesAndEdema) {
    const struct {
        QVariant code;
        int edema;
        const char* stored;
        int dots, squares;
    } cases[] = {
        {"53", 0, "Standard", 1, 0},  // the member's first measurement: no square
        {":9", 2, "Obese", 1, 1},
        {";0", 0, "Athletic", 1, 1},
        {QVariant(), 0, "Low fat Lo", 1, 1},
        {"83", 0, "Over weigh", 1, 0},  // the previous one has no code: no square
        {"53", 3, "", 0, 0},            // edema: its text instead of the marks
    };
    // The day is padded to two digits so that the dates keep the form used everywhere else,
    // 2024-07-01 and so on.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString());
        addMeasure(member, "E461", QString("2024-07-%1").arg(++n, 2, 10, QChar('0')), "10:00:00",
                   with(validRow(), {{"fat_xy", c.code}, {"bujong_judge", c.edema}}));
        platform::Recordset rs = measures(member);
        page1.Clear();
        ModResultPrintEZACommon::Picture_Print_Measure_Body_Type_Judge_Table_EZA(rs);
        // The stored word is cut at ten characters, so "Low fat Lo" and "Over weigh" are what the
        // record is expected to hold. The record is not emptied between cases: in the last one the
        // field must be overwritten with an empty text, since no language file supplies the edema
        // wording. A judgement of 2 still draws the marks; 3 replaces them.
        EXPECT_EQ(field(EZA_Field::body_type_edema), c.stored);
        EXPECT_EQ(page1.OpsOf(CanvasOp::Ellipse).size(), static_cast<size_t>(c.dots));
        EXPECT_EQ(page1.OpsOf(CanvasOp::Box).size(), static_cast<size_t>(c.squares));
    }
}

TEST_F(EzaSheet, BodyTypePrinterRowsAndTheEdemaText) {
    // The printer's rows from tail 4 up sit 0.3 mm lower than the screen's; the
    // printer stores no body-type word.
    addMeasure(member, "E461", "2024-08-01", "10:00:00", with(validRow(), {{"fat_xy", "54"}}));
    platform::Recordset rs = measures(member);
    EZA_Data_For_Interface_INIT();
    // The whole record is kept as one text, so the comparison after printing notices a change in
    // whichever field it happens.
    const QString blank = EZA_Data_For_Interface.text();
    ModResultPrintEZACommonReal::REAL_Picture_Print_Measure_Body_Type_Judge_Table_EZA(rs);
    ASSERT_EQ(printer.OpsOf(CanvasOp::Ellipse).size(), 1u);
    // The marks are placed by the top edge of their row, 62.3 on paper and 62 on screen, plus half
    // of the 2.5 mm cell.
    EXPECT_NEAR(printer.OpsOf(CanvasOp::Ellipse)[0].y1, 62.3 + 1.25, 1e-4);
    EXPECT_EQ(EZA_Data_For_Interface.text(), blank);
    ModResultPrintEZACommon::Picture_Print_Measure_Body_Type_Judge_Table_EZA(rs);
    ASSERT_EQ(page1.OpsOf(CanvasOp::Ellipse).size(), 1u);
    EXPECT_NEAR(page1.OpsOf(CanvasOp::Ellipse)[0].y1, 62 + 1.25, 1e-4);

    // An edema judgement prints its text at (132, 39.1): 8 points in ENGLISH and, off
    // the JAPAN sheet, in GERMAN; 9 points elsewhere.
    writeLanguageIni("[INI_BODY_TYPE_EDEMA]\nstrBodyTypeSecondEdema  =Edema seen\n");
    // The judgement of 3 takes the place of the marks, although the row has a usable body-type
    // code. The wording comes from the language file written just above.
    addMeasure(member, "E461", "2024-08-02", "10:00:00", with(validRow(), {{"fat_xy", "54"}, {"bujong_judge", 3}}));
    // Country and sheet decide the size together: German text has 8 points on the standard sheet
    // but 9 on the JAPAN sheet, whereas English keeps 8 on both.
    const struct {
        const char* country;
        bool japanSheet;
        double size;
    } cases[] = {{"ENGLISH", false, 8}, {"GERMAN", false, 8}, {"GERMAN", true, 9}, {"KOREA", false, 9},
                 {"ENGLISH", true, 8}, {"CHINA", false, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.japanSheet ? " JAPAN sheet" : ""));
        strMultiCountry = c.country;
        page1.Clear();
        platform::Recordset edema = measures(member);
        if (c.japanSheet) ModResultPrintEZA461JPN::Picture_Print_Measure_Body_Type_Judge_Table_EZA461_JPN(edema, 1);
        else ModResultPrintEZACommon::Picture_Print_Measure_Body_Type_Judge_Table_EZA(edema);
        const auto* text = page1.FindText("Edema seen");
        // The assertion prints all that the canvas recorded, so a text that was wrapped or worded
        // differently can be seen in the failure message.
        ASSERT_NE(text, nullptr) << page1.Dump().toStdString();
        EXPECT_NEAR(text->x1, 132, 1e-4);
        EXPECT_NEAR(text->y1, 39.1, 1e-4);
        EXPECT_EQ(text->font.size, c.size);
        // Stored whole, as "Edema seen" has exactly ten characters and just fits the field.
        EXPECT_EQ(field(EZA_Field::body_type_edema), "Edema seen");
    }
}

// The graph reads the limits that the body-composition section leaves in the shared MeasureInfo
// structures, so that section has to run first, as it does on the full sheet.
TEST_F(EzaSheet, GraphBarsScalesAndExportPercent) {
    addMeasure(member, "E461", "2024-05-01", "10:00:00", validRow());
    platform::Recordset rs = measures(member);
    ModResultPrintEZACommon::Picture_Print_Measure_Body_Composition_EZA(rs);
    // Clears the table's texts, so that the figures looked up below can only come from the graph.
    page1.Clear();
    ModResultPrintEZACommon::Picture_Print_Measure_Graph_EZA(rs);
    // BMI 22.0 in 18.5 .. 25.0 with the midpoint standard 21.75: just right of the standard knot.
    const CanvasOp* bmi = page1.FindText("22.0");
    ASSERT_NE(bmi, nullptr);
    EXPECT_NEAR(bmi->y1, 164.5, 1e-4);  // 170.5 - 6
    // Weight scale labels 70 .. 150 from x 39.9, BMI labels from the limits.
    expectAt(at(page1, " 70"), 39.9f - 1.7f, 153.3, "first weight label");
    // The label is one third of the way from the minimum 10.0 to the low limit 18.5: 10 + 8.5 / 3
    // = 12.83. The last label, 40.00, is the maximum limit itself.
    expectAt(at(page1, "12.83"), 38.3, 161.8, "first BMI label");
    EXPECT_NE(page1.FindText("40.00"), nullptr);
    EXPECT_EQ(field(EZA_Field::graph_bmi), "22.0");
    EXPECT_FALSE(field(EZA_Field::graph_bmi_bar).isEmpty());
    // An invalid measurement: no fat or muscle bars, fields 35 to 38 untouched.
    EZA_Data_For_Interface_INIT();
    addMeasure(member, "E461", "2024-05-02", "10:00:00", with(validRow(), {{"pbf_rate", 2.0}}));
    rs = measures(member);
    page1.Clear();
    ModResultPrintEZACommon::Picture_Print_Measure_Graph_EZA(rs);
    // Two bars plus nine ticks on each of the two scales. The limits are those left by the first
    // measurement, which has the same ones, so the composition section is not run again.
    EXPECT_EQ(page1.OpsOf(CanvasOp::FilledBox).size(), 2u + 18u);  // two bars, the weight and BMI ticks
    EXPECT_EQ(field(EZA_Field::graph_pbf), "");
}

TEST_F(EzaSheet, ScaleLabelsByRule) {
    // Collects the texts of both canvases after clearing them, so one helper serves the scale
    // functions without regard to the target each draws on.
    const auto labels = [&](auto draw) {
        page1.Clear();
        printer.Clear();
        draw();
        QStringList l = page1.Texts();
        l << printer.Texts();
        return l;
    };
    using namespace ModResultPrintEZACommon;
    using namespace ModResultPrintEZA461JPN;
    // With 1 as the last argument the labels rise by 2.5 up to 20.0 and by 5 after that; with 2
    // they rise by 5 all the way, from 10.0 to 50.0.
    EXPECT_EQ(labels([] { Graph_Graduation_Mark_Adult_EZA(39.7f, 170, 10, 3, 1); }),
              QStringList({"10.0", "12.5", "15.0", "17.5", "20.0", "25.0", "30.0", "35.0", "40.0"}));
    EXPECT_EQ(labels([] { Graph_Graduation_Mark_Adult_EZA(39.7f, 170, 10, 3, 2); }),
              QStringList({"10.0", "15.0", "20.0", "25.0", "30.0", "35.0", "40.0", "45.0", "50.0"}));
    EXPECT_EQ(labels([] { Graph_Graduation_Mark_Kids_EZA461_JPN(1, 170, 1, 10); }),
              QStringList({"4.5", "7.0", "9.5", "12.0", "14.5", "19.5", "24.5", "29.5", "34.5"}));
    // strApplyBMI is a global, put back at the end of the test so that later tests find the
    // setting they expect. The checks in between are all EXPECTs, so a failure does not skip that
    // line.
    const QString savedBmi = strApplyBMI;
    strApplyBMI = "EXTERNAL";
    // The three middle labels are low limit, standard and top limit. Below them the scale falls by
    // 2 (16.50, 14.50), above them it rises by 2.5 (27.50 to 35.00).
    EXPECT_EQ(labels([] { Graph_Graduation_Mark_BMI_EZA461_JPN(1, 170, 30); }),
              QStringList({"14.50", "16.50", "18.50", "21.75", "25.00", "27.50", "30.00", "32.50", "35.00"}));
    // With 3 in place of 30 the limits and the standard are all 0. The same steps then run down to
    // -4.00 and up to 10.00, with 0.00 printed three times.
    EXPECT_EQ(labels([] { Graph_Graduation_Mark_BMI_EZA461_JPN(1, 170, 3); }),
              QStringList({"-4.00", "-2.00", "0.00", "0.00", "0.00", "2.50", "5.00", "7.50", "10.00"}));
    // The printed BMI scale sits 0.3 mm right of its table, in JAPAN on it.
    MeasureInfo_BMI = {10, 18.5f, 21.75f, 25, 40};
    for (const auto& [country, x] : {std::pair{"KOREA", 38.3}, std::pair{"JAPAN", 38.0}}) {
        strMultiCountry = country;
        printer.Clear();
        // Called without the composition section, so the limits it reads are set by hand above.
        // They are the validRow limits, which gives the same first label of 12.83.
        ModResultPrintEZACommonReal::REAL_Graph_Graduation_Mark_BMI_EZA(170);
        expectAt(at(printer, "12.83"), x, 171.3, country);
    }
    strApplyBMI = savedBmi;
}

// Weight_Mode decides about the note: with Null there is the mark alone and seven texts in the
// header, with -1 the sentence is printed at the foot of the page.
TEST_F(EzaSheet, JapanWeightNoteAndTheSexWordsFontOnPaper) {
    strMultiCountry = "JAPAN";
    addMeasure(member, "E461", "2024-05-01", "10:00:00", with(validRow(), {{"Weight_Mode", QVariant()}}));
    platform::Recordset rs = measures(member);
    ModResultPrintEZACommon::Picture_Print_Member_Info_EZA(rs, 0);
    EXPECT_NE(page1.FindText(QString::fromUtf8("※")), nullptr);  // the mark without a weight mode,
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), 7u);             // but no note
    addMeasure(member, "E461", "2024-05-02", "10:00:00", with(validRow(), {{"Weight_Mode", -1}}));
    rs = measures(member);
    page1.Clear();
    ModResultPrintEZACommon::Picture_Print_Member_Info_EZA(rs, 0);
    ModResultPrintEZACommonReal::REAL_Picture_Print_Member_Info_EZA(rs, 0);
    expectAt(at(page1, QString::fromUtf8("※ 体重は入力値です。 ")), 10, 286, "note");
    // The screen prints the sex word before the note, the printer after it.
    const CanvasOp* screenSex = page1.FindText("1");
    const CanvasOp* paperSex = printer.FindText("1");
    ASSERT_TRUE(screenSex && paperSex);
    EXPECT_EQ(screenSex->font.size, 10);
    EXPECT_TRUE(screenSex->font.bold);
    EXPECT_EQ(paperSex->font.size, 9);
    EXPECT_FALSE(paperSex->font.bold);
}

// The lbm_graph_percent of 150 takes the German lean-mass bar to its end at x 118. Age 19 is an
// adult elsewhere on the sheet, yet the JAPAN graph still gives it a fat scale of the children's
// kind.
TEST_F(EzaSheet, GraphLayoutsOfGermanyAndTheJapanSheet) {
    addMeasure(member, "E461", "2024-05-01", "10:00:00", with(validRow(), {{"lbm_graph_percent", 150}, {"age", 19}}));
    platform::Recordset rs = measures(member);
    // GERMAN: a lean-mass bar to the scale's end above a thinner muscle bar, both labelled at 6 point,
    // the muscle label level with its bar.
    strMultiCountry = "GERMAN";
    ModResultPrintEZACommon::Picture_Print_Measure_Body_Composition_EZA(rs);
    page1.Clear();
    ModResultPrintEZACommon::Picture_Print_Measure_Graph_EZA(rs);
    const CanvasOp* lean = page1.FindText("150.0");
    ASSERT_NE(lean, nullptr);
    // The text starts 1.8 mm behind the end of the bar at 118. The 6 taken off the y values is the
    // shift of the graph block, as in the test of the Korean graph.
    expectAt(QPointF(lean->x1, lean->y1), 118 + 1 + 0.8, 186.6 - 6, "lean-mass text");
    EXPECT_EQ(lean->font.size, 6);
    const CanvasOp* muscle = page1.FindText("50.1");
    ASSERT_NE(muscle, nullptr);
    EXPECT_NEAR(muscle->y1, 189.1 - 6, 1e-4);
    EXPECT_EQ(muscle->font.size, 6);
    // The thin bar is recognised by its edges alone, 1 mm apart (183.6 to 184.6), because the
    // canvas records filled boxes without saying what they stand for.
    bool thinMuscleBar = false;
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        thinMuscleBar |= std::abs(op.y1 - (189.6 - 6)) < 1e-4 && std::abs(op.y2 - (190.6 - 6)) < 1e-4;
    EXPECT_TRUE(thinMuscleBar);
    // JAPAN sheet, age 19: the children's fat scale shifted by 1 (labels 9.0 ... 39.0 for a boy).
    strMultiCountry = "JAPAN";
    page1.Clear();
    // Drawn from the same record set and with the limits the German composition run has left, so
    // only the layout and the fat scale differ.
    ModResultPrintEZA461JPN::Picture_Print_Measure_Graph_EZA461_JPN(rs, 1);
    expectAt(at(page1, "9.0"), 38.0, 174.8 - 5.3 + 1.3, "first children's fat label");  // fixed x, the row's y
    EXPECT_NE(page1.FindText("39.0"), nullptr);
    EXPECT_FALSE(field(EZA_Field::graph_pbf).isEmpty());  // the JAPAN sheet stores on every target
}

// A record that does not carry the lean-mass percentage keeps the 0 it is saved
// with (or Null): the GERMAN graph draws the muscle bar alone, no stub of 0.
TEST_F(EzaSheet, GermanGraphDrawsNoLeanMassBarTheRecordDoesNotCarry) {
    strMultiCountry = "GERMAN";
    int n = 0;
    // Both forms of an unsent value are tried, the 0 a record is saved with and Null, and they
    // must give the same graph.
    for (const QVariant& unsent : {QVariant(0), QVariant()}) {
        SCOPED_TRACE(unsent.isNull() ? "Null" : "0");
        addMeasure(member, "E461", QString("2024-05-0%1").arg(++n), "10:00:00",
                   with(validRow(), {{"lbm_graph_percent", unsent}}));
        platform::Recordset rs = measures(member);
        ModResultPrintEZACommon::Picture_Print_Measure_Body_Composition_EZA(rs);
        page1.Clear();
        ModResultPrintEZACommon::Picture_Print_Measure_Graph_EZA(rs);
        // Shows that the graph was drawn at all; the two checks after it would also pass on an
        // empty page.
        EXPECT_NE(page1.FindText("50.1"), nullptr);  // the muscle bar's text
        EXPECT_EQ(page1.FindText("0.0"), nullptr);
        // Looks for a box within 0.1 mm of the band from 181.5 to 182.5, where a German lean-mass
        // bar would stand. The muscle bar lies outside it and does not count.
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
            EXPECT_FALSE(op.y1 > 187.5 - 6 - 0.1 && op.y2 < 188.5 - 6 + 0.1) << "a lean-mass bar";
    }
}

namespace {
// Where the "v" marks stand, in drawing order (lean marks, then fat marks).
std::vector<QPointF> marks(const RecordingCanvas& c) {
    // Only a text that is exactly "v" counts, so words containing that letter are passed over. The
    // order is kept because callers tell lean marks from fat marks by index: 0 to 4 are lean, 5 to
    // 9 are fat.
    std::vector<QPointF> points;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
        if (op.text == "v") points.emplace_back(op.x1, op.y1);
    return points;
}
}  // namespace

TEST_F(EzaSheet, SegmentalGradesMarksWordsAndMasses) {
    // The muscle grade " 12" is shorter than the five body parts, and the parts it does not reach
    // are graded high. The masses cover a plain value, one that rounds to 0.00, one with a third
    // decimal, a Null and a text of blanks.
    addMeasure(member, "E461", "2024-05-01", "10:00:00",
               with(validRow(), {{"muscle_grade_i", " 12"}, {"right_hand_mbf_judge", "11111"},
                                 {"left_hand_muscle", 2.5}, {"left_hand_bmf", 0.004}, {"right_hand_muscle", 12.345},
                                 {"trunk_mbf", QVariant()}, {"right_foot_mbf", "  "}}));
    draw(Get_Member_Result_Print_EZA, 0);
    // KOREA: dx -0.3, dy -1.7. Left arm low, right arm optimal, legs and trunk high.
    const std::vector<QPointF> v = marks(page1);
    // The loop below reads up to index 9, so the test must stop here if there are fewer marks.
    ASSERT_EQ(v.size(), 10u);
    // One row for each part: left arm, right arm, left leg, right leg, trunk. The same grade
    // stands at the same height on both sides, so the legs share y 158.7, while the left arm
    // graded low is 6.2 mm below the right arm graded optimal.
    const double lean[5][2] = {{142.5, 140.3}, {189.7, 134.1}, {142.5, 158.7}, {189.7, 158.7}, {167.2, 142.1}};
    const double fat[5][2] = {{133.7, 140.3}, {180.7, 140.3}, {133.7, 171.1}, {180.7, 171.1}, {158.5, 154.7}};
    for (int k = 0; k < 5; ++k) {
        expectAt(v[k], lean[k][0], lean[k][1], "lean mark");
        expectAt(v[k + 5], fat[k][0], fat[k][1], "fat mark");
    }
    // Fields 48 to 57 alternate between the lean word and the fat word of each part, unlike the
    // marks, which come as five lean ones and then five fat ones.
    const QString words[] = {"SHORTAGE", "Low", "OPTIMAL", "Low", "DEVELOP", "Low", "DEVELOP", "Low", "DEVELOP", "Low"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(EZA_Data_For_Interface.number(48 + i).trimmed(), words[i]) << 48 + i;
    // Masses are stored with two decimals: 2.5 becomes "2.50", 12.345 becomes "12.35", and 0.004
    // becomes "0.00", which is printed as a value. Null and blanks leave the field empty instead.
    EXPECT_EQ(field(EZA_Field::left_hand_muscle), "2.50");
    EXPECT_EQ(field(EZA_Field::left_hand_bmf), "0.00");
    EXPECT_EQ(field(EZA_Field::right_hand_muscle), "12.35");
    EXPECT_EQ(field(EZA_Field::trunk_mbf), "");
    EXPECT_EQ(field(EZA_Field::right_foot_mbf), "");
    // Fat row at 189 - 1.7, lean row at 194 - 1.7, centred on their columns.
    const CanvasOp* fatText = page1.FindText("0.00");
    ASSERT_NE(fatText, nullptr);
    EXPECT_NEAR(fatText->y1, 187.3, 1e-4);
    const CanvasOp* leanText = page1.FindText("2.50");
    ASSERT_NE(leanText, nullptr);
    EXPECT_NEAR(leanText->y1, 192.3, 1e-4);

    // The printer twin draws the same block and leaves the record alone.
    EZA_Data_For_Interface_INIT();
    draw(Get_Member_Result_Print_EZA, -1);
    // The printer must draw all ten marks, so that the empty field checked next means nothing was
    // stored and not that the block was skipped.
    EXPECT_EQ(marks(printer).size(), 10u);
    EXPECT_EQ(field(EZA_Field::left_hand_muscle_judge), "");
}

// The first mark and the row of lean masses are enough to show which set of offsets a country
// uses. ETC COUNTRY shares the Korean row at 192.3, English and Chinese stand 0.3 mm higher, and
// German is far lower at 204.5.
TEST_F(EzaSheet, SegmentalLayoutByCountry) {
    addMeasure(member, "E461", "2024-05-01", "10:00:00", with(validRow(), {{"left_hand_muscle", 2.5}}));
    const struct {
        const char* country;
        const char* model;
        double leftArmLeanOptimalX, leftArmLeanOptimalY, leanRowY;
    } cases[] = {
        {"GERMAN", "EZA 461", 145.3, 134.3, 204.5}, {"ETC COUNTRY", "EZA 461", 142.5, 134.1, 192.3},
        {"ENGLISH", "EZA 461", 142.8, 133.8, 192},  {"CHINA", "EZA 868", 142.8, 133.8, 192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        draw(Get_Member_Result_Print_EZA, 0);
        const std::vector<QPointF> v = marks(page1);
        ASSERT_EQ(v.size(), 10u);
        expectAt(v[0], c.leftArmLeanOptimalX, c.leftArmLeanOptimalY, "left arm lean mark");
        const CanvasOp* lean = page1.FindText("2.50");
        ASSERT_NE(lean, nullptr);
        EXPECT_NEAR(lean->y1, c.leanRowY, 1e-4);
    }
    // JAPAN: the value rows 1.5 mm higher with EZA 461 than with EZA 868; the JAPAN
    // sheet stores the record on the printer too.
    strMultiCountry = "JAPAN";
    // Filled in the order of the loop: the EZA 868 first, the EZA 461 second. As y grows
    // downwards, the positive difference of 1.5 means that the EZA 461 row is the higher one.
    double rowY[2];
    int i = 0;
    for (const char* model : {"EZA 868", "EZA 461"}) {
        strSelectMachine = model;
        draw(Get_Member_Result_Print_EZA, 0);
        rowY[i++] = page1.FindText("2.50")->y1;
    }
    EXPECT_NEAR(rowY[0] - rowY[1], 1.5, 1e-4);
    // Emptied so that the 2.50 read at the end must have been stored by the print on the JAPAN
    // sheet, not by the screen draws before it.
    EZA_Data_For_Interface_INIT();
    draw(Get_Member_Result_Print_EZA461_JPN, -1);
    const CanvasOp* paper = printer.FindText("2.50");
    ASSERT_NE(paper, nullptr);
    EXPECT_NEAR(paper->y1, 190.8, 1e-4);
    EXPECT_EQ(field(EZA_Field::left_hand_muscle), "2.50");
}

// The level of 25 lies beyond the scale. The record keeps the measured 25, whereas the bar stops
// at its full length, stored as 100, and the label beside it reads 20.
TEST_F(EzaSheet, AbdominalLevelRatioAndWaistInTheTextLayout) {
    tfWaistDisplayState = true;
    addMeasure(member, "E461", "2024-05-01", "10:00:00",
               with(validRow(), {{"whr_level", 25}, {"whr_rate", 0.82}, {"vfa", 85.5}, {"waist_measurement", 85},
                                 {"mode", "2"}}));
    draw(Get_Member_Result_Print_EZA, 0);
    // Switched off right after the draw and before any check, so the global does not stay on for
    // other tests when a check fails.
    tfWaistDisplayState = false;
    EXPECT_EQ(field(EZA_Field::vfa_level), "25");
    EXPECT_EQ(field(EZA_Field::vfa_level_bar), "100");
    bool levelBar = false;
    // The bar is found by its upper edge at y 205 and its end at x 118, where the clamped label
    // also begins.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        if (std::abs(op.y1 - 205) < 1e-4 && std::abs(op.x2 - 118) < 1e-4) levelBar = true;
    EXPECT_TRUE(levelBar);
    expectAt(at(page1, " 20"), 118, 204.5, "clamped level");
    // KOREA takes the text layout: the ratio with its range, the VFA bar and the waist text.
    expectAt(at(page1, "0.82 [0.75 - 0.90]"), 93, 217.5, "WHR text");
    EXPECT_EQ(field(EZA_Field::whr_rate), "0.82");
    EXPECT_EQ(field(EZA_Field::vfa), "85.5");
    // Worked out, 14.2 x 10.5 / 25 is 5.96, so the bar ends at 68.26; less the start at 29.3 that
    // is 38.96 of 85.7 mm, or 45 percent.
    EXPECT_EQ(field(EZA_Field::vfa_bar), "45");  // (62.3 + 14.2 x 10.5/25 - 29.3) / 85.7
    expectAt(at(page1, " 85.0cm"), 29, 217.5, "waist");
    // The text layout has no waist bar, so the measurement is stored and the bar's field stays
    // empty.
    EXPECT_EQ(field(EZA_Field::waist_measurement), "85");
    EXPECT_EQ(field(EZA_Field::waist_bar), "");
}

// Japan with mode "2" draws bars for the ratio and the waist, where Korea prints texts for the
// same mode. A level of 0 is stored as "0" but has no bar, so the bar's field is empty and not
// "0".
TEST_F(EzaSheet, AbdominalGraphLayoutOfTheJapanModels) {
    strMultiCountry = "JAPAN";
    tfWaistDisplayState = true;
    addMeasure(member, "E461", "2024-05-01", "10:00:00",
               with(validRow(), {{"whr_level", 0}, {"whr_rate", 0.9}, {"waist_measurement", 160}, {"mode", "2"}}));
    draw(Get_Member_Result_Print_EZA, 0);
    tfWaistDisplayState = false;
    EXPECT_EQ(field(EZA_Field::vfa_level), "0");
    EXPECT_EQ(field(EZA_Field::vfa_level_bar), "");
    // A WHR at the top limit ends at 76.5, a waist of 160 at 115.
    expectAt(at(page1, "0.90"), 77.5, 208.5, "top limit");
    // The bars run from x 29.3 over 85.7 mm. An end at 76.5 gives 47.2 / 85.7, which is 55
    // percent, and the waist's end at 115 gives exactly 100. The value texts stand 1 mm behind
    // these ends.
    EXPECT_EQ(field(EZA_Field::whr_bar), "55");
    expectAt(at(page1, "160.0"), 116, 218, "waist");
    EXPECT_EQ(field(EZA_Field::waist_bar), "100");
    EXPECT_NE(page1.FindText(QString::fromUtf8("(W.H.R.)")), nullptr);
}

// The JAPAN captions of the abdominal block stand at the background's 6 points;
// the waist bar is captioned with its unit, the waist text carries its own.
TEST_F(EzaSheet, JapanAbdominalCaptionsNameTheWaistUnitOnce) {
    strMultiCountry = "JAPAN";
    tfWaistDisplayState = true;
    // Each measurement a day after the one before, so that it is the one shown.
    for (const auto& [mode, day] : {std::pair{"2", "2024-05-01"}, std::pair{"1", "2024-05-02"}}) {
        SCOPED_TRACE(mode);
        addMeasure(member, "E461", day, "10:00:00",
                   with(validRow(), {{"whr_rate", 0.85}, {"waist_measurement", 84.5}, {"mode", mode}}));
        page1.Clear();
        draw(Get_Member_Result_Print_EZA, 0);
        // In Japan mode "2" selects the graph and mode "1" the texts. The graph prints the bare
        // number beside the bar, the text layout the number with its unit.
        const bool graph = QLatin1String(mode) == "2";
        // Counts every text that contains "cm", be it a caption or a value, so a unit printed in
        // both places gives 2 and fails.
        int units = 0;
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text)) {
            units += op.text.contains("cm");
            if (op.text == QString::fromUtf8("腹  囲") || op.text == QString::fromUtf8("腹部肥満率"))
                EXPECT_EQ(op.font.size, 6) << op.text.toStdString();
        }
        EXPECT_EQ(units, 1);
        EXPECT_NE(page1.FindText(graph ? "84.5" : " 84.5cm"), nullptr);
    }
    tfWaistDisplayState = false;
}

// The class decides on title, mark and code; the edema ratio is a separate matter for Korea. Class
// 5 is outside the known ones: the Japanese title still appears, but without a mark and with code
// "0". Class 0 draws no title at all. A Korean ratio of 0 is neither printed nor stored, while its
// class 1 is.
TEST_F(EzaSheet, EdemaJudgementByCountryAndModel) {
    const struct {
        const char* name;
        const char* country;
        const char* model;
        int judge;
        double edema;
        bool title;
        double markX;  // 0: no mark picture
        const char* value;
        double valueX;
        const char* code;
        const char* edemaField;
    } cases[] = {
        {"JAPAN class 2", "JAPAN", "EZA 868", 2, 0.3, true, 108.2, nullptr, 0, "2", ""},
        {"JAPAN class 5", "JAPAN", "EZA 868", 5, 0.3, true, 0, nullptr, 0, "0", ""},
        {"KOREA EZA 868 class 3", "KOREA", "EZA 868", 3, 0.412, false, 0, "0.412", 118, "3", "0.412"},
        {"KOREA TRELLIMAR class 1 value 0", "KOREA", "TRELLIMAR 527", 1, 0, true, 0, nullptr, 0, "1", ""},
        {"class 0", "JAPAN", "EZA 868", 0, 0.3, false, 0, nullptr, 0, "0", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        addMeasure(member, "E461", QString("2024-05-0%1").arg(++n), "10:00:00",
                   with(validRow(), {{"bujong_judge", c.judge}, {"edema", c.edema}}));
        // Each case starts from an empty record, as several of them expect the edema field to be
        // blank and would otherwise see the ratio of the case before.
        EZA_Data_For_Interface_INIT();
        draw(Get_Member_Result_Print_EZA, 0);
        EXPECT_EQ(page1.FindText("EDEMA Judge") != nullptr, c.title);
        const std::vector<CanvasOp> images = page1.OpsOf(CanvasOp::Image);
        // The mark is the only picture on the page here, so counting images is enough to show
        // whether it was drawn. The assertion also guards the read of images[0].
        ASSERT_EQ(images.size(), c.markX != 0 ? 1u : 0u);
        if (c.markX != 0) expectAt(QPointF(images[0].x1, images[0].y1), c.markX, 275, "mark");
        if (c.value) {
            const CanvasOp* value = page1.FindText(c.value);
            ASSERT_NE(value, nullptr);
            expectAt(QPointF(value->x1, value->y1), c.valueX, 277.5, "edema value");
            EXPECT_EQ(value->font.size, 8);
            EXPECT_FALSE(value->font.bold);
        }
        EXPECT_EQ(field(EZA_Field::edema_judge_code), c.code);
        EXPECT_EQ(field(EZA_Field::edema), c.edemaField);
    }
    // On paper the Korean value stands half a millimetre to the left and the
    // judgement's fields stay as they were.
    strMultiCountry = "KOREA";
    strSelectMachine = "EZA 868";
    addMeasure(member, "E461", "2024-05-09", "10:00:00",
               with(validRow(), {{"bujong_judge", 3}, {"edema", 0.412}, {"left_hand_edema_ecw", 0.3852}}));
    EZA_Data_For_Interface_INIT();
    draw(Get_Member_Result_Print_EZA, -1);
    // 118 on the screen, 117.5 on paper, at the same height.
    expectAt(at(printer, "0.412"), 117.5, 277.5, "printed edema value");
    EXPECT_EQ(field(EZA_Field::edema_judge_code), "");
    // The two blocks differ on paper: the judgement stores nothing, but the segment values are
    // stored from the printer as well, here 0.3852 as "0.385".
    EXPECT_EQ(field(EZA_Field::left_hand_edema_ecw), "0.385");
}

// The values cover the ways a segment can arrive: a number cut to three decimals, a Null that
// leaves its field empty, a 0 that is stored as "0.000" but not printed, and a text with blanks
// around the number that still counts as 0.401.
TEST_F(EzaSheet, SegmentalEdemaValuesAndTitle) {
    strMultiCountry = "KOREA";
    addMeasure(member, "E461", "2024-05-01", "10:00:00",
               with(validRow(), {{"left_hand_edema_ecw", 0.3852}, {"right_hand_edema_ecw", 0.39},
                                 {"trunk_ecw", QVariant()}, {"left_foot_edema_ecw", 0},
                                 {"right_foot_edema_ecw", " 0.401 "}}));
    for (const char* model : {"EZA 868", "TRELLIMAR 527"}) {
        SCOPED_TRACE(model);
        strSelectMachine = model;
        EZA_Data_For_Interface_INIT();
        draw(Get_Member_Result_Print_EZA, 0);
        const CanvasOp* left = page1.FindText("0.385");
        ASSERT_NE(left, nullptr);
        EXPECT_NEAR(left->y1, 197.4, 1e-4);
        EXPECT_NE(page1.FindText("0.401"), nullptr);
        EXPECT_EQ(page1.FindText("0.000"), nullptr);
        EXPECT_EQ(field(EZA_Field::left_hand_edema_ecw), "0.385");
        EXPECT_EQ(field(EZA_Field::trunk_ecw), "");
        EXPECT_EQ(field(EZA_Field::left_foot_edema_ecw), "0.000");
        const bool title = QString(model) == "TRELLIMAR 527";
        // A wrapped title is recorded as several texts, so the count may be more than one and only
        // whether it is above 0 matters. The check on y 197.5 keeps the other texts that start
        // with EDEMA out.
        int titles = 0;
        // The title wraps in its 11 mm box.
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            titles += op.text.startsWith("EDEMA") && std::abs(op.y1 - 197.5) < 1e-4;
        EXPECT_EQ(titles > 0, title);
    }
}

// Values are right-aligned in five characters and the field is padded to ten. A pulse of 0 is
// stored but not printed, and an empty prpText means the P.R.P. is neither printed nor stored, as
// on the English sheet even though the record has one.
TEST_F(EzaSheet, BloodPressureBoxesAndFields) {
    const struct {
        const char* name;
        const char* country;
        QVariant prp, pulse;
        const char* prpText;
        const char* pulseText;
        bool pulsePrinted;
    } cases[] = {
        {"all four", "KOREA", 9088, 71, " 9088", "   71", true},
        {"no PRP", "KOREA", QVariant(), 71, "", "   71", true},
        {"ENGLISH", "ENGLISH", 9088, 71, "", "   71", true},
        {"pulse 0", "KOREA", 9088, 0, " 9088", "    0", false},
        // A P.R.P. beyond 16 bits (a pulse of 188 at 219 mmHg) is a reading too.
        {"high PRP", "KOREA", 41172, 188, "41172", "  188", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        strMultiCountry = c.country;
        // The pressures stay at 128 and 84 in every case. The 9088 is 128 x 71, but the high
        // P.R.P. of 41172 does not fit 128, which shows that the figure is read from its column
        // and not multiplied out.
        addMeasure(member, "E461", QString("2024-05-0%1").arg(++n), "10:00:00",
                   with(validRow(), {{"sys", 128}, {"dias", 84}, {"pulse", c.pulse}, {"prp", c.prp}}));
        EZA_Data_For_Interface_INIT();
        draw(Get_Member_Result_Print_EZA, 0);
        expectAt(at(page1, "  128"), 152, 212, "sys");
        expectAt(at(page1, "   84"), 186.5, 212, "dias");
        EXPECT_EQ(page1.FindText(c.pulseText) != nullptr, c.pulsePrinted);
        // Looked up only where a text is expected; the next line covers the opposite case, that
        // 9088 does not appear where it should not.
        if (*c.prpText) EXPECT_NE(page1.FindText(c.prpText), nullptr);
        EXPECT_EQ(page1.FindText(" 9088") != nullptr, QString(c.prpText) == " 9088");
        EXPECT_EQ(EZA_Data_For_Interface.get(EZA_Field::sys), "  128     ");
        // Compared untrimmed, because the leading blanks of the right-aligned number are part of
        // what the record has to hold.
        EXPECT_EQ(EZA_Data_For_Interface.get(EZA_Field::pulse).left(5), c.pulseText);
        EXPECT_EQ(EZA_Data_For_Interface.get(EZA_Field::prp).trimmed(), QString(c.prpText).trimmed());
    }
    // GERMAN: the JAPAN sheet prints and stores the values on paper as well.
    strMultiCountry = "GERMAN";
    EZA_Data_For_Interface_INIT();
    draw(Get_Member_Result_Print_EZA461_JPN, -1);
    expectAt(at(printer, "  128"), 149, 212.8, "JAPAN sheet sys");
    EXPECT_EQ(field(EZA_Field::dias), "84");
}

TEST_F(EzaSheet, ControlGuideFiguresByModeAndCountry) {
    // The pedometer choice is a global, saved here and put back at the end. With another choice
    // the energy figure could come from elsewhere than the measurement.
    const QString savedPedometer = strLifeCorderSelect;
    strLifeCorderSelect = "VUVI";  // the energy figure is the measurement's own
    const auto fields = [](int from, int to) {
        QStringList texts;
        for (int n = from; n <= to; ++n) texts << EZA_Data_For_Interface.number(n).trimmed();
        return texts;
    };
    // The fat amount is 20.3 - 17.1 = 3.2, and German prints it with the opposite sign. Mode 1
    // works on the fat: 3.2 in steps of 0.5 is 6.4, so 6. The guide figures fit 2000 - 220 = 1780
    // beside 330, together 550, and 2000 + 440 + 264 = 2704 in mode 2. An energy of 200 would fall
    // below zero and gives "0 kcal". Without an energy figure only the first two amounts remain.
    const struct {
        const char* name;
        const char* country;
        const char* mode;
        const char* calory;
        QStringList figures;  // 72, 73, 75 to 77 ("muscle": field 74, "count": its steps of 0.5)
        QStringList guide;    // 82, 84, 86
    } cases[] = {
        {"mode 1", "KOREA", "1", "2000", {"-  0.0", "+  3.2", "+  3.2", "0.5", "6"}, {"550", "1780 kcal", "330 Kcal"}},
        {"mode 2", "KOREA", " 2 ", "2000", {"-  0.0", "+  3.2", "muscle", "0.5", "count"}, {"440", "2704kcal", "264 kcal"}},
        {"mode 1 energy 200", "KOREA", "1", "200", {"-  0.0", "+  3.2", "+  3.2", "0.5", "6"}, {"550", "0 kcal", "330 Kcal"}},
        {"mode 3 is 0", "KOREA", "3", "2000", {"-  0.0", "+  3.2", "0", "0", "0"}, {"0", "", ""}},
        {"GERMAN ends after the figures", "GERMAN", "1", "2000", {"-  0.0", "-  3.2", "-  3.2", "0.5", "6"}, {"", "", ""}},
        {"no energy", "KOREA", "1", "", {"-  0.0", "+  3.2", "", "", ""}, {"", "", ""}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        strMultiCountry = c.country;
        // The weight is set to the standard weight of 66.2, so the weight amount is 0.0 in all
        // cases and the differences come from mode, energy and country alone.
        addMeasure(member, "E461", QString("2024-05-0%1").arg(++n), "10:00:00",
                   with(validRow(), {{"weight", 66.2}, {"mbf_quantity", 20.3}, {"mbf_standard", 17.1},
                                     {"calory", c.calory},
                                     {"control_guide_for_nuva", c.mode}, {"impedance", "512"}}));
        EZA_Data_For_Interface_INIT();
        draw(Get_Member_Result_Print_EZA, 0);
        // The muscle standard comes from the analyser's tables, so mode 2 reads its amount from field 74.
        const QString muscle = EZA_Data_For_Interface.number(74).trimmed();
        EXPECT_TRUE(QRegularExpression("^[+-] +\\d+\\.\\d$").match(muscle).hasMatch()) << muscle.toStdString();
        QStringList expected = c.figures;
        // Puts the computed amount where the table says "muscle". If the word is not there, the
        // first entry is replaced by itself, which changes nothing.
        expected.replace(expected.indexOf("muscle") < 0 ? 0 : expected.indexOf("muscle"),
                         expected.contains("muscle") ? muscle : expected[0]);
        // The step count follows from the muscle amount in the same way as for the fat: the size
        // without its sign, divided by 0.5 and rounded to a whole number.
        if (expected.contains("count"))
            expected.replace(expected.indexOf("count"), QString::number(std::lround(std::abs(muscle.mid(1).trimmed().toDouble()) / 0.5)));
        EXPECT_EQ(fields(72, 73) + fields(75, 77), expected);
        EXPECT_EQ(EZA_Data_For_Interface.number(82).trimmed(), c.guide[0]);
        EXPECT_EQ(EZA_Data_For_Interface.number(84).trimmed(), c.guide[1]);
        EXPECT_EQ(EZA_Data_For_Interface.number(86).trimmed(), c.guide[2]);
        EXPECT_EQ(field(EZA_Field::impedance), "512");
        // Places are checked for the first case alone, the only row with this mode, energy and
        // country.
        if (QString(c.mode) == "1" && QString(c.calory) == "2000" && QString(c.country) == "KOREA") {
            // The text "+  3.2" is both the fat amount and the target amount, so it is counted at
            // the exact place of the target, where it must stand once.
            int amounts = 0;
            for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
                amounts += op.text == "+  3.2" && std::abs(op.x1 - 111) < 1e-4 && std::abs(op.y1 - 241.5) < 1e-4;
            EXPECT_EQ(amounts, 1);
            expectAt(at(page1, "    6"), 109, 258, "step count");
            expectAt(at(page1, "2000"), 107, 267, "energy figure");
            expectAt(at(page1, "550"), 168, 232, "energy change");
        }
    }
    strLifeCorderSelect = savedPedometer;
}

// The control values are held in tenths, so -15 becomes "(-1.5)". A Null counts as 0 and is stored
// as "(+0.0)", with a plus sign.
TEST_F(EzaSheet, ControlTargetLinesLimitsAndBars) {
    strMultiCountry = "JAPAN";
    addMeasure(member, "E461", "2024-05-01", "10:00:00",
               with(validRow(), {{"mbf_control_value", -15}, {"weight_control_value", QVariant()}}));
    draw(Get_Member_Result_Print_EZA461_JPN, 0);
    EXPECT_EQ(field(EZA_Field::mbf_control), "(-1.5)");
    EXPECT_EQ(field(EZA_Field::weight_control), "(+0.0)");
    EXPECT_NE(page1.FindText("12.0 (-1.5)"), nullptr);
    EXPECT_EQ(field(EZA_Field::control_mbf_low_limit), "8.0");
    EXPECT_EQ(field(EZA_Field::control_mbf_standard), "10.6");
    EXPECT_EQ(field(EZA_Field::control_std_weight), "66.2");
    EXPECT_NE(page1.FindText("66.2 (STD)"), nullptr);
    // Copied out now, before the record is emptied for the second half of the test.
    const QString bars[] = {field(EZA_Field::control_mbf_bar), field(EZA_Field::control_muscle_bar),
                            field(EZA_Field::control_weight_bar)};
    for (const QString& b : bars) EXPECT_FALSE(b.isEmpty());
    // Three bars, each cut by two white separators.
    int separators = 0;
    // Two separators, at x 54.2 and 73.9, on each of three bars make six. Colour and x together
    // tell them from the other lines of the sheet.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Line))
        separators += op.color == platform::vbWhite && (std::abs(op.x1 - 54.2) < 1e-4 || std::abs(op.x1 - 73.9) < 1e-4);
    EXPECT_EQ(separators, 6);

    // An invalid measurement: the weight line, the standard weight and the weight bar only.
    addMeasure(member, "E461", "2024-05-02", "10:00:00", with(validRow(), {{"pbf_rate", 2.9}}));
    EZA_Data_For_Interface_INIT();
    // Drawn on paper this time, where the JAPAN sheet stores its fields as well. Fat depends on a
    // valid measurement and drops out, but the weight does not and keeps its line and bar.
    draw(Get_Member_Result_Print_EZA461_JPN, -1);
    EXPECT_EQ(field(EZA_Field::mbf_control), "");
    EXPECT_EQ(field(EZA_Field::control_mbf_bar), "");
    EXPECT_EQ(field(EZA_Field::weight_control), "(+0.0)");
    EXPECT_FALSE(field(EZA_Field::control_weight_bar).isEmpty());
}

TEST_F(EzaSheet, BodyFatChangeLinesFromTheMembersHistory) {
    // The first measurement: the current line only; the previous fields "0" on the
    // standard sheet and empty on the JAPAN sheet.
    addMeasure(member, "E461", "2024-05-01", "10:00:00", with(validRow(), {{"weight", 70.0}}));
    draw(Get_Member_Result_Print_EZA, 0);
    // The place of the text printed on the line at y (the panel above prints the weight too).
    const auto onLine = [](const RecordingCanvas& c, const QString& text, double y) {
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.text == text && std::abs(op.y1 - y) < 1e-4) return QPointF(op.x1, op.y1);
        return QPointF(-1, -1);
    };
    const auto fields = [](int from, int to) {
        QStringList texts;
        for (int n = from; n <= to; ++n) texts << EZA_Data_For_Interface.number(n).trimmed();
        return texts;
    };
    // Fields 89 to 91 hold the current weight, fat and muscle, written without a trailing zero
    // ("70", not "70.0"). Fields 92 to 95 belong to the previous measurement, its weight in 93.
    EXPECT_EQ(fields(89, 95), QStringList({"70", "12", "50.1", "0", "0", "0", "0"}));
    EXPECT_FALSE(field(EZA_Field::change_date_1).isEmpty());
    expectAt(onLine(page1, "70.0", 278), 161, 278, "current weight");
    // The empty previous line says in grey that there is no earlier measurement.
    constexpr const char* kAlone = "No earlier measurements";
    expectAt(onLine(page1, kAlone, 273), 140, 273, "no history note");
    ASSERT_NE(page1.FindText(kAlone), nullptr);
    EXPECT_EQ(page1.FindText(kAlone)->color, platform::vbRGB(110, 110, 110));
    // Without this the "0" entries of the standard sheet would still be in the record, and the
    // blanks expected of the JAPAN sheet could not be told from leftovers.
    EZA_Data_For_Interface_INIT();
    strMultiCountry = "JAPAN";
    draw(Get_Member_Result_Print_EZA461_JPN, -1);
    EXPECT_EQ(fields(92, 95), QStringList({"", "", "", ""}));
    expectAt(onLine(printer, "70.0", 278.6), 161, 278.6, "JAPAN current weight");
    expectAt(onLine(printer, kAlone, 273.6), 140, 273.6, "JAPAN no history note");

    // A later measurement on the same day and one on the next: the sheet of the
    // middle one shows the first as previous, never the later one.
    strMultiCountry = "KOREA";
    addMeasure(member, "E461", "2024-05-01", "11:00:00", with(validRow(), {{"weight", 68.5}}));
    addMeasure(member, "E461", "2024-05-02", "09:00:00", with(validRow(), {{"weight", 60.0}}));
    platform::Recordset rs = measures(member);
    // Walks to the measurement of 11:00, which is neither the first nor the newest, so that the
    // section has a neighbour on each side to choose from. The assertion after the loop stops the
    // test if that row is not found.
    rs.MoveFirst();
    while (!rs.IsEOF() && rs.Fields("received_time").toText() != "11:00:00") rs.MoveNext();
    ASSERT_FALSE(rs.IsEOF());
    page1.Clear();
    ModResultPrintEZACommon::Picture_Print_Body_Fat_Change_EZA(rs);
    EXPECT_EQ(fields(89, 89), QStringList({"68.5"}));
    // The previous weight is that of 10:00 on the same day, so the time counts as well as the
    // date.
    EXPECT_EQ(fields(93, 93), QStringList({"70"}));
    expectAt(onLine(page1, "70.0", 273), 161, 273, "previous weight");
    EXPECT_EQ(page1.FindText("60.0"), nullptr);
    EXPECT_EQ(page1.FindText(kAlone), nullptr);

    // GERMAN: 2.5 mm right, the lines at 247.5 and 241.
    strMultiCountry = "GERMAN";
    // The same record set is used a second time: the section must have left it on the 11:00 row
    // after its search for the previous measurement, or the German sheet would show the wrong
    // current weight.
    page1.Clear();
    ModResultPrintEZACommon::Picture_Print_Body_Fat_Change_EZA(rs);
    expectAt(onLine(page1, "68.5", 247.5), 163.5, 247.5, "GERMAN current weight");
    expectAt(onLine(page1, "70.0", 241), 163.5, 241, "GERMAN previous weight");
}

// The three class words of the edema block: 4.5 points (7 mm apart, at 7 points
// they ran into each other), at y 273 (272.5 in JAPAN, above the mark's cell) and
// x 98, 105.2 (paper 105.5) and 118.
TEST_F(EzaSheet, EdemaClassWordsSizeAndPlace) {
    // The judgement block is drawn in Japan with the EZA 868. A class of 2 is given because class
    // 0 would leave the block out.
    strMultiCountry = "JAPAN";
    strSelectMachine = "EZA 868";
    addMeasure(member, "E461", "2024-05-01", "10:00:00", with(validRow(), {{"bujong_judge", 2}}));
    platform::Recordset rs = measures(member);
    // Both twins are called directly with one record set, so no other section's text can be
    // mistaken for the class words.
    ModResultPrintEZACommon::Picture_Print_EDEMA_Judge_EZA(rs);
    ModResultPrintEZACommonReal::Real_Picture_Print_EDEMA_Judge_EZA(rs);
    const struct {
        const RecordingCanvas* canvas;
        // Only the middle word differs between screen and paper, by 0.3 mm; the other two are
        // expected at the same x on both.
        double lowX;
    } targets[] = {{&page1, 105.2}, {&printer, 105.5}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.lowX);
        const std::pair<const char*, double> words[] = {{"OPTIMAL", 98}, {"LOW EDEMA", t.lowX}, {"EDEMA", 118}};
        for (const auto& [word, x] : words) {
            const CanvasOp* op = t.canvas->FindText(word);
            ASSERT_TRUE(op) << word;
            EXPECT_NEAR(op->x1, x, 1e-4) << word;
            EXPECT_NEAR(op->y1, 272.5, 1e-4) << word;
            EXPECT_EQ(op->font.size, 4.5) << word;
        }
    }
}
