#pragma once
// Reading the first worksheet of a workbook in-process: .xls through FreeXL,
// .xlsx as a zip of XML parts (libzip and QXmlStreamReader). No spreadsheet
// program is started.
#include <QString>
#include <QStringList>

#include <vector>

// The cell texts of rows 1 to `maxRows` and columns A to `maxColumns` of the
// first worksheet (an empty text where a cell is empty). Numbers come in their
// shortest form ("5871", "172.5"), dates as "YYYY-MM-DD". False with `error`
// set when the workbook cannot be read.
bool Read_First_Worksheet(const QString& path, int maxRows, int maxColumns, std::vector<QStringList>& cells,
                          QString& error);

