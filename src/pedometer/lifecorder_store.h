#pragma once
// Storing a pedometer reading in LifeCorder.mdb: the info row of the member and
// pedometer (life_corder_Info), one row per recorded day
// (life_corder_record_data), and the binding in member_info. Every value is a
// bound parameter; each writer runs its statements through CreateTable_Execute.
#include "pedometer/lifecorder_records.h"

#include <QString>

// One life_corder_Info row from structLifeCorderFix for the trimmed member ID
// (not the ID the device holds). True when the statement succeeded.
bool Insert_Into_LifeCorder_MemberInfo(const QString& strTorvanelID);
// Rewrites the rows of the trimmed member ID and the CPU number of
// structLifeCorderFix with the same values; true also when none matched.
bool Update_LifeCorder_MemberInfo(const QString& strTorvanelID);

// Writes every day of the reading under that member and info row: the maker's
// pedometer fills entries 1 to max(memory_days, page_now) (days with age or
// height 0 are blank pages and skipped), a CSV import entries 0 to page_now - 1.
// A day already stored for the member, CPU number and date is rewritten (it
// keeps its simple_index), any other day is added. Stops at the first statement
// that fails; false then, and after any error.
bool Insert_Into_LifeCorder_Record_Data(const QString& strTorvanelID, double dblInfoIndex);

// The day's activity levels `first` + 1 to `first` + 360 as decimal numbers
// joined by "|" (first 0: 00:00 to 12:00, 360: 12:00 to 24:00).
QString LifeCorder_Activity_Text(const LifeCorder_Record_Data& day, int first);

// Stores the reading for the member: the info row (updated when the member
// already has one for this CPU number, else inserted), its index, the days, all
// in one transaction, so that a failure leaves the file as it was; then binds
// the pedometer to the member (Update_Torvanel_Member_Info). True when every
// step succeeded.
bool Store_LifeCorder_Reading(const QString& strTorvanelID);
