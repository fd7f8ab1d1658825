#include "sheets/eza/eza_entries.h"

void Get_Member_Result_Print_EZA(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_EZA", Sheet_Page::First, intPrintFlag);
}

void Get_Member_Result_Print_EZA461_JPN(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_EZA461_JPN", Sheet_Page::First, intPrintFlag);
}
