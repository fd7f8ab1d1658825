#pragma once
// Entries of the QALM 610 and QALM 410 sheets.
#include "sheets/engine/sheet_entry.h"

// The KOREA page 1 of QALM 610.
void Get_Member_Result_Print_QALM610_KOR(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                         int16_t intPrintFlag);
// The KOREA page 2 of QALM 610.
void Get_Member_Result_Print_Second_QALM610(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                            int16_t intPrintFlag);
// Page 1 of QALM 610 for the other countries.
void Get_Member_Result_Print_QALM610(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                     int16_t intPrintFlag);
// The QALM 410 sheet.
void Get_Member_Result_Print_QALM410(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                     int16_t intPrintFlag);
