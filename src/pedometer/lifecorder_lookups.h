#pragma once
// Lookups on the pedometer database (objLifeCorderDB), shared by the pedometer
// windows and the member register. Member IDs and CPU numbers are compared
// trimmed; dates as whole days.
#include <QString>

// lcindex of the life_corder_info row bound to that member ID and pedometer
// number (both trimmed); 0 when there is none or on an error.
double Get_LifeCorder_Member_Index(const QString& strTorvanelID, const QString& strCpuNo);

// life_corder_Info holds a row of that member ID and CPU number; false when not
// or on an error.
bool Exist_Check_LifeCorder_Data(const QString& strTorvanelID, const QString& strCpuNo);

// life_corder_record_data holds a row of that member ID and CPU number for the
// day `strDate` (trimmed; "yyyy-mm-dd" or a date as the program shows dates).
// Raises platform::DbError when the query fails: the caller decides what an
// error means.
bool Except_State_LifeCorderData(const QString& strTorvanelID, const QString& strCpuNo, const QString& strDate);
