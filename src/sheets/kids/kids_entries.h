#pragma once
// The entry of the children's sheet.
#include "sheets/engine/sheet_entry.h"

// The children's sheet of SUVO RUNO and RUNO 627 (kids-mode measurements): the
// logo, the member line, the fixed comment of an invalid measurement, body
// composition, bars, body type, detail, segments and the growth chart.
void Get_Member_Result_Print_Runo_Series(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                         int16_t intPrintFlag);
