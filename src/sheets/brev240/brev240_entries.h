#pragma once
// The BREV 240 sheet: members of the BREV 240 analyser kept in kilograms.
#include "sheets/engine/sheet_entry.h"

// Page 1 on the printer (-1) or on the page (any other flag).
void Get_Member_Result_Print_Brev240(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                     int16_t intPrintFlag);
