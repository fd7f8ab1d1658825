#include "sheets/brev240/brev240_entries.h"

void Get_Member_Result_Print_Brev240(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Brev240", Sheet_Page::First, intPrintFlag);
}
