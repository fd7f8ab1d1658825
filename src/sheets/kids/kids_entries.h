#pragma once
// Entries of the children's sheet; they draw nothing yet.
#include "sheets/engine/sheet_entry.h"

// The children's sheet of SUVO RUNO and RUNO 627.
void Get_Member_Result_Print_Runo_Series(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                         int16_t intPrintFlag);
