#pragma once
// Entries of the DELKAR DORE II guidance page (page 2) and third page. Both read
// the limit records that page 1 of the same measurement filled.
#include "sheets/engine/sheet_entry.h"

#include <QString>

// The food and exercise guidance page of DELKAR DORE II (and DELKAR DORE outside
// JAPAN): logo, member header, then, when the row has a body case, the food
// target, nutrition advice, food menu, exercise plan and substitute exercises.
// Nothing at all without a row; on paper the progress bar after each step.
void Get_Member_Result_Print_Second_DELKARII(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                             int16_t intPrintFlag);
// Page 3 of DELKAR DORE II: segmental fat, body balance, abdominal fat.
void Get_Member_Result_Print_Third_DELKARII(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                            int16_t intPrintFlag);
// Whether page 3 has its sections in the country (not in JAPAN and ETC COUNTRY, where
// it would hold the header alone: there it is neither shown nor printed).
bool DK2_Third_Page_Has_Sections(const QString& country);
