#include "devicelink/store/after_save.h"

#include "foundation/logs.h"

// The export comes with its own module; until then this step only traces its
// call. The pedometer offer, Update_Receive_Lifecorder_Data, is the pedometer's
// (pedometer/lifecorder_upload.cpp).

void Make_JPG_TEXT_CSV_Interface(double, const QString&, const QDate&, const QTime&) {
    Fill_LogSave("FUNCTIOM", "Make_JPG_TEXT_CSV_Interface", 4);
}
