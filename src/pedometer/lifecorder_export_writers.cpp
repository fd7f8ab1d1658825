/*
 * Saves pedometer data in two forms: a spreadsheet built cell by cell and a fixed-width text
 * report appended to a file. The spreadsheet writer needs CreateFile first, then fonts and widths,
 * then cells, then CloseFile, which moves the finished workbook from a staging file to its target.
 * The members in between return an error number while no workbook is open. The text report
 * measures its columns in encoded bytes, builds the lines in memory and hands them over in one
 * append.
 */
#include "pedometer/lifecorder_export_writers.h"

#include "database/settings.h"
#include "foundation/logs.h"
#include "platform/codepage.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <xlsxwriter.h>

namespace {

constexpr int16_t kBadFileNumber = 52;
constexpr int16_t kOverflow = 6;
constexpr int16_t kFileError = 75;

QString codePage() { return platform::codePageForCountry(strMultiCountry); }

// Widths and limits count encoded bytes, not characters. In a double-byte code page an East Asian
// character counts 2, which matches the two columns it takes in a fixed-width font.
int byteLength(const QString& text) { return platform::encodeCodePage(text, codePage()).size(); }

}  // namespace

LifeCorder_Spreadsheet_Writer::~LifeCorder_Spreadsheet_Writer() {
    if (m_workbook) CloseFile();
}

int16_t LifeCorder_Spreadsheet_Writer::CreateFile(const QString& FileName) {
    Fill_LogSave("FUNCTIOM", "CreateFile", 4);
    // The earlier workbook must be closed before m_fileName changes, because CloseFile commits to
    // the name held there.
    if (m_workbook) CloseFile();
    m_fileName = FileName.endsWith(".xls", Qt::CaseInsensitive) ? FileName + "x" : FileName;
    m_stage = std::make_unique<platform::Staged_File>(QStringLiteral("book.xlsx"));
    if (!m_stage->Path().isEmpty()) m_workbook = workbook_new(QFile::encodeName(m_stage->Path()).constData());
    if (!m_workbook) {
        m_stage.reset();
        return kFileError;
    }
    m_sheet = workbook_add_worksheet(m_workbook, nullptr);
    // Font numbers start again at 0 for each workbook. The cached formats belong to the previous
    // workbook, which freed them when it was closed, so they must not be reused.
    m_fonts.clear();
    m_formats.clear();
    return 0;
}

int16_t LifeCorder_Spreadsheet_Writer::CloseFile() {
    Fill_LogSave("FUNCTIOM", "CloseFile", 4);
    if (!m_workbook) return kBadFileNumber;
    // The library frees the workbook, its sheet and its formats here even when it reports an
    // error, so the pointers are cleared at once.
    const lxw_error closed = workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    QString error;
    // Commit runs only after the library has finished the staged file without an error. Otherwise
    // the target is not touched.
    const bool written = closed == LXW_NO_ERROR && m_stage->Commit(m_fileName, &error);
    m_stage.reset();
    if (!written && !error.isEmpty()) RunTimeErr_LogSave("CloseFile", Error_Text(kFileError, m_fileName + ": " + error));
    return written ? 0 : kFileError;
}

int16_t LifeCorder_Spreadsheet_Writer::SetFont(const QString& FontName, int16_t FontHeight, int32_t FontFormat) {
    Fill_LogSave("FUNCTIOM", "SetFont", 4);
    if (!m_workbook) return kBadFileNumber;
    m_fonts.push_back({FontName, FontHeight, FontFormat});
    return 0;
}

int16_t LifeCorder_Spreadsheet_Writer::SetColumnWidth(int FirstColumn, int LastColumn, int16_t WidthValue) {
    Fill_LogSave("FUNCTIOM", "SetColumnWidth", 4);
    if (!m_workbook) return kBadFileNumber;
    if (WidthValue > 127 || FirstColumn < 1 || LastColumn < FirstColumn) return kOverflow;
    // Callers count columns from 1 and the library from 0, so column 1 is passed as 0.
    worksheet_set_column(m_sheet, static_cast<lxw_col_t>(FirstColumn - 1), static_cast<lxw_col_t>(LastColumn - 1),
                         WidthValue, nullptr);
    return 0;
}

lxw_format* LifeCorder_Spreadsheet_Writer::format(int font, int alignment) {
    const auto key = std::make_pair(font, alignment);
    // Cells with the same font and alignment share one format. A font record must therefore be
    // added before the first cell that uses its number, since a cached format is not rebuilt.
    if (const auto it = m_formats.find(key); it != m_formats.end()) return it->second;
    lxw_format* f = workbook_add_format(m_workbook);
    // A font number without a record keeps the library's default font, so cells can be written
    // with no SetFont call at all.
    if (font < static_cast<int>(m_fonts.size())) {
        const Font& record = m_fonts[static_cast<size_t>(font)];
        format_set_font_name(f, record.name.toUtf8().constData());
        format_set_font_size(f, record.height);
        if (record.format & 1) format_set_bold(f);
        if (record.format & 2) format_set_italic(f);
    }
    if (alignment == 1) format_set_align(f, LXW_ALIGN_LEFT);
    if (alignment == 2) format_set_align(f, LXW_ALIGN_CENTER);
    m_formats[key] = f;
    return f;
}

int16_t LifeCorder_Spreadsheet_Writer::WriteValue(int32_t ValueType, int32_t CellFontUsed, int32_t Alignment, int32_t,
                                                  int32_t lrow, int32_t lcol, const QString& value) {
    if (!m_workbook) return kBadFileNumber;
    if (lrow < 1 || lcol < 1 || lrow > 65536 || lcol > 65536) return kOverflow;
    const auto row = static_cast<lxw_row_t>(lrow - 1);
    const auto col = static_cast<lxw_col_t>(lcol - 1);
    // The font number sits in bits 6 and 7: 128 >> 6 gives font 2. The low three bits hold the
    // alignment, and values other than 1 and 2 keep the default alignment.
    lxw_format* f = format((CellFontUsed >> 6) & 3, Alignment & 7);
    switch (ValueType) {
    case 0: {
        // Type 0 is limited to 16 bits: "1200" is written, while "40000" returns the overflow
        // number and writes no cell. Type 1 has no such limit.
        const std::optional<int16_t> v = platform::vbCInt(platform::vbVal(value));
        if (!v) return kOverflow;
        worksheet_write_number(m_sheet, row, col, *v, f);
        return 0;
    }
    case 1: worksheet_write_number(m_sheet, row, col, platform::vbVal(value), f); return 0;
    case 2:
        if (byteLength(value) > 255) return kOverflow;
        worksheet_write_string(m_sheet, row, col, value.toUtf8().constData(), f);
        return 0;
    default: return 0;
    }
}

bool LifeCorder_Write_Grid_Text_Report(const platform::FlexGrid* grid, const QString& path, const QString& columnList,
                                       const QString& testColumnList, const QString& title) {
    const char* const name = "LifeCorder_Write_Grid_Text_Report";
    Fill_LogSave("FUNCTIOM", name, 4);
    const auto columns = [grid](const QString& list) {
        std::vector<int> out;
        for (const QString& part : list.split('|', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int c = part.trimmed().toInt(&ok);
            // Entries that are no number or lie outside the grid are dropped: with 10 columns,
            // "1|3|99" gives columns 1 and 3.
            if (ok && c >= 0 && c < grid->Cols()) out.push_back(c);
        }
        return out;
    };
    // Line breaks inside a cell would split a report row, so CR LF becomes a single space.
    const auto cell = [grid](int r, int c) { return grid->TextMatrix(r, c).replace('\r', ' ').remove('\n'); };
    const std::vector<int> listed = columns(columnList), tested = columns(testColumnList);

    std::vector<int> widths;
    int total = 0;
    for (const int c : listed) {
        // Width 0 marks a hidden column, which the rule and the rows below both skip. A visible
        // column gets one extra byte as a gap: a longest text of 8 bytes gives width 9, drawn as 8
        // dashes and a space.
        int width = 0;
        if (grid->ColWidth(c) > 0) {
            for (int r = 0; r < grid->Rows(); ++r) width = std::max(width, byteLength(cell(r, c)));
            ++width;
        }
        widths.push_back(width);
        total += width;
    }
    QString columnRule = " ";
    for (const int w : widths)
        if (w > 0) columnRule += QString(w - 1, '-') + ' ';
    const QString fullRule = " " + QString(total, '-');
    const auto centred = [total](const QString& text) {
        // Half the free width goes in front: a total of 40 and a text of 10 bytes give 15 spaces.
        // Text wider than the report stays at the left edge.
        const int padding = static_cast<int>(platform::vbRound((total - byteLength(text)) / 2.0));
        return padding < 1 ? text : QString(padding, ' ') + text;
    };

    QStringList lines;
    if (!title.trimmed().isEmpty()) lines << centred(title);
    QString dateLine = [] {
        const QString c = strMultiCountry;
        if (c == "KOREA") return QString::fromUtf8("# 날짜 & 시간 : ");
        if (c == "JAPAN") return QString::fromUtf8("# 日付/時間 : ");
        if (c == "CHINA") return QString::fromUtf8("# 日期 & 时间 : ");
        if (c == "GERMAN") return QString("# Datum & Zeit : ");
        return QString("# Date & Time : ");
    }() + platform::vbFormatDateTime(QDateTime::currentDateTime(), strDateFormat + " " + strTimeFormat) + " #";
    if (strDateFormat.contains('/')) dateLine.replace('-', '/');
    lines << centred(dateLine) << fullRule;
    for (int r = 0; r < grid->Rows(); ++r) {
        bool written = false;
        // A row counts only if a visible test column holds text. With no usable test columns no
        // grid row is written, header rows included.
        for (const int c : tested) written = written || (grid->ColWidth(c) > 0 && !cell(r, c).trimmed().isEmpty());
        if (written) {
            QString line = " ";
            for (size_t k = 0; k < listed.size(); ++k) {
                if (widths[k] == 0) continue;
                const QString text = cell(r, listed[k]);
                // The padding is at least one space, because the width is the longest text of the
                // column plus 1, measured with the same cell and byteLength functions.
                line += text + QString(widths[k] - byteLength(text), ' ');
            }
            lines << line;
        }
        // The rule follows the last fixed row even when that row itself was left out. A grid
        // without fixed rows gets none.
        if (r + 1 == grid->FixedRows()) lines << columnRule;
    }
    lines << fullRule;

    const QByteArray bytes = platform::encodeCodePage(lines.join("\r\n") + "\r\n", codePage());
    QString error;
    if (!platform::Append_File_Checked(path, bytes, &error)) {
        RunTimeErr_LogSave(name, QString("%1   %2").arg(kFileError).arg(error));
        return false;
    }
    return true;
}
