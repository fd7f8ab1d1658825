#pragma once
// The blood-pressure monitor settings window frmExternalBlood ("External Blood
// Setting"): whether readings are used, whether the mean pressure and the
// P.R.P. are shown and stored, and the monitor's port. Each port chosen in the
// list closes Com2 and opens it on that port at once, so the lamp shows whether
// the monitor port can be opened; Apply keeps the choices (the port also in
// option_for_serial_port).
#include <QString>

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

struct FrmExternalBlood_Controls {
    QDialog* form = nullptr;
    QGroupBox* fraSetting = nullptr;
    QCheckBox* chkMeasureBloodData = nullptr;
    QCheckBox* chkDisplayBloodPRP = nullptr;
    QCheckBox* chkDisplayMean = nullptr;
    QComboBox* cobExternalBloodMachine = nullptr;
    QComboBox* cobSerialCom2Port = nullptr;
    QFrame* shpBloodPortOpenState = nullptr;
    QLabel* lblPortState = nullptr;
    QComboBox* cobUsedDefaultSerialValue = nullptr;
    QPushButton* cmdDetail = nullptr;
    QWidget* picDetailSetting = nullptr;
    QComboBox* cobSerialCom2Baudrate = nullptr;
    QComboBox* cobSerialCom2DataBit = nullptr;
    QComboBox* cobSerialCom2Parity = nullptr;
    QComboBox* cobSerialCom2StopBit = nullptr;
    QPushButton* cmdHidden = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdClose = nullptr;

    // The window's copies of the settings, compared with the globals on Apply.
    bool received = false;
    bool prp = false;
    bool mean = false;
    int port = 2;
    bool portState = false;  // what the last port check found
    bool active = false;     // the click handlers act only once the window is active
};
extern FrmExternalBlood_Controls frmExternalBlood;

// Loads the window and shows it: modal, or modeless for tests.
void Show_frmExternalBlood(bool modeless = false);
void Unload_frmExternalBlood();

// Opens Com2 on `port` with those line settings when the monitor is in use and
// the port is not the analyser's; true when it is open.
bool Check_External_Blood_Serial_Port(int port, const QString& baudRate, const QString& parity,
                                      const QString& dataBit, const QString& stopBit);
// Stores a new monitor port and reopens Com2 on it; false when it was not stored.
bool Save_Change_Apply_ELK_Option(bool received, bool prp, bool mean, int port);

void cobSerialCom2Port_Click();
void chkMeasureBloodData_Click();
void chkDisplayBloodPRP_Click();
void chkDisplayMean_Click();
void cobUsedDefaultSerialValue_Click();
void cmdDetail_Click();
void cmdHidden_Click();
void ExternalBlood_cmdApply_Click();
