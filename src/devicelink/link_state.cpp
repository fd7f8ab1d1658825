#include "devicelink/link_state.h"

#include "devicelink/blood/blood_link.h"

uint8_t byteLinkTransferState = 0;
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

void Link_State_Initialize() {
    byteBloodDataWaitState = 0;
    strBloodReceiveBuffer.clear();
    Blood_Link_Initialize();
    strNuvaLastStateText.clear();
    for (QString& bit : strNuvaStatusBits) bit.clear();
    tfNuvaDataRequested = false;
    tfNuvaResultSaved = false;
    tfDeviceAtInitialDisplay = false;
}

double dblReceivedMemberIndex = 0;
QString strReceivedMemberID;
QDate dtReceivedDate;
QTime dtReceivedTime;

bool tfKidsModelSelected = false;
bool tfOmreKidsMeasurement = false;
QString strTL520DetailModel;
uint8_t byteMachineProcessState = 0;
