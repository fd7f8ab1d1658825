// The flexible grid keeps the runtime grid's numbering and units: the header row
// is row 0 and counts in Rows, sizes are twips, width 0 hides a column, Clear
// empties the header too, and Sort moves whole rows by a strict comparison.
#include "toolkit_fixture.h"

#include "platform/flexgrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using platform::FlexGrid;

namespace {

class FlexGridTest : public ToolkitFixture {};

QStringList column(const FlexGrid& grid, int col) {
    QStringList out;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) out << grid.TextMatrix(r, col);
    return out;
}

// Fills column 0 with `keys` (rows 1, 2, ...) and column 1 with the row's
// original number, so moved rows can be traced.
void fill(FlexGrid& grid, const QStringList& keys) {
    grid.setCols(2);
    grid.setRows(static_cast<int>(keys.size()) + 1);
    for (int i = 0; i < keys.size(); ++i) {
        grid.setTextMatrix(i + 1, 0, keys[i]);
        grid.setTextMatrix(i + 1, 1, QString::number(i + 1));
    }
}

// The table's own view of a data cell (table rows leave the header row out).
QString cellText(const FlexGrid& grid, int tableRow, int col) {
    return grid.model()->index(tableRow, col).data().toString();
}

int cellAlignment(const FlexGrid& grid, int tableRow, int col) {
    return grid.model()->index(tableRow, col).data(Qt::TextAlignmentRole).toInt();
}

void sortColumn(FlexGrid& grid, int col, platform::SortKind kind, const QString& format = {}) {
    grid.setRow(1);
    grid.setCol(col);
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(col);
    grid.Sort([&](int r1, int r2) {
        return platform::compareSortCells(grid.TextMatrix(r1, col), grid.TextMatrix(r2, col), kind, format);
    });
}

void mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

TEST_F(FlexGridTest, HeaderRowCountsInRowsAndFormatStringSetsColumns) {
    FlexGrid grid;
    grid.setFormatString("Date|Time|ID Number");
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 2), "ID Number");
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "ID Number");
    EXPECT_EQ(grid.FormatString(), "Date|Time|ID Number");

    EXPECT_TRUE(grid.setRows(5));
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.model()->rowCount(), 4);  // four data rows under the header
    EXPECT_TRUE(grid.setTextMatrix(4, 1, "last"));
    EXPECT_FALSE(grid.setTextMatrix(5, 1, "beyond"));
    EXPECT_EQ(cellText(grid, 3, 1), "last");

    // One row is the header alone; fewer than the fixed rows is refused.
    EXPECT_TRUE(grid.setRows(1));
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Date");
    EXPECT_FALSE(grid.setRows(0));
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_F(FlexGridTest, FormatStringAlignmentMarksAndRowTexts) {
    FlexGrid grid;
    grid.setRows(3);
    grid.setFormatString("<Name|^Sex|>Age;|first|second");
    EXPECT_EQ(grid.TextMatrix(0, 0), "Name");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Age");
    EXPECT_EQ(grid.ColAlignment(0), 1);
    EXPECT_EQ(grid.ColAlignment(1), 4);
    EXPECT_EQ(grid.ColAlignment(2), 7);
    EXPECT_EQ(grid.TextMatrix(1, 0), "first");
    EXPECT_EQ(grid.TextMatrix(2, 0), "second");
    EXPECT_GT(grid.ColWidth(0), 0);  // widths fit the header texts
}

TEST_F(FlexGridTest, SizesAreTwipsAndWidthZeroHides) {
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    EXPECT_TRUE(grid.setColWidth(1, 1500));
    EXPECT_EQ(grid.ColWidth(1), 1500);
    EXPECT_EQ(grid.columnWidth(1), 100);  // 15 twips a pixel at 96 dpi
    EXPECT_TRUE(grid.setColWidth(2, 0));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.ColWidth(2), 0);
    EXPECT_TRUE(grid.setColWidth(2, 2775));
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.ColWidth(2), 2775);  // kept exactly, not rounded through pixels
    EXPECT_FALSE(grid.setColWidth(3, 100));

    EXPECT_TRUE(grid.setRowHeight(0, 383));
    EXPECT_TRUE(grid.setRowHeight(1, 383));
    EXPECT_EQ(grid.horizontalHeader()->height(), 26);
    EXPECT_EQ(grid.rowHeight(0), 26);
    EXPECT_EQ(grid.RowHeight(1), 383);

    grid.setHeight(870);
    EXPECT_EQ(grid.height(), 58);
    EXPECT_EQ(grid.Height(), 870);

    platform::setScreenDpiOverride(120);
    grid.setColWidth(1, 1500);
    EXPECT_EQ(grid.columnWidth(1), 125);  // 12 twips a pixel at 120 dpi
}

TEST_F(FlexGridTest, ClearEmptiesEveryCellThenFormatStringRestoresTheHeader) {
    FlexGrid grid;
    const QString header = "INDEX|ID_NUM|NAME";
    grid.setFormatString(header);
    grid.setRows(4);
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 3; ++c) grid.setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
    grid.setColWidth(1, 3000);

    grid.Clear();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.TextMatrix(r, c), "") << r << "," << c;

    grid.setFormatString(grid.FormatString());
    EXPECT_EQ(grid.TextMatrix(0, 1), "ID_NUM");
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    EXPECT_EQ(grid.Rows(), 4);
}

// A column keeps texts only down to the last row written with one: the rows
// under it read empty through every change of the rows.
TEST_F(FlexGridTest, TextsPartWayDownAColumnLeaveTheRowsUnderThemEmpty) {
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(8);
    grid.setTextMatrix(3, 1, "c");
    grid.setTextMatrix(5, 1, "a");
    grid.setTextMatrix(6, 1, "");  // an empty text past the last one stores nothing
    EXPECT_EQ(column(grid, 1), QStringList({"", "", "c", "", "a", "", ""}));
    EXPECT_EQ(cellText(grid, 6, 1), "");

    grid.setRows(5);  // cuts "a" off
    grid.setRows(8);
    EXPECT_EQ(column(grid, 1), QStringList({"", "", "c", "", "", "", ""}));

    grid.setTextMatrix(7, 1, "b");
    grid.setTextMatrix(2, 0, "only");
    sortColumn(grid, 1, platform::SortKind::Text);
    EXPECT_EQ(column(grid, 1), QStringList({"b", "c", "", "", "", "", ""}));
    EXPECT_EQ(column(grid, 0), QStringList({"", "", "", "only", "", "", ""}));  // whole rows moved

    EXPECT_TRUE(grid.setFixedRows(0));  // the header row becomes data row 0
    EXPECT_EQ(grid.TextMatrix(1, 1), "b");
    EXPECT_EQ(grid.TextMatrix(7, 1), "");
    EXPECT_TRUE(grid.setFixedRows(1));
    EXPECT_EQ(column(grid, 1), QStringList({"b", "c", "", "", "", "", ""}));
}

TEST_F(FlexGridTest, WithoutFixedRowsRowZeroIsData) {
    FlexGrid grid;
    grid.setFormatString("Label|Value");
    grid.setRows(15);
    EXPECT_TRUE(grid.setFixedRows(0));
    EXPECT_EQ(grid.Rows(), 15);
    EXPECT_EQ(grid.model()->rowCount(), 15);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(grid.TextMatrix(0, 0), "Label");  // the former header row keeps its texts
    grid.setTextMatrix(14, 1, "memo");
    EXPECT_EQ(cellText(grid, 14, 1), "memo");
    EXPECT_TRUE(grid.setFixedRows(1));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Value");
    EXPECT_EQ(grid.TextMatrix(14, 1), "memo");
}

TEST_F(FlexGridTest, RowAndColRaiseRowColChangeAndCollapseTheSelection) {
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(6);
    int changes = 0;
    QObject::connect(&grid, &FlexGrid::RowColChange, [&] { ++changes; });
    EXPECT_TRUE(grid.setRow(3));
    EXPECT_TRUE(grid.setCol(2));
    EXPECT_EQ(changes, 2);
    grid.setRow(3);
    EXPECT_EQ(changes, 2);  // no change, no event
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.currentIndex().column(), 2);

    grid.setSelectionMode(1);
    grid.setRow(4);
    grid.setRowSel(2);  // selected from the bottom up
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.RowSel(), 2);
    const QItemSelection ranges = grid.selectionModel()->selection();
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].top(), 1);
    EXPECT_EQ(ranges[0].bottom(), 3);
    EXPECT_EQ(ranges[0].width(), 4);  // whole rows

    grid.setRow(5);
    EXPECT_EQ(grid.RowSel(), 5);
    EXPECT_FALSE(grid.setRow(6));
    EXPECT_FALSE(grid.setCol(-1));
}

TEST_F(FlexGridTest, SortByTextPutsEmptyCellsLastAndKeepsEqualRowsInOrder) {
    FlexGrid grid;
    fill(grid, {"b", "", "a", "c", " ", "a", "B"});
    sortColumn(grid, 0, platform::SortKind::Text);
    EXPECT_EQ(column(grid, 0), QStringList({"B", "a", "a", "b", "c", "", " "}));
    EXPECT_EQ(column(grid, 1), QStringList({"7", "3", "6", "1", "4", "2", "5"}));  // whole rows moved
}

TEST_F(FlexGridTest, SortByDateComparesMomentsNotTexts) {
    FlexGrid grid;
    fill(grid, {"05/01/2024", "", "31/12/2023", "10/01/2024", "02/02/2023"});
    sortColumn(grid, 0, platform::SortKind::DateTime, "dd/mm/yyyy");
    EXPECT_EQ(column(grid, 0), QStringList({"02/02/2023", "31/12/2023", "05/01/2024", "10/01/2024", ""}));

    fill(grid, {"01/02/2024 09:05:00", "12/31/2023 23:59:59", "01/02/2024 10:00:00", "01/02/2024 09:04:59"});
    sortColumn(grid, 0, platform::SortKind::DateTime, "mm/dd/yyyy hh:mm:ss");
    EXPECT_EQ(column(grid, 1), QStringList({"2", "4", "1", "3"}));

    // The same texts by text order: the day comes first in the text.
    fill(grid, {"05/01/2024", "31/12/2023", "10/01/2024"});
    sortColumn(grid, 0, platform::SortKind::Text);
    EXPECT_EQ(column(grid, 0), QStringList({"05/01/2024", "10/01/2024", "31/12/2023"}));
}

TEST_F(FlexGridTest, SortWithManyEqualCellsIsSafeAndStable) {
    // An ordering that calls equal cells "less" breaks a sort; equal rows must stay put.
    FlexGrid grid;
    QStringList keys;
    for (int i = 0; i < 300; ++i) keys << (i % 3 == 0 ? "" : "same");
    fill(grid, keys);
    sortColumn(grid, 0, platform::SortKind::Text);
    const QStringList numbers = column(grid, 1);
    QStringList expected;
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) expected << QString::number(i + 1);
    for (int i = 0; i < 300; ++i)
        if (i % 3 == 0) expected << QString::number(i + 1);
    EXPECT_EQ(numbers, expected);
}

TEST_F(FlexGridTest, SortTouchesOnlyTheSelectedRows) {
    FlexGrid grid;
    fill(grid, {"z", "c", "b", "a", "y"});
    grid.setRow(2);
    grid.setRowSel(4);
    grid.Sort([&](int r1, int r2) {
        return platform::compareSortCells(grid.TextMatrix(r1, 0), grid.TextMatrix(r2, 0), platform::SortKind::Text);
    });
    EXPECT_EQ(column(grid, 0), QStringList({"z", "a", "b", "c", "y"}));
}

TEST_F(FlexGridTest, CompareSortCellsTable) {
    using platform::SortKind;
    struct Case {
        const char* a;
        const char* b;
        SortKind kind;
        const char* format;
        int expected;
    } cases[] = {
        {"a", "b", SortKind::Text, "", -1},
        {"b", "a", SortKind::Text, "", 1},
        {"a", "a", SortKind::Text, "", 0},
        {"", "a", SortKind::Text, "", 1},
        {"a", "  ", SortKind::Text, "", -1},
        {"", " ", SortKind::Text, "", 0},
        {"Z", "a", SortKind::Text, "", -1},  // by character codes
        {"2024/01/05", "2023/12/31", SortKind::DateTime, "yyyy/mm/dd", 1},
        {"Jan/05/2024", "Dec/31/2023", SortKind::DateTime, "mmm/dd/yyyy", 1},
        {"2024-01-05", "2024-01-05", SortKind::DateTime, "yyyy-mm-dd", 0},
        {"9/1/2024", "10/1/2024", SortKind::DateTime, "m/d/yyyy", -1},
        {"not a date", "2024/01/05", SortKind::DateTime, "yyyy/mm/dd", 1},  // falls back to the texts
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::compareSortCells(c.a, c.b, c.kind, c.format), c.expected) << c.a << " vs " << c.b;
}

TEST_F(FlexGridTest, TopRowScrollsAndRowIsVisibleFollows) {
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(31);
    for (int r = 0; r < 31; ++r) grid.setRowHeight(r, 300);  // 20 pixels
    grid.resize(300, 20 * 6 + 2 * grid.frameWidth());       // header and five rows
    grid.show();
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_TRUE(grid.RowIsVisible(1));
    EXPECT_FALSE(grid.RowIsVisible(20));
    EXPECT_EQ(grid.TopRow(), 1);

    EXPECT_TRUE(grid.setTopRow(20));
    EXPECT_EQ(grid.TopRow(), 20);
    EXPECT_TRUE(grid.RowIsVisible(20));
    EXPECT_FALSE(grid.RowIsVisible(1));
    EXPECT_TRUE(grid.RowIsVisible(0));  // the header row stays

    // Making a row current does not scroll; TopRow does.
    grid.setTopRow(1);
    grid.setRow(25);
    EXPECT_EQ(grid.TopRow(), 1);

    EXPECT_FALSE(grid.setTopRow(0));
    EXPECT_FALSE(grid.setTopRow(31));
    EXPECT_FALSE(grid.RowIsVisible(31));

    grid.setRowHeight(2, 0);
    EXPECT_FALSE(grid.RowIsVisible(2));  // a row of height 0 is hidden
    // with a hidden row above, the scrolling still puts the row asked for on top
    EXPECT_TRUE(grid.setTopRow(20));
    EXPECT_EQ(grid.TopRow(), 20);
}

TEST_F(FlexGridTest, LeftColCountsHiddenColumns) {
    FlexGrid grid;
    grid.setCols(10);
    for (int c = 0; c < 10; ++c) grid.setColWidth(c, 1500);
    grid.setColWidth(0, 0);
    grid.resize(320, 200);
    grid.show();
    EXPECT_EQ(grid.LeftCol(), 1);  // the first column shown
    EXPECT_TRUE(grid.setLeftCol(5));
    EXPECT_EQ(grid.LeftCol(), 5);
    EXPECT_TRUE(grid.setLeftCol(0));
    EXPECT_EQ(grid.LeftCol(), 1);
    EXPECT_FALSE(grid.setLeftCol(10));
}

TEST_F(FlexGridTest, MouseGivesMouseRowColClickAndMouseUp) {
    FlexGrid grid;
    grid.setFormatString("A|B|C");
    grid.setRows(5);
    for (int c = 0; c < 3; ++c) grid.setColWidth(c, 1500);
    for (int r = 0; r < 5; ++r) grid.setRowHeight(r, 300);
    grid.resize(400, 200);
    grid.show();
    int clicks = 0, doubles = 0, changes = 0;
    std::vector<Qt::MouseButton> ups;
    QObject::connect(&grid, &FlexGrid::Click, [&] { ++clicks; });
    QObject::connect(&grid, &FlexGrid::DblClick, [&] { ++doubles; });
    QObject::connect(&grid, &FlexGrid::RowColChange, [&] { ++changes; });
    QObject::connect(&grid, &FlexGrid::MouseUp, [&](Qt::MouseButton b) { ups.push_back(b); });

    const QPoint cell(grid.columnViewportPosition(2) + 5, grid.rowViewportPosition(2) + 5);  // row 3, column 2
    mouse(grid.viewport(), QEvent::MouseButtonPress, cell);
    mouse(grid.viewport(), QEvent::MouseButtonRelease, cell);
    EXPECT_EQ(grid.MouseRow(), 3);
    EXPECT_EQ(grid.MouseCol(), 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], Qt::LeftButton);
    mouse(grid.viewport(), QEvent::MouseButtonDblClick, cell);
    EXPECT_EQ(doubles, 1);

    // The header row is row 0; a right click there gives MouseUp but no Click.
    QWidget* header = grid.horizontalHeader()->viewport();
    const QPoint onHeader(grid.columnViewportPosition(1) + 5, 5);
    mouse(header, QEvent::MouseButtonPress, onHeader, Qt::RightButton);
    mouse(header, QEvent::MouseButtonRelease, onHeader, Qt::RightButton);
    EXPECT_EQ(grid.MouseRow(), 0);
    EXPECT_EQ(grid.MouseCol(), 1);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[1], Qt::RightButton);
    EXPECT_EQ(grid.Row(), 3);  // the header click does not select
}

TEST_F(FlexGridTest, ColAlignmentAppliesToEveryColumnWithMinusOne) {
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setTextMatrix(1, 0, "text");
    grid.setTextMatrix(1, 1, "12.5");
    // General alignment: text left, numbers right.
    EXPECT_EQ(cellAlignment(grid, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(cellAlignment(grid, 0, 1), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(grid.setColAlignment(-1, 4));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.ColAlignment(c), 4);
    EXPECT_EQ(cellAlignment(grid, 0, 1), int(Qt::AlignCenter));
    grid.setTextMatrix(2, 2, "new");
    EXPECT_EQ(cellAlignment(grid, 1, 2), int(Qt::AlignCenter));
    EXPECT_FALSE(grid.setColAlignment(1, 10));
}

namespace {

// Hands rows first .. first + keys.size() - 1 over to a writer that puts key k
// in column 0 and "w" + k in column 1, counting what it writes.
struct Deferred_Fill {
    std::vector<int> written;  // k of each row written, in the order written
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    void defer(FlexGrid& grid, int first, const QStringList& keys) {
        ASSERT_TRUE(grid.Defer_Rows(first, static_cast<int>(keys.size()),
                                    [this, &grid, keys, keep = alive](int row, int k) {
                                        written.push_back(k);
                                        grid.setTextMatrix(row, 0, keys[k]);
                                        grid.setTextMatrix(row, 1, "w" + QString::number(k));
                                    }));
    }
};

}  // namespace

TEST_F(FlexGridTest, DeferredRowsAreWrittenOnceWhenFirstRead) {
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(6);
    Deferred_Fill fill;
    fill.defer(grid, 2, {"a", "b", "c"});
    EXPECT_TRUE(fill.written.empty()) << "nothing written before it is read";
    EXPECT_EQ(grid.TextMatrix(3, 1), "w1");
    EXPECT_EQ(cellText(grid, 3, 0), "c") << "the table's view reads the rows too";
    EXPECT_EQ(grid.TextMatrix(3, 0), "b");
    EXPECT_EQ(fill.written, std::vector<int>({1, 2})) << "each row once, when first read";
    EXPECT_TRUE(grid.TextMatrix(1, 0).isEmpty()) << "rows outside stay as they were";

    // A cell written into a deferred row lands over the row's own texts.
    EXPECT_TRUE(grid.setTextMatrix(2, 1, "mine"));
    EXPECT_EQ(column(grid, 1), QStringList({"", "mine", "w1", "w2", ""}));
    EXPECT_EQ(column(grid, 2), QStringList({"", "", "", "", ""}));

    EXPECT_FALSE(grid.Defer_Rows(0, 1, [](int, int) {})) << "the header row has its own texts";
    EXPECT_FALSE(grid.Defer_Rows(5, 2, [](int, int) {})) << "past the last row";
}

TEST_F(FlexGridTest, DeferredRowsMoveWithTheGridAndAreForgottenWithIt) {
    struct Case {
        const char* what;
        std::function<void(FlexGrid&)> change;
        QStringList column0;  // every data row afterwards
        std::vector<int> written;  // rows the change itself had written, by k
    };
    const auto sortBy0 = [](FlexGrid& grid) { sortColumn(grid, 0, platform::SortKind::Text); };
    const Case cases[] = {
        {"sorted", sortBy0, {"a", "b", "c", "d"}, {0, 1, 2, 3}},
        {"fewer rows", [](FlexGrid& grid) { grid.setRows(3); }, {"d", "b"}, {}},
        {"cleared", [](FlexGrid& grid) { grid.Clear(); }, {"", "", "", ""}, {}},
        {"header row made a data row", [](FlexGrid& grid) { grid.setFixedRows(0); }, {"x", "d", "b", "a", "c"}, {}},
        {"first row made the header", [](FlexGrid& grid) {
             grid.setFixedRows(0);
             grid.setFixedRows(1);
         }, {"d", "b", "a", "c"}, {}},
        {"looked up", [](FlexGrid& grid) {
             EXPECT_EQ(grid.FindRowWithKey(0, [](const QString& t) { return t; }, "a"), 3);
         }, {"d", "b", "a", "c"}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        FlexGrid grid;
        grid.setCols(2);
        grid.setRows(5);
        grid.setTextMatrix(0, 0, "x");
        Deferred_Fill fill;
        fill.defer(grid, 1, {"d", "b", "a", "c"});
        c.change(grid);
        std::sort(fill.written.begin(), fill.written.end());
        EXPECT_EQ(fill.written, c.written) << c.what;
        EXPECT_EQ(column(grid, 0), c.column0) << c.what;
        if (QString(c.what) == "fewer rows" || QString(c.what) == "cleared") {
            EXPECT_EQ(fill.alive.use_count(), 1) << c.what << ": the writer is let go with its last row";
        }
    }
}
