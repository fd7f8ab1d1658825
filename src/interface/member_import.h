#pragma once
// Member import from a text file (one member a line) or the first worksheet of
// a workbook (one member a row, rows 1 to 501, columns A to U), in the layouts
// of the member files. Each valid line is registered at once; nothing is sent
// to the analyser. The chosen file is copied to INTERFACE BACKUP (or, after a
// read error, to INTERFACE ERROR with the warning window); it is never changed.
#include <QString>
#include <QStringList>

#include <vector>

namespace modImportMemberInformation {

struct Import_Result {
    int registered = 0;   // members inserted or updated
    int rejected = 0;     // lines noted as rejected
    bool failed = false;  // a read error: the file went to the error folder
    bool cancelled = false;
    QString copiedTo;     // where the copy of the chosen file went ("" when none)
};

// Imports the chosen file by its name: ".txt" (lower case) as text, else ".xls"
// (also ".xlsx") as a workbook; any other name is ignored.
Import_Result Checked_Member_Information_File_Exist_State(const QString& strPath);

// The rows of a worksheet (cell texts) as the fields of members in the standard
// layout, each cell one field: rows while column A is not blank, at most 501;
// each row as many cells as row 1 had before its first empty cell, a row's
// cells from its own first empty cell on empty.
std::vector<QStringList> Worksheet_Rows_As_Fields(const std::vector<QStringList>& cells);

}  // namespace modImportMemberInformation
