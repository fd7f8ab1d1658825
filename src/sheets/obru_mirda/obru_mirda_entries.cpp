#include "sheets/obru_mirda/obru_mirda_entries.h"

void Get_Member_Result_Print_OBRU(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_OBRU", Sheet_Page::First, intPrintFlag);
}

void Get_Member_Result_Print_MIRDA(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_MIRDA", Sheet_Page::First, intPrintFlag);
}

void Get_Member_Result_Print_Second_OBRU(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Second_OBRU", Sheet_Page::Second, intPrintFlag);
}

void Get_Member_Result_Print_Second_MIRDA(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Second_MIRDA", Sheet_Page::Second, intPrintFlag);
}
