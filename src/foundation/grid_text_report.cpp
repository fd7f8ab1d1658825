/*
 * Writes a grid as a plain text report with aligned columns and appends it to a file.
 * Write_From_MSFlexGrid_To_File parses and checks the column lists, encodes the listed cells once
 * to measure them, then builds title, date line, rules and rows in memory and hands the result
 * over in a single append. Failures inside it travel as Report_Error to one handler that logs them
 * and returns false. Grid_Wait_Cursor shows the wait cursor for as long as the object lives.
 */
#include "foundation/grid_text_report.h"

#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/settings_values.h"
#include "platform/checked_file.h"
#include "platform/codepage.h"
#include "platform/flexgrid.h"
#include "platform/vbformat.h"

#include <QApplication>
#include <QCoreApplication>

#include <cmath>

// A replaceable function rather than a direct clock call, so the time printed in the report can be
// set from outside.
std::function<QDateTime()> Grid_Report_Now = [] { return QDateTime::currentDateTime(); };

namespace {

const Country_Texts kDateLabel = {
    "# Date & Time : ", "# Datum & Zeit : ", QString::fromUtf8("# 날짜 & 시간 : "),
    QString::fromUtf8("# 日期 & 时间 : "), QString::fromUtf8("# 日付/時間 : "),
};

// A failure of the text report: its number and description.
struct Report_Error {
    int number;
    QString description;
};

// A cell as the report writes it: carriage returns become spaces, line feeds go.
QString Report_Cell(const platform::FlexGrid* grid, int row, int col) {
    QString text = grid->TextMatrix(row, col);
    text.replace('\r', ' ');
    text.remove('\n');
    return text;
}

// A negative count is treated as 0, so callers can pass a plain difference of widths.
QByteArray Spaces(qsizetype n) { return QByteArray(n > 0 ? n : 0, ' '); }

// The line centred in the total width (no padding when less than one blank).
QByteArray Centred(const QByteArray& line, int total) {
    // A 20-byte line in a total of 40 gets 10 blanks in front and none behind. In the default
    // rounding mode halves go to the even number: a difference of 5 gives 2 blanks, a difference
    // of 7 gives 4. A line longer than the total starts at the left edge.
    const double padding = std::nearbyint((total - line.size()) / 2.0);
    return (padding < 1 ? QByteArray() : Spaces(static_cast<qsizetype>(padding))) + line + "\r\n";
}


// ---------------------------------------------------------------------------
// Printout helpers (twips on the surface's millimetres).

}  // namespace

// The cursor is touched only when the running application is a QApplication, since override
// cursors need the GUI. Overrides are stacked, so each one set here must be matched by the restore
// in the destructor, which also runs when the function is left early.
Grid_Wait_Cursor::Grid_Wait_Cursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
}

Grid_Wait_Cursor::~Grid_Wait_Cursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}

// "1|3|5" gives 1, 3, 5. A part that is not a number, including an empty one, clears `ok` but
// still adds a 0, so "1||3" gives 1, 0, 3. A blank list is valid and empty.
std::vector<int> Grid_Column_List(const QString& list, bool& ok) {
    std::vector<int> out;
    ok = true;
    if (list.trimmed().isEmpty()) return out;
    for (const QString& part : list.split('|')) {
        bool partOk = false;
        const int v = part.trimmed().toInt(&partOk);
        if (!partOk) ok = false;
        out.push_back(v);
    }
    return out;
}

bool Write_From_MSFlexGrid_To_File(const platform::FlexGrid* grid, const QString& path, const QString& columnList,
                                   const QString& testColumnList, const QString& title) {
    const char* const name = "Write_From_MSFlexGrid_To_File";
    Fill_LogSave("FUNCTIOM", name, 4);
    const Grid_Wait_Cursor wait;
    try {
        if (!grid) throw Report_Error{91, "Object variable not set"};
        bool ok = true, testOk = true;
        const std::vector<int> columns = Grid_Column_List(columnList, ok);
        const std::vector<int> testColumns = Grid_Column_List(testColumnList, testOk);
        const auto badColumn = [grid](int c) { return c < 0 || c >= grid->Cols(); };
        for (const std::vector<int>* list : {&columns, &testColumns})
            for (const int c : *list)
                if (badColumn(c)) throw Report_Error{381, "Subscript out of range"};
        // Tested after the range check, so a list with both faults is reported as 381. An
        // unreadable part stands as column 0 by then and passes the range check if the grid has
        // any column.
        if (!ok || !testOk) throw Report_Error{13, "Type mismatch"};
        const QString codePage = platform::codePageForCountry(strMultiCountry);
        const int rows = grid->Rows();

        // Every listed cell once in the code page; widths from the longest.
        std::vector<std::vector<QByteArray>> cells(static_cast<size_t>(rows));
        std::vector<int> widths(columns.size(), 0);
        for (int r = 0; r < rows; ++r) {
            std::vector<QByteArray>& row = cells[static_cast<size_t>(r)];
            row.reserve(columns.size());
            for (size_t k = 0; k < columns.size(); ++k) {
                // A hidden column, with width 0 or less, gets an empty entry instead of being left
                // out, so that index k means the same column in `columns`, `widths` and each row.
                // Its width stays 0, which later drops it from the output.
                row.push_back(grid->ColWidth(columns[k]) > 0
                                  ? platform::encodeCodePage(Report_Cell(grid, r, columns[k]), codePage)
                                  : QByteArray());
                if (grid->ColWidth(columns[k]) > 0)
                    widths[k] = std::max(widths[k], static_cast<int>(row.back().size()) + 1);
            }
            QCoreApplication::processEvents();
        }
        int total = 0;
        QByteArray columnRule = " ";
        for (const int w : widths) {
            total += w;
            // A column whose longest cell has 5 bytes has width 6 and gets five dashes and a
            // blank, which lines the rule up with the cells.
            if (w > 0) columnRule += QByteArray(w - 1, '-') + " ";
        }
        const QByteArray fullRule = " " + QByteArray(total, '-');

        // The report is appended as a whole: the file is written anew and checked on the disk.
        QByteArray report;
        if (!title.trimmed().isEmpty()) report.append(Centred(platform::encodeCodePage(title, codePage), total));
        QString dateLine = Text_For_Country(kDateLabel) +
                           platform::vbFormatDateTime(Grid_Report_Now(), strDateFormat + " " + strTimeFormat) + " #";
        // Works on the finished line, so with a slash in the date format 2024-03-05 is printed as
        // 2024/03/05.
        if (strDateFormat.contains('/')) dateLine.replace('-', '/');
        report.append(Centred(platform::encodeCodePage(dateLine, codePage), total));
        report.append(fullRule + "\r\n");

        for (int r = 0; r < rows; ++r) {
            bool written = false;
            // A row is printed only if at least one visible test column holds text other than
            // blanks. This applies to the fixed rows as well, and an empty test list leaves just
            // the title, date line and rules.
            for (const int c : testColumns)
                if (grid->ColWidth(c) > 0 && !grid->TextMatrix(r, c).trimmed().isEmpty()) written = true;
            if (written) {
                QByteArray line = " ";
                const std::vector<QByteArray>& row = cells[static_cast<size_t>(r)];
                for (size_t k = 0; k < columns.size(); ++k)
                    if (widths[k] > 0) line += row[k] + Spaces(widths[k] - row[k].size());
                report.append(line + "\r\n");
            }
            // The rule goes below the last fixed row even if that row itself was not printed. A
            // grid without fixed rows gets none.
            if (r + 1 == grid->FixedRows()) report.append(columnRule + "\r\n");
            QCoreApplication::processEvents();
        }
        report.append(fullRule + "\r\n");
        QString error;
        // The first access to the file, so an error raised earlier leaves it unchanged.
        if (!platform::Append_File_Checked(path, report, &error)) throw Report_Error{75, error};
        return true;
    } catch (const Report_Error& e) {
        // Nothing is shown to the user here; the caller learns of the failure from the false
        // result, and the log gets a line such as "381   Subscript out of range". Other exception
        // types are not caught.
        RunTimeErr_LogSave(name, QString::number(e.number) + "   " + e.description);
        return false;
    }
}

