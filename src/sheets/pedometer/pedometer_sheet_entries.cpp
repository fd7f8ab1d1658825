#include "sheets/pedometer/pedometer_sheet_entries.h"

#include "foundation/logs.h"

void Get_Member_LifeCorder_Result_Print(int32_t, platform::Recordset&, int16_t intPrintFlag) {
    Sheet_Entry_Not_Drawn("Get_Member_LifeCorder_Result_Print", Sheet_Page::LifeCorder, intPrintFlag);
}

QString Get_Start_Last_Measure_Date(const QString&, const QString&, bool) {
    Fill_LogSave("FUNCTIOM", "Get_Start_Last_Measure_Date", 4);
    return {};
}
