/*
 * Passes one trace line per call to Fill_LogSave and does no other work, so a caller's export
 * sequence runs through without a sheet or file being made here. The shared flag tfLifeCorder15Day
 * is read at each call and chooses between 14 and 30 in the line.
 */
#include "pedometer/pending_windows.h"

#include "foundation/logs.h"
#include "foundation/settings_values.h"

namespace pending {

void Form_Control_Setting_For_Interface() { Fill_LogSave("FUNCTIOM", "Form_Control_Setting_For_Interface", 4); }

// The record set is neither read nor moved, so the caller's current row stays where it was.
void Get_Member_LifeCorder_Result_Print(double dblMemberIndex, platform::Recordset&, int16_t intPrintFlag) {
    Fill_LogSave("FUNCTIOM",
                 QString("Get_Member_LifeCorder_Result_Print %1 %2 %3")
                     .arg(dblMemberIndex)
                     .arg(intPrintFlag)
                     .arg(tfLifeCorder15Day ? "14" : "30"),
                 4);
}

void Combine_Struct_ForInterface_Lifecorder(bool tfCSV) {
    Fill_LogSave("FUNCTIOM", QString("Combine_Struct_ForInterface_Lifecorder %1").arg(tfCSV ? "CSV" : "TEXT"), 4);
}

void Save_Measure_Result_TEXT_For_Interface(const QString& strMemberID, const QDate&, const QTime&, bool tfCSV,
                                            bool tfLifeCorder) {
    // The three texts go in with one arg() call, so a percent sign and digit inside the member ID
    // is not taken for a place marker. Without tfLifeCorder the last text is empty and the line
    // ends in a blank.
    Fill_LogSave("FUNCTIOM",
                 QString("Save_Measure_Result_TEXT_For_Interface %1 %2 %3")
                     .arg(strMemberID, tfCSV ? "CSV" : "TEXT", tfLifeCorder ? (tfLifeCorder15Day ? "_14" : "_30") : ""),
                 4);
}

void Save_Measure_Result_JPG_For_Interface(const QString& strMemberID, const QDate&, const QTime&, bool tfLifeCorder) {
    Fill_LogSave("FUNCTIOM",
                 QString("Save_Measure_Result_JPG_For_Interface %1 %2")
                     .arg(strMemberID, tfLifeCorder ? (tfLifeCorder15Day ? "_14" : "_30") : ""),
                 4);
}

void Close_frmMemberResultPage() { Fill_LogSave("FUNCTIOM", "Close_frmMemberResultPage", 4); }

}  // namespace pending
