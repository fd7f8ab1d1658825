/*
 * Answers the main window's requests for windows with a message box that names the window asked
 * for. The Show_ functions differ only in the name and title they hand to Show_Stand_In_Window,
 * except the port scan one, which afterwards also sets up the serial ports and resets the link
 * state. The procedures in namespace pending show the same box, lay out fields, return an empty
 * text or do nothing, so their callers simply run on.
 */
#include "shell/pending_windows.h"

#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"

// Show_frmManagerPassword below only shows its message, so a caller that tests this flag
// afterwards reads the value it had before the call.
bool tfManagerPasswordState = false;

void Show_Stand_In_Window(const QString& windowName, const QString& windowTitle) {
    Fill_LogSave("FUNCTIOM", "Show_Stand_In_Window " + windowName, 4);
    // For "frmLogoMaker" and "Logo Maker" the box starts with "Logo Maker (frmLogoMaker)", then a
    // blank line and the notice.
    platform::MsgBox(windowTitle + " (" + windowName + ")\r\n\r\nThis window is not available in this version.",
                     platform::vbInformation);
}

void Show_frmLogoMaker() { Show_Stand_In_Window("frmLogoMaker", "Logo Maker"); }
void Show_frmLogoTrans() { Show_Stand_In_Window("frmLogoTrans", "Logo Transfer"); }

void Show_frmPortScan() {
    Show_Stand_In_Window("frmPortScan", "Port Scan");
    // What the port scan window does when it closes and unloads.
    Serial_Port_Setting();
    // Reset last, once the message box is gone and the port set-up has run.
    byteLinkTransferState = 0;
}

void Show_frmMemberResultPage() { Show_Stand_In_Window("frmMemberResultPage", "Result Page"); }
void Show_frmMeasureResult() { Show_Stand_In_Window("frmMeasureResult", "Result List"); }
void Show_frmMemberGraph() { Show_Stand_In_Window("frmMemberGraph", "Graph"); }
void Show_frmResultPaperOption() { Show_Stand_In_Window("frmResultPaperOption", "Result Paper Setting"); }
void Show_frmSearchMemberMeasureData() { Show_Stand_In_Window("frmSearchMemberMeasureData", "Export Data"); }
void Show_frmIDSetting() { Show_Stand_In_Window("frmIDSetting", "ID Digit Setting"); }
void Show_frmManageLogIn() { Show_Stand_In_Window("frmManageLogIn", "A/S System Manager"); }
void Show_frmManagerPassword() { Show_Stand_In_Window("frmManagerPassword", "Hidden Function Password"); }
void Show_frmExternalBlood() { Show_Stand_In_Window("frmExternalBlood", "ELK Blood Manager"); }
void Show_frmInterfaceManager() { Show_Stand_In_Window("frmInterfaceManager", "Interface Manager"); }
void Show_frmTorvanelAbout() { Show_Stand_In_Window("frmTorvanelAbout", "Program About"); }
void Show_frmUseExcelObject() { Show_Stand_In_Window("frmUseExcelObject", "Spreadsheet and Log Options"); }

namespace pending {

// The three arguments go unused: nothing is sent, waited for or reported here, and only the field
// layout is done.
void fuCheckTL520Connect(platform::CommPort&, int32_t, bool) {
    fuGoalSet_DesplaySetting();
    fuWeight_DesplaySetting();
}

void cmdSendMember_Click() { Show_Stand_In_Window("frmSendMemberInfo", "Send Member"); }

void Member_Import_From_File() { Show_Stand_In_Window("Member import", "Import member information"); }

QString frmMeasureResult_Search_Text() { return {}; }
void frmMeasureResult_Show_Member_Measures(const QString&) {}

void trmCurrencyTime_Timer() {}
void trmLifeCorder_Timer() {}
void trmDataCommandRealTime_Timer() {}

}  // namespace pending
