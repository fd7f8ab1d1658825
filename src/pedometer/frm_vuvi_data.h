#pragma once
// The read-and-save window `frmVuviData` ("LifeCorder Data"), opened modally by
// the pedometer timer once the member of a connected pedometer is known. For the
// maker's pedometer it reads the day blocks at its first activation, showing the
// count; it shows the info record and the member the reading is for, lets the
// user pick another member, and stores the reading on Save. With "KOREA" and
// "SUVO 582 DORE" a save also exports the 14-day and 30-day pedometer sheets.
//
// It leaves link state 8 after a complete reading and 7 after a failed one (it
// then closes itself at once), which tells the timer what to do next.
#include "foundation/window_flags.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
namespace platform {
class FlexGrid;
}

struct FrmVuviData_Controls {
    QDialog* form = nullptr;

    // The info record: captions and values 0 version, 1 CPU number, 2 member ID
    // of the device, 3 date / time, 4 gender, 5 age, 6 height, 7 weight, 8 record
    // period, 9 recording page (0, 8 and 9 outside the visible area).
    QGroupBox* fraLifeCorderInfo = nullptr;
    std::array<QLabel*, 10> lblDisplayLifeCorder{};
    std::array<QLabel*, 10> lblLifeCorderInfo{};
    QLabel* lblDispalyBMRVantu = nullptr;
    QLabel* lblBMRVantu = nullptr;

    // The member the reading is for.
    QGroupBox* fraLifeCorderTorvanelInfoDisplay = nullptr;
    QLabel* lblTorvanelID = nullptr;
    QLabel* lblDisplayMemberID = nullptr;
    QLabel* lblTorvanelName = nullptr;
    QLabel* lblDisplayMemberName = nullptr;

    // Progress of the day read.
    QFrame* picLifeCorderReadState = nullptr;
    QLabel* lblDisplayLifeCorderTotalCount = nullptr;
    QLabel* lblTotalReadLifeCorderCount = nullptr;
    QLabel* lblDisplayLifeCorderCurrentCount = nullptr;
    QLabel* lblCurrentReadLifeCorderCount = nullptr;
    QLabel* lblLifeCorderComplete = nullptr;
    QLabel* imgLifecorderIcon = nullptr;

    QPushButton* cmdSave = nullptr;
    QPushButton* cmdChangeMemberForLifeCorder = nullptr;
    QPushButton* cmdClose = nullptr;

    // The member search, laid over the info frame while shown.
    QGroupBox* fraSelectMemberForLifeCorder = nullptr;
    std::array<QRadioButton*, 2> optSearchOption{};
    QLineEdit* txtSearchContent = nullptr;
    QPushButton* cmdMemberView = nullptr;
    QPushButton* cmdHidden = nullptr;
    platform::FlexGrid* GridLifeCorderMember = nullptr;
    QLabel* lblCurrentMemberInfo = nullptr;
    QLabel* lblChangeMemberID = nullptr;
    QLabel* lblChangeMemberName = nullptr;
    // The confirmation of a member change.
    QFrame* picChangeMemberInfo = nullptr;
    QLabel* lblBeforeSelectMember = nullptr;
    std::array<QLabel*, 2> lblBeforeMember{};
    QLabel* lblCurrentSelectMember = nullptr;
    std::array<QLabel*, 2> lblCurrentMember{};
    QPushButton* cmdNewMemberInfoChange = nullptr;
    QPushButton* cmdCancel = nullptr;

    QCheckBox* chkLifeCorderDetailView = nullptr;
    QTimer* tmrLifeCorderImageChange = nullptr;

    // Window state.
    int16_t intSearchOption = 0;    // 0 by ID number, 1 by member name
    bool tfBlinkState = false;
    bool tfLifeCorderSaved = false; // the reading is stored for the current member
};
extern FrmVuviData_Controls frmVuviData;

// Loads the window and shows it modally over the main window; returns when it
// has unloaded. Nothing while it is open.
void Show_frmVuviData();

// Captions from Language.ini [INI_LIFECORDER_READ_AND_SAVE_LIFECORDER].
void SetLanguage_LifeCorder_Record_Data_Form();
// The info record and the chosen member into the labels.
void Display_Life_Corder_Info();
// Reads the day blocks of the maker's pedometer into the day records; true when
// every day was read.
bool LifeCorder_Read();
// Stores the reading for the member (and exports its sheets with "KOREA" and
// "SUVO 582 DORE", stored or not); true when it was stored.
bool Save_LifeCorder_Info(const QString& strMemberID);
// The export of the 14-day and the 30-day pedometer sheet of the member's latest
// measurement into the interface folder: the pedometer passes of the export run,
// set by the shell at start-up (interface/export_run); empty, nothing is exported.
extern std::function<void(const QString& strMemberID)> LifeCorder_Sheets_Export;

// The window's handlers, callable while it is open.
void frmVuviData_Form_Activate();
// In a namespace of their own: other windows have handlers of the same names.
namespace vuvi_data {
void tmrLifeCorderImageChange_Timer();
void cmdChangeMemberForLifeCorder_Click();
void optSearchOption_Click(int index);
void cmdMemberView_Click();  // the search, as Enter in the search box
void GridLifeCorderMember_RowColChange();
void cmdHidden_Click();
void cmdNewMemberInfoChange_Click();
void cmdCancel_Click();
void cmdSave_Click();
void cmdClose_Click();
}  // namespace vuvi_data
