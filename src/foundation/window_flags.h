#pragma once
// Flags of the windows of the higher layers, read by the lower ones (the member-file
// poll waits while any dialog is open; the link and the sheets read a dialog's
// outcome): each window sets and clears its own.

// frmNewMemberInfo, the new-member dialog (shell/new_member_dialog).
// True while the dialog is open (set on activation, cleared at unload).
extern bool tfNewMemberInfoWindowOpen;

// Outcome of frmNewMemberInfo (shell/new_member_dialog).
// True when the dialog inserted the member; False when it opens, on its skip
// button and when its display timer closes it.
extern bool tfNewMemberInserted;

// frmDuplicateMember, the duplicate-member dialog (shell/frm_duplicate_member).
// True while the dialog is open (set on activation, cleared at unload).
extern bool tfDuplicateMemberWindowOpen;

// frmMeasureResult, the measurement list (shell/member_search).
// True while the measurement list window is open (set and cleared by it).
extern bool tfMeasureResultWindowOpen;

// frmManagerOption, the administrator settings (settings/manager_option).
// True from the settings window's activation until its unload (either entry).
extern bool tfManagerOptionWindowOpen;

// frmVuviData, the pedometer read-and-save window (pedometer/frm_vuvi_data).
// True from the window's first activation until it unloads.
extern bool tfVuviDataWindowOpen;

// frmSelectLifeCorderMember (pedometer/frm_select_lifecorder_member).
// True from the window's activation until it unloads.
extern bool tfSelectLifeCorderMemberWindowOpen;

// frmUsedMemberLifeCorderCpuNo (pedometer/frm_used_member_lifecorder_cpuno).
// True from the window's activation until it unloads.
extern bool tfUsedMemberLifeCorderCpuNoWindowOpen;

// frmLifeCorderDataView (pedometer/frm_lifecorder_data_view).
// True from the window's activation until it unloads.
extern bool tfLifeCorderDataViewWindowOpen;

// frmResultPaperOption, the result-paper options (settings/result_paper_option).
// True from the window's activation until its unload; the option buttons and
// check boxes act only meanwhile.
extern bool tfResultPaperOptionWindowOpen;

// frmLogoMaker, the logo editor (logoeditor/frm_logo_maker).
// True from the window's activation until its unload; the logo transfer window
// closes the editor when it finds it open.
extern bool tfLogoMakerWindowOpen;

// Outcome of frmManagerPassword, the administrator code box (settings/manager_login).
// The outcome of the last code entry; False from the moment the code box loads.
extern bool tfManagerPasswordState;
