#pragma once
// The imperial-unit sheet: members kept in pounds and feet-inches on DELKAR DORE
// II, QALM 810, QALM 410, SUVO 582 DORE, EZA 461, EZA 868, TRELLIMAR 527, BREV 240,
// and every TRELLIMAR 520 measurement.
#include "sheets/engine/sheet_entry.h"

// Page 1 on the printer (-1) or on the page / export picture (any other flag).
void Get_Member_Result_Print_inch(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
