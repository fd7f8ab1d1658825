/*
 * Holds the start values of the state the device links share with the windows; there is no logic
 * here. The link states begin at 0.
 */
#include "foundation/link_state.h"

uint8_t byteLinkTransferState = 0;
// The last three start set, unlike the other flags here.
bool tfTL520FeatureFlags[5] = {false, false, true, true, true};
bool tfTL520WeightInputFlag = false;
bool tfDeviceAtInitialDisplay = false;
bool tfDeviceSendReady = false;
uint8_t byteBloodDataWaitState = 0;
uint8_t byteLifeCorderLinkState = 0;
QByteArray strBloodReceiveBuffer;
bool tfSendMemberInfoWindowOpen = false;
bool tfLogoTransWindowOpen = false;
bool tfNuvaDataRequested = false;
bool tfNuvaResultSaved = false;
bool tfMainWindowReady = false;
QString strNuvaLastStateText;
QString strNuvaStatusBits[9];

double dblReceivedMemberIndex = 0;
QString strReceivedMemberID;
// Date and time are null, thus invalid, until assigned.
QDate dtReceivedDate;
QTime dtReceivedTime;

bool tfKidsModelSelected = false;
bool tfOmreKidsMeasurement = false;
QString strTL520DetailModel;
uint8_t byteMachineProcessState = 0;
