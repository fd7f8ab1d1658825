// Activity-energy attainment and the practical block: not drawn yet.
#include "foundation/logs.h"
#include "sheets/pedometer/pedometer_sections.h"

namespace ModResultPrintLifeCorder {

void PicTure_Print_LifeCorder_Data_AEE_Attainment(const LifeCorder_Period&, platform::Recordset&) {
    Fill_LogSave("FUNCTIOM", "PicTure_Print_LifeCorder_Data_AEE_Attainment", 4);
}
void REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment(const LifeCorder_Period&, platform::Recordset&) {
    Fill_LogSave("FUNCTIOM", "REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment", 4);
}

}  // namespace ModResultPrintLifeCorder
