#pragma once
// State of the analyser and blood-pressure links shared with the rest of the program
// (devicelink/link_state resets it).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>

extern uint8_t byteLinkTransferState;   // 0 idle, 1 member, 2 logo, 4 decoding, 5 port scan
extern bool tfTL520FeatureFlags[5];
// A connected TRELLIMAR 520 reports its upper-body mode: the member's weight is typed in.
extern bool tfTL520WeightInputFlag;
// Kept from the analyser's state replies (NUVA family, TRELLIMAR models): it shows
// its initial display; it is ready to take members.
extern bool tfDeviceAtInitialDisplay;
extern bool tfDeviceSendReady;
extern uint8_t byteBloodDataWaitState;  // 1 while a blood-pressure reading is awaited
extern uint8_t byteLifeCorderLinkState; // pedometer link; 7 when its database could not be opened
extern QByteArray strBloodReceiveBuffer;

// The member-sending window is open; the logo window is open; the main window
// is shown and ready.
extern bool tfSendMemberInfoWindowOpen;
extern bool tfLogoTransWindowOpen;
extern bool tfMainWindowReady;

// NUVA family: the measurement was asked for and not yet answered; a measurement
// was saved since.
extern bool tfNuvaDataRequested;
extern bool tfNuvaResultSaved;

// The last NUVA-family state field analysed (trimmed), and the nine status bits
// ("0" or "1") last reported: weight detect, weight connection, height
// connection, result exists, BCA connection, height measure complete, weight
// measure complete, height detect, measure error.
extern QString strNuvaLastStateText;
extern QString strNuvaStatusBits[9];

// The measurement just saved.
extern double dblReceivedMemberIndex;
extern QString strReceivedMemberID;
extern QDate dtReceivedDate;
extern QTime dtReceivedTime;

// Shared with the grid layouts and the status displays.
extern bool tfKidsModelSelected;       // the kids display of the RUNO models is in force
extern bool tfOmreKidsMeasurement;     // the last PLUSOMRE 414 measurement was a kids one
extern QString strTL520DetailModel;    // detail model a TRELLIMAR 520 reported ("X4", "X5", "X6")
extern uint8_t byteMachineProcessState;  // device state shown on the main window (0 to 6)
