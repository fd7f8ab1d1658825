#include "sheets/delkar_nuva/delkar_nuva_entries.h"

void Get_Member_Result_Print_DELKAR(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_DELKAR", Sheet_Page::First, intPrintFlag);
}

void Get_Member_Result_Print_Third_DELKAR(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Third_DELKAR", Sheet_Page::Third, intPrintFlag);
}

void Get_Member_Result_Print_NUVA(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_NUVA", Sheet_Page::First, intPrintFlag);
}
