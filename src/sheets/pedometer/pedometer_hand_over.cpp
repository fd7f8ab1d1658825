// The hand-over of the average day to the analyser pages: not done yet.
#include "foundation/logs.h"
#include "sheets/pedometer/pedometer_sections.h"

namespace ModResultPrintLifeCorder {

void LifeCorder_Hand_Over_Chosen_Day(kit::SectionRun&, const QString&, int32_t, platform::Recordset&) {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Hand_Over_Chosen_Day", 4);
}
void LifeCorder_Hand_Over_No_Average_Day(kit::SectionRun&, int32_t, platform::Recordset&) {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Hand_Over_No_Average_Day", 4);
}

}  // namespace ModResultPrintLifeCorder
