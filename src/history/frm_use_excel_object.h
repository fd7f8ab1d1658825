#pragma once
// The hidden settings window `frmUseExcelObject` ("Admin Form", Alt+Shift+F9 on
// the main window): whether spreadsheet files are written as the titled workbook
// (the spreadsheet program's route) or as the plain "Sheet1" workbook, and which
// trace categories are written. Save stores both and the trace follows at once.
//
// The download rows of the spreadsheet components are hidden and their buttons
// disabled: the workbooks are written by the program itself, there is nothing to
// download. The window speaks the country's language ([INI_USE_EXCEL_OBJECT]).
#include <array>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

struct FrmUseExcelObject_Controls {
    QDialog* form = nullptr;
    QGroupBox* fraAdminSetup = nullptr;
    QLabel* lbInstalledExcel = nullptr;
    std::array<QPushButton*, 5> btnDownloadLink{};  // btnDownloadLink1 to btnDownloadLink5
    std::array<QRadioButton*, 2> optUseExcel{};     // 0 using Excel, 1 not
    QGroupBox* fraLogSetup = nullptr;
    std::array<QCheckBox*, 4> chkLogSelect{};       // Basic, Serial, AllQuery, Function
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
extern FrmUseExcelObject_Controls frmUseExcelObject;

// Loads the window and shows it modally over the main window.
void Show_frmUseExcelObject();

// The handlers, callable while the window is open.
namespace use_excel_object {
void fuDownLoadVerCheck();
void btnSave_Click();
void btnCancel_Click();
}  // namespace use_excel_object
