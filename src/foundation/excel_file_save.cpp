/*
 * Saves the visible columns of a grid as a spreadsheet file in one of two ways. The record members
 * build an old-style worksheet in memory: CreateFile starts it, the value and setting calls append
 * to m_bytes through writeRecord, and CloseFile adds the end record and writes the file;
 * Save_File_Excel_ADO runs that sequence for a grid. Save_File_Excel_Object makes an .xlsx
 * workbook with libxlsxwriter instead and leaves the record buffer alone. The record members
 * report failure by number, while the workbook helpers throw Xlsx_Error, caught in the one method
 * that uses them.
 */
#include "foundation/excel_file_save.h"

#include "foundation/settings_values.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "platform/checked_file.h"
#include "platform/codepage.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <xlsxwriter.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Failure numbers of the record members.
constexpr int16_t kErrOverflow = 6;
// The result of adding a record or closing while no file is open.
constexpr int16_t kErrBadFile = 52;
constexpr int16_t kErrFileAccess = 75;

// Record codes of the format.
constexpr uint16_t kBOF = 9, kEOF = 10, kInteger = 2, kNumber = 3, kLabel = 4, kColWidth = 36, kFont = 49,
                   kHeader = 20, kFooter = 21, kPrintGridLines = 43, kProtect = 18, kCodePage = 0x42;
// The start record: version 2, worksheet.
constexpr uint16_t kBiffVersion = 2, kWorksheetType = 0x0010;

// The format stores numbers with the low byte first on any machine: version 2 goes out as the
// bytes 02 00.
void putU16(QByteArray& out, uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

// The bits are copied into an integer first, because the byte order conversion is to work on the
// bit pattern and not on the value.
void putDouble(QByteArray& out, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char b[8];
    qToLittleEndian(bits, b);
    out.append(b, 8);
}

// The country is read at each call, while CreateFile records the code page once at the start. The
// country must therefore stay the same until CloseFile, or later texts would not match the
// recorded page.
QByteArray ansi(const QString& text) { return platform::encodeCodePage(text, platform::codePageForCountry(strMultiCountry)); }

const Country_Texts kCreatedText = {
    " File is created.", QString::fromUtf8(" Datei ist erstellt."), QString::fromUtf8(" 파일이 생성되었습니다."),
    QString::fromUtf8(" text文件已生成."), QString::fromUtf8(" Excelファイルが生成されました。"),
};
const Country_Texts kCreatedTitle = {
    "Creating excel file", "Erstellen Sie eine Excel-Datei", QString::fromUtf8("엑셀파일 생성"), "Creating file",
    QString::fromUtf8("Excelファイル生成"),
};
const Country_Texts kSheetTitle = {
    "Member data", "Kundendaten", QString::fromUtf8("회원 데이터 "), QString::fromUtf8("会员数据"),
    QString::fromUtf8("会員測定情報 "),
};
const Country_Texts kDateCaption = {
    "Search Date", "Suchdatum", QString::fromUtf8("검색일자"), QString::fromUtf8("检索日期"),
    QString::fromUtf8("検索日付"),
};

void Show_Created_Message(const QString& file) {
    platform::MsgBox(file + Text_For_Country(kCreatedText), platform::vbInformation, Text_For_Country(kCreatedTitle));
}

// The texts of the visible columns of every grid row (row 0, the titles, first).
struct Visible_Table {
    // The position in this list is the output column and the entry is the grid column, so hidden
    // columns leave no gap. Widths 100, 0, 80 give {0, 2}, and grid column 2 becomes the second
    // output column.
    std::vector<int> columns;  // grid columns of width above 0, in grid order
};

Visible_Table Visible_Columns(platform::FlexGrid* grid) {
    Visible_Table t;
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->ColWidth(c) > 0) t.columns.push_back(c);
    return t;
}

// The grid holds data: more than one row, except two rows whose first data cell is blank.
bool Grid_Has_Data(platform::FlexGrid* grid) {
    // Row 0 holds the titles, so a single row means no data.
    if (grid->Rows() <= 1) return false;
    // A grid of two rows is judged by column 0 alone, where blanks count as empty. From three rows
    // on, no cell is looked at.
    return !(grid->Rows() == 2 && grid->TextMatrix(1, 0).trimmed().isEmpty());
}

// A cell text that is a plain decimal number, in the locale's decimal symbol:
// an optional minus, no leading zero (an ID "000123" stays a text), at most one
// decimal part. Dates, times, IDs with letters and empty cells stay texts.
bool Number_Cell(const QString& text, double& value) {
    // At most 15 digits may stand before the decimal symbol: a longer ID stays a text, since a
    // double would not keep all its digits. "+5", "1e5" and numbers with thousands separators stay
    // texts as well.
    static const QRegularExpression dot(R"(^-?(0|[1-9][0-9]{0,14})(\.[0-9]{1,15})?$)");
    static const QRegularExpression comma(R"(^-?(0|[1-9][0-9]{0,14})(,[0-9]{1,15})?$)");
    // Only the symbol in force counts: where it is ",", "1,5" becomes a number and "1.5" stays a
    // text.
    if (!(platform::vbDecimalSymbol() == ',' ? comma : dot).match(text).hasMatch()) return false;
    bool ok = false;
    value = QString(text).replace(',', '.').toDouble(&ok);
    return ok;
}

// Carries either a libxlsxwriter error code or kErrFileAccess, with its text, to the catch in
// Save_File_Excel_Object.
struct Xlsx_Error {
    int number;
    QString description;
};

// A workbook written into a private temporary file and, on close, written whole
// and checked under its name; one left open is closed (and dropped) when it goes
// out of scope.
struct Workbook {
    // As a member, the stage outlives the destructor's body, so the book is closed before its
    // temporary file is given up.
    platform::Staged_File stage{QStringLiteral("book.xlsx")};
    lxw_workbook* book = nullptr;
    explicit Workbook() {
        lxw_workbook_options options{};
        // The library can no longer change a row once a later one has begun, so callers must write
        // the cells row by row from the top.
        options.constant_memory = LXW_TRUE;  // rows go to the file as they are written
        // Without a temporary file `book` stays null, and the caller must test it before use.
        if (!stage.Path().isEmpty()) book = workbook_new_opt(QFile::encodeName(stage.Path()).constData(), &options);
    }
    ~Workbook() {
        // Reached with an open book only when a save was broken off, so the result of closing no
        // longer matters.
        if (book) workbook_close(book);
    }
    // workbook_close frees the book even when it fails. The pointer is cleared before the result
    // is looked at, or the destructor would close the same book a second time.
    lxw_error close() {
        lxw_error e = workbook_close(book);
        book = nullptr;
        return e;
    }
    // To be called after close(), because the temporary file is a complete workbook only then.
    void commit(const QString& path) {
        QString error;
        if (!stage.Commit(path, &error)) throw Xlsx_Error{kErrFileAccess, "Path/File access error: " + error};
    }
};

// Turns a library error into an exception, so that any failed step leaves through the destructor
// of Workbook.
void check(lxw_error e) {
    if (e != LXW_NO_ERROR) throw Xlsx_Error{static_cast<int>(e), QString::fromUtf8(lxw_strerror(e))};
}

void writeCell(lxw_worksheet* sheet, int row, int col, const QString& text, lxw_format* format) {
    if (text.isEmpty()) return;
    // The library takes UTF-8, so the country's code page plays no part here. A text beyond the
    // length it allows for a cell comes back as an error and ends the save.
    check(worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                 text.toUtf8().constData(), format));
}

// A grid cell: a number cell when its text is a number, else a text cell.
void writeGridCell(lxw_worksheet* sheet, int row, int col, const QString& text, lxw_format* textFormat,
                   lxw_format* numberFormat) {
    double value = 0;
    if (Number_Cell(text, value))
        check(worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value,
                                     numberFormat));
    else
        writeCell(sheet, row, col, text, textFormat);
}

}  // namespace

// Counts from 0: 0 gives "A", 25 "Z", 26 "AA". The highest value, 255, gives 255 % 26 = 21, "V",
// and 255 / 26 - 1 = 8, "I", so "IV"; two letters are enough for the whole range.
QString Call_ExcelNumToAlpha(uint8_t column) {
    Fill_LogSave("FUNCTIOM", "Call_ExcelNumToAlpha", 4);
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString letters{QChar(kLetters[column % 26])};
    if (column >= 26) letters.prepend(QChar(kLetters[column / 26 - 1]));
    return letters;
}

// "list.xls" becomes "list.xlsx"; a name with any other ending stays as it is.
QString Excel_Workbook_Path(const QString& strTempFullPath) {
    return strTempFullPath.endsWith(".xls", Qt::CaseInsensitive) ? strTempFullPath + "x" : strTempFullPath;
}

clsExcelFileSave::clsExcelFileSave() = default;

// An object that goes away with a file still open writes that file. Code that wants to drop the
// records must clear m_open first, as Save_File_Excel_ADO does after an error.
clsExcelFileSave::~clsExcelFileSave() {
    if (m_open) CloseFile();
}

// A record is its code, the length of its body and the body, the first two in 2 bytes each. The
// longest body built here is a label with 255 text bytes, 7 + 1 + 255 = 263, well within the
// 16-bit length.
int16_t clsExcelFileSave::writeRecord(uint16_t opcode, const QByteArray& body) {
    if (!m_open) return kErrBadFile;
    QByteArray record;
    record.reserve(4 + body.size());
    putU16(record, opcode);
    putU16(record, static_cast<uint16_t>(body.size()));
    record.append(body);
    m_bytes += record;
    return 0;
}

int16_t clsExcelFileSave::writeTextRecord(uint16_t opcode, const QString& text) {
    const QByteArray bytes = ansi(text);
    // The limit counts encoded bytes, as the length is stored in one byte. In a code page with two
    // bytes per character, 127 characters fit and 128 do not.
    if (bytes.size() > 255) return kErrOverflow;
    QByteArray body;
    body.append(static_cast<char>(bytes.size()));
    body.append(bytes);
    return writeRecord(opcode, body);
}

int16_t clsExcelFileSave::CreateFile(const QString& FileName) {
    Fill_LogSave("FUNCTIOM", "CreateFile", 4);
    // A file still open is finished and written under its own name before m_path changes.
    if (m_open) CloseFile();
    // A file that cannot be made fails here, as before anything is written.
    const QFileInfo folder(QFileInfo(FileName).absolutePath());
    if (FileName.isEmpty() || !folder.isDir() || !folder.isWritable()) return kErrFileAccess;
    // The records are kept until CloseFile writes the whole file over any old one.
    m_path = FileName;
    m_bytes.clear();
    // Must come before the first record, since writeRecord refuses while no file is open.
    m_open = true;
    QByteArray body;
    putU16(body, kBiffVersion);
    putU16(body, kWorksheetType);
    if (const int16_t error = writeRecord(kBOF, body); error != 0) return error;
    // The texts' code page, so that a spreadsheet program reads a Korean, Japanese
    // or Chinese name as such on any system. Western countries keep the bare file
    // of start and end records: their code page is the one assumed without it.
    const QString codePage = platform::codePageForCountry(strMultiCountry);
    if (codePage == QLatin1String("CP1252")) return 0;
    QByteArray page;
    // The number follows the two letters of the name: "CP949" is stored as 949.
    putU16(page, static_cast<uint16_t>(codePage.mid(2).toUInt()));
    return writeRecord(kCodePage, page);
}

int16_t clsExcelFileSave::CloseFile() {
    Fill_LogSave("FUNCTIOM", "CloseFile", 4);
    if (!m_open) return kErrBadFile;
    // The end record needs m_open still set. It is cleared right after, before the disk is
    // touched, so the object is closed whatever the outcome and a second call cannot write the
    // file again.
    const int16_t result = writeRecord(kEOF, {});
    m_open = false;
    QString error;
    const bool written = result == 0 && platform::Write_File_Checked(m_path, m_bytes, &error);
    m_bytes.clear();
    if (result != 0) return result;
    if (!written) RunTimeErr_LogSave("CloseFile", Error_Text(kErrFileAccess, m_path + ": " + error));
    return written ? 0 : kErrFileAccess;
}

// ValueType 0 writes an integer, 1 a double and 2 a text; another type writes nothing and returns
// 0. Rows and columns count from 1 and are stored from 0, so 65536 is the highest that fits into
// 16 bits.
int16_t clsExcelFileSave::WriteValue(int32_t ValueType, int32_t CellFontUsed, int32_t Alignment, int32_t HiddenLocked,
                                     int32_t lrow, int32_t lcol, const QVariant& value) {
    Fill_LogSave("FUNCTIOM", "WriteValue", 4);
    if (!m_open) return kErrBadFile;
    if (ValueType < 0 || ValueType > 2) return 0;
    if (lrow < 1 || lrow > 65536 || lcol < 1 || lcol > 65536) return kErrOverflow;
    QByteArray body;
    putU16(body, static_cast<uint16_t>(lrow - 1));
    putU16(body, static_cast<uint16_t>(lcol - 1));
    // These three bytes stand between the cell's position and its value in all three kinds of
    // cell; only the low byte of each argument is stored.
    body.append(static_cast<char>(HiddenLocked));
    body.append(static_cast<char>(CellFontUsed));
    body.append(static_cast<char>(Alignment));
    uint16_t opcode = kLabel;
    if (ValueType == 0) {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // The range is tested after rounding: 32767.4 is stored as 32767, while 32767.5 rounds to
        // 32768 and is refused. With the default rounding a half goes to the even neighbour, so
        // 2.5 becomes 2.
        const double rounded = std::nearbyint(v);
        if (!ok || rounded < -32768 || rounded > 32767) return kErrOverflow;
        putU16(body, static_cast<uint16_t>(static_cast<int16_t>(rounded)));
        opcode = kInteger;
    } else if (ValueType == 1) {
        putDouble(body, value.toDouble());
        opcode = kNumber;
    } else {
        const QByteArray text = ansi(value.toString());
        if (text.size() > 255) return kErrOverflow;
        body.append(static_cast<char>(text.size()));
        body.append(text);
    }
    return writeRecord(opcode, body);
}

// Margin is itself the record code, so its value decides which margin is set.
int16_t clsExcelFileSave::SetMargin(int32_t Margin, double MarginValue) {
    Fill_LogSave("FUNCTIOM", "SetMargin", 4);
    if (Margin < 0 || Margin > 0xFFFF) return kErrOverflow;
    QByteArray body;
    putDouble(body, MarginValue);
    return writeRecord(static_cast<uint16_t>(Margin), body);
}

int16_t clsExcelFileSave::SetColumnWidth(uint8_t FirstColumn, uint8_t LastColumn, int16_t WidthValue) {
    Fill_LogSave("FUNCTIOM", "SetColumnWidth", 4);
    if (FirstColumn < 1 || LastColumn < 1 || WidthValue < 0 || WidthValue > 127) return kErrOverflow;
    QByteArray body;
    body.append(static_cast<char>(FirstColumn - 1));
    body.append(static_cast<char>(LastColumn - 1));
    // The width is stored in 256ths of a character: 10 becomes 2560, and the highest, 127, becomes
    // 32512.
    putU16(body, static_cast<uint16_t>(WidthValue * 256));
    return writeRecord(kColWidth, body);
}

int16_t clsExcelFileSave::SetFont(const QString& FontName, int16_t FontHeight, int32_t FontFormat) {
    Fill_LogSave("FUNCTIOM", "SetFont", 4);
    const QByteArray name = ansi(FontName);
    // The height is stored in twentieths of a point, so 10 becomes 200. The highest that fits is
    // 3276, as 3276 * 20 = 65520.
    if (name.size() > 255 || FontHeight < 0 || FontHeight * 20 > 0xFFFF) return kErrOverflow;
    QByteArray body;
    putU16(body, static_cast<uint16_t>(FontHeight * 20));
    body.append(static_cast<char>(FontFormat));
    body.append('\0');
    body.append(static_cast<char>(name.size()));
    body.append(name);
    return writeRecord(kFont, body);
}

int16_t clsExcelFileSave::SetHeader(const QString& HeaderText) {
    Fill_LogSave("FUNCTIOM", "SetHeader", 4);
    return writeTextRecord(kHeader, HeaderText);
}

int16_t clsExcelFileSave::SetFooter(const QString& FooterText) {
    Fill_LogSave("FUNCTIOM", "SetFooter", 4);
    return writeTextRecord(kFooter, FooterText);
}

int16_t clsExcelFileSave::SetFilePassword(const QString&) {
    Fill_LogSave("FUNCTIOM", "SetFilePassword", 4);
    return 0;
}

// Gives no result: called while no file is open, it adds nothing and the caller is not told.
void clsExcelFileSave::setPrintGridLines(bool newvalue) {
    Fill_LogSave("FUNCTIOM", "PrintGridLines", 4);
    QByteArray body;
    putU16(body, newvalue ? 1 : 0);
    writeRecord(kPrintGridLines, body);
}

void clsExcelFileSave::setProtectSpreadsheet(bool newvalue) {
    Fill_LogSave("FUNCTIOM", "ProtectSpreadsheet", 4);
    QByteArray body;
    putU16(body, newvalue ? 1 : 0);
    writeRecord(kProtect, body);
}

void clsExcelFileSave::Save_File_Excel_ADO(platform::FlexGrid* ctrlGridControl, const QString& strTempFullPath,
                                           const QString&) {
    Fill_LogSave("FUNCTIOM", "Save_File_Excel_ADO", 4);
    if (!ctrlGridControl) return;
    platform::FlexGrid* grid = ctrlGridControl;
    if (!Grid_Has_Data(grid)) {
        platform::MsgBox(QString::fromUtf8("해당 자료가 없습니다") + "\r\n\r\n" +
                             QString::fromUtf8(" 먼저 데이터를 조회하셔야만 합니다."),
                         platform::vbInformation);
        return;
    }
    // The worksheet "Sheet1" as this writer's own records: the column titles of
    // grid row 0 in row 1, then one row per grid row, numbers as number cells.
    const Visible_Table t = Visible_Columns(grid);
    int16_t error = 0;
    // Keeps the first failure, so that a later one does not hide its cause.
    const auto keep = [&error](int16_t result) {
        if (error == 0) error = result;
    };
    // Tested before CreateFile, so a grid that is too large starts no file. The title row counts
    // among the rows.
    if (grid->Rows() > 65536 || t.columns.size() > 256) error = kErrOverflow;
    if (error == 0) error = CreateFile(strTempFullPath);
    // Serves the log only, one mark per column: three columns give "VALUES (?, ?, ?)".
    QString insert = "INSERT INTO [Sheet1] VALUES (";
    for (size_t k = 0; k < t.columns.size(); ++k) insert += k ? ", ?" : "?";
    insert += ")";
    if (error == 0) {
        Fill_LogSave("QUERY_BASIC", "CREATE TABLE [Sheet1]", 1);
        for (int r = 0; r < grid->Rows(); ++r) {
            for (size_t k = 0; k < t.columns.size(); ++k) {
                const QString text = grid->TextMatrix(r, t.columns[k]);
                if (text.isEmpty()) continue;
                double value = 0;
                const int column = static_cast<int>(k) + 1;
                // Titles stay texts even when they look like numbers. With grid column 1 hidden,
                // the cell in grid row 1 and grid column 2 goes to row 2, column 2. One text too
                // long for a label makes the whole save fail.
                if (r > 0 && Number_Cell(text, value)) keep(WriteValue(1, 0, 0, 0, r + 1, column, value));
                else keep(WriteValue(2, 0, 0, 0, r + 1, column, text));
            }
            if (r > 0) Fill_LogSave("QUERY_BASIC", insert, 1);
        }
        // Nothing has reached the disk up to here, so after an earlier error an older file of that
        // name is still as it was.
        if (error == 0) keep(CloseFile());
    }
    if (error != 0) {
        // CloseFile is not called here because it would write the incomplete records, and so would
        // the destructor if m_open stayed set.
        if (m_open) {
            m_open = false;  // nothing of a failed save reaches the disk
            m_bytes.clear();
        }
        const QString description = error == kErrOverflow ? QStringLiteral("Overflow")
                                    : error == kErrFileAccess ? QStringLiteral("Path/File access error")
                                                              : QStringLiteral("Bad file name or number");
        platform::MsgBox("Error Code : " + QString::number(error) + "\r\n" + "Error Description : " + description);
        return;
    }
    Show_Created_Message(strTempFullPath);
}

void clsExcelFileSave::Save_File_Excel_Object(platform::FlexGrid* ctrlGridControl, const QString& strTempFullPath,
                                              const QString& strTempStartEndDate, const QString& strTempName) {
    Fill_LogSave("FUNCTIOM", "Save_File_Excel_Object", 4);
    if (!ctrlGridControl) return;
    platform::FlexGrid* grid = ctrlGridControl;
    const QString path = Excel_Workbook_Path(strTempFullPath);
    try {
        const Visible_Table t = Visible_Columns(grid);
        const QByteArray fontName = strMultiCountry == "ENGLISH" ? "Calibri" : "Arial";
        // Declared inside the try block, so after an exception the book is closed and its
        // temporary file dropped before the message appears.
        Workbook book;
        if (!book.book) throw Xlsx_Error{LXW_ERROR_CREATING_XLSX_FILE, lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE)};
        lxw_worksheet* sheet = workbook_add_worksheet(book.book, nullptr);
        // Every cell: text, the country's font, centred vertically.
        lxw_format* cells = workbook_add_format(book.book);
        format_set_num_format(cells, "@");
        format_set_font_name(cells, fontName.constData());
        format_set_align(cells, LXW_ALIGN_VERTICAL_CENTER);
        // The formats belong to the book, which frees them when it closes; none may be used after
        // that.
        const auto heading = [&](double size, bool titled) {
            lxw_format* f = workbook_add_format(book.book);
            format_set_num_format(f, "@");
            format_set_font_name(f, fontName.constData());
            format_set_font_size(f, size);
            if (titled) {
                format_set_bold(f);
                format_set_italic(f);
            }
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            return f;
        };
        // Number cells keep the font and the centring, without the text format.
        lxw_format* numbers = workbook_add_format(book.book);
        format_set_font_name(numbers, fontName.constData());
        format_set_align(numbers, LXW_ALIGN_VERTICAL_CENTER);
        lxw_format* title = heading(20, true);
        lxw_format* period = heading(11, false);
        // With no visible column, max(0, 1) - 1 = 0 keeps the last column below from becoming -1.
        const int columns = static_cast<int>(t.columns.size());
        // Column widths of the table's columns; the column format holds for the empty cells too.
        check(worksheet_set_column(sheet, 0, static_cast<lxw_col_t>(std::max(columns, 1) - 1), 19.29, cells));
        // The sheet's columns run from 0 to 16383, so a table of 16384 columns leaves none to set.
        if (columns < 16384) check(worksheet_set_column(sheet, static_cast<lxw_col_t>(columns), 16383, 8.43, cells));
        // Rows are written in order: E1, F2, then the table from A3.
        writeCell(sheet, 0, 4, Text_For_Country(kSheetTitle), title);
        // The name belongs to the date line: without a date text it is not written either.
        if (!strTempStartEndDate.isEmpty()) {
            QString text = Text_For_Country(kDateCaption) + " : " + strTempStartEndDate;
            if (!strTempName.isEmpty()) text += "     " + strTempName;
            writeCell(sheet, 1, 5, text, period);
        }
        // Grid row r goes to sheet index r + 2, so grid row 5 appears as row 8 in the spreadsheet
        // program.
        for (int r = 0; r < grid->Rows(); ++r)
            for (int k = 0; k < columns; ++k)
                if (r == 0) writeCell(sheet, r + 2, k, grid->TextMatrix(r, t.columns[static_cast<size_t>(k)]), cells);
                else writeGridCell(sheet, r + 2, k, grid->TextMatrix(r, t.columns[static_cast<size_t>(k)]), cells, numbers);
        // The order matters: closing completes the temporary file, the commit puts it under the
        // chosen name, and success is reported only when both have worked.
        check(book.close());
        book.commit(path);
        Show_Created_Message(path);
    } catch (const Xlsx_Error& e) {
        platform::MsgBox("Save_File_Excel_Temp Error : " + QString::number(e.number) + "   " + e.description);
        RunTimeErr_LogSave("Save_File_Excel_Temp", Error_Text(e.number, e.description));
    }
}
