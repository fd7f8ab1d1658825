/*
 * Prints grid rows page by page onto a print surface, with header lines, title rows, body rows,
 * optional rules and footer lines. Header and footer texts come from two global tables, which the
 * Add functions replace and the print function reads, so they must be filled before printing. The
 * print function checks its column lists, measures the fonts, works out lines a page and pages,
 * then draws each page from top to bottom. Layout is calculated in twips and converted to
 * millimetres at the surface. The printer's font, orientation and draw width are put back at the
 * end.
 */
#include "history/grid_report.h"

#include "database/settings.h"
#include "foundation/grid_text_report.h"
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

namespace {

// One inch is 25.4 mm or 1440 twips, so 12.7 mm gives 720 twips.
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

// Leaves the measured font selected on the surface, so the caller must select its own font again
// before printing.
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
    // Counting stops at the first entry without a line number, so groups must be filled without
    // gaps: with entries 0 and 2 set and entry 1 blank, the result is 1.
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
    // With a blank format the date placeholder stays in the text as it is.
    if (!entry.dateFormat.trimmed().isEmpty()) {
        QString when = platform::vbFormatDateTime(Grid_Report_Now(), entry.dateFormat);
        // Applies to headers only: if the format holds a slash, each dash in the formatted date
        // becomes a slash. Footers keep the formatted text.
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
    // Clearing first keeps entries of an earlier printout from showing up in this one.
    table = Print_Page_Texts{};
    for (size_t n = 0; n < groups.size(); ++n)
        if (groups[n].line > 0) table[n] = groups[n];
}

}  // namespace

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
    // Subtracting 0.5 before rounding takes the whole part, and one more line is held back. Page
    // 15000, two header lines and one footer line of 240, one title row of 240, body 200 and gap
    // 20 give 14020 / 220 = 63.7, so 62 lines. The result can be zero or negative on a small page,
    // which Grid_Print_Pages turns into no pages.
    return static_cast<int>(std::nearbyint(r - 0.5)) - 1;
}

int Grid_Print_Pages(int rows, int bodyLines) {
    if (rows <= 0 || bodyLines < 1) return 0;
    // Rounds up so that a partly filled last page counts: 130 rows at 62 lines give 191 / 62, so 3
    // pages.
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
    const std::vector<int> columns = Grid_Column_List(columnList, ok);
    std::vector<double> widths;
    // A blank list must leave widths empty to reach the message below, as splitting it would still
    // yield one part. A part that is not a number counts as width 0.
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
    // These are positions in the column list, not grid columns: with columns "2|5|7", an excluded
    // "1" means grid column 5. Excluded columns are ignored only when testing for a blank row and
    // are still printed.
    const std::vector<int> excluded = Grid_Column_List(excludedList, excludedOk);
    const auto isExcluded = [&excluded](size_t position) {
        for (const int e : excluded)
            if (e == static_cast<int>(position)) return true;
        return false;
    };
    // A column index outside the grid reads as empty text, so it prints nothing and does not stop
    // a row from being blank.
    const auto cell = [grid](int row, int col) {
        return col >= 0 && col < grid->Cols() ? grid->TextMatrix(row, col).trimmed() : QString();
    };
    const auto blankRow = [&](int row) {
        for (size_t k = 0; k < columns.size(); ++k)
            if (!isExcluded(k) && !cell(row, columns[k]).isEmpty()) return false;
        return true;
    };

    const Grid_Wait_Cursor wait;
    const Print_Font fontHeader = headerFont.value_or(Default_Font(false));
    const Print_Font fontFooter = footerFont.value_or(Default_Font(false));
    const Print_Font fontTitle = titleFont.value_or(Default_Font(false));
    const Print_Font fontBody = bodyFont.value_or(Default_Font(true));
    // Must be read before the measuring below, which already changes the printer's font.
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
    // The orientation is set before the page size is read, so that height and width belong to the
    // page actually printed.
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
    // Each edge is the sum of the widths before it: widths 10, 20 and 30 on a page 10000 wide give
    // edges 0, 1000, 3000 and 6000.
    for (size_t k = 1; k <= columns.size(); ++k) x[k] = x[k - 1] + pw * widths[k - 1] / 100;
    // Pulls the closing rule inwards so that it does not fall on the very edge: a line width of 4
    // gives pw - 2.
    const double right = lineWidth >= 2 ? pw - lineWidth / 2 : pw - 1;
    const auto verticals = [&](double top, double bottom) {
        for (size_t k = 0; k < columns.size(); ++k) Rule(printer, x[k], top, x[k], bottom);
        Rule(printer, right, top, right, bottom);
    };

    // Declared outside the page loop, so each page carries on at the row where the previous one
    // stopped.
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
        // Skipped rows advance row but not printed, so they take no space and the page still fills
        // up to bodyLines.
        for (int printed = 0; printed < bodyLines && row <= last; ++row) {
            if (grid->RowHeight(row) == 0 || (!printAllRows && blankRow(row))) continue;
            for (size_t k = 0; k < columns.size(); ++k) {
                const QString text = cell(row, columns[k]);
                // The 30 twips, about half a millimetre, keep body text clear of the rules to its
                // left and above.
                if (!text.isEmpty()) Print_At(printer, x[k] + 30, y + 30, text);
            }
            // Together with the half gap added after the rule, a row takes hb + gap, the height
            // Grid_Print_Body_Lines reckons with, and the rule lies in the middle of the gap.
            y += hb + gap / 2;
            if (horizontalRules) Rule(printer, 0, y, pw, y);
            bodyBottom = y;
            y += gap / 2;
            ++printed;
        }
        if (verticalRules) verticals(titleBottom, bodyBottom);

        Use_Font(printer, fontFooter);
        Print_Page_Texts_Of(printer, arrayPrintPageFooter, false, pw, ph, hf, page, pages);
        // Pages are started only between two pages, so no blank sheet follows the last one.
        if (page < pages) printer.NewPage();
    }
    // The document is closed before the kept settings return, so restoring them cannot alter the
    // last page.
    printer.EndDoc();
    printer.setLandscape(keptLandscape);
    Use_Font(printer, keptFont);
    printer.setDrawWidth(keptDrawWidth);
}
