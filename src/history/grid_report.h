#pragma once
// Grid contents as a paginated printout with header and footer lines repeated
// on every page, beside the text report of foundation/grid_text_report. The
// caller names the grid columns to take as "|"-separated lists of column
// indexes. The printout works in twips (1/1440 inch): column edges as
// percentages of the printable width, text heights measured on the printer as
// the height of "HEIGHT" in each font.
#include "foundation/grid_text_report.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class FlexGrid;
}
namespace history {
class Print_Surface;
}

// One line of page header or footer text. Header line 1 is the top line of the
// page, footer line 1 the bottom line; a line of 0 or less marks an empty entry.
// The text may hold "#PRINT DATETIME#" (filled in `dateFormat` when that is not
// blank), "#PRINT PAGE#" and "#TOTAL PRINT PAGE#".
struct Print_Page_Text_Structure {
    int16_t line = 0;
    double left = 0;  // percent of the printable width
    QString text;
    QString dateFormat;
};
using Print_Page_Texts = std::array<Print_Page_Text_Structure, 10>;
extern Print_Page_Texts arrayPrintPageHeader;
extern Print_Page_Texts arrayPrintPageFooter;

// Replace the whole table: group n goes into entry n - 1 when its line is above 0,
// every other entry is blank.
void Add_Print_Page_Header(const Print_Page_Texts& groups);
void Add_Print_Page_Footer(const Print_Page_Texts& groups);

struct Print_Font {
    QString name;
    double size = 10;
    bool bold = false, italic = false, underline = false;
};

// Prints the grid's title rows and its rows from `firstRow` (-1: the first row
// after the title rows) to `lastRow` (-1: the last), skipping hidden rows and,
// without `printAllRows`, rows whose listed columns are blank (leaving out the
// positions of `excludedList` within the column list). A missing font takes the
// default ("ＭＳ ゴシック" 10 point bold; the body 9 point). `gap` is extra space
// per line in twips, `lineWidth` the rules' width in printer pixels.
// "Array not exists!" or "Different Array Length!" when the column and width
// lists are empty or differ in length; nothing is printed then.
void Print_From_MSFlexGrid_To_Printer(platform::FlexGrid* grid, history::Print_Surface& printer,
                                      const std::optional<Print_Font>& headerFont,
                                      const std::optional<Print_Font>& footerFont,
                                      const std::optional<Print_Font>& titleFont,
                                      const std::optional<Print_Font>& bodyFont, bool landscape, bool printAllRows,
                                      bool horizontalRules, bool verticalRules, int16_t firstRow, int16_t lastRow,
                                      float gap, float lineWidth, const QString& columnList, const QString& widthList,
                                      const QString& excludedList);

// The page arithmetic of the printout: body lines a page for the printable
// height and the text heights (all in twips), and the pages for `rows` rows.
int Grid_Print_Body_Lines(double pageHeight, int headerLines, double headerHeight, int footerLines,
                          double footerHeight, int fixedRows, double titleHeight, double bodyHeight, double gap);
int Grid_Print_Pages(int rows, int bodyLines);
