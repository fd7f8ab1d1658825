#pragma once
// What the main window calls of windows and procedures that are not in the
// program yet. A stand-in window is a message box that names the window, so that
// the command is seen to arrive; a pending procedure does nothing (or answers
// as if there were nothing to do). Each is replaced by the real one later.
#include <QString>

#include <cstdint>

namespace platform {
class CommPort;
class FlexGrid;
class Recordset;
}

// A message box naming the window `windowName` ("frmLogoMaker") with its title.
void Show_Stand_In_Window(const QString& windowName, const QString& windowTitle);

// The stand-in windows the main window opens, modal.
void Show_frmLogoMaker();
void Show_frmLogoTrans();
void Show_frmPortScan();  // also what the window does when it closes: ports reopened, link idle
void Show_frmMemberResultPage();
void Show_frmMeasureResult();
void Show_frmMemberGraph();
void Show_frmResultPaperOption();
void Show_frmSearchMemberMeasureData();
void Show_frmIDSetting();
void Show_frmManageLogIn();
void Show_frmManagerPassword();  // leaves tfManagerPasswordState as it is
void Show_frmExternalBlood();
void Show_frmInterfaceManager();
void Show_frmTorvanelAbout();
void Show_frmUseExcelObject();

// Set by the hidden-function password window when its password was accepted.
extern bool tfManagerPasswordState;

namespace pending {

// Device link: the TRELLIMAR 520 detail-model query (without an answer it only
// lays out the goal and weight fields, as after a query that got none) and the
// member sending.
void fuCheckTL520Connect(platform::CommPort& port, int32_t waitMilliseconds, bool showError);
void cmdSendMember_Click();

// Member import.
void Member_Import_From_File();

// The measurement list window, as the duplicate-member dialog works for it while
// it is open: the text of its search box ("" until the window exists), and its
// history grid filled with the measurements of a member ID.
QString frmMeasureResult_Search_Text();
void frmMeasureResult_Show_Member_Measures(const QString& strMemberID);

// The handlers of the main window's timers.
void trmCurrencyTime_Timer();
void trmLifeCorder_Timer();
void trmDataCommandRealTime_Timer();

}  // namespace pending
