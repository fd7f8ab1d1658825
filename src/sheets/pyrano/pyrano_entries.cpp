#include "sheets/pyrano/pyrano_entries.h"

void Get_Member_Result_Print_Pyrano_KOR(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Pyrano_KOR", Sheet_Page::First, intPrintFlag);
}

void Get_Member_Result_Print_Pyrano_ENG(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Pyrano_ENG", Sheet_Page::First, intPrintFlag);
}

void Get_Member_Result_Print_Pyrano(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Pyrano", Sheet_Page::First, intPrintFlag);
}

void Get_Member_Result_Print_Second_PYRANO_KOR(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Second_PYRANO_KOR", Sheet_Page::Second, intPrintFlag);
}
