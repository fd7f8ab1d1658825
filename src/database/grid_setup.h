#pragma once
// Grid set-up shared by the windows: the list and result styles, the three
// result grids of the main window with their column layouts by model, country
// and display options, and the row helpers of the member and measurement lists.
#include <QString>

#include <cstdint>

namespace platform {
class FlexGrid;
}

// List style (member lists and the lists of other windows) and result style
// (result grids and the blood-pressure grid of the main window).
void GridControl_Setting(platform::FlexGrid* grid);
void GridControl_Detail_Setting(platform::FlexGrid* grid);

// `GridMeasureFirstInfo`, `GridMeasureSecondInfo`, `GridMeasureThirdInfo`:
// header, shape, result style, row heights and column layout.
void GridMeasureFirstInfo_Setting(platform::FlexGrid* grid);
void GridMeasureSecondInfo_Setting(platform::FlexGrid* grid);
void GridMeasureThirdInfo_Setting(platform::FlexGrid* grid);

// Column layouts, each width scaled by sngFormWidthRatio: the first grid (false)
// or the second (true), and the third grid.
void MeasureInfo_Simple_ColWidth_Setting(platform::FlexGrid* grid, bool secondGrid);
void MeasureInfo_Third_Simple_ColWidth_Setting(platform::FlexGrid* grid);
// The third grid's layout for the present settings: 'A' to 'G', or 'P' for a
// member kept in pounds.
char MeasureInfo_Third_Layout();

// Brings `row` into view: a shown row is selected at `col` and the grid focused;
// a row out of view is scrolled to the top and selected at column 1, focus kept.
void GridSearchRow_Focus(platform::FlexGrid* grid, int row, int col);
// Scrolls a row that is out of view to the top and makes it current.
void GridAssignRowTop_Setup(platform::FlexGrid* grid, int row);
// The first row from 1 whose column 0 holds no number other than 0, or Rows
// when every row holds one.
int32_t Grid_Last_Row_Number(platform::FlexGrid* grid);
// The first row from `firstRow` whose trimmed cell of `col` equals `text`
// (trimmed by the caller) under `cs`; -1 when none does. The grid keeps an
// index of the column, so no row is walked.
int32_t Grid_Find_Row(platform::FlexGrid* grid, int col, const QString& text, Qt::CaseSensitivity cs,
                      int firstRow = 1);
// The first row from `firstRow` whose cell of `col` reads as the number `value`
// (a leading number, as the runtime's Val); -1 when none does.
int32_t Grid_Find_Row_By_Number(platform::FlexGrid* grid, int col, double value, int firstRow = 1);
// Makes row `row` exist: when the grid ends before it, it grows to row + 1 rows
// and the new row gets `heightTwips`.
void Grid_Make_Row_Room(platform::FlexGrid* grid, int row, int heightTwips);
// The same for rows up to `row` at once, each new row `heightTwips` high (as
// many calls of the former, one row after the other, would leave the grid).
void Grid_Make_Rows_Room(platform::FlexGrid* grid, int row, int heightTwips);
// Clears every cell, the header included, and sets the header text again.
void Entire_GridCell_Clear(platform::FlexGrid* grid, const QString& strFormatString);
// Empties the cells of `row` from `firstCol` to the last column; nothing when
// the row does not exist.
void OneRow_GridCell_Clear(platform::FlexGrid* grid, int row, int firstCol);
