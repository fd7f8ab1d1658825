#pragma once
// Grid contents as a fixed-width text report appended to a file: the windows of
// the measurement history and the pedometer data view save their grids with it.
// The caller names the grid columns to take as "|"-separated lists of column
// indexes; a column whose grid width is 0 never reaches the report. Widths are
// counted in bytes of the country's code page (a double-byte character counts
// 2), in which the file is written.
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace platform {
class FlexGrid;
}

// The report of the grid: title line (when the title is not blank), date line,
// rules, the rows whose test columns hold a visible non-blank text. Appended to
// `path` (made when missing) as a whole: the file is written anew and checked on
// the disk. False after a failure (recorded), with the file as it was before.
bool Write_From_MSFlexGrid_To_File(const platform::FlexGrid* grid, const QString& path, const QString& columnList,
                                   const QString& testColumnList, const QString& title);

// The moment the grid outputs print as "now" (tests set a fixed one).
extern std::function<QDateTime()> Grid_Report_Now;

// The numbers of a "|" list of grid columns; an empty list gives none. A part
// that is not a number makes `ok` false.
std::vector<int> Grid_Column_List(const QString& list, bool& ok);

// The hourglass while a grid output runs.
struct Grid_Wait_Cursor {
    Grid_Wait_Cursor();
    ~Grid_Wait_Cursor();
    Grid_Wait_Cursor(const Grid_Wait_Cursor&) = delete;
    Grid_Wait_Cursor& operator=(const Grid_Wait_Cursor&) = delete;
};
