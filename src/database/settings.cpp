#include "database/settings.h"

#include "foundation/build_info.h"
#include "foundation/logs.h"

QString strMultiCountry = "ENGLISH";
QString strSelectMachine = "EZA 461";
QString strDateFormat = DEFAULT_DISPLAY_DATE_FORMAT;
QString strTimeFormat = DEFAULT_DISPLAY_TIME_FORMAT;
QString strUseLog = "0000";
bool tfCheckMemberInfoFile = false;

void Update_SystemManager_Option_For_EachForm_Variable() {
    Fill_LogSave("FUNCTIOM", "Update_SystemManager_Option_For_EachForm_Variable", 4);
}

void Update_InterFace_Setting() { Fill_LogSave("FUNCTIOM", "Update_InterFace_Setting", 4); }

QString strLifeCorderSelect = "VANTU";
int16_t intUsedIDNumberLength = 20;
bool tfWaistDisplayState = WAIST_DISPLAY_DEFAULT;
bool tfRunoWHRVSRDisplay = false;
bool tfOmreRunoDisplay = false;
int16_t intCom1Port = 1;
