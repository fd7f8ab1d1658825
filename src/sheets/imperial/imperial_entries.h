#pragma once
// Entries of the imperial-unit sheet; they draw nothing yet.
#include "sheets/engine/sheet_entry.h"

// The sheet of members kept in lb and feet-inches, and of every TRELLIMAR 520 measurement.
void Get_Member_Result_Print_inch(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
