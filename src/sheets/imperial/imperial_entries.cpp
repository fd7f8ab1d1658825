#include "sheets/imperial/imperial_entries.h"

void Get_Member_Result_Print_inch(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_inch", Sheet_Page::First, intPrintFlag);
}
