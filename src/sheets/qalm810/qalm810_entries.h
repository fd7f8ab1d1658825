#pragma once
// Entries of the QALM 810 sheet; page 2 draws nothing yet.
#include "sheets/engine/sheet_entry.h"

// Page 1.
void Get_Member_Result_Print_QALM810(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                     int16_t intPrintFlag);
// The KOREA page 2.
void Get_Member_Result_Print_Second_QALM810(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                            int16_t intPrintFlag);
