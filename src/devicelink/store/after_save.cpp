#include "devicelink/store/after_save.h"

#include "devicelink/link_state.h"
#include "foundation/interface_state.h"
#include "foundation/logs.h"

#include <QCoreApplication>
#include <QTimer>

// The pedometer offer, Update_Receive_Lifecorder_Data, is the pedometer's
// (pedometer/lifecorder_upload.cpp).

// The wait before the export runs on a timer instead of a nested wait: the reply
// to the analyser is not held back, and a measurement that arrives meanwhile
// queues its own export instead of starting one inside this one.
void Make_JPG_TEXT_CSV_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                 const QTime& dtTime, bool mayWaitForBlood) {
    Fill_LogSave("FUNCTIOM", "Make_JPG_TEXT_CSV_Interface", 4);
    if (!Interface_Export_Switched_On()) return;
    QTimer::singleShot(intInterfaceExportWaitMs, Qt::PreciseTimer, QCoreApplication::instance(), [=] {
        if (byteBloodDataWaitState == 1 && mayWaitForBlood) {
            // The export waits for the blood-pressure reading of this measurement.
            ELKBloodData_And_Interface_Init();
            Blood_Export_Pending = {dblMemberIndex, strMemberID, dtDate, dtTime};
            return;
        }
        if (Measure_Export_Queue) Measure_Export_Queue(dblMemberIndex, strMemberID, dtDate, dtTime);
    });
    // A run that will follow the wait is drawn in it, once the reply and this
    // event's other work are done, so that at its moment only its files are written.
    if (Measure_Export_Ahead && !(byteBloodDataWaitState == 1 && mayWaitForBlood))
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [=] { Measure_Export_Ahead(dblMemberIndex, strMemberID, dtDate, dtTime); });
}

Blood_Export_Pending_Record Blood_Export_Pending;
std::function<void(double, const QString&, const QDate&, const QTime&)> Measure_Export_Queue;
std::function<void(double, const QString&, const QDate&, const QTime&)> Measure_Export_Ahead;

void ELKBloodData_And_Interface_System_Variable_Init() {
    Blood_Export_Pending = {0, QString(), QDate::currentDate(), QTime::currentTime()};
}

void ELKBloodData_And_Interface_Init() {
    Fill_LogSave("FUNCTIOM", "ELKBloodData_And_Interface_Init", 4);
    ELKBloodData_And_Interface_System_Variable_Init();
    Blood_Export_Pending = {dblReceivedMemberIndex, strReceivedMemberID, dtReceivedDate, dtReceivedTime};
}
