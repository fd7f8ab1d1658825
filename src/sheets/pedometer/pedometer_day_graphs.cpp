// The maximum-energy day and the average day: not drawn yet.
#include "foundation/logs.h"
#include "sheets/pedometer/pedometer_sections.h"

namespace ModResultPrintLifeCorder {

void Picture_Print_LifeCorder_Max_DEE_Graph(const LifeCorder_Period&) {
    Fill_LogSave("FUNCTIOM", "Picture_Print_LifeCorder_Max_DEE_Graph", 4);
}
void REAL_Picture_Print_LifeCorder_Max_DEE_Graph(const LifeCorder_Period&) {
    Fill_LogSave("FUNCTIOM", "REAL_Picture_Print_LifeCorder_Max_DEE_Graph", 4);
}
void Picture_Print_LifeCorder_Average_Graph(const LifeCorder_Period&, int32_t, platform::Recordset&) {
    Fill_LogSave("FUNCTIOM", "Picture_Print_LifeCorder_Average_Graph", 4);
}
void REAL_Picture_Print_LifeCorder_Average_Graph(const LifeCorder_Period&) {
    Fill_LogSave("FUNCTIOM", "REAL_Picture_Print_LifeCorder_Average_Graph", 4);
}

}  // namespace ModResultPrintLifeCorder
