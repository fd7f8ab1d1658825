#pragma once
// Entries of the OBRU 6.6 DORE and MIRDA 4.4 DORE sheets.
#include "sheets/engine/sheet_entry.h"

// Page 1 of OBRU 6.6 DORE and of MIRDA 4.4 DORE draw their sections; the second pages draw nothing yet.
// Page 1 of OBRU 6.6 DORE.
void Get_Member_Result_Print_OBRU(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
// Page 1 of MIRDA 4.4 DORE.
void Get_Member_Result_Print_MIRDA(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
// The KOREA page 2 of OBRU 6.6 DORE.
void Get_Member_Result_Print_Second_OBRU(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                         int16_t intPrintFlag);
// The KOREA page 2 of MIRDA 4.4 DORE.
void Get_Member_Result_Print_Second_MIRDA(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                          int16_t intPrintFlag);
