#pragma once
// The unit dialog `frmUnitSelect` of the main window's menu "Unit Setting": the
// user of a TRELLIMAR 520 analyser chooses kilograms and centimetres or pounds
// with feet and inches. Apply keeps the choice in tfCurrentIsKgLb and in
// Language.ini [UNIT_SETTING_TL520] SelectUnit, and tells the main window
// through frmTorvanel.bUnitChange; Close changes nothing.
#include <array>

class QDialog;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The dialog's controls while it is loaded (all null otherwise).
struct FrmUnitSelect_Controls {
    QDialog* form = nullptr;
    QGroupBox* fraUnit = nullptr;
    std::array<QRadioButton*, 2> optKindUnit{};  // 0 "kg / cm", 1 "lb / ft in"
    QPushButton* cmdOK = nullptr;                // "Apply"
    QPushButton* cmdCancel = nullptr;            // "Close"
};
extern FrmUnitSelect_Controls frmUnitSelect;

// Loads the dialog and shows it modally over the main window; returns when it
// has closed.
void Show_frmUnitSelect();

// The buttons' handlers.
void frmUnitSelect_cmdOK_Click();
void frmUnitSelect_cmdCancel_Click();
