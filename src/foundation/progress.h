#pragma once
// The shared progress window, the program and device state texts, the main
// window's status texts and the blinking warning window.
#include <QString>

#include <cstdint>

class QDialog;
class QProgressBar;
class QWidget;

// frmProgressBar ("Progress Bar"): range 0..maximum at 0, shown modeless and
// owned by the main window.
void Global_ProgressBar_Appear(int32_t maximum);
void Global_ProgressBar_Value(int32_t value);
void Global_Progressbar_Disappear();
// The window's bar `ProgressBar` while the window is loaded, else nullptr.
QProgressBar* Global_ProgressBar_Control();

// Texts of byteLinkTransferState and byteMachineProcessState ("" for unknown states).
QString Show_Current_Program_Porcess_State();
QString Show_Current_Machine_Porcess_State();
// The same texts as the main window shows them: the country's words from
// Language.ini [INI_TORVANELFRM], the texts above by default.
QString Program_State_Caption();
QString Machine_State_Caption();

// Panel 2 of the main window's status bar and the captions of its two port frames.
void State_Bar_Panel_Display_Comment(const QString& strCountry, const QString& strMachine, const QString& strCom1Port,
                                     const QString& strCom2Port, const QString& strBaudRate);

// A line in the main window's status bar, for a while (the panels come back
// after it), where the link has no message of its own to tell what happened;
// also kept as the last line shown.
void Status_Bar_Line(const QString& text);
QString Last_Status_Bar_Line();
inline constexpr int kStatusBarLineMs = 15000;

// True from the warning window's first activation until it unloads.
extern bool tfWarningMessageOpen;
// Loads frmWarningMessage showing `warningText` (trimmed); the caller shows it,
// as a rule modally with exec(). The window deletes itself when it closes.
QDialog* Load_frmWarningMessage(const QString& warningText, QWidget* owner = nullptr);
