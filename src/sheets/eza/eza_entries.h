#pragma once
// Entries of the EZA sheet: the one A4 page of EZA 461, EZA 868 and TRELLIMAR 527
// on the screen, the printer (print flag -1) and the export picture.
#include "sheets/engine/sheet_entry.h"

// The standard sheet of EZA 461, EZA 868 and TRELLIMAR 527.
void Get_Member_Result_Print_EZA(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
// The JAPAN sheet of EZA 461 and TRELLIMAR 527.
void Get_Member_Result_Print_EZA461_JPN(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                        int16_t intPrintFlag);
