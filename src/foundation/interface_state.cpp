/*
 * Defines the start values of the shared exchange state; its one function tells from the settings
 * whether a finished measurement has anything to export.
 */
#include "foundation/interface_state.h"

#include "foundation/settings_values.h"

bool tfInterfaceKillState = false;
int16_t intNUVAUSBState = 1;
bool tfInterfaceExportRunning = false;
bool tfResultDrawForInterface = false;
QString strImportErrorText;
bool tfInterfaceFileCheckBusy = false;
bool tfInterfaceManagerWindowOpen = false;
int intInterfaceExportWaitMs = 500;

bool Interface_Export_Switched_On() {
    return tfCheckMakeMeasureJPG || tfCheckMakeMeasureText || tfCheckMakeMeasureCSV;
}
