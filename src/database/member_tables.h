#pragma once
// The member register's tables member_info and member_data (Today_Measure.mdb,
// and with the same schema Verify_Measure.mdb).
#include <QString>

// Create the table and its indexes on the file at `path`; false at the first failure.
bool Create_Member_Info_Table(const QString& path);
bool Create_Member_Data_Table(const QString& path);

// The columns that files of older releases lack, added with their values for the
// existing rows: the full list on Today_Measure.mdb, its first part on Verify_Measure.mdb.
// Both files also get the lookup indexes (member ID, member name, measurement
// ID and day) when they lack them.
void Today_Measure_Columns_Upgrade();
void Verify_Measure_Columns_Upgrade();
