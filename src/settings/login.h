#pragma once
// The login window and the logged-in user.
#include <QString>

class QWidget;

extern QString strLoginUserID;
extern QString strLoginUserPassword;  // never holds the typed password after the check
extern QString strLoginDate;
extern QString strLoginTime;
// Set by the settings windows when they changed a setting.
extern bool tfManagerOptionChanged;

// True when the user ID and password match a row of the user table.
bool User_LogIn_Check(const QString& userId, const QString& password);

// Shows the login window modeless as the program's first window.
QWidget* Show_frmStartWindow();
