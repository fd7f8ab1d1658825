#pragma once
// The entry of the OMRE 414 sheet.
#include "sheets/engine/sheet_entry.h"

// The PLUSOMRE 414 sheet (KOREA on screen and plain paper; every country on
// pre-printed paper and in the export).
void Get_Member_Result_Print_OMRE414(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                     int16_t intPrintFlag);
