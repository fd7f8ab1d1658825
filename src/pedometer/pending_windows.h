#pragma once
// What the pedometer windows call of the pedometer sheet's export, which is not
// in the program yet: each procedure traces its call only, and is replaced by
// the real one with the pedometer sheet.
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>

namespace platform {
class FlexGrid;
class Recordset;
}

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
