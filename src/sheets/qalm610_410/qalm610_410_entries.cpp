/*
 * Routes the QALM 410 entry to the not-drawn handler, leaving its record set unread.
 */
#include "sheets/qalm610_410/qalm610_410_entries.h"

void Get_Member_Result_Print_QALM410(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_Result_Print_QALM410", Sheet_Page::First, intPrintFlag);
}
