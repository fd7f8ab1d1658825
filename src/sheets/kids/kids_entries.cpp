#include "sheets/kids/kids_entries.h"

void Get_Member_Result_Print_Runo_Series(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Runo_Series", Sheet_Page::First, intPrintFlag);
}
