#pragma once
// The login window and the program user's check against user_edit.
#include <QString>

class QWidget;

extern QString strLoginUserID;
extern QString strLoginUserPassword;  // stays empty: the typed password is not kept
extern QString strLoginDate;
extern QString strLoginTime;
// The support web site the login window's link opens: setting "SupportWebAddress"
// of Torvanel.conf, read when the window loads.
extern QString strSupportWebAddress;
// Set by the settings windows when they changed a setting.
extern bool tfManagerOptionChanged;

// True when the ID and password belong to a user of user_edit; shows the
// failure messages itself otherwise.
bool User_LogIn_Check(const QString& userId, const QString& password);

void InCorrect_UserID_Message_Display();
void InCorrect_UserPassword_Message_Display();
void InCorrect_LogIn_Message_Display();

// Shows the login window modeless as the program's first window.
QWidget* Show_frmStartWindow();
