#pragma once
// Shapes of the main window's grids: headers from Language.ini with built-in
// defaults, rows, columns, row heights, column widths and alignments by model,
// country, ID length, unit and options. Each procedure takes the grid it works on.
#include <cstdint>

namespace platform {
class FlexGrid;
}

// Every grid of the main window, in order: member list (layout 1), verify
// member list (layout 2), measurement list, the three result grids, the blood
// grid and the change-detection grid.
void All_Grid_Setting();

// Member lists: header, shape, style, row height, widths, total width.
// Layout 1 is the member list of view I (widths scaled by sngMemberGridWidthRatio),
// layout 2 the verify member list (by sngVerifyGridWidthRatio).
void GridMemberInfo_Setting(platform::FlexGrid* grid, uint8_t layout);
void MemberInfo_Simple_ColWidth_Setting(platform::FlexGrid* grid, uint8_t layout);

// Measurement list: header, shape, style, row height, widths and alignment,
// scroll bars and width (its panel's width less 10).
void GridMeasureInfo_Setting(platform::FlexGrid* grid);
void MeasureInfo_ColWidth_Setting(platform::FlexGrid* grid);

// Blood-pressure result grid; widths scaled by sngFormWidthRatio.
void GridMeasureBloodInfo_Setting(platform::FlexGrid* grid);
void MeasureInfo_Simple_Blood_ColWidth_Setting(platform::FlexGrid* grid);

// Hidden change-detection grid (label and value pairs).
void GridTemporaryMemberData_Setting(platform::FlexGrid* grid);
void GridTemporaryMemberData_ColWidth_Setting(platform::FlexGrid* grid);

// Models whose IDs take a wide column (or an ID length of 18 and more).
bool Grid_Wide_IDs();
// Models that show the P.R.P. column.
bool Grid_PRP_Model();
