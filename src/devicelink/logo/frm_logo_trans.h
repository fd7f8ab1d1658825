#pragma once
// The logo transfer window `frmLogoTrans` ("Trans Logo File"): the preview of
// the logo the analyser receives, the status of the transfer and its progress
// bar, the send button and the button that opens the logo editor. Always shown
// modally; the analyser's replies reach the transfer while it is open.
class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;

struct FrmLogoTrans_Controls {
    QDialog* form = nullptr;
    QLabel* lblLogoTransComment = nullptr;
    QLabel* imgLogoFileView = nullptr;
    QLabel* lblLogoStateDispaly = nullptr;
    QProgressBar* progressbarLogoTrans = nullptr;
    QPushButton* cmdMakeLogoFileShow = nullptr;
    QPushButton* cmdTransLogoFile = nullptr;
};
extern FrmLogoTrans_Controls frmLogoTrans;

// Loads the window and shows it modally; returns when it has unloaded.
void Show_frmLogoTrans();
// Closes the window when it is loaded (the logo editor's load does it).
void Unload_frmLogoTrans();
