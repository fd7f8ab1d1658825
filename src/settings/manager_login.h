#pragma once
// The two guards of the service functions: the administrator login
// frmManageLogIn ("System Manager LogIn"), which leads to the administrator
// settings, and the hidden-function code box frmManagerPassword ("Input
// PassWord"), whose accepted code unlocks a hidden function of its caller.
#include "foundation/window_flags.h"

#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;
class QTimer;

// Settings of Torvanel.conf: the service login accepted besides the stored
// credentials ("MasterManagerID", "MasterManagerPassword", "MasterManagerSN"),
// and the fixed four-digit code of the code box ("ServiceCode").
QString Master_Manager_ID();
QString Master_Manager_Password();
QString Master_Manager_SN();
QString Service_Code();

// The box of a refused administrator login.
enum class Manager_Login_Box { None, ID, Password, SerialNo };

// True for the service login or for the stored ID (exact, nothing trimmed) with
// the password and serial number that the stored hashes were made from.
// Otherwise shows the message of the first wrong entry (ID, password, serial
// number), names its box in `wrongBox` and returns False.
bool Manager_Login_Check_State(const QString& id, const QString& password, const QString& serial,
                               Manager_Login_Box* wrongBox = nullptr);

// True when `code` is the fixed service code or the time code ("HHMM", kept by
// the code box's timer); an empty code never.
bool Manager_Password_Check_State(const QString& code, const QString& timeCode);

// The windows' controls while they are loaded (all null otherwise).
struct FrmManageLogIn_Controls {
    QDialog* form = nullptr;
    QLineEdit* txtManagerID = nullptr;
    QLineEdit* txtManagerPassword = nullptr;
    QLineEdit* txtManagerSerialNo = nullptr;
    QPushButton* cmdOK = nullptr;      // "OK(&O)"
    QPushButton* cmdCancel = nullptr;  // "EXIT(&X)"
};
extern FrmManageLogIn_Controls frmManageLogIn;

struct FrmManagerPassword_Controls {
    QDialog* form = nullptr;
    QLineEdit* txtManagerPassWord = nullptr;
    QPushButton* cmdOk = nullptr;  // "Confirm"
    QTimer* trmGetPassWordTimer = nullptr;
    QString timeCode;  // the current time as "HHMM", empty until the first tick
};
extern FrmManagerPassword_Controls frmManagerPassword;

// Shows the administrator login modally; a valid login opens the settings window.
void Show_frmManageLogIn();
// Shows the code box modally; the caller reads tfManagerPasswordState afterwards.
void Show_frmManagerPassword();

// The code box's handlers.
void frmManagerPassword_Confirm();
void trmGetPassWordTimer_Timer();
