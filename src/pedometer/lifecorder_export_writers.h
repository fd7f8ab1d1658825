#pragma once
// The two writers the pedometer data view saves its grid with, until the shared
// grid writers of the measurement history take their place: a spreadsheet
// writer with the members of the shared one (cells, fonts, column widths), for
// now writing an .xlsx workbook, and the fixed-width text report of a grid in
// the country's code page.
#include "platform/checked_file.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
namespace platform {
class FlexGrid;
}

// A spreadsheet written cell by cell. Rows and columns count from 1. Each
// member returns 0, or the number of its failure (then writing nothing): a
// member before CreateFile or after CloseFile, a text over 255 bytes in the
// country's code page, a column width over 127 characters.
class LifeCorder_Spreadsheet_Writer {
public:
    LifeCorder_Spreadsheet_Writer() = default;
    LifeCorder_Spreadsheet_Writer(const LifeCorder_Spreadsheet_Writer&) = delete;
    LifeCorder_Spreadsheet_Writer& operator=(const LifeCorder_Spreadsheet_Writer&) = delete;
    ~LifeCorder_Spreadsheet_Writer();  // closes a file still open

    // Replaces the file when closed (written whole and checked on the disk). A
    // name ending in ".xls" is written as the workbook beside it with "x"
    // appended (".xlsx").
    int16_t CreateFile(const QString& FileName);
    int16_t CloseFile();
    // Font records 0, 1, 2 ... in the order written; format bit 0 bold, bit 1 italic.
    int16_t SetFont(const QString& FontName, int16_t FontHeight, int32_t FontFormat);
    int16_t SetColumnWidth(int FirstColumn, int LastColumn, int16_t WidthValue);
    // ValueType 0 integer, 1 number, 2 text; CellFontUsed 0, 64, 128 or 192 picks
    // font record 0 to 3; Alignment 1 left, 2 centred.
    int16_t WriteValue(int32_t ValueType, int32_t CellFontUsed, int32_t Alignment, int32_t HiddenLocked, int32_t lrow,
                       int32_t lcol, const QString& value);
    // The file the workbook goes to.
    QString File_Name() const { return m_fileName; }

private:
    struct Font {
        QString name;
        int16_t height;
        int32_t format;
    };
    lxw_format* format(int font, int alignment);

    std::unique_ptr<platform::Staged_File> m_stage;  // where the library writes until CloseFile
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    QString m_fileName;
    std::vector<Font> m_fonts;
    std::map<std::pair<int, int>, lxw_format*> m_formats;
};

// Appends the fixed-width text report of `grid` to `path`: the title (when not
// blank) and the date line centred, rules, the header rows and every row whose
// test columns hold a text, the listed visible columns each as wide as its
// longest text + 1 (counted in bytes of the country's code page, in which the
// file is written). Column lists are grid column numbers joined by "|". True
// when the report was written (the file is written anew and checked on the
// disk; after a failure it is as it was).
bool LifeCorder_Write_Grid_Text_Report(const platform::FlexGrid* grid, const QString& path, const QString& columnList,
                                       const QString& testColumnList, const QString& title);
