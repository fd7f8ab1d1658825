#pragma once
// Entries of the pedometer activity sheet; they draw nothing yet.
#include "sheets/engine/sheet_entry.h"

#include <QDate>
#include <QString>

// The activity sheet of the 14 or 30 days (tfLifeCorder15Day) that end at the
// measurement's date, on the pedometer tab or the printer.
void Get_Member_LifeCorder_Result_Print(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                        int16_t intPrintFlag);
// The earliest date of the member's pedometer days with activity energy (first
// flag True) or the latest of any (False), in the display date format; "" when
// there is none.
QString Get_Start_Last_Measure_Date(const QString& strMemberID, const QString& strCPUNo, bool tfFirst);
// The pedometer state the analyser sheets draw with, for a measurement of the
// member received on `dtReceived` (today when not a date), with the member's
// pedometer: tfLifeCorderDataExistState is cleared when no pedometer day is
// stored on that date, and lngLifeCorderAverageCalory is the energy of the
// period's average day while it holds, else 0.
void Set_LifeCorder_Sheet_State(const QString& strMemberID, const QString& strCPUNo, const QDate& dtReceived);
