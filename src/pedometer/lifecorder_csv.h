#pragma once
// The vendor's pedometer is not read block by block: its library dumps the whole
// device into a CSV file, which is read here into the records a device read
// fills (pedometer/lifecorder_records.h): the info record and the day records,
// entries 0 to N - 1.
//
// The file, in the country's code page, fields split at every comma: line 1
// the header (field 2 holds the CPU number after its first colon); then, up to
// the first empty line, the day rows (lines whose field 0 is a date; other lines
// such as column headings are skipped): date, height cm, weight kg, sex ("M"
// male), age, -, target AEE, DEE, AEE, steps, intensities 0 to 9, micro
// activity, events 1 to 10 (hh:mm or hh:mm:ss, empty for none); after the empty
// line the activity section from the line whose field 0 is "0:00": one line per
// two minutes, field d the level text of day d ("0", "0.5", "1" ... "9").
#include <QString>

// Reads the dump at `strFilePath`. True when it held at least one day row (the
// records are then filled); false when it held none or cannot be read. Link
// state 3 while it reads, 16 after a field that could not be taken (logged; the
// value stays as it was and the reading goes on).
bool CSV_File_Read_And_Save(const QString& strFilePath);
