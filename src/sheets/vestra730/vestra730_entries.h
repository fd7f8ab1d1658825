#pragma once
// The entry of the VESTRA 730 sheet and its font by country.
#include "sheets/engine/sheet_entry.h"

#include <QString>

// The adult sheet of RUNO 627.
void Get_Member_Result_Print_VESTRA730(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                       int16_t intPrintFlag);

// The sheet's font in a country, for the header, the body composition and the
// blood-pressure box.
QString VESTRA730_Font_Name(const QString& country);
