// Activity energy with weight, and step counts, of every day: not drawn yet.
#include "foundation/logs.h"
#include "sheets/pedometer/pedometer_sections.h"

namespace ModResultPrintLifeCorder {

void Picture_Print_AEE_And_Weight_Graph(const LifeCorder_Period&) {
    Fill_LogSave("FUNCTIOM", "Picture_Print_AEE_And_Weight_Graph", 4);
}
void REAL_Picture_Print_AEE_And_Weight_Graph(const LifeCorder_Period&) {
    Fill_LogSave("FUNCTIOM", "REAL_Picture_Print_AEE_And_Weight_Graph", 4);
}
void Picture_Print_Step_Count_Graph(const LifeCorder_Period&) {
    Fill_LogSave("FUNCTIOM", "Picture_Print_Step_Count_Graph", 4);
}
void REAL_Picture_Print_Step_Count_Graph(const LifeCorder_Period&) {
    Fill_LogSave("FUNCTIOM", "REAL_Picture_Print_Step_Count_Graph", 4);
}

}  // namespace ModResultPrintLifeCorder
