#pragma once
// The settings globals, loaded from the option tables at start-up and saved back
// by the settings windows and at exit.
#include <QString>

#include <cstdint>

extern QString strMultiCountry;     // "KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH", "ETC COUNTRY"
extern QString strSelectMachine;    // analyser model
extern QString strDateFormat;       // display date format, runtime tokens
extern QString strTimeFormat;       // display time format
extern QString strUseLog;           // trace categories, one digit each
extern bool tfCheckMemberInfoFile;  // the outside program's member files are read

// Per-window choices into option_for_eachform, interface settings into interface_set.
void Update_SystemManager_Option_For_EachForm_Variable();
void Update_InterFace_Setting();

// Member age and ID options (option_for_extra2), read by the age, ID and entry
// filter helpers.
extern bool tfAgeApplyOption;          // ages counted one higher (calendar years + 1)
extern int16_t intUsedIDNumberLength;  // member ID length
extern bool tfCharIDState;             // member IDs may contain letters
// Serial ports, from option_for_serial_port; the defaults are its default row.
// Port 1 is the analyser, port 2 the blood-pressure monitor.
extern bool tfUseCardState;         // a blood-pressure monitor is used
extern bool tfUsedDefaultSetting;
extern int intCom1Port;
extern int intCom2Port;
extern QString strCom1BaudRate;
extern QString strCom2BaudRate;
extern QString strCom1DataBit;
extern QString strCom2DataBit;
extern QString strCom1Parity;
extern QString strCom2Parity;
extern QString strCom1StopBit;
extern QString strCom2StopBit;
