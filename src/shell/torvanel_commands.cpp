/*
 * Turns what the user does in the main window into calls on the rest of the program.
 * Connect_Main_Window_Commands ties the controls to the handlers here, and most handlers log their
 * name and then open a window or pass the work on. The short-button pictures and titles meet in
 * imgShortButton_Click, which ignores clicks while tfMainWindowReady is false. A right click on a
 * member grid stores its list source in byteMemberListSource, which the pop-up, result-page and
 * report commands read later. The port scan, the restore and the external blood window first close
 * the ports or databases concerned, and Form_Unload takes everything down in a fixed order.
 */
#include "shell/torvanel_commands.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/frm_backup.h"
#include "database/frm_restore.h"
#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/blood/frm_external_blood.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/control/frm_machine_state.h"
#include "devicelink/link_state.h"
#include "devicelink/logo/frm_logo_trans.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/receive_monitor.h"
#include "devicelink/scan/frm_port_scan.h"
#include "devicelink/usb/nuva_usb_mode.h"
#include "devicelink/transfer/member_transfer.h"
#include "foundation/device_watch.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "foundation/window_helpers.h"
#include "interface/frm_interface_manager.h"
#include "interface/member_import.h"
#include "platform/captions.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "settings/frm_manager_option.h"
#include "settings/frm_result_paper_option.h"
#include "settings/frm_torvanel_about.h"
#include "settings/manager_login.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/pyrano/frm_pyrano_comment_view.h"
#include "shell/frm_torvanel.h"
#include "shell/frm_unit_select.h"
#include "shell/member_entry.h"
#include "shell/member_grids.h"
#include "shell/member_search.h"
#include "history/frm_measure_result.h"
#include "history/frm_member_graph.h"
#include "history/frm_search_member_measure_data.h"
#include "logoeditor/frm_logo_maker.h"
#include "history/frm_use_excel_object.h"
#include "shell/startup.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using platform::FlexGrid;

namespace {

// The action is also the context object, so Qt drops the connection when the action is destroyed.
// A null action is skipped. The inner lambda takes no argument and so discards the checked flag
// that triggered carries.
void connectAction(QAction* action, std::function<void()> handler) {
    if (action) QObject::connect(action, &QAction::triggered, action, [handler] { handler(); });
}

void connectButton(QPushButton* button, std::function<void()> handler) {
    if (button) QObject::connect(button, &QPushButton::clicked, button, [handler] { handler(); });
}

// QMenu::popup returns at once, unlike exec, so the visibility of the items has to be settled
// before this is called.
void showPopUp() {
    if (frmTorvanel.mnuPopMenu) frmTorvanel.mnuPopMenu->popup(QCursor::pos());
}

// Right button on a grid: the list source it stands for, the pop-up items, the pop-up.
void connectGridPopUp(FlexGrid* grid, int listSource, int gridKind) {
    if (!grid) return;
    QObject::connect(grid, &FlexGrid::MouseUp, grid, [listSource, gridKind](Qt::MouseButton button) {
        if (button != Qt::RightButton) return;
        // A source of 0 leaves both variables alone, so the member list chosen before stays
        // current. The assignment has to come before PopUpMenu_Setting, which reads
        // byteMemberListSource to choose the items.
        if (listSource > 0) {
            byteMemberListSource = static_cast<uint8_t>(listSource);
            intMemberListView = static_cast<int16_t>(listSource);
        }
        PopUpMenu_Setting(gridKind);
        showPopUp();
    });
}

// A submenu is hidden through its menuAction, the entry that stands for it in the parent menu;
// setVisible on the QMenu itself would open or close the menu.
void setMenuVisible(QMenu* menu, bool visible) {
    if (menu) menu->menuAction()->setVisible(visible);
}

void setVisible(QAction* action, bool visible) {
    if (action) action->setVisible(visible);
}

// The texts stand in the order English, German, Korean, Chinese, Japanese. A new text has to keep
// that order, because the entries carry no language mark of their own.
const Country_Texts kLogoMissing = {"Logo file does not exist.", "Die Logodatei existiert nicht.",
                                    "로고 파일이 존재하지 않습니다.", "标志文件不存在。",
                                    "ロゴファイルが存在しません。"};
const Country_Texts kLogoPath = {"Path : ", "Pfad : ", "경로 : ", "路径 : ", "パス : "};
const Country_Texts kLogoCreate = {"Do you want to create logo file?", "Möchten Sie eine Logo Datei kreieren?",
                                   "로고 파일을 만드시겠습니까?", "是否要创建标志文件？",
                                   "ロゴファイルを作成しますか？"};
const Country_Texts kNoMeasurement = {"Measured information does not exist.",
                                      "Gemessene Information existiert nicht.", "측정된 정보가 존재하지 않습니다.",
                                      "测量信息不存在。", "測定された情報が存在しません。"};
const Country_Texts kMeasureFirst = {"Check the result after measurement.",
                                     "Überprüfen Sie das Ergebnis nach der Messung.",
                                     "측정 후 결과를 확인하십시오.", "请在测量后确认结果。",
                                     "測定後に結果を確認してください。"};

// The models that take members only at their initial display or when ready to send.
bool sendNeedsDeviceState() {
    return Is_One_Of(strSelectMachine.trimmed().toUpper(),
                     {"NUVA", "NUVEK", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"});
}

void sendInfo() {
    // A model outside the list sends at once; a listed one needs either of the two flags. With
    // NUVA and both flags false nothing is sent and the message appears, while one true flag is
    // enough to send.
    if (!sendNeedsDeviceState() || tfDeviceAtInitialDisplay || tfDeviceSendReady) {
        cmdSendMember_Click();
        return;
    }
    // A translation that is empty or only spaces gives way to the English sentence, so the box
    // always says something.
    const QString text = strSendMemberImpossible.trimmed().isEmpty()
                             ? QString("Member transmission is possible at the initial display of main body.")
                             : strSendMemberImpossible;
    platform::MsgBox(text, platform::vbCritical);
}

// QWidget::close goes through the window's close event, so the exit button and the exit menu entry
// take the same way out as the window frame's own close button.
void closeMainWindow() {
    if (frmTorvanel.form) frmTorvanel.form->close();
}

// Runs one step of the closing; a failure does not stop the next.
template <class Step>
void unloadStep(const char* name, Step step) {
    // The step's name becomes part of the log entry: a std::exception thrown in the ports step is
    // recorded under "Form_Unload ports".
    try {
        step();
    } catch (const std::exception& e) {
        RunTimeErr_LogSave(QString("Form_Unload ") + name, Error_Text(0, QString::fromUtf8(e.what())));
    }
}

}  // namespace

// QObject::connect does not replace an earlier connection, so a second run would make each menu
// action call its handler twice.
void Connect_Main_Window_Commands() {
    FrmTorvanel_Controls& f = frmTorvanel;
    // Picture and title of a short button share one index. The lambdas copy i, because the loop
    // variable is gone by the time a click arrives.
    for (int i = 0; i < 8; ++i) {
        Set_Control_Click(f.imgShortButton[i], [i] { imgShortButton_Click(i); });
        Set_Control_Click(f.lblShortBtnTitle[i], [i] { lblShortBtnTitle_Click(i); });
    }
    connectButton(f.cmdPortScan, cmdPortScan_Click);
    connectButton(f.cmdSelectSQLDatabase, cmdSelectSQLDatabase_Click);
    connectButton(f.cmdLogoTransFormView, cmdLogoTransFormView_Click);
    connectButton(f.cmdPyranoCommentDBOpen, Show_frmPyranoCommentView);
    connectButton(f.cmdResulPage, cmdResulPage_Click);
    connectButton(f.cmdReportView, cmdReportView_Click);
    connectButton(f.cmdMeasureGraph, cmdMeasureGraph_Click);
    connectButton(f.cmdSendMember, cmdSendMember_Click);
    connectButton(f.cmdProgramExit, cmdProgramExit_Click);

    // Only the array places named in these lists are connected. An index added to a handler such
    // as mnuSkill_Click must be added here too, or its menu entry does nothing.
    for (int i : {0, 1, 3}) connectAction(f.mnuDB[i], [i] { mnuDB_Click(i); });
    for (int i : {0, 1, 4, 5}) connectAction(f.mnuSkill[i], [i] { mnuSkill_Click(i); });
    connectAction(f.mnuSystemOption[0], [] { mnuSystemOption_Click(0); });
    connectAction(f.mnuIDSetting[6], [] { mnuIDSetting_Click(6); });
    connectAction(f.mnuInterfaceManager[0], [] { mnuInterfaceManager_Click(0); });
    connectAction(f.mnuELKManager[0], [] { mnuELKManager_Click(0); });
    connectAction(f.mnuDAVIManager, mnuDAVIManager_Click);
    connectAction(f.mnuNUVAUSBModeSetting, [] { Show_frmNUVAUSBMode(false); });
    connectAction(f.mnuPGAbout, mnuPGAbout_Click);
    connectAction(f.mnuImportMemberInformation, mnuImportMemberInformation_Click);
    connectAction(f.mnuUnitSetting, mnuUnitSetting_Click);
    for (int16_t i : {0, 1}) connectAction(f.mnuPopupSearchOption[i], [i] { mnuPopupSearchOption_Click(i); });

    Set_Control_Click(f.imgSearchBtn, imgSearchBtn_Click);
    Set_Control_Click(f.fraDisplayProgramState, fraDisplayProgramState_Click);
    // The text label shares the handler of its panel, so a click on the words hides the panel as
    // well.
    Set_Control_Click(f.lblDisplayProgramState, fraDisplayProgramState_Click);
    Set_Control_DblClick(f.imgPortOpenStateOne, imgPortOpenStateOne_DblClick);
    Set_Control_DblClick(f.fraCom1, fraCom1_DblClick);
    Connect_Link_Monitor_Commands();
    // The member-list buttons choose the view as a click on the tab strip does.
    for (QLabel* control : {f.imgShortView, f.lblMemberListI})
        Set_Control_Click(control, [] {
            if (tfMainWindowReady) Select_Member_List_View(1);
        });
    for (QLabel* control : {f.imgDetailView, f.lblMemberListII})
        Set_Control_Click(control, [] {
            if (tfMainWindowReady) Select_Member_List_View(2);
        });

    // The last two arguments are the list source and the grid kind. The member grids store 1 or 2
    // and ask for kind 0; the measurement grid passes 0 and -1, which keeps the stored source and
    // asks for the measurement items.
    connectGridPopUp(f.GridMemberInfo, 1, 0);
    connectGridPopUp(f.GridVerifyMemberInfo, 2, 0);
    connectGridPopUp(f.GridVerifyMeasureInfo, 0, -1);
}

void imgShortButton_Click(int index) {
    Fill_LogSave("FUNCTIOM", "imgShortButton_Click", 4);
    // Early clicks are dropped, not kept for later. mnuDB_Click clears the same flag while the
    // databases are closed for a restore, so the short buttons are dead during that time too.
    if (!tfMainWindowReady) return;
    switch (index) {
    case 0: cmdPortScan_Click(); break;
    case 1: cmdSelectSQLDatabase_Click(); break;
    case 2: cmdLogoTransFormView_Click(); break;
    case 3:
        // Set before the call, because the result page is opened inside cmdResulPage_Click without
        // an argument. The cmdResulPage button is connected straight to that handler and leaves
        // this value as it was.
        byteResultPageCallSource = 1;
        cmdResulPage_Click();
        break;
    case 4: cmdReportView_Click(); break;
    case 5: cmdMeasureGraph_Click(); break;
    // Goes through sendInfo, which may answer with a message instead of sending.
    case 6: sendInfo(); break;
    case 7: cmdProgramExit_Click(); break;
    default: break;
    }
}

void lblShortBtnTitle_Click(int index) {
    Fill_LogSave("FUNCTIOM", "lblShortBtnTitle_Click", 4);
    imgShortButton_Click(index);
}

void cmdPortScan_Click() {
    Fill_LogSave("FUNCTIOM", "cmdPortScan_Click", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    // Any state other than 0 keeps a scan from starting. If the state panel was hidden by a click,
    // it comes back with a fresh caption and is raised above its sibling controls; if it is
    // already showing, the click changes nothing.
    if (byteLinkTransferState != 0) {
        if (f.fraDisplayProgramState && f.fraDisplayProgramState->isHidden()) {
            platform::SetCaption(f.lblDisplayProgramState, Program_State_Caption());
            f.fraDisplayProgramState->show();
            f.fraDisplayProgramState->raise();
        }
        return;
    }
    // The ports are closed before the scan window opens. State 5 is not 0, so while it stands a
    // second call ends in the test above. This function does not put the state back to 0.
    All_Close_Comport(false);
    byteLinkTransferState = 5;
    Show_frmPortScan(false);
}

// Opens the same logo maker as mnuSkill_Click(0) and the Yes answer in cmdLogoTransFormView_Click;
// no database call is made here.
void cmdSelectSQLDatabase_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSelectSQLDatabase_Click", 4);
    Show_frmLogoMaker();
}

void cmdLogoTransFormView_Click() {
    Fill_LogSave("FUNCTIOM", "cmdLogoTransFormView_Click", 4);
    // The transfer window opens only when this bitmap exists. Otherwise the message shows the path
    // that was looked for and offers to make the file. Yes opens the logo maker, and this handler
    // does not go on to the transfer afterwards.
    const QString logo = Install_Folder("IMAGE") + "Torvanel Logo" + ".BMP";
    if (File_Exist_Check(logo)) {
        Show_frmLogoTrans();
        return;
    }
    const QString text = Text_For_Country(kLogoMissing) + "\r\n\r\n" + Text_For_Country(kLogoPath) + logo +
                         "\r\n\r\n" + Text_For_Country(kLogoCreate) + "\r\n\r\n";
    if (platform::MsgBox(text, platform::vbYesNo | platform::vbQuestion) == platform::vbYes) Show_frmLogoMaker();
}

void cmdResulPage_Click() {
    Fill_LogSave("FUNCTIOM", "cmdResulPage_Click", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    QString memberId;
    // With list source 2 the member is the current row of the verify list, column 1 being ID_NUM.
    // In other cases, or when that grid is missing, the ID comes from the first field of the entry
    // panel.
    if (byteMemberListSource == 2 && f.GridVerifyMemberInfo)
        memberId = f.GridVerifyMemberInfo->TextMatrix(f.GridVerifyMemberInfo->Row(), 1);
    else if (f.txtMemberInfo[0])
        memberId = f.txtMemberInfo[0]->text();
    memberId = memberId.trimmed();
    // A blank row or an empty entry field ends here without a message.
    if (memberId.isEmpty()) return;
    // The ID serves only for this test; the result window is called without it.
    if (Get_MeasureData_Result_Exist_State__For_IDNumber(memberId)) {
        Show_frmMemberResultPage();
        return;
    }
    platform::MsgBox(Text_For_Country(kNoMeasurement) + "\r\n\r\n" + Text_For_Country(kMeasureFirst),
                     platform::vbInformation);
}

void cmdReportView_Click() {
    Fill_LogSave("FUNCTIOM", "cmdReportView_Click", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    // With the verify list active, the measurement grid and the three captions are emptied first,
    // so the last member's details do not stay on show. With other list sources the window opens
    // with nothing cleared.
    if (byteMemberListSource == 2) {
        if (f.GridVerifyMemberInfo) f.GridVerifyMemberInfo->setCol(0);
        Clear_Measure_Info_Grid(f.GridVerifyMeasureInfo, 6);
        for (QLabel* label : {f.lblDisplayVerifyMemberName, f.lblDisplayVerifyMemberID, f.lblDisplayVerifyMachine})
            platform::SetCaption(label, QString());
    }
    Show_frmMeasureResult();
}

void cmdMeasureGraph_Click() {
    Fill_LogSave("FUNCTIOM", "cmdMeasureGraph_Click", 4);
    Show_frmMemberGraph();
}

void cmdProgramExit_Click() {
    Fill_LogSave("FUNCTIOM", "cmdProgramExit_Click", 4);
    closeMainWindow();
}

void mnuDB_Click(int index) {
    Fill_LogSave("FUNCTIOM", "mnuDB_Click", 4);
    // A backup copies the files while they stay open, so measurements are still
    // stored meanwhile; a restore replaces them, so they are closed around it.
    if (index == 0) {
        Show_frmBackUp();
        return;
    }
    // Clearing the flag before the databases close makes the short buttons and the member-list
    // labels ignore clicks while no data can be read.
    tfMainWindowReady = false;
    All_Database_Closing();
    // Entry 3 leaves the program. The return skips the reopening below, so the databases stay
    // closed and the ready flag stays false while the window closes.
    if (index == 3) {
        closeMainWindow();
        return;
    }
    // The order relies on Show_frmRestore returning only when the restore is over, since the
    // databases are opened again right after it.
    if (index == 1) Show_frmRestore();
    tfMainWindowReady = true;
    All_Database_Openning();
    // The lists showed the members of the files before the restore.
    if (index == 1 && tfDatabaseRestored) mnuViewAllMemberList_Click();
}

void mnuSkill_Click(int index) {
    Fill_LogSave("FUNCTIOM", "mnuSkill_Click", 4);
    // Entries 0 and 1 lead to the same windows as short buttons 1 and 0, so a change in
    // cmdPortScan_Click reaches both routes.
    switch (index) {
    case 0: Show_frmLogoMaker(); break;
    case 1: cmdPortScan_Click(); break;
    case 4: Show_frmResultPaperOption(); break;
    case 5: Show_frmSearchMemberMeasureData(); break;
    default: break;
    }
}

void mnuSystemOption_Click(int index) {
    Fill_LogSave("FUNCTIOM", "mnuSystemOption_Click", 4);
    if (index == 0) Show_frmManageLogIn();
}

void mnuIDSetting_Click(int index) {
    Fill_LogSave("FUNCTIOM", "mnuIDSetting_Click", 4);
    if (index == 6) Show_frmIDSetting();
}

void mnuInterfaceManager_Click(int index) {
    Fill_LogSave("FUNCTIOM", "mnuInterfaceManager_Click", 4);
    if (index == 0) Show_frmInterfaceManager();
}

void mnuELKManager_Click(int index) {
    Fill_LogSave("FUNCTIOM", "mnuELKManager_Click", 4);
    if (index != 0) return;
    // The external blood port is closed before its window opens, and this handler does not open it
    // again afterwards.
    Close_External_BloodPort();
    Show_frmExternalBlood();
}

void mnuDAVIManager_Click() {
    Fill_LogSave("FUNCTIOM", "mnuDAVIManager_Click", 4);
    QMainWindow* form = frmTorvanel.form;
    if (!form) return;
    // The main window stays hidden until RunAndWait returns and then comes back, whatever the
    // other program did. The member list was filled before that program ran, so it is built again
    // at the end.
    form->hide();
    RunAndWait(strAppPath + "TorvanelDAVI.exe");
    form->show();
    mnuViewAllMemberList_Click();
}

void mnuPGAbout_Click() {
    Fill_LogSave("FUNCTIOM", "mnuPGAbout_Click", 4);
    Show_frmTorvanelAbout();
}

void mnuImportMemberInformation_Click() {
    Fill_LogSave("FUNCTIOM", "mnuImportMemberInformation_Click", 4);
    // Only the description before the bar can be translated; the patterns after it are fixed.
    // Without a translation the filter reads "Text;Excel Files|*.txt;*.xls;*.xlsx".
    const QString filter =
        GetString_ofINI("INI_MENU_TORVANELFRM", "strImportMemberFileFilter", "Text;Excel Files") + "|*.txt;*.xls;*.xlsx";
    const QString path = GetFileName(frmTorvanel.form, filter, 1);
    if (path.trimmed().isEmpty()) return;
    modImportMemberInformation::Checked_Member_Information_File_Exist_State(path);
}

void mnuUnitSetting_Click() {
    Fill_LogSave("FUNCTIOM", "mnuUnitSetting_Click", 4);
    // Cleared before the window opens, so a true value left from an earlier change cannot call
    // fuSetUnitChange again when the user changes nothing this time.
    frmTorvanel.bUnitChange = false;
    Show_frmUnitSelect();
    if (frmTorvanel.bUnitChange) fuSetUnitChange();
}

void PopUpMenu_Setting(int intGridKind) {
    Fill_LogSave("FUNCTIOM", "PopUpMenu_Setting", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.mnuPopMenu) return;
    List_Box_Hidden();
    // Exactly one of these three flags is true. Kind 0 with list source 2 and a hidden verify
    // panel shows the member delete entries and the verify entry, while mnuViewAllMemberList and
    // mnuClearAllMemberList stay hidden.
    const bool measureList = intGridKind == -1;
    const bool verifyList = !measureList && byteMemberListSource == 2;
    const bool memberList = !measureList && !verifyList;
    // A missing verify panel counts as hidden, so the verify entry is offered unless the panel is
    // already open.
    const bool verifyPanelHidden = !f.picVerifyPanel || f.picVerifyPanel->isHidden();
    // The grids and the search picture share one mnuPopMenu. Search_PopUpMenu_Setting hides
    // mnuDelete and mnuPopUpSep3, so both have to be switched on again here.
    setMenuVisible(f.mnuPopupSearch, true);
    setVisible(f.mnuPopUpSep3, true);
    setMenuVisible(f.mnuDelete, true);
    setVisible(f.mnuSelectedMemberInfoDelete, !measureList);
    setVisible(f.mnuAllMemberInfoDelete, !measureList);
    setVisible(f.mnuPopUpSep4, false);
    setVisible(f.mnuSelectedMeasureInfoDelete, measureList);
    setVisible(f.mnuAllMeasureInfoDelete, measureList);
    setVisible(f.mnuPopUpSep5, verifyList && verifyPanelHidden);
    if (!measureList) f.mnuPopUpVerify->setEnabled(verifyList && verifyPanelHidden);
    setVisible(f.mnuPopUpVerify, verifyList && verifyPanelHidden);
    setVisible(f.mnuPopUpSep6, memberList);
    setVisible(f.mnuViewAllMemberList, memberList);
    setVisible(f.mnuClearAllMemberList, memberList);
}

void Search_PopUpMenu_Setting() {
    Fill_LogSave("FUNCTIOM", "Search_PopUpMenu_Setting", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    if (!f.mnuPopMenu) return;
    List_Box_Hidden();
    // Only these four entries are changed; the others keep the visibility they had before.
    setMenuVisible(f.mnuDelete, false);
    setVisible(f.mnuPopUpVerify, false);
    setVisible(f.mnuPopUpSep3, false);
    setVisible(f.mnuPopUpSep5, false);
}

void cmdSearchOption_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSearchOption_Click", 4);
    Search_PopUpMenu_Setting();
    showPopUp();
}

void imgSearchBtn_Click() {
    Fill_LogSave("FUNCTIOM", "imgSearchBtn_Click", 4);
    cmdSearchOption_Click();
}

void fraDisplayProgramState_Click() {
    Fill_LogSave("FUNCTIOM", "fraDisplayProgramState_Click", 4);
    // Hides the panel only. The link state is untouched, and cmdPortScan_Click shows the panel
    // again while that state is not 0.
    if (frmTorvanel.fraDisplayProgramState) frmTorvanel.fraDisplayProgramState->hide();
}

void imgPortOpenStateOne_DblClick() {
    Fill_LogSave("FUNCTIOM", "imgPortOpenStateOne_DblClick", 4);
    QMenu* menu = frmTorvanel.mnuSystem;
    if (!menu) return;
    // Works as a toggle: hiding the menu needs no password, showing it does.
    if (menu->menuAction()->isVisible()) {
        menu->menuAction()->setVisible(false);
        return;
    }
    // The password window has to be finished when this call returns, because its result is read
    // from tfManagerPasswordState on the next line.
    Show_frmManagerPassword();
    if (tfManagerPasswordState) menu->menuAction()->setVisible(true);
}

void fraCom1_DblClick() {
    Fill_LogSave("FUNCTIOM", "fraCom1_DblClick", 4);
    imgPortOpenStateOne_DblClick();
}

void imgPortOpenStateTwo_DblClick() {
    Fill_LogSave("FUNCTIOM", "imgPortOpenStateTwo_DblClick", 4);
    if (Receive_Monitor_Shown()) {
        Receive_Monitor_Hide();
        return;
    }
    Show_frmManagerPassword();
    // Asks again whether the monitor is shown, since that may have changed while the password
    // window was open.
    if (tfManagerPasswordState && !Receive_Monitor_Shown()) Receive_Monitor_Show();
}

void lblOmre414DoreMachineStateDisplay_DblClick() {
    Fill_LogSave("FUNCTIOM", "lblOmre414DoreMachineStateDisplay_DblClick", 4);
    // Models without a machine-state window leave here, before any password is asked. For the
    // others the double click is a toggle, as with the receive monitor.
    if (!Machine_State_Window_Model()) return;
    if (tfMachineStateWindowOpen) {
        Close_frmNuvaAndNuvekMachineState();
        return;
    }
    Show_frmManagerPassword();
    if (tfManagerPasswordState) Show_frmNuvaAndNuvekMachineState();
}

void cmdConnectErrorClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdConnectErrorClose_Click", 4);
    fuIsWarringMessage(false, QString());
}

void Connect_Link_Monitor_Commands() {
    FrmTorvanel_Controls& f = frmTorvanel;
    for (int i : {0, 1}) {
        QRadioButton* option = f.optViewASCHEX[i];
        // Qt emits clicked for the user's clicks and not for setChecked, so code can set these
        // options without running the handler.
        if (option) QObject::connect(option, &QRadioButton::clicked, option, [i] { optViewASCHEX_Click(i); });
    }
    if (QCheckBox* stop = f.chkReceiveDataStop)
        QObject::connect(stop, &QCheckBox::clicked, stop, [] { chkReceiveDataStop_Click(); });
    connectButton(f.cmdViewClear, cmdViewClear_Click);
    connectButton(f.cmdReceivedClear, cmdReceivedClear_Click);
    connectButton(f.cmdConnectErrorClose, cmdConnectErrorClose_Click);
    Set_Control_DblClick(f.imgPortOpenStateTwo, imgPortOpenStateTwo_DblClick);
    Set_Control_DblClick(f.lblOmre414DoreMachineStateDisplay, lblOmre414DoreMachineStateDisplay_DblClick);
}

bool Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == Qt::Key_F5) return true;
    const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
    // The mask keeps Alt, Shift and Ctrl, and the result must equal Alt+Shift. With Ctrl held as
    // well the values differ and the key goes on to the controls; modifiers outside the mask, such
    // as the keypad one, make no difference.
    if (keyCode == Qt::Key_F9 && (shift & (altShift | Qt::ControlModifier)) == altShift) {
        Fill_LogSave("FUNCTIOM", "Form_KeyDown", 4);
        Show_frmUseExcelObject();
        return true;
    }
    return false;
}

void Form_Unload() {
    Trace_Window_Unload("frmTorvanel");
    FrmTorvanel_Controls& f = frmTorvanel;
    // The hooks go first, so that nothing hooked to the grids or the window runs while the later
    // steps take things down.
    unloadStep("hooks", [&] {
        for (FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo, f.GridVerifyMeasureInfo})
            Grid_Wheel_Scroll_UnHook(grid);
        Main_Form_Message_UnHook();
    });
    unloadStep("ports", [] {
        // Polling stops before the ports close, so that no poll meets a closed port.
        Real_Time_Poll_Stop();
        All_Close_Comport(true);
    });
    // Comes after the ports step, so the links are shut before the settings are saved and the
    // databases closed.
    unloadStep("terminate", [] { Torvanel_Software_Terminate(); });
    tfMainWindowReady = false;
    // The two lines of 69 equals signs frame the closing entry in the log.
    Fill_LogSave("", QString(69, '='), 1);
    Fill_LogSave("", "END TORVANEL", 1);
    Fill_LogSave("", QString(69, '='), 1);
}
