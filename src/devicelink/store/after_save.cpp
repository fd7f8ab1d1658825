#include "devicelink/store/after_save.h"

#include "foundation/logs.h"

// The pedometer offer and the export come with their own modules; until then
// these steps only trace their call.

void Update_Receive_Lifecorder_Data(platform::Recordset&) {
    Fill_LogSave("FUNCTIOM", "Update_Receive_Lifecorder_Data", 4);
}

void Make_JPG_TEXT_CSV_Interface(double, const QString&, const QDate&, const QTime&) {
    Fill_LogSave("FUNCTIOM", "Make_JPG_TEXT_CSV_Interface", 4);
}
