// The trend graphs: one graph's points, lines, dates, scale and plates on the
// recording canvas, the pages of three graphs printed and saved, and the graph
// window's item choices, display, printing to PDF and picture files.
#include "history/frm_member_graph.h"
#include "history/member_graph_draw.h"
#include "export_test_support.h"
#include "history_fixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

#include "platform/recording_canvas.h"
#include "platform/vbformat.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

using ::testing::HasSubstr;
using namespace member_graph;

namespace {

// A graph picture of the design size, 14625 x 5340 twips.
constexpr int kGraphPixelsW = 975, kGraphPixelsH = 356;
// In twips, m is 267 and G is 4272. The expected plot area runs from x = 4m = 1068 to W - m =
// 14358, and from y = m = 267 down to H - 3m = 4539. 975 x 356 pixels at 15 twips each give the
// same W and H.
constexpr double W = 14625, H = 5340, m = 0.05 * H, G = H - 4 * m;

// Numbers the date texts d0, d1, d2 and so on, so that Draw can tell from a drawn label which
// point it belongs to. The times stay empty, and the values are rounded to one decimal.
Graph_Data Points(const std::vector<double>& values) {
    Graph_Data d;
    for (size_t k = 0; k < values.size(); ++k) {
        d.dates << QString("d%1").arg(k);
        d.values << platform::vbFormat(values[k], "##0.0");
    }
    return d;
}

// What the tests read back from one drawing: point centres in drawing order, and in dates the
// indexes of the points whose date label was drawn, not the labels themselves.
struct Drawn {
    std::vector<QPointF> centres;
    int redLines = 0;
    std::set<int> dates;
    QStringList texts;
    Graph_Plates plates;
};

// Draws on a canvas in twips, so the recorded coordinates compare directly with W, H, m and G. The
// range is passed apart from the values and nothing here checks that they agree; the caller must
// give a matching pair.
Drawn Draw(int item, const std::vector<double>& values, float maximum, float minimum) {
    platform::RecordingCanvas canvas(kGraphPixelsW, kGraphPixelsH, 96);
    canvas.SetScaleMode(platform::vbTwips);
    Drawn d;
    d.plates = Draw_Trend_Graph(canvas, item, Points(values), maximum, minimum);
    EXPECT_FALSE(canvas.StampedCircles()) << "the graph leaves the canvas's circles as they were";
    for (const platform::CanvasOp& op : canvas.OpsOf(platform::CanvasOp::Ellipse)) {
        d.centres.emplace_back(op.x1, op.y1);
        EXPECT_TRUE(op.stamped) << "a graph's points are stamped";
    }
    // Red picks out the lines that join the points; lines of other colours are left out of the
    // count.
    for (const platform::CanvasOp& op : canvas.OpsOf(platform::CanvasOp::Line))
        if (op.color == platform::vbRed) ++d.redLines;
    d.texts = canvas.Texts();
    for (const QString& t : d.texts)
        if (t.startsWith('d')) d.dates.insert(t.mid(1).toInt());
    return d;
}

// The item choices, names, country and dialog hooks are globals shared with the other tests. They
// are copied in SetUp and put back in TearDown, so a test may change them freely.
class GraphTest : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        keptCountry = strMultiCountry;
        strMultiCountry = "ENGLISH";
        for (size_t i = 0; i < 8; ++i) keptDisplay[i] = *kGraphItems[i].display;
        keptNames = strGraphItemName;
        keptPrinter = Choose_Graph_Printer;
        keptSave = Choose_Graph_Save_File;
        // Fills the first eight names only. The ninth keeps its value, and keptNames holds all
        // nine for TearDown.
        for (size_t i = 0; i < 8; ++i) strGraphItemName[i] = kGraphItems[i].name;
        // Later checks read the last message shown, so messages left by an earlier test must not
        // remain in the list.
        platform::msgboxClearShown();
    }
    void TearDown() override {
        strMultiCountry = keptCountry;
        for (size_t i = 0; i < 8; ++i) *kGraphItems[i].display = keptDisplay[i];
        strGraphItemName = keptNames;
        Choose_Graph_Printer = keptPrinter;
        Choose_Graph_Save_File = keptSave;
        ListWindowTest::TearDown();
    }

    // Writes through the display pointers of kGraphItems, so it changes the global settings
    // themselves. All are cleared first; the list holds indexes from 0 to 7.
    static void Show_Only(std::initializer_list<int> items) {
        for (const Graph_Item& item : kGraphItems) *item.display = false;
        for (int i : items) *kGraphItems[static_cast<size_t>(i)].display = true;
    }

    // The watcher has to exist before the window is shown, and it gets the form through a function
    // so that the form is looked up when needed. Without the ran() check, a window that never
    // opened would skip every expectation in the steps and still pass.
    static void In_Graph_Window(const std::function<void()>& steps) {
        const history_test::While_Shown open([] { return frmMemberGraph.form; }, steps);
        Show_frmMemberGraph();
        EXPECT_TRUE(open.ran()) << "the window did not open";
    }

    // Builds a sheet without drawing any graph. Slots that are not listed keep a null picture and
    // empty plates, and all listed slots share the same plate texts.
    static Graph_Sheet Sheet(std::initializer_list<int> shown) {
        Graph_Sheet sheet{"00005", "Member", "2024/01/01", "2024/12/31", {}, {}, {}, {}};
        for (int i : shown) {
            const size_t k = static_cast<size_t>(i);
            sheet.shown[k] = true;
            sheet.graphs[k] = QImage(kGraphPixelsW, kGraphPixelsH, QImage::Format_RGB32);
            // A new QImage of a given size has undefined pixels until it is filled.
            sheet.graphs[k].fill(Qt::white);
            sheet.maxPlate[k] = "MAX  : 70.0 ";
            sheet.minPlate[k] = "MIN  : 60.0";
        }
        return sheet;
    }

private:
    QString keptCountry;
    std::array<bool, 8> keptDisplay{};
    std::array<QString, 9> keptNames;
    decltype(Choose_Graph_Printer) keptPrinter;
    decltype(Choose_Graph_Save_File) keptSave;
};

}  // namespace

TEST_F(GraphTest, PointsLinesAndDatesByNumberOfMeasurements) {
    struct Case {
        int n;
        std::set<int> dates;
    };
    // Up to ten points each get a date; from eleven on only every seventh does. With 15 points the
    // last one, index 14, gets none although it falls on the step of seven; with 16 points it
    // does.
    const Case cases[] = {
        {1, {0}}, {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {11, {0, 7}}, {15, {0, 7}}, {16, {0, 7, 14}},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        for (int k = 0; k < c.n; ++k) values.push_back(60 + k);
        const Drawn d = Draw(0, values, static_cast<float>(60 + c.n - 1), 60);
        // Stops the test here on a wrong count, because the loop below indexes centres up to n -
        // 1.
        ASSERT_EQ(d.centres.size(), static_cast<size_t>(c.n)) << c.n;
        // Each point stands in the middle of its own column, and the scale reaches 5 beyond the
        // range on both sides. For 11 points the scale is 55 to 75, so the first value, 60, lies
        // at y = 4539 - 5 * 4272 / 20 = 3471.
        const double step = (W - 5 * m) / c.n, bottom = 55, top = 60 + c.n - 1 + 5;
        for (int k = 0; k < c.n; ++k) {
            EXPECT_NEAR(d.centres[k].x(), 4 * m + (k + 0.5) * step, 1e-6) << c.n << " point " << k;
            EXPECT_NEAR(d.centres[k].y(), (H - 3 * m) - (values[k] - bottom) * G / (top - bottom), 1e-3)
                << c.n << " point " << k;
        }
        EXPECT_EQ(d.redLines, c.n - 1) << c.n;
        EXPECT_EQ(d.dates, c.dates) << c.n;
        for (int k = 0; k < c.n; ++k) EXPECT_TRUE(d.texts.contains(platform::vbFormat(values[k], "##0.0"))) << c.n;
    }
    EXPECT_NEAR(Draw(0, {60}, 60, 60).centres[0].x(), 4 * m + (W - 5 * m) / 2, 1e-6) << "one point stands in the middle";
}

TEST_F(GraphTest, PointsOfOneDayShowTheirTimesUnderTheDate) {
    Graph_Data data;
    const char* const dates[] = {"2024/01/01", "2024/01/02", "2024/01/02", "2024/01/02", "2024/01/03"};
    const char* const times[] = {"08:00:00", "09:05:00", "12:30:00", "18:45:00", "07:00:00"};
    // The comma operators keep all three appends inside the loop, so the lists stay equally long
    // and index k means the same point in each.
    for (int k = 0; k < 5; ++k) data.dates << dates[k], data.values << QString::number(60 + k), data.times << times[k];
    platform::RecordingCanvas canvas(kGraphPixelsW, kGraphPixelsH, 96);
    canvas.SetScaleMode(platform::vbTwips);
    Draw_Trend_Graph(canvas, 0, data, 64, 60);
    const std::vector<platform::CanvasOp> texts = canvas.OpsOf(platform::CanvasOp::Text);
    for (int k = 1; k <= 3; ++k) {
        const platform::CanvasOp* date = nullptr;
        // Three points carry the same date text, so the label is found by its place as well: it
        // starts 500 twips left of the point. For k = 1 that is 1068 + 1.5 * 2658 - 500 = 4555.
        for (const platform::CanvasOp& op : texts)
            if (op.text == dates[k] && std::abs(op.x1 - (4 * m + (k + 0.5) * (W - 5 * m) / 5 - 500)) < 1) date = &op;
        const platform::CanvasOp* time = canvas.FindText(times[k]);
        ASSERT_TRUE(date && time) << k;
        EXPECT_GT(time->y1, date->y1) << "the time stands under the date";
        // The middles are compared, not the left edges, because date and time differ in width.
        EXPECT_LT(std::abs(time->device.center().x() - date->device.center().x()), 1.0) << "centred under it";
    }
    for (int k : {0, 4}) EXPECT_EQ(canvas.FindText(times[k]), nullptr) << "a day of one point shows no time";

    // The item query reads the times in the display time format.
    history_test::Add_Measures("00005", "2024-01-01", 3, 0);
    // The period is a single day, so all three rows fall on one date. The query leaves its result
    // in the global varGraphData.
    Get_Data_Member_Measure_Info("00005", "2024/01/01", "2024/01/01", "weight", 0);
    EXPECT_EQ(varGraphData.times, QStringList({"10:00:00", "10:00:00", "10:00:00"}));
}

TEST_F(GraphTest, EqualValuesLieFlatInTheMiddleOfATenUnitScale) {
    const Drawn d = Draw(0, {60, 60, 60}, 60, 60);
    // With no spread the scale is 60 - 5 to 60 + 5, which puts the value at 267 + 2136 = 2403,
    // half way down the plot.
    for (const QPointF& c : d.centres) EXPECT_NEAR(c.y(), m + G / 2, 1e-6);
    for (const char* label : {"65.0", "62.5", "60.0", "57.5", "55.0"}) EXPECT_TRUE(d.texts.contains(label)) << label;
}

TEST_F(GraphTest, PlatesUseTheItemsFormatAndTheCountrysLabels) {
    struct Case {
        const char* country;
        int item;
        float maximum, minimum;
        const char *max, *min;
    };
    // Items 0 and 1 show one decimal, item 6 none and item 7 two. A country without labels of its
    // own gets the English ones.
    const Case cases[] = {
        {"ENGLISH", 6, 1500, 1405, "MAX  : 1500", "MIN  : 1405"},
        {"ENGLISH", 7, 0.95f, 0.8f, "MAX  : 0.95", "MIN  : 0.80"},
        {"ETC COUNTRY", 1, 21.5f, 18, "MAX  : 21.5", "MIN  : 18.0"},
        {"KOREA", 1, 21.5f, 18, "최고  : 21.5", "최저  : 18.0"},
        {"JAPAN", 0, 70, 60, "最大  : 70.0", "最小  : 60.0"},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        // Points rounds 0.95 to one decimal, so a plate reading 0.95 can only come from the
        // maximum passed in, not from the value texts.
        const Drawn d = Draw(c.item, {c.minimum, c.maximum}, c.maximum, c.minimum);
        EXPECT_EQ(d.plates.max, QString::fromUtf8(c.max)) << c.country << " " << c.item;
        EXPECT_EQ(d.plates.min, QString::fromUtf8(c.min)) << c.country << " " << c.item;
    }
}

TEST_F(GraphTest, PagesHoldThreeGraphsEachAsADocumentOfItsOwn) {
    struct Case {
        std::initializer_list<int> shown;
        int pages;
    };
    // The counts 3 and 6 fill their last page exactly and must not start an empty one; 4 and 7 go
    // one graph over and need a further page.
    for (const Case& c : {Case{{0}, 1}, Case{{0, 1, 2}, 1}, Case{{0, 1, 2, 3}, 2}, Case{{0, 1, 2, 3, 4, 5}, 2},
                          Case{{0, 1, 2, 3, 4, 5, 6}, 3}}) {
        platform::RecordingCanvas printer;
        Printer_Setting_For_Graph(printer);
        const Graph_Sheet sheet = Sheet(c.shown);
        // Called once, before the graphs, for the first page. The header count below shows that
        // the printing routine adds the header of each later page itself.
        Head_Member_Info_Graph(printer, sheet, false);
        Real_Print_Measure_Data_Graph(printer, sheet);
        EXPECT_EQ(printer.OpsOf(platform::CanvasOp::EndDoc).size(), static_cast<size_t>(c.pages)) << c.shown.size();
        EXPECT_EQ(printer.Texts().count("[ MEASURE GRAPH ]"), c.pages) << "every page has its header";
        EXPECT_EQ(printer.OpsOf(platform::CanvasOp::Image).size(), c.shown.size());
    }
    platform::RecordingCanvas printer;
    Printer_Setting_For_Graph(printer);
    const Graph_Sheet sheet = Sheet({1, 3, 6, 7});
    Head_Member_Info_Graph(printer, sheet, false);
    Real_Print_Measure_Data_Graph(printer, sheet);
    // Places follow the order of the shown graphs, not their slots: items 1, 3 and 6 fill the
    // first page, and item 7 is the fourth graph.
    const platform::CanvasOp* line = printer.FindText("ITEM  : W.H.R.   MAX  : 70.0   MIN  : 60.0");
    ASSERT_NE(line, nullptr) << printer.Dump().toStdString();
    EXPECT_DOUBLE_EQ(line->y1, 40) << "the fourth graph opens the second page";
    EXPECT_TRUE(line->font.underline);
    const auto images = printer.OpsOf(platform::CanvasOp::Image);
    EXPECT_DOUBLE_EQ(images[1].x1, 8);
    EXPECT_DOUBLE_EQ(images[1].y1, 125);
    const platform::CanvasOp* id = printer.FindText("ID NUM  : 00005 / NAME  : Member");
    ASSERT_NE(id, nullptr);
    EXPECT_DOUBLE_EQ(id->font.size, 11);
}

TEST_F(GraphTest, SavedPagesAreBitmapsNamedFirstAndSecond) {
    const QString folder = root + "pictures/";
    QDir().mkpath(folder);
    // The page prefix goes before the file name, not before the folder, and the name is used as
    // given: no extension is added at this level.
    QStringList files = Real_SaveImage_Measure_Data_Graph(Sheet({0, 1, 2, 3, 4}), "x", folder);
    EXPECT_EQ(files, QStringList({folder + "First_x", folder + "Second_x"}));
    // The format is named because the file name has no extension to tell it.
    const QImage page(folder + "Second_x", "BMP");
    EXPECT_EQ(page.size(), QSize(794, 1123));
    EXPECT_TRUE(readFile(folder + "First_x").startsWith("BM"));
    EXPECT_FALSE(QFile::exists(folder + "Third_x"));
    files = Real_SaveImage_Measure_Data_Graph(Sheet({0, 1, 2, 3, 4, 5, 6, 7}), "y.BMP", folder);
    EXPECT_EQ(files.size(), 3);
    EXPECT_TRUE(QFile::exists(folder + "Third_y.BMP"));
}

TEST_F(GraphTest, WindowOffersTheItemsOfTheCountryAndUnit) {
    strMultiCountry = "JAPAN";
    Show_Only({0, 7});
    In_Graph_Window([] {
        // A widget counts as visible only while its window is shown, so these checks have to run
        // inside the steps.
        EXPECT_FALSE(frmMemberGraph.chkGraph[7]->isVisible());
        EXPECT_FALSE(frmMemberGraph.sstabMeasureDataGraph->isTabVisible(7));
        EXPECT_TRUE(frmMemberGraph.picNodataDisplay->isVisible());
        EXPECT_FALSE(frmMemberGraph.cmdGraphPrint->isEnabled());
    });
    // Show_Only had switched this setting on; opening and closing the window for a country without
    // the item leaves it off.
    EXPECT_FALSE(tfWHRGraphDisplay);

    strMultiCountry = "ENGLISH";
    tfCurrentIsKgLb = true;
    Show_Only({2});
    In_Graph_Window([] {
        EXPECT_FALSE(frmMemberGraph.chkGraph[2]->isEnabled());
        EXPECT_FALSE(frmMemberGraph.chkGraph[2]->isChecked());
    });
    EXPECT_FALSE(tfSLMGraphDisplay) << "a pound member's S.L.M. setting is saved off";
    EXPECT_FALSE(tfMemberGraphActivated);
}

TEST_F(GraphTest, WindowDrawsPrintsToPdfAndSavesPictures) {
    history_test::Add_Measures("00005", "2024-01-01", 12);
    Show_Only({0, 1, 3, 4, 6});
    const QString pdf = root + "graphs.pdf", folder = root + "pictures/";
    QDir().mkpath(folder);
    // Stands in for the printer dialog: it points the printer at a PDF file and returns true, as
    // if the user had accepted.
    Choose_Graph_Printer = [pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    Choose_Graph_Save_File = [folder](const QString&, QWidget*) { return folder + "x"; };
    In_Graph_Window([] {
        FrmMemberGraph_Controls& w = frmMemberGraph;
        w.lblDisplayGraphMemberID->setText("00005");
        w.dtpSearchStartDate->setDate(QDate(2024, 1, 5));
        w.dtpSearchEndDate->setDate(QDate(2024, 1, 4));
        cmdDisplayGraph_Click();
        EXPECT_THAT(platform::msgboxShown().back().text.toStdString(), HasSubstr("Starting date of search period"));
        EXPECT_FALSE(tfGraphDisplayed);

        w.dtpSearchStartDate->setDate(QDate(2023, 1, 1));
        w.dtpSearchEndDate->setDate(QDate(2023, 12, 31));
        cmdDisplayGraph_Click();
        EXPECT_THAT(platform::msgboxShown().back().text.toStdString(),
                    HasSubstr("Search period : 2023/01/01 ~ 2023/12/31"));
        EXPECT_FALSE(tfGraphDisplayed);

        w.dtpSearchStartDate->setDate(QDate(2024, 1, 1));
        w.dtpSearchEndDate->setDate(QDate(2024, 12, 31));
        cmdDisplayGraph_Click();
        // A failed ASSERT leaves only this lambda, not the test, so the file checks after the
        // window would still run.
        ASSERT_TRUE(tfGraphDisplayed);
        EXPECT_TRUE(w.sstabMeasureDataGraph->isVisible());
        EXPECT_FALSE(w.sstabMeasureDataGraph->isTabVisible(2));
        EXPECT_EQ(w.lblDataMaxValue[0]->text(), "MAX  : 61.1");
        EXPECT_EQ(w.lblDataMinValue[0]->text(), "MIN  : 60.0");
        EXPECT_EQ(w.lblDataMaxValue[6]->text(), "MAX  : 000") << "no B.M.R. stored";

        w.chkGraph[5]->setChecked(true);
        EXPECT_FALSE(tfGraphDisplayed) << "the graphs no longer match the choice";
        EXPECT_FALSE(w.cmdGraphPrint->isEnabled());
        w.chkGraph[5]->setChecked(false);
        // The change of choice made the display out of date, so the graphs are drawn again before
        // printing and saving.
        cmdDisplayGraph_Click();

        // The answer must be queued before the click, since the question is asked while the
        // handler runs. Each of the two clicks takes one answer.
        platform::msgboxQueueAnswer(platform::vbOK);
        cmdGraphPrint_Click();
        platform::msgboxQueueAnswer(platform::vbOK);
        cmdSaveImage_Click();
    });
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count('\f'), 2) << "five graphs make two pages";
    EXPECT_TRUE(text.contains("ITEM : M.B.F.") || text.contains("ITEM  : M.B.F.")) << text.toStdString();
    // A name chosen without an extension gets ".BMP".
    EXPECT_EQ(QImage(folder + "First_x.BMP", "BMP").size(), QSize(794, 1123));
    EXPECT_TRUE(QFile::exists(folder + "Second_x.BMP"));
    EXPECT_FALSE(QFile::exists(folder + "Second_x"));
    EXPECT_FALSE(QFile::exists(folder + "Third_x.BMP"));
}

TEST_F(GraphTest, RangeFoundByTheItemQueryEqualsTheRangeQueries) {
    history_test::Add_Measures("00005", "2024-01-01", 12);
    // A Null and a negative value among them; another member's rows outside.
    objTodayMeasureDB.Execute("UPDATE member_data SET pbf_rate = NULL WHERE received_date = '2024-01-03'");
    objTodayMeasureDB.Execute("UPDATE member_data SET pbf_rate = -2.5 WHERE received_date = '2024-01-04'");
    history_test::Add_Measures("00006", "2024-01-01", 3);
    // 99 lies above the first member's weights, so a query that ignored the member number would
    // show it as the maximum.
    objTodayMeasureDB.Execute("UPDATE member_data SET weight = 99 WHERE id_number = '00006'");
    struct Case {
        int item;
        const char* column;
        bool pounds;
        const char* end;
    };
    // Besides both units, the cases cover a column with no stored values, a period that cuts off
    // later rows, and one that ends before it starts and so finds nothing.
    const Case cases[] = {
        {0, "weight", false, "2024/12/31"}, {0, "weight", true, "2024/12/31"}, {1, "pbf_rate", false, "2024/12/31"},
        {6, "bmr", false, "2024/12/31"},    {0, "weight", false, "2024/01/05"}, {0, "weight", false, "2023/12/31"},
    };
    const bool keptUnit = tfCurrentIsKgLb;
    for (const Case& c : cases) {
        tfCurrentIsKgLb = c.pounds;
        const auto byQueries = kGraphItems[static_cast<size_t>(c.item)].mass ? Max_Min_Chart_Data_inch : Max_Min_Chart_Data;
        // Must come before Chart_Range, which can take the range from the rows this query read.
        // The arguments are the same in both calls so that this path is the one compared.
        Get_Data_Member_Measure_Info("00005", "2024/01/01", c.end, c.column, static_cast<int16_t>(c.item));
        const Graph_Range range = Chart_Range("00005", "2024/01/01", c.end, c.column, static_cast<int16_t>(c.item));
        // Exact float equality is intended: both ways must give the same number, not merely a
        // close one.
        EXPECT_EQ(range.maximum, byQueries("00005", "2024/01/01", c.end, c.column, true, 0)) << c.column << " " << c.end;
        EXPECT_EQ(range.minimum, byQueries("00005", "2024/01/01", c.end, c.column, false, 0)) << c.column << " " << c.end;
    }
    // A text in a number column orders as the database orders it: the range queries decide.
    objTodayMeasureDB.Execute(
        "UPDATE member_data SET weight = 'x1' WHERE id_number = '00005' AND received_date = '2024-01-02'");
    tfCurrentIsKgLb = false;
    Get_Data_Member_Measure_Info("00005", "2024/01/01", "2024/12/31", "weight", 0);
    const Graph_Range texts = Chart_Range("00005", "2024/01/01", "2024/12/31", "weight", 0);
    EXPECT_EQ(texts.maximum, Max_Min_Chart_Data_inch("00005", "2024/01/01", "2024/12/31", "weight", true, 0));
    EXPECT_EQ(texts.minimum, 60.0f);
    // The range of other rows than the last item query read: asked of the database.
    EXPECT_EQ(Chart_Range("00006", "2024/01/01", "2024/12/31", "weight", 0).maximum, 99.0f);
    // Reached even when a check above fails, because EXPECT does not end the test.
    tfCurrentIsKgLb = keptUnit;
}
