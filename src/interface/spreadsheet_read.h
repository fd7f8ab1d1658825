#pragma once
// Reading the first worksheet of a workbook: .xls through FreeXL in the
// project's reader process `torvanel-xls-read` (beside the program, else in the
// build's bin folder), .xlsx in the program as a zip of XML parts (libzip and
// QXmlStreamReader). No spreadsheet program is started.
#include <QString>
#include <QStringList>

#include <vector>

// The cell texts of rows 1 to `maxRows` and columns A to `maxColumns` of the
// first worksheet (an empty text where a cell is empty). Numbers come in their
// shortest form ("5871", "172.5"), dates as "YYYY-MM-DD". False with `error`
// set when the workbook cannot be read: a reader process that crashes, takes
// longer than intXlsReadTimeLimitMs or answers nonsense refuses the file; an
// .xlsx with a row or cell reference out of the sheet's range is refused too. A
// number cell styled as a date that is no day of the years 1899 to 9999 keeps
// its number text (no date).
// The .xls reader to start instead of the one found (tests), and its time limit.
extern QString Xls_Reader_Program;
extern int intXlsReadTimeLimitMs;

bool Read_First_Worksheet(const QString& path, int maxRows, int maxColumns, std::vector<QStringList>& cells,
                          QString& error);

