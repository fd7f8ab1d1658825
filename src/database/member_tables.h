#pragma once
// The member register's tables member_info and member_data (Today_Measure.mdb,
// and with the same schema Verify_Measure.mdb).
#include <QString>

// Create the table and its indexes on the file at `path`; false at the first failure.
// Besides the tables' own indexes there are lookup indexes (member ID, member
// name, measurement ID and day).
bool Create_Member_Info_Table(const QString& path);
bool Create_Member_Data_Table(const QString& path);

// A condition on member_data: the row's received_time is kept in another form
// than "HH:mm:ss" (a time after a date, a time with a fraction, ...). An index
// holds the measurements of an ID and day that meet it, so a lookup of an ID,
// day and time range in "HH:mm:ss" finds the rather kept ones too with it.
extern const char* const kReceivedTimeOtherForm;

// A present Today_Measure.mdb or Verify_Measure.mdb (a file of 0 bytes too):
// the tables and indexes it lacks; false at the first failure.
bool Member_Tables_Complete(const QString& path);

// The columns that files of older releases lack, added with their values for the
// existing rows: the full list on Today_Measure.mdb, its first part on Verify_Measure.mdb.
void Today_Measure_Columns_Upgrade();
void Verify_Measure_Columns_Upgrade();
