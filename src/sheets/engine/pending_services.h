#pragma once
// What the sheet window uses of windows and procedures of other subsystems that
// are not in the program yet; each answers as if there were nothing to show.
// Each is removed here when its own subsystem brings the real one.
#include <QString>

#include <cstdint>

// Pedometer: the daily activity energy of the day nearest to the average of the
// member's pedometer days in the 14 or 30 days before the sheet date (0 without
// data). No pedometer days are kept yet.
int32_t Get_DATA_DEE_LifeCorder_Average_Graph(const QString& strMemberID, const QString& strCPUNo,
                                               const QString& strSheetDate, bool tf14Day,
                                               const QString& strFirstDate, const QString& strLastDate);

// The measurement list window frmMeasureResult while it is open
// (tfMeasureResultWindowOpen): the current row of its grid GridNormalMeasure
// (column 0 the date, 1 the time, 2 the member ID), its member index box and its
// member ID label. Empty while the window does not exist.
QString frmMeasureResult_GridNormalMeasure_Current(int column);
QString frmMeasureResult_txtMemberIndex();
QString frmMeasureResult_lblDisplayMemberID();
