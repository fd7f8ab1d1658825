// The growth chart of the children's sheet on a recording chart in pixels: the
// rows of the percentiles, the bands of the headers, the history of up to six
// children's measurements newest first, the record set put back, and the printed
// chart kept as "MAKE RUNO.JPG" and pasted on paper.
#include "kids_fixture.h"

#include "foundation/folders.h"
#include "platform/dao.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/kids/kids_sections.h"

#include <QFile>

#include <algorithm>
#include <QLineF>
#include <QRectF>

using namespace ModResultPrintRuno;
using namespace ModResultPrintRunoReal;
using F = RUNO_Field;

namespace {

class KidsGrowthChart : public KidsFixture {
protected:
    void TearDown() override {
        frmMemberResultPage.imgKidsJPGConvertBox = QImage();
        tfResultPaperNormal = savedPaper;
        KidsFixture::TearDown();
    }
    // The centres of the height dots (circles) drawn on the chart.
    static std::vector<QPointF> dots(const platform::RecordingCanvas& c) {
        std::vector<QPointF> points;
        for (const platform::CanvasOp& op : c.OpsOf(platform::CanvasOp::Ellipse)) points.emplace_back(op.x1, op.y1);
        return points;
    }
    bool savedPaper = tfResultPaperNormal;
};

}  // namespace

TEST(KidsGrowthRows, PercentileRowsOfTheHistoryPlot) {
    const std::pair<float, int> cases[] = {{0, 194},  {1, 193},   {9, 185},  {10, 182}, {11, 180}, {50, 130},
                                           {51, 128}, {97, 70},   {99, 68},  {100, 65}, {-1, 0},   {101, 0}};
    for (const auto& [p, row] : cases) EXPECT_EQ(Get_YPosition_Height_And_Weight(p), row) << p;
    // A stored rank in tenths: 1 to 9 count as 1 %, the rest is cut.
    const std::pair<float, int> ranks[] = {{0, 0}, {5, 1}, {503, 50}, {969, 96}, {970, 97}, {999, 99}};
    for (const auto& [stored, p] : ranks) EXPECT_EQ(Kids_Percentile_Of(stored), p) << stored;
}

TEST_F(KidsGrowthChart, HeadersAndLabelsByBand) {
    struct Case {
        const char* country;
        double height, weight;
        std::vector<Mark> marks;
    } cases[] = {
        // 970 upper band at x 227; 969 middle (96 %) at x 637.
        {"KOREA", 970, 969, {{QString::fromUtf8("97%이상"), 227, 27}, {"96%", 637, 27}, {QString::fromUtf8("97%↑"), 791, 72}}},
        {"ENGLISH", 5, 503, {{"Less than 3%", 227, 27}, {"50%", 637, 27}}},
        {"JAPAN", 5, 503, {{"50%", 637, 27}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure(child({{"height_for_runo", c.height}, {"weight_for_runo", c.weight}}));
        Runo_Height_Weight_Graph_Draw(rs);
        expectTexts(chart, c.marks);
    }
    // ENGLISH: the lower band's label over its point on the plot's last row (under it,
    // it would stand on the axis), its down arrow's three strokes 17 pixels right of it.
    strMultiCountry = "ENGLISH";
    member = addMember("000628");  // one measurement: no history lines
    platform::Recordset rs = newMeasure(child({{"height_for_runo", 5}, {"weight_for_runo", 503}}));
    Runo_Height_Weight_Graph_Draw(rs);
    const platform::CanvasOp* low = chart.FindText("3%");
    ASSERT_NE(low, nullptr);
    EXPECT_DOUBLE_EQ(low->x1, 791);
    EXPECT_LT(low->y1 + chart.TextHeight("3%"), Get_YPosition_Height_And_Weight(1));
    const auto lines = chart.OpsOf(platform::CanvasOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 808);
    EXPECT_NEAR(lines[0].y1, low->y1 + 2, 0.01);
    EXPECT_NEAR(lines[0].y2, low->y1 + 12, 0.01);
    ASSERT_NE(chart.FindText("In weight, you are the 50th out of"), nullptr);
    EXPECT_EQ(field(F::height_for_runo), padded("5"));
    EXPECT_EQ(field(F::weight_for_runo), padded("503"));
}

TEST_F(KidsGrowthChart, EightChildrensRowsShowTheNewestSixAndAdultRowsAreSkipped) {
    for (int i = 0; i < 8; ++i) {
        addRow(child({{"height_for_runo", 100 + 10 * i}, {"weight_for_runo", 500}}));
        if (i == 5) addRow(child({{"height_for_runo", 700}, {"weight_for_runo", 700}, {"height_xposition_for_runo", 0}}));
    }
    clearCanvases();
    platform::Recordset rs = measures(member);
    const int newest = rs.AbsolutePosition();
    Runo_Height_Weight_Graph_Draw(rs);
    // The newest (17 %) first at x 785; the adult row between uses no column.
    const auto points = dots(chart);
    const double columns[] = {785, 833, 881, 929, 979, 1025};
    const int percents[] = {17, 16, 15, 14, 13, 12};
    ASSERT_EQ(points.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(points[i].x(), columns[i]);
        EXPECT_DOUBLE_EQ(points[i].y(), Get_YPosition_Height_And_Weight(static_cast<float>(percents[i])));
    }
    const auto squares = chart.OpsOf(platform::CanvasOp::FilledBox);
    EXPECT_EQ(std::count_if(squares.begin(), squares.end(), [](const auto& op) { return op.color != platform::vbWhite; }), 6);
    // The sections after the chart read the newest measurement again.
    EXPECT_EQ(rs.AbsolutePosition(), newest);
    // Both values 0: the fields "0" and nothing drawn.
    rs = newMeasure(child({{"height_for_runo", QVariant()}, {"weight_for_runo", 0}}));
    Runo_Height_Weight_Graph_Draw(rs);
    EXPECT_TRUE(chart.Ops().empty() || chart.OpsOf(platform::CanvasOp::Text).empty());
    EXPECT_EQ(field(F::height_for_runo), padded("0"));
}

TEST_F(KidsGrowthChart, TheHistoryLabelsStandClearOfTheLinesThePointsAndEachOther) {
    // Ranks close together, each line to the next column running where a label
    // would stand below right of its point; and ranks at the bands' ends, whose
    // lines cross the plot and whose labels would stand on the axis and the edge.
    // Every label comes after every line, on a white ground over its ink that no
    // line or point reaches, inside the plot.
    const std::vector<std::pair<int, int>> close = {{471, 560}, {430, 585}, {455, 522}, {503, 614}};  // oldest first
    const std::vector<std::pair<int, int>> extreme = {{5, 980}, {980, 5}, {503, 503}, {5, 980}, {960, 5}, {990, 5}};
    for (const auto* ranks : {&close, &extreme}) {
        SCOPED_TRACE(ranks == &close ? "close ranks" : "ranks at the ends");
        member = addMember(ranks == &close ? "000701" : "000702");
        for (const auto& [height, weight] : *ranks) addRow(child({{"height_for_runo", height}, {"weight_for_runo", weight}}));
        clearCanvases();
        platform::Recordset rs = measures(member);
        Runo_Height_Weight_Graph_Draw(rs);
        const std::vector<platform::CanvasOp>& ops = chart.Ops();
        std::vector<QLineF> history;
        std::vector<QPointF> points;
        size_t lastLine = 0;
        for (size_t i = 0; i < ops.size(); ++i) {
            const platform::CanvasOp& op = ops[i];
            if (op.kind == platform::CanvasOp::Line && op.x1 >= 780 && op.x2 - op.x1 > 20) {
                history.emplace_back(op.x1, op.y1, op.x2, op.y2);
                lastLine = i;
            }
            if (op.kind == platform::CanvasOp::Ellipse) points.emplace_back(op.x1, op.y1);
            if (op.kind == platform::CanvasOp::FilledBox && op.x1 >= 780 && op.color != platform::vbWhite)
                points.emplace_back((op.x1 + op.x2) / 2, (op.y1 + op.y2) / 2);
        }
        ASSERT_EQ(history.size(), 2 * (ranks->size() - 1));
        std::vector<QRectF> grounds;
        for (size_t i = 1; i < ops.size(); ++i) {
            const platform::CanvasOp& op = ops[i];
            if (op.kind != platform::CanvasOp::Text || op.x1 < 760 || op.y1 < 40 || op.y1 > 210) continue;
            SCOPED_TRACE(op.text.toStdString() + " at " + std::to_string(op.x1) + ", " + std::to_string(op.y1));
            EXPECT_GT(i, lastLine);
            // (a filled box without an outline, whose pen would reach past it into the lines)
            const platform::CanvasOp& ground = ops[i - 1];
            ASSERT_EQ(ground.kind, platform::CanvasOp::FilledBox);
            EXPECT_EQ(ground.color, platform::vbWhite);
            const QRectF box = QRectF(QPointF(ground.x1, ground.y1), QPointF(ground.x2, ground.y2)).normalized();
            EXPECT_TRUE(QRectF(765, 60, 280, 140).contains(box)) << box.x() << " " << box.y();
            for (const QLineF& l : history)
                for (int k = 0; k <= 100; ++k) EXPECT_FALSE(box.contains(l.pointAt(k / 100.0))) << l.x1() << " " << l.y1();
            for (const QPointF& p : points) EXPECT_FALSE(box.adjusted(-2, -2, 2, 2).contains(p)) << p.x() << " " << p.y();
            for (const QRectF& other : grounds) EXPECT_FALSE(other.intersects(box));
            grounds.push_back(box);
        }
        EXPECT_EQ(grounds.size(), 2 * ranks->size());
    }
}

TEST_F(KidsGrowthChart, ScreenPastesTheChartAndPaperKeepsItAsMakeRuno) {
    platform::Recordset rs = newMeasure(child({{"height_for_runo", 503}, {"weight_for_runo", 503},
                                               {"weight_xposition_for_runo", 420}, {"weight_yposition_for_runo", 160}}));
    PicTure_Print_Kids_Line(rs);
    // The analyser's two points, then the history's dot.
    const auto points = dots(chart);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], QPointF(300, 150));
    EXPECT_EQ(points[1], QPointF(420, 160));
    const auto pasted = page1.OpsOf(platform::CanvasOp::Image);
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(QRectF(QPointF(pasted[0].x1, pasted[0].y1), QPointF(pasted[0].x2, pasted[0].y2)),
              QRectF(5, 227.5, 199.5, 62));
    // Before any print the screen paste has nothing to paint.
    Load_Make_JPG_For_Kids();
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Image).size(), 1u);

    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain);
        tfResultPaperNormal = plain;
        printer.Clear();
        QFile::remove(Kids_Make_Runo_Path());
        REAL_PicTure_Print_Kids_Line(rs);
        EXPECT_TRUE(QFile::exists(Kids_Make_Runo_Path()));
        REAL_Load_Make_JPG_For_Kids();
        const auto printed = printer.OpsOf(platform::CanvasOp::Image);
        ASSERT_EQ(printed.size(), 1u);
        const QRectF expected = plain ? QRectF(5, 227.5, 199.5, 62) : QRectF(7, 226.5, 195, 58);
        EXPECT_EQ(QRectF(QPointF(printed[0].x1, printed[0].y1), QPointF(printed[0].x2, printed[0].y2)), expected);
    }
    // After a print the screen paste paints the printed chart.
    page1.Clear();
    Load_Make_JPG_For_Kids();
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Image).size(), 1u);
    // Never while an export draws.
    page1.Clear();
    tfResultDrawForInterface = true;
    Load_Make_JPG_For_Kids();
    EXPECT_TRUE(page1.OpsOf(platform::CanvasOp::Image).empty());
}

// The explanation lines of every country end inside the picture's box (x 1112),
// the long German sentences of the middle band in a smaller size.
TEST_F(KidsGrowthChart, ExplanationLinesEndInsideTheirBox) {
    const struct {
        const char* country;
        double height, weight;
        bool smaller;  // too wide at 12 points whatever the measure
    } cases[] = {{"GERMAN", 503, 612, true}, {"GERMAN", 970, 5, false}, {"ENGLISH", 503, 612, false},
                 {"KOREA", 503, 612, false}, {"CHINA", 503, 612, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.country).arg(c.height).toStdString());
        strMultiCountry = c.country;
        chart.Clear();
        member = addMember(QString("E%1").arg(++day));
        platform::Recordset rs = newMeasure(child({{"height_for_runo", c.height}, {"weight_for_runo", c.weight}}));
        Runo_Height_Weight_Graph_Draw(rs);
        int lines = 0;
        for (const platform::CanvasOp& op : chart.OpsOf(platform::CanvasOp::Text)) {
            if (op.y1 < 250 || op.text.isEmpty()) continue;
            ++lines;
            chart.SetFontSize(op.font.size);
            EXPECT_LE(op.x1 + chart.TextWidth(op.text), 1108.01) << op.text.toStdString();
            EXPECT_GE(op.font.size, 7);
            if (c.smaller) EXPECT_LT(op.font.size, 12) << op.text.toStdString();
        }
        EXPECT_GE(lines, 2);
    }
}

TEST_F(KidsGrowthChart, SentencesAndTheTwoLabelsOfOnePoint) {
    struct Case {
        const char* country;
        double height, weight;
        std::vector<Mark> marks;
        int texts;  // every text the chart prints
    } cases[] = {
        // 22th, as the sheet writes every ordinal.
        {"ENGLISH", 225, 229, {{"In height, you are the 22th out of", 755, 250},
                               {"your 100 peers in order from shortest to tallest.", 763, 270}}, 9},
        {"GERMAN", 970, 5, {{"mehr als 97 %", 227, 27}, {"weniger als 3 %", 597, 27},
                            {QString::fromUtf8("Ihr Höhe fällt aus 97. unter "), 755, 250}}, 9},
        {"CHINA", 5, 5, {{QString::fromUtf8("身高从小到大排列时处于03位之前。 "), 755, 270}}, 9},
        // JAPAN: the header of the middle band only and empty explanation lines: a header, the date, two labels.
        {"JAPAN", 970, 503, {{"50%", 637, 27}, {QString::fromUtf8("97%↑"), 791, 72}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        member = addMember(QString("C%1").arg(day));
        platform::Recordset rs = newMeasure(child({{"height_for_runo", c.height}, {"weight_for_runo", c.weight}}));
        Runo_Height_Weight_Graph_Draw(rs);
        expectTexts(chart, c.marks);
        EXPECT_EQ(chart.OpsOf(platform::CanvasOp::Text).size(), static_cast<size_t>(c.texts)) << chart.Dump().toStdString();
    }
    // The height's and the weight's label of one point, on one row, on rows closer
    // than a label's height and far apart: beside the point, neither over the other.
    strMultiCountry = "ENGLISH";
    const std::pair<double, double> ranks[] = {{225, 229}, {530, 490}, {490, 530}, {800, 200}, {5, 5}};
    for (const auto& [height, weight] : ranks) {
        SCOPED_TRACE(std::to_string(height) + " " + std::to_string(weight));
        member = addMember(QString("N%1-%2").arg(height).arg(weight));
        platform::Recordset rs = newMeasure(child({{"height_for_runo", height}, {"weight_for_runo", weight}}));
        Runo_Height_Weight_Graph_Draw(rs);
        std::vector<QRectF> grounds;
        const std::vector<platform::CanvasOp>& ops = chart.Ops();
        for (size_t i = 1; i < ops.size(); ++i)
            if (ops[i].kind == platform::CanvasOp::Text && ops[i].x1 > 760 && ops[i].y1 > 40 && ops[i].y1 < 210 &&
                ops[i - 1].kind == platform::CanvasOp::FilledBox && ops[i - 1].color == platform::vbWhite)
                grounds.push_back(QRectF(QPointF(ops[i - 1].x1, ops[i - 1].y1), QPointF(ops[i - 1].x2, ops[i - 1].y2)).normalized());
        ASSERT_EQ(grounds.size(), 2u) << chart.Dump().toStdString();
        EXPECT_FALSE(grounds[0].intersects(grounds[1]));
        for (const QRectF& g : grounds) {
            EXPECT_TRUE(QRectF(765, 60, 280, 140).contains(g)) << g.x() << " " << g.y();
            EXPECT_LT(std::abs(g.center().x() - 785), 40);
        }
    }
}
