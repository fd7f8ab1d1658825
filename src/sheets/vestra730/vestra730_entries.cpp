#include "sheets/vestra730/vestra730_entries.h"

void Get_Member_Result_Print_VESTRA730(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_VESTRA730", Sheet_Page::First, intPrintFlag);
}
