// The Japanese second page of DELKAR DORE: the part-fat marks, value table and
// edema squares, the balance marks with the headed comments cut in slices, the
// abdominal marks and comments, on recording canvases for the picture and the
// printer; the page entry when the balance block fails; a print into a PDF file.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/error_log.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/sheet_state.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// The comments of the test database: long enough to be cut into slices.
const QString kBodyType = QString(32, 'a') + " " + QString(10, 'b');
const QString kFixedOne = QString(32, 'A') + " " + QString(32, 'B') + " " + QString(40, 'C') + " " + QString(37, 'D') + " EEEEE";

// A comment database with the JAPAN tables: body types 1 to 20, fixed comments
// 1 to 4, level comments 0 to 20 ("Level n") and growth grades 1 to 36 ("Growth n").
void makeCommentDatabase() {
    const QString path = Pyrano_Comment_DataBase_Path();
    QFile::remove(path);
    platform::Database db = platform::CreateDatabase(path, Database_Password());
    const auto table = [&](const char* name, const char* key, const char* text, int first, int last,
                           const std::function<QString(int)>& textOf) {
        db.Execute(platform::Jet_Create_Table_SQL(name, {{key, "SHORT"}, {text, "MEMO"}}));
        for (int n = first; n <= last; ++n)
            db.Execute(QString("INSERT INTO %1 VALUES (?, ?)").arg(name), {n, textOf(n)});
    };
    db.BeginTrans();
    table("body_fat", "body_index", "body_fat_comment", 1, 20, [](int) { return kBodyType; });
    table("fixed_comment", "fixed_index_num", "fixed_comment_dp", 1, 4, [](int n) {
        return n == 1 ? kFixedOne : QStringList{"", "", "Fixed two", "Fixed three", "Fixed four"}[n];
    });
    table("pyrano_comment", "mvf_level_count", "mvf_level_comment", 0, 20,
          [](int n) { return QString("Level %1").arg(n); });
    table("part_judge", "part_judge_num", "part_comment", 1, 36, [](int n) { return QString("Growth %1").arg(n); });
    db.CommitTrans();
    db.Close();
    platform::Database_Forget(path);
}

int errorRows(const QString& function) {
    return Logged_Errors(function);
}

// Every segment judged differently: see the part-fat test for each value.
const std::map<QString, QVariant> kRow{
    {"left_hand_muscle", 2.0},      {"right_hand_muscle", 3.0},     {"trunk_muscle", 24.5},
    {"left_foot_muscle", 6.999},    {"right_foot_muscle", 9.5},     {"left_hand_bmf", 0.5},
    {"right_hand_mbf", 1.2},        {"trunk_mbf", 5.0},             {"left_foot_mbf", 1.0},
    {"right_foot_mbf", 2.0},        {"muscle_quantity", 50},        {"lbm_quantity", 53},
    {"left_hand_edema_ecw", 0.3804}, {"right_hand_edema_ecw", 0.39}, {"trunk_ecw", 0.40},
    {"left_foot_edema_ecw", 0.37},  {"right_foot_edema_ecw", 0.385}, {"bujong_judge_low", 0.38},
    {"bujong_judge_top", 0.39},     {"whr_rate", 0.88},             {"vsr", 0.35},
    {"whr_level", 9},               {"fat_xy", "37"},               {"sex", 1}};

std::map<QString, QVariant> with(std::map<QString, QVariant> row, const std::map<QString, QVariant>& changes) {
    for (const auto& [k, v] : changes) row[k] = v;
    return row;
}

class JapanSecondPage : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        keptColour = tfResultPrintColor;
        strMultiCountry = "JAPAN";
        Sheet_Targets.picMemberResultSecond = &page2;
        Sheet_Targets.Printer = &printer;
        makeCommentDatabase();
        Pyrano_Comment_DataBase_Open();
        writeLanguageIni("[INI_JPN_RESULT_PAGE]\nstrSecondPageFatType=[Type]\nstrSecondPageBMI=[BMI]\n"
                         "strSecondPagePartJudge=[Parts]\nstrSecondPageMVF=[MVF]\n");
        member = addMember("000123");
        setPartLimits();
        // The font the page header leaves.
        for (RecordingCanvas* c : {&page2, &printer}) c->SetFontSize(9);
    }
    void TearDown() override {
        tfResultPrintColor = keptColour;
        clearPartLimits();
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        SheetFixture::TearDown();
    }
    platform::Recordset measure(const std::map<QString, QVariant>& columns) {
        addMeasure(member, "000123", QString("2024-03-%1").arg(++day, 2, 10, QChar('0')), "10:00:00", columns);
        return measures(member);
    }
    // The places of every text `mark` on the canvas, in order.
    static QStringList marks(const RecordingCanvas& c, const QString& mark) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.text == mark) out << QString("%1,%2").arg(op.x1).arg(op.y1);
        return out;
    }
    static QStringList squares(const RecordingCanvas& c) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            out << QString("%1,%2 %3 %4").arg(op.x1).arg(op.y1).arg(op.x2 - op.x1).arg(op.color == platform::vbRed ? "red" : "black");
        return out;
    }
    // The texts printed in the row at y, as "x:text".
    static QStringList row(const RecordingCanvas& c, double y) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.y1 == y) out << QString("%1:%2").arg(op.x1).arg(op.text);
        return out;
    }
    // The lines printed from x 92 on, as "y:text".
    static QStringList column(const RecordingCanvas& c) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.x1 >= 91) out << QString("%1:%2").arg(op.y1).arg(op.text);
        return out;
    }

    RecordingCanvas page2, printer;
    qint64 member = 0;
    int day = 0;
    bool keptColour = false;
};

}  // namespace

TEST_F(JapanSecondPage, PartFatMarksValueTableAndEdemaSquares) {
    platform::Recordset rs = measure(kRow);
    ModResultPrintDK2::Picture_Print_Measure_Part_Fat_Judge(rs);
    // Lean marks (left arm, right arm, left leg, right leg, trunk): the arm masses
    // equal the limits and 6.999 kg rounds to 7.00, all normal; the right leg is over.
    // Then the percent fat: 19.0 normal, 27.3 over, 11.8 under, 16.5 and 16.1 normal.
    EXPECT_EQ(marks(page2, "v"), (QStringList{"23.9,73.5", "62.8,73.5", "23.9,100.9", "62.8,96.1", "43.4,82.5",
                                              "14.4,73.5", "53.4,68.7", "14.4,106", "53.4,100.9", "34,82.5"}));
    // One column per segment (left arm, right arm, trunk, left leg, right leg) for
    // all three rows; the trunk's lean mass is its plain number.
    EXPECT_EQ(row(page2, 128), (QStringList{"20.6: 0.50", "32.2: 1.20", "44.2: 5.00", "55.8: 1.00", "67.6: 2.00"}));
    EXPECT_EQ(row(page2, 133), (QStringList{"20.6: 2.00", "32.2: 3.00", "44.2: 24.5", "55.8: 7.00", "67.6: 9.50"}));
    EXPECT_EQ(row(page2, 138), (QStringList{"20.6:0.380", "32.2:0.390", "44.2:0.400", "55.8:0.370", "67.6:0.385"}));
    const CanvasOp* cell = page2.FindText(" 24.5");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->font.size, 9);
    EXPECT_TRUE(cell->font.bold);
    // 0.3804 counts as 0.380, the low limit, and 0.39 equals the top: in range;
    // the trunk is over, the left leg under.
    const QStringList screenSquares{"20.8,77 1.5 red", "59.8,76.8 1.5 red", "40.4,91.3 1.5 red",
                                    "20.8,97.9 1.5 red", "59.8,104.4 1.5 red"};
    EXPECT_EQ(squares(page2), screenSquares);

    // On paper the same places; the squares are black unless printing in colour.
    tfResultPrintColor = false;
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Part_Fat_Judge(rs);
    EXPECT_EQ(marks(printer, "v"), marks(page2, "v"));
    EXPECT_EQ(row(printer, 133), row(page2, 133));
    EXPECT_EQ(squares(printer).first(), "20.8,77 1.5 black");
    printer.Clear();
    tfResultPrintColor = true;
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Part_Fat_Judge(rs);
    EXPECT_EQ(squares(printer), screenSquares);
    EXPECT_EQ(printer.Notes(), QStringList{"REAL_Picture_Print_Measure_Part_Fat_Judge"});
}

TEST_F(JapanSecondPage, MissingValuesCountAsZeroAndLeaveTheirCellsBlank) {
    platform::Recordset rs = measure(with(kRow, {{"left_hand_muscle", QVariant()}, {"trunk_muscle", QVariant()},
                                                 {"left_foot_edema_ecw", QVariant()}, {"bujong_judge_low", QVariant()},
                                                 {"bujong_judge_top", QVariant()}}));
    ModResultPrintDK2::Picture_Print_Measure_Part_Fat_Judge(rs);
    const QStringList v = marks(page2, "v");
    ASSERT_GE(v.size(), 5);
    EXPECT_EQ(v[0], "23.9,78.5");  // the left arm counts 0: under
    EXPECT_EQ(v[4], "43.4,87.5");  // so does the trunk
    EXPECT_EQ(v.size(), 5 + 3);    // no percent fat without a lean mass
    EXPECT_EQ(row(page2, 133), (QStringList{"20.6:     ", "32.2: 3.00", "44.2:    0", "55.8: 7.00", "67.6: 9.50"}));
    // Without edema limits every value is over; the segment without one has no square.
    EXPECT_EQ(squares(page2), (QStringList{"20.8,82.3 1.5 red", "59.8,82.1 1.5 red", "40.4,91.3 1.5 red",
                                           "59.8,109.8 1.5 red"}));
}

TEST_F(JapanSecondPage, BalanceMarksHeadingsAndSlicedComments) {
    // Arms 2.00 / 2.10 (210) balanced, legs 8 / 9 (225) not.
    platform::Recordset rs = measure(with(kRow, {{"right_hand_muscle", 2.1}, {"left_foot_muscle", 8}, {"right_foot_muscle", 9}}));
    page2.SetFontBold(true);  // as the part-fat block leaves it
    ModResultPrintDK2::Picture_Print_Measure_Body_Balance_Judge(rs);
    EXPECT_EQ(marks(page2, "V"), (QStringList{"8.9,169.1", "48.1,173.4"}));
    const CanvasOp* mark = page2.FindText("V");
    EXPECT_EQ(mark->font.size, 9);
    EXPECT_TRUE(mark->font.bold);
    // Arm mean 2.05 and leg mean 8.5 lie within their ranges: growth grade of
    // both normal, arms balanced, legs not.
    const QString growth = Get_Body_Growth_Grade(1, 1, true, false);
    ASSERT_TRUE(growth.startsWith("Growth "));
    EXPECT_EQ(column(page2),
              (QStringList{"64:[Type]", "70:" + QString(32, 'a'), "74:" + QString(10, 'b'), "126:[BMI]",
                           "132:" + QString(32, 'A'), "136:" + QString(32, 'B'), "140:" + QString(40, 'C'),
                           "144:" + QString(37, 'D'), "148:EEEEE", "160:[Parts]", "166:" + growth}));
    for (const char* heading : {"[Type]", "[BMI]", "[Parts]"}) {
        const CanvasOp* op = page2.FindText(heading);
        EXPECT_DOUBLE_EQ(op->x1, 91.7);
        EXPECT_EQ(op->font.size, 12);
        EXPECT_TRUE(op->font.bold);
    }
    const CanvasOp* comment = page2.FindText(growth);
    EXPECT_DOUBLE_EQ(comment->x1, 92);
    EXPECT_EQ(comment->font.size, 9);
    EXPECT_FALSE(comment->font.bold);

    // On paper the comments are 8 points, the headings stay 12.
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Balance_Judge(rs);
    EXPECT_EQ(printer.FindText(growth)->font.size, 8);
    EXPECT_EQ(printer.FindText("[BMI]")->font.size, 12);
    EXPECT_EQ(column(printer), column(page2));
}

TEST_F(JapanSecondPage, EdemaNoteInPlaceOfTheBodyTypeAndFontLeftWithoutComments) {
    platform::Recordset rs = measure(with(kRow, {{"bujong_judge", 3}}));
    ModResultPrintDK2::Picture_Print_Measure_Body_Balance_Judge(rs);
    const CanvasOp* note = page2.FindText(QString::fromUtf8("浮腫の場合は体型判定をしません。"));
    ASSERT_NE(note, nullptr);
    EXPECT_DOUBLE_EQ(note->x1, 92);
    EXPECT_DOUBLE_EQ(note->y1, 70);
    EXPECT_FALSE(note->font.bold);
    EXPECT_EQ(page2.FindText(QString(32, 'a')), nullptr);

    // Without a comment database the headings alone print, and the block still
    // leaves the comment font for the abdominal marks.
    Pyrano_Comment_DataBase_Close();
    printer.SetFontSize(12);
    rs = measure(kRow);
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Balance_Judge(rs);
    EXPECT_EQ(column(printer), (QStringList{"64:[Type]", "126:[BMI]", "160:[Parts]"}));
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Abdominal_fat(rs);
    const std::vector<CanvasOp> texts = printer.OpsOf(CanvasOp::Text);
    const auto level = std::find_if(texts.begin(), texts.end(), [](const CanvasOp& op) { return op.y1 == 226.8; });
    ASSERT_NE(level, texts.end());
    EXPECT_EQ(level->text, "V");
    EXPECT_EQ(level->font.size, 8);
    EXPECT_TRUE(level->font.bold);
}

TEST_F(JapanSecondPage, AbdominalMarksByRatioSexAndLevel) {
    struct Case {
        QVariant whr, vsr, sex, level;
        QStringList marks;
    } cases[] = {
        {0.70, 0, 2, 8, {"21.2,226.8", "36.7,262.9"}},          // female limit: normal
        {0.69, 0, 2, 9, {"45.6,226.8", "14.1,262.9"}},          // under; level 9 the right cell
        {0.86, 0.2, QVariant(), 0, {"21.2,226.8", "57.6,262.9"}},  // Null sex is female; VSR not read
        {0.85, 0, QVariant(), 0, {"21.2,226.8", "36.7,262.9"}},
        {0.75, 0, 1, 3, {"21.2,226.8", "36.7,262.9"}},          // male limits
        {0.74, 0, 1, 3, {"21.2,226.8", "14.1,262.9"}},
        {0.90, 0, 1, 3, {"21.2,226.8", "36.7,262.9"}},
        {0, 0.323, 1, QVariant(), {"21.2,226.8", "36.7,262.9"}},  // no ratio: the VSR
        {0, 0.399, 2, 12, {"45.6,226.8", "36.7,262.9"}},
        {0, 0.40, 2, 12, {"45.6,226.8", "57.6,262.9"}},
        {QVariant(), 0, 1, 12, {}},                              // nothing measured
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.whr.toString() + " " + c.vsr.toString() + " " + c.sex.toString()).toStdString());
        page2.Clear();
        platform::Recordset rs =
            measure(with(kRow, {{"whr_rate", c.whr}, {"vsr", c.vsr}, {"sex", c.sex}, {"whr_level", c.level}}));
        ModResultPrintDK2::Picture_Print_Measure_Body_Abdominal_fat(rs);
        EXPECT_EQ(marks(page2, "V"), c.marks);
    }
}

TEST_F(JapanSecondPage, AbdominalCommentsMeasuredOrNot) {
    platform::Recordset rs = measure(kRow);
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Abdominal_fat(rs);
    EXPECT_EQ(column(printer), (QStringList{"203:[MVF]", "209:Fixed two", "240:Level 9", "265:Fixed three"}));
    EXPECT_EQ(printer.FindText("[MVF]")->font.size, 12);
    const CanvasOp* closing = printer.FindText("Fixed three");
    EXPECT_DOUBLE_EQ(closing->x1, 91.7);
    EXPECT_EQ(closing->font.size, 8);
    EXPECT_FALSE(closing->font.bold);
    EXPECT_EQ(printer.FindText("V")->font.size, 9);  // the size the block found, in bold

    // Neither ratio: no mark, fixed comment 4 in place of the level comment and fixed comment 3.
    rs = measure(with(kRow, {{"whr_rate", 0}, {"vsr", QVariant()}}));
    ModResultPrintDK2::Picture_Print_Measure_Body_Abdominal_fat(rs);
    EXPECT_EQ(column(page2), (QStringList{"203:[MVF]", "209:Fixed two", "230:Fixed four"}));
    EXPECT_EQ(page2.FindText("Fixed two")->font.size, 9);
}

TEST_F(JapanSecondPage, LeftArmOfZeroEndsTheBalanceBlockAndTheAbdominalBlockStillDraws) {
    for (const int16_t flag : {0, -1}) {
        SCOPED_TRACE(flag);
        RecordingCanvas& target = flag == -1 ? printer : page2;
        platform::Recordset rs = measure(with(kRow, {{"left_hand_muscle", 0}}));
        const int before = errorRows("Get_Member_Result_Print_Second");
        Get_Member_Result_Print_Second(0, rs, flag);
        // The part-fat block drew all of its table.
        EXPECT_EQ(row(target, 133).size(), 5);
        // Nothing of the balance block: no balance mark, heading or comment.
        for (const char* text : {"[Type]", "[BMI]", "[Parts]"}) EXPECT_EQ(target.FindText(text), nullptr) << text;
        EXPECT_EQ(target.FindText(QString(33, 'A')), nullptr);
        // The abdominal block: both marks and its comments.
        EXPECT_EQ(marks(target, "V"), (QStringList{"45.6,226.8", "36.7,262.9"}));
        EXPECT_NE(target.FindText("Fixed three"), nullptr);
        // The error is the page entry's.
        EXPECT_EQ(errorRows("Get_Member_Result_Print_Second"), before + 1);
        EXPECT_EQ(errorRows(flag == -1 ? "REAL_Picture_Print_Measure_Body_Balance_Judge"
                                       : "Picture_Print_Measure_Body_Balance_Judge"),
                  0);
    }
}

TEST_F(JapanSecondPage, PrintsBothPagesIntoAPdfFile) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const bool first = tfResultFirstPrint, second = tfResultSecondPrint, third = tfResultThirdPrint,
               normal = tfResultPaperNormal;
    const auto chooser = Choose_Result_Printer;
    strSelectMachine = "DELKAR DORE";
    tfResultFirstPrint = tfResultSecondPrint = tfResultPaperNormal = true;
    tfResultThirdPrint = false;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    Choose_Result_Printer = [pdf](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    // Page 2 over its shipped background; page 1 over a plain frame standing in for its own.
    ASSERT_TRUE(sheet_rows::shipPicture("DELKAR SECOND.SVG"));
    {
        QFile main(Install_Folder("IMAGE") + "DELKAR MAIN.SVG");
        ASSERT_TRUE(main.open(QIODevice::WriteOnly));
        main.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\">"
                   "<rect x=\"5\" y=\"5\" width=\"200\" height=\"287\" fill=\"none\" stroke=\"black\"/></svg>");
    }
    platform::Recordset rs = measure(with(kRow, {{"age", 40}, {"weight", 70.5}}));
    Result_Print_Start(static_cast<int32_t>(member), rs, nullptr);
    Choose_Result_Printer = chooser;
    tfResultFirstPrint = first, tfResultSecondPrint = second, tfResultThirdPrint = third, tfResultPaperNormal = normal;
    const auto run = [](const QStringList& args) {
        QProcess p;
        p.start(args.first(), args.mid(1));
        return p.waitForFinished(60000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    };
    ASSERT_TRUE(QFile::exists(pdf));
    if (qEnvironmentVariableIsSet("TORVANEL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("TORVANEL_KEEP_PDF"));
    const QString info = run({"pdfinfo", pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    const QString page2Text = run({"pdftotext", "-f", "2", "-l", "2", pdf, "-"});
    for (const char* expected : {"24.5", "0.380", "[BMI]", "Fixed three", "Level 9"})
        EXPECT_TRUE(page2Text.contains(expected)) << expected << "\n" << page2Text.toStdString();
}
