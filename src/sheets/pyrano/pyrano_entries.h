#pragma once
// Entries of the PYRANO DORE sheets: page 1 in its three variants and the KOREA
// page 2 (pyrano_second_page.cpp).
#include "sheets/engine/sheet_entry.h"

// Page 1 for KOREA.
void Get_Member_Result_Print_Pyrano_KOR(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                        int16_t intPrintFlag);
// Page 1 for ENGLISH.
void Get_Member_Result_Print_Pyrano_ENG(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                        int16_t intPrintFlag);
// Page 1 for the other countries.
void Get_Member_Result_Print_Pyrano(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
// The KOREA page 2.
void Get_Member_Result_Print_Second_PYRANO_KOR(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                               int16_t intPrintFlag);
