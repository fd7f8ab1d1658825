#pragma once
// The page-1 entry of the DELKAR DORE II sheet (also page 1 of DELKAR DORE in
// JAPAN) and the Japanese second page that follows it for DELKAR DORE in JAPAN.
// Called by the sheet window (print flag 0), the print handler (-1) and, for
// page 1, the export run (0 with tfResultDrawForInterface set). Each sets up its
// page and calls its sections in their binding order; a failing section is
// logged and the page goes on.
#include "sheets/engine/sheet_entry.h"

#include <QString>

void Get_Member_Result_Print(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag);
void Get_Member_Result_Print_Second(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                    int16_t intPrintFlag);

// The font name of page 1 in the country.
QString DK2_Page_Font_Name(const QString& country);
// The colour logo of the sheets, IMAGE/"Torvanel Logo.BMP".
QString Sheet_Logo_File_Path();
