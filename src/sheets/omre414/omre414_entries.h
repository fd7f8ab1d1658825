#pragma once
// Entries of the OMRE 414 sheet; they draw nothing yet.
#include "sheets/engine/sheet_entry.h"

// The PLUSOMRE 414 sheet.
void Get_Member_Result_Print_OMRE414(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                     int16_t intPrintFlag);
