// The member header of the pedometer sheet: not drawn yet.
#include "foundation/logs.h"
#include "sheets/pedometer/pedometer_sections.h"

namespace ModResultPrintLifeCorder {

void Picture_Print_Member_Info_LifeCorder(platform::Recordset&) {
    Fill_LogSave("FUNCTIOM", "Picture_Print_Member_Info_LifeCorder", 4);
}
void REAL_Picture_Print_Member_Info_LifeCorder(platform::Recordset&) {
    Fill_LogSave("FUNCTIOM", "REAL_Picture_Print_Member_Info_LifeCorder", 4);
}

}  // namespace ModResultPrintLifeCorder
