#pragma once
// The list window `frmUsedMemberLifeCorderCpuNo` ("LifeCorder CPU NO & Member
// Info"): the members that hold the connected vendor's pedometer's CPU number,
// to choose one of them or to ask for another member ("New Member"). Its
// outcome: Torvanel_Member_Info_For_LifeCorder and tfLifeCorderNewMemberRequest
// (pedometer/lifecorder_binding.h). It closes itself when the pedometer no
// longer answers.
#include "foundation/window_flags.h"

#include <cstdint>

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
namespace platform {
class FlexGrid;
}

struct FrmUsedMemberLifeCorderCpuNo_Controls {
    QDialog* form = nullptr;
    QLabel* lblUsedMemberLifecorderCpunoTitle = nullptr;
    QLabel* lblDisplayCpuNo = nullptr;
    QLabel* lblLifeCorderCpuNo = nullptr;
    QLabel* lblSearchMemberDisplay = nullptr;
    QLabel* lblSearchMemberCount = nullptr;
    QLabel* lblDisplayID = nullptr;
    QLabel* lblDisplayMemberID = nullptr;
    QLabel* lblDisplayName = nullptr;
    QLabel* lblDisplayMemberAge = nullptr;  // the chosen row's name
    QGroupBox* fraLifeCorderInfo = nullptr;
    platform::FlexGrid* GridMemberInfo = nullptr;
    QLabel* imgLifecorderIcon = nullptr;
    QPushButton* cmdNewMemberRegister = nullptr;
    QPushButton* cmdSelectApply = nullptr;
    QPushButton* cmdClose = nullptr;
    QTimer* tmrLifeCorderImageChange = nullptr;
    bool tfBlinkState = false;
};
extern FrmUsedMemberLifeCorderCpuNo_Controls frmUsedMemberLifeCorderCpuNo;

// Loads the window and shows it modally; returns when it has unloaded.
void Show_frmUsedMemberLifeCorderCpuNo();

// Captions from Language.ini [INI_LIFECORDER_USED_MEMBER_CPUNO].
void SetLanguage_LifeCorder_CpuNo_Form();

// The window's handlers, callable while it is open.
void frmUsedMemberLifeCorderCpuNo_GridMemberInfo_RowColChange();
void frmUsedMemberLifeCorderCpuNo_GridMemberInfo_DblClick();
void frmUsedMemberLifeCorderCpuNo_cmdSelectApply_Click();
void frmUsedMemberLifeCorderCpuNo_cmdNewMemberRegister_Click();
void frmUsedMemberLifeCorderCpuNo_cmdClose_Click();
void frmUsedMemberLifeCorderCpuNo_tmrLifeCorderImageChange_Timer();
