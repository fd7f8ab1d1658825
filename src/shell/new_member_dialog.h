#pragma once
// The new-member dialog frmNewMemberInfo, opened by the decoder for a received
// ID that no member has while registration on the spot is on. It shows the
// received ID, height, age and sex; when its insert button has registered the
// member it sets tfNewMemberInserted and the received member index, ID and name.
// It closes only through INSERT, SKIP or its display timer (about 60 s).
// It keeps the received values of the measurement it was opened for and puts them
// back when it closes: a measurement decoded while it is open does not become the
// new member's, nor the rest of the first one's handling.
//
// The height is checked against the model's range, and the height box is open
// for typing when the measurement brought no height.
#include "foundation/window_flags.h"

#include <array>
#include <cstdint>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
namespace platform {
class MaskEdBox;
}

// The dialog's controls while it is loaded (all null before and after).
struct FrmNewMemberInfo_Controls {
    QDialog* form = nullptr;
    QLabel* lblNewMember = nullptr;  // "- NEW MEMBER INSERT -", blinking
    // 0 ID, 1 name, 2 telephone, 3 height, 4 address, 5 and 6 e-mail name and
    // domain, 7 memo, 8 age (locked, stays empty).
    std::array<QLineEdit*, 9> txtMemberInfo{};
    QPushButton* cmdDuplicateCheck = nullptr;  // "ID Check", "USED OK" once the ID is free
    QLabel* lblMemberSex = nullptr;
    platform::MaskEdBox* mskBirthYYYY = nullptr;
    platform::MaskEdBox* mskBirthDay = nullptr;
    QComboBox* cobMemberInfo = nullptr;
    QPushButton* cmdInsertMember = nullptr;
    QPushButton* cmdSKIPMember = nullptr;
    QPushButton* cmdClear = nullptr;
    QTimer* tmrDusplayDelayTime = nullptr;
    QLabel* lblIDNumber = nullptr;
    QLabel* lblGender = nullptr;
    QLabel* lblMemberName = nullptr;
    QLabel* lblBirth = nullptr;
    QLabel* lblTelePhone = nullptr;
    QLabel* lblHeight = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblCalory = nullptr;
    QLabel* lblEmailAddress = nullptr;
    QLabel* lblMemo = nullptr;
    QLabel* lblAGE = nullptr;
    int16_t intTickCount = 0;
};
extern FrmNewMemberInfo_Controls frmNewMemberInfo;

// Shows the dialog modally over the main window and returns when it closes.
void Show_frmNewMemberInfo();

// The dialog's texts from [INI_NEW_MEMBER_INFO] and [INI_MEMBERINFO_TORVANELFRM].
void SetLanguage_New_Member_Form();

// The dialog's handlers, callable while it is open.
void frmNewMemberInfo_cmdDuplicateCheck_Click();
void frmNewMemberInfo_cmdInsertMember_Click();
void frmNewMemberInfo_cmdSKIPMember_Click();
void frmNewMemberInfo_cmdClear_Click();
// One tick of the 500 ms display timer; the 121st closes the dialog unregistered.
void frmNewMemberInfo_tmrDusplayDelayTime_Timer();
