#pragma once
// The member search window `frmSelectLifeCorderMember` ("Search Member For
// LifeCorder"): finds members by a part of their ID or name and chooses the one
// a connected pedometer belongs to. For a maker's pedometer the choice also
// writes the member's latest measurement into the device. It leaves its outcome
// in Torvanel_Member_Info_For_LifeCorder (both fields empty: none chosen) and
// tfLifeCorderMemberUploaded, and closes itself when the pedometer no longer
// answers.
#include "foundation/window_flags.h"

#include <QString>

#include <array>
#include <cstdint>

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
namespace platform {
class FlexGrid;
}

struct FrmSelectLifeCorderMember_Controls {
    QDialog* form = nullptr;
    QGroupBox* fraSelectMemberForLifeCorder = nullptr;
    std::array<QRadioButton*, 2> optSearchOption{};
    QLineEdit* txtSearchContent = nullptr;
    QPushButton* cmdSearchMember = nullptr;
    QLabel* lblCurrentLifecorderCpuNoCaption = nullptr;
    QLabel* lblCurrentLifeCorderCPUNo = nullptr;
    QGroupBox* fraSelectMember = nullptr;
    QLabel* lblSelectMemberInfo = nullptr;
    QLabel* lblDisplayMemberID = nullptr;
    QLabel* lblDisplayMemberName = nullptr;
    platform::FlexGrid* GridLifeCorderMember = nullptr;
    QLabel* imgLifecorderIcon = nullptr;
    QPushButton* cmdSelectMember = nullptr;
    QPushButton* cmdClose = nullptr;
    QTimer* tmrLifeCorderImageChange = nullptr;

    int16_t intSearchOption = 0;  // 0 by ID, 1 by name
    bool tfBlinkState = false;
};
extern FrmSelectLifeCorderMember_Controls frmSelectLifeCorderMember;

// Loads the window and shows it modally; returns when it has unloaded.
void Show_frmSelectLifeCorderMember();

// Captions from Language.ini [INI_LIFECORDER_SELECT_MEMBER].
void SetLanguage_LifeCorder_SelectMember_Form();

// The window's handlers, callable while it is open.
void frmSelectLifeCorderMember_Form_Activate();
void frmSelectLifeCorderMember_optSearchOption_Click(int index);
void frmSelectLifeCorderMember_cmdSearchMember_Click();  // also Enter in the search box
void frmSelectLifeCorderMember_GridLifeCorderMember_RowColChange();
void frmSelectLifeCorderMember_cmdSelectMember_Click();
void frmSelectLifeCorderMember_cmdClose_Click();
void frmSelectLifeCorderMember_tmrLifeCorderImageChange_Timer();
