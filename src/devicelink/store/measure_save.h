#pragma once
// Saving a received measurement: one member_data row with every value bound,
// and the measured member's height, weight (and, for TRELLIMAR 520, unit flag)
// in member_info, in one transaction on the measurement database. When the
// entry panel shows the measured member, its height and weight boxes follow.
#include <QString>

// True when the row and the member's changes were stored; false when nothing
// was written (a value that cannot be stored, a text longer than its column, a
// missing table: the error is in the error log and has been shown once).
bool Insert_Measure_Member_DataBase_SQL(double dblMemberIndex, const QString& strDataBasePath);

// The row unit code of member_data for every model but TRELLIMAR 520 (which
// stores 1 pounds, 0 kilograms): a marker no reader interprets.
inline constexpr int kMeasureUnitMarker = 2;
