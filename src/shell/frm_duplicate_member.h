#pragma once
// The duplicate-member dialog `frmDuplicateMember`: the members that share the
// searched name (or whose telephone contains the typed number), one of which
// the user picks. Always shown modally.
#include "foundation/window_flags.h"

#include <QString>

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
namespace platform {
class FlexGrid;
}

// The dialog's controls while it is loaded (all null before and after).
struct FrmDuplicateMember_Controls {
    QDialog* form = nullptr;
    QLabel* lblSearchMemberDisplay = nullptr;  // "Search Member Total :"
    QLabel* lblSearchMemberCount = nullptr;
    QLabel* lblID = nullptr;                   // "ID :"
    QLabel* lblDisplayMemberID = nullptr;
    QLabel* lblAGE = nullptr;                  // "NAME :"
    QLabel* lblDisplayMemberAge = nullptr;     // the picked member's name
    QGroupBox* fraDuplicateMember = nullptr;
    platform::FlexGrid* GridMemberInfo = nullptr;
    QPushButton* cmdSelectApply = nullptr;
    QPushButton* cmdClose = nullptr;
};
extern FrmDuplicateMember_Controls frmDuplicateMember;

// Loads the dialog and shows it modally over the main window; returns when it
// has unloaded. Nothing while it is already open.
void Show_frmDuplicateMember();

// The handlers of the dialog, callable while it is open.
void frmDuplicateMember_GridMemberInfo_RowColChange();
void frmDuplicateMember_cmdSelectApply_Click();
void frmDuplicateMember_cmdClose_Click();
