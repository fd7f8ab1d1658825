/*
 * Orders the rows of a measurement grid and runs the sort. The compare reads both rows' cell text,
 * while the sort hides the grid, selects the rows below the heading and hands over the caller's
 * compare, which gets row numbers alone.
 */
#include "history/measure_grid_sort.h"

#include "database/settings.h"
#include "foundation/locale.h"
#include "platform/flexgrid.h"

int Measure_Grid_Compare(const platform::FlexGrid& grid, int column, int row1, int row2) {
    const QString a = grid.TextMatrix(row1, column), b = grid.TextMatrix(row2, column);
    // An empty cell in either row would leave no full moment to compare.
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty() || (column != 0 && column != 1))
        return platform::compareSortCells(a, b, platform::SortKind::Text);
    const auto moment = [&grid](int row) { return grid.TextMatrix(row, 0) + " " + grid.TextMatrix(row, 1); };
    return platform::compareSortCells(moment(row1), moment(row2), platform::SortKind::DateTime,
                                      strShortDateFormat + " " + strTimeFormat);
}

void Sort_Measure_Grid_By_Column(platform::FlexGrid* grid, int16_t column, int16_t& sortColumn,
                                 int (*compare)(int row1, int row2)) {
    if (!grid) return;
    grid->hide();
    grid->Refresh();
    sortColumn = column;
    grid->setCol(column);
    // Row 0 is the heading, so the range starts at 1.
    grid->setRow(1);
    grid->setColSel(column);
    grid->setRowSel(grid->Rows() - 1);
    grid->Sort(compare);
    grid->show();
}
