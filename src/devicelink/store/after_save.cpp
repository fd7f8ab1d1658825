#include "devicelink/store/after_save.h"

#include "devicelink/link_state.h"
#include "foundation/logs.h"
#include "interface/export_run.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QTimer>

// The pedometer offer, Update_Receive_Lifecorder_Data, is the pedometer's
// (pedometer/lifecorder_upload.cpp).

// The wait before the export runs on a timer instead of a nested wait: the reply
// to the analyser is not held back, and a measurement that arrives meanwhile
// queues its own export instead of starting one inside this one.
void Make_JPG_TEXT_CSV_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                 const QTime& dtTime) {
    Fill_LogSave("FUNCTIOM", "Make_JPG_TEXT_CSV_Interface", 4);
    if (!Interface_Export_Switched_On()) return;
    QTimer::singleShot(intInterfaceExportWaitMs, QCoreApplication::instance(), [=] {
        if (byteBloodDataWaitState == 1) {
            // The export waits for the blood-pressure reading of this measurement.
            ELKBloodData_And_Interface_Init();
            Blood_Export_Pending = {dblMemberIndex, strMemberID, dtDate, dtTime};
            return;
        }
        Queue_Measure_Result_For_Interface(dblMemberIndex, strMemberID, dtDate, dtTime);
    });
}
