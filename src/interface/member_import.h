#pragma once
// Member import from a text file (one member a line) or the first worksheet of
// a workbook (one member a row, rows 1 to 501, columns A to U), in the layouts
// of the member files. Each valid line is registered at once; nothing is sent
// to the analyser. The chosen file is never changed: once every line was read
// it is copied to INTERFACE BACKUP, or, after a read error or when no member
// was registered, to INTERFACE ERROR with the warning window. An import that
// stops early (cancelled, or a batch that could not be stored) copies nothing
// and says how many members of how many lines were registered: importing the
// file again completes it.
#include <QString>
#include <QStringList>

#include <vector>

namespace modImportMemberInformation {

// How long an import runs before its progress window (with Cancel) shows.
extern int intImportProgressShowMs;

struct Import_Result {
    int lines = 0;        // lines (rows) of the file that are not blank
    int registered = 0;   // members inserted or updated, and stored
    int rejected = 0;     // lines noted as rejected
    bool failed = false;  // a read error: the file went to the error folder
    bool cancelled = false;  // the user stopped the import
    bool cut = false;        // a batch could not be stored: the import stopped there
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
