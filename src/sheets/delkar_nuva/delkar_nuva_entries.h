#pragma once
// Entries of the DELKAR DORE sheet (pages 1 and 3) and of the NUVA and NUVEK sheet.
#include "sheets/engine/sheet_entry.h"

// Page 1 of DELKAR DORE outside JAPAN.
void Get_Member_Result_Print_DELKAR(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
// Page 3 of DELKAR DORE.
void Get_Member_Result_Print_Third_DELKAR(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                          int16_t intPrintFlag);
// The sheet of NUVA and NUVEK.
void Get_Member_Result_Print_NUVA(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
