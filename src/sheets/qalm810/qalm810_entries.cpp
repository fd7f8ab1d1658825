#include "sheets/qalm810/qalm810_entries.h"

void Get_Member_Result_Print_QALM810(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_QALM810", Sheet_Page::First, intPrintFlag);
}

void Get_Member_Result_Print_Second_QALM810(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_Second_QALM810", Sheet_Page::Second, intPrintFlag);
}
