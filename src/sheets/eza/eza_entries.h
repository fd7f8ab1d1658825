#pragma once
// Entries of the EZA sheets; they draw nothing yet.
#include "sheets/engine/sheet_entry.h"

// The sheet of EZA 461, EZA 868 and TRELLIMAR 527.
void Get_Member_Result_Print_EZA(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
// The JAPAN sheet of EZA 461 and TRELLIMAR 527.
void Get_Member_Result_Print_EZA461_JPN(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                        int16_t intPrintFlag);
