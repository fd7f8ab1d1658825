#pragma once
// Entries of the BREV 240 sheet; they draw nothing yet.
#include "sheets/engine/sheet_entry.h"

// The BREV 240 sheet.
void Get_Member_Result_Print_Brev240(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                     int16_t intPrintFlag);
