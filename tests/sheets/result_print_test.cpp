// Printing the result sheet: the background names, the frames of pre-printed
// paper, the entries of each page, the jobs of a print and their order on a
// recording printer, and a real print into a PDF file read back with poppler.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/sheet_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// Gives an empty string when the program cannot start or has not ended after 60 seconds. Exit code
// and error output are not looked at, so callers judge by the text alone.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The print options of the result-paper settings, put back after each test.
struct Print_Options {
    // The order of the fields is part of the interface: now() and the tests fill them by position,
    // so a field moved here silently changes what each braced list means.
    bool first, second, third, lifeCorder, normal, color, a4;
    int upDown, leftRight;
    static Print_Options now() {
        return {tfResultFirstPrint, tfResultSecondPrint, tfResultThirdPrint, tfResultLifeCorderPrint, tfResultPaperNormal,
                tfResultPrintColor, tfResultPaperA4PaperState, lngResultUpDownMargin, lngResultLeftRightMargin};
    }
    // Writes all nine settings at once, so a test that applies a braced list leaves nothing over
    // from the options before it.
    void apply() const {
        tfResultFirstPrint = first;
        tfResultSecondPrint = second;
        tfResultThirdPrint = third;
        tfResultLifeCorderPrint = lifeCorder;
        tfResultPaperNormal = normal;
        tfResultPrintColor = color;
        tfResultPaperA4PaperState = a4;
        lngResultUpDownMargin = upDown;
        lngResultLeftRightMargin = leftRight;
    }
};

class ResultPrint : public SheetFixture {
protected:
    void SetUp() override {
        // The base comes first: it opens the database that addMember() and addMeasure() write to,
        // and it saves the country and the unit flag that are changed below.
        SheetFixture::SetUp();
        // Has to come before the options are overwritten below, or TearDown() would put the test's
        // own values back.
        kept = Print_Options::now();
        keptChooser = Choose_Result_Printer;
        strMultiCountry = "ENGLISH";
        tfCurrentIsKgLb = false;
        // Every page chosen, plain paper, colour, A4, no margins. Tests switch off what they do
        // not want.
        Print_Options{true, true, true, true, true, true, true, 0, 0}.apply();
        member = addMember("000123");
        addMeasure(member, "000123", "2024-03-05", "14:07:09", {{"sex", 1}, {"age", 40}, {"weight", 70.5}});
        rs = measures(member);
        // The sheets draw on the recorder from here on. The base TearDown() resets Sheet_Targets,
        // so the pointer does not outlive this fixture.
        Sheet_Targets.Printer = &printer;
        // Tests count the messages shown, so the count has to start at zero.
        platform::msgboxClearShown();
    }
    void TearDown() override {
        kept.apply();
        Choose_Result_Printer = keptChooser;
        // Drops the loaded background, which is global, so the next test cannot print over it.
        picRealPrint_Picture = platform::Picture();
        // The recordset is closed while its database is still open; the base TearDown() closes the
        // database.
        rs.Close();
        SheetFixture::TearDown();
    }

    // A shipped background, as start-up copies it.
    static void ship(const QString& name) {
        // A failed ASSERT leaves only this helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE or ask HasFatalFailure() to stop as well.
        ASSERT_TRUE(sheet_rows::shipPicture(name)) << name.toStdString();
    }

    // The first and third DELKAR II pages shipped and chosen (no pedometer page),
    // and the printer dialog answered with a PDF file in dir: the file's path.
    static QString printTwoPagesToPdf(const QTemporaryDir& dir) {
        for (const char* file : {"DELKAR II MAIN.SVG", "DELKAR II THIRD.SVG"}) {
            ship(file);
            // ASSERT macros need a void function, and this one returns a path, so the failure is
            // tested by hand and the caller's ASSERT_NO_FATAL_FAILURE ends the test.
            if (::testing::Test::HasFatalFailure()) return QString();
        }
        tfResultLifeCorderPrint = false;
        const QString pdf = dir.filePath("sheet.pdf");
        // The path is captured by value because the function object is called after this helper
        // has returned. TearDown() puts the former chooser back.
        Choose_Result_Printer = [pdf](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        return pdf;
    }

    // The jobs as the printer saw them: the entries that drew, the backgrounds
    // painted ("bg NAME"), "|" at each end of a job.
    QString jobs() const {
        // The operations are walked in the order they were recorded, so the string also shows that
        // a background was painted before its entry drew and which job came first.
        QStringList seen;
        for (const CanvasOp& op : printer.Ops()) {
            if (op.kind == CanvasOp::Note && op.text.startsWith("Get_Member_")) seen << op.text;
            // The recorder holds a path; the part after the last slash is the file name, for
            // example "bg LIFECORDER.SVG".
            if (op.kind == CanvasOp::Image) seen << "bg " + op.text.section('/', -1);
            if (op.kind == CanvasOp::EndDoc) seen << "|";
        }
        return seen.join(' ');
    }

    // Looks for the prefix of the kind followed by the text anywhere in the trace file; a file
    // that cannot be opened counts as not traced. Lines of an earlier run would match too, so
    // remove the file before the run under test.
    static bool traced(const QString& kind, const QString& text) {
        QFile f(strTraceFile);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains((Trace_Kind_Prefix(kind) + text).toUtf8());
    }

    // The settings and the chooser as they were before the test, for TearDown().
    Print_Options kept{};
    std::function<bool(QPrinter&, QWidget*)> keptChooser;
    RecordingCanvas printer;
    // The key of the member's row, which the measurements refer to and the print functions take.
    qint64 member = 0;
    platform::Recordset rs;
};

}  // namespace

// Each case names only the choices that differ from the default, which is page 1 in colour. When
// several pages are set, the table fixes which one wins: the pedometer page over the third, and
// the third over the second, except that DELKAR DORE in JAPAN takes the second. An empty name
// means the model has no background.
TEST(ResultPrintTables, BackgroundNames) {
    using C = Result_Background_Choice;
    struct Case {
        const char* model;
        const char* country;
        C choice;
        const char* name;
    } cases[] = {
        {"DELKAR DORE II", "ENGLISH", {}, "DELKAR II MAIN.SVG"},
        {" delkar dore ii ", "ENGLISH", {.color = false}, "DELKAR II MAIN BLACK.SVG"},
        {"DELKAR DORE II", "KOREA", {.color = false, .childPrint = true}, "DELKAR II WOMAN MAIN BLACK.SVG"},
        {"DELKAR DORE II", "KOREA", {.childPrint = true, .manPage = true}, "DELKAR II MAN MAIN.SVG"},
        {"DELKAR DORE II", "ENGLISH", {.second = true, .third = true}, "DELKAR II THIRD.SVG"},
        {"DELKAR DORE II", "ENGLISH", {.second = true, .lifeCorder = true, .third = true}, "LIFECORDER.SVG"},
        {"DELKAR DORE", "JAPAN", {.second = true, .third = true}, "DELKAR SECOND.SVG"},
        {"DELKAR DORE", "KOREA", {.second = true, .third = true}, "DELKAR THIRD.SVG"},
        {"QALM 810", "GERMAN", {.color = false}, "QALM 810 MAIN BLACK DE2.SVG"},
        {"TRELLIMAR 527", "GERMAN", {.color = false}, "TRELLIMAR 527 BLACK DE2.SVG"},
        {"PYRANO DORE", "KOREA", {.second = true}, "PYRANO SECOND.SVG"},
        {"PYRANO DORE", "ENGLISH", {.second = true}, "PYRANO MAIN.SVG"},
        {"SUVO RUNO", "ENGLISH", {.kids = true}, "SUVORUNO.SVG"},
        {"RUNO 627", "ENGLISH", {}, "RUNO627 ADULT.SVG"},
        {"VESTRA 730 DORE", "ENGLISH", {}, ""},
        {"TENBRIA 2.5 DORE", "KOREA", {.lifeCorder = false}, ""},
    };
    // EXPECT instead of ASSERT, so one wrong name does not hide the cases after it.
    for (const Case& c : cases)
        EXPECT_EQ(Result_Print_Background_Name(c.model, c.country, c.choice), QString(c.name)) << c.model << c.country;
}

// The imperial sheet's own " INCH" backgrounds: its page 1 (not TRELLIMAR 520's,
// which has only the one) and the DELKAR DORE II third page printed after it, in
// the member's units.
TEST(ResultPrintTables, ImperialBackgroundsFollowThePoundSheet) {
    using C = Result_Background_Choice;
    struct Case {
        const char* model;
        const char* country;
        bool lb;
        C choice;
        const char* name;
    } cases[] = {
        {"DELKAR DORE II", "ENGLISH", true, {}, "DELKAR II MAIN INCH.SVG"},
        {"DELKAR DORE II", "GERMAN", true, {.third = true}, "DELKAR II THIRD INCH.SVG"},
        {"DELKAR DORE II", "GERMAN", false, {.third = true}, "DELKAR II THIRD.SVG"},
        {"DELKAR DORE II", "KOREA", true, {.third = true}, "DELKAR II THIRD INCH.SVG"},
        {"QALM 810", "KOREA", true, {.second = true}, "QALM 810 SECOND.SVG"},
        {"QALM 810", "ENGLISH", true, {.color = false}, "QALM 810 MAIN INCH BLACK.SVG"},
        {"TRELLIMAR 520", "ENGLISH", true, {}, "TRELLIMAR 520.SVG"},
        {"DELKAR DORE II", "ENGLISH", true, {.lifeCorder = true}, "LIFECORDER.SVG"},
    };
    for (const Case& c : cases) {
        C choice = c.choice;
        // The imperial flag is worked out from model, country, unit and page, then fed to the name
        // lookup, so both steps are tested together. QALM 810's second page in KOREA stays "QALM
        // 810 SECOND.SVG" although the member uses pounds.
        choice.imperial = Result_Print_Imperial_Background(c.model, c.country, c.lb, false, choice);
        EXPECT_EQ(Result_Print_Background_Name(c.model, c.country, choice), QString(c.name)) << c.model << c.country;
    }
}

TEST(ResultPrintTables, FramesOfPrePrintedPaper) {
    struct Case {
        const char* model;
        const char* country;
        bool second, lb;
        // The two margins, up-down as V and left-right as H, as the settings hold them.
        double V, H;
        // False when the table has no frame for the model. The corners are then the full 210 by
        // 297 and the margins have no effect, as in the VESTRA row with 4 and 4.
        bool set;
        double x1, y1, x2, y2;
    } cases[] = {
        {"QALM 810", "JAPAN", false, false, 0, 0, true, 1, 1, 205, 291.6},
        {"QALM 810", "ENGLISH", false, false, 3, 0, true, 6.1, 3.5, 203.5, 294.2},
        {"QALM 810", "ENGLISH", false, true, 0, 0, true, 6.1, 5.6, 203.5, 294.5},
        {"QALM 810", "KOREA", true, false, 10, -10, true, 5.5, 2, 208, 292.6},
        {"DELKAR DORE II", "ENGLISH", false, false, 5, 5, true, 5.1, 4.6, 202.5, 293.1},
        {"DELKAR DORE II", "KOREA", true, false, 3, 5, true, 4.1, 4, 202.1, 292.5},
        // The first models of the table compare the setting exactly as stored.
        {"delkar dore ii", "KOREA", false, false, 0, 0, false, 0, 0, 210, 297},
        {" pyrano dore", "KOREA", false, false, 3, 3, true, 4.5, 3, 202.5, 292.5},
        {"OBRU 6.6 DORE", "KOREA", false, false, 3, 0, true, 6, 7, 202.5, 295.5},
        {"PLUSOMRE 414", "ENGLISH", false, false, 2, 1, true, 2, 2, 206, 294},
        {"MIRDA 4.4 DORE", "KOREA", true, false, 0, 0, true, 5, 6.3, 203.2, 295.3},
        {"MIRDA 4.4 DORE", "KOREA", false, false, 0, 0, true, 6, 6, 203.3, 295},
        {"BREV 240", "GERMAN", false, false, -3, 0, true, 6.5, 6, 204, 294.5},
        {"VESTRA 730 DORE", "ENGLISH", false, false, 4, 4, false, 0, 0, 210, 297},
    };
    for (const Case& c : cases) {
        const Exclusive_Paper_Scale s = Exclusive_Paper_Scale_For(c.model, c.country, c.second, c.lb, c.V, c.H);
        SCOPED_TRACE(testing::Message() << c.model << " " << c.country << " V " << c.V << " H " << c.H);
        EXPECT_EQ(s.set, c.set);
        // Decimal fractions such as 291.6 have no exact binary form, so the corners are compared
        // with a small tolerance.
        EXPECT_NEAR(s.x1, c.x1, 1e-4);
        EXPECT_NEAR(s.y1, c.y1, 1e-4);
        EXPECT_NEAR(s.x2, c.x2, 1e-4);
        EXPECT_NEAR(s.y2, c.y2, 1e-4);
    }
}

// The same model can need a different drawing routine on each paper: BREV 240 in JAPAN uses its
// own entry on plain paper and the EZA461_JPN entry on pre-printed paper.
TEST(ResultPrintTables, PageOneEntryByPaper) {
    struct Case {
        const char* model;
        const char* country;
        bool lb, kids, exclusive;
        const char* entry;
    } cases[] = {
        {"DELKAR DORE", "JAPAN", false, false, false, "Get_Member_Result_Print"},
        {"DELKAR DORE", "KOREA", false, false, false, "Get_Member_Result_Print_DELKAR"},
        {"DELKAR DORE II", "ENGLISH", true, false, false, "Get_Member_Result_Print_inch"},
        {"EZA 461", "JAPAN", false, false, false, "Get_Member_Result_Print_EZA461_JPN"},
        {"EZA 461", "JAPAN", false, false, true, "Get_Member_Result_Print_EZA"},
        {"TRELLIMAR 527", "JAPAN", false, false, true, "Get_Member_Result_Print_EZA461_JPN"},
        {" EZA 461", "JAPAN", false, false, false, "Get_Member_Result_Print_EZA"},  // compared as stored
        {"BREV 240", "JAPAN", false, false, false, "Get_Member_Result_Print_Brev240"},
        {"BREV 240", "JAPAN", false, false, true, "Get_Member_Result_Print_EZA461_JPN"},
        {"PLUSOMRE 414", "ENGLISH", false, false, false, "Get_Member_Result_Print_SUVO582"},
        {"PLUSOMRE 414", "ENGLISH", false, false, true, "Get_Member_Result_Print_OMRE414"},
        {"RUNO 627", "ENGLISH", false, true, false, "Get_Member_Result_Print_Runo_Series"},
        {"QALM 610", "KOREA", false, false, true, "Get_Member_Result_Print_QALM610_KOR"},
        {"VESTRA 730 DORE", "ENGLISH", false, false, false, ""},
    };
    for (const Case& c : cases) {
        const Sheet_Entry e = Result_Print_Page1_Entry(c.model, c.country, c.lb, c.kids, c.exclusive);
        EXPECT_EQ(QString(e.name), QString(c.entry)) << c.model << " " << c.country << " exclusive " << c.exclusive;
        // Name and function go together: the pointer is null exactly when the name is empty, so a
        // caller can test either one.
        EXPECT_EQ(e.run == nullptr, QString(c.entry).isEmpty());
    }
}

// Runs the whole print for each case and compares the recorded jobs with one string. Plain paper
// is used only if the option is on and page 1's background can be found; otherwise the pre-printed
// path runs, without backgrounds and with other pages.
TEST_F(ResultPrint, JobsOfEachPaperPath) {
    struct Case {
        const char* name;
        const char* model;
        const char* country;
        // The first five are print options; lifeCorderData says whether the member has pedometer
        // days. The pedometer page needs both its option and the data.
        bool normal, first, second, third, lifeCorder, lifeCorderData;
        // The only backgrounds in the image folder during the case. Leaving one out is how a
        // missing file is tested.
        std::vector<const char*> shipped;
        const char* jobs;
        // The paper path the print is expected to write to the trace, which tells the paths apart
        // even when no job is printed.
        const char* trace;
    } cases[] = {
        {"plain paper, all pages: page 1, 3 and the pedometer page; no page 2 in ENGLISH", "DELKAR DORE II",
         "ENGLISH", true, true, true, true, true, true,
         {"DELKAR II MAIN.SVG", "DELKAR II SECOND.SVG", "DELKAR II THIRD.SVG", "LIFECORDER.SVG"},
         "bg DELKAR II MAIN.SVG Get_Member_Result_Print | bg DELKAR II THIRD.SVG "
         "Get_Member_Result_Print_Third_DELKARII | bg LIFECORDER.SVG Get_Member_LifeCorder_Result_Print |",
         "A4 Paper"},
        {"pre-printed paper, all pages: pages 1 and 2", "DELKAR DORE II", "ENGLISH", false, true, true, true, true,
         true, {"DELKAR II MAIN.SVG"},
         "Get_Member_Result_Print | Get_Member_Result_Print_Second_DELKARII |", "Exclusive Paper"},
        {"page 1's background missing: the pre-printed path", "DELKAR DORE II", "ENGLISH", true, true, true, true,
         true, true, {"DELKAR II THIRD.SVG", "LIFECORDER.SVG"},
         "Get_Member_Result_Print | Get_Member_Result_Print_Second_DELKARII |", "Exclusive Paper"},
        {"a later page's background missing: that page is skipped", "DELKAR DORE II", "KOREA", true, true, true,
         true, false, false, {"DELKAR II MAIN.SVG", "DELKAR II THIRD.SVG"},
         "bg DELKAR II MAIN.SVG Get_Member_Result_Print | bg DELKAR II THIRD.SVG "
         "Get_Member_Result_Print_Third_DELKARII |",
         "A4 Paper"},
        {"JAPAN, plain paper, all pages: no page 3, which has no sections there (the header alone)", "DELKAR DORE II",
         "JAPAN", true, true, true, true, false, false, {"DELKAR II MAIN.SVG", "DELKAR II THIRD.SVG"},
         "bg DELKAR II MAIN.SVG Get_Member_Result_Print |", "A4 Paper"},
        {"only the third page on pre-printed paper: no job", "DELKAR DORE II", "ENGLISH", false, false, false, true,
         false, false, {"DELKAR II MAIN.SVG"}, "", "Exclusive Paper"},
        {"only the pedometer page, no pedometer days: no job", "DELKAR DORE II", "ENGLISH", true, false, false,
         false, true, false, {"DELKAR II MAIN.SVG", "LIFECORDER.SVG"}, "", "A4 Paper"},
        {"a model without a sheet: an empty job", "VESTRA 730 DORE", "ENGLISH", true, true, false, false, false,
         false, {}, "|", "Exclusive Paper"},
        {"QALM 610 in KOREA on pre-printed paper: page 1 only", "QALM 610", "KOREA", false, true, true, false, false,
         false, {}, "Get_Member_Result_Print_QALM610_KOR |", "Exclusive Paper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Backgrounds of the case before would change the path taken, so the folder is emptied
        // first. entryList() gives bare names, hence the folder in front.
        for (const QString& file : QDir(Install_Folder("IMAGE")).entryList({"*.SVG"})) QFile::remove(Install_Folder("IMAGE") + file);
        for (const char* file : c.shipped) ASSERT_NO_FATAL_FAILURE(ship(file));
        // Without this an "A4 Paper" line from an earlier case would satisfy the trace check of a
        // later one.
        QFile::remove(strTraceFile);
        traceOn("1000");
        // jobs() reads everything recorded since the last Clear(), so each case needs an empty
        // recorder.
        printer.Clear();
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        // The case lists the paper first, but Print_Options has it fifth, so the values are passed
        // one by one and not in the order of the row.
        Print_Options{c.first, c.second, c.third, c.lifeCorder, c.normal, true, true, 0, 0}.apply();
        tfLifeCorderDataExistState = c.lifeCorderData;
        Result_Print_Pages(static_cast<int32_t>(member), rs);
        EXPECT_EQ(jobs().toStdString(), c.jobs);
        EXPECT_TRUE(traced("RESULT_PRINT", c.trace));
    }
}

TEST_F(ResultPrint, PageSetUpsSetTheFrameOfTheirPaper) {
    ASSERT_NO_FATAL_FAILURE(ship("DELKAR II MAIN.SVG"));
    // The plain-paper set-up below paints the loaded background, so the test cannot go on without
    // one.
    ASSERT_TRUE(Load_Result_File_WMF(false, false, false));
    tfResultPaperA4PaperState = false;
    Print_Plain_Paper_Page_Setup();
    EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 204.1);
    EXPECT_DOUBLE_EQ(printer.ScaleHeight(), 306.6);
    // The background still covers 210 x 297 of that scale.
    const std::vector<CanvasOp> images = printer.OpsOf(CanvasOp::Image);
    // ASSERT, because the next check reads the first element.
    ASSERT_EQ(images.size(), 1u);
    // The background is 210 units wide on a scale of only 204.1: it keeps its size and is not
    // squeezed into the frame.
    EXPECT_EQ(images[0].x2 - images[0].x1, 210);

    strMultiCountry = "JAPAN";
    // Margins move the frame against their sign and keep its size. Seen from the frame 1, 1, 205,
    // 291.6, an up-down margin of 2 gives top -1 and bottom 289.6, and a left-right margin of -1
    // gives left 2 and right 206.
    lngResultUpDownMargin = 2;
    lngResultLeftRightMargin = -1;
    // Bold is switched on so that the check at the end proves the set-up turns it off, and not
    // merely that it was never on.
    printer.SetFontBold(true);
    Print_Exclusive_Paper_Page_Setup(false);
    EXPECT_DOUBLE_EQ(printer.ScaleLeft(), 2);
    EXPECT_NEAR(printer.ScaleTop(), -1, 1e-9);
    EXPECT_NEAR(printer.ScaleLeft() + printer.ScaleWidth(), 206, 1e-9);
    EXPECT_NEAR(printer.ScaleTop() + printer.ScaleHeight(), 289.6, 1e-4);
    EXPECT_FALSE(printer.FontBold());
}

TEST_F(ResultPrint, NoPageChosenSaysSoAndPrintsNothing) {
    struct Case {
        const char* country;
        const char* start;
    } cases[] = {{"GERMAN", "Bite Überprüfen Sie die Druckereinstellung.\n\nWählen"},
                 {"KOREA", "Please Checked Printer Setting\n\nCurrent Select Result Paper Option Is Nothing"}};
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        // No page is chosen at all, while paper and colour keep usable values, so the missing page
        // is the only reason for the message.
        Print_Options{false, false, false, false, true, true, true, 0, 0}.apply();
        platform::msgboxClearShown();
        Result_Print_Pages(static_cast<int32_t>(member), rs);
        // Exactly one message per case, which is why the list is cleared inside the loop. ASSERT
        // guards the access to the first element.
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        // Only the start is compared. The German text has umlauts, so the literal is read as
        // UTF-8.
        EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith(QString::fromUtf8(c.start)));
        // Other operations may be on the recorder; what counts is that no entry, no background and
        // no end of a job is among them.
        EXPECT_TRUE(printer.Ops().empty() || jobs().isEmpty());
    }
}

TEST_F(ResultPrint, PdfFileHoldsEachChosenPageOverItsVectorBackground) {
    // The folder and all files in it are deleted when this object goes out of scope, so it has to
    // live until the last tool has read the PDF.
    QTemporaryDir dir;
    QString pdf;
    // The string is declared outside because the macro runs its statement in a scope of its own.
    ASSERT_NO_FATAL_FAILURE(pdf = printTwoPagesToPdf(dir));
    Result_Print_Start(static_cast<int32_t>(member), rs, nullptr);
    EXPECT_EQ(Sheet_Targets.Printer, &printer);  // the test's printer is back
    ASSERT_TRUE(QFile::exists(pdf));
    // Two pages: page 1 and the third page. The second page is not printed in ENGLISH and the
    // pedometer page is switched off. Empty output, when the tool is not there, fails here as
    // well.
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2\\n")));
    // The backgrounds' captions are text of the pages; no picture stands in for a background.
    EXPECT_TRUE(run("pdftotext", {"-f", "1", "-l", "1", pdf, "-"}).contains("Body Composition Analysis"));
    // The caption belongs to page 1's background, so finding it here would mean that the third
    // page was printed over the wrong one.
    EXPECT_FALSE(run("pdftotext", {"-f", "2", "-l", "2", pdf, "-"}).contains("Body Composition Analysis"));
    // Set the variable to a path to look at the PDF after the run. QFile::copy() does not replace
    // an existing file.
    if (qEnvironmentVariableIsSet("TORVANEL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("TORVANEL_KEEP_PDF"));
    const QStringList images = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString();  // the two header lines only
    // Rendered, each page carries its own background's frames and headings.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "20", "-gray", "-png", pdf, dir.filePath("p")}), 0);
    // pdftoppm numbers its files by PDF page, so p-2 is the sheet's third page.
    const QImage first(dir.filePath("p-1.png")), third(dir.filePath("p-2.png"));
    ASSERT_FALSE(first.isNull());
    // The loop reads both images at the same coordinates, so they must have the same size.
    ASSERT_EQ(first.size(), third.size());
    int dark = 0, differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            // A comparison adds 0 or 1, so both sums are pixel counts: pixels darker than grey
            // level 160 on the first page, and pixels whose grey differs by more than 60 levels
            // between the pages.
            dark += qGray(first.pixel(x, y)) < 160;
            differing += std::abs(qGray(first.pixel(x, y)) - qGray(third.pixel(x, y))) > 60;
        }
    const int area = first.width() * first.height();
    // At least two percent of the pixels. An A4 page at 20 dpi has about 165 by 234 pixels, so the
    // bound is near 770, which a blank page or two equal pages cannot reach.
    EXPECT_GT(dark, area / 50);
    EXPECT_GT(differing, area / 50);
}

// A sheet whose drawing moved the cursor off its rows (the history sections of
// some models) still prints; the file name proposed needs a row and is left out.
TEST_F(ResultPrint, PrintsWhenTheCursorStandsOffTheRows) {
    QTemporaryDir dir;
    QString pdf;
    ASSERT_NO_FATAL_FAILURE(pdf = printTwoPagesToPdf(dir));
    for (const bool pastTheEnd : {true, false}) {
        SCOPED_TRACE(pastTheEnd ? "past the end" : "before the first");
        // The file of the first round would otherwise pass the size check of the second.
        QFile::remove(pdf);
        if (pastTheEnd) {
            // One step beyond the last row leaves the cursor at the end of the set; the other
            // branch does the same before the first row.
            rs.MoveLast();
            rs.MoveNext();
        } else {
            rs.MoveFirst();
            rs.MovePrevious();
        }
        Result_Print_Start(static_cast<int32_t>(member), rs, nullptr);
        // QFileInfo gives size 0 for a file that does not exist, so this covers a missing PDF and
        // an empty one.
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        rs.MoveFirst();
    }
}

TEST_F(ResultPrint, WithoutAPrinterItSaysSoAndPrintsNothing) {
    // The message appears only where no printer is installed, so the test cannot run on a machine
    // that has one.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    ASSERT_NO_FATAL_FAILURE(ship("DELKAR II MAIN.SVG"));
    bool asked = false;
    Choose_Result_Printer = [&asked](QPrinter& printer, QWidget*) {
        // No file name and the native format: the dialog was accepted, but the output would have
        // to go to a real printer. The parameter hides the fixture's recorder of the same name.
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        asked = true;
        return true;
    };
    Result_Print_Start(static_cast<int32_t>(member), rs, nullptr);
    // Shows that the message came from a print whose dialog was really opened and accepted.
    EXPECT_TRUE(asked);
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith("No printer is installed."));
    EXPECT_TRUE(printer.Ops().empty());
    // A cancelled dialog: nothing at all.
    platform::msgboxClearShown();
    // False stands for Cancel. The messages were cleared just before, so even one message would
    // show up.
    Choose_Result_Printer = [](QPrinter&, QWidget*) { return false; };
    Result_Print_Start(static_cast<int32_t>(member), rs, nullptr);
    EXPECT_TRUE(platform::msgboxShown().empty());
}

// A CUPS queue named by TORVANEL_TEST_PRINTER (for example a cups-pdf queue)
// receives one job per page.
TEST_F(ResultPrint, CupsQueueReceivesAJobPerPage) {
    const QString queue = qEnvironmentVariable("TORVANEL_TEST_PRINTER");
    if (queue.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(queue))
        GTEST_SKIP() << "no CUPS queue named in TORVANEL_TEST_PRINTER";
    for (const char* file : {"DELKAR II MAIN.SVG", "DELKAR II THIRD.SVG"}) ASSERT_NO_FATAL_FAILURE(ship(file));
    tfResultLifeCorderPrint = false;
    // Counts the lines lpstat prints, one for each job. "-W all" includes finished jobs, so a job
    // that the queue completes quickly is still counted.
    const auto jobsQueued = [&queue] {
        return run("lpstat", {"-W", "all", "-o", queue}).split('\n', Qt::SkipEmptyParts).size();
    };
    // The queue may hold jobs of earlier runs, so only the difference is compared.
    const int before = jobsQueued();
    Choose_Result_Printer = [queue](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(queue);
        return true;
    };
    Result_Print_Start(static_cast<int32_t>(member), rs, nullptr);
    EXPECT_EQ(jobsQueued() - before, 2);
}

TEST_F(ResultPrint, AnOmreChildsPrintDrawsTheGrowthLineOnAFreshChart) {
    // The flags as an export for another member left them, a chart the preview
    // already drew on: the print reads the child's row again, loads the chart of
    // the child's sex afresh, draws the point once and pastes the chart on paper.
    strSelectMachine = "PLUSOMRE 414";
    strMultiCountry = "KOREA";
    // The fixtures shown here do not keep this flag, so the test saves it and puts it back at its
    // end.
    const bool omreRuno = tfOmreRunoDisplay;
    tfOmreRunoDisplay = true;
    Print_Options{true, false, false, false, true, true, true, 0, 0}.apply();
    ASSERT_NO_FATAL_FAILURE(ship("OMRE414DORE.SVG"));
    // A plain white picture serves as the chart's background; only its file name and the drawing
    // over it are checked.
    QImage line(684, 352, QImage::Format_RGB32);
    line.fill(Qt::white);
    ASSERT_TRUE(line.save(Install_Folder("IMAGE") + "OMRE KIDS MAN LINE.JPG", "JPEG"));
    const qint64 child = addMember("000124");
    addMeasure(child, "000124", "2024-03-05", "14:07:09",
               {{"sex", 1}, {"age", 10}, {"weight", 35.2}, {"runo_kids_state", -1}, {"height_xposition_for_runo", 222},
                {"height_yposition_for_runo", 111}});
    platform::Recordset childRows = measures(child);
    RecordingCanvas chart;
    // This circle at 500 is recorded before the background is loaded, so the loop below must leave
    // it out.
    chart.Circle(500, 100, 2);  // the preview's drawing
    Sheet_Targets.picRunoLinePicture = &chart;
    // Starts out wrong for this child on purpose: the print has to set it from the row.
    tfOmreKidsPageState = false;
    Result_Print_Pages(static_cast<int32_t>(child), childRows);
    // The chart is a local object, so the global pointer is cleared before the chart goes out of
    // scope.
    Sheet_Targets.picRunoLinePicture = nullptr;
    EXPECT_TRUE(tfOmreKidsPageState);
    const std::vector<CanvasOp> backgrounds = chart.OpsOf(CanvasOp::Background);
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_TRUE(backgrounds[0].text.endsWith("OMRE KIDS MAN LINE.JPG")) << backgrounds[0].text.toStdString();
    std::vector<double> drawnAfter;
    bool loaded = false;
    for (const CanvasOp& op : chart.Ops()) {
        loaded = loaded || op.kind == CanvasOp::Background;
        // Only ellipses after the load count. The expected list is 222 alone, the row's x
        // position; a point drawn twice would give 222 twice.
        if (loaded && op.kind == CanvasOp::Ellipse) drawnAfter.push_back(op.x1);
    }
    EXPECT_EQ(drawnAfter, std::vector<double>{222});
    std::vector<CanvasOp> pasted;
    // The page's own background is an image as well, so the chart is picked out by its name.
    for (const CanvasOp& op : printer.OpsOf(CanvasOp::Image))
        if (op.text == QLatin1String("picRunoLinePicture")) pasted.push_back(op);
    ASSERT_EQ(pasted.size(), 1u);
    // QRectF takes left, top, width and height, so the corners expected are 5.4, 231 and 127.6,
    // 291.1. Its comparison allows for rounding.
    EXPECT_EQ(QRectF(QPointF(pasted[0].x1, pasted[0].y1), QPointF(pasted[0].x2, pasted[0].y2)),
              QRectF(5.4, 231, 122.2, 60.1));
    childRows.Close();
    tfOmreRunoDisplay = omreRuno;
}
