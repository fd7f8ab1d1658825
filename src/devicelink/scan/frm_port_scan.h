#pragma once
// The port scan window `frmPortScan` ("Auto Port Scan"): lists the ports 1 to 16
// whose device exists, probes the double-clicked one with a port of its own and
// marks it when the analyser answers ("NO ANSWER" when it does not in time);
// "Select Apply" makes it the analyser port. The end of the scan (with the ports
// found) and the outcome of each test are told in the window's state line and in
// the main window's status bar, and the window's end (the analyser port it
// leaves) in the status bar.
// Every way out of the window closes the scan port, reopens the main ports and
// returns the link to idle.
#include <QByteArray>
#include <QString>
#include <cstdint>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
namespace platform {
class CommPort;
}

struct FrmPortScan_Controls {
    QDialog* form = nullptr;
    QTreeWidget* lstvPortScanResult = nullptr;
    QProgressBar* PortScanProgressBar = nullptr;
    QPushButton* cmdPortScan = nullptr;
    QPushButton* cmdApplyPortNumber = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblSelectPortNumber = nullptr;
    QLabel* lblMachineName = nullptr;
    QLabel* shpConnectMachine = nullptr;  // lamp: red closed, green open
    QLabel* lblScanState = nullptr;       // what the scan did last
    platform::CommPort* comConnectMachine = nullptr;
    int16_t intSelectPortNumber = 0;
    int16_t intPortAtOpen = 0;    // the analyser port when the window opened
    int16_t intAnsweredPort = 0;  // the port the analyser answered on last; 0 none
    bool tfConnectAnswerWait = false;
    bool inFrame = false;
    QByteArray frameText;
};
extern FrmPortScan_Controls frmPortScan;
// The interface timer pauses while the window is open.
extern bool tfPortScanWindowOpen;
// How long a probed port may take to answer before its row says "NO ANSWER".
extern int intPortScanAnswerWaitMs;

// Loads the window and shows it: modal, or modeless for tests.
void Show_frmPortScan(bool modeless);
// Closes the window when it is loaded (its unload runs).
void Unload_frmPortScan();

void PortScan_cmdPortScan_Click();            // the scan of ports 1 to 16
void lstvPortScanResult_DblClick();  // opens and probes the selected row's port
void cmdApplyPortNumber_Click();
void PortScan_cmdClose_Click();
void ConnectMachine_Close_Comport();
bool Checking_Machine_Connection_State(int16_t intPort, const QString& strMachine);
// The answer test of one frame text.
void Receivec_Data_Connection_State_Check(const QString& strReceivedText);
void comConnectMachine_ReceiveData_Handling();

// The settings text that opens the scan port for `model`; the probe code of the model.
QString Port_Scan_Settings_Text(const QString& model);
QString Port_Scan_Probe_Code(const QString& model);
// The model as the window and the status bar show it.
QString Port_Scan_Machine_Display_Name(const QString& model);
// The port number of a row text (its last two characters).
int16_t Port_Scan_Row_Port(const QString& rowText);
// The status-bar line of a window that ended with `ended`'s state: the
// analyser port it leaves and what answered.
QString Port_Scan_End_Text(const FrmPortScan_Controls& ended);
