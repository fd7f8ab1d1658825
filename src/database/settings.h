#pragma once
// The settings globals, loaded from the option tables at start-up and saved back
// by the settings windows and at exit.
#include <QString>

extern QString strMultiCountry;     // "KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH", "ETC COUNTRY"
extern QString strSelectMachine;    // analyser model
extern QString strDateFormat;       // display date format, runtime tokens
extern QString strTimeFormat;       // display time format
extern QString strUseLog;           // trace categories, one digit each
extern bool tfCheckMemberInfoFile;  // the outside program's member files are read

// Per-window choices into option_for_eachform, interface settings into interface_set.
void Update_SystemManager_Option_For_EachForm_Variable();
void Update_InterFace_Setting();

// Settings read by the window and grid helpers (option table columns in brackets).
#include <cstdint>
extern QString strLifeCorderSelect;      // [lifecorder_select] pedometer kind, "VANTU" or "VUVI"
extern int16_t intUsedIDNumberLength;    // [used_idnumber_length] member ID length
extern bool tfWaistDisplayState;         // [waist_display_state] waist column shown
extern bool tfRunoWHRVSRDisplay;         // [runo_whrvsr_display] W.H.R./V.S.R. on the kids display
extern bool tfOmreRunoDisplay;           // [omre_runo_display] kids line of PLUSOMRE 414
extern int16_t intCom1Port;              // [com1_port] analyser port number
