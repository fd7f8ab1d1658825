#pragma once
// The steps after a received measurement was saved: the offer to write the
// member to the connected pedometer, and the export of the measurement for the
// outside program (or, while a blood-pressure reading is awaited, its hand-over
// to the blood-pressure link).
#include "platform/dao.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>

// The last saved measurement whose export still waits for its blood-pressure reading.
struct Blood_Export_Pending_Record {
    double memberIndex = 0;
    QString memberId;
    QDate measureDate;
    QTime measureTime;
};
extern Blood_Export_Pending_Record Blood_Export_Pending;

// The export queue of the outside-program exchange, `Queue_Measure_Result_For_Interface`
// (interface/export_run), set at start-up; empty, nothing is exported.
extern std::function<void(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                          const QTime& dtTime)>
    Measure_Export_Queue;
// Draws that export ahead, in the wait (interface/export_run); empty, the run
// draws it at its moment.
extern std::function<void(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                          const QTime& dtTime)>
    Measure_Export_Ahead;

// Blanks the waiting export (today, now); takes the measurement just saved as the
// one waiting.
void ELKBloodData_And_Interface_System_Variable_Init();
void ELKBloodData_And_Interface_Init();

void Update_Receive_Lifecorder_Data(platform::Recordset& rsMeasure);
// `mayWaitForBlood` false: a measurement saved later took the blood-pressure wait
// over, so this one is exported without waiting for a reading.
void Make_JPG_TEXT_CSV_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                 const QTime& dtTime, bool mayWaitForBlood = true);
