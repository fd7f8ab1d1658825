// The OMRE 414 sheet's body type, control-target and practical panels, bar graph
// with its scale labels and abdominal analysis on recording canvases, with
// expectations written from the sheet's places, numbers and export fields.
#include "omre414_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/kids/kids_sections.h"
#include "sheets/omre414/omre414_sections.h"

#include <QFile>
#include <QImage>
#include <QRectF>

#include <cmath>

using F = OMRE414_Field;
using namespace ModResultPrintOMRE414;
using namespace ModResultPrintOMRE414Real;

namespace {

// Adds a comment database and box lookups to the sheet's fixture. Limits, country and texts are
// globals that a test sets before it calls a drawing function, since the drawing reads them at
// that moment.
class Omre414Lower : public Omre414Sheet {
protected:
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        lngLifeCorderAverageCalory = 0;
        Omre414Sheet::TearDown();
    }
    // A comment database whose OMRE 414 table holds "comment <n>" for each number, and the texts given.
    static void comments(std::initializer_list<int> numbers, const std::map<int, QString>& texts = {}) {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        const QString path = Pyrano_Comment_DataBase_Path();
        // Starts from a new file, so comments stored by an earlier test cannot stand in for
        // numbers that the present test leaves out.
        QFile::remove(path);
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        db.Execute(platform::Jet_Create_Table_SQL("omre414_comment",
                                                  {{"comment_number", "SHORT"}, {"comment_string", "MEMO"}}));
        // The text carries its own number, so the exported comment shows directly which number the
        // sheet chose.
        for (int n : numbers) db.Execute("INSERT INTO omre414_comment VALUES (?, ?)", {n, QString("comment %1").arg(n)});
        for (const auto& [n, text] : texts) db.Execute("INSERT INTO omre414_comment VALUES (?, ?)", {n, text});
        // The handle used for writing is closed and its path forgotten before the program's own
        // open function takes the file, so the sheet reads through dbPyranoComment, as in normal
        // use.
        db.Close();
        platform::Database_Forget(path);
        Pyrano_Comment_DataBase_Open();
    }
    platform::Recordset row(const std::map<QString, QVariant>& columns) {
        platform::Recordset rs = newMeasure(adult(columns));
        // The recordset covers the member's measurements, and newMeasure dates each one a day
        // after the one before, so the last record is the one just added.
        rs.MoveLast();
        return rs;
    }
    // The filled boxes but the panels' title bars (the section bars' colour or its grey).
    static std::vector<platform::CanvasOp> boxes(const platform::RecordingCanvas& c) {
        // Works on a copy of the operations and keeps their drawing order, on which checks such as
        // marks[0] and ops[i] rest. A title bar has to be read from OpsOf directly.
        std::vector<platform::CanvasOp> ops = c.OpsOf(platform::CanvasOp::FilledBox);
        std::erase_if(ops, [](const platform::CanvasOp& op) {
            return op.color == platform::vbRGB(24, 64, 96) || op.color == platform::vbRGB(55, 55, 55);
        });
        return ops;
    }
    // The filled box starting at (x1, y1), to a thousandth of a mm.
    static const platform::CanvasOp* boxAt(const std::vector<platform::CanvasOp>& ops, double x1, double y1) {
        // The result points into ops, so the caller must keep that list alive while using the box.
        // The first match is taken, and nullptr means that no box starts there.
        for (const platform::CanvasOp& op : ops)
            if (std::fabs(op.x1 - x1) < 1e-3 && std::fabs(op.y1 - y1) < 1e-3) return &op;
        return nullptr;
    }
};

}  // namespace

// ---- Body type ----

TEST_F(Omre414Lower, TheBodyTypeMarksTheCellAndExportsItsCommentByAgeAndSex) {
    // Number 0 is left out on purpose for the last case: an invalid measurement asks for comment
    // 0, finds none and exports a blank. The other numbers cover the choices by cell, age and sex
    // listed below.
    comments({3, 9, 11, 41, 46, 51, 52, 54, 55, 65, 67, 68, 510});
    // The grid has columns from 130.5, 152.33 and 174.16 to 196 and bands of 18.8 from 102 up to
    // 45.6. Outer columns are cut in four, the middle one in six, the lower two bands in three and
    // the top one in seven. The offsets -2 and +1 then place the corner, here at 130.5 + 5.46 - 2
    // = 133.96 and 102 - 6.27 + 1 = 96.73.
    const double column0 = 130.5 + (152.33 - 130.5) / 4 - 2, row0 = 102 - (102 - 83.2) / 3 + 1;
    struct Case {
        // A lone "5" is expected in the column of "52" and the row of ":5", so the single
        // character serves for both. A Null code falls into the lowest cell of the first column.
        QVariant code;
        int age;
        const char* sex;
        double pbf;
        const char* comment;  // field 59
        const char* name;     // field 44 in KOREA
        // An x of 0 means that the place is not checked; those cases are about the comment and the
        // name, and the loop leaves them after the two fields.
        double x, y;          // the mark's corner
    } cases[] = {
        {QVariant(), 30, "1", 20, "comment 11", "저지방저체중", column0, row0},
        {":5", 40, "1", 20, "comment 67", "비만", 174.16 + (196 - 174.16) / 4 * 3 - 2, 64.4 - (64.4 - 45.6) / 7 * 2 + 1},
        {";0", 30, "1", 20, "comment 9", "운동선수형", 174.16 + (196 - 174.16) / 4 * 3 - 2, row0},
        {"5", 25, "1", 20, "comment 41", "과지방", 152.33 + (174.16 - 152.33) / 6 * 3 - 2, 64.4 - (64.4 - 45.6) / 7 * 2 + 1},
        {"52", 25, "1", 20, "comment 52", "표준체형", 152.33 + (174.16 - 152.33) / 6 * 3 - 2, 83.2 - (83.2 - 64.4) / 3 + 1},
        {"52", 25, "0", 20, "comment 51", "표준체형", 0, 0},
        {"52", 35, "1", 20, "comment 54", "표준체형", 0, 0},
        {"52", 35, "0", 20, "comment 55", "표준체형", 0, 0},
        {"52", 65, "1", 20, "comment 510", "표준체형", 0, 0},
        {"55", 65, "0", 20, "comment 46", "과지방", 0, 0},
        {":5", 65, "1", 20, "comment 68", "비만", 0, 0},
        {":5", 35, "x", 20, "comment 65", "비만", 0, 0},  // a sex that is no number counts as male here
        // Not valid: comment 0 (none in the table), the mark and the name all the same.
        {"52", 25, "1", 2.9, "", "표준체형", 152.33 + (174.16 - 152.33) / 6 * 3 - 2, 83.2 - (83.2 - 64.4) / 3 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString() + " age " + std::to_string(c.age) + " sex " + c.sex);
        OMRE414_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row({{"fat_xy", c.code}, {"age", c.age}, {"sex", c.sex}, {"pbf_rate", c.pbf}});
        Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(rs);
        EXPECT_EQ(field(F::body_type_comment).trimmed(), QString::fromUtf8(c.comment));
        EXPECT_EQ(field(F::body_type_name).trimmed(), QString::fromUtf8(c.name));
        if (c.x == 0) continue;
        const auto marks = boxes(page1);
        ASSERT_EQ(marks.size(), 1u) << page1.Dump().toStdString();
        EXPECT_NEAR(marks[0].x1, c.x, 1e-3);
        EXPECT_NEAR(marks[0].y1, c.y, 1e-3);
        // The corner is the lower left one: the mark runs 2 to the right and, as y grows
        // downwards, 2 up.
        EXPECT_NEAR(marks[0].x2, c.x + 2, 1e-3);  // 2 mm on screen as on paper
        EXPECT_NEAR(marks[0].y2, c.y - 2, 1e-3);
        EXPECT_EQ(marks[0].color, platform::vbRGB(255, 0, 0));
    }
}

TEST_F(Omre414Lower, TheBodyTypeCommentPrintsInLinesOf43UnderItsTitle) {
    // Runs of 42, 42 and 14 letters with two blanks make 100 characters. A run of 42 and its blank
    // fill 43, so the lines start at 0, 43 and 86, and the blank at the end of a line is not
    // printed.
    const QString comment = QString("A").repeated(42) + " " + QString("B").repeated(42) + " " + QString("C").repeated(14);
    // Number 52 is what the default adult, male and 25, gets for cell "52". Being the sole row, it
    // also leaves the sheet's fixed comment without a text.
    comments({}, {{52, comment}});
    SetString_ofINI("INI_TOTAL_JUDGE", "strTotalJudgeCommnetTitle", "Total judgement");
    for (const char* country : {"KOREA", "JAPAN"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        OMRE414_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row({{"fat_xy", "52"}});
        Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(rs);
        // The fixed comment is missing: the title stands in for it.
        expectTexts(page1, {{"Total judgement", 10, 225},
                            {comment.mid(0, 42), 10, 232},
                            {comment.mid(43, 42), 10, 236},
                            {comment.mid(86), 10, 240},
                            {"Total judgement", 10, 285}});
        EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Text).size(), 5u);
        const platform::CanvasOp* title = page1.FindText("Total judgement");
        EXPECT_TRUE(title->font.bold);
        EXPECT_EQ(title->font.size, 12);
        const platform::CanvasOp* line = page1.FindText(comment.mid(86));
        EXPECT_FALSE(line->font.bold);
        EXPECT_EQ(line->font.size, 9);
        // Outside KOREA the name field stays blank and the comment is exported.
        EXPECT_EQ(field(F::body_type_name).trimmed(), QString::fromUtf8(QString(country) == "KOREA" ? "표준체형" : ""));
        EXPECT_EQ(field(F::body_type_comment).trimmed(), comment);
    }
    // On paper: a 2 mm mark, red only with colour printing, and no field.
    for (bool colour : {true, false}) {
        tfResultPrintColor = colour;
        OMRE414_Measure_Data_For_Interface_INIT();
        // Clears the printer as well, so each round counts its own mark and not the one printed
        // before.
        platform::Recordset rs = row({{"fat_xy", "52"}});
        REAL_Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(rs);
        const auto marks = boxes(printer);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_NEAR(marks[0].x2 - marks[0].x1, 2, 1e-3);
        EXPECT_NEAR(marks[0].y1 - marks[0].y2, 2, 1e-3);
        EXPECT_EQ(marks[0].color, colour ? platform::vbRGB(255, 0, 0) : platform::vbBlack);
        EXPECT_TRUE(field(F::body_type_comment).trimmed().isEmpty());
        expectTexts(printer, {{comment.mid(86), 10, 240}});
    }
    tfResultPrintColor = true;
}

TEST_F(Omre414Lower, TheChildrensVariantDrawsTheGrowthLineInsteadOfTheComment) {
    comments({52});
    SetString_ofINI("INI_TOTAL_JUDGE", "strTotalJudgeCommnetTitle", "Total judgement");
    tfOmreKidsPageState = true;
    // A marker in the field shows that the children's variant skips the export; on an emptied
    // record a skipped field could not be told from a blank one.
    OMRE414_Measure_Data_For_Interface.set(F::body_type_comment, "kept");
    platform::Recordset rs = row({{"fat_xy", "52"}, {"age", 10}});
    Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(rs);
    EXPECT_TRUE(page1.Notes().contains("PicTure_Print_Kids_Line"));
    EXPECT_EQ(page1.FindText("Total judgement"), nullptr);
    EXPECT_EQ(field(F::body_type_comment).trimmed(), "kept");
    EXPECT_EQ(boxes(page1).size(), 1u);  // the mark all the same

    // On paper the chart is drawn and pasted whether or not a RUNO print left its
    // chart file: the member's point on the chart canvas, the canvas inside the
    // comment's frame.
    for (bool printed : {false, true}) {
        SCOPED_TRACE(printed);
        // The round without the chart file comes first, because the file written here would
        // otherwise be found by it too.
        if (printed) {
            QImage chart(10, 10, QImage::Format_RGB32);
            chart.fill(Qt::white);
            ASSERT_TRUE(chart.save(Kids_Make_Runo_Path(), "JPG"));
        }
        platform::RecordingCanvas chart;
        // The global target points at a canvas that lives for this round alone, so it is set back
        // to null right after the print, before the canvas goes out of scope.
        Sheet_Targets.picRunoLinePicture = &chart;
        rs = row({{"fat_xy", "52"}, {"age", 10}, {"height_xposition_for_runo", 222}, {"height_yposition_for_runo", 111}});
        // Counted after row(), which clears the canvases, and before the print, so the difference
        // is what the print itself adds.
        const size_t before = printer.OpsOf(platform::CanvasOp::Image).size();
        const size_t onPage = page1.Ops().size();
        REAL_Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(rs);
        Sheet_Targets.picRunoLinePicture = nullptr;
        const auto pictures = printer.OpsOf(platform::CanvasOp::Image);
        EXPECT_TRUE(printer.Notes().contains("Real_Load_Make_JPG_For_OMRE_Kids"));
        EXPECT_EQ(printer.FindText("Total judgement"), nullptr);
        EXPECT_EQ(page1.Ops().size(), onPage) << "the print draws nothing on the window's page";
        ASSERT_EQ(chart.OpsOf(platform::CanvasOp::Ellipse).size(), 1u);
        EXPECT_EQ(chart.OpsOf(platform::CanvasOp::Ellipse)[0].x1, 222);
        ASSERT_EQ(pictures.size(), before + 1);
        // QRectF takes a width and a height in its second pair, so the expected picture runs from
        // (5.4, 231) to (127.6, 291.1).
        EXPECT_EQ(QRectF(QPointF(pictures.back().x1, pictures.back().y1), QPointF(pictures.back().x2, pictures.back().y2)),
                  QRectF(5.4, 231, 122.2, 60.1));
    }
}

// ---- Control target ----

TEST_F(Omre414Lower, TheControlTargetShowsTheControlAmountsRangesAndBars) {
    SetString_ofINI("INI_TOTAL_JUDGE", "strControlTargetFixedComment", "First part|Second part");
    SetString_ofINI("INI_CONTROL_TARGET", "strControlTargetTitle", "Control");
    // The order is minimum, low, standard, top, maximum; the panel prints the middle three.
    MeasureInfo_SLM = {15, 22.5f, 30, 36.2f, 50};
    MeasureInfo_Weight.standard = 65;
    struct Case {
        // The muscle amount is worked out from the limits, not read from a column. 20 lies under
        // the low limit and gives 20 - 22.5 = -2.5, 25 lies between low and standard and gives 25
        // - 30 = -5.0, 30 is the standard and gives 0, and 40 lies over the top and gives 40 -
        // 36.2 = +3.8.
        double muscle;
        // These two columns hold tenths: 25 is shown as +2.5 and -7 as -0.7. Null counts as 0, and
        // a zero carries a plus sign.
        QVariant fatControl, weightControl;
        const char* muscleText;
        const char* fatText;
        const char* weightText;
    } cases[] = {
        {20.0, 25, 0, "(-2.5)", "(+2.5)", "(+0.0)"},
        {40.0, -13, QVariant(), "(+3.8)", "(-1.3)", "(+0.0)"},
        {30.0, 0, 52, "(+0.0)", "(+0.0)", "(+5.2)"},
        {25.0, 0, -7, "(-5.0)", "(+0.0)", "(-0.7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muscle);
        OMRE414_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row({{"muscle_quantity", c.muscle}, {"mbf_control_value", c.fatControl},
                                      {"weight_control_value", c.weightControl}, {"mbf_standard_under", 8.2},
                                      {"mbf_standard", 11.9}, {"mbf_standard_over", 16.4}});
        Picture_Print_Measure_Control_target_OMRE414(rs);
        // The 13.1 and 70.5 are the fat mass and weight from adult's defaults, so they stay the
        // same in all four cases.
        expectTexts(page1, {{c.fatText, 185.9, 244},
                            {c.muscleText, 185.9, 251},
                            {c.weightText, 185.9, 258},
                            {"13.1", 186.5, 241},
                            {"70.5", 186.5, 255},
                            {"8.2", 158, 241},
                            {"11.9", 166, 241},
                            {"16.4", 174, 241},
                            {"22.5", 158, 248},
                            {"30.0", 166, 248},
                            {"36.2", 174, 248},
                            {"65.0 (STD)", 163, 255},
                            {"First part", 130, 263},
                            {"Second part", 130, 266.5},
                            {"Control", 133.7, 223}});
        EXPECT_EQ(field(F::muscle_control).trimmed(), c.muscleText);
        EXPECT_EQ(field(F::mbf_control).trimmed(), c.fatText);
        EXPECT_EQ(field(F::weight_control).trimmed(), c.weightText);
        EXPECT_EQ(field(F::control_std_weight).trimmed(), "65.0");
        EXPECT_EQ(field(F::control_muscle_standard).trimmed(), "30.0");
        EXPECT_EQ(field(F::control_mbf_top_limit).trimmed(), "16.4");
    }
    // The title in 7-point bold white on the bar across the frame's top.
    const platform::CanvasOp* title = page1.FindText("Control");
    // The page still holds the last case of the loop, since nothing has been added and cleared
    // after it.
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.size, 7);
    EXPECT_EQ(title->color, platform::vbWhite);
    // Describe writes the colour with blue first: 60, 40, 18 in hex are 96, 64, 24, the RGB(24,
    // 64, 96) that boxes() filters out. The bar comes first because it is drawn before the panel's
    // other filled boxes.
    EXPECT_EQ(platform::RecordingCanvas::Describe(page1.OpsOf(platform::CanvasOp::FilledBox).front()),
              "FB (131.7,222.6)-(204.8,227.4) fg=604018");
    EXPECT_EQ(page1.FindText("First part")->font.size, 7);
    EXPECT_FALSE(page1.FindText("(+0.0)")->font.bold);
    EXPECT_EQ(page1.FindText("(+0.0)")->font.name, QString::fromUtf8("굴림"));
}

TEST_F(Omre414Lower, AnInvalidMeasurementsControlTargetShowsTheWeightRowAlone) {
    MeasureInfo_SLM = {15, 22.5f, 30, 36.2f, 50};
    MeasureInfo_Weight = {};
    MeasureInfo_Weight.min_limit = 40, MeasureInfo_Weight.low_limit = 55, MeasureInfo_Weight.standard = 65;
    MeasureInfo_Weight.top_limit = 75, MeasureInfo_Weight.max_limit = 90;
    // Null and 2.9 both make the measurement invalid, which takes away the fat and muscle rows but
    // not the weight row.
    for (QVariant pbf : {QVariant(), QVariant(2.9)}) {
        SCOPED_TRACE(pbf.toString().toStdString());
        OMRE414_Measure_Data_For_Interface_INIT();
        // The old texts prove that the skipped rows leave their fields untouched instead of
        // blanking them.
        OMRE414_Measure_Data_For_Interface.set(F::mbf_control, "old");
        OMRE414_Measure_Data_For_Interface.set(F::control_muscle_bar, "old");
        // A weight of 95 is beyond the maximum of 90, so the bar has to stop at its full length,
        // and -300 tenths become -30.0.
        platform::Recordset rs = row({{"pbf_rate", pbf}, {"weight", 95}, {"weight_control_value", -300}});
        Picture_Print_Measure_Control_target_OMRE414(rs);
        EXPECT_EQ(page1.FindText("13.1"), nullptr);
        EXPECT_EQ(page1.FindText("53.6"), nullptr);
        expectTexts(page1, {{"95.0", 186.5, 255}, {"(-30.0)", 185.9, 258}, {"65.0 (STD)", 163, 255}});
        EXPECT_EQ(field(F::mbf_control).trimmed(), "old");
        EXPECT_EQ(field(F::control_muscle_bar).trimmed(), "old");
        EXPECT_EQ(field(F::weight_control).trimmed(), "(-30.0)");
        // The weight above its maximum: the full bar to 183 with its two white marks.
        const auto ops = boxes(page1);
        // The three bars start at x 153 in rows 7 apart, at y 244.5 for fat, 251.5 for muscle and
        // 258.5 for weight. A full bar is 30 wide and is exported as 100.
        const platform::CanvasOp* bar = boxAt(ops, 153, 258.5);
        ASSERT_NE(bar, nullptr) << page1.Dump().toStdString();
        EXPECT_NEAR(bar->x2, 183, 1e-4);
        EXPECT_EQ(field(F::control_weight_bar).trimmed(), "100");
        ASSERT_NE(boxAt(ops, 163, 258.5), nullptr);
        EXPECT_EQ(boxAt(ops, 163, 258.5)->color, platform::vbRGB(255, 255, 255));
        EXPECT_EQ(boxAt(ops, 153, 244.5), nullptr);  // no fat bar
        EXPECT_EQ(boxAt(ops, 163, 251.5), nullptr);  // nor its marks
    }
    // On paper the fixed comment is smaller and further right, and no field is written.
    SetString_ofINI("INI_TOTAL_JUDGE", "strControlTargetFixedComment", "First part|Second part");
    OMRE414_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = row({});
    REAL_Picture_Print_Measure_Control_target_OMRE414(rs);
    expectTexts(printer, {{"First part", 137, 263}, {"Second part", 137, 266.5}});
    EXPECT_EQ(printer.FindText("First part")->font.size, 5);
    EXPECT_TRUE(field(F::weight_control).trimmed().isEmpty());
}

// ---- Practical panel ----

TEST_F(Omre414Lower, ThePracticalBarSplitsTheBodyIntoItsShares) {
    SetString_ofINI("INI_PRACTICAL", "strPracticalWeight", "Weight");
    SetString_ofINI("INI_PRACTICAL", "strPracticalTBW", "Water");
    // The four parts add up to 63.0, not to the weight of 65.3, and the shares are taken from that
    // sum. 35.2 / 63 is 55.9 % and is cut to 55, 9.5 gives 15 and 3.3 gives 5. Fat takes the rest,
    // 100 - 75 = 25, although 15 / 63 alone would be 23.8.
    platform::Recordset rs = row({{"tbw_quantity", 35.2}, {"protein_quantity", 9.5}, {"mineral_quantity", 3.3},
                                  {"mbf_quantity", 15.0}, {"weight", 65.3}});
    Picture_Print_Measure_Practical_OMRE414(rs);
    // The bar is 63.3 wide from x 137 and follows the whole-number shares: 55 % is 34.8 and ends
    // at 171.8, 15 % adds 9.5, 5 % adds 3.2, and 25 % brings it to 200.3.
    const double ends[4] = {171.8, 181.3, 184.5, 200.3};
    const platform::VbColor colours[4] = {platform::vbRGB(0, 181, 163), platform::vbRGB(173, 133, 188),
                                          platform::vbRGB(241, 93, 90), platform::vbRGB(253, 187, 62)};
    const auto ops = boxes(page1);
    ASSERT_EQ(ops.size(), 4u) << page1.Dump().toStdString();
    for (int i = 0; i < 4; ++i) {
        // Each part starts where the one before ends. The expected ends are written to one
        // decimal, hence the tolerance of 0.03.
        EXPECT_NEAR(ops[i].x1, i == 0 ? 137 : ends[i - 1], 0.03);
        EXPECT_NEAR(ops[i].x2, ends[i], 0.03);
        EXPECT_DOUBLE_EQ(ops[i].y1, 279);
        EXPECT_DOUBLE_EQ(ops[i].y2, 282);
        EXPECT_EQ(ops[i].color, colours[i]);
    }
    EXPECT_EQ(field(F::tbw_share).trimmed(), "55");
    EXPECT_EQ(field(F::protein_share).trimmed(), "15");
    EXPECT_EQ(field(F::mineral_share).trimmed(), "5");
    EXPECT_EQ(field(F::mbf_share).trimmed(), "25");
    expectTexts(page1, {{"Weight65.3[kg]", 183, 271.7}, {"Water:35.2", 137, 283}});
    EXPECT_FALSE(field(F::practical_tbw_top_limit).trimmed().isEmpty());
    // The title and the weight line in white on the bar across the frame's top, the parts black.
    EXPECT_EQ(platform::RecordingCanvas::Describe(page1.OpsOf(platform::CanvasOp::FilledBox).front()),
              "FB (131.7,271.4)-(204.8,276.2) fg=604018");
    EXPECT_EQ(page1.FindText("Weight65.3[kg]")->color, platform::vbWhite);
    EXPECT_EQ(page1.FindText("Water:35.2")->color, platform::vbBlack);

    // On paper the greys without colour printing, the title bar's too.
    tfResultPrintColor = false;
    REAL_Picture_Print_Measure_Practical_OMRE414(rs);
    EXPECT_EQ(boxes(printer)[0].color, platform::vbRGB(114, 113, 114));
    // Read from OpsOf and not through boxes(), which drops title bars in either colour.
    EXPECT_EQ(printer.OpsOf(platform::CanvasOp::FilledBox).front().color, platform::vbRGB(55, 55, 55));
    tfResultPrintColor = true;
}

TEST_F(Omre414Lower, ThePracticalFatRangeIsTheAnalysersAtTheStandardWeight) {
    // 70.5 is exact in binary, so the float limit and the double in the row compare equal. A
    // weight of 70.6 is already off the standard and loses the analyser's range.
    MeasureInfo_Weight.standard = 70.5f;
    struct Case {
        double weight;
        QVariant over;
        bool analysers;
    } cases[] = {{70.5, 16.4, true}, {70.5, QVariant(), true}, {70.6, 16.4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        OMRE414_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row({{"weight", c.weight}, {"mbf_standard_under", 10.2}, {"mbf_standard_over", c.over}});
        Picture_Print_Measure_Practical_OMRE414(rs);
        // A Null upper end is printed as 0.0, and the range is still shown.
        const QString range = c.over.isNull() ? "[10.2-0.0]" : "[10.2-16.4]";
        if (c.analysers) {
            expectTexts(page1, {{range, 185, 286}});
            EXPECT_EQ(field(F::practical_mbf_low_limit).trimmed(), "10.2");
        } else {
            EXPECT_EQ(page1.FindText(range), nullptr);
        }
    }
    // Not valid: the labels, the weight's label with four blanks, the empty outline; no field.
    SetString_ofINI("INI_PRACTICAL", "strPracticalWeight", "Weight");
    SetString_ofINI("INI_PRACTICAL", "strPracticalTBW", "Water");
    OMRE414_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = row({{"pbf_rate", 2.9}});
    Picture_Print_Measure_Practical_OMRE414(rs);
    expectTexts(page1, {{"Weight    [kg]", 183, 271.7}, {"Water", 137, 283}});
    EXPECT_TRUE(boxes(page1).empty());
    const auto outlines = page1.OpsOf(platform::CanvasOp::Box);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_DOUBLE_EQ(outlines[0].x1, 137);
    // The empty outline ends at 200, a little before the 200.3 that the filled shares reach.
    EXPECT_DOUBLE_EQ(outlines[0].x2, 200);
    EXPECT_TRUE(field(F::tbw_share).trimmed().isEmpty());
}

// ---- Bar graph and scale labels ----

TEST(Omre414Mappers, TheBarEndsFollowTheSheetsKnots) {
    // max, top, standard, low, min = 100, 80, 70, 60, 40.
    struct Case {
        // The bar runs in straight pieces through x 31.8, 60, 69.5, 79 and 116.5 for min, low,
        // standard, top and max. So 90, halfway from top to max, gives 79 + 18.75 = 97.75. Near
        // the minimum a stub remains: 40 and less give 32.8, and 40.5, which the line would put at
        // 32.505, gives 33.
        float value, bar;
    } bars[] = {{100, 116.5f}, {120, 116.5f}, {80, 79}, {70, 69.5f}, {60, 60},
                {90, 79 + 37.5f * 0.5f}, {75, 69.5f + 9.5f * 0.5f}, {65, 60 + 9.5f * 0.5f},
                {50, 31.8f + 28.2f * 0.5f}, {40, 32.8f}, {40.5f, 33}, {-1, 32.8f}};
    for (const Case& c : bars) EXPECT_NEAR(Get_Geaph_Width_OMRE414(100, 80, 70, 60, 40, c.value), c.bar, 1e-4) << c.value;
    // A limit record left at zero: the full bar for a value of 0 or more.
    EXPECT_FLOAT_EQ(Get_Geaph_Width_OMRE414(0, 0, 0, 0, 0, 0), 116.5f);
    // With all limits at 0 a value of 0 already counts as having reached the maximum, while -1
    // lies below and gets the shortest bar.
    EXPECT_FLOAT_EQ(Get_Geaph_Width_OMRE414(0, 0, 0, 0, 0, -1), 32.8f);
    // The waist-hip ratio of a woman and a man.
    const auto woman = [](float v) { return Get_WHR_VFA_Geaph_Width_OMRE414(1.3f, 0.85f, 0.775f, 0.7f, 0, v); };
    // The third argument is the middle of the low and top limits, (0.75 + 0.9) / 2 = 0.825 for a
    // man and 0.775 for a woman. Low, middle, top and maximum lie at x 45.1, 53.7, 62.3 and 83.
    const auto man = [](float v) { return Get_WHR_VFA_Geaph_Width_OMRE414(1.5f, 0.9f, 0.825f, 0.75f, 0, v); };
    EXPECT_FLOAT_EQ(woman(0.85f), 62.3f);
    EXPECT_FLOAT_EQ(woman(0.70f), 45.1f);
    EXPECT_FLOAT_EQ(woman(1.3f), 83);
    // The same ratio of 0.80 falls into different halves. For a man it is two thirds of the way
    // from low to middle, 45.1 + 5.73 = 50.83; for a woman it is one third of the way from middle
    // to top, 53.7 + 2.87 = 56.57.
    EXPECT_NEAR(man(0.80f), 45.1 + 8.6 * (0.05 / 0.075), 1e-3);
    EXPECT_NEAR(woman(0.80f), 53.7 + 8.6 * (0.025 / 0.075), 1e-3);
}

TEST_F(Omre414Lower, TheGraphDrawsTheRowsOfAValidMeasurementWithTheirScales) {
    MeasureInfo_Weight = {};
    MeasureInfo_Weight.min_limit = 40, MeasureInfo_Weight.low_limit = 60, MeasureInfo_Weight.standard = 70;
    MeasureInfo_Weight.top_limit = 80, MeasureInfo_Weight.max_limit = 100;
    MeasureInfo_BMI = {10, 18.5f, 22, 25, 40};
    MeasureInfo_PBFRATE = {5, 10, 15, 20, 45};
    MeasureInfo_SLM = {20, 40, 50, 60, 80};
    strApplyBMI = "";
    struct Case {
        QVariant pbf;
        int age;
        // The rows of fat and muscle need a valid measurement, the BMI labels need an age above 0,
        // and the adult fat labels need both a valid measurement and an age from 21. At age 0 the
        // rows are drawn without either set of fat labels.
        bool rows, bmiLabels, adultFat;
    } cases[] = {
        {18.5, 25, true, true, true}, {18.5, 20, true, true, false}, {18.5, 21, true, true, true},
        {2.9, 25, false, true, false}, {QVariant(), 25, false, true, false}, {18.5, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pbf.toString().toStdString() + " age " + std::to_string(c.age));
        OMRE414_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row({{"pbf_rate", c.pbf}, {"age", c.age}, {"weight", 70}, {"bmi", 22},
                                      {"muscle_quantity", 60}});
        Picture_Print_Measure_Graph_OMRE414(rs);
        const auto ops = boxes(page1);
        const platform::CanvasOp* weight = boxAt(ops, 31.8, 156.5);
        ASSERT_NE(weight, nullptr) << page1.Dump().toStdString();
        // The weight equals the standard, so the bar ends on the 69.5 knot, and its figure stands
        // 1 further right, at 70.5.
        EXPECT_NEAR(weight->x2, 69.5, 1e-4);
        expectTexts(page1, {{"70.0", 70.5, 155.8}, {"22.0", 70.5, 164.3}, {" 70", 41.2 - 1.7, 153.3},
                            {"(%)", 121.1, 153.2}});
        // The field holds the bar's length in whole per cent: (69.5 - 31.8) / (116.5 - 31.8) is
        // 44.5 %, cut to 44.
        EXPECT_EQ(field(F::graph_weight_bar).trimmed(), "44");
        EXPECT_EQ(boxAt(ops, 31.8, 173.5) != nullptr, c.rows);
        EXPECT_EQ(boxAt(ops, 31.8, 181.5) != nullptr, c.rows);
        EXPECT_EQ(field(F::graph_muscle_bar).trimmed().isEmpty(), !c.rows);
        // A muscle mass of 60 is the top limit, so the bar ends at 79 and the figure stands at 80.
        EXPECT_EQ(textAt(page1, "60.0", 80, 180.8).has_value(), c.rows);
        EXPECT_EQ(textAt(page1, "14.50", 39.2, 161.5).has_value(), c.bmiLabels);
        EXPECT_EQ(textAt(page1, "(kg/m", 121.1, 161.4).has_value(), c.bmiLabels);
        // Men's adult fat labels count 10, 12.5, ... from x 41.2; a child's are shifted by age.
        EXPECT_EQ(textAt(page1, " 12.5", 41.2 + 9.4 - 1.7, 169.8).has_value(), c.adultFat);
        // Ages 1 to 20 take the children's labels. Here that is the case aged 20, whose first
        // label is 9.5, against 4.5 for the boy of 10 in the next test.
        const bool childFat = c.rows && c.age > 0 && c.age <= 20;
        EXPECT_EQ(textAt(page1, "9.5", 39.5, 169.8).has_value(), childFat);
    }
}

TEST_F(Omre414Lower, TheScaleLabelsStandAtTheirPlacesOnScreenAndPaper) {
    struct Case {
        const char* set;
        int age;
        // The labels are built round a low and a top limit: low - 4, low - 2, low, the mean, top,
        // then steps of 2.5. With 18.5 and 25 the mean is 21.75; the "internal" set has its top at
        // 23 and so a mean of 20.75. At age 3 both limits are 0, which makes the first labels
        // negative.
        std::vector<const char*> bmi;
    } cases[] = {
        {"", 40, {"14.50", "16.50", "18.50", "21.75", "25.00", "27.50", "30.00", "32.50", "35.00"}},
        {"internal", 18, {"14.50", "16.50", "18.50", "20.75", "23.00", "25.50", "28.00", "30.50", "33.00"}},
        {"", 3, {"-4.00", "-2.00", "0.00", "0.00", "0.00", "2.50", "5.00", "7.50", "10.00"}},
    };
    const double bmiX[9] = {39.2, 48.6, 58.0, 67.5, 77.0, 86.4, 95.8, 105.2, 114.6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        strApplyBMI = c.set;
        // No measurement is added in this test, so the canvas has to be cleared by hand before
        // each set of labels.
        page1.Clear();
        Graph_Graduation_Mark_BMI_OMRE414(160.2f, static_cast<int16_t>(c.age));
        for (int i = 0; i < 9; ++i) expectTexts(page1, {{c.bmi[i], bmiX[i], 161.5}});
    }
    strApplyBMI = "";
    // A boy of 10: 4.5, 7.0, ...; ticks at 41.2 ... 116.6 on screen, 0.7 mm right on paper.
    const char* boy[9] = {"4.5", "7.0", "9.5", "12.0", "14.5", "19.5", "24.5", "29.5", "34.5"};
    // The labels start 1.7 left of their ticks, 41.2 - 1.7 = 39.5, and keep these places on paper,
    // where the ticks alone move.
    const double kidsX[9] = {39.5, 48.9, 58.3, 67.8, 77.3, 86.7, 96.1, 105.5, 114.9};
    // The steps are 9.4 or 9.5, so that the third to fifth ticks meet the bar's knots for low,
    // standard and top at 60, 69.5 and 79.
    const double ticks[9] = {41.2, 50.6, 60.0, 69.5, 79.0, 88.4, 97.8, 107.2, 116.6};
    for (bool paper : {false, true}) {
        SCOPED_TRACE(paper);
        page1.Clear();
        printer.Clear();
        if (paper)
            REAL_Graph_Graduation_Mark_Kids_OMRE414(168.2f, 1, 10);
        else
            Graph_Graduation_Mark_Kids_OMRE414(168.5f, 1, 10);
        const platform::RecordingCanvas& target = paper ? printer : page1;
        const double y = paper ? 168.2 : 168.5;
        for (int i = 0; i < 9; ++i) expectTexts(target, {{boy[i], kidsX[i], y + 1.3}});
        const auto tickOps = boxes(target);
        ASSERT_EQ(tickOps.size(), 9u);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR((tickOps[i].x1 + tickOps[i].x2) / 2, ticks[i] + (paper ? 0.7 : 0), 1e-4);
    }
    // Women's adult fat labels count 10, 15, ... 50.
    page1.Clear();
    Graph_Graduation_Mark_Adult_OMRE414(41.2f, 168.5f, 10, 3, 0);
    // The adult labels keep an even step of 9.4, which puts the ninth at 114.7, just short of the
    // children's 114.9.
    expectTexts(page1, {{" 10", 39.5, 169.8}, {" 50", 41.2 + 9.4 * 8 - 1.7, 169.8}});
}

TEST_F(Omre414Lower, APaperGraphStandsRightAndHigherAndALightWeightHasTwoDigits) {
    MeasureInfo_Weight = {};
    platform::Recordset rs = row({{"weight", 7.2}});
    REAL_Picture_Print_Measure_Graph_OMRE414(rs);
    // A limit record at zero: the full bar.
    const auto ops = boxes(printer);
    // The paper graph is shifted by 0.7 to the right and 0.3 up against the page, where this bar
    // starts at (31.8, 156.5).
    const platform::CanvasOp* bar = boxAt(ops, 32.5, 156.2);
    ASSERT_NE(bar, nullptr) << printer.Dump().toStdString();
    EXPECT_NEAR(bar->x2, 116.5 + 0.7, 1e-4);
    // The figure stands 1 beyond the shifted end of the bar, which makes 1.7 from the unshifted
    // 116.5. A weight below 10 gets a leading zero.
    expectTexts(printer, {{"07.2", 116.5 + 1.7, 155.5}, {"(%)", 121.8, 152.9}});
    EXPECT_TRUE(field(F::weight).trimmed().isEmpty());
}

// ---- Abdominal analysis ----

TEST_F(Omre414Lower, TheWaistHipRatioBarAndTheFiguresOfAValidMeasurement) {
    struct Case {
        const char* country;
        QVariant sex;
        QVariant whr;
        double end;      // 0: no ratio drawn
        // A null pointer leaves the exported bar length unchecked; the ratio of 1.4 passes the
        // maximum of 1.3, stops at x 83 and counts as 100.
        const char* rate;
        const char* low;
        const char* top;
    } cases[] = {
        {"KOREA", "0", 0.85, 62.3, nullptr, "0.70", "0.85"},
        {"KOREA", "0", 1.4, 83, "100", "0.70", "0.85"},
        {"KOREA", "1", 0.80, 45.1 + 8.6 * (0.05 / 0.075), nullptr, "0.75", "0.90"},
        {"KOREA", QVariant(), 0.70, 45.1, nullptr, "0.70", "0.85"},  // no sex: the female limits
        {"JAPAN", "0", 0.85, 62.3, nullptr, "0.70", "0.85"},
        {"KOREA", "0", QVariant(), 0, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.sex.toString().toStdString() + " " + c.whr.toString().toStdString());
        strMultiCountry = c.country;
        OMRE414_Measure_Data_For_Interface_INIT();
        // The drawing fills this global itself, by sex, so it is emptied first. The checks below
        // then see 0.85 or 0.9 after a drawn ratio and 0 where the ratio is Null.
        MeasureInfo_WHR = {};
        // The halves show how the figures are rounded: 1502.5 becomes 1502 and 31.5 becomes 32, so
        // a half goes to the even neighbour.
        platform::Recordset rs = row({{"sex", c.sex}, {"whr_rate", c.whr}, {"bmr", 1502.5}, {"calory", 2100},
                                      {"body_age", 31.5}, {"impedance", 480.4}});
        Picture_Print_Measure_Abdominal_Analysis_OMRE414(rs);
        const bool japan = QString(c.country) == "JAPAN";
        // In JAPAN the ratio's bar and texts move 0.5 to the left and 10 up. The four figures
        // checked next stay in place, so they take no offset.
        const double dx = japan ? -0.5 : 0, dy = japan ? -10 : 0;
        expectTexts(page1, {{" 1502", 36, 214.5}, {" 2100", 73, 214.5}, {" 32", 110, 206.5}, {" 480", 110, 214.5}});
        EXPECT_EQ(field(F::bmr).trimmed(), "1502");
        EXPECT_EQ(field(F::calory).trimmed(), "2100");
        EXPECT_EQ(field(F::body_age).trimmed(), "32");
        EXPECT_EQ(field(F::impedance).trimmed(), "480");
        EXPECT_EQ(textAt(page1, QString::fromUtf8("1일필요열량은 계산치입니다."), 93.4, 220.5).has_value(), !japan);
        if (c.end == 0) {
            EXPECT_EQ(page1.FindText("(W.H.R.)"), nullptr);
            EXPECT_TRUE(field(F::whr_rate).trimmed().isEmpty());
            EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, 0);
            // Has to skip the rest, as the limit texts of this case are null pointers.
            continue;
        }
        const QString value = QString::number(c.whr.toDouble(), 'f', 2);
        const auto ops = boxes(page1);
        ASSERT_EQ(ops.size(), 1u) << page1.Dump().toStdString();
        EXPECT_NEAR(ops[0].x1, 31.8 + dx, 1e-4);
        EXPECT_NEAR(ops[0].y1, 208 + dy, 1e-4);
        EXPECT_NEAR(ops[0].x2, c.end + dx, 1e-3);
        expectTexts(page1, {{c.low, 43 + dx, 203.5 + dy}, {c.top, 60 + dx, 203.5 + dy}, {"(W.H.R.)", 15 + dx, 208 + dy}});
        const auto v = textAt(page1, value, c.end + 1 + dx, 208 + dy);
        ASSERT_TRUE(v.has_value()) << page1.Dump().toStdString();
        EXPECT_EQ(v->font.size, 9);
        EXPECT_EQ(field(F::whr_rate).trimmed(), value);
        if (c.rate) { EXPECT_EQ(field(F::graph_whr_bar).trimmed(), c.rate); }
        // A Null sex takes the woman's limit here, as anything but "1" expects 0.85.
        EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, c.sex.toString() == "1" ? 0.9f : 0.85f);
    }
}

TEST_F(Omre414Lower, TheAbdominalFiguresFollowThePedometerAndTheValidity) {
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 2345;
    struct Case {
        const char* country;
        // The pedometer's average is printed without the leading blank that the calory column
        // gets. JAPAN keeps the column's 2100 despite the pedometer, and ENGLISH takes the average
        // but prints no note about it.
        const char* energy;
        bool pedometerNote;
    } cases[] = {{"KOREA", "2345", true}, {"JAPAN", " 2100", false}, {"ENGLISH", "2345", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        platform::Recordset rs = row({{"calory", 2100}});
        Picture_Print_Measure_Abdominal_Analysis_OMRE414(rs);
        expectTexts(page1, {{c.energy, 73, 214.5}});
        EXPECT_EQ(textAt(page1, QString::fromUtf8("1일필요열량은 라이프코더를 이용한 실제 측정치입니다."), 65.7, 220.5)
                      .has_value(),
                  c.pedometerNote);
        EXPECT_EQ(page1.FindText(QString::fromUtf8("1일필요열량은 계산치입니다.")), nullptr);
    }
    // Not valid: the impedance alone, 9 pt bold, and only its field.
    strMultiCountry = "KOREA";
    OMRE414_Measure_Data_For_Interface_INIT();
    // The ratio is given as well, so the single text found below shows that an invalid measurement
    // drops it along with the figures.
    platform::Recordset rs = row({{"pbf_rate", 2.9}, {"whr_rate", 0.85}, {"impedance", 500}});
    Picture_Print_Measure_Abdominal_Analysis_OMRE414(rs);
    const auto texts = page1.OpsOf(platform::CanvasOp::Text);
    ASSERT_EQ(texts.size(), 1u) << page1.Dump().toStdString();
    expectTexts(page1, {{" 500", 110, 214.5}});
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].font.size, 9);
    EXPECT_EQ(field(F::impedance).trimmed(), "500");
    EXPECT_TRUE(field(F::bmr).trimmed().isEmpty());
    // On paper: the figures half a millimetre higher, the ratio 0.7 mm right and its value 1 mm higher.
    rs = row({{"sex", "0"}, {"whr_rate", 0.85}, {"bmr", 1500}, {"impedance", 500}});
    REAL_Picture_Print_Measure_Abdominal_Analysis_OMRE414(rs);
    // The value's x adds up from the bar's end at 62.3, the paper shift of 0.7 and the usual gap
    // of 1. Its y of 207 is 1 above the page's 208, while the label beside the bar rises by 0.5 to
    // 207.5.
    expectTexts(printer, {{" 1500", 36, 214}, {" 500", 110, 214}, {"0.85", 62.3 + 1.7, 207}, {"(W.H.R.)", 15.7, 207.5}});
    EXPECT_TRUE(field(F::bmr).trimmed().isEmpty());
}
