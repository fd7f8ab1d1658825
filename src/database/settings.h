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
