/*
 * Dresses and sizes the FlexGrid controls of the windows and finds, adds or empties their rows. A
 * result grid first gets its header, shape, style and row heights from setUpResultGrid; a width
 * function then picks a row of column widths, and applyColumnLayout scales and applies it. The
 * choices rest on shared settings such as strSelectMachine, strMultiCountry, tfKidsModelSelected
 * and tfCurrentIsKgLb, read at the time of the call, so these must be current before a grid is set
 * up. The row searches hand FlexGrid a key function for its column index and a test that confirms
 * the cell itself.
 */
#include "database/grid_setup.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/link_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/window_helpers.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

using platform::FlexGrid;

namespace {

using Widths = std::vector<int>;

// The setting is trimmed and upper-cased but the list entries are compared as written, so an entry
// in lower case would match no model.
bool modelIsOneOf(std::initializer_list<const char*> models) {
    const QString model = strSelectMachine.trimmed().toUpper();
    for (const char* m : models)
        if (model == QLatin1String(m)) return true;
    return false;
}

struct GridFont {
    const char* country;
    const char* name;
    int charset;  // 0: the character set stays
};

// Font, size and boldness of a style; a country missing from `fonts` keeps the
// design font unless `otherFont` names one.
void applyStyleFont(FlexGrid* grid, std::initializer_list<GridFont> fonts, const char* otherFont, bool bold) {
    platform::installCountryFontSubstitutions();
    QFont font = grid->font();
    const GridFont* chosen = nullptr;
    for (const GridFont& f : fonts)
        if (strMultiCountry == QLatin1String(f.country)) chosen = &f;
    if (chosen) {
        font.setFamily(QString::fromUtf8(chosen->name));
        if (chosen->charset) platform::setFontCharset(grid, chosen->charset);
    } else if (otherFont) {
        font.setFamily(QString::fromUtf8(otherFont));
    }
    font.setPointSize(12);
    font.setBold(bold);
    grid->setFont(font);
}

void applyColumnLayout(FlexGrid* grid, const Widths& widths, const Widths& poundWidths) {
    // With sngFormWidthRatio 1.5 a width of 2100 becomes 3150. A width of 0 stays 0, so a hidden
    // column stays hidden at any ratio.
    const auto scaled = [](int twips) { return static_cast<int>(std::lrint(twips * sngFormWidthRatio)); };
    // The grid is hidden while its columns change; the show() at the end runs unconditionally, so
    // a grid that was hidden before the call ends up visible.
    grid->hide();
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) grid->setColWidth(c, scaled(widths[c]));
    grid->setLeftCol(0);
    grid->setCol(0);
    grid->setScrollBars(0);
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->ColWidth(c) > 0) grid->setColAlignment(c, 4);
    if (tfCurrentIsKgLb)
        for (int c = 0; c < static_cast<int>(poundWidths.size()); ++c) grid->setColWidth(c, scaled(poundWidths[c]));
    SetFlexGridLastWidth(grid, false);
    grid->setHeight(870);
    // A grid that merges cells gets other highlight and focus settings, so MergeCells has to be
    // set before the layout is applied.
    grid->setHighLight(grid->MergeCells() != 0 ? 2 : 1);
    grid->setFocusRect(grid->MergeCells() != 0 ? 2 : 0);
    grid->setSelectionMode(1);
    grid->show();
}

void setUpResultGrid(FlexGrid* grid, const char* key, const char* header, int cols) {
    grid->setFormatString(GetString_ofINI("INI_GRID_TORVANELFRM", key, header));
    // Set after the header text, the counts hold whatever number of titles that text contains: one
    // header row, one data row and `cols` columns.
    grid->setRows(2);
    grid->setCols(cols);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Detail_Setting(grid);
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, 383);
}

// Serves the first and the second grid alike. Column 5 has width 0, which hides Body Age in the
// one and Fatness in the other; the rest add up to 14550 like the normal rows.
const Widths kPoundFirstSecond{2100, 2085, 2085, 2085, 2085, 0, 2055, 2055};

// A leading number in the manner of the runtime's Val ("12abc" is 12, "abc" 0).
double leadingNumber(const QString& text) {
    // The match is anchored at the start and an exponent counts only with digits: "12.5kg" gives
    // 12.5, "1e3x" 1000 and "1e" 1. The decimal sign is a point, so "12,5" gives 12.
    static const QRegularExpression number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    const QRegularExpressionMatch m = number.match(text.trimmed());
    return m.hasMatch() ? m.captured(0).toDouble() : 0.0;
}

}  // namespace

void GridControl_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridControl_Setting", 4);
    if (strMultiCountry == "ETC COUNTRY")
        applyStyleFont(grid, {}, nullptr, true);
    else
        applyStyleFont(grid,
                       {{"KOREA", "굴림", 0},
                        {"ENGLISH", "MS Sans Serif", 0},
                        {"GERMAN", "Times New Roman", 0},
                        {"JAPAN", "ＭＳ Ｐゴシック", 128},
                        {"CHINA", "Simsun", 134}},
                       "굴림", strMultiCountry != "ENGLISH");
    grid->setColAlignment(-1, 1);
    grid->setBackColorFixed(QColor(100, 123, 255));
    grid->setBackColor(QColor(255, 255, 255));
    grid->setBackColorSel(QColor(22, 141, 250));
    grid->setForeColorFixed(QColor(255, 255, 255));
    grid->setForeColorSel(QColor(0, 255, 0));
    grid->setGridColor(QColor(0, 0, 255));
}

void GridControl_Detail_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridControl_Detail_Setting", 4);
    applyStyleFont(grid,
                   {{"KOREA", "굴림", 0},
                    {"ENGLISH", "Times New Roman", 0},
                    {"GERMAN", "Times New Roman", 0},
                    {"JAPAN", "ＭＳ Ｐゴシック", 128},
                    {"CHINA", "Simsun", 134}},
                   nullptr, true);
    grid->setColAlignment(-1, 1);
    grid->setBackColorFixed(QColor(100, 123, 255));
    grid->setBackColor(QColor(255, 255, 255));
    // Selected cells have the same back and text colours as the others, so colour does not show a
    // selection in this style.
    grid->setBackColorSel(QColor(255, 255, 255));
    grid->setForeColor(QColor(200, 64, 64));
    grid->setForeColorFixed(QColor(255, 255, 255));
    grid->setForeColorSel(QColor(200, 64, 64));
    grid->setGridColor(QColor(0, 0, 255));
}

void GridMeasureFirstInfo_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridMeasureFirstInfo_Setting", 4);
    setUpResultGrid(grid, "strFirstMeasureData", "Date|Time|ID Number|Sex|Real Age|Body Age|Height|Weight", 8);
    MeasureInfo_Simple_ColWidth_Setting(grid, false);
}

void GridMeasureSecondInfo_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridMeasureSecondInfo_Setting", 4);
    setUpResultGrid(grid, "strSecondMeasureData", "P.B.F.|M.B.F.|L.B.M.|T.B.W.|B.M.I.|Fatness|Std. WT|W.H.R.", 8);
    MeasureInfo_Simple_ColWidth_Setting(grid, true);
}

void GridMeasureThirdInfo_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridMeasureThirdInfo_Setting", 4);
    setUpResultGrid(grid, "strThirdMeasureData",
                    "B.M.R|T.E.E|Waist|Impedance|BCM In Water|BCM Out Water|EDEMA|Runo Height|Runo Weight", 9);
    MeasureInfo_Third_Simple_ColWidth_Setting(grid);
}

void MeasureInfo_Simple_ColWidth_Setting(FlexGrid* grid, bool secondGrid) {
    Fill_LogSave("FUNCTIOM", "MeasureInfo_Simple_ColWidth_Setting", 4);
    Widths widths;
    if (!secondGrid) {
        // A long ID number widens column 2 at the cost of its neighbours. It is assumed for the
        // listed models whatever the set length; for the rest 18 is the first length that counts,
        // so 17 keeps the narrower column.
        const bool longId = modelIsOneOf({"EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240"}) ||
                            intUsedIDNumberLength >= 18;
        // Each of the four rows adds up to 14550, so a change to one column must be balanced in
        // another to keep the total width. Kids rows give Body Age width 0.
        if (tfKidsModelSelected)
            widths = longId ? Widths{2700, 2700, 3750, 1350, 1350, 0, 1350, 1350}
                            : Widths{2775, 2775, 2400, 1650, 1650, 0, 1650, 1650};
        else
            widths = longId ? Widths{2325, 2325, 3750, 1200, 1200, 1350, 1200, 1200}
                            : Widths{2775, 2775, 2250, 1350, 1350, 1350, 1350, 1350};
    } else if (tfKidsModelSelected) {
        // Kids rows hide columns 2 and 6. Column 7, W.H.R., is shown only for RUNO 627 with
        // tfRunoWHRVSRDisplay set: 2430 + 2430 + 2415 + 2415 + 2430 + 2430 is again 14550.
        widths = modelIsOneOf({"RUNO 627"}) && tfRunoWHRVSRDisplay ? Widths{2430, 2430, 0, 2415, 2415, 2430, 0, 2430}
                                                                   : Widths{2910, 2910, 0, 2910, 2910, 2910, 0, 0};
    } else {
        widths = strMultiCountry == "GERMAN" ? Widths{2280, 1680, 1680, 1680, 1680, 1650, 2250, 1650}
                                             : Widths{1830, 1830, 1830, 1830, 1830, 1800, 1800, 1800};
    }
    applyColumnLayout(grid, widths, kPoundFirstSecond);
}

namespace {
// The third grid's layout before the pound-member row is considered.
char thirdLayoutByModel() {
    // The first test that fits decides. In JAPAN the kids setting plays no part and the result is
    // one of 'A' to 'D'.
    if (strMultiCountry == "JAPAN") {
        if (modelIsOneOf({"NUVA", "NUVEK", "QALM 810", "QALM 610", "QALM 410", "BREV 240", "SUVO 582 DORE",
                          "TRELLIMAR 520", "TRELLIMAR 527", "EZA 461", "EZA 868"}))
            return tfWaistDisplayState && !modelIsOneOf({"NUVEK"}) ? 'D' : 'C';
        if (modelIsOneOf({"DELKAR DORE", "PYRANO DORE", "OBRU 6.6 DORE"})) return tfWaistDisplayState ? 'B' : 'A';
        return 'A';
    }
    if (modelIsOneOf({"DELKAR DORE II"})) return 'A';
    if (modelIsOneOf({"PYRANO DORE", "QALM 610"})) return 'C';
    if (modelIsOneOf({"QALM 810"})) return strMultiCountry == "KOREA" ? 'E' : 'C';
    if (modelIsOneOf({"SUVO 582 DORE"})) return 'C';
    if (modelIsOneOf({"PLUSOMRE 414"})) return tfOmreRunoDisplay && tfOmreKidsMeasurement ? 'G' : 'C';
    // Models named above have already returned, so kids mode gives 'F' only to the rest; QALM 810
    // in kids mode still gets 'C' or 'E'.
    if (tfKidsModelSelected) return 'F';
    if (modelIsOneOf({"SUVO RUNO", "RUNO 627", "NUVA", "MIRDA 4.4 DORE", "QALM 410", "BREV 240", "TRELLIMAR 520",
                      "TRELLIMAR 527", "EZA 461", "EZA 868"}))
        return 'C';
    return 'E';
}
}  // namespace

// 'P' is only an answer for callers: as a row index it would be 15, beyond the seven rows of the
// table, so the width function asks thirdLayoutByModel instead.
char MeasureInfo_Third_Layout() { return tfCurrentIsKgLb ? 'P' : thirdLayoutByModel(); }

void MeasureInfo_Third_Simple_ColWidth_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "MeasureInfo_Third_Simple_ColWidth_Setting", 4);
    // Rows stand in letter order because the letter minus 'A' is the index: 'D' gives 3, the row
    // with B.M.R, T.E.E, Waist and Impedance. A new letter needs its row at the matching place and
    // a larger array size.
    static const std::array<Widths, 7> layouts{
        Widths{2415, 2865, 0, 2475, 2265, 2265, 2265, 0, 0},  // A
        Widths{1965, 2865, 1800, 2025, 1965, 1965, 1965, 0, 0},
        Widths{4860, 4845, 0, 4845, 0, 0, 0, 0, 0},
        Widths{3630, 3630, 3645, 3645, 0, 0, 0, 0, 0},
        Widths{3630, 3645, 0, 3645, 0, 0, 3630, 0, 0},
        Widths{0, 0, 0, 4860, 0, 0, 0, 4845, 4845},
        Widths{2910, 2910, 0, 2910, 0, 0, 0, 2910, 2910},  // G
    };
    static const Widths pound{7260, 0, 0, 7260, 0, 0, 0, 0, 0};
    // The pound-member row replaces the chosen layout inside applyColumnLayout.
    applyColumnLayout(grid, layouts[thirdLayoutByModel() - 'A'], pound);
}

void GridSearchRow_Focus(FlexGrid* grid, int row, int col) {
    Fill_LogSave("FUNCTIOM", "GridSearchRow_Focus", 4);
    if (!grid) return;
    if (grid->RowIsVisible(row)) {
        grid->setLeftCol(col);
        grid->setRow(row);
        grid->setCol(col);
        grid->setFocus();
        return;
    }
    grid->setTopRow(row);
    grid->setRow(row);
    GridAssignRowTop_Setup(grid, row);
    grid->setLeftCol(1);
    grid->setRow(row);
    grid->setCol(1);
}

void GridAssignRowTop_Setup(FlexGrid* grid, int row) {
    Fill_LogSave("FUNCTIOM", "GridAssignRowTop_Setup", 4);
    if (!grid || grid->RowIsVisible(row)) return;
    grid->setTopRow(row);
    grid->setRow(row);
}

namespace {

// nearbyint turns 0.5 to 0 in the default rounding mode, so a cell of 0.5 counts as holding no
// index and 0.6 does not.
bool holdsNoIndex(const QString& text) { return std::nearbyint(leadingNumber(text)) == 0; }
// Folding case lets one index serve both kinds of search; Grid_Find_Row settles the case question
// on the cell itself.
QString foldedKey(const QString& text) { return text.trimmed().toCaseFolded(); }
// A cell's number as its key; 0 (an empty cell among them) is left out of the index.
QString numberKey(const QString& text) {
    // Seventeen significant digits keep different doubles apart, and cells written differently
    // meet in one key: "007" and "7 kg" both give "7".
    const double v = leadingNumber(text);
    return v == 0 ? QString() : QString::number(v, 'g', 17);
}

}  // namespace

int32_t Grid_Last_Row_Number(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "Grid_Last_Row_Number", 4);
    if (!grid) return 0;
    return grid->FirstRowWhere(0, holdsNoIndex, 1);
}

int32_t Grid_Find_Row(FlexGrid* grid, int col, const QString& text, Qt::CaseSensitivity cs, int firstRow) {
    if (!grid) return -1;
    // The index key is trimmed and folded, but the final comparison uses `text` as passed. Outer
    // blanks in `text` would thus match no cell.
    return grid->FindRowWithKey(col, foldedKey, foldedKey(text), firstRow, [&](int row) {
        return grid->TextMatrix(row, col).trimmed().compare(text, cs) == 0;
    });
}

int32_t Grid_Find_Row_By_Number(FlexGrid* grid, int col, double value, int firstRow) {
    if (!grid) return -1;
    // Must be formed exactly as in numberKey, or the index would miss cells that hold the value.
    const QString key = value == 0 ? QString() : QString::number(value, 'g', 17);
    return grid->FindRowWithKey(col, numberKey, key, firstRow, [&](int row) {
        return leadingNumber(grid->TextMatrix(row, col)) == value;
    });
}

void Grid_Make_Row_Room(FlexGrid* grid, int row, int heightTwips) {
    if (!grid || grid->Rows() >= row + 1) return;
    grid->setRows(row + 1);
    // Only row `row` gets the height. Growing from 5 rows to hold row 7 leaves rows 5 and 6
    // without it; Grid_Make_Rows_Room sets all three.
    grid->setRowHeight(row, heightTwips);
}

void Grid_Make_Rows_Room(FlexGrid* grid, int row, int heightTwips) {
    if (!grid || grid->Rows() >= row + 1) return;
    const int rows = grid->Rows();
    grid->setRows(row + 1);
    for (int r = rows; r <= row; ++r) grid->setRowHeight(r, heightTwips);
}

void Entire_GridCell_Clear(FlexGrid* grid, const QString& strFormatString) {
    Fill_LogSave("FUNCTIOM", "Entire_GridCell_Clear", 4);
    if (!grid) return;
    grid->Clear();
    grid->setFormatString(strFormatString);
}

void OneRow_GridCell_Clear(FlexGrid* grid, int row, int firstCol) {
    Fill_LogSave("FUNCTIOM", "OneRow_GridCell_Clear", 4);
    if (!grid || row < 0 || row >= grid->Rows()) return;
    for (int col = std::max(firstCol, 0); col < grid->Cols(); ++col) {
        // Pending events are handled before each cell, so other handlers may run in between;
        // Cols() is read again on each turn.
        QCoreApplication::processEvents();
        grid->setTextMatrix(row, col, QString());
    }
}
