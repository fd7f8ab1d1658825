#pragma once
// State of the analyser and blood-pressure links shared with the rest of the program.
#include <QByteArray>
#include <QString>
#include <cstdint>

extern uint8_t byteLinkTransferState;   // 0 idle, 1 member, 2 logo, 4 decoding, 5 port scan
extern bool tfTL520FeatureFlags[5];
extern uint8_t byteBloodDataWaitState;  // 1 while a blood-pressure reading is awaited
extern uint8_t byteLifeCorderLinkState; // pedometer link; 7 when its database could not be opened
extern QByteArray strBloodReceiveBuffer;

// Machine-state fields kept from the NUVA family's state records.
extern QString strNuvaStateText[5];
extern bool tfNuvaStateFlag[3];

// Resets the link globals to their start values.
void Link_State_Initialize();

// The measurement just saved.
#include <QDate>
#include <QTime>
extern double dblReceivedMemberIndex;
extern QString strReceivedMemberID;
extern QDate dtReceivedDate;
extern QTime dtReceivedTime;
