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

// Member age and ID options; the defaults of a new option file (the country is
// "ENGLISH" when the age option is decided, so it starts off).
bool tfAgeApplyOption = false;
int16_t intUsedIDNumberLength = 20;
bool tfCharIDState = true;
bool tfUseCardState = false;
bool tfUsedDefaultSetting = true;
int intCom1Port = 1;
int intCom2Port = 2;
QString strCom1BaudRate = "38400";
QString strCom2BaudRate = "1200";
QString strCom1DataBit = "8";
QString strCom2DataBit = "8";
QString strCom1Parity = "N";
QString strCom2Parity = "E";
QString strCom1StopBit = "1";
QString strCom2StopBit = "2";
