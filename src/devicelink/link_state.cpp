/*
 * Puts the blood and NUVA link globals back to their start values and has the blood link
 * initialize itself.
 */
#include "devicelink/link_state.h"

#include "devicelink/blood/blood_link.h"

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
