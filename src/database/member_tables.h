#pragma once
// The member register's tables member_info and member_data (Today_Measure.mdb,
// and with the same schema Verify_Measure.mdb).
#include <QString>

// Create the table and its indexes on the file at `path`; false at the first failure.
// Besides the tables' own indexes there are lookup indexes (member ID, member
// name, measurement ID and day).
bool Create_Member_Info_Table(const QString& path);
bool Create_Member_Data_Table(const QString& path);

// A present Today_Measure.mdb or Verify_Measure.mdb (a file of 0 bytes too):
// the tables and indexes it lacks; false at the first failure.
bool Member_Tables_Complete(const QString& path);

// The columns that files of older releases lack, added with their values for the
// existing rows: the full list on Today_Measure.mdb, its first part on Verify_Measure.mdb.
void Today_Measure_Columns_Upgrade();
void Verify_Measure_Columns_Upgrade();
