#pragma once
// The history grid of the measurement list window: one member's measurements
// of a period, one row per stored measurement in the order they were received,
// with the columns of database/measure_grid_rows.h (history kind). The window
// lays the grid out (header, 32, 47 or 54 columns) before each fill and owns the
// period pickers and the two member labels; it hands them in.
#include <QDate>
#include <QString>

#include <cstdint>

class QLabel;
namespace platform {
class FlexGrid;
}

// Fills the grid from row 1 with the member_data rows whose id_number (search
// by ID) or stored name mname equals the trimmed search text and whose
// received_date lies between the two days, both included, through the unit
// filter. The labels, when given, show the ID and name of the last row written.
// When nothing matches, both labels are emptied, the no-data message shows the
// period and the grid is left as it was. Returns the number of rows written
// (0 also when the query fails); a fill started again on a grid that is still
// being filled returns 0 at once. Window events keep being dispatched while it
// fills.
int16_t Display_Grid_Member_Measure_Info_SQL(platform::FlexGrid* grid, const QString& strSearchText,
                                             bool tfSearchByID, const QDate& dtStartDate, const QDate& dtEndDate,
                                             QLabel* lblDisplayMemberID = nullptr,
                                             QLabel* lblDisplayMemberName = nullptr);
