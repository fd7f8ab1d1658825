#pragma once
// Small read-only lookups of the device link on the open measurement database
// (objTodayMeasureDB). Text keys are trimmed; values are bound. On a database
// error the lookup logs it under its name, answers its not-found value and,
// when given `tfLookupFailed`, sets it: the decoder must not take a database
// it cannot read for a member that is not there.
#include "platform/dao.h"

#include <QString>

#include <cstdint>

// A column of member_info of the member with that id_num (trimmed); Null when
// there is none. The columns the lookups of a received measurement read
// (pindex, pname, calory, height, birthday, IsKgLb) are read together once and kept
// while nothing may have changed the file (its change stamp).
platform::DbValue Received_Member_Column(const QString& procedure, const QString& column, const QString& id,
                                         bool* tfLookupFailed = nullptr);

// pname of the member with that id_num, trimmed; "" when none (or Null).
QString Get_member_Name_SQL(const QString& strIDNumber, bool* tfLookupFailed = nullptr);
QString Get_member_Name(const QString& strIDNumber);
// pindex of the member with that id_num; 0 when none (or Null).
double Get_Member_Index_SQL(const QString& strIDNumber, bool* tfLookupFailed = nullptr);
double Get_Member_Index(const QString& strIDNumber);
// The member's activity level (calory of member_info); 2 when none or Null.
int16_t Get_Activity_For_Calory_SQL(const QString& strIDNumber, bool* tfLookupFailed = nullptr);
// lifecorder_cpuno of the member with that pindex, trimmed; "" when none.
QString Get_Member_LifeCorder_Info(double dblMemberIndex);
// True when member_data holds a row of that member ID received on that date at
// that time, the time compared to the precision of the display time format
// strTimeFormat. The date text is read in the short-date format (or as
// "YYYY-MM-DD"); a text that names no date counts as an error: False.
bool Checked_Received_Data_Exist_State(const QString& strTempReceiveDateSegment, const QString& strReceiveTIMESQL,
                                       const QString& strIDNumber);
