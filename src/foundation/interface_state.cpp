#include "foundation/interface_state.h"

bool tfInterfaceKillState = false;
int16_t intNUVAUSBState = 1;
bool tfInterfaceExportRunning = false;
bool tfResultDrawForInterface = false;
QString strImportErrorText;
bool tfInterfaceFileCheckBusy = false;
bool tfInterfaceManagerWindowOpen = false;
