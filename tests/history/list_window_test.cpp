// The measurement list window: its grid's shape and widths, the search, the
// sort, deletion, the print items, printing and saving; and the spreadsheet and
// log settings window.
#include "database/database_files.h"
#include "foundation/logs.h"
#include "history/frm_measure_result.h"
#include "history/frm_use_excel_object.h"
#include "history/print_surface.h"
#include "export_test_support.h"
#include "history_fixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

using namespace measure_result;
using namespace use_excel_object;

namespace {

// Shows the list window and runs the steps while it is open.
void In_List_Window(const std::function<void()>& steps) {
    // The watcher is made before the window, as the show call comes back only after the window has
    // closed. While_Shown runs the steps from a timer inside that time and then rejects the form.
    // The lambda looks the form up anew at each tick.
    const history_test::While_Shown open([] { return static_cast<QDialog*>(frmMeasureResult.form); }, steps);
    Show_frmMeasureResult();
    EXPECT_TRUE(open.ran()) << "the window did not open";
}

// Works like In_List_Window. Steps that press Save or Cancel close the window themselves;
// While_Shown then finds it no longer visible and leaves it alone.
void In_Settings_Window(const std::function<void()>& steps) {
    const history_test::While_Shown open([] { return static_cast<QDialog*>(frmUseExcelObject.form); }, steps);
    Show_frmUseExcelObject();
    EXPECT_TRUE(open.ran()) << "the window did not open";
}

// Setting the text also updates the ID and name lists, as typing would. The search is then started
// directly instead of by a key press.
void Search_Member(const QString& text) {
    frmMeasureResult.txtSearchContent->setText(text);
    measure_result::txtSearchContent_Search();
}

// Counts rows by their date in column 0 from row 1 on. The grid has empty rows below the data, so
// its row count says nothing about how many were found.
int Filled_Rows(platform::FlexGrid* grid) {
    int n = 0;
    for (int r = 1; r < grid->Rows(); ++r)
        if (!grid->TextMatrix(r, 0).isEmpty()) ++n;
    return n;
}

}  // namespace

// Uses WritersTest because the grid's shape comes from global settings alone and no database has
// to be opened.
TEST_F(WritersTest, ListGridColumnsAndWidthsByModelCountryAndUnit) {
    struct Case {
        const char* model;
        const char* country;
        bool pounds;
        int idLength;
        bool waist;
        bool omre;
        int cols;
        std::vector<std::pair<int, int>> widths;  // column, width (-1: wider than 100)
    };
    // Column numbers here are not those of the export grid: weight is column 7 here and 8 there.
    // The two cases that differ only in ID length show column 2 going from 1500 to 3900 when IDs
    // grow from 5 to 20 characters. For EZA 461 the same column is 975 at length 5.
    const Case cases[] = {
        {"QALM 610", "ENGLISH", false, 5, false, false, 32,
         {{0, 1875}, {2, 1500}, {8, 1500}, {16, 0}, {17, 2850}, {20, 1800}, {21, 0}, {23, 0}, {28, 1650}, {29, 0}, {30, 0}}},
        {"QALM 610", "ENGLISH", false, 20, false, false, 32, {{2, 3900}}},
        {"QALM 610", "GERMAN", false, 5, false, false, 32,
         {{8, 2700}, {11, 1800}, {15, 2250}, {17, 2250}, {18, 3750}, {19, 4500}, {20, 2250}, {24, 3150}, {27, 1500}}},
        {"QALM 610", "ENGLISH", true, 5, false, false, 32,
         {{5, 0}, {12, 0}, {14, 0}, {19, 0}, {25, 0}, {28, 0}, {4, 1500}, {24, 1650}}},
        {"DELKAR DORE II", "ENGLISH", false, 5, false, false, 32, {{21, 1560}, {22, 1560}, {23, 2100}}},
        {"QALM 810", "KOREA", false, 5, false, false, 32, {{21, 0}, {22, 0}, {23, 2100}}},
        {"QALM 810", "ENGLISH", false, 5, false, false, 32, {{23, 0}}},
        {"QALM 810", "JAPAN", false, 5, true, false, 32, {{16, 1650}, {21, 0}, {23, 0}}},
        {"PYRANO DORE", "JAPAN", false, 5, false, false, 32, {{16, 0}, {21, 1560}, {23, 2100}}},
        {"SUVO RUNO", "JAPAN", false, 5, false, false, 32, {{21, 1560}, {23, 0}, {30, 1950}}},
        {"SUVO RUNO", "ENGLISH", false, 5, false, false, 32, {{8, 2250}, {13, 3000}, {14, 2550}, {30, 2250}, {31, 2250}}},
        {"PLUSOMRE 414", "KOREA", false, 5, false, true, 32, {{30, 1950}, {31, 1950}}},
        {"NUVA", "ENGLISH", false, 5, false, false, 32, {{28, 0}}},
        {"NUVA", "KOREA", false, 5, false, false, 32, {{28, 1650}}},
        {"EZA 461", "ENGLISH", false, 5, false, false, 32, {{2, 975}, {28, 0}}},
        {"TRELLIMAR 520", "ENGLISH", false, 5, false, false, 54,
         {{2, 975}, {24, 0}, {28, 0}, {32, 0}, {46, 0}, {47, 2550}, {48, 3000}, {49, 3150}, {50, 2550}, {51, 0}, {53, 0}}},
        {"DELKAR DORE", "JAPAN", false, 5, false, false, 47, {{32, -1}, {33, -1}, {37, -1}, {46, -1}, {23, 2100}}},
        {"DELKAR DORE II", "CHINA", false, 5, false, false, 47,
         {{32, 0}, {34, 0}, {35, -1}, {36, -1}, {37, 0}, {41, 0}, {42, -1}, {46, -1}}},
        {"DELKAR DORE", "ENGLISH", false, 5, false, false, 32, {{23, 2100}, {21, 0}}},
    };
    for (const Case& c : cases) {
        // All six settings are assigned for each case, so none is inherited from the case before.
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        tfCurrentIsKgLb = c.pounds;
        intUsedIDNumberLength = c.idLength;
        tfWaistDisplayState = c.waist;
        tfOmreRunoDisplay = c.omre;
        platform::FlexGrid grid;
        GridMeasure_GridSetting(&grid);
        const std::string label = std::string(c.model) + " " + c.country + (c.pounds ? " lb" : "");
        EXPECT_EQ(grid.Cols(), c.cols) << label;
        EXPECT_EQ(grid.Rows(), 41) << label;
        for (const auto& [col, width] : c.widths) {
            if (width < 0)
                EXPECT_GT(grid.ColWidth(col), 100) << label << " column " << col;
            else
                EXPECT_EQ(grid.ColWidth(col), width) << label << " column " << col;
        }
    }
    // JAPAN leaves the children's columns left-aligned, all others are centred.
    strMultiCountry = "JAPAN";
    strSelectMachine = "SUVO RUNO";
    platform::FlexGrid grid;
    GridMeasure_GridSetting(&grid);
    // 1 is left-aligned and 4 is centred. Column 30 belongs to the children's columns, and column
    // 8 stands for the others.
    EXPECT_EQ(grid.ColAlignment(30), 1);
    EXPECT_EQ(grid.ColAlignment(8), 4);
}

// 45 measurements are more than the 40 data rows of a fresh grid, so the search has to make it
// grow before the sorting is tried.
TEST_F(ListWindowTest, ListsFortyFiveMeasurementsAndSortsThem) {
    const qint64 member = addMember("00012", "Kim");
    // 100 days back is within the period the window searches by default, and so are the 44 days
    // after it. The record of 400 days ago must be left out, which keeps the count at 45.
    const QDate start = QDate::currentDate().addDays(-100);
    // Two rows stand out for the sorts: the fourth is at 08:00 instead of 12:00, and the eighth
    // weighs 100.5. The others run from 60 to 64 and repeat, so many weights are equal.
    for (int k = 0; k < 45; ++k)
        addMeasure(member, "00012", "Kim", start.addDays(k), k == 3 ? "08:00:00" : "12:00:00", k == 7 ? 100.5 : 60 + k % 5);
    addMeasure(member, "00012", "Kim", QDate::currentDate().addDays(-400), "12:00:00");  // before the period
    In_List_Window([start] {
        FrmMeasureResult_Controls& w = frmMeasureResult;
        Search_Member("00012");
        platform::FlexGrid* grid = w.GridNormalMeasure;
        EXPECT_EQ(Filled_Rows(grid), 45);
        // The title row and 45 measurements; more empty rows may follow.
        EXPECT_GE(grid->Rows(), 46);
        EXPECT_EQ(grid->TextMatrix(1, 0), start.toString("yyyy-MM-dd"));  // oldest first, short-date format
        EXPECT_EQ(grid->TextMatrix(45, 2), "00012");
        EXPECT_EQ(w.lblDisplayMemberID->text(), "00012");
        EXPECT_EQ(w.lblDisplayMemberName->text(), "Kim");

        // By weight: text order, blanks last.
        Sort_Measure_List_By_Column(7);
        // 100.5 is the heaviest but comes first, because weights are compared as text and 1 sorts
        // before 6. The last filled row has 64.0 and the empty ones stay below it.
        EXPECT_EQ(grid->TextMatrix(1, 7), "100.5");
        EXPECT_EQ(grid->TextMatrix(2, 7), "60.0");
        EXPECT_EQ(grid->TextMatrix(45, 7), "64.0");
        EXPECT_TRUE(grid->TextMatrix(46, 7).isEmpty());
        // By date: date and time together, ascending again on the same heading.
        Sort_Measure_List_By_Column(0);
        Sort_Measure_List_By_Column(0);
        EXPECT_EQ(grid->TextMatrix(1, 0), start.toString("yyyy-MM-dd"));
        // The row at 08:00 is the fourth day, so it is back in row 4. Sorting by time alone would
        // have put it first.
        EXPECT_EQ(grid->TextMatrix(4, 1), "08:00:00");
        EXPECT_EQ(grid->TextMatrix(45, 0), start.addDays(44).toString("yyyy-MM-dd"));

        // A member without measurements in the period: the labels emptied and the message.
        platform::msgboxClearShown();
        // The old member's ID must not stay beside an empty result, so the label is checked as
        // well as the message.
        Search_Member("99999");
        EXPECT_TRUE(w.lblDisplayMemberID->text().isEmpty());
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        EXPECT_TRUE(platform::msgboxShown()[0].text.startsWith("Search period : "));
    });
    // Read after the window has closed: the flag that marks it as active must be off again.
    EXPECT_FALSE(tfMeasureResultActive);
}

TEST_F(ListWindowTest, RowsReadLaterKeepTheSettingsOfTheirSearch) {
    // A row's texts are made when it is first read: settings changed after the
    // search do not reach them, and are in force again once it is written.
    strSelectMachine = "QALM 410";
    const qint64 member = addMember("00012", "Kim");
    // 60.25 lies exactly between two tenths, and the text expected for it is 60.3, so the cell
    // also shows that halves go up.
    addMeasure(member, "00012", "Kim", QDate::currentDate().addDays(-3), "12:00:00", 60.25);
    In_List_Window([] {
        Search_Member("00012");
        const platform::FlexGrid* grid = frmMeasureResult.GridNormalMeasure;
        // The search is done, but no cell of row 1 has been read by this test yet. Both changes
        // come in that gap.
        tfCurrentIsKgLb = true;
        strShortDateFormat = "dd/mm/yyyy";
        // This first read has the row written, under the settings of the search. With those of now
        // the date would come out as day, month and year with slashes.
        EXPECT_EQ(grid->TextMatrix(1, 0), QDate::currentDate().addDays(-3).toString("yyyy-MM-dd"));
        EXPECT_EQ(grid->TextMatrix(1, 6), "172.5");
        EXPECT_EQ(grid->TextMatrix(1, 7), "60.3");
        EXPECT_TRUE(tfCurrentIsKgLb);
        EXPECT_EQ(strShortDateFormat, "dd/mm/yyyy");
    });
}

// The ID and name lists hold the entries around what is typed, read as it is typed.
TEST_F(ListWindowTest, MemberListsAreReadAroundTheTypedText) {
    // Makes 300 members in one statement. The last five characters of '00000' and the number give
    // IDs of equal length: 288 becomes 00000288 and then 00288.
    objTodayMeasureDB.Execute(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 300) "
        "INSERT INTO member_info (id_num, pname, measure_date, measure_time) "
        "SELECT substr('00000' || x, -5), 'Name ' || x, '2024-01-02', '10:11:12' FROM n");
    In_List_Window([] {
        FrmMeasureResult_Controls& w = frmMeasureResult;
        // Set once the window is open, so this length is the one in force when the text is typed.
        intUsedIDNumberLength = 5;  // the typed 288 stands for 00288
        struct Case {
            int option;
            const char* typed;
            QListWidget* list;
            const char* chosen;
        } cases[] = {{1, "name 29", w.lstMemberName, "Name 29"}, {0, "288", w.lstMemberIDNumber, "00288"}};
        // Typing alone has to do the work; no search is started. "name 29" is in lower case and is
        // also the beginning of "Name 290", yet the entry chosen must be exactly "Name 29".
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            w.optSearchOption[static_cast<size_t>(c.option)]->setChecked(true);
            w.txtSearchContent->setText(c.typed);
            // isHidden tells whether the list itself was hidden, without regard to the widgets
            // around it.
            EXPECT_FALSE(c.list->isHidden());
            ASSERT_TRUE(c.list->currentItem());
            EXPECT_EQ(c.list->currentItem()->text(), c.chosen);
            // With 300 members stored, a shorter list shows that only a part around the typed text
            // was read.
            EXPECT_LT(c.list->count(), 300);
        }
    });
}

// Answers the question first with No and then with Yes on the same selection, then checks both the
// grid and the database. The rows deleted are blanked where they stand; the others do not move up.
TEST_F(ListWindowTest, DeletingTwoMeasurementsRemovesExactlyThoseRows) {
    const qint64 member = addMember("00012", "Kim");
    std::vector<qint64> keys;
    for (int k = 0; k < 5; ++k) keys.push_back(addMeasure(member, "00012", "Kim", QDate::currentDate().addDays(-k - 1), "09:00:00"));
    In_List_Window([&] {
        platform::FlexGrid* grid = frmMeasureResult.GridNormalMeasure;
        Search_Member("00012");
        ASSERT_EQ(Filled_Rows(grid), 5);
        // Column 29 is hidden and holds each measurement's key. The keys are noted now because the
        // deleted rows lose theirs.
        const QString kept[] = {grid->TextMatrix(1, 29), grid->TextMatrix(4, 29), grid->TextMatrix(5, 29)};
        const QString gone[] = {grid->TextMatrix(2, 29), grid->TextMatrix(3, 29)};
        // Selected from the bottom up: rows 3 and 2.
        grid->setRow(3);
        grid->setRowSel(2);
        // The answer is queued before the click that asks for it. After No, all five records must
        // still be there.
        platform::msgboxQueueAnswer(platform::vbNo);
        cmdDelete_Click();
        EXPECT_EQ(measureCount("00012"), 5);
        platform::msgboxQueueAnswer(platform::vbYes);
        cmdDelete_Click();
        EXPECT_EQ(measureCount("00012"), 3);
        EXPECT_TRUE(grid->TextMatrix(2, 0).isEmpty());
        EXPECT_TRUE(grid->TextMatrix(3, 29).isEmpty());
        // The rows that stay keep their places 1, 4 and 5. A list that closed the gap would have
        // the second key in row 2.
        EXPECT_EQ(grid->TextMatrix(1, 29), kept[0]);
        EXPECT_EQ(grid->TextMatrix(4, 29), kept[1]);
        EXPECT_EQ(grid->TextMatrix(5, 29), kept[2]);
        for (const QString& key : gone) {
            // A count of 3 would also be right if two wrong records had gone, so each deleted key
            // is looked up by itself.
            platform::Recordset rs = objTodayMeasureDB.OpenRecordset(
                "SELECT COUNT(*) FROM member_data WHERE simple_index = ?", {key.toLongLong()});
            EXPECT_EQ(rs.Fields(0).toInt(), 0) << key.toStdString();
        }
        // Rows without a key ask nothing.
        platform::msgboxClearShown();
        // The same two rows again, now blank. There is nothing to delete, so not even the question
        // may appear.
        grid->setRow(2);
        grid->setRowSel(3);
        cmdDelete_Click();
        EXPECT_TRUE(platform::msgboxShown().empty());
    });
}

// Ticking an item is judged at once by the window: one that would make the columns too wide for
// the page is refused, and so is unticking below three items.
TEST_F(ListWindowTest, PrintItemChoiceStaysWithinThePage) {
    struct Case {
        const char* model;
        const char* country;
        bool waist;
        int sum;     // of the items checked after set-up
        int add;     // an unchecked item whose tick is refused
        int remove;  // a checked item whose untick is accepted
    };
    const Case cases[] = {{"OBRU 6.6 DORE", "KOREA", false, 102, 10, 7}, {"QALM 810", "JAPAN", true, 109, 12, 19}};
    // The window is opened anew for each case, after the settings, because the items checked at
    // the start depend on model and country.
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        tfWaistDisplayState = c.waist;
        In_List_Window([&c] {
            FrmMeasureResult_Controls& w = frmMeasureResult;
            // Each box carries its share of the page width as its tag. The sum over the checked
            // ones is what the page limit is held against.
            int sum = 0;
            for (QCheckBox* item : w.chkPrintItem)
                if (item->isChecked()) sum += item->property("tag").toInt();
            EXPECT_EQ(sum, c.sum) << c.model;
            platform::msgboxClearShown();
            // setChecked runs the window's handler before it returns. The box is therefore already
            // unticked again, and its message recorded, when the next line looks.
            w.chkPrintItem[static_cast<size_t>(c.add)]->setChecked(true);
            EXPECT_FALSE(w.chkPrintItem[static_cast<size_t>(c.add)]->isChecked()) << c.model;
            ASSERT_EQ(platform::msgboxShown().size(), 1u);
            // The message names the refused item.
            EXPECT_THAT(platform::msgboxShown()[0].text.toStdString(),
                        HasSubstr(w.chkPrintItem[static_cast<size_t>(c.add)]->text().toStdString()));
            platform::msgboxClearShown();
            // Taking an item away makes the list narrower, so with enough items left it is
            // accepted without a message.
            w.chkPrintItem[static_cast<size_t>(c.remove)]->setChecked(false);
            EXPECT_TRUE(platform::msgboxShown().empty()) << c.model;
        });
    }
    // With three items left, unticking one is undone.
    strSelectMachine = "QALM 610";
    strMultiCountry = "ENGLISH";
    In_List_Window([] {
        FrmMeasureResult_Controls& w = frmMeasureResult;
        // With the flag off the handler does not judge, so all boxes can be cleared although fewer
        // than three remain. It is switched on again before the step under test.
        tfMeasureResultActive = false;  // the program's own changes, not judged
        for (QCheckBox* item : w.chkPrintItem) item->setChecked(false);
        for (const int i : {0, 7, 8}) w.chkPrintItem[static_cast<size_t>(i)]->setChecked(true);
        tfMeasureResultActive = true;
        // The chosen columns and their widths are joined by | in the same order, so the two texts
        // can be read side by side.
        EXPECT_EQ(Select_Grid_Col_For_Print(), "0|7|8");
        EXPECT_EQ(Select_Print_Item_List_Width(), "7|7|7");
        platform::msgboxClearShown();
        // Two items would be left, one fewer than allowed, so the handler ticks the box again.
        w.chkPrintItem[7]->setChecked(false);
        EXPECT_TRUE(w.chkPrintItem[7]->isChecked());
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        EXPECT_THAT(platform::msgboxShown()[0].text.toStdString(), HasSubstr("minimum 3"));
        EXPECT_THAT(platform::msgboxShown()[0].text.toStdString(), HasSubstr("\r\n\r\nWeightItem cannot be deleted."));
    });
}

TEST_F(ListWindowTest, PrintListGoesToTheChosenPrinterWithItsHeaderAndFooter) {
    // The test reads the printed page through an outside program. Without it the text would come
    // back empty, so the test is skipped and not failed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const qint64 member = addMember("00012", "Kim");
    for (int k = 0; k < 3; ++k) addMeasure(member, "00012", "Kim", QDate::currentDate().addDays(-k - 1), "09:00:00");
    const QString pdf = root + "printed.pdf";
    // Takes the place of the printer dialog. It turns the output into a PDF file, and returning
    // true stands for a confirmed choice.
    Choose_List_Printer = [pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    In_List_Window([] {
        cmdPrintMeasureData_Click();  // nothing listed yet: the panel stays parked
        EXPECT_FALSE(frmMeasureResult.picPrintPanel->isVisible());
        Search_Member("00012");
        cmdPrintMeasureData_Click();
        EXPECT_TRUE(frmMeasureResult.picPrintPanel->isVisible());
        EXPECT_FALSE(frmMeasureResult.GridNormalMeasure->isEnabled());
        // Printing asks first, so the OK is queued ahead of the call.
        platform::msgboxQueueAnswer(platform::vbOK);
        cmdPrint_Click();
        cmdHidden_Click();
        EXPECT_FALSE(frmMeasureResult.picPrintPanel->isVisible());
        EXPECT_TRUE(frmMeasureResult.GridNormalMeasure->isEnabled());
    });
    // Read only after the window has closed and the printing is complete.
    const QString text = pdfText(pdf);
    EXPECT_THAT(text.toStdString(), HasSubstr("[BCA Measure Data List]"));
    // The space between title and value depends on how pdftotext lays the line out, so the pattern
    // accepts one or more blanks.
    EXPECT_TRUE(text.contains(QRegularExpression("\\[ID Number\\]\\s+: 00012"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("\\[Member Name\\]\\s+: Kim")));
    EXPECT_THAT(text.toStdString(), HasSubstr("PAGE - 1 / 1 -"));
    // 60.2 is the weight addMeasure gives when none is passed, so it must appear once for each of
    // the three rows.
    EXPECT_EQ(text.count("60.2"), 3);  // the three rows, the checked columns only
    EXPECT_FALSE(text.contains("Index"));
}

// Goes through one save after another in a single window: text files under three names, then the
// worksheet, the workbook, and a name that is only blanks.
TEST_F(ListWindowTest, SaveAsTextAndSpreadsheet) {
    const qint64 member = addMember("00012", "Kim");
    addMeasure(member, "00012", "Kim", QDate::currentDate().addDays(-1), "09:00:00");
    const QString folder = root + "exports/";
    QDir().mkpath(folder);
    // The folder is returned without its closing slash, and the label is expected with it. This
    // shows that the window adds the slash before it joins the file name.
    Choose_Save_Folder = [folder](const QString&, QWidget*) { return folder.chopped(1); };
    In_List_Window([&] {
        FrmMeasureResult_Controls& w = frmMeasureResult;
        Search_Member("00012");
        cmdSaveFile_Click();
        EXPECT_TRUE(QRegularExpression("^\\d{8}_\\d{6}_00012$").match(w.txtFileName->text()).hasMatch())
            << w.txtFileName->text().toStdString();
        EXPECT_EQ(w.lblSaveFilePath->text(), INSTALL_ROOT);
        w.cmdSaveFilePath->click();
        EXPECT_EQ(w.lblSaveFilePath->text(), folder);

        w.optSaveFile[1]->setChecked(true);
        // Sets the name, queues the OK and saves. `w` needs no capture, as it is a reference bound
        // to a global object.
        const auto save = [](const QString& name) {
            w.txtFileName->setText(name);
            platform::msgboxQueueAnswer(platform::vbOK);
            cmdFileSave_Click();
        };
        // "list.txt" keeps its ending. "LIST.TXT" does not match the ending in capitals and is
        // stored as LIST.TXT.txt.
        save("list.txt");
        save("LIST.TXT");
        save("../outside");  // stays a name inside the folder
        EXPECT_TRUE(QFile::exists(folder + "list.txt"));
        EXPECT_FALSE(QFile::exists(folder + "list.txt.txt"));
        EXPECT_TRUE(QFile::exists(folder + "LIST.TXT.txt"));
        EXPECT_TRUE(QFile::exists(folder + "outside.txt"));
        EXPECT_FALSE(QFile::exists(root + "outside.txt"));
        const QString report = QString::fromLatin1(readFile(folder + "list.txt"));
        EXPECT_THAT(report.toStdString(), HasSubstr("Measured Data     Member ID : 00012     Member Name : Kim"));
        EXPECT_THAT(report.toStdString(), ::testing::Not(HasSubstr("Index")));  // hidden columns stay out
        EXPECT_EQ(platform::msgboxShown().back().text, folder + "outside.txt File is created.");

        // The question names the file that is written: the worksheet without the
        // spreadsheet program, the workbook for it.
        const auto question = [] {
            // Returns the first box that offered OK and Cancel, the question before the save, and
            // passes over plain notices. Because it takes the first, the log is cleared before
            // each save whose question is read.
            for (const auto& shown : platform::msgboxShown())
                if (shown.style & platform::vbOKCancel) return shown.text;
            return QString();
        };
        w.optSaveFile[0]->setChecked(true);
        // Without the spreadsheet program the file is .xls; with it, further down, it is .xlsx.
        // ListWindowTest has already marked the program as available, so only this flag decides.
        tfUseMsExcel = false;
        platform::msgboxClearShown();
        save("plain");
        EXPECT_TRUE(QFile::exists(folder + "plain.xls"));
        EXPECT_FALSE(QFile::exists(folder + "plain.xlsx"));
        EXPECT_THAT(question().toStdString(), HasSubstr((folder + "plain.xls").toStdString()));
        EXPECT_THAT(question().toStdString(), ::testing::Not(HasSubstr("plain.xlsx")));
        tfUseMsExcel = true;
        platform::msgboxClearShown();
        save("titled");
        EXPECT_TRUE(QFile::exists(folder + "titled.xlsx"));
        EXPECT_THAT(question().toStdString(), HasSubstr((folder + "titled.xlsx").toStdString()));

        platform::msgboxClearShown();
        // Blanks alone count as no name. The only box shown is the request for one, so nothing was
        // asked or saved.
        w.txtFileName->setText("  ");
        cmdFileSave_Click();
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        EXPECT_EQ(platform::msgboxShown()[0].text, "Input file name.");
        // Closing the panel empties both fields, so an old name or folder is not offered at the
        // next save.
        cmdFileHidden_Click();
        EXPECT_TRUE(w.txtFileName->text().isEmpty());
        EXPECT_TRUE(w.lblSaveFilePath->text().isEmpty());
    });
}

// Opens the settings window three times: cancelled, saved, and without the spreadsheet program.
// After saving, the globals, the trace categories and the stored record must all agree.
TEST_F(ListWindowTest, SettingsWindowStoresTheRouteAndTheTraceFollowsAtOnce) {
    tfUseMsExcel = true;
    // One digit for each trace category, 0 for off. Ticking the first two boxes later turns it
    // into 1100.
    strUseLog = "0000";
    // Opens the option database again on each call, so the values come from what was stored and
    // not from the globals the window also sets.
    const auto stored = [] {
        platform::Database db = Open_Database_File(Manager_Option_DataBase_Path());
        platform::Recordset rs = db.OpenRecordset("SELECT UseMsExcel, UseLog FROM backup_dbfile_option2");
        return std::make_pair(rs.Fields(0).toBool(), rs.Fields(1).toText());
    };
    // Cancel stores nothing.
    In_Settings_Window([] {
        // Had this tick been saved, the text would be 1000, so the unchanged 0000 below shows that
        // Cancel dropped it.
        frmUseExcelObject.chkLogSelect[0]->setChecked(true);
        btnCancel_Click();
    });
    EXPECT_TRUE(tfUseMsExcel);
    EXPECT_EQ(strUseLog, "0000");
    In_Settings_Window([] {
        FrmUseExcelObject_Controls& w = frmUseExcelObject;
        EXPECT_EQ(w.lbInstalledExcel->text(), "Excel is installed in your computer!");
        EXPECT_TRUE(w.optUseExcel[0]->isChecked());
        EXPECT_FALSE(w.fraLogSetup->isVisibleTo(w.form));  // the trace master switch is off
        for (QPushButton* button : w.btnDownloadLink) EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(w.chkLogSelect[3]->isEnabled());
        // Switches from the spreadsheet program to the route without it and ticks two categories,
        // so one save changes both stored columns.
        w.optUseExcel[1]->setChecked(true);
        w.chkLogSelect[0]->setChecked(true);
        w.chkLogSelect[1]->setChecked(true);
        btnSave_Click();
    });
    EXPECT_FALSE(tfUseMsExcel);
    EXPECT_EQ(strUseLog, "1100");
    // The categories are already in force without a restart: the digits of 1100 are split into
    // single values.
    EXPECT_EQ(byteUseLogCategory[0], 1);
    EXPECT_EQ(byteUseLogCategory[1], 1);
    EXPECT_EQ(byteUseLogCategory[2], 0);
    EXPECT_EQ(stored(), std::make_pair(false, QString("1100")));

    // Without the spreadsheet route the stored choice is shown, but cannot be chosen.
    tfExcelAvailable = false;
    tfUseMsExcel = true;
    In_Settings_Window([] {
        FrmUseExcelObject_Controls& w = frmUseExcelObject;
        EXPECT_EQ(w.lbInstalledExcel->text(), "Excel is not installed in your computer!");
        // The stored choice stays visible as checked while the button is disabled, so opening the
        // window does not change the setting by itself.
        EXPECT_TRUE(w.optUseExcel[0]->isChecked());
        EXPECT_FALSE(w.optUseExcel[0]->isEnabled());
    });
}
