// The pictures drawn by code that are not A4 pages: the kind itself on a small
// table (size, fields, lines, scales, captions, the grey files), and the growth
// charts of the children's sheet, whose pixel geometry the sheet draws on: the
// percentile rows and history columns of the plot, and clear fields where the
// sheet prints its headers, dates and explanation lines.
#include "drawn_picture.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString kShipped = QStringLiteral(TORVANEL_BUILD_DATAFILE "/");

QString plain(const QString&, const QString&, const QString& text) { return text; }

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
bool greysOnly(const QImage& image, int step, int tolerance) {
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qGreen(c)) > tolerance || std::abs(qGreen(c) - qBlue(c)) > tolerance) return false;
        }
    return true;
}

const picgen::Drawn_Picture* picture(const char* name) {
    for (const picgen::Drawn_Picture* p : picgen::Drawn_Pictures())
        if (QLatin1String(p->name) == QLatin1String(name)) return p;
    return nullptr;
}

}  // namespace

TEST(DrawnPictures, ATableDrawsItsFieldsLinesScalesAndCaptions) {
    static constexpr picgen::Drawn_Mark marks[] = {{10, "5"}, {16, nullptr}};
    static constexpr picgen::Drawn_Fill fills[] = {{0, 0, 60, 30, {200, 230, 200}}};
    static constexpr picgen::Drawn_Line lines[] = {{2, 4, 57, 4, {200, 0, 0}}, {50, 6, 50, 20, {0, 0, 200}, 3}};
    static constexpr picgen::Drawn_Scale scales[] = {{.vertical = true, .line = 30, .from = 8, .to = 20,
                                                      .markLength = 3, .marks = marks, .colour = {0, 0, 0},
                                                      .gridTo = 45, .gridColour = {0, 150, 0}}};
    static constexpr picgen::Drawn_Text texts[] = {
        {2, 20, "left", "INI_TEST/strCaption", "Caption", 6, false, {0, 0, 0}}};
    static constexpr picgen::Drawn_File files[] = {{"T.JPG"}, {"T_BLACK.JPG", true}};
    static constexpr picgen::Drawn_Picture table{.name = "T", .width = 60, .height = 30, .files = files,
                                                 .fills = fills, .lines = lines, .scales = scales, .texts = texts,
                                                 .editions = "KOREA JAPAN"};
    QSet<QString> asked;
    const picgen::Caption_Lookup lookup = [&](const QString& section, const QString& key, const QString& text) {
        asked << section + "/" + key;
        return text;
    };
    const QImage colour = picgen::Draw_Drawn_Picture(table, false, "KOREA", lookup);
    ASSERT_EQ(colour.size(), QSize(60, 30));
    EXPECT_TRUE(asked.contains("INI_TEST/strCaption"));
    // A one-pixel line covers the row it names, no more.
    EXPECT_TRUE(near(colour.pixel(20, 4), qRgb(200, 0, 0), 40));
    EXPECT_TRUE(near(colour.pixel(20, 3), qRgb(200, 230, 200), 8));
    EXPECT_TRUE(near(colour.pixel(20, 5), qRgb(200, 230, 200), 8));
    EXPECT_TRUE(near(colour.pixel(50, 12), qRgb(0, 0, 200), 40));  // three pixels wide
    EXPECT_TRUE(near(colour.pixel(51, 12), qRgb(0, 0, 200), 40));
    // The scale: its line, a mark left of it on each row, the grid to x 45.
    EXPECT_TRUE(near(colour.pixel(30, 14), qRgb(0, 0, 0), 40));
    EXPECT_TRUE(near(colour.pixel(28, 10), qRgb(0, 0, 0), 40));
    EXPECT_TRUE(near(colour.pixel(28, 16), qRgb(0, 0, 0), 40));
    EXPECT_TRUE(near(colour.pixel(40, 16), qRgb(0, 150, 0), 40));
    EXPECT_TRUE(near(colour.pixel(40, 13), qRgb(200, 230, 200), 8));
    // The label "5" stands left of its mark, around its row.
    bool inked = false;
    for (int x = 15; x < 27; ++x)
        for (int y = 5; y < 16; ++y) inked = inked || qGray(colour.pixel(x, y)) < 120;
    EXPECT_TRUE(inked);
    EXPECT_TRUE(greysOnly(picgen::Draw_Drawn_Picture(table, true, "KOREA", plain), 1, 2));
    EXPECT_TRUE(picgen::Drawn_Picture_In_Edition(table, "JAPAN"));
    EXPECT_FALSE(picgen::Drawn_Picture_In_Edition(table, "ENGLISH"));
}

// The growth chart's plot: percentile p on the row the sheet draws it at, 0 on
// row 194, each band of ten 13 rows high with its upper edge at 182 - 13k.
int percentRow(int p) { return p == 0 ? 194 : 182 - 13 * (p / 10 - 1); }

TEST(DrawnPictures, TheGrowthChartsHaveTheGeometryTheChildrensSheetDrawsOn) {
    for (const char* name : {"KIDS_MAN", "KIDS_WOMAN"}) {
        SCOPED_TRACE(name);
        const picgen::Drawn_Picture* chart = picture(name);
        ASSERT_NE(chart, nullptr);
        const QImage image = picgen::Draw_Drawn_Picture(*chart, false, "ENGLISH", plain);
        ASSERT_EQ(image.size(), QSize(1120, 352));  // 16800 x 5280 twips at 15 twips a pixel
        const QRgb plot = image.pixel(1000, 186);
        EXPECT_TRUE(near(plot, qRgb(255, 255, 255), 4));
        // A grid line on the row of every tenth percentile, with a mark left of the scale.
        EXPECT_EQ(percentRow(10), 182);
        EXPECT_EQ(percentRow(50), 130);
        EXPECT_EQ(percentRow(100), 65);
        for (int p = 0; p <= 100; p += 10) {
            SCOPED_TRACE(p);
            const int row = percentRow(p);
            EXPECT_FALSE(near(image.pixel(1000, row), plot, 10));
            EXPECT_TRUE(near(image.pixel(1000, row + 4), plot, 4));
            EXPECT_LT(qGray(image.pixel(762, row)), 140);
        }
        // A line on each history column, newest first (979, not 977).
        for (int x : {785, 833, 881, 929, 979, 1025}) {
            SCOPED_TRACE(x);
            EXPECT_FALSE(near(image.pixel(x, 123), plot, 10));
            EXPECT_TRUE(near(image.pixel(x + 4, 123), plot, 4));
        }
        EXPECT_TRUE(near(image.pixel(977, 123), plot, 4));
        // Clear fields for what the sheet prints: the two percentile headers from
        // x 227 and 597 at y 27 (up to "More than 97%" in 12 points), the dates
        // from x 764 at y 220, and the explanation lines from x 755 at y 250 to 310.
        const struct {
            int x1, y1, x2, y2;
        } clear[] = {{227, 27, 390, 47}, {597, 27, 738, 47}, {766, 220, 1048, 233}, {755, 250, 1108, 330}};
        for (const auto& c : clear) {
            SCOPED_TRACE(c.x1);
            const QRgb ground = image.pixel(c.x1, c.y1);
            for (int y = c.y1; y <= c.y2; ++y)
                for (int x = c.x1; x <= c.x2; ++x) ASSERT_TRUE(near(image.pixel(x, y), ground, 3)) << x << "," << y;
        }
    }
}

// Both pictures of a child's chart have the panel the analyser places its points
// on: a height chart (x 78 - 334) and a weight chart (x 404 - 660), a grid line
// every year (16 pixels from age 2) and every 10 cm or kg (20 pixels up from
// row 296, 80 cm and 0 kg), the rows and columns of the labelled ones marked
// outside the grid, where their labels stand.
TEST(DrawnPictures, TheChildsChartsHaveAHeightAndAWeightChartOverTheAge) {
    for (const char* name : {"KIDS_MAN", "KIDS_WOMAN", "OMRE KIDS MAN LINE", "OMRE KIDS WOMAN LINE"}) {
        SCOPED_TRACE(name);
        const picgen::Drawn_Picture* chart = picture(name);
        ASSERT_NE(chart, nullptr);
        const QImage image = picgen::Draw_Drawn_Picture(*chart, false, "ENGLISH", plain);
        for (const int left : {78, 404}) {
            SCOPED_TRACE(left);
            const QRgb ground = image.pixel(left + 8, 86);
            EXPECT_TRUE(near(ground, qRgb(255, 255, 255), 4));
            for (int row = 76; row <= 296; row += 20) {
                EXPECT_FALSE(near(image.pixel(left + 8, row), ground, 10)) << row;
                EXPECT_TRUE(near(image.pixel(left + 8, row + 3), ground, 4)) << row;
                EXPECT_LT(qGray(image.pixel(left - 2, row)), 140) << row;  // the scale's mark
            }
            for (int column = left; column <= left + 256; column += 16) {
                EXPECT_FALSE(near(image.pixel(column, 86), ground, 10)) << column;
                EXPECT_TRUE(near(image.pixel(column + 3, 86), ground, 4)) << column;
                EXPECT_LT(qGray(image.pixel(column, 298)), 140) << column;
            }
        }
    }
}

// Each edition ships one chart a sex; where the sheet prints no explanation lines
// (JAPAN, ETC COUNTRY) the chart has no box for them, which would stand empty.
TEST(DrawnPictures, EachEditionShipsOneChartASexWithABoxForTheExplanationWhereItIsPrinted) {
    const struct {
        const char* country;
        bool box;
    } editions[] = {{"KOREA", true}, {"ENGLISH", true}, {"CHINA", true}, {"GERMAN", true},
                    {"JAPAN", false}, {"ETC COUNTRY", false}};
    for (const auto& e : editions)
        for (const char* file : {"KIDS_MAN.JPG", "KIDS_WOMAN.JPG"}) {
            SCOPED_TRACE(std::string(e.country) + " " + file);
            std::vector<const picgen::Drawn_Picture*> shipped;
            for (const picgen::Drawn_Picture* p : picgen::Drawn_Pictures())
                if (picgen::Drawn_Picture_In_Edition(*p, e.country) && QLatin1String(p->files[0].name) == file)
                    shipped.push_back(p);
            ASSERT_EQ(shipped.size(), 1u);
            const QImage image = picgen::Draw_Drawn_Picture(*shipped[0], false, e.country, plain);
            EXPECT_EQ(!near(image.pixel(930, 290), qRgb(255, 255, 255), 4), e.box);
            EXPECT_EQ(!near(image.pixel(748, 290), qRgb(255, 255, 255), 4), e.box);
        }
}

TEST(DrawnPictures, TheBuildShipsEachGrowthChartForScreenColourBlackAndPrePrintedPaper) {
    for (const char* name : {"KIDS_MAN", "KIDS_WOMAN"}) {
        for (const char* variant : {"", "_BLACK", "_EXCLUSIVE"}) {
            const QString file = QString(name) + variant + ".JPG";
            SCOPED_TRACE(file.toStdString());
            const QImage image(kShipped + file);
            ASSERT_EQ(image.size(), QSize(1120, 352));
            EXPECT_EQ(greysOnly(image, 5, 3), *variant != '\0');
        }
    }
}

TEST(DrawnPictures, TheChildrensMarksAreTwoMillimetreSquaresWithTheirSign) {
    // The star is red at its centre and white in its corners; the ohm sign dark on white.
    const struct {
        const char* name;
        const char* file;
        QPoint ink;
    } marks[] = {{"KIDS STAR MARK", "KIDS STAR MARK.JPG", {8, 8}}, {"OHM_Mark", "OHM_Mark.jpg", {8, 8}}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.name);
        const picgen::Drawn_Picture* mark = picture(m.name);
        ASSERT_NE(mark, nullptr);
        const QImage image = picgen::Draw_Drawn_Picture(*mark, false, "ENGLISH", plain);
        ASSERT_EQ(image.size(), QSize(16, 16));  // 2 x 2 mm at 96 dpi
        EXPECT_TRUE(near(image.pixel(0, 0), qRgb(255, 255, 255), 4));
        EXPECT_TRUE(near(image.pixel(15, 15), qRgb(255, 255, 255), 4));
        int inked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) inked += qGray(image.pixel(x, y)) < 200;
        EXPECT_GT(inked, 12);
        EXPECT_EQ(QImage(kShipped + m.file).size(), QSize(16, 16));
    }
    const QImage star = picgen::Draw_Drawn_Picture(*picture("KIDS STAR MARK"), false, "ENGLISH", plain);
    EXPECT_GT(qRed(star.pixel(8, 3)), qGreen(star.pixel(8, 3)) + 60);
}

TEST(DrawnPictures, TheOmreChildrensChartsAreTheChartPanelOnTheNarrowerCanvas) {
    for (const char* name : {"OMRE KIDS MAN LINE", "OMRE KIDS WOMAN LINE"}) {
        SCOPED_TRACE(name);
        const picgen::Drawn_Picture* chart = picture(name);
        ASSERT_NE(chart, nullptr);
        // 10260 x 5280 twips at 15 twips a pixel, shipped in colour only.
        const QImage image(kShipped + name + ".JPG");
        ASSERT_EQ(image.size(), QSize(684, 352));
        EXPECT_FALSE(greysOnly(image, 5, 3));
        // The panel's frame closes inside the picture, and its grid rows reach it.
        EXPECT_LT(qGray(image.pixel(674, 200)), 140);
        EXPECT_FALSE(near(image.pixel(508, 136), image.pixel(508, 146), 10));
        // The percentile headers have their clear field after the captions.
        const QRgb ground = image.pixel(227, 27);
        for (int x = 227; x <= 390; x += 3) ASSERT_TRUE(near(image.pixel(x, 40), ground, 3)) << x;
    }
}
