#pragma once
// Workbook files for the import tests, made part by part: an .xlsx from the XML
// of its first worksheet (with a date style 1 and shared strings), and damaged
// copies of workbooks for the fuzzing of the import.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>

// The parts of an .xlsx by name (xl/workbook.xml, xl/worksheets/sheet1.xml, ...).
using Workbook_Parts = std::map<QString, QByteArray>;

// The parts of a one-sheet workbook whose sheet data is `rows` (the <row>
// elements); style 1 shows dates, shared string i is `strings[i]`.
Workbook_Parts Xlsx_Parts(const QByteArray& rows, const QStringList& strings = {});
// Writes the parts as a zip file; false when it cannot be written.
bool Write_Xlsx(const QString& path, const Workbook_Parts& parts);

// A damaged copy of a binary file: a few bytes changed, values that readers trip
// on put in, a part repeated or the end cut off; the same seed gives the same copy.
QByteArray Damaged_Bytes(const QByteArray& original, uint32_t seed);
// A damaged copy of the XML of workbook parts: numbers, references and names
// swapped for out-of-range ones, tags cut or repeated, some bytes changed.
Workbook_Parts Damaged_Parts(const Workbook_Parts& original, uint32_t seed);
