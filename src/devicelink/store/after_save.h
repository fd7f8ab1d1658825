#pragma once
// The steps after a received measurement was saved: the offer to write the
// member to the connected pedometer, and the export of the measurement for the
// outside program (or, while a blood-pressure reading is awaited, its hand-over
// to the blood-pressure link).
#include "platform/dao.h"

#include <QDate>
#include <QString>
#include <QTime>

void Update_Receive_Lifecorder_Data(platform::Recordset& rsMeasure);
void Make_JPG_TEXT_CSV_Interface(double dblMemberIndex, const QString& strMemberID, const QDate& dtDate,
                                 const QTime& dtTime);
