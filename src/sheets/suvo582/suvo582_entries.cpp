#include "sheets/suvo582/suvo582_entries.h"

void Get_Member_Result_Print_SUVO582(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_SUVO582", Sheet_Page::First, intPrintFlag);
}
