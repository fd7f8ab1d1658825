#pragma once
// The sort of a measurement grid by a heading click, shared by the measurement
// list and the export window.
#include <cstdint>

namespace platform {
class FlexGrid;
}

// The order of two rows for a sort by `column`: <0, 0 or >0. The date and time
// columns (0 and 1) sort as one moment in the short-date and time formats; other
// columns, and a row whose cell is empty, as text.
int Measure_Grid_Compare(const platform::FlexGrid& grid, int column, int row1, int row2);

// Sorts the rows below the heading by `column` with `compare`, the grid hidden
// meanwhile; `sortColumn` (the window's last heading click) takes the column first.
void Sort_Measure_Grid_By_Column(platform::FlexGrid* grid, int16_t column, int16_t& sortColumn,
                                 int (*compare)(int row1, int row2));
