#pragma once
// The member-sending window `frmSendMemberInfo` ("Send Member Info"): its load
// sends the member by the model's family, its 100 ms display timer closes it by
// elapsed ticks and the transfer's result, and its unload ends the transfer
// (link state 0, polling on again for the polled models).
#include <cstdint>

class QDialog;
class QLabel;
class QTimer;

struct FrmSendMemberInfo_Controls {
    QDialog* form = nullptr;
    QLabel* lblCurrentSendMemberInfoDisplay = nullptr;  // "Current Send Member Info "
    QLabel* lblIDNumber = nullptr;
    QLabel* lblDisplaySendMemberID = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblDisplaySendMemberName = nullptr;
    QLabel* lblMemberInfoTransState = nullptr;          // the state line
    QTimer* trmDisplayTimer = nullptr;
    int16_t intTickCount = 0;
};
extern FrmSendMemberInfo_Controls frmSendMemberInfo;

// Interval of the display timer (100 ms); tests may shorten it.
extern int intSendMemberTimerMs;

// Loads the window, which sends the member, and shows it: modal, or modeless
// when `modeless` (the caller goes on at once). Nothing is shown when the load
// unloaded the window already.
void Show_frmSendMemberInfo(bool modeless);
// Closes the window when it is loaded (its unload runs).
void Unload_frmSendMemberInfo();
// One tick of the display timer.
void trmDisplayTimer_Timer();
