#include "sheets/omre414/omre414_entries.h"

void Get_Member_Result_Print_OMRE414(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_OMRE414", Sheet_Page::First, intPrintFlag);
}
