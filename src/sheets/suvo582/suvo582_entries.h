#pragma once
// Entries of the SUVO 582 sheet; they draw nothing yet.
#include "sheets/engine/sheet_entry.h"

// The sheet of SUVO 582 DORE, also of PLUSOMRE 414 outside KOREA and of SUVO RUNO adults.
void Get_Member_Result_Print_SUVO582(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                     int16_t intPrintFlag);
