#pragma once
// What the user starts from the main window: the menu bar, the eight short
// buttons, the pop-up menu of the grids and the search picture, the hidden
// accesses, and the closing of the window.
#include <Qt>

// Connects the menus, short buttons, pictures and grids to their handlers
// (the window's load runs it once).
void Connect_Main_Window_Commands();

// Short buttons (picture or title, index 0 to 7): nothing before the window is ready.
void imgShortButton_Click(int index);
void lblShortBtnTitle_Click(int index);

// The commands behind the short buttons.
void cmdPortScan_Click();
void cmdSelectSQLDatabase_Click();  // MAKE LOGO
void cmdLogoTransFormView_Click();
void cmdResulPage_Click();
void cmdReportView_Click();
void cmdMeasureGraph_Click();
void cmdProgramExit_Click();

// Menus.
void mnuDB_Click(int index);
void mnuSkill_Click(int index);
void mnuSystemOption_Click(int index);
void mnuIDSetting_Click(int index);
void mnuInterfaceManager_Click(int index);
void mnuELKManager_Click(int index);
void mnuDAVIManager_Click();
void mnuPGAbout_Click();
void mnuImportMemberInformation_Click();
void mnuUnitSetting_Click();

// Visibility of the pop-up items before the pop-up shows: -1 for the
// measurement list, 0 for the member lists (byteMemberListSource tells which).
void PopUpMenu_Setting(int intGridKind);
// The pop-up as the search picture shows it.
void Search_PopUpMenu_Setting();
void cmdSearchOption_Click();
void imgSearchBtn_Click();

void fraDisplayProgramState_Click();
// The hidden access to the administrator menu.
void imgPortOpenStateOne_DblClick();
void fraCom1_DblClick();
// The serial monitor (after the hidden-function password), the machine-state
// window, the Close button of the port warning, and their connections.
void imgPortOpenStateTwo_DblClick();
void lblOmre414DoreMachineStateDisplay_DblClick();
void cmdConnectErrorClose_Click();
void Connect_Link_Monitor_Commands();

// A key pressed anywhere in the window, before its controls see it; true when
// it is swallowed (F5 always; Alt+Shift+F9 after opening its window).
bool Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);

// The closing of the main window: hooks removed, ports closed, settings saved
// and databases closed, then the closing trace lines. Every step goes on after
// a failing one.
void Form_Unload();
