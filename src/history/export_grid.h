#pragma once
// The grid of the measurement export window: its headings and shape by model
// and country (35, 50 or 57 columns), the column widths and alignments by model,
// country and unit, and the fill from member_data rows, one measurement a row,
// exactly as the file writers take it (a column of width 0 reaches no file).
#include "platform/dao.h"

#include <QString>

namespace platform {
class FlexGrid;
}

namespace search_measure_data {

// The heading list of the grid ("|" between headings) for the model and country.
QString Export_Grid_Heading_Text();

// Headings, 41 rows of 385 twips (one heading row), the column count, the style
// and the widths; the grid then takes its frame's width less 350 twips.
void GridMeasure_GridSetting(platform::FlexGrid* grid);
void MeasureInfo_Simple_ColWidth_Setting(platform::FlexGrid* grid);

// Hands the rows of `rs` (standing on its first row) to the grid from grid row
// `firstRow` (at most `rowLimit` of them when it is not negative), growing the
// grid when it has no such row, and returns the next free grid row. The rows'
// texts are written when first read (shown, sorted, saved). `tfRowIsKgLb`
// carries the unit of the last TRELLIMAR 520 row from one call to the next.
int Display_Grid_Member_Measure_Info_For_Convert(platform::FlexGrid* grid, platform::Recordset rs, int firstRow,
                                                 bool& tfRowIsKgLb, int rowLimit = -1);

}  // namespace search_measure_data
