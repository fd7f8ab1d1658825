#pragma once
// What the pedometer windows call of windows and procedures that are not in the
// program yet. A stand-in window is a message box that names the window, so that
// the command is seen to arrive; a pending procedure does nothing (or answers
// as if there were nothing to do). Each is replaced by the real one later.
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>

namespace platform {
class FlexGrid;
class Recordset;
}

// A message box naming the window `windowName` ("frmLogoMaker") with its title.
void Show_Stand_In_Window(const QString& windowName, const QString& windowTitle);

namespace pending {

// The export of the pedometer sheets: each traces its call only.
void Form_Control_Setting_For_Interface();
void Get_Member_LifeCorder_Result_Print(double dblMemberIndex, platform::Recordset& rsMeasure, int16_t intPrintFlag);
void Combine_Struct_ForInterface_Lifecorder(bool tfCSV);
void Save_Measure_Result_TEXT_For_Interface(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime,
                                            bool tfCSV, bool tfLifeCorder);
void Save_Measure_Result_JPG_For_Interface(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime,
                                           bool tfLifeCorder);
void Close_frmMemberResultPage();

}  // namespace pending
