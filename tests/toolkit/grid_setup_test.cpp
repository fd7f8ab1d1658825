// Grid styles by country, the three result grids with their column layouts, and
// the row helpers of the lists.
#include "toolkit_fixture.h"

#include "database/grid_setup.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

using platform::FlexGrid;

namespace {

// Checks the look, column layout and row helpers of the grids against tables of expected values.
// The style and layout functions take just the grid and read country, machine model, ID length and
// member flags from globals, so each case assigns those before the call and then reads fonts,
// colours and column widths back from the grid. The row helpers are tried on small grids filled by
// hand. The last test makes many changes to one grid and compares the indexed lookups with plain
// walks over the same cells.
class GridSetupTest : public ToolkitFixture {
protected:
    // A grid much narrower than its columns, so the last column is not widened.
    static void narrow(FlexGrid& grid) { grid.resize(40, 100); }
};

// Widths are in twips, and a hidden column reads as 0, so one list shows both the sizes and which
// columns are left out.
std::vector<int> widths(const FlexGrid& grid) {
    std::vector<int> out;
    for (int c = 0; c < grid.Cols(); ++c) out.push_back(grid.ColWidth(c));
    return out;
}

}  // namespace

// A country outside the table, such as FRANCE, gets 굴림, while "ETC COUNTRY" keeps the family the
// grid had. ENGLISH is the one row that is not bold.
TEST_F(GridSetupTest, ListStyleFontByCountry) {
    struct Case {
        const char* country;
        const char* font;  // nullptr: the design font stays
        int charset;
        bool bold;
    } cases[] = {
        {"KOREA", "굴림", 0, true},
        {"ENGLISH", "MS Sans Serif", 0, false},
        {"GERMAN", "Times New Roman", 0, true},
        {"JAPAN", "ＭＳ Ｐゴシック", 128, true},
        {"CHINA", "Simsun", 134, true},
        {"ETC COUNTRY", nullptr, 0, true},
        {"FRANCE", "굴림", 0, true},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        FlexGrid grid;
        // Starts at 9 points and not bold, so the 12 points and the bold checked below must come
        // from the style, even where the family stays.
        QFont design("DejaVu Sans", 9);
        grid.setFont(design);
        GridControl_Setting(&grid);
        EXPECT_EQ(grid.font().family(), c.font ? QString::fromUtf8(c.font) : QString("DejaVu Sans")) << c.country;
        EXPECT_EQ(platform::fontCharset(&grid), c.charset) << c.country;
        EXPECT_EQ(grid.font().pointSize(), 12) << c.country;
        EXPECT_EQ(grid.font().bold(), c.bold) << c.country;
    }
}

// Differs from the list style in three ways: ENGLISH gets Times New Roman, FRANCE keeps the design
// font, and the font is bold for every country here.
TEST_F(GridSetupTest, ResultStyleFontByCountry) {
    struct Case {
        const char* country;
        const char* font;
        int charset;
    } cases[] = {
        {"KOREA", "굴림", 0},          {"ENGLISH", "Times New Roman", 0}, {"GERMAN", "Times New Roman", 0},
        {"JAPAN", "ＭＳ Ｐゴシック", 128}, {"CHINA", "Simsun", 134},         {"ETC COUNTRY", nullptr, 0},
        {"FRANCE", nullptr, 0},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        FlexGrid grid;
        grid.setFont(QFont("DejaVu Sans", 9));
        GridControl_Detail_Setting(&grid);
        EXPECT_EQ(grid.font().family(), c.font ? QString::fromUtf8(c.font) : QString("DejaVu Sans")) << c.country;
        EXPECT_EQ(platform::fontCharset(&grid), c.charset) << c.country;
        EXPECT_EQ(grid.font().pointSize(), 12);
        EXPECT_TRUE(grid.font().bold()) << c.country;
    }
}

TEST_F(GridSetupTest, StyleColoursAndAlignment) {
    FlexGrid list;
    list.setCols(4);
    // Centres all columns first, so the alignment 1 expected below shows that the style sets them
    // back to the left.
    list.setColAlignment(-1, 4);
    GridControl_Setting(&list);
    EXPECT_EQ(list.BackColorFixed(), QColor(100, 123, 255));
    EXPECT_EQ(list.BackColor(), QColor(255, 255, 255));
    EXPECT_EQ(list.BackColorSel(), QColor(22, 141, 250));
    EXPECT_EQ(list.ForeColorFixed(), QColor(255, 255, 255));
    EXPECT_EQ(list.ForeColorSel(), QColor(0, 255, 0));
    EXPECT_EQ(list.GridColor(), QColor(0, 0, 255));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(list.ColAlignment(c), 1);

    FlexGrid result;
    GridControl_Detail_Setting(&result);
    EXPECT_EQ(result.BackColorSel(), QColor(255, 255, 255));  // a selected cell looks like the others
    EXPECT_EQ(result.ForeColor(), QColor(200, 64, 64));
    EXPECT_EQ(result.ForeColorSel(), QColor(200, 64, 64));
    EXPECT_EQ(result.GridColor(), QColor(0, 0, 255));
}

TEST_F(GridSetupTest, ResultGridSetUpGivesShapeHeaderAndLook) {
    FlexGrid grid;
    narrow(grid);
    // Starts with more rows than the set-up leaves, so the 2 checked below shows that the grid is
    // cut down as well as filled.
    grid.setRows(7);
    GridMeasureFirstInfo_Setting(&grid);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.FormatString(), "Date|Time|ID Number|Sex|Real Age|Body Age|Height|Weight");
    EXPECT_EQ(grid.TextMatrix(0, 7), "Weight");
    EXPECT_EQ(grid.RowHeight(0), 383);
    EXPECT_EQ(grid.RowHeight(1), 383);
    // 870 twips are 58 pixels at 15 twips a pixel, while the two rows of 383 twips take 26 pixels
    // each, 52 together.
    EXPECT_EQ(grid.Height(), 870);
    EXPECT_EQ(grid.ScrollBars(), 0);
    EXPECT_EQ(grid.SelectionMode(), 1);
    EXPECT_EQ(grid.HighLight(), 1);
    EXPECT_EQ(grid.FocusRect(), 0);
    // The test never shows the grid itself, so the set-up must do it.
    EXPECT_TRUE(grid.isVisible());
    for (int c = 0; c < 8; ++c) EXPECT_EQ(grid.ColAlignment(c), 4) << c;

    FlexGrid third;
    narrow(third);
    third.setMergeCells(1);
    GridMeasureThirdInfo_Setting(&third);
    EXPECT_EQ(third.Cols(), 9);
    EXPECT_EQ(third.TextMatrix(0, 8), "Runo Weight");
    // The third grid differs here from the first one, which has HighLight 1 and FocusRect 0.
    EXPECT_EQ(third.HighLight(), 2);
    EXPECT_EQ(third.FocusRect(), 2);
    // EZA 461 outside Japan: layout C; the hidden columns keep the style's left alignment.
    EXPECT_EQ(widths(third), (std::vector<int>{4860, 4845, 0, 4845, 0, 0, 0, 0, 0}));
    EXPECT_EQ(third.ColAlignment(2), 1);
    EXPECT_EQ(third.ColAlignment(3), 4);
}

TEST_F(GridSetupTest, ResultGridHeaderComesFromLanguageIni) {
    // The file must be in place before the set-up, which reads the header from it. The eight
    // parts, A to H, fill columns 0 to 7.
    writeLanguageIni("[INI_GRID_TORVANELFRM]\r\nstrSecondMeasureData=A|B|C|D|E|F|G|H\r\n");
    FlexGrid grid;
    narrow(grid);
    GridMeasureSecondInfo_Setting(&grid);
    EXPECT_EQ(grid.TextMatrix(0, 0), "A");
    EXPECT_EQ(grid.TextMatrix(0, 7), "H");
}

// The widths of each row add up to 14550 twips, for example 2775 + 2775 + 2250 + 5 * 1350 for the
// adult. A new width set should keep that sum, or the grid is no longer filled evenly. A long ID
// widens column 2 to 3750 at the cost of the others, and it can come from the model alone, as
// TRELLIMAR 520 with length 12 shows. Kids hide column 5, Body Age.
TEST_F(GridSetupTest, FirstGridWidthsByCase) {
    struct Case {
        const char* name;
        const char* model;
        int idLength;
        bool kids;
        bool pounds;
        std::vector<int> expected;
    } cases[] = {
        {"adult", "QALM 810", 12, false, false, {2775, 2775, 2250, 1350, 1350, 1350, 1350, 1350}},
        {"adult long ID by model", "TRELLIMAR 520", 12, false, false, {2325, 2325, 3750, 1200, 1200, 1350, 1200, 1200}},
        {"adult long ID by length", "QALM 810", 18, false, false, {2325, 2325, 3750, 1200, 1200, 1350, 1200, 1200}},
        {"kids", "RUNO 627", 12, true, false, {2775, 2775, 2400, 1650, 1650, 0, 1650, 1650}},
        {"kids long ID", "RUNO 627", 20, true, false, {2700, 2700, 3750, 1350, 1350, 0, 1350, 1350}},
        {"pound member", "EZA 461", 20, true, true, {2100, 2085, 2085, 2085, 2085, 0, 2055, 2055}},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        intUsedIDNumberLength = static_cast<int16_t>(c.idLength);
        tfKidsModelSelected = c.kids;
        tfCurrentIsKgLb = c.pounds;
        FlexGrid grid;
        narrow(grid);
        GridMeasureFirstInfo_Setting(&grid);
        EXPECT_EQ(widths(grid), c.expected) << c.name;
    }
}

// These rows add up to 14550 twips as well. The W.H.R. flag matters for RUNO 627, where column 7
// takes 2430 or is hidden; SUVO RUNO hides it even with the flag on. GERMAN has adult widths of
// its own, but the pound widths come before them.
TEST_F(GridSetupTest, SecondGridWidthsByCase) {
    struct Case {
        const char* name;
        const char* country;
        const char* model;
        bool kids;
        bool whrVsr;
        bool pounds;
        std::vector<int> expected;
    } cases[] = {
        {"kids RUNO 627 with W.H.R.", "KOREA", "RUNO 627", true, true, false, {2430, 2430, 0, 2415, 2415, 2430, 0, 2430}},
        {"kids RUNO 627 without", "KOREA", "RUNO 627", true, false, false, {2910, 2910, 0, 2910, 2910, 2910, 0, 0}},
        {"kids SUVO RUNO", "KOREA", "SUVO RUNO", true, true, false, {2910, 2910, 0, 2910, 2910, 2910, 0, 0}},
        {"adult GERMAN", "GERMAN", "QALM 810", false, false, false, {2280, 1680, 1680, 1680, 1680, 1650, 2250, 1650}},
        {"adult", "JAPAN", "QALM 810", false, false, false, {1830, 1830, 1830, 1830, 1830, 1800, 1800, 1800}},
        {"pound member hides Fatness", "GERMAN", "DELKAR DORE II", false, false, true,
         {2100, 2085, 2085, 2085, 2085, 0, 2055, 2055}},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        tfKidsModelSelected = c.kids;
        tfRunoWHRVSRDisplay = c.whrVsr;
        tfCurrentIsKgLb = c.pounds;
        FlexGrid grid;
        narrow(grid);
        GridMeasureSecondInfo_Setting(&grid);
        EXPECT_EQ(widths(grid), c.expected) << c.name;
    }
}

TEST_F(GridSetupTest, WidthsScaleWithTheWindowWidth) {
    strSelectMachine = "QALM 810";
    intUsedIDNumberLength = 12;
    // A ratio of 1.25, which a float holds exactly, so the scaled widths can fall exactly on a
    // half.
    sngFormWidthRatio = 19200.0f / 15360.0f;
    FlexGrid grid;
    narrow(grid);
    GridMeasureFirstInfo_Setting(&grid);
    // Halves go to the even neighbour: 2250 * 1.25 = 2812.5 gives 2812, while 1350 * 1.25 = 1687.5
    // gives 1688. Rounding halves up would make the third width 2813. 2775 gives 3468.75, so 3469.
    EXPECT_EQ(widths(grid), (std::vector<int>{3469, 3469, 2812, 1688, 1688, 1688, 1688, 1688}));
}

TEST_F(GridSetupTest, LastColumnFillsTheGridLessTheMargin) {
    // Layout C sums to 14550 twips; the grid is 15000 twips wide.
    FlexGrid grid;
    // 1000 pixels at 15 twips each make the 15000 twips.
    grid.resize(1000, 100);
    GridMeasureThirdInfo_Setting(&grid);
    // The spare width goes to the last column shown, column 3, and not to the hidden columns after
    // it. It grows by 15000 - 14550 - 90 = 360 to 5205, and the three shown columns then take
    // 14910, which leaves the margin of 90.
    EXPECT_EQ(widths(grid), (std::vector<int>{4860, 4845, 0, 4845 + 15000 - 14550 - 90, 0, 0, 0, 0, 0}));
}

// The function returns only the letter, so the choice can be tried without a grid. Neighbouring
// rows often differ in one input: in JAPAN, QALM 810 gives D with the waist flag and C without it,
// and in KOREA, RUNO 627 gives F with the kids flag and C without it.
TEST_F(GridSetupTest, ThirdGridLayoutChoice) {
    struct Case {
        const char* country;
        const char* model;
        bool waist;
        bool omreRuno;
        // PLUSOMRE 414 gets G only when this and omreRuno are both true; with either one alone the
        // result is C.
        bool omreKids;
        bool kids;
        // Comes before every other input in these rows: QALM 810 in JAPAN changes from D to P, and
        // DELKAR DORE II in KOREA from A to P.
        bool pounds;
        char layout;
    } cases[] = {
        {"JAPAN", "QALM 810", true, false, false, false, false, 'D'},
        {"JAPAN", "QALM 810", false, false, false, false, false, 'C'},
        {"JAPAN", "NUVEK", true, false, false, false, false, 'C'},
        {"JAPAN", "TRELLIMAR 520", true, false, false, false, false, 'D'},
        {"JAPAN", "PYRANO DORE", true, false, false, false, false, 'B'},
        {"JAPAN", "OBRU 6.6 DORE", false, false, false, false, false, 'A'},
        {"JAPAN", "DELKAR DORE II", true, false, false, false, false, 'A'},
        {"JAPAN", "RUNO 627", true, false, false, true, false, 'A'},
        {"KOREA", "DELKAR DORE II", true, false, false, false, false, 'A'},
        {"ENGLISH", "PYRANO DORE", true, false, false, false, false, 'C'},
        {"ENGLISH", "QALM 610", true, false, false, false, false, 'C'},
        {"KOREA", "QALM 810", true, false, false, false, false, 'E'},
        {"GERMAN", "QALM 810", true, false, false, false, false, 'C'},
        {"KOREA", "SUVO 582 DORE", true, false, false, true, false, 'C'},
        {"KOREA", "PLUSOMRE 414", true, true, true, false, false, 'G'},
        {"KOREA", "PLUSOMRE 414", true, true, false, false, false, 'C'},
        {"KOREA", "PLUSOMRE 414", true, false, true, true, false, 'C'},
        {"KOREA", "RUNO 627", true, false, false, true, false, 'F'},
        {"KOREA", "RUNO 627", true, false, false, false, false, 'C'},
        {"CHINA", "MIRDA 4.4 DORE", true, false, false, false, false, 'C'},
        {"ENGLISH", "EZA 868", true, false, false, false, false, 'C'},
        {"ENGLISH", "VESTRA 730 DORE", true, false, false, false, false, 'E'},
        {"ENGLISH", "NUVEK", true, false, false, false, false, 'E'},
        {"ENGLISH", "TENBRIA 2.5 DORE", true, false, false, false, false, 'E'},
        {"KOREA", " qalm 810 ", true, false, false, false, false, 'E'},  // compared trimmed, upper case
        {"JAPAN", "QALM 810", true, false, false, false, true, 'P'},
        {"KOREA", "DELKAR DORE II", true, false, false, false, true, 'P'},
    };
    for (const Case& c : cases) {
        // All seven inputs are assigned on every round, because the globals would otherwise keep
        // the values of the row before.
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        tfWaistDisplayState = c.waist;
        tfOmreRunoDisplay = c.omreRuno;
        tfOmreKidsMeasurement = c.omreKids;
        tfKidsModelSelected = c.kids;
        tfCurrentIsKgLb = c.pounds;
        EXPECT_EQ(MeasureInfo_Third_Layout(), c.layout) << c.country << " " << c.model;
    }
}

// One row for each of five width sets. The last two rows differ only in the pound flag: seven
// columns become two, columns 0 and 3, with 7260 each.
TEST_F(GridSetupTest, ThirdGridWidthsOfTheChosenLayout) {
    struct Case {
        const char* country;
        const char* model;
        bool pounds;
        std::vector<int> expected;
    } cases[] = {
        {"JAPAN", "PYRANO DORE", false, {1965, 2865, 1800, 2025, 1965, 1965, 1965, 0, 0}},
        {"JAPAN", "QALM 410", false, {3630, 3630, 3645, 3645, 0, 0, 0, 0, 0}},
        {"KOREA", "QALM 810", false, {3630, 3645, 0, 3645, 0, 0, 3630, 0, 0}},
        {"KOREA", "DELKAR DORE II", false, {2415, 2865, 0, 2475, 2265, 2265, 2265, 0, 0}},
        {"KOREA", "DELKAR DORE II", true, {7260, 0, 0, 7260, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        tfCurrentIsKgLb = c.pounds;
        FlexGrid grid;
        narrow(grid);
        GridMeasureThirdInfo_Setting(&grid);
        EXPECT_EQ(widths(grid), c.expected) << c.country << " " << c.model;
    }
    // Kids layout F, then a pound member: B.M.R. is shown again but was not centred.
    strMultiCountry = "KOREA";
    strSelectMachine = "SUVO RUNO";
    tfKidsModelSelected = true;
    tfCurrentIsKgLb = true;
    FlexGrid grid;
    narrow(grid);
    GridMeasureThirdInfo_Setting(&grid);
    EXPECT_EQ(grid.ColWidth(0), 7260);
    // Alignment 1 is the left alignment that the style gives every column; column 3 was shown in
    // the kids layout too and so was centred.
    EXPECT_EQ(grid.ColAlignment(0), 1);
    EXPECT_EQ(grid.ColAlignment(3), 4);
}

// The result is the first row from 1 on whose column 0 holds no number, or Rows() when there is
// none. That makes it the next free row, or one past the end of a full grid, so a caller has to
// make room before writing there.
TEST_F(GridSetupTest, GridLastRowNumber) {
    FlexGrid grid;
    grid.setRows(1);
    EXPECT_EQ(Grid_Last_Row_Number(&grid), 1);  // header only

    grid.setRows(10);
    for (int r = 1; r <= 3; ++r) grid.setTextMatrix(r, 0, QString::number(r * 7));
    EXPECT_EQ(Grid_Last_Row_Number(&grid), 4);

    for (int r = 1; r < 10; ++r) grid.setTextMatrix(r, 0, QString::number(r));
    EXPECT_EQ(Grid_Last_Row_Number(&grid), 10);  // full

    // Text counts by its leading number, rounded: "12abc" counts as 12 and "0.6" as 1, while "0.4"
    // becomes 0 and leaves the row free. Blanks around the number do not matter, and a negative
    // number counts.
    struct Case {
        const char* text;
        bool counts;
    } cases[] = {{"abc", false}, {"0", false}, {"", false},    {"  ", false}, {"0.4", false},
                 {"12abc", true}, {" 7 ", true}, {"0.6", true}, {"-3", true}};
    // The loop above filled rows 1 to 9, so changing row 2 alone decides the answer: 2 if its text
    // does not count, otherwise 10.
    for (const Case& c : cases) {
        grid.setTextMatrix(2, 0, c.text);
        EXPECT_EQ(Grid_Last_Row_Number(&grid), c.counts ? 10 : 2) << c.text;
    }
}

TEST_F(GridSetupTest, RowAndGridClearing) {
    FlexGrid grid;
    grid.setFormatString("A|B|C|D");
    grid.setRows(3);
    for (int r = 1; r < 3; ++r)
        for (int c = 0; c < 4; ++c) grid.setTextMatrix(r, c, "x");

    // Empties the row from the given column to its end, so column 1 keeps its text while 2 and 3
    // lose theirs.
    OneRow_GridCell_Clear(&grid, 1, 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "x");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(1, 3), "");
    OneRow_GridCell_Clear(&grid, 3, 0);  // beyond the last row: nothing
    EXPECT_EQ(grid.TextMatrix(2, 0), "x");
    EXPECT_EQ(grid.Rows(), 3);

    // The new header replaces the old one, and the data cells are emptied without removing their
    // rows.
    Entire_GridCell_Clear(&grid, "P|Q|R|S");
    EXPECT_EQ(grid.TextMatrix(0, 0), "P");
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(GridSetupTest, SearchRowFocus) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* grid = new FlexGrid(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(grid);
    grid->setCols(5);
    grid->setRows(41);
    // 300 twips are 20 pixels, so 41 rows need 820 pixels in a window 200 pixels high. This keeps
    // row 30 out of view at first.
    for (int r = 0; r < 41; ++r) grid->setRowHeight(r, 300);
    window.resize(400, 20 * 8 + 40);
    // The window has to be shown before the checks, since which rows are in view depends on the
    // size the layout gives the grid.
    window.show();

    // A shown row: selected at the given column, the grid takes the focus.
    other->setFocus();
    GridSearchRow_Focus(grid, 3, 2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    // Asks the window for its own focus widget, which does not depend on the window being the
    // active one on the desktop.
    EXPECT_EQ(window.focusWidget(), grid);

    // A row out of view: scrolled to the top, column 1, the focus stays where it was.
    other->setFocus();
    ASSERT_FALSE(grid->RowIsVisible(30));
    // The column asked for, 3, is not used when the row has to be scrolled into view; the grid
    // ends on column 1.
    GridSearchRow_Focus(grid, 30, 3);
    EXPECT_EQ(grid->TopRow(), 30);
    EXPECT_EQ(grid->Row(), 30);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(window.focusWidget(), other);

    // A shown row leaves the scrolling alone.
    GridAssignRowTop_Setup(grid, 31);
    EXPECT_EQ(grid->TopRow(), 30);
    GridAssignRowTop_Setup(grid, 2);
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_EQ(grid->Row(), 2);
}

// The lookups of a member list go through the grid's index; after every kind of
// change the row they give is the row a walk of the list finds.
TEST_F(GridSetupTest, IndexedLookupsFindWhatAWalkFinds) {
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(1);
    // The plain search that the index must agree with: the first match from row `first` on, with
    // the blanks around the cell text ignored, or -1.
    const auto walk = [&](int col, const QString& text, Qt::CaseSensitivity cs, int first) {
        for (int r = first; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, col).trimmed().compare(text, cs) == 0) return r;
        return -1;
    };
    const auto walkNumber = [&](double value) {
        for (int r = 0; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0).trimmed().toDouble() == value) return r;
        return -1;
    };
    // Gives the same answer as the rounded check only because the loop below writes nothing but
    // whole numbers or empty text into column 0. With a "0.4" there the two would differ.
    const auto walkFree = [&] {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0).trimmed().toDouble() == 0) return r;
        return grid.Rows();
    };
    // The two IDs ending in a and A differ only by case, and the one with blanks around it is
    // found only after trimming.
    const QStringList ids = {"00000001", "00000002", "0000000a", "0000000A", " 00000003 ", ""};
    // A comparison without case keeps "Straße" and "STRASSE" apart, because it goes character by
    // character. An index that turned ß into ss would give the wrong row.
    const QStringList names = {"Kim", "kim", "Lee", "Straße", "STRASSE", ""};
    // A fixed seed gives the same changes on every run, so a failing step can be repeated.
    uint32_t seed = 7;
    const auto next = [&](qsizetype n) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a short cycle, so the lowest 8 are
        // dropped. The first draw of next(12) turns seed 7 into 3429651764, then 13397077, and
        // gives 1.
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int step = 0; step < 600; ++step) {
        const int rows = grid.Rows();
        // Numbers 7 to 11 fall to the default, so about five steps in twelve write a member.
        switch (next(12)) {
        case 0: grid.setRows(rows + 1 + next(5)); break;  // room at the end
        case 1:                                            // a row less
            if (rows > 2) grid.setRows(rows - 1);
            break;
        case 2:  // every text
            // Needs both a drawn 2 and a step divisible by 50, which keeps clearing rare enough
            // for the grid to fill up between times.
            if (step % 50 == 0) grid.Clear();
            break;
        case 3:  // a sort
            if (rows > 2) {
                // Selects every row below row 0, so the sort moves all of them and row 0 stays.
                grid.setRow(1);
                grid.setRowSel(rows - 1);
                grid.Sort([&](int a, int b) { return grid.TextMatrix(a, 1).compare(grid.TextMatrix(b, 1)); });
            }
            break;
        case 4:  // the header row becomes a data row and back
            if (step % 7 == 0) grid.setFixedRows(grid.FixedRows() == 1 ? 0 : 1);
            break;
        case 5:  // a column more, then one less
            grid.setCols(grid.Cols() == 4 ? 5 : 4);
            break;
        case 6:  // cut to fewer rows, most of them gone at times
            // With 10 rows this leaves 1 to 9, so at least one row goes and at times all but the
            // first.
            if (rows > 2 && step % 3 == 0) grid.setRows(1 + next(rows - 1));
            break;
        default:  // a member written into a row
            if (rows > 1) {
                // Picks a row from 1 to rows - 1. Row 0 is never written, even while it counts as
                // a data row.
                const int r = 1 + next(rows - 1);
                // A quarter of the writes leave the number empty, and a drawn 0 counts as free
                // too, so free rows turn up in the middle of the list.
                grid.setTextMatrix(r, 0, next(4) == 0 ? QString() : QString::number(next(9)));
                grid.setTextMatrix(r, 1, ids[next(ids.size())]);
                grid.setTextMatrix(r, 3, names[next(names.size())]);
            }
        }
        // The lookups run after every step, so the index has already been used when the next
        // change comes, and an entry left over from before that change would show up at once.
        // ASSERT stops at the first difference, with the step number in the message.
        for (const QString& id : {QString("00000001"), QString("0000000a"), QString("00000003")}) {
            ASSERT_EQ(Grid_Find_Row(&grid, 1, id, Qt::CaseInsensitive), walk(1, id, Qt::CaseInsensitive, 1)) << step;
            // Starts at row 0, while the call above leaves the start out and is compared with a
            // walk from row 1.
            ASSERT_EQ(Grid_Find_Row(&grid, 1, id, Qt::CaseSensitive, 0), walk(1, id, Qt::CaseSensitive, 0)) << step;
        }
        for (const QString& name : {QString("KIM"), QString("Straße")})
            ASSERT_EQ(Grid_Find_Row(&grid, 3, name, Qt::CaseInsensitive), walk(3, name, Qt::CaseInsensitive, 1)) << step;
        // Looks for 4 and not 0, since the walk reads an empty cell as 0 and would stop at the
        // first one.
        ASSERT_EQ(Grid_Find_Row_By_Number(&grid, 0, 4, 0), walkNumber(4)) << step;
        ASSERT_EQ(Grid_Last_Row_Number(&grid), walkFree()) << step;
    }
}
