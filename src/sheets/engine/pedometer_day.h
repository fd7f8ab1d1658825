#pragma once
// What the sheets take of the pedometer: the energy of the member's typical
// pedometer day, printed by the analyser sheets in place of the measured calorie
// figure, the result page's work table of that day, and the computation of it,
// which the pedometer (pedometer/lifecorder_averages) puts in at start-up.
#include <QString>

#include <cstdint>
#include <functional>

namespace platform {
class FlexGrid;
}

// The energy of the typical pedometer day that the analyser sheets print in
// place of the measured calorie figure.
extern int32_t lngLifeCorderAverageCalory;
// The result page's work table of the typical day (the main window's is used
// while a sheet is drawn for the export); set by the result page while it is
// open, null otherwise.
extern platform::FlexGrid* pResultPageApproximationGrid;

// `Get_DATA_DEE_LifeCorder_Average_Graph` of the pedometer (member ID, CPU number,
// sheet date, 14-day period, first and last stored day); empty, the day counts 0.
extern std::function<int32_t(const QString& strMemberID, const QString& strCpuNo, const QString& strDate,
                             bool tf15Day, const QString& strFirstDate, const QString& strLastDate)>
    Sheet_Pedometer_Average_DEE;
