#pragma once
// The spreadsheet writer `clsExcelFileSave` of the history windows, in its three
// ways:
//  - a worksheet in the old binary format (BIFF2) written record by record through
//    the record members (CreateFile first, CloseFile last); texts in the country's
//    code page;
//  - Save_File_Excel_ADO (without the spreadsheet program): a whole grid as an
//    .xls worksheet of those records, the column titles in row 1 and one row
//    per grid row;
//  - Save_File_Excel_Object (for the spreadsheet program): the titled workbook
//    (title in E1, the period in F2, the grid from A3), written as .xlsx.
// Both grid routes take only the visible columns (grid width not 0), packed to
// the left, replace an existing file, and write a cell whose text is a plain
// number (no leading zero, the locale's decimal symbol) as a number cell, so
// that its column can be summed and charted; every other cell is a text.
//
// A record member returns 0 on success, else the number of the failure, and
// shows nothing: 52 without an open file, 6 for a value that does not fit its
// field, 75 when the file cannot be written. The records are kept in memory and
// CloseFile writes the whole file, checked on the disk, over any old one.
#include <QFile>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace platform {
class FlexGrid;
}

class clsExcelFileSave {
public:
    clsExcelFileSave();
    // A file still open gets its end record and is closed.
    ~clsExcelFileSave();
    clsExcelFileSave(const clsExcelFileSave&) = delete;
    clsExcelFileSave& operator=(const clsExcelFileSave&) = delete;

    // Replaces the file and writes the start record.
    int16_t CreateFile(const QString& FileName);
    // Writes the end record and closes the file.
    int16_t CloseFile();
    // One cell at the 1-based row and column: ValueType 0 a 16-bit integer, 1 a
    // double, 2 a text of at most 255 bytes; any other type writes nothing. The
    // three attribute bytes (protection, font 0/64/128/192, alignment 1 left,
    // 2 centred) pass through unchanged.
    int16_t WriteValue(int32_t ValueType, int32_t CellFontUsed, int32_t Alignment, int32_t HiddenLocked, int32_t lrow,
                       int32_t lcol, const QVariant& value);
    // A margin record whose record code is `Margin` (38 left to 41 bottom).
    int16_t SetMargin(int32_t Margin, double MarginValue);
    // Width in characters (at most 127) of the 1-based columns First to Last.
    int16_t SetColumnWidth(uint8_t FirstColumn, uint8_t LastColumn, int16_t WidthValue);
    // Font records are numbered 0, 1, 2, ... in the order written; height in points,
    // format bit 0 bold, bit 1 italic.
    int16_t SetFont(const QString& FontName, int16_t FontHeight, int32_t FontFormat);
    int16_t SetHeader(const QString& HeaderText);
    int16_t SetFooter(const QString& FooterText);
    // No window protects a saved file; nothing is written.
    int16_t SetFilePassword(const QString& PasswordText);
    // Setting one writes its record at once.
    void setPrintGridLines(bool newvalue);
    void setProtectSpreadsheet(bool newvalue);

    // The grid routes. The worksheet is written as `strTempFullPath`; the
    // workbook as `strTempFullPath` + "x" (the callers pass a name ending in
    // ".xls"). The success message names the file written.
    void Save_File_Excel_ADO(platform::FlexGrid* ctrlGridControl, const QString& strTempFullPath,
                             const QString& strTempStartEndDate);
    void Save_File_Excel_Object(platform::FlexGrid* ctrlGridControl, const QString& strTempFullPath,
                                const QString& strTempStartEndDate, const QString& strTempName);

private:
    int16_t writeRecord(uint16_t opcode, const QByteArray& body);
    int16_t writeTextRecord(uint16_t opcode, const QString& text);

    QString m_path;
    QByteArray m_bytes;  // the records written so far
    bool m_open = false;
};

// The letters of the 0-based column: 0 "A", 25 "Z", 26 "AA", 255 "IV".
QString Call_ExcelNumToAlpha(uint8_t column);

// The workbook name the titled route writes for a given path: the path + "x"
// when it ends in ".xls" (any case), else the path unchanged.
QString Excel_Workbook_Path(const QString& strTempFullPath);
