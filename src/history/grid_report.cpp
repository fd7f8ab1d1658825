#include "history/grid_report.h"

#include "database/settings.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "history/print_surface.h"
#include "platform/checked_file.h"
#include "platform/codepage.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <stdexcept>
#include <vector>

Print_Page_Texts arrayPrintPageHeader;
Print_Page_Texts arrayPrintPageFooter;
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

// The hourglass while an output runs.
struct Wait_Cursor {
    Wait_Cursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Wait_Cursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
    }
};

// The numbers of a "|" list; an empty list gives none. A part that is not a
// number makes `ok` false.
std::vector<int> Split_Numbers(const QString& list, bool& ok) {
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

// A cell as the report writes it: carriage returns become spaces, line feeds go.
QString Report_Cell(platform::FlexGrid* grid, int row, int col) {
    QString text = grid->TextMatrix(row, col);
    text.replace('\r', ' ');
    text.remove('\n');
    return text;
}

QByteArray Spaces(qsizetype n) { return QByteArray(n > 0 ? n : 0, ' '); }

// The line centred in the total width (no padding when less than one blank).
QByteArray Centred(const QByteArray& line, int total) {
    const double padding = std::nearbyint((total - line.size()) / 2.0);
    return (padding < 1 ? QByteArray() : Spaces(static_cast<qsizetype>(padding))) + line + "\r\n";
}


// ---------------------------------------------------------------------------
// Printout helpers (twips on the surface's millimetres).

double Twips(double mm) { return mm * 1440.0 / 25.4; }
double Mm(double twips) { return twips * 25.4 / 1440.0; }

Print_Font Default_Font(bool body) {
    return {QString::fromUtf8("ＭＳ ゴシック"), body ? 9.0 : 10.0, !body, false, false};
}

void Use_Font(history::Print_Surface& p, const Print_Font& f) {
    p.setFontName(f.name);
    p.setFontSize(f.size);
    p.setFontBold(f.bold);
    p.setFontItalic(f.italic);
    p.setFontUnderline(f.underline);
}

double Text_Height_Twips(history::Print_Surface& p, const Print_Font& f) {
    Use_Font(p, f);
    return Twips(p.TextHeight("HEIGHT"));
}

void Print_At(history::Print_Surface& p, double x, double y, const QString& text) {
    p.CurrentX = Mm(x);
    p.CurrentY = Mm(y);
    p.Print(text);
}

void Rule(history::Print_Surface& p, double x1, double y1, double x2, double y2) { p.Line(Mm(x1), Mm(y1), Mm(x2), Mm(y2)); }

// The entries in use: those before the first empty one.
int Entries_In_Use(const Print_Page_Texts& table) {
    int n = 0;
    while (n < static_cast<int>(table.size()) && table[static_cast<size_t>(n)].line > 0) ++n;
    return n;
}

int Lines_Of(const Print_Page_Texts& table) {
    int lines = 0;
    for (int k = 0; k < Entries_In_Use(table); ++k) lines = std::max<int>(lines, table[static_cast<size_t>(k)].line);
    return lines;
}

QString Completed_Text(const Print_Page_Text_Structure& entry, bool header, int page, int pages) {
    QString text = entry.text;
    if (!entry.dateFormat.trimmed().isEmpty()) {
        QString when = platform::vbFormatDateTime(Grid_Report_Now(), entry.dateFormat);
        if (header && entry.dateFormat.contains('/')) when.replace('-', '/');
        text.replace("#PRINT DATETIME#", when);
    }
    text.replace("#PRINT PAGE#", QString::number(page));
    text.replace("#TOTAL PRINT PAGE#", QString::number(pages));
    return text;
}

void Print_Page_Texts_Of(history::Print_Surface& p, const Print_Page_Texts& table, bool header, double width,
                         double height, double lineHeight, int page, int pages) {
    for (int k = 0; k < Entries_In_Use(table); ++k) {
        const Print_Page_Text_Structure& e = table[static_cast<size_t>(k)];
        const double y = header ? (e.line - 1) * lineHeight : height - e.line * lineHeight;
        Print_At(p, width * e.left / 100, y, Completed_Text(e, header, page, pages));
    }
}

void Fill_Table(Print_Page_Texts& table, const Print_Page_Texts& groups) {
    table = Print_Page_Texts{};
    for (size_t n = 0; n < groups.size(); ++n)
        if (groups[n].line > 0) table[n] = groups[n];
}

}  // namespace

bool Write_From_MSFlexGrid_To_File(platform::FlexGrid* grid, const QString& path, const QString& columnList,
                                   const QString& testColumnList, const QString& title) {
    const char* const name = "Write_From_MSFlexGrid_To_File";
    Fill_LogSave("FUNCTIOM", name, 4);
    const Wait_Cursor wait;
    try {
        if (!grid) throw Report_Error{91, "Object variable not set"};
        bool ok = true, testOk = true;
        const std::vector<int> columns = Split_Numbers(columnList, ok);
        const std::vector<int> testColumns = Split_Numbers(testColumnList, testOk);
        const auto badColumn = [grid](int c) { return c < 0 || c >= grid->Cols(); };
        for (const std::vector<int>* list : {&columns, &testColumns})
            for (const int c : *list)
                if (badColumn(c)) throw Report_Error{381, "Subscript out of range"};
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
            if (w > 0) columnRule += QByteArray(w - 1, '-') + " ";
        }
        const QByteArray fullRule = " " + QByteArray(total, '-');

        // The report is appended as a whole: the file is written anew and checked on the disk.
        QByteArray report;
        if (!title.trimmed().isEmpty()) report.append(Centred(platform::encodeCodePage(title, codePage), total));
        QString dateLine = Text_For_Country(kDateLabel) +
                           platform::vbFormatDateTime(Grid_Report_Now(), strDateFormat + " " + strTimeFormat) + " #";
        if (strDateFormat.contains('/')) dateLine.replace('-', '/');
        report.append(Centred(platform::encodeCodePage(dateLine, codePage), total));
        report.append(fullRule + "\r\n");

        for (int r = 0; r < rows; ++r) {
            bool written = false;
            for (const int c : testColumns)
                if (grid->ColWidth(c) > 0 && !grid->TextMatrix(r, c).trimmed().isEmpty()) written = true;
            if (written) {
                QByteArray line = " ";
                const std::vector<QByteArray>& row = cells[static_cast<size_t>(r)];
                for (size_t k = 0; k < columns.size(); ++k)
                    if (widths[k] > 0) line += row[k] + Spaces(widths[k] - row[k].size());
                report.append(line + "\r\n");
            }
            if (r + 1 == grid->FixedRows()) report.append(columnRule + "\r\n");
            QCoreApplication::processEvents();
        }
        report.append(fullRule + "\r\n");
        QString error;
        if (!platform::Append_File_Checked(path, report, &error)) throw Report_Error{75, error};
        return true;
    } catch (const Report_Error& e) {
        RunTimeErr_LogSave(name, QString::number(e.number) + "   " + e.description);
        return false;
    }
}

void Add_Print_Page_Header(const Print_Page_Texts& groups) {
    Fill_LogSave("FUNCTIOM", "Add_Print_Page_Header", 4);
    Fill_Table(arrayPrintPageHeader, groups);
}

void Add_Print_Page_Footer(const Print_Page_Texts& groups) {
    Fill_LogSave("FUNCTIOM", "Add_Print_Page_Footer", 4);
    Fill_Table(arrayPrintPageFooter, groups);
}

int Grid_Print_Body_Lines(double pageHeight, int headerLines, double headerHeight, int footerLines,
                          double footerHeight, int fixedRows, double titleHeight, double bodyHeight, double gap) {
    const double r = (pageHeight - headerLines * headerHeight - footerLines * footerHeight -
                      fixedRows * (titleHeight + gap)) /
                     (bodyHeight + gap);
    return static_cast<int>(std::nearbyint(r - 0.5)) - 1;
}

int Grid_Print_Pages(int rows, int bodyLines) {
    if (rows <= 0 || bodyLines < 1) return 0;
    return (rows + bodyLines - 1) / bodyLines;
}

void Print_From_MSFlexGrid_To_Printer(platform::FlexGrid* grid, history::Print_Surface& printer,
                                      const std::optional<Print_Font>& headerFont,
                                      const std::optional<Print_Font>& footerFont,
                                      const std::optional<Print_Font>& titleFont,
                                      const std::optional<Print_Font>& bodyFont, bool landscape, bool printAllRows,
                                      bool horizontalRules, bool verticalRules, int16_t firstRow, int16_t lastRow,
                                      float gap, float lineWidth, const QString& columnList, const QString& widthList,
                                      const QString& excludedList) {
    const char* const name = "Print_From_MSFlexGrid_To_Printer";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!grid) return;
    bool ok = true;
    const std::vector<int> columns = Split_Numbers(columnList, ok);
    std::vector<double> widths;
    if (!widthList.trimmed().isEmpty())
        for (const QString& part : widthList.split('|')) widths.push_back(part.trimmed().toDouble());
    if (columns.empty() || widths.empty()) {
        platform::MsgBox("Array not exists!", platform::vbCritical, "Array");
        return;
    }
    if (columns.size() != widths.size()) {
        platform::MsgBox("Different Array Length!", platform::vbCritical, "Array");
        return;
    }
    bool excludedOk = true;
    const std::vector<int> excluded = Split_Numbers(excludedList, excludedOk);
    const auto isExcluded = [&excluded](size_t position) {
        for (const int e : excluded)
            if (e == static_cast<int>(position)) return true;
        return false;
    };
    const auto cell = [grid](int row, int col) {
        return col >= 0 && col < grid->Cols() ? grid->TextMatrix(row, col).trimmed() : QString();
    };
    const auto blankRow = [&](int row) {
        for (size_t k = 0; k < columns.size(); ++k)
            if (!isExcluded(k) && !cell(row, columns[k]).isEmpty()) return false;
        return true;
    };

    const Wait_Cursor wait;
    const Print_Font fontHeader = headerFont.value_or(Default_Font(false));
    const Print_Font fontFooter = footerFont.value_or(Default_Font(false));
    const Print_Font fontTitle = titleFont.value_or(Default_Font(false));
    const Print_Font fontBody = bodyFont.value_or(Default_Font(true));
    const Print_Font keptFont{printer.FontName(), printer.FontSize(), printer.FontBold(), printer.FontItalic(),
                              printer.FontUnderline()};
    const bool keptLandscape = printer.Landscape();
    const int keptDrawWidth = printer.DrawWidth();

    const double hh = Text_Height_Twips(printer, fontHeader);
    const double hf = Text_Height_Twips(printer, fontFooter);
    const double ht = Text_Height_Twips(printer, fontTitle);
    const double hb = Text_Height_Twips(printer, fontBody);
    printer.setDrawWidth(static_cast<int>(std::nearbyint(lineWidth)));
    const int headerLines = Lines_Of(arrayPrintPageHeader);
    const int footerLines = Lines_Of(arrayPrintPageFooter);
    printer.setLandscape(landscape);
    const double ph = Twips(printer.ScaleHeight());
    const double pw = Twips(printer.ScaleWidth());

    const int fixed = grid->FixedRows();
    const int last = lastRow == -1 ? grid->Rows() - 1 : std::min<int>(lastRow, grid->Rows() - 1);
    int count = 0;
    if (printAllRows) {
        count = last - fixed + 1;
    } else {
        for (int r = fixed; r <= last; ++r)
            if (!blankRow(r)) ++count;
    }
    const int bodyLines = Grid_Print_Body_Lines(ph, headerLines, hh, footerLines, hf, fixed, ht, hb, gap);
    const int pages = Grid_Print_Pages(count, bodyLines);

    std::vector<double> x(columns.size() + 1, 0);
    for (size_t k = 1; k <= columns.size(); ++k) x[k] = x[k - 1] + pw * widths[k - 1] / 100;
    const double right = lineWidth >= 2 ? pw - lineWidth / 2 : pw - 1;
    const auto verticals = [&](double top, double bottom) {
        for (size_t k = 0; k < columns.size(); ++k) Rule(printer, x[k], top, x[k], bottom);
        Rule(printer, right, top, right, bottom);
    };

    int row = firstRow == -1 ? fixed : firstRow;
    for (int page = 1; page <= pages; ++page) {
        Use_Font(printer, fontHeader);
        Print_Page_Texts_Of(printer, arrayPrintPageHeader, true, pw, ph, hh, page, pages);

        Use_Font(printer, fontTitle);
        double y = headerLines * hh + gap / 2;
        if (horizontalRules) Rule(printer, 0, y, pw, y);
        const double tableTop = y;
        double titleBottom = y;
        for (int t = 0; t < fixed; ++t) {
            y += gap / 2;
            for (size_t k = 0; k < columns.size(); ++k) {
                const QString text = cell(t, columns[k]);
                if (!text.isEmpty()) Print_At(printer, x[k], y, text);
            }
            y += ht + gap / 2;
            if (horizontalRules) Rule(printer, 0, y, pw, y);
            titleBottom = y;
            y += gap / 2;
        }
        if (verticalRules) verticals(tableTop, titleBottom);

        Use_Font(printer, fontBody);
        double bodyBottom = titleBottom;
        for (int printed = 0; printed < bodyLines && row <= last; ++row) {
            if (grid->RowHeight(row) == 0 || (!printAllRows && blankRow(row))) continue;
            for (size_t k = 0; k < columns.size(); ++k) {
                const QString text = cell(row, columns[k]);
                if (!text.isEmpty()) Print_At(printer, x[k] + 30, y + 30, text);
            }
            y += hb + gap / 2;
            if (horizontalRules) Rule(printer, 0, y, pw, y);
            bodyBottom = y;
            y += gap / 2;
            ++printed;
        }
        if (verticalRules) verticals(titleBottom, bodyBottom);

        Use_Font(printer, fontFooter);
        Print_Page_Texts_Of(printer, arrayPrintPageFooter, false, pw, ph, hf, page, pages);
        if (page < pages) printer.NewPage();
    }
    printer.EndDoc();
    printer.setLandscape(keptLandscape);
    Use_Font(printer, keptFont);
    printer.setDrawWidth(keptDrawWidth);
}
