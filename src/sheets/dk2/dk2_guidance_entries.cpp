#include "sheets/dk2/dk2_guidance_entries.h"

void Get_Member_Result_Print_Second_DELKARII(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Second_DELKARII", Sheet_Page::Second, intPrintFlag);
}

void Get_Member_Result_Print_Third_DELKARII(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Third_DELKARII", Sheet_Page::Third, intPrintFlag);
}
